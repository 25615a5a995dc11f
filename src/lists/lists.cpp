#include "lists/lists.h"

#include "lists/list_browser.h"
#include "lists/list_definition.h"

namespace lists {

void bindLists(xb::Runtime& rt) {
    bindBitmapPaths(rt);
    bindListDefinition(rt);
    bindListBrowser(rt);
}

} // namespace lists
