// What the pieces of the windowed start-up share: the data-source roles and the engine, the
// marker files, the main window, the start dialog, the connection check and the running system.
#pragma once

#include "core/upcalls.h"
#include "platform/xbase/runtime.h"
#include "platform/xbase/send_if.h"

#include <string_view>
#include <vector>

namespace shell::start {

// The engine an installation speaks, from its data sources: the type of the first entry when it
// names one of ours, else the first later entry whose type does. User names, passwords and the
// other fields never decide.
struct Engine {
    xb::Text typeBD; // "", "ADS", "MYSQL" or "MSSQL"
    xb::Text rdd;    // "ADS" for ADS, else "DBFCDX"
};
Engine chooseEngine(const xb::Array& sources);

// The database an entry stands for: its DATABASE field, else its section name (sections are named
// after their databases).
xb::Text databaseOf(const xb::Value& entry);
xb::Text typeOf(const xb::Value& entry);

// Marker files in the installation folder: NAME.chk for a data source that was checked.
bool markerExists(const xb::Text& dataSource);
void writeMarker(const xb::Text& dataSource, const xb::Text& text);
void eraseMarker(const xb::Text& dataSource);
// "Revisado " with the date and the time, as start-up writes it.
xb::Text checkedText(const char* spanish = "Revisado ", int number = 124);

// XBUILDMENU: the frame's first menu, one exit item. XBUILDBAR: its button bar (oVx:oBar).
xb::Value firstMenu();
void buttonBar();
// The main window: frame, menu, bar, status bar, wallpaper; runs until the frame closes.
void openMainWindow(const xb::Text& argument);
// The second half of start-up, inside the frame's on-init.
void runStartDialog(const xb::Text& argument);
// The connections and the dictionary (VXINI); true when start-up may go on.
bool checkConnections(const xb::Text& argument);
// Menus, start scripts, login and the first application (VXMAIN).
void runSystem(const xb::Text& argument);

// The progress text of the start dialog, when it is open.
void progress(const xb::Text& text);
// The message in the installation's language.
xb::Text message(const char* spanish, int number);
using core::upcall::callIfDefined;
using xb::sendIf;
// An installation's script: its result, NIL when the installation has none.
xb::Value script(std::string_view name, std::vector<xb::Value> args = {});
bool isTrue(const xb::Value& v);
bool isFalse(const xb::Value& v);

// SALIR(, lAsk) from C++: returns only when the user declined.
void salir(bool ask);

void bindStart(xb::Runtime& runtime);

} // namespace shell::start
