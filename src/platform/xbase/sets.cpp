/*
 * Gives each named SET number its start value and guards later changes by type. The constructor
 * fills the slots; change() then picks the rule for a number through kindOf and either stores the
 * new value or leaves the slot alone. decimals(), epoch() and dateFormat() read their slots
 * without a type check, so they count on start values and changes of the right type.
 */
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

namespace {

enum class Kind { Logical, Number, Text, Any };

Kind kindOf(int id) {
    switch (id) {
    case SET_DECIMALS:
    case SET_EPOCH:
    case SET_TYPEAHEAD:
    case SET_CURSOR:
    case SET_MARGIN:
    case SET_MESSAGE:
    case SET_AUTORDER:
    case SET_AUTOSHARE:
        return Kind::Number;
    case SET_DATEFORMAT:
    case SET_PATH:
    case SET_DEFAULT:
    case SET_COLOR:
    case SET_DEVICE:
    case SET_DELIMCHARS:
        return Kind::Text;
    case SET_ALTFILE:
    case SET_EXTRAFILE:
    case SET_PRINTFILE:
        return Kind::Any;
    // Numbers without a name, such as 40, land here too. A new setting that holds a number or text
    // needs its own case above, or change() takes only logicals and ON/OFF for it.
    default:
        return Kind::Logical;
    }
}

} // namespace

bool Sets::change(int id, const Value& value) {
    if (!valid(id)) return false;
    // A by-reference argument is followed first, so the slot gets the variable's value and not a
    // link to the variable.
    const Value& v = value.deref();
    Value& slot = values_[static_cast<std::size_t>(id)];
    switch (kindOf(id)) {
    case Kind::Logical:
        // ON and OFF may come as text, as the SET commands write them.
        if (v.isLogical())
            slot = v;
        else if (v.isText()) {
            Text t = v.text().trimmed().upper();
            if (t == "ON")
                slot = true;
            else if (t == "OFF")
                slot = false;
        }
        break;
    case Kind::Number:
        if (v.isNumber()) slot = Value(v.integer());
        break;
    case Kind::Text:
        if (v.isText()) slot = v;
        break;
    case Kind::Any:
        slot = v;
        break;
    }
    // True says only that the number is valid: change(SET_DECIMALS, "x") returns true and leaves
    // the old value in place.
    return true;
}

} // namespace xb
