#include "ui/ui.h"

#include "ui/font.h"
#include "ui/kit_objects.h"
#include "ui/scroll_bar.h"
#include "ui/scroll_window.h"
#include "ui/window.h"

namespace ui {

void bindUi(xb::Runtime& rt) {
    bindWindow(rt);
    bindFont(rt);
    bindKitObjects(rt);
    bindScrollBar(rt);
    bindScrollWindow(rt);
}

} // namespace ui
