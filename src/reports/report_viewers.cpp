// The viewers of a report's text output and of a rich-text document: REPVIEWTXT shows a text file
// (written in the OEM code page by the text devices) in an editor of its own MDI child, and saves
// it back to its file or under a new name (RTFSAVEAS); VIEWRTF opens a document to read and edit.
#include "core/messages.h"
#include "core/upcalls.h"
#include "platform/host/codepage.h"
#include "platform/host/path.h"
#include "platform/kit/pickers.h"
#include "platform/xbase/convert.h"
#include "reports/calls.h"
#include "reports/dialog_fields.h"
#include "reports/reports.h"
#include "reports/settings.h"
#include "script/runner.h"
#include "ui/multi_get.h"
#include "ui/rich_edit.h"

#include <memory>
#include <utility>

namespace reports {

using namespace xb;

Text shown(const Text& spanish, long long number) {
    return core::translate(spanish, number);
}

// Anything that is not text, such as NIL or a number, reads as empty text, so callers can chain
// trimmed() or view() without testing the type first.
Text textIn(const Value& v) {
    return v.isText() ? v.text() : Text();
}

// Both viewers call this before they make their editor, so the find variables exist by the time a
// search button is pressed.
void prepareFindState() {
    // The rich-text control is the kit's own: it is marked loaded once, as the memo editor does.
    if (!vx::hDllRtf.value().isNumber() || vx::hDllRtf.value().integer() == 0)
        vx::hDllRtf.setValue(Value(1LL));
    // The search text stands for the whole group: once it exists, none of the five is touched
    // again, and what the user last searched for carries over to the next viewer.
    if (vx::RtfcFind.find()) return;
    // Both texts start as 50 blanks, not as empty text; code that reads them gets the padding too.
    vx::RtfcFind.setValue(Value(Text(50, ' ')));
    vx::RtfcRepl.setValue(Value(Text(50, ' ')));
    vx::RtfnDir.setValue(Value(1LL));
    vx::RtflCase.setValue(Value(false));
    vx::RtflWord.setValue(Value(true));
}

// Adapts an action that returns nothing to a script block that answers NIL. The kept values live
// as long as the block and reach the body by position, so the order in the caller's list must
// match the k.at(n) it uses.
Value actionBlock(Action body, const char* source, Kept kept) {
    return keptBlock(
        [body = std::move(body)](Args, const Kept& k) {
            body(k);
            return Value();
        },
        source, std::move(kept));
}

// The caption is passed empty: such a button shows only its bitmap, and its tooltip has to say
// what it does.
Value barButton(const Value& bar, const Text& bitmap, const Text& toolTip, Action action, const char* source,
                Kept kept) {
    return captionedButton(bar, bitmap, Text(), toolTip, std::move(action), source, std::move(kept));
}

// The child opens at a small fixed size; openMaximised or an Activate with MAXIMIZED gives it its
// real one. Without an icon the argument is NIL.
Value mdiChild(const Text& title, bool withIcon) {
    const Value icon = withIcon ? send(call("TICON"), "New", {Value(), Value("ICON"_t)}) : Value();
    return send(call("TMDICHILD"), "New",
                {Value(0LL), Value(0LL), Value(30LL), Value(90LL), Value(title),
                 forms::callIfDefined("VXWNDMAIN"), icon});
}

// A function registered under the name wins; the installation's script of that name runs only when
// there is none. Registering a new function can therefore hide a script that was in use.
Value runByName(const char* name, std::vector<Value> args) {
    if (core::upcall::defined(name)) return call(name, std::move(args));
    return script::runInstallationScript(Text(name), std::move(args));
}

void showPosition(const StatusItems& items, ui::TMultiGet& editor) {
    const Text text = editor.GetText();
    // Only a rich-text editor is asked for its caret; for the plain field the position stays 0.
    long long at = 0;
    if (auto* rich = dynamic_cast<ui::TRichEdit*>(&editor)) at = rich->GetPos();
    // The control's position may lie past the text we hold; without this limit the loop would read
    // beyond its end.
    at = std::min<long long>(at, static_cast<long long>(text.size()));
    long long line = 1, column = 1;
    for (long long i = 0; i < at; ++i) {
        if (text.view()[std::size_t(i)] == '\n') {
            ++line;
            column = 1;
        } else if (text.view()[std::size_t(i)] != '\r') {
            ++column;
        }
    }
    // The @E picture swaps point and comma, so 12345 bytes read "12.345 bytes"; the trim removes
    // the blanks the picture pads with on the left.
    const Value size = call("TRANSFORM", {Value(static_cast<long long>(text.size())), Value("@E 999,999"_t)});
    sendIf(items.bytes, "SetText", {Value(textIn(size).trimmed() + " bytes")});
    sendIf(items.line, "SetText", {Value("Lin: "_t + Text(std::to_string(line)))});
    sendIf(items.column, "SetText", {Value("Col: "_t + Text(std::to_string(column)))});
}

// The texts given here are only starting values. The items returned are the ones showPosition
// writes to, so the caller must pass them on to followChanges.
StatusItems addStatusItems(const Value& bar, const Value& itemFont, long long sizeWidth,
                           long long positionWidth) {
    auto item = [&](const char* text, long long width) {
        return send(call("TMSGITEM"), "New",
                    {bar, Value(Text(text)), Value(width), itemFont, Value(), Value(), Value(true)});
    };
    StatusItems items;
    items.bytes = item("0 bytes", sizeWidth);
    items.line = item("Lin: 0", positionWidth);
    items.column = item("Col: 0", positionWidth);
    return items;
}

// Without the owner-drawn look the frame's children are cascaded first: the new one then opens
// maximised over them.
void openMaximised(const Value& window) {
    if (!isTrue(vx::lMenuXP.value(), true)) sendIf(memberOf(window, "oWnd"), "Cascade");
    send(window, "Activate", {Value("MAXIMIZED"_t)});
}

namespace {

// What an editor holds, for the block it is bound to.
using Held = std::shared_ptr<Value>;

// One block both reads and writes: called with a value it stores it, called with none or with NIL
// it only answers the current one. The shared pointer keeps the text alive for the editor after
// the function that opened the window has returned.
Value heldBlock(const Held& held) {
    return Value(Block::native(
        [held](Args a) {
            if (a.count() && !a[0].isNil()) *held = a[0];
            return *held;
        },
        "{|u| If( u == NIL, cText, cText := u ) }"));
}

// Either kind of slash ends the folder: "C:\DATA\list.txt" gives "list.txt", and a name without a
// slash comes back whole.
Text withoutFolder(const Text& file) {
    const std::size_t slash = file.view().find_last_of("\\/");
    return slash == std::string_view::npos ? file : file.substr(slash + 1);
}

// A dot counts only after the last slash, so "C:\a.b\list" has no extension although its folder
// holds a dot.
bool hasExtension(const Text& file) {
    const std::size_t dot = file.view().rfind('.');
    const std::size_t slash = file.view().find_last_of("\\/");
    return dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
}

// A chosen name is upper-cased in its own part: the folders are the file system's.
Text upperName(const Text& file) {
    // "C:\Data\list.txt" becomes "C:\Data\LIST.TXT".
    const std::size_t slash = file.view().find_last_of("\\/");
    if (slash == std::string_view::npos) return file.upper();
    return file.substr(0, slash + 1) + file.substr(slash + 1).upper();
}

// Lines end with CR LF in the files we write.
Text crlf(const Text& text) {
    Text out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text.view()[i];
        // Only an LF without a CR before it gains one, so text that already has CR LF passes
        // unchanged and a second run alters nothing.
        if (c == '\n' && (i == 0 || text.view()[i - 1] != '\r')) out += "\r";
        out += Text(std::string_view(&c, 1));
    }
    return out;
}

Value font(const char* face, long long height, bool bold) {
    return newObject("TFONT", {Value(Text(face)), Value(0LL), Value(height), Value(), Value(bold)});
}

// The editor of a viewer: rich text when the owner-drawn look is on, else a plain multi-line field.
Value makeEditor(const Value& window, const Held& held, const Value& editorFont, bool rich,
                 const Text& file) {
    // The constructor's arguments go by position, counted here from 0, and those left unset stay
    // NIL. The first seven mean the same to both editor classes; from a[7] on they differ, which
    // is why each branch fills its own.
    std::vector<Value> a(22);
    a[0] = Value(0LL);
    a[1] = Value(0LL);
    a[2] = heldBlock(held);
    a[3] = window;
    a[6] = editorFont;
    if (rich) {
        a[7] = Value(true);
        // The path is passed only when the editor is to load the file itself, as viewDocument
        // does; viewText passes none and sets the converted text by hand.
        if (!file.empty()) a[15] = Value(file);
        Value editor = newObject("TRICHEDIT", a);
        if (auto* r = dynamic_cast<ui::TRichEdit*>(editor.isObject() ? editor.object() : nullptr))
            r->SetBkGndColor(0xFFFFFF);
        return editor;
    }
    a[11] = Value(true);
    return newObject("TMULTIGET", a);
}

void followChanges(const Value& editor, const StatusItems& items) {
    auto* e = dynamic_cast<ui::TMultiGet*>(editor.isObject() ? editor.object() : nullptr);
    if (!e) return;
    // The block reads its kept values by position: the editor at 0, then bytes, line and column.
    // The list at the end must keep that order.
    setMemberOf(editor, "bChange",
                keptBlock(
                    [](Args, const Kept& kept) {
                        if (auto* ed = dynamic_cast<ui::TMultiGet*>(kept.at(0).object()))
                            showPosition(StatusItems{kept.at(1), kept.at(2), kept.at(3)}, *ed);
                        return Value();
                    },
                    "{|| RefreshStatus( oEditor ) }", {editor, items.bytes, items.line, items.column}));
    // Fills the bar once at the start, since bChange runs only after a change. The text must
    // therefore be in the editor before followChanges is called.
    showPosition(items, *e);
}

Text editorText(const Value& editor) {
    auto* e = dynamic_cast<ui::TMultiGet*>(editor.isObject() ? editor.object() : nullptr);
    return e ? e->GetText() : Text();
}

// Writes the shown text back to the file it came from, in the file's own code page.
bool writeBack(const Value& editor, const Text& file) {
    // The reverse of the reading in viewText: line ends are completed first, then the ANSI text
    // goes back to OEM, so the file keeps its code page through view and save.
    const Text oem(host::ansiToOem(crlf(editorText(editor)).view()));
    // replaceFile answers 0 on success, any other number being a failure.
    if (host::replaceFile(file.view(), oem.view()) == 0) return true;
    call("MENSAJEERR",
         {Value("Archivo : "_t + file + ", no pudo ser Grabado"), Value("Proceso No Ejecutado"_t)});
    return false;
}

// REPVIEWTXT(cFile, cTitle, lSaved, bPostSave)
Value viewText(Value fileValue, const Value& titleValue, const Value& saved, Value postSave) {
    // The argument may arrive by reference, hence deref(); the trim drops the padding of
    // fixed-width names.
    const Text file = textIn(fileValue.deref()).trimmed();
    const Text title = titleValue.isText() ? titleValue.text() : shown("Visualizar ", 458) + file;
    const Value read = call("MEMOREAD", {Value(file)});
    // The file is OEM and the editor works in ANSI, so accents and line-drawing characters would
    // show wrong without this step. A read that gives no text leaves the editor empty.
    auto held = std::make_shared<Value>(Value(Text(host::oemToAnsi(textIn(read).view()))));
    const bool rich = isTrue(vx::lMenuXP.value(), true);
    prepareFindState();

    const Value window = mdiChild(title);
    const Value itemFont = font("Arial", -10, false);
    const Value bar =
        send(call("TMSGBAR"), "New",
             {window, Value(title), Value(), Value(), Value(), Value(), Value(), Value(), itemFont});
    const StatusItems items = addStatusItems(bar, itemFont);
    const Value editor = makeEditor(window, held, font("Courier New", -14, true), rich, Text());
    if (rich)
        if (auto* r = dynamic_cast<ui::TRichEdit*>(editor.object())) {
            // Format 1 is plain text and 2 is RTF, as saveAs uses them; it is set before the text
            // so that report output is not taken for RTF.
            r->nFormat = 1;
            r->SetText(textIn(*held));
            // Must follow SetText: loading the text is not an edit by the user.
            r->SetModify(Value(false));
        }
    setMemberOf(window, "oClient", editor);
    followChanges(editor, items);

    const Value buttons = send(call("TBAR"), "New", {window, Value(40LL), Value(40LL), Value(true)});
    const Text name = withoutFolder(file);
    // The bar's actions hold copies of names and keep the objects they need, so nothing they use
    // hangs on this function's locals.
    barButton(buttons, "XPRINT.BMP", shown("Imprimir", 459),
              [name](const Kept& k) { sendIf(k.at(0), "Print", {Value(name)}); },
              "{|| oEditor:Print( cFile ) }", {editor});
    barButton(buttons, "Search3.bmp", "Buscar Texto",
              [](const Kept& k) {
                  runByName("RTFFIND", {k.at(0), k.at(1)});
              },
              "{|| RTFFIND( oWnd, oEditor ) }", {window, editor});
    // Read once, when the window opens; the save button keeps this choice for the window's whole
    // life.
    const bool toItsFile = isTrue(saved);
    barButton(
        buttons, "XSAVE.BMP", shown("Guardar", 433),
        [file, toItsFile](const Kept& k) {
            if (toItsFile) {
                // A failed write has already told the user; returning here keeps the post-save
                // block from running as if the file were saved.
                if (!writeBack(k.at(0), file)) return;
            } else {
                call("RTFSAVEAS", {k.at(0)});
            }
            // The post-save block is optional, and anything that is not a block is passed over.
            if (k.at(1).isBlock()) k.at(1).block()(Args());
        },
        "{|| If( lSaved, MemoWrit( cFile, oEditor:GetText() ), RTFSAVEAS( oEditor ) ), Eval( bPostSave ) }",
        {editor, std::move(postSave)});
    barButton(buttons, "XSALIR.BMP", shown("Cerrar", 432), [](const Kept& k) { sendIf(k.at(0), "End"); },
              "{|| oWnd:End() }", {window});
    openMaximised(window);
    sendIf(editor, "SetFocus");
    return Value();
}

// RTFSAVEAS(oEditor): a new name for the editor's text, as RTF or as plain text by the filter.
Value saveAs(const Value& editor) {
    // The order matters: the chooser answers the filter's number from 1, and 2 is taken below to
    // mean plain text. A filter put in front would shift that.
    const std::vector<Text> filters{"Rich Text Format (*.rtf) |*.rtf", "Only Text Format (*.txt) |*.txt"};
    const Text title = "["_t + textIn(vx::cVxSys.value()) + "] Guardar Como";
    const kit::FileChoice choice =
        kit::chooseFileWithFilter(forms::handleOf(memberOf(editor, "oWnd")), title, Text(), filters, true);
    // An empty path means no file was chosen, and nothing is written.
    if (choice.path.empty()) return Value(false);
    const bool plain = choice.filter == 2;
    Text file = choice.path;
    // With the second filter, "list" becomes "list.TXT" and then "LIST.TXT". A typed extension
    // stays as it is, and the filter alone decides the format: "list.dat" under that filter is
    // still written as plain text.
    if (!hasExtension(file)) file += plain ? ".TXT" : ".RTF";
    file = upperName(file);

    bool written = false;
    if (auto* rich = dynamic_cast<ui::TRichEdit*>(editor.isObject() ? editor.object() : nullptr)) {
        // SaveFile writes to the editor's own file and format, so both are lent the new values and
        // put back afterwards. Otherwise the editor would go on under the new name and format.
        const Value wasFile = rich->cFile.value();
        const long long wasFormat = rich->nFormat();
        rich->cFile = Value(file);
        rich->nFormat = plain ? 1 : 2;
        written = isTrue(rich->SaveFile());
        rich->cFile = wasFile;
        rich->nFormat = wasFormat;
    } else {
        // The plain field has no SaveFile; its text is written with CR LF and without the OEM
        // conversion that writeBack makes.
        written = host::replaceFile(file.view(), crlf(editorText(editor)).view()) == 0;
    }
    // The answer is what the writing did: an older file of that name says nothing of it.
    if (written && host::fileExists(file.view()))
        call("MSGINFO", {Value("Archivo : "_t + file + ", Grabado"), Value("Proceso Ejecutado"_t)});
    else
        call("MSGALERT",
             {Value("Archivo : "_t + file + ", no pudo ser Grabado"), Value("Proceso No Ejecutado"_t)});
    // True says that a name was chosen; whether the writing worked is told only by the message.
    return Value(true);
}

// VIEWRTF(cFile, cTitle, oFont): the document in an editable rich-text editor; the editor, or .F.
Value viewDocument(const Value& fileValue, const Value& titleValue, const Value& fontValue) {
    Text file = fileValue.isText() ? fileValue.text().trimmed() : Text("docs\\capitulo1.rtf");
    Text slashed;
    for (char c : file.view())
        slashed += Text(std::string_view(c == '/' ? "\\" : &c, 1));
    file = slashed;
    const Text title = titleValue.isText() ? titleValue.text() : file;
    // Checked before any window is made, so a wrong name leaves nothing open.
    if (!host::fileExists(file.view())) {
        call("MSGALERT", {Value("Archivo :"_t + file + " no Exite"), Value("Precaución"_t)});
        return Value(false);
    }
    const Value editorFont = fontValue.isObject() ? fontValue : font("Courier", -10, false);
    const Value barFont = font("Tahoma", -10, true);
    prepareFindState();

    const Value window = mdiChild(title);
    const Value bar = send(call("TMSGBAR"), "New",
                           {window, Value("File: "_t + file), Value(), Value(), Value(), Value(),
                            Value(0xFF0000LL), Value(), barFont});
    const StatusItems items = addStatusItems(bar, barFont);
    // Starts empty, since the text comes from LoadFile and not through the block.
    auto held = std::make_shared<Value>(Value(Text()));
    Value editor = makeEditor(window, held, editorFont, true, file);
    // Loading comes before followChanges, whose first count must see the document.
    if (auto* r = dynamic_cast<ui::TRichEdit*>(editor.object())) r->LoadFile();
    setMemberOf(window, "oClient", editor);
    followChanges(editor, items);

    const Value buttons = send(call("TBAR"), "New", {window, Value(40LL), Value(40LL), Value(true)});
    barButton(buttons, "XSAVE.BMP", "Grabar",
              [file](const Kept& k) {
                  auto* r = dynamic_cast<ui::TRichEdit*>(k.at(0).object());
                  if (!r) return;
                  // File and format are set anew at each save, so it goes to the opened path as
                  // RTF whatever the editor held before. Success is silent; only a failure gives a
                  // message.
                  r->cFile = Value(file);
                  r->nFormat = 2;
                  if (!isTrue(r->SaveFile()))
                      call("MSGALERT", {Value("Archivo : "_t + file + ", no pudo ser Grabado"),
                                        Value("Proceso No Ejecutado"_t)});
              },
              "{|| oEditor:SaveFile() }", {editor});
    barButton(buttons, "PASTE.BMP", "Pegar", [](const Kept& k) { sendIf(k.at(0), "Paste"); },
              "{|| oEditor:Paste() }", {editor});
    const Text name = withoutFolder(file);
    barButton(buttons, "XPRINT.BMP", "Imprimir",
              [name](const Kept& k) { sendIf(k.at(0), "Print", {Value(name)}); },
              "{|| oEditor:Print( cFile ) }", {editor});
    barButton(buttons, "XSALIR.BMP", "Cerrar", [](const Kept& k) { sendIf(k.at(0), "End"); },
              "{|| oWnd:End() }", {window});
    openMaximised(window);
    sendIf(editor, "SetFocus");
    // The caller gets the live editor and can go on working with it, while a missing file gives
    // .F. instead.
    return editor;
}

} // namespace

// The result grid is bound from here too: bindReports does not call bindResultGrid itself.
void bindReportViewers(Runtime& rt) {
    rt.function("REPVIEWTXT", &viewText);
    rt.function("RTFSAVEAS", &saveAs);
    rt.function("VIEWRTF", &viewDocument);
    bindResultGrid(rt);
}

} // namespace reports
