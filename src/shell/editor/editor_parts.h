// What the script editor's files share: the window's state list, the editor's text and the
// steps that the bar, the keys and the functions scripts call have in common.
#pragma once

#include "data/values.h"
#include "forms/kept_block.h"
#include "forms/objects.h"
#include "platform/xbase/runtime.h"

namespace script {
class TScript;
}

namespace shell::editor {

// The names of the data layer and the forms that every file of the editor speaks in.
using namespace xb;
using data::call;
using data::isTrue;
using data::send;
using forms::Kept;
using forms::keptBlock;
using forms::memberOf;
using forms::sendIf;
using forms::setMemberOf;

// The editor window keeps its state in its Cargo, a list of 20 slots that scripts see too.
enum Slot : std::size_t {
    slOption = 1,      // 1 new, 2 view (read-only), 3 modify
    slName = 2,        // the script's name ("" for a new one)
    slExisting = 3,    // true unless the option is 1
    slCreatedText = 4, // the text the window was made with
    slEditor = 5,
    slIniFile = 6,     // the program's settings file
    slSaved = 7,       // set by a save, cleared by any change
    slOpeningText = 8, // to tell whether the text changed
    slNumLbx = 9,      // oVx:nNumLbx at opening
    slPostSave = 10,   // block run after every save
    slSaveScript = 11, // script run instead of the normal save
    slOption2 = 12,
    slTarget = 13,    // {text, table, field, condition} when a table's field is edited
    slSavedText = 14, // the text as last saved: a change back to it is no change
    slCount = 20
};

xb::Value slot(const xb::Value& window, Slot at);
void setSlot(const xb::Value& window, Slot at, const xb::Value& value);
xb::Text slotText(const xb::Value& window, Slot at);
long long slotNumber(const xb::Value& window, Slot at);

// The text the editor holds (CR LF line breaks).
xb::Text editorText(const xb::Value& editor);
void setEditorText(const xb::Value& editor, const xb::Text& text);
// Moves the editor's caret to the start of a line (from 1).
void moveToLine(const xb::Value& editor, long long line);
long long editorRow(const xb::Value& editor);
long long editorColumn(const xb::Value& editor);

// Folders with their closing backslash.
xb::Text sourceFolder();
xb::Text compiledFolder();
// The script table in use.
xb::Text scriptTable();
// "WHERE PRG_CODIGO=" + the escaped name.
xb::Text nameCondition(const xb::Text& name);
// The server's date (VXFECHASRV), else the working date.
xb::Value serverDate();
// Runs an installation hook when the installation has it; NIL otherwise.
xb::Value hook(const char* script, std::vector<xb::Value> args = {});
void writeFile(const xb::Text& file, const xb::Text& text);

// Compiles a text as the named script would be; "" when it compiles, else the error, with the
// line it stands on in `line`. When it compiles, `hidden` gets the note on its hidden functions.
xb::Text compileError(const xb::Text& name, const xb::Text& text, long long* line = nullptr,
                      xb::Text* hidden = nullptr);
// A note naming the functions of a compiled script, but its first (which runs by the script's
// name), that its calls never reach, since a system function of the same name answers them; ""
// when there are none.
xb::Text hiddenFunctionsNote(const script::TScript& s);

// The steps.
bool saveScript(const xb::Value& editor, const xb::Value& window, bool automatic);
bool saveAuto(const xb::Value& editor, const xb::Value& window);
bool generate(const xb::Text& name, const xb::Text& oldName, const xb::Text& text, const xb::Text& zxbFolder,
              const xb::Text& scrFolder);
bool runEdited(bool step, const xb::Value& editor, const xb::Text& name, const xb::Value& window,
               bool saveOnly);
void checkSyntax(const xb::Value& window, const xb::Value& editor);
bool checkExit(const xb::Value& window, const xb::Value& editor, long long option);
void traceRun(const xb::Value& window, const xb::Value& editor);
void openFind(const xb::Value& window, const xb::Value& editor, bool replace);
void editorBar(const xb::Value& window, const xb::Value& editor, long long option);
bool debugStep(const xb::Value& line, const xb::Value& editor, const xb::Value& window,
               const xb::Value& watch);
void closeDebugger();

void bindEditorWindow(xb::Runtime& runtime);
void bindSaving(xb::Runtime& runtime);
void bindRunning(xb::Runtime& runtime);
void bindFind(xb::Runtime& runtime);
void bindDebugger(xb::Runtime& runtime);

} // namespace shell::editor
