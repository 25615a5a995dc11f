// Find and replace in an editor (RTFFIND, RTFREPLACE): a dialog that stays open beside the
// editor, with the text to find, the direction, whole words and letter case, kept in oVx between
// uses. One such dialog is open at a time (oVx:oDlgFind).
#include "data/values.h"
#include "forms/kept_block.h"
#include "forms/objects.h"
#include "platform/kit/text_edit.h"
#include "platform/xbase/convert.h"
#include "platform/xbase/setting.h"
#include "reports/calls.h"
#include "services/form_controls.h"
#include "shell/editor/editor_parts.h"
#include "shell/editor/settings.h"
#include "ui/message_boxes.h"
#include "ui/multi_get.h"
#include "ui/rich_edit.h"

namespace shell::editor {

namespace {

// Blanks around the setting's text are dropped, so a text made only of blanks counts as empty: no
// search starts on it and the buttons that depend on it stay off.
Text wanted(const Setting<Value>& s) {
    return textOf(s.value()).trimmed();
}

// Only the number 2 means backwards. NIL, 0, 1 or a value of another type all search forward, so a
// setting never chosen still has a direction.
bool forward() {
    return !(vx::RtfnDir.value().isNumber() && vx::RtfnDir.value().integer() == 2);
}

// Answers null for a rich editor as well as for a value that is no editor, so callers can use the
// plain text calls without testing the kind again.
ui::TMultiGet* plainEditor(const Value& editor) {
    if (!editor.isObject() || dynamic_cast<ui::TRichEdit*>(editor.object())) return nullptr;
    return dynamic_cast<ui::TMultiGet*>(editor.object());
}

// The next hit from the caret, in the dialog's direction, with its case and word settings. The
// search stops at the end of the text (or its start, going back) as the rich editor's does.
bool findNext(const Value& editor) {
    const Text what = wanted(vx::RtfcFind);
    if (what.empty()) return false;
    if (auto* r = dynamic_cast<ui::TRichEdit*>(editor.isObject() ? editor.object() : nullptr)) {
        // The order is text, direction, case, whole words. ReplaceAll takes another order and no
        // direction, so the two lists can't be shared.
        Value args[] = {Value(what), Value(forward()), vx::RtflCase.value(), vx::RtflWord.value()};
        return isTrue(r->Find(Args(args, 4)));
    }
    if (auto* e = plainEditor(editor)) {
        const kit::EditSelection s = kit::textSelection(e->handle());
        // The search starts at the edge of the selection that lies in its direction, so the hit
        // already selected isn't found again. With 10 to 14 selected, going forward starts at 14
        // and going back starts at 10.
        const int hit = kit::textFind(e->handle(), what, forward() ? s.end : s.start, forward(),
                                      isTrue(vx::RtflCase.value()), isTrue(vx::RtflWord.value()));
        if (hit < 0) return false;
        // The hit is left selected, which gives the next search its starting point and the replace
        // button its target: "casa" found at 10 selects 10 to 14.
        kit::setTextSelection(e->handle(), hit, hit + int(what.size()));
        return true;
    }
    return false;
}

// Drops findNext's answer, so that the search fits the void signature act() expects.
void findOnce(const Value& editor) {
    findNext(editor);
}

// Puts the replacement in the editor without searching; the caller does the find that follows.
void replaceSelection(const Value& editor) {
    if (auto* r = dynamic_cast<ui::TRichEdit*>(editor.isObject() ? editor.object() : nullptr)) {
        if (r->IsSelection()) r->ReplaceSel(wanted(vx::RtfcRepl));
    } else if (auto* e = dynamic_cast<ui::TMultiGet*>(editor.isObject() ? editor.object() : nullptr)) {
        e->Replace(wanted(vx::RtfcRepl));
    }
}

void replaceAll(const Value& editor) {
    if (auto* r = dynamic_cast<ui::TRichEdit*>(editor.isObject() ? editor.object() : nullptr)) {
        Value args[] = {Value(wanted(vx::RtfcFind)), vx::RtflCase.value(), vx::RtflWord.value(),
                        Value(wanted(vx::RtfcRepl))};
        r->ReplaceAll(Args(args, 4));
        return;
    }
    // One pass from the top: what a replacement brings in is not searched again.
    auto* e = plainEditor(editor);
    const Text what = wanted(vx::RtfcFind), with = wanted(vx::RtfcRepl);
    // An empty search text has to stop here, since the loop below ends only when a search finds
    // nothing.
    if (!e || what.empty() || e->lReadOnly()) return;
    int from = 0;
    while (true) {
        // The direction is fixed to forward, whatever the dialog says, because the pass moves from
        // position 0 to the end.
        const int hit = kit::textFind(e->handle(), what, from, true, isTrue(vx::RtflCase.value()),
                                      isTrue(vx::RtflWord.value()));
        if (hit < 0) break;
        // Replace is given no position, so the hit is selected first.
        kit::setTextSelection(e->handle(), hit, hit + int(what.size()));
        e->Replace(with);
        // Continues behind the inserted text. Replacing "a" with "aa" at 5 goes on from 7; going
        // on from 5 or 6 would find the new text again and never end.
        from = hit + int(with.size());
    }
}

Value button(const Value& dialog, long long top, long long left, long long width, const Text& caption,
             Value block, const Value& when = Value()) {
    Value b = ui::newObject("TBUTTON", {Value(top), Value(left), Value(width), Value(26LL), Value(caption),
                                        dialog, std::move(block), Value(false), Value(false)});
    // The condition is attached after the button exists, so it is evaluated once by hand to give
    // the button its right state before anything is typed.
    if (when.isBlock()) {
        setMemberOf(b, "bWhen", when);
        sendIf(b, "AEvalWhen");
    }
    return b;
}

// Wraps a plain function as a button action. The kept list holds the editor at 0 and the dialog at
// 1; a body must capture nothing, since it is passed as a function pointer.
Value act(void (*body)(const Value& editor), const char* source, const Value& editor, const Value& dialog) {
    return keptBlock(
        [body](Args, const Kept& k) {
            sendIf(k.at(1), "AEvalWhen");
            body(k.at(0));
            return Value();
        },
        source, {editor, dialog});
}

// The dialog, wider for a replace, over the main window.
Value findDialog(bool replacing) {
    const Value font = ui::newObject("TFONT", {Value("Arial"_t), Value(0LL), Value(-12LL)});
    // The constructor's arguments go by position, and the places not filled here stay NIL.
    std::vector<Value> a(19);
    a[4] = Value(replacing ? "Reemplazar Texto"_t : "Buscar Texto"_t);
    a[9] = Value(0LL);
    a[10] = vx::nGris.value().isNumber() ? vx::nGris.value() : Value(0xC0C0C0LL);
    a[12] = forms::callIfDefined("VXWNDMAIN");
    a[13] = Value(true);
    a[15] = font;
    // The extra width holds the column of buttons in the replace dialog: they start at 410 and are
    // 130 wide, so they end at 540 of 550.
    a[17] = Value(replacing ? 550LL : 410LL);
    a[18] = Value(replacing ? 210LL : 220LL);
    return ui::newObject("TDIALOG", std::move(a));
}

// The text to find, and for a replace the text that replaces it; answers the row below them.
long long findFields(const Value& dialog, const Value& settings, bool replacing) {
    using namespace services::controls;
    label(dialog, 12, 10, 90, "Buscar:"_t);
    const Value findField = entry(dialog, settings, "RtfcFind", 10, 100, 290, Text(), Value());
    // The buttons follow the text as it is typed.
    setMemberOf(findField, "bPostKey",
                keptBlock(
                    [](Args a, const Kept& k) {
                        // The setting is written at each change of the text, before the conditions
                        // are evaluated, because the buttons test the setting and not the field.
                        if (a.count() > 1 && a[1].isText()) vx::RtfcFind.setValue(a[1]);
                        sendIf(k.at(0), "AEvalWhen");
                        return a.count() > 0 ? a[0] : Value();
                    },
                    "{|oGet, cBuffer| oVx:RtfcFind := cBuffer, oDlg:AEvalWhen() }", {dialog}));
    if (!replacing) return 40;
    label(dialog, 42, 10, 90, "Reemplazar:"_t);
    entry(dialog, settings, "RtfcRepl", 40, 100, 290, Text(), Value());
    return 70;
}

// The direction, the case and whole words.
void findOptions(const Value& dialog, const Value& settings, long long top) {
    using namespace services::controls;
    // The order of the items matters: the second one, "Hacia Atras", is the 2 that forward() tests
    // for.
    ui::newObject("TRADMENU",
                  {Value(top), Value(10LL), Value(Array{Value("Hacia Delante"_t), Value("Hacia Atras"_t)}),
                   memberBlock(settings, "RtfnDir"), dialog, Value(140LL), Value(24LL)});
    checkBox(dialog, settings, "RtflCase", top, 160, 240, "Coincidir Mayúsculas con Minúsculas"_t, Value(),
             Value());
    checkBox(dialog, settings, "RtflWord", top + 24, 160, 240, "Palabras Completas"_t, Value(), Value());
}

// "Buscar" and "Cancelar" under the options; for a replace, the find, replace and replace-all
// buttons at the right. Each finding button waits for a text to find.
void findButtons(const Value& dialog, const Value& editor, bool replacing, long long top) {
    using namespace services::controls;
    // Reads the setting afresh at each evaluation, so it needs no kept values and one block serves
    // all the finding buttons.
    const Value whenText = Value(Block::native([](Args) { return Value(!wanted(vx::RtfcFind).empty()); },
                                               "{|| !Empty( oVx:RtfcFind ) }"));
    const Value close = keptBlock(
        [](Args, const Kept& k) {
            sendIf(k.at(0), "End");
            return Value();
        },
        "{|| oDlg:End() }", {dialog});
    if (!replacing) {
        button(dialog, top + 70, 100, 110, " Buscar  "_t,
               act(&findOnce, "{|| oEditor:Find( ... ) }", editor, dialog), whenText);
        button(dialog, top + 70, 230, 110, "Cancelar "_t, close);
    } else {
        button(dialog, 10, 410, 130, " Buscar Siguiente  "_t,
               act(&findOnce, "{|| oEditor:Find( ... ) }", editor, dialog), whenText);
        button(dialog, 40, 410, 130, " Reemplazar        "_t,
               act(
                   [](const Value& e) {
                       // The replacement comes before the search, so the user sees each hit before
                       // it changes. In a rich editor with nothing selected, the first press only
                       // finds.
                       replaceSelection(e);
                       findNext(e);
                   },
                   "{|| oEditor:ReplaceSel( ... ), oEditor:Find( ... ) }", editor, dialog),
               whenText);
        button(dialog, 70, 410, 130, " Reemplazar Todo   "_t,
               act(
                   [](const Value& e) {
                       if (findNext(e)) replaceAll(e);
                   },
                   "{|| oEditor:ReplaceAll( ... ) }", editor, dialog),
               whenText);
        button(dialog, 100, 410, 130, "Cancelar   "_t, close);
    }
}

void openDialog(const Value& window, const Value& editor, bool replacing) {
    // The setting may still hold a dialog whose window is gone, so being an object isn't enough.
    // An open dialog is only brought to the front: it keeps its editor and its kind, even when the
    // other kind was asked for.
    if (vx::oDlgFind.value().isObject() && forms::alive(vx::oDlgFind.value())) {
        sendIf(vx::oDlgFind.value(), "SetFocus");
        return;
    }
    reports::prepareFindState();
    const Value settings(xb::settingsObject());
    const Value dialog = findDialog(replacing);
    // The row answered here places the options, and in a plain find the buttons too: 40 puts them
    // at 110, while a replace gets 70 for its second field.
    const long long top = findFields(dialog, settings, replacing);
    findOptions(dialog, settings, top);
    findButtons(dialog, editor, replacing, top);
    // Stored before the dialog is activated, so a second call finds it; the closing block below
    // empties the setting again.
    vx::oDlgFind.setValue(dialog);
    const Value valid = Value(Block::native(
        [](Args) {
            vx::oDlgFind.setValue(Value());
            return Value(true);
        },
        "{|| oVx:oDlgFind := NIL, .T. }"));
    (void)window;
    send(dialog, "Activate", {Value(), Value(), Value(), Value(false), valid, Value(false)});
}

} // namespace

void openFind(const Value& window, const Value& editor, bool replacing) {
    openDialog(window, editor, replacing);
}

// Both functions answer NIL and differ only in the flag that picks the replace form.
void bindFind(Runtime& rt) {
    rt.function(
        "RTFFIND", +[](const Value& window, const Value& editor) {
            openFind(window, editor, false);
            return Value();
        });
    rt.function(
        "RTFREPLACE", +[](const Value& window, const Value& editor) {
            openFind(window, editor, true);
            return Value();
        });
}

} // namespace shell::editor
