// Help: the help file in force (oVx:cFileChm in oVx:cPathChm, with the topic oVx:cHelpTopic)
// opened with the desktop's opener, which shows a help file as the desktop shows such a file.
// Compiled help (".CHM") goes to the installation's script RUNCHM, and a rich-text help
// (oVx:cHelpRtf) to its script RTFHELP. The opener cannot be told a topic: it opens the file.
#include "core/upcalls.h"
#include "platform/host/path.h"
#include "platform/host/process.h"
#include "platform/xbase/convert.h"
#include "shell/system/settings.h"
#include "shell/system/system.h"

#include <utility>

namespace shell::system {

using namespace xb;

namespace {

Text textSetting(const xb::Setting<Value>& s) {
    const Value v = s.value();
    return v.isText() ? v.text().trimmed() : Text();
}

bool isCompiledHelp(const Text& file) {
    return file.upper().endsWith(".CHM");
}

// The help file in force with its folder.
Text helpFile() {
    Text file = textSetting(vx::cFileChm);
    if (file.empty() || file.find('\\') != Text::npos || file.find('/') != Text::npos) return file;
    return textSetting(vx::cPathChm) + file;
}

// Opens a help file; whether the opener was started on a file that is there.
bool openHelp(const Text& file) {
    if (file.empty() || !host::fileExists(file.view())) return false;
    return host::startDetached({"xdg-open", host::resolve(file.view())}) == 0;
}

// HELPTOPIC(xTopic, cFile): the help at a topic; .F. for compiled help, which HELPINDEX and the
// menus open, and when there is no help file.
bool helpTopic(const Value& topic, const Value& fileGiven) {
    (void)topic;
    const Text rtf = textSetting(vx::cHelpRtf);
    if (!rtf.empty()) {
        core::upcall::runScript("RTFHELP", {Value(rtf)});
        return true;
    }
    Text file = fileGiven.isText() ? fileGiven.text().trimmed() : Text();
    if (file.empty()) file = helpFile();
    if (isCompiledHelp(file)) return false;
    if (file.empty() || !host::fileExists(file.view())) {
        core::upcall::messageBox("MSGSTOP", "No Help file available"_t, " Attention"_t);
        return false;
    }
    return openHelp(file);
}

// HELPINDEX(): the help file's contents.
bool helpIndex() {
    const Text file = helpFile();
    if (isCompiledHelp(file)) {
        core::upcall::runScript("RUNCHM", {Value(file)});
        return true;
    }
    return openHelp(file);
}

// WINHELP(cFile, nCommand, xData), SPWINHELP and SPWINHELPC(hWnd, cFile, nCommand, xData).
bool winHelp(const Value& file, const Value&, const Value&) {
    const Text named = textOf(file).trimmed();
    return openHelp(named.empty() ? helpFile() : named);
}

// RUNCHM(cFile, cTopic): the installation's script RUNCHM with the help file and topic in force.
Value runChm(const Value& file, const Value& topic) {
    const Value f = file.isText() && !file.text().trimmed().empty() ? file : vx::cFileChm.value();
    const Value t = topic.isNil() ? vx::cHelpTopic.value() : topic;
    return core::upcall::runScript("RUNCHM", {f, t});
}

// GETFILECHM(cTable): the help file of the table's application, "" when it has none.
Text getFileChm(const Text& table) {
    const Value tables = core::upcall::callByName("GETTABLES", {});
    if (!tables.isArray()) return Text();
    const Text wanted = table.trimmed().upper();
    Text application;
    bool found = false;
    for (const Value& row : tables.array()) {
        if (!row.isArray() || row.array().size() < 4) continue;
        if (textOf(row.array()[1]).trimmed().upper() != wanted) continue;
        application = textOf(row.array()[3]).trimmed();
        found = true;
        break;
    }
    const Value files = vx::aFileChm.value();
    if (!found || !files.isArray()) return Text();
    for (const Value& entry : files.array())
        if (entry.isArray() && entry.array().size() >= 2 && textOf(entry.array()[0]).trimmed() == application)
            return textOf(entry.array()[1]).trimmed();
    return Text();
}

} // namespace

void bindHelp(Runtime& rt) {
    rt.function("HELPTOPIC", &helpTopic);
    rt.function("HELPINDEX", &helpIndex);
    rt.function({"HELPSEARCH", "HELPPOPUP"}, [](const Value&) { return openHelp(helpFile()); });
    rt.function("WINHELP", &winHelp);
    rt.function({"SPWINHELP", "SPWINHELPC"}, [](const Value&, const Value& file, const Value& command,
                                                const Value& data) { return winHelp(file, command, data); });
    rt.function("RUNCHM", &runChm);
    rt.function("GETFILECHM", &getFileChm);
}

} // namespace shell::system
