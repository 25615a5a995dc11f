#include "ui/ui.h"

#include "ui/font.h"
#include "ui/menu.h"
#include "ui/window.h"
#include "ui/window_menus.h"

namespace ui {

void bindUi(xb::Runtime& rt) {
    bindWindow(rt);
    bindFont(rt);
    bindWindowMenus(rt);
    bindMenus(rt);
}

} // namespace ui
