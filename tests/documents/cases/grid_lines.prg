// The line grid of the sales invoices, before it has a window: its members made from the line
// table, the button rows, the key condition of a line, the lines of a document read in order and
// kept row for row with the rows read again, and the keys that work on its lines.
FUNCTION Main()
   LOCAL oHead, oGrid, a, aItems, cWhere, n
   OpenInvoices()
   // The document whose lines the grid holds: its key member and its state.
   oHead := TPublic():New()
   oHead:FAC_NUMERO := 10
   oHead:nOption := 3
   oHead:cVarName := "oFactura"

   // A grid publishes itself as oGrid (a private of that name included).
   CHECKEQ(TDOCGRID():New(oHead, "facturas_lin", "FAC_NUMERO", "LIN_NUMERO", , , "ORDER BY LIN_ITEM DESC"):cOrderBy, ;
           " ORDER BY LIN_ITEM DESC", "an ORDER BY clause only gets a leading blank")
   oGrid := TDOCGRID():New(oHead, "facturas_lin", "FAC_NUMERO", "LIN_NUMERO", , , "LIN_ITEM")
   CHECKEQ({oGrid:cTable, oGrid:cSql, oGrid:aFieldGrid}, ;
           {"FACTURAS_LIN", "SELECT * FROM FACTURAS_LIN", {"LIN_NUMERO", "LIN_ITEM", "LIN_CODPRO", "LIN_CANTID", "LIN_PRECIO", "LIN_MONTO"}}, ;
           "the grid takes the line table's fields in order")
   CHECKEQ({ValType(oGrid:LIN_CODPRO), Len(oGrid:LIN_CODPRO), oGrid:LIN_ITEM_, oGrid:cFieldChar}, {"C", 6, 0, " LIN_CODPRO"}, ;
           "each field is a member and its loaded twin, empty; the text fields are listed")
   CHECKEQ({oGrid:lInc, oGrid:lMod, oGrid:lEli, oGrid:lCon, oGrid:nOption}, {.T., .T., .T., .T., 0}, "the rights of the table, and browse state")
   CHECKEQ(oGrid:cOrderBy, " ORDER BY  LIN_ITEM", "a bare order field becomes an ORDER BY clause")
   aItems := {}
   AEval(oGrid:aBtn, {|a| AAdd(aItems, AllTrim(a[6]) + "/" + AllTrim(a[7]))})
   CHECKEQ(aItems, {"Inc/1773", "Con/1786", "Mod/1777", "Eli/1788", "Bus/", ">>/", "Sub/", "Baj/", "<</", "</", ">/", ">>/", "Gra/1771"}, ;
           "the default button rows with their letters and chords")

   // The key condition.
   oGrid:Prepare()
   CHECKEQ(oGrid:LIN_NUMERO, 10, "Prepare copies the header's key into the link field")
   CHECKEQ(oGrid:GetWhere("LIN_NUMERO+LIN_ITEM"), oGrid:GetWhere("LIN_NUMERO,LIN_ITEM"), "a list joined by + is the list joined by ,")
   CHECKEQ(oGrid:GetWhere("LIN_NUMERO,lin_numero"), "LIN_NUMERO=10", "a field named twice is used once")
   oGrid:LIN_CODPRO := "P0123456789"
   CHECKEQ(oGrid:GetWhere("LIN_CODPRO"), "LIN_CODPRO='P01234'", "a text value longer than its field is cut to its width")
   oGrid:cPrimary := "LIN_NUMERO,LIN_ITEM"
   oGrid:cItem := "LIN_ITEM"
   oGrid:LIN_ITEM := 2
   CHECKEQ(oGrid:GetWhere(NIL, .T.), "LIN_NUMERO=10 AND LIN_ITEM=2", "the key with the item, each field once")
   oGrid:cScope := "LIN_CANTID>0"
   CHECKEQ(oGrid:GetWhere("LIN_NUMERO"), "LIN_NUMERO=10 AND LIN_CANTID>0", "the scope joins every key condition")
   oGrid:cScope := ""

   // The lines of document 10, in item order, and each row read kept with its line.
   oGrid:NewJob(0)
   CHECKEQ({oGrid:RecCount(), Len(oGrid:aDataQuery), oGrid:nOption}, {3, 3, 0}, "document 10 shows its three lines, browsing")
   aItems := {}
   AEval(oGrid:aDataQuery, {|a| AAdd(aItems, a[2])})
   CHECKEQ(aItems, {1, 2, 3}, "in item order")
   CHECK("WHERE LIN_NUMERO=10" $ oGrid:cSqlDataQuery, "the query of the lines names the document")
   oGrid:Goto(2)
   CHECKEQ({oGrid:LIN_ITEM, AllTrim(oGrid:LIN_CODPRO), oGrid:LIN_ITEM_}, {2, "P01", 2}, "moving to a row loads its members and twins")
   // Reading the lines again in another order leaves every row read at its line's place.
   oGrid:cOrderBy := " ORDER BY LIN_ITEM DESC"
   oGrid:cSqlDataQuery := "SELECT * FROM FACTURAS_LIN WHERE LIN_NUMERO=10 ORDER BY LIN_ITEM DESC"
   CHECK(oGrid:Open(), "a line opens")
   aItems := {}
   AEval(oGrid:aDataQuery, {|a| AAdd(aItems, a[2])})
   CHECKEQ({oGrid:nOption, oGrid:LIN_ITEM, aItems, oGrid:cWhere}, {3, 2, {1, 2, 3}, "LIN_NUMERO=10 AND LIN_ITEM=2"}, ;
           "the opened line is the one shown, whatever order the lines are read again in")
   // Leaving a modified line puts its members back as read.
   oGrid:LIN_CANTID := 99
   oGrid:lEdit := .T.
   CHECK(oGrid:Cancel(.T.), "the Cancelar button cancels the line")
   CHECKEQ({oGrid:nOption, oGrid:LIN_CANTID, oGrid:LIN_CANTID_}, {0, 2, 2}, "the line's members are those read again")
   oGrid:cOrderBy := " ORDER BY LIN_ITEM"

   // A document without lines: in modify a new line is offered at once; in browse one empty
   // row, not in edit.
   oHead:FAC_NUMERO := 12
   oGrid:NewJob(3)
   CHECKEQ({oGrid:RecCount(), oGrid:nOption, Len(oGrid:aDataQuery), oGrid:LIN_ITEM}, {1, 1, 0, " "}, ;
           "modifying a document without lines offers a new line")
   oHead:nOption := 0
   oGrid:NewJob(0)
   CHECKEQ({oGrid:RecCount(), oGrid:nOption, oGrid:lEdit}, {1, 0, .F.}, "browsing it shows one empty row, not in edit")
   oHead:nOption := 3
   oGrid:lInc := .F.
   oGrid:NewJob(3)
   CHECKEQ({oGrid:RecCount(), oGrid:nOption}, {1, 0}, "without the right to include lines no line starts by itself")
   oGrid:lInc := .T.

   // A line that exists already cannot be included again.
   oHead:FAC_NUMERO := 10
   oGrid:Prepare()
   oGrid:LIN_ITEM := 2
   oGrid:nOption := 1
   BOXANSWER(1, 0)
   CHECK(!oGrid:ChkRecord(), "an existing line key is refused while including")
   CHECK("ya Existe" $ LASTBOX()[1] .AND. "LIN_ITEM=2" $ LASTBOX()[1], "and the box names the key")
   oGrid:LIN_ITEM := 7
   CHECK(oGrid:ChkRecord(), "a new key passes")

   // With no item and no key column the key names one line by the values it was loaded with.
   oGrid:cItem := ""
   oGrid:cPrimary := "LIN_NUMERO "
   oGrid:NewJob(0)
   oGrid:Goto(3)
   cWhere := oGrid:GetWhere()
   CHECK("LIN_NUMERO=10" $ cWhere .AND. "LIN_ITEM=3" $ cWhere .AND. "LIN_CODPRO='P03'" $ cWhere, "the link alone is completed by the row's values")
   CHECKEQ(COUNT("FACTURAS_LIN", cWhere), 1, "and names exactly one line")
   CHECKEQ(oGrid:GetWhere("LIN_NUMERO"), "LIN_NUMERO=10", "an explicit list stays as asked")
   oGrid:cItem := "LIN_ITEM"
   oGrid:cPrimary := "LIN_NUMERO,LIN_ITEM"

   // Keys: I, a Ctrl+I chord, a late chord key, and nothing while the document browses.
   oGrid:NewJob(0)
   n := oGrid:RecCount()
   oHead:nOption := 0
   CHECK(oGrid:RunKey(Asc("I")) == NIL .AND. oGrid:RecCount() == n, "while both browse the grid's keys do nothing")
   oHead:nOption := 3
   oGrid:RunKey(Asc("i"))
   CHECKEQ({oGrid:RecCount(), oGrid:nOption}, {n + 1, 1}, "I includes a line")
   oGrid:NewJob(0)
   oGrid:RunKey(17)
   oGrid:RunKey(73)
   CHECKEQ({oGrid:RecCount(), oGrid:nOption, oGrid:cKey}, {n + 1, 1, ""}, "Ctrl then I within a second runs the Incluir button")
   oGrid:NewJob(0)
   oGrid:RunKey(17)
   oGrid:nTime := oGrid:nTime - 1.5
   oGrid:RunKey(73)
   CHECKEQ({oGrid:RecCount(), oGrid:nOption, oGrid:cKey}, {n, 0, ""}, "a key a second late only ends the chord")
   oGrid:lInc := .F.
   oGrid:RunKey(17)
   oGrid:RunKey(73)
   oGrid:RunKey(Asc("I"))
   CHECKEQ({oGrid:RecCount(), oGrid:nOption}, {n, 0}, "without the include right neither the chord nor I adds a line")
   oGrid:lInc := .T.
   oGrid:lMod := .F.
   oGrid:RunKey(Asc("M"))
   CHECKEQ(oGrid:nOption, 0, "M opens no line without the right to modify")
   oGrid:lMod := .T.
   oGrid:Goto(1)
   oGrid:RunKey(Asc("m"))
   CHECKEQ({oGrid:nOption, oGrid:LIN_ITEM}, {3, 1}, "M opens the current line")
   CHECKEQ(oGrid:RunKey(121), .T., "F10 shows no box")
RETURN NIL

#include "invoices.ch"
#include "../../forms/cases/common.ch"
