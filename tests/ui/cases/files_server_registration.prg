// The server dialog's two other roads, against the private server: "Crear DSN" ticked registers
// every data source in the user's ODBC file (the drivers' copy says it is unavailable here), and
// the registration then connects through the driver; the import button takes the settings of an
// earlier version, once the installation's script says it brought them.
#define ALT 4
#define RED 255
#define CRLF Chr(13) + Chr(10)

FUNCTION Main()
   LOCAL cFolder := GetEnv("BRIVANT_SERVER"), cIni := GetEnv("ODBCINI"), cPass, cPort, oKit, lOk := .F., nEnd
   LOCAL aShown := {}, aDsn, cName, oCon, n

   PUMP()
   cPass := ServerValue(cFolder, "password")
   cPort := ServerValue(cFolder, "port")
   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", cPass, "", Val(cPort))
   AEval({"cfgdb", "empdb"}, {|c| oKit:Execute("DROP DATABASE IF EXISTS " + c)})
   oVx:cTypeBD := "MYSQL"
   oVx:cVxSys := "Brivant"
   oVx:cMySqlAdmin := "brivant"
   oVx:cSqlDate := "AAAA-MM-DD"
   oVx:lCreaDsn := .F.
   MakeDir("VX")
   MemoWrit(cIni, "")
   WriteSources(cPort)

   // Crear DSN, ticked by a click: one box for the drivers' copy, then every source registered.
   BOXANSWER(1)
   LATER({|| aShown := Fill(cPass)}, 150)
   nEnd := QUITS({|| lOk := MYSQLINI()})
   CHECK(nEnd == NIL .AND. lOk, "accepted, start-up connects")
   CHECKEQ({aShown[1], aShown[2], oVx:lCreaDsn}, {0, 1, .T.}, "Crear DSN started unticked and the click ticked it")
   CHECK("no está disponible" $ LASTBOX()[1], "the drivers' copy says that it is unavailable")
   FOR n := 1 TO 2
      cName := {"CFGDB", "EMPDB"}[n]
      aDsn := {GETPVPROFSTRING(cName, "Driver", "", cIni), GETPVPROFSTRING(cName, "Server", "", cIni), ;
               GETPVPROFSTRING(cName, "Port", "", cIni), GETPVPROFSTRING(cName, "Database", "", cIni), ;
               GETPVPROFSTRING(cName, "User", "", cIni), GETPVPROFSTRING("ODBC Data Sources", cName, "", cIni)}
      CHECKEQ(aDsn, {"MariaDB", "127.0.0.1", cPort, Lower(cName), "brivant", "MariaDB"}, cName + " registered in the user's file")
      CHECKEQ({GETPVPROFSTRING(cName, "SERVER", "", "VX\ODBC.INI"), GETPVPROFSTRING(cName, "USER", "", "VX\ODBC.INI")}, ;
              {"127.0.0.1", "brivant"}, cName + ": the accepted server and user go back into the data-source file")
   NEXT
   CHECK(!(cPass $ MemoRead(cIni)) .AND. !(cPass $ MemoRead("VX\ODBC.INI")), "neither file holds the password")
   CLOSEALLDSN()
   oVx:cTypeBD := ""
   oCon := OPENODBC("<")
   IF CHECK(ValType(oCon) == "O" .AND. oCon:lSuccess, "the registered data source connects through the driver")
      CHECKEQ(Lower(AllTrim(oCon:QueryRow("SELECT DATABASE()")[1])), "empdb", "to its database")
   ENDIF
   CLOSEALLDSN()
   oVx:cTypeBD := "MYSQL"

   // The import: a script that brings nothing keeps the dialog; once it brings the earlier
   // version's settings the dialog closes and start-up connects with them, though the dialog
   // held no password. The installation's larger picture is scaled into its place.
   __COPYFILE("MYSQL.MEM", "earlier.mem")
   FErase("MYSQL.MEM")
   FErase("MYSQL.CHK")
   MakeDir("SCRIPT")
   MemoWrit("SCRIPT\MYSQLMEMIMPORT.SCR", "FUNCTION Main()" + CRLF + ;
            "   IF !File('ANTERIOR\MYSQL.MEM')" + CRLF + "      RETURN .F." + CRLF + "   ENDIF" + CRLF + ;
            "   __COPYFILE('ANTERIOR\MYSQL.MEM', 'MYSQL.MEM')" + CRLF + "RETURN .T." + CRLF)
   MakeDir("bitmaps")
   WriteBmp("bitmaps\caja.bmp", 300, 150, 255, 0, 0)
   oVx:lCreaDsn := .F.
   LATER({|| aShown := Import()}, 150)
   nEnd := QUITS({|| lOk := MYSQLINI()})
   CHECK(nEnd == NIL .AND. lOk, "imported, start-up connects")
   CHECKEQ(aShown[1], .T., "a script that brought nothing keeps the dialog")
   CHECKEQ(AllTrim(oVx:cPass), cPass, "the password comes from the imported settings")
   CHECK(File("MYSQL.CHK") .AND. File("MYSQL.MEM"), "and they are saved again")
   CHECKEQ(aShown[2], {RED, RED, .F.}, "a larger picture fits its place, clear of the buttons")
   CLOSEALLDSN()
   AEval({"cfgdb", "empdb"}, {|c| oKit:Execute("DROP DATABASE IF EXISTS " + c)})
RETURN NIL

// The data-source file with the driver's file and display name, and no password.
STATIC FUNCTION WriteSources(cPort)
   LOCAL cText := "", cName, n
   FOR n := 1 TO 2
      cName := {"CFGDB", "EMPDB"}[n]
      cText += "[" + cName + "]" + CRLF + "SERVER=localhost" + CRLF + "PORT=" + cPort + CRLF + "TYPE=MYSQL" + CRLF + ;
               "DATABASE=" + Lower(cName) + CRLF + "DRIVER=libmaodbc.so" + CRLF + "NAME=MariaDB" + CRLF
   NEXT
   MemoWrit("VX\ODBC.INI", cText + CRLF)
   oVx:cDsnConfig := "CFGDB"
   oVx:cDsnData := "EMPDB"
RETURN LOADDSN()

// In the open dialog: the password typed, Crear DSN clicked, Aceptar. Answers the box's check
// before and after the click.
STATIC FUNCTION Fill(cPass)
   LOCAL hDlg := ACTIVEWINDOW(), hBox := ChildWithText(hDlg, "Crear DSN"), lBefore := CHECKED(hBox)
   KEY(9)
   KEY(9)
   KEY(9)
   TYPE(cPass)
   CLICK(hBox, 4, 8)
RETURN {lBefore, CHECKED(hBox), KEY(Asc("A"), ALT)}

// In the open dialog: the import before and after the earlier version's file is there. Answers
// whether the first left the dialog open, and what the dialog shows in the middle and at a corner
// of the picture's place and between it and the buttons.
STATIC FUNCTION Import()
   LOCAL hDlg := ACTIVEWINDOW(), lStays, aPicture
   aPicture := {SHOWN(hDlg, 450, 292), SHOWN(hDlg, 404, 270), SHOWN(hDlg, 396, 292) == RED}
   SCREENSHOT(hDlg, "server_dialog_import.png")
   KEY(Asc("I"), ALT)
   lStays := ISWINDOW(hDlg) .AND. ISVISIBLE(hDlg)
   MakeDir("ANTERIOR")
   __COPYFILE("earlier.mem", "ANTERIOR\MYSQL.MEM")
   KEY(Asc("I"), ALT)
RETURN {lStays, aPicture}

#include "server_cases.ch"
