// The grid's open members and the script "XBROWSE" that answers the messages it does not define,
// its printing, and the module's functions: GENFIELDBLOCK, GENARRAYBLOCK, SORTARRAY, SEEKONARRAY,
// GENMENUBLOCK, FINFO1 to FINFO3, FONTHEIGHT, EXTRACTLINE and EDITGETKEYDOWN.
#include "core/call_stack.h"
#include "core/conversions.h"
#include "core/open_members.h"
#include "core/upcalls.h"
#include "platform/dbf/work_areas.h"
#include "platform/kit/fonts.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/block.h"
#include "script/script.h"
#include "ui/values.h"
#include "ui/xbrowse.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace ui {

using namespace kit;
using xb::operator""_t;

namespace {

TXBrwColumn* columnArg(const Value& v) {
    return v.isObject() ? dynamic_cast<TXBrwColumn*>(v.object()) : nullptr;
}

TXBrowse* gridArg(const Value& v) {
    return v.isObject() ? dynamic_cast<TXBrowse*>(v.object()) : nullptr;
}

Value callFunction(std::string_view name, std::vector<Value> args) {
    return xb::runtime().call(name, Args(args));
}

// Orders two cells of a sort: numbers, dates and logicals by value, anything else as text.
bool before(const Value& a, const Value& b) {
    if (a.isNumber() && b.isNumber()) return a.number() < b.number();
    if (a.isDate() && b.isDate()) return a.date().julian < b.date().julian;
    if (a.isLogical() && b.isLogical()) return !a.logical() && b.logical();
    return core::asText(a).view() < core::asText(b).view();
}

Text upperText(const Text& t) {
    return t.upper();
}

// The text of one line of a multi-line cell, from 1.
Text nthLine(const Text& text, long long n) {
    long long line = 1;
    std::string_view v = text.view();
    std::size_t from = 0;
    while (line < n) {
        const std::size_t cr = v.find("\r\n", from);
        if (cr == std::string_view::npos) return Text();
        from = cr + 2;
        ++line;
    }
    const std::size_t end = v.find("\r\n", from);
    return Text(v.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
}

} // namespace

// --- members and the script ---

void TXBrowse::Add(const Value& name, Value value) {
    if (xb::Symbol* member = core::memberName(name)) setOrAdd(member, value.deref());
}

Value TXBrowse::Get(const Value& name) {
    xb::Symbol* member = core::memberName(name);
    return member && has(member) ? get(member) : Value();
}

void TXBrowse::Set(const Value& name, Value value) {
    Add(name, std::move(value));
}

bool TXBrowse::IsDef(const Value& name) {
    xb::Symbol* member = core::memberName(name);
    return member && (has(member) || (klass() && klass()->find(member)));
}

Value TXBrowse::otherMessage(xb::Symbol* message, Args args) {
    xb::Ref<xb::Object> hold(this);
    const Text name = message->name.trimmed().upper();
    if (name.size() > 1 && name[0] == '_') {
        setOrAdd(xb::runtime().symbol(name.view().substr(1)), args.count() ? args[0] : Value());
        return Value();
    }
    auto* compiled = dynamic_cast<script::TScript*>(oScript.value().object());
    if (!compiled) {
        oScript = callWith("LOADSCRIPT", {Value(Text("XBROWSE"))});
        compiled = dynamic_cast<script::TScript*>(oScript.value().object());
    }
    if (!compiled || !compiled->IsFunction(name)) {
        core::upcall::showError("FUNCTION " + name + "\r\n" + core::callStackText(), "Función no existe "_t);
        return Value();
    }
    xb::Ref<script::TScript> running(compiled);
    running->lNoError = !truth(lMsgError.value());
    std::vector<Value> list{Value(name), self(this)};
    for (std::size_t i = 0; i < args.count() && i < 11; ++i)
        list.push_back(args.raw(i));
    Value result = script::TScript::Run(*running, Args(list));
    if (truth(lMsgError.value()) && !running->cError().empty())
        core::upcall::showError(running->cError(), "Programa"_t + "XBROWSE" + "\r\nFunction: " + name);
    return result;
}

// Prints the visible columns through a print job and a band report, when those are there.
// The print job (PRINTBEGIN), previewed or not; NIL when there is no printer, whose dead job is
// then not left as the current one.
Value TXBrowse::printJob(const Text& title, bool preview, bool modal) {
    Value printer = core::upcall::callByName(
        "PRINTBEGIN", {Value(title), Value(), Value(preview), Value(), Value(), Value(modal)});
    if (!printer.isObject()) return Value();
    if (number(printer.object()->get(xb::runtime().symbol("hDC"))) == 0) {
        core::upcall::callByName("PRINTEND", {});
        return Value();
    }
    return printer;
}

// The band report on the job: the title centred ("*** title ***"), the date and time to the
// right, the page number centred at the foot.
Value TXBrowse::printReport(const Value& printer, const Text& title) {
    Value centred(xb::Block::native([title](Args) { return Value("*** "_t + title + " ***"); },
                                    "{|| \"*** \" + cTitle + \" ***\" }"));
    Value blank(xb::Block::native([](Args) { return Value(Text()); }, "{|| \"\" }"));
    Value stamp(xb::Block::native(
        [](Args) {
            Text date = core::asText(xb::runtime().call("DATE", Args()));
            Text time = core::asText(xb::runtime().call("TIME", Args()));
            return Value(date + "-" + Text(time.view().substr(0, 5)));
        },
        "{|| DToC( Date() ) + \"-\" + Left( Time(), 5 ) }"));
    Value report = core::upcall::callByName("TREPORT", {});
    Value pageBlock(xb::Block::native(
        [report](Args) {
            Value page = report.isObject() ? report.object()->get(xb::runtime().symbol("nPage")) : Value();
            return Value("#: "_t + core::asText(callFunction("STR", {page, Value(3LL)})));
        },
        "{|| \"#: \" + Str( oReport:nPage, 3 ) }", {report}));
    std::vector<Value> args(16);
    args[0] = Value(xb::Array{centred, blank});
    args[1] = Value(xb::Array{stamp, blank});
    args[2] = Value(xb::Array{pageBlock});
    args[11] = printer;
    args[13] = Value("CENTER"_t);
    args[14] = Value("RIGHT"_t);
    args[15] = Value("CENTER"_t);
    return sendWith(report, "New", args);
}

// One report column for each column shown: its header, its data (a line of each of the cell's
// lines), and the data's alignment as the pad (1 left, 2 right, 3 centre).
void TXBrowse::addPrintColumns(const Value& report) {
    for (long long i = 1; i <= displayCount(); ++i) {
        TXBrwColumn* c = displayed(i);
        if (!c) continue;
        Value col = self(c);
        const long long lines = nDataLinesOf();
        xb::Array data;
        for (long long n = 1; n <= lines; ++n)
            data.append(lines == 1 ? callFunction("FINFO2", {col}) : callFunction("FINFO3", {col, Value(n)}));
        std::vector<Value> column(13);
        column[0] = Value(xb::Array{callFunction("FINFO1", {col})});
        column[2] = Value(data);
        column[8] = Value(number(c->nDataStrAlign.value()) + 1);
        column[12] = report;
        Value made = sendWith(core::upcall::callByName("TRCOLUMN", {}), "New", column);
        sendWith(report, "AddColumn", {made});
    }
}

// The report runs over the rows from the current one: they go on while a skip moves (the grid's
// last row already counts as its end of file).
void TXBrowse::runPrintReport(const Value& report) {
    TXBrowse* g = this;
    auto moved = std::make_shared<bool>(KeyCount() > 0);
    Value whileBlock(
        xb::Block::native([moved](Args) { return Value(*moved); }, "{|| lMoved }", {self(this)}));
    Value skipBlock(xb::Block::native(
        [g, moved](Args) {
            *moved = g->Skip(1) == 1;
            return Value(*moved);
        },
        "{|| oBrw:Skip( 1 ) }", {self(this)}));
    sendWith(report, "bSkip", {skipBlock});
    sendWith(report, "Activate", {Value(), whileBlock});
}

Value TXBrowse::Print(Args a) {
    xb::Ref<xb::Object> hold(this);
    const bool preview = truth(a[0], true), modal = truth(a[1], false);
    Text title = a[2].isText() ? a[2].text() : (cCaption.value().isText() ? cCaption.value().text() : Text());
    if (title.trimmed().empty()) title = "No Title";
    if (!core::upcall::defined("PRINTBEGIN") || !core::upcall::defined("TREPORT") ||
        !core::upcall::defined("TRCOLUMN"))
        return Value(false);
    const Value printer = printJob(title, preview, modal);
    if (printer.isNil()) return Value(false);
    const Value mark = evalBlock(bBookMark, {});
    const Value report = printReport(printer, title);
    if (!report.isObject()) return Value(false);
    addPrintColumns(report);
    if (number(nDataType.value()) == 1) evalBlock(bGoTop, {}); // an array prints from its first row
    runPrintReport(report);
    evalBlock(bBookMark, {mark});
    Refresh(Value(false));
    // Done when a page was begun on the printer, or recorded for the preview; a document that
    // could not start (its box already said why) begins none.
    auto printerMember = [&printer](const char* name) {
        return printer.object()->get(xb::runtime().symbol(name));
    };
    const Value pages = printerMember("aMeta");
    return Value(preview ? pages.isArray() && !pages.array().empty() : number(printerMember("nPage")) > 0);
}

// --- the module's functions ---

void bindXBrowseFunctions(xb::Runtime& rt) {
    // GENFIELDBLOCK(cAlias, aStruct, n, lText): the display block of field n of a work area.
    rt.function("GENFIELDBLOCK", [](Value alias, const Value& structure, long long n, bool asText) -> Value {
        const Value held = std::move(alias);
        int width = 0, decimals = 0;
        if (structure.isArray() && n >= 1 && n <= static_cast<long long>(structure.array().size()) &&
            structure.array()[std::size_t(n - 1)].isArray()) {
            xb::Array f = structure.array()[std::size_t(n - 1)].array();
            if (f.size() >= 4) {
                width = int(number(f[2]));
                decimals = int(number(f[3]));
            }
        }
        return Value(xb::Block::native(
            [held, n, asText, width, decimals](Args) -> Value {
                auto& areas = dbf::workAreas(xb::runtime());
                const int number_ = held.isNumber() ? int(held.integer()) : areas.areaOf(held);
                dbf::WorkArea* a = number_ > 0 ? areas.area(number_) : nullptr;
                if (!a || !a->table || n < 1 || n > static_cast<long long>(a->table->fields().size()))
                    return Value();
                Value v = a->get(int(n - 1));
                if (!asText) return v;
                const dbf::FieldInfo& f = a->table->fields()[std::size_t(n - 1)];
                if (v.isNumber())
                    return callFunction("STR",
                                        {v, Value(static_cast<long long>(width ? width : f.length)),
                                         Value(static_cast<long long>(width ? decimals : f.decimals))});
                if (v.isLogical()) return Value(Text(v.logical() ? ".T." : ".F."));
                if (v.isDate()) return callFunction("DTOC", {v});
                return v;
            },
            "{|| ( cAlias )->( FieldGet( n ) ) }"));
    });
    // GENARRAYBLOCK(bRow or oBrw, n, lText, oCol): the block of element n of the current row.
    // The body reaches the grid, the row block and the column through plain pointers: the block
    // holds them, where the collector sees them (a body that owned copies would keep the grid and
    // its columns alive after their window's end).
    rt.function(
        "GENARRAYBLOCK", [](const Value& source, long long n, bool asText, const Value& col) -> Value {
            TXBrowse* g = gridArg(source);
            xb::BlockData* rowBlock = source.isBlock() ? source.block().data() : nullptr;
            TXBrwColumn* c = columnArg(col);
            return Value(xb::Block::native(
                [g, rowBlock, n, asText, c](Args) -> Value {
                    Value row;
                    if (g) {
                        xb::Array rows =
                            g->aArrayData.value().isArray() ? g->aArrayData.value().array() : xb::Array{};
                        const long long at = number(g->nArrayAt.value(), 1);
                        if (at >= 1 && at <= static_cast<long long>(rows.size()))
                            row = rows[std::size_t(at - 1)];
                    } else if (rowBlock) {
                        row = xb::Block(xb::Ref<xb::BlockData>(rowBlock))(Args());
                    }
                    if (!row.isArray() || n < 1 || n > static_cast<long long>(row.array().size()))
                        return Value();
                    Value v = row.array()[std::size_t(n - 1)];
                    if (!asText) return v;
                    if (c && c->cEditPicture.value().isText() && !c->cEditPicture.value().text().empty())
                        return callFunction("FVX", {v, c->cEditPicture.value()});
                    if (v.isLogical()) return Value(Text(v.logical() ? "Si" : "No "));
                    // A number shows the decimals it carries, a whole amount as well as any other.
                    if (v.isNumber()) return Value(core::numberText(v));
                    return Value(core::asText(v));
                },
                "{|| oBrw:aArrayData[ oBrw:nArrayAt ][ n ] }", {source, col}));
        });
    // SORTARRAY(oCol, aData): sorts the rows by the column, ascending and descending in turn.
    rt.function("SORTARRAY", [](const Value& col, const Value& data) -> Value {
        TXBrwColumn* c = columnArg(col);
        TXBrowse* g = c ? c->grid() : nullptr;
        if (!c || !data.isArray()) return Value(false);
        if (g) g->endEdits(); // an open edit belongs to the row it was typed on
        const bool descending = c->cOrder.value().isText() && c->cOrder.value().text() == "A";
        if (g)
            for (long long i = 1; i <= g->columnCount(); ++i)
                if (TXBrwColumn* other = g->column(i); other && other != c) {
                    other->cOrder = Value(Text());
                    other->nHeadBmpNo = Value(0LL);
                }
        c->cOrder = Value(Text(descending ? "D" : "A"));
        c->nHeadBmpNo = Value(descending ? 2LL : 1LL);
        xb::Array rows = data.array();
        // The current row and the selected rows are the same rows after the sort.
        Value current;
        std::vector<Value> chosen;
        if (g) {
            const long long at = number(g->nArrayAt.value(), 1);
            if (at >= 1 && at <= static_cast<long long>(rows.size())) current = rows[std::size_t(at - 1)];
            if (g->aSelected.value().isArray())
                for (const Value& mark : g->aSelected.value().array().items())
                    if (mark.isNumber() && mark.integer() >= 1 &&
                        mark.integer() <= static_cast<long long>(rows.size()))
                        chosen.push_back(rows[std::size_t(mark.integer() - 1)]);
        }
        const std::size_t element = std::size_t(std::max(1LL, number(c->nColArray.value())));
        auto cell = [element](const Value& row) {
            return row.isArray() && element <= row.array().size() ? row.array()[element - 1] : row;
        };
        std::stable_sort(rows.items().begin(), rows.items().end(), [&](const Value& a, const Value& b) {
            return descending ? before(cell(b), cell(a)) : before(cell(a), cell(b));
        });
        if (g) {
            auto where = [&rows](const Value& row) -> long long {
                for (std::size_t i = 0; i < rows.size(); ++i)
                    if (rows[i].isArray() && row.isArray()
                            ? rows[i].array().items().data() == row.array().items().data()
                            : false)
                        return static_cast<long long>(i) + 1;
                return 0;
            };
            if (long long at = where(current)) {
                g->nArrayAt = Value(at);
                // The current row keeps its screen line, moved down as far as the rows below it
                // leave lines empty, so that the rows above it show; never below its own number.
                const long long lines = g->RowCount(), total = static_cast<long long>(rows.size());
                long long line = std::clamp(number(g->nRowSel.value(), 1), 1LL, lines);
                line = std::max(line, lines - (total - at));
                g->nRowSel = Value(std::max(1LL, std::min({line, at, lines})));
            }
            xb::Array marks;
            for (const Value& row : chosen)
                if (long long at = where(row)) marks.append(Value(at));
            if (!chosen.empty()) g->aSelected = Value(marks);
            g->Refresh(Value(false));
        }
        return Value(true);
    });
    // SEEKONARRAY(oBrw, aData, cText): the first row whose text in the sorted column begins with
    // the text, whatever the case.
    rt.function("SEEKONARRAY", [](const Value& grid, const Value& data, const Text& text) -> Value {
        TXBrowse* g = gridArg(grid);
        if (!g || !data.isArray()) return Value(false);
        TXBrwColumn* sorted = nullptr;
        for (long long i = 1; i <= g->columnCount() && !sorted; ++i)
            if (TXBrwColumn* c = g->column(i);
                c && c->cOrder.value().isText() && !c->cOrder.value().text().empty())
                sorted = c;
        if (!sorted) return Value(false);
        const std::size_t element = std::size_t(std::max(1LL, number(sorted->nColArray.value())));
        const Text wanted = upperText(text);
        xb::Array rows = data.array();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            Value v = rows[i].isArray() && element <= rows[i].array().size() ? rows[i].array()[element - 1]
                                                                             : rows[i];
            const Text shown = upperText(core::asText(v));
            if (shown.view().substr(0, wanted.size()) == wanted.view()) {
                g->nArrayAt = Value(static_cast<long long>(i + 1));
                return Value(true);
            }
        }
        return Value(false);
    });
    // GENMENUBLOCK(aCols, n): the column menu's block that shows or hides column n.
    rt.function("GENMENUBLOCK", [](const Value& cols, long long n) -> Value {
        return Value(xb::Block::native(
            [cols, n](Args) -> Value {
                if (!cols.isArray() || n < 1 || n > static_cast<long long>(cols.array().size()))
                    return Value();
                TXBrwColumn* c = columnArg(cols.array()[std::size_t(n - 1)]);
                if (!c) return Value();
                truth(c->lHide.value()) ? c->Show() : c->Hide();
                return Value();
            },
            "{|| If( aCols[ n ]:lHide, aCols[ n ]:Show(), aCols[ n ]:Hide() ) }", {cols}));
    });
    rt.function("FINFO1", [](const Value& col) -> Value {
        return Value(xb::Block::native(
            [col](Args) -> Value {
                TXBrwColumn* c = columnArg(col);
                return c ? c->cHeader.value() : Value();
            },
            "{|| oCol:cHeader }", {col}));
    });
    rt.function("FINFO2", [](const Value& col) -> Value {
        return Value(xb::Block::native(
            [col](Args) -> Value {
                TXBrwColumn* c = columnArg(col);
                return c ? Value(c->cellText()) : Value();
            },
            "{|| Eval( oCol:bStrData ) }", {col}));
    });
    rt.function("FINFO3", [](const Value& col, long long n) -> Value {
        return Value(xb::Block::native(
            [col, n](Args) -> Value {
                TXBrwColumn* c = columnArg(col);
                return c ? Value(nthLine(c->cellText(), n)) : Value();
            },
            "{|| ExtractLine( Eval( oCol:bStrData ), n ) }", {col}));
    });
    rt.function("FONTHEIGHT", [](const Value& grid, const Value& font) -> long long {
        Value f = font.isObject() ? font : (gridArg(grid) ? gridArg(grid)->oFont.value() : Value());
        Value h = f.isObject() ? f.object()->get(xb::runtime().symbol("hFont")) : Value();
        if (h.isNumber()) return fontCharHeight(h.integer());
        if (TXBrowse* g = gridArg(grid)) return fontCharHeight(windowFont(g->handle()));
        return 0;
    });
    // EXTRACTLINE(cText, @nFrom): the line from nFrom up to the next CR LF; nFrom moves past it.
    rt.function("EXTRACTLINE", [](const Text& text, xb::ByRef from) -> Text {
        const long long start = std::max(1LL, number(from.get(), 1));
        std::string_view v = text.view();
        if (std::size_t(start - 1) >= v.size()) {
            from.set(Value(static_cast<long long>(v.size()) + 1));
            return Text();
        }
        const std::size_t end = v.find("\r\n", std::size_t(start - 1));
        if (end == std::string_view::npos) {
            from.set(Value(static_cast<long long>(v.size()) + 1));
            return Text(v.substr(std::size_t(start - 1)));
        }
        from.set(Value(static_cast<long long>(end) + 3));
        return Text(v.substr(std::size_t(start - 1), end - std::size_t(start - 1)));
    });
    rt.function("EDITGETKEYDOWN", [](const Value& col, long long key) -> Value {
        TXBrwColumn* c = columnArg(col);
        return c ? editGetKeyDown(*c, key) : Value();
    });
}

} // namespace ui
