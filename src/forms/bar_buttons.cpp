// The pieces that the edit form's bar and the document header's bar share.
#include "forms/bar_buttons.h"

#include "forms/objects.h"
#include "platform/xbase/array.h"
#include "platform/xbase/block.h"
#include "script/runner.h"

#include <string>

namespace forms {

using namespace xb;

Value newButtonBar(const Value& dialog, long long buttonWidth, long long buttonHeight) {
    Value bar = send(call("TBAR"), "New", {dialog, Value(buttonWidth), Value(buttonHeight), Value(true)});
    setMemberOf(bar, "bRClicked", Value(Block::native([](Args) { return Value(); }, "{|| NIL }")));
    return bar;
}

Value barPictureButton(const Value& bar, const Text& path, const Text& caption, const Value& toolTip,
                       const Value& action, const Value& when) {
    Value button = send(call("TBTNBMP"), "NewBar", {Value(path), Value(caption), toolTip, bar, action, when});
    // The greyed picture's name is derived from the path alone: "PRINT.BMP" gives "PRINTG.BMP".
    // Nothing here looks whether that file exists.
    std::string disabled;
    for (char c : path.view())
        disabled += c == '.' ? std::string("G.") : std::string(1, c);
    setMemberOf(button, "cBmpFile2", Value(Text(disabled)));
    return button;
}

Value barButtonMenu(const Value& owner, const Value& menus, const Text& name, Value* bitmap) {
    if (!menus.isArray()) return Value();
    // The first row whose first element matches decides, and later rows of the same name are never
    // reached. Only the row's name is trimmed and put in upper case, so the caller must pass
    // `name` that way already.
    for (const Value& m : menus.array()) {
        if (!m.isArray() || textOf(m.array().at1(1)).trimmed().upper() != name) continue;
        Value menu = script::runInstallationScript("TDOCENCBTNMNU", {owner, Value(name)});
        // The fourth element goes out as it stands; when it is blank, the caller's picture is left
        // alone.
        if (bitmap && !textOf(m.array().at1(4)).trimmed().empty()) *bitmap = m.array().at1(4);
        return menu;
    }
    return Value();
}

Value recordCounterLabel(const Value& bar, long long top, const Value& count, const Value& text,
                         const Value& pane) {
    // A count that is no number is taken as 0, which has one digit and gives a width of 70; 1250
    // has four digits and gives 100.
    const long long n = count.isNumber() ? count.integer() : 0;
    const long long digits = static_cast<long long>(std::to_string(n).size());
    Value label =
        send(call("TSAY"), "New",
             {Value(top), Value(0), Value(digits * 10 + 60), Value(36), text, bar, Value(), Value(0), pane});
    Value font =
        send(call("TFONT"), "New",
             {Value(Text("Tahoma")), Value(0), Value(-10), Value(), Value(), Value(), Value(), Value(700)});
    sendIf(label, "SetFont", {font});
    sendIf(label, "Hide");
    return label;
}

} // namespace forms
