// The webcam's two capture screens with a test camera and real clicks, and the small functions
// over controls: a control shown again with a value, a label that runs an action, a caption and
// tooltip for the last control, a tiled bitmap, zebra rows and check bitmaps in a grid, the
// progress window's text and a font's definition.
FUNCTION Main()
   LOCAL oMain := TWindow():New(0, 0, 10, 40, "Brivant")
   oMain:bInit := {|| Cameras(), Controls(), oMain:End()}
   oMain:Activate()
RETURN NIL

FUNCTION Cameras()
   LOCAL oDlg
   PRIVATE oImg
   TESTCAMERAS({{"usb  video", "Version 2.5", 160, 120, {51200}}})
   oVx:cWebCamDriver := "usb  video"
   oDlg := TDialog():New(0, 0, 0, 0, "Producto", , , , , , , , , .T., , , , 400, 300)
   oImg := TImage():New(10, 10, 160, 120, , oDlg, .T.)
   oDlg:bStart := {|| CameraChecks(oDlg), oDlg:End()}
   oDlg:Activate()
RETURN NIL

FUNCTION CameraChecks(oDlg)
   LOCAL hWnd, oWnd, aPix, oImg2
   FErase("TEMP\producto.bmp")
   LATER({|| hWnd := ACTIVEWINDOW(), ;
             CHECKEQ(WINDOWTEXT(hWnd), "Adquirir imagen del Producto via WebCam", "WEBCAM2's dialog"), ;
             ClickNamed(hWnd, "Capturar"), PUMP(), SCREENSHOT(hWnd, "interface_webcam2.png"), ClickNamed(hWnd, "Aceptar")}, 150)
   CHECK(WEBCAM2("producto", oImg), "WEBCAM2 accepted")
   CHECKEQ(FILEPIXEL("TEMP\producto.bmp", 3, 3), {51200, 160, 120}, "the frame saved in TEMP")
   PUMP()
   CHECKEQ(SHOWN(oImg:hWnd, 80, 60), 51200, "and shown in the caller's image")
   LATER({|| ClickNamed(ACTIVEWINDOW(), "Cancelar")}, 150)
   CHECK(!WEBCAM2("otro", oImg), "Cancelar answers .F.")
   CHECK(!File("TEMP\otro.bmp"), "and saves nothing")

   // WEBCAMIMG: Click keeps a JPEG in the capture file; Exit after it asks; Save/Exit hands it over.
   oVx:cWebCamImg := "TEMP\captura.jpg"
   oWnd := WEBCAMIMG(oImg)
   PUMP()
   IF !CHECK(ValType(oWnd) == "O" .AND. ISWINDOW(oWnd:hWnd), "WEBCAMIMG opens its window")
      RETURN NIL
   ENDIF
   hWnd := oWnd:hWnd
   CHECKEQ(MENUTEXTS(MENUBAR(hWnd)), { { "Click", .F. }, { "Save/Exit", .F. }, { "Source", .F. }, { "Format", .F. }, { "Cancel", .F. }, { "Exit", .F. } }, "its menu")
   ClickNamed(hWnd, "Click")
   PUMP()
   aPix := FILEPIXEL("TEMP\captura.jpg", 5, 5)
   CHECK(aPix != NIL .AND. aPix[2] == 160, "Click saved the capture file")
   SCREENSHOT(hWnd, "interface_webcamimg.png")
   BOXANSWER(7)
   ClickNamed(hWnd, "Exit")
   PUMP()
   CHECK("The picture will not be saved" $ LASTBOX()[1] .AND. ISWINDOW(hWnd), "Exit after a picture asks; No stays")
   ClickNamed(hWnd, "Cancel")
   PUMP()
   CHECK(!ISWINDOW(hWnd) .AND. oVx:oWebCam_ == NIL, "Cancel ends the camera and the window")

   // The capture file by default is the picture PUTFOTO shows: Save/Exit puts it into the target.
   oVx:cWebCamImg := NIL
   TESTCAMERAS({{"usb  video", "Version 2.5", 160, 120, {255}}})
   FErase("TEMP\WEBCAM32.JPG")
   oWnd := WEBCAMIMG(oImg)
   PUMP()
   hWnd := oWnd:hWnd
   ClickNamed(hWnd, "Click")
   PUMP()
   ClickNamed(hWnd, "Save/Exit")
   PUMP()
   CHECK(File("TEMP\WEBCAM32.JPG") .AND. !ISWINDOW(hWnd), "Save/Exit closes the window")
   CHECKEQ(oVx:cWebCamImg, "TEMP\WEBCAM32.JPG", "the capture file's default")
   CHECK(NearRed(SHOWN(oImg:hWnd, 80, 60)), "and the target shows the picture")

   // A capture file of the installation's own is the one the target is given.
   oImg2 := TImage():New(10, 180, 160, 120, , oDlg, .T.)
   oVx:cWebCamImg := "TEMP\otra.jpg"
   FErase("TEMP\WEBCAM32.JPG")
   oWnd := WEBCAMIMG(oImg2)
   PUMP()
   hWnd := oWnd:hWnd
   ClickNamed(hWnd, "Click")
   PUMP()
   ClickNamed(hWnd, "Save/Exit")
   PUMP()
   CHECK(oImg2:lHasBitmap .AND. NearRed(SHOWN(oImg2:hWnd, 80, 60)), "Save/Exit shows the installation's capture file")
RETURN NIL

FUNCTION Controls()
   LOCAL oDlg := TDialog():New(0, 0, 0, 0, "Controles", , , , , , , , , .T., , , , 500, 400)
   oDlg:bStart := {|| ControlChecks(oDlg), oDlg:End()}
   oDlg:Activate()
RETURN NIL

FUNCTION ControlChecks(oDlg)
   LOCAL oGet, oSay, oBtn, nN := 5, oCap, oCap2, nClicks := 0, oBrw, aRows, oFont, aClr, hBmp, hDC, oPane, nY, nX
   oGet := TGet():New(40, 10, {|u| If(u == NIL, nN, nN := u)}, oDlg, 100, 22, "999.99", , , , , , , .T.)
   oGet:bWhen := {|| .F.}
   oSay := TSay():New(80, 10, 100, 20, "Pulsar", oDlg)
   oBtn := TButton():New(60, 200, 80, 24, "Uno", oDlg)
   PUMP()

   // VXSETVAR: the entry shows the value and stays disabled by its when block, which stays.
   CHECKEQ(VXSETVAR(oGet, 12.5), .T., "VXSETVAR on an entry")
   CHECKEQ({ nN, AllTrim(WINDOWTEXT(oGet:hWnd)), ENABLED(oGet:hWnd), ValType(oGet:bWhen) }, { 12.5, "12.50", .F., "B" }, "shown, disabled, its when kept")
   CHECKEQ({ VXSETVAR(oSay, "Otra"), WINDOWTEXT(oSay:hWnd) }, { .T., "Otra" }, "VXSETVAR on a label")
   CHECKEQ(VXSETVAR(oBtn, "x"), .F., "VXSETVAR on a button")

   // SAYACTION: a click on the label runs the action.
   SAYACTION(oSay, {|| nClicks++})
   CLICK(oSay:hWnd, 5, 5)
   PUMP()
   CHECKEQ(nClicks, 1, "SAYACTION")

   // SAYTEXTO: the last control gets the tooltip and a caption in navy above it.
   oCap := SAYTEXTO("Código del artículo", , oDlg)
   CHECKEQ({ oBtn:cToolTip, oCap:nClrText, WINDOWTEXT(oCap:hWnd) }, { "Código del artículo", 8388608, "Código del artículo" }, "SAYTEXTO")
   CHECKEQ({ oCap:nLeft, oCap:nWidth, oCap:nHeight }, { oBtn:nLeft, 190, 10 }, "190 x 10 at the control's left")
   CHECK(oCap:nTop < oBtn:nTop .AND. oCap:nTop + oCap:nHeight <= oBtn:nTop, "the caption stands above the control")
   // SAYTEXTO2: the same in black, or as asked.
   oCap2 := TButton():New(60, 300, 80, 24, "Dos", oDlg)
   oCap := SAYTEXTO2("Precio", , oDlg)
   CHECKEQ({ oCap2:cToolTip, oCap:nClrText, oCap:nWidth, oCap:nHeight }, { "Precio", 0, 190, 10 }, "SAYTEXTO2 in black")
   oCap2 := TButton():New(110, 320, 80, 24, "Tres", oDlg)
   oCap := SAYTEXTO2("Importe", , oDlg, 80, 12, , 255)
   CHECKEQ({ oCap2:cToolTip, oCap:nClrText, oCap:nWidth, oCap:nHeight, oCap:nLeft }, { "Importe", 255, 80, 12, oCap2:nLeft }, "SAYTEXTO2 as asked, over its own control")
   CHECK(oCap:nTop + oCap:nHeight <= oCap2:nTop, "its caption above the control")

   // The grid: zebra rows and logical columns as check bitmaps.
   MakeDir("BITMAPS")
   SquareBmp("BITMAPS\checkverde.bmp", 0, 200, 0)
   SquareBmp("BITMAPS\checkrojo.bmp", 200, 0, 0)
   aRows := { { "uno", .T. }, { "dos", .F. }, { "tres", .T. }, { "cuatro", .F. } }
   oBrw := TXBrowse():New(oDlg)
   oBrw:nTop := 120
   oBrw:nLeft := 10
   oBrw:nBottom := 250
   oBrw:nRight := 300
   oBrw:SetArray(aRows)
   oBrw:CreateFromCode()
   CHECK(BRWSETCLRSTD(oBrw, 255, 65280, 0), "BRWSETCLRSTD")
   oBrw:GoTop()
   aClr := Eval(oBrw:bClrStd)
   oBrw:GoDown()
   CHECKEQ({ aClr, Eval(oBrw:bClrStd) }, { { 0, 65280 }, { 0, 255 } }, "odd and even rows")
   oPane := TPublic():New()
   oPane:nClrPane1 := 111
   oPane:nClrPane2 := 222
   oVx:nClrText := 128
   BRWSETCLRSTD(oBrw, , , , oPane)
   CHECKEQ(Eval(oBrw:bClrStd), { 128, 111 }, "the colours of the source object, the text's from oVx")
   oPane:nClrText := 4
   BRWSETCLRSTD(oBrw, , , , oPane)
   CHECKEQ(Eval(oBrw:bClrStd), { 4, 111 }, "the source's own text colour")
   CHECK(SETBRWBLQBMPFILE(oBrw), "SETBRWBLQBMPFILE")
   oBrw:GoTop()
   CHECKEQ({ ValType(oBrw:aCols[1]:bBmpData), Eval(oBrw:aCols[2]:bBmpData), Eval(oBrw:aCols[2]:bStrData) }, { "U", 1, "" }, "a logical column shows a check")
   oBrw:GoDown()
   CHECKEQ(Eval(oBrw:aCols[2]:bBmpData), 2, "the red one for false")
   CHECKEQ(Eval(oBrw:aCols[1]:bClrStd), Eval(oBrw:bClrStd), "the columns made already take them too")
   BRWSETCLRSTD(oBrw, 15132390, 16777215, 0)
   oBrw:GoTop()
   oBrw:Refresh()
   PUMP()
   SCREENSHOT(oDlg:hWnd, "interface_controls.png")
   // Drawn: the green check for true and the red one for false, the panes row by row.
   nY := oBrw:nHeaderHeight + Int(oBrw:nRowHeight / 2)
   nX := RowHas(oBrw:hWnd, nY, 51200)
   CHECKEQ({ nX > 0, RowHas(oBrw:hWnd, nY + oBrw:nRowHeight, 200) > 0, RowHas(oBrw:hWnd, nY + oBrw:nRowHeight, 51200) }, ;
           { .T., .T., 0 }, "the check bitmaps drawn in the logical column")
   // The panes, read in the first column just left of the checks.
   CHECKEQ({ SHOWN(oBrw:hWnd, nX - 8, nY + oBrw:nRowHeight), SHOWN(oBrw:hWnd, nX - 8, nY + 2 * oBrw:nRowHeight) }, { 15132390, 16777215 }, "the zebra panes drawn")

   // BMPTILED repeats the bitmap (the camera's green frame of 160 x 120) over the whole window.
   hBmp := TImage():New(300, 320, 160, 120, , oDlg, .T.)
   hBmp:LoadImage(, "TEMP\producto.bmp")
   hDC := MEMDC(500, 400)
   BMPTILED(hDC, oDlg, hBmp)
   CHECKEQ({ DCPIXEL(hDC, 1, 1), DCPIXEL(hDC, 200, 150), DCPIXEL(hDC, 490, 390) }, { 51200, 51200, 51200 }, "BMPTILED")
   DELDC(hDC)
   // ... and the file of a picture, as oVx:oBmp names the wallpaper's.
   hDC := MEMDC(500, 400)
   BMPTILED(hDC, oDlg, "TEMP\producto.bmp")
   CHECKEQ({ DCPIXEL(hDC, 1, 1), DCPIXEL(hDC, 490, 390) }, { 51200, 51200 }, "BMPTILED of a picture file")
   DELDC(hDC)

   // XFONT and FRMTEXT.
   oFont := TFont():New("Verdana", 0, -12)
   CHECK(ValType(XFONT(oFont)) == "C" .AND. "Verdana" $ XFONT(oFont) .AND. XFONT(oFont) == oFont:cParam, "XFONT gives the font's definition")
   oFont:End()
   VXMSGRUN("uno", "Proceso")
   CHECK(FRMTEXT("dos") == oVx:oMsgRun .AND. ValType(oVx:oMsgRun) == "O", "FRMTEXT answers the progress window")
   PUMP()
   CHECKEQ(AllTrim(WINDOWTEXT(oVx:oMsgRun:oSay:hWnd)), "dos", "and the window shows the text")
   VXMSGCLOSE()
RETURN NIL

// A JPEG's red, within its loss.
FUNCTION NearRed(nColour)
RETURN nColour % 256 > 240 .AND. Int(nColour / 256) % 256 < 16 .AND. Int(nColour / 65536) < 16

FUNCTION ClickNamed(hWnd, cText)
   LOCAL aKids := CHILDREN(hWnd), i
   FOR i := 1 TO Len(aKids)
      IF aKids[i][2] == cText
         CLICK(aKids[i][1], 10, 10)
         RETURN aKids[i][1]
      ENDIF
   NEXT
   CHECK(.F., "a button " + cText)
RETURN 0

// Where a line of the window first shows the colour (0: nowhere).
FUNCTION RowHas(hWnd, nY, nColour)
   LOCAL nX
   FOR nX := 1 TO 290
      IF SHOWN(hWnd, nX, nY) == nColour
         RETURN nX
      ENDIF
   NEXT
RETURN 0

// A 12 x 12 bitmap of one colour inside a white edge (the edge's colour is the one drawn
// transparent).
FUNCTION SquareBmp(cFile, nRed, nGreen, nBlue)
   LOCAL cWhite := Replicate(Chr(255), 3), cEdge := Replicate(cWhite, 12)
   LOCAL cPixels := cEdge + Replicate(cWhite + Replicate(Chr(nBlue) + Chr(nGreen) + Chr(nRed), 10) + cWhite, 10) + cEdge
RETURN MemoWrit(cFile, "BM" + L2Bin(54 + Len(cPixels)) + L2Bin(0) + L2Bin(54) + L2Bin(40) + L2Bin(12) + L2Bin(12) + ;
                I2Bin(1) + I2Bin(24) + L2Bin(0) + L2Bin(Len(cPixels)) + L2Bin(2835) + L2Bin(2835) + L2Bin(0) + L2Bin(0) + cPixels)
