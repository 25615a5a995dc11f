// The formula functions of the worker's loans and of interest: a loan recorded from a formula,
// the instalments due this period (paid, when updating, as "A" rows of NMTABPRES), the fixed
// instalment dates of NMFCHPRESTM, the rates of NMTASASINT, and the interest on accumulated
// benefits.
#include "core/date_arguments.h"
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "payroll/formula_context.h"
#include "payroll/payroll.h"
#include "payroll/settings.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/picture.h"
#include "platform/xbase/sets.h"
#include "script/runner.h"

#include <algorithm>
#include <cmath>

namespace payroll {

using namespace xb;
using namespace formula;

namespace {

// Rounds to two decimals, halves away from zero. Sums and differences of money pass through it, so
// that binary residue does not leave a loan a fraction of a cent open.
double cents(double x) {
    return std::round(x * 100) / 100;
}

Text amountText(double x) {
    return transform(Value(x), Text("999,999,999.99"));
}

// Takes the first column of the first row. An empty result gives an empty Value, which callers
// pass to number() or test with isDate(), so a missing row needs no separate branch there.
Value first(const Text& sql) {
    Array found = rows(sql);
    if (found.empty() || !found[0].isArray()) return Value();
    return found[0].array().at1(1);
}

// Loan rows are written only when lActualiza is set and lPrenomina is not. A null engine gives
// false, so the result of engine() can be passed without checking it first.
bool updating(const TNomina* nm) {
    return nm && truthy(nm->lActualiza()) && !truthy(nm->lPrenomina());
}

// The receipt the rows refer to, written first when the worker has none yet.
bool receiptReady(TNomina& nm, const char* function) {
    // The order matters: SaveRecibo runs only while lSaveRec is false. On failure the error
    // carries the name of the calling formula function, and the false result makes that caller
    // skip its own row.
    if (truthy(nm.lSaveRec()) || nm.SaveRecibo()) return true;
    failedWrite(nm, Text(function) + ": sin recibo para el préstamo"_t);
    return false;
}

// ---- Loans ----

// CREATABPRES(nAmount, nInstalment, nRate, x, cId): a new loan of the worker, recorded when updating.
Value creaTabPres(Value amountGiven, const Value& instalmentGiven, const Value& rateGiven, const Value&,
                  const Value& idGiven) {
    const double amount = number(amountGiven);
    TNomina* nm = engine();
    Ref<Object> hold(nm);
    const Text worker = workerCode();
    // Each path returns the amount given, so the formula gets the same value whether the loan was
    // recorded, skipped in a preview or failed to save.
    if (amount == 0 || !updating(nm) || worker.empty()) return amountGiven.deref();
    if (!receiptReady(*nm, "CREATABPRES")) return amountGiven.deref();
    const Text id = text(idGiven).upper();
    // Numbers run per worker and PRE_ID over the loan rows ('P'), without regard to branch: with 4
    // as the highest, the new loan is 5. With no earlier loan MAX gives no number and the first
    // one is 1.
    const long long next =
        static_cast<long long>(
            number(first("SELECT MAX(PRE_NUMERO) FROM NMTABPRES WHERE PRE_TIPO='P' AND PRE_CODTRA" +
                         equals(Value(worker)) + " AND PRE_ID" + equals(Value(id))))) +
        1;
    // With no instalment given, the whole amount becomes the instalment, so the loan falls due in
    // one payment.
    const double instalment = number(instalmentGiven) == 0 ? amount : number(instalmentGiven);
    // The condition 1=0 matches no row, so an existing loan cannot be taken for this one.
    // PRE_ACTIVO=1 and PRE_TIPO='P' are what LEEPRESTAMO later selects on.
    if (!saveRow("NMTABPRES", "1=0", {},
                 {{"PRE_CODSUC", Value(textOf(nm->cCodSuc()))},
                  {"PRE_CODTRA", Value(worker)},
                  {"PRE_ID", Value(id)},
                  {"PRE_NUMERO", Value(next)},
                  {"PRE_TIPO", Value(Text("P"))},
                  {"PRE_NUMREC", Value(textOf(nm->cRecibo()))},
                  {"PRE_MONTO", Value(amount)},
                  {"PRE_CUOTA", Value(instalment)},
                  {"PRE_TASA", Value(number(rateGiven))},
                  {"PRE_MODO", Value(1)},
                  {"PRE_ACTIVO", Value(1)},
                  {"PRE_PROXIM", Value(1)}}))
        failedWrite(*nm, "CREATABPRES: no se pudo grabar el préstamo"_t);
    return amountGiven.deref();
}

// Picks the fixed instalments of one loan. LEEPRESTAMO uses it twice, to see whether the loan has
// a schedule at all and to find the row of the period's end, and both must look at the same loan.
Text scheduleWhere(const Text& worker, const Text& id, const Text& branch, long long loan) {
    return "FDP_CODTRA" + equals(Value(worker)) + " AND FDP_ID" + equals(Value(id)) + " AND FDP_CODSUC" +
           equals(Value(branch)) + " AND FDP_NUMPRS" + equals(Value(loan));
}

// LEEPRESTAMO(nMax, @cText, lAll, lInterest, cWorker, cId): the instalments due of the worker's
// active loans in the engine's branch.
Value leePrestamo(const Value& maxGiven, ByRef textOut, const Value& allGiven, const Value& interestGiven,
                  const Value& workerGiven, const Value& idGiven) {
    // For each active loan: work out the balance, choose the instalment, describe it in the text,
    // then save it when updating. Without an engine the result is 0 and the text argument stays as
    // it was.
    TNomina* nm = engine();
    if (!nm) return Value(0);
    Ref<Object> hold(nm);
    Text worker = text(workerGiven);
    if (worker.empty()) worker = workerCode();
    const Text id = text(idGiven).upper();
    const Text branch = textOf(nm->cCodSuc());
    const Value periodEnd = nm->dHasta();
    const double max = number(maxGiven);
    const bool all = truthy(allGiven), interest = truthy(interestGiven);
    // Text already in the caller's variable is kept and the loans are added after it, so several
    // calls can build up one description.
    Text out = textOut.get().isText() ? textOut.get().text() : Text();
    // Loans and their payments share NMTABPRES and differ only in PRE_TIPO, so this filter leaves
    // the type out and each query adds its own.
    const Text owner = "PRE_CODTRA" + equals(Value(worker)) + " AND PRE_CODSUC" + equals(Value(branch)) +
                       " AND PRE_ID" + equals(Value(id));
    // The LEFT JOIN keeps loans whose receipt is not found. Their REC_FECHAS is then no date, and
    // an empty date is passed to F8 below.
    Array loans = rows("SELECT PRE_NUMERO,PRE_MONTO,PRE_CUOTA,PRE_TASA,REC_FECHAS FROM NMTABPRES LEFT JOIN "
                       "NMRECIBOS ON REC_CODSUC=PRE_CODSUC AND REC_NUMERO=PRE_NUMREC WHERE PRE_TIPO='P' AND "
                       "PRE_ACTIVO=1 AND " +
                       owner + " ORDER BY PRE_NUMERO");
    double total = 0;
    for (const Value& row : loans) {
        const Array& r = row.array();
        const long long loan = r.at1(1).integer();
        const double amount = number(r.at1(2));
        const Text ofLoan = owner + " AND PRE_NUMERO" + equals(Value(loan));
        Array paid = rows("SELECT SUM(PRE_MONTO),COUNT(*) FROM NMTABPRES WHERE PRE_TIPO='A' AND " + ofLoan);
        const double paidSum = paid.empty() ? 0 : number(paid[0].array().at1(1));
        const long long count = paid.empty() ? 0 : paid[0].array().at1(2).integer();
        // A loan of 1,000 with three payments of 333.33 still has a balance of 0.01. With no
        // payments the sum counts as 0 and the balance is the full amount.
        const double balance = cents(amount - paidSum);
        const Text schedule = scheduleWhere(worker, id, branch, loan);
        const bool scheduled = number(first("SELECT SUM(FDP_CUOTA) FROM NMFCHPRESTM WHERE " + schedule)) != 0;
        // A loan with fixed dates has no ordinary instalment, so it starts from 0 and is charged
        // only on those dates or when all is asked for. Without a schedule, a missing PRE_CUOTA
        // means the whole balance.
        double instalment = scheduled ? 0 : (number(r.at1(3)) != 0 ? number(r.at1(3)) : balance);
        // Cuts the last instalment down to what is owed: with an instalment of 300 and a balance
        // of 100, 100 is taken.
        instalment = std::min(instalment, balance);
        if (all) instalment = balance;
        // The maximum is shared by the loans of the call, in order of number. With a maximum of
        // 500 and two loans due 300 each, the first takes 300 and the second 200. Zero or less
        // means no maximum.
        if (max > 0) instalment = std::min(instalment, cents(max - total));
        // An instalment fixed on the period's end takes the place of the amount, within the balance.
        if (periodEnd.isDate() && !periodEnd.date().empty()) {
            Array due = rows("SELECT FDP_CUOTA FROM NMFCHPRESTM WHERE " + schedule + " AND FDP_FECHA" +
                             equals(periodEnd));
            if (!due.empty()) instalment = std::min(number(due[0].array().at1(1)), balance);
        }
        instalment = cents(instalment);
        // Loans with nothing to pay drop out here, before any text, interest or row is produced:
        // no balance left, a schedule without this date, or a maximum already used up.
        if (instalment <= 0) continue;
        total = cents(total + instalment);
        out += (out.empty() ? Text() : Text("\r\n")) + "#" + Text(std::to_string(loan)) + " " +
               textOf(core::upcall::callByName("F8", {r.at1(5).isDate() ? r.at1(5) : Value(Date{})})) +
               " Cuota#" + Text(std::to_string(count + 1)) + ":" + amountText(instalment) +
               " Saldo:" + amountText(balance - instalment);
        // Cleared for each loan because its value after the script goes into PRE_TASA below.
        // Otherwise a loan could be saved with the rate left by the one before it.
        vx::nTasa.setValue(Value(0));
        double charged = 0;
        // Interest needs both the caller's request and an installed NMINTPRESTM script. It is
        // shown in the text and saved in PRE_INTERE, but is not part of the total returned or of
        // the loan's balance.
        if (interest && script::installationScriptFound("NMINTPRESTM")) {
            charged = cents(number(core::upcall::runScript(
                "NMINTPRESTM", {Value(), Value(loan), Value(balance), r.at1(4), Value(), periodEnd})));
            out += "\r\nInteres: " + amountText(charged);
        }
        // A preview stops here for each loan, with the text and the total already built, so it
        // reports the same instalments without writing anything.
        if (!updating(nm) || !receiptReady(*nm, "LEEPRESTAMO")) continue;
        // The instalment goes into PRE_MONTO, the column the payment sum above adds up, so the
        // next call sees a smaller balance. PRE_CUOTA stays 0 on payment rows.
        if (!saveRow("NMTABPRES", "1=0", {},
                     {{"PRE_NUMERO", Value(loan)},
                      {"PRE_CODSUC", Value(branch)},
                      {"PRE_CODTRA", Value(worker)},
                      {"PRE_ID", Value(id)},
                      {"PRE_MONTO", Value(instalment)},
                      {"PRE_CUOTA", Value(0)},
                      {"PRE_NUMREC", Value(textOf(nm->cRecibo()))},
                      {"PRE_TIPO", Value(Text("A"))},
                      {"PRE_INTERE", Value(charged)},
                      {"PRE_ACTIVO", Value(1)},
                      {"PRE_TASA", Value(number(vx::nTasa.value()))}})) {
            failedWrite(*nm, "LEEPRESTAMO: no se pudo grabar la cuota del préstamo "_t +
                                 Text(std::to_string(loan)));
            // Without its payment row the loan must not go on to the closing step below.
            continue;
        }
        // Paid off: every row of the loan is inactive.
        if (cents(paidSum + instalment) >= amount &&
            !truthy(core::upcall::callByName(
                "SQLUPDATE", {Value(Text("NMTABPRES")), Value(Text("PRE_ACTIVO")), Value(0), Value(ofLoan)})))
            failedWrite(*nm, "LEEPRESTAMO: no se pudo cerrar el préstamo "_t + Text(std::to_string(loan)));
    }
    if (textOut.passed()) textOut.set(Value(out));
    return Value(total);
}

// NMFCHPRESTM(cWorker, dDate, @nInstalment, cId): whether a fixed instalment falls on the date.
bool fchPrestamo(const Value& workerGiven, const Value& dateGiven, ByRef instalment, const Value& idGiven) {
    Text worker = text(workerGiven);
    if (worker.empty()) worker = workerCode();
    const Date day = dateOr(dateGiven, periodTo(), "NMFCHPRESTM");
    if (worker.empty() || day.empty()) return false;
    // Neither branch nor loan number is in the filter, so the sum covers all loans of the worker
    // under that PRE_ID on the date.
    Array found =
        rows("SELECT SUM(FDP_CUOTA),COUNT(*) FROM NMFCHPRESTM WHERE FDP_CODTRA" + equals(Value(worker)) +
             " AND FDP_ID" + equals(Value(text(idGiven).upper())) + " AND FDP_FECHA" + equals(Value(day)));
    // An aggregate query gives a row even when nothing matches, so the count, not the sum, tells
    // whether an instalment exists. On false the caller's variable is left unchanged.
    if (found.empty() || found[0].array().at1(2).integer() == 0) return false;
    if (instalment.passed()) instalment.set(Value(number(found[0].array().at1(1))));
    return true;
}

// ---- Rates ----

// LASTASAS(dFrom, dTo, cColumn="INT_TASA", nFixed): {date, rate} rows by date: the changes in the
// range and the one in force at its start; a fixed rate gives {dFrom, rate}, {dTo, rate}.
Array lasTasas(Date from, Date to, const Value& columnGiven, const Value& fixed) {
    Array out;
    // Two rows with the same rate are enough, because buscaInt carries a rate forward from the
    // first date. A fixed rate of 0 counts as none and the table is read.
    if (fixed.deref().isNumber() && fixed.deref().number() != 0) {
        out.append(Value(Array{Value(from), fixed.deref()}));
        out.append(Value(Array{Value(to), fixed.deref()}));
        return out;
    }
    Text column = text(columnGiven).upper();
    if (column.empty()) column = "INT_TASA";
    // The name is joined to the statement as it stands, so it must be a real column of NMTASASINT.
    // Any other gives no rows, which buscaInt turns into a rate of 0.
    if (!hasColumn("NMTASASINT", column)) return out;
    Text where;
    if (!from.empty()) {
        // Finds the latest rate dated before the range. With rates on 31 January, 28 February and
        // 31 March and a start of 15 March, the list begins at 28 February. If there is none
        // earlier, it begins at the start date itself.
        Value before = first("SELECT MAX(INT_HASTA) FROM NMTASASINT WHERE INT_HASTA" +
                             core::comparison("<", Value(from)));
        where = " WHERE INT_HASTA" + core::comparison(">=", before.isDate() ? before : Value(from));
    }
    if (!to.empty())
        where += (where.empty() ? " WHERE " : " AND ") + ("INT_HASTA" + core::comparison("<=", Value(to)));
    for (const Value& r :
         rows("SELECT INT_HASTA," + column + " FROM NMTASASINT" + where + " ORDER BY INT_HASTA"))
        out.append(Value(Array{r.array().at1(1), Value(number(r.array().at1(2)))}));
    return out;
}

// BUSCAINT(dDate, aRates): the rate of the last row dated on or before the date.
double buscaInt(Date day, const Value& ratesGiven) {
    const Value& rates = ratesGiven.deref();
    if (!rates.isArray()) return 0;
    double rate = 0;
    // The rows must be in ascending date order, since the search stops at the first later one.
    // With 12 from 31 January and 15 from 28 February, 10 February gives 12; a date before the
    // first row gives 0.
    for (const Value& r : rates.array()) {
        if (!r.isArray() || !r.array().at1(1).isDate()) continue;
        if (r.array().at1(1).date() > day) break;
        rate = number(r.array().at1(2));
    }
    return rate;
}

// ---- Interest on accumulated benefits ----

Date commercial(Date d, bool base360) {
    // On a 360-day base months have 30 days, so the 31st becomes the 30th. On another base dates
    // stay as they are.
    if (!base360 || d.empty()) return d;
    const core::Ymd x = core::ymd(d);
    if (x.day == 31) return Date::fromYmd(x.year, x.month, 30);
    return d;
}

// Also moves 28 February to the 29th in years divisible by four, so that both days count as the
// month's end.
Date commercialFebruary(Date d, bool base360) {
    d = commercial(d, base360);
    if (!base360 || d.empty()) return d;
    const core::Ymd x = core::ymd(d);
    if (x.month == 2 && x.day == 28 && x.year % 4 == 0) return Date::fromYmd(x.year, 2, 29);
    return d;
}

// One dated entry of the calculation. Entries that only mark a rate change or the end of the range
// have amount 0 and split the accrual without changing the balance.
struct Movement {
    Text code;
    double amount = 0;
    Date date;
};

// What INTERES was asked: the year's base, the codes, the range, the rate and how it accrues.
struct InterestRequest {
    double base = 360;
    bool base360 = true;
    Value rateColumn, fixed;
    std::vector<Text> deposits, withdrawals;
    Date from, to, start;
    Text worker;
    bool compound = true;

    explicit InterestRequest(Args args) {
        // A missing or non-positive setting falls back to 360, so the division by the base never
        // meets zero. Only a base of exactly 360 turns on the commercial calendar; 365, for
        // example, counts real days.
        const double baseSetting = number(vx::nBaseAnual.value());
        base = baseSetting > 0 ? baseSetting : 360;
        base360 = base == 360;
        rateColumn = args[0];
        deposits = codeList(args[1]);
        withdrawals = codeList(args[2]);
        from = dateOr(args[3], Date{}, "INTERES");
        to = dateOr(args[4], periodTo(), "INTERES");
        fixed = args[6];
        worker = text(args[7]);
        if (worker.empty()) worker = workerCode();
        // Compounding is the default: only an argument that is given and false turns it off.
        compound = args[8].isNil() || truthy(args[8]);
        start = dateOr(args[15], Date{}, "INTERES");
    }
    // The comparison is exact. Movements carry their codes in upper case.
    static bool listed(const std::vector<Text>& list, const Text& code) {
        return std::find(list.begin(), list.end(), code) != list.end();
    }
};

// The movements the caller gave, or else the worker's deposits and withdrawals in the history up
// to the range's end, on commercial dates.
std::vector<Movement> interestMovements(const InterestRequest& q, const Value& given) {
    std::vector<Movement> moves;
    // A non-empty array replaces the history altogether. Its rows are {code, amount, date}; those
    // without a date are dropped, and neither the range nor the order is checked here.
    if (given.isArray() && !given.array().empty()) {
        for (const Value& m : given.array())
            if (m.isArray() && m.array().at1(3).isDate())
                moves.push_back({text(m.array().at1(1)).upper(), number(m.array().at1(2)),
                                 commercial(m.array().at1(3).date(), q.base360)});
        return moves;
    }
    std::vector<Text> codes = q.deposits;
    codes.insert(codes.end(), q.withdrawals.begin(), q.withdrawals.end());
    // Without codes the IN list below would be empty, which is not valid SQL.
    if (codes.empty() || q.worker.empty()) return moves;
    Text list;
    for (const Text& c : codes)
        list += (list.empty() ? "" : ",") + core::sqlLiteral(Value(c));
    Text where = "REC_CODTRA" + equals(Value(q.worker)) + " AND HIS_CODCON IN (" + list + ")";
    // Only the end of the range limits the history. Earlier deposits still form the balance;
    // q.from serves only to choose rate changes.
    if (!q.to.empty()) where += " AND FCH_HASTA" + core::comparison("<=", Value(q.to));
    for (const Value& r :
         rows("SELECT HIS_CODCON,HIS_MONTO,FCH_HASTA FROM NMHISTORICO INNER JOIN NMRECIBOS ON "
              "REC_CODSUC=HIS_CODSUC AND REC_NUMERO=HIS_NUMREC INNER JOIN NMFECHAS ON "
              "FCH_CODSUC=REC_CODSUC AND FCH_NUMERO=REC_NUMFCH WHERE " +
              where + " ORDER BY FCH_HASTA"))
        moves.push_back({text(r.array().at1(1)).upper(), number(r.array().at1(2)),
                         commercial(r.array().at1(3).date(), q.base360)});
    return moves;
}

// Rate changes from the last movement on, and the end of the range, join the movements, all in
// date order.
void addRateChanges(std::vector<Movement>& moves, const InterestRequest& q) {
    // Needs at least one movement, which INTERES makes sure of. The date is taken before the loop
    // because the entries added there change moves.back().
    const Date lastMove = moves.back().date;
    for (const Value& r : lasTasas(q.from, q.to, q.rateColumn, q.fixed)) {
        const Date d = r.array().at1(1).date();
        // With the last movement on 31 March and rates dated 30 April and 31 May, both dates
        // become entries, so each stretch after the last movement accrues separately.
        if (d >= lastMove && (q.to.empty() || d <= q.to)) moves.push_back({"INT1%", 0, d});
    }
    // The closing entry makes interest run to the end of the range even when nothing moved on that
    // day.
    if (!q.to.empty()) moves.push_back({"INT3%", 0, q.to});
    // The stable sort keeps movements ahead of the marks added above when they share a date.
    std::stable_sort(moves.begin(), moves.end(),
                     [](const Movement& a, const Movement& b) { return a.date < b.date; });
    // Shifting after the sort does not upset the order: the 31st moves onto the 30th and 28
    // February onto the 29th, neither past another entry.
    for (Movement& m : moves)
        m.date = commercialFebruary(m.date, q.base360);
}

// The interest accrued from movement to movement at the rate of each date; a row of the detail
// for each movement. Answers the total.
double accrueInterest(const std::vector<Movement>& moves, const InterestRequest& q, Array& detail) {
    // The list also holds the rate in force before the first movement, so that the earliest
    // entries find one.
    const Value rates(lasTasas(moves.front().date, moves.back().date, q.rateColumn, q.fixed));
    // balance is the plain sum of the movements; capital also gathers the interest. Which of them
    // earns interest depends on q.compound.
    double balance = 0, capital = 0, total = 0;
    Date previous;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const Movement& m = moves[i];
        const double rate = buscaInt(m.date, rates);
        const bool deposit = InterestRequest::listed(q.deposits, m.code);
        // Withdrawals count as negative. A code in both lists is a deposit, and one in neither
        // keeps its sign.
        const double net = InterestRequest::listed(q.withdrawals, m.code) && !deposit ? -m.amount : m.amount;
        if (i == 0) {
            // The first movement opens both balances; it is counted once.
            balance = capital = net;
            detail.append(Value(Array{Value(m.code), Value(m.date), Value(net), Value(net), Value(0),
                                      Value(0), Value(0), Value(net)}));
            previous = m.date;
            continue;
        }
        int days = m.date.julian - previous.julian;
        // Makes a month's end to month's end stretch count as 30 days: 30 March to 30 April is 31
        // days, and 30 January to 28 February is 29, and both give 30.
        if (q.base360 && (days > 30 || (days >= 28 && core::ymd(m.date).month == 2))) days = 30;
        double interest = 0;
        // Entries before q.start earn nothing, but they still update the balances and the previous
        // date, so the first stretch that earns runs from the entry before it.
        if (q.start.empty() || m.date >= q.start)
            interest =
                std::trunc(((q.compound ? capital : balance) * rate / 100) / q.base * days * 100 + 1e-7) /
                100;
        // The interest above was worked out on the balances before this movement, so an amount
        // starts to earn only from the next entry. Changing the balances first would pay it for
        // days before it existed.
        capital = cents(capital + interest);
        total = cents(total + interest);
        balance = cents(balance + net);
        detail.append(Value(Array{Value(m.code), Value(m.date), Value(net), Value(balance), Value(rate),
                                  Value(days), Value(interest), Value(capital)}));
        // Deposits add to the capitalised balance; withdrawals do not take from it.
        if (deposit) capital = cents(capital + m.amount);
        previous = m.date;
    }
    return total;
}

// INTERES(cRateColumn, cDeposits, cWithdrawals, dFrom, dTo, @aDetail, nFixedRate, cWorker, lCompound,
// (four to nine more, unused), dStart): the interest of the worker's deposits and withdrawals.
Value interes(Args args) {
    // Two displayed decimals while the interest is worked out; the caller's setting afterwards.
    struct Decimals {
        // The setting is saved by the member initialiser, before the constructor body changes it.
        // The destructor restores it on each way out, including the early return and an exception.
        Value saved = runtime().sets[SET_DECIMALS];
        Decimals() { runtime().sets.change(SET_DECIMALS, Value(2)); }
        ~Decimals() { runtime().sets.change(SET_DECIMALS, saved); }
    } decimals;
    const InterestRequest q(args);
    // The sixth argument brings movements in as {code, amount, date} and takes the detail out with
    // the date second, so the detail cannot be passed back as movements.
    std::vector<Movement> moves = interestMovements(q, args[5]);
    // With no movements the result is 0 and the caller's detail argument is not touched. It also
    // protects the steps below, which read the first and last movement.
    if (moves.empty()) return Value(0);
    addRateChanges(moves, q);
    Array detail;
    const double total = accrueInterest(moves, q, detail);
    if (args.isReference(5)) args.store(5, Value(detail));
    return Value(total);
}

} // namespace

// Ties the names used in formulas to the functions above.
void bindLoanFunctions(Runtime& rt) {
    rt.function("CREATABPRES", &creaTabPres);
    rt.function("LEEPRESTAMO", &leePrestamo);
    rt.function("NMFCHPRESTM", &fchPrestamo);
    // A wrapper converts the script values to dates, with an empty date as an open end of the
    // range, while the interest code above calls lasTasas directly with Date values.
    rt.function("LASTASAS", [](const Value& from, const Value& to, const Value& column, const Value& fixed) {
        return lasTasas(dateOr(from, Date{}, "LASTASAS"), dateOr(to, Date{}, "LASTASAS"), column, fixed);
    });
    rt.function("BUSCAINT", [](const Value& day, const Value& rates) {
        return buscaInt(dateOr(day, Date{}, "BUSCAINT"), rates);
    });
    rt.function("INTERES", &interes);
}

} // namespace payroll
