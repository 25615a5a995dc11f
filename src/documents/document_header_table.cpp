// The table, loading a document and its numbering of TDOCENC.
#include "documents/document_header.h"
#include "documents/not_built.h"

namespace documents {

using namespace xb;

Value TDocEnc::SetTable(Value table, Value primary, Value where, Value u4, Value join, Value connection,
                        Value orderBy, Value last) {
    (void)table;
    (void)primary;
    (void)where;
    (void)u4;
    (void)join;
    (void)connection;
    (void)orderBy;
    (void)last;
    return notBuilt("TDOCENC:SetTable");
}

Value TDocEnc::SetScope(Value scope, Value scopeF) {
    (void)scope;
    (void)scopeF;
    return notBuilt("TDOCENC:SetScope");
}

Value TDocEnc::GetWhere(Value fields) {
    (void)fields;
    return notBuilt("TDOCENC:GetWhere");
}

Value TDocEnc::GetMax(Value field, Value where) {
    (void)field;
    (void)where;
    return notBuilt("TDOCENC:GetMax");
}

Value TDocEnc::LoadData(Value option, Value u2, Value u3, Value where) {
    (void)option;
    (void)u2;
    (void)u3;
    (void)where;
    return notBuilt("TDOCENC:LoadData");
}

Value TDocEnc::UpDateFromTable() {
    return notBuilt("TDOCENC:UpDateFromTable");
}

Value TDocEnc::SeekTable(Value table, Value control, Value field, Value value, Value fieldGet, Value say,
                         Value andWhere) {
    (void)table;
    (void)control;
    (void)field;
    (void)value;
    (void)fieldGet;
    (void)say;
    (void)andWhere;
    return notBuilt("TDOCENC:SeekTable");
}

Value TDocEnc::Repeat(Value field) {
    (void)field;
    return notBuilt("TDOCENC:Repeat");
}

Value TDocEnc::RunRepeat() {
    return notBuilt("TDOCENC:RunRepeat");
}

Value TDocEnc::SetIncremental(Value field, Value where, Value minimum) {
    (void)field;
    (void)where;
    (void)minimum;
    return notBuilt("TDOCENC:SetIncremental");
}

Value TDocEnc::BuildIncremental(Value field, Value where, Value minimum) {
    (void)field;
    (void)where;
    (void)minimum;
    return notBuilt("TDOCENC:BuildIncremental");
}

} // namespace documents
