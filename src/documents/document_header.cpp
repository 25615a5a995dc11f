// Creation, members, publication and script dispatch of TDOCENC.
#include "documents/document_header.h"

#include "documents/documents.h"
#include "documents/not_built.h"

namespace documents {

using namespace xb;

Value TDocEnc::New(Value title, Value varName, Value layoutFile) {
    (void)title;
    (void)varName;
    (void)layoutFile;
    return notBuilt("TDOCENC:New");
}

Value TDocEnc::Get(Value names) {
    (void)names;
    return notBuilt("TDOCENC:Get");
}

Value TDocEnc::Set(Value name, Value value) {
    (void)name;
    (void)value;
    return notBuilt("TDOCENC:Set");
}

Value TDocEnc::Add(Value name, Value value) {
    (void)name;
    (void)value;
    return notBuilt("TDOCENC:Add");
}

Value TDocEnc::IsDef(Value name) {
    (void)name;
    return notBuilt("TDOCENC:IsDef");
}

Value TDocEnc::GetValue(Value fields) {
    (void)fields;
    return notBuilt("TDOCENC:GetValue");
}

Value TDocEnc::SetValue(Value target, Value value) {
    (void)target;
    (void)value;
    return notBuilt("TDOCENC:SetValue");
}

Value TDocEnc::Prepare() {
    return notBuilt("TDOCENC:Prepare");
}

Value TDocEnc::SetScript(Value name) {
    (void)name;
    return notBuilt("TDOCENC:SetScript");
}

Value TDocEnc::RunScript(Value function, Value second, Value third) {
    (void)function;
    (void)second;
    (void)third;
    return notBuilt("TDOCENC:RunScript");
}

Value TDocEnc::IsFunction(Value name) {
    (void)name;
    return notBuilt("TDOCENC:IsFunction");
}

Value TDocEnc::Mensaje(Value text, Value title) {
    (void)text;
    (void)title;
    return notBuilt("TDOCENC:Mensaje");
}

Value TDocEnc::MensajeErr(Value text, Value title) {
    (void)text;
    (void)title;
    return notBuilt("TDOCENC:MensajeErr");
}

Value TDocEnc::SetMsg(Value text) {
    (void)text;
    return notBuilt("TDOCENC:SetMsg");
}

Value TDocEnc::ONCLOSE() {
    return notBuilt("TDOCENC:ONCLOSE");
}

Value TDocEnc::Inspect() {
    return notBuilt("TDOCENC:Inspect");
}

Value TDocEnc::KillForms() {
    return notBuilt("TDOCENC:KillForms");
}

Value TDocEnc::HandleEvent(Args args) {
    (void)args;
    return notBuilt("TDOCENC:HandleEvent");
}

Array& documentList() {
    static Array list;
    (void)notBuilt("documentList");
    return list;
}

Value TDocEnc::otherMessage(Symbol* message, Args args) {
    (void)message;
    (void)args;
    return notBuilt("TDOCENC:otherMessage");
}

void bindHeaderFunctions(Runtime&) {}

} // namespace documents
