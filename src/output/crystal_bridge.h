// CRYSTAL32: the bridge to the print engine library of stored ".rpt" reports. The engine is a
// library of its own, loaded while running by the name the installation gives (oVx:cFileDll); each
// operation calls the engine's function of that name with the open job. RUNRPT shows or prints one
// report through it and polls the job on the kit's timer until it has ended (and, for a preview,
// its window was closed), then releases job, engine and library. Without the engine nothing
// pretends to have printed: the load fails with its message.
#pragma once

#include "output/report_engine_calls.h"
#include "platform/host/loaded_library.h"
#include "platform/xbase/runtime.h"

namespace output {

using xb::Args;
using xb::Field;
using xb::Text;
using xb::Value;

class Crystal32 : public xb::Object {
public:
    Field<long long> hDll = 0;       // nonzero while the engine library is loaded
    Field<long long> nJobHandle = 0; // 0 until a job is open
    Field<bool> lError = false;      // the last call failed
    Field<Text> cReport;
    Field<Text> oJobInfo, oTabLocation, oWinOptions; // the structures as last passed, in their bytes
    Field<bool> lScreen = true, l32 = true;

    // New(cLibrary = "CRPE32.DLL"): loads the engine and opens it.
    Value New(const Value& library);
    void FreeLibrary();
    long long GetModuleHandle(const Text& name) const;
    bool PEOpenEngine();
    Text PEErrorText();
    long long PEGetErrorCode();
    Text PEGetHandleString(long long handle, long long length);
    bool PEOpenPrintJob(const Text& file, const Value& unused, const Value& screen);
    bool PEOutputToWindow(const Value& window, const Value& title, bool child);
    bool PEPrintWindow(bool wait);
    bool PEOutToPrinter(long long copies);
    bool PEStartPrintJob();
    long long PEGetWindowHandle();
    long long PEGetJobStatus();
    bool PESetSelFormula(const Text& formula);
    Text PEGetSelFormula();
    bool PECheckSelFormula();
    bool PESetFormula(const Text& name, const Text& text);
    bool PECheckFormula(const Text& name);
    long long PEGetNTables();
    Text PEGetTabLocation(long long table);
    bool PESetTabLocation(long long table, const Text& location);
    Text PEGetSqlQuery();
    bool PESetSqlQuery(const Text& sql);
    Text PETestNTable(long long table);
    bool PEClosePrintJob();
    bool PECloseEngine();
    bool PeSetWindowOptions();
    bool ImpostaIndex(const Text& field);
    void SetPercorso(const Value& paths);
    bool IfFinish();

    // Job, engine and library released, in that order; what is not open is skipped.
    void release();

private:
    template <class F> F call(const char* name);
    // A text the engine handed out by handle and length.
    Text handedText(engine::Handle handle, std::int16_t length);
    bool check(bool ok, const Text& message = Text());
    // A table's new location, with the alert its caller gives when the engine refuses it.
    bool setTableLocation(long long table, const Text& location, const Text& refusal);
    std::int16_t job() const { return static_cast<std::int16_t>(nJobHandle()); }

    host::LoadedLibrary library_;
    bool engineOpen_ = false;
    engine::JobInfo jobInfo_;
    engine::WindowOptions windowOptions_;
};

} // namespace output
