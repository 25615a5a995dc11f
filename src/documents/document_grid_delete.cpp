// Deleting a line of TDOCGRID.
#include "documents/document_grid.h"
#include "documents/not_built.h"

namespace documents {

using namespace xb;

Value TDocGrid::PreDelete(Value noAsk) {
    (void)noAsk;
    return notBuilt("TDOCGRID:PreDelete");
}

Value TDocGrid::Delete(Value statement) {
    (void)statement;
    return notBuilt("TDOCGRID:Delete");
}

Value TDocGrid::PostDelete(Value noAsk, Value keyCondition) {
    (void)noAsk;
    (void)keyCondition;
    return notBuilt("TDOCGRID:PostDelete");
}

} // namespace documents
