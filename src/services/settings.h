// The members of oVx that the service link reads and writes; vx::cUrl_ is oVx:cUrl_.
#pragma once

#include "platform/xbase/setting.h"

namespace services::vx {

using xb::Setting;
using xb::Value;

// The remote pool: one entry a host {host, TMSConnect, seconds of its last use}, and the database
// objects handed out {host, database, TMSDataBase, TMSConnect}.
inline Setting<Value> aMySql{"aMySql"};
inline Setting<Value> aVxMySqlBd{"aVxMySqlBd"};

// The update server, loaded from VX\INSTALL.INI at the start of every operation: its host (MySQL
// and web server), login, port, the database of the file store and the store's two tables, whose
// names end in "_" and the channel.
inline Setting<Value> cUrl_{"cUrl_"};
inline Setting<Value> cLogin_{"cLogin_"};
inline Setting<Value> cPass_{"cPass_"};
inline Setting<Value> nPort_{"nPort_"};
inline Setting<Value> cDbUpdate{"cDbUpdate"};
inline Setting<Value> cVxDirApl_{"cVxDirApl_"};
inline Setting<Value> cVxDirAplPag_{"cVxDirAplPag_"};
inline Setting<Value> cModoSrv{"cModoSrv"}; // the channel, "prod" or "test"
inline Setting<Value> cType{"cType"};       // the product type, part of the web folders' names
inline Setting<Value> nVersion{"nVersion"};
// The web host of the standard files; the update server's host when unset.
inline Setting<Value> cUrlStd{"cUrlStd"};
// A CA file: with one, every connection to a service host must be TLS with a verified host name.
inline Setting<Value> cSrvCaFile{"cSrvCaFile"};
// How many seconds a service host may keep a read or write waiting (60 when unset).
inline Setting<Value> nSrvTimeOut{"nSrvTimeOut"};
// The FTP account of the update server's web space.
inline Setting<Value> cFtpHost{"cFtpHost"};
inline Setting<Value> cFtpLogin{"cFtpLogin"};
inline Setting<Value> cFtpPass{"cFtpPass"};
// The support server of the tickets.
inline Setting<Value> cSopHost{"cSopHost"};
inline Setting<Value> cSopLogin{"cSopLogin"};
inline Setting<Value> cSopPass{"cSopPass"};
inline Setting<Value> cSopDb{"cSopDb"};
inline Setting<Value> nSopPort{"nSopPort"}; // 3306 unless VX\INSTALL.INI names another
// What a ticket sent to it carries of this workstation and its user.
inline Setting<Value> cIpLocal{"cIpLocal"}; // the workstation's address
inline Setting<Value> cIdMemo{"cIdMemo"};   // the installation's memo id
inline Setting<Value> cUsuario{"cUsuario"}; // the user's code
inline Setting<Value> cTitular{"cTitular"}; // the license's holder
// The customer: tax id, installation number, customer code; whether this installation publishes
// the product's components.
inline Setting<Value> cRif{"cRif"};
inline Setting<Value> cRifLic{"cRifLic"};
inline Setting<Value> cNumLic{"cNumLic"};
inline Setting<Value> cCodCli{"cCodCli"};
inline Setting<Value> lPublica{"lPublica"};
// The host ISINTERNET asks for when given none.
inline Setting<Value> cInternetHost{"cInternetHost"};

// Fetching from the update server (components, web downloads) is allowed unless this is false.
inline Setting<Value> lServerDown{"lServerDown"};
// The forms' grey, and the colours of a label (its text and its pane).
inline Setting<Value> nGris{"nGris"};
inline Setting<Value> nSayClrTextL{"nSayClrTextL"};
inline Setting<Value> nSayClrPanel{"nSayClrPanel"};
// The file-to-screen trace: when set, each fetch is announced to the script FILETOSCRSAY.
inline Setting<Value> cFileToScr{"cFileToScr"};
// The request trace TRAZA\VXAPTGET.TXT as a TFILE, opened anew by each fetch that names a file
// and left open, so scripts may read what it holds.
inline Setting<Value> oFile_AptGet{"oFile_AptGet"};
// The program folder, lower case, with its trailing backslash.
inline Setting<Value> cBin{"cBin"};
// The URL of the last file FTPFROMKMR asked for.
inline Setting<Value> cUrlFileOrg{"cUrlFileOrg"};
// The native server of the company's data: its defaults for the pool.
inline Setting<Value> cIp{"cIp"};
inline Setting<Value> cLogin{"cLogin"};
inline Setting<Value> cPass{"cPass"};
inline Setting<Value> nPort{"nPort"};
inline Setting<Value> cDsnData{"cDsnData"};
// The configuration data source: a store on it is the local one (DIR_LOCAL).
inline Setting<Value> cDsnConfig{"cDsnConfig"};
// The time of a release file being stored, which the script GETFCHRELEASE may change.
inline Setting<Value> cHoraRel{"cHoraRel"};
// The webcam: the name of the camera connected last, whether the camera support is started (1;
// the kit has it built in, so nothing is loaded), and the camera object in use (NIL when none).
inline Setting<Value> cWebCamDriver{"cWebCamDriver"};
inline Setting<Value> DllWebCam{"DllWebCam"};
inline Setting<Value> oWebCam_{"oWebCam_"};
// The suffix of the store's table names that an upload or a customization chose.
inline Setting<Value> cTableAdd{"cTableAdd"};
// The application running; "9" is the one that prepares components.
inline Setting<Value> cIdApl{"cIdApl"};
// What the upload form's dialog grew by to fill the screen.
inline Setting<Value> nDif{"nDif"};
// The last query's table object.
inline Setting<Value> oTable{"oTable"};

// The customizations' upload trace.
inline Setting<Value> cMemoUp{"cMemoUp"};

// The download form: the text its progress box starts with, a requested window end and start time,
// the text left in VX\VXUPDATE.TXT after a run, the release archives of the window, the query of
// the executables' map; the working date, the database server's time, the time of a run and the
// workstation's name.
inline Setting<Value> cDown_Voz{"cDown_Voz"};
inline Setting<Value> cDown_Fch{"cDown_Fch"};
inline Setting<Value> cDown_Hora{"cDown_Hora"};
inline Setting<Value> cDown_Memo{"cDown_Memo"};
inline Setting<Value> cFileI{"cFileI"};
inline Setting<Value> cFileF{"cFileF"};
inline Setting<Value> cSqlD{"cSqlD"};
inline Setting<Value> dFecha{"dFecha"};
inline Setting<Value> cTimeDb{"cTimeDb"};
inline Setting<Value> cHora{"cHora"};
inline Setting<Value> cPcName{"cPcName"};

// The installation's code, its date picture, the "Proceso" status label and its text, and the
// switch that shows a script's own source for an audit.
inline Setting<Value> cCodApl{"cCodApl"};
inline Setting<Value> cFormatoFecha{"cFormatoFecha"};
inline Setting<Value> cSay{"cSay"};
inline Setting<Value> oSay{"oSay"};
inline Setting<Value> lVxXbase{"lVxXbase"};

// The screen and the looks the forms and the customizations' window take from the settings: the
// screen's corners, the bar buttons' width and height with captions, the zebra rows, headers,
// labels and the yellow of the id; the last query and the selection flag of the window's marks.
inline Setting<Value> aCoors{"aCoors"};
inline Setting<Value> lBtnText{"lBtnText"};
inline Setting<Value> nBtnWidth{"nBtnWidth"};
inline Setting<Value> nBarnHeight{"nBarnHeight"};
inline Setting<Value> nClrPane1{"nClrPane1"};
inline Setting<Value> nClrPane2{"nClrPane2"};
inline Setting<Value> nLbxClrHeaderText{"nLbxClrHeaderText"};
inline Setting<Value> nLbxClrHeaderPane{"nLbxClrHeaderPane"};
inline Setting<Value> nSayClrText{"nSayClrText"};
inline Setting<Value> nSayClrPane{"nSayClrPane"};
inline Setting<Value> nClrYellow{"nClrYellow"};
inline Setting<Value> nClrYellowText{"nClrYellowText"};
inline Setting<Value> cSql{"cSql"};
inline Setting<Value> lSel{"lSel"};

} // namespace services::vx
