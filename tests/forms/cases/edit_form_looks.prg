// The edit form's window dressing: a form's picture brush, its message bar and its window
// scroller.
FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   MakeDir("BITMAPS")
   WriteTile("BITMAPS\tile.bmp")
   WriteScript("FRMLOOK", {"FUNCTION Main(cTitle, cBmp, lMsg, aScroll)", ;
      "   LOCAL oForm := VXEDIT():New(cTitle, NIL, 'oFrmLook')", ;
      "   oForm:cFileBmp := cBmp", ;
      "   oForm:lMsgBar := lMsg", ;
      "   oForm:cMsgBar := 'Listo'", ;
      "   IF aScroll != NIL", ;
      "      oForm:aScrollSize := aScroll", ;
      "      oForm:lVScroll := .T.", ;
      "   ENDIF", ;
            "   oForm:SetTable('SELECT * FROM clientes WHERE cli_codigo=' + Chr(39) + 'C001' + Chr(39))", ;
      "RETURN oForm"})
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oA, oB, oFieldA, nRow

   oA := EJECUTAR("FRMLOOK", "Con fondo", "tile.bmp", .T., {0, 45, 0, 0})
   oB := EJECUTAR("FRMLOOK", "Sin fondo", "falta.bmp", .F.)
   oA:Activate()
   oB:Activate()
   oFieldA := EDITFIELD(oA:oDlg, 10, 10, 160, 24, "A")
   oFrame:Tile(.T.)
   PUMP()
   SCREENSHOT(oFrame:hWnd, "edit_form_looks.png")

   // The picture brush tiles the dialog; a missing picture leaves no brush and the pane colour.
   CHECKEQ({oA:oBrush:ClassName(), oA:oBrush:cStyle, oA:oDlg:oBrush == oA:oBrush}, {"TBRUSH", "BITMAP", .T.}, "the form's picture is its dialog's brush")
   CHECKEQ({PIXEL(oA:oDlg:hWnd, 200, 200), PIXEL(oA:oDlg:hWnd, 201, 200)}, {0x0000FF, 0xFF0000}, "... tiled over the dialog, pixel by pixel")
   CHECKEQ(oB:oBrush, NIL, "no brush for a missing picture")
   CHECK(PIXEL(oB:oDlg:hWnd, 200, 200) == PIXEL(oB:oDlg:hWnd, 201, 200), "... the plain pane")

   // The message bar with the form's message, only where lMsgBar asks for it.
   CHECKEQ({oA:oWnd:oMsgBar:ClassName(), oA:oWnd:oMsgBar:GetMsg(), oA:oDlg:oMsgBar}, {"TMSGBAR", "Listo", NIL}, "a message bar at the foot of the window, below the dialog")
   CHECKEQ({oB:oWnd:oMsgBar, oB:oDlg:oMsgBar}, {NIL, NIL}, "none without lMsgBar")

   // The scroller: the dialog uses the child's scroll bar; a page down moves the contents 130 pixels.
   CHECK(oA:oDlg:oVScroll == oA:oWnd:oVScroll .AND. oA:oWnd:oVScroll != NIL, "the dialog shares the child's scroll bar")
   nRow := oFieldA:nTop
   oA:oWnd:oVScroll:PageDown()
   PUMP()
   oFieldA:CoorsUpdate()
   CHECKEQ(nRow - oFieldA:nTop, 130, "a page down moves the field up 130 pixels")
   oA:oWnd:oVScroll:PageUp()
   PUMP()
   oFieldA:CoorsUpdate()
   CHECKEQ(oFieldA:nTop, nRow, "... and a page up back")

   oA:bValid := oB:bValid := {|| .T.}
   oA:Close()
   oB:Close()
   PUMP()
   CHECKEQ({oA:oWnd:hWnd, oB:oWnd:hWnd}, {0, 0}, "both forms close")
   oFrame:End()
RETURN NIL

// A 2 by 2 picture: red and blue on the top row, as a BMP of 24 bits.
FUNCTION WriteTile(cFile)
   LOCAL cRow := Chr(0) + Chr(0) + Chr(255) + Chr(255) + Chr(0) + Chr(0) + Chr(0) + Chr(0)
   LOCAL cPixels := cRow + cRow
   MemoWrit(cFile, "BM" + L2Bin(54 + Len(cPixels)) + L2Bin(0) + L2Bin(54) + L2Bin(40) + L2Bin(2) + L2Bin(2) + ;
            I2Bin(1) + I2Bin(24) + L2Bin(0) + L2Bin(Len(cPixels)) + L2Bin(2835) + L2Bin(2835) + L2Bin(0) + L2Bin(0) + cPixels)
RETURN NIL

#include "common.ch"
