// Moving through the documents, counting and finding them of TDOCENC.
#include "documents/document_header.h"
#include "documents/not_built.h"

namespace documents {

using namespace xb;

Value TDocEnc::Skip(Value rows) {
    (void)rows;
    return notBuilt("TDOCENC:Skip");
}

Value TDocEnc::Primero(Value last, Value where) {
    (void)last;
    (void)where;
    return notBuilt("TDOCENC:Primero");
}

Value TDocEnc::GetWhereMax(Value fields, Value where, Value max) {
    (void)fields;
    (void)where;
    (void)max;
    return notBuilt("TDOCENC:GetWhereMax");
}

Value TDocEnc::RECCOUNT(Value count) {
    (void)count;
    return notBuilt("TDOCENC:RECCOUNT");
}

Value TDocEnc::IsData() {
    return notBuilt("TDOCENC:IsData");
}

Value TDocEnc::Find() {
    return notBuilt("TDOCENC:Find");
}

Value TDocEnc::CancelFind() {
    return notBuilt("TDOCENC:CancelFind");
}

Value TDocEnc::ListBrw(Value where, Value fileBrw, Value title, Value u4, Value u5) {
    (void)where;
    (void)fileBrw;
    (void)title;
    (void)u4;
    (void)u5;
    return notBuilt("TDOCENC:ListBrw");
}

} // namespace documents
