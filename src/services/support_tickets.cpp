// VXREGSOPSERVER: every unsent support ticket of this installation, with its attachments, to the
// support server. A ticket goes in one server transaction with its attachments, and counts as
// sent only when all of it was stored: the local row then takes the number the server gave that
// very insert, so a ticket that failed is sent again next time and never reaches the server twice.
#include "core/upcalls.h"
#include "data/ms_database.h"
#include "data/table.h"
#include "data/values.h"
#include "platform/xbase/block.h"
#include "platform/xbase/convert.h"
#include "platform/xbase/runtime.h"
#include "services/remote_pool.h"
#include "services/server_settings.h"
#include "services/services.h"
#include "services/settings.h"

#include <array>
#include <string>

namespace services {

using namespace xb;
using data::TTable;

namespace {

// The attachment columns of a ticket: general file, zip archive, rich text.
constexpr std::array<const char*, 3> attachmentColumns = {"RSP_FILMAI", "RSP_ZIPMAI", "RSP_RTFMAI"};

Text whereOf(const char* op, const Value& value) {
    return textOf(data::call("GETWHERE", {Value(Text(op)), value}));
}

Ref<TTable> opened(const Text& sql, bool fill, const Value& db) {
    Value v = data::call("OPENTABLE", {Value(sql), Value(fill), db, Value(false)});
    Ref<TTable> t(objectAs<TTable>(v));
    if (t) t->lAuditar = false;
    return t;
}

double numberOf(const Value& v) {
    return v.isNumber() ? v.number() : 0;
}

// The server's tables a ticket is written to.
struct ServerTables {
    Value db;
    Ref<TTable> tickets, mains, pages;
};

// The columns both rows have, copied by name from the local row into the server table's buffers.
void copyColumns(TTable& from, TTable& to) {
    for (const Value& c : to.columns()) {
        const Value name = c.array().at1(data::colName);
        if (from.FieldPos(name) > 0) to.Replace(name, from.FieldGet(name), Value(), Value(), Value());
    }
}

bool commitRow(TTable& t) {
    return t.Commit(Value(), false, Value(), false, Value());
}

// A number no attachment of the server has: the next of the pages' numbers, passed over those
// whose header is there already.
double newAttachmentNumber(const ServerTables& server) {
    Value next = data::call("SQLINCREMENTAL", {Value("VXFILES"_t), Value("FIL_NUMMAI"_t), Value(Text()),
                                               server.db, Value(), Value(false)});
    double n = std::max(1.0, numberOf(next));
    auto* db = objectAs<data::TMSDataBase>(server.db);
    while (db && !db->QueryRow("SELECT FIM_NUMERO FROM VXFILESMAIN WHERE FIM_NUMERO" +
                               whereOf("=", Value(n)) + " LIMIT 1")
                      .empty())
        ++n;
    return n;
}

// One attachment: its header and its pages under a new number; the number, or 0 on a failure.
double sendAttachment(const ServerTables& server, const Value& localDb, const Value& localNumber) {
    const double number = newAttachmentNumber(server);
    TTable& mains = *server.mains;
    mains.AppendBlank();
    mains.Replace(Value("FIM_NUMERO"_t), Value(number), Value(), Value(), Value());
    mains.Replace(Value("FIM_IP"_t), vx::cIpLocal.value(), Value(), Value(), Value());
    mains.Replace(Value("FIM_ID"_t), vx::cIdMemo.value(), Value(), Value(), Value());
    if (!commitRow(mains)) return 0;
    Ref<TTable> local =
        opened("SELECT * FROM  VXFILES WHERE FIL_NUMMAI" + whereOf("=", localNumber) + " ORDER BY FIL_PAGE",
               true, localDb);
    if (!local) return 0;
    bool stored = true;
    for (long long row = 1; stored && row <= local->RecCount(); ++row) {
        local->GoTo(row);
        server.pages->AppendBlank();
        copyColumns(*local, *server.pages);
        server.pages->Replace(Value("FIL_NUMMAI"_t), Value(number), Value(), Value(), Value());
        stored = commitRow(*server.pages);
    }
    local->End(true);
    return stored ? number : 0;
}

// The ticket's own row on the server; the number the server gave it, or 0.
long long sendTicketRow(const ServerTables& server, TTable& local, const std::array<double, 3>& numbers,
                        bool noStamp) {
    TTable& tickets = *server.tickets;
    tickets.AppendBlank();
    copyColumns(local, tickets);
    for (std::size_t i = 0; i < attachmentColumns.size(); ++i)
        tickets.Replace(Value(Text(attachmentColumns[i])), Value(numbers[i]), Value(), Value(), Value());
    tickets.Replace(Value("RSP_AUTOID"_t), Value(0LL), Value(), Value(), Value());
    if (!noStamp) {
        const std::pair<const char*, Value> stamps[] = {
            {"RSP_RIF", vx::cRif.value()},        {"RSP_USUARI", data::call("OPE_NOMBRE")},
            {"RSP_CODUSU", vx::cUsuario.value()}, {"RSP_TITULA", vx::cTitular.value()},
            {"RSP_NUMLIC", vx::cNumLic.value()},  {"RSP_CODCLI", vx::cCodCli.value()},
        };
        for (const auto& [column, value] : stamps)
            tickets.Replace(Value(Text(column)), value.isNil() ? Value(Text()) : value, Value(), Value(),
                            Value());
    }
    if (!commitRow(tickets)) return 0;
    // The number of this insert on this connection, never the highest of the table: another
    // installation may have sent one since.
    auto* db = objectAs<data::TMSDataBase>(server.db);
    const Array row = db ? db->QueryRow("SELECT LAST_INSERT_ID()") : Array{};
    return row.empty() ? 0 : static_cast<long long>(numberOf(row[0]));
}

// The local ticket marked sent under the server's number, or unmarked again with 0.
bool markSent(TTable& local, const Value& localDb, long long id) {
    const Value ticket = local.FieldGet(Value("RSP_NUMERO"_t));
    const Text mark = "UPDATE VXREGSOPORTE SET RSP_AUTOID=" + Text(std::to_string(id)) +
                      ", RSP_ENVIAD=" + Text(id > 0 ? "1" : "0") + " WHERE RSP_NUMERO" + whereOf("=", ticket);
    return data::isTrue(data::send(localDb, "Execute", {Value(mark)}));
}

// One ticket, all or nothing on the server; marked sent locally only when the server has it.
bool sendTicket(const ServerTables& server, TTable& local, bool noStamp) {
    auto* db = objectAs<data::TMSDataBase>(server.db);
    if (!db || !db->Begin()) return false;
    const Value localDb = local.oOdbc();
    std::array<double, 3> numbers{};
    bool stored = true;
    for (std::size_t i = 0; stored && i < attachmentColumns.size(); ++i) {
        const Value localNumber = local.FieldGet(Value(Text(attachmentColumns[i])));
        if (numberOf(localNumber) > 0)
            stored = (numbers[i] = sendAttachment(server, localDb, localNumber)) > 0;
    }
    const long long id = stored ? sendTicketRow(server, local, numbers, noStamp) : 0;
    // The local mark goes before the server's commit: a mark that fails takes the ticket back off
    // the server, where marking after the commit would leave it there and send it again next time.
    if (id <= 0 || !markSent(local, localDb, id)) {
        db->RollBack();
        return false;
    }
    if (!db->Commit()) {
        db->RollBack();
        markSent(local, localDb, 0);
        return false;
    }
    return true;
}

Value connectToSupport(const Text& address) {
    return remoteDatabase(
        vx::cSopDb.value(),
        RemoteLogin{Value(address), vx::cSopLogin.value(), vx::cSopPass.value(), vx::nSopPort.value()}, true,
        false);
}

bool sendTickets(bool noStamp) {
    loadServerSettings();
    const Text host = textOf(vx::cSopHost.value()).trimmed();
    auto address = serviceHost(host);
    if (!address) {
        data::call("MSGMEMO", {Value("No hay Conexión con el Servidor Kalmora"_t)});
        return false;
    }
    Ref<TTable> local =
        opened("SELECT * FROM VXREGSOPORTE WHERE RSP_ENVIAD=0 AND RSP_ESTADO" + whereOf("<>", Value("D"_t)),
               true, Value());
    if (!local) return false;
    if (local->RecCount() == 0) {
        local->End(true);
        return true;
    }
    if (!loginComplete(Value(host), vx::cSopLogin.value(), vx::cSopPass.value(), "Servidor de Soporte"_t)) {
        local->End(true);
        return false;
    }
    Value db;
    const Text connectTo = *address;
    data::call("MSGRUN", {Value("Conectando con Servidor Kalmora"_t), Value("Por favor espere"_t),
                          Value(Block::native(
                              [&db, connectTo](Args) {
                                  db = connectToSupport(connectTo);
                                  return db;
                              },
                              "{|| VXMYSQLBD(...) }", {}))});
    if (!db.isObject()) {
        local->End(true);
        return false;
    }
    ServerTables server{db, opened("SELECT * FROM VXREGSOPORTE", false, db),
                        opened("SELECT * FROM VXFILESMAIN", false, db),
                        opened("SELECT * FROM VXFILES", false, db)};
    const bool tablesOpen = server.tickets && server.mains && server.pages;
    bool allSent = tablesOpen;
    const long long count = local->RecCount();
    for (long long row = 1; tablesOpen && row <= count; ++row) {
        local->GoTo(row);
        data::call("MSGWAIT", {Value("Registro de Soporte "_t + Text(std::to_string(row)) + "/" +
                                     Text(std::to_string(count))),
                               Value("Kalmora Server"_t), Value(1LL)});
        core::upcall::servePendingMessages();
        if (!sendTicket(server, *local, noStamp)) allSent = false;
    }
    for (TTable* t : {server.tickets.get(), server.mains.get(), server.pages.get(), local.get()})
        if (t) t->End(true);
    data::send(db, "End");
    return allSent;
}

} // namespace

void bindSupportTickets(Runtime& rt) {
    rt.function("VXREGSOPSERVER", &sendTickets, defaults(false));
}

} // namespace services
