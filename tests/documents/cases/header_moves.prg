// Walking the documents: Skip, Primero and RECCOUNT over invoices 9, 10 and 11 in numeric order
// (10 after 9, not before it), within a scope, and over a key of two columns whose joined text
// would put 10 before 7; GetWhereMax of one and of two columns; order columns that documents
// share, a load hook that refuses the move, a joined table.
FUNCTION Main()
   LOCAL oFac, oPed, aWalk := {}, n
   OpenInvoices()
   OPENODBC("EMPDB"):Execute("INSERT INTO pedidos VALUES ('A''1', 10, 'tercero'), ('A''1', 9, 'segundo a')")
   WriteScript("DOCMOVE", {"FUNCTION Main(cTable, cPrimary, cWhere, cScope, cOrderBy, cJoin)", ;
      "   LOCAL oDoc := DOCENC('Documento', 'oMove', '')", ;
      "   IIf(cScope == NIL, NIL, oDoc:cScope := cScope)", ;
      "   oDoc:SetTable(cTable, cPrimary, cWhere, NIL, IIf(cJoin == NIL, '', cJoin), NIL, cOrderBy)", ;
      "RETURN oDoc", "FUNCTION LOAD(oDoc)", "RETURN oVx:lLoad"})
   oVx:lLoad := .T.

   oFac := EJECUTAR("DOCMOVE", "facturas", "FAC_NUMERO")
   CHECKEQ(oFac:FAC_NUMERO, 11, "the document opens on the last number, counted as a number")
   CHECKEQ(oFac:GetWhereMax("FAC_NUMERO", "", .F.), "FAC_NUMERO=9", "GetWhereMax gives the first document's key without WHERE")
   CHECKEQ(oFac:GetWhereMax("FAC_NUMERO", "FAC_NUMERO<11"), "FAC_NUMERO=10", "... and the last within a condition")
   oFac:RECCOUNT(.T.)
   CHECKEQ({oFac:nRecno, oFac:nRecCount}, {3, 3}, "RECCOUNT places the last document third of three")
   oFac:Primero(.F.)
   CHECKEQ({oFac:FAC_NUMERO, oFac:lBOF, oFac:nRecno}, {9, .T., 1}, "Primero(.F.) goes to 9")
   AAdd(aWalk, oFac:FAC_NUMERO)
   FOR n := 1 TO 3
      oFac:Skip(1)
      AAdd(aWalk, {oFac:FAC_NUMERO, oFac:lEOF})
   NEXT
   CHECKEQ(aWalk, {9, {10, .F.}, {11, .T.}, {11, .T.}}, "Skip(1) walks 9, 10, 11 and stops at the last")
   oFac:RECCOUNT(.F.)
   CHECKEQ(oFac:nRecno, 3, "... where RECCOUNT counts it third")
   oFac:Skip(-1)
   CHECKEQ({oFac:FAC_NUMERO, oFac:lEOF, oFac:lBOF, oFac:cWhere}, {10, .F., .F., "FAC_NUMERO=10"}, "Skip(-1) goes back to 10")
   oFac:RECCOUNT(.F.)
   CHECKEQ(oFac:nRecno, 2, "... counted second, not by the prefix of its number")
   oFac:Skip(-1)
   oFac:Skip(-1)
   CHECKEQ({oFac:FAC_NUMERO, oFac:lBOF}, {9, .T.}, "Skip(-1) stops at the first")
   oFac:Primero(.T.)
   CHECKEQ({oFac:FAC_NUMERO, oFac:lEOF, oFac:nRecno}, {11, .T., 3}, "Primero(.T.) goes to the last")

   // A scope limits the walk.
   oFac := EJECUTAR("DOCMOVE", "facturas", "FAC_NUMERO", NIL, "FAC_CODCLI='C001'")
   CHECKEQ(oFac:FAC_NUMERO, 11, "the scoped document opens on its last")
   oFac:Skip(-1)
   CHECKEQ(oFac:FAC_NUMERO, 9, "Skip(-1) passes over the document out of scope")
   oFac:RECCOUNT(.T.)
   CHECKEQ({oFac:nRecno, oFac:nRecCount}, {1, 2}, "RECCOUNT counts within the scope")

   // A key of two columns, one a text holding a quote, the other a number.
   oPed := EJECUTAR("DOCMOVE", "pedidos", "PED_SERIE,PED_NUMERO")
   CHECKEQ({oPed:PED_SERIE, oPed:PED_NUMERO}, {"B  ", 7}, "two columns: the last is the last of the first column")
   oPed:Primero(.F.)
   aWalk := {{oPed:PED_SERIE, oPed:PED_NUMERO}}
   FOR n := 1 TO 3
      oPed:Skip(1)
      AAdd(aWalk, {oPed:PED_SERIE, oPed:PED_NUMERO})
   NEXT
   CHECKEQ(aWalk, {{"A'1", 7}, {"A'1", 9}, {"A'1", 10}, {"B  ", 7}}, "Skip walks column by column, each by its own type")
   CHECKEQ(oPed:lEOF, .T., "... and knows the last")
   oPed:Skip(-1)
   oPed:RECCOUNT(.T.)
   CHECKEQ({oPed:PED_NUMERO, oPed:nRecno, oPed:nRecCount}, {10, 3, 4}, "RECCOUNT counts by row values")
   CHECKEQ(oPed:GetWhereMax("PED_SERIE,PED_NUMERO", "PED_SERIE='A\'1'"), "PED_SERIE='A\'1' AND PED_NUMERO=10", "GetWhereMax of two columns")
   CHECK(File("TEMP\VXDOCENCPEDIDOS_COUNT.SQL"), "... keeps its statement's scope")
   oPed := EJECUTAR("DOCMOVE", "pedidos", "PED_SERIE,PED_NUMERO", "PED_NUMERO>0")
   CHECKEQ({oPed:PED_SERIE, oPed:PED_NUMERO}, {"B  ", 7}, "a condition of several documents opens on the last by every key column")

   // Order columns that several documents share: each is reached once, loaded by its key.
   oFac := EJECUTAR("DOCMOVE", "facturas", "FAC_NUMERO", NIL, NIL, "FAC_CODCLI")
   CHECKEQ(oFac:FAC_NUMERO, 10, "ordered by customer the last is C002's invoice")
   oFac:Primero(.F.)
   aWalk := {oFac:FAC_NUMERO}
   FOR n := 1 TO 3
      oFac:Skip(1)
      AAdd(aWalk, {oFac:FAC_NUMERO, oFac:lEOF})
   NEXT
   CHECKEQ(aWalk, {9, {11, .F.}, {10, .T.}, {10, .T.}}, "by customer the walk is 9, 11, 10, skipping none")
   oFac:RECCOUNT(.T.)
   CHECKEQ({oFac:nRecno, oFac:nRecCount}, {3, 3}, "... and counts the last third")

   // A move that the load hook refuses leaves the document, its condition and its count.
   oFac := EJECUTAR("DOCMOVE", "facturas", "FAC_NUMERO")
   oFac:RECCOUNT(.T.)
   oVx:lLoad := .F.
   oFac:lEOF := .T.
   CHECKEQ({oFac:Skip(-1), oFac:FAC_NUMERO, oFac:cWhere, oFac:nRecno, oFac:lEOF}, {.F., 11, "FAC_NUMERO=11", 3, .T.}, ;
           "Skip to a document that the load refuses moves nothing")
   CHECKEQ({oFac:Primero(.F.), oFac:FAC_NUMERO, oFac:cWhere, oFac:lBOF}, {.F., 11, "FAC_NUMERO=11", .F.}, ;
           "... nor does Primero")
   oVx:lLoad := .T.

   // A table joined to another: counted and read with the join.
   oFac := EJECUTAR("DOCMOVE", "facturas", "FAC_NUMERO", "FAC_NUMERO=10", NIL, NIL, ;
                    "INNER JOIN facturas_lin ON lin_numero=fac_numero")
   CHECKEQ({oFac:nOption, oFac:FAC_NUMERO, oFac:LIN_NUMERO}, {0, 10, 10}, "a joined table opens on the document, with the joined columns")

RETURN NIL

#include "invoices.ch"
#include "../../forms/cases/common.ch"
