#include "ui/menu.h"
namespace ui {
void bindC5Menus(xb::Runtime&) {}
}
