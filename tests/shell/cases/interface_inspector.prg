// The inspector and the watch window: an object's members listed by name, type and value, a
// double click inspecting a member's value, a plain value in a box; VXDEBUG adding to the watch
// list and holding the caller until "Segir"; the running statement's place; and the window
// functions over a dialog's control.
FUNCTION Main()
   LOCAL oWnd
   oWnd := TWindow():New(0, 0, 20, 60, "Principal")
   oWnd:bInit := {|| Exercise(), oWnd:End()}
   oWnd:Activate()
RETURN NIL

FUNCTION Exercise()
   LOCAL oSay, oDlg, oGet, cText := "abc", aItems := {}, cTitle := "", cInner := "", cFirst := "", aInner := {}, hList, aRect, hOuter := 0, lWaited := .F., hWatch := 0, aRows, oBtn, aGot, nFixed := -1

   oSay := TSay():New(10, 10, 100, 20, "Etiqueta")
   oSay:Cargo := { 1, { "a", .T. } }

   // The inspector lists every member by name, type and value; an array its elements.
   LATER({|| cTitle := WINDOWTEXT(ACTIVEWINDOW()), ;
             aItems := LISTITEMS(ListOf(ACTIVEWINDOW()))[1], ;
             nFixed := TEXTWIDTH(WINDOWFONT(ListOf(ACTIVEWINDOW())), "iiii") - TEXTWIDTH(WINDOWFONT(ListOf(ACTIVEWINDOW())), "MMMM"), ;
             SCREENSHOT(ACTIVEWINDOW(), "interface_inspector.png"), KEY(27)}, 150)
   OINSPECT(oSay)
   CHECKEQ(cTitle, "TSAY", "the inspector is titled by the class")
   CHECKEQ(nFixed, 0, "its list is in a fixed-pitch face, so the columns line up")
   CHECK(AScan(aItems, {|c| c == PadR("CCAPTION", 17) + Chr(9) + "C  Etiqueta"}) > 0, "a member as name, type and value")
   CHECK(AScan(aItems, {|c| c == PadR("CARGO", 17) + Chr(9) + "A  { ... } [2]"}) > 0, "an array member")
   // A double click on an entry inspects its value in a dialog of its own.
   LATER({|| hOuter := ACTIVEWINDOW(), hList := ListOf(hOuter), aRect := LISTITEMRECT(hList, 2), ;
             cFirst := LISTITEMS(hList)[1][1], CLICK(hList, aRect[2] + 5, Int((aRect[1] + aRect[3]) / 2), .T.)}, 150)
   LATER({|| cInner := WINDOWTEXT(ACTIVEWINDOW()), aInner := LISTITEMS(ListOf(ACTIVEWINDOW()))[1], ;
             CLOSEBOX(ACTIVEWINDOW())}, 450)
   LATER({|| CLOSEBOX(hOuter)}, 750)
   OINSPECT(oSay:Cargo)
   CHECKEQ(cFirst, PadR("[1]", 17) + Chr(9) + "N  1", "an array's elements")
   CHECKEQ({ cInner, aInner }, { "ARRAY", { PadR("[1]", 17) + Chr(9) + "C  a", PadR("[2]", 17) + Chr(9) + "L  .T." } }, ;
           "a double click inspects the entry")

   BOXANSWER(1)
   OINSPECT(7)
   CHECK("7" $ LASTBOX()[1], "a plain value goes to a box")

   // The watch window: two values, then a stop that waits for "Segir".
   oVx:aDebug := {}
   VXDEBUG("nUno", 1)
   VXDEBUG("oSay", oSay)
   CHECKEQ(Len(oVx:aDebug), 2, "the watch list")
   CHECKEQ({ oVx:aDebug[1, 1], oVx:aDebug[1, 2], oVx:aDebug[2, 3] == oSay }, { "nUno", "1", .T. }, "name, text and value")
   hWatch := oVx:oDebug:hWnd
   CHECKEQ(WINDOWTEXT(hWatch), "VxXbase <Depurador> ", "the watch window")
   SCREENSHOT(hWatch, "interface_watch.png")
   // A double click on the second row inspects its value.
   cInner := ""
   LATER({|| cInner := WINDOWTEXT(ACTIVEWINDOW()), CLOSEBOX(ACTIVEWINDOW())}, 300)
   CLICK(oVx:oDebugBrw:hWnd, 30, oVx:oDebugBrw:nHeaderHeight + Int(oVx:oDebugBrw:nRowHeight * 1.5), .T.)
   PUMP()
   CHECKEQ(cInner, "TSAY", "a double click in the watch grid inspects the row's value")
   LATER({|| lWaited := .T., ClickButton(hWatch, " Segir   ")}, 150)
   VXDEBUG("cTres", "tres", .T.)
   CHECKEQ({ lWaited, Len(oVx:aDebug) }, { .T., 3 }, "the stop waited for Segir")
   // With no value the watch takes oVx, whatever the name.
   VXDEBUG("oSistema")
   CHECKEQ({ oVx:aDebug[4, 2], oVx:aDebug[4, 3] == oVx }, { oVx:ClassName() + " Object", .T. }, "a missing value watches oVx")
   ClickButton(hWatch, " Iniciar ")
   CHECKEQ(Len(oVx:aDebug), 0, "Iniciar empties the list")
   DEBUGINI({})
   CHECKEQ({ oVx:aDebug[1, 1], oVx:aDebug[1, 2], oVx:aDebug[1, 3] == oVx }, { "oVx", oVx:ClassName() + " Object", .T. }, "an empty list starts with oVx")
   ClickButton(hWatch, " Ocultar ")
   CHECKEQ(ISVISIBLE(hWatch), .F., "Ocultar hides it")
   oVx:oDebug:End()

   // The running statement's place, noted and given back with the trace.
   oVx:cVxXbaseTraza := "traza"
   aGot := { VXXGETPROCE(.T.), ProcLine() }
   CHECKEQ(aGot[1], "traza", "the trace so far")
   CHECK(":EXERCISE(" + LTrim(Str(aGot[2])) + ")" $ oVx:cVxxOld, "the place noted is this statement's: " + oVx:cVxxOld)
   oVx:cVxXbaseTraza := "luego"
   CHECKEQ(VXXGETPROCE(), oVx:cVxxOld + Chr(13) + Chr(10) + "luego", "the noted place and the trace since")

   // Window functions over a dialog's button.
   oDlg := TDialog():New(2, 2, 10, 40, "Dialogo")
   oBtn := TButton():New(10, 10, 80, 24, "Uno", oDlg, {|| oDlg:Cargo := "pulsado"})
   oGet := TGet():New(40, 10, {|u| If(u == NIL, cText, cText := u)}, oDlg, 80, 22, , {|| .F.}, , , , , , .T.)
   oDlg:bStart := {|| CHECK(GETDLG(oBtn) == oDlg, "GETDLG"), CHECK(GETWND(oBtn, "DIALOG") == oDlg, "GETWND"), ;
                      VXRUNCLICK(oBtn), PUMP(), CHECKEQ(oDlg:Cargo, "pulsado", "VXRUNCLICK clicks"), ;
                      VXFOCUS(oBtn), CHECKEQ(FOCUSED(), oBtn:hWnd, "VXFOCUS"), ;
                      DESTROY(oBtn), PUMP(), CHECKEQ(ISWINDOW(oBtn:hWnd), .F., "DESTROY ends it"), ;
                      DESTROY({oGet}), PUMP(), CHECKEQ({ISWINDOW(oGet:hWnd), oGet:bValid, oGet:oGet}, {.F., NIL, NIL}, "DESTROY of an entry"), oDlg:End()}
   oDlg:Activate()
   CHECKEQ({ SETDIALOG(.T.), oVx:lSetDialog, SETDIALOG(), oVx:lSetDialog }, { .T., .T., .T., .F. }, "SETDIALOG")
RETURN NIL

// The list box of a dialog.
FUNCTION ListOf(hDlg)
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
         PUMP()
      ENDIF
   NEXT
RETURN NIL
