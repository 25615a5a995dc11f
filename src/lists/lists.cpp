#include "lists/lists.h"

#include "lists/list_definition.h"
#include "lists/paged_lookup.h"

namespace lists {

void bindLists(xb::Runtime& rt) {
    bindBitmapPaths(rt);
    bindListDefinition(rt);
    bindPagedLookup(rt);
}

} // namespace lists
