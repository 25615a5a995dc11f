// Secrets never reach an error report or a variable dump in the clear: a variable or member whose
// name speaks of a password, and any value equal to a password the settings object holds (its own
// password members and those of the data sources in oVx:aDsn), are written masked.
#pragma once

#include "platform/xbase/runtime.h"

#include <vector>

namespace core {

inline constexpr std::string_view maskedText = "********";

// Whether a variable or member name speaks of a password ("cPass_", "CLAVE", "cPwd" ...).
bool namesPassword(std::string_view name);

class Secrets {
public:
    // The passwords that oVx holds now.
    static Secrets fromSettings();
    // Adds the values of the private variables, at every call level, whose names speak of a
    // password, so that the same value passed on as an argument is masked too.
    Secrets withVariables() const;
    bool holds(const xb::Value& value) const;
    void add(const xb::Text& secret);

private:
    std::vector<xb::Text> secrets_;
};

} // namespace core

namespace core {

// A statement as it may be written to a log or shown: when it names a password (a column whose
// name speaks of one, IDENTIFIED BY, PASSWORD(), or a literal that is such a name, as a settings
// row's DAT_NAME), the body of every quoted literal is masked. An INSERT without a column list
// is masked unless the data layer can tell, quietly, that its table holds no password column;
// `connection` is the one the statement goes to, when the caller knows it.
xb::Text statementForLog(const xb::Text& statement, const xb::Value& connection = xb::Value());

} // namespace core
