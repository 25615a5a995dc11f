// The memo editor of a form (VXMEMOEDIT): a table-less VXEDIT window holding a rich-text field
// over the owner's memo text (element 8 of its aMemo, read from the memo table when only the
// memo's number is known), with its bar (SETBAR): accept (F2) copies the text back to the owner,
// which stores it when it saves its row, closes and runs the end block; exit leaves it as it was.
// Read-only is the rich-text field's own: F2 still closes and runs the end block.
#include "core/upcalls.h"
#include "platform/xbase/block.h"
#include "shell/interface/interface_parts.h"
#include "shell/interface/settings.h"
#include "ui/multi_get.h"

namespace shell::interface {

namespace {

constexpr std::size_t kNumber = 7, kText = 8, kTitle = 2; // places in the owner's aMemo

Array memoOf(const Value& owner) {
    const Value memo = memberOf(owner, "aMemo");
    if (!memo.isArray()) return Array{};
    if (memo.array().size() < 9) memo.array().resize(9);
    return memo.array();
}

// The text of a memo row that only its number names: with the memo rows' identifier when the
// installation sets one.
Text storedText(long long memoNumber) {
    const Text table = textOf(vx::cVxMemo.value()).trimmed();
    if (memoNumber <= 0 || table.empty()) return Text();
    Text where = "MEM_NUMERO" + textOf(forms::call("GETWHERE", {Value(Text("=")), Value(memoNumber)}));
    const Text id = textOf(vx::cIdMemo.value()).trimmed();
    if (!id.empty()) where += " AND MEM_ID" + textOf(forms::call("GETWHERE", {Value(Text("=")), Value(id)}));
    return textOf(core::upcall::sqlGet(table, "MEM_MEMO", "WHERE " + where));
}

// The text the field holds now, the part still being typed included.
Text editedText(const Value& field) {
    if (auto* memo = field.isObject() ? dynamic_cast<ui::TMultiGet*>(field.object()) : nullptr) {
        xb::Ref<xb::Object> hold(memo);
        memo->writeBack();
    }
    return textOf(evaluate(memberOf(field, "bSetGet")));
}

// A bar picture of the installation's bitmap folder.
Value picture(const char* name) {
    return Value("BITMAPS\\" + Text(name));
}

// SETBAR(oMemo, oOwner, oFocus, bEnd): the memo window's bar.
Value setBar(Value memoForm, Value owner, Value focus, Value end) {
    memoForm = memoForm.deref();
    owner = owner.deref();
    Value bar = forms::call("SETBOTBAR", {memoForm, Value(40LL), Value(40LL)});
    if (!bar.isObject()) return bar;
    setMemberOf(memoForm, "oBar", bar);
    if (end.isText()) end = forms::compiled(end);
    const Value save = keptBlock(
        [](Args, const Kept& k) {
            // Held: closing the form ends the bar whose block keeps these.
            // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
            const Value form = k[0], owner = k[1], focus = k[2], end = k[3];
            xb::Ref<xb::Object> hold(form.object());
            // A read-only text cannot have changed: it is not copied back, the rest is the same.
            Array memo = memoOf(owner);
            if (!memo.empty() && !truth(memberOf(form, "lMemoReadOnly")))
                memo[kText - 1] = Value(editedText(memberOf(form, "oMemoText")));
            sendIf(form, "Close");
            evaluate(end, {owner, form});
            if (forms::alive(focus)) sendIf(focus, "SetFocus");
            return Value(true);
        },
        "{|| oOwner:aMemo[ 8 ] := cText, oMemo:Close(), Eval( bEnd, oOwner, oMemo ), oFocus:SetFocus() }",
        {memoForm, owner, focus.deref(), end});
    send(forms::call("TBTNBMP"), "NewBar",
         {picture("XSAVE.BMP"), Value(Text()), Value(Text("F2: Aceptar y Regresar")), bar, save});
    send(forms::call("TBTNBMP"), "NewBar",
         {picture("XSALIR.BMP"), Value(Text()), Value(Text("Salir y Cerrar")), bar,
          keptBlock(
              [](Args, const Kept& k) {
                  sendIf(k[0], "Close");
                  if (forms::alive(k[1])) sendIf(k[1], "SetFocus");
                  return Value(true);
              },
              "{|| oMemo:Close(), oFocus:SetFocus() }", {memoForm, focus.deref()})});
    send(memoForm, "SetKey", {Value(113LL), save});
    const Array memo = memoOf(owner);
    const long long number = memo.empty() ? 0 : ui::number(memo[kNumber - 1]);
    const Text id = textOf(vx::cIdMemo.value()).trimmed();
    const Text caption = (id.empty() ? Text() : " [ID:" + id + "] ") +
                         (number > 0 ? "Reg:" + Text(std::to_string(number)) : Text("Nuevo"));
    const Value grey = vx::nGris.value().isNumber() ? vx::nGris.value() : Value(0xC0C0C0LL);
    made("TSAY", {Value(12LL), Value(100LL), Value(220LL), Value(18LL), Value(caption), bar, Value(0LL),
                  Value(0LL), grey});
    sendIf(bar, "SetColor", {Value(0LL), grey});
    return bar;
}

// VXMEMOEDIT(oOwner, oMemo, oFocus, bEnd, lReadOnly): the memo window of the owner form.
Value vxMemoEdit(Value owner, Value memoForm, Value focus, Value end, const Value& readOnly) {
    owner = owner.deref();
    memoForm = memoForm.deref();
    if (memoForm.isObject() && forms::alive(memberOf(memoForm, "oWnd"))) {
        const Value window = memberOf(memoForm, "oWnd");
        sendIf(window, "Restore");
        sendIf(window, "SetFocus");
        return memoForm;
    }
    // The rich-text control is the kit's own: it is marked loaded once, as CHKMDI expects.
    if (!vx::hDllRtf.value().isNumber() || vx::hDllRtf.value().integer() == 0)
        vx::hDllRtf.setValue(Value(1LL));
    Array memo = memoOf(owner);
    if (memo.empty()) return Value();
    Text text = textOf(memo[kText - 1]);
    if (text.empty() && number(memo[kNumber - 1]) > 0) {
        text = storedText(number(memo[kNumber - 1]));
        memo[kText - 1] = Value(text);
    }
    const Value title = memo[kTitle - 1].isText() ? memo[kTitle - 1] : Value(Text("Descripción Amplia"));
    Value form = send(forms::call("VXEDIT"), "New",
                      {title, Value(Text("VXMEMO.edt")), Value(Text("oVxMemo")), Value(false), Value(false)});
    if (!form.isObject()) return Value();
    xb::Ref<xb::Object> hold(form.object());
    setMemberOf(form, "lMemoReadOnly", Value(truth(readOnly)));
    long long width = 600, height = 400;
    if (const Value size = vx::aWndSizeMemo.value(); size.isArray() && size.array().size() >= 2) {
        width = number(size.array()[0], width);
        height = number(size.array()[1], height);
    }
    const Value dialog =
        send(form, "CreateWindow", {Value(), Value(5LL), Value(5LL), Value(height), Value(width)});
    const Array cell{Value(text)};
    const Value setGet = keptBlock(
        [](Args a, const Kept& k) {
            if (a.count() > 0 && !a[0].isNil()) k[0].array()[0] = a[0];
            return k[0].array()[0];
        },
        "{|u| If( u == NIL, cText, cText := u ) }", {Value(cell)});
    std::vector<Value> r(11);
    r[0] = Value(0LL);
    r[1] = Value(0LL);
    r[2] = setGet;
    r[3] = dialog;
    r[4] = Value(width - 12);
    r[5] = Value(height - 90);
    r[7] = Value(true);
    r[10] = Value(truth(readOnly));
    setMemberOf(form, "oMemoText", made("TRICHEDIT", std::move(r)));
    if (end.isText()) end = forms::compiled(end);
    const Value init = keptBlock(
        [](Args, const Kept& k) {
            const Value bar = setBar(k[0], k[1], k[2], k[3]);
            // The bar stands at the top of the form's dialog: the text takes the rest of it.
            const Value text = memberOf(k[0], "oMemoText"), dialog = memberOf(k[0], "oDlg");
            const long long top = number(sendIf(bar, "nHeight"));
            const long long width = number(sendIf(dialog, "nWidth")),
                            height = number(sendIf(dialog, "nHeight"));
            if (width > 20 && height > top + 20)
                sendIf(text, "Move",
                       {Value(top), Value(0LL), Value(width - 8), Value(height - top - 32), Value(true)});
            sendIf(text, "SetFocus");
            return Value(true);
        },
        "{|| SETBAR( oMemo, oOwner, oFocus, bEnd ) }", {form, owner, focus.deref(), end});
    send(form, "Activate", {init});
    return form;
}

} // namespace

void bindMemoEditor(xb::Runtime& rt) {
    rt.function("VXMEMOEDIT", &vxMemoEdit);
    rt.function("SETBAR", &setBar);
}

} // namespace shell::interface
