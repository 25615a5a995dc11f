// A maintenance form opened on one row by its script, on a MySQL installation, entering the state
// it is given: the state set before the form shows, Load before it shows and Load after it shows
// all open that row in modify, its values in the members and the fields (the table's query still
// finds the row when the load reads it again); given before the form shows, the cursor waits in
// the first field. A name typed there is saved by F10, and the form shows the row it saved.
FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   // The engine whose structure-only opens say "LIMIT 0" in their query.
   oVx:cTypeDB := "MYSQL"
   WriteScript("FRMROW", {"#include 'SCREENS.CH'", "FUNCTION Main(cCode, nOption, nHow)", ;
      "   LOCAL oForm := VXEDIT():New('Clientes', NIL, 'oFrmRow')", ;
      "   oForm:nMode := 1", ;
      "   oForm:SetTable('SELECT * FROM clientes WHERE cli_codigo' + GETWHERE('=', cCode))", ;
      "   oForm:SetDefault()", ;
      "   IF nHow == 1", "      oForm:nOption := nOption", "   ELSEIF nHow == 2", "      oForm:Load(nOption)", "   ENDIF", ;
      "   @ 69, 156 GET oFrmRow:oCLI_CODIGO VAR oFrmRow:CLI_CODIGO OF oForm:oDlg SIZE 80, 24 PIXEL", ;
      "   @ 99, 156 GET oFrmRow:oCLI_NOMBRE VAR oFrmRow:CLI_NOMBRE OF oForm:oDlg SIZE 200, 24 PIXEL", ;
      "   oForm:Activate()", ;
      "   IF nHow == 3", "      oForm:Load(nOption)", "   ENDIF", ;
      "RETURN oForm", ;
      "FUNCTION PRESAVE(oForm)", "RETURN .T.", "FUNCTION POSTSAVE(oForm)", "RETURN .T.", ;
      "FUNCTION CANCEL(oForm)", "RETURN .T.", "FUNCTION LOAD(oForm)", "RETURN .T."})
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL aHow := {"the state set before it shows", "Load before it shows", "Load after it shows"}, nHow, oForm, cWhat, cName

   FOR nHow := 1 TO Len(aHow)
      cWhat := aHow[nHow]
      cName := Got("C002")
      oForm := EJECUTAR("FRMROW", "C002", 3, nHow)
      IF !CHECK(ValType(oForm) == "O", cWhat + ": the form opens")
         LOOP
      ENDIF
      PUMP()
      CHECKEQ({oForm:nOption, oForm:CLI_CODIGO, oForm:CLI_NOMBRE, oForm:CLI_LIMITE}, {3, "C002  ", cName, 250.5}, ;
         cWhat + ": the row, in modify")
      CHECKEQ({WINDOWTEXT(oForm:oCLI_CODIGO:hWnd), WINDOWTEXT(oForm:oCLI_NOMBRE:hWnd)}, {"C002  ", cName}, ;
         cWhat + ": the fields show it")
      CHECK(!(" LIMIT 0" $ oForm:oTable:cSql), cWhat + ": the query still finds the row: " + oForm:oTable:cSql)
      IF nHow < 3
         CHECKEQ(FOCUSED(), oForm:oCLI_CODIGO:hWnd, cWhat + ": the cursor waits in the first field")
      ENDIF
      oForm:oCLI_NOMBRE:SetFocus()
      PUMP()
      KEY(36)
      KEY(35, 1)
      KEY(46)
      TYPE("Nombre " + LTrim(Str(nHow)))
      KEY(121)
      PUMP()
      CHECKEQ(Got("C002"), PadR("Nombre " + LTrim(Str(nHow)), 20), cWhat + ": F10 saves the typed name")
      CHECKEQ({oForm:nOption, WINDOWTEXT(oForm:oCLI_NOMBRE:hWnd)}, {0, PadR("Nombre " + LTrim(Str(nHow)), 20)}, ;
         cWhat + ": the form browses the row it saved")
      IF nHow == 1
         SCREENSHOT(oForm:oWnd:hWnd, "edit_form_given_state.png")
      ENDIF
      oForm:Close()
      PUMP()
   NEXT
RETURN NIL

FUNCTION Got(cCode)
   LOCAL o := OPENTABLE("SELECT cli_nombre FROM clientes WHERE cli_codigo=" + CTOSQL(cCode)), x
   x := o:CLI_NOMBRE
   o:End()
RETURN x

#include "common.ch"
