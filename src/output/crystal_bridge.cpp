#include "output/crystal_bridge.h"

#include "core/messages.h"
#include "core/upcalls.h"
#include "output/output.h"
#include "output/settings.h"
#include "platform/host/path.h"
#include "ui/kit_objects.h"
#include "ui/window.h"

#include <cstring>
#include <memory>

namespace output {

using xb::operator""_t;

namespace {

const Text crlf = "\r\n";
long long nextLibrary = 1;

void alert(const Text& text) {
    core::upcall::messageBox("MSGALERT", text, "Advertencia"_t);
}

Text bytesOf(const void* data, std::size_t size) {
    return Text(std::string_view(static_cast<const char*>(data), size));
}

Text number(long long n) {
    return Text(std::to_string(n));
}

// Whether the engine's library is there: under its own name, or as the shared object that the
// loader takes for a Windows library name ("CRPE32.DLL": "crpe32.so" or "libcrpe32.so", in any
// case of letters).
bool engineExists(const Text& name) {
    if (host::fileExists(name.view())) return true;
    if (name.size() <= 4 || name.substr(name.size() - 4).upper() != ".DLL") return false;
    const Text stem = name.substr(0, name.size() - 4);
    const std::size_t slash = stem.rfind("\\");
    const Text folder = slash == std::string::npos ? Text() : stem.substr(0, slash + 1);
    const Text base = slash == std::string::npos ? stem : stem.substr(slash + 1);
    return host::fileExists((folder + base + ".so").view()) ||
           host::fileExists((folder + "lib" + base + ".so").view());
}

} // namespace

template <class F> F Crystal32::call(const char* name) {
    if (!library_.isLoaded()) return nullptr;
    return reinterpret_cast<F>(library_.symbol(name));
}

bool Crystal32::check(bool ok, const Text& message) {
    lError = !ok;
    if (!ok && !message.empty()) alert(message);
    return ok;
}

Value Crystal32::New(const Value& library) {
    const Text name =
        library.isText() && !library.text().trimmed().empty() ? library.text().trimmed() : "CRPE32.DLL"_t;
    windowOptions_ = engine::WindowOptions{};
    oWinOptions = bytesOf(&windowOptions_, sizeof windowOptions_);
    jobInfo_ = engine::JobInfo{};
    oJobInfo = bytesOf(&jobInfo_, sizeof jobInfo_);
    engine::TableLocation location;
    oTabLocation = bytesOf(&location, sizeof location);
    int error = 0;
    // The library RUNRPT found is the one loaded: none of the same name elsewhere on the system.
    library_ = host::LoadedLibrary::load(name.view(), &error, host::LoadedLibrary::Search::InstallationOnly);
    if (!library_.isLoaded()) {
        const bool missing = !engineExists(name);
        check(false, Text("Could not ") + (missing ? "find" : "load") + " CRPE or CRPE32.DLL");
        return Value(xb::Ref<xb::Object>(this));
    }
    hDll = nextLibrary++;
    PEOpenEngine();
    return Value(xb::Ref<xb::Object>(this));
}

void Crystal32::FreeLibrary() {
    library_.unload();
    hDll = 0;
}

// The engine's module when it is the one named ("CRPE32.DLL" names "crpe32.so" as the loader
// maps it); the system's own modules are not ours to give.
long long Crystal32::GetModuleHandle(const Text& name) const {
    if (!library_.isLoaded()) return 0;
    auto stem = [](std::string path) {
        const std::size_t cut = path.find_last_of("/\\");
        if (cut != std::string::npos) path = path.substr(cut + 1);
        path = Text(path).lower().str();
        for (const char* end : {".dll", ".so"})
            if (path.ends_with(end)) path.resize(path.size() - std::strlen(end));
        if (path.starts_with("lib")) path = path.substr(3);
        return path;
    };
    return stem(library_.path()) == stem(std::string(name.trimmed().view())) ? hDll() : 0;
}

bool Crystal32::PEOpenEngine() {
    auto f = call<engine::OpenEngine>("PEOpenEngine");
    engineOpen_ = f && f() != 0;
    return check(engineOpen_, "Could not open the Print Engine!" + crlf + (f ? PEErrorText() : Text()));
}

Text Crystal32::handedText(engine::Handle handle, std::int16_t length) {
    auto f = call<engine::GetHandleString>("PEGetHandleString");
    if (!f || length <= 0) return Text();
    std::string buffer(static_cast<std::size_t>(length), '\0');
    if (!f(handle, buffer.data(), length)) return Text();
    buffer.resize(std::strlen(buffer.c_str()));
    return Text(buffer);
}

Text Crystal32::PEGetHandleString(long long handle, long long length) {
    if (length <= 0 || length > 32767) return Text();
    return handedText(static_cast<engine::Handle>(handle), static_cast<std::int16_t>(length));
}

long long Crystal32::PEGetErrorCode() {
    auto f = call<engine::GetErrorCode>("PEGetErrorCode");
    return f ? f(job()) : 0;
}

Text Crystal32::PEErrorText() {
    const long long code = PEGetErrorCode();
    engine::Handle handle = 0;
    std::int16_t length = 0;
    Text text;
    if (auto f = call<engine::GetErrorText>("PEGetErrorText"); f && f(job(), &handle, &length))
        text = handedText(handle, length);
    return "Error Code " + number(code) + ":" + crlf + text;
}

bool Crystal32::PEOpenPrintJob(const Text& file, const Value&, const Value& screen) {
    if (screen.isLogical()) lScreen = screen.logical();
    cReport = file;
    auto f = call<engine::OpenPrintJob>("PEOpenPrintJob");
    const std::string path = host::resolve(file.trimmed().view());
    nJobHandle = f ? f(path.c_str()) : 0;
    return check(nJobHandle() != 0, "Could not open Print Job!" + crlf + "[" + file + "]");
}

// A child filling the window given, or a window of its own (at 0, 0 of 3330 by 2210, its owner
// the window given when there is one).
bool Crystal32::PEOutputToWindow(const Value& window, const Value& title, bool child) {
    auto f = call<engine::OutputToWindow>("PEOutputToWindow");
    const Text caption = title.isText() ? title.text() : cReport();
    const auto* w = window.isObject() ? dynamic_cast<const ui::TWindow*>(window.object()) : nullptr;
    const engine::Handle parent = w ? static_cast<engine::Handle>(w->handle()) : 0;
    constexpr std::uint32_t childStyle = 0x50000000,
                            ownStyle = 0x10CF0000; // visible child; visible framed window
    std::int16_t ok = 0;
    if (f && child && w)
        ok = f(job(), std::string(caption.view()).c_str(), 0, 0, std::int32_t(w->nRight() - w->nLeft()),
               std::int32_t(w->nBottom() - w->nTop()), childStyle, parent);
    else if (f)
        ok = f(job(), std::string(caption.view()).c_str(), 0, 0, 3330, 2210, ownStyle, parent);
    return check(ok != 0, "Could not output to Window!");
}

bool Crystal32::PEPrintWindow(bool wait) {
    auto f = call<engine::PrintWindow>("PEPrintWindow");
    return check(f && f(job(), wait ? 1 : 0));
}

bool Crystal32::PEOutToPrinter(long long copies) {
    auto f = call<engine::OutputToPrinter>("PEOutputToPrinter");
    return check(f && f(job(), static_cast<std::int16_t>(copies < 1 ? 1 : copies)),
                 "Could not output to Printer!");
}

bool Crystal32::PEStartPrintJob() {
    auto f = call<engine::StartPrintJob>("PEStartPrintJob");
    const bool ok = f && f(job(), 1);
    return check(ok, ok ? Text() : "Could not start Report!" + crlf + PEErrorText());
}

long long Crystal32::PEGetWindowHandle() {
    auto f = call<engine::GetWindowHandle>("PEGetWindowHandle");
    return f ? static_cast<long long>(f(job())) : 0;
}

long long Crystal32::PEGetJobStatus() {
    auto f = call<engine::GetJobStatus>("PEGetJobStatus");
    jobInfo_ = engine::JobInfo{};
    const long long status = f ? f(job(), &jobInfo_) : -1;
    oJobInfo = bytesOf(&jobInfo_, sizeof jobInfo_);
    check(status >= 0);
    return status;
}

bool Crystal32::PESetSelFormula(const Text& formula) {
    auto f = call<engine::SetText>("PESetSelectionFormula");
    return check(f && f(job(), std::string(formula.view()).c_str()),
                 "Invalid Selection!" + crlf + "[" + formula + "]");
}

Text Crystal32::PEGetSelFormula() {
    engine::Handle handle = 0;
    std::int16_t length = 0;
    auto f = call<engine::GetText>("PEGetSelectionFormula");
    if (!check(f && f(job(), &handle, &length))) return Text();
    return handedText(handle, length);
}

bool Crystal32::PECheckSelFormula() {
    auto f = call<engine::CheckJob>("PECheckSelectionFormula");
    return check(f && f(job()));
}

bool Crystal32::PESetFormula(const Text& name, const Text& text) {
    auto f = call<engine::SetFormula>("PESetFormula");
    return check(f && f(job(), std::string(name.view()).c_str(), std::string(text.view()).c_str()));
}

bool Crystal32::PECheckFormula(const Text& name) {
    auto f = call<engine::CheckFormula>("PECheckFormula");
    return check(f && f(job(), std::string(name.view()).c_str()),
                 "Invalid Formula!" + crlf + "[" + name + "]");
}

long long Crystal32::PEGetNTables() {
    auto f = call<engine::GetNTables>("PEGetNTables");
    const long long n = f ? f(job()) : -1;
    check(n >= 0);
    return n < 0 ? 0 : n;
}

Text Crystal32::PEGetTabLocation(long long table) {
    auto f = call<engine::TableLocationCall>("PEGetNthTableLocation");
    engine::TableLocation location;
    const bool ok = f && f(job(), static_cast<std::int16_t>(table), &location);
    oTabLocation = bytesOf(&location, sizeof location);
    if (!check(ok, "Error locating Table")) return Text();
    location.location[sizeof location.location - 1] = '\0';
    return Text(std::string_view(location.location)).trimmed();
}

bool Crystal32::setTableLocation(long long table, const Text& location, const Text& refusal) {
    auto f = call<engine::TableLocationCall>("PESetNthTableLocation");
    engine::TableLocation l;
    std::memcpy(l.location, location.data(), std::min(location.size(), sizeof l.location - 1));
    oTabLocation = bytesOf(&l, sizeof l);
    return check(f && f(job(), static_cast<std::int16_t>(table), &l), refusal);
}

bool Crystal32::PESetTabLocation(long long table, const Text& location) {
    return setTableLocation(table, location, "Error setting Location " + location);
}

Text Crystal32::PEGetSqlQuery() {
    engine::Handle handle = 0;
    std::int16_t length = 0;
    auto f = call<engine::GetText>("PEGetSqlQuery");
    if (!check(f && f(job(), &handle, &length), "Could not get SQL query!" + crlf)) return Text();
    return handedText(handle, length);
}

bool Crystal32::PESetSqlQuery(const Text& sql) {
    auto f = call<engine::SetText>("PESetSqlQuery");
    return check(f && f(job(), std::string(sql.view()).c_str()), "Could not set query!" + crlf + sql);
}

Text Crystal32::PETestNTable(long long table) {
    auto f = call<engine::TestTable>("PETestNthTableConnectivity");
    if (f && f(job(), static_cast<std::int16_t>(table))) {
        lError = false;
        return Text();
    }
    const Text error = PEErrorText();
    Text text = error + crlf + "File: " + PEGetTabLocation(table);
    // Reading the location sets the flag by its own outcome; the test's failure is what stands.
    lError = true;
    return text;
}

// True when closing the job failed, the sense scripts have always read; a job that is not open
// has nothing to fail.
bool Crystal32::PEClosePrintJob() {
    if (nJobHandle() == 0) return false;
    auto f = call<engine::ClosePrintJob>("PEClosePrintJob");
    const bool ok = f && f(job());
    nJobHandle = 0;
    return !check(ok);
}

bool Crystal32::PECloseEngine() {
    if (engineOpen_)
        if (auto f = call<engine::CloseEngine>("PECloseEngine")) f();
    engineOpen_ = false;
    return true;
}

bool Crystal32::PeSetWindowOptions() {
    windowOptions_ = engine::WindowOptions{};
    // Members of a packed structure are set by name: a pointer to one may not be aligned.
    engine::WindowOptions& o = windowOptions_;
    o.navigationControls = o.cancelButton = o.printButton = o.exportButton = o.zoomControl = o.closeButton =
        1;
    o.progressControls = o.searchButton = o.printSetupButton = o.refreshButton = 1;
    oWinOptions = bytesOf(&windowOptions_, sizeof windowOptions_);
    auto f = call<engine::SetWindowOptions>("PESetWindowOptions");
    return check(f && f(job(), &windowOptions_));
}

bool Crystal32::ImpostaIndex(const Text& field) {
    auto f = call<engine::SetSortField>("PESetNthSortField");
    return check(f && f(job(), 0, std::string(field.view()).c_str(), 1));
}

// Each table of the job moves to the folder of the first row (folder, part of a file name) whose
// part its file name holds.
void Crystal32::SetPercorso(const Value& paths) {
    if (!paths.isArray()) return;
    const xb::Array rows = paths.array();
    const long long tables = PEGetNTables();
    for (long long n = 0; n < tables; ++n) {
        const Text current = PEGetTabLocation(n);
        const std::size_t slash = current.rfind("\\");
        const Text file = (slash == std::string::npos ? current : current.substr(slash + 1)).upper();
        for (const Value& row : rows) {
            if (!row.isArray()) continue;
            const Value folder = row.array().at1(1), part = row.array().at1(2);
            if (!folder.isText() || !part.isText() ||
                file.find(part.text().upper().view()) == std::string::npos)
                continue;
            const Text location = (folder.text() + file).upper();
            if (location != current)
                setTableLocation(n, location,
                                 "Non Posso settare nuovo percorso !" + crlf + "[" + location + "]");
            break;
        }
    }
}

bool Crystal32::IfFinish() {
    auto f = call<engine::CheckJob>("PEIsPrintJobFinished");
    return f && f(job()) != 0;
}

void Crystal32::release() {
    PEClosePrintJob();
    PECloseEngine();
    FreeLibrary();
}

namespace {

// One report run by RUNRPT: its job, whether it prints, and the timer that polls it.
struct RunningReport {
    xb::Ref<Crystal32> job;
    bool printer = false;
    Value timer;
};

void endRun(const std::shared_ptr<RunningReport>& run) {
    if (run->timer.isObject()) xb::runtime().send(run->timer, "End");
    run->timer = Value();
    run->job->release();
}

void poll(const std::shared_ptr<RunningReport>& run) {
    if (!run->job->hDll()) return;
    const long long status = run->job->PEGetJobStatus();
    const bool ended = status == engine::Completed || status == engine::Failed || status == engine::Cancelled;
    if (ended && (run->printer || run->job->PEGetWindowHandle() == 0)) endRun(run);
}

// RUNRPT(cRptFile, p2, nMode, cTitle = cRptFile): prints (nMode 2) or shows a stored report through
// the engine; 1 once the job runs, .F. when a file is missing or the engine failed (released then).
Value runReport(Text file, const Value&, const Value& mode, const Value& title) {
    const Value dll = vx::cFileDll.get();
    const Text library = dll.isText() ? dll.text().trimmed() : Text();
    if (library.empty() || !engineExists(library)) {
        core::showErrorMessage(Value("Archivo :" + library + " de Crystal Report no Existe"),
                               Value("Advertencia"_t));
        return Value(false);
    }
    file = file.trimmed();
    if (file.empty() || !host::fileExists(file.view())) {
        core::showErrorMessage(Value("No existe " + file));
        return Value(false);
    }
    auto run = std::make_shared<RunningReport>();
    run->printer = mode.isNumber() && mode.integer() == 2;
    run->job = xb::make<Crystal32>();
    run->job->setClass(xb::runtime().findClass("CRYSTAL32"));
    run->job->New(Value(library));
    if (run->job->lError() || !run->job->hDll()) {
        run->job->release();
        return Value(false);
    }
    Crystal32& job = *run->job;
    if (!job.PEOpenPrintJob(file, Value(), Value(!run->printer))) {
        core::upcall::showInformation("Errore peopenprintjob "_t, "Advertencia"_t);
        run->job->release();
        return Value(false);
    }
    job.PeSetWindowOptions();
    const bool out = run->printer
                         ? job.PEOutToPrinter(1)
                         : job.PEOutputToWindow(Value(), title.isText() ? title : Value(file), false);
    if (!out || !job.PESetSelFormula(Text()) || !job.PEStartPrintJob()) {
        run->job->release();
        return Value(false);
    }
    const Value held(xb::Ref<xb::Object>(run->job.get()));
    run->timer = ui::startTimer(100,
                                Value(xb::Block::native(
                                    [run](Args) {
                                        poll(run);
                                        return Value();
                                    },
                                    "{|| RunRpt_Poll()}", {held})),
                                Value());
    return Value(1LL);
}

} // namespace

void bindCrystalBridge(xb::Runtime& rt) {
    rt.defineClass<Crystal32>("CRYSTAL32")
        .member("hDll", &Crystal32::hDll)
        .member("nJobHandle", &Crystal32::nJobHandle)
        .member("lError", &Crystal32::lError)
        .member("cReport", &Crystal32::cReport)
        .member("oJobInfo", &Crystal32::oJobInfo)
        .member("oTabLocation", &Crystal32::oTabLocation)
        .member("oWinOptions", &Crystal32::oWinOptions)
        .member("lScreen", &Crystal32::lScreen)
        .member("l32", &Crystal32::l32)
        .method("New", &Crystal32::New)
        .method("FreeLibrary", &Crystal32::FreeLibrary)
        .method("GetModuleHandle", &Crystal32::GetModuleHandle)
        .method("PEOpenEngine", &Crystal32::PEOpenEngine)
        .method("PEErrorText", &Crystal32::PEErrorText)
        .method("PEGetErrorCode", &Crystal32::PEGetErrorCode)
        .method("PEGetHandleString", &Crystal32::PEGetHandleString)
        .method("PEOpenPrintJob", &Crystal32::PEOpenPrintJob)
        .method("PEOutputToWindow", &Crystal32::PEOutputToWindow)
        .method("PEPrintWindow", &Crystal32::PEPrintWindow, xb::defaults(true))
        .method("PEOutToPrinter", &Crystal32::PEOutToPrinter, xb::defaults(1LL))
        .method("PEStartPrintJob", &Crystal32::PEStartPrintJob)
        .method("PEGetWindowHandle", &Crystal32::PEGetWindowHandle)
        .method("PEGetJobStatus", &Crystal32::PEGetJobStatus)
        .method("PESetSelFormula", &Crystal32::PESetSelFormula)
        .method("PEGetSelFormula", &Crystal32::PEGetSelFormula)
        .method("PECheckSelFormula", &Crystal32::PECheckSelFormula)
        .method("PESetFormula", &Crystal32::PESetFormula)
        .method("PECheckFormula", &Crystal32::PECheckFormula)
        .method("PEGetNTables", &Crystal32::PEGetNTables)
        .method("PEGetTabLocation", &Crystal32::PEGetTabLocation)
        .method("PESetTabLocation", &Crystal32::PESetTabLocation)
        .method("PEGetSqlQuery", &Crystal32::PEGetSqlQuery)
        .method("PESetSqlQuery", &Crystal32::PESetSqlQuery)
        .method("PETestNTable", &Crystal32::PETestNTable, xb::defaults(0LL))
        .method("PEClosePrintJob", &Crystal32::PEClosePrintJob)
        .method("PECloseEngine", &Crystal32::PECloseEngine)
        .method("PeSetWindowOptions", &Crystal32::PeSetWindowOptions)
        .method("ImpostaIndex", &Crystal32::ImpostaIndex)
        .method("SetPercorso", &Crystal32::SetPercorso)
        .method(
            "SetPrinter32", +[](Crystal32&) {})
        .method("IfFinish", &Crystal32::IfFinish);
    rt.function("RUNRPT", &runReport);
}

} // namespace output
