// The system services that scripts call: processes and services, the registry and the ODBC
// entries, downloads and FTP scripts, the socket server, printers, the clipboard and the screen,
// the calculator, QR codes, the vendors' libraries and help.
#pragma once

#include "platform/xbase/runtime.h"

namespace shell::system {

void bindProcesses(xb::Runtime& runtime);    // KILLPROCESSBYNAME, GCP, the services, APAGAR
void bindRegistry(xb::Runtime& runtime);     // REGQRYVALUEEX, REGDELETEVALUEA, MIMEEXT
void bindOdbcEntries(xb::Runtime& runtime);  // ADSCREATEDSN, FOXCREATEDSN, PUTODBCINI_
void bindDownloads(xb::Runtime& runtime);    // URLDOWNLOAD, URLDOWNLOADTOFILE and its twin
void bindFtpTransfers(xb::Runtime& runtime); // VXGETFILEFTP, VXRUNFTP
void bindSocketServer(xb::Runtime& runtime); // VXSERVER, IP_HEXTODEC
void bindPrinters(xb::Runtime& runtime);     // AGETPRINTERS, WISPRINTER, VXGETPRINTER, PRNGETPAPER
void bindDesktop(xb::Runtime& runtime);      // the clipboard, the screen, CALCULADORA, QRCODE
void bindLibraries(xb::Runtime& runtime);    // RSPROCESS, LECARTAO, WCAMGETDRVDESC2
void bindHelp(xb::Runtime& runtime);         // HELPTOPIC ... GETFILECHM

inline void bindSystem(xb::Runtime& runtime) {
    bindProcesses(runtime);
    bindRegistry(runtime);
    bindOdbcEntries(runtime);
    bindDownloads(runtime);
    bindFtpTransfers(runtime);
    bindSocketServer(runtime);
    bindPrinters(runtime);
    bindDesktop(runtime);
    bindLibraries(runtime);
    bindHelp(runtime);
}

} // namespace shell::system
