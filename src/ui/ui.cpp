/*
 * Gathers the binders of the window and control modules behind one entry point. bindUi takes a
 * runtime and passes the same reference to one binder after another, so a host needs a single call
 * to have them bound. It keeps no state of its own and returns nothing.
 */
#include "ui/ui.h"

#include "ui/array_table.h"
#include "ui/bitmap_button.h"
#include "ui/bmp_get.h"
#include "ui/button.h"
#include "ui/button_bar.h"
#include "ui/calendar.h"
#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/control.h"
#include "ui/dialog.h"
#include "ui/folder.h"
#include "ui/font.h"
#include "ui/gantt.h"
#include "ui/get.h"
#include "ui/graph.h"
#include "ui/icon_group.h"
#include "ui/image.h"
#include "ui/kit_objects.h"
#include "ui/label.h"
#include "ui/labels_with_looks.h"
#include "ui/list_box.h"
#include "ui/mdi.h"
#include "ui/menu.h"
#include "ui/message_bar.h"
#include "ui/message_boxes.h"
#include "ui/meter.h"
#include "ui/multi_get.h"
#include "ui/radio.h"
#include "ui/rich_edit.h"
#include "ui/say.h"
#include "ui/scroll_bar.h"
#include "ui/scroll_window.h"
#include "ui/window.h"
#include "ui/window_menus.h"
#include "ui/xbrowse.h"

namespace ui {

// These five have no header in the list above, so they are declared here by hand. A signature that
// drifts from its definition still compiles here and shows up only when linking.
void bindToolsWindow(xb::Runtime& runtime);
void bindLongMessageBox(xb::Runtime& runtime); // MSGMEMO, MSGOBJ
void bindFormButtonBar(xb::Runtime& runtime);  // SETBOTBAR
void bindMainWindowFunction(xb::Runtime& runtime);
void bindColourLetters(xb::Runtime& runtime); // NGETFORERGB, NGETBACKRGB

// A new module needs its call added to this list: including its header alone binds nothing, and
// the compiler does not notice the omission.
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
    bindWindowMenus(rt);
    bindMenus(rt);
    bindMdi(rt);
    bindBitmapButtons(rt);
    bindButtonBar(rt);
    bindMessageBar(rt);
    bindFolder(rt);
    bindRadio(rt);
    bindListBox(rt);
    bindLabelsWithLooks(rt);
    bindImage(rt);
    bindComboBox(rt);
    bindCheckBox(rt);
    bindLabels(rt);
    bindCalendar(rt);
    bindGraph(rt);
    bindGantt(rt);
    bindIconGroup(rt);
    bindMainWindowFunction(rt);
    bindToolsWindow(rt);
    bindMultiGet(rt);
    bindRichEdit(rt);
    bindLongMessageBox(rt);
    bindFormButtonBar(rt);
    bindColourLetters(rt);
    bindXBrowse(rt);
    bindArrayTable(rt);
}

} // namespace ui
