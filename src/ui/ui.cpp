#include "ui/ui.h"

#include "ui/window.h"

namespace ui {

void bindUi(xb::Runtime& rt) {
    bindWindow(rt);
}

} // namespace ui
