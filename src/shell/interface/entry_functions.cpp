// Small functions over entries, combos and labels that forms call from their blocks: a combo
// put on the item of its bound value (COMBOINI, GETFROMLIST), a code zero-padded in its entry
// (CERO), an entry copied into an empty one (IGUALAR), whether the user is going back (UP), a
// control shown again with a value (VXSETVAR), the progress window's text (FRMTEXT) and a font's
// definition (XFONT).
#include "platform/kit/messages.h"
#include "shell/interface/interface_parts.h"
#include "shell/interface/settings.h"
#include "ui/control.h"

#include <algorithm>

namespace shell::interface {

namespace {

// The position (from 1) of the first item that begins with the text, case ignored; 0 for none.
std::size_t firstBeginning(const Array& items, const Text& text) {
    const Text wanted = text.trimmed().upper();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Text item = textOf(items[i]).upper();
        if (item.view().substr(0, wanted.size()) == wanted.view()) return i + 1;
    }
    return 0;
}

// GETFROMLIST(uValue, aItems): the first item that begins with the value, case ignored; an empty
// text when none does.
Value getFromList(const Value& value, const Value& items) {
    if (!items.isArray()) return Value(Text());
    const std::size_t at = firstBeginning(items.array(), textOf(value));
    return at ? items.array()[at - 1] : Value(Text());
}

// COMBOINI(oCbx, lTrace): the combo shows the item that its bound value begins; without one (or
// with an empty value) the first item is selected and bound. The when block stays as it was.
bool comboIni(Value combo, const Value&) {
    combo = combo.deref();
    if (!combo.isObject()) return true;
    xb::Ref<xb::Object> hold(combo.object());
    const Value when = memberOf(combo, "bWhen");
    setMemberOf(combo, "bWhen", Value());
    const Value items = memberOf(combo, "aItems");
    const Value bound = evaluate(memberOf(combo, "bSetGet"));
    const Text text = textOf(bound).trimmed();
    std::size_t at = 0;
    if (items.isArray() && !text.empty()) at = firstBeginning(items.array(), text);
    if (items.isArray() && !items.array().empty()) {
        if (at == 0) {
            at = 1;
            evaluate(memberOf(combo, "bSetGet"), {items.array()[0]});
        }
        send(combo, "Select", {Value(static_cast<long long>(at))});
    }
    setMemberOf(combo, "bWhen", when);
    return true;
}

Value currentEntry() {
    return forms::call("GETCONTROL");
}

void pressEnter(const Value& control) {
    sendIf(control, "PostMsg", {Value(static_cast<long long>(kit::wm::KeyDown)), Value(13LL), Value(0LL)});
}

// CERO(cText, lEmpty, u3, nWidth): a code of digits typed short is zero-padded to the width (its
// own length by default) in the current entry, which is sent Enter to go on with it (.F. now); an
// empty text answers lEmpty; anything else .T.
bool cero(Value textArg, const Value& emptyAllowed, const Value&, const Value& widthArg) {
    const Text text = textOf(textArg.deref());
    const Text digits = text.trimmed();
    if (digits.empty()) return truth(emptyAllowed);
    const bool allDigits =
        std::all_of(digits.view().begin(), digits.view().end(), [](char c) { return c >= '0' && c <= '9'; });
    const std::size_t width =
        widthArg.isNumber() && widthArg.integer() > 0 ? std::size_t(widthArg.integer()) : text.size();
    if (!allDigits || digits.size() >= width) return true;
    const Text padded = Text(std::string(width - digits.size(), '0')) + digits;
    const Value entry = currentEntry();
    if (!entry.isObject()) return true;
    send(entry, "VarPut", {Value(padded)});
    sendIf(entry, "Refresh");
    pressEnter(entry);
    return false;
}

bool isEmpty(const Value& v) {
    return truth(forms::call("EMPTY", {v}));
}

// IGUALAR(oGet1, oGet2): an empty second entry takes the first's value and goes on (.F.).
bool igualar(Value first, Value second) {
    first = first.deref();
    second = second.deref();
    if (!first.isObject() || !second.isObject()) return true;
    const Value from = send(first, "VarGet");
    if (isEmpty(from) || !isEmpty(send(second, "VarGet"))) return true;
    send(second, "VarPut", {from});
    sendIf(second, "Refresh");
    pressEnter(second);
    return false;
}

// UP(): .F. while the key leaving the current control is Up or Shift+Tab.
bool up() {
    auto* control = dynamic_cast<ui::TWindow*>(currentEntry().isObject() ? currentEntry().object() : nullptr);
    ui::TWindow* parent = control ? control->parent() : nullptr;
    if (!parent) return true;
    const long long key = number(parent->nLastKey.value());
    return !(key == 38 || (key == 9 && parent->shiftWithLastKey));
}

// FRMTEXT(cText): the progress window shows the text; answers the window.
Value frmText(const Value& text) {
    Value window = vx::oMsgRun.value();
    if (window.isObject()) sendIf(window, "FRMTEXT", {Value(textOf(text))});
    return window;
}

// VXSETVAR(oCtrl, uValue): an entry, memo entry, label or bitmap entry shows the value (its own
// by default) through its picture; a control that its when block disables stays disabled.
bool vxSetVar(Value control, Value value) {
    control = control.deref();
    const Text klass = classOf(control);
    const bool entry = klass == "TGET" || klass == "TMULTIGET" || klass == "TBMPGET" || klass == "TRICHEDIT";
    const bool label = klass == "TSAY";
    if (!entry && !label) return false;
    xb::Ref<xb::Object> hold(control.object());
    const Value when = memberOf(control, "bWhen");
    setMemberOf(control, "bWhen", Value());
    sendIf(control, "Enable");
    if (value.isNil()) value = evaluate(memberOf(control, "bSetGet"));
    if (entry) {
        send(control, "VarPut", {value});
        sendIf(control, "Refresh");
    } else {
        const Value picture = memberOf(control, "cPicture");
        const Text shown = picture.isText() && !picture.text().empty()
                               ? textOf(forms::call("TRANSFORM", {value, picture}))
                               : textOf(value);
        send(control, "SetText", {Value(shown)});
    }
    setMemberOf(control, "bWhen", when);
    if (when.isBlock() && !truth(evaluate(when, {control}), true)) sendIf(control, "Disable");
    return true;
}

// XFONT(oFont): the font's definition text.
Value xFont(Value font) {
    return memberOf(font.deref(), "cParam");
}

} // namespace

void bindEntryFunctions(xb::Runtime& rt) {
    rt.function("GETFROMLIST", &getFromList);
    rt.function("COMBOINI", &comboIni);
    rt.function("CERO", &cero);
    rt.function("IGUALAR", &igualar);
    rt.function("UP", &up);
    rt.function("FRMTEXT", &frmText);
    rt.function("VXSETVAR", &vxSetVar);
    rt.function("XFONT", &xFont);
}

} // namespace shell::interface
