// The login and the user table: GETUSUARIO asks the user in for the session through a modal edit
// form, VALIDUSUARIO hands the typed name and password to the installation's check, and
// OPE_NOMBRE, OPE_CARGO and OPE_CLAVE read a user's columns, unscrambled where the row is.
#pragma once

#include "platform/xbase/runtime.h"

namespace shell::login {

// A column of a user's row (VXUSUARIOS by OPE_NUMERO), unscrambled when the row's OPE_ENCRIP is
// true; NIL when the row cannot be read or the column is no plain column name.
xb::Value userColumn(const xb::Value& user, const xb::Text& column);

void bindLoginForm(xb::Runtime& runtime);   // GETUSUARIO, VALIDUSUARIO
void bindUserColumns(xb::Runtime& runtime); // OPE_NOMBRE, OPE_CARGO, OPE_CLAVE

inline void bindLogin(xb::Runtime& runtime) {
    bindLoginForm(runtime);
    bindUserColumns(runtime);
}

} // namespace shell::login
