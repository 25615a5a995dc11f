// The native server's dialog (MYDSN): address, user, port, password and date pattern, whether the
// databases are checked and the ODBC data sources registered, and the installation's own scripts
// for credentials and the server's installer. Accepting tries the server; a cancel ends the
// program. INSTALLSERV shows the conditions of the server's download and opens its page.
#include "shell/server_dialog.h"

#include "core/core.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/upcalls.h"
#include "data/server_setup.h"
#include "data/settings.h"
#include "platform/host/path.h"
#include "platform/kit/control_contents.h"
#include "platform/kit/list_controls.h"
#include "platform/xbase/block.h"
#include "platform/xbase/cell.h"
#include "platform/xbase/convert.h"
#include "platform/xbase/setting.h"
#include "script/runner.h"
#include "ui/dialog.h"
#include "ui/message_boxes.h"
#include "ui/window.h"

#include <algorithm>

namespace shell {

using namespace xb;

namespace {

inline Setting<Value> lChekBD{"lChekBD"};
inline Setting<Value> cMySqlAdmin{"cMySqlAdmin"};       // the server's administrator account
inline Setting<Value> cMySqlDownload{"cMySqlDownload"}; // the page of the server's installer

constexpr long long kGrey = 0xC0C0C0;
constexpr std::string_view kPicture = "bitmaps\\caja.bmp"; // the installation's picture of the dialog
enum Outcome : long long { cancelled = 0, accepted = 1, imported = 2 };

Text message(const Text& text, int number) {
    return core::translate(text, number);
}

bool truth(const Value& v) {
    return v.isLogical() && v.logical();
}

Text padded(const Value& v, std::size_t width) {
    Text t = textOf(v).trimmed();
    return t.size() >= width ? t : t + Text(std::string(width - t.size(), ' '));
}

// The get-and-set block of a value held in a cell.
Value setGet(const Ref<Cell>& cell) {
    return Value(Block::native(
        [cell](Args a) {
            if (a.count() > 0 && !a[0].isNil()) cell->value = a[0];
            return cell->value;
        },
        "{|u| If( u == NIL, x, x := u ) }"));
}

// A button's action, given the dialog that holds the button (the block is called with the button).
using Work = std::function<void(ui::TDialog*)>;
Value action(Work work, const char* source) {
    return Value(Block::native(
        [work = std::move(work)](Args args) {
            auto* b = args.count() > 0 && args[0].isObject() ? dynamic_cast<ui::TWindow*>(args[0].object())
                                                             : nullptr;
            work(b ? dynamic_cast<ui::TDialog*>(b->parent()) : nullptr);
            return Value();
        },
        source));
}

void close(ui::TDialog* d) {
    if (d) d->endWith(1);
}

Value label(const Value& dialog, long long top, long long left, long long width, const Text& text) {
    return ui::newObject("TSAY", {Value(top + 3), Value(left), Value(width), Value(18LL), Value(text), dialog,
                                  Value(0LL), Value(0LL), Value(kGrey)});
}

// A field of the dialog, in pixels: TGet's row, column, block, window, width, height, picture,
// then lPixel and lPassword at their places.
Value field(const Value& dialog, long long top, long long left, long long width, const Ref<Cell>& cell,
            const Text& picture, bool password) {
    std::vector<Value> a(22);
    a[0] = Value(top);
    a[1] = Value(left);
    a[2] = setGet(cell);
    a[3] = dialog;
    a[4] = Value(width);
    a[5] = Value(22LL);
    if (!picture.empty()) a[6] = Value(picture);
    a[13] = Value(true);
    a[21] = Value(password);
    return ui::newObject("TGET", std::move(a));
}

Value checkBox(const Value& dialog, long long top, long long left, const Text& caption,
               const Ref<Cell>& cell) {
    std::vector<Value> a(15);
    a[0] = Value(top);
    a[1] = Value(left);
    a[2] = Value(caption);
    a[3] = setGet(cell);
    a[4] = dialog;
    a[5] = Value(180LL);
    a[6] = Value(20LL);
    a[12] = Value(kGrey);
    a[14] = Value(true);
    return ui::newObject("TCHECKBOX", std::move(a));
}

Value button(const Value& dialog, long long top, long long left, long long width, const Text& caption,
             Value block, bool isDefault = false, bool isCancel = false) {
    return ui::newObject("TBUTTON", {Value(top), Value(left), Value(width), Value(26LL), Value(caption),
                                     dialog, std::move(block), Value(isDefault), Value(isCancel)});
}

// A modal dialog in pixels, grey, in Tahoma of 11 points.
Value pixelDialog(const Text& title, long long width, long long height, Value& font) {
    font = ui::newObject("TFONT", {Value("Tahoma"_t), Value(0LL), Value(-15LL)});
    std::vector<Value> a(19);
    a[4] = Value(title);
    a[9] = Value(0LL);
    a[10] = Value(kGrey);
    a[13] = Value(true);
    a[15] = font;
    a[17] = Value(width);
    a[18] = Value(height);
    return ui::newObject("TDIALOG", std::move(a));
}

struct FontEnd {
    Value font;
    ~FontEnd() {
        if (font.isObject()) runtime().send(font, "End", Args());
    }
};

long long portOf(const Value& v) {
    const long long n = v.isNumber() ? static_cast<long long>(v.number()) : 0;
    return n <= 0 ? 3306 : n;
}

// CHKSERVER with the dialog's values, inside the kit's progress box.
bool tryServer(const Text& ip, const Text& login, const Text& password, long long port) {
    bool ok = false;
    std::vector<Value> args{Value(ip), Value(login), Value(password), Value(port)};
    Value work(Block::native(
        [&](Args) {
            ok = truth(core::upcall::callByName("CHKSERVER", args));
            return Value();
        },
        "{|| CHKSERVER(cIp, cLogin, cPass, nPort) }"));
    core::upcall::meterDialog(work, message("Servidor"_t, 300) + ": " + ip,
                              message("Conectando con MySql-Server"_t, 301), Text());
    return ok;
}

// What the server dialog edits, each in a cell that its fields and buttons share; the settings
// give the first values, a login of their own or the administrator's, else "root".
struct ServerEntries {
    Ref<Cell> ip, login, password, port, pattern, check, register_, outcome;

    ServerEntries() {
        Text user = textOf(data::cLogin.value()).trimmed();
        if (user.empty()) user = textOf(cMySqlAdmin.value()).trimmed();
        if (user.empty()) user = "root";
        ip = new Cell(Value(padded(data::cIp.value(), 40)));
        login = new Cell(Value(padded(Value(user), 40)));
        password = new Cell(Value(padded(data::cPass.value(), 40)));
        port = new Cell(Value(portOf(core::nPort.value())));
        pattern = new Cell(Value(padded(Value(textOf(core::cSqlDate.value()).lower()), 20)));
        check = new Cell(Value(truth(lChekBD.value())));
        register_ = new Cell(Value(truth(data::lCreaDsn.value())));
        outcome = new Cell(Value(static_cast<long long>(cancelled)));
    }
};

constexpr long long kServerLeft = 14;

void serverFields(const Value& dialog, const ServerEntries& e) {
    const long long left = kServerLeft, right = 270, wide = 230, labels = 250;
    label(dialog, 14, left, labels, message("Nombre del Servidor o Dirección IP"_t, 302));
    Value address = field(dialog, 14, right, wide, e.ip, Text(), false);
    if (auto* w = dynamic_cast<ui::TWindow*>(address.object()))
        w->cToolTip = Value("Dirección del Servidor o Ip Local 127.0.0.1"_t);
    label(dialog, 44, left, labels, "Login"_t);
    field(dialog, 44, right, wide, e.login, Text(), false);
    label(dialog, 74, left, labels, message("Puerto"_t, 303));
    // Ports run to 65535: five digits, where four would show a higher port as asterisks.
    field(dialog, 74, right, 70, e.port, "99999", false);
    label(dialog, 104, left, labels, message("Clave"_t, 304));
    field(dialog, 104, right, wide, e.password, Text(), true);
    label(dialog, 134, left, labels, message("Formato de Fecha"_t, 305));
    field(dialog, 134, right, wide, e.pattern, Text(), false);
    checkBox(dialog, 168, left, message("Revisar Base de Datos"_t, 306), e.check);
    checkBox(dialog, 168, right, message("Crear DSN"_t, 307), e.register_);
}

// The installation's picture stands at the right of the lower buttons, scaled to fit; answers
// the width left to those buttons.
long long installationPicture(const Value& dialog) {
    const long long box = 96, left = kServerLeft;
    long long full = 520 - 2 * left - 8;
    if (const kit::Point size = kit::pictureSize(Text(kPicture)); size.x > 0 && size.y > 0) {
        full -= box + 12;
        const long long scale = std::max(size.x, size.y);
        const long long width = std::min<long long>(size.x, size.x * box / scale);
        const long long height = std::min<long long>(size.y, size.y * box / scale);
        ui::newObject("TBITMAP",
                      {Value(244 + (box - height) / 2), Value(left + full + 12 + (box - width) / 2),
                       Value(width), Value(height), Value(Text(kPicture)), dialog, Value(true)});
    }
    return full;
}

// "Aceptar" once the server answers, "Cerrar", and the installation's ways to the credentials
// and the server.
void serverButtons(const Value& dialog, const ServerEntries& e, const Text& title) {
    const long long left = kServerLeft;
    auto end = [outcome = e.outcome](ui::TDialog* d, long long how) {
        outcome->value = Value(how);
        close(d);
    };
    button(
        dialog, 204, left, 120, "&Aceptar"_t,
        action(
            [=, ip = e.ip, port = e.port, login = e.login, password = e.password](ui::TDialog* d) {
                const Text server = textOf(ip->value).trimmed();
                const long long p = portOf(port->value);
                if (tryServer(server, textOf(login->value).trimmed(), textOf(password->value).trimmed(), p)) {
                    end(d, accepted);
                    return;
                }
                core::upcall::showError(
                    "No Conexion con el Servidor: " + server + " Puerto: " + Text(std::to_string(p)), title);
            },
            "{|| IIf(CHKSERVER(...), oDlg:End(), NIL) }"),
        true);
    button(dialog, 204, left + 132, 120, "&Cerrar "_t,
           action([=](ui::TDialog* d) { end(d, cancelled); }, "{|| oDlg:End() }"), false, true);
    const long long full = installationPicture(dialog);
    button(dialog, 244, left, full, " &Importar Credenciales desde Versión Anterior "_t,
           action(
               [=](ui::TDialog* d) {
                   if (truth(script::runInstallationScript("MYSQLMEMIMPORT", {}))) end(d, imported);
               },
               "{|| IIf(EJECUTAR(\"MYSQLMEMIMPORT\"), oDlg:End(), NIL) }"));
    button(dialog, 278, left, full, " Descargar Credenciales desde Kalmora Server"_t,
           action([](ui::TDialog*) { script::runInstallationScript("VXAPTGETCREDENCIALES", {}); },
                  "{|| EJECUTAR(\"VXAPTGETCREDENCIALES\") }"));
    button(dialog, 312, left, full, " Descargar e Instalar MySQL"_t,
           action([](ui::TDialog*) { script::runInstallationScript("MYSQLINSTALLMSI", {}); },
                  "{|| EJECUTAR(\"MYSQLINSTALLMSI\") }"));
}

// An accepted dialog's values become the settings; a new data source is registered when asked.
void keepServerSettings(const ServerEntries& e) {
    data::cIp.setValue(Value(textOf(e.ip->value).trimmed()));
    data::cLogin.setValue(Value(textOf(e.login->value).trimmed()));
    data::cPass.setValue(Value(textOf(e.password->value).trimmed()));
    core::cSqlDate.setValue(Value(textOf(e.pattern->value).trimmed()));
    core::nPort.setValue(Value(portOf(e.port->value)));
    lChekBD.setValue(e.check->value);
    data::lCreaDsn.setValue(e.register_->value);
    data::settleSqlDate();
    if (truth(e.register_->value)) {
        core::upcall::callByName("MYCOPYDLL", {});
        core::upcall::callByName("MYCREADSN", {data::cIp.value(), data::cLogin.value(), data::cPass.value()});
    }
    core::upcall::callByName("LOADDSN", {});
}

} // namespace

// MYDSN(): the server dialog. True once accepted or imported; a cancel ends the program.
bool myDsn() {
    host::removeFile("MYSQL.TXT");
    const ServerEntries entries;
    const Text title = message("Conexión con MySql-Server"_t, 301);
    FontEnd fontEnd;
    Value dialog = pixelDialog(title, 520, 392, fontEnd.font);
    serverFields(dialog, entries);
    serverButtons(dialog, entries, title);
    ui::runDialog(dialog, [] { return false; });

    const Value& outcome = entries.outcome->value;
    const long long how = outcome.isNumber() ? outcome.integer() : static_cast<long long>(cancelled);
    if (how == imported) return data::restoreMysqlMem();
    if (how != accepted)
        data::endProgram(textOf(core::cVxSys.value()).trimmed() + message(" Será Cerrado"_t, 122), title);
    keepServerSettings(entries);
    return true;
}

// INSTALLSERV(x): the conditions of the server's installation; " Instalar " opens the page of its
// download (oVx:cMySqlDownload) and closes.
bool installServ(const Value&) {
    FontEnd fontEnd;
    Value dialog = pixelDialog("Instalar MySql-Server"_t, 470, 250, fontEnd.font);
    ui::newObject("TSAY",
                  {Value(14LL), Value(14LL), Value(434LL), Value(150LL),
                   Value("El motor de Base de Datos MySQL no forma parte de este sistema. Se descarga e "
                         "instala desde la página de su fabricante, bajo las condiciones de licencia que "
                         "éste establece y que usted acepta al instalarlo.\r\n\r\n"
                         "Pulse Instalar para abrir la página de descarga en el navegador."_t),
                   dialog, Value(0LL), Value(0LL), Value(kGrey)});
    button(dialog, 180, 110, 110, " &Instalar "_t,
           action(
               [](ui::TDialog* d) {
                   Text page = textOf(cMySqlDownload.value()).trimmed();
                   if (page.empty()) page = "https://dev.mysql.com/downloads/installer/";
                   kit::openAddress(page);
                   close(d);
               },
               "{|| ShellExecute(cPage), oDlg:End() }"),
           true);
    button(dialog, 180, 240, 110, " &Cerrar   "_t,
           action([](ui::TDialog* d) { close(d); }, "{|| oDlg:End() }"), false, true);
    ui::runDialog(dialog, [] { return false; });
    return true;
}

void bindServerDialog(Runtime& rt) {
    rt.function("MYDSN", &myDsn);
    rt.function("INSTALLSERV", &installServ);
}

} // namespace shell
