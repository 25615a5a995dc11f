// The image control: pictures of several formats, stretched to the control, a file that is no
// picture refused and the picture and its file's name kept, and the IMAGE command, whose size
// left out is the picture's.
#include "SCREENS.CH"

FUNCTION Main()
   LOCAL oDlg := TDialog():New(0, 0, 0, 0, "Imagen", , , , , , , , , .T., , , , 400, 200)
   oDlg:bStart := {|| Exercise(oDlg), oDlg:End()}
   oDlg:Activate()
RETURN NIL

FUNCTION Exercise(oDlg)
   LOCAL aCases, i, oImg, oCmd, oAuto, aPic, aBox, nBlue := 32 + 64 * 256 + 192 * 65536
   // {file, its colour}: a GIF, a JPEG, a PCX and a BMP.
   aCases := {{"menu_pic.gif", nBlue}, {"menu_pic.jpg", nBlue}, {"menu_pic.pcx", nBlue}, {"boton.bmp", 20 + 60 * 256 + 200 * 65536}}
   FOR i := 1 TO Len(aCases)
      oImg := TImage():New(10, 10 + (i - 1) * 70, 60, 60, aCases[i][1], oDlg, .T.)
      PUMP()
      CHECK(oImg:lHasBitmap .AND. Near(SHOWN(oImg:hWnd, 2, 2), aCases[i][2]), aCases[i][1] + ": read and stretched over the control")
   NEXT
   CHECK(!oImg:LoadImage(, "image_control.prg") .AND. oImg:lHasBitmap, "a file that is no picture is refused, the picture stays")
   CHECKEQ(oImg:cBmpFile, "boton.bmp", "... and so does the name of its file")
   PUMP()
   CHECK(Near(SHOWN(oImg:hWnd, 2, 2), aCases[4][2]), "... on the screen too")
   @ 100, 10 IMAGE oCmd FILE "menu_pic.gif" SIZE 60, 60 OF oDlg ADJUST PIXEL
   PUMP()
   CHECK(oCmd:ClassName() == "TIMAGE" .AND. Near(SHOWN(oCmd:hWnd, 2, 2), nBlue), "the IMAGE command")
   @ 100, 80 IMAGE oAuto FILE "boton.bmp" OF oDlg PIXEL
   aPic := FILEPIXEL("boton.bmp", 0, 0)
   aBox := SCREENRECT(oAuto:hWnd)
   CHECK(aPic[2] != 32, "the picture is not of the default size")
   CHECKEQ({aBox[4] - aBox[2], aBox[3] - aBox[1], oAuto:cBmpFile}, {aPic[2], aPic[3], "boton.bmp"}, "... without SIZE, the control takes the picture's size")
   SCREENSHOT(oDlg:hWnd, "image_control.png")
RETURN NIL

FUNCTION Near(nColour, nWant)
   LOCAL i, a, b
   FOR i := 0 TO 2
      a := Int(nColour / (256 ^ i)) % 256
      b := Int(nWant / (256 ^ i)) % 256
      IF Abs(a - b) > 8
         RETURN .F.
      ENDIF
   NEXT
RETURN .T.
