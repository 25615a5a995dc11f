#include "services/services.h"

#include "services/file_store.h"

namespace services {

void bindServices(xb::Runtime& rt) {
    bindRemotePool(rt);
    bindStoreTables(rt);
    bindPageRestore(rt);
    bindPageUpload(rt);
    bindUpdateDownload(rt);
    bindUpdateDownloadForm(rt);
    bindCustomizations(rt);
    bindCustomizationsWindow(rt);
    bindInvoiceLibraries(rt);
}

} // namespace services
