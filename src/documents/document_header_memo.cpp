// Memo, attachments, locks, printing and the document as a lookup (SetExport, RunExport) of
// TDOCENC.
#include "core/upcalls.h"
#include "data/table.h"
#include "data/values.h"
#include "documents/calls.h"
#include "documents/document_column.h"
#include "documents/document_header.h"
#include "documents/settings.h"
#include "forms/objects.h"
#include "platform/xbase/array.h"
#include "script/runner.h"

#include <utility>

namespace documents {

using namespace xb;

namespace {

Text expanded(const Value& title) {
    if (!core::upcall::defined("GETFROMVAR")) return textOf(title);
    return textOf(data::call("GETFROMVAR", {title}));
}

Class* classOf(const Value& v) {
    return v.isObject() ? v.object()->klass() : nullptr;
}

} // namespace

// SetMemo(cField, cTitle, ...): the document's long description is kept under the number its
// field holds.
Value TDocEnc::SetMemo(const Value& field, Value title, Value u3, Value u4, Value u5, Value u6) {
    const Text name = textOf(field).trimmed().upper();
    if (name.empty() || !hasMember(runtime().symbol(name.view()))) {
        core::upcall::showError("Campo " + textOf(field).trimmed() + " no existe", Text("SetMemo()"));
        return Value(false);
    }
    if (!title.isText()) title = Value("Descripción Amplia"_t);
    aMemo = Value(Array{Value(name), Value(expanded(title)), std::move(u3), std::move(u4), std::move(u5),
                        std::move(u6), columnMember(name), Value(Text()), Value(Text())});
    return Value(true);
}

Value TDocEnc::EditMemo() {
    oEditMemo = data::call("_VXMEMOEDIT", {Value(this), oEditMemo(), oDlg()});
    return oEditMemo();
}

// SetAdjuntos(cField, cTitle, cTable): the files attached to the document are kept under the
// number its field holds.
Value TDocEnc::SetAdjuntos(const Value& field, Value title, const Value& table) {
    const Text name = textOf(field).trimmed().upper();
    if (name.empty() || !hasMember(runtime().symbol(name.view()))) {
        core::upcall::showError("Campo " + textOf(field).trimmed() + " No Existe", Text("SetAdjuntos()"));
        return Value(false);
    }
    if (!title.isText()) title = Value(headerMessage("Asociar Archivos Adjuntos", 9));
    cFieldFile = Value(name);
    cTitleFile = Value(expanded(title));
    attachmentTable = table.isText() ? table.text() : textOf(vx::cTableVxFile.get());
    nFileMain = columnMember(name);
    return Value(true);
}

// EditFile(): the installation's attachment window (VXFILEEMPMAIN) over the document's number;
// what it answers is the number from then on.
Value TDocEnc::EditFile() {
    const bool browsing = option() == 0 || option() == 2;
    Value answer = script::runInstallationScript("VXFILEEMPMAIN",
                                                 {nFileMain(), cTitleFile(), Value(attachmentTable),
                                                  Value(browsing), Value(), Value(), Value(), Value(this)});
    if (answer.isNumber()) nFileMain = answer;
    return nFileMain();
}

// CTOMEMO(...): the document as text, made by the installation's TDOCENCMEMO.
Value TDocEnc::CTOMEMO(Args args) {
    std::vector<Value> with{Value(this)};
    for (std::size_t i = 0; i < args.count(); ++i)
        with.push_back(args[i]);
    return script::runInstallationScript("TDOCENCMEMO", std::move(with));
}

// The write lock is held by a table object of its own, which loads and saves (that replace
// oTable) never end, and given back on that same object.
Value TDocEnc::LockTable() {
    if (auto* held = dynamic_cast<data::TTable*>(lockHolder.object()); held && held->lLock()) {
        lLock = Value(true);
        return lLock();
    }
    UnLockTable(); // a holder that lost its lock is ended
    Value table =
        data::call("OPENTABLE", {Value("SELECT * FROM " + textOf(cTable()).trimmed()), Value(false), oDb()});
    auto* t = dynamic_cast<data::TTable*>(table.object());
    if (!t) return Value(false);
    if (!t->LockTable()) {
        t->End(true);
        lLock = Value(false);
        return lLock();
    }
    lockHolder = table;
    lLock = Value(true);
    return lLock();
}

Value TDocEnc::UnLockTable() {
    Value held = std::exchange(lockHolder, Value());
    if (auto* t = dynamic_cast<data::TTable*>(held.object())) t->End(true); // ending it unlocks
    lLock = Value(false);
    return Value(true);
}

// Printer(...): the script's PRINTER function with the message's arguments.
Value TDocEnc::Printer(Args args) {
    return runFunctionOf(Text("PRINTER"), args);
}

// SetExport(oTarget, xExport, cImport): the document answers a lookup; xExport names the member
// (or is the block) whose value goes back to the target.
Value TDocEnc::SetExport(const Value& target, const Value& exportAs, Value import) {
    oExport = target;
    cExport = exportAs;
    if (import.isNil()) {
        Class* k = classOf(target);
        if (k && k->isKindOf("TXSCROLL"))
            import = sendIf(target, "GetField");
        else if (auto* column = objectAs<TDocGridCol>(target))
            import = column->cell(); // the current cell, not the value last accepted
        else if (understands(target, "VarGet"))
            import = send(target, "VarGet");
    }
    cImport = import;
    return Value(true);
}

// RunExport(): the value goes back to the target and the document closes.
Value TDocEnc::RunExport() {
    Ref<Object> hold(this);
    std::vector<Value> self{Value(this)};
    Value value = cExport().isBlock() ? cExport().block()(Args(self)) : joinedValues(cExport());
    Value target = oExport();
    Class* k = classOf(target);
    if (k && k->isKindOf("TXSCROLL")) {
        if (forms::alive(memberOf(target, "oBrw")) || forms::alive(memberOf(target, "oWnd")))
            sendIf(target, "Import", {cImport(), value});
    } else if (k && k->isKindOf("TDOCGRIDCOL")) {
        Value grid = memberOf(target, "oGrid");
        if (forms::alive(memberOf(grid, "oBrw"))) {
            Close();
            sendIf(target, "VarPut", {value});
            return value;
        }
    } else if (forms::alive(target)) {
        Close();
        sendIf(target, "VarPut", {value});
        sendIf(target, "Refresh");
        sendIf(target, "SetFocus");
        return value;
    }
    Close();
    return value;
}

} // namespace documents
