#include "services/services.h"

namespace services {

void bindServices(xb::Runtime& rt) {
    bindRemotePool(rt);
    bindInvoiceLibraries(rt);
}

} // namespace services
