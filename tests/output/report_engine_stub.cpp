// A print engine of our own for the cases of the stored-report bridge, loaded as the engine
// library is. It renders nothing: it keeps jobs and tells their status, and writes each call it
// takes to the log "report_engine.log" in the current folder, so that a case can see what the
// bridge asked for and when it let go of the library ("unloaded"). The report file says how its job goes, one
// "key=value" a line:
//   open=fail      the job does not open         start=fail   the job does not start
//   polls=N        the status is "running" for N reads after the start, then final
//   end=3|4|5      the final status (completed, failed, cancelled; 3 when not said)
//   window=N       a preview window closes by itself N status reads after the job ends
//   tables=A,B     the job's table locations
#include "output/report_engine_calls.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace output::engine;

namespace {

// A relative name, so each line lands in whatever folder is current when the call is made; a case
// that changes folder between calls finds its log in two places.
const char* const logFile = "report_engine.log";

// One opened report with all that was asked of it. `reads` and `readsAfterEnd` are the only clock
// here: they move on inside status(), so a job runs and its window closes by being asked about,
// not by time passing.
struct Job {
    std::string file;
    // The report file's own lines, key to value, read once at the opening. A later change to the
    // file does not reach a job already open.
    std::map<std::string, std::string> says;
    // `toWindow` records the request and `windowOpen` the result: the window opens at the start of
    // the job, not when it is asked for.
    bool started = false, toWindow = false, windowOpen = false;
    int reads = 0, readsAfterEnd = 0;
    std::string selection, sql = "SELECT * FROM CLIENTES";
    std::map<std::string, std::string> formulas;
    std::vector<std::string> tables;
    // The job's own error, 0 when it has none; it takes precedence over the engine's last one.
    int error = 0;
};

// State shared by all the calls. Job numbers start at 1 because 0 is what a refused opening
// returns, and text handles count from 100.
struct Engine {
    int opens = 0;
    std::int16_t nextJob = 1;
    std::map<std::int16_t, Job> jobs;
    // Texts handed out and not yet fetched. PEGetHandleString removes each one as it copies it.
    std::map<Handle, std::string> texts;
    Handle nextText = 100;
    // Holds the reason for a refused opening, when there is no job to keep it in. No call clears
    // it, so it still shows after a later success.
    int lastError = 0;
};

// Made on the first call, so no entry point depends on the order in which statics are set up.
Engine& engine() {
    static Engine e;
    return e;
}

// Opens, appends and closes on each call, so the line is in the file by the time the engine call
// returns and a case can read the log while the library is still loaded.
void log(const std::string& line) {
    std::ofstream out(logFile, std::ios::app);
    out << line << "\n";
}

// The pointer stays good while other jobs are opened or closed, since a map does not move its
// entries; it ends when this job is erased. Null for an unknown number, which the callers turn
// into their own refusal value.
Job* find(std::int16_t job) {
    auto it = engine().jobs.find(job);
    return it == engine().jobs.end() ? nullptr : &it->second;
}

// The fallback serves only for a key that is absent: a value that is not a number, such as
// "polls=x", counts as 0.
int number(const Job& j, const char* key, int fallback) {
    auto it = j.says.find(key);
    return it == j.says.end() ? fallback : std::atoi(it->second.c_str());
}

// Gives a text out in two steps: the caller gets a handle and a length here, then fetches the
// bytes with PEGetHandleString. The length includes the closing zero, so "no error", 8 characters,
// is told as 9 and a buffer of that size takes it whole.
std::int16_t hand(const std::string& text, Handle* handle, std::int16_t* length) {
    *handle = engine().nextText++;
    engine().texts[*handle] = text;
    *length = static_cast<std::int16_t>(text.size() + 1);
    return 1;
}

// Each call moves the job on. With polls=2 and window=1 a started job answers 2, 2, then its final
// status, and that third read also closes the window.
std::int16_t status(Job& j) {
    if (!j.started) return 1;
    // Reads past the last "running" one are not counted, so `reads` stops at N and
    // PEIsPrintJobFinished can compare the two.
    if (j.reads < number(j, "polls", 0)) {
        ++j.reads;
        return 2;
    }
    // The count goes up only while a window is open, because the left side is tested first.
    // Without a "window" line the third final read closes it.
    if (j.windowOpen && ++j.readsAfterEnd >= number(j, "window", 3)) {
        j.windowOpen = false;
        log("window closed");
    }
    return static_cast<std::int16_t>(number(j, "end", Completed));
}

} // namespace

extern "C" {

// C linkage keeps the plain name and default visibility exports it, so the function can be looked
// up by name in the loaded library even when the build hides symbols.
__attribute__((visibility("default"))) std::int16_t PEOpenEngine() {
    ++engine().opens;
    log("PEOpenEngine");
    return 1;
}

// The count stops at 0, so a surplus close is logged but does not upset a later opening. Jobs
// still open are kept.
__attribute__((visibility("default"))) void PECloseEngine() {
    if (engine().opens > 0) --engine().opens;
    log("PECloseEngine");
}

// The checks run in order: a missing file or an engine not opened gives 503 and no log line, a
// file saying open=fail gives 508 and a line. Neither uses up a job number, so the next job opened
// gets the next number in turn.
__attribute__((visibility("default"))) std::int16_t PEOpenPrintJob(const char* file) {
    Job j;
    j.file = file;
    std::ifstream in(file);
    if (!in || engine().opens == 0) {
        engine().lastError = 503;
        return 0;
    }
    for (std::string line; std::getline(in, line);) {
        // Splits at the first "=", so a value may contain more of them; a line with none is passed
        // over.
        const auto eq = line.find('=');
        if (eq != std::string::npos) j.says[line.substr(0, eq)] = line.substr(eq + 1);
    }
    if (j.says["open"] == "fail") {
        engine().lastError = 508;
        log("PEOpenPrintJob refused");
        return 0;
    }
    // An absent or empty list gives no tables at all, while "A,B" gives table 0 "A" and table 1
    // "B".
    std::stringstream tables(j.says["tables"]);
    for (std::string t; std::getline(tables, t, ',');)
        j.tables.push_back(t);
    const std::int16_t id = engine().nextJob++;
    log("PEOpenPrintJob " + std::to_string(id));
    engine().jobs[id] = j;
    return id;
}

__attribute__((visibility("default"))) std::int16_t PEClosePrintJob(std::int16_t job) {
    Job* j = find(job);
    if (!j) return 0;
    log("PEClosePrintJob " + std::to_string(job));
    engine().jobs.erase(job);
    return 1;
}

// After a refused opening the caller has only 0 for a job, finds none, and so gets the engine's
// last error.
__attribute__((visibility("default"))) std::int16_t PEGetErrorCode(std::int16_t job) {
    Job* j = find(job);
    return static_cast<std::int16_t>(j && j->error ? j->error : engine().lastError);
}

// Succeeds for an unknown job too, since the text follows from the code alone; a code without a
// text of its own reads "no error".
__attribute__((visibility("default"))) std::int16_t PEGetErrorText(std::int16_t job, Handle* text,
                                                                   std::int16_t* length) {
    const int code = PEGetErrorCode(job);
    const char* what = code == 508   ? "the file is not a report of this engine"
                       : code == 509 ? "the job was not started"
                       : code == 503 ? "the report file cannot be opened"
                                     : "no error";
    return hand(what, text, length);
}

// A handle is good for one fetch: the text goes even when the buffer was too short and took only
// part of it. A length of 0 or less is refused before that, and the text stays.
__attribute__((visibility("default"))) std::int16_t PEGetHandleString(Handle text, char* buffer,
                                                                      std::int16_t length) {
    auto it = engine().texts.find(text);
    if (it == engine().texts.end() || length <= 0) return 0;
    std::strncpy(buffer, it->second.c_str(), static_cast<std::size_t>(length - 1));
    buffer[length - 1] = '\0';
    engine().texts.erase(it);
    return 1;
}

__attribute__((visibility("default"))) std::int16_t PEOutputToWindow(std::int16_t job, const char* title,
                                                                     std::int32_t left, std::int32_t top,
                                                                     std::int32_t width, std::int32_t height,
                                                                     std::uint32_t, Handle) {
    Job* j = find(job);
    if (!j) return 0;
    j->toWindow = true;
    log("PEOutputToWindow " + std::string(title) + " " + std::to_string(left) + "," + std::to_string(top) +
        " " + std::to_string(width) + "x" + std::to_string(height));
    return 1;
}

__attribute__((visibility("default"))) std::int16_t PEOutputToPrinter(std::int16_t job, std::int16_t copies) {
    Job* j = find(job);
    if (!j) return 0;
    log("PEOutputToPrinter " + std::to_string(copies));
    return 1;
}

// Succeeds only while the preview is open, so it fails before the start and again once status
// reads have closed the window.
__attribute__((visibility("default"))) std::int16_t PEPrintWindow(std::int16_t job, std::int16_t) {
    Job* j = find(job);
    return j && j->windowOpen ? 1 : 0;
}

// A refusal leaves `started` false, so the status stays at 1, and puts 509 in the job itself,
// where PEGetErrorCode finds it before the engine's last error.
__attribute__((visibility("default"))) std::int16_t PEStartPrintJob(std::int16_t job, std::int16_t) {
    Job* j = find(job);
    if (!j) return 0;
    if (j->says["start"] == "fail") {
        j->error = 509;
        log("PEStartPrintJob refused");
        return 0;
    }
    j->started = true;
    j->windowOpen = j->toWindow;
    log("PEStartPrintJob " + std::to_string(job));
    return 1;
}

// Job 1 has window 1001. The value drops to 0 only after PEGetJobStatus has been read often
// enough, so a caller waiting for the window to go must keep reading the status.
__attribute__((visibility("default"))) Handle PEGetWindowHandle(std::int16_t job) {
    Job* j = find(job);
    return j && j->windowOpen ? 1000 + job : 0;
}

// The caller must fill in structSize first: a different size gives -1 and does not count as a
// read. The three record counts are all the number of "running" reads so far.
__attribute__((visibility("default"))) std::int16_t PEGetJobStatus(std::int16_t job, JobInfo* info) {
    Job* j = find(job);
    if (!j || !info || info->structSize != sizeof(JobInfo)) return -1;
    const std::int16_t s = status(*j);
    info->recordsRead = info->recordsSelected = info->recordsPrinted = static_cast<std::uint32_t>(j->reads);
    info->printEnded = s >= Completed ? 1 : 0;
    return s;
}

// Looks without moving the job on: with polls above 0, asking only this never brings the job to
// its end.
__attribute__((visibility("default"))) std::int16_t PEIsPrintJobFinished(std::int16_t job) {
    Job* j = find(job);
    return j && j->started && j->reads >= number(*j, "polls", 0) ? 1 : 0;
}

// The formula is kept even when refused, so PEGetSelectionFormula returns it and
// PECheckSelectionFormula fails on it too.
__attribute__((visibility("default"))) std::int16_t PESetSelectionFormula(std::int16_t job,
                                                                          const char* formula) {
    Job* j = find(job);
    if (!j) return 0;
    j->selection = formula;
    log("PESetSelectionFormula [" + j->selection + "]");
    return std::strchr(formula, '?') ? 0 : 1; // "?" stands for a formula the engine cannot read
}

__attribute__((visibility("default"))) std::int16_t PEGetSelectionFormula(std::int16_t job, Handle* text,
                                                                          std::int16_t* length) {
    Job* j = find(job);
    return j ? hand(j->selection, text, length) : 0;
}

__attribute__((visibility("default"))) std::int16_t PECheckSelectionFormula(std::int16_t job) {
    Job* j = find(job);
    return j && j->selection.find('?') == std::string::npos ? 1 : 0;
}

__attribute__((visibility("default"))) std::int16_t PESetFormula(std::int16_t job, const char* name,
                                                                 const char* text) {
    Job* j = find(job);
    if (!j) return 0;
    j->formulas[name] = text;
    return 1;
}

// Checks only that a formula was set under that name; its text is not looked at.
__attribute__((visibility("default"))) std::int16_t PECheckFormula(std::int16_t job, const char* name) {
    Job* j = find(job);
    return j && j->formulas.count(name) ? 1 : 0;
}

// -1 means no such job, to tell it from a job with 0 tables.
__attribute__((visibility("default"))) std::int16_t PEGetNTables(std::int16_t job) {
    Job* j = find(job);
    return j ? static_cast<std::int16_t>(j->tables.size()) : -1;
}

// Tables count from 0. The copy stops one byte short of the field, whose last byte stays as the
// caller passed it.
__attribute__((visibility("default"))) std::int16_t PEGetNthTableLocation(std::int16_t job, std::int16_t n,
                                                                          TableLocation* l) {
    Job* j = find(job);
    if (!j || !l || l->structSize != sizeof(TableLocation) || n < 0 || n >= std::int16_t(j->tables.size()))
        return 0;
    std::strncpy(l->location, j->tables[std::size_t(n)].c_str(), sizeof l->location - 1);
    return 1;
}

// A refused folder leaves the old location in place and writes no log line.
__attribute__((visibility("default"))) std::int16_t PESetNthTableLocation(std::int16_t job, std::int16_t n,
                                                                          TableLocation* l) {
    Job* j = find(job);
    if (!j || !l || l->structSize != sizeof(TableLocation) || n < 0 || n >= std::int16_t(j->tables.size()))
        return 0;
    // A folder the engine may not use, for the callers' refusals.
    if (std::string(l->location).find("PROHIBIDO") != std::string::npos) return 0;
    j->tables[std::size_t(n)] = l->location;
    log("PESetNthTableLocation " + std::to_string(n) + " " + j->tables[std::size_t(n)]);
    return 1;
}

__attribute__((visibility("default"))) std::int16_t PEGetSqlQuery(std::int16_t job, Handle* text,
                                                                  std::int16_t* length) {
    Job* j = find(job);
    return j ? hand(j->sql, text, length) : 0;
}

__attribute__((visibility("default"))) std::int16_t PESetSqlQuery(std::int16_t job, const char* sql) {
    Job* j = find(job);
    if (!j) return 0;
    j->sql = sql;
    return 1;
}

// A location containing "MISSING" plays the table that cannot be reached, whether it came from the
// report file or from PESetNthTableLocation.
__attribute__((visibility("default"))) std::int16_t PETestNthTableConnectivity(std::int16_t job,
                                                                               std::int16_t n) {
    Job* j = find(job);
    return j && n >= 0 && n < std::int16_t(j->tables.size()) &&
                   j->tables[std::size_t(n)].find("MISSING") == std::string::npos
               ? 1
               : 0;
}

// The four options are logged without separators, in the order group tree, drill down, navigation,
// refresh: "1010" means the first and third are 1.
__attribute__((visibility("default"))) std::int16_t PESetWindowOptions(std::int16_t job, WindowOptions* o) {
    Job* j = find(job);
    if (!j || !o || o->structSize != sizeof(WindowOptions)) return 0;
    log("PESetWindowOptions " + std::to_string(o->groupTree) + std::to_string(o->drillDown) +
        std::to_string(o->navigationControls) + std::to_string(o->refreshButton));
    return 1;
}

__attribute__((visibility("default"))) std::int16_t
PESetNthSortField(std::int16_t job, std::int16_t n, const char* name, std::int16_t direction) {
    Job* j = find(job);
    if (!j) return 0;
    log("PESetNthSortField " + std::to_string(n) + " " + name + " " + std::to_string(direction));
    return 1;
}

} // extern "C"

// Runs when the library is unloaded, or at the end of the process if it never was. It uses only
// log(), not engine(), whose state may already be destroyed by then.
__attribute__((destructor)) static void unloaded() {
    log("unloaded");
}
