// The members of oVx that the system services read and write.
#pragma once

#include "platform/xbase/setting.h"

namespace shell::vx {

using xb::Setting;
using xb::Value;

inline Setting<Value> lChkUrl{"lChkUrl"};         // the FTP server's name was resolved once
inline Setting<Value> hDC{"hDC"};                 // the default printer's context, kept once obtained
inline Setting<Value> lIsPrint{"lIsPrint"};       // a default printer is named
inline Setting<Value> hLibUrl{"hLibUrl"};         // the download library's handle
inline Setting<Value> xDllTef{"xDllTef"};         // the card reader's library
inline Setting<Value> aFileChm{"aFileChm"};       // the help file of each application {application, file}
inline Setting<Value> cFileChm{"cFileChm"};       // the help file in force
inline Setting<Value> cPathChm{"cPathChm"};       // the folder of the help files
inline Setting<Value> cHelpTopic{"cHelpTopic"};   // the help topic in force
inline Setting<Value> cHelpRtf{"cHelpRtf"};       // a rich-text help shown instead (script RTFHELP)
inline Setting<Value> cUrlFileOrg{"cUrlFileOrg"}; // the last URL downloaded
// The FTP server of VXGETFILEFTP, from VX\INSTALL.INI (FTPSERVER, FTPLOGIN, FTPPASSWORD,
// FTPFOLDER): its host ("name" or "name:port"), login and default remote folder.
inline Setting<Value> cFtpServer{"cFtpServer"};
inline Setting<Value> cFtpUser{"cFtpUser"};
inline Setting<Value> cFtpPassword{"cFtpPassword"};
inline Setting<Value> cFtpFolder{"cFtpFolder"};
// The CA file of the service link (SERVICECA): with one, FTP must be TLS and verified.
inline Setting<Value> cSrvCaFile{"cSrvCaFile"};

} // namespace shell::vx
