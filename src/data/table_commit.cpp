// TTABLE's commit: the pending buffers become one INSERT, REPLACE INTO or UPDATE for the table's
// engine, the installation's hooks run around it, and it is sent, traced and logged. A commit
// succeeds only when the statement was sent and the table reports no error; a failed one keeps
// its buffers and its insert mode, so that the caller can put it right and commit again.
#include "core/call_stack.h"
#include "core/conversions.h"
#include "core/date_arguments.h"
#include "core/settings.h"
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "core/value_text.h"
#include "data/query_text.h"
#include "data/settings.h"
#include "data/statement_files.h"
#include "data/statement_trace.h"
#include "data/table.h"
#include "data/values.h"
#include "platform/xbase/number_text.h"
#include "script/runner.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <set>

namespace data {

using namespace xb;

namespace {

bool sameStart(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (upperChar(s[i]) != upperChar(prefix[i])) return false;
    return true;
}

// A text that oVx:aFunction lists (a server function call written bare on MySQL).
bool listedFunction(const Text& text) {
    Value list = aFunction.value();
    if (!list.isArray()) return false;
    Text wanted = text.trimmed();
    for (const Value& f : list.array())
        if (f.isText() && f.text().trimmed() == wanted && !wanted.empty()) return true;
    return false;
}

Text withoutLineBreaks(const Text& text) {
    return replaceAll(replaceAll(text, "\n", ""), "\r", "");
}

// Runs a hook script of the installation; NIL when the installation has none.
Value hook(std::string_view name, std::vector<Value> args) {
    return script::runInstallationScript(Text(name), std::move(args));
}

bool hasRowFor(const Value& list, const Text& table, bool prefix) {
    if (!list.isArray()) return false;
    for (const Value& row : list.array()) {
        Text name = upperTrim(row.isArray() ? row.array().at1(1) : row);
        if (prefix ? !name.empty() && name.startsWith(table.view()) : name == table) return true;
    }
    return false;
}

// Whether this commit sends a statement: all but a batch row that the batch only collects.
bool sendsNow(TTable& t) {
    const long long batch = TTable::number(t.nInsert());
    if (t.lUpdate() || batch <= 0 || standardSqlEngine(t.engine())) return true;
    return TTable::number(t.nCountIns()) + 1 >= batch;
}

// The connection check before anything is written: a connection that its server dropped is
// replaced, unless the table's lock or an open transaction went with it, which no new connection
// brings back; then, as when no connection can be had, the commit fails and keeps its buffers.
bool connectionHolds(TTable& t) {
    const ConnectionCheck check = checkTableConnection(t);
    if (check == ConnectionCheck::Usable || check == ConnectionCheck::Reconnected) return true;
    const Text dsn = t.dataSourceName();
    const Text text = check == ConnectionCheck::LostWork
                          ? "La conexión con "_t + dsn + " se perdió, y con ella el bloqueo de "_t +
                                t.cTable() + " o la transacción abierta: el registro no se grabó"_t
                          : "Sin conexión con "_t + dsn + "\r\n" + textOf(cMsgOdbcSetting.value());
    cMsgOdbcSetting.setValue(Value(text));
    cErrorSetting.setValue(Value(text));
    core::upcall::showError(text, "Class Ttable:Commit()");
    writeTempFile("SQLERR_" + t.cTable() + ".SQL", text);
    return false;
}

} // namespace

bool isLoadFileCall(const Text& text) {
    std::string_view s = text.view();
    if (!sameStart(s, "LOAD_FILE('") || !s.ends_with("')") || s.size() < 13) return false;
    std::string_view path = s.substr(11, s.size() - 13);
    if (path.empty()) return false;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '\\') {
            if (++i >= path.size()) return false; // a lone backslash would escape the closing quote
        } else if (path[i] == '\'') {
            return false; // an unescaped quote ends the literal early
        }
    }
    return true;
}

Text TTable::literalOf(std::size_t index) {
    Array buf = buffers()[index - 1].array();
    Value v = buf.at1(bufValue);
    Text type = upperTrim(buf.at1(bufType));
    const Text e = engine();
    const bool mySql = e.startsWith("MYSQL");
    char letter = type.empty() ? v.typeLetter() : type[0];
    if (letter == 'D' && v.isText()) {
        v = Value(core::dateArgument(v, "Commit"));
    } else if (letter != 'M' && v.typeLetter() != letter && !v.isNil()) {
        letter = v.typeLetter();
    }
    switch (letter) {
    case 'M': {
        Text text = (v.isText() ? v.text() : core::asText(v)).trimmed();
        const bool scriptSetFile = index <= fileCall_.size() && fileCall_[index - 1];
        if (scriptSetFile && isLoadFileCall(text)) return text;
        if (mySql && listedFunction(text)) return text;
        if (core::isMsSql(e)) text = replaceAll(replaceAll(text, "\x1C", "/"), "\x1D", "\xFA");
        Text body = escaped(Value(text));
        if (!standardSqlEngine(e) && !core::isMsSql(e) && !body.endsWith("\n")) body += "\n";
        return "'" + body + "'";
    }
    case 'C': {
        Text text = withoutLineBreaks(v.isText() ? v.text() : core::asText(v)).trimmed();
        long long len = number(buf.at1(bufLength));
        // Cut before escaping, so that an escape is never cut in half.
        if (len > 0 && static_cast<long long>(text.size()) > len)
            text = text.substr(0, static_cast<std::size_t>(len));
        if (mySql && listedFunction(text)) return text;
        return "'" + escaped(Value(text)) + "'";
    }
    case 'L':
        return isTrue(v) ? "1" : "0";
    case 'N': {
        if (!v.isNumber()) return "0";
        int decimals = v.decimals();
        if (index <= columns().size())
            decimals = static_cast<int>(number(columns()[index - 1].array().at1(colDecimals)));
        // The number itself, whatever its width: a value that fills its column is no overflow.
        return Text(decimalDigits(v.number(), decimals));
    }
    case 'D': {
        Object* c = oOdbc().object();
        const bool asNull = c && isTrue(c->get(runtime().symbol("lDateNull")));
        Text date = core::sqlDate(v.isDate() ? v : Value(Date{}), e, asNull);
        return date == "NULL" ? date : "'" + date + "'";
    }
    default:
        return "'" + escaped(Value(core::asText(v))) + "'";
    }
}

TTable::Statement TTable::buildStatement(bool update, const Text& condition, bool batchFollower) {
    Statement st;
    Array bufs = buffers();
    std::set<std::string> writable;
    for (const Value& c : fieldsTable())
        if (c.isArray()) writable.insert(upperTrim(c.array().at1(colName)).str());
    std::vector<std::size_t> list;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < bufs.size(); ++i) {
        std::string name = upperTrim(bufs[i].array().at1(bufName)).str();
        if (!writable.count(name)) continue;
        if (!update && !seen.insert(name).second) continue;
        list.push_back(i + 1);
    }
    const Text e = engine();
    const bool memosApart = standardSqlEngine(e);
    Text names, body;
    for (std::size_t k = 0; k < list.size(); ++k) {
        const std::size_t idx = list[k];
        Array buf = bufs[idx - 1].array();
        Value v = buf.at1(bufValue);
        if (v.isNil()) continue;
        const Text name = upperTrim(buf.at1(bufName));
        const bool last = k + 1 == list.size();
        Text literal;
        if (memosApart && upperTrim(buf.at1(bufType)) == "M") {
            st.memos.emplace_back(name, textOf(v));
            st.memoBuffers.push_back(idx);
            if (update) continue;
            literal = "''";
        } else {
            literal = literalOf(idx);
        }
        if (update) {
            body += name + "=" + literal + (last ? "" : ", ");
        } else {
            body += literal + (last ? " )" : ", ");
            names += (names.empty() ? "" : ",") + name;
        }
        st.written.push_back(idx);
    }
    if (st.written.empty() && st.memos.empty()) return st;
    Text head;
    if (update)
        head = "UPDATE " + cTable() + " SET ";
    else if (batchFollower)
        head = "\r\n(";
    else
        head = (lInsertReplace() ? "REPLACE INTO " : "INSERT INTO ") + cTable() + " (" + names + ") VALUES (";
    Text text = (head + body).trimmed();
    if (update) {
        if (text.endsWith(",")) text = text.substr(0, text.size() - 1);
        text += " " + condition.trimmed();
    } else if (text.endsWith(",")) {
        text = text.substr(0, text.size() - 1) + ")";
    }
    st.text = text;
    return st;
}

Text TTable::memoUpdate(const Statement& st, const Text& condition) {
    Text sets;
    for (std::size_t k = 0; k < st.memoBuffers.size() && k < st.memos.size(); ++k)
        sets += (sets.empty() ? "" : ", ") + st.memos[k].first + "=" + literalOf(st.memoBuffers[k]);
    return "UPDATE " + cTable() + " SET " + sets + " " + condition.trimmed();
}

bool TTable::AppendBlank() {
    lAppend = true;
    lUpdate = false;
    Value defaults = aDefaultSetting.value();
    if ((!aDefault().isArray() || aDefault().array().empty()) && defaults.isArray() &&
        !defaults.array().empty()) {
        Value got = hook("GETDEFAULT", {Value(this)});
        if (got.isArray()) aDefault = got;
    }
    Array cols = columns();
    if (!aRecord().isArray()) aRecord = Value(Array(cols.size()));
    Array record = aRecord().array();
    for (std::size_t i = 0; i < cols.size() && i < record.size(); ++i) {
        Array col = cols[i].array();
        record[i] = emptyOfColumn(upperTrim(col.at1(colType)), number(col.at1(colLength)),
                                  number(col.at1(colDecimals)));
    }
    if (aDefault().isArray())
        for (const Value& d : aDefault().array()) {
            if (!d.isArray()) continue;
            Value value = d.array().at1(2);
            if (value.isText() && (value.text().startsWith("&") || value.text().startsWith("\""))) {
                Text expression = value.text().startsWith("&") ? value.text().substr(1) : value.text();
                value = runtime().call("MACROEJE", Args(std::vector<Value>{Value(expression)}.data(), 1));
            }
            Replace(d.array().at1(1), value, Value(), Value(), Value());
        }
    return true;
}

bool TTable::Append() {
    if (RecCount() == 0) {
        lUpdate = false;
        cWhere = Text();
        return AppendBlank();
    }
    lUpdate = true;
    return true;
}

namespace {

// The write lock ends with the commit, on every way out, and the connection's other locks that
// the hooks ran without are taken again.
struct CommitLocks {
    TTable& table;
    bool lifted = false;
    ~CommitLocks() {
        if (table.lLock())
            table.UnLockTable();
        else if (lifted)
            table.resumeServerLocks();
    }
};

// A full batch is emptied only once the server took it: a failed send leaves the rows collected
// before this one, and this row in the buffers, for a retry.
struct BatchKeeper {
    TTable& table;
    bool sending = false;
    Text before;
    bool taken = false;
    ~BatchKeeper() {
        if (!sending) return;
        if (taken) {
            table.nCountIns = Value(0);
            table.cInsert = Text();
        } else {
            table.nCountIns = Value(std::max(0LL, TTable::number(table.nCountIns()) - 1));
            table.cInsert = before;
        }
    }
};

double secondsSince(std::chrono::steady_clock::time_point started) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

// The condition an update writes its row by; nullopt (the error shown) when there is none.
std::optional<Text> updateCondition(TTable& t, bool callerCondition) {
    Text condition = t.cWhere();
    // The query's own condition selects every row that was read: it stands for this row only when
    // the table has no key and read no other row. A condition that the caller gives is its own.
    const bool querySelection =
        !callerCondition && (condition.trimmed().empty() || condition == t.queryWhere());
    if (querySelection && (!t.cPrimary().trimmed().empty() || t.RecCount() > 1)) {
        if (t.cPrimary().trimmed().empty()) {
            const Text reason = "Es necesario Indicar Where o ClassData [::cPrimary]";
            cErrorSetting.setValue(Value(reason));
            core::upcall::showError(reason, "Commit");
            return std::nullopt;
        }
        condition = t.keyCondition();
        if (condition.empty()) return std::nullopt; // a key column is missing: no narrower condition exists
    } else if (condition.trimmed().empty()) {
        core::upcall::showError("Es necesario Indicar Where o ClassData [::cPrimary]", "Commit");
        return std::nullopt;
    }
    return condition;
}

// The installation's hooks before a row is written: field defaults, the row's dependants, its
// check sum, the audit and the insert hook.
void runWriteHooks(TTable& t, bool update) {
    const Text table = t.cTable().trimmed().upper();
    if (t.lSetFieldDef() && table != "VXPROGRA" && hasRowFor(aDefaultSetting.value(), table, false))
        hook("VXTABLESETDEF", {Value(&t)});
    if (t.lCreaRegIntRef()) {
        runtime().call("RUNNEW",
                       Args(std::vector<Value>{Value("VXCREAREGINTREF"), Value(&t), Value()}.data(), 3));
        t.lCreaRegIntRef = false;
    }
    if (t.aFieldsC().isArray() && !t.aFieldsC().array().empty() && !t.cFieldChkSum().trimmed().empty())
        runtime().send(Value(&t), "ChekSum", Args());
    if (table.find("AUD") == Text::npos && isTrue(lAuditarSetting.value()))
        hook("VXAUDELIMODTAB", {Value(&t)});
    if (!update && hasRowFor(aInsertDef.value(), table, true)) hook("TTABLEINSERT", {Value(&t)});
}

// What the commit's statement is sent with and leaves behind.
struct Sending {
    const Text& from;
    const Text& dsn;
    std::chrono::steady_clock::time_point started;
    CommitLocks& locks;
    Text driverText; // what the driver said of it (oVx:cMsgOdbc)
};

// The statement sent to the server (a hook may rewrite it or, on a native table, forbid it), then
// traced; true when the server took it, nullopt when it was not sent at all (the commit then ends
// with no statement file and no error of the server's).
std::optional<bool> sendStatement(TTable& t, Text& statement, Sending& how) {
    statement = statement.trimmed();
    if (statement.endsWith(",")) statement = statement.substr(0, statement.size() - 1) + ")";
    cSqlCommit.setValue(Value(statement));
    core::cSql.setValue(Value(statement));
    // The table's lock is taken again for the statement alone; what a hook's statement left in
    // oVx:cMsgOdbc is no error of the commit's.
    auto beforeSending = [&] {
        cMsgOdbcSetting.setValue(Value(Text()));
        if (!how.locks.lifted || !t.lLock()) return true;
        how.locks.lifted = false;
        return t.resumeServerLocks();
    };
    auto rewrite = [&] {
        Value rewritten = hook("TTABLE_COMMIT", {Value(statement), t.oOdbc(), Value(t.cType()), Value(&t)});
        if (rewritten.isText() && !rewritten.text().trimmed().empty()) statement = rewritten.text();
    };
    bool sent = false;
    if (t.native()) {
        core::cVxXbaseLine.setValue(Value(how.from));
        Value allowed = hook("TTABLE_FISCAL", {Value(&t)});
        if (allowed.isLogical() && !allowed.logical()) {
            core::upcall::showError(statement, "Fiscalmente no se puede Ejecutar Setencia SQL");
            return std::nullopt;
        }
        rewrite();
        if (!beforeSending()) return std::nullopt;
        sent = isTrue(send(t.oOdbc(), "ExecSQL", {Value(statement), Value(false)}));
        how.driverText = textOf(cMsgOdbcSetting.value());
        if (t.lLock()) t.UnLockTable();
        if (!how.locks.lifted) how.locks.lifted = t.suspendServerLocks();
        if (!sent) {
            Value serverText = cErrorSetting.value();
            lTracer.setValue(Value(false));
            hook("SQLMSGERR", {Value(statement), Value(&t), Value(how.dsn), Value(secondsSince(how.started)),
                               Value(), Value(how.from), Value(), t.oOdbc(), serverText, Value(t.lRemote())});
        }
    } else {
        rewrite();
        if (!beforeSending()) return std::nullopt;
        sent = t.oOdbc().isObject() &&
               isTrue(send(t.oOdbc(), "Execute",
                           {Value(statement), Value("Actualizando [" + textOf(tableScript.value()) +
                                                    "]DSN=" + how.dsn + " " + t.cTable())}));
        how.driverText = textOf(cMsgOdbcSetting.value());
        if (t.lLock()) t.UnLockTable();
        if (!how.locks.lifted) how.locks.lifted = t.suspendServerLocks();
    }
    if (isTrue(core::lTracerSql.value()))
        traceStatement({Value(statement), Value(t.cTable()), Value(how.dsn), Value(secondsSince(how.started)),
                        Value(), Value(core::callStackText()), Value(how.from)});
    if (!how.driverText.empty()) {
        core::upcall::callIfDefined("MSGERRSQL", {Value(statement), Value("Class Ttable:Commit()")});
        core::upcall::showInformation(how.driverText + "\r\noVx:cMsgOdbc", "Commit");
    }
    if (Object* cursor = t.oCursor().object(); cursor && cursor->klass() &&
                                               !cursor->klass()->isKindOf("MYSQLTABLE") &&
                                               !cursor->klass()->isKindOf("TDBODBCDIRECT"))
        send(t.oCursor(), "Refresh");
    return sent;
}

// ADS and DBF: the statement's memos written into the table's file by SAVEMEMO; its answer.
bool saveMemos(TTable& t, const TTable::Statement& st, const Text& condition) {
    Array memos;
    for (const auto& [name, text] : st.memos)
        memos.append(Value(Array{Value(name), Value(text)}));
    Object* c = t.oOdbc().object();
    Value path = c ? c->get(runtime().symbol("cPath")) : Value();
    return isTrue(runtime().call(
        "SAVEMEMO", Args(std::vector<Value>{Value(memos), Value(t.cTable()), path, Value(condition),
                                            t.GetValKey(Value()), Value(t.cPrimary())}
                             .data(),
                         6)));
}

} // namespace

bool TTable::Commit(const Value& where, bool reload, const Value&, bool, const Value&) {
    Ref<Object> hold(this);
    CommitLocks locks{*this};
    const auto started = std::chrono::steady_clock::now();
    const bool callerCondition = where.isText() && !where.text().trimmed().empty();
    if (callerCondition) {
        lUpdate = true;
        lAppend = false;
        cWhere = where.text();
    }
    const Text from = origin();
    if (lOnly() && oCursor().isObject() && !lFromCursor()) {
        Object* cursor = oCursor().object();
        Value handle = cursor->get(runtime().symbol("hStmt"));
        if (!handle.isNil() && !(handle.isNumber() && handle.number() == 0)) send(oCursor(), "End");
    }
    if (!native() && sendsNow(*this) && !connectionHolds(*this)) return false;
    const bool update = lUpdate();
    if (!update) lAppend = true;
    Text condition;
    if (update) {
        std::optional<Text> found = updateCondition(*this, callerCondition);
        if (!found) return false;
        condition = *found;
    }

    // Under a table lock the server refuses every other table, so the hooks, which may write
    // theirs, run with the connection's table locks lifted until the statement is sent; the named
    // locks keep other workstations out meanwhile.
    locks.lifted = suspendServerLocks();
    runWriteHooks(*this, update);

    if (update) {
        if (condition.trimmed().empty()) {
            core::upcall::showError(core::callStackText(), "NO Puede Grabar sin Condición Where"_t);
            return false;
        }
        if (findOutsideQuotes(condition, "WHERE ") == Text::npos) condition = " WHERE " + condition;
    }
    const long long batch = number(nInsert());
    const bool batching = !update && batch > 0 && !standardSqlEngine(engine());
    const bool follower = batching && number(nCountIns()) > 0;
    Statement st = buildStatement(update, condition, follower);
    BatchKeeper keeper{*this};
    Text statement = st.text;
    if (batching && !statement.empty()) {
        if (!follower) statement = replaceOutsideQuotes(statement, " VALUES ", "\r\n VALUES \r\n");
        // A further row starts with its own line break: CRLF "," CRLF "(" ... between rows.
        keeper.before = cInsert();
        cInsert = cInsert().empty() ? statement : cInsert() + "\r\n," + statement;
        nCountIns = Value(number(nCountIns()) + 1);
        if (number(nCountIns()) < batch) return true;
        statement = cInsert();
        core::cSql.setValue(Value(statement));
        keeper.sending = true;
    }
    statement = replaceOutsideQuotes(statement, "WHERE WHERE", "WHERE");
    if (findOutsideQuotes(statement, "WHERE") != Text::npos) statement = dialectRewrite(statement, engine());
    if (!update) cInsertSetting.setValue(Value(statement));
    // On ADS and DBF an update that changes memos alone has no statement: SAVEMEMO writes them.
    const bool memosOnly = update && st.written.empty() && !st.memos.empty();
    if (st.written.empty() && !memosOnly) {
        core::upcall::showError("No fue construida la Sentencia SQL\r\n" + statement, "Commit");
        return false;
    }
    const Text dsn = dataSourceName();
    Sending how{from, dsn, started, locks, Text()};
    bool sent = false;
    if (memosOnly) {
        // Nothing goes to the server: the statement files, oVx:cSqlCommit and oVx:cSql get the
        // update that the memos written into the table's file amount to.
        statement = memoUpdate(st, condition);
        cSqlCommit.setValue(Value(statement));
        core::cSql.setValue(Value(statement));
        sent = saveMemos(*this, st, condition);
    } else {
        std::optional<bool> taken = sendStatement(*this, statement, how);
        if (!taken) return false;
        sent = *taken;
        if (sent && !st.memos.empty()) saveMemos(*this, st, condition);
    }
    if (reload && sent) Reload();
    bool ok = sent;
    if (!cError().empty()) {
        runtime().send(Value(this), "ShowError",
                       Args(std::vector<Value>{Value(update ? "Modificar" : "Incluir")}.data(), 1));
        ok = false;
    }
    if (lFileLog()) writeTempFile("commit_" + cTable() + secondsText() + ".SQL", statement);
    if (!ok) {
        Text serverText;
        if (memosOnly)
            serverText = "SAVEMEMO: memos no grabados en " + cTable().trimmed() + ".DBF";
        else if (native())
            serverText = textOf(cErrorSetting.value());
        else
            serverText = how.driverText;
        cErrorSetting.setValue(Value(serverText));
        writeTempFile("SQLERR_" + cTable() + ".SQL", statement + "\r\n" + serverText);
        return false;
    }
    lAppend = false;
    keeper.taken = true;
    if (update) forgetReadRow();
    if (!batching) clearCommittedBuffers(st);
    return true;
}

void TTable::clearCommittedBuffers(const Statement& st) {
    Array bufs = buffers();
    std::vector<std::size_t> done = st.written;
    done.insert(done.end(), st.memoBuffers.begin(), st.memoBuffers.end());
    for (std::size_t idx : done) {
        bufs[idx - 1].array()[bufValue - 1] = Value();
        if (idx <= fileCall_.size()) fileCall_[idx - 1] = false;
    }
}

} // namespace data
