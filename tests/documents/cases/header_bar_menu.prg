// A button of the document's bar with a menu: wider by its arrow, which opens the menu that the
// installation's script gives (a press on the rest runs the button), and with lBtnText the first
// word of its tooltip in bold over the picture. Then the window, moved away and left for another,
// takes its own place and size again when it is in front once more.
FUNCTION Main()
   LOCAL oFrame
   OpenInvoices()
   MakeDir("BITMAPS")
   WriteBmp("BITMAPS\xPrint.bmp", 24, 24, 200, 0, 0)
   WriteBmp("BITMAPS\xDelete.bmp", 24, 24, 200, 0, 0)
   WriteScript("DOCMENU", {"#include 'SCREENS.CH'", "FUNCTION Main(lBtnText)", ;
      "   LOCAL oDoc := DOCENC('Factura', 'oFact', '')", ;
      "   oDoc:SetTable('FACTURAS', 'FAC_NUMERO', 'FAC_NUMERO=10')", ;
      "   oDoc:cLoad := ''", ;
      "   oDoc:lBtnText := lBtnText", ;
      "   oDoc:BtnSetMnu('PRINT')", ;
      "   oDoc:Windows(0, 0, 300, 860)", ;
      "   @ 60, 100 GET oDoc:oFAC_NUMERO VAR oDoc:FAC_NUMERO SIZE 80, 22 PIXEL", ;
      "   oDoc:Activate()", ;
      "RETURN oDoc", ;
      "FUNCTION PRINTER(oDoc)", "   AAdd(oVx:aRan, 'printer')", "RETURN .T."})
   WriteScript("TDOCENCBTNMNU", {"#include 'SCREENS.CH'", "FUNCTION Main(oDoc, cName)", ;
      "   LOCAL oMenu", ;
      "   MENU oMenu POPUP", ;
      "      MENUITEM 'Copia de ' + cName ACTION AAdd(oVx:aRan, 'copy')", ;
      "      MENUITEM 'Duplicado' ACTION AAdd(oVx:aRan, 'duplicate')", ;
      "   ENDMENU", ;
      "RETURN oMenu"})
   oVx:aRan := {}
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame), Focus(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oFac, oPrint, oDel, aMenu
   oFac := EJECUTAR("DOCMENU", .T.)
   PUMP()
   oPrint := BarButton(oFac, "PRINT")
   oDel := BarButton(oFac, "DEL")
   CHECKEQ({oPrint:nWidth, oPrint:nHeight, oDel:nWidth}, {oFac:nBtnWidth + 10, oFac:nBtnHeight, oFac:nBtnWidth}, ;
           "the button with a menu is wider by its arrow, and keeps it when the bar is laid out")
   CHECK(oPrint:nLeft == oDel:nLeft + oDel:nWidth + 1 .AND. BarButton(oFac, "BTN_INI"):nLeft == oPrint:nLeft + oPrint:nWidth + 1, ;
         "... its neighbours stand clear of it")
   // The title stands where a plain button shows its picture: the top of the button with the menu
   // holds dark text and none of the picture's red, which begins below the title.
   CHECK(Red(SHOWN(oDel:hWnd, 20, 10)), "a plain button's picture fills its middle")
   CHECK(DarkIn(oPrint:hWnd, 4, 5, 34, 14) .AND. !RedIn(oPrint:hWnd, 4, 4, 34, 14), "the first word of the tooltip stands over the picture")
   CHECK(RedIn(oPrint:hWnd, 4, 20, 34, 34), "... and the picture below it")
   SCREENSHOT(oFac:oBar:hWnd, "document_bar_menu_title.png")

   // The arrow opens the menu under the button, and its item runs; the rest of the button is its own.
   ONMENU({|h| aMenu := MENUTEXTS(h), CLICKITEM(h, 0)})
   CLICK(oPrint:hWnd, oPrint:nWidth - 5, oPrint:nHeight / 2)
   PUMP()
   CHECKEQ({oVx:aRan, Len(aMenu)}, {{"copy"}, 2}, "the arrow opens the script's menu and its item runs")
   CLICK(oPrint:hWnd, 10, oPrint:nHeight / 2)
   PUMP()
   CHECKEQ(oVx:aRan, {"copy", "printer"}, "a press on the rest prints")
   CloseDocument(oFac)

   // Without lBtnText the button has its arrow and no title: its picture fills its middle.
   oFac := EJECUTAR("DOCMENU", .F.)
   PUMP()
   oPrint := BarButton(oFac, "PRINT")
   CHECKEQ(oPrint:nWidth, oFac:nBtnWidth + 10, "without lBtnText the button is as wide")
   CHECKEQ({oPrint:cBmpFile2, BarButton(oFac, "DEL"):cBmpFile2}, {"BITMAPS\xPrintG.bmp", "BITMAPS\xDeleteG.bmp"}, ;
           "a disabled button shows its picture's greyed twin")
   CHECK(!DarkIn(oPrint:hWnd, 4, 5, 34, 14) .AND. Red(SHOWN(oPrint:hWnd, 18, 10)), "... and shows no title")
   SCREENSHOT(oFac:oBar:hWnd, "document_bar_menu.png")
   CloseDocument(oFac)
RETURN NIL

// The document's window, moved and sized elsewhere and left for another window, is put back at its
// place and size when it comes to the front again, its dialog filling it.
FUNCTION Focus(oFrame)
   LOCAL oFac, oOther, aAt
   oFac := EJECUTAR("DOCMENU", .F.)
   PUMP()
   aAt := Place(oFac:oWnd)
   CHECKEQ({aAt[1], aAt[2], aAt[3]}, {0, 0, 860}, "the document opens at its place")
   oFac:oWnd:Move(40, 60, 500, 220)
   PUMP()
   CHECK(oFac:oDlg:nWidth < 500, "a window made smaller takes its dialog with it")
   oOther := TMdiChild():New(200, 300, 400, 600, "Otra", oFrame, , , , , , .T.)
   oOther:Activate()
   PUMP()
   CHECK(oFrame:oWndActive == oOther, "another window is in front")
   CHECKEQ(Place(oFac:oWnd), {40, 60, 500, 220}, "... while the document stays where it was moved")
   CLICK(oFac:oFAC_NUMERO:hWnd, 5, 5)
   PUMP()
   CHECK(oFrame:oWndActive == oFac:oWnd, "a click in its field brings the document to the front")
   CHECKEQ(Place(oFac:oWnd), aAt, "... at its own place and size again")
   CHECKEQ(oFac:oDlg:nWidth, CLIENTAREA(oFac:oWnd:hWnd)[4] - CLIENTAREA(oFac:oWnd:hWnd)[2] - 7, "... its dialog fitted to it")
   oOther:End()
   CloseDocument(oFac)
RETURN NIL

FUNCTION Place(oWnd)
RETURN {oWnd:nTop, oWnd:nLeft, oWnd:nWidth, oWnd:nHeight}

FUNCTION BarButton(oFac, cName)
   LOCAL n := AScan(oFac:aBtn, {|a| AllTrim(a[7]) == cName})
RETURN IIf(n > 0, oFac:aBtn[n][1], NIL)

FUNCTION CloseDocument(oFac)
   oFac:nOption := 0
   oFac:Close()
   PUMP()
RETURN NIL

// Colours as shown (0xBBGGRR): the picture's red, and the title's dark text.
FUNCTION Red(nColour)
RETURN nColour % 256 > 150 .AND. Int(nColour / 256) % 256 < 60 .AND. Int(nColour / 65536) < 60

FUNCTION Dark(nColour)
RETURN nColour % 256 < 90 .AND. Int(nColour / 256) % 256 < 90 .AND. Int(nColour / 65536) < 90

FUNCTION DarkIn(hWnd, nLeft, nTop, nRight, nBottom)
RETURN AnyIn(hWnd, nLeft, nTop, nRight, nBottom, {|n| Dark(n)})

FUNCTION RedIn(hWnd, nLeft, nTop, nRight, nBottom)
RETURN AnyIn(hWnd, nLeft, nTop, nRight, nBottom, {|n| Red(n)})

FUNCTION AnyIn(hWnd, nLeft, nTop, nRight, nBottom, bTest)
   LOCAL x, y
   FOR y := nTop TO nBottom
      FOR x := nLeft TO nRight
         IF Eval(bTest, SHOWN(hWnd, x, y))
            RETURN .T.
         ENDIF
      NEXT
   NEXT
RETURN .F.

// A 24-bit BMP file of nWidth by nHeight pixels of one colour.
FUNCTION WriteBmp(cFile, nWidth, nHeight, nRed, nGreen, nBlue)
   LOCAL nRow := Int((nWidth * 3 + 3) / 4) * 4, cRow, cPixels
   cRow := Replicate(Chr(nBlue) + Chr(nGreen) + Chr(nRed), nWidth) + Replicate(Chr(0), nRow - nWidth * 3)
   cPixels := Replicate(cRow, nHeight)
RETURN MemoWrit(cFile, "BM" + L2Bin(54 + Len(cPixels)) + L2Bin(0) + L2Bin(54) + L2Bin(40) + ;
                L2Bin(nWidth) + L2Bin(nHeight) + I2Bin(1) + I2Bin(24) + L2Bin(0) + L2Bin(Len(cPixels)) + ;
                L2Bin(2835) + L2Bin(2835) + L2Bin(0) + L2Bin(0) + cPixels)

#include "invoices.ch"
#include "../../forms/cases/common.ch"
