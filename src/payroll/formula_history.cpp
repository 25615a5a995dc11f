// The formula functions that sum and average the worker's payroll history: the lines of the
// receipts (NMHISTORICO joined to NMRECIBOS by branch and number, and to the period rows of
// NMFECHAS by branch and period number), the monthly summary rows of NMRESTRA, and two small
// questions about the worker table. Receipt and observation numbers repeat across branches, so
// every join carries the branch.
#include "core/conversions.h"
#include "core/date_arguments.h"
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "payroll/formula_context.h"
#include "payroll/payroll.h"
#include "payroll/settings.h"
#include "platform/xbase/binding.h"
#include "script/runner.h"

#include <algorithm>
#include <cctype>

namespace payroll {

using namespace xb;
using namespace formula;

namespace {

// Inner joins: a history line counts only when its receipt and its period row both exist. The
// WHERE clauses below can therefore use REC_ and FCH_ columns freely.
constexpr const char* kHistoryFrom =
    " FROM NMHISTORICO INNER JOIN NMRECIBOS ON REC_CODSUC=HIS_CODSUC AND REC_NUMERO=HIS_NUMREC"
    " INNER JOIN NMFECHAS ON FCH_CODSUC=REC_CODSUC AND FCH_NUMERO=REC_NUMFCH";
// Added only when an OBS_ column is summed. The left join keeps lines without an observation;
// their factor is NULL, which SUM and AVG pass over.
constexpr const char* kObservationJoin =
    " LEFT JOIN NMOBSERV ON OBS_CODSUC=HIS_CODSUC AND OBS_NUMERO=HIS_NUMOBS";

Text literal(const Value& v) {
    return core::sqlLiteral(v);
}

// Accepts only letters, digits and underscores, for a column name that comes from a setting and
// goes unquoted into SQL. The cast is needed because isalnum is undefined for negative char
// values.
bool plainName(const Text& name) {
    if (name.empty()) return false;
    for (char c : name.view())
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// HISFECHA(cType=oVx:cTipFecha, cPayrollType): the period-row date the history is dated by.
Text hisFecha(const Value& typeGiven, const Value& payType) {
    // Only a Nil type falls back to the setting; an empty text counts as given and leads to
    // FCH_SISTEM unless the payroll type decides otherwise.
    const Text type = (typeGiven.deref().isNil() ? text(vx::cTipFecha.value()) : text(typeGiven)).upper();
    const Text pay = text(payType).upper();
    // Tested first, so payroll types Q and M use the period end even when type D was asked for.
    if (type == "H" || pay == "Q" || pay == "M") return "FCH_HASTA";
    if (type == "D") return "FCH_DESDE";
    return "FCH_SISTEM";
}

// The list must not be empty, since "IN ()" is not valid SQL; the callers return early or pass at
// least one code.
Text inList(const Text& column, const std::vector<Text>& codes) {
    Text out = column + " IN (";
    for (std::size_t i = 0; i < codes.size(); ++i)
        out += (i ? "," : "") + literal(Value(codes[i]));
    return out + ")";
}

// Both ends are inclusive and an empty date leaves that side unbounded. It begins with AND and so
// has to follow a first condition.
Text between(const Text& column, Date from, Date to) {
    Text out;
    if (!from.empty()) out += " AND " + column + core::comparison(">=", Value(from));
    if (!to.empty()) out += " AND " + column + core::comparison("<=", Value(to));
    return out;
}

Text workerOr(const Value& given) {
    Text w = text(given);
    return w.empty() ? workerCode() : w;
}

// Nil means that no row came back. A SUM or AVG without matching lines still returns one row,
// holding NULL.
Value first(const Text& sql) {
    Array found = rows(sql);
    if (found.empty() || !found[0].isArray()) return Value();
    return found[0].array().at1(1);
}

// Codes of a list: a comma text, or an array of codes or of rows whose first item is the code.
std::vector<Text> listCodes(const Value& list) {
    // Anything but an array is left to codeList. Array items are trimmed and put in upper case,
    // while blanks and items that are not text are dropped. Order and duplicates are kept, and the
    // order matters to the search for history bounds.
    const Value& v = list.deref();
    if (!v.isArray()) return codeList(v);
    std::vector<Text> out;
    for (const Value& item : v.array()) {
        const Value& code = item.isArray() ? item.array().at1(1) : item;
        if (code.isText() && !code.text().trimmed().empty()) out.push_back(code.text().trimmed().upper());
    }
    return out;
}

// ---- The revaluation settings ----

struct Revaluation {
    // Active only when both dates are set; one date alone changes nothing. The factor is kept as
    // an SQL literal, ready to be placed in an expression.
    bool active = false;
    Date from, to;
    Text factor;
};

// The settings with their defaults when missing; while a range is set, the exclusion of the
// other payroll "RM" is written again.
Revaluation revaluation() {
    // Defaults are written back to the settings, not just used here, so the date reads below find
    // dates. An empty date leaves the revaluation inactive.
    if (!vx::dFchIniRec.value().isDate()) vx::dFchIniRec.setValue(Value(Date{}));
    if (!vx::dFchFinRec.value().isDate()) vx::dFchFinRec.setValue(Value(Date{}));
    if (!vx::nRecMonDiv.value().isNumber()) vx::nRecMonDiv.setValue(Value(1000000));
    const Text exclude = "FCH_OTRNOM" + core::comparison("<>", Value(Text("RM")));
    // Only a Nil setting is filled in; an empty text is left alone while no range is active.
    if (vx::cNmExcluye.value().isNil()) vx::cNmExcluye.setValue(Value(exclude));
    Revaluation r;
    r.from = vx::dFchIniRec.value().date();
    r.to = vx::dFchFinRec.value().date();
    r.active = !r.from.empty() && !r.to.empty();
    r.factor = literal(vx::nRecMonDiv.value());
    if (r.active) vx::cNmExcluye.setValue(Value(exclude));
    return r;
}

// The amount expression with the amounts dated in the range multiplied ("*") or divided ("/").
Text revalued(const Revaluation& r, const Text& expression, const Text& dateColumn, const char* op) {
    // The operator is applied directly to the expression, so a compound one must arrive in
    // parentheses. With "/" and factor 1000000, an amount of 5000000 dated inside the range, ends
    // included, counts as 5; outside it stays 5000000.
    if (!r.active) return expression;
    return "CASE WHEN " + dateColumn + core::comparison(">=", Value(r.from)) + " AND " + dateColumn +
           core::comparison("<=", Value(r.to)) + " THEN " + expression + op + r.factor + " ELSE " +
           expression + " END";
}

// The condition takes effect only while a revaluation is active. It reads the setting that
// revaluation() writes, so that call has to come first.
Text exclusion(const Revaluation& r) {
    const Text condition = text(vx::cNmExcluye.value());
    return r.active && !condition.empty() ? " AND (" + condition + ")" : Text();
}

// ---- ASIGN and the sums built on it ----

struct AsignArgs {
    // What selects the concepts, in order of precedence: the explicit list, then the engine's
    // accumulation lists filtered by class, then the classes alone. The list is a pointer to the
    // caller's vector, which must live until asign() returns.
    Date from, to;
    bool acum2 = false, acum1 = false;
    Text classes = "A";
    Text notType, notOther;
    Value dateType;
    const std::vector<Text>* codes = nullptr; // an explicit list of concepts
};

double asign(const AsignArgs& a) {
    TNomina* nm = engine();
    Ref<Object> hold(nm);
    // A validating engine gets 0 without any query, so formulas can be checked without reading
    // history.
    if (nm && truthy(nm->lValidar())) return 0;
    // Lines the engine still holds must reach the table first, or the sum would miss what this run
    // has already produced.
    if (nm && truthy(nm->lActualiza())) nm->flushLines();
    const Text worker = workerCode();
    if (worker.empty()) return 0;
    const Text dateColumn = hisFecha(a.dateType, Value());
    Text where = "REC_CODTRA" + equals(Value(worker)) + between(dateColumn, a.from, a.to);
    if (!a.notType.empty()) where += " AND FCH_TIPNOM" + core::comparison("<>", Value(a.notType));
    if (!a.notOther.empty()) where += " AND FCH_OTRNOM" + core::comparison("<>", Value(a.notOther));
    std::vector<Text> codes;
    // Tells "a list was asked for and is empty", which gives 0, from "no list", where the classes
    // choose.
    bool listed = false;
    if (a.codes) {
        codes = *a.codes;
        listed = true;
    } else if (a.acum1 || a.acum2) {
        listed = true;
        auto take = [&](const char* member) {
            if (!nm) return;
            // Keeps the codes whose first letter is among the classes: with "AD", A001 and D010
            // stay and N005 goes. Codes present in both lists are taken once. An explicit list
            // does not pass through this filter.
            for (const Text& code : listCodes(nm->get(runtime().symbol(member))))
                if (a.classes.find(code.substr(0, 1).view()) != Text::npos &&
                    std::find(codes.begin(), codes.end(), code) == codes.end())
                    codes.push_back(code);
        };
        if (a.acum2) take("aAcum02");
        if (a.acum1) take("aAcum01");
    }
    if (listed) {
        // Without this an empty list would produce an invalid IN clause. It also covers a missing
        // engine, from which no codes can be taken.
        if (codes.empty()) return 0;
        where += " AND " + inList("HIS_CODCON", codes);
    } else {
        // Without a list the classes choose: the concepts whose code starts with one of them.
        std::vector<Text> letters;
        // Blanks in the class text are skipped, so "A D" and "AD" select the same concepts, and a
        // text of blanks gives 0.
        for (char c : a.classes.view())
            if (c != ' ') letters.push_back(Text(std::string(1, c)));
        if (letters.empty()) return 0;
        where += " AND " + inList("LEFT(HIS_CODCON,1)", letters);
    }
    return number(first("SELECT SUM(HIS_MONTO)" + Text(kHistoryFrom) + " WHERE " + where));
}

AsignArgs asignArgs(const Value& from, const Value& to, const Value& dateType, const char* function) {
    AsignArgs a;
    a.from = dateOr(from, periodFrom(), function);
    a.to = dateOr(to, periodTo(), function);
    a.dateType = dateType.deref();
    return a;
}

Value asignFunction(Args args) {
    AsignArgs a = asignArgs(args[0], args[1], args[6], "ASIGN");
    a.acum2 = truthy(args[2]);
    a.acum1 = truthy(args[7]);
    // Declared at this level because the arguments keep a pointer to it until the sum is done.
    std::vector<Text> codes;
    // The fourth argument has two meanings: an array names concepts and overrides the accumulation
    // flags, while a text gives class letters. Anything else leaves class A.
    if (args[3].isArray()) {
        codes = listCodes(args[3]);
        a.codes = &codes;
    } else if (args[3].isText()) {
        a.classes = text(args[3]).upper();
    }
    a.notType = text(args[4]);
    a.notOther = text(args[5]);
    return Value(asign(a));
}

// ---- ACUMC_FCH and the sums and averages of chosen concepts ----

struct Accumulation {
    // One request for a sum or average. The column is a letter that columnExpression() translates;
    // the default C means the line amount. The where text is extra SQL added to the other
    // conditions.
    std::vector<Text> codes;
    Date from, to;
    Text column = "C";
    Value dateType, payType, otherPay;
    Text where;
    bool revalue = false;
    Text worker;
};

// The summed expression and the joins it needs; empty for a column letter that is none of ours.
Text columnExpression(const Accumulation& a, bool& observations) {
    // An empty letter means C. The digits 1 to 4 read the OBS_FACTO columns and raise the flag
    // that makes the caller add the observation join; without it the statement would name an
    // unjoined table.
    const Text c = a.column.empty() ? Text("C") : a.column.upper();
    Text expression;
    if (c == "C")
        expression = "HIS_MONTO";
    else if (c == "V")
        expression = "HIS_VARIAC";
    else if (c == "1" || c == "2" || c == "3" || c == "4") {
        expression = "OBS_FACTO" + c;
        observations = true;
    } else
        return Text();
    // Converts with the rate stored on the receipt, by default as (HIS_MONTO/REC_VALCAM). The
    // parentheses matter because the revaluation factor may be applied to the result afterwards.
    // This is separate from the revaluation settings, and both can apply at once.
    if (a.revalue) {
        Text op = text(vx::cNomRevaloriza.value());
        if (op.empty()) op = "/";
        expression = "(" + expression + op + "REC_VALCAM)";
    }
    return expression;
}

Text accumulationWhere(const Accumulation& a, const Text& dateColumn, const Revaluation& r) {
    Text where = "REC_CODTRA" + equals(Value(a.worker)) + between(dateColumn, a.from, a.to) + " AND " +
                 inList("HIS_CODCON", a.codes);
    // The other payroll is looked at only when a payroll type is given. Both must then match, so
    // leaving otherPay out compares FCH_OTRNOM with an empty text instead of accepting every
    // value.
    if (!text(a.payType).empty()) {
        where += " AND FCH_TIPNOM" + equals(Value(text(a.payType).upper()));
        where += " AND FCH_OTRNOM" + equals(Value(text(a.otherPay).upper()));
    }
    // Parentheses keep an OR in the caller's condition from reaching other workers' lines.
    if (!a.where.trimmed().empty()) where += " AND (" + a.where + ")";
    return where + exclusion(r);
}

// The statement of a sum (or average) over the accumulation; empty when there is nothing to ask.
// An updating engine's history is committed first, so that the lines it wrote are counted.
Text accumulationSql(const Accumulation& a, bool average) {
    if (a.codes.empty() || a.worker.empty()) return Text();
    if (TNomina* nm = engine(); nm && truthy(nm->lActualiza())) nm->flushLines();
    bool observations = false;
    Text expression = columnExpression(a, observations);
    if (expression.empty()) return Text();
    // Must run before accumulationWhere(), because it sets the exclusion condition that the WHERE
    // clause then reads.
    const Revaluation r = revaluation();
    const Text dateColumn = hisFecha(a.dateType, a.payType);
    // Sums multiply the revalued amounts by the factor, averages divide them.
    expression = revalued(r, expression, dateColumn, average ? "/" : "*");
    return Text(average ? "SELECT AVG(" : "SELECT SUM(") + expression + ")" + kHistoryFrom +
           (observations ? kObservationJoin : "") + " WHERE " + accumulationWhere(a, dateColumn, r);
}

double acumcFch(const Accumulation& a) {
    const Text sql = accumulationSql(a, false);
    // Stored even when empty, so the setting does not go on showing the statement of an earlier
    // call.
    vx::cSqlAcum.setValue(Value(sql));
    return sql.empty() ? 0 : number(first(sql));
}

// The average is per history line, not per month or receipt: lines of 100, 200 and 300 give 200
// even if two belong to the same receipt. The statement is also written to a file in TEMP named
// after the worker, where the next average for that worker replaces it.
double avgFch(const Accumulation& a) {
    const Text sql = accumulationSql(a, true);
    if (sql.empty()) return 0;
    core::upcall::callByName("MEMOWRIT", {Value("TEMP\\AVG_FCH_" + a.worker + ".SQL"), Value(sql)});
    return number(first(sql));
}

// Sets the parts the accumulating functions have in common; the worker is the current one. Column,
// payroll types and condition keep their defaults until the caller fills them in.
Accumulation accumulation(const Value& concepts, const Value& from, const Value& to, const char* function) {
    Accumulation a;
    a.codes = listCodes(concepts);
    a.from = dateOr(from, periodFrom(), function);
    a.to = dateOr(to, periodTo(), function);
    a.worker = workerCode();
    return a;
}

// The arguments ACUMC_FCH and AVG_FCH share: xConcepts, dFrom, dTo, cColumn, cDateType, cPayType,
// cOtherPay, cWhere.
Accumulation columnAccumulation(Args args, const char* function) {
    Accumulation a = accumulation(args[0], args[1], args[2], function);
    // A missing or non-text column leaves the default C, the line amount.
    if (args[3].isText()) a.column = text(args[3]);
    a.dateType = args[4];
    a.payType = args[5];
    a.otherPay = args[6];
    a.where = text(args[7]);
    return a;
}

// ACUMC_FCH(xConcepts, dFrom, dTo, cColumn, cDateType, cPayType, cOtherPay, cWhere, lRevalue).
Value acumcFchFunction(Args args) {
    Accumulation a = columnAccumulation(args, "ACUMC_FCH");
    a.revalue = truthy(args[8]);
    return Value(acumcFch(a));
}

// ACUMV_FCH and ACUMF1_FCH .. ACUMF4_FCH(xConcepts, dFrom, dTo, cDateType, cPayType, cOtherPay).
auto acumColumn(const char* column, const char* function) {
    // The returned function outlives this call and captures bare pointers, so both names must be
    // string literals or live equally long.
    return [column, function](Args args) {
        Accumulation a = accumulation(args[0], args[1], args[2], function);
        a.column = column;
        a.dateType = args[3];
        a.payType = args[4];
        a.otherPay = args[5];
        return Value(acumcFch(a));
    };
}

// ACUMC_MES(xConcepts, xMonth=dDesde, cColumn, cPayType, cOtherPay, cWhere, lRevalue).
Value acumcMes(Args args) {
    const Value& month = args[1];
    Date day;
    const Text given = text(month);
    // Three forms are accepted: nothing, meaning the month of the period start; exactly two
    // digits, so "03" is March of the working date's year; or a date. A single digit such as "3"
    // is not taken as a month number and goes through the date conversion.
    if (month.isNil())
        day = periodFrom();
    else if (given.size() == 2 && std::isdigit(static_cast<unsigned char>(given[0])) &&
             std::isdigit(static_cast<unsigned char>(given[1])))
        day = Date::fromYmd(core::ymd(core::workingDate()).year, std::stoi(std::string(given.view())), 1);
    else
        day = dateOr(month, Date{}, "ACUMC_MES");
    if (day.empty()) {
        // A month that cannot be read gives 0 and adds the usage line to the engine's error text,
        // after whatever is already there.
        if (TNomina* nm = engine()) {
            const Text now = textOf(nm->cError());
            const Text usage = "ACUMC_MES(\"dCONCEPTO\",dMES,\"DH\",cTipoNom,cOtraNom,cWhere,lRevaloriza)";
            nm->cError = Value(now.empty() ? usage : now + "\r\n" + usage);
        }
        return Value(0);
    }
    // The day serves just to find the month, which is then taken whole: 15 February 2024 becomes 1
    // to 29 February.
    const core::Ymd d = core::ymd(day);
    Accumulation a;
    a.codes = listCodes(args[0]);
    a.from = Date::fromYmd(d.year, d.month, 1);
    a.to = core::lastOfMonth(d.year, d.month);
    a.worker = workerCode();
    if (args[2].isText()) a.column = text(args[2]);
    a.payType = args[3];
    a.otherPay = args[4];
    a.where = text(args[5]);
    a.revalue = truthy(args[6]);
    return Value(acumcFch(a));
}

// AVG_FCH(xConcepts, dFrom, dTo, cColumn, cDateType, cPayType, cOtherPay, cWhere).
Value avgFchFunction(Args args) {
    return Value(avgFch(columnAccumulation(args, "AVG_FCH")));
}

// GETFCHINIHIS / GETFCHFINHIS(xConcepts, dFrom, dTo, cColumn, cDateType, cPayType, cOtherPay): the
// first period start (or last period end) with a line of the concepts, tried one by one.
Value historyBound(Args args, bool last) {
    // The bound does not depend on an amount, so the column argument at position 3 is not read.
    Accumulation a = accumulation(args[0], args[1], args[2], last ? "GETFCHFINHIS" : "GETFCHINIHIS");
    a.dateType = args[4];
    a.payType = args[5];
    a.otherPay = args[6];
    if (a.worker.empty()) return Value(Date{});
    const Revaluation r = revaluation();
    const Text dateColumn = hisFecha(a.dateType, a.payType);
    // A copy, because the loop replaces a.codes with one code at a time.
    const std::vector<Text> all = a.codes;
    for (const Text& code : all) {
        a.codes = {code};
        Value found = first(Text(last ? "SELECT MAX(FCH_HASTA)" : "SELECT MIN(FCH_DESDE)") + kHistoryFrom +
                            " WHERE " + accumulationWhere(a, dateColumn, r));
        // The first code with lines settles the result, not the extreme over all codes. If A001
        // starts in March and A002 in January, the list A001, A002 yields March. A code without
        // lines gives NULL, which is no date, and the search moves on.
        if (found.isDate() && !found.date().empty()) return found;
    }
    return Value(Date{});
}

// AVGSALARIO(cWorker, dFrom=oVx:dFchInicio, dTo=oVx:dFchCierre, cWhere): the average amount, and
// (in oVx:nPromedioDiv) the average in the foreign currency.
Value avgSalario(const Value& workerGiven, const Value& fromGiven, const Value& toGiven,
                 const Value& whereGiven) {
    const Text worker = workerOr(workerGiven);
    // When neither the argument nor the setting supplies a date, that side of the range stays
    // open.
    const Date from = dateOr(
        fromGiven, vx::dFchInicio.value().isDate() ? vx::dFchInicio.value().date() : Date{}, "AVGSALARIO");
    const Date to = dateOr(toGiven, vx::dFchCierre.value().isDate() ? vx::dFchCierre.value().date() : Date{},
                           "AVGSALARIO");
    // Cleared before the early returns, so a call that finds nothing does not leave the previous
    // worker's average behind.
    vx::nPromedioDiv.setValue(Value(0));
    if (worker.empty()) return Value(0);
    const Revaluation r = revaluation();
    const Text dateColumn = hisFecha(Value(), Value());
    const Text amount = revalued(r, "HIS_MONTO", dateColumn, "/");
    Text rateDate = text(vx::cFchDivisa.value()).upper();
    // The setting goes into the SQL as a bare column name, so anything but a plain name is
    // replaced by the period end.
    if (!plainName(rateDate)) rateDate = "FCH_HASTA";
    // A positive rate on the receipt wins; otherwise the latest rate on or before the date is
    // looked up. With rates of 36 on 1 March and 38 on 10 March, a period dated 8 March uses 36.
    const Text rate =
        "CASE WHEN REC_VALCAM>0 THEN REC_VALCAM ELSE (SELECT HMN_VALOR FROM VXHISMON WHERE HMN_CODIGO" +
        equals(Value(text(vx::cMonedaExt.value()))) + " AND HMN_FECHA<=" + rateDate +
        " ORDER BY HMN_FECHA DESC LIMIT 1) END";
    Text where = "REC_CODTRA" + equals(Value(worker)) + between(dateColumn, from, to) + exclusion(r);
    if (!text(whereGiven).empty()) where += " AND (" + text(whereGiven) + ")";
    // The foreign average is the mean of the converted lines, not the mean divided by a rate: 100
    // at rate 10 and 300 at rate 20 give (10 + 15) / 2 = 12.5.
    Array found = rows("SELECT AVG(" + amount + "),AVG((" + amount + ")/(" + rate + "))" + kHistoryFrom +
                       " WHERE " + where);
    if (found.empty() || !found[0].isArray()) return Value(0);
    vx::nPromedioDiv.setValue(Value(number(found[0].array().at1(2))));
    return Value(number(found[0].array().at1(1)));
}

// ---- Averages of the monthly summary ----

Text averageLetter(const Value& given, const Text& fallback) {
    // The letter becomes part of a column or member name, so only A to D pass and anything else
    // yields an empty text, for which callers return 0. The fallback replaces Nil alone; a blank
    // letter is rejected.
    Text letter = given.deref().isNil() ? fallback : text(given).upper();
    return letter.size() == 1 && letter >= "A" && letter <= "D" ? letter : Text();
}

// March 2024 gives "202403". The zero padding makes text order agree with time order, which the
// comparisons in SQL need.
Text yearMonth(Date d) {
    const core::Ymd x = core::ymd(d);
    return zeroPadded(x.year, 4) + zeroPadded(x.month, 2);
}

double salarioAvg(const Text& letter, Date from, Date to, const Text& worker) {
    if (letter.empty() || worker.empty() || from.empty()) return 0;
    // A missing end means the range is the start date alone, or its month when the summary rows
    // are read.
    if (to.empty()) to = from;
    // An unset setting counts as on. The average then comes from the history lines of the concepts
    // in the engine's aConceptos list for the letter, dated between the exact days; otherwise from
    // the summary rows of whole months.
    if (vx::lSalarioAvg.value().isNil() || truthy(vx::lSalarioAvg.value())) {
        TNomina* nm = engine();
        if (!nm) return 0;
        Accumulation a;
        a.codes = listCodes(nm->get(runtime().symbol(("aConceptos" + letter).view())));
        a.from = from;
        a.to = to;
        a.worker = worker;
        return avgFch(a);
    }
    // Year and month are compared together, so a range across New Year keeps its months.
    const Text sql = "SELECT AVG(RMT_PROM_" + letter + ") FROM NMRESTRA WHERE RMT_CODTRA" +
                     equals(Value(worker)) +
                     " AND CONCAT(RMT_ANO,RMT_MES)>=" + literal(Value(yearMonth(from))) +
                     " AND CONCAT(RMT_ANO,RMT_MES)<=" + literal(Value(yearMonth(to)));
    core::upcall::callByName("MEMOWRIT", {Value("TEMP\\SALARIOAVG_" + worker), Value(sql)});
    return number(first(sql));
}

// SALARIOPRO(nMonths, dDate=working date, cLetter=oVx:cSalPres): the mean of the summary rows from
// the month nMonths months before dDate on, at most nMonths of them.
double salarioPro(const Value& monthsGiven, const Value& dateGiven, const Value& letterGiven) {
    const long long months = Value::wholePart(number(monthsGiven));
    Text fallback = text(vx::cSalPres.value()).upper();
    if (fallback.empty()) fallback = "A";
    const Text letter = averageLetter(letterGiven, fallback);
    const Text worker = workerCode();
    const Date day = dateOr(dateGiven, core::workingDate(), "SALARIOPRO");
    if (months <= 0 || letter.empty() || worker.empty() || day.empty()) return 0;
    const core::Ymd d = core::ymd(day);
    // Months are numbered from year zero so that subtraction crosses years. For 15 March 2024 and
    // 6 months: 24290 - 6 = 24284, which divides into year 2023 and remainder 8, so the start is
    // "202309".
    const long long index = d.year * 12LL + (d.month - 1) - months;
    const Text start = zeroPadded(index / 12, 4) + zeroPadded(index % 12 + 1, 2);
    // The limit, not an end date, closes the range. With every month present, 6 months before
    // March 2024 are September to February; if one is missing, the next later row takes its place.
    Array found = rows("SELECT RMT_PROM_" + letter + " FROM NMRESTRA WHERE RMT_CODTRA" +
                       equals(Value(worker)) + " AND CONCAT(RMT_ANO,RMT_MES)>=" + literal(Value(start)) +
                       " ORDER BY RMT_ANO,RMT_MES LIMIT " + Text(std::to_string(months)));
    if (found.empty()) return 0;
    double sum = 0;
    for (const Value& r : found)
        sum += number(r.array().at1(1));
    // Divides by the rows found, so 4 rows out of 6 requested months are averaged over 4.
    return sum / static_cast<double>(found.size());
}

// PROMEDIO_A, _B, _D: the installation's NMCALACUMT for the worker; without it, 0.
Value promedioScript(int kind) {
    // The kinds are 1, 2 and 4 for A, B and D. A numeric script result is used directly; failing
    // that, the engine's matching nPromedio member is read, since the script receives the engine
    // and can set it. The reference holds the engine during that run.
    TNomina* nm = engine();
    Ref<Object> hold(nm);
    if (!script::installationScriptFound("NMCALACUMT")) return Value(0);
    Value result =
        core::upcall::runScript("NMCALACUMT", {Value(static_cast<Object*>(nm)),
                                               Value(Array{Value(workerCode())}), Value(kind), Value(false)});
    if (result.deref().isNumber()) return result.deref();
    if (!nm) return Value(0);
    const Value& member = kind == 1 ? nm->nPromedioA() : kind == 2 ? nm->nPromedioB() : nm->nPromedioD();
    return member.isNumber() ? member : Value(0);
}

// PROMEDIO(cLetter="A", dDate=dDesde, dTo=dHasta, lCompute, cWorker).
Value promedio(const Value& letterGiven, const Value& dateGiven, const Value& toGiven, const Value& compute,
               const Value& workerGiven) {
    const Text letter = averageLetter(letterGiven, "A");
    if (letter.empty()) return Value(0);
    const Date day = dateOr(dateGiven, periodFrom(), "PROMEDIO");
    const Date to = dateOr(toGiven, periodTo(), "PROMEDIO");
    const Text worker = workerOr(workerGiven);
    if (truthy(compute)) {
        // C has no script and is averaged over the date range instead.
        if (letter == "C") return Value(salarioAvg("C", day, to, worker));
        return promedioScript(letter == "A" ? 1 : letter == "B" ? 2 : 4);
    }
    if (day.empty() || worker.empty()) return Value(0);
    // Without computing, the stored average is read from the summary row of dDate's month; the end
    // date plays no part.
    const core::Ymd d = core::ymd(day);
    return Value(number(first("SELECT RMT_PROM_" + letter + " FROM NMRESTRA WHERE RMT_CODTRA" +
                              equals(Value(worker)) + " AND RMT_ANO" + equals(Value(zeroPadded(d.year, 4))) +
                              " AND RMT_MES" + equals(Value(zeroPadded(d.month, 2))))));
}

// ---- The worker table ----

Value sumWorkers(const Value& expression, const Value& where) {
    // The expression is placed in the SELECT as it stands, with no SUM added, so the formula must
    // write its own aggregate to total over workers. Only the first value of the first row is
    // returned, and 0 if there is none.
    const Text e = text(expression);
    if (e.empty()) return Value(0);
    const Text w = text(where);
    Value v = first("SELECT " + e + " FROM NMTRABAJADOR" + (w.empty() ? Text() : " WHERE " + w));
    return v.isNil() ? Value(0) : v;
}

} // namespace

void bindHistoryFunctions(Runtime& rt) {
    // Returns the name of the column, not a date, so a formula can build it into a condition of
    // its own.
    rt.function("HISFECHA", [](const Value& type, const Value& pay) { return hisFecha(type, pay); });
    rt.function("ASIGN", &asignFunction);
    // Sums the A and D concepts of the engine's aAcum01 list; ASIGN_PRES below does the same with
    // aAcum02.
    rt.function("ASIGN_NORM", [](const Value& from, const Value& to, const Value& dateType) {
        AsignArgs a = asignArgs(from, to, dateType, "ASIGN_NORM");
        a.acum1 = true;
        a.classes = "AD";
        return asign(a);
    });
    rt.function("ASIGN_PRES", [](const Value& from, const Value& to, const Value& dateType) {
        AsignArgs a = asignArgs(from, to, dateType, "ASIGN_PRES");
        a.acum2 = true;
        a.classes = "AD";
        return asign(a);
    });
    // The sign is turned: D lines that sum to -150 give 150.
    rt.function("DEDUCC", [](const Value& from, const Value& to, const Value& dateType) {
        AsignArgs a = asignArgs(from, to, dateType, "DEDUCC");
        a.classes = "D";
        return -asign(a);
    });
    // Uses no concept list, so every line whose code starts with A or D is added with its stored
    // sign.
    rt.function("TOTAL", [](const Value& from, const Value& to, const Value& dateType) {
        AsignArgs a = asignArgs(from, to, dateType, "TOTAL");
        a.classes = "AD";
        return asign(a);
    });
    rt.function("ACUMULA_CLA", [](const Value& from, const Value& to, Value classes) {
        AsignArgs a = asignArgs(from, to, Value(), "ACUMULA_CLA");
        // The vector is local, which is enough because the sum finishes before this function
        // returns. If the classes yield no concepts the result is 0, not a sum over class A.
        std::vector<Text> codes = listCodes(core::upcall::callByName("ACONCEPTOS_CLA", {classes.deref()}));
        a.codes = &codes;
        return asign(a);
    });
    rt.function("ACUMC_FCH", &acumcFchFunction);
    rt.function("ACUMV_FCH", acumColumn("V", "ACUMV_FCH"));
    rt.function("ACUMF1_FCH", acumColumn("1", "ACUMF1_FCH"));
    rt.function("ACUMF2_FCH", acumColumn("2", "ACUMF2_FCH"));
    rt.function("ACUMF3_FCH", acumColumn("3", "ACUMF3_FCH"));
    rt.function("ACUMF4_FCH", acumColumn("4", "ACUMF4_FCH"));
    rt.function("ACUMC_MES", &acumcMes);
    rt.function("AVG_FCH", &avgFchFunction);
    rt.function("AVGSALARIO", &avgSalario);
    rt.function("GETFCHINIHIS", [](Args args) { return historyBound(args, false); });
    rt.function("GETFCHFINHIS", [](Args args) { return historyBound(args, true); });
    rt.function("PROMEDIO", &promedio);
    rt.function("PROMEDIO_A", [](const Value&) { return promedioScript(1); });
    rt.function("PROMEDIO_B", [](const Value&) { return promedioScript(2); });
    rt.function("PROMEDIO_D", [](const Value&) { return promedioScript(4); });
    // The end defaults to the start and not to the end of the period, so with no dates given the
    // range is the period's first day; SALARIOAVG does the same.
    rt.function("PROMEDIO_C", [](const Value& from, const Value& to) {
        const Date d = dateOr(from, periodFrom(), "PROMEDIO_C");
        return salarioAvg("C", d, dateOr(to, d, "PROMEDIO_C"), workerCode());
    });
    rt.function(
        "SALARIOAVG", [](const Value& letter, const Value& from, const Value& to, const Value& worker) {
            const Date d = dateOr(from, periodFrom(), "SALARIOAVG");
            return salarioAvg(averageLetter(letter, "A"), d, dateOr(to, d, "SALARIOAVG"), workerOr(worker));
        });
    rt.function("SALARIOPRO", &salarioPro);
    rt.function("SUM", &sumWorkers);
    // Without a condition it counts the whole worker table.
    rt.function("CONTAR", [](const Value& where) {
        const Text w = text(where);
        return number(first("SELECT COUNT(*) FROM NMTRABAJADOR" + (w.empty() ? Text() : " WHERE " + w)));
    });
}

} // namespace payroll
