// The service link (update server, customizations, support tickets, remote queries), the
// electronic-invoice bindings and the webcam: what scripts reach of them.
#pragma once

#include "platform/xbase/runtime.h"

namespace services {

void bindServices(xb::Runtime& runtime);

void bindRemotePool(xb::Runtime& runtime);
// VXREGSOPSERVER: the support tickets to the support server.
void bindSupportTickets(xb::Runtime& runtime);
// VXSERVERGETDATA, VXSERVERGETCURSOR: a script's own query on the update server.
void bindRemoteQueries(xb::Runtime& runtime);
// HTTP downloads from the update server's web space.
void bindWebDownloads(xb::Runtime& runtime);
// AADDSTD, into the packed standard-file stores.
void bindStoreInsert(xb::Runtime& runtime);
// VXSRVUPDATE and its UPDATE_ functions: the upload form.
void bindUpdateUploadForm(xb::Runtime& runtime);
// The update download form and its run; the customer's customizations and their window.
void bindUpdateDownload(xb::Runtime& runtime);
void bindUpdateDownloadForm(xb::Runtime& runtime);
void bindCustomizations(xb::Runtime& runtime);
void bindCustomizationsWindow(xb::Runtime& runtime);
// The electronic-invoice libraries' entries, one function each.
void bindInvoiceLibraries(xb::Runtime& runtime);
void bindWebcam(xb::Runtime& runtime);

} // namespace services
