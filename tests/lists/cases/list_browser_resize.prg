// A list follows its window: whenever the window is resized, maximized or restored, the bar keeps
// the full width at the top, the status bar the full width at the bottom, and the grid fills the
// room between them; the installation's resize script hears every change with the list, the
// window and the grid. A list whose file asks for it opens maximized and filled; only such a
// list's window offers the maximize button.
FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   MakeDir("FORMS")
   oVx:cPathLbx := "FORMS\"
   MemoWrit("FORMS\CLI.LBX", ListText({"TITLE:=Clientes", "TABLE:=CLIENTES", "ORDER BY:=cli_codigo", ;
      "WIDTH:=420", "HEIGHT:=260", "MESSAGE:=Clientes", ;
      "BTN01_BMP:=xnew.bmp", "BTN01_TYPE:=NEW", "BTN01_TOOLTIP:=Incluir", "BTN01_ACTION:=.T."}))
   MemoWrit("FORMS\GRANDE.LBX", ListText({"TITLE:=Grande", "TABLE:=CLIENTES", "ORDER BY:=cli_codigo", ;
      "WIDTH:=300", "HEIGHT:=200", "LFULLSIZE:=.T.", ;
      "BTN01_BMP:=xnew.bmp", "BTN01_TYPE:=NEW", "BTN01_TOOLTIP:=Incluir", "BTN01_ACTION:=.T."}))
   // The resize script counts its calls and keeps what it was given.
   WriteScript("LBXRESIZED", {"FUNCTION LBXRESIZED(oLbx, oWnd, oBrw)", ;
      "   PUBLIC aResized", "   IF ValType(aResized) != 'A'", "      aResized := {}", "   ENDIF", ;
      "   AAdd(aResized, {oLbx, oWnd, oBrw, oWnd:nWidth, oWnd:nHeight})", "RETURN .T."})
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION ListText(aLines)
   LOCAL cText := ""
   AEval(aLines, {|c| cText += c + Chr(13) + Chr(10)})
RETURN cText

FUNCTION Exercise(oFrame)
   LOCAL oLbx, oWnd, nCalls, aLast

   PUBLIC aResized := {}
   oLbx := VXLBX("CLI")
   IF !CHECK(ValType(oLbx) == "O", "the list opens")
      RETURN NIL
   ENDIF
   PUMP()
   oWnd := oLbx:oWnd
   Fills(oLbx, "as it opens")
   CHECKEQ(CAPTIONBUTTONS(oWnd:hWnd), {.T., .F., .T.}, "a list that does not open maximized offers no maximize button")

   nCalls := Len(aResized)
   oWnd:Move(10, 10, 700, 480)
   PUMP()
   Fills(oLbx, "after a resize")
   CHECK(Len(aResized) > nCalls, "the resize script hears the resize")
   aLast := ATail(aResized)
   CHECK(aLast[1] == oLbx .AND. aLast[2] == oWnd .AND. aLast[3] == oLbx:oBrw, "with the list, its window and its grid")
   CHECKEQ({aLast[4], aLast[5]}, {700, 480}, "... once the window has its new size")

   oWnd:Move(20, 20, 380, 240)
   PUMP()
   Fills(oLbx, "after it shrinks")

   nCalls := Len(aResized)
   oWnd:Maximize()
   PUMP()
   CHECK(ZOOMED(oWnd:hWnd), "the window is maximized")
   Fills(oLbx, "maximized")
   CHECK(Len(aResized) > nCalls, "the resize script hears the maximize")
   SCREENSHOT(oWnd:hWnd, "list_maximized.png")

   oWnd:Restore()
   PUMP()
   CHECK(!ZOOMED(oWnd:hWnd), "the window is restored")
   Fills(oLbx, "restored")
   oWnd:End()
   PUMP()

   // A list that opens maximized.
   oLbx := VXLBX("GRANDE")
   PUMP()
   CHECK(ZOOMED(oLbx:oWnd:hWnd), "LFULLSIZE opens the window maximized")
   CHECKEQ(CAPTIONBUTTONS(oLbx:oWnd:hWnd), {.T., .T., .T.}, "... and offers the maximize button")
   Fills(oLbx, "opened maximized")
   CHECK(oLbx:oBrw:nWidth > 300, "the grid is wider than the file's width: " + Str(oLbx:oBrw:nWidth))
   SCREENSHOT(oLbx:oWnd:hWnd, "list_full_size.png")
   oLbx:oWnd:End()
   PUMP()
RETURN NIL

// The bar across the top, the status bar across the bottom (when there is one), the grid between.
FUNCTION Fills(oLbx, cWhen)
   LOCAL aClient := CLIENTAREA(oLbx:oWnd:hWnd), nWidth, nHeight, nBar, nMsg := 0

   nWidth := aClient[4] - aClient[2]
   nHeight := aClient[3] - aClient[1]
   nBar := oLbx:oBar:nHeight
   CHECKEQ({oLbx:oBar:nTop, oLbx:oBar:nLeft, oLbx:oBar:nWidth}, {0, 0, nWidth}, "the bar spans the window " + cWhen)
   IF ValType(oLbx:oMsgBar) == "O"
      nMsg := oLbx:oMsgBar:nHeight
      CHECKEQ({oLbx:oMsgBar:nTop, oLbx:oMsgBar:nWidth}, {nHeight - nMsg, nWidth}, "the status bar lies along the bottom " + cWhen)
   ENDIF
   CHECKEQ({oLbx:oBrw:nTop, oLbx:oBrw:nLeft, oLbx:oBrw:nWidth, oLbx:oBrw:nHeight}, ;
      {nBar, 0, nWidth, nHeight - nBar - nMsg}, "the grid fills the room between " + cWhen)
RETURN NIL

#include "../../forms/cases/common.ch"
