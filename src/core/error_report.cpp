/*
 * Builds the text of an error report from the error object, the call stack, the machine and the
 * open work areas. fullReport fixes the order of the sections, and each section function returns
 * its own finished block, starting with a heading. Arguments and variables pass through described,
 * which masks secrets before describeValue can print them. Work area details are fetched by
 * function name through areaCall, with a substitute value where the function is not defined. The
 * databases section has to change the selected area while it reads, and puts it back at the end.
 */
#include "core/error_report.h"

#include "core/call_stack.h"
#include "core/value_text.h"
#include "platform/host/path.h"
#include "platform/host/system_info.h"
#include "platform/xbase/calendar_names.h"
#include "platform/xbase/setting.h"
#include "platform/xbase/work_areas.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>

namespace core {

using namespace xb;

namespace {

// Set during static initialisation, so the elapsed time counts from program load. The steady clock
// keeps it right when the system time is changed.
const auto processStart = std::chrono::steady_clock::now();

// The width is a minimum: a longer number is printed whole and pushes the rest of the line to the
// right.
Text padLeft(long long n, int width) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%*lld", width, n);
    return Text(buffer);
}

// Like padLeft, this never cuts: a text longer than the width is returned whole.
Text padRight(const Text& t, std::size_t width) {
    Text out = t;
    if (out.size() < width) out.resize(width, ' ');
    return out;
}

// "9,999,999": thousands separated by commas.
Text grouped(std::uint64_t n) {
    // A comma goes in wherever the digits still to come are a multiple of three: 1234567 gets one
    // with 6 left and one with 3 left, giving 1,234,567. The test on i prevents a leading comma.
    std::string digits = std::to_string(n), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return Text(out);
}

// An underline of 0 stands for the length of the title.
Text heading(std::string_view title, std::size_t underline = 0) {
    return Text(title) + "\r\n" + Text(underline ? underline : title.size(), '=') + "\r\n";
}

// Either test is enough to mask: the variable's name, as judged by the caller, or the value itself
// being among the known secrets. A masked text keeps its quotes, so it still looks like a text in
// the report.
Text described(const Value& v, const Secrets& secrets, bool secretName) {
    if (secretName || secrets.holds(v))
        return v.deref().isText() ? "\"" + Text(maskedText) + "\"" : Text(maskedText);
    return describeValue(v);
}

// Calls a standard function of the work areas by name when the table layer defined it.
std::optional<Value> areaCall(std::string_view name, std::vector<Value> args = {}) {
    Symbol* s = runtime().findSymbol(name);
    // A symbol can exist without a function behind it, so both are tested. The empty result lets
    // the caller choose its own substitute.
    if (!s || !s->function) return std::nullopt;
    return runtime().call(s, Args(args));
}

// Hours are not wrapped at a day: 90061 seconds give 25:01:01.
Text clockText(long long seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return Text(buffer);
}

Text applicationSection(const ErrorObject& error, const Secrets& secrets, const Text& scriptLine) {
    Text out = heading("Application");
    std::string program = host::programFile();
    std::error_code ec;
    std::uint64_t size = program.empty() ? 0 : std::filesystem::file_size(program, ec);
    // On failure file_size returns the largest possible value, which must not reach the report as
    // a size.
    if (ec) size = 0;
    out += "   Path and name: " + Text(host::toWindows(program)) + " (" +
           Text(std::to_string(sizeof(void*) * 8)) + " bits)\r\n";
    // The size as the picture "9,999,999 bytes" shows it, widened so that a larger program file
    // still shows its size rather than a row of stars.
    out += "   Size: " + grouped(size) + " bytes\r\n";
    auto elapsed =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - processStart);
    out += "   Time from start: " + clockText(elapsed.count()) + "\r\n";
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime may return null; the fields then stay zero. The result is copied at once because
    // it points to storage that later calls reuse.
    if (const std::tm* l = std::localtime(&now)) local = *l;
    Date today = Date::fromYmd(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    out += "   Error occurred at: " + dateToText(today, runtime().sets.dateFormat()) + ", " +
           clockText(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) + "\r\n";
    out += "   Error description: " + errorMessage(error) + "\r\nVxXbase: " + scriptLine + "\r\n";
    Value args = error.Args.value();
    if (args.isArray() && !args.array().empty()) {
        out += "   Args:\r\n";
        long long n = 0;
        // Arguments of the error carry no variable name, so a secret among them can be recognised
        // by its value alone.
        for (const Value& a : args.array())
            out += "     [" + padLeft(++n, 4) + "] = " + Text(std::string(1, a.deref().typeLetter())) +
                   "   " + described(a, secrets, false) + "\r\n";
    }
    return out;
}

Text stackSection() {
    return heading("Stack Calls") + callStackLines(1, 73, "   Llamada desde ") + "\r\n";
}

Text systemSection() {
    Text out = heading("System");
    host::ProcessorInfo cpu = host::processor();
    out += "   CPU type: " + Text(cpu.name) + " " + Text(std::to_string(cpu.megahertz)) + " Mhz\r\n";
    // The division drops any part of a megabyte and the added 1 makes up for it: 16,777,000,000
    // bytes divide to 15999 and show as 16000.
    out += "   Hardware memory: " + Text(std::to_string(host::physicalMemory() / (1024ULL * 1024) + 1)) +
           " megs\r\n";
    // These three lines are fixed text; no resource is measured for them.
    out += "   Free System resources: 0 %\r\n";
    out += "        GDI    resources: 0 %\r\n";
    out += "        User   resources: 0 %\r\n";
    out += "   Compiler version: Brivant xBase, C++ " + Text(std::to_string(__cplusplus)) + "\r\n";
    host::SystemVersion os = host::systemVersion();
    out += "   Windows version: " + Text(std::to_string(os.major)) + "." + Text(std::to_string(os.minor)) +
           ", Build " + Text(std::to_string(os.build)) + " " + Text(os.name) + "\r\n";
    std::vector<std::string> tasks = host::runningPrograms();
    out += "   Windows total applications running: " + Text(std::to_string(tasks.size())) + "\r\n";
    long long n = 0;
    for (const std::string& task : tasks)
        out += "    " + padLeft(++n, 3) + " " + Text(task) + "\r\n";
    return out;
}

Text driversSection() {
    Text out = heading("Linked RDDs");
    std::vector<Text> drivers;
    // Without a usable RDDLIST the section names DBFCDX if there is a work area layer, and
    // otherwise consists of the heading alone.
    if (auto list = areaCall("RDDLIST"); list && list->isArray()) {
        for (const Value& d : list->array())
            drivers.push_back(valueText(d));
    } else if (runtime().workAreas) {
        drivers.push_back("DBFCDX");
    }
    for (const Text& d : drivers)
        out += "   " + d + "\r\n";
    return out;
}

Text databasesSection() {
    Text out = heading("DataBases in use");
    WorkAreas* areas = runtime().workAreas;
    if (!areas) return out;
    int selected = areas->selected();
    // The functions called below report on the selected area, so the loop has to select each one
    // in turn. The destructor selects the original area again on every way out, including an
    // exception thrown by one of those calls.
    struct Restore {
        WorkAreas* areas;
        int area;
        ~Restore() { areas->select(area); }
    } restore{areas, selected};
    for (int area = 1; area <= 255; ++area) {
        areas->select(area);
        Value alias = areaCall("ALIAS").value_or(Value());
        // An area without an alias is treated as unused and left out.
        if (!alias.isText() || alias.text().trimmed().empty()) continue;
        // A missing function or a result of another type counts as 0, so one absent function does
        // not stop the report.
        auto number = [](std::string_view f, std::vector<Value> args = {}) {
            Value v = areaCall(f, std::move(args)).value_or(Value(0));
            return v.isNumber() ? v.integer() : 0;
        };
        auto logical = [](std::string_view f) {
            Value v = areaCall(f).value_or(Value(false));
            return Text(v.isLogical() && v.logical() ? ".T." : ".F.");
        };
        Value driver = areaCall("RDDNAME").value_or(Value("DBFCDX"));
        out += "\r\n" + padLeft(area, 3) + ": " + (area == selected ? "=> " : "   ") +
               padRight(alias.text(), 15) + Text(20, ' ') + "RddName: " + valueText(driver) + "\r\n";
        out += "     ==============================\r\n";
        out += "     RecNo    RecCount    BOF   EOF\r\n";
        out += "     " + padLeft(number("RECNO"), 5) + "      " + padLeft(number("RECCOUNT"), 5) + "     " +
               logical("BOF") + "   " + logical("EOF") + "\r\n";
        out += "     Indexes in use " + Text(23, ' ') + "TagName\r\n";
        // The order number to mark with an arrow. When it is 0 nothing is marked, since the loop
        // counts from 1.
        long long active = number("INDEXORD");
        for (long long order = 1; order <= 15; ++order) {
            Value key = areaCall("INDEXKEY", {Value(order)}).value_or(Value());
            // Skips an empty order instead of ending the loop, so orders after a gap are still
            // listed. The relations below are handled the same way.
            if (!key.isText() || key.text().trimmed().empty()) continue;
            Value tag = areaCall("ORDNAME", {Value(order)}).value_or(Value(""));
            out += Text(8, ' ') + (order == active ? "=> " : "   ") + padRight(key.text(), 35) +
                   valueText(tag) + "\r\n";
        }
        out += "     Relations in use\r\n";
        for (long long r = 1; r <= 8; ++r) {
            Value expression = areaCall("DBRELATION", {Value(r)}).value_or(Value());
            if (!expression.isText() || expression.text().trimmed().empty()) continue;
            Value target = areaCall("DBRSELECT", {Value(r)}).value_or(Value(0));
            Value targetAlias = areaCall("ALIAS", {target}).value_or(Value(""));
            out += Text(8, ' ') + Text(std::to_string(r)) + ": TO " + expression.text() + " INTO " +
                   valueText(targetAlias) + "\r\n";
        }
    }
    return out;
}

Text classesSection() {
    Text out = heading("Classes in use:", 15);
    long long n = 0;
    for (const Class* c : runtime().classes())
        out += "   " + padLeft(++n, 3) + " " + c->name() + "\r\n";
    return out;
}

Text memorySection() {
    Text out = heading("Memory Analysis");
    host::MemoryUse memory = host::processMemory();
    // The statics of scripts are public memory variables.
    out += "      " + Text(std::to_string(runtime().publicNames().size())) + " Static variables\r\n";
    out += "\r\n   Dynamic memory consume:\r\n";
    out += "      Actual  Value: " + Text(std::to_string(memory.current)) + " bytes\r\n";
    out += "      Highest Value: " + Text(std::to_string(memory.highest)) + " bytes\r\n";
    return out;
}

} // namespace

// An operating system code takes the place of the severity word. With OsCode 2, subsystem BASE,
// subcode 1003, description "Open error" and file x.dbf the result is "(DOS Error 2) BASE/1003
// Open error: x.dbf".
Text errorMessage(const ErrorObject& e) {
    Text out;
    if (e.OsCode.get() != 0)
        out = "(DOS Error " + Text(std::to_string(e.OsCode.get())) + ") ";
    else
        out = e.Severity.get() > 1 ? "Error " : "Warning ";
    Text subsystem = e.SubSystem.get();
    out += subsystem.empty() ? Text("???") : subsystem;
    out += e.SubCode.get() != 0 ? "/" + Text(std::to_string(e.SubCode.get())) : Text("/???");
    if (!e.Description.get().empty()) out += "  " + e.Description.get();
    // The file name wins over the operation; the operation is shown only when there is no file
    // name.
    if (!e.FileName.get().empty())
        out += ": " + e.FileName.get();
    else if (!e.Operation.get().empty())
        out += ": " + e.Operation.get();
    return out;
}

// Arrays show their length and objects their class name, never their contents, which keeps each
// value short and avoids following nested or circular references.
Text describeValue(const Value& x) {
    const Value& v = x.deref();
    if (v.isText()) return "\"" + v.text() + "\"";
    if (v.isObject()) return "Class: " + v.object()->className();
    if (v.isArray()) return "Len: " + padLeft(static_cast<long long>(v.array().size()), 4);
    return valueText(v);
}

Text variableDump(std::size_t first, std::size_t last, const Secrets& secrets) {
    Runtime& rt = runtime();
    Text out;
    for (std::size_t level = first; level <= last; ++level) {
        const Frame* f = rt.frameAt(level);
        // The last level is an upper limit; a shallower stack ends the dump here.
        if (!f) break;
        out += "   " + (f->name ? f->name->name : Text()) + "\r\n";
        auto privates = rt.privatesOfFrame(level);
        // A script function's parameters are its first private variables, in order.
        std::size_t params = f->args.count();
        for (std::size_t i = 0; i < params; ++i) {
            // Only a script procedure has privates that line up with its arguments, so only there
            // can a parameter be masked by name. Arguments beyond the privates have no name either
            // and rely on the value test in described.
            bool secretName =
                f->procedure && i < privates.size() && namesPassword(privates[i].first->name.view());
            const Value& a = f->args[i];
            out += "     Param " + padLeft(static_cast<long long>(i) + 1, 3) + ":    " +
                   Text(std::string(1, a.deref().typeLetter())) + "    " + described(a, secrets, secretName) +
                   "\r\n";
        }
        long long n = 0;
        // For a script procedure the parameters were listed above, so the locals start after them:
        // with 2 arguments and 5 privates, at index 2. The minimum keeps the start within the list
        // when more arguments were passed than there are privates. Other frames list all their
        // privates from 0.
        for (std::size_t i = f->procedure ? std::min(params, privates.size()) : 0; i < privates.size(); ++i) {
            const auto& [name, value] = privates[i];
            out += "     Local " + padLeft(++n, 3) + ":    " +
                   Text(std::string(1, value.deref().typeLetter())) + "    " +
                   described(value, secrets, namesPassword(name->name.view())) + "\r\n";
        }
    }
    return out;
}

// Shares callStackLines with stackSection, but starts its lines with a single space instead of the
// worded prefix.
Text callList(std::size_t first, std::size_t last) {
    return callStackLines(first, last, " ");
}

Text fullReport(const ErrorObject& error, const Secrets& secrets, const Text& scriptLine) {
    // The variables are dumped twice: first without a heading, down to level 73 as in the stack
    // section, and again below under "Variables in use", down to level 78. Both dumps need the
    // same secrets, or one would print what the other masks.
    Text out = variableDump(1, 73, secrets);
    out += "\r\n" + applicationSection(error, secrets, scriptLine);
    out += "\r\n" + stackSection();
    out += "\r\n" + systemSection();
    out += "\r\n" + heading("Variables in use") +
           "   Procedure     Type   Value\r\n   ==========================\r\n" +
           variableDump(1, 78, secrets);
    out += "\r\n" + driversSection();
    out += "\r\n" + databasesSection();
    out += "\r\n" + classesSection();
    out += "\r\n" + memorySection();
    return out;
}

} // namespace core
