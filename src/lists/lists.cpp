#include "lists/lists.h"

#include "lists/dbf_browser.h"
#include "lists/list_definition.h"

namespace lists {

void bindLists(xb::Runtime& rt) {
    bindBitmapPaths(rt);
    bindListDefinition(rt);
    bindDbfBrowser(rt);
}

} // namespace lists
