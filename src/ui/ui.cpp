#include "ui/ui.h"

#include "ui/bmp_get.h"
#include "ui/button.h"
#include "ui/control.h"
#include "ui/dialog.h"
#include "ui/font.h"
#include "ui/get.h"
#include "ui/kit_objects.h"
#include "ui/message_boxes.h"
#include "ui/meter.h"
#include "ui/multi_get.h"
#include "ui/rich_edit.h"
#include "ui/say.h"
#include "ui/scroll_bar.h"
#include "ui/scroll_window.h"
#include "ui/window.h"

namespace ui {

void bindUi(xb::Runtime& rt) {
    bindWindow(rt);
    bindFont(rt);
    bindControl(rt);
    bindDialog(rt);
    bindButton(rt);
    bindSay(rt);
    bindGet(rt);
    bindBmpGet(rt);
    bindKitObjects(rt);
    bindScrollBar(rt);
    bindScrollWindow(rt);
    bindMeter(rt);
    bindMessageBoxes(rt);
    bindMultiGet(rt);
    bindRichEdit(rt);
}

} // namespace ui
