// LEERMENU: the rows of one menu group become the group's parallel arrays, with the caption's
// accelerator, the action that checks the allowed hours first and runs inside the error trap, and
// the condition that the user's menu map closes. The traces VER_MNU and SAYMENUCONDIC.
#include "core/conversions.h"
#include "core/messages.h"
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "platform/xbase/convert.h"
#include "platform/xbase/error.h"
#include "shell/menus/menu_parts.h"
#include "shell/menus/table_menus.h"
#include "shell/start_up.h"

#include <cstdlib>
#include <set>

namespace shell {

using namespace xb;

namespace menus {

Value setting(std::string_view name) {
    return member(name);
}
Text textSetting(std::string_view name, const Text& fallback) {
    Value v = member(name);
    return v.isText() ? v.text() : fallback;
}
bool flagSetting(std::string_view name, bool fallback) {
    Value v = member(name);
    return v.isLogical() ? v.logical() : fallback;
}
Value sendTo(const Value& receiver, std::string_view message, std::vector<Value> args) {
    return runtime().send(receiver, message, Args(args));
}
Value call(std::string_view function, std::vector<Value> args) {
    return core::upcall::callByName(function, std::move(args));
}
bool tracing() {
    return !textSetting("cFileToScr").trimmed().empty();
}
void traceLine(const Text& text) {
    core::upcall::runScript("FILETOSCRSAY", {Value(text)});
}
Text message(const char* spanish, long long number) {
    return core::translate(Text::fromUtf8(spanish), number);
}
bool pastLastRow(const Value& table) {
    Value eof = sendTo(table, "Eof");
    return !eof.isLogical() || eof.logical();
}
Value column(const Value& table, std::string_view name) {
    return sendTo(table, "FieldGet", {Value(Text(name))});
}

} // namespace menus

namespace {

using namespace menus;

Text trimmedColumn(const Value& table, std::string_view name) {
    return core::asText(column(table, name)).trimmed();
}

// A caption without "&" takes the first character, from the left, whose upper case no earlier
// caption of the group took (a blank counts as taken). Taken letters are recorded in `used`.
Text withAccelerator(const Text& caption, std::set<char>& used) {
    auto upper = [](char c) { return Text(1, c).upper()[0]; };
    if (std::size_t at = caption.find('&'); at != Text::npos) {
        if (at + 1 < caption.size()) used.insert(upper(caption[at + 1]));
        return caption;
    }
    for (std::size_t i = 0; i < caption.size(); ++i) {
        const char c = upper(caption[i]);
        if (c == ' ' || used.count(c)) continue;
        used.insert(c);
        if (i == 0) return "&" + caption;
        return caption.substr(0, i).lower() + "&" + Text(1, c) + caption.substr(i + 1);
    }
    return caption;
}

// The statement of a group: one row per module for the applications, else the module's entries
// by position. The module and the group are values, escaped as literals.
Text groupStatement(const Text& module, const Text& group) {
    Text condition = group == "A" ? "WHERE MNU_VERTIC" + core::comparison("=", Value(group)) +
                                        " GROUP BY MNU_MODULO ORDER BY MNU_MODULO"
                                  : "WHERE MNU_MODULO" + core::comparison("=", Value(module)) +
                                        " AND MNU_VERTIC" + core::comparison("=", Value(group)) +
                                        " GROUP BY MNU_CODIGO ORDER BY MNU_HORIZO";
    return "SELECT * FROM " + textSetting("cMenu", "VXMENU").trimmed() + " " + condition + " ";
}

// The rows of the group: from the menu table, or from the installation's VXMENULOAD when
// oVx:cFileMnu does not name the table as the source.
Value groupRows(const Text& module, const Text& group) {
    Text statement = groupStatement(module, group);
    assign("lMySqlNativo", Value(true));
    if (!textSetting("cFileMnu").trimmed().upper().startsWith("OPEN"))
        return core::upcall::runScript("VXMENULOAD", {Value(module), Value(group)});
    return core::upcall::openTable(statement);
}

// The action of an entry: the allowed-hours check (its refusal stops every entry but the
// applications, which build the menu that shows the refusal), the wait cursor, then the action
// inside the error trap.
Value actionBlock(const Text& key, const Text& group, const Text& action, bool audit) {
    return Value(Block::native(
        [key, group, action, audit](Args) -> Value {
            const bool application = group == "A";
            const bool allowed = checkAllowedHours(!application, key);
            if (!allowed && !application) return Value(false);
            kit::showWaitCursor();
            Value what = audit ? Value(Block::native([key](Args) {
                return core::upcall::callByName("VERAUDMNU", {Value(key)});
            }))
                               : Value(action);
            return call("EJEC_DEF", {what, Value(), Value(), Value(false)});
        },
        "{|| REV_HORA(.F., " + key + "), EJEC_DEF(...)}"));
}

// The condition of an entry: its own text, parenthesised, and the user's menu map. A text that
// does not compile, that raises when it runs, or that gives no logical, closes the entry.
Value conditionBlock(const Text& key, const Text& condition, bool traced) {
    Value compiled = call("BLOQUECOD", {Value(condition)});
    return Value(Block::native(
        [key, compiled, traced](Args) -> Value {
            if (traced) call("SAYMENUCONDIC", {Value(key)});
            if (!conditionHolds(compiled)) return Value(false);
            return call("ISMAPAMNU", {Value(key)});
        },
        "{|| (" + condition + ") .AND. ISMAPAMNU(" + key + ")}", {compiled}));
}

// VER_MNU(text): the syntax of a menu text, while tracing.
void traceSyntax(const Value& text) {
    if (tracing()) traceLine("MENU SINTAX:" + core::asText(text));
}

// SAYMENUCONDIC(key): the condition being evaluated, in the trace and in the main window's title.
bool sayCondition(const Value& key) {
    traceLine("MENU CONDICION:" + core::asText(key));
    Value frame = setting("oFrameVx");
    if (frame.isObject()) sendTo(frame, "SetText", {Value("CONDICION DEL MENU " + core::asText(key))});
    return true;
}

} // namespace

bool conditionHolds(const Value& condition) {
    if (!condition.isBlock()) return false;
    // With no error block an error breaks at once, without the error system's box: a menu is
    // being opened, and one entry's fault must not stop the others being enabled or closed.
    Value answer, caught;
    if (!xb::quietly([&] { answer = condition.block()(); }, &caught)) return false;
    return answer.isLogical() && answer.logical();
}

Array readMenuGroup(const Text& module, const Text& group) {
    Array columns;
    for (std::size_t i = 0; i < grpColumns; ++i)
        columns.append(Value(Array{}));
    auto add = [&columns](std::size_t at, Value v) { columns[at - 1].array().append(std::move(v)); };
    Value rows = groupRows(module, group);
    if (!rows.isObject()) return columns;
    const bool traced = tracing();
    const bool auditOnly = flagSetting("lVerMnu", false) && group != "A";
    std::set<char> used;
    Array helpFiles;
    Value alwaysTrue(Block::native([](Args) { return Value(true); }, "{||.T.}"));
    for (sendTo(rows, "GoTop"); !pastLastRow(rows); sendTo(rows, "Skip")) {
        Text rowModule = core::asText(column(rows, "MNU_MODULO"));
        Text key =
            rowModule + core::asText(column(rows, "MNU_VERTIC")) + core::asText(column(rows, "MNU_HORIZO"));
        Text condition = trimmedColumn(rows, "MNU_CONDIC");
        if (condition.empty()) condition = ".T.";
        Text action = trimmedColumn(rows, "MNU_ACCION");
        Text caption = core::asText(call("GETFROMVAR", {Value(trimmedColumn(rows, "MNU_TITULO"))}));
        caption = withAccelerator(caption, used);
        if (traced) {
            traceLine("MENU:" + key + ":" + caption + "SAYMENUCONDIC(\"" + key + "\") .AND. (" + condition +
                      ") .AND. ISMAPAMNU(\"" + key + "\")");
            traceSyntax(Value(auditOnly ? "VERAUDMNU(\"" + key + "\")" : action));
            traceSyntax(Value(condition));
        }
        Value help(trimmedColumn(rows, "MNU_AYUDA"));
        Value type = column(rows, "MNU_TIPO");
        add(grpCaption, Value(caption));
        add(2, Value(Text()));
        add(grpAction, actionBlock(key, group, action, auditOnly));
        add(grpTrue, alwaysTrue);
        add(5, Value(Text()));
        add(grpHelp, help);
        add(grpActive, Value(true));
        add(grpAudit, Value(trimmedColumn(rows, "MNU_AUDITA").upper() == "N" ? Text() : key));
        add(grpModule, Value(rowModule));
        add(grpHelpFile, help);
        add(grpCondition, conditionBlock(key, condition, traced));
        add(grpBitmap, Value(trimmedColumn(rows, "MNU_BMP")));
        add(grpType, type.isNumber() ? type : Value(std::atoll(core::asText(type).trimmed().str().c_str())));
        if (module == "00" && group == "A") helpFiles.append(Value(Array{Value(rowModule), help}));
    }
    sendTo(rows, "End");
    if (module == "00" && group == "A") assign("aFileChm", Value(helpFiles));
    return columns;
}

void loadMenuGroups(const Text& module) {
    assign("aMenuMac", Value(readMenuGroup("00", "M")));
    assign("aMenuApl", Value(readMenuGroup("00", "A")));
    for (auto [name, group] : {std::pair{"aMenuFil", "F"},
                               {"aMenuTra", "T"},
                               {"aMenuCon", "C"},
                               {"aMenuInf", "I"},
                               {"aMenuPro", "P"},
                               {"aMenuOtr", "O"}})
        assign(name, Value(readMenuGroup(module, group)));
    loadedMenuModule() = module;
}

namespace menus {

Text& loadedMenuModule() {
    struct Loaded {
        Text module;
    };
    return runtimeState<Loaded>().module;
}

void bindMenuGroups(Runtime& rt) {
    rt.function("LEERMENU", [](const Value& module, const Value& group) {
        return readMenuGroup(textOf(module), textOf(group).upper());
    });
    rt.function("VER_MNU", &traceSyntax);
    rt.function("SAYMENUCONDIC", &sayCondition);
}

} // namespace menus

} // namespace shell
