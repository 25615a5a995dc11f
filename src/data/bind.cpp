#include "data/bind.h"

#include "data/native_server.h"

namespace data {

void bindData(xb::Runtime& rt) {
    bindMsDataBase(rt);
    bindNativeServer(rt);
}

} // namespace data
