// Saving, cancelling and deleting a document of TDOCENC.
#include "documents/document_header.h"
#include "documents/not_built.h"

namespace documents {

using namespace xb;

Value TDocEnc::Presave(Value save) {
    (void)save;
    return notBuilt("TDOCENC:Presave");
}

Value TDocEnc::Save() {
    return notBuilt("TDOCENC:Save");
}

Value TDocEnc::ValUnique(Value value, Value field, Value showMessage, Value message) {
    (void)value;
    (void)field;
    (void)showMessage;
    (void)message;
    return notBuilt("TDOCENC:ValUnique");
}

Value TDocEnc::ChkIntRef() {
    return notBuilt("TDOCENC:ChkIntRef");
}

Value TDocEnc::Cancel(Value run) {
    (void)run;
    return notBuilt("TDOCENC:Cancel");
}

Value TDocEnc::PreDelete() {
    return notBuilt("TDOCENC:PreDelete");
}

Value TDocEnc::Delete() {
    return notBuilt("TDOCENC:Delete");
}

} // namespace documents
