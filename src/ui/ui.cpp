#include "ui/ui.h"

#include "ui/font.h"
#include "ui/window.h"

namespace ui {

void bindUi(xb::Runtime& rt) {
    bindWindow(rt);
    bindFont(rt);
}

} // namespace ui
