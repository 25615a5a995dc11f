// TVXDB: a connection to the server that scripts may make outside the data sources, and the
// connection object it opens. That object answers what scripts ask of an ADO connection — Open,
// Close, State, ConnectionString — over a real connection of the ODBC driver manager. The
// password goes only into the text handed to the driver: what the objects keep and show has it
// masked.
#include "core/password_masking.h"
#include "core/upcalls.h"
#include "data/settings.h"
#include "data/todbc.h"
#include "data/values.h"
#include "platform/sql/odbc.h"
#include "platform/xbase/binding.h"

#include <memory>

namespace data {

using namespace xb;

namespace {

// "PWD=..." of a connection text with its value masked, up to the next ";" or the end.
Text maskedPassword(const Text& text) {
    const Text upper = text.upper();
    std::size_t at = upper.find("PWD=");
    if (at == Text::npos) return text;
    at += 4;
    std::size_t end = at;
    if (end < text.size() && text[end] == '{') {
        // A braced value ends at a single "}" ("}}" stands for one inside it).
        ++end;
        while (end < text.size() && !(text[end] == '}' && (end + 1 >= text.size() || text[end + 1] != '}')))
            end += text[end] == '}' ? 2 : 1;
        if (end < text.size()) ++end;
    } else {
        end = text.find(';', at);
        if (end == Text::npos) end = text.size();
    }
    return text.substr(0, at) + Text(core::maskedText) + text.substr(end);
}

} // namespace

class TAdoConnection : public Object {
public:
    Field<Value> ConnectionString = Value(Text());
    Field<Value> State = Value(0LL); // 0 closed, 1 open
    Field<Value> cError = Value(Text());

    // Opens the connection over the text; whether it is open.
    bool open(const Text& text) {
        close();
        connection_ = std::make_unique<sql::OdbcConnection>();
        const int rc = connection_->driverConnect(text);
        ConnectionString = Value(maskedPassword(text));
        if (!connection_->connected()) {
            cError = Value(connection_->error().message);
            connection_.reset();
            (void)rc;
            return false;
        }
        cError = Value(Text());
        State = Value(1LL);
        return true;
    }
    Value Open(const Value& text) {
        if (text.isText()) open(text.text());
        return Value();
    }
    void close() {
        if (connection_) connection_->disconnect();
        connection_.reset();
        State = Value(0LL);
    }
    void Close() { close(); }

private:
    std::unique_ptr<sql::OdbcConnection> connection_;
};

class TVxDb : public Object {
public:
    Field<Value> cLogin, cPass, cDataBase, cServer, cMode, cDriver, cCon, oAdo;

    Value New(const Value& server, const Value& database, const Value& login, const Value& password,
              const Value& mode) {
        cServer = server.isText() ? server : cIp.value();
        cDataBase = database.isText() ? database : cDsnData.value();
        cLogin = login.isText() ? login : data::cLogin.value();
        cPass = password.isText() ? password : data::cPass.value();
        cMode = mode.isText() ? mode : Value("ADO"_t);
        return Value(this);
    }

    Value Open() {
        Ref<Object> hold(this);
        if (!cDriver().isText() || textOf(cDriver()).trimmed().empty())
            cDriver = Value("MySQL ODBC 3.51 Driver"_t);
        // A server written "host:port" reaches that port.
        Text server = textOf(cServer()).trimmed(), port;
        if (std::size_t colon = server.view().rfind(':'); colon != std::string_view::npos) {
            const Text digits = server.substr(colon + 1);
            if (!digits.empty() && digits.view().find_first_not_of("0123456789") == std::string_view::npos) {
                port = digits;
                server = server.substr(0, colon);
            }
        }
        Text text = "DRIVER={" + textOf(cDriver()).trimmed() + "}; SERVER=" + connectionValue(server);
        if (!port.empty()) text += "; PORT=" + port;
        text += "; DATABASE=" + connectionValue(textOf(cDataBase()).trimmed()) +
                ";UID=" + connectionValue(textOf(cLogin()).trimmed());
        const Text shown = text + ";PWD=" + Text(core::maskedText);
        text += ";PWD=" + connectionValue(textOf(cPass()));
        cCon = Value(shown);
        Ref<TAdoConnection> ado = make<TAdoConnection>();
        if (!ado->open(text)) {
            core::upcall::showError(textOf(ado->cError()), "TVXDB:Open()"_t);
            oAdo = Value();
            return Value();
        }
        oAdo = Value(ado);
        return oAdo();
    }

    void End() {
        if (auto* ado = dynamic_cast<TAdoConnection*>(oAdo().object())) ado->close();
    }
};

void bindVxDb(Runtime& rt) {
    rt.defineClass<TAdoConnection>("TADOCONNECTION")
        .member("ConnectionString", &TAdoConnection::ConnectionString)
        .member("State", &TAdoConnection::State)
        .member("cError", &TAdoConnection::cError)
        .method("Open", &TAdoConnection::Open)
        .method("Close", &TAdoConnection::Close);
    rt.defineClass<TVxDb>("TVXDB")
        .member("cLogin", &TVxDb::cLogin)
        .member("cPass", &TVxDb::cPass)
        .member("cDataBase", &TVxDb::cDataBase)
        .member("cServer", &TVxDb::cServer)
        .member("cMode", &TVxDb::cMode)
        .member("cDriver", &TVxDb::cDriver)
        .member("cCon", &TVxDb::cCon)
        .member("oAdo", &TVxDb::oAdo)
        .method("New", &TVxDb::New)
        .method("Open", &TVxDb::Open)
        .method(
            "Execute", +[](TVxDb&) { return true; })
        .method("End", &TVxDb::End)
        .method(
            "HandleEvent", +[](TVxDb&) { return Value(); });
}

} // namespace data
