// What the service cases share: the update server (a private MariaDB of their own) and the
// VX\INSTALL.INI that names it.
#include "../../forms/cases/common.ch"

FUNCTION KmrValue(cName)
RETURN AllTrim(StrTran(StrTran(MemoRead(GetEnv("BRIVANT_UPDATE_SERVER") + "/" + cName), Chr(13), ""), Chr(10), ""))

// VX\INSTALL.INI naming the update server, with more lines after its keys.
FUNCTION InstallFile(cMore)
   MakeDir("VX")
   MemoWrit("VX\INSTALL.INI", "SERVICEURL=127.0.0.1" + CRLF + ;
            "SERVICELOGIN=" + KmrValue("user") + CRLF + ;
            "SERVICEPASSWORD=" + KmrValue("password") + CRLF + ;
            "SERVICEPORT=" + KmrValue("port") + CRLF + ;
            "SERVICEDATABASE=vxupdate" + CRLF + IIF(cMore == NIL, "", cMore))
RETURN NIL

// The update server's administrator connection, for setting up and reading back.
FUNCTION KmrKit()
   LOCAL oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", KmrValue("user"), KmrValue("password"), "", Val(KmrValue("port")))
RETURN oKit
