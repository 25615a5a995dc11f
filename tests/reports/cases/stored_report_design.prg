// The demo's design-side report scripts on its sales report: the program text REPBUILDPRG writes
// compiles (REPCOMPILA), a broken one does not and says why; REPDEPURA drops what hangs from a
// table the report no longer joins; REPGETORDER gives the order's text; REPDELETE deletes only the
// row of its code, a code with a quote included; a stored row whose definition cannot be read is
// not run.
FUNCTION Main()
   LOCAL oFrame

   CHECKEQ(DemoCompany(), 0, "the demo's SQL loads")
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Rows(cCode)
RETURN OPENTABLE("SELECT * FROM ZUVEVAVAZU WHERE REP_CODIGO" + GETWHERE("=", cCode), .T., OPENODBC("CFGDB")):RecCount()

FUNCTION Exercise()
   LOCAL oRep := TGENREP():New("VENTAS"), oDb := OPENODBC("CFGDB")

   oRep:IniReport(0, "VENTAS")
   CHECKEQ(oRep:BuildPrg(), .T., "the program text is written")
   CHECK("VXRPTADDCOLUMN({{|| " + Chr(34) + "Importe" + Chr(34) + "}}, NIL, {{|| oCursor:LIN_MONTO}}, 14" $ oRep:cMemo .AND. ;
         "VXRPTADDGROUP({|| oCursor:FAC_CODCLI}" $ oRep:cMemo, "... with a line for each column and the group")
   CHECKEQ(oRep:Compila(), .T., "... and it compiles")
   oRep:cMemo := "FUNCTION Roto(" + Chr(13) + Chr(10) + "RETURN"
   BOXANSWER(1)
   CHECKEQ(oRep:Compila(), .F., "a broken program does not compile")
   CHECK("error de compilaci" $ LASTBOX()[1], "... and the user is told")

   oRep:aOrderBy := {{"LIN_CODPRO", "C", "LIN_CODPRO", "FACTURAS_LIN", "Producto", ""}, {"FAC_NUMERO", "N", "FAC_NUMERO", "FACTURAS", "N", ""}}
   oRep:lDescend := .T.
   EJECUTAR("REPGETORDER", oRep)
   CHECKEQ(oRep:cOrderBy, "FACTURAS_LIN.LIN_CODPRO DESC, FACTURAS.FAC_NUMERO DESC", "the order's text")

   // Without the join, what hangs from the lines' table goes; the invoices' own stays.
   oRep:aLinks := {{"FACTURAS", "Facturas de venta", "        ", "Ninguno", "INNER"}}
   oRep:Depura()
   CHECKEQ({AMapFirst(oRep:aSelect), AMapFirst(oRep:aOrderBy), AMapFirst(oRep:aRango), Len(oRep:aCols)}, ;
           {{"FAC_CODCLI"}, {}, {"FAC_FECHA", "FAC_CODCLI"}, 1}, "REPDEPURA keeps only the rows of the report's tables and chosen fields")

   // REPDELETE: the row of its code only, the code reaching the statement as a literal.
   oDb:Execute("INSERT INTO ZUVEVAVAZU (REP_CODIGO, REP_DESCRI, REP_TABLA) VALUES ('O''X', 'Comilla', 'CLIENTES'), ('O', 'Otro', 'CLIENTES')")
   oRep := TGENREP():New("O'X")
   oRep:IniReport(4, "O'X")
   CHECKEQ(oRep:Delete(), .T., "the row is deleted")
   CHECKEQ({Rows("O'X"), Rows("O"), Rows("VENTAS")}, {0, 1, 1}, "... that row only")

   // A stored definition that cannot be read: REPORTE says so and opens nothing.
   oDb:Execute("INSERT INTO ZUVEVAVAZU (REP_CODIGO, REP_DESCRI, REP_TABLA, REP_PARAM) VALUES ('ROTO', 'Roto', 'CLIENTES', " + ;
               "'BRIVANT REPORT 1\r\naRango\tA\t3\r\n')")
   BOXANSWER(1)
   CHECKEQ(REPORTE("ROTO"), .F., "a report whose definition cannot be read is not run")
   CHECK("no se pudo leer su definici" $ LASTBOX()[1] .AND. "lista incompleta" $ LASTBOX()[1], "... and the user is told: " + LASTBOX()[1])
RETURN NIL

FUNCTION AMapFirst(aRows)
   LOCAL aOut := {}
   AEval(aRows, {|a| AAdd(aOut, a[1])})
RETURN aOut

#include "stored_report_common.ch"
