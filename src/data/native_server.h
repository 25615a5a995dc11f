// The one native server connection (oVx:oMySqlCon), its saved settings (MYSQL.MEM) and the list
// of database objects on it.
#pragma once

#include "data/ms_database.h"

namespace data {

// MYSQLSTART: makes sure the server connection is open; whether it is.
bool mysqlStart(bool autoError);
// MYOPENDATABASE: the database object of a database (or of a table's data source); NIL on failure.
xb::Value openDatabase(xb::Text name, bool byTable, const xb::Value& server, bool select);
// MYCLOSEDATABASE: ends the first cached database whose name begins with the name.
bool closeDatabase(xb::Text name, bool remove);
// MYSQLCLOSEALL: ends every database object and empties the list.
void closeAllDatabases();

void bindNativeServer(xb::Runtime& runtime);
void bindConnectionRegistry(xb::Runtime& runtime);

} // namespace data
