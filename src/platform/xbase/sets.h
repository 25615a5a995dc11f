// The SET values of the runtime, numbered as scripts pass them to Set(). Each is a value; the
// typed readers are what the runtime itself consults.
#pragma once

#include "platform/xbase/block.h"
#include "platform/xbase/value.h"

#include <array>
#include <map>

namespace xb {

enum SetId : int {
    SET_EXACT = 1,
    SET_FIXED = 2,
    SET_DECIMALS = 3,
    SET_DATEFORMAT = 4,
    SET_EPOCH = 5,
    SET_PATH = 6,
    SET_DEFAULT = 7,
    SET_EXCLUSIVE = 8,
    SET_SOFTSEEK = 9,
    SET_UNIQUE = 10,
    SET_DELETED = 11,
    SET_CANCEL = 12,
    SET_DEBUG = 13,
    SET_TYPEAHEAD = 14,
    SET_COLOR = 15,
    SET_CURSOR = 16,
    SET_CONSOLE = 17,
    SET_ALTERNATE = 18,
    SET_ALTFILE = 19,
    SET_DEVICE = 20,
    SET_EXTRA = 21,
    SET_EXTRAFILE = 22,
    SET_PRINTER = 23,
    SET_PRINTFILE = 24,
    SET_MARGIN = 25,
    SET_BELL = 26,
    SET_CONFIRM = 27,
    SET_ESCAPE = 28,
    SET_INSERT = 29,
    SET_EXIT = 30,
    SET_INTENSITY = 31,
    SET_SCOREBOARD = 32,
    SET_DELIMITERS = 33,
    SET_DELIMCHARS = 34,
    SET_WRAP = 35,
    SET_MESSAGE = 36,
    SET_MCENTER = 37,
    SET_SCROLLBREAK = 38,
    SET_OPTIMIZE = 39,
    SET_AUTOPEN = 41,
    SET_AUTORDER = 42,
    SET_AUTOSHARE = 43,
    SET_COUNT = 64,
};

class Sets {
public:
    Sets();
    Value& operator[](int id) { return values_.at(static_cast<std::size_t>(id)); }
    const Value& operator[](int id) const { return values_.at(static_cast<std::size_t>(id)); }
    static bool valid(int id) { return id >= 1 && id < SET_COUNT; }

    bool exact() const { return values_[SET_EXACT].isLogical() && values_[SET_EXACT].logical(); }
    bool fixed() const { return values_[SET_FIXED].isLogical() && values_[SET_FIXED].logical(); }
    int decimals() const { return static_cast<int>(values_[SET_DECIMALS].integer()); }
    Text dateFormat() const { return values_[SET_DATEFORMAT].text(); }
    int epoch() const { return static_cast<int>(values_[SET_EPOCH].integer()); }
    bool softSeek() const { return values_[SET_SOFTSEEK].isLogical() && values_[SET_SOFTSEEK].logical(); }
    bool deleted() const { return values_[SET_DELETED].isLogical() && values_[SET_DELETED].logical(); }
    bool exclusive() const { return values_[SET_EXCLUSIVE].isLogical() && values_[SET_EXCLUSIVE].logical(); }

    // Changes a value as Set() does: the old value, after checking the new one's type. Values of
    // the wrong type leave the setting as it was. Returns false for an unknown number.
    bool change(int id, const Value& value);

    // The set-key table: a key code's action, and the condition under which it applies.
    struct KeyAction {
        Block action;
        Block condition;
    };
    std::map<int, KeyAction> keys;

private:
    std::array<Value, SET_COUNT> values_;
};

} // namespace xb
