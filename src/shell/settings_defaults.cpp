// The defaults that start-up gives the settings object, grouped as start-up assigns them.
#include "core/conversions.h"
#include "core/date_arguments.h"
#include "core/messages.h"
#include "core/settings_file.h"
#include "core/upcalls.h"
#include "platform/host/environment.h"
#include "platform/host/network.h"
#include "platform/host/path.h"
#include "platform/host/system_info.h"
#include "platform/xbase/calendar_names.h"
#include "platform/xbase/setting.h"
#include "shell/start_up.h"

#include <chrono>
#include <ctime>

namespace shell {

using namespace xb;

namespace {

Object& settings() {
    Object* o = settingsObject();
    if (!o) throw StartError{"no hay objeto de configuración"_t};
    return *o;
}

// A message shown to the user, translated when the messages are loaded.
Text message(const Text& text, int number) {
    return core::translate(text, number);
}

long long rgb(int r, int g, int b) {
    return r + g * 256LL + b * 65536LL;
}

struct LocalTime {
    int seconds = 0;
    Text clock; // hh:mm:ss
};

LocalTime now() {
    std::time_t t = std::time(nullptr);
    std::tm local = *std::localtime(&t);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return LocalTime{local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec, Text(buffer)};
}

// The program folder in the form scripts know: backslashes and a trailing backslash.
Text programFolder() {
    std::string folder = host::installationFolder();
    for (char& c : folder)
        if (c == '/') c = '\\';
    if (folder.empty() || folder.back() != '\\') folder.push_back('\\');
    return Text(folder);
}

// oVx:bFecha: a date text is read as the suite writes dates (dd/mm/yyyy) whatever SET DATE says,
// since command-line scripts run before the date format is set; other values pass unchanged.
Value dateHook() {
    return Value(Block::native(
        [](Args args) -> Value {
            const Value& v = args[0];
            if (v.isText()) return Value(core::readDayMonthYear(v.text()));
            return v;
        },
        "{|x| ... }"));
}

// The keys of the settings file that become members. Logical keys take their default when their
// text is no logical.
enum class Kind { Text, Upper, Logical, TrueOnlyForT };
struct Key {
    const char* key;
    const char* member;
    Kind kind;
    Value fallback; // NIL: none
};

std::vector<Key> keys(const Text& path) {
    return {
        {"HRBPATH", "cPathHrb", Kind::Text, Value("modhrb\\")},
        {"HRBLOAD", "lRunHrb", Kind::Logical, Value(false)},
        {"EXEPATH", "cPathExe", Kind::Text, Value(path)},
        {"SCRPATH", "cPathScr", Kind::Text, Value(path + "\\SCRIPT\\")},
        {"BMPPATH", "cPathBmp", Kind::Text, Value(path + "\\BITMAPS\\")},
        {"ZXBPATH", "cPathZxb", Kind::Text, Value(path + "\\VXXBASE\\")},
        {"EDTPATH", "cPathEdt", Kind::Text, Value(path + "\\FORMS\\")},
        {"LBXPATH", "cPathLbx", Kind::Text, Value(path + "\\FORMS\\")},
        {"CRPPATH", "cPathCrp", Kind::Text, Value(path + "CRYSTAL\\")},
        {"CHMPATH", "cPathChm", Kind::Text, Value(path + "\\HELP\\")},
        {"SCRIPTINCLUDE", "cPathInc", Kind::Text, Value(path + "\\INCLUDE\\")},
        {"DATPATH", "cPathData", Kind::Text, Value(Text())},
        {"CHMFILE", "cFileChm", Kind::Text, Value("BRIVANT.CHM")},
        // Left empty here: start-up takes the data-source file's pattern, then "AAAA-MM-DD".
        {"SQLDATE", "cSqlDate", Kind::Upper, Value(Text())},
        {"NATIVO", "lNativo", Kind::Logical, Value(true)},
        {"MENUXP", "lMenuXP", Kind::Logical, Value(true)},
        {"CREADSN", "lCreaDsn", Kind::Logical, Value(true)},
        {"TRACER", "lTracer", Kind::Logical, Value(false)},
        {"TRACERSQL", "lTracerSql", Kind::Logical, Value(false)},
        {"CHKBD", "lChekBD", Kind::Logical, Value(false)},
        {"DBENGINE", "cDbEngine", Kind::Text, Value()},
        {"LDBENGINE", "lDbEngineSet", Kind::Logical, Value(false)},
        {"BITMAPSHOW", "lBitmapShow", Kind::Logical, Value(true)},
        {"MYSQLSERVICE", "cMySqlService", Kind::Text, Value("MYSQL")},
        {"MYSQLVERSION", "cMySqlVersion", Kind::Text, Value("4.1")},
        {"FILETOSCR", "cFileToScr", Kind::Text, Value(Text())},
        {"LBTNOFF", "lBtnOff", Kind::Logical, Value(true)},
        {"FILESOURCE", "cFileSource", Kind::Text, Value(Text())},
        {"LTABLELOWER", "lTableLower", Kind::TrueOnlyForT, Value(false)},
        {"CHKINTREF", "lChkIntRef", Kind::Logical, Value(false)},
        {"LANGUAGE", "cLanguage", Kind::Text, Value("ESP")},
        {"VXMENU", "cMenu", Kind::Text, Value("VXMENU")},
        {"VXBOTBAR", "cBotBar", Kind::Text, Value("VXBOTBAR")},
        // Read, then set by start-up whatever they said (below).
        {"LSAYCHECTABLE", "lSayCheckTab", Kind::Logical, Value(false)},
        {"LSERVERDOWN", "lServerDown", Kind::Text, Value(Text())},
        {"LMYSQLERROR", "lMySqlError", Kind::Text, Value(Text())},
    };
}

Value readKey(const Text& file, const char* key, const Value& fallback) {
    std::vector<Value> args{Value(file), Value(key)};
    if (fallback.isLogical()) args.push_back(fallback);
    return core::upcall::callByName("GETINI", args);
}

Value settle(const Key& k, const Value& read) {
    const Value& v = read.deref();
    Text text = v.isText() ? v.text().trimmed() : Text();
    switch (k.kind) {
    case Kind::Logical: {
        if (v.isLogical()) return v;
        if (text.empty()) return k.fallback;
        Value converted = core::convertTo(Value(text), 'L');
        return converted.isLogical() ? converted : k.fallback;
    }
    case Kind::TrueOnlyForT:
        return Value(v.isLogical() ? v.logical() : text.upper() == ".T.");
    case Kind::Upper:
        return text.empty() ? k.fallback : Value(text.upper());
    case Kind::Text:
        return text.empty() ? k.fallback : Value(text);
    }
    return k.fallback;
}

} // namespace

Value member(std::string_view name) {
    return settings().get(runtime().symbol(name));
}

void assign(std::string_view name, const Value& value) {
    settings().setOrAdd(runtime().symbol(name), value);
}

void assignFirstDefaults() {
    Text path = programFolder();
    LocalTime at = now();
    Date today = core::today();
    assign("cPath", Value(path));
    assign("cBin", Value(path.lower()));
    assign("cDirExe", Value(path.lower()));
    assign("cExe", Value(Text(host::toWindows(host::programFile())))); // this program's own file
    assign("cPathExe", Value(path));
    assign("cFileOdbc", Value("VX\\ODBC.INI"));
    assign("cFileDll", Value("C:\\WINDOWS\\System32\\CRPE32.DLL"));
    assign("bFecha", dateHook());
    assign("lCallar", Value(false));
    assign("lBotar", Value(false));
    assign("lMsgError", Value(false));
    assign("cMsgError", Value(Text()));
    // Script state.
    for (const char* name : {"cVxXbaseLine", "cScript", "cOldScript", "cVxXbase", "cScrFunc", "cScrLine",
                             "cVxxOld", "cVxXbaseTraza", "cFileSourceZxb", "cFileSourceZxbx", "cMemo"})
        assign(name, Value(Text()));
    assign("cScrNoTracer", Value("VXTRAZASQL,TTABLEINSERT,VXERRSQLINSERT,SQLMSGERR,VXFECHASRV"));
    for (const char* name :
         {"lInterprete", "lScrAppend", "lTracerMnu", "lCgi", "lVxXbase", "lIsVxXbase", "lRegSopAuto"})
        assign(name, Value(false));
    assign("lLines", Value(true));
    assign("cVxXbaseAct", Value(dateToText(today, "dd/mm/yyyy") + " / " + at.clock));
    assign("nTimeIni", Value(at.seconds));
    assign("cHoraIni", Value(at.clock));
    assign("cHora", Value(at.clock));
    assign("dFecha", Value(today));
}

void readSettingsFile() {
    Text path = textOf(member("cPath"));
    const Text file = "BRIVANT.INI";
    // Without the file every key takes its default; with it, each key is read by GETINI.
    bool present = host::fileExists(file.view());
    for (const Key& k : keys(path)) {
        Value read = present ? readKey(file, k.key, k.fallback) : Value();
        assign(k.member, settle(k, read));
    }
    assign("lTracerIni", member("lTracer"));
    Text language = textOf(member("cLanguage")).upper();
    assign("nLang", Value(language.startsWith("ENG") ? 1 : language.startsWith("FRA") ? 2 : 3));
    // Read as text by the settings file, and set as start-up always leaves them.
    assign("lSayCheckTab", Value(false));
    // Fetching from the update server is on, unless the key says plainly that it is off.
    const Value fetching = core::convertTo(member("lServerDown"), 'L');
    assign("lServerDown", Value(!(fetching.isLogical() && !fetching.logical())));
    assign("lMySqlError", Value(false));
}

void readDataSourceNames() {
    Text file = textOf(member("cPathExe")) + "BRIVANT.INI";
    auto read = [&](const char* key) {
        if (!host::fileExists(file.view())) return Text();
        return core::asText(readKey(file, key, Value())).trimmed();
    };
    Text data = read("DSNNAME"), config = read("CDSNNAME"), dictionary = read("DDSNNAME");
    if (data == "NIL") data = Text();
    if (config == "NIL") config = Text();
    if (dictionary == "NIL" || dictionary.empty()) dictionary = config;
    assign("cDsnData", Value(data));
    assign("cDsnConfig", Value(config));
    assign("cDsnDicc", Value(dictionary));
}

void assignSqlDatePattern() {
    core::readSqlDateFromDataSourceFile();
    Text pattern = textOf(member("cSqlDate")).trimmed().upper();
    assign("cSqlDate", Value(pattern.empty() ? Text("AAAA-MM-DD") : pattern));
    if (member("bSqlDate").isBlock()) return;
    // (day, month, year) into the pattern as it stands when the block runs.
    assign("bSqlDate", Value(Block::native(
                           [](Args args) -> Value {
                               auto digits = [](const Value& v, int width) {
                                   char buffer[16];
                                   std::snprintf(buffer, sizeof buffer, "%0*lld", width,
                                                 static_cast<long long>(v.isNumber() ? v.integer() : 0));
                                   return std::string(buffer);
                               };
                               Text pattern = textOf(member("cSqlDate")).trimmed().upper();
                               pattern = replaceAll(pattern, "AAAA", digits(args[2], 4));
                               pattern = replaceAll(pattern, "MM", digits(args[1], 2));
                               return Value(replaceAll(pattern, "DD", digits(args[0], 2)));
                           },
                           "{|d, m, y| ... }")));
}

void assignRemainingDefaults() {
    Date today = core::today();
    core::Ymd parts = core::ymd(today);
    Text title = textOf(member("cVxSys")).trimmed();
    Text code = textOf(member("cCodApl"));
    Text www = textOf(member("cWww"));
    std::vector<std::pair<const char*, Value>> values = {
        // Program, help and identity.
        {"cLogoBmp", Value("BITMAPS\\LOGO.BMP")},
        {"cHelpRtf", Value(Text())},
        {"cHelpTopic", Value(Text())},
        {"aMenuHlp",
         Value(Array{Value(Array{Value("Manual"), Value("capitulo1.chm"), Value(""), Value("logo.bmp")})})},
        {"cMsgBar", Value(title + " [" + code + "]")},
        {"cEmpresa", Value("Kalmora")},
        {"cExeRev", Value(Text())},
        {"cIdTras", Value("VXWIN")},
        {"cMsgEmail", Value(message("Contacte a ", 109) + www)},
        {"cCercaDe", Value(message("Acerca de...", 110))},
        {"cTitular", Value(Text())},
        {"cRelase", Value(Text())},
        {"cRelease", Value(Text())},
        {"cEmpCod", Value("0000")},
        // Data sources and engine.
        {"cTypeBD", Value(Text())},
        {"cRdd", Value("DBFCDX")},
        {"lMySqlNativo", Value(false)},
        {"lMySqlToMsql", Value(false)},
        {"aMySql", Value(Array{})},
        {"aVxMySqlBd", Value(Array{})},
        {"lMySqlChkConn", Value(false)},
        {"lNewDb", Value(false)},
        {"lDiccServer", Value(false)},
        {"cIpConfig", Value(Text())},
        {"lKalmoraServerLocal", Value(false)},
        {"lDateSrv", Value(true)},
        {"cMsgOdbc", Value(Text())},
        // Table and SQL layer.
        {"lExcluye", Value(true)},
        {"aExcluye", Value(Array{})},
        {"lSaveSqlFile", Value(true)},
        {"cFileSqlMsgErr", Value(Text())},
        {"lLogicField", Value(true)},
        {"aStruct", Value(Array{})},
        {"lBuildLimitSql", Value(true)},
        {"lSqlSayErr", Value(true)},
        {"cFileSql", Value(Text())},
        {"aVistas", Value(Array{})},
        {"aFieldZero", Value(Array{})},
        {"aDefault", Value(Array{})},
        {"cVxMemo", Value("VXMEMO")},
        {"cVxAudita", Value("VXAUDITORIA")},
        {"cVxDataSet", Value("VXDATASET")},
        {"lAuditar", Value(true)},
        {"lTemporal", Value(true)},
        {"lFvx", Value(true)},
        // Errors, messages and timing.
        {"cMsgGetProce", Value(Text())},
        {"lMsgErrGetProce", Value(false)},
        {"cTitleAlert", Value(message(" Precaución "_t, 120))},
        {"cTitleMsg", Value(message("Advertencia", 120))},
        {"nTimerRun", Value(0)},
        {"lSayTimer", Value(false)},
        {"nTimerSeconds", Value(300)},
        {"nTimeOff", Value(0)},
        {"nTimeOn", Value(0)},
        // Dates, user and access.
        {"dFchInicio", Value(Date::fromYmd(parts.year, 1, 1))},
        {"dFchCierre", Value(Date::fromYmd(parts.year, 12, 31))},
        {"cUsuario", Value("00")},
        {"cUsNombre", Value(message("Gerente", 119))},
        {"cModulo", Value("01")},
        {"aHorario", Value(Array{})},
        {"cMapaTab", Value(Text())},
        {"cMapaMnu", Value(Text())},
        {"aMapaTab", Value(Array{})},
        {"aMapaMnu", Value(Array{})},
        {"aMapaCam", Value(Array{})},
        {"aMapaCampos", Value(0)},
        {"cIpLocal", Value(Text(host::localAddress()))},
        {"cPcName", Value(Text(host::machineName()))},
        {"lHorario", Value(true)},
        {"aVarPub", Value(Array{})},
        {"aAbrevia", Value(Array{})},
        {"bKeyF10", Value(Block::native([](Args) { return Value(true); }, "{|| .T. }"))},
        // Windows and interface.
        {"aWndSizeMemo", Value(Array{Value(), Value()})},
        {"lLbxRun", Value(true)},
        {"lMdiLbx", Value(true)},
        {"nNumLbx", Value(0)},
        {"lLabel", Value(true)},
        {"lMenu", Value(true)},
        {"lBotBar", Value(true)},
        {"cModeVideo", Value(Text())},
        {"nCrlFrame", Value(16777215)},
        {"nGris", Value(rgb(239, 239, 239))},
        {"nGris2", Value(rgb(236, 245, 255))},
        {"lMsgOff", Value(false)}, // messages shown, not handed to the script MSGOFF
        {"cMsgFile", Value(Text())},
        {"hDllRtf", Value(0)},
        {"cWebCamDriver", Value("Microsoft WDM Image Capture (Win32)")},
        {"aClrOptions", Value(Array{})},
        {"cInc", Value(message(" Incluir ", 112))},
        {"cMod", Value(message(" Modificar ", 113))},
        {"cEli", Value(message(" Eliminar ", 114))},
        {"cBus", Value(message(" Buscar ", 115))},
        {"cLoc", Value(message(" Localizar ", 116))},
        {"cImp", Value(message(" Imprimir ", 117))},
        {"lBtnXp", Value(true)},
        // Menu and bar look.
        {"cMenuWav", Value(Text())},
        {"nMenuHeight", Value(27)},
        {"lMenu3D", Value(true)},
        {"nMenuMainClrText", Value(0)},
        {"nMenuMainSelText", Value(0)},
        {"nMenuMainSelPane", Value(rgb(254, 239, 192))},
        {"nMenuItemClrText", Value(0)},
        {"nMenuItemClrPane", Value(rgb(225, 225, 240))},
        {"nMenuItemSelText", Value(rgb(0, 0, 128))},
        {"nMenuItemSelPane", Value(rgb(254, 239, 192))},
        {"nMsgToolClrText", Value(rgb(0, 0, 128))},
        {"nMsgToolClrPane", Value(rgb(255, 255, 225))},
        {"nBar_nWidth", Value(36)},
        {"nBar_nHight", Value(36)},
        {"GET_nClrText", Value(0)},
        {"GET_nClrPane", Value(rgb(243, 250, 200))},
        {"nSayClrPanel", Value(16777215)},
        {"nSayClrTextL", Value(16711680)},
    };
    for (auto& [name, value] : values)
        assign(name, value);
    for (const char* name :
         {"lChkSql",       "lCheckASql",  "lConfig",    "lInicio",    "lStart",     "lCreateConfig",
          "lCreateData",   "lLoadTablas", "lSeguir",    "lSayTable",  "lLockTable", "lVistas",
          "lOpenTableChk", "lRunDefault", "lRunZero",   "lBrwPaste",  "lSpanish",   "lDsk",
          "lMySql",        "lSetDialog",  "lLbxDialog", "lLbxIniFind"})
        assign(name, Value(false));
    for (const char* name :
         {"cBmpMacros", "cBmpAplicaciones", "cBmpFicheros", "cBmpTransacciones", "cBmpInformes",
          "cBmpProcesos", "cBmpOtros", "cBmpWindows", "cBmpHelp", "cBmpSalir"})
        assign(name, Value(Text()));
}

} // namespace shell
