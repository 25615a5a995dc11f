/*
 * Binds the document module into one runtime: the three classes first, then the four families of
 * functions its header lists.
 */
#include "documents/documents.h"

#include "documents/document_column.h"
#include "documents/document_grid.h"
#include "documents/document_header.h"

namespace documents {

void bindDocuments(xb::Runtime& rt) {
    bindDocumentHeader(rt);
    bindDocumentGrid(rt);
    bindDocumentColumn(rt);
    bindHeaderFunctions(rt);
    bindHeaderBarFunctions(rt);
    bindGridFunctions(rt);
    bindColumnFunctions(rt);
}

} // namespace documents
