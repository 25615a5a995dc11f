// The list's bar as the user sees it: a disabled button shows its "G" picture, captions stand over
// the pictures when captions are on (and only then), a button without its picture shows its
// caption, and a shaded bar's buttons are white, shaded down from a light green, with their
// messages as text; the quick editor's bar is shaded the same way. A FIND button offers the
// remembered find texts, an OTHER button the user may not run stays off the bar, and FILTER_LOG
// puts its check box after the buttons.
FUNCTION Main()
   LOCAL oFrame
   OpenCompany()
   Fixture()
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Fixture()
   LOCAL cList := "TABLE:=CLIENTES" + NL() + "SELECT:=cli_codigo, cli_nombre" + NL() + "ORDER BY:=cli_codigo" + NL()
   MakeDir("FORMS")
   MakeDir("BITMAPS")
   oVx:cPathLbx := "FORMS\"
   oVx:cPathBitmaps := "BITMAPS\"
   oVx:lBtnText := .F.
   oVx:nGris := 15132390
   SolidBmp("BITMAPS\XNEW.BMP", 200, 0, 0)
   SolidBmp("BITMAPS\XNEWG.BMP", 128, 128, 128)
   SolidBmp("BITMAPS\XOTRO.BMP", 0, 0, 200)
   MemoWrit("FORMS\CONTEXTO.LBX", "TITLE:=Con textos" + NL() + cList + "BTNTEXT:=.T." + NL() + ;
            Btn(1, "xnew.bmp", "NEW", ".F.", "Nuevo registro") + Btn(2, "xotro.bmp", "OTHER", ".T.", "Otra cosa") + ;
            Btn(3, "xfalta.bmp", "OTHER", ".T.", "Falta"))
   MemoWrit("FORMS\PLANO.LBX", "TITLE:=Sin textos" + NL() + cList + Btn(1, "xotro.bmp", "OTHER", ".T.", "Otra cosa"))
   MemoWrit("FORMS\SOMBRA.LBX", "TITLE:=Sombreada" + NL() + cList + "BTNCLRPANE:=1" + NL() + ;
            Btn(1, "xotro.bmp", "OTHER", ".T.", "Uno") + "BTN01_MESSAGE:=Mensaje uno" + NL() + ;
            Btn(2, "xfalta.bmp", "OTHER", ".T.", "Dos") + "BTN02_MESSAGE:=Mensaje dos" + NL())
   MemoWrit("FORMS\FILTRO.LBX", "TITLE:=Con filtro" + NL() + cList + "FILTER_LOG:=cli_activo" + NL() + ;
            "FILTER_TEXT:=Solo activos" + NL() + Btn(1, "xfind.bmp", "FIND", ".T.", "Buscar") + ;
            Btn(2, "xotro.bmp", "OTHER", ".F.", "Prohibido"))
   MemoWrit("FORMS\CLIQ.BRW", "TITLE:=Clientes" + NL() + "BTN01_BMP:=XOTRO.BMP" + NL() + "BTN01_ACTION:=.T." + NL() + ;
            "BTN01_TOOLTIP:=Nuevo" + NL())
RETURN NIL

FUNCTION Btn(n, cBmp, cType, cWhen, cTip)
   LOCAL c := "BTN0" + Str(n, 1) + "_"
RETURN c + "BMP:=" + cBmp + NL() + c + "TYPE:=" + cType + NL() + c + "WHEN:=" + cWhen + NL() + c + "TOOLTIP:=" + cTip + NL()

FUNCTION Exercise()
   LOCAL oL, oB, oQ

   // Captions on: over the picture; a disabled button shows its own "G" picture, one without
   // such a picture its bitmap; a button without its picture shows its caption.
   oL := VXLBX("CONTEXTO")
   PUMP()
   oB := oL:aBtns[1][8]
   CHECKEQ({oB:cBmpFile2, ENABLED(oB:hWnd), oL:aBtns[2][8]:cBmpFile2}, {"BITMAPS\XNEWG.BMP", .F., "BITMAPS\xotro.bmp"}, ;
           "the disabled pictures: the G file when it exists, else the button's own")
   CHECK(DarkAtTop(oL:aBtns[2][8]) > 0, "the caption stands over the picture")
   CHECKEQ(WINDOWTEXT(oL:aBtns[3][8]:hWnd), "Falta", "without its picture a button shows its caption")
   CHECKEQ({ValType(oL:oBar:oCursor), "BTNTEXT:=.T." $ oL:cMemo, oL:cScript}, {"O", .T., ""}, ;
           "the bar has its cursor; the list holds its definition's text and no script name")
   SCREENSHOT(oL:oWnd:hWnd, "list_bar_captions.png")
   oL:oWnd:End()
   PUMP()

   // Captions off: the picture alone.
   oL := VXLBX("PLANO")
   PUMP()
   CHECKEQ(DarkAtTop(oL:aBtns[1][8]), 0, "without captions nothing stands over the picture")
   oL:oWnd:End()
   PUMP()

   // Shaded: white, shaded from light green at the top, the message as text.
   oL := VXLBX("SOMBRA")
   PUMP()
   oB := oL:aBtns[1][8]
   CHECKEQ({oB:ClassName(), oB:nClrPane, oB:aGradColors[1], oB:cCaption, WINDOWTEXT(oL:aBtns[2][8]:hWnd)}, ;
           {"TSBUTTON", 16777215, 13171443, "Mensaje uno", "Mensaje dos"}, "shaded buttons: pane, shade and message")
   CHECKEQ({Greenish(SHOWN(oB:hWnd, 20, 3)), Greenish(SHOWN(oB:hWnd, 20, oB:nHeight - 3))}, {.T., .F.}, ;
           "light green at the top, white at the bottom")
   CHECK(DarkAtTop(oB) > 0, "the message stands over the picture")
   SCREENSHOT(oL:oWnd:hWnd, "list_bar_shaded.png")
   oL:oWnd:End()
   PUMP()

   // The quick editor's buttons, the same.
   oQ := QUICKBRW("SELECT * FROM clientes ORDER BY cli_codigo", "CLIQ")
   PUMP()
   oB := oQ:aBtns[1]
   CHECKEQ({oB:ClassName(), oB:nClrPane, oB:cCaption, Greenish(SHOWN(oB:hWnd, 18, 3))}, {"TSBUTTON", 16777215, "Nuevo", .T.}, ;
           "the quick editor's buttons are shaded, with their messages")
   SCREENSHOT(oQ:oWnd:hWnd, "quick_editor_bar.png")
   oQ:Close()
   PUMP()
   Filter()
RETURN NIL

FUNCTION Filter()
   LOCAL oL, oBox, oFind
   WriteScript("LBXRESTFIND", {"FUNCTION Main(oLbx, cWhat)", "RETURN {'uno', 'dos'}"})
   WriteScript("LBXFILTERLOG", {"FUNCTION Main(oLbx)", "RETURN .T."})
   WriteScript("LBXFILTERLOGRUN", {"FUNCTION Main(oLbx)", "   oVx:lFilterRan := oLbx:lFilterLog", "RETURN .T."})
   oVx:lFilterRan := .F.
   oL := VXLBX("FILTRO")
   PUMP()
   oFind := oL:aBtns[1][8]
   CHECKEQ({ValType(oFind:oPopup), ValType(oL:aBtns[2][8]), Len(oL:oBar:aButtons)}, {"O", "U", 1}, ;
           "the find button has the texts' menu; the button the user may not run is not on the bar")
   oBox := oL:oFilterLog
   IF CHECK(ValType(oBox) == "O", "FILTER_LOG puts a check box on the bar")
      CHECKEQ({WINDOWTEXT(oBox:hWnd), oBox:nLeft > oFind:nLeft + oFind:nWidth}, {"Solo activos", .T.}, ;
              "with its caption, after the buttons")
      CLICK(oBox:hWnd, 5, 10)
      PUMP()
      CHECKEQ({oL:lFilterLog, oVx:lFilterRan}, {.T., .T.}, "a click sets lFilterLog and runs LBXFILTERLOGRUN")
   ENDIF
   SCREENSHOT(oL:oWnd:hWnd, "list_bar_filter.png")
   oL:oWnd:End()
   PUMP()
RETURN NIL

// Text-dark pixels in the band above a button's picture.
FUNCTION DarkAtTop(oBtn)
   LOCAL nDark := 0, x, y, n
   FOR y := 2 TO 10
      FOR x := 3 TO oBtn:nWidth - 4
         n := SHOWN(oBtn:hWnd, x, y)
         IF n % 256 < 90 .AND. Int(n / 256) % 256 < 90 .AND. Int(n / 65536) < 90
            nDark++
         ENDIF
      NEXT
   NEXT
RETURN nDark

// The shade's green: more green than blue by a clear step.
FUNCTION Greenish(n)
RETURN Int(n / 256) % 256 > Int(n / 65536) + 25

// A 20 by 20 picture of one colour, as a 24-bit BMP file.
FUNCTION SolidBmp(cFile, nRed, nGreen, nBlue)
   LOCAL cPixels := Replicate(Replicate(Chr(nBlue) + Chr(nGreen) + Chr(nRed), 20), 20)
RETURN MemoWrit(cFile, "BM" + L2Bin(54 + Len(cPixels)) + L2Bin(0) + L2Bin(54) + L2Bin(40) + L2Bin(20) + L2Bin(20) + ;
                I2Bin(1) + I2Bin(24) + L2Bin(0) + L2Bin(Len(cPixels)) + L2Bin(2835) + L2Bin(2835) + L2Bin(0) + L2Bin(0) + cPixels)

FUNCTION NL()
RETURN Chr(13) + Chr(10)

#include "../../forms/cases/common.ch"
