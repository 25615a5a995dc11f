// The demo's Buscar, Filtrar and Filtrar según Valores Comunes, pressed on the bar of a browse of
// rows: the dialogs they show are answered as a user does, and the grid shows what they found.
FUNCTION Main()
   LOCAL oFrame
   OpenCompany()
   // The demo's scripts, in the installation's code page as the demo's set-up writes them.
   AEval({"BRWSETFIND", "BRWSETFILTER", "BRWSETOPTIONS"}, ;
         {|c| HB_RUN("iconv -f UTF-8 -t WINDOWS-1252 -o SCRIPT/" + c + ".SCR " + GetEnv("INCLUDE") + "/../SCRIPT/" + c + ".SCR")})
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise()
   LOCAL oRdd, oBrw, aBar, aAll

   oRdd := TRddArray():New({{"C001", "Acme", 10}, {"C002", "O'Brien", 20}, {"C003", "ACME Sur", 30}, {"C004", "Brisa", 20}}, ;
                           "Clientes")
   oBrw := oRdd:WBrowse(, , , .T.)
   PUMP()
   aBar := oRdd:oWnd:oBar:aButtons
   aAll := oBrw:aArrayData

   // Buscar: from the row after the current one, any column, capitals or not; then round from the top.
   Answer("acme")
   Press(aBar[1])
   CHECKEQ(oBrw:nArrayAt, 3, "Buscar goes to the next row that holds the text")
   Answer()
   Press(aBar[1])
   CHECKEQ(oBrw:nArrayAt, 1, "the text is offered again, and the search goes round from the first row")
   BOXANSWER(1)
   Answer("nadie")
   Press(aBar[1])
   CHECKEQ({oBrw:nArrayAt, LASTBOX()[1]}, {1, 'No se encontró "nadie"'}, "a text no row holds is said so, the row stays")

   // Filtrar: only the rows that hold the text; an empty text brings every row back.
   Answer("ACME", "filter_dialog.png")
   Press(aBar[2])
   CHECKEQ(Rows(oBrw), {"C001", "C003"}, "Filtrar keeps the rows that hold the text")
   SCREENSHOT(oRdd:oWnd:hWnd, "grid_filtered.png")
   Answer(Space(40))
   Press(aBar[2])
   CHECKEQ({Rows(oBrw), oBrw:aArrayData == aAll}, {{"C001", "C002", "C003", "C004"}, .T.}, "an empty filter shows every row again")

   // Valores comunes: the current column's values, each once; the one chosen filters, (Todos) undoes it.
   oBrw:nColSel := 3
   oBrw:nArrayAt := 2
   Choose("20")
   Press(aBar[3])
   CHECKEQ(oVx:aChoice[1], "Valores de COL03", "the list names the column")
   CHECKEQ(oVx:aChoice[2], {"(Todos)", "10", "20", "30"}, "each value once, in order, after (Todos)")
   CHECKEQ(Rows(oBrw), {"C002", "C004"}, "the value chosen filters the rows")
   Choose("(Todos)")
   Press(aBar[3])
   CHECKEQ(oVx:aChoice[2], {"(Todos)", "10", "20", "30"}, "the values come from every row while a filter is on")
   CHECKEQ(Len(oBrw:aArrayData), 4, "(Todos) shows every row again")
   oRdd:oWnd:End()
   PUMP()
RETURN NIL

// Clicks a bar button and lets its dialog run.
FUNCTION Press(oBtn)
   CLICK(oBtn:hWnd, 10, 10)
   PUMP()
RETURN NIL

// The next text dialog gets cText typed over its field (none: as it is) and is accepted; cShot
// names its screenshot. (What the dialog is to get is kept in oVx, for the block that runs later.)
FUNCTION Answer(cText, cShot)
   oVx:aAnswer := {cText, cShot}
   LATER({|| AnswerNow(ACTIVEWINDOW())}, 200)
RETURN NIL

FUNCTION AnswerNow(hDlg)
   IF oVx:aAnswer[1] != NIL
      KEY(36)
      TYPE(oVx:aAnswer[1])
   ENDIF
   IF oVx:aAnswer[2] != NIL
      SCREENSHOT(hDlg, oVx:aAnswer[2])
   ENDIF
   ClickButton(hDlg, "&Aceptar")
RETURN NIL

// The next list dialog: its title and items are kept in oVx:aChoice, cItem is chosen with the
// keys, and it is accepted.
FUNCTION Choose(cItem)
   oVx:cChoose := cItem
   LATER({|| ChooseNow(ACTIVEWINDOW())}, 200)
RETURN NIL

FUNCTION ChooseNow(hDlg)
   LOCAL hList := ChildWithItems(hDlg), aItems, n
   aItems := LISTITEMS(hList)[1]
   oVx:aChoice := {WINDOWTEXT(hDlg), aItems}
   CLICK(hList, 5, 5)
   KEY(36)
   FOR n := 2 TO AScan(aItems, {|c| c == oVx:cChoose})
      KEY(40)
   NEXT
   PUMP()
   ClickButton(hDlg, "&Aceptar")
RETURN NIL

FUNCTION Rows(oBrw)
   LOCAL aCodes := {}
   AEval(oBrw:aArrayData, {|a| AAdd(aCodes, a[1])})
RETURN aCodes

FUNCTION ChildWithItems(hDlg)
   LOCAL aKids := CHILDREN(hDlg), i
   FOR i := 1 TO Len(aKids)
      IF Len(LISTITEMS(aKids[i, 1])[1]) > 0
         RETURN aKids[i, 1]
      ENDIF
   NEXT
RETURN 0

FUNCTION ClickButton(hWnd, cCaption)
   LOCAL aKids := CHILDREN(hWnd), i
   FOR i := 1 TO Len(aKids)
      IF aKids[i, 2] == cCaption
         CLICK(aKids[i, 1], 5, 5)
      ENDIF
   NEXT
RETURN NIL

#include "../../forms/cases/common.ch"
