// What the field grid's two files share: the slots of a row of aData and a few small readings.
#pragma once

#include "platform/xbase/error.h"
#include "platform/xbase/runtime.h"

namespace forms::fieldgrid {

enum Slot : std::size_t {
    sField = 1,
    sLabel,
    sValue,
    sType,
    sWhen,
    sValid,
    sRefer,
    sAction,
    sUsed,
    sPicture,
    sMessage,
    sError,
    sChecked,
    sRepeat = 15,
    sDefault = 19,
    sFlag = 20,
    sCount = 20
};

using xb::quietly;

long long number(const xb::Value& v, long long fallback = 0);
// A block that always answers the same value, shown as `text`.
xb::Value constant(const xb::Value& answer, const char* text);
// "Si" or "No".
xb::Value shownLogical(const xb::Value& v);
// The one-line text of an error object.
xb::Text errorText(const xb::Value& error);
// An expression of the field's row that raised, shown with the field and the error.
void showExpressionError(const xb::Text& field, const xb::Text& expression, const xb::Value& error);
// A text compiled into a block (BLOQUECOD); NIL when it does not compile.
xb::Value compiled(const xb::Text& code);
xb::Text replaced(const xb::Text& text, std::string_view what, std::string_view with);

} // namespace forms::fieldgrid
