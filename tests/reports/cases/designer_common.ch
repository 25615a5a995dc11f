// What the designer's cases share: the company of the forms cases with the report table, the
// report groups, the applications of the menu and the add-ons; orders linked to clients and to
// lines (two links), clients to orders (one) and the empty table to nothing; small report
// scripts that record their calls in oVx:aCalls; and a frame for the design windows.
FUNCTION DesignerCompany()
   OpenCompany()
   Server("INSERT INTO cfgdb.VXTABLAS VALUES ('0013', 'LINEAS', '<', '02', 'LIN_ID', 'L" + Chr(237) + "neas', 'L" + Chr(237) + "nea', 0)")
   Server("UPDATE cfgdb.VXTABLAS SET TAB_APLICA = '03' WHERE TAB_NOMBRE = 'CLIENTES'")
   Server("INSERT INTO cfgdb.VXLINK VALUES ('CLIENTES', 'CLI_CODIGO', 'PEDIDOS', 'PED_CLIENTE', '', '', 1, 1, 0), " + ;
          "('PEDIDOS', 'PED_SERIE,PED_NUMERO', 'LINEAS', 'LIN_SERIE,LIN_NUMERO', '', '', 1, 1, 0)")
   Server("CREATE TABLE cfgdb.ZUVEVAVAZU (REP_CODIGO CHAR(10) PRIMARY KEY, REP_DESCRI CHAR(60), REP_TABLA CHAR(20), " + ;
          "REP_APLICA CHAR(40) DEFAULT '', REP_GRUPO CHAR(8) DEFAULT '', REP_FECHA DATE, REP_HORA CHAR(8), " + ;
          "REP_ALTERA TINYINT(1) DEFAULT 0, REP_FUENTE LONGTEXT, REP_PARAM LONGTEXT, REP_CODADD CHAR(10) DEFAULT '')")
   Server("INSERT INTO cfgdb.ZUVEVAVAZU (REP_CODIGO, REP_DESCRI, REP_TABLA, REP_APLICA, REP_FUENTE, REP_PARAM) VALUES " + ;
          "('R1', 'Clientes', 'CLIENTES', '03 Ventas', 'FUNCTION Main()\r\n   RETURN 1\r\n', 'definicion')")
   Server("CREATE TABLE cfgdb.VXGRUREP (GRR_CODIGO CHAR(8) PRIMARY KEY, GRR_DESCRI CHAR(40))")
   Server("INSERT INTO cfgdb.VXGRUREP VALUES ('00000001', 'Ventas'), ('00000012', 'Compras')")
   Server("CREATE TABLE cfgdb.VXMENU (MNU_MODULO CHAR(2), MNU_TITULO CHAR(30), MNU_VERTIC CHAR(1))")
   Server("INSERT INTO cfgdb.VXMENU VALUES ('01', 'General', 'A'), ('03', 'Ventas', 'A'), ('03', 'Ventas bis', 'A'), " + ;
          "('04', 'Oculto', 'B')")
   Server("CREATE TABLE cfgdb.VXADDON (ADD_CODIGO CHAR(10), ADD_DESCRI CHAR(30), ADD_ACTIVO TINYINT)")
   Server("INSERT INTO cfgdb.VXADDON VALUES ('AD1', 'Primero', 1), ('AD2', 'Apagado', 0)")
   RELEASETABLES()
   PUMP()
   MakeDir("Report")
   oVx:aCalls := {}
   // The definition text is the program text's copy; reading records whether a run asked for it.
   WriteScript("REPWRITE", {"FUNCTION Main(oRep)", "   oRep:cParameter := 'def:' + oRep:cMemo", ;
                            "   AAdd(oVx:aCalls, {'REPWRITE', oRep:cMemo})", "RETURN .T."})
   WriteScript("REPREAD", {"FUNCTION Main(oRep, lRun)", "   AAdd(oVx:aCalls, {'REPREAD', oRep:cParameter, lRun})", "RETURN .T."})
   WriteScript("REPDELETE", {"FUNCTION Main(oRep)", "   AAdd(oVx:aCalls, {'REPDELETE'})", "RETURN .T."})
   WriteScript("ZUVEVAVAZU", {"FUNCTION Main(nOption, cCode)", "   AAdd(oVx:aCalls, {'ZUVEVAVAZU', nOption, cCode})", "RETURN .T."})
   WriteScript("REPDEPURA", {"FUNCTION Main(oRep)", "RETURN .T."})
   WriteScript("REPPARAM", {"FUNCTION Main(oRep)", "   AAdd(oVx:aCalls, {'REPPARAM', oRep:REP_CODIGO})", "RETURN .T."})
RETURN NIL

FUNCTION Server(cSql)
   LOCAL oKit := TMSConnect():New(), lOk
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "", Val(ServerValue("port")))
   lOk := oKit:Execute(cSql)
   oKit:End()
RETURN lOk

// The rows of the report table, {code, description, table, program, definition}.
FUNCTION StoredRows()
   LOCAL oTable := OPENTABLE("SELECT REP_CODIGO, REP_DESCRI, REP_TABLA, REP_FUENTE, REP_PARAM FROM ZUVEVAVAZU ORDER BY REP_CODIGO", ;
                             .T., OPENODBC("CFGDB")), aRows := {}
   WHILE !oTable:Eof()
      AAdd(aRows, {AllTrim(oTable:REP_CODIGO), AllTrim(oTable:REP_DESCRI), AllTrim(oTable:REP_TABLA), oTable:REP_FUENTE, oTable:REP_PARAM})
      oTable:DbSkip()
   ENDDO
   oTable:End()
RETURN aRows

FUNCTION StoredRow(cCode)
   LOCAL aRows := StoredRows(), n := AScan(aRows, {|a| a[1] == cCode})
RETURN IIf(n > 0, aRows[n], NIL)

// The button of the active window (a dialog) with that caption, clicked.
FUNCTION Press(cCaption)
   LOCAL aChildren := CHILDREN(ACTIVEWINDOW()), n
   FOR n := 1 TO Len(aChildren)
      IF aChildren[n][2] == cCaption
         CLICK(aChildren[n][1], 10, 10)
         PUMP()
         RETURN .T.
      ENDIF
   NEXT
RETURN .F.

// The bar button of the design window with that caption, clicked.
FUNCTION BarButton(oWnd, cCaption)
   LOCAL n
   FOR n := 1 TO Len(oWnd:oBar:aButtons)
      IF oWnd:oBar:aButtons[n]:cCaption == cCaption
         RETURN oWnd:oBar:aButtons[n]
      ENDIF
   NEXT
RETURN NIL

FUNCTION ClickBar(oWnd, cCaption)
   LOCAL oBtn := BarButton(oWnd, cCaption)
   IF ValType(oBtn) == "O"
      CLICK(oBtn:hWnd, 10, 10)
      PUMP()
   ENDIF
RETURN oBtn

#include "../../forms/cases/common.ch"
