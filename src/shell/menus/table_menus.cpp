/*
 * Binds the table menus to one runtime by handing it to four binders in turn.
 */
#include "shell/menus/table_menus.h"

#include "shell/menus/menu_parts.h"

namespace shell {

void bindTableMenus(xb::Runtime& runtime) {
    menus::bindMenuGroups(runtime);
    menus::bindAllowedHours(runtime);
    menus::bindMainMenu(runtime);
    menus::bindMainButtonBar(runtime);
}

} // namespace shell
