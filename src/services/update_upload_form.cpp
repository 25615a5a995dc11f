// VXSRVUPDATE: the form that stores what the export scripts of its bar left in UPLOAD\ into a file
// store: the update server's own tables (an installation holding the publishing role, PUBLISHER
// in VX\INSTALL.INI), a customer's tables there, or the local store of the configuration
// database (configuration ids beginning with "LOCAL"). Its functions reach the form through the
// public oFrmSrv, as the scripts of its bar do.
//
// The form's members: cUrl, cLogin, cPass, nPort (the server shown), cDbCbx (its database),
// dDesde, cPeriodo, cDirUp, cDirDw (kept in the form's parameter set), cHoraH, lPersonaliza,
// lLocal, lIsPcPrg (the form publishes), aModo, cModo, aAddTable (the modes and the suffix of the
// table names of each), cIdCnf, cMemo, cTaxId, cThird, oDb (the database of the last
// preparation), cAddTable, oLbx, lMdiBar, and its controls.
#include "core/settings.h"
#include "core/upcalls.h"
#include "core/value_text.h"
#include "data/ms_database.h"
#include "forms/kept_block.h"
#include "forms/objects.h"
#include "platform/host/file.h"
#include "platform/host/path.h"
#include "platform/xbase/array.h"
#include "platform/xbase/block.h"
#include "script/settings.h"
#include "script/upcalls.h"
#include "services/file_store.h"
#include "services/form_controls.h"
#include "services/program_file.h"
#include "services/remote_pool.h"
#include "services/server_settings.h"
#include "services/settings.h"
#include "services/store_connection.h"
#include "services/update_notice.h"

#include <chrono>

namespace services {

using namespace xb;
using forms::Kept;
using forms::keptBlock;
using forms::memberOf;
using forms::setMemberOf;

namespace {

constexpr const char* kTitle = "VXSRVUPDATE";
// The longest table name the server takes.
constexpr std::size_t kMaxTableName = 64;

Value call(std::string_view function, std::vector<Value> args = {}) {
    return core::upcall::callByName(function, std::move(args));
}
Value send(const Value& receiver, std::string_view message, std::vector<Value> args = {}) {
    return runtime().send(receiver, message, Args(args));
}
Value make(std::string_view className, std::vector<Value> args) {
    return send(call(className), "New", std::move(args));
}

long long numberOf(const Value& v) {
    return v.isNumber() ? v.integer() : 0;
}

bool truthOf(const Value& v) {
    return v.isLogical() && v.logical();
}
Text textMember(const Value& object, std::string_view name) {
    return textOf(memberOf(object, name)).trimmed();
}

Value form() {
    return runtime().read(runtime().symbol("oFrmSrv"));
}

void line(const Text& text) {
    memoLine(memberOf(form(), "oMemo"), text);
}

void fail(const Text& text, const Text& title = Text(kTitle)) {
    core::upcall::showError(text, title);
}

// The login of the form's server, the address given instead of the host.
RemoteLogin loginOf(const Value& f, const Text& address) {
    return RemoteLogin{Value(address), memberOf(f, "cLogin"), memberOf(f, "cPass"), memberOf(f, "nPort")};
}

// The block that reads and assigns a member of the form, as a script's {|u| ...} does.
Value action(const std::function<Value()>& body, const Text& text) {
    return Value(Block::native([body](Args) { return body(); }, text));
}

// ---- the roles ----

struct Roles {
    bool local = false, publishes = false, customer = false;
    Array modes, suffixes;
};

Roles rolesOf(const Text& idCnf, const Text& taxId, const Text& third, bool customerAsked) {
    Roles r;
    const Text id = idCnf.trimmed().upper();
    const bool publisher = truthOf(vx::lPublica.value());
    const bool named = !third.trimmed().empty();
    const bool licence = id.startsWith("LIC");
    r.local = id.startsWith("LOCAL");
    if (r.local) {
        r.modes.append(Value("LOCAL"_t));
        r.suffixes.append(Value("VXDIRAPL"_t));
        return r;
    }
    r.publishes = publisher && !named;
    r.customer = customerAsked || !publisher || (named && !licence);
    if (r.publishes && !licence && !customerAsked) {
        for (const char* mode : {"Actualizaciones", "Correcciones", "Pruebas"}) {
            r.modes.append(Value(Text(mode)));
            r.suffixes.append(Value(Text()));
        }
        return r;
    }
    r.modes.append(Value("Personalizaciones"_t));
    r.suffixes.append(Value(taxId.trimmed() + (named ? textOf(vx::cType.value()).trimmed() : Text())));
    return r;
}

Text withoutUnderscores(const Text& name) {
    std::string out;
    for (const char c : name.view())
        if (c != '_') out += c;
    return Text(out);
}

Text singleBackslashes(const Text& folder) {
    std::string out(folder.view());
    for (std::size_t at; (at = out.find("\\\\")) != std::string::npos;)
        out.erase(at, 1);
    return Text(out);
}

// The parameter set's value, or the default when the set has none.
Value kept(const Value& set, const char* name, const Value& fallback) {
    if (!set.isObject()) return fallback;
    const Value v = send(set, "Get", {Value(Text(name)), fallback});
    return v.isNil() ? fallback : v;
}

// ---- the controls ----

void makeControls(const Value& f, const Value& dialog, const Roles& roles) {
    make("TGROUP", {Value(8LL), Value(4LL), Value(302LL), Value(700LL), Value("Servidor"_t), dialog});
    const char* captions[] = {"URL Servidor: ", "Usuario : ", "Clave : ", "Puerto: ", "Base Datos:"};
    for (int n = 0; n < 5; ++n)
        controls::label(dialog, 30 + 28 * n, 14, 100, Text(captions[n]));
    controls::label(dialog, 142, 380, 60, "Origen:"_t);
    controls::label(dialog, 170, 380, 60, "Destino:"_t);

    // Shown only: the server's settings are VX\INSTALL.INI's (or the local store's).
    const Value url = controls::entry(dialog, f, "cUrl", 28, 120, 240, Text(), Value());
    const Value user = controls::entry(dialog, f, "cLogin", 56, 120, 240, Text(), Value(), Value(), true);
    const Value password = controls::entry(dialog, f, "cPass", 84, 120, 240, Text(), Value(), Value(), true);
    setMemberOf(password, "bValid",
                action([] { return call("UPDATE_VALCLAVE"); }, "{|| UPDATE_VALCLAVE() }"));
    const Value port = controls::entry(dialog, f, "nPort", 112, 120, 70, "99999"_t, Value());
    const Value up = controls::entry(dialog, f, "cDirUp", 140, 450, 240, Text(), Value());
    const Value down = controls::entry(dialog, f, "cDirDw", 168, 450, 240, Text(), Value());
    for (const Value& e : {url, user, password, port, up, down})
        send(e, "Disable");
    setMemberOf(f, "oUrl", url);
    setMemberOf(f, "oLogin", user);
    setMemberOf(f, "oPass", password);
    setMemberOf(f, "oPort", port);
    setMemberOf(f, "oDirUp", up);
    setMemberOf(f, "oDirDw", down);

    const Value check =
        make("TBUTTON",
             {Value(112LL), Value(200LL), Value(30LL), Value(24LL), Value(" > "_t), dialog,
              action([] { return call("UPDATE_VALCLAVE", {Value(true)}); }, "{|| UPDATE_VALCLAVE(.T.) }")});
    if (truthOf(memberOf(f, "lIsPcPrg"))) send(check, "Disable");
    setMemberOf(f, "oBtn", check);

    Array databases;
    databases.append(memberOf(f, "cDbCbx"));
    const Value db =
        controls::comboBox(dialog, f, "cDbCbx", Value(databases), 140, 120, 240, Value(), Value());
    if (!(databases.size() > 1 && truthOf(vx::lPublica.value()) && !roles.local)) send(db, "Disable");
    setMemberOf(f, "oDbCbx", db);

    std::vector<Value> a(23);
    a[0] = Value(200LL);
    a[1] = Value(14LL);
    a[2] = controls::memberBlock(f, "cMemo");
    a[3] = dialog;
    a[4] = Value(676LL);
    a[5] = Value(96LL);
    a[11] = Value(true);
    a[17] = Value(true);
    setMemberOf(f, "oMemo", make("TMULTIGET", std::move(a)));
}

// ---- VXSRVUPDATE ----

bool srvUpdate(const Value& idCnf, const Value& taxId, const Value& third, const Value& title,
               const Value& memo, const Value&, const Value& customer) {
    vx::cTableAdd.setValue(Value(Text()));
    // The publishing role is VX\INSTALL.INI's: read before the roles are decided.
    loadServerSettings();
    const Text id = textOf(idCnf).trimmed();
    const Text tax = taxId.isText() ? taxId.text().trimmed() : textOf(vx::cRif.value()).trimmed();
    const Roles roles = rolesOf(id, tax, textOf(third), truthOf(customer));
    core::upcall::runScript("VXDIRDOWNDEL");

    const Value f =
        make("VXEDIT", {Value(title.isText() && !title.text().trimmed().empty()
                                  ? title.text()
                                  : "Subir Componentes hacia el Servidor de Actualización Kalmora"_t),
                        Value("VXSRVUPDATE.edt"_t), Value("oFrmSrv"_t), Value(true)});
    if (!f.isObject()) return false;
    const Value set = call("DATASET", {Value(id), Value("ALL"_t)});
    if (roles.local) {
        setMemberOf(f, "cUrl", vx::cDsnConfig.value());
        setMemberOf(f, "cLogin", Value(Text()));
        setMemberOf(f, "cPass", Value(Text()));
        setMemberOf(f, "nPort", vx::nPort.value());
        setMemberOf(f, "cDbCbx", Value("VXDIRAPL"_t));
    } else {
        setMemberOf(f, "cUrl", vx::cUrl_.value());
        setMemberOf(f, "cLogin", vx::cLogin_.value());
        setMemberOf(f, "cPass", vx::cPass_.value());
        setMemberOf(f, "nPort", vx::nPort_.value());
        setMemberOf(f, "cDbCbx", vx::cDbUpdate.value());
    }
    setMemberOf(f, "dDesde", kept(set, "dDesde", programDate()));
    setMemberOf(f, "cPeriodo", kept(set, "cPeriodo", Value("Mensual"_t)));
    setMemberOf(f, "cDirUp", Value(singleBackslashes(textOf(kept(set, "cDirUp", Value("UPLOAD\\"_t))))));
    setMemberOf(f, "cDirDw", Value(singleBackslashes(textOf(kept(set, "cDirDw", Value("DOWNLOAD\\"_t))))));
    setMemberOf(f, "oDataSet", set);
    setMemberOf(f, "cHoraH", call("TIME"));
    setMemberOf(f, "lPersonaliza", Value(roles.customer && !roles.local));
    setMemberOf(f, "lLocal", Value(roles.local));
    setMemberOf(f, "lIsPcPrg", Value(roles.publishes && !roles.local));
    setMemberOf(f, "aModo", Value(roles.modes));
    setMemberOf(f, "cModo", roles.modes.at1(1));
    setMemberOf(f, "aAddTable", Value(roles.suffixes));
    setMemberOf(f, "cIdCnf", Value(id));
    setMemberOf(f, "cTaxId", Value(tax));
    setMemberOf(f, "cThird", third);
    setMemberOf(f, "cMemo", Value(memo.isText() ? memo.text() : Text()));
    setMemberOf(f, "oDb", Value());
    setMemberOf(f, "cAddTable", Value(Text()));
    setMemberOf(f, "oLbx", Value());
    setMemberOf(f, "lMdiBar", Value(false));

    const Value dialog = memberOf(f, "oDlg");
    makeControls(f, dialog, roles);
    send(f, "Activate", {action([] { return call("UPDATE_VIEWDATBAR"); }, "{|| UPDATE_VIEWDATBAR() }")});
    return true;
}

// ---- UPDATE_VIEWDATBAR ----

struct BarButton {
    const char* bitmap;
    const char* tip;
    std::function<Value(const Value& memo)> run;
};

Value script(const char* name, std::vector<Value> args = {}) {
    return core::upcall::runScript(name, std::move(args));
}

Value exportFiles(const char* from, const char* mask, const Value& memo) {
    return script("EXPORTFILES", {Value(Text(from)), Value(Text(mask)), Value(), Value("UPLOAD\\"_t), memo});
}

// The bar's buttons: what the form saves or uploads, the installation's exports, and for a
// publisher the release's tools.
std::vector<BarButton> uploadButtons(bool local, bool publishes, bool publisher) {
    const bool tools = textOf(call("ALLTRIM", {vx::cIdApl.value()})) == "9" || publishes;
    std::vector<BarButton> buttons;
    buttons.push_back({local ? "XSAVE.BMP" : "UPLOAD.BMP",
                       local ? "Guardar Personalizaciones" : "Actualizar Servidor",
                       [](const Value&) { return call("UPDATE_UPLOADSERVER"); }});
    if (local)
        buttons.push_back({"UPLOAD.BMP", "Subir Personalizaciones en Kalmora Server", [](const Value& memo) {
                               return truthOf(script("UPLOADSERVER_PERSNLZ", {memo}))
                                          ? call("UPDATE_UPLOADSERVER")
                                          : Value(false);
                           }});
    buttons.push_back({"CRYSTAL.BMP", "Almacenar Archivos Crystal",
                       [](const Value& memo) { return exportFiles("CRYSTAL\\", "*.RPT", memo); }});
    if (tools) {
        buttons.push_back({"Form.BMP", "Seleccionar Formularios",
                           [](const Value& memo) { return exportFiles("FORMS\\", "*.*", memo); }});
        buttons.push_back({"GENREP.BMP", "Seleccionar Generador de Reportes",
                           [](const Value&) { return script("EXPORTREPORTES"); }});
        buttons.push_back({"DATABASE.BMP", "Seleccionar Tablas", [](const Value& memo) {
                               return script("EXPORTTABLES", {Value(), Value(), Value(), Value(), memo});
                           }});
        buttons.push_back({"PROGRAMA.BMP", "Seleccionar Programas (script)",
                           [](const Value& memo) { return exportFiles("SCRIPT\\", "*.SCR", memo); }});
        if (!local)
            buttons.push_back({"MENU.BMP", "Seleccionar Menú de Opciones", [](const Value& memo) {
                                   return script("VXMNUSELEXP", {Value(true), Value("UPLOAD\\"_t), memo});
                               }});
        if (!local && publishes)
            buttons.push_back({"funcxbase.bmp", "Compilados vxXbase para Licencias Estandar",
                               [](const Value& memo) { return exportFiles("VXXBASE\\", "*.ZXBX", memo); }});
        if (local)
            buttons.push_back({"XBROWSE.bmp", "Visualizar Contenido de Personalizaciones", [](const Value&) {
                                   return script("BRDIRDIRAPL",
                                                 {Value("DIR_LOCAL=1"_t), Value(), Value(), Value(), Value(),
                                                  Value(" [Registro de Personalizaciones] "_t)});
                               }});
    }
    buttons.push_back({"VIEW.BMP", "Exportar Vistas", [](const Value&) { return script("EXPORTVISTAS"); }});
    buttons.push_back({"PROCESOS.BMP", "Exportar Procesos Automáticos",
                       [](const Value&) { return script("EXPORTPROCESOS"); }});
    buttons.push_back({"XBROWSEAMARILLO.BMP", "Exportar Browse de Consultas",
                       [](const Value&) { return script("EXPORTBRW"); }});
    if (publisher && !local) {
        buttons.push_back({"FILE.bmp", "Otros Archivos del Sistema",
                           [](const Value& memo) { return exportFiles("*.*", "*.*", memo); }});
        buttons.push_back(
            {"RUN.BMP", "Subir Componentes por Release", [](const Value&) { return script("UPRELEASE"); }});
        buttons.push_back({"REFRESH.BMP", "Crear Comprimidos del Release",
                           [](const Value&) { return script("BUILDRELEASE", {Value(true)}); }});
        buttons.push_back({"aplicaciones.BMP", "Exportar Catálogo de Tablas",
                           [](const Value&) { return script("EXPORTCTALOGOS"); }});
    }
    buttons.push_back({"XSALIR.BMP", "", [](const Value&) {
                           const Value w = memberOf(form(), "oWnd");
                           if (w.isObject()) send(w, "End");
                           return Value();
                       }});

    return buttons;
}

// The form's bar, made when the form has none (a hand over its buttons, the forms' grey), with
// the buttons in bold.
Value putUploadBar(const Value& f, const Value& window, const std::vector<BarButton>& buttons) {
    Value bar = memberOf(f, "oBar");
    if (!bar.isObject())
        bar = make("TBAR", {window, Value(37LL), Value(85LL), Value(true), Value(),
                            make("TCURSOR", {Value("HAND"_t)}), vx::nGris.value()});
    const Value font = make("TFONT", {Value("Tahoma"_t), Value(0LL), Value(-12LL), Value(), Value(true)});
    for (const BarButton& b : buttons) {
        auto run = b.run;
        const Value button =
            send(call("TBTNBMP"), "NewBar",
                 {Value("BITMAPS\\"_t + b.bitmap), Value(Text()), Value(Text::fromUtf8(b.tip)), bar,
                  action([run] { return run(memberOf(form(), "oMemo")); }, "{|| UPDATE_BARACTION() }")});
        setMemberOf(button, "cMsg", Value(Text::fromUtf8(b.tip)));
        send(button, "SetFont", {font});
    }
    setMemberOf(f, "oBar", bar);
    send(f, "SETBTNBAR", {Value(40LL), Value(40LL), bar});
    return bar;
}

// The destination's label and combo on the bar: a choice only where there is one to make.
void putModeCombo(const Value& f, const Value& bar, bool local, bool publisher) {
    const Value say =
        make("TSAY", {Value(47LL), Value(15LL), Value(70LL), Value(21LL), Value(" Destino : "_t), bar,
                      Value(), vx::nSayClrTextL.value(), vx::nSayClrPanel.value()});
    setMemberOf(f, "oSayModo", say);
    const Value modes = memberOf(f, "aModo");
    const Value mode = controls::comboBox(bar, f, "cModo", modes, 46, 100, 168, Value(), Value());
    const bool several = modes.isArray() && modes.array().size() > 1;
    if (!several || (!local && !publisher)) send(mode, "Disable");
    setMemberOf(f, "oModo", mode);
}

// The layout gives a combo the height of its open list; closed, it is one line. The dialog goes
// below the bar, as tall as the screen allows; the progress box takes what it gains.
void fitUploadDialog(const Value& f) {
    const Value databases = memberOf(f, "oDbCbx");
    if (databases.isObject())
        send(databases, "Move",
             {send(databases, "nTop"), send(databases, "nLeft"), send(databases, "nWidth"), Value(24LL)});
    const Value dialog = memberOf(f, "oDlg");
    if (!dialog.isObject()) return;
    const long long height = numberOf(send(dialog, "nHeight"));
    const long long screen = numberOf(send(dialog, "nVertRes"));
    const long long wanted = screen > 500 ? screen - 180 : height;
    vx::nDif.setValue(Value(wanted - height));
    send(dialog, "Move", {Value(95LL), Value(0LL), send(dialog, "nWidth"), Value(wanted)});
    const Value memo = memberOf(f, "oMemo");
    if (memo.isObject())
        send(memo, "Move",
             {send(memo, "nTop"), send(memo, "nLeft"), send(memo, "nWidth"),
              Value(std::max<long long>(numberOf(send(memo, "nHeight")) + wanted - height + 10, 60))});
}

bool viewDatBar() {
    const Value f = form();
    const Value window = memberOf(f, "oWnd");
    if (!f.isObject() || !window.isObject()) return false;
    const bool local = truthOf(memberOf(f, "lLocal")), publishes = truthOf(memberOf(f, "lIsPcPrg"));
    const bool publisher = truthOf(vx::lPublica.value());
    const Value bar = putUploadBar(f, window, uploadButtons(local, publishes, publisher));
    putModeCombo(f, bar, local, publisher);
    fitUploadDialog(f);
    return true;
}

// ---- UPDATE_VALCLAVE ----

bool valClave(const Value& create) {
    const Value f = form();
    if (!f.isObject()) return false;
    const Text host = textMember(f, "cUrl");
    // An unset login would be taken for the company database's own by the pool.
    if (!loginComplete(Value(host), memberOf(f, "cLogin"), memberOf(f, "cPass"), Text(kTitle))) return false;
    const auto address = serviceHost(host);
    if (!address) {
        fail("No hay Comunicación con "_t + host);
        return false;
    }
    Value connection;
    script::upcall::inProgressMessage(
        "Conectando con "_t + *address, "Por favor Espere"_t,
        action(
            [&] {
                connection = call("VXMYSQLSTART", {Value(*address), memberOf(f, "cLogin"),
                                                   memberOf(f, "cPass"), memberOf(f, "nPort"), Value(true)});
                return Value();
            },
            "{|| VXMYSQLSTART() }"));
    if (!connection.isObject()) {
        fail("No se Pudo Abrir "_t + host);
        return false;
    }
    const Value databases = send(connection, "aDatabases");
    if (!databases.isArray() || databases.array().size() == 0) {
        fail("No hay Bases de Datos Creadas en "_t + *address);
        return false;
    }
    if (!truthOf(create)) return true;
    const Text name = textMember(f, "cDbCbx");
    const Value db = remoteDatabase(Value(name), loginOf(f, *address), true, true, false);
    if (!db.isObject()) {
        fail("no se pudo crear BD "_t + name);
        return false;
    }
    return checkStoreTables(db, storeTables());
}

// ---- UPDATE_GUARDARSERVER ----

// The store's tables for the chosen destination: the customer's, the channel's (its suffix after
// the installation's names), or the local ones; the local login comes from the settings.
StoreTables uploadTables(const Value& f, bool local, bool customer) {
    const Array modes = memberOf(f, "aModo").isArray() ? memberOf(f, "aModo").array() : Array{};
    const Array suffixes = memberOf(f, "aAddTable").isArray() ? memberOf(f, "aAddTable").array() : Array{};
    const Text mode = textMember(f, "cModo");
    Text suffix;
    for (std::size_t n = 1; n <= modes.size(); ++n)
        if (textOf(modes.at1(n)).trimmed() == mode) suffix = textOf(suffixes.at1(n)).trimmed();
    setMemberOf(f, "cAddTable", Value(suffix));

    StoreTables tables{"VXDIRAPL"_t, "VXDIRAPLPAG"_t};
    if (local) {
        setMemberOf(f, "cUrl", vx::cIp.value());
        setMemberOf(f, "cLogin", vx::cLogin.value());
        setMemberOf(f, "cPass", vx::cPass.value());
        setMemberOf(f, "nPort", vx::nPort.value());
        return tables;
    }
    loadServerSettings();
    if (customer) {
        // The customization link names the customer's tables (by name: it lives beside us).
        call("GETIDPERSONALIZA", {Value(true)});
        return storeTables();
    }
    tables = StoreTables{textOf(vx::cVxDirApl_.value()).trimmed() + suffix,
                         textOf(vx::cVxDirAplPag_.value()).trimmed() + suffix};
    if (modes.size() == 1)
        tables = StoreTables{withoutUnderscores(tables.directory), withoutUnderscores(tables.pages)};
    vx::cVxDirApl_.setValue(Value(tables.directory));
    vx::cVxDirAplPag_.setValue(Value(tables.pages));
    return tables;
}

// The store's database: the update server's, once its host answers and the login is accepted, or
// the local data source. NIL when there is none.
Value uploadDatabase(const Value& f, bool local, const StoreTables& tables) {
    Value db;
    const Text host = textMember(f, "cUrl");
    if (local) {
        db = call("GETODBC", {Value("VXDIRAPL"_t)});
        vx::cVxDirApl_.setValue(Value(tables.directory));
        vx::cVxDirAplPag_.setValue(Value(tables.pages));
        return db;
    }
    const auto address = resolveHost(host);
    line("Ip Detectada "_t + (address ? *address : Text("0.0.0.0")));
    if (!address) {
        fail("No hay Conexión con "_t + host);
        return Value();
    }
    if (!valClave(Value(true))) return Value();
    const Text connectTo = serviceHost(host).value_or(*address);
    line("Comprobando Conexión con: "_t + host);
    script::upcall::inProgressMessage("Comprobando Conexión con "_t + host, "Por favor espere..."_t,
                                      action(
                                          [&] {
                                              db = remoteDatabase(memberOf(f, "cDbCbx"),
                                                                  loginOf(f, connectTo), true, true);
                                              return Value();
                                          },
                                          "{|| VXMYSQLBD() }"));
    return db;
}

// The form keeps the database and the upload's start, saved in its settings.
void keepUploadStart(const Value& f, const Value& db) {
    setMemberOf(f, "oDb", db);
    setMemberOf(f, "dDesde", call("VXFECHA", {Value(true)}));
    const Value set = memberOf(f, "oDataSet");
    if (set.isObject()) {
        send(set, "Set", {Value("dDesde"_t), memberOf(f, "dDesde")});
        send(set, "Set", {Value("cHora"_t), memberOf(f, "cHoraH")});
        send(set, "Save");
    }
}

bool guardarServer() {
    const Value f = form();
    if (!f.isObject()) return false;
    const bool local = truthOf(memberOf(f, "lLocal")), customer = truthOf(memberOf(f, "lPersonaliza"));
    StoreTables tables = uploadTables(f, local, customer);
    if (tables.pages.size() > kMaxTableName) {
        fail("Nombre de la Tabla "_t + tables.pages + " Posee " + Text(std::to_string(tables.pages.size())) +
                 " Caracteres",
             "\r\nno debe Exceder de 64 Caracteres"_t);
        return false;
    }
    const Value db = uploadDatabase(f, local, tables);
    if (!dynamic_cast<data::TMSDataBase*>(db.deref().object())) {
        if (local) fail("No hay Conexión con "_t + textOf(vx::cDsnConfig.value()).trimmed());
        return false;
    }
    if (customer && !local) {
        call("GETIDPERSONALIZA");
        tables = storeTables();
    }
    if (!customer) {
        const Value list = send(db, "GetTables");
        line("Conectada con Base Datos "_t + textOf(send(db, "cName")).trimmed());
        line("Tablas: "_t + tables.directory + "\r\n" + tables.pages);
        line(Text(std::to_string(list.isArray() ? list.array().size() : 0)) + " Tablas Detectadas ");
    }
    if (!checkStoreTables(db, tables)) {
        line("Tabla "_t + tables.directory + " no Encontrada ");
        return false;
    }
    line("Tabla "_t + tables.directory + " Detectada ");
    keepUploadStart(f, db);
    return true;
}

// ---- UPDATE_UPLOADSERVER ----

bool uploadServer() {
    const Value f = form();
    if (!f.isObject()) return false;
    const auto started = std::chrono::steady_clock::now();
    // The server's date and the time VXFECHASRV left with it (the local clock only when it left
    // none), so that the rows carry the server's clock whatever oVx:lDateSrv says.
    const Value date = call("VXFECHA", {Value(true)});
    Text time = textOf(core::cTimeDb.value()).trimmed();
    if (time.empty()) time = textOf(core::upcall::callByName("VXHORA", {}));
    const bool local = truthOf(memberOf(f, "lLocal"));
    const Text host = textMember(f, "cUrl");
    const Value yes = core::upcall::messageBox("MSGYESNO",
                                               local ? "Desea Almacenar las Personalizaciones"_t
                                                     : "Desea Almacenar Personalizacones en  "_t + host,
                                               Text(kTitle));
    if (!truthOf(yes)) return false;
    const Value memo = memberOf(f, "oMemo");
    if (memo.isObject()) send(memo, "SetText", {Value(Text())});
    if (!guardarServer()) return false;
    const Value db = memberOf(f, "oDb");
    if (!db.isObject()) return false;

    // The export buttons fill UPLOAD\, and the rows name DOWNLOAD\: the folders of the parameter
    // set are shown only.
    bool ok = storeFolder(db, "UPLOAD\\"_t, "DOWNLOAD\\"_t, textMember(f, "cIdCnf"), memo,
                          StoreStamp{date, time}, true, storeTables());
    // Installations are told of a release only when all of it was stored.
    if (ok && truthOf(memberOf(f, "lIsPcPrg"))) {
        const Text notice = textOf(script::settings::cBin.value()) + "vx\\VXUPDATE.TXT";
        if (host::fileExists(notice.view())) host::removeFile(notice.view());
        const NoticeOutcome sent = sendUpdateNotice(Text(), notice);
        if (sent.ok)
            line("Actualización Notificada "_t + textOf(sent.text));
        else
            line("Actualización no Notificada: "_t + sent.log);
        ok = ok && sent.ok;
    }
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count();
    line("Conexión con "_t + host + " [Concluida " + Text(std::to_string(seconds)) + " Segundos ] ");
    core::upcall::runScript("UPLOADSERVER", {f});
    call("UPDATE_CERRARFRM");
    return ok;
}

} // namespace

void bindUpdateUploadForm(Runtime& rt) {
    rt.function("VXSRVUPDATE", &srvUpdate);
    rt.function("UPDATE_VIEWDATBAR", &viewDatBar);
    rt.function("UPDATE_VALCLAVE", &valClave);
    rt.function("UPDATE_GUARDARSERVER", &guardarServer);
    rt.function("UPDATE_UPLOADSERVER", &uploadServer);
}

} // namespace services
