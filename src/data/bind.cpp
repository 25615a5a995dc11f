#include "data/bind.h"

#include "data/native_server.h"
#include "data/todbc.h"

namespace data {

void bindData(xb::Runtime& rt) {
    bindMsDataBase(rt);
    bindNativeServer(rt);
    bindOdbc(rt);
    bindConnectionRegistry(rt);
}

} // namespace data
