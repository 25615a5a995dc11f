// The one reader of saved object records (the form that windows, fonts and menus are saved in).
#pragma once

#include "platform/xbase/value.h"

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace ui {

using xb::Text;
using xb::Value;

// The entries of a record from its entry count on, each name with its value rebuilt: arrays and
// nested objects (through OREAD: class functions only) as the record holds them, logicals from
// ".T."/"T", numbers, texts and dates; entries of other kinds are left out. A record that ends
// before its lengths say is an error.
using SavedEntries = std::vector<std::pair<Text, Value>>;
SavedEntries readSavedEntries(const Text& fromCount, std::string_view operation);

// How OREAD gives a class's new object its entries, in place of assigning each member: for
// classes whose members stand for more than a value (a menu's items, an item's command id).
void finishReadObjects(std::string_view className,
                       std::function<void(const Value&, const SavedEntries&)> finish);

// The menus' way of taking their saved records (menu_record.cpp).
void bindMenuRecords();

// The part of a whole object record ("O", length, class name, ...) from its entry count on, once
// its class name is the one given (compared in upper case); otherwise an error.
Text savedBody(const Text& record, std::string_view className, std::string_view operation);

} // namespace ui
