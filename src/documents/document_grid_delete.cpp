// Deleting a line of TDOCGRID: the question, the statement (a DELETE, or the UPDATE that marks the
// line when cDeleteUpdate says how), the hooks and audit, and the line out of the rows shown and
// the full rows alike. The statement names one line by its key and touches one row at most.
#include "core/conversions.h"
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "core/value_text.h"
#include "data/values.h"
#include "documents/document_column.h"
#include "documents/document_grid.h"
#include "documents/document_grid_rows.h"
#include "documents/document_header.h"
#include "documents/settings.h"
#include "forms/objects.h"
#include "platform/kit/window.h"
#include "platform/xbase/array.h"
#include "script/runner.h"
#include "ui/xbrowse.h"

#include <algorithm>

namespace documents {

using namespace xb;
using data::call;
using data::isTrue;

namespace {

void audit(const Value& table, const Value& key, TDocGrid& g) {
    std::vector<Value> args{Value(Text("DELI")), Value(), table, key, Value(), Value(&g)};
    script::runInstallationScript("AUDITORIA", std::move(args));
}

long long currentRow(TDocGrid& g) {
    auto* b = objectAs<ui::TXBrowse>(g.oBrw());
    return b ? numberOf(b->nArrayAt.value(), 1) : 1;
}

Array shownRows(TDocGrid& g) {
    auto* b = objectAs<ui::TXBrowse>(g.oBrw());
    if (b && b->aArrayData.value().isArray()) return b->aArrayData.value().array();
    return g.aData().isArray() ? g.aData().array() : Array();
}

void removeAt(const Array& rows, long long at) {
    if (at >= 1 && at <= static_cast<long long>(rows.size()))
        rows.items().erase(rows.items().begin() + static_cast<std::ptrdiff_t>(at - 1));
}

// The field members, current and as loaded, take a full row's values.
void loadMembers(TDocGrid& g, const Array& row) {
    const Array names = g.aFieldGrid().isArray() ? g.aFieldGrid().array() : Array();
    for (std::size_t i = 0; i < names.size() && i < row.size(); ++i) {
        const Text name = textOf(names[i]).trimmed().upper();
        g.setMember(symbolOf(name), row[i]);
        g.setMember(symbolOf(name + "_"), row[i]);
    }
}

// The line to delete is the current one: its place, and its full row in the members.
bool takeLineToDelete(TDocGrid& g, ui::TXBrowse* browse) {
    const Array rows = shownRows(g);
    if (rows.empty()) return false;
    const long long row = std::clamp<long long>(currentRow(g), 1, static_cast<long long>(rows.size()));
    if (browse) browse->nArrayAt = Value(row);
    g.nArrayAt = Value(row); // the line's full row is found at its place first
    const Array query = g.aDataQuery().isArray() ? g.aDataQuery().array() : Array();
    if (row <= static_cast<long long>(query.size()) && query[row - 1].isArray())
        loadMembers(g, query[row - 1].array());
    return true;
}

// Whether the user agrees to delete the line, named by its item and key values (or by the text
// that bDataDel gives); the line's state is shown as "delete" meanwhile.
bool userAgreesToDelete(TDocGrid& g) {
    g.Skip(Value(0));
    Text text;
    if (const Text item = textOf(g.cItem()).trimmed(); !item.empty())
        text = core::asText(g.member(symbolOf(item))).trimmed();
    if (g.aCols().isArray())
        for (const Value& c : g.aCols().array())
            if (auto* col = objectAs<TDocGridCol>(c); col && isTrue(col->lPrimary()))
                text += (text.empty() ? Text() : Text(",")) +
                        core::asText(g.member(symbolOf(textOf(col->cField())))).trimmed();
    g.nOption = Value(4);
    if (const Text memo = memoField(g); !memo.empty() && g.aMemo().array().size() >= 9) {
        Array slots = g.aMemo().array();
        slots[6] = g.member(symbolOf(memo));
        slots[7] = Value(Text());
        slots[8] = Value(Text());
    }
    g.OpcSay();
    g.nOption = Value(0);
    if (const Value dataDel = g.bDataDel(); dataDel.isBlock())
        text = core::asText(dataDel.block()(Value(&g)));
    const Value yes = core::upcall::messageBox("MSGNOYES", textOf(g.cRegistro()) + ": " + text, "Eliminar");
    if (isTrue(yes)) return true;
    forms::sendIf(g.oBrw(), "SetFocus");
    return false;
}

} // namespace

Value TDocGrid::PreDelete(const Value& noAskValue) {
    Ref<TDocGrid> self(this);
    const bool noAsk = isTrue(noAskValue);
    auto* browse = objectAs<ui::TXBrowse>(oBrw());
    Ref<Object> holdBrowse(browse);
    if (!takeLineToDelete(*this, browse)) return Value(false);
    if (!noAsk && !userAgreesToDelete(*this)) return Value(false);
    nOption = Value(4);
    Skip(Value(0));
    const Text table = textOf(cTable()).trimmed();
    const Text key = textOf(GetWhere(Value(), Value()));
    const Text condition = lineCondition(*this);
    const Text update = textOf(cDeleteUpdate()).trimmed();
    const Text statement = update.empty()
                               ? "DELETE FROM " + table + " WHERE " + condition + " LIMIT 1"
                               : "UPDATE " + table + " SET " + update + " WHERE " + condition + " LIMIT 1";
    if (!textOf(cPreDelete()).trimmed().empty() &&
        !isTrue(RunScript(cPreDelete(), Value(statement), Value()))) {
        nOption = Value(0);
        return Value(false);
    }
    // The statement removes the line it names, and only it: a line gone meanwhile, or a
    // condition that names several different lines, is not deleted, and stays in the grid.
    if (const int named = linesNamed(*this, condition); named != 1) {
        nOption = Value(0);
        core::upcall::showError(condition, linesNamedProblem(named, table));
        forms::sendIf(oBrw(), "SetFocus");
        return Value(false);
    }
    if (!isTrue(Delete(Value(statement)))) {
        nOption = Value(0); // a refusing cDelete hook leaves the grid browsing, not stuck deleting
        return Value(false);
    }
    return Value(isTrue(PostDelete(Value(noAsk), Value(key))));
}

Value TDocGrid::Delete(const Value& statement) {
    Ref<TDocGrid> self(this);
    if (!textOf(cDelete()).trimmed().empty()) return RunScript(cDelete(), statement, Value());
    nOption = Value(0);
    kit::showWaitCursor();
    Value db = oDb().isObject() ? oDb() : call("GETODBC", {cTable()});
    const bool ok = db.isObject() && isTrue(forms::send(db, "Execute", {statement}));
    if (!ok) {
        core::upcall::showError("Registro no Pudo ser Eliminado", Text());
        return Value(false);
    }
    if (TDocEnc* head = headOf(*this)) head->BtnCancelOff();
    return Value(true);
}

Value TDocGrid::PostDelete(const Value&, const Value& keyCondition) {
    Ref<TDocGrid> self(this);
    if (const Text memo = memoField(*this); !memo.empty()) {
        const Value number = member(symbolOf(memo));
        if (!core::isEmpty(number)) {
            const Value memoTable = vx::cVxMemo.value();
            call("SQLDELETE",
                 {memoTable, Value("MEM_NUMERO" + core::comparison("=", number)), Value(), oDb()});
            audit(memoTable, number, *this);
        }
    }
    audit(cTable(), keyCondition, *this);

    // The line leaves the rows shown and its own full row, found by its key.
    auto* browse = objectAs<ui::TXBrowse>(oBrw());
    Ref<Object> holdBrowse(browse);
    const long long shown = currentRow(*this);
    const long long full = savedRowPosition(*this);
    const Array rows = shownRows(*this);
    removeAt(rows, shown);
    if (aData().isArray() && !(aData().array() == rows) && aData().array().size() > rows.size())
        removeAt(aData().array(), shown);
    if (aDataQuery().isArray()) removeAt(aDataQuery().array(), full);
    const long long count = static_cast<long long>(rows.size());
    if (browse) {
        browse->nArrayAt = Value(std::clamp<long long>(shown, 1, std::max<long long>(count, 1)));
        browse->nRowSel = Value(
            std::clamp<long long>(numberOf(browse->nRowSel.value(), 1), 1, std::max<long long>(count, 1)));
    }
    if (!textOf(cPostDelete()).trimmed().empty() && !isTrue(RunScript(cPostDelete(), Value(), Value())))
        return Value(false);
    if (count == 0 && isTrue(lInc(), true)) {
        NewItem(Value(true));
        nOption = Value(1);
        AdjustBtn(Value(true));
    } else {
        nOption = Value(0);
        Change(Value());
        if (browse) browse->Refresh(Value(true));
    }
    CalCols();
    if (!textOf(cTotal()).trimmed().empty()) RunScript(cTotal(), Value(), Value());
    ShowTotal();
    if (TDocEnc* head = headOf(*this)) head->BtnCancelOff();
    return Value(true);
}

} // namespace documents
