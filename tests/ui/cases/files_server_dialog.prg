// The native server's dialog at start-up, against the private server: values typed into its
// fields and accepted, a wrong password refused with the dialog kept, and a cancel that ends the
// program with its status; the installation's picture shows only where it has one.
#define VK_TAB    9
#define VK_RETURN 13
#define VK_SPACE  32
#define VK_END    35
#define VK_HOME   36
#define ALT       4
#define RED       255

FUNCTION Main()
   LOCAL cFolder := GetEnv("BRIVANT_SERVER"), cPass, cPort, lOk := .F., nEnd, oKit, aShown := {}, nPicture

   PUMP() // the kit starts before its first timer
   cPass := ServerValue(cFolder, "password")
   cPort := ServerValue(cFolder, "port")
   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", cPass, "", Val(cPort))
   AEval({"cfgdb", "empdb"}, {|c| oKit:Execute("DROP DATABASE IF EXISTS " + c)})
   oVx:cTypeBD := "MYSQL"
   oVx:cVxSys := "Brivant"
   MakeDir("VX")
   MemoWrit("odbc.ini", "")
   MemoWrit("VX\ODBC.INI", "[CFGDB]" + Chr(13) + Chr(10) + "SERVER=localhost" + Chr(13) + Chr(10) + ;
            "PORT=" + cPort + Chr(13) + Chr(10) + "TYPE=MYSQL" + Chr(13) + Chr(10) + ;
            "[EMPDB]" + Chr(13) + Chr(10) + "SERVER=localhost" + Chr(13) + Chr(10) + "TYPE=MYSQL" + Chr(13) + Chr(10))
   oVx:cDsnConfig := "CFGDB"
   oVx:cDsnData := "EMPDB"
   LOADDSN()

   // First start: no saved settings. The user field starts from the administrator account; the
   // password and the date pattern are typed, and Aceptar connects.
   oVx:cMySqlAdmin := "brivant"
   oVx:cSqlDate := "AAAA-MM-DD"
   oVx:lCreaDsn := .F.
   LATER({|| aShown := Fill(cPass)}, 150)
   nEnd := QUITS({|| lOk := MYSQLINI()})
   CHECKEQ(nEnd, NIL, "an accepted dialog does not end the program")
   CHECK(lOk, "and start-up connects")
   CHECKEQ({aShown[1], aShown[2]}, {"Conexión con MySql-Server", "brivant"}, "the dialog's title, and the user from the administrator account")
   CHECKEQ({oVx:cIp, oVx:cLogin, oVx:cPass, oVx:nPort}, {"127.0.0.1", "brivant", cPass, Val(cPort)}, "the values accepted")
   CHECKEQ({oVx:cSqlDate, Eval(oVx:bSqlDate, 5, 3, 2024)}, {"DD/MM/AAAA", "05/03/2024"}, "a lower-case pattern, upper-cased")
   CHECK(File("MYSQL.CHK") .AND. File("MYSQL.MEM"), "the marker and the saved settings are written")
   CHECK(oKit:ExistDB("cfgdb") .AND. oKit:ExistDB("empdb"), "the data sources' databases are made")
   CHECK(!("CFGDB" $ Upper(MemoRead("odbc.ini"))), "with Crear DSN unticked nothing is registered")
   CHECKEQ(MYSQLINI(), .T., "a later start connects from the saved settings, without the dialog")

   // A wrong password is refused and the dialog stays; Cerrar then ends the program, status 1.
   // This time the installation has the dialog's picture: its red shows where the grey was.
   FErase("MYSQL.CHK")
   FErase("MYSQL.MEM")
   MakeDir("bitmaps")
   WriteBmp("bitmaps\caja.bmp", 80, 40, 255, 0, 0)
   AEval({1, 2, 3}, {|| BOXANSWER(1)}) // the server's refusal, the dialog's, and the end
   LATER({|| nPicture := SHOWN(ACTIVEWINDOW(), 450, 292), KEY(Asc("A"), ALT), PUMP(), KEY(Asc("C"), ALT)}, 150)
   nEnd := QUITS({|| MYSQLINI()})
   CHECKEQ(nEnd, 1, "a cancelled dialog ends the program with status 1")
   CHECK("Será Cerrado" $ LASTBOX()[1] .AND. "Brivant" $ LASTBOX()[1], "after saying so")
   CHECKEQ({aShown[3] == RED, nPicture}, {.F., RED}, "the picture shows only when the installation has it")
   ERRORLEVEL(0)
   CLOSEALLDSN()
   AEval({"cfgdb", "empdb"}, {|c| oKit:Execute("DROP DATABASE IF EXISTS " + c)})
RETURN NIL

// In the open dialog: Tab to the password, type it, Tab to the pattern and type over it, look,
// then Alt+A. Answers the dialog's title and what the user field showed.
STATIC FUNCTION Fill(cPass)
   LOCAL hDlg := ACTIVEWINDOW(), cTitle := WINDOWTEXT(hDlg), cUser, nPixel
   KEY(VK_TAB)
   cUser := AllTrim(WINDOWTEXT(FOCUSED()))
   KEY(VK_TAB)
   KEY(VK_TAB)
   KEY(VK_HOME)
   TYPE(cPass)
   KEY(VK_TAB)
   KEY(VK_HOME)
   TYPE("dd/mm/aaaa")
   SCREENSHOT(hDlg, "server_dialog.png")
   nPixel := SHOWN(hDlg, 450, 292)
   KEY(Asc("A"), ALT)
RETURN {cTitle, cUser, nPixel}

#include "server_cases.ch"
