/*
 * Hands one runtime to the bind function of each service area in turn; the includes besides
 * services.h bring in the five that it does not declare, such as bindStoreTables and
 * bindUpdateNotice.
 */
#include "services/services.h"

#include "services/component_fetch.h"
#include "services/file_store.h"
#include "services/update_notice.h"

namespace services {

void bindServices(xb::Runtime& rt) {
    bindRemotePool(rt);
    bindStoreTables(rt);
    bindPageRestore(rt);
    bindPageUpload(rt);
    bindSupportTickets(rt);
    bindRemoteQueries(rt);
    bindComponentFetch(rt);
    bindWebDownloads(rt);
    bindStoreInsert(rt);
    bindUpdateUploadForm(rt);
    bindUpdateNotice(rt);
    bindUpdateDownload(rt);
    bindUpdateDownloadForm(rt);
    bindCustomizations(rt);
    bindCustomizationsWindow(rt);
    bindInvoiceLibraries(rt);
    bindWebcam(rt);
}

} // namespace services
