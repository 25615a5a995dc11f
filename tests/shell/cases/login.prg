// The login with real keys and clicks, checked by the demo's VALIDUSUARIO: the user's columns in
// the clear and scrambled; a wrong password keeps the form and a right one logs in (from inside
// a start dialog, which the login hides and closes), writing OPE_IP, the workstation's tasks and
// its company choice; the layout file moves the controls; one company disables its box and the
// trace box chooses the trace file; the installation's own login; an empty user table logs in as
// "00"; a cancel (Salir or Esc) and a user table that cannot be read end the program.
FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   oVx:aLog := {}
   oVx:lAuto := .F.
   oVx:cIpLocal := "10.1.2.3"
   oVx:cIp := "127.0.0.1"
   oVx:cVxSys := "Brivant"
   oVx:cEmpresa := "Comercial Ibérica S.L."
   oVx:cTitular := ""
   oVx:cFileToScr := ""
   oVx:cExeRev := ""
   oVx:cVxXbaseAct := "29/12/2026 / 09:15:02"
   oFrame := TMdiFrame():New(0, 0, 599, 999, "Brivant", , , , , , .T.)
   oVx:oFrameVx := oFrame
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   UserColumns()
   FirstLogin(oFrame)
   SecondLogin()
   OwnAndEmpty()
   oFrame:bValid := {|| .T.}
   oVx:oFrameVx := NIL
   Refusals()
   oFrame:End()
RETURN NIL

// How much wider than high a window's client area is: 360 for the login's 800 by 440 with no
// scroll bar taking its foot (the frame that some platforms count in is the same on all sides).
FUNCTION ClientShape(oWnd)
   LOCAL aArea := CLIENTAREA(oWnd:hWnd)
RETURN (aArea[4] - aArea[2]) - (aArea[3] - aArea[1])

FUNCTION Stored(cTable, cField, cWhere)
RETURN AllTrim(SQLGET(cTable, cField, cWhere))

FUNCTION UserColumns()
   LOCAL aCases, n
   oVx:cUsuario := "01"
   aCases := {{"in the clear", {|| OPE_NOMBRE("01")}, "ANA"}, {"", {|| OPE_CLAVE("01")}, "clave1"}, ;
              {"", {|| OPE_CARGO("01")}, "Gerente General"}, {"the current user", {|| OPE_NOMBRE()}, "ANA"}, ;
              {"scrambled", {|| OPE_NOMBRE("02")}, "LUIS"}, {"", {|| OPE_CLAVE("02")}, "Secreta 2"}, ;
              {"", {|| OPE_CARGO("02")}, "Jefe de Ventas"}, {"another column", {|| OPE_NOMBRE("02", "OPE_CLAVE")}, "Secreta 2"}}
   FOR n := 1 TO Len(aCases)
      CHECKEQ(AllTrim(Eval(aCases[n][2])), aCases[n][3], "OPE_NOMBRE " + aCases[n][1] + ": " + aCases[n][3])
   NEXT
   CHECK(!(Stored("VXUSUARIOS", "OPE_NOMBRE", "OPE_NUMERO='02'") == "LUIS"), "the scrambled row does not keep the name as typed")
   CHECKEQ(OPE_NOMBRE("99"), NIL, "no such user: NIL")
   CHECKEQ(OPE_NOMBRE("01", "OPE_NOMBRE FROM VXUSUARIOS WHERE 1=1 OR OPE_NOMBRE"), NIL, "a column that is no column name: NIL")
RETURN NIL

// ANA, in two companies, from inside the start dialog: a wrong password first, then hers; the
// company box is cleared with a click.
FUNCTION FirstLogin(oFrame)
   LOCAL oStart, lResult
   oVx:cUsuario := "00"
   oVx:lIniSelEmp := .T.
   oStart := TDialog():New(, , , , "Iniciando", , , , , 0, 12632256, , oFrame, .T., , , , 690, 400)
   oVx:oDlgIni := oStart
   oStart:Activate(, , , .F., {|| .T.}, .T., {|| LATER({|| WrongThenRight(oStart)}, 50), lResult := GETUSUARIO(.T.)})
   CHECKEQ(lResult, .T., "GETUSUARIO answers true after a login")
   CHECK(!ISWINDOW(oStart:hWnd), "the start dialog was closed")
   CHECKEQ({oVx:cGet_Usuario, oVx:cGet_Clave}, {"ana", "clave1"}, "the typed name and password, trimmed")
   CHECKEQ({oVx:cUsuario, oVx:cUsNombre}, {"01", "ANA"}, "the demo's GETUSUARIO set the user")
   CHECKEQ(Stored("VXUSUARIOS", "OPE_IP", "OPE_NUMERO='01'"), "10.1.2.3", "this workstation's address is in the user's row")
   CHECKEQ(Stored("VXUSUARIOS", "OPE_IP", "OPE_NUMERO='02'"), "", "... and in no other")
   CHECKEQ(Stored("VXPCLOG", "PC_APLTASK", "PC_IP='10.1.2.3'"), "ventas" + Chr(13) + Chr(10) + "caja", "the tasks, one a line, in this workstation's row")
   CHECKEQ(Stored("VXPCLOG", "PC_APLTASK", "PC_IP='10.9.9.9'"), "otra", "... and not in another's")
   CHECKEQ(oVx:aLog, {"configsys", "pclog1"}, "CONFIGSYSLOAD ran, then the sign-on")
   CHECKEQ(oVx:cTitular, "Comercial Ibérica S.L.", "no holder: the company's name")
   CHECKEQ(oFrame:GetText(), "Brivant [Comercial Ibérica S.L.]", "... in the main window's title")
   CHECKEQ(MemoRead("TEMP\PCNAME"), oVx:cPcName, "the workstation's name in TEMP\PCNAME")
   CHECK(SubStr(oVx:cExeRev, 3, 1) == "/" .AND. SubStr(oVx:cExeRev, 9, 3) == " / " .AND. Len(oVx:cExeRev) == 19, ;
         "the revision: the program's date and time: " + oVx:cExeRev)
   CHECKEQ(oVx:cFileToScr, "", "no trace chosen, no trace file")
   CHECK(!oVx:lIniSelEmp, "the company box was cleared")
RETURN NIL

FUNCTION WrongThenRight(oStart)
   LOCAL oForm := oFrmClave, n
   CHECK(ISWINDOW(oStart:hWnd) .AND. !VISIBLE(oStart:hWnd), "the start dialog stands hidden behind the login")
   CHECKEQ(oForm:oDlg:GetText(), "Seguridad de Acceso  Servidor 127.0.0.1 PC:" + oVx:cPcName, "the form's title")
   CHECKEQ(FOCUSED(), oForm:oGetUsuario:hWnd, "the user entry has the focus")
   CHECK(ENABLED(oForm:oSelEmp:hWnd) .AND. CHECKED(oForm:oSelEmp:hWnd) == 1, "two companies: the company box is on, ticked")
   CHECK(!VISIBLE(oForm:oGetLoginSas:hWnd) .AND. !VISIBLE(oForm:oSayAfiliado:hWnd), "no affiliates: no affiliate entry")
   CHECKEQ({ClientShape(oForm:oDlg), oForm:oBmp:nTop, oForm:oBmp:nLeft, oForm:oBmp:nWidth, oForm:oBanda:nTop}, {360, 26, 0, 410, 0}, ;
           "the form (800 by 440 inside, no scroll bar), its picture and its band stand where the login puts them")
   CHECKEQ(WINDOWTEXT(oForm:oBanda:hWnd), "Comercial Ibérica S.L.", "the band shows the holder")
   CHECK(Len(CHILDREN(oForm:oDlg:hWnd)) >= 13, "the form holds its controls")
   SCREENSHOT(oForm:oDlg:hWnd, "login_form.png")
   CLICK(oForm:oSelEmp:hWnd, 6, 8)
   PUMP()
   oForm:oGetUsuario:SetFocus()
   PUMP()
   TYPE("ana")
   KEY(9)
   TYPE("mala")
   KEY(13)
   PUMP()
   CHECKEQ(FOCUSED(), oForm:oIngresar:hWnd, "Enter in the password moves on to Ingresar")
   CHECK(VALIDUSUARIO(oForm, .F.) .AND. ISWINDOW(oForm:oDlg:hWnd) .AND. !oForm:lAceptado, ;
         "leaving the password answers true and accepts nothing: only a final answer does")
   BOXANSWER(1)
   KEY(13)
   PUMP()
   CHECK("Usuario o Clave no Válidos" $ LASTBOX()[1] .AND. LASTBOX()[2] = "Seguridad de Acceso", ;
         "Enter on Ingresar: a wrong password is refused by the demo's check")
   CHECK(ISWINDOW(oForm:oDlg:hWnd), "... which keeps the form")
   CHECKEQ(oForm:nIntento, 1, "... counting the refusal")
   CHECKEQ(oVx:cGet_Usuario, "", "nothing is accepted yet")
   CLICK(oForm:oGetClave:hWnd, 5, 5)
   PUMP()
   CHECKEQ(FOCUSED(), oForm:oGetClave:hWnd, "a click takes the user back to the password")
   KEY(36)
   FOR n := 1 TO 4
      KEY(46)
   NEXT
   TYPE("clave1")
   KEY(13)
   PUMP()
   CHECKEQ(FOCUSED(), oForm:oIngresar:hWnd, "the right password, and on to Ingresar")
   CLICK(oForm:oIngresar:hWnd, 20, 10)
   PUMP()
   Unstick(oForm)
RETURN NIL

// A form that should have closed and did not is closed, failing the case, rather than left
// waiting for keys that never come. The block runs after this function has returned, so it finds
// the form through a public list, by its place there.
FUNCTION Unstick(oForm)
   IF Type("aStuck") != "A"
      PUBLIC aStuck := {}
   ENDIF
   AAdd(aStuck, oForm)
   LATER(&("{|| StillOpen(" + LTrim(Str(Len(aStuck))) + ")}"), 300)
RETURN NIL

FUNCTION StillOpen(n)
   LOCAL oForm := aStuck[n]
   IF ValType(oForm:oDlg) == "O" .AND. ISWINDOW(oForm:oDlg:hWnd)
      CHECK(.F., "the form closed")
      oForm:oDlg:End()
   ENDIF
RETURN NIL

// LUIS, scrambled, in one company, with the layout file, the trace box ticked and the keyboard
// alone.
FUNCTION SecondLogin()
   LOCAL lResult
   Server({"DELETE FROM cfgdb.VXEMPRESA WHERE EMP_CODIGO='0002'"})
   WriteLayout()
   oVx:aLog := {}
   oVx:lIniSelEmp := .T.
   LATER({|| Scrambled()}, 50)
   lResult := GETUSUARIO()
   CHECKEQ({lResult, oVx:cUsuario, oVx:cUsNombre}, {.T., "02", "LUIS"}, "the scrambled user logs in with his password")
   CHECKEQ(oVx:cFileToScr, "TRAZA\TRAZA.TXT", "the trace box without a trace file: tracing goes to TRAZA\TRAZA.TXT")
   CHECK(oVx:lIniTracer, "... as chosen on the form")
   oVx:cFileToScr := ""
   oVx:lIniTracer := .F.
   CHECKEQ(Stored("VXUSUARIOS", "OPE_IP", "OPE_NUMERO='02'"), "10.1.2.3", "his row has the address")
RETURN NIL

FUNCTION Scrambled()
   LOCAL oForm := oFrmClave
   CHECK(!oVx:lIniSelEmp .AND. CHECKED(oForm:oSelEmp:hWnd) == 0, "the workstation's company choice came back cleared")
   CHECK(!ENABLED(oForm:oSelEmp:hWnd), "one company: the company box is disabled")
   CHECKEQ({oForm:oGetUsuario:nTop, oForm:oGetUsuario:nLeft, oForm:oGetClave:nTop, oForm:oSayUsuario:GetText()}, ;
           {106, 460, 166, "Nombre de Usuario"}, "the layout file placed the entries and named the labels")
   CHECKEQ({ClientShape(oForm:oDlg), oForm:oBmp:nTop, oForm:oBmp:nLeft, oForm:oBmp:nWidth, oForm:oBanda:nTop}, {360, 26, 0, 410, 0}, ;
           "... and the form, its picture and its band still stand where the login puts them")
   SCREENSHOT(oForm:oDlg:hWnd, "login_form_layout.png")
   CLICK(oForm:oTraza:hWnd, 6, 8)
   PUMP()
   oForm:oGetUsuario:SetFocus()
   PUMP()
   TYPE("luis")
   KEY(9)
   TYPE("Secreta 2")
   KEY(13)
   PUMP()
   CHECKEQ(FOCUSED(), oForm:oIngresar:hWnd, "on to Ingresar")
   KEY(13)
   PUMP()
   Unstick(oForm)
RETURN NIL

// The installation logs in by itself; an empty user table logs in as "00".
FUNCTION OwnAndEmpty()
   LOCAL lResult
   Server({"UPDATE cfgdb.VXUSUARIOS SET OPE_IP=''"})
   oVx:lAuto := .T.
   oVx:aLog := {}
   CHECKEQ(GETUSUARIO(.T.), .T., "GETUSUARIO_AUTO true: logged in without the form")
   CHECKEQ(Stored("VXUSUARIOS", "OPE_IP", "OPE_NUMERO='02'"), "", "... and no address written")
   CHECKEQ(oVx:aLog, {"configsys"}, "... nor a sign-on")
   oVx:lAuto := .F.

   Server({"DELETE FROM cfgdb.VXUSUARIOS"})
   oVx:aLog := {}
   oVx:cUsuario := "02"
   BOXANSWER(1)
   lResult := GETUSUARIO(.T.)
   CHECK("No hay Usuarios Registrados" $ LASTBOX()[1] .AND. LASTBOX()[2] == "Advertencia", "an empty user table says so when asked, under the messages' title")
   CHECKEQ({lResult, oVx:cUsuario, oVx:cGet_Usuario}, {.F., "00", ""}, "... answers false and the session is user 00's")
   CHECKEQ(oVx:aLog, {"configsys", "pclog1"}, "... with its sign-on")
   CHECKEQ(GETUSUARIO(.F.), .F., "without messages no box")
   FillUsers()
RETURN NIL

// A cancel, a session that the installation's GETUSUARIO does not set up, and a user table that
// cannot be read, end the program.
FUNCTION Refusals()
   LOCAL nStatus
   oVx:aLog := {}
   oVx:cGet_Usuario := ""
   LATER({|| CLICK(oFrmClave:oSalir:hWnd, 20, 10), Unstick(oFrmClave)}, 50)
   BOXANSWER(1)
   nStatus := QUITS({|| GETUSUARIO()})
   CHECK(nStatus != NIL, "a cancel ends the program")
   CHECK("Brivant será Cerrado" $ LASTBOX()[1], "... saying so")
   CHECK(AScan(oVx:aLog, "pclog1") == 0 .AND. Empty(oVx:cGet_Usuario), "... with no sign-on and no user accepted")

   MYSQLINI(.T.)
   oVx:aLog := {}
   LATER({|| KEY(27), Unstick(oFrmClave)}, 50)
   BOXANSWER(1)
   nStatus := QUITS({|| GETUSUARIO()})
   CHECK(nStatus != NIL .AND. "Brivant será Cerrado" $ LASTBOX()[1] .AND. AScan(oVx:aLog, "pclog1") == 0, ;
         "Esc closes the form as Salir does: the program ends")

   FailedSession()

   MYSQLINI(.T.)
   Server({"RENAME TABLE cfgdb.VXUSUARIOS TO cfgdb.VXUSUARIOS_X"})
   oVx:aLog := {}
   oVx:cUsuario := "02"
   BOXANSWER(1)
   nStatus := QUITS({|| GETUSUARIO()})
   CHECK(nStatus != NIL, "a user table that cannot be read ends the program")
   CHECK("No fue posible leer la tabla de Usuarios" $ LASTBOX()[1] .AND. "será Cerrado" $ LASTBOX()[2], ;
         "... saying so in one box: " + LASTBOX()[1])
   CHECK(AScan(oVx:aLog, "pclog1") == 0 .AND. oVx:cUsuario == "02", "... and logs in nobody: " + oVx:cUsuario)
   Server({"RENAME TABLE cfgdb.VXUSUARIOS_X TO cfgdb.VXUSUARIOS"})
RETURN NIL

// ANA passes the check, but the installation's GETUSUARIO raises, or answers false: the session
// nobody set up ends, in one box, before her address is written.
FUNCTION FailedSession()
   LOCAL aCases := {{"raises", "   NOEXISTEFUNCION()"}, {"answers false", "   RETURN .F."}}, n, nStatus
   Server({"UPDATE cfgdb.VXUSUARIOS SET OPE_IP=''"})
   FOR n := 1 TO Len(aCases)
      MYSQLINI(.T.)
      SHUTDOWNSCR("GETUSUARIO")
      FErase("VXXBASE\GETUSUARIO.ZXB")
      WriteScript("GETUSUARIO", {"FUNCTION GETUSUARIO(lValue)", aCases[n][2], "RETURN .T."})
      oVx:aLog := {}
      oVx:cUsuario := "00"
      oFrmClave := NIL
      LATER({|| LogInAsAna()}, 50)
      BOXANSWER(1)
      nStatus := QUITS({|| GETUSUARIO()})
      CHECK(nStatus != NIL .AND. "No fue posible iniciar la sesión de ana" $ LASTBOX()[1] .AND. "será Cerrado" $ LASTBOX()[2], ;
            "a GETUSUARIO that " + aCases[n][1] + " ends the program, saying so once: " + LASTBOX()[1])
      CHECK(AScan(oVx:aLog, "pclog1") > 0 .AND. Stored("VXUSUARIOS", "OPE_IP", "OPE_NUMERO='01'") == "", ;
            "... after the sign-on, with no address written")
   NEXT
   SHUTDOWNSCR("GETUSUARIO")
   FErase("VXXBASE\GETUSUARIO.ZXB")
   MemoWrit("SCRIPT\GETUSUARIO.SCR", FromUtf8(MemoRead(GetEnv("INCLUDE") + "/../SCRIPT/GETUSUARIO.SCR")))
RETURN NIL

// Once the form stands (the steps before it may run the loop that LATER waits for).
FUNCTION LogInAsAna()
   LOCAL oForm := oFrmClave
   IF ValType(oForm) != "O" .OR. ValType(oForm:oDlg) != "O" .OR. !ISWINDOW(oForm:oDlg:hWnd)
      LATER({|| LogInAsAna()}, 50)
      RETURN NIL
   ENDIF
   oForm:oGetUsuario:SetFocus()
   PUMP()
   TYPE("ana")
   KEY(9)
   TYPE("clave1")
   KEY(13)
   PUMP()
   KEY(13)
   PUMP()
   Unstick(oForm)
RETURN NIL

#include "login.ch"
