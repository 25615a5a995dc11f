// The service link (update server, customizations, support tickets, remote queries), the
// electronic-invoice bindings and the webcam: what scripts reach of them.
#pragma once

#include "platform/xbase/runtime.h"

namespace services {

void bindServices(xb::Runtime& runtime);

void bindRemotePool(xb::Runtime& runtime);
// HTTP downloads from the update server's web space.
void bindWebDownloads(xb::Runtime& runtime);
// AADDSTD, into the packed standard-file stores.
void bindStoreInsert(xb::Runtime& runtime);
// The electronic-invoice libraries' entries, one function each.
void bindInvoiceLibraries(xb::Runtime& runtime);

} // namespace services
