#include "platform/xbase/sets.h"

namespace xb {

Sets::Sets() {
    values_[SET_EXACT] = false;
    values_[SET_FIXED] = false;
    values_[SET_DECIMALS] = 2;
    values_[SET_DATEFORMAT] = "mm/dd/yy";
    values_[SET_EPOCH] = 1900;
    values_[SET_PATH] = "";
    values_[SET_DEFAULT] = "";
    values_[SET_EXCLUSIVE] = true;
    values_[SET_SOFTSEEK] = false;
    values_[SET_UNIQUE] = false;
    values_[SET_DELETED] = false;
    values_[SET_CANCEL] = true;
    values_[SET_DEBUG] = false;
    values_[SET_TYPEAHEAD] = 50;
    values_[SET_COLOR] = "W/N,N/W,N/N,N/N,N/W";
    values_[SET_CURSOR] = 1;
    values_[SET_CONSOLE] = true;
    values_[SET_ALTERNATE] = false;
    values_[SET_ALTFILE] = "";
    values_[SET_DEVICE] = "SCREEN";
    values_[SET_EXTRA] = false;
    values_[SET_EXTRAFILE] = "";
    values_[SET_PRINTER] = false;
    values_[SET_PRINTFILE] = "";
    values_[SET_MARGIN] = 0;
    values_[SET_BELL] = false;
    values_[SET_CONFIRM] = false;
    values_[SET_ESCAPE] = true;
    values_[SET_INSERT] = false;
    values_[SET_EXIT] = false;
    values_[SET_INTENSITY] = true;
    values_[SET_SCOREBOARD] = true;
    values_[SET_DELIMITERS] = false;
    values_[SET_DELIMCHARS] = "::";
    values_[SET_WRAP] = false;
    values_[SET_MESSAGE] = 0;
    values_[SET_MCENTER] = false;
    values_[SET_SCROLLBREAK] = true;
    values_[SET_OPTIMIZE] = true;
    values_[SET_AUTOPEN] = true;
    values_[SET_AUTORDER] = 0;
    values_[SET_AUTOSHARE] = 0;
}

} // namespace xb
