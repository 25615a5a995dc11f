// The window, activation, focus, layout and closing of TDOCENC.
//
// A document lives in an MDI child of the main frame holding a child dialog; the dialog takes the
// controls the script adds, the bar and the line grids. The dialog closes only when the child's
// valid has let it; End runs once, when the window really closes (or when a script ends it).
#include "core/upcalls.h"
#include "data/values.h"
#include "documents/calls.h"
#include "documents/document_grid.h"
#include "documents/document_header.h"
#include "documents/settings.h"
#include "forms/kept_block.h"
#include "forms/objects.h"
#include "platform/kit/messages.h"
#include "platform/kit/window.h"
#include "platform/xbase/array.h"
#include "platform/xbase/block.h"
#include "script/runner.h"
#include "ui/values.h"

#include <utility>

namespace documents {

using namespace xb;

namespace {

long long number(const Value& v, long long fallback = 0) {
    return v.isNumber() ? v.integer() : fallback;
}

Value evaluate(const Value& block, std::vector<Value> args = {}) {
    return block.isBlock() ? block.block()(Args(args)) : Value();
}

// A block over the document: the document is kept where the collector sees it.
// What else it keeps (a hook given to Activate) the body reads from the block's list.
using Body = std::function<Value(TDocEnc&, Args, const forms::Kept&)>;
Value documentBlock(TDocEnc& document, Body body, const char* text, forms::Kept also = {}) {
    also.insert(also.begin(), Value(&document));
    return forms::keptBlock(
        [body = std::move(body)](Args a, const forms::Kept& kept) {
            auto* d = dynamic_cast<TDocEnc*>(kept[0].object());
            if (!d) return Value();
            Ref<TDocEnc> hold(d);
            return body(*d, a, kept);
        },
        text, std::move(also));
}
Value documentBlock(TDocEnc& document, std::function<Value(TDocEnc&, Args)> body, const char* text) {
    return documentBlock(
        document, [body = std::move(body)](TDocEnc& d, Args a, const forms::Kept&) { return body(d, a); },
        text);
}

std::vector<Ref<TDocGrid>> gridsOf(const Value& list) {
    std::vector<Ref<TDocGrid>> grids;
    for (const Value& v : list.isArray() ? list.array() : Array{})
        if (auto* g = dynamic_cast<TDocGrid*>(v.object())) grids.emplace_back(g);
    return grids;
}

Class* classOf(const Value& v) {
    return v.isObject() ? v.object()->klass() : nullptr;
}

Text fileBase(const Text& file) {
    Text base = file;
    if (std::size_t cut = base.view().find_last_of("\\/:"); cut != std::string_view::npos)
        base = base.substr(cut + 1);
    if (std::size_t dot = base.rfind("."); dot != Text::npos) base = base.substr(0, dot);
    return base;
}

constexpr long long messageBarHeight = 22;

} // namespace

// ---- the window ----

Value TDocEnc::Windows(const Value& top, const Value& left, const Value& height, const Value& width) {
    Ref<Object> hold(this);
    nTop = Value(ui::coordinate(top, 10));
    nLeft = Value(ui::coordinate(left, 20));
    nHeight = Value(ui::coordinate(height, 100));
    nWidth = Value(ui::coordinate(width, 100));
    const long long t = number(nTop()), l = number(nLeft()), h = number(nHeight()), w = number(nWidth());
    Value frame = callIfDefined("VXWNDMAIN", {});
    oWnd = send(data::call("TMDICHILD"), "New",
                {Value(t), Value(l), Value(t + h), Value(l + w), cTitle(), frame, vx::oIco.get(), Value(),
                 nGris(), Value(false), Value(false), Value(true), Value(false)});
    sendIf(oWnd(), "Hide");
    oDlg =
        send(data::call("TDIALOG"), "New",
             {Value(0), Value(0), Value(h), Value(w), Value(Text()), Value(), Value(), Value(false),
              Value(static_cast<long long>(kit::ws::Child)), Value(), nGris(), Value(), oWnd(), Value(true)});
    setMemberOf(oDlg(), "lClrPaneVx", Value(false));
    setMemberOf(oDlg(), "Cargo", Value(Array{Value(t), Value(l), Value(w), Value(h)}));
    callIfDefined("SETWNDDEFAULT", {oDlg()});
    setMemberOf(oDlg(), "bKeyDown",
                documentBlock(
                    *this,
                    [](TDocEnc& d, Args a) {
                        if (!a.count() || !a[0].isNumber()) return Value();
                        return send(Value(&d), "RunKey", {a[0]});
                    },
                    "{|nKey| oDoc:RunKey(nKey) }"));
    Prepare();
    return oWnd();
}

Value TDocEnc::Activate(Value init, Value valid) {
    Ref<TDocEnc> hold(this);
    if (!oWnd().isObject()) Windows(Value(), Value(), Value(), Value());
    if (isTrue(lAutoEdit()) && option() == 0) setOption(3);
    if (!init.isBlock()) init = Value(Block::native([](Args) { return Value(true); }, "{|| .T. }"));
    if (!valid.isBlock())
        valid = documentBlock(
            *this,
            [](TDocEnc& d, Args) {
                return Value(d.option() == 0 || isTrue(d.lAutoInc()) || isTrue(d.lAutoEdit()));
            },
            "{|| oDoc:nOption=0 .OR. oDoc:lAutoInc .OR. oDoc:lAutoEdit }");
    activateGrids();
    prepareDialogControls();
    activateDialog();
    placeGrids();
    LoadData(nOption(), Value(0), Value(true), Value());
    for (Ref<TDocGrid>& g : gridsOf(aGrids())) {
        g->Find();
        g->ShowTotal();
        g->SetColor();
    }
    activateWindow(init, valid);
    if (isTrue(lOPENSIZE())) OPENSIZE();
    if (!isTrue(vx::lMenuXP.get())) sendIf(oDlg(), "Refresh");
    bindFocusNotices();
    if (!ended_) GotFocus(Value(true));
    vx::lKeyOn = Value(true);
    return Value(this);
}

// Every grid activated; a field grid that the document answers to takes the grid as the
// control to return to.
void TDocEnc::activateGrids() {
    for (Ref<TDocGrid>& g : gridsOf(aGrids())) {
        g->Activate();
        Class* k = classOf(oExport());
        if (k && k->isKindOf("TXSCROLL")) setMemberOf(oExport(), "oFocus", g->oBrw());
    }
}

// The dialog's controls numbered and the layout file read; the pages of every folder run the
// document's keys.
void TDocEnc::prepareDialogControls() {
    vx::aId = Value(Array{});
    callIfDefined("AUTOID", {oDlg()});
    if (!textOf(cFileEdt()).trimmed().empty()) callIfDefined("LOADFILEEDT", {cFileEdt(), Value(this)});
    Value controls = memberOf(oDlg(), "aControls");
    for (const Value& c : controls.isArray() ? controls.array().shallowCopy() : Array{}) {
        Class* k = classOf(c);
        if (!k || !k->isKindOf("TFOLDER")) continue;
        Value pages = memberOf(c, "aDialogs");
        for (const Value& page : pages.isArray() ? pages.array() : Array{})
            data::call("PUTSETKEY", {Value(this), page});
    }
}

// The dialog activated non-modal: on init at the child's corner with its bar, first field,
// message bar and layout; it closes only once the window's valid has let it.
void TDocEnc::activateDialog() {
    Value dialogInit = documentBlock(
        *this,
        [](TDocEnc& d, Args) {
            sendIf(d.oDlg(), "Move", {Value(0), Value(0)});
            d.PutBar();
            d.FindGet(Value(), Value());
            d.Prepare();
            if (!memberOf(d.oWnd(), "oMsgBar").isObject())
                send(data::call("TMSGBAR"), "New", {d.oWnd(), Value(Text())});
            callIfDefined("PUTCONTROLS",
                          {d.oDlg(), Value(true), Value(true), Value(), Value(true), Value(&d)});
            sendIf(memberOf(d.oWnd(), "oMsgBar"), "SetColor",
                   {memberOf(d.oDlg(), "nClrText"), memberOf(d.oDlg(), "nClrPane")});
            return Value(true);
        },
        "{|| oDoc:OnInit() }");
    Value dialogValid = documentBlock(
        *this, [](TDocEnc& d, Args) { return Value(d.closeAllowed_); }, "{|| oDoc:lClose }");
    send(oDlg(), "Activate",
         {Value(), Value(), Value(), Value(false), dialogValid, Value(false), dialogInit});
    setMemberOf(oDlg(), "Cargo", Value(Array{Value(false), Value(), Value()}));
}

// Every grid numbered by its place when it has no number, sized, its buttons placed and its
// saved parameters restored.
void TDocEnc::placeGrids() {
    std::size_t position = 0;
    for (Ref<TDocGrid>& g : gridsOf(aGrids())) {
        ++position;
        if (number(g->nId()) == 0) g->nId = Value(static_cast<long long>(position));
        g->SetSize();
        g->AdjustBtn(Value());
        g->RestorePar();
    }
}

// The MDI child activated: moved, resized, its on-init and its valid, which ends the document
// once the caller's valid lets it close.
void TDocEnc::activateWindow(const Value& init, const Value& valid) {
    setMemberOf(oWnd(), "bMoved",
                documentBlock(
                    *this,
                    [](TDocEnc& d, Args) {
                        return script::runInstallationScript("BRWMOVED", {d.oWnd(), Value(&d)});
                    },
                    "{|| EJECUTAR('BRWMOVED', oWnd, oDoc) }"));
    setMemberOf(oWnd(), "bResized",
                documentBlock(
                    *this,
                    [](TDocEnc& d, Args) {
                        d.fitDialog();
                        return Value();
                    },
                    "{|| oDoc:oDlg:SetSize() }"));
    setMemberOf(
        oWnd(), "bInit",
        documentBlock(*this,
                      [](TDocEnc& d, Args, const forms::Kept& kept) { return Value(d.windowInit(kept[1])); },
                      "{|| oDoc:OnInit() }", {init}));
    setMemberOf(oWnd(), "bValid",
                documentBlock(*this,
                              [](TDocEnc& d, Args, const forms::Kept& kept) {
                                  if (d.ended_) return Value(true);
                                  if (!isTrue(evaluate(kept[1], {Value(&d)}), true)) return Value(false);
                                  d.closeAllowed_ = true;
                                  d.closingWindow_ = true;
                                  d.End();
                                  return Value(true);
                              },
                              "{|| oDoc:End() }", {valid}));
    send(oWnd(), "Activate");
}

// The window's got-focus publishes the document again; the window's and the dialog's lost-focus
// let it go.
void TDocEnc::bindFocusNotices() {
    setMemberOf(oWnd(), "bGotFocus",
                documentBlock(
                    *this,
                    [](TDocEnc& d, Args) {
                        d.GotFocus(Value(true));
                        return Value();
                    },
                    "{|| oDoc:GotFocus(.T.) }"));
    Value lost = documentBlock(
        *this,
        [](TDocEnc& d, Args) {
            d.LostFocus();
            return Value();
        },
        "{|| oDoc:LostFocus() }");
    setMemberOf(oWnd(), "bLostFocus", lost);
    setMemberOf(oDlg(), "bLostFocus", lost);
}

// The child's on-init: the hook, the bar laid out, the window placed at its size and shown.
bool TDocEnc::windowInit(const Value& init) {
    evaluate(init, {Value(this)});
    lActivated = Value(true);
    BtnPaint();
    callIfDefined("CHANGEMENU", {oWnd(), oDlg(), cFileEdt(), Value(this)});
    sendIf(oWnd(), "Move", {nTop(), nLeft(), nWidth(), nHeight()});
    fitDialog();
    sendIf(oWnd(), "Show");
    // A document opened to be entered starts in its first field, now that the field shows.
    if (option() == 1 || option() == 3) FindGet(oDlg(), Value());
    return true;
}

// The dialog fills the child less its message bar; with OPENSIZE the first grid fills the
// dialog below the bar.
void TDocEnc::fitDialog() {
    if (!forms::alive(oWnd()) || !forms::alive(oDlg())) return;
    kit::Rect client = kit::clientRect(kit::Handle(number(memberOf(oWnd(), "hWnd"))));
    const long long width = client.width(), height = client.height();
    sendIf(oDlg(), "SetSize", {Value(width - 7), Value(height - messageBarHeight * 3 / 2 + 2)});
    if (!isTrue(lOPENSIZE())) return;
    std::vector<Ref<TDocGrid>> grids = gridsOf(aGrids());
    if (grids.empty() || !forms::alive(grids[0]->oBrw())) return;
    const long long below = forms::alive(oBar()) ? number(send(oBar(), "nHeight")) : 0;
    sendIf(grids[0]->oBrw(), "Move",
           {Value(below), Value(0), Value(width - 7), Value(height - messageBarHeight * 3 / 2 + 2 - below)});
}

Value TDocEnc::GridEdit(Value table, Value linkHead, Value linkGrid, Value sql, Value scope, Value orderBy,
                        Value dialog) {
    Ref<Object> hold(this);
    Value grid = send(data::call("TDOCGRID"), "New",
                      {Value(this), std::move(table), std::move(linkHead), std::move(linkGrid),
                       std::move(sql), std::move(scope), std::move(orderBy), std::move(dialog)});
    if (!aGrids().isArray()) aGrids = Value(Array{});
    if (grid.isObject()) aGrids().array().append(grid);
    return grid;
}

namespace {

// The first entry field of a dialog, the pages of its folders included, that its when lets in.
Value firstEntryField(const Value& dialog) {
    Value controls = memberOf(dialog, "aControls");
    for (const Value& c : controls.isArray() ? controls.array().shallowCopy() : Array{}) {
        Class* k = classOf(c);
        if (!k) continue;
        if (k->isKindOf("TFOLDER")) {
            Value pages = memberOf(c, "aDialogs");
            for (const Value& page : pages.isArray() ? pages.array().shallowCopy() : Array{})
                if (Value found = firstEntryField(page); found.isObject()) return found;
            continue;
        }
        if (!k->isKindOf("TGET") && !k->isKindOf("TCOMBOBOX")) continue;
        const kit::Handle h = forms::handleOf(c);
        if (h && kit::isEnabled(h) && isTrue(send(c, "lWhen"), true)) return c;
    }
    return Value();
}

} // namespace

// FindGet(oDialog, oGrid): the focus to the first entry field that its when lets in, else to the
// first line grid; the control that took it is kept in oFocus. It asks the when, not whether the
// field shows, so that it finds the field before the window is shown.
Value TDocEnc::FindGet(Value dialog, const Value& grid) {
    if (!dialog.isObject()) dialog = oDlg();
    Value found = firstEntryField(dialog);
    // lGrid (.T. when not given) lets the first grid take the focus when no field can; a grid
    // object given in its place is the one.
    if (!found.isObject() && !(grid.isLogical() && !grid.logical())) {
        if (!grid.isObject()) {
            std::vector<Ref<TDocGrid>> grids = gridsOf(aGrids());
            if (!grids.empty()) found = grids[0]->oBrw();
        } else if (auto* g = dynamic_cast<TDocGrid*>(grid.object())) {
            found = g->oBrw();
        } else {
            found = grid;
        }
    }
    if (!forms::alive(found)) return Value();
    oFocus = found;
    sendIf(found, "SetFocus");
    return found;
}

// SetFocusBtn(cName): the focus to the first bar button whose tooltip begins with the name, in
// any letter case.
Value TDocEnc::SetFocusBtn(const Value& name) {
    const Text wanted = textOf(name).trimmed().upper();
    if (wanted.empty()) return Value();
    for (const Value& row : aBtn().isArray() ? aBtn().array() : Array{}) {
        if (!row.isArray() || row.array().size() < 3) continue;
        if (!textOf(row.array().at1(3)).trimmed().upper().startsWith(wanted.view())) continue;
        Value button = row.array().at1(1);
        if (forms::alive(button)) sendIf(button, "SetFocus");
        return button;
    }
    return Value();
}

// Whether a control stands on the document's dialog (or on a page or panel inside it).
bool TDocEnc::ownsControl(const Value& control) {
    Value parent = control;
    for (int depth = 0; depth < 16 && parent.isObject(); ++depth) {
        if (parent.object() == oDlg().object()) return depth > 0;
        parent = memberOf(parent, "oWnd");
    }
    return false;
}

// The document in front again: its help, the focus back on the control that had it when the
// document was left, the window at its place; once active, the grids and the hook are told.
Value TDocEnc::GotFocus(const Value& noWindow) {
    Ref<Object> hold(this);
    Prepare();
    if (!isTrue(noWindow)) sendIf(oWnd(), "SetFocus");
    vx::cHelpRtf = cFileRtf();
    if (forms::alive(oControl()) && ownsControl(oControl())) sendIf(oControl(), "SetFocus");
    // The window takes its own place and size again, and its contents follow (an owner-drawn
    // menu's frame keeps them as they are).
    if (!isTrue(vx::lMenuXP.get()) && forms::alive(oWnd())) {
        sendIf(oWnd(), "Move", {nTop(), nLeft(), nWidth(), nHeight()});
        const kit::Rect client = kit::clientRect(kit::Handle(number(memberOf(oWnd(), "hWnd"))));
        sendIf(oWnd(), "ReSize", {Value(0), Value(client.width()), Value(client.height())});
    }
    if (!isTrue(lActivated())) return Value(true);
    for (Ref<TDocGrid>& g : gridsOf(aGrids()))
        g->DocGotFocus();
    evaluate(bGotFocus(), {Value(this)});
    return Value(true);
}

// The document left: the control that has the focus is kept for GotFocus; once active and not
// in design mode, the grids and the hook are told.
Value TDocEnc::LostFocus() {
    Ref<Object> hold(this);
    Value focused = data::call("VP", {Value(Text("oControl"))});
    if (!focused.isObject()) focused = vx::oControl.value();
    if (focused.isObject() && ownsControl(focused)) oControl = focused;
    if (!isTrue(lActivated()) || isTrue(lDesign())) return Value(true);
    for (Ref<TDocGrid>& g : gridsOf(aGrids()))
        g->DocLostFocus();
    evaluate(bLostFocus(), {Value(this)});
    return Value(true);
}

// Say(nRow, nCol, cText, nClrText, nClrPane, oFont, nWidth, nHeight, nAlign): a label on the
// dialog, in pixels.
Value TDocEnc::Say(Value row, Value col, const Value& text, Value clrText, Value clrPane, const Value& font,
                   const Value& u7, const Value& u8, Value align) {
    if (!oDlg().isObject()) Windows(Value(), Value(), Value(), Value());
    Value label =
        send(data::call("TSAY"), "New",
             {std::move(row), std::move(col), Value(number(u7, 100)), Value(number(u8, 20)),
              Value(textOf(text)), oDlg(), std::move(align), std::move(clrText), std::move(clrPane)});
    if (font.isObject()) sendIf(label, "SetFont", {font});
    return label;
}

Value TDocEnc::ScrollGet(Value table, Value file, Value exclude, Value window, Value u5, Value font,
                         Value style) {
    Ref<Object> hold(this);
    if (!oDlg().isObject()) Windows(Value(), Value(), Value(), Value());
    if (table.isNil()) table = cTable();
    if (file.isNil()) file = Value(fileBase(textOf(cFileEdt())));
    if (window.isNil()) window = oDlg();
    Value grid = data::call("SCROLLGET", {table, file, std::move(exclude), window, std::move(u5), Value(this),
                                          std::move(font), std::move(style)});
    if (!aScrollGets().isArray()) aScrollGets = Value(Array{});
    if (grid.isObject()) aScrollGets().array().append(grid);
    if (option() == 0) sendIf(grid, "SetEdit", {Value(false), Value(0)});
    return grid;
}

Value TDocEnc::LinkEdit(Value form) {
    if (!aVxEdit().isArray()) aVxEdit = Value(Array{});
    aVxEdit().array().append(form);
    return form;
}

Value TDocEnc::SETOPENSIZE(const Value& on) {
    lOPENSIZE = Value(isTrue(on, true));
    return lOPENSIZE();
}

// OPENSIZE(): the first grid fills the dialog below the bar, and its column sizes come back from
// the user's file of them.
Value TDocEnc::OPENSIZE() {
    cOnClose = Value(Text("ONCLOSE"));
    lOPENSIZE = Value(true);
    cFileBrwZ = Value("MYFORMS\\" + fileBase(textOf(cFileEdt())) + ".BRWZ");
    std::vector<Ref<TDocGrid>> grids = gridsOf(aGrids());
    if (!grids.empty()) script::runInstallationScript("BRWRESTSIZE", {grids[0]->oBrw(), cFileBrwZ()});
    fitDialog();
    return Value(true);
}

Value TDocEnc::SetColorBar(Value clrText, Value clrPane) {
    sendIf(oBar(), "SetColor", {std::move(clrText), std::move(clrPane)});
    return Value();
}

// Close(): the window ends, when its valid lets it.
Value TDocEnc::Close() {
    Ref<Object> hold(this);
    if (ended_) return Value(true);
    if (forms::alive(oWnd())) {
        Value answer = send(oWnd(), "End");
        if (answer.isLogical() && !answer.logical()) return Value(false);
    }
    if (!ended_) End();
    return Value(true);
}

Value TDocEnc::End() {
    Ref<TDocEnc> hold(this);
    if (ended_) return Value();
    ended_ = true;
    std::vector<Ref<TDocGrid>> grids = gridsOf(aGrids());
    if (!textOf(cFileBrwZ()).trimmed().empty() && !grids.empty())
        script::runInstallationScript("BRWSAVESIZE", {grids[0]->oBrw(), cFileBrwZ()});
    ONCLOSE();
    if (isTrue(lDesign()))
        callIfDefined("SAVEDLG", {oDlg(), Value(true), cFileEdt(), lDesign(), Value(), Value(), Value(this)});
    UnLockTable(); // whatever lLock says now, a lock still held is given back
    if (oTable().isObject()) sendIf(oTable(), "End");
    oTable = Value();
    for (const Value& form : aVxEdit().isArray() ? aVxEdit().array().shallowCopy() : Array{}) {
        Value window = memberOf(form, "oWnd");
        if (forms::alive(window)) sendIf(window, "End");
    }
    std::size_t position = 0;
    for (Ref<TDocGrid>& g : grids) {
        g->nId = Value(static_cast<long long>(++position));
        g->End();
    }
    for (Field<Value>* list : {&aGrids, &aBtn, &aScrollGets, &aVxEdit, &aKeys, &aDataTable})
        *list = Value(Array{});
    cIdFrm = Value(Text());
    vx::cHelpRtf = cFileRtfOld();
    Array& open = documentList();
    for (std::size_t i = 0; i < open.size(); ++i)
        if (open[i].isArray() && open[i].array().size() >= 3 && open[i].array()[2].object() == this) {
            open.items().erase(open.items().begin() + std::ptrdiff_t(i));
            break;
        }
    // Ended by a script while its window stands: the window goes too.
    if (!closingWindow_ && forms::alive(oWnd())) {
        closeAllowed_ = true;
        closingWindow_ = true;
        setMemberOf(oWnd(), "bValid", Value());
        sendIf(oWnd(), "End");
    }
    return Value();
}

} // namespace documents
