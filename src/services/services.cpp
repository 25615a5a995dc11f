#include "services/services.h"

namespace services {

void bindServices(xb::Runtime& rt) {
    bindRemotePool(rt);
    bindSupportTickets(rt);
    bindRemoteQueries(rt);
    bindInvoiceLibraries(rt);
}

} // namespace services
