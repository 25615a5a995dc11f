#include "ui/ui.h"

#include "ui/bitmap_button.h"
#include "ui/button.h"
#include "ui/button_bar.h"
#include "ui/control.h"
#include "ui/dialog.h"
#include "ui/folder.h"
#include "ui/font.h"
#include "ui/kit_objects.h"
#include "ui/labels_with_looks.h"
#include "ui/list_box.h"
#include "ui/mdi.h"
#include "ui/message_bar.h"
#include "ui/radio.h"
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
    bindKitObjects(rt);
    bindScrollBar(rt);
    bindScrollWindow(rt);
    bindMdi(rt);
    bindBitmapButtons(rt);
    bindButtonBar(rt);
    bindMessageBar(rt);
    bindFolder(rt);
    bindRadio(rt);
    bindListBox(rt);
    bindLabelsWithLooks(rt);
}

} // namespace ui
