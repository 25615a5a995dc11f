// Activation of TDOCGRID: its grid control over aData, the pairing of its columns with the
// control's, the control's blocks; then focus and the double click.
#include "documents/document_grid.h"
#include "documents/grid_support.h"
#include "documents/settings.h"

#include <utility>

namespace documents {

using namespace xb;
using namespace grid;

namespace {

void suspendTracer(const std::function<void()>& body) {
    const Value was = vx::lTracer.get();
    vx::lTracer.setValue(Value(false));
    body();
    vx::lTracer.setValue(was);
}

bool lineInEdit(TDocGrid& g) {
    const long long option = number(g.nOption());
    return option == 1 || option == 3;
}

} // namespace

Value TDocGrid::Activate() {
    Ref<Object> hold(this);
    if (!aData().isArray()) aData = Value(Array{});
    nOption = Value(1);
    aData().array().append(Append());
    if (!text(cScript()).trimmed().empty()) SetScript(Value());

    Value brw = send(call("TXBROWSE"), "New", {oDlg()});
    oBrw = brw;
    ui::TXBrowse* b = control(*this);
    if (!b) return Value(false);
    styleControl(*b);
    pairColumns(*b);
    bindControlBlocks(*b);
    SetColor();
    dressColumns(*b);
    ShowTotal();
    createControl(*b);

    if (text(cPrimary()).trimmed().empty()) cPrimary = Value(defaultLineKey());
    completeButtons();
    Prepare();
    if (!isTrue(lBar())) CreateBtn(oDlg());
    nOption = Value(1);
    Text primary = text(cPrimary());
    if (primary.startsWith(",")) cPrimary = Value(primary.substr(1));
    lEnd = Value(false);
    runInstalled("TDOCGRIDACTIVATE", {Value(this)});
    return Value(true);
}

// The control's header and footer colours, its style's dividers, and how it edits and scrolls,
// over the grid's rows.
void TDocGrid::styleControl(ui::TXBrowse& b) {
    const bool ownHeader = !nClrPaneH().isNil(), ownFooter = !nClrPaneF().isNil();
    b.bClrHeader = call("GETBLQ", {Value(this), ownHeader ? Value(Array{nClrTextH(), nClrPaneH()})
                                                          : Value(Array{Value(), nGris()})});
    b.bClrFooter = call("GETBLQ", {Value(this), ownFooter ? Value(Array{nClrTextF(), nClrPaneF()})
                                                          : Value(Array{Value(), nGris()})});
    if (number(nStyle()) == 0) {
        b.nMarqueeStyle = nMarqueeStyle();
        b.nColDividerStyle = nColDividerStyle();
        b.nRowDividerStyle = nRowDividerStyle();
        b.lColDividerComplete = lColDividerComplete();
    } else if (number(nStyle()) == 1) {
        b.nMarqueeStyle = Value(5);
        b.nColDividerStyle = Value(1);
        b.nRowDividerStyle = Value(1);
        b.lColDividerComplete = lColDividerComplete();
    }
    b.lHScroll = Value(isTrue(lHScroll()));
    b.lFastEdit = Value(false);
    b.lEditMode = Value(true);
    if (oFont().isObject()) setMemberOf(Value(&b), "oFont", oFont());
    b.lAllowRowSizing = Value(false);
    b.lAllowColSwapping = Value(false);
    b.nHeaderLines = nHeaderLines();
    b.lFooter = Value(isTrue(lTotal()));
    b.SetArray(aData(), Value(false));
}

// Every column paired with the control's column at its place: its title (";" breaks the line
// and makes the header two lines high), pictures, width, alignment, validation and drawing.
void TDocGrid::pairColumns(ui::TXBrowse& b) {
    const Value brw(&b);
    for (long long n = 1; n <= columnCount(*this) && n <= b.columnCount(); ++n) {
        TDocGridCol* c = columnAt(*this, n);
        ui::TXBrwColumn* cc = b.column(n);
        if (!c || !cc) continue;
        c->nCol = Value(n);
        c->oCol = Value(cc);
        Text title = text(c->cTitle());
        if (title.find(';') != Text::npos) {
            title = replaceAll(title, ";", "\r\n");
            nHeaderLines = Value(2);
            b.nHeaderLines = Value(2);
        }
        call("PUTVALID", {Value(cc), Value(c), Value(this)});
        cc->cSayPicture = c->BuildPicture();
        cc->cHeader = Value(title);
        cc->nWidth = c->nWidth();
        cc->nDataStrAlign = c->nDataStrAlign();
        cc->nHeadStrAlign = c->nHeadStrAlign();
        cc->bOnPostEdit = call("PUTONEDIT", {Value(c), Value(this), Value(n)});
        cc->cEditPicture = c->cPicture();
        cc->bStrData = call("BRWVIEWDATA", {brw, Value(n), Value(c)});
        cc->bClrStd = call("BRWCOLORDATA", {brw, Value(n), Value(this), Value(c)});
    }
}

// The control's focus, row change, double click and key blocks reach the grid.
void TDocGrid::bindControlBlocks(ui::TXBrowse& b) {
    b.bGotFocus = gridBlock(
        *this, [](TDocGrid& g, Args) { return g.BrwGotFocus(); }, "{|| oGrid:BrwGotFocus() }");
    b.bLostFocus = gridBlock(
        *this, [](TDocGrid& g, Args) { return g.BrwLostFocus(); }, "{|| oGrid:BrwLostFocus() }");
    b.bChange = gridBlock(
        *this,
        [](TDocGrid& g, Args) {
            g.nAtData = Value(currentRow(g));
            g.Prepare();
            if (lineInEdit(g)) return g.Cancel(Value(false));
            return g.Change(Value(true));
        },
        "{|| oGrid:nAtData := oGrid:oBrw:nArrayAt, oGrid:Prepare(), oGrid:Change() }");
    b.bLDblClick = gridBlock(
        *this,
        [](TDocGrid& g, Args) {
            const bool headBrowses = number(memberOf(g.oHead(), "nOption")) == 0;
            if (headBrowses) return g.RunOff(Value());
            if (number(g.nOption()) == 0 && isTrue(g.lMod(), true)) return g.RunDblClick();
            return Value();
        },
        "{|| oGrid:RunDblClick() }");
    b.bKeyChar = gridBlock(
        *this, [](TDocGrid& g, Args a) { return g.KeyCharacter(a[0]); }, "{|nKey| oGrid:RunKey(nKey) }");
    b.bKeyDown = gridBlock(
        *this, [](TDocGrid& g, Args a) { return g.KeyBoard(a[0]); }, "{|nKey| oGrid:KeyBoard(nKey) }");
    b.nFreeze = Value(0);
}

// A column whose first value is logical is drawn as a check mark that a double click turns;
// every other takes its own colour blocks, where it has them.
void TDocGrid::dressColumns(ui::TXBrowse& b) {
    const Value brw(&b);
    const Array first = arrayOf(arrayOf(aData()).at1(1));
    for (long long n = 1; n <= columnCount(*this) && n <= b.columnCount(); ++n) {
        TDocGridCol* c = columnAt(*this, n);
        ui::TXBrwColumn* cc = b.column(n);
        if (!c || !cc) continue;
        if (first.at1(std::size_t(n)).isLogical()) {
            cc->AddBmpFile(Value(Text("BITMAPS\\checkverde.bmp")));
            cc->AddBmpFile(Value(Text("BITMAPS\\checkrojo.bmp")));
            cc->bBmpData = call("PUTBMPDATA", {brw, Value(n), Value(cc), Value(this)});
            cc->bStrData = Value();
            cc->nDataStrAlign = Value(0);
            cc->nDataStyle = Value(cc->DefStyle(Value(0), Value(true)));
            cc->bLDClickData = gridBlock(
                *this, [](TDocGrid& g, Args) { return g.ItemSelect(); }, "{|| oGrid:ItemSelect() }");
            continue;
        }
        auto take = [&](const Field<Value>& own, Field<Value>& target) {
            Value block = call("GETBLQ", {Value(this), own()});
            if (block.isBlock()) target = block;
        };
        take(c->bClrHeader, cc->bClrHeader);
        take(c->bClrFooter, cc->bClrFooter);
        take(c->bClrStd, cc->bClrStd);
        take(c->bClrSel, cc->bClrSel);
        take(c->bClrSelFocus, cc->bClrSelFocus);
        take(c->bClrEdit, cc->bClrEdit);
    }
}

// The header and footer fonts on every column, the record selector's colour; then the control
// is made, its columns swapped as the grid allows, and sized.
void TDocGrid::createControl(ui::TXBrowse& b) {
    for (long long n = 1; n <= b.columnCount(); ++n)
        if (ui::TXBrwColumn* cc = b.column(n)) {
            if (oFontH().isObject()) cc->oHeaderFont = oFontH();
            if (oFontF().isObject()) cc->oFooterFont = oFontF();
        }
    b.nRecSelColor = nRecSelColor().isNil() ? nGris() : nRecSelColor();
    b.CreateFromCode();
    b.lAllowColSwapping = Value(isTrue(lSwapCol()));
    SetSize();
}

// The line's key when the script gave none: the link fields, then the columns marked primary.
Text TDocGrid::defaultLineKey() {
    Text primary;
    for (long long n = 1; n <= columnCount(*this); ++n)
        if (TDocGridCol* c = columnAt(*this, n); c && isTrue(c->lPrimary()))
            primary += (primary.empty() ? ""_t : ","_t) + upperTrim(c->cField());
    return primary.empty() ? text(cLinkGrid()) + " " : text(cLinkGrid()) + "," + primary;
}

Value TDocGrid::GotFocus() {
    suspendTracer([this] {
        setMemberOf(oHead(), "oBrw", oBrw());
        if (isTrue(lLostFocus(), true)) runInstalled("DOCGRIDGOTFOCUS", {Value(this)});
    });
    return Value(true);
}

Value TDocGrid::DocGotFocus() {
    suspendTracer([this] { runInstalled("DOCGRIDGOTFOCUS", {Value(this)}); });
    return Value(true);
}

Value TDocGrid::DocLostFocus() {
    if (isTrue(memberOf(oHead(), "lDesign"))) return Value(true);
    suspendTracer([this] { runInstalled("DOCGRIDLOSTFOCUS", {Value(this)}); });
    return Value(true);
}

Value TDocGrid::BrwGotFocus() {
    Prepare();
    // Editing is a line in edit: a grid that reads its lines again browses them, whatever its
    // cells last were.
    const long long option = number(nOption());
    if (isTrue(lEdit()) && (option == 1 || option == 3)) Edit(Value(true));
    return Value(true);
}

Value TDocGrid::BrwLostFocus() {
    if (ui::TXBrowse* b = control(*this)) b->nMarqueeStyle = nMarqueeStyle();
    return Value(true);
}

Value TDocGrid::RunDblClick() {
    Ref<Object> hold(this);
    if (!memberOf(oHead(), "oExport").isNil()) {
        loadQueryRow(*this, currentRow(*this), false);
        return sendIf(oHead(), "RunExport");
    }
    if (number(memberOf(oHead(), "nOption")) != 0) return Open();
    return Value(false);
}

Value TDocGrid::RunOff(Value value) {
    LoadRecord(Value());
    ui::TXBrowse* b = control(*this);
    TDocGridCol* c = columnAt(*this, b ? number(b->nColSel(), 1) : 1);
    return c ? c->RunOff(std::move(value)) : Value();
}

} // namespace documents
