/*
 * Builds the labels, entry fields, check boxes and button bars of small dialogs by creating
 * runtime classes by name, and hands each one back as a Value. Constructor arguments go by
 * position, so the entry field and the check box fill a fixed-size vector and leave the unset
 * slots NIL. Both reach their data through a block made from the caller's Held. saveOrLeaveBar
 * creates its bar first, because captionedButton passes that bar on to the new button.
 */
#include "reports/dialog_fields.h"

#include "reports/calls.h"
#include "reports/settings.h"

#include <utility>

namespace reports {

using namespace xb;

Value dialogLabel(const Value& dialog, long long top, long long left, const Text& text, long long width) {
    return newObject("TSAY", {Value(top), Value(left), Value(width), Value(20LL), Value(text), dialog});
}

Value dialogEntry(const Value& dialog, long long top, long long left, long long width, const Held& value,
                  const Text& picture, bool readOnly) {
    std::vector<Value> a(22);
    a[0] = Value(top);
    a[1] = Value(left);
    a[2] = heldBlock(value);
    a[3] = dialog;
    a[4] = Value(width);
    a[5] = Value(22LL);
    // An empty picture leaves the slot NIL instead of passing an empty text.
    if (!picture.empty()) a[6] = Value(picture);
    a[13] = Value(true);
    a[20] = Value(readOnly);
    return newObject("TGET", std::move(a));
}

Value dialogCheckBox(const Value& dialog, long long top, long long left, long long width, const Text& caption,
                     const Held& value) {
    std::vector<Value> a(15);
    a[0] = Value(top);
    a[1] = Value(left);
    a[2] = Value(caption);
    a[3] = heldBlock(value);
    a[4] = dialog;
    a[5] = Value(width);
    a[6] = Value(20LL);
    a[14] = Value(true);
    return newObject("TCHECKBOX", std::move(a));
}

Value captionedButton(const Value& bar, const Text& bitmap, const Text& caption, const Text& toolTip,
                      std::function<void(const std::vector<Value>&)> action, const char* source,
                      std::vector<Value> kept) {
    // Folder and bitmap name are joined with nothing between them, so cPathBitmaps must end in its
    // own separator.
    const Value file(textIn(vx::cPathBitmaps.get()) + bitmap);
    Value button = send(
        call("TBTNBMP"), "NewBar",
        {file, Value(caption), Value(toolTip), bar, actionBlock(std::move(action), source, std::move(kept))});
    setMemberOf(button, "cMsg", Value(toolTip));
    return button;
}

Value saveOrLeaveBar(const Value& dialog, const Value& save, long long width, long long height) {
    Value bar = send(call("TBAR"), "New", {dialog, Value(width), Value(height), Value(true)});
    // The lambda holds its own `save` value, since the button outlives this call; a `save` that is
    // not a block makes the button do nothing.
    captionedButton(
        bar, "XSAVE.BMP", "Grabar", "Grabar",
        [save](const Kept&) {
            if (save.isBlock()) save.block()(Args());
        },
        "{|| Eval( bSave ) }");
    captionedButton(bar, "XSALIR.BMP", "Salir", "Salir", [](const Kept& k) { sendIf(k.at(0), "End"); },
                    "{|| oDlg:End() }", {dialog});
    return bar;
}

} // namespace reports
