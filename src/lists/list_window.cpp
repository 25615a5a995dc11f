// TVXLBX's window: an MDI child with a status bar, or a modal dialog, holding the data grid over
// the cursor's rows, one column per field of the query less those the definition drops; and its
// activation. The grid reaches the rows only through its navigation blocks, which move the
// cursor: the grid's row number is the cursor's.
//
// Every block given to the window, the grid and its columns keeps the list in itself (KeptBlock),
// where the collector sees it, so that a closed list and its window are freed together.
#include "core/conversions.h"
#include "core/upcalls.h"
#include "data/table.h"
#include "lists/list_browser.h"
#include "lists/list_definition.h"
#include "lists/list_module.h"
#include "lists/settings.h"
#include "platform/kit/system.h"
#include "platform/kit/window.h"
#include "platform/xbase/array.h"
#include "script/runner.h"
#include "ui/window_functions.h"
#include "ui/xbrowse.h"

#include <algorithm>

namespace lists {

using namespace xb;

namespace {

data::TTable* tableOf(const Value& v) {
    return v.isObject() ? dynamic_cast<data::TTable*>(v.object()) : nullptr;
}

TVxLbx* listIn(const Kept& kept) {
    return kept.empty() || !kept[0].isObject() ? nullptr : dynamic_cast<TVxLbx*>(kept[0].object());
}

ui::TXBrowse* gridOf(const Value& v) {
    return v.isObject() ? dynamic_cast<ui::TXBrowse*>(v.object()) : nullptr;
}

// A block over the list: the body gets the list and the block's arguments.
template <class F> Value listBlock(TVxLbx* list, const char* text, F body, Kept also = {}) {
    also.insert(also.begin(), Value(list));
    return keptBlock(
        [body](Args a, const Kept& kept) -> Value {
            TVxLbx* l = listIn(kept);
            if (!l) return Value();
            Ref<TVxLbx> hold(l);
            return body(*l, a, kept);
        },
        text, std::move(also));
}

Value arg(Args a, std::size_t i) {
    return i < a.count() ? a[i] : Value();
}

Text twoDigits(long long n) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", n);
    return Text(text);
}

Value columnKey(long long nn, const char* sub) {
    auto v = definitionValue(("COL" + twoDigits(nn).str() + "_" + sub));
    return v ? Value(*v) : Value();
}

Text withoutQuotes(const Text& picture) {
    return replaceAll(picture, "\"", "");
}

} // namespace

// ---- New, continued: the window, the grid, its columns and the bar ----

void TVxLbx::buildWindow() {
    Ref<TVxLbx> self(this);
    const bool dialog = truthOf(lDialog());
    data::TTable* cursor = tableOf(oCursor());
    makeWindow(dialog, cursor ? cursor->RecCount() : 0);

    oBrw = data::send(data::call("TXBROWSE"), "New", {oWnd()});
    ui::TXBrowse* g = gridOf(oBrw());
    if (!g) return;
    styleGrid(*g, dialog);
    setNavigation();
    buildColumns();
    gridEvents(*g);

    script::runInstallationScript("BRWCALTOTALES", {oBrw(), Value(), totals_});
    g->aArrayData = cursor ? Value(cursor->rows().shallowCopy()) : Value(Array{});
    g->nDataType = Value(1);
    g->lSetFilter = Value(false);
    g->oLbx = Value(this);
    g->CreateFromCode();
    g->GoTop();
    placeGrid(*g, dialog);
    whenEmpty();
    setDoubleClick();
    vx::oFocus = oBrw();
    sendIf(oBrw(), "SetFocus");
}

// The list's window: a dialog, or a window of the main frame with its status bar (its two
// items, and the row number R:n/count).
void TVxLbx::makeWindow(bool dialog, long long rows) {
    Value title = callIfDefined("GETFROMVAR", {cTitle()});
    if (!title.isText()) title = cTitle().isText() ? cTitle() : Value(Text());
    const long long width = numberOf(nWidth()) > 0 ? numberOf(nWidth()) : 640;
    const long long height = numberOf(nHeight()) > 0 ? numberOf(nHeight()) : 420;
    const Value frame = callIfDefined("VXWNDMAIN", {});

    if (dialog) {
        oWnd = data::send(data::call("TDIALOG"), "New",
                          {Value(0), Value(0), Value(height), Value(width), title, Value(), Value(),
                           Value(false), Value(), Value(), Value(), Value(), frame, Value(true)});
    } else {
        oWnd = data::send(data::call("TMDICHILD"), "New",
                          {Value(0), Value(0), Value(height), Value(width), title, frame, vx::oIco.get(),
                           Value(), Value(), Value(false), Value(false), Value(true), lFullSize()});
        sendIf(oWnd(), "Hide");
        if (vx::oIco.get().isObject()) sendIf(oWnd(), "SetIcon", {vx::oIco.get()});
        oMsgBar = data::send(data::call("TMSGBAR"), "New",
                             {oWnd(), Value(textIn(cMessage())), Value(false), Value(false), Value(false),
                              Value(false), Value(), Value(), oFontMsg_});
        auto item = [&](const Value& text, const Value& width) {
            return data::send(data::call("TMSGITEM"), "New",
                              {oMsgBar(), text, numberOf(width) > 0 ? width : Value(), oFontMsg_, Value(),
                               Value(), Value(true)});
        };
        if (!textIn(cItem1()).trimmed().empty()) oItem1 = item(cItem1(), nItemLen1());
        if (!textIn(cItem2()).trimmed().empty()) oItem2 = item(cItem2(), nItemLen2());
        cItem = Value("R:1/"_t + Text(std::to_string(rows)));
        oItem = item(cItem(), Value(100));
    }
}

// The grid's look: its lines, dividers, footer when a column totals, header and row colours, font
// and frozen columns.
void TVxLbx::styleGrid(ui::TXBrowse& g, bool dialog) {
    g.nHeaderLines = nHeaderLines();
    g.nDataLines = nDataLines();
    if (numberOf(nStyle()) == 1) {
        g.nRowDividerStyle = Value(4);
        g.nColDividerStyle = Value(4);
        g.lColDividerComplete = Value(true);
        g.nMarqueeStyle = Value(5);
    }
    bool footer = false;
    for (long long nn = 1; nn <= 40 && !footer; ++nn)
        footer = definitionSwitch("COL" + twoDigits(nn).str() + "_TOTAL");
    if (footer) {
        g.lFooter = Value(true);
        g.nFooterLines = Value(1);
    }
    const Value headInk = vx::nLbxClrHeaderText.get(), headPane = vx::nLbxClrHeaderPane.get();
    if (headInk.isNumber() || headPane.isNumber()) {
        Value pair = Value(
            Array{headInk.isNumber() ? headInk : Value(0),
                  headPane.isNumber() ? headPane : Value(static_cast<long long>(kit::systemColour(15)))});
        Value colours = keptBlock([](Args, const Kept& kept) { return kept[0]; }, "{|| aClrHeader }", {pair});
        g.bClrHeader = colours;
        g.bClrFooter = colours;
    }
    const Value ink = clrText_, pane1 = nClrPane1(), pane2 = nClrPane2();
    g.bClrStd = keptBlock(
        [](Args, const Kept& kept) {
            return Value(Array{kept[1], rowPane(kept[0], kept[2], kept[3])});
        },
        "{|| { nClrText, LbxRowPane( oBrw ) } }", {oBrw(), ink, pane1, pane2});
    if (!dialog) g.SetColor(ink, pane1, Value());
    if (oFontBrw().isObject()) g.oFont = oFontBrw();
    g.nFreeze = nFrezer();
}

// What the grid's keys, clicks and double clicks do.
void TVxLbx::gridEvents(ui::TXBrowse& g) {
    g.lHScroll = Value(hScroll_);
    g.lVScroll = Value(true);
    g.nRowSel = Value(1);
    g.bKeyChar = listBlock(this, "{|nKey| oLbx:RunKey( nKey ) }", [](TVxLbx& l, Args a, const Kept&) {
        // Enter reaches RunKey through the key handler below.
        if (numberOf(arg(a, 0)) != 13) l.RunKey(arg(a, 0));
        return Value();
    });
    g.bRClicked =
        listBlock(this, "{|r, c, f| Eval( oLbx:bRClicked, r, c, f ) }", [](TVxLbx& l, Args a, const Kept&) {
            return evalBlock(l.bRClicked(), {arg(a, 0), arg(a, 1), arg(a, 2)});
        });
    // In a dialog with a calling field the double click takes the value (list_finding.cpp).
    g.bLDblClick = listBlock(this, "{|| If( !EJECUTAR('LBXRUNCLIC', oLbx), Eval( oLbx:bLDblClick ), ) }",
                             [](TVxLbx& l, Args a, const Kept&) {
                                 if (truthOf(l.lDialog()) && l.oGet().isObject() && truthOf(l.lExport()))
                                     return evalBlock(l.bLDblClick());
                                 Value done = script::runInstallationScript("LBXRUNCLIC", {Value(&l)});
                                 if (truthOf(done)) return Value();
                                 return evalBlock(l.bLDblClick(), {arg(a, 0), arg(a, 1), arg(a, 2)});
                             });
}

// The grid in its window, with the bar and the keys the grid leaves.
void TVxLbx::placeGrid(ui::TXBrowse& g, bool dialog) {
    // The keys the grid leaves: Enter and Esc to RunKey; the numeric pad's plus continues the
    // last locate (list_finding.cpp).
    Value keys = listBlock(this, "{|nKey| oLbx:RunKey( nKey ) }", [](TVxLbx& l, Args a, const Kept&) {
        const long long key = numberOf(arg(a, 0));
        if (key == 13 || key == 27) {
            l.RunKey(Value(key));
            return Value(0LL);
        }
        if (key == 107) {
            std::vector<Value> none{Value()};
            l.Locate(Value(), Value(true), ByRef(Args(none), 0));
            return Value(0LL);
        }
        return Value();
    });
    if (!dialog) {
        setMemberOf(oWnd(), "oClient", oBrw());
        std::vector<Value> holder{oBar()};
        SetBar(oWnd(), ByRef(Args(holder), 0), oBrw());
        setMemberOf(oWnd(), "bKeyDown", keys);
        sendIf(oBrw(), "AdjClient");
    } else {
        g.bKeyDown = keys;
    }
}

// The double click: the OPEN button's action (or BTNDBLCLIC's button's), each time only when the
// bar has that button on and its enabling block, the user's right, allows it, as for keys.
void TVxLbx::setDoubleClick() {
    long long button = buttonOfType("OPEN");
    if (numberOf(nBtnDblClic()) > 0) button = numberOf(nBtnDblClic());
    if (button > 0 && aBtns().isArray() && button <= static_cast<long long>(aBtns().array().size())) {
        const long long option =
            numberOf(aBtns().array().at1(static_cast<std::size_t>(button)).array().at1(6));
        bLDblClick =
            listBlock(this, "{|| If( oLbx:RunAction( n, nOpt, .F. ), oLbx:RunAction( n, nOpt, .T. ), ) }",
                      [button, option](TVxLbx& l, Args, const Kept&) {
                          if (!l.buttonRunnable(button)) return Value();
                          return l.RunAction(Value(button), Value(option), Value(true));
                      });
    }
}

// The grid's row number is the cursor's row; an empty cursor stands on row 0.
void TVxLbx::setNavigation() {
    ui::TXBrowse* g = gridOf(oBrw());
    auto moveTo = [](TVxLbx& l, long long row) {
        data::TTable* t = tableOf(l.oCursor());
        ui::TXBrowse* grid = gridOf(l.oBrw());
        const long long rows = t ? t->RecCount() : 0;
        row = rows == 0 ? 0 : std::clamp<long long>(row, 1, rows);
        if (t && rows && t->Recno() != row) t->GoTo(row);
        if (grid) grid->nArrayAt = Value(row);
        return row;
    };
    auto rows = [](TVxLbx& l) {
        data::TTable* t = tableOf(l.oCursor());
        return t ? t->RecCount() : 0;
    };
    auto at = [](TVxLbx& l) {
        ui::TXBrowse* grid = gridOf(l.oBrw());
        return grid ? numberOf(grid->nArrayAt.value()) : 0;
    };
    g->bGoTop = listBlock(this, "{|| oCursor:GoTop() }", [moveTo](TVxLbx& l, Args, const Kept&) {
        moveTo(l, 1);
        if (ui::TXBrowse* grid = gridOf(l.oBrw())) grid->nRowSel = Value(1);
        return Value();
    });
    g->bGoBottom = listBlock(this, "{|| oCursor:GoBottom() }", [moveTo, rows](TVxLbx& l, Args, const Kept&) {
        moveTo(l, rows(l));
        return Value();
    });
    g->bSkip = listBlock(this, "{|n| oLbx:Skip( n ) }", [moveTo, at](TVxLbx& l, Args a, const Kept&) {
        const long long from = at(l);
        const long long to = moveTo(l, from + numberOf(arg(a, 0), 1));
        return Value(to - from);
    });
    g->bBof = listBlock(this, "{|| oBrw:nArrayAt <= 1 }",
                        [at](TVxLbx& l, Args, const Kept&) { return Value(at(l) <= 1); });
    g->bEof = listBlock(this, "{|| oBrw:nArrayAt >= oCursor:RecCount() }",
                        [at, rows](TVxLbx& l, Args, const Kept&) { return Value(at(l) >= rows(l)); });
    g->bBookMark = listBlock(this, "{|n| If( n == NIL, oBrw:nArrayAt, oCursor:GoTo( n ) ) }",
                             [moveTo, at](TVxLbx& l, Args a, const Kept&) {
                                 if (arg(a, 0).isNumber()) return Value(moveTo(l, arg(a, 0).integer()));
                                 return Value(at(l));
                             });
    g->bKeyNo = listBlock(this, "{|| oCursor:nRecno }", [](TVxLbx& l, Args, const Kept&) {
        data::TTable* t = tableOf(l.oCursor());
        return Value(t && t->RecCount() ? t->Recno() : 0);
    });
    g->bKeyCount = listBlock(this, "{|| oCursor:RecCount() }",
                             [rows](TVxLbx& l, Args, const Kept&) { return Value(rows(l)); });
    g->bChange = listBlock(this, "{|| oBrw:DrawLine(), oLbx:LbxChange() }", [](TVxLbx& l, Args, const Kept&) {
        sendIf(l.oBrw(), "RefreshCurrent");
        l.LbxChange();
        return Value();
    });
    setMemberOf(
        oWnd(), "bResized",
        listBlock(this, "{|| EJECUTAR('LBXRESIZED', oLbx, oWnd, oBrw) }", [](TVxLbx& l, Args, const Kept&) {
            return script::runInstallationScript("LBXRESIZED", {Value(&l), l.oWnd(), l.oBrw()});
        }));
    if (rows(*this) == 0) g->nArrayAt = Value(0);
}

// A column over a field of the cursor, with the defaults that the field gives it. The first
// column's display puts the cursor on the grid's row before any column reads it.
ui::TXBrwColumn* TVxLbx::addFieldColumn(ui::TXBrowse& g, const Text& name, const Text& type,
                                        long long fieldNo, bool first) {
    Value me(this);
    auto* col = dynamic_cast<ui::TXBrwColumn*>(g.AddCol().object());
    if (!col) return nullptr;
    col->cHeader = Value(name);
    col->cType = Value(type);
    col->cField = Value(name);
    col->nColArray = Value(fieldNo);
    col->nPos = Value(fieldNo);
    col->bLClickHeader = data::call("GENHEADBLOCK", {me, Value(fieldNo)}); // list_finding.cpp
    Value before;
    if (first)
        before = keptBlock(
            [](Args, const Kept& kept) {
                data::TTable* t = tableOf(kept[0]);
                ui::TXBrowse* grid = gridOf(kept[1]);
                const long long at = grid ? numberOf(grid->nArrayAt.value()) : 0;
                if (t && at > 0 && at <= t->RecCount() && t->Recno() != at) t->GoTo(at);
                return Value();
            },
            "{|| oCursor:GoTo( oBrw:nArrayAt ) }", {oCursor(), oBrw()});
    col->bStrData = cursorBlock(oCursor(), fieldNo, before, me);
    if (type == "N") col->nDataStrAlign = col->nHeadStrAlign = Value(1);
    if (type == "D") col->cEditPicture = Value(Text("99/99/9999"));
    return col;
}

// HEADER: the column's caption; parts joined by ";" are lines of their own (a part with "&" is
// an expression), and the grid's header grows to two lines for them.
void TVxLbx::setColumnHeader(ui::TXBrowse& g, ui::TXBrwColumn& col, long long nn) {
    Value header = columnKey(nn, "HEADER");
    if (!header.isText() || header.text().empty()) return;
    if (header.text().find(";") == Text::npos) {
        col.cHeader = ampersandForm(header);
        return;
    }
    Text joined;
    Text rest = header.text() + ";";
    std::size_t at;
    while ((at = rest.find(";")) != Text::npos) {
        Text part = rest.substr(0, at);
        rest = rest.substr(at + 1);
        if (part.find("&") != Text::npos) part = textIn(evaluate(replaceAll(part, "&", "")));
        joined += (joined.empty() ? Text() : Text("\r\n")) + part;
    }
    col.cHeader = Value(joined);
    g.nHeaderLines = Value(std::max<long long>(2, numberOf(g.nHeaderLines.value(), 1)));
}

// VALID, EDITTYPE, LENGTH, PICTURE and ALING: how the column is edited and aligned.
TVxLbx::ColumnEdit TVxLbx::setColumnEditing(ui::TXBrwColumn& col, long long nn, const Text& type,
                                            const Value& fieldLength) {
    ColumnEdit edit;
    edit.valid = textIn(columnKey(nn, "VALID"));
    edit.editType = numberOf(core::convertTo(columnKey(nn, "EDITTYPE"), 'N'));
    long long length = numberOf(core::convertTo(columnKey(nn, "LENGTH"), 'N'));
    if (length == 0 && type == "C") length = numberOf(fieldLength);
    col.nLen = Value(length);
    if (numberOf(core::convertTo(columnKey(nn, "LENGTH"), 'N')) > 0) col.lSelectAll = Value(false);
    col.cFunction = Value(edit.valid);
    col.cValid = Value(edit.valid);
    edit.picture = withoutQuotes(textIn(columnKey(nn, "PICTURE")));
    if (!edit.picture.empty()) {
        col.cSayPicture = Value(edit.picture);
        col.cEditPicture = Value(replaceAll(edit.picture, ",", ""));
    }
    if (!textIn(columnKey(nn, "ALING")).empty()) col.nDataStrAlign = col.nHeadStrAlign = Value(1);
    return edit;
}

// VIEW, WIDTH, DATA and TOTAL: a logical field shown as a pair of bitmaps, the width, the text
// shown (through the picture when DATA is not given) and the total in the footer.
void TVxLbx::setColumnLook(ui::TXBrwColumn& col, long long nn, const Text& type, const Text& name,
                           long long fieldNo, const Text& picture) {
    const Text view = textIn(columnKey(nn, "VIEW")).trimmed();
    if (type == "L" && (view == "2" || view == "3" || view == "4")) {
        static const char* const bitmaps[][2] = {{"xCheckOn.bmp", "xCheckOff.bmp"},
                                                 {"ledverde.bmp", "ledrojo.bmp"},
                                                 {"checkverde.bmp", "checkrojo.bmp"}};
        const auto& pair = bitmaps[view[0] - '2'];
        for (const char* b : pair)
            col.AddBmpFile(data::call("VXBMP", {Value(Text(b))}));
        col.bBmpData = logicalBitmapBlock(oCursor(), fieldNo, false);
        col.bStrData = keptBlock([](Args, const Kept&) { return Value(Text()); }, "{|| '' }", {});
    }
    if (long long w = numberOf(core::convertTo(columnKey(nn, "WIDTH"), 'N')); w > 0) col.nWidth = Value(w);
    Text data = textIn(columnKey(nn, "DATA"));
    if (data.trimmed().empty() && !picture.empty()) data = "TRAN(oCursor:" + name + ",'" + picture + "')";
    if (!data.trimmed().empty()) col.bStrData = expressionBlock(data, oCursor());
    if (definitionSwitch("COL" + twoDigits(nn).str() + "_TOTAL") && type == "N" && !picture.empty()) {
        col.lTotal = Value(true);
        col.nFootStrAlign = Value(1);
        const Value total =
            totals_.isArray() ? totals_.array().at1(static_cast<std::size_t>(fieldNo)) : Value(0);
        col.cFooter = data::call("TRANSFORM", {total.isNumber() ? total : Value(0), Value(picture)});
    }
}

// Colours: the column's own ink over the zebra, else its option's; a colour field last.
void TVxLbx::setColumnColours(ui::TXBrwColumn& col, long long nn, const Text& name, long long fieldNo,
                              data::TTable& cursor) {
    const Value ink = core::convertTo(columnKey(nn, "CLRTEXT"), 'N');
    if (numberOf(ink) != 0) {
        col.bClrStd = keptBlock(
            [](Args, const Kept& kept) {
                return Value(Array{kept[1], rowPane(kept[0], kept[2], kept[3])});
            },
            "{|| { nClrText, LbxRowPane( oBrw ) } }", {oBrw(), ink, nClrPane1(), nClrPane2()});
    } else {
        for (const Value& c : aColColor().array())
            if (numberOf(c.array().at1(1)) == fieldNo)
                col.bClrStd = optionColourBlock(oCursor(), oBrw(), fieldNo, cTable(), Value(name),
                                                nClrPane1(), nClrPane2());
    }
    if (Text colour = textIn(columnKey(nn, "COLOR")).trimmed(); !colour.empty()) {
        long long at = cursor.FieldPos(Value(colour));
        if (at <= 0) at = fieldNo;
        col.bClrStd = fieldColourBlock(Value(this), at, nClrPane1(), nClrPane2());
    }
}

// The row of aColEdit for a column that EDIT, EDITTYPE or VALID makes editable, NIL for another.
Value TVxLbx::columnEditRow(long long nn, const Text& name, const ColumnEdit& edit) {
    const bool editable = definitionSwitch("COL" + twoDigits(nn).str() + "_EDIT") || edit.editType > 0 ||
                          !edit.valid.trimmed().empty();
    if (!editable) return Value();
    return Value(Array{Value(nn), Value(name), Value(edit.valid), Value(edit.editType),
                       Value(textIn(columnKey(nn, "INIT"))), Value(edit.picture),
                       Value(textIn(columnKey(nn, "ACTION")))});
}

// One column per field the definition does not drop, then each column's own keys. A column's
// field-dependent defaults come from that column's own field.
void TVxLbx::buildColumns() {
    ui::TXBrowse* g = gridOf(oBrw());
    data::TTable* cursor = tableOf(oCursor());
    if (!g || !cursor) return;
    const Array fields = cursor->columns();
    Array colEdit;
    Array emptyRow;
    long long nn = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Array field = fields[i].array();
        const Text name = textIn(field.at1(data::colName)).trimmed().upper();
        if (std::find(deleted_.begin(), deleted_.end(), name) != deleted_.end()) continue;
        ++nn;
        const long long fieldNo = static_cast<long long>(i) + 1;
        const Text type = textIn(field.at1(data::colType)).trimmed().upper();
        ui::TXBrwColumn* col = addFieldColumn(*g, name, type, fieldNo, nn == 1);
        if (!col) continue;
        emptyRow.append(type == "N" ? Value(0) : type == "L" ? Value(false) : Value(Text()));
        setColumnHeader(*g, *col, nn);
        const ColumnEdit edit = setColumnEditing(*col, nn, type, field.at1(data::colLength));
        setColumnLook(*col, nn, type, name, fieldNo, edit.picture);
        setColumnColours(*col, nn, name, fieldNo, *cursor);
        if (Text font = textIn(columnKey(nn, "FONT")).trimmed(); !font.empty())
            col->oDataFont = sendIf(data::call("TFONT"), "New", {Value(font), Value(0), Value(-12)});
        if (Value row = columnEditRow(nn, name, edit); !row.isNil() && canModify_) colEdit.append(row);
    }
    aColEdit = Value(colEdit);
    aDataEmpty = Value(emptyRow);
    addSortMarks();
}

// An empty list starts with its NEW button's action, when the user may include; the bar's
// buttons but the last are off.
void TVxLbx::whenEmpty() {
    data::TTable* cursor = tableOf(oCursor());
    if (cursor && cursor->RecCount() > 0) return;
    vx::nNumLbx = nNumLbx();
    const long long button = buttonOfType("NEW");
    if (button > 0) {
        const long long option =
            numberOf(aBtns().array().at1(static_cast<std::size_t>(button)).array().at1(6));
        if (buttonAllowed(button))
            bStart = listBlock(this, "{|| oLbx:RunAction( nNew, nOption, .T. ) }",
                               [button, option](TVxLbx& l, Args, const Kept&) {
                                   return l.RunAction(Value(button), Value(option), Value(true));
                               });
        else
            bStart = keptBlock(
                [](Args, const Kept&) {
                    showInfo("Tabla Vacia, Sin Permiso para Incluir"_t);
                    return Value(false);
                },
                "{|| MsgInfo('Tabla Vacia, Sin Permiso para Incluir'), .F. }", {});
    }
    refreshButtons();
}

void TVxLbx::refreshButtons() {
    refreshBar(oBar(), oFontBtn().isObject() ? oFontBtn() : barFont());
    data::TTable* cursor = tableOf(oCursor());
    if (cursor && cursor->RecCount() > 0) return;
    Value buttons = memberOf(oBar(), "aButtons");
    if (buttons.isArray())
        for (std::size_t i = 0; i + 1 < buttons.array().size(); ++i)
            sendIf(buttons.array()[i], "Disable");
}

// ---- Activate ----

Value TVxLbx::Activate() {
    Ref<TVxLbx> self(this);
    Value me(this);
    callIfDefined("ERRORSYS", {});
    // A list with a field to return is made a picker, standing on the row the field seeks
    // (list_finding.cpp).
    const bool sought =
        !textIn(cFieldFind()).trimmed().empty() && GetValue(cFieldFind(), oGet(), Value(), Value(), Value());
    long long top = numberOf(memberOf(oWnd(), "nTop")), left = numberOf(memberOf(oWnd(), "nLeft"));
    const bool field = oGet().isObject();
    if (field && !(oGet().object()->klass() && oGet().object()->klass()->isKindOf("TDOCGRIDCOL"))) {
        Value at = callIfDefined("ADJUSTWND",
                                 {oGet(), Value(numberOf(nWidth(), 640)), Value(numberOf(nHeight(), 420))});
        if (at.isArray()) {
            top = numberOf(at.array().at1(1)) + 5;
            left = numberOf(at.array().at1(2));
        }
    }
    // The list's own size, whatever file was read last.
    const long long width = numberOf(nWidth()) > 0 ? numberOf(nWidth()) : 640;
    const long long height = numberOf(nHeight()) > 0 ? numberOf(nHeight()) : 420;
    if (!textIn(cPrgIni()).trimmed().empty())
        script::runInstallationScript(textIn(cPrgIni()).trimmed(), {me});

    if (truthOf(lDialog())) {
        activateDialog(top, left, width, height);
        // The modal dialog has closed: the list closes with it.
        if (!closed_) Close();
        return me;
    }

    setWindowBlocks();
    // The window's scroll down (the tenth of Activate's blocks) tells the installation too.
    const Value down = listBlock(this, "{|| EJECUTAR('LBXMOVED', oLbx, oWnd, oBrw, 'DOWN') }",
                                 [](TVxLbx& l, Args, const Kept&) {
                                     return script::runInstallationScript(
                                         "LBXMOVED", {Value(&l), l.oWnd(), l.oBrw(), Value(Text("DOWN"))});
                                 });
    data::send(oWnd(), "Activate",
               {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(), down});
    if (closed_) return me;

    placeWindow(field, top, left, width, height);
    sendIf(oWnd(), "Show");
    if (closed_) return me;
    if (truthOf(lGoBottom()))
        sendIf(oBrw(), "GoBottom");
    else if (!sought)
        sendIf(oBrw(), "GoTop");
    sendIf(oBrw(), "Refresh");
    if (field) script::runInstallationScript("LBXINIFIND", {me});
    publishCurrent();
    refreshButtons();
    return me;
}

// A list in a dialog runs modally: its start puts the bar and the grid in the window's room.
void TVxLbx::activateDialog(long long top, long long left, long long width, long long height) {
    Value init =
        listBlock(this, "{|| oLbx:OnInit() }", [top, left, width, height](TVxLbx& l, Args, const Kept&) {
            Value list(&l);
            sendIf(l.oBrw(), "SetFocus");
            script::runInstallationScript("LBXSYSMENU", {l.oWnd(), list});
            script::runInstallationScript("LBXRESTOREPAR", {list});
            if (truthOf(l.lGoBottom())) sendIf(l.oBrw(), "GoBottom");
            std::vector<Value> holder{l.oBar()};
            l.SetBar(l.oWnd(), ByRef(Args(holder), 0), l.oBrw());
            sendIf(l.oWnd(), "Move",
                   {Value(std::max<long long>(top, 130)), Value(left), Value(width), Value(height)});
            const long long bar = numberOf(memberOf(l.oBar(), "nBottom")) + 1;
            kit::Rect client = kit::clientRect(numberOf(memberOf(l.oWnd(), "hWnd")));
            sendIf(l.oBrw(), "Move",
                   {Value(bar), Value(0), Value(static_cast<long long>(client.width()) - 5),
                    Value(static_cast<long long>(client.height()) - bar - 5)});
            sendIf(l.oBrw(), "SetColor", {Value(0), l.nClrPane1()});
            evalBlock(l.bStart(), {list});
            return Value(true);
        });
    Value valid = listBlock(this, "{|| oLbx:OnClose() }", [](TVxLbx& l, Args, const Kept&) {
        evalBlock(l.bValid(), {Value(&l)});
        l.CancelFind();
        vx::lSetDialog = Value(false);
        vx::lLbxDialog = Value(false);
        return Value(true);
    });
    data::send(oWnd(), "Activate", {Value(), Value(), Value(), Value(false), valid, Value(true), init});
}

// The blocks of the list's window: moved, started, closed, focused and left.
void TVxLbx::setWindowBlocks() {
    setMemberOf(oWnd(), "bMoved",
                listBlock(this, "{|| EJECUTAR('LBXMOVED', oLbx, oWnd, oBrw, 'MOVE') }",
                          [](TVxLbx& l, Args, const Kept&) {
                              return script::runInstallationScript(
                                  "LBXMOVED", {Value(&l), l.oWnd(), l.oBrw(), Value(Text("MOVE"))});
                          }));
    setMemberOf(oWnd(), "bInit", listBlock(this, "{|| oLbx:OnInit() }", [](TVxLbx& l, Args, const Kept&) {
                    Value list(&l);
                    sendIf(l.oBrw(), "SetFocus");
                    script::runInstallationScript("LBXSYSMENU", {l.oWnd(), list});
                    script::runInstallationScript("LBXRESTOREPAR", {list});
                    if (l.oMsgBar().isObject()) sendIf(l.oMsgBar(), "SetColor", {Value(0), vx::nGris.get()});
                    l.lStart = Value(false);
                    evalBlock(l.bStart(), {list});
                    return Value(true);
                }));
    setMemberOf(oWnd(), "bValid", listBlock(this, "{|| oLbx:OnClose() }", [](TVxLbx& l, Args, const Kept&) {
                    evalBlock(l.bValid(), {Value(&l)});
                    l.CancelFind();
                    l.Close();
                    return Value(true);
                }));
    setMemberOf(oWnd(), "bGotFocus",
                listBlock(this, "{|| oLbx:GotFocus() }", [](TVxLbx& l, Args, const Kept&) {
                    const bool xp = truthOf(vx::lMenuXp.get(), true);
                    if (xp) l.GotFocus();
                    if (!textIn(vx::cMapaTab.get()).trimmed().empty()) l.refreshButtons();
                    if (xp) {
                        l.ChkData();
                    } else {
                        // Without the XP look the main frame lays its children out in cascade.
                        sendIf(ui::mainWindow(), "Cascade");
                    }
                    return Value();
                }));
    setMemberOf(oWnd(), "bLostFocus",
                listBlock(this, "{|| oLbx:CancelFind() }", [](TVxLbx& l, Args, const Kept&) {
                    l.CancelFind();
                    return Value();
                }));
}

// The window's place: under its calling field, or as the list asks (full height, full width,
// maximised).
void TVxLbx::placeWindow(bool field, long long top, long long left, long long width, long long height) {
    const long long screenWidth = kit::systemMetric(0), screenHeight = kit::systemMetric(1);
    if (field) {
        top -= numberOf(vx::nWndTop.get(), 90);
        if (truthOf(lFullHight())) height = screenHeight - top - 160;
        sendIf(oWnd(), "Move", {Value(top), Value(left), Value(width), Value(height)});
    } else {
        long long w = width;
        if (truthOf(lFullHight())) {
            top = 0;
            height = screenHeight - 160;
        }
        if (truthOf(lFullWidht())) {
            w = std::max(w, screenWidth - 20);
            left = 0;
        }
        sendIf(oWnd(), "Move", {Value(top), Value(left), Value(w), Value(height)});
        if (truthOf(lFullSize())) sendIf(oWnd(), "Maximize");
    }
}

} // namespace lists
