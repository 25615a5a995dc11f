// The bar of TDOCENC, its buttons and the keys (PutBar, BtnPaint, AddBtn, AddBtnEdit, BtnSetMnu,
// BtnCancelOff, RefreshBtn1, SetKey, RunKey) and the module function RUNBTN.
//
// A row of aBtn has nine slots: {button, bitmap, tooltip, action text, visibility text, enabling
// text, name, letter, chord}. Once the bar is built the visibility and enabling slots hold their
// blocks; the action stays a text, compiled when it runs, so that a script may change it.
//
// A key runs exactly what a click could: the first row that answers it, and only while that row
// is shown and enabled now. A chord is a modifier (16 Shift, 17 Ctrl, 18 Alt) and a key pressed
// within one elapsed second of it while the modifier is still held; any other key only ends it.
#include "core/upcalls.h"
#include "data/values.h"
#include "documents/calls.h"
#include "documents/chords.h"
#include "documents/document_grid.h"
#include "documents/document_header.h"
#include "documents/documents.h"
#include "documents/settings.h"
#include "forms/bar_buttons.h"
#include "forms/class_cases.h"
#include "forms/kept_block.h"
#include "forms/objects.h"
#include "platform/kit/message_loop.h"
#include "platform/xbase/array.h"
#include "platform/xbase/block.h"
#include "script/runner.h"
#include "ui/bitmap_button.h"
#include "ui/window.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace documents {

using namespace xb;

Text captionOfTip(const Text& tip) {
    const Text trimmed = tip.trimmed();
    std::size_t end = trimmed.size();
    for (char stop : {' ', '('})
        if (const std::size_t at = trimmed.find(stop); at != Text::npos) end = std::min(end, at);
    return end == 0 ? trimmed : trimmed.substr(0, end);
}

namespace {

enum Slot : std::size_t {
    sButton = 1,
    sBitmap,
    sToolTip,
    sAction,
    sVisible,
    sEnabled,
    sName,
    sLetter,
    sChord,
    sCount = sChord
};

long long number(const Value& v, long long fallback = 0) {
    return v.isNumber() ? v.integer() : fallback;
}

Text message(const Text& text, int n) {
    if (!core::upcall::defined("MI")) return text;
    Value v = call("MI", {Value(text), Value(n)});
    return v.isText() ? v.text() : text;
}

// A chord as the bar holds it: the text of STR of its number.
Value chordText(const Value& chord) {
    if (!chord.isNumber()) return chord;
    std::string digits = std::to_string(chord.integer());
    if (digits.size() < 10) digits.insert(0, 10 - digits.size(), ' ');
    return Value(Text(digits));
}

Array rowsOf(TDocEnc& doc) {
    if (!doc.aBtn().isArray()) doc.aBtn = Value(Array{});
    return doc.aBtn().array();
}

Array rowAt(TDocEnc& doc, std::size_t n) {
    Array rows = rowsOf(doc);
    if (n < 1 || n > rows.size() || !rows[n - 1].isArray()) return Array{};
    Array row = rows[n - 1].array();
    while (row.size() < sCount)
        row.append(Value());
    return row;
}

Text nameOf(const Array& row) {
    return textOf(row.at1(sName)).trimmed().upper();
}

Text joinedNumber(const Value& v) {
    return Text(std::to_string(number(v)));
}

} // namespace

// RUNBTN(oDoc, bBlock): the block evaluated with the document, published and prepared as the
// scripts its buttons run expect it.
Value runOnDocument(const Value& doc, const Value& blockArg) {
    Value block = forms::compiled(blockArg);
    if (!block.isBlock()) return Value();
    Runtime& rt = runtime();
    rt.declarePublic(rt.symbol("oDoc"));
    rt.assign(rt.symbol("oDoc"), doc);
    sendIf(doc, "Prepare");
    std::vector<Value> args{doc};
    return block.block()(Args(args));
}

namespace {

bool rowShown(TDocEnc& doc, const Array& row) {
    Value block = forms::compiled(row.at1(sVisible));
    return !block.isBlock() || isTrue(runOnDocument(Value(&doc), block), true);
}

bool rowEnabled(TDocEnc& doc, const Array& row) {
    Value block = forms::compiled(row.at1(sEnabled));
    return !block.isBlock() || isTrue(runOnDocument(Value(&doc), block), true);
}

// Runs the row's action when the row is shown and enabled now; whether it ran.
bool runRow(TDocEnc& doc, std::size_t n) {
    Ref<TDocEnc> hold(&doc);
    Array row = rowAt(doc, n);
    if (row.empty() || !rowShown(doc, row) || !rowEnabled(doc, row)) return false;
    runOnDocument(Value(&doc), row.at1(sAction));
    return true;
}

// The block of a button: it runs its row by number, with the document kept where the
// collector sees it.
Value rowBlock(TDocEnc& doc, std::size_t n, bool action) {
    return forms::keptBlock(
        [n, action](Args, const forms::Kept& kept) -> Value {
            auto* d = dynamic_cast<TDocEnc*>(kept[0].object());
            if (!d) return Value();
            Ref<TDocEnc> hold(d);
            if (action) {
                Array row = rowAt(*d, n);
                if (row.empty()) return Value();
                return runOnDocument(kept[0], row.at1(sAction));
            }
            Array row = rowAt(*d, n);
            return Value(!row.empty() && rowEnabled(*d, row));
        },
        action ? "{|| RUNBTN(oDoc, action) }" : "{|| RUNBTN(oDoc, when) }", {Value(&doc)});
}

Value defaultRow(const Text& bitmap, const Text& tooltip, const char* action, const char* visible,
                 const char* name, const char* letter, const Value& chord) {
    return Value(Array{Value(), Value(bitmap), Value(tooltip), Value(Text(action)), Value(Text(visible)),
                       forms::alwaysTrue(), Value(Text(name)), Value(Text(letter)), chord});
}

Value scriptRow(const Value& bitmap, const Value& tooltip, const Value& when, const Value& action,
                const Value& letter, const Value& chord, const char* defaultWhen, const char* defaultChord) {
    return Value(Array{Value(), bitmap, tooltip.isNil() ? Value(Text()) : tooltip,
                       action.isNil() ? Value(Text("MsgAlert('OK')")) : action,
                       when.isNil() ? Value(Text(defaultWhen)) : when, forms::alwaysTrue(),
                       Value(Text("OTHER")), letter.isNil() ? Value(Text("OTHER")) : letter,
                       chord.isNil() ? Value(Text(defaultChord)) : chordText(chord)});
}

} // namespace

Value recordText(TDocEnc& doc) {
    return Value(message(" Registro ", 613) + "\r\n R:" + joinedNumber(doc.nRecno()) + "/" +
                 joinedNumber(doc.nRecCount()));
}

Value TDocEnc::PutBar() {
    Ref<TDocEnc> self(this);
    Value doc(this);
    if (!isTrue(lBar(), true)) {
        Value grids = aGrids();
        for (const Value& g : grids.isArray() ? grids.array().shallowCopy() : Array{})
            sendIf(g, "PutBar");
        return Value();
    }
    send(doc, "Prepare");
    const Value pane = nGris().isNumber() ? nGris() : vx::nGris.get();
    Value bar = forms::newButtonBar(oDlg(), number(nBtnWidth(), 40), number(nBtnHeight(), 40));
    oBar = bar;
    Array rows = defaultBarRows();
    placeScriptButtons(rows);
    enableBarRows(rows);
    aBtn = Value(rows);
    makeBarButtons(rows, bar, pane);
    if (pane.isNumber()) sendIf(bar, "SetColor", {Value(0), pane});

    const Text table = textOf(cTable()).trimmed();
    if (!table.empty() && number(call("COUNT", {Value(table), Value(textOf(cScope()).trimmed()), oDb()})) > 0)
        send(doc, "RECCOUNT", {Value(true)});
    if (isTrue(lRecordSeltor(), true))
        oSayRecord = forms::recordCounterLabel(bar, 4, nRecCount(), recordText(*this), pane);
    BtnPaint();
    return bar;
}

// The bar's own rows, in bar order; the optional ones as the document's switches say.
Array TDocEnc::defaultBarRows() {
    Value doc(this);
    Array rows;
    rows.append(defaultRow("xNew.bmp", message("Incluir", 601) + " (I)",
                           "oDoc:lBtnIncRun:=.T.,oDoc:LoadData(1),oDoc:lBtnIncRun:=.F.",
                           "oDoc:nOption =0 .AND. oDoc:lInc", "NEW", "Inc", chordText(Value(1773))));
    // NEW is enabled in browse only; the rights below say the same for it.
    rows[0].array()[sEnabled - 1] = Value(Text("oDoc:nOption=0"));
    if (isTrue(lView(), true))
        rows.append(defaultRow("View.bmp", message("Consultar", 602) + " (C)", "oDoc:LoadData(2)",
                               "oDoc:nOption =0  .AND. oDoc:lView", "VIEW", "Con", chordText(Value(1786))));
    rows.append(defaultRow("xEdit.bmp", message("Modificar", 603) + " (M)", "oDoc:LoadData(3)",
                           "oDoc:nOption =0 .AND. oDoc:lMod", "EDIT", "Mod", chordText(Value(1777))));
    if (isTrue(lFind()))
        rows.append(defaultRow("xFind.bmp", message("Buscar", 605) + "(B)", "oDoc:Find()", "oDoc:nOption =0",
                               "FIND", "Bus", chordText(Value(1766))));
    rows.append(defaultRow("xDelete.bmp", message("Anular Registro", 604) + "(E)", "oDoc:PreDelete()",
                           "oDoc:nOption =0 .AND. oDoc:lEli", "DEL", "Eli", chordText(Value(1788))));
    rows.append(defaultRow("xPrint.bmp", message("Imprimir", 607) + "(P)", "oDoc:Printer()",
                           "oDoc:nOption =0 .AND. oDoc:lPrn", "PRINT", "Pri", chordText(Value(1780))));
    if (!textOf(cList()).trimmed().empty())
        rows.append(defaultRow(textOf(cBtnList()), message("Listar", 606) + " (L)", "oDoc:ListBrw()",
                               "oDoc:nOption =0", "BROWSE", "L", chordText(Value(1776))));
    else if (isTrue(send(doc, "IsFunction", {Value(Text("LIST"))})))
        rows.append(defaultRow(textOf(cBtnList()), message("Listar", 606) + "(L)", "oDoc:List()",
                               "oDoc:nOption =0", "BROWSE", "L", chordText(Value(1776))));
    rows.append(defaultRow("xTOP.BMP", message("Primer Registro", 608) + "(Ctrl-<)", "oDoc:Primero(.F.)",
                           "oDoc:nOption =0", "BTN_INI", "<<", Value(Text("17188"))));
    rows.append(defaultRow("xANT.BMP", message("Anterior ", 610) + "(Shift-<)", "oDoc:Skip(-1)",
                           "oDoc:nOption =0", "BTN_SIG", "< ", Value(Text("16188"))));
    rows.append(defaultRow("xSIG.BMP", message("Siguiente", 609) + "(Shift->)", "oDoc:Skip(+1)",
                           "oDoc:nOption =0", "BTN_ANT", "> ", Value(Text("16190"))));
    rows.append(defaultRow("xFIN.BMP", message("Ultimo Registro", 611) + "(Ctrl->)", "oDoc:Primero(.T.)",
                           "oDoc:nOption =0", "BTN_FIN", ">>", Value(Text("17190"))));
    rows.append(defaultRow("xSalir.bmp", message("Salir", 6) + " (X) ", "oDoc:Close()", "oDoc:nOption =0",
                           "EXIT", "X", chordText(Value(1788))));
    rows.append(defaultRow("xSave.bmp", message("Grabar", 7) + " (G)", "oDoc:Presave(.T.)",
                           "oDoc:nOption=1 .OR. oDoc:nOption=3", "SAVE", "Gra", chordText(Value(1771))));
    if (aMemo().isArray() && !aMemo().array().empty())
        rows.append(defaultRow("xMemo.bmp", textOf(aMemo().array().at1(2)) + " (W)", "oDoc:EditMemo()",
                               "oDoc:nOption=1 .OR.    oDoc:nOption=3", "MEMO", "Wri",
                               chordText(Value(1787))));
    if (!textOf(cFieldFile()).trimmed().empty())
        rows.append(defaultRow("adjuntar.bmp", textOf(cTitleFile()) + " (W)", "oDoc:EditFile()",
                               "oDoc:nOption=1 .OR.    oDoc:nOption=3", "VXFILE", "Wri",
                               chordText(Value(1787))));
    // Cancel is shown while a document is edited, unless a saved line has made the edit final.
    rows.append(defaultRow("xCancel.bmp", "Salir del Proceso (Q)", "oDoc:Cancel()",
                           "oDoc:nOption !=0 .AND. !oDoc:lCancelOff", "CANCEL", "Qui",
                           chordText(Value(1767))));
    rows[rows.size() - 1].array()[sEnabled - 1] = Value(Text("!oDoc:lCancelOff"));
    return rows;
}

// The script's buttons: browse rows from the fifth place on, edit rows right after SAVE.
void TDocEnc::placeScriptButtons(Array& rows) {
    std::size_t at = std::min<std::size_t>(4, rows.size());
    for (const Value& r : aBtnNew().isArray() ? aBtnNew().array().shallowCopy() : Array{})
        if (r.isArray()) rows.items().insert(rows.items().begin() + std::ptrdiff_t(at++), r);
    std::size_t save = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (nameOf(rows[i].array()) == "SAVE") save = i + 1;
    for (const Value& r : aBtnEdit().isArray() ? aBtnEdit().array().shallowCopy() : Array{})
        if (r.isArray()) rows.items().insert(rows.items().begin() + std::ptrdiff_t(save++), r);
}

// Every row's visibility and enabling as blocks; the rows of the table's rights read them live
// from the user's maps.
void TDocEnc::enableBarRows(Array& rows) {
    const Text table = textOf(cTable()).trimmed();
    for (Value& v : rows.items()) {
        Array row = v.array();
        while (row.size() < sCount)
            row.append(Value());
        Text letter = textOf(row.at1(sLetter)).trimmed().upper();
        if (letter == "PRI" && nameOf(row) == "PRINT") letter = "PRN";
        if (letter == "INC" || letter == "CON" || letter == "MOD" || letter == "ELI" || letter == "PRN")
            row[sEnabled - 1] = Value("|oDoc|oDoc:l" + letter + " .AND. ISTAB" + letter + "('" + table +
                                      "') .AND. oDoc:nOption=0");
        Value shown = forms::compiled(row.at1(sVisible));
        Value enabled = forms::compiled(row.at1(sEnabled));
        row[sVisible - 1] = shown.isBlock() ? shown : forms::alwaysTrue();
        row[sEnabled - 1] = enabled.isBlock() ? enabled : forms::alwaysTrue();
    }
}

// A button for every row: a picture (with its menu when the script asked for one) or, in the
// text style, a button captioned with the row's letter.
void TDocEnc::makeBarButtons(const Array& rows, const Value& bar, const Value& pane) {
    const long long width = number(nBtnWidth(), 40), height = number(nBtnHeight(), 40);
    Value titleFont; // the titles of buttons with a menu
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Array row = rows[i].array();
        const Text name = nameOf(row);
        Value menu = name.empty() ? Value() : forms::barButtonMenu(Value(this), aBtnMnu(), name);
        const Text tip = textOf(row.at1(sToolTip)).trimmed();
        Value action = rowBlock(*this, i + 1, true);
        Value when = rowBlock(*this, i + 1, false);
        Value button;
        if (number(nBtnStyle(), 1) == 1) {
            button = forms::barPictureButton(bar, "BITMAPS\\" + textOf(row.at1(sBitmap)).trimmed(),
                                             captionOfTip(tip), Value(tip), action, when);
        } else {
            button = send(call("TBUTTON"), "New",
                          {Value(0), Value(0), Value(width), Value(height), row.at1(sLetter), bar, action});
            if (oFontBtn().isObject()) sendIf(button, "SetFont", {oFontBtn()});
        }
        setMemberOf(button, "cMsg", Value(tip));
        setMemberOf(button, "cToolTip", Value(tip));
        if (name == "CANCEL") setMemberOf(button, "lCancel", Value(true));
        if (menu.isObject()) withMenu(button, menu, tip, titleFont);
        if (pane.isNumber()) sendIf(button, "SetColor", {Value(0), pane});
        rows[i].array()[sButton - 1] = button;
    }
}

// A button with a menu is wider by its arrow, a press on which opens the menu; with lBtnText the
// first word of its tooltip stands over its picture.
void TDocEnc::withMenu(const Value& button, const Value& menu, const Text& tip, Value& titleFont) {
    setMemberOf(button, "oPopup", menu);
    auto* picture = dynamic_cast<ui::TBtnBmp*>(button.object());
    if (picture) picture->withMenuArrow();
    const long long width = number(nBtnWidth(), 40), height = number(nBtnHeight(), 40);
    sendIf(button, "Move",
           {memberOf(button, "nTop"), memberOf(button, "nLeft"), Value(width + 10), Value(height)});
    if (!picture || !isTrue(lBtnText())) return;
    if (!titleFont.isObject())
        titleFont = send(
            call("TFONT"), "New",
            {Value(Text("Tahoma")), Value(0), Value(-9), Value(), Value(), Value(), Value(), Value(700)});
    picture->setTitle(captionOfTip(tip), titleFont);
}

Value TDocEnc::BtnPaint() {
    Ref<TDocEnc> self(this);
    if (!isTrue(lBar(), true) || !alive(oBar())) return Value();
    Array rows = rowsOf(*this).shallowCopy();
    Value first;
    for (const Value& v : rows)
        if (v.isArray() && alive(v.array().at1(sButton))) {
            first = v.array().at1(sButton);
            break;
        }
    if (!first.isObject()) return Value();
    const long long width = number(sendIf(first, "nWidth"), number(nBtnWidth(), 40));
    const long long height = number(sendIf(first, "nHeight"), number(nBtnHeight(), 40));
    long long x = 3, sum = 0;
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const Value& v = rows[n];
        if (!v.isArray()) continue;
        Array row = v.array();
        Value button = row.at1(sButton);
        if (!alive(button)) continue;
        // The bar asks every button's bWhen before a click runs: it is the row's enabling, with
        // the document published as its text expects.
        setMemberOf(button, "bWhen", rowBlock(*this, n + 1, false));
        if (!rowShown(*this, row)) {
            sendIf(button, "Hide");
            continue;
        }
        // A button with a menu keeps the room of its arrow.
        const long long own = width + (memberOf(button, "oPopup").isObject() ? 10 : 0);
        sendIf(button, "Move", {Value(3), Value(x), Value(own), Value(height)});
        x += own + 1;
        sum += own;
        sendIf(button, rowEnabled(*this, row) ? "Enable" : "Disable");
        sendIf(button, "Show");
    }
    if (alive(oSayRecord())) {
        sendIf(oSayRecord(), "Move",
               {Value(4), Value(24 + sum), sendIf(oSayRecord(), "nWidth"), sendIf(oSayRecord(), "nHeight")});
        sendIf(oSayRecord(), "SetText", {recordText(*this)});
        sendIf(oSayRecord(), number(nOption()) == 0 ? "Show" : "Hide");
    }
    return Value(true);
}

Value TDocEnc::AddBtn(const Value& bitmap, const Value& tooltip, const Value& when, const Value& action,
                      const Value& letter, const Value& u6, const Value& chord, const Value& u8) {
    (void)u6;
    (void)u8;
    if (!aBtnNew().isArray()) aBtnNew = Value(Array{});
    Value row = scriptRow(bitmap, tooltip, when, action, letter, chord, "oDoc:nOption=0", "KEY");
    aBtnNew().array().append(row);
    return row;
}

Value TDocEnc::AddBtnEdit(const Value& bitmap, const Value& tooltip, const Value& when, const Value& action,
                          const Value& letter, const Value& u6, const Value& chord, const Value& u8) {
    (void)u6;
    (void)u8;
    if (!aBtnEdit().isArray()) aBtnEdit = Value(Array{});
    Value row = scriptRow(bitmap, tooltip, when, action, letter, chord, "oDoc:nOption=0", "cKey");
    aBtnEdit().array().append(row);
    return row;
}

Value TDocEnc::BtnSetMnu(Value name, Value u2, Value u3, Value u4, Value u5) {
    if (!aBtnMnu().isArray()) aBtnMnu = Value(Array{});
    aBtnMnu().array().append(
        Value(Array{std::move(name), std::move(u2), std::move(u3), std::move(u4), std::move(u5)}));
    return aBtnMnu();
}

// Once a line is saved or deleted, what is saved stays saved: this document's Cancel is off
// until the next document is loaded.
Value TDocEnc::BtnCancelOff() {
    lCancelOff = Value(true);
    BtnPaint();
    return Value(true);
}

Value TDocEnc::RefreshBtn1(const Value& names) {
    (void)names;
    Ref<TDocEnc> self(this);
    if (isTrue(lEOF()) && number(nRecCount()) > 0) nRecno = nRecCount();
    if (isTrue(lBOF())) nRecno = Value(1);
    if (alive(oSayRecord())) sendIf(oSayRecord(), "SetText", {recordText(*this)});
    Array rows = rowsOf(*this).shallowCopy();
    for (const Value& v : rows) {
        if (!v.isArray()) continue;
        const Text name = nameOf(v.array());
        if (name != "BTN_INI" && name != "BTN_SIG" && name != "BTN_ANT" && name != "BTN_FIN") continue;
        Value button = v.array().at1(sButton);
        if (!alive(button)) continue;
        sendIf(button, rowEnabled(*this, v.array()) ? "Enable" : "Disable");
        sendIf(button, "Refresh");
    }
    return Value(true);
}

bool TDocEnc::runBarRow(std::size_t n) {
    return runRow(*this, n);
}

Value TDocEnc::SetKey(Value key, Value action) {
    if (!aKeys().isArray()) aKeys = Value(Array{});
    aKeys().array().append(Value(Array{std::move(key), std::move(action)}));
    return aKeys();
}

Value TDocEnc::RunKey(const Value& keyArg) {
    Ref<TDocEnc> self(this);
    Value doc(this);
    const long long key = number(keyArg);
    const long long state = number(nOption());
    const Value keyed = keyTableEntry(key);

    // F9 saves what is being included or modified, and nothing else.
    if (key == 120) {
        if (state == 1 || state == 3) send(doc, "Presave", {Value(true)});
        runKeyTableEntry(keyed);
        return Value(true);
    }
    const bool modifier = key == 16 || key == 17 || key == 18;
    const Text pending = textOf(cKey()).trimmed();
    if (modifier) {
        startChord(cKey, nTime, key);
        runKeyTableEntry(keyed);
        return Value(true);
    }
    if (!pending.empty()) {
        runChord(pending, key);
        return Value(true);
    }
    if (keyed.isArray()) {
        runKeyTableEntry(keyed);
        return Value(true);
    }
    if (key == 27 && state != 0) {
        cancelOnEscape();
        return Value(true);
    }
    if (state == 0 && key > 0 && key < 256) runLetter(key);
    return Value(true);
}

// The key table's entry {key, block} for the key (SetKey); NIL when it has none.
Value TDocEnc::keyTableEntry(long long key) {
    for (const Value& k : aKeys().isArray() ? aKeys().array().shallowCopy() : Array{})
        if (k.isArray() && number(k.array().at1(1)) == key) return k;
    return Value();
}

// A key of the key table runs its block with the document, after what the form does itself.
void TDocEnc::runKeyTableEntry(const Value& entry) {
    if (!entry.isArray()) return;
    Value doc(this);
    send(doc, "Prepare");
    Value block = forms::compiled(entry.array().at1(2));
    if (!block.isBlock()) return;
    std::vector<Value> args{doc};
    block.block()(Args(args));
}

// The key after a pending modifier: the first button of that chord runs, when the key came in
// time and the modifier is still held (an entry field that used up Ctrl+V leaves the chord
// pending, and the letter typed next is text, not a button).
void TDocEnc::runChord(const Text& pending, long long key) {
    const Text chord = endChord(cKey, nTime, key);
    if (chord.empty()) return;
    const long long modifierKey = std::atoll(std::string(pending.view()).c_str());
    if (!kit::keyHeld(int(modifierKey))) return;
    Array rows = rowsOf(*this);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].isArray() && textOf(rows[i].array().at1(sChord)).trimmed() == chord) {
            // The chord's key is the button's, not text for the field that has the focus.
            if (runRow(*this, i + 1)) ui::TWindow::dropKeyChar();
            return;
        }
}

// Esc backs out of the document being included, modified or found, as its Cancel button does,
// where no cell or field took the key first; its character then closes nothing.
void TDocEnc::cancelOnEscape() {
    Array rows = rowsOf(*this);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].isArray() && nameOf(rows[i].array()) == "CANCEL") {
            runRow(*this, i + 1);
            break;
        }
    ui::TWindow::dropKeyChar();
}

// In browse, the first button whose letter begins with the key runs; a letter that ran its
// button is not typed into the field that has the focus.
void TDocEnc::runLetter(long long key) {
    Array rows = rowsOf(*this);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].isArray()) continue;
        const Text letter = textOf(rows[i].array().at1(sLetter));
        if (!letter.empty() && static_cast<unsigned char>(letter[0]) == key) {
            if (runRow(*this, i + 1)) ui::TWindow::dropKeyChar();
            return;
        }
    }
}

namespace {

// FRMFINDBLQ(oDoc, oControl, cField, cScript): the document's find script answers for the field.
Value documentFindBlock(Args args) {
    const Value& doc = args[0];
    const Value& control = args[1];
    const Value& field = args[2];
    Text script = args.count() > 3 && args[3].isText() ? args[3].text().trimmed() : Text();
    if (script.empty())
        if (auto* d = dynamic_cast<TDocEnc*>(doc.object())) script = textOf(d->cScrFind()).trimmed();
    if (script.empty()) script = "DOCFIND";
    return Value(Block::native(
        [doc, control, field, script](Args) {
            Value answer = call("EJECUTAR", {Value(script), doc, control, field});
            return Value(answer.isLogical() && answer.logical());
        },
        "{|| FRMFINDBLQ() }", {doc, control, field}));
}

} // namespace

void bindHeaderBarFunctions(Runtime& rt) {
    rt.function("RUNBTN", [](const Value& doc, const Value& block) { return runOnDocument(doc, block); });
    forms::serveByClass("FRMFINDBLQ", "TDOCENC", &documentFindBlock);
}

} // namespace documents
