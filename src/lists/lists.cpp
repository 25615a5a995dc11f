/*
 * Binds the module's script classes and functions to the runtime in one call, handing it to each
 * part's binder in turn.
 */
#include "lists/lists.h"

#include "lists/dbf_browser.h"
#include "lists/list_browser.h"
#include "lists/list_definition.h"
#include "lists/paged_lookup.h"
#include "lists/quick_editor.h"

namespace lists {

void bindLists(xb::Runtime& rt) {
    bindBitmapPaths(rt);
    bindListDefinition(rt);
    bindListBrowser(rt);
    bindQuickEditor(rt);
    bindDbfBrowser(rt);
    bindPagedLookup(rt);
}

} // namespace lists
