// The main window's button bar from the button-bar table (oVx:cBotBar): CARGABOTBAR reads the
// active buttons, by code, of the user's bar map when it has rows (VXMAPBARCPO), else all of them;
// VXBOTBAR puts those of a module on the bar.
#include "core/conversions.h"
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "platform/host/path.h"
#include "platform/xbase/block.h"
#include "platform/xbase/convert.h"
#include "shell/menus/menu_parts.h"
#include "shell/menus/table_menus.h"
#include "shell/start_up.h"

namespace shell {

using namespace xb;

namespace {

using namespace menus;

// The bar's parallel arrays.
enum BarColumn : std::size_t {
    barModule = 1,
    barBitmap,
    barCaption,
    barAction,
    barToolTip,
    barPicture,
    barCondition,
    barColumns = 7
};

bool truthOf(const Value& v) {
    return v.isLogical() && v.logical();
}

Text trimmedColumn(const Value& table, std::string_view name) {
    return core::asText(column(table, name)).trimmed();
}

// The user's bar map: OPE_MAPBAR of the current user, where the user table has the column.
Text userBarMap() {
    if (!truthOf(call("ISFIELD", {Value("VXUSUARIOS"), Value("OPE_MAPBAR")}))) return Text();
    Value code = core::upcall::sqlGet("VXUSUARIOS", "OPE_MAPBAR",
                                      "OPE_NUMERO" + core::comparison("=", setting("cUsuario")));
    return core::asText(code).trimmed();
}

bool mapHasRows(const Text& map) {
    if (map.empty()) return false;
    Value found =
        core::upcall::sqlGet("VXMAPBARCPO", "MBC_CODBAR", "MBC_CODMAP" + core::comparison("=", Value(map)));
    return !core::asText(found).trimmed().empty();
}

Text barStatement() {
    const Text table = textSetting("cBotBar", "VXBOTBAR").trimmed();
    const Text filter =
        truthOf(call("ISFIELD", {Value(table), Value("BOT_ACTIVO")})) ? " BOT_ACTIVO=1 " : " 1=1 ";
    const Text map = userBarMap();
    if (!mapHasRows(map)) return "SELECT * FROM " + table + " WHERE " + filter + " ORDER BY BOT_CODIGO";
    return " SELECT * FROM " + table + " INNER JOIN VXMAPBARCPO ON MBC_CODBAR=BOT_CODIGO " + " WHERE " +
           filter + " AND MBC_CODMAP" + core::comparison("=", Value(map)) + " ORDER BY BOT_CODIGO";
}

// The picture of a button: the file-name part of the stored name, in the installation's bitmaps.
Text pictureFile(const Text& stored) {
    Text name = core::sqlUnescape(stored, core::engineType());
    std::string path;
    for (char c : name.view())
        path.push_back(c == '/' ? '\\' : c);
    std::size_t slash = path.rfind('\\');
    if (slash != std::string::npos) path = path.substr(slash + 1);
    return textSetting("cPathBmp") + Text(path);
}

// Whether an action leaves the program or switches application (SALIR, VXFIN, BUILDMENU): the
// allowed hours never stop those, as they do not stop the menu's exit and applications.
bool leavesOrSwitches(const Text& action) {
    const Text text = action.upper();
    for (const char* name : {"SALIR(", "VXFIN", "BUILDMENU("})
        if (text.find(name) != Text::npos) return true;
    return false;
}

// A button's action: outside the allowed hours it stops with the refusal's message, as a menu
// entry does; otherwise the named value "cBOTBAR" is "00" while the action runs in the error trap.
Value buttonAction(const Text& action) {
    const bool alwaysAllowed = leavesOrSwitches(action);
    return Value(Block::native(
        [action, alwaysAllowed](Args) -> Value {
            if (!alwaysAllowed && !withinAllowedHours(true)) return Value(false);
            call("VP", {Value("cBOTBAR"), Value("00")});
            return call("EJEC_DEF", {Value(action), Value(), Value(), Value(false)});
        },
        "{|| VP(\"cBOTBAR\", \"00\"), EJEC_DEF(...)}"));
}

// A button's condition: a block that is always true when the text is empty; a text that does
// not compile gives one that is always false, so that the button is disabled rather than left
// without a condition.
Value conditionOf(const Text& condition) {
    if (condition.empty()) return Value(Block::native([](Args) { return Value(true); }, "{|| .T. }"));
    Value compiled = call("BLOQUECOD", {Value(condition)});
    if (compiled.isBlock()) return compiled;
    return Value(Block::native([](Args) { return Value(false); }, "{|| .F. }"));
}

// The condition a button is given: the bar's own block, evaluated so that one that raises or
// answers no logical disables its button and the bar goes on with the others.
Value trappedCondition(const Value& condition) {
    if (!condition.isBlock()) return condition;
    return Value(Block::native([condition](Args) { return Value(conditionHolds(condition)); },
                               "{|| lCondition }", {condition}));
}

void traceRow(const Value& rows) {
    Value names = sendTo(rows, "aFields");
    if (!names.isArray()) return;
    Text text = "BTNBOTBAR:";
    for (const Value& field : names.array()) {
        Text name =
            core::asText(field.isArray() && !field.array().empty() ? field.array()[0] : field).trimmed();
        text += "\r\n" + name + ":" + core::asText(column(rows, name.view()));
    }
    traceLine(text);
}

// CARGABOTBAR(): {modules, bitmap files, captions, actions, tooltips, pictures, conditions}.
Array loadButtons() {
    Array columns;
    for (std::size_t i = 0; i < barColumns; ++i)
        columns.append(Value(Array{}));
    auto add = [&columns](std::size_t at, Value v) { columns[at - 1].array().append(std::move(v)); };
    Value rows = core::upcall::openTable(barStatement());
    if (!rows.isObject()) return columns;
    const bool traced = tracing();
    for (sendTo(rows, "GoTop"); !pastLastRow(rows); sendTo(rows, "Skip")) {
        const Text file = pictureFile(trimmedColumn(rows, "BOT_BMP"));
        const Text condition = trimmedColumn(rows, "BOT_CONDIC");
        add(barModule, Value(trimmedColumn(rows, "BOT_APLICA")));
        add(barBitmap, Value(file));
        add(barCaption, call("GETFROMVAR", {Value(trimmedColumn(rows, "BOT_TITULO"))}));
        add(barAction, buttonAction(trimmedColumn(rows, "BOT_ACCION")));
        add(barToolTip, call("GETFROMVAR", {Value(trimmedColumn(rows, "BOT_TOLTIP"))}));
        add(barPicture, host::fileExists(file.view()) ? Value(file) : Value());
        add(barCondition, conditionOf(condition));
        if (traced) traceRow(rows);
    }
    sendTo(rows, "End");
    return columns;
}

Value newButton(std::vector<Value> args) {
    Value button = call("TXBUTTON");
    return sendTo(button, "NewBar", std::move(args));
}

// VXBOTBAR(oBar, cModulo, aBar, nWidth, nHeight): the module's buttons, or only the exit button
// outside the allowed hours or when the bar is switched off. The bar's buttons are those of this
// module alone: the ones it had go first.
void placeButtons(const Value& bar, const Value& moduleGiven, Value buttons, const Value& width,
                  const Value& height) {
    if (!bar.isObject()) return;
    if (Value old = sendTo(bar, "aButtons"); old.isArray()) {
        Array list = old.array().shallowCopy();
        for (const Value& b : list)
            if (b.isObject()) sendTo(b, "End");
        old.array().clear();
    }
    if (width.isNumber()) sendTo(bar, "_nBtnWidth", {width});
    if (height.isNumber()) sendTo(bar, "_nBtnHeight", {height});
    sendTo(bar, "_bRClicked", {Value(Block::native([](Args) { return Value(); }))});
    if (!flagSetting("lHorario", true) || !flagSetting("lBotBar", true)) {
        Value exit(Block::native(
            [](Args) {
                return call("SALIR", {Value(), Value(true)});
            },
            "{|| SALIR(, .T.)}"));
        newButton(
            {Value("BITMAPS\\xSALIR.BMP"), Value(), Value("Salir de " + textSetting("cVxSys")), bar, exit});
        return;
    }
    const Text module = moduleGiven.isText() ? moduleGiven.text().trimmed() : textSetting("cModulo", "01");
    if (!buttons.isArray()) return;
    auto col = [&buttons](std::size_t c) {
        return c <= buttons.array().size() && buttons.array()[c - 1].isArray()
                   ? buttons.array()[c - 1].array()
                   : Array{};
    };
    Array modules = col(barModule), files = col(barBitmap), captions = col(barCaption),
          actions = col(barAction), tips = col(barToolTip), conditions = col(barCondition);
    for (std::size_t i = 1; i <= modules.size(); ++i) {
        const Text owner = core::asText(modules.at1(i)).trimmed();
        if (owner != module && owner != "00") continue;
        newButton({files.at1(i), captions.at1(i), tips.at1(i), bar, actions.at1(i),
                   trappedCondition(conditions.at1(i))});
    }
}

} // namespace

namespace menus {

void bindMainButtonBar(Runtime& rt) {
    rt.function("CARGABOTBAR", &loadButtons);
    rt.function("VXBOTBAR", &placeButtons);
}

} // namespace menus

} // namespace shell
