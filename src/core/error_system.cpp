// The error system: ERRORSYS installs the process's error block, which hands every run-time error
// to ERRORDIALOG. A division by zero gives 0; a missing variable that names an open edit form
// becomes that form; a busy file sets NETERR and takes its default. Anything else leaves a log
// under TEMP and then, by the switches of oVx, breaks silently (lCallar), shows a stop box and
// breaks (the default), or writes the full report and asks Quit, Retry or Default (lBotar).
// The boxes and the report dialog are the kit's and the shell's; without them the texts go to
// standard error, and the files are written all the same.
#include "core/call_stack.h"
#include "core/core.h"
#include "core/error_report.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/timers.h"
#include "core/upcalls.h"
#include "core/value_text.h"
#include "platform/host/path.h"
#include "platform/xbase/block.h"
#include "platform/xbase/setting.h"

#include <cstdio>
#include <ctime>
#include <optional>

namespace core {

using namespace xb;

namespace {

Setting<Value> cExeRev{"cExeRev"};
Setting<Value> cMsgError2{"cMsgError2"};
Setting<Value> cMsgGetProce{"cMsgGetProce"};

enum ReportChoice { choiceQuit = 1, choiceRetry = 2, choiceDefault = 3 };

// The report dialog's texts and buttons. Quit is always there; it stands in the middle of one or
// three buttons and to the left of the other of two.
Array reportDialogTexts(bool canRetry, bool canDefault) {
    auto button = [](const char* caption, ReportChoice choice) {
        return Value(Array{Value(Text(caption)), Value(static_cast<long long>(choice))});
    };
    Array buttons;
    if (canRetry && canDefault) buttons.append(button("&Retry", choiceRetry));
    buttons.append(button("&Quit", choiceQuit));
    if (canRetry && !canDefault) buttons.append(button("&Retry", choiceRetry));
    if (canDefault) buttons.append(button("&Default", choiceDefault));
    return Array{Value("VxXbase "_t), Value("&Stack List"_t), Value("See Error.log file"_t), Value(buttons)};
}

bool isOn(const Value& v) {
    return v.isLogical() && v.logical();
}

// The stop box; standard error when there is no display.
void stopBox(const Text& text, const Text& title) {
    if (upcall::defined("MSGSTOP")) {
        upcall::messageBox("MSGSTOP", text, title);
        return;
    }
    std::fprintf(stderr, "%s\n%s\n", title.toUtf8().c_str(), text.toUtf8().c_str());
}

// "TEMP\FILE" + yyyymmdd + "_" + hhmm + ".TXT": one report file per minute.
Text datedFileName() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (const std::tm* l = std::localtime(&now)) local = *l;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "TEMP\\FILE%04d%02d%02d_%02d%02d.TXT", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
    return Text(buffer);
}

// Whether ERRORDIALOG is running: an error inside it ends the process. Cleared on every way out.
bool handlerActive = false;
struct ActiveHandler {
    ActiveHandler() { handlerActive = true; }
    ~ActiveHandler() { handlerActive = false; }
    ActiveHandler(const ActiveHandler&) = delete;
    ActiveHandler& operator=(const ActiveHandler&) = delete;
};

[[noreturn]] void endProcess() {
    runtime().exitCode = 1;
    throw Quit(1);
}

// A missing variable that names an open edit form (its public name, any case) becomes a public
// variable holding that form, and the statement is tried again.
bool publishOpenForm(const ErrorObject& error) {
    if (!upcall::defined("GETAVXEDIT")) return false;
    Value forms = upcall::openEditForms();
    if (!forms.isArray()) return false;
    Text wanted = error.Operation.get().trimmed().upper();
    for (const Value& row : forms.array()) {
        if (!row.isArray() || row.array().size() < 3) continue;
        Value name = row.array()[1];
        if (!name.isText() || !(name.text().trimmed().upper() == wanted)) continue;
        Runtime& rt = runtime();
        Symbol* symbol = rt.symbol(wanted.view());
        rt.declarePublic(symbol)->value = row.array()[2];
        rt.assign(symbol, row.array()[2]);
        return true;
    }
    return false;
}

Value errorCgi(const Value&, const Value&) {
    return Value(false);
}

// While the full report is built, an error ends the process after saying where it happened.
Value reportFallbackBlock(const Text& datedFile, const Text& calls, const Text& dump) {
    return Value(Block::native(
        [datedFile, calls, dump](Args args) -> Value {
            Text message = "Error";
            if (auto* e = dynamic_cast<ErrorObject*>(args[0].object())) message = errorMessage(*e);
            const Frame* f = runtime().frameAt(1);
            char line[8];
            std::snprintf(line, sizeof line, "%3d", f ? f->line : 0);
            Text text = message + " from Errorsys, line:" + line + "\r\n" + calls;
            stopBox(text, " Error ");
            writeWholeFile(datedFile.view(), text.view());
            writeWholeFile("Error.log", (calls + "\r\n" + dump).view());
            endProcess();
        },
        "{|e| ErrorsysFallback(e)}"));
}

// Whether the main window (oVx:oFrameVx) still stands: a Retry goes on only then.
bool mainWindowRuns() {
    const Value frame = oFrameVx.value();
    if (!frame.isObject()) return false;
    const Value handle = frame.object()->get(runtime().symbol("hWnd"));
    return handle.isNumber() && handle.integer() != 0;
}

// The errors answered without a report: a network error's retry or default, a form's variable
// published. None when the error goes on to the report.
std::optional<Value> answeredQuietly(ErrorObject& error) {
    if (error.GenCode.get() == EG_NOVAR && publishOpenForm(error)) return Value(true);
    if ((error.GenCode.get() == EG_OPEN && (error.OsCode.get() == 32 || error.OsCode.get() == 5) &&
         error.CanDefault.get()) ||
        (error.GenCode.get() == EG_APPENDLOCK && error.CanDefault.get())) {
        upcall::callIfDefined("NETERR", {Value(true)});
        return Value(false);
    }
    return std::nullopt;
}

// The full report, written to temp\Error.log and to the dated file; while it is built, an error
// ends the process after saying where it happened.
void writeErrorReport(ErrorObject& error, const Secrets& secrets, const Text& scriptLine,
                      const Text& datedFile, const Text& calls, const Text& dump) {
    Runtime& rt = runtime();
    Text report;
    {
        Value previous = rt.errorBlock;
        struct RestoreBlock {
            Value& block;
            Value previous;
            ~RestoreBlock() { block = previous; }
        } restore{rt.errorBlock, previous};
        rt.errorBlock = reportFallbackBlock(datedFile, calls, dump);
        report = fullReport(error, secrets, scriptLine);
    }
    const Text logged = scriptLine + "\r\n" + report;
    writeWholeFile("temp\\Error.log", logged.view());
    writeWholeFile(datedFile.view(), logged.view());
}

// The report dialog's choice (or, without the installation's dialog, the error on stderr and
// Quit): a Retry goes on while the main window stands, a Default answers false, else the process
// ends.
Value choiceAfterReport(ErrorObject& error) {
    Array stackLines;
    Text lines = callStackLines(1, 73, "   Llamada desde ");
    for (std::size_t from = 0; from < lines.size();) {
        std::size_t end = lines.find("\r\n", from);
        stackLines.append(Value(lines.substr(from, end == Text::npos ? Text::npos : end - from)));
        from = end == Text::npos ? lines.size() : end + 2;
    }
    long long choice = choiceQuit;
    if (upcall::defined("ERRORREPORTDLG")) {
        Value answer = upcall::errorReportDialog(
            error.Description.get(), stackLines, error.CanRetry.get(), error.CanDefault.get(),
            reportDialogTexts(error.CanRetry.get(), error.CanDefault.get()));
        if (answer.isNumber()) choice = answer.integer();
    } else {
        std::fprintf(stderr, "VxXbase: %s\n%s\nSee Error.log file\n",
                     error.Description.get().toUtf8().c_str(), lines.toUtf8().c_str());
    }
    if (choice == choiceRetry && error.CanRetry.get() && mainWindowRuns()) return Value(true);
    if (choice == choiceDefault && error.CanDefault.get()) return Value(false);
    endProcess();
}

Value errorDialog(const Value& errorValue, const Value&) {
    Ref<ErrorObject> hold(dynamic_cast<ErrorObject*>(errorValue.object()));
    if (!hold) throw Break(errorValue);
    ErrorObject& error = *hold;

    const Text datedFile = datedFileName();
    host::makeFolder("ERRORLOG");
    host::makeFolder("ERRORLOG_UP");
    const Text revision = "Revisión: "_t + textOf(cExeRev.value());
    const Text scriptLine = textOf(cVxXbaseLine.value());

    if (error.GenCode.get() == EG_ZERODIV) return Value(0);

    const Text stack = callStackText();
    writeWholeFile(("TEMP\\ERRORSYS" + numberText(secondsSinceMidnight(), 2) + ".TXT").view(),
                   (scriptLine + "\r\n" + stack).view());
    const Text message = errorMessage(error);
    if (stack.upper().find("TREPORT") != Text::npos)
        stopBox(stack + "\r\n" + scriptLine + "\r\n" + message,
                " Error " + textOf(cVxSys.value()) + " " + revision);
    if (const auto answer = answeredQuietly(error)) return *answer;

    if (handlerActive) endProcess();
    ActiveHandler active;

    if (isOn(lCgi.value())) return errorCgi(errorValue, Value());

    if (textOf(cVxSys.value()).trimmed().empty()) cVxSys.setValue(Value("ReZuz32"));
    const Text title = " Error " + textOf(cVxSys.value()) + " " + revision;
    const Secrets secrets = Secrets::fromSettings().withVariables();
    const Text dump = variableDump(1, 73, secrets);
    const Text calls = callList(1, 73);
    cMsgError.setValue(Value(message));
    cMsgError2.setValue(Value(calls + "\r\n" + message));
    cMsgGetProce.setValue(Value(stack));

    if (isOn(lCallar.value())) throw Break(errorValue);

    TimersPaused paused;
    stopBox(calls + "\r\n" + scriptLine + "\r\n" + message, title);
    if (!isOn(lBotar.value())) throw Break(errorValue);
    writeErrorReport(error, secrets, scriptLine, datedFile, calls, dump);
    return choiceAfterReport(error);
}

void errorSys(const Value&) {
    runtime().errorBlock = Value(Block::native(
        [](Args args) {
            Value error = args[0];
            return runtime().call("ERRORDIALOG", Args(&error, 1));
        },
        "{|oError| ErrorDialog(oError)}"));
}

} // namespace

void bindErrorSystem(Runtime& rt) {
    rt.function("ERRORSYS", &errorSys);
    rt.function("ERRORDIALOG", &errorDialog);
    rt.function("ERRORMESSAGE", [](const Value& e) {
        auto* error = dynamic_cast<ErrorObject*>(e.object());
        return error ? errorMessage(*error) : Text();
    });
    rt.function("CGETINFO", [](const Value& v) { return describeValue(v); });
    rt.function("DOBREAK", []() -> Value { throw Break(Value()); });
    rt.function("ERRORCGI", &errorCgi);
}

} // namespace core
