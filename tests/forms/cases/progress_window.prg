// The progress window: one at most, kept in oVx:oMsgRun; top-level without a frame and an MDI
// child inside one; its text, meter and stop button, the latter pressed with the mouse while a
// long loop runs; closing, by its close box too, clears oVx:oMsgRun and the form's row.
FUNCTION Main()
   LOCAL oFrame, oRun, oFirst, nRows

   oVx:nGris2 := 15794175
   // Without a frame: a top-level window of its own.
   oRun := MSGRUNVIEW("Copiando", "Preparando...")
   CHECK(oVx:oMsgRun == oRun, "the window is kept in oVx:oMsgRun")
   CHECKEQ({oRun:oWnd:ClassName(), oRun:oWnd == oRun:oDlg, ISVISIBLE(oRun:oWnd:hWnd)}, {"TWINDOW", .T., .T.}, "without a frame it is a top-level window, shown")
   CHECKEQ({WINDOWTEXT(oRun:oWnd:hWnd), AllTrim(WINDOWTEXT(oRun:oSay:hWnd))}, {"Copiando", "Preparando..."}, "caption and text")
   CHECKEQ({oRun:oMeter, oRun:oBtnStop, oRun:oWnd:nWidth(), oRun:oWnd:nHeight()}, {NIL, NIL, 400, 130}, "no meter nor stop button without a total; 400 by 130")
   CHECKEQ(oRun:cOnClose, "", "the caller's close hook is not the window's")
   oRun:FRMTEXT(125)
   CHECKEQ(AllTrim(WINDOWTEXT(oRun:oSay:hWnd)), "125", "FRMTEXT shows a number as text")
   CHECK(!(VXMSGRUN("Otra vez") == oRun) .AND. oRun:oWnd:hWnd == 0, "VXMSGRUN closes the window and makes another")
   oFirst := oVx:oMsgRun
   CHECKEQ({WINDOWTEXT(oFirst:oWnd:hWnd), AllTrim(WINDOWTEXT(oFirst:oSay:hWnd))}, {"Copiando", "Otra vez"}, "... keeping the title it had")
   CHECK(!(VXMSGRUN() == oFirst) .AND. oFirst:oWnd:hWnd == 0, "called again without arguments it closes and reopens again")
   CHECKEQ(AllTrim(WINDOWTEXT(oVx:oMsgRun:oSay:hWnd)), "Otra vez", "... with the text it had")
   VXMSGCLOSE()
   CHECK(oVx:oMsgRun == NIL, "VXMSGCLOSE clears oVx:oMsgRun")
   VXMSGSETTEXT(Replicate("x", 130))
   CHECKEQ({Len(oVx:oMsgRun:cTitle), Len(WINDOWTEXT(oVx:oMsgRun:oWnd:hWnd))}, {100, 100}, "VXMSGSETTEXT makes a window titled with at most 100 characters")
   VXMSGSET(5)
   CHECKEQ(oVx:oMsgRun:nData, 5, "VXMSGSET gives a window without meter one, and a value past the total raises it")
   CHECKEQ(oVx:oMsgRun:oMeter:GetPos(), 5, "... and moves the meter")
   VXMSGSET(3, .T., , "filas")
   CHECKEQ({AllTrim(WINDOWTEXT(oVx:oMsgRun:oSay:hWnd)), oVx:oMsgRun:nData, oVx:oMsgRun:oMeter:GetPos()}, {"3/5 filas", 5, 3}, "VXMSGSET with the count shows value/total and the text")
   oVx:oMsgRun:FRMSET(4, .T., , "Van")
   CHECKEQ(AllTrim(WINDOWTEXT(oVx:oMsgRun:oSay:hWnd)), "Van 4/5", "FRMSET shows its text before the count")
   oVx:oMsgRun:FRMHIDE()
   CHECK(!ISVISIBLE(oVx:oMsgRun:oWnd:hWnd), "FRMHIDE hides it")
   oVx:oMsgRun:FRMSHOW()
   CHECK(ISVISIBLE(oVx:oMsgRun:oWnd:hWnd), "FRMSHOW shows it")
   oRun := oVx:oMsgRun
   oRun:FRMCLOSE()
   CHECKEQ({oVx:oMsgRun, oRun:oWnd:hWnd}, {NIL, 0}, "FRMCLOSE closes it and clears oVx:oMsgRun")
   CHECK(!oRun:FRMTEXT("nada"), "FRMTEXT answers false with no window open")

   // Closed with its close box, the window ends its form: out of oVx:oMsgRun and the form list.
   oRun := MSGRUNVIEW("Caja", "Se cierra")
   nRows := Len(GETAVXEDIT())
   CHECK(AScan(GETAVXEDIT(), {|a| a[3] == oRun}) > 0, "the progress form is listed while open")
   CLOSEBOX(oRun:oWnd:hWnd)
   PUMP()
   CHECKEQ({oRun:oWnd:hWnd, oVx:oMsgRun, Len(GETAVXEDIT()), AScan(GETAVXEDIT(), {|a| a[3] == oRun})}, {0, NIL, nRows - 1, 0}, "the close box closes it, clears oVx:oMsgRun and its row")

   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| InFrame(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION InFrame(oFrame)
   LOCAL oRun, n, nTotal := 2000000

   oRun := MSGRUNVIEW("Procesando", "Calculando", nTotal, .T.)
   PUMP()
   CHECKEQ({oRun:oWnd:ClassName(), oRun:oDlg:ClassName()}, {"TMDICHILD", "TDIALOG"}, "inside a frame: an MDI child and its dialog")
   CHECKEQ({oRun:lStop_, oRun:nData, ValType(oRun:oMeter), AllTrim(WINDOWTEXT(oRun:oBtnStop:hWnd))}, {.T., nTotal, "O", "Detener"}, "a meter and a stop button")
   SCREENSHOT(oFrame:hWnd, "progress_window.png")
   CHECK(MSGRUNVIEW("Procesando", "Otra cosa", nTotal) == oRun, "an open window is reused")
   CHECK(ISVISIBLE(oRun:oBtnStop:hWnd), "... its stop button still there while a total is given")

   // The long loop: the stop button, pressed with the mouse, ends it.
   LATER({|| CLICK(oRun:oBtnStop:hWnd, 20, 10)}, 300)
   FOR n := 1 TO nTotal
      IF n % 50 == 0
         VXMSGSET(n)
      ENDIF
      IF oRun:lStop
         EXIT
      ENDIF
   NEXT
   CHECK(oRun:lStop .AND. n < nTotal, "the stop button stopped the loop")
   CHECK(oRun:nRecord > 0 .AND. oRun:nRecord < nTotal, "the meter had moved")
   SCREENSHOT(oFrame:hWnd, "progress_window_stopped.png")
   MSGRUNVIEW("Procesando", "Sin total")
   CHECK(!oRun:lStop .AND. !ISVISIBLE(oRun:oMeter:hWnd) .AND. !ISVISIBLE(oRun:oBtnStop:hWnd), "reused without total: stop cleared, meter and button hidden")
   VXMSGCLOSE()
   CHECKEQ({oVx:oMsgRun, oRun:oWnd:hWnd, Len(oFrame:aChildren())}, {NIL, 0, 0}, "closed inside the frame too")
   oFrame:End()
RETURN NIL
