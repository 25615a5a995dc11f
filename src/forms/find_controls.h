// Search by example over the column controls of a form (an edit form's, a document's): each
// column's control "O" + name is emptied (a combo box offers an empty item last), its when opens
// and its valid becomes the form's search block. The rows kept (the form's aFind) hold what is
// given back when the search ends: {field, control name, control, valid, when, value, items, 0}.
#pragma once

#include "forms/own_members.h"

#include <functional>
#include <vector>

namespace forms {

enum FindSlot : std::size_t { fField = 1, fName, fControl, fValid, fWhen, fValue, fItems, fSpare };

using SearchBlock = std::function<xb::Value(const xb::Value& control, const xb::Text& column)>;

xb::Array emptyForFind(OwnMembers& form, const std::vector<xb::Text>& columns,
                       const SearchBlock& searchBlock);
// Each control of the rows takes its own valid, when and items back.
void restoreFromFind(const xb::Array& rows);

} // namespace forms
