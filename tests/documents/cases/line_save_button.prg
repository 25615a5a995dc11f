// The grid's Salvar, by its chord and by a click, on a line opened for modification with real
// keys: Ctrl then G saves the line in edit (its chord runs with the selected column's validation
// off, and the save validates every column all the same); a click on Salvar saves too, and
// BtnSave answers what happened: false when a column refuses or the server refuses the row.
FUNCTION Main()
   LOCAL oFrame
   OpenInvoices()
   WriteInvoiceScript()
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oFac, oGrid, oBrw
   oFac := OpenInvoiceWindow(oFrame, {|o| o:lBtnBrow := .F., o:aCols[1]:bWhen := ".F.", ;
                                         o:aCols[3]:bValid := {|n| n > 0}})
   oGrid := oFac:aGrids[1]
   oBrw := oGrid:oBrw

   // Ctrl+G on a line opened by M, its product retyped.
   oGrid:Goto(2)
   TYPE("m")
   PUMP()
   KEY(39)
   PUMP()
   TypeCell("P03")
   CHECKEQ({oGrid:nOption, oBrw:nColSel, AScan(ShownButtons(oGrid), "Gra") > 0}, {3, 3, .T.}, ;
           "M opens line 2, its product retyped, Salvar shown")
   KEY(17)
   KEY(71)
   PUMP()
   CHECKEQ({oGrid:nOption, ServerLines(10)[2]}, {0, "2|P03|2.00|0.50|1.00"}, "Ctrl then G saves the line in edit")
   CHECKEQ(oGrid:aCols[oBrw:nColSel]:lValid, .T., "... and gives the column its validation back")

   // A click on Salvar saves a line; BtnSave answers true.
   oGrid:Goto(3)
   TYPE("m")
   PUMP()
   KEY(39)
   PUMP()
   TypeCell("P02")
   CHECK(ClickButton(oGrid, "Gra"), "a click on Salvar")
   CHECKEQ({oGrid:nOption, ServerLines(10)[3]}, {0, "3|P02|1.00|0.10|0.10"}, "... saves the line in edit")

   // A column that refuses: Salvar saves nothing and answers false.
   oGrid:Goto(1)
   TYPE("m")
   PUMP()
   oGrid:LIN_CANTID := 0
   CHECKEQ(oGrid:BtnSave(), .F., "BtnSave with a column that refuses answers false")
   CHECKEQ({oGrid:nOption, ServerLines(10)[1]}, {3, "1|P02|3.00|0.25|0.75"}, "... the line stays in edit, unsaved")
   oGrid:LIN_CANTID := 3

   // The server refuses the row: false too.
   OPENODBC("EMPDB"):Execute("ALTER TABLE facturas_lin ADD CONSTRAINT producto_conocido CHECK (lin_codpro <> 'P09')")
   oGrid:LIN_CODPRO := "P09   "
   BOXANSWER(1)
   CHECKEQ(oGrid:BtnSave(), .F., "BtnSave of a row the server refuses answers false")
   CHECKEQ({oGrid:nOption, ServerLines(10)[1]}, {3, "1|P02|3.00|0.25|0.75"}, "... and the line stays in edit")
   oGrid:LIN_CODPRO := "P01   "
   CHECKEQ(oGrid:BtnSave(), .T., "BtnSave of a line that is written answers true")
   CHECKEQ({oGrid:nOption, ServerLines(10)[1]}, {0, "1|P01|3.00|0.25|0.75"}, "... the line written")
   CHECKEQ(oGrid:BtnSave(), .T., "BtnSave while the grid browses saves nothing and answers true")
   CloseInvoiceWindow(oFac)
RETURN NIL

#include "lines_window.ch"
#include "invoices.ch"
#include "../../forms/cases/common.ch"
