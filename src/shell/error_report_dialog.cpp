// ERRORREPORTDLG(cDescription, aStack, lCanRetry, lCanDefault, aTexts): the modal dialog of the
// full error report. aTexts is {title, label of the stack list, note, {{caption, answer}, ...}}
// with the buttons in the order they stand. The dialog shows the description beside the error
// icon, the call stack in a list box (first line selected) and the note, and answers the chosen
// button's answer; closing it answers 1 (Quit).
#include "shell/error_report_dialog.h"

#include "core/value_text.h"
#include "platform/kit/device_context.h"
#include "platform/kit/list_items.h"
#include "platform/kit/messages.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "platform/xbase/cell.h"
#include "ui/control.h"
#include "ui/dialog.h"
#include "ui/message_boxes.h"

namespace shell {

using namespace xb;
using namespace kit;

namespace {

constexpr long long kQuit = 1;
constexpr long long kWidth = 520, kHeight = 350; // the window, frame included
constexpr long long kButtonWidth = 90, kButtonHeight = 26, kButtonGap = 12;
constexpr int kErrorIcon = 32513;

// A text as it is; any other value as its display text.
Text shown(const Value& v) {
    return v.isText() ? v.text() : core::valueText(v);
}

Text textAt(const Array& a, std::size_t i, const char* fallback) {
    return i < a.size() && a[i].isText() ? a[i].text() : Text(fallback);
}

// A plain list box of the kit, filled once its window exists.
Value listBox(const Value& dialog, long long top, long long left, long long width, long long height) {
    Value control = runtime().call("TCONTROL", Args());
    auto* c = dynamic_cast<ui::TControl*>(control.object());
    c->nTop = top;
    c->nLeft = left;
    c->nBottom = top + height - 1;
    c->nRight = left + width - 1;
    c->nDlgCode = Value(static_cast<long long>(dlgc::WantArrows));
    c->place(dialog, "LISTBOX", ws::Child | ws::Visible | ws::TabStop | ws::Border | ws::VScroll);
    return control;
}

Value errorReportDialog(const Value& description, Value stack, const Value&, const Value&,
                        const Value& texts) {
    const Array t = texts.isArray() ? texts.array() : Array{};
    const Array buttons = t.size() > 3 && t[3].isArray() ? t[3].array() : Array{};
    std::vector<Value> a(19);
    a[4] = Value(textAt(t, 0, "VxXbase "));
    a[13] = Value(true);
    a[17] = Value(kWidth);
    a[18] = Value(kHeight);
    Value dialog = ui::newObject("TDIALOG", std::move(a));
    const long long inner = kWidth - 16; // what the frame leaves, less a margin

    ui::newObject("TSAY", {Value(10LL), Value(50LL), Value(inner - 50), Value(40LL),
                           Value(shown(description)), dialog});
    ui::newObject("TSAY", {Value(56LL), Value(10LL), Value(inner - 10), Value(18LL),
                           Value(textAt(t, 1, "&Stack List")), dialog});
    Value list = listBox(dialog, 76, 10, inner - 10, 190);
    ui::newObject("TSAY", {Value(272LL), Value(10LL), Value(inner - 10), Value(18LL),
                           Value(textAt(t, 2, "See Error.log file")), dialog});

    Ref<Cell> answer(new Cell(Value(kQuit)));
    const long long count = static_cast<long long>(buttons.size());
    const long long row = count * kButtonWidth + (count > 0 ? count - 1 : 0) * kButtonGap;
    long long left = (inner + 10 - row) / 2;
    for (const Value& b : buttons.items()) {
        if (!b.isArray() || b.array().size() < 2) continue;
        const Value chosen = b.array()[1];
        Value action(Block::native(
            [answer, chosen](Args args) {
                answer->value = chosen;
                if (auto* w = args[0].isObject() ? dynamic_cast<ui::TWindow*>(args[0].object()) : nullptr)
                    if (auto* owner = dynamic_cast<ui::TDialog*>(w->parent())) owner->endWith(1);
                return Value();
            },
            "{|oBtn| nAnswer := n, oBtn:oWnd:End()}"));
        ui::newObject("TBUTTON", {Value(300LL), Value(left), Value(kButtonWidth), Value(kButtonHeight),
                                  b.array()[0], dialog, action});
        left += kButtonWidth + kButtonGap;
    }

    Value paint(Block::native(
        [](Args args) {
            if (args[0].isNumber()) drawSystemIcon(args[0].integer(), 6, 6, kErrorIcon);
            return Value();
        },
        "{|hDC| DrawIcon(hDC, 6, 6, IDI_HAND)}"));
    ui::runDialog(
        dialog,
        [&] {
            auto* l = dynamic_cast<ui::TWindow*>(list.object());
            const kit::Handle h = l ? l->handle() : 0;
            if (stack.isArray())
                for (const Value& line : stack.array().items())
                    addListItem(h, shown(line));
            selectListItem(h, 0);
            return false;
        },
        Value(), paint);
    return answer->value.isNumber() ? answer->value : Value(kQuit);
}

} // namespace

void bindErrorReportDialog(Runtime& rt) {
    rt.function("ERRORREPORTDLG", &errorReportDialog);
}

} // namespace shell
