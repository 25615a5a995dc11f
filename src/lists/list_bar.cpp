// TVXLBX's bar and what its buttons and keys run: SetBar, RunAction, RunKey; and the list's
// Refresh (after an edit form's save), Close and Print.
//
// A button runs only through RunAction. A key or a double click runs a button only when the
// button's enabling block (which holds the user's right on the table) allows it at that moment.
#include "core/conversions.h"
#include "core/upcalls.h"
#include "data/table.h"
#include "lists/list_browser.h"
#include "lists/list_module.h"
#include "lists/settings.h"
#include "platform/kit/window.h"
#include "platform/xbase/array.h"
#include "platform/xbase/cell.h"
#include "script/runner.h"
#include "script/script_class.h"
#include "ui/bitmap_button.h"
#include "ui/message_boxes.h"
#include "ui/xbrowse.h"

#include <cstdlib>
#include <optional>

namespace lists {

using namespace xb;

namespace {

// Positions in a row of aBtns.
enum ButtonItem : std::size_t {
    bBitmap = 1,
    bAction,
    bWhen,
    bTip,
    bMessage,
    bOption,
    bType,
    bControl,
    bCaption
};

data::TTable* tableOf(const Value& v) {
    return v.isObject() ? dynamic_cast<data::TTable*>(v.object()) : nullptr;
}

ui::TXBrowse* gridOf(const Value& v) {
    return v.isObject() ? dynamic_cast<ui::TXBrowse*>(v.object()) : nullptr;
}

TVxLbx* listIn(const Kept& kept) {
    return kept.empty() || !kept[0].isObject() ? nullptr : dynamic_cast<TVxLbx*>(kept[0].object());
}

bool fileThere(const Text& path) {
    return truthOf(data::call("FILE", {Value(path)}));
}

// The remembered find texts as a pop-up menu; each item hands its text to LBXRUNFIND as a value.
Value findMenu(const Value& list, const Value& window) {
    Value texts = script::runInstallationScript("LBXRESTFIND", {list, Value(Text("FIND"))});
    if (!texts.isArray() || texts.array().empty()) return Value();
    Value menu = data::call("C5MENUBEGIN", {Value(true), Value(false), window});
    for (const Value& t : texts.array().shallowCopy()) {
        const Text text = replaceAll(textIn(t).trimmed(), "\\'", "'");
        if (text.empty()) continue;
        Value action = keptBlock(
            [](Args, const Kept& kept) { return script::runInstallationScript("LBXRUNFIND", {kept[0]}); },
            "{|| EJECUTAR('LBXRUNFIND', cText) }", {Value(text)});
        data::call("C5MENUADDITEM", {Value(text), Value(), Value(false), Value(true), action});
    }
    data::call("C5MENUEND", {});
    return menu;
}

// The row that holds a key: a number or a date compared as one with the first key field (a text
// of digits with a numeric field too); a text sought as the table seeks it (several key fields
// take their texts joined). 0 when no row has it.
long long rowOfKey(data::TTable& t, const Text& fields, const Value& key) {
    const std::vector<Text> names = core::splitPieces(replaceAll(fields, "+", ","), ",");
    const long long at = names.empty() ? 0 : t.FieldPos(Value(names.front().trimmed()));
    const Array rows = t.rows();
    const Value first =
        at > 0 && !rows.empty() && rows[0].isArray() ? rows[0].array().at1(std::size_t(at)) : Value();
    Value wanted = key;
    if (first.isNumber() && key.isText()) {
        const std::string digits = key.text().trimmed().str();
        char* end = nullptr;
        const double n = std::strtod(digits.c_str(), &end);
        if (digits.empty() || end != digits.c_str() + digits.size()) return 0;
        wanted = Value(n);
    }
    if (!wanted.isNumber() && !wanted.isDate()) {
        if (!t.DbSeek(key, Value(), Value(fields))) return 0;
        return t.Recno();
    }
    if (at == 0) return 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Value cell = rows[r].isArray() ? rows[r].array().at1(std::size_t(at)) : Value();
        if ((cell.isNumber() && wanted.isNumber() && cell.number() == wanted.number()) ||
            (cell.isDate() && wanted.isDate() && cell.date() == wanted.date()))
            return static_cast<long long>(r) + 1;
    }
    return 0;
}

} // namespace

// ---- the buttons ----

long long TVxLbx::buttonOfType(std::string_view type) {
    if (!aBtns().isArray()) return 0;
    const Array buttons = aBtns().array();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].isArray() && textIn(buttons[i].array().at1(bType)) == type)
            return static_cast<long long>(i) + 1;
    return 0;
}

// The FIND button: of that type, or showing the find bitmap.
long long TVxLbx::findButton() {
    if (const long long find = buttonOfType("FIND"); find > 0) return find;
    if (!aBtns().isArray()) return 0;
    const Array buttons = aBtns().array();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].isArray() &&
            textIn(buttons[i].array().at1(bBitmap)).upper().find("XFIND") != Text::npos)
            return static_cast<long long>(i) + 1;
    return 0;
}

bool TVxLbx::buttonAllowed(long long button) {
    if (!aBtns().isArray() || button < 1 || button > static_cast<long long>(aBtns().array().size()))
        return false;
    const Value option = aBtns().array()[static_cast<std::size_t>(button - 1)].array().at1(bOption);
    return truthOf(RunAction(Value(button), option, Value(false)), true);
}

bool TVxLbx::buttonOnBar(long long button) {
    if (!aBtns().isArray() || button < 1 || button > static_cast<long long>(aBtns().array().size()))
        return false;
    const Value control = aBtns().array()[static_cast<std::size_t>(button - 1)].array().at1(bControl);
    auto* w = control.isObject() ? dynamic_cast<ui::TWindow*>(control.object()) : nullptr;
    return !w || !kit::isWindow(w->handle()) || kit::isEnabled(w->handle());
}

// The button's action runs it through RunAction; its enabling block asks RunAction whether it may.
Value TVxLbx::buttonAction(long long n, const Value& option) {
    return keptBlock(
        [n, option](Args, const Kept& kept) {
            TVxLbx* l = listIn(kept);
            return l ? l->RunAction(Value(n), option, Value(true)) : Value();
        },
        "{|| oLbx:RunAction( n, nOption, .T. ) }", {Value(this)});
}

Value TVxLbx::buttonWhen(long long n, const Value& option) {
    return keptBlock(
        [n, option](Args, const Kept& kept) {
            TVxLbx* l = listIn(kept);
            return l ? Value(truthOf(l->RunAction(Value(n), option, Value(false)), true)) : Value(false);
        },
        "{|| oLbx:RunAction( n, nOption, .F. ) }", {Value(this)});
}

// The FIND button offers the remembered find texts: a plain button shows the menu's arrow at its
// right, and a click there (or a right click) opens the menu.
void TVxLbx::attachFindMenu(const Value& button, const Value& menu) {
    setMemberOf(button, "oPopup", menu);
    if (auto* plain = dynamic_cast<ui::TBtnBmp*>(button.object()); plain && !bar_.shaded)
        plain->withMenuArrow();
    setMemberOf(button, "bRClicked",
                keptBlock(
                    [](Args a, const Kept& kept) {
                        return data::send(
                            kept[0], "Activate",
                            {a.count() > 0 ? a[0] : Value(0), a.count() > 1 ? a[1] : Value(0), kept[1]});
                    },
                    "{|r, c| oMenu:Activate( r, c, oBtn ) }", {menu, button}));
}

// Button n of aBtns (its row) on the bar, with its picture and a greyed one ("...G.BMP") when
// there is one. An OTHER button that the user may not run is left off the bar, unless
// oVx:lBtnOff keeps such buttons (disabled).
void TVxLbx::addBarButton(const Value& bar, const Array& row, long long n, const Value& menu, bool captions) {
    const Value option = row.at1(bOption);
    const Text type = textIn(row.at1(bType));
    Text bitmap = textIn(data::call("VXBMP", {row.at1(bBitmap)}));
    Text disabled = replaceAll(bitmap.upper(), ".BMP", "G.BMP");
    if (!fileThere(disabled)) disabled = bitmap;
    if (type == "OTHER" && !truthOf(vx::lBtnOff.get()) && !buttonAllowed(n)) return;
    Value action = buttonAction(n, option);
    Value when = buttonWhen(n, option);
    // A shaded button's text is its message, over its picture, on a white pane shaded from
    // light green; a plain one's is its caption, over the picture when captions are on.
    // Without a picture the text is the button's face.
    const Value button = makeBarButton(
        bar, BarButton{Value(bitmap), Value(disabled), bar_.shaded ? row.at1(bMessage) : row.at1(bCaption),
                       row.at1(bTip), row.at1(bMessage), buttonAction(n, option), buttonWhen(n, option),
                       bar_.shaded, bar_.shaded || captions, oFontBtn()});
    if (type == "FIND" && menu.isObject()) attachFindMenu(button, menu);
    row[bControl - 1] = button;
}

// The bar's grey behind every control (a shaded button keeps its white pane); the right edge
// of the last one.
long long TVxLbx::paintBarPane(const Value& bar, const Value& pane) {
    Value controls = memberOf(bar, "aButtons");
    long long right = 32;
    for (const Value& c : controls.isArray() ? controls.array() : Array{}) {
        if (!c.isObject() || !dynamic_cast<ui::TSButton*>(c.object())) sendIf(c, "SetColor", {Value(), pane});
        right += numberOf(sendIf(c, "nWidth"));
    }
    return right;
}

// FILTER_LOG's check box, after the buttons: it sets lFilterLog and runs LBXFILTERLOGRUN.
void TVxLbx::addFilterCheckBox(const Value& bar, long long right, long long height, const Value& pane) {
    Value me(this);
    Value font = data::send(data::call("TFONT"), "New",
                            {Value(Text("Tahoma")), Value(0), Value(-10), Value(false), Value(true)});
    Value setGet = keptBlock(
        [](Args a, const Kept& kept) {
            TVxLbx* l = listIn(kept);
            if (!l) return Value();
            if (a.count() > 0 && a[0].isLogical()) l->lFilterLog = a[0];
            return l->lFilterLog();
        },
        "{|l| If( l == NIL, oLbx:lFilterLog, oLbx:lFilterLog := l ) }", {me});
    Value change = keptBlock(
        [](Args, const Kept& kept) { return script::runInstallationScript("LBXFILTERLOGRUN", {kept[0]}); },
        "{|| EJECUTAR('LBXFILTERLOGRUN', oLbx) }", {me});
    oFilterLog = data::send(data::call("TCHECKBOX"), "New",
                            {Value(std::max<long long>(2, (height - 20) / 2 + 4)), Value(right + 10),
                             cFilter_text(), setGet, bar, Value(100), Value(20), Value(), change, font,
                             Value(), Value(), pane, Value(false), Value(true)});
}

Value TVxLbx::SetBar(const Value& window, ByRef barRef, const Value& grid) {
    Ref<TVxLbx> self(this);
    long long height = bar_.height, width = bar_.width;
    if (truthOf(vx::lBtnText.get())) {
        height = numberOf(vx::nBtnHeight.get(), height);
        width = numberOf(vx::nBtnWidth.get(), width);
    }
    oFontBtn = barFont();
    const Value menu = findMenu(Value(this), window);
    const Value pane = vx::nGris.get();
    Value bar = data::send(data::call("TBAR"), "New",
                           {window, Value(width), Value(height), Value(false), Value(Text("TOP")),
                            ui::newObject("TCURSOR", {Value(Text("HAND"))}), pane});
    oBar = bar;
    if (barRef.passed()) barRef.set(bar);
    script::publishObject("oCursor"_t, oCursor().object());

    const Array buttons = aBtns().isArray() ? aBtns().array() : Array{};
    const bool captions = bar_.captions || truthOf(vx::lBtnText.get());
    for (std::size_t i = 0; i < buttons.size(); ++i)
        addBarButton(bar, buttons[i].array(), static_cast<long long>(i) + 1, menu, captions);

    whenEmpty();
    if (!truthOf(lDialog())) {
        const long long right = paintBarPane(bar, pane);
        if (!textIn(cFilter_Log()).trimmed().empty()) addFilterCheckBox(bar, right, height, pane);
    }
    (void)grid;
    return bar;
}

// ---- actions ----

namespace {

// What an action replaces is put back after it, so that an action run from another action (a
// refresh, a delete, the bar re-reading its buttons) leaves the outer one's list and cursor as
// they were: at the outermost level that clears them.
struct PriorVariable {
    Symbol* name;
    bool visible;
    Value value;
};

std::vector<PriorVariable> priorVariables(Runtime& rt) {
    std::vector<PriorVariable> prior;
    for (const char* name : {"oVxLbx", "oCursor"}) {
        Symbol* s = rt.symbol(name);
        Cell* c = rt.variable(s);
        prior.push_back({s, c != nullptr, c ? c->value : Value()});
    }
    return prior;
}

// The action's private variables went with its scope.
void restoreVariables(Runtime& rt, const std::vector<PriorVariable>& prior) {
    for (const PriorVariable& p : prior)
        if (rt.variable(p.name)) rt.assign(p.name, p.visible ? p.value : Value());
}

// The compiled block of button n in aBtnRun or aBtnWhen, NIL when there is none.
Value buttonBlock(const Value& table, long long n) {
    if (!table.isArray() || n < 1 || n > static_cast<long long>(table.array().size())) return Value();
    const Value row = table.array()[static_cast<std::size_t>(n - 1)];
    return row.isArray() ? row.array().at1(1) : Value();
}

} // namespace

// The list is current while its action runs: oVxLbx, the private oBrw, oCursor, oWnd and
// nOption, oVx:nNumLbx and oVx:oLbx, and the list's connection as the one-shot server.
void TVxLbx::publishForAction(const Value& option) {
    Runtime& rt = runtime();
    publishCurrent();
    rt.declarePrivate(rt.symbol("oBrw"), oBrw());
    rt.declarePrivate(rt.symbol("oCursor"), oCursor());
    rt.declarePrivate(rt.symbol("oWnd"), oWnd());
    rt.declarePrivate(rt.symbol("nOption"), option);
    vx::nNumLbx = nNumLbx();
    vx::oLbx = Value(this);
    callIfDefined("SETDBSERVER", {oDb()});
}

// The current row's key: its cPrimary fields (several joined as texts); nothing without a key or
// rows.
std::optional<Value> TVxLbx::currentKey() {
    const Text primary = textIn(cPrimary()).trimmed();
    data::TTable* t = tableOf(oCursor());
    if (primary.empty() || !t || t->RecCount() == 0) return std::nullopt;
    std::vector<Text> fields;
    for (Text rest = primary + ","; !rest.empty();) {
        std::size_t at = rest.find(",");
        if (Text f = rest.substr(0, at).trimmed(); !f.empty()) fields.push_back(f);
        rest = rest.substr(at + 1);
    }
    if (fields.size() == 1) return t->FieldGet(Value(fields[0]));
    Text joined;
    for (const Text& f : fields)
        joined += core::asText(t->FieldGet(Value(f)));
    return Value(joined);
}

// Button n runs: a consultation (option 2) of a row is audited first; an edit form it opens
// learns the list's number, to refresh it after a save.
Value TVxLbx::runButton(long long n, const Value& option) {
    if (const std::optional<Value> key = currentKey(); key && numberOf(option) == 2) {
        std::vector<Value> args{Value(Text("DCON")), Value(), cTable(), *key, Value(), Value(this)};
        script::runInstallationScript("AUDITORIA", std::move(args));
    }
    Value result = evalBlock(buttonBlock(aBtnRun(), n));
    if (result.isObject() && result.object()->klass() &&
        result.object()->klass()->name().upper().find("VXEDIT") != Text::npos)
        setMemberOf(result, "nNumLbx", nNumLbx());
    return result;
}

Value TVxLbx::RunAction(const Value& button, const Value& option, const Value& run) {
    Ref<TVxLbx> self(this);
    Runtime& rt = runtime();
    Value result;
    const std::vector<PriorVariable> prior = priorVariables(rt);
    const Value priorServer = vx::oDbServer.get();
    {
        CallScope scope(rt.symbol("RUNACTION"), Args(), true);
        publishForAction(option);
        const long long n = numberOf(button);
        if (truthOf(run)) {
            result = runButton(n, option);
        } else {
            const Value when = buttonBlock(aBtnWhen(), n);
            result = when.isBlock() ? evalBlock(when) : Value(true);
        }
        callIfDefined("SETDBSERVER", {priorServer});
    }
    restoreVariables(rt, prior);
    vx::nLbxRun = Value(0);
    return result;
}

bool TVxLbx::RunKey(const Value& keyArg) {
    Ref<TVxLbx> self(this);
    const long long key = numberOf(keyArg);
    nKey = Value(key);
    data::TTable* t = tableOf(oCursor());
    if (truthOf(lIniFilter()) && t && t->RecCount() > 0 && t->Recno() == 1) return true;
    if (key == 13) {
        if (ui::TXBrowse* g = gridOf(oBrw()))
            if (ui::TXBrwColumn* c = g->displayed(numberOf(g->nColSel.value(), 1));
                c && numberOf(c->hEditType.value()) > 0)
                return true;
    }
    // A key stands for its button as the bar shows it: a button the bar has off (an empty list's,
    // for one) does nothing.
    auto runIfAllowed = [this](long long button) {
        if (button <= 0 || !buttonRunnable(button)) return;
        const Value option = aBtns().array()[static_cast<std::size_t>(button - 1)].array().at1(bOption);
        RunAction(Value(button), option, Value(true));
    };
    switch (key) {
    case 'B':
    case 'b':
        // The find button runs whenever the bar has it on: finding changes nothing.
        if (const long long find = findButton(); find > 0 && buttonOnBar(find))
            RunAction(Value(find), aBtns().array()[static_cast<std::size_t>(find - 1)].array().at1(bOption),
                      Value(true));
        break;
    case 'I':
    case 'i':
        runIfAllowed(buttonOfType("NEW"));
        break;
    case 'C':
    case 'c':
        runIfAllowed(buttonOfType("VIEW"));
        break;
    case 'M':
    case 'm':
        runIfAllowed(buttonOfType("OPEN"));
        break;
    case 13:
        if (truthOf(lExport()))
            evalBlock(bLDblClick());
        else
            runIfAllowed(buttonOfType("OPEN"));
        break;
    // "+" continues the last search, 107 the last locate (list_finding.cpp).
    case '+':
        FindMas();
        break;
    case 107: {
        std::vector<Value> none{Value()};
        Locate(Value(), Value(true), ByRef(Args(none), 0));
        break;
    }
    case 27:
        nKey = Value(27);
        Close();
        End();
        break;
    default:
        break;
    }
    return true;
}

// ---- Refresh, Close, Print ----

void TVxLbx::showTotals() {
    ui::TXBrowse* g = gridOf(oBrw());
    totals_ = columnTotals(oCursor());
    if (!g) return;
    for (long long i = 1; i <= g->columnCount(); ++i) {
        ui::TXBrwColumn* c = g->column(i);
        if (!c || !truthOf(c->lTotal.value())) continue;
        const Value total =
            totals_.isArray() ? totals_.array().at1(static_cast<std::size_t>(numberOf(c->nColArray.value())))
                              : Value();
        c->cFooter = data::call("TRANSFORM", {total.isNumber() ? total : Value(0), c->cSayPicture.value()});
    }
    if (truthOf(g->lFooter.value())) g->RefreshFooters();
}

void TVxLbx::showRows() {
    ui::TXBrowse* g = gridOf(oBrw());
    data::TTable* t = tableOf(oCursor());
    if (!g || !t) return;
    const long long rows = t->RecCount();
    const long long at = rows == 0 ? 0 : std::clamp<long long>(numberOf(g->nArrayAt.value(), 1), 1, rows);
    g->aArrayData = Value(t->rows().shallowCopy());
    if (at > 0) t->GoTo(at);
    g->nArrayAt = Value(at);
    showTotals();
    g->KeyCount();
    g->Refresh(Value(true));
    LbxChange();
}

Value TVxLbx::Refresh(const Value&, const Value& key) {
    Ref<TVxLbx> self(this);
    data::TTable* t = tableOf(oCursor());
    ui::TXBrowse* g = gridOf(oBrw());
    if (closed_ || !windowAlive(oWnd()) || !t || !g) return Value(false);
    const long long before = numberOf(g->nArrayAt.value(), 1);
    t->Reload();
    followQueryOrder();
    const long long rows = t->RecCount();
    long long at = std::min(before, rows);
    if (!key.isNil() && rows > 1 && !textIn(cPrimary()).trimmed().empty())
        if (const long long found = rowOfKey(*t, textIn(cPrimary()).trimmed(), key); found > 0) at = found;
    if (rows <= 1) at = rows;
    g->nArrayAt = Value(at);
    g->aArrayData = Value(t->rows().shallowCopy());
    if (at > 0) t->GoTo(at);
    // The selected line keeps within the rows there are.
    g->nRowSel = Value(std::clamp<long long>(numberOf(g->nRowSel.value(), 1), 1, std::max(1LL, at)));
    showTotals();
    refreshButtons();
    g->KeyCount();
    g->Refresh(Value(true));
    LbxChange();
    return Value();
}

void TVxLbx::Close() {
    Ref<TVxLbx> self(this);
    if (closed_) return;
    closed_ = true;
    if (data::TTable* t = tableOf(oCursor())) {
        t->setOrAdd(runtime().symbol("lClosed"), Value(true));
        t->End(false);
    }
    // Late repaints find one harmless row.
    if (ui::TXBrowse* g = gridOf(oBrw())) {
        Value one = keptBlock([](Args, const Kept&) { return Value(1); }, "{|| 1 }", {});
        Value none = keptBlock([](Args, const Kept&) { return Value(0); }, "{|| 0 }", {});
        Value yes = keptBlock([](Args, const Kept&) { return Value(true); }, "{|| .T. }", {});
        g->bGoTop = none;
        g->bGoBottom = none;
        g->bSkip = none;
        g->bBof = yes;
        g->bEof = yes;
        g->bBookMark = one;
        g->bKeyNo = one;
        g->bKeyCount = one;
        g->bChange = Value();
        g->aArrayData = Value(Array{Value(Array{})});
        Value x = keptBlock([](Args, const Kept&) { return Value(Text("X")); }, "{|| 'X' }", {});
        for (long long i = 1; i <= g->columnCount(); ++i)
            if (ui::TXBrwColumn* c = g->column(i)) {
                c->bStrData = x;
                if (c->bBmpData.value().isBlock()) c->bBmpData = one;
                c->bClrStd = Value();
            }
        g->bClrStd = Value();
    }
    // The grid waited for the focus while the list was open: a closed one gives back what waited
    // before it (while that is still a window), and keeps no older control, so that no closed
    // list holds the lists opened before it.
    if (vx::oFocus.get().isSame(oBrw())) vx::oFocus = windowAlive(oFocusOld()) ? oFocusOld() : Value();
    oFocusOld = Value();
    leaveOpenLists();
    if (openLists().empty()) callIfDefined("MYCLOSEALL", {});
    vx::cHelpRtf = cFileRtfOld();
}

void TVxLbx::Print(const Value& report, const Value& where) {
    Ref<TVxLbx> self(this);
    const Text code = report.isText() && !report.text().trimmed().empty() ? report.text().trimmed()
                                                                          : baseName(textIn(cFileLbx()));
    const Value condition = where.isText() ? where : cWhere();
    // Called by name: without the report engine these are the script error of a missing function,
    // not a print that silently did nothing.
    if (!truthOf(data::call("ISREPORTE", {Value(code)})))
        script::runInstallationScript("LBXTOREPORT", {Value(this), cFileLbx(), Value(code)});
    data::call("REPORTE", {Value(code), Value(), condition});
}

} // namespace lists
