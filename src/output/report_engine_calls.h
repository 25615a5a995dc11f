// The calls of the print engine library of stored ".rpt" reports, as this program makes them: the
// engine's exported functions by name, with their structures in the engine's published layouts
// (little-endian, packed). Results of 0 mean failure, except where a comment says otherwise. A
// text the engine hands out comes as a handle and a length, read with PEGetHandleString.
#pragma once

#include <cstdint>

namespace output::engine {

using Handle = std::intptr_t; // a text handle or a window handle of the engine

#pragma pack(push, 1)
struct JobInfo {
    std::uint16_t structSize = sizeof(JobInfo); // 22
    std::uint32_t recordsRead = 0, recordsSelected = 0, recordsPrinted = 0;
    std::int16_t displayedPage = 0, latestPage = 0, startPage = 0;
    std::uint16_t printEnded = 0;
};
struct TableLocation {
    std::uint16_t structSize = sizeof(TableLocation); // 258
    char location[256] = {};
};
struct WindowOptions {
    std::uint16_t structSize = sizeof(WindowOptions); // 26
    std::int16_t groupTree = 0, drillDown = 0, navigationControls = 0, cancelButton = 0, printButton = 0,
                 exportButton = 0, zoomControl = 0, closeButton = 0, progressControls = 0, searchButton = 0,
                 printSetupButton = 0, refreshButton = 0;
};
#pragma pack(pop)
static_assert(sizeof(JobInfo) == 22 && sizeof(TableLocation) == 258 && sizeof(WindowOptions) == 26);

// Job status values (PEGetJobStatus); the others mean the job is still running.
enum JobStatus : std::int16_t { Completed = 3, Failed = 4, Cancelled = 5 };

extern "C" {
using OpenEngine = std::int16_t (*)();
using CloseEngine = void (*)();
using GetErrorCode = std::int16_t (*)(std::int16_t job);
using GetErrorText = std::int16_t (*)(std::int16_t job, Handle* text, std::int16_t* length);
using GetHandleString = std::int16_t (*)(Handle text, char* buffer, std::int16_t length);
using OpenPrintJob = std::int16_t (*)(const char* file); // the job's handle
using ClosePrintJob = std::int16_t (*)(std::int16_t job);
using OutputToWindow = std::int16_t (*)(std::int16_t job, const char* title, std::int32_t left,
                                        std::int32_t top, std::int32_t width, std::int32_t height,
                                        std::uint32_t style, Handle parent);
using OutputToPrinter = std::int16_t (*)(std::int16_t job, std::int16_t copies);
using PrintWindow = std::int16_t (*)(std::int16_t job, std::int16_t wait);
using StartPrintJob = std::int16_t (*)(std::int16_t job, std::int16_t wait);
using GetWindowHandle = Handle (*)(std::int16_t job);                   // 0 once the window is closed
using GetJobStatus = std::int16_t (*)(std::int16_t job, JobInfo* info); // the status, -1 on failure
using SetText = std::int16_t (*)(std::int16_t job, const char* text);   // selection formula, SQL query
using GetText = std::int16_t (*)(std::int16_t job, Handle* text, std::int16_t* length);
using CheckJob = std::int16_t (*)(std::int16_t job); // selection formula check, job finished
using SetFormula = std::int16_t (*)(std::int16_t job, const char* name, const char* text);
using CheckFormula = std::int16_t (*)(std::int16_t job, const char* name);
using GetNTables = std::int16_t (*)(std::int16_t job); // the number, -1 on failure
using TableLocationCall = std::int16_t (*)(std::int16_t job, std::int16_t table, TableLocation* location);
using TestTable = std::int16_t (*)(std::int16_t job, std::int16_t table);
using SetWindowOptions = std::int16_t (*)(std::int16_t job, WindowOptions* options);
using SetSortField = std::int16_t (*)(std::int16_t job, std::int16_t field, const char* name,
                                      std::int16_t direction);
}

} // namespace output::engine
