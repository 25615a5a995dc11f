// What the pickers' cases share: the dictionary of two tables on the server (clients and
// orders, a zero-filled code, a logical, a number, coded options), a report over both, and the
// ways of reaching the dialogs' buttons as a user does. Included at the end of a case.
FUNCTION Dictionary()
   Server("ALTER TABLE empdb.clientes ADD cli_activo TINYINT(1) DEFAULT 1")
   Server("CREATE TABLE cfgdb.VXCAMPOS (CAM_TABLE CHAR(20), CAM_NAME CHAR(20), CAM_TYPE CHAR(1), CAM_LEN INT, " + ;
          "CAM_DEC INT, CAM_DESCRI CHAR(40), CAM_ZERO TINYINT DEFAULT 0)")
   Server("INSERT INTO cfgdb.VXCAMPOS VALUES ('CLIENTES', 'CLI_NOMBRE', 'C', 20, 0, 'Nombre del cliente', 0), " + ;
          "('CLIENTES', 'CLI_CODIGO', 'C', 6, 0, 'C" + Chr(243) + "digo', 1), ('CLIENTES', 'CLI_LIMITE', 'N', 10, 2, 'L" + Chr(237) + "mite', 0), " + ;
          "('CLIENTES', 'CLI_ALTA', 'D', 8, 0, 'Alta', 0), ('CLIENTES', 'CLI_ACTIVO', 'L', 1, 0, 'Activo', 0), " + ;
          "('PEDIDOS', 'PED_SERIE', 'C', 3, 0, 'Serie', 0), ('PEDIDOS', 'PED_NUMERO', 'N', 11, 0, 'N" + Chr(250) + "mero', 0), " + ;
          "('PEDIDOS', 'PED_TEXTO', 'C', 12, 0, 'Texto', 0)")
   Server("CREATE TABLE cfgdb.VXCAMPOSOP (OPC_TABLE CHAR(20), OPC_CAMPO CHAR(20), OPC_TITULO CHAR(40), OPC_COLOR INT)")
   Server("INSERT INTO cfgdb.VXCAMPOSOP VALUES ('PEDIDOS', 'PED_SERIE', 'Serie A', 0), ('PEDIDOS', 'PED_SERIE', 'Serie B', 0)")
   Server("INSERT INTO cfgdb.VXLINK VALUES ('CLIENTES', 'CLI_CODIGO', 'PEDIDOS', 'PED_CLIENTE', '', '', 1, 1, 0)")
   RELEASETABLES()
   PUMP() // the kit starts before the first timer
   oVx:aCalls := {}
   WriteScript("REPDEPURA", {"FUNCTION Main(oRep)", "   AAdd(oVx:aCalls, 'REPDEPURA')", "RETURN .T."})
   WriteScript("REPGETORDER", {"FUNCTION Main(oRep)", "   AAdd(oVx:aCalls, 'REPGETORDER ' + LTrim(Str(Len(oRep:aOrderBy))))", "RETURN .T."})
RETURN NIL

FUNCTION Server(cSql)
   LOCAL oKit := TMSConnect():New(), lOk
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "", Val(ServerValue("port")))
   lOk := oKit:Execute(cSql)
   oKit:End()
RETURN lOk

// A report over clients joined to orders.
FUNCTION Report(cCode)
   LOCAL oRep := TGENREP():New(cCode)
   oRep:REP_CODIGO := cCode
   oRep:REP_TABLA := "CLIENTES"
   oRep:aLinks := {{"CLIENTES", "Clientes", "PEDIDOS", "Pedidos", "INNER"}}
RETURN oRep

FUNCTION FieldRow(cName, cType, cTable, cDescri)
RETURN {cName, cType, cName, cTable, cDescri}

// The names of a list's rows.
FUNCTION Names(aRows)
   LOCAL aNames := {}
   AEval(aRows, {|a| AAdd(aNames, a[1])})
RETURN aNames

FUNCTION Press(aKeys)
   LOCAL n
   FOR n := 1 TO Len(aKeys)
      KEY(aKeys[n])
      PUMP()
   NEXT
RETURN NIL

// The window of a caption among a window's children and theirs.
FUNCTION FindChild(hWnd, cCaption)
   LOCAL aChildren := CHILDREN(hWnd), n, hFound
   FOR n := 1 TO Len(aChildren)
      IF aChildren[n][2] == cCaption
         RETURN aChildren[n][1]
      ENDIF
      hFound := FindChild(aChildren[n][1], cCaption)
      IF hFound != 0
         RETURN hFound
      ENDIF
   NEXT
RETURN 0

// Clicks the button of that caption in the active dialog (its bar included).
FUNCTION Button(cCaption, hDlg)
   LOCAL hButton := FindChild(IIf(hDlg == NIL, ACTIVEWINDOW(), hDlg), cCaption)
   IF hButton == 0
      RETURN .F.
   ENDIF
   CLICK(hButton, 10, 10)
   PUMP()
RETURN .T.

FUNCTION IsEnabled(cCaption, hDlg)
RETURN ENABLED(FindChild(IIf(hDlg == NIL, ACTIVEWINDOW(), hDlg), cCaption))

#include "../../forms/cases/common.ch"
