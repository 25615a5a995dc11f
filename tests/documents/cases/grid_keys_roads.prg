// The roads of a real key into a real invoice's line grid, each key pressed as a user does: a key
// comes as a key-down and then as its character, and the grid must act on it once. A chord whose
// Ctrl was let go before its letter opens or starts a line and types nothing into it; a typed "x"
// is a letter, not F9, while a real F9 saves; S and N on a flag toggle it without a text editor,
// and Enter saves what is shown; late chord keys do nothing; cancelling a new line or leaving a
// modified one by moving keeps the rows read in step, so that E deletes the line shown; F6 while
// browsing opens no list; a flag's validation is given the new value; the footer counts the line
// that starts by itself; in find the grid's keys and buttons change no lines; and a line that can
// no longer be read leaves the browse buttons.
FUNCTION Main()
   LOCAL oFrame
   OpenInvoices()
   OPENODBC("EMPDB"):Execute("ALTER TABLE facturas_lin ADD lin_urgent TINYINT(1) NOT NULL DEFAULT 0")
   MemoWrit("FORMS\PRODPICK.LBX", "TITLE:=Elija un producto" + Chr(13) + Chr(10) + "TABLE:=PRODUCTOS" + Chr(13) + Chr(10) + ;
      "SELECT:=pro_codigo, pro_nombre" + Chr(13) + Chr(10) + "ORDER BY:=pro_codigo")
   WriteInvoiceScript()
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Chords(oFrame), Moves(oFrame), FindState(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION SetUp(oGrid)
   oGrid:lBtnBrow := .F.
   oGrid:oHead:cPreSave := "PRESAVE"
   oGrid:aCols[1]:bWhen := ".F."
   oGrid:aCols[2]:cListBox := "PRODPICK.LBX"
   // The flag's validation sees the value it is given.
   oGrid:aCols[4]:bValid := {|l| oVx:uSeen := l, .T.}
   oGrid:aCols[1]:lItems := .T.
   oGrid:nMaxItems := 20
RETURN NIL

// Invoice 10's lines on the server: "item|product|quantity" each.
FUNCTION Lines10()
RETURN ServerRows("SELECT lin_item, lin_codpro, lin_cantid FROM facturas_lin WHERE lin_numero=10 ORDER BY lin_item")

// No cell holds an open editor.
FUNCTION NoEditor(oBrw)
RETURN AScan(oBrw:aCols, {|o| ValType(o:oEditGet) == "O"}) == 0

FUNCTION Chords(oFrame)
   LOCAL oFac, oGrid, oBrw
   oFac := OpenInvoiceWindow(oFrame, {|o| SetUp(o)}, {"LIN_ITEM", "LIN_CODPRO", "LIN_CANTID", "LIN_URGENT"})
   oGrid := oFac:aGrids[1]
   oBrw := oGrid:oBrw

   // Ctrl let go, then M within the second: the line opens, and its cells hold no "m". (The item
   // is editable here, so that a letter would open its cell.)
   oGrid:aCols[1]:bWhen := ".T."
   oGrid:Goto(2)
   KEY(17)
   KEY(77)
   PUMP()
   CHECKEQ({oGrid:nOption, oGrid:nLineGet, NoEditor(oBrw), oBrw:aArrayData[2][2]}, {3, 2, .T., "P01   "}, ;
           "Ctrl, then M, opens the line and types nothing into it")
   ClickButton(oGrid, "Esc")
   // Ctrl let go, then I: a new line whose cells hold no "i".
   KEY(17)
   KEY(73)
   PUMP()
   CHECKEQ({oGrid:nOption, oGrid:RecCount(), NoEditor(oBrw), "i" $ Lower(oBrw:aArrayData[4][2])}, {1, 4, .T., .F.}, ;
           "Ctrl, then I, starts a line and types nothing into it")
   // Cancelar leaves it and the rows read stay those shown: E deletes the line it names.
   ClickButton(oGrid, "Esc")
   oGrid:aCols[1]:bWhen := ".F."
   CHECKEQ({oGrid:RecCount(), Len(oGrid:aDataQuery)}, {3, 3}, "Cancelar leaves the new line and keeps every row read")
   oGrid:Goto(3)
   BOXANSWER(6)
   TYPE("e")
   PUMP()
   CHECK("3" $ LASTBOX()[1], "E asks about line 3: " + LASTBOX()[1])
   CHECKEQ({ServerLines(10), oGrid:RecCount()}, {{"1|P02|3.00|0.25|0.75", "2|P01|2.00|0.50|1.00"}, 2}, "... and deletes that one")

   // Late chord keys only end the chord: no line starts, no question is asked.
   KEY(17)
   Pause(1.2)
   KEY(69)
   KEY(17)
   Pause(1.2)
   KEY(77)
   PUMP()
   CHECKEQ({oGrid:nOption, oGrid:RecCount(), Len(ServerLines(10)), NoEditor(oBrw)}, {0, 2, 2, .T.}, ;
           "E and M a second after Ctrl do nothing")

   // F6 on a browsing line opens no list and posts nothing.
   KEY(39)
   PUMP()
   KEY(117)
   PUMP()
   CHECKEQ({ValType(oGrid:aCols[2]:oVxLbx), oGrid:nOption}, {"U", 0}, "F6 while the lines browse opens no list")
   KEY(37)
   PUMP()

   // S and N toggle a flag, opening no text editor; Enter then saves the value shown.
   oGrid:Goto(1)
   TYPE("m")
   PUMP()
   KEY(39)
   KEY(39)
   KEY(39)
   PUMP()
   CHECKEQ(oBrw:nColSel, 4, "on the urgent flag of line 1")
   KEY(78)
   PUMP()
   CHECKEQ({oBrw:aArrayData[1][4], NoEditor(oBrw), oVx:uSeen}, {.T., .T., .T.}, ;
           "N toggles the flag on, opens no editor, and the validation is given the new value")
   KEY(83)
   KEY(83)
   PUMP()
   CHECKEQ({oBrw:aArrayData[1][4], NoEditor(oBrw)}, {.T., .T.}, "S twice toggles it off and on again")
   KEY(13)
   PUMP()
   CHECKEQ({oGrid:nOption, ServerRows("SELECT lin_urgent FROM facturas_lin WHERE lin_numero=10 AND lin_item=1")}, ;
           {0, {".T."}}, "Enter saves the flag shown")
   // A chord on the flag is the chord's: Ctrl and C cancel the line, the flag back as it was read.
   TYPE("m")
   PUMP()
   KEY(39)
   KEY(39)
   KEY(39)
   KEY(78)
   PUMP()
   KEY(17)
   KEY(67)
   PUMP()
   CHECKEQ({oGrid:nOption, oBrw:aArrayData[1][4], NoEditor(oBrw), ServerRows("SELECT lin_urgent FROM facturas_lin WHERE lin_numero=10 AND lin_item=1")}, ;
           {0, .T., .T., {".T."}}, "Ctrl and C on the flag cancel the line, which keeps the flag read")

   // A typed x is a letter: it saves nothing. A real F9 on the grid saves the document.
   TYPE("x")
   PUMP()
   CHECKEQ({oVx:nSaves, oFac:nOption}, {0, 3}, "an x typed on the grid is not F9")
   CHECKEQ(FOCUSED(), oBrw:hWnd, "the grid has the focus")
   KEY(120)
   PUMP()
   CHECKEQ({oVx:nSaves, oFac:nOption}, {1, 0}, "a real F9 on the grid saves the document being modified")
   CloseInvoiceWindow(oFac)
RETURN NIL

FUNCTION Moves(oFrame)
   LOCAL oFac, oGrid, oBrw
   oFac := OpenInvoiceWindow(oFrame, {|o| SetUp(o)}, {"LIN_ITEM", "LIN_CODPRO", "LIN_CANTID", "LIN_URGENT"})
   oGrid := oFac:aGrids[1]
   oBrw := oGrid:oBrw

   // Leaving a modified line by moving: its cells come back, and the members follow the row moved to.
   oGrid:Goto(2)
   TYPE("m")
   PUMP()
   KEY(39)
   KEY(39)
   PUMP()
   TYPE("7")
   PUMP()
   KEY(27)
   PUMP()
   KEY(38)
   PUMP()
   CHECKEQ({oGrid:nOption, oBrw:nArrayAt, oBrw:aArrayData[2][3], oGrid:LIN_ITEM, oGrid:LIN_CODPRO}, {0, 1, 2, 1, "P02   "}, ;
           "moving off a modified line puts it back, and the members are the current line's")
   // A new line left by moving: the rows read stay those shown.
   TYPE("i")
   PUMP()
   KEY(38)
   PUMP()
   CHECKEQ({oGrid:nOption, oGrid:RecCount(), Len(oGrid:aDataQuery)}, {0, 2, 2}, "moving off a new line leaves it, every row read kept")

   // A line saved starts the next by itself, and the footer counts it.
   TYPE("i")
   PUMP()
   KEY(39)
   PUMP()
   TypeCell("P03")
   TypeCell("4")
   KEY(9)
   PUMP()
   CHECKEQ({oGrid:nOption, oGrid:RecCount(), ATail(Lines10())}, {1, 4, "3|P03|4.00"}, "the line is saved and the next starts")
   CHECKEQ(oBrw:aCols[1]:cFooter, "Items:4/20", "the footer counts the line that started by itself")
   ClickButton(oGrid, "Esc")
   CHECKEQ(oBrw:aCols[1]:cFooter, "Items:3/20", "... and no longer once it is left")

   // A line that can no longer be read does not open, and the browse buttons come back.
   OPENODBC("EMPDB"):Execute("DELETE FROM facturas_lin WHERE lin_numero=10")
   TYPE("m")
   PUMP()
   CHECKEQ({oGrid:nOption, ShownButtons(oGrid)}, {0, {"Inc", "Con", "Mod", "Eli", "Bus"}}, ;
           "a line that cannot be read is not opened, and the browse buttons show")
   CloseInvoiceWindow(oFac)
RETURN NIL

// While the document is in find, the grid's letters, chords and buttons change no lines.
FUNCTION FindState(oFrame)
   LOCAL oFac, oGrid, oBrw, aShown
   OPENODBC("EMPDB"):Execute("INSERT INTO facturas_lin (lin_numero, lin_item, lin_codpro, lin_cantid) VALUES (10, 1, 'P01', 1)")
   oFac := OpenInvoiceWindow(oFrame, {|o| SetUp(o)}, {"LIN_ITEM", "LIN_CODPRO", "LIN_CANTID", "LIN_URGENT"})
   oGrid := oFac:aGrids[1]
   oBrw := oGrid:oBrw
   oFac:Find()
   PUMP()
   oBrw:SetFocus()
   PUMP()
   aShown := ShownButtons(oGrid)
   CHECKEQ({FOCUSED(), oFac:nOption, oGrid:nOption, oGrid:lEdit, oGrid:RecCount()}, {oBrw:hWnd, 5, 0, .T., 1}, "the grid of a document in find has the focus, its one empty row in edit")
   CHECK(AScan(aShown, "Inc") == 0 .AND. AScan(aShown, "Mod") == 0 .AND. AScan(aShown, "Eli") == 0, ;
         "in find the buttons that change lines are hidden")
   TYPE("i")
   PUMP()
   KEY(17)
   KEY(73)
   PUMP()
   KEY(13)
   PUMP()
   CHECKEQ({oGrid:nOption, Lines10()}, {0, {"1|P01|1.00"}}, "I and Ctrl+I in find write no line")
   CloseInvoiceWindow(oFac)
RETURN NIL

#include "lines_window.ch"
#include "invoices.ch"
#include "../../forms/cases/common.ch"
