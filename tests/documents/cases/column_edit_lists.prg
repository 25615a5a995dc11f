// A real invoice line's product chosen from a list with F6, as a user does: from a list browser
// (a ".LBX" definition, whose choice comes back through the column's VarPut) and from the paged
// lookup of a table; the value reaches the cell and the member and the edit moves on. A product
// left empty opens the lookup by itself; a product chosen in the line's last editable cell ends
// the line.
FUNCTION Main()
   LOCAL oFrame
   OpenInvoices()
   OPENODBC("CFGDB"):Execute("INSERT INTO VXTABLAS VALUES ('0033', 'PRODLIN', '<', '01', 'LIN_CODPRO', 'Productos de línea', 'Producto', 0)")
   LOADTABLAS(.T.)
   MemoWrit("FORMS\PRODPICK.LBX", "TITLE:=Elija un producto" + NL() + "TABLE:=PRODUCTOS" + NL() + ;
      "SELECT:=pro_codigo, pro_nombre" + NL() + "ORDER BY:=pro_codigo" + NL() + "WIDTH:=420" + NL() + "HEIGHT:=260")
   // The lookup of the lines' products answers by the line's field name.
   OPENODBC("EMPDB"):Execute("CREATE VIEW prodlin AS SELECT pro_codigo AS lin_codpro, pro_nombre FROM productos")
   MemoWrit("FORMS\PRODPAG.BRW", "TITLE:=Productos" + NL() + "TABLE:=PRODLIN" + NL() + "ORDER BY:=lin_codpro" + NL() + ;
      "LIMIT:=13" + NL() + "COL01_HEADER:=Código" + NL() + "COL01_FIELD:=lin_codpro" + NL() + ;
      "COL02_HEADER:=Nombre" + NL() + "COL02_FIELD:=pro_nombre" + NL())
   WriteInvoiceScript()
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oFac, oGrid, oBrw, oCod, oList

   // A list browser: F6 opens it on the product; Enter on a row gives it to the cell.
   oFac := OpenInvoiceWindow(oFrame, {|o| o:aCols[1]:bWhen := ".F.", o:aCols[2]:cListBox := "PRODPICK.LBX"})
   oGrid := oFac:aGrids[1]
   oBrw := oGrid:oBrw
   oCod := oGrid:aCols[2]
   TYPE("i")
   PUMP()
   KEY(39)
   PUMP()
   CHECKEQ({oGrid:nOption, oBrw:nColSel, oCod:nKeyEdit}, {1, 2, 117}, "a new line on the product, whose key is F6")
   KEY(117)
   PUMP()
   oList := oCod:oVxLbx
   IF CHECK(ValType(oList) == "O" .AND. ISWINDOW(oList:oWnd:hWnd), "F6 opens the product's list")
      CHECK(FOCUSED() == oList:oBrw:hWnd, "... which takes the focus")
      KEY(40)
      PUMP()
      KEY(13)
      PUMP()
      CHECK(!ISWINDOW(oList:oWnd:hWnd), "Enter on a row closes the list")
   ENDIF
   CHECKEQ({oBrw:aArrayData[4][2], oGrid:LIN_CODPRO, oCod:uOldValue, oBrw:nColSel}, {"P02   ", "P02   ", "P02   ", 3}, ;
           "the row's product reaches the cell and the member, and the edit moves on to the quantity")
   CHECKEQ(FOCUSED(), oBrw:hWnd, "the grid has the focus again")
   TypeCell("2")
   TypeCell("1")
   TypeCell("1")
   CHECKEQ(ATail(ServerLines(10)), "4|P02|2.00|1.00|1.00", "the line is saved with it")
   CloseInvoiceWindow(oFac)

   // The paged lookup of a table: F6 opens it, Enter on a row answers it.
   oFac := OpenInvoiceWindow(oFrame, {|o| o:aCols[1]:bWhen := ".F.", o:aCols[2]:cListBox := "PRODPAG.BRW"})
   oGrid := oFac:aGrids[1]
   oBrw := oGrid:oBrw
   oCod := oGrid:aCols[2]
   TYPE("i")
   PUMP()
   KEY(39)
   PUMP()
   oVx:oVxBrw := NIL
   LATER({|| EnterOn(3)}, 30)
   KEY(117)
   PUMP()
   CHECKEQ({oBrw:aArrayData[5][2], oGrid:LIN_CODPRO, oBrw:nColSel}, {"P03   ", "P03   ", 3}, ;
           "the lookup's product reaches the cell and the member, and the edit moves on")
   ClickButton(oGrid, "Esc")

   // A product left empty opens the lookup when the cell is left.
   TYPE("i")
   PUMP()
   KEY(39)
   PUMP()
   oGrid:Set("LIN_CODPRO", Space(6), .T.)
   oVx:oVxBrw := NIL
   LATER({|| EnterOn(1)}, 30)
   KEY(13)
   PUMP()
   KEY(13)
   PUMP()
   CHECKEQ({oBrw:aArrayData[5][2], oGrid:LIN_CODPRO, oBrw:nColSel}, {"P01   ", "P01   ", 3}, ;
           "an empty product opens the lookup and takes its choice")
   CloseInvoiceWindow(oFac)

   // The product last on the line: a row chosen from its list finishes the line, as typing it does.
   oFac := OpenInvoiceWindow(oFrame, {|o| o:aCols[1]:bWhen := ".F.", o:aCols[3]:bWhen := ".F.", ;
                                          o:aCols[4]:bWhen := ".F.", o:aCols[5]:cListBox := "PRODPICK.LBX"}, ;
                             {"LIN_ITEM", "LIN_CANTID", "LIN_PRECIO", "LIN_MONTO", "LIN_CODPRO"})
   oGrid := oFac:aGrids[1]
   oBrw := oGrid:oBrw
   TYPE("i")
   PUMP()
   KEY(39)
   PUMP()
   TypeCell("3")
   CHECKEQ({oGrid:nOption, oBrw:nColSel}, {1, 5}, "the quantity typed, the edit moves to the product, last on the line")
   KEY(117)
   PUMP()
   oList := oGrid:aCols[5]:oVxLbx
   IF CHECK(ValType(oList) == "O" .AND. ISWINDOW(oList:oWnd:hWnd), "F6 opens the product's list")
      KEY(40)
      KEY(40)
      PUMP()
      KEY(13)
      PUMP()
   ENDIF
   CHECKEQ(ATail(ServerLines(10)), "5|P03|3.00|0.00|0.00", "the chosen product ends the line: it is saved")
   CHECKEQ({oGrid:nOption, oGrid:RecCount(), oBrw:nArrayAt}, {1, 6, 6}, "... and the next line starts")
   CloseInvoiceWindow(oFac)
RETURN NIL

// Enter on the nth row of the paged lookup, once it shows.
FUNCTION EnterOn(nRow)
   LOCAL n
   IF ValType(oVx:oVxBrw) != "O" .OR. oVx:oVxBrw:oDlg == NIL .OR. !ISWINDOW(oVx:oVxBrw:oDlg:hWnd)
      LATER({|| EnterOn(nRow)}, 30)
      RETURN NIL
   ENDIF
   PUMP()
   FOR n := 2 TO nRow
      KEY(40)
   NEXT
   KEY(13)
RETURN NIL

#include "lines_window.ch"
#include "invoices.ch"
#include "../../forms/cases/common.ch"

FUNCTION NL()
RETURN Chr(13) + Chr(10)
