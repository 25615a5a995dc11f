// The grid's columns on invoice 10's lines, before any window: a field the table lacks, defaults
// as values and blocks, CTOITEM, pictures, searching with its prefix shortening, a row sum that
// gives the edited line its members back, and validation: an empty value refused silently, a
// validation that answers no logical, a message shown once, a retry (lTry), a date that is no
// date, and a when that yields NIL.
FUNCTION Main()
   LOCAL oDoc, oGrid, oCod, oCan, oMon, oCol, nSum, oFec

   OpenInvoices()
   WriteScript("DOCFAC", {"FUNCTION Main(cWhere)", ;
      "   LOCAL oDoc := DOCENC('Factura', 'oFact', '')", ;
      "   oDoc:SetTable('facturas', 'FAC_NUMERO', cWhere)", ;
      "RETURN oDoc"})
   WriteScript("XSCGMSGERR", {"FUNCTION Main(oBrw, cText, cTitle)", "   AAdd(oVx:aMsg, cText)", "RETURN .T."})
   oVx:aMsg := {}

   oDoc := EJECUTAR("DOCFAC", "FAC_NUMERO=10")
   oGrid := oDoc:GridEdit("facturas_lin", "FAC_NUMERO", "LIN_NUMERO")
   oGrid:cItem := "LIN_ITEM"
   oCod := oGrid:AddCol("LIN_CODPRO")
   oCan := oGrid:AddCol("LIN_CANTID")
   oMon := oGrid:AddCol("LIN_MONTO")

   // Creation: the field's type and alignment, a prefix names a field, a field the table lacks is told.
   CHECKEQ({oCod:cField, oCod:cType, oCod:nDataStrAlign, oCan:cType, oCan:nDataStrAlign, oCan:nHeadStrAlign, oCod:cTitle}, ;
           {"LIN_CODPRO", "C", 0, "N", 1, 1, "LIN_CODPRO"}, "a column takes its field's type and alignment")
   CHECKEQ({oCod:nWidth, oCod:nEditType, oCod:nPos, oMon:nPos, Eval(oCod:bValid), Eval(oCod:bWhen)}, {100, 1, 1, 3, .T., .T.}, ;
           "... and the defaults of a new column")
   BOXANSWER(1)
   oCol := oGrid:AddCol("LIN_NOHAY")
   CHECK("Campo LIN_NOHAY no Existe" $ LASTBOX()[1], "a field the line table lacks is told")
   CHECKEQ(oCol:ClassName(), "TDOCGRIDCOL", "... and the column is made all the same")
   oGrid:aCols := {oCod, oCan, oMon}

   // Defaults: none, a value, a block given the value the line would take.
   CHECKEQ(oCan:GetDefault(7), 7, "no default keeps the value")
   oCan:uDefault := 1
   CHECKEQ(oCan:GetDefault(7), 1, "a default value")
   oCan:uDefault := {|n| n * 2}
   CHECKEQ(oCan:GetDefault(7), 14, "a default block gets the value")
   CHECKEQ({CTOITEM(NIL), CTOITEM({|| {1, 2}}), CTOITEM({"A"})}, {{}, {1, 2}, {"A"}}, "CTOITEM")

   // Invoice 10's three lines, as the grid shows them.
   oGrid:aData := {{"P02   ", 3, 0.75}, {"P01   ", 2, 1}, {"P03   ", 1, 0.10}}
   oCod:nCol := 1
   oCan:nCol := 2
   oMon:nCol := 3

   // Pictures: a numeric column without one takes its field's.
   CHECKEQ(oCan:BuildPicture(), FIELDPICTURE("FACTURAS_LIN", "LIN_CANTID", .T.), "a numeric column takes its field's picture")
   CHECKEQ(oCan:cPicture, oCan:cSayPicture, "... as its edit picture too")
   oCod:cPicture := "@!"
   CHECKEQ(oCod:BuildPicture(), "@!", "a given picture is the display one")

   // Searching: a prefix, then a text inside, then shorter and shorter prefixes.
   CHECKEQ({oCod:Find("P03"), oCod:uValueFind}, {.T., "P03"}, "a text found")
   CHECKEQ({oCod:Find("P0"), oCod:uValueFind}, {.T., "P0"}, "a prefix found")
   CHECKEQ({oCod:Find("P09X"), oCod:uValueFind}, {.T., "P0"}, "a text no cell holds finds its longest matching prefix")
   CHECKEQ({oCod:Find("P09X", .T.), oCod:uValueFind}, {.F., "P09X"}, "... but the next match never shortens it")
   CHECKEQ(oCod:Find(""), .F., "an empty text finds nothing")
   CHECKEQ(oCan:Find(2), .T., "a number equal to a cell")
   CHECKEQ(oCan:Find(99), .F., "... and one no cell holds")

   // A row sum sets the members to each row in turn, and gives the edited line its own back.
   oGrid:LIN_CANTID := 42
   oGrid:LIN_CODPRO := "XYZ"
   nSum := oCan:CalCuleRow({|| oGrid:LIN_CANTID})
   CHECKEQ(nSum, 6, "a row sum over the lines")
   CHECKEQ({oGrid:LIN_CANTID, oGrid:LIN_CODPRO}, {42, "XYZ"}, "... and the members hold the edited line again")

   // Validation.
   oGrid:nOption := 1
   oCod:lEmpty := .F.
   CHECKEQ(oCod:Valid("      "), .F., "a column without lEmpty refuses an empty value")
   CHECKEQ(Len(oVx:aMsg), 0, "... silently")
   oCod:lEmpty := .T.
   oCod:bValid := {|| "no"}
   BOXANSWER(1)
   CHECKEQ(oCod:Valid("P01"), .F., "a validation that answers no logical refuses")
   CHECK("Error en Validación en Campo LIN_CODPRO" $ LASTBOX()[1], "... and says in which field")
   oCod:bValid := {|| oGrid:LIN_CODPRO = "P"}
   oCod:cMsgValid := "Producto no válido"
   CHECKEQ(oCod:Valid("Q01"), .F., "a refused value")
   CHECKEQ(oVx:aMsg, {"Producto no válido"}, "... shows the column's message")
   CHECKEQ({oCod:Valid("P02"), oCod:lRunValid, oGrid:LIN_CODPRO, oCod:uValue}, {.T., .T., "P02", "P02"}, ;
           "an accepted value goes into the member")
   CHECKEQ(Len(oVx:aMsg), 1, "... without a message")
   oCod:bValid := "oGrid:LIN_CODPRO = 'P'"
   CHECKEQ(oCod:Valid("P01"), .T., "a validation given as text is compiled")
   oVx:nTries := 0
   oCod:bValid := {|| TryOnce(oCod)}
   CHECKEQ({oCod:Valid("P01"), oVx:nTries}, {.T., 2}, "a validation that sets lTry runs again")
   oCod:bValid := {|| .T.}
   oCod:lValid := .F.
   CHECKEQ({oCod:Valid("P01"), oCod:lRunValid}, {.F., .F.}, "validation switched off refuses")
   oCod:lValid := .T.

   // A date column: a text that reads as no date is refused, letters too; blanks are the empty date.
   oFec := oDoc:GridEdit("facturas", "FAC_NUMERO", "FAC_NUMERO"):AddCol("FAC_FECHA")
   oFec:oGrid:nOption := 1
   oVx:aMsg := {}
   CHECKEQ({oFec:Valid("abc"), oFec:Valid("99/99/9999")}, {.F., .F.}, "a text of letters, or of digits that make no date, is no date")
   CHECKEQ(oVx:aMsg, {"Fecha Inválida", "Fecha Inválida"}, "... and each says so")
   CHECKEQ({oFec:Valid(DToC(SToD("19901209"))), oFec:oGrid:FAC_FECHA}, {.T., SToD("19901209")}, "a date typed as text is the date")
   CHECKEQ({oFec:Valid(DToC(SToD(""))), oFec:oGrid:FAC_FECHA, Len(oVx:aMsg)}, {.T., SToD(""), 2}, ;
           "an empty date's text is the empty date, without a message")

   // A when that yields NIL does not let the cell edit, the column's or the grid's.
   oCod:bWhen := {|| NIL}
   CHECKEQ(oCod:When(), .F., "a column's when that yields NIL")
   oCod:bWhen := {|| .T.}
   CHECKEQ(oCod:When(), .T., "... and one that yields true")
   oGrid:bWhen := {|| NIL}
   CHECKEQ(oCod:When(), .F., "a grid's when that yields NIL")
   oGrid:bWhen := NIL
RETURN NIL

FUNCTION TryOnce(oCol)
   oVx:nTries := oVx:nTries + 1
   oCol:lTry := oVx:nTries == 1
RETURN .T.

#include "invoices.ch"
#include "../../forms/cases/common.ch"
