// Memo, attachments, locks and printing of TDOCENC.
#include "documents/document_header.h"
#include "documents/not_built.h"

namespace documents {

using namespace xb;

Value TDocEnc::SetMemo(Value field, Value title, Value u3, Value u4, Value u5, Value u6) {
    (void)field;
    (void)title;
    (void)u3;
    (void)u4;
    (void)u5;
    (void)u6;
    return notBuilt("TDOCENC:SetMemo");
}

Value TDocEnc::EditMemo() {
    return notBuilt("TDOCENC:EditMemo");
}

Value TDocEnc::SetAdjuntos(Value field, Value title, Value table) {
    (void)field;
    (void)title;
    (void)table;
    return notBuilt("TDOCENC:SetAdjuntos");
}

Value TDocEnc::EditFile() {
    return notBuilt("TDOCENC:EditFile");
}

Value TDocEnc::CTOMEMO(Args args) {
    (void)args;
    return notBuilt("TDOCENC:CTOMEMO");
}

Value TDocEnc::LockTable() {
    return notBuilt("TDOCENC:LockTable");
}

Value TDocEnc::UnLockTable() {
    return notBuilt("TDOCENC:UnLockTable");
}

Value TDocEnc::Printer(Args args) {
    (void)args;
    return notBuilt("TDOCENC:Printer");
}

Value TDocEnc::RunExport() {
    return notBuilt("TDOCENC:RunExport");
}

Value TDocEnc::SetExport(Value target, Value exportAs, Value import) {
    (void)target;
    (void)exportAs;
    (void)import;
    return notBuilt("TDOCENC:SetExport");
}

} // namespace documents
