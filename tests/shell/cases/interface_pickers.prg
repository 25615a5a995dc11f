// The date pickers with real keys: under an entry field Esc leaves the date as it was and Right
// and Enter choose the next day; under a grid's cell the chosen date goes into the row; the
// "Calendario" dialog of a column; and the small entry functions (CERO, IGUALAR, COMBOINI,
// GETFROMLIST) on real fields.
FUNCTION Main()
   LOCAL oDlg, oGet, dDay, aRows, oBrw, oCode, oCopy, oCbx, cCode := Space(5), cCopy := Space(5)
   LOCAL cOption := "b"

   Set(4, "dd/mm/yyyy")
   dDay := CToD("15/03/2024")
   aRows := { { "uno", CToD("01/02/2024") }, { "dos", CToD("10/02/2024") } }
   oDlg := TDialog():New(2, 2, 24, 70, "Fechas")
   oGet := TGet():New(10, 10, {|u| If(u == NIL, dDay, dDay := u)}, oDlg, 100, 22, , , , , , , , .T.)
   oCode := TGet():New(40, 10, {|u| If(u == NIL, cCode, cCode := u)}, oDlg, 100, 22, , , , , , , , .T.)
   oCopy := TGet():New(70, 10, {|u| If(u == NIL, cCopy, cCopy := u)}, oDlg, 100, 22, , , , , , , , .T.)
   oCbx := TComboBox():New(100, 10, {|u| If(u == NIL, cOption, cOption := u)}, { "Alfa", "Beta", "Gamma" }, 120, 100, oDlg)
   oBrw := TXBrowse():New(oDlg)
   oBrw:nTop := 140
   oBrw:nLeft := 10
   oBrw:nBottom := 260
   oBrw:nRight := 300
   oBrw:SetArray(aRows)
   oBrw:CreateFromCode()
   oDlg:bStart := {|| Exercise(oDlg, oGet, @dDay, oBrw, aRows, oCode, oCopy, oCbx, @cCode, @cCopy, @cOption), oDlg:End()}
   oDlg:Activate()
RETURN NIL

FUNCTION Exercise(oDlg, oGet, dDay, oBrw, aRows, oCode, oCopy, oCbx, cCode, cCopy, cOption)
   LOCAL dGot, aCases, i, hPopup := 0, aAt, nGap := -1, aEnds, aPost

   PUMP()
   // Esc: the field keeps its date and the picker answers it.
   LATER({|| hPopup := ACTIVEWINDOW(), aAt := SCREENRECT(hPopup), SCREENSHOT(hPopup, "interface_lbxdate.png"), KEY(27)}, 150)
   dGot := LBXDATE(oGet)
   CHECKEQ({ dGot, dDay, oGet:VarGet() }, { CToD("15/03/2024"), CToD("15/03/2024"), CToD("15/03/2024") }, "Esc leaves the field")
   CHECK(hPopup != 0 .AND. hPopup != oDlg:hWnd, "the picker stood on its own")
   CHECK(aAt[1] >= SCREENRECT(oGet:hWnd)[3] - 1 .AND. aAt[1] <= SCREENRECT(oGet:hWnd)[3] + 2, "the picker stands under the field")
   CHECK(aAt[4] - aAt[2] >= 146 .AND. aAt[3] - aAt[1] >= 175, "the picker's size")
   CHECKEQ(ISWINDOW(hPopup), .F., "the picker closed")

   // The focus going to another window ends the pop-up as Esc does, its end block run once.
   aEnds := {}
   LATER({|| hPopup := ACTIVEWINDOW(), oCode:SetFocus()}, 150)
   dGot := LBXDATE(oGet, , , , {|d| AAdd(aEnds, d)})
   PUMP()
   CHECKEQ({ dGot, dDay, ISWINDOW(hPopup), aEnds }, { CToD("15/03/2024"), CToD("15/03/2024"), .F., { CToD("15/03/2024") } }, ;
           "leaving the pop-up keeps the date and ends it once")

   // Right and Enter choose the next day; the given object is refreshed and the end block told.
   LATER({|| KEY(39), KEY(13)}, 150)
   dGot := LBXDATE(oGet, , , , {|d| cCopy := DToC(d)})
   CHECKEQ({ dGot, dDay, AllTrim(cCopy) }, { CToD("16/03/2024"), CToD("16/03/2024"), "16/03/2024" }, "Enter chooses")
   cCopy := Space(5)

   // A valid block that refuses keeps the old date.
   LATER({|| KEY(39), KEY(13)}, 150)
   LBXDATE(oGet, , {|d| .F.})
   CHECKEQ(dDay, CToD("16/03/2024"), "a refused date is not written")

   // Under a grid's cell: the second column of the current row.
   oBrw:GoTop()
   oBrw:nColSel := 2
   LATER({|| SCREENSHOT(ACTIVEWINDOW(), "interface_brwdate.png"), KEY(40), KEY(13)}, 150)
   dGot := BRWDATE(oBrw)
   CHECKEQ({ dGot, aRows[1, 2] }, { CToD("08/02/2024"), CToD("08/02/2024") }, "the grid's cell takes the date")
   // With a post-edit check the column's block gets the date, once, and stores it itself.
   aPost := {}
   oBrw:aCols[2]:bOnPostEdit := {|o, x, n| AAdd(aPost, x), aRows[oBrw:nArrayAt, 2] := x - 1}
   LATER({|| KEY(40), KEY(13)}, 150)
   dGot := BRWDATE(oBrw)
   oBrw:aCols[2]:bOnPostEdit := NIL
   CHECKEQ({ dGot, aPost, aRows[1, 2] }, { CToD("15/02/2024"), { CToD("15/02/2024") }, CToD("14/02/2024") }, "the column's post-edit block takes the date")
   aRows[1, 2] := CToD("08/02/2024")
   oBrw:RefreshCurrent()

   // The column's dialog: Esc answers the date as it was; Left and Enter the day before.
   LATER({|| SCREENSHOT(ACTIVEWINDOW(), "interface_coldate.png"), nGap := BottomGap(ACTIVEWINDOW()), KEY(27)}, 150)
   CHECKEQ(COLDATE(oBrw:aCols[2]), CToD("08/02/2024"), "Esc in the column's dialog")
   CHECK(nGap >= 0 .AND. nGap <= 6, "the calendar fills the dialog, no strip under it: " + LTrim(Str(nGap)))
   LATER({|| CHECKEQ(WINDOWTEXT(ACTIVEWINDOW()), "Calendario", "the dialog's title"), KEY(37), KEY(13)}, 150)
   CHECKEQ({ COLDATE(oBrw:aCols[2]), aRows[1, 2] }, { CToD("07/02/2024"), CToD("07/02/2024") }, "the column's dialog")

   // CERO: a short code of digits is zero-padded in the current entry, which is sent Enter.
   aCases := { { "", .F., .F., 5, "" }, { "", .T., .T., 5, "" }, { "ab ", .T., .F., 5, "" }, { "12345", .T., .F., 5, "" } }
   FOR i := 1 TO Len(aCases)
      CHECKEQ(CERO(aCases[i, 1], aCases[i, 3], , aCases[i, 4]), aCases[i, 2], "CERO of '" + aCases[i, 1] + "'")
   NEXT
   oCode:SetFocus()
   PUMP()
   CHECKEQ(CERO(" 12", , , 5), .F., "CERO pads and waits for the Enter it sent")
   PUMP()
   CHECKEQ(cCode, "00012", "the padded code is in the entry")

   // IGUALAR: the empty second entry takes the first's value; a filled one keeps its own.
   CHECKEQ(IGUALAR(oCode, oCopy), .F., "IGUALAR copies")
   PUMP()
   CHECKEQ(cCopy, "00012", "the copy")
   cCode := "99999"
   oCode:Refresh()
   CHECKEQ({ IGUALAR(oCode, oCopy), cCopy }, { .T., "00012" }, "a filled entry stays")

   // COMBOINI: one letter in either case selects the first item beginning with it; none, the first.
   CHECKEQ({ COMBOINI(oCbx), oCbx:nAt }, { .T., 2 }, "lower-case b selects Beta")
   cOption := "G"
   COMBOINI(oCbx)
   CHECKEQ(oCbx:nAt, 3, "G selects Gamma")
   cOption := "zeta"
   COMBOINI(oCbx)
   CHECKEQ({ oCbx:nAt, cOption }, { 1, "Alfa" }, "no match: the first item, bound")
   CHECKEQ({ GETFROMLIST("ga", { "Alfa", "Gamma" }), GETFROMLIST("x", { "Alfa" }) }, { "Gamma", "" }, "GETFROMLIST")

   // UP: .F. while the key leaving the entry goes back (Up, Shift+Tab), .T. going on.
   aCases := {}
   oCopy:bValid := {|| AAdd(aCases, UP()), .T.}
   oCopy:SetFocus()
   PUMP()
   KEY(38)
   PUMP()
   oCopy:SetFocus()
   PUMP()
   KEY(9, 1)
   PUMP()
   oCopy:SetFocus()
   PUMP()
   KEY(40)
   PUMP()
   CHECKEQ(aCases, { .F., .F., .T. }, "UP")
RETURN NIL

// How far the dialog's inside reaches below its lowest control.
FUNCTION BottomGap(hDlg)
   LOCAL aKids := CHILDREN(hDlg), nLow := 0, i
   FOR i := 1 TO Len(aKids)
      nLow := Max(nLow, SCREENRECT(aKids[i, 1])[3])
   NEXT
RETURN CLIENTAREA(hDlg)[3] - nLow
