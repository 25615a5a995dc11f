// GETUSUARIO: the login. It settles what the session shows of the program and the holder, offers
// the installation a login of its own (GETUSUARIO_AUTO), and asks for the user's name and
// password in a modal edit form laid out by VXCLAVE.EDT. Whether they are right is the
// installation's to say (the script VALIDUSUARIO); what a login then sets (number, name, rights,
// hours) is the script GETUSUARIO's. A user table that reads empty logs in as user "00"; one that
// cannot be read, and a form closed without a login, end the program through SALIR.
//
// The form's own members: cGetUsuario and cGetClave (the entries, 20 characters), cUsuario and
// cClave (the same trimmed, set before each check), cLoginSas (the affiliate's login, 120),
// nIntento (checks refused so far), nEmpresas (the companies counted), nLenPass, nSeconds and nTimeMax,
// lAceptado and bAceptar (the login accepted, and the block that accepts it and closes the form), and its
// controls oBmp, oSelEmp, oTraza, oSayUsuario, oSayClave, oGetLoginSas, oGetUsuario, oGetClave, oIngresar,
// oSalir, oSayRevision, oSayVersion, oBanda and oSayAfiliado.
#include "core/conversions.h"
#include "core/messages.h"
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "core/value_text.h"
#include "data/connection_registry.h"
#include "data/dictionary.h"
#include "data/open_table.h"
#include "data/table.h"
#include "platform/host/environment.h"
#include "platform/host/path.h"
#include "platform/host/system_info.h"
#include "platform/kit/scroll_bars.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "script/runner.h"
#include "shell/login/login.h"
#include "shell/start_up.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace shell::login {

using namespace xb;

namespace {

constexpr long long kFormTop = 80, kFormLeft = 80, kFormWidth = 800, kFormHeight = 440;
constexpr long long kPictureTop = 26, kPictureWidth = 410, kBandHeight = 24;
constexpr long long kNameLength = 20, kPasswordLength = 20, kAffiliateLength = 120;
constexpr long long kTimeMax = 3000;      // seconds after which a closing form checks the connection
constexpr long long kBandPane = 0x6E3A12; // the band's dark blue when start-up gave no label colour

Text message(const Text& text, long long number) {
    return core::translate(text, number);
}

bool truthOf(const Value& v) {
    return v.isLogical() && v.logical();
}

Value call(std::string_view function, std::vector<Value> args = {}) {
    return core::upcall::callByName(function, std::move(args));
}

using core::upcall::callIfDefined;

Value sendTo(const Value& receiver, std::string_view name, std::vector<Value> args = {}) {
    if (!receiver.isObject()) return Value();
    return runtime().send(receiver, name, Args(args));
}

// A member of a script object, read or assigned (an open object adds it).
Value memberOf(const Value& object, std::string_view name) {
    return sendTo(object, name);
}

void setMember(const Value& object, std::string_view name, Value value) {
    sendTo(object, "_" + std::string(name), {std::move(value)});
}

Value newObject(std::string_view className, std::vector<Value> args) {
    return sendTo(call(className), "New", std::move(args));
}

bool windowAlive(const Value& window) {
    Value h = memberOf(window, "hWnd");
    return h.isNumber() && h.integer() > 0;
}

Value installationScript(const Text& name, std::vector<Value> args = {}) {
    return script::runInstallationScript(name, std::move(args));
}

// The block that reads and assigns a member of an object, as a script's {|u| ...} does.
Value memberBlock(const Value& object, std::string_view name) {
    std::string member(name);
    return Value(Block::native(
        [object, member](Args a) {
            if (a.count() > 0 && !a[0].isNil()) setMember(object, member, a[0]);
            return memberOf(object, member);
        },
        "{|u| IIf(u == NIL, oForm:x, oForm:x := u) }"));
}

// ---- what the login settles before the form ----

// The rows a table holds (with a condition), none when the dictionary does not know it.
long long rowsOf(const Text& table, const Text& where = Text()) {
    if (!truthOf(callIfDefined("ISTABLA", {Value(table)}))) return 0;
    Value n = call("COUNT", {Value(table), Value(where)});
    return n.isNumber() ? n.integer() : 0;
}

// The program's revision: its file's date as dd/mm/yy, " / " and its time.
Text programRevision() {
    const std::string file = host::programFile();
    std::string name = file.substr(file.find_last_of('/') + 1);
    for (const host::DirEntry& e : host::listFolder(file))
        if (!e.folder) {
            using namespace std::chrono;
            const sys_seconds at{seconds(e.modified)}; // the listing's seconds are local time already
            const sys_days day = floor<days>(at);
            const year_month_day date{day};
            const hh_mm_ss time{at - day};
            char text[80];
            std::snprintf(text, sizeof text, "%02u/%02u/%02d / %02lld:%02lld:%02lld", unsigned(date.day()),
                          unsigned(date.month()), int(date.year()) % 100, (long long)time.hours().count(),
                          (long long)time.minutes().count(), (long long)time.seconds().count());
            return Text(text);
        }
    return Text(name) + " sin Datos";
}

// The workstation's settings group "GETUSUARIO" (the configuration's settings store).
Value workstationSettings() {
    if (!truthOf(callIfDefined("ISTABLA", {Value("VXDATACNF")})) || !core::upcall::defined("DATACONFIG"))
        return Value();
    return call("DATACONFIG", {Value("GETUSUARIO"), Value("PC")});
}

void readCompanyChoice() {
    if (!member("lIniSelEmp").isLogical()) assign("lIniSelEmp", Value(true));
    Value set = workstationSettings();
    if (!set.isObject()) return;
    if (truthOf(sendTo(set, "IsDef", {Value("lIniSelEmp")}))) {
        Value stored = sendTo(set, "Get", {Value("lIniSelEmp")});
        if (stored.isLogical()) assign("lIniSelEmp", stored);
    }
    sendTo(set, "End", {Value(false)});
}

// The choice is the workstation's: the next login offers it as this one left it.
void rememberCompanyChoice() {
    Value set = workstationSettings();
    if (!set.isObject()) return;
    sendTo(set, "Set", {Value("lIniSelEmp"), Value(truthOf(member("lIniSelEmp")))});
    sendTo(set, "End", {Value(true)});
}

Text holderName() {
    Text holder = textOf(member("cTitular")).trimmed();
    if (holder.empty()) holder = textOf(member("cEmpresa")).trimmed();
    assign("cTitular", Value(holder));
    Value frame = member("oFrameVx");
    if (windowAlive(frame))
        sendTo(frame, "SetText", {Value(textOf(member("cVxSys")).trimmed() + " [" + holder + "]")});
    return holder;
}

// The tasks the installation reports for this workstation, one a line, in its VXPCLOG rows.
void storeWorkstationTasks() {
    if (!truthOf(callIfDefined("ISFIELD", {Value("VXPCLOG"), Value("PC_APLTASK")}))) return;
    Value tasks = installationScript("VXGETTASK");
    Text joined;
    if (tasks.isArray()) {
        for (const Value& t : tasks.array())
            joined += (joined.empty() ? "" : "\r\n") + core::asText(t).trimmed();
    } else if (tasks.isText()) {
        joined = tasks.text();
    }
    call("SQLUPDATE", {Value("VXPCLOG"), Value("PC_APLTASK"), Value(joined),
                       Value("PC_IP" + core::comparison("=", member("cIpLocal")))});
}

enum class Users { some, none, unreadable };

// Whether the user's data source lacks the user table (under its name in the database). The data
// layer would report that on each try of the read; the login says it once, its own way.
bool userTableMissing() {
    const Text dsn = data::dataSourceOf("VXUSUARIOS"_t, false, false);
    if (dsn.empty()) return false;
    Text stored = "VXUSUARIOS"_t;
    if (auto row = data::loadedTableRow(stored))
        if (Value alias = row->at1(data::tabAlias); alias.isText() && !alias.text().trimmed().empty())
            stored = alias.text().trimmed();
    Value connection = data::openDataSource(dsn);
    return connection.isObject() && !data::tableExistsOn(connection, stored);
}

// Whether the user table holds a user. Only a read that succeeded and found no row is "none".
Users userTable() {
    if (userTableMissing()) return Users::unreadable;
    Value opened = data::openTable(Value("SELECT OPE_NOMBRE,OPE_CLAVE FROM VXUSUARIOS LIMIT 1"_t),
                                   Value(true), Value(), Value(), Value(), Value(), Value(), Value());
    auto* table = dynamic_cast<data::TTable*>(opened.object());
    if (!table) return Users::unreadable;
    Ref<data::TTable> hold(table);
    const Users found = table->columns().empty() ? Users::unreadable
                        : table->RecCount() > 0  ? Users::some
                                                 : Users::none;
    table->End(true);
    return found;
}

[[noreturn]] void endProgram() {
    call("SALIR", {Value(), Value(false)});
    throw Quit(runtime().exitCode); // SALIR ends the process; should it come back, so does this
}

// A login that cannot go on: one box, under the title that says the program closes, then SALIR.
[[noreturn]] void endWithMessage(const Text& text) {
    core::upcall::showError(text, textOf(member("cVxSys")).trimmed() + message(" será Cerrado "_t, 332));
    endProgram();
}

// ---- the form ----

// The band's colour: start-up's colour of labels on a panel.
Value bandPane() {
    Value pane = member("nSayClrPanel");
    return pane.isNumber() ? pane : Value(kBandPane);
}

Value font(const Text& face, long long height, bool bold) {
    return newObject("TFONT", {Value(face), Value(0LL), Value(height), Value(), Value(bold)});
}

Value label(const Value& dialog, long long top, long long left, long long width, const Text& text,
            const Value& pane) {
    return newObject("TSAY", {Value(top), Value(left), Value(width), Value(20LL), Value(text), dialog,
                              Value(0LL), Value(0LL), pane});
}

// An entry bound to a member of the form, in pixels; a password shows masked.
Value entry(const Value& dialog, const Value& form, std::string_view name, long long top, long long left,
            long long width, bool password) {
    std::vector<Value> a(22);
    a[0] = Value(top);
    a[1] = Value(left);
    a[2] = memberBlock(form, name);
    a[3] = dialog;
    a[4] = Value(width);
    a[5] = Value(24LL);
    a[13] = Value(true);
    a[21] = Value(password);
    return newObject("TGET", std::move(a));
}

Value checkBox(const Value& dialog, long long top, long long left, long long width, const Text& caption,
               std::string_view setting, const Value& pane) {
    std::string name(setting);
    Value block(Block::native(
        [name](Args a) {
            if (a.count() > 0 && a[0].isLogical()) assign(name, a[0]);
            return Value(truthOf(member(name)));
        },
        "{|l| IIf(l == NIL, oVx:x, oVx:x := l) }"));
    std::vector<Value> a(15);
    a[0] = Value(top);
    a[1] = Value(left);
    a[2] = Value(caption);
    a[3] = block;
    a[4] = dialog;
    a[5] = Value(width);
    a[6] = Value(20LL);
    a[12] = pane;
    a[14] = Value(true);
    return newObject("TCHECKBOX", std::move(a));
}

// A bitmap button with its caption, in the form's button font, without a border of its own.
Value button(const Value& dialog, long long top, long long left, const Text& bitmap, const Text& caption,
             Value action, const Text& toolTip, const Value& buttonFont) {
    std::vector<Value> a(13);
    a[0] = Value(top);
    a[1] = Value(left);
    a[2] = Value(100LL); // 50 by 19 in the dialog's units
    a[3] = Value(38LL);
    a[4] = Value(bitmap);
    a[5] = Value(caption);
    a[6] = dialog;
    a[7] = std::move(action);
    a[8] = Value(toolTip);
    a[10] = Value(true);
    Value b = newObject("TBTNBMP", std::move(a));
    setMember(b, "lBorder", Value(false));
    sendTo(b, "SetFont", {buttonFont});
    return b;
}

struct Look {
    Value pane, buttonFont, bandFont;
    ~Look() {
        for (const Value& f : {buttonFont, bandFont})
            if (f.isObject()) runtime().send(f, "End", Args());
    }
};

// The login's form, its state set before its window is made.
Value newLoginForm(const Text& topic, const Value& pane) {
    const Text title = message("Seguridad de Acceso "_t, 321) + " Servidor " +
                       textOf(member("cIp")).trimmed() + " PC:" + textOf(member("cPcName")).trimmed();
    Value form = call("VXEDIT");
    sendTo(form, "New",
           {Value(title), Value("VXCLAVE.EDT"_t), Value("oFrmClave"_t), Value(false), Value(true), Value(),
            Value(), Value()});
    host::replaceFile("TEMP\\PCNAME", textOf(member("cPcName")).trimmed().view());
    setMember(form, "cFileChm", Value("CAPITULO1.CHM"_t));
    setMember(form, "cTopic", Value(topic));
    setMember(form, "lAutoInclude", Value(false));
    setMember(form, "lCancel", Value(true));
    setMember(form, "nIntento", Value(0LL));
    setMember(form, "nLenPass", Value(kPasswordLength));
    setMember(form, "nSeconds", call("SECONDS"));
    setMember(form, "nTimeMax", Value(kTimeMax));
    setMember(form, "cLoginSas", Value(Text(std::string(kAffiliateLength, ' '))));
    setMember(form, "cGetUsuario", Value(Text(std::string(kNameLength, ' '))));
    setMember(form, "cGetClave", Value(Text(std::string(kPasswordLength, ' '))));
    setMember(form, "cUsuario", Value(Text()));
    setMember(form, "cClave", Value(Text()));
    setMember(form, "lAceptado", Value(false));
    if (pane.isNumber()) setMember(form, "nClrPane", pane);
    return form;
}

// Where the form's labels and fields start.
constexpr long long kLabels = 450, kFields = 540;

// The picture, the two choices and the labels of the user and the password.
void loginPictureAndChoices(const Value& form, const Value& dialog, const Value& pane) {
    Value picture = newObject("TBITMAP", {Value(kPictureTop), Value(0LL), Value(kPictureWidth),
                                          Value(kFormHeight - kPictureTop - 40),
                                          Value("bitmaps\\registro.bmp"_t), dialog, Value(true)});
    setMember(form, "oBmp", picture);
    Value choose =
        checkBox(dialog, 250, kLabels, 170, message("Seleccionar Empresas"_t, 329), "lIniSelEmp", pane);
    setMember(form, "oSelEmp", choose);
    setMember(form, "oTraza",
              checkBox(dialog, 250, kLabels + 180, 150, "Traza ejecución"_t, "lIniTracer", pane));
    setMember(form, "oSayUsuario", label(dialog, 112, kLabels, 85, message("Usuario:"_t, 322), pane));
    // "Clave:" is a text of the server's module.
    const Value module = member("cIdTras");
    assign("cIdTras", Value("MYSQL"_t));
    setMember(form, "oSayClave", label(dialog, 152, kLabels, 85, message("Clave:"_t, 304), pane));
    assign("cIdTras", module);
}

// The affiliate, the user and the password, checked as it is left.
void loginEntries(const Value& form, const Value& dialog) {
    Value affiliate = entry(dialog, form, "cLoginSas", 70, kFields, 230, false);
    setMember(form, "oGetLoginSas", affiliate);
    Value user = entry(dialog, form, "cGetUsuario", 110, kFields, 200, false);
    setMember(user, "cToolTip", Value(message("Nombre del Usuario"_t, 324)));
    setMember(form, "oGetUsuario", user);
    Value password = entry(dialog, form, "cGetClave", 150, kFields, 200, true);
    setMember(password, "cToolTip", Value("Clave de Usuario"_t));
    setMember(password, "bValid",
              Value(Block::native(
                  [held = form](Args) {
                      return call("VALIDUSUARIO", {held, Value(false)});
                  },
                  "{|| VALIDUSUARIO(oForm, .F.) }")));
    setMember(form, "oGetClave", password);
}

// "Ingresar" and "Salir".
void loginButtons(const Value& form, const Value& dialog, const Value& buttonFont) {
    const Text system = textOf(member("cVxSys")).trimmed();
    setMember(form, "oIngresar",
              button(dialog, 190, kFields, "BITMAPS\\XNEXT.BMP", "Ingresar",
                     Value(Block::native(
                         [held = form](Args) {
                             call("VALIDUSUARIO", {held, Value(true)});
                             return Value();
                         },
                         "{|| VALIDUSUARIO(oForm, .T.) }")),
                     "Ingresar al Sistema " + system, buttonFont));
    Value leave = button(dialog, 190, kFields + 110, "BITMAPS\\XSALIR.BMP", "Salir",
                         Value(Block::native(
                             [held = form](Args) {
                                 sendTo(memberOf(held, "oDlg"), "End");
                                 return Value();
                             },
                             "{|| oForm:oDlg:End() }")),
                         "Cerrar Sistema", buttonFont);
    setMember(leave, "lCancel", Value(true));
    setMember(form, "oSalir", leave);
}

// The revision and version under the buttons, the holder's band on top, the affiliate's label.
void loginBandAndRevision(const Value& form, const Value& dialog, const Value& pane, const Value& bandFont) {
    setMember(
        form, "oSayRevision",
        label(dialog, 330, kLabels, 330, message("Revisión: "_t, 326) + textOf(member("cExeRev")), pane));
    setMember(form, "oSayVersion",
              label(dialog, 352, kLabels, 330, "VxXbase : " + textOf(member("cVxXbaseAct")), pane));
    Value band = newObject("TSAY", {Value(0LL), Value(0LL), Value(kFormWidth), Value(kBandHeight),
                                    Value(textOf(member("cTitular"))), dialog, Value(1LL), Value(16777215LL),
                                    bandPane()});
    sendTo(band, "SetFont", {bandFont});
    setMember(form, "oBanda", band);
    Value affiliateLabel = label(dialog, 72, kLabels, 85, "Afiliado:"_t, pane);
    setMember(form, "oSayAfiliado", affiliateLabel);
}

Value makeForm(const Text& topic, long long companies, Look& look) {
    look.pane = member("nGris2");
    Value form = newLoginForm(topic, look.pane);
    Value dialog = sendTo(form, "CreateWindow");
    Value held = form;
    setMember(form, "bAceptar",
              Value(Block::native(
                  [held](Args) {
                      setMember(held, "lAceptado", Value(true));
                      sendTo(memberOf(held, "oDlg"), "End");
                      return Value(true);
                  },
                  "{|| oForm:lAceptado := .T., oForm:oDlg:End() }")));
    look.buttonFont = font("Tahoma", -13, true);
    look.bandFont = font("Tahoma", -15, true);
    // In the order the layout numbers them.
    loginPictureAndChoices(form, dialog, look.pane);
    loginEntries(form, dialog);
    loginButtons(form, dialog, look.buttonFont);
    loginBandAndRevision(form, dialog, look.pane, look.bandFont);
    setMember(form, "nEmpresas", Value(companies));
    return form;
}

// The benchmark of start-up measures from the process's start to the login form on the screen:
// with BRIVANT_BENCH_END_AT_LOGIN set the process ends there at once, as its bare peer does.
void endIfMeasuringStart(const Value& dialog) {
    if (!host::environmentVariable("BRIVANT_BENCH_END_AT_LOGIN")) return;
    kit::whenExposed(kit::Handle(memberOf(dialog, "hWnd").integer()), [] { std::_Exit(0); });
}

// On init, after the layout: the form, the picture and the band stand where the login puts them,
// the affiliate's controls show only where there are affiliates, the company box is on only for
// several companies, and the focus goes to the first entry (once the dialog shows, as the dialog
// gives its first control the focus after its init).
Value formInit(const Value& form) {
    return Value(Block::native(
        [form](Args) {
            Value dialog = memberOf(form, "oDlg");
            // A form's dialog comes with a horizontal bar; the login's fits its window and needs none.
            if (windowAlive(dialog))
                kit::showScrollBar(kit::Handle(memberOf(dialog, "hWnd").integer()), kit::sb::Horz, false);
            sendTo(dialog, "Move",
                   {Value(kFormTop), Value(kFormLeft), Value(kFormWidth), Value(kFormHeight)});
            Value picture = memberOf(form, "oBmp");
            sendTo(picture, "Move",
                   {Value(kPictureTop), Value(0LL), Value(kPictureWidth), memberOf(picture, "nHeight")});
            Value band = memberOf(form, "oBanda");
            sendTo(band, "SetColor", {Value(16777215LL), bandPane()});
            sendTo(band, "Move", {Value(0LL), Value(0LL), Value(kFormWidth), Value(kBandHeight)});
            const bool affiliates = truthOf(member("lAfiliaSas"));
            if (!affiliates)
                for (const char* name : {"oGetLoginSas", "oSayAfiliado"})
                    sendTo(memberOf(form, name), "Hide");
            Value companies = memberOf(form, "nEmpresas");
            if (!(companies.isNumber() && companies.integer() > 1))
                sendTo(memberOf(form, "oSelEmp"), "Disable");
            Value first = memberOf(form, affiliates ? "oGetLoginSas" : "oGetUsuario");
            sendTo(first, "SetFocus");
            setMember(dialog, "bStart",
                      Value(Block::native(
                          [first, dialog](Args) {
                              sendTo(first, "SetFocus");
                              endIfMeasuringStart(dialog);
                              return Value();
                          },
                          "{|| oGet:SetFocus() }")));
            return Value(true);
        },
        "{|| oForm:OnInit() }"));
}

// The form closed without a login: the program ends.
[[noreturn]] void refused(const Value& form) {
    Value started = memberOf(form, "nSeconds");
    Value now = call("SECONDS");
    if (started.isNumber() && now.isNumber() && now.number() - started.number() >= double(kTimeMax))
        callIfDefined("MYSQLCHKCONN");
    // No title of its own: the box takes the messages' default one.
    core::upcall::callByName(
        "MENSAJEERR",
        {Value(textOf(member("cVxSys")).trimmed() + message(" será Cerrado "_t, 332)), Value()});
    endProgram();
}

// ---- GETUSUARIO ----

Value getUsuario(bool messages, const Text& topic, const Value& passed) {
    const long long companies = rowsOf("VXEMPRESA");
    assign("cExeRev", Value(programRevision()));
    assign("lAfiliaSas", Value(rowsOf("VXAFILIASAS", "SAS_ACTIVO=1") > 1));
    installationScript("CONFIGSYSLOAD");
    callIfDefined("VXMSGCLOSE");
    assign("cIdTras", Value("GETUSER"_t));

    if (truthOf(installationScript("GETUSUARIO_AUTO"))) return Value(true);

    assign("cGet_Usuario", Value(Text()));
    assign("cGet_Clave", Value(Text()));
    readCompanyChoice();
    holderName();
    storeWorkstationTasks();
    assign("aHorario", Value(Array{}));
    Value start = member("oDlgIni");
    if (windowAlive(start)) sendTo(start, "Hide");

    switch (userTable()) {
    case Users::unreadable:
        endWithMessage(message("No fue posible leer la tabla de Usuarios VXUSUARIOS"_t, 0));
    case Users::none:
        if (messages) // under the messages' own title
            call("MENSAJEERR", {Value(message("No hay Usuarios Registrados"_t, 320))});
        assign("cUsuario", Value("00"_t));
        installationScript("GETUSUARIO", {passed});
        installationScript("VXPCLOGCREA", {Value(1LL)});
        return Value(false);
    case Users::some:
        break;
    }

    if (windowAlive(start)) sendTo(start, "End");
    const Value keepXbase = member("lVxXbase");
    assign("lVxXbase", Value(false));
    assign("lIniTracer", Value(!textOf(member("cFileToScr")).trimmed().empty()));

    Look look;
    Value form = makeForm(topic, companies, look);
    Value valid(Block::native([](Args) { return Value(true); }, "{|| .T. }"));
    sendTo(form, "Activate", {formInit(form), valid});

    if (!truthOf(memberOf(form, "lAceptado"))) {
        assign("lVxXbase", keepXbase);
        refused(form);
    }
    kit::showWaitCursor();
    installationScript("VXPCLOGCREA", {Value(1LL)});
    assign("cGet_Usuario", Value(textOf(memberOf(form, "cGetUsuario")).trimmed()));
    assign("cGet_Clave", Value(textOf(memberOf(form, "cGetClave")).trimmed()));
    rememberCompanyChoice();
    // What the session may do is the script's to set; one that fails, or is not there, leaves a
    // session nobody set up, and the program ends.
    if (!truthOf(installationScript("GETUSUARIO", {passed}))) {
        assign("lVxXbase", keepXbase);
        Text why = message("No fue posible iniciar la sesión de "_t, 0) + textOf(member("cGet_Usuario"));
        if (Text error = textOf(member("cScriptErr")).trimmed(); !error.empty()) why += "\r\n" + error;
        endWithMessage(why);
    }
    call("SQLUPDATE", {Value("VXUSUARIOS"), Value("OPE_IP"), member("cIpLocal"),
                       Value("OPE_NUMERO" + core::comparison("=", member("cUsuario")))});
    if (truthOf(member("lIniTracer")) && textOf(member("cFileToScr")).trimmed().empty())
        assign("cFileToScr", Value("TRAZA\\TRAZA.TXT"_t));
    assign("lVxXbase", keepXbase);
    return Value(true);
}

// VALIDUSUARIO(oForm, lFinal): the installation's check of what was typed; a true answer to the
// final check (the enter button) accepts the login.
Value validUsuario(const Value& form, bool final) {
    setMember(form, "cUsuario", Value(textOf(memberOf(form, "cGetUsuario")).trimmed()));
    setMember(form, "cClave", Value(textOf(memberOf(form, "cGetClave")).trimmed()));
    Value answer = core::upcall::runScript("VALIDUSUARIO", {form, Value(final)});
    if (final && truthOf(answer)) {
        Value accept = memberOf(form, "bAceptar");
        if (accept.isBlock()) accept.block()(Args());
    }
    return answer;
}

} // namespace

void bindLoginForm(Runtime& rt) {
    rt.function("GETUSUARIO", &getUsuario, defaults(false, "VXCLAVE"_t, true));
    rt.function("VALIDUSUARIO", &validUsuario);
}

} // namespace shell::login
