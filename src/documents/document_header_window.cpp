// The window, activation, focus, layout and closing of TDOCENC.
#include "documents/document_header.h"
#include "documents/not_built.h"

namespace documents {

using namespace xb;

Value TDocEnc::Windows(Value top, Value left, Value height, Value width) {
    (void)top;
    (void)left;
    (void)height;
    (void)width;
    return notBuilt("TDOCENC:Windows");
}

Value TDocEnc::Activate(Value init, Value valid) {
    (void)init;
    (void)valid;
    return notBuilt("TDOCENC:Activate");
}

Value TDocEnc::GridEdit(Value table, Value linkHead, Value linkGrid, Value sql, Value scope, Value orderBy,
                        Value dialog) {
    (void)table;
    (void)linkHead;
    (void)linkGrid;
    (void)sql;
    (void)scope;
    (void)orderBy;
    (void)dialog;
    return notBuilt("TDOCENC:GridEdit");
}

Value TDocEnc::FindGet(Value dialog, Value grid) {
    (void)dialog;
    (void)grid;
    return notBuilt("TDOCENC:FindGet");
}

Value TDocEnc::SetFocusBtn(Value name) {
    (void)name;
    return notBuilt("TDOCENC:SetFocusBtn");
}

Value TDocEnc::GotFocus(Value noWindow) {
    (void)noWindow;
    return notBuilt("TDOCENC:GotFocus");
}

Value TDocEnc::LostFocus() {
    return notBuilt("TDOCENC:LostFocus");
}

Value TDocEnc::Say(Value row, Value col, Value text, Value clrText, Value clrPane, Value font, Value u7,
                   Value u8, Value align) {
    (void)row;
    (void)col;
    (void)text;
    (void)clrText;
    (void)clrPane;
    (void)font;
    (void)u7;
    (void)u8;
    (void)align;
    return notBuilt("TDOCENC:Say");
}

Value TDocEnc::ScrollGet(Value table, Value file, Value exclude, Value window, Value u5, Value font,
                         Value style) {
    (void)table;
    (void)file;
    (void)exclude;
    (void)window;
    (void)u5;
    (void)font;
    (void)style;
    return notBuilt("TDOCENC:ScrollGet");
}

Value TDocEnc::LinkEdit(Value form) {
    (void)form;
    return notBuilt("TDOCENC:LinkEdit");
}

Value TDocEnc::SETOPENSIZE(Value on) {
    (void)on;
    return notBuilt("TDOCENC:SETOPENSIZE");
}

Value TDocEnc::OPENSIZE() {
    return notBuilt("TDOCENC:OPENSIZE");
}

Value TDocEnc::SetColorBar(Value clrText, Value clrPane) {
    (void)clrText;
    (void)clrPane;
    return notBuilt("TDOCENC:SetColorBar");
}

Value TDocEnc::Close() {
    return notBuilt("TDOCENC:Close");
}

Value TDocEnc::End() {
    return notBuilt("TDOCENC:End");
}

} // namespace documents
