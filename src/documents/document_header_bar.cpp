// The bar, its buttons and the keys of TDOCENC.
#include "documents/document_header.h"
#include "documents/documents.h"
#include "documents/not_built.h"

namespace documents {

using namespace xb;

Value TDocEnc::PutBar() {
    return notBuilt("TDOCENC:PutBar");
}

Value TDocEnc::BtnPaint() {
    return notBuilt("TDOCENC:BtnPaint");
}

Value TDocEnc::AddBtn(Value bitmap, Value tooltip, Value when, Value action, Value letter, Value u6,
                      Value chord, Value u8) {
    (void)bitmap;
    (void)tooltip;
    (void)when;
    (void)action;
    (void)letter;
    (void)u6;
    (void)chord;
    (void)u8;
    return notBuilt("TDOCENC:AddBtn");
}

Value TDocEnc::AddBtnEdit(Value bitmap, Value tooltip, Value when, Value action, Value letter, Value u6,
                          Value chord, Value u8) {
    (void)bitmap;
    (void)tooltip;
    (void)when;
    (void)action;
    (void)letter;
    (void)u6;
    (void)chord;
    (void)u8;
    return notBuilt("TDOCENC:AddBtnEdit");
}

Value TDocEnc::BtnSetMnu(Value name, Value u2, Value u3, Value u4, Value u5) {
    (void)name;
    (void)u2;
    (void)u3;
    (void)u4;
    (void)u5;
    return notBuilt("TDOCENC:BtnSetMnu");
}

Value TDocEnc::BtnCancelOff() {
    return notBuilt("TDOCENC:BtnCancelOff");
}

Value TDocEnc::RefreshBtn1(Value names) {
    (void)names;
    return notBuilt("TDOCENC:RefreshBtn1");
}

Value TDocEnc::SetKey(Value key, Value action) {
    (void)key;
    (void)action;
    return notBuilt("TDOCENC:SetKey");
}

Value TDocEnc::RunKey(Value key) {
    (void)key;
    return notBuilt("TDOCENC:RunKey");
}

void bindHeaderBarFunctions(Runtime&) {}

} // namespace documents
