// The formula functions of the worker's family: dependants, children and parents counted in
// NMFAMILIA; the child-care registrations (NMTRABGUARD) and fees (NMCUOTASGUARD) the company pays,
// with an optional ceiling and age test; and the health-insurance premiums of the worker
// (NMHCM, NMHCMCUOTAS) and of the insured family (NMHCMFAMCUOTAS), split into the exempt share and
// the worker's charge. Each money function describes what it counted in a text for the receipt.
#include "core/conversions.h"
#include "core/date_arguments.h"
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "payroll/formula_context.h"
#include "payroll/payroll.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/block.h"
#include "platform/xbase/picture.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace payroll {

using namespace xb;
using namespace formula;

namespace {

// Receipt lines are joined with this in front of each new line but the first, so the texts neither
// begin nor end with a line break.
const Text kLine("\r\n");

// Rounds half away from zero: 10.126 becomes 1012.6, then 1013, then 10.13. Running sums pass
// through here after each addition so that binary residues do not build up.
double cents(double x) {
    return std::round(x * 100) / 100;
}

Text amountText(double x) {
    return transform(Value(x), Text("999,999,999.99"));
}

// A value that is not a date, such as a NULL column, is replaced by the empty date, so DTOC is
// handed a date in either case.
Text dateText(const Value& d) {
    return textOf(core::upcall::callByName("DTOC", {d.isDate() ? d : Value(Date{})}));
}

Text whole(long long n) {
    return Text(std::to_string(n));
}

// The result can still be empty when no worker is current, so callers test it before they build
// SQL.
Text workerOr(const Value& given) {
    Text w = text(given);
    return w.empty() ? workerCode() : w;
}

// Both ends are inclusive and an empty date leaves its side open. The text starts with AND, so it
// must follow an existing condition; with both dates empty it adds nothing.
Text inRange(const Text& column, Date from, Date to) {
    Text out;
    if (!from.empty()) out += " AND " + column + core::comparison(">=", Value(from));
    if (!to.empty()) out += " AND " + column + core::comparison("<=", Value(to));
    return out;
}

// ---- Family counts ----

// The worker's family rows matching the condition; a condition given takes the default's place.
double familyCount(const Value& whereGiven, const Value& workerGiven, const Text& fallback) {
    const Text worker = workerOr(workerGiven);
    if (worker.empty()) return 0;
    Text condition = text(whereGiven);
    if (condition.empty()) condition = fallback;
    // The condition is SQL text and stands in parentheses because it may hold an OR. Without them
    // "x OR y" would let y match the rows of other workers.
    Array found = rows("SELECT COUNT(*) FROM NMFAMILIA WHERE FAM_CODTRA" + equals(Value(worker)) + " AND (" +
                       condition + ")");
    return found.empty() ? 0 : number(found[0].array().at1(1));
}

// ---- Child care ----

struct Age {
    int years = 0, months = 0, days = 0;
};

// Subtracts year, month and day separately, then borrows. Birth 20 March 2015 and day 10 January
// 2020 give 5, -2, -10; December lends 31 days (21 days, -3 months), then a year lends 12 months:
// 4 years, 9 months, 21 days.
Age ageAt(Date birth, Date day) {
    Age a;
    // An unknown birth date, or one after the day, yields age zero rather than an error, so an age
    // test then sees 0, 0, 0.
    if (birth.empty() || day.empty() || day < birth) return a;
    const core::Ymd b = core::ymd(birth), d = core::ymd(day);
    a.years = d.year - b.year;
    a.months = d.month - b.month;
    a.days = d.day - b.day;
    // Days must be settled before months, because borrowing takes one month away and may itself
    // push the months below zero. The days lent are those of the month before the later date,
    // which in January is December of the previous year.
    if (a.days < 0) {
        const int month = d.month == 1 ? 12 : d.month - 1;
        a.days += core::daysInMonth(d.month == 1 ? d.year - 1 : d.year, month);
        --a.months;
    }
    if (a.months < 0) {
        a.months += 12;
        --a.years;
    }
    return a;
}

// GUARDINS / GUARDCUOTAS(dFrom, dTo, @cText, nMax, bAge, nTotal): each registration or fee of a
// child whose age passes bAge counts up to nMax (0: its whole amount), and the sum up to nTotal
// (0: no ceiling). Fees used are stamped with the receipt when updating.
Value childCare(bool fees, const Value& fromGiven, const Value& toGiven, ByRef textOut, const Value& maxGiven,
                Value ageTest, const Value& totalGiven) {
    const char* function = fees ? "GUARDCUOTAS" : "GUARDINS";
    const Date from = dateOr(fromGiven, periodFrom(), function);
    const Date to = dateOr(toGiven, periodTo(), function);
    const Text worker = workerCode();
    // Leaves before the text is set, so without a worker the caller's variable keeps what it held.
    if (worker.empty()) return Value(0);
    const double max = number(maxGiven), ceiling = number(totalGiven);
    TNomina* nm = engine();
    Ref<Object> hold(nm);
    // Fees are written back only by an updating run that is not a preliminary one. A missing
    // engine makes this false, which is what allows the loop below to use nm without testing it
    // again.
    const bool stamp = fees && nm && truthy(nm->lActualiza()) && !truthy(nm->lPrenomina());
    // A fee already paid on another receipt of the worker is not paid again; one whose receipt
    // was reversed is due once more, and one stamped with this worker's receipt still counts.
    Text paidElsewhere = " AND (CMG_RECNUM IS NULL OR CMG_RECNUM=''";
    if (stamp && truthy(nm->lSaveRec()) && !textOf(nm->cRecibo()).trimmed().empty())
        paidElsewhere += " OR CMG_RECNUM" + equals(Value(textOf(nm->cRecibo()).trimmed()));
    // Closes the parenthesis opened with the first alternative. The OR branches must stay in one
    // group, or they would override the worker and date conditions.
    paidElsewhere += " OR NOT EXISTS (SELECT 1 FROM NMRECIBOS WHERE REC_CODTRA=CMG_CODTRA AND "
                     "REC_NUMERO=CMG_RECNUM))";
    // Both statements return the same eight positions, so one loop can read either; registrations
    // put 0 where fees have their number. The registration of a fee is tested with EXISTS because
    // a join would repeat the fee for a child registered twice. The order by child is what the
    // headings below rely on.
    const Text sql =
        fees
            ? "SELECT CMG_NUMFAM,CMG_FECHA,CMG_MONTO,FAM_PARENT,FAM_APELLI,FAM_NOMBRE,FAM_FCHNAC,CMG_NUMERO "
              "FROM "
              "NMCUOTASGUARD INNER JOIN NMFAMILIA ON FAM_CODTRA=CMG_CODTRA AND FAM_NUMERO=CMG_NUMFAM WHERE "
              "CMG_CODTRA" +
                  equals(Value(worker)) +
                  " AND EXISTS (SELECT 1 FROM NMTRABGUARD WHERE GXT_CODTRA=CMG_CODTRA AND "
                  "GXT_NUMFAM=CMG_NUMFAM)" +
                  inRange("CMG_FECHA", from, to) + paidElsewhere + " ORDER BY CMG_NUMFAM,CMG_FECHA,CMG_NUMERO"
            : "SELECT GXT_NUMFAM,GXT_FECHA,GXT_MONTO,FAM_PARENT,FAM_APELLI,FAM_NOMBRE,FAM_FCHNAC,0 FROM "
              "NMTRABGUARD "
              "INNER JOIN NMFAMILIA ON FAM_CODTRA=GXT_CODTRA AND FAM_NUMERO=GXT_NUMFAM WHERE GXT_CODTRA" +
                  equals(Value(worker)) + inRange("GXT_FECHA", from, to) + " ORDER BY GXT_NUMFAM,GXT_FECHA";
    double total = 0;
    Text out;
    long long child = -1, index = 0;
    for (const Value& row : rows(sql)) {
        const Array& r = row.array();
        const Date birth = r.at1(7).isDate() ? r.at1(7).date() : Date{};
        const Date day = r.at1(2).isDate() ? r.at1(2).date() : Date{};
        // Age is taken at the date of the row, not today, so one child can pass the test for an
        // early fee and fail it for a later one.
        const Age age = ageAt(birth, day);
        // The block receives years, months and days. A rejected row is skipped before the heading,
        // the index and the total, so a child with no accepted row does not appear in the text.
        // Without a block no row is rejected.
        if (ageTest.deref().isBlock() &&
            !truthy(ageTest.deref().block()(Value(age.years), Value(age.months), Value(age.days))))
            continue;
        double applied = number(r.at1(3));
        if (max > 0) applied = std::min(applied, max);
        // What is left under the ceiling limits the row. With nMax 40, nTotal 100 and four fees of
        // 50, the amounts are 40, 40, 20 and 0. The lower bound of zero keeps an exhausted ceiling
        // from producing negative amounts.
        if (ceiling > 0) applied = std::max(0.0, std::min(applied, cents(ceiling - total)));
        applied = cents(applied);
        // A new heading starts when the child's number changes. The age printed there is the one
        // at the child's first accepted row.
        if (r.at1(1).integer() != child) {
            child = r.at1(1).integer();
            index = 0;
            out += (out.empty() ? Text() : kLine) + text(r.at1(4)) + ": " + text(r.at1(5)) + ", " +
                   text(r.at1(6)) + kLine + "Edad  :" + whole(age.years) +
                   " Nacimiento:" + dateText(r.at1(7));
        }
        // Registrations have no number of their own to print, so this count, restarted for each
        // child, serves instead; fees print CMG_NUMERO.
        ++index;
        out += kLine + "Cuota:" + whole(fees ? r.at1(8).integer() : index) + " Fecha:" + dateText(r.at1(2)) +
               " Monto :" + amountText(applied);
        total = cents(total + applied);
        // A fee cut to zero by the ceiling is listed in the text but not stamped, so it stays open
        // for another receipt.
        if (!stamp || applied <= 0) continue;
        // The stamp needs a receipt number, so the receipt is saved when the first payable fee
        // turns up. A run without such a fee saves none from here.
        if (!truthy(nm->lSaveRec()) && !nm->SaveRecibo()) {
            failedWrite(*nm, "GUARDCUOTAS: sin recibo para las cuotas");
            continue;
        }
        // Stores the amount applied after the limits beside the receipt number; CMG_MONTO keeps
        // the full fee. Worker, child, number and date together select the row.
        const Value stamped = core::upcall::callByName(
            "SQLUPDATE",
            {Value(Text("NMCUOTASGUARD")), Value(Array{Value(Text("CMG_RECNUM")), Value(Text("CMG_MTOAPL"))}),
             Value(Array{Value(textOf(nm->cRecibo())), Value(applied)}),
             Value("CMG_CODTRA" + equals(Value(worker)) + " AND CMG_NUMFAM" + equals(r.at1(1)) +
                   " AND CMG_NUMERO" + equals(r.at1(8)) + " AND CMG_FECHA" + equals(r.at1(2)))});
        if (!truthy(stamped)) failedWrite(*nm, "GUARDCUOTAS: no se pudo marcar la cuota con su recibo");
    }
    if (textOut.passed()) textOut.set(Value(out));
    return Value(total);
}

// ---- Health insurance ----

// HCMCAPITAL(dFrom, dTo, @cText, lCapital=.T., lWorker=.F.): the exempt share (HCM_EXONER percent) of
// the worker's premium instalments, or the worker's charge (the rest).
Value hcmCapital(const Value& fromGiven, const Value& toGiven, ByRef textOut, bool capital,
                 bool workerShare) {
    const Date from = dateOr(fromGiven, periodFrom(), "HCMCAPITAL");
    const Date to = dateOr(toGiven, periodTo(), "HCMCAPITAL");
    const Text worker = workerCode();
    if (worker.empty()) return Value(0);
    const Text column = capital ? "CHC_CAPITA" : "CHC_INTERE";
    double total = 0;
    Text out;
    // The inner join supplies the percent, so an instalment without its NMHCM row is left out of
    // both the total and the text.
    for (const Value& row :
         rows("SELECT CHC_NUMERO,CHC_FECHA," + column +
              ",HCM_EXONER FROM NMHCMCUOTAS INNER JOIN NMHCM ON HCM_CODTRA=CHC_CODTRA AND "
              "HCM_NUMERO=CHC_NUMHCM WHERE CHC_CODTRA" +
              equals(Value(worker)) + inRange("CHC_FECHA", from, to) + " ORDER BY CHC_FECHA,CHC_NUMERO")) {
        const Array& r = row.array();
        const double base = number(r.at1(3));
        // The two shares are complementary. With a premium of 200 and HCM_EXONER 75, the exempt
        // share is 150 and the worker's charge uses 25 percent, 50.
        const double percent = workerShare ? 100 - number(r.at1(4)) : number(r.at1(4));
        total = cents(total + cents(base * percent / 100));
        // The text shows the full instalment followed by the percent, not the resulting share; the
        // share goes into the total alone.
        out += (out.empty() ? Text() : kLine) + "Cuota:" + whole(r.at1(1).integer()) + " " +
               dateText(r.at1(2)) + (capital ? " Capital: "_t : " Interés: "_t) + amountText(base) +
               (workerShare ? " Carga:" : " Exento:") + core::numberText(Value(percent)) + "%";
    }
    if (textOut.passed()) textOut.set(Value(out));
    return Value(total);
}

// HCMFAMCAPITAL / HCMFAMINTERES(dFrom, dTo, @cText): the family's premium instalments.
Value hcmFamily(bool capital, const Value& fromGiven, const Value& toGiven, ByRef textOut) {
    const char* function = capital ? "HCMFAMCAPITAL" : "HCMFAMINTERES";
    const Date from = dateOr(fromGiven, periodFrom(), function);
    const Date to = dateOr(toGiven, periodTo(), function);
    const Text worker = workerCode();
    if (worker.empty()) return Value(0);
    const Text column = capital ? "HCF_CAPITA" : "HCF_INTERE";
    double total = 0;
    Text out;
    long long person = -1;
    // A left join, unlike the worker's query: an instalment whose family row is gone still counts,
    // with no name to show. The order by insured person keeps each one's instalments under one
    // heading.
    for (const Value& row :
         rows("SELECT HCF_NUMFAM,HCF_FECHA," + column +
              ",FAM_APELLI,FAM_NOMBRE FROM NMHCMFAMCUOTAS LEFT JOIN NMFAMILIA ON "
              "FAM_CODTRA=HCF_CODTRA AND FAM_NUMERO=HCF_NUMFAM WHERE HCF_CODTRA" +
              equals(Value(worker)) + inRange("HCF_FECHA", from, to) + " ORDER BY HCF_NUMFAM,HCF_FECHA")) {
        const Array& r = row.array();
        if (r.at1(1).integer() != person) {
            person = r.at1(1).integer();
            out += (out.empty() ? Text() : kLine) + "Asegurado: " + text(r.at1(4)) + "," + text(r.at1(5));
        }
        const double amount = number(r.at1(3));
        // No exempt percent applies here; the whole instalment is added.
        total = cents(total + amount);
        out += kLine + (capital ? "Capital: "_t : "Interés: "_t) + dateText(r.at1(2)) +
               " Monto: " + amountText(amount);
    }
    if (textOut.passed()) textOut.set(Value(out));
    return Value(total);
}

} // namespace

void bindFamilyFunctions(Runtime& rt) {
    // This and the next two differ just in the condition used when the formula gives none. A
    // condition that is given replaces it entirely, so the dependant or kinship test must then be
    // repeated by the caller.
    rt.function("CARGAS_FAM", [](const Value& where, const Value& worker) {
        return familyCount(where, worker, "FAM_DEPEND='S'");
    });
    rt.function("NUM_DESCEN", [](const Value& where, const Value& worker) {
        return familyCount(where, worker, "FAM_PARENT LIKE 'Hij%'");
    });
    rt.function("NUM_ASCEND", [](const Value& where, const Value& worker) {
        return familyCount(where, worker, "FAM_PARENT IN ('Madre','Padre')");
    });
    rt.function("GUARDINS", [](const Value& from, const Value& to, ByRef out, const Value& max, Value age,
                               const Value& total) {
        return childCare(false, from, to, out, max, std::move(age), total);
    });
    rt.function("GUARDCUOTAS", [](const Value& from, const Value& to, ByRef out, const Value& max, Value age,
                                  const Value& total) {
        return childCare(true, from, to, out, max, std::move(age), total);
    });
    // Bound directly, so formulas can pass both flags; the defaults select the exempt capital
    // share.
    rt.function("HCMCAPITAL", &hcmCapital, defaults(Value(), Value(), Value(), true, false));
    // Here and in the two HCMTRAB functions the name fixes column and share; a fourth argument is
    // accepted and ignored.
    rt.function("HCMINTERES", [](const Value& from, const Value& to, ByRef out, const Value&) {
        return hcmCapital(from, to, out, false, false);
    });
    rt.function("HCMTRABCAPITAL", [](const Value& from, const Value& to, ByRef out, const Value&) {
        return hcmCapital(from, to, out, true, true);
    });
    rt.function("HCMTRABINTERES", [](const Value& from, const Value& to, ByRef out, const Value&) {
        return hcmCapital(from, to, out, false, true);
    });
    rt.function("HCMFAMCAPITAL",
                [](const Value& from, const Value& to, ByRef out) { return hcmFamily(true, from, to, out); });
    rt.function("HCMFAMINTERES", [](const Value& from, const Value& to, ByRef out) {
        return hcmFamily(false, from, to, out);
    });
}

} // namespace payroll
