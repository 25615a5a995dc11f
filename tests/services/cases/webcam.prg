// The webcam: the camera list and the stored driver's name, a capture window inside a window of
// ours, frames saved as BMP and JPEG and read back, the clipboard, the status record, the quality's
// bounds, a save that wrote nothing now being no success, the chooser, the two capture windows
// with real clicks (the format chooser, leaving with and without a picture, a window that outlives
// the setting naming its camera, and what a closed one leaves behind), and the exit procedure.
// A machine's own cameras come first in the list: the test cameras are counted after them.

// The cases run inside the main window's start, as screens do in the program: a capture window
// that closes is then not the last window of the program.
FUNCTION Main()
   LOCAL oMain := TWindow():New(0, 0, 10, 40, "Brivant")
   oMain:bInit := {|| Cases(), oMain:End()}
   oMain:Activate()
RETURN NIL

FUNCTION Cases()
   LOCAL oCam, cName := "", cVer := "", oWnd, aList
   PUBLIC nReal

   // No camera at all: "No Webcams", no window, and every method does nothing. A machine with a
   // camera of its own cannot show that.
   TESTCAMERAS({})
   nReal := Len(WEBCAMLIST())
   IF nReal == 0
      CHECK(!WCAMGETDRVDESC(0, @cName, 255, @cVer, 255), "no camera: the first description fails")
      BOXANSWER(1)
      oCam := TWebCamPhoto():New("Camara")
      CHECK("No Webcams" $ LASTBOX()[1], "a new camera without any says so")
      CHECKEQ({oCam:nDriver, oCam:aDrivers, oCam:nFrameRate, oCam:nJpgQuality, oCam:lConnected}, {0, {}, 66, 75, .F.}, "... and chooses none")
      oWnd := TDialog():New(0, 0, 10, 40, "x")
      CHECK(oCam:CreateWnd(oWnd) == NIL .AND. oCam:hWnd == NIL, "... makes no capture window")
      CHECK(!oCam:Connect() .AND. !oCam:Clipboard() .AND. !oCam:Save(NIL, "TEMP\nada.bmp"), "... connects, copies and saves nothing")
      oCam:Disconnect()
      CHECK(oVx:oWebCam_ == oCam .AND. oCam:GetStatus() == NIL, "... lets nothing go and has no status")
      BOXANSWER(1)
      CHECKEQ(WEBCAMSELECT(3, {}), 0, "the chooser without cameras answers 0")
      oVx:oWebCam_ := NIL
   ENDIF

   // Two test cameras: red then blue frames of 320 x 240, and green ones of 160 x 120.
   TESTCAMERAS({{"Integrated Camera", "Version 1.0", 320, 240, {255, 16711680}}, {"usb  video", "Version 2.5", 160, 120, {51200}}})
   aList := WEBCAMLIST()
   CHECKEQ({Len(aList), aList[nReal + 1], aList[nReal + 2]}, {nReal + 2, "Integrated Camera", "usb  video"}, "the cameras in order, ours after the machine's")
   CHECK(WCAMGETDRVDESC(nReal, @cName, 5, @cVer, 255), "a description by reference")
   CHECKEQ({cName, cVer}, {"Inte", "Version 1.0"}, "... each cut to its buffer, the zero taking the last byte")
   CHECK(!WCAMGETDRVDESC(nReal + 2, @cName, 255, @cVer, 255), "past the last camera the call fails")
   CHECKEQ({WEBCAMVERSION(nReal + 2), WEBCAMVERSION(0), WEBCAMVERSION(nReal + 3)}, {"Version 2.5", NIL, NIL}, "the version of a camera, NIL for none")
   CHECK(WCAMCREAWND("x", 0, 0, 0, 10, 10, 0, 0) == 0, "a capture window needs a live parent")

   Matching()
   Capture()
   Chooser()
   WebcamDialog()
   WebcamWindow()
   AtProgramEnd()
RETURN NIL

// A stored name finds its camera upper-cased and without blanks; one that matches none, or lSelect,
// asks the user.
FUNCTION Matching()
   LOCAL aCases, a, oCam, i
   aCases := {{"  USB   VIDEO ", .F., 2}, {"INTEGRATEDCAMERA", .F., 1}, {"integrated camera", .F., 1}, {"usb video 2", .F., -1}, {"usb  video", .T., -1}}
   FOR i := 1 TO Len(aCases)
      a := aCases[i]
      IF a[3] < 0
         LATER({|| ClickNamed(ACTIVEWINDOW(), "Cancel")}, 50)
      ENDIF
      oCam := TWebCamPhoto():New(a[1], a[2])
      IF a[3] < 0
         CHECKEQ(oCam:nDriver, IIF(a[2], nReal + 2, 0), "'" + a[1] + "'" + IIF(a[2], " with lSelect", "") + ": the chooser was asked and cancelled")
      ELSE
         CHECKEQ(oCam:nDriver, nReal + a[3], "'" + a[1] + "' finds camera " + LTrim(Str(a[3])))
      ENDIF
      CHECK(oVx:oWebCam_ == oCam, "... and is the camera in use")
   NEXT
   oVx:cWebCamDriver := "Integrated Camera"
   CHECKEQ(TWebCamPhoto():New():nDriver, nReal + 1, "without a name, the one connected last")
RETURN NIL

// A capture window in a dialog of ours.
FUNCTION Capture()
   LOCAL oDlg := TDialog():New(0, 0, 0, 0, "Captura", , , , , , , , , .T., , , , 600, 400)
   oDlg:bStart := {|| CaptureChecks(oDlg), oDlg:End()}
   oDlg:Activate()
RETURN NIL

FUNCTION CaptureChecks(oDlg)
   LOCAL oCam, oImg, oImg2, aStat, hCap, aPix, n, cOld, nT, aCases, i, lBlue, oOther
   oVx:cWebCamDriver := NIL
   oCam := TWebCamPhoto():New("Integrated Camera")
   oCam:nFrameRate := 60000 // the first frame stays until the test asks for more
   oImg := TImage():New(10, 350, 160, 120, , oDlg, .T.)
   hCap := oCam:CreateWnd(oDlg, 10, 10)
   CHECK(ValType(hCap) == "N" .AND. ISWINDOW(hCap) .AND. oCam:hWnd == hCap, "a capture window")
   CHECKEQ(SCREENRECT(hCap)[4] - SCREENRECT(hCap)[2], 160, "... 160 wide at first")
   BOXANSWER(1)
   CHECK(!oCam:Save(NIL, "TEMP\antes.bmp"), "before connecting nothing is saved")
   CHECK(" Picture file was no created!" $ LASTBOX()[1], "... and the user is told")
   CHECK(oCam:Connect() .AND. oCam:lConnected, "connected")
   CHECKEQ(oVx:cWebCamDriver, "Integrated Camera", "... remembering the camera's name")
   PUMP()
   aStat := oCam:GetStatus()
   CHECKEQ({aStat[1], aStat[2], aStat[3], aStat[5]}, {320, 240, .T., .T.}, "the status: the frame's size, live, scaled")
   CHECKEQ({SCREENRECT(hCap)[4] - SCREENRECT(hCap)[2], SCREENRECT(hCap)[3] - SCREENRECT(hCap)[1]}, {320, 240}, "Resize fits the window to the frame")
   CHECKEQ(SHOWN(hCap, 100, 100), 255, "the preview shows the first frame")

   // BMP: the frame itself, read back.
   FErase("TEMP\foto.bmp")
   CHECK(oCam:Save(oImg, "TEMP\foto.bmp"), "saved as BMP")
   aPix := FILEPIXEL("TEMP\foto.bmp", 5, 5)
   CHECKEQ(aPix, {255, 320, 240}, "... red, of the frame's size")
   PUMP()
   CHECKEQ(SHOWN(oImg:hWnd, 80, 60), 255, "... and shown in the image")

   // JPEG at the chosen quality; the quality's bounds.
   aCases := {{5, 10}, {-(10 ^ 300), 10}, {150, 100}, {10 ^ 300, 100}, {80.7, 80}, {NIL, 80}}
   FOR i := 1 TO Len(aCases)
      n := aCases[i]
      CHECK(oCam:Save(NIL, "TEMP\q" + LTrim(Str(n[2])) + ".jpg", n[1]), "a JPEG of quality " + LTrim(Str(n[2])))
      CHECKEQ(oCam:nJpgQuality, n[2], "... kept")
   NEXT
   aPix := FILEPIXEL("TEMP\q100.jpg", 5, 5)
   CHECK(aPix != NIL .AND. aPix[2] == 320 .AND. Near(aPix[1], 255), "... a red picture of the frame's size")

   // The clipboard: the frame, into the image.
   oImg2 := TImage():New(140, 350, 160, 120, , oDlg, .T.)
   CHECK(!oImg2:lHasBitmap .AND. oCam:Clipboard(oImg2), "the frame on the clipboard")
   PUMP()
   CHECK(oImg2:lHasBitmap .AND. SHOWN(oImg2:hWnd, 80, 60) == 255, "... and in the image")

   // A new frame comes once the preview rate has passed: the blue one is shown.
   oCam:nFrameRate := 30
   oCam:Connect()
   nT := Seconds()
   lBlue := .F.
   WHILE Seconds() - nT < 3 .AND. !lBlue
      PUMP()
      lBlue := SHOWN(hCap, 100, 100) == 16711680
   ENDDO
   CHECK(lBlue .AND. oCam:GetStatus()[10] > 1, "the preview goes on to the next frame")
   SCREENSHOT(oDlg:hWnd, "webcam_capture.png")

   // PNG writes nothing; a file from before is no success either.
   MemoWrit("TEMP\vieja.png", "old")
   BOXANSWER(1)
   CHECK(!oCam:Save(NIL, "TEMP\vieja.png"), "PNG is refused, even with such a file there")
   CHECK(" Picture file was no created!" $ LASTBOX()[1], "... with its alert")
   CHECKEQ(MemoRead("TEMP\vieja.png"), "old", "... which stays as it was")

   oCam:Disconnect()
   PUMP()
   CHECK(!oCam:lConnected .AND. oVx:oWebCam_ == NIL .AND. SHOWN(hCap, 100, 100) == 0, "disconnected: no camera in use, the preview blank")
   oOther := TWebCamPhoto():New("usb  video")
   oCam:Disconnect()
   CHECK(!oCam:lConnected .AND. oVx:oWebCam_ == oOther, "a second Disconnect does nothing: the camera in use now stays")
   oVx:oWebCam_ := NIL
   cOld := MemoRead("TEMP\foto.bmp")
   BOXANSWER(1)
   CHECK(!oCam:Save(NIL, "TEMP\foto.bmp"), "a disconnected camera saves nothing, though the file is there")
   CHECK(MemoRead("TEMP\foto.bmp") == cOld, "... and leaves it as it was")
   CHECK(oCam:GetStatus()[3] == .F., "... and is not live")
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

// The chooser: the combo, Select and Cancel.
FUNCTION Chooser()
   LATER({|| Choose(.T.)}, 50)
   CHECKEQ(WEBCAMSELECT(1), 2, "Select answers the combo's camera")
   LATER({|| Choose(.F.)}, 50)
   CHECKEQ(WEBCAMSELECT(1), 1, "Cancel answers the default")
   LATER({|| CHECK(ChildNamed(ACTIVEWINDOW(), "usb  video") != 0, "the chooser opens on the default camera"), ClickNamed(ACTIVEWINDOW(), "Cancel")}, 50)
   CHECKEQ(WEBCAMSELECT(nReal + 2), nReal + 2, "... and Cancel answers it")
RETURN NIL

FUNCTION Choose(lSelect)
   LOCAL hDlg := ACTIVEWINDOW(), h
   CHECKEQ(WINDOWTEXT(hDlg), "Select webcam", "the chooser's title")
   h := ChildNamed(hDlg, "Integrated Camera")
   KEY(40) // down: the second camera
   PUMP()
   IF lSelect
      SCREENSHOT(hDlg, "webcam_select.png")
   ENDIF
   ClickNamed(hDlg, IIF(lSelect, "Select", "Cancel"))
RETURN NIL

FUNCTION ChildNamed(hWnd, cText)
   LOCAL aKids := CHILDREN(hWnd), i
   FOR i := 1 TO Len(aKids)
      IF aKids[i][2] == cText
         RETURN aKids[i][1]
      ENDIF
   NEXT
RETURN 0

// WEBCAM: Capturar saves TEMP\<name>.bmp and shows it; Aceptar answers .T.
FUNCTION WebcamDialog()
   oVx:cWebCamDriver := "usb  video"
   FErase("TEMP\producto.bmp")
   LATER({|| InWebcam()}, 100)
   BOXANSWER(1)
   CHECK(WEBCAM("producto"), "accepted")
   CHECKEQ(LASTBOX()[1], "TEMP\producto.bmp" + Chr(13) + Chr(10) + "El fichero existe", "the box tells the file and that it exists")
   CHECKEQ(FILEPIXEL("TEMP\producto.bmp", 3, 3), {51200, 160, 120}, "the green frame, read back")
   CHECK(oVx:oWebCam_ == NIL, "Aceptar disconnected the camera")
   LATER({|| ClickNamed(ACTIVEWINDOW(), "Cancelar")}, 100)
   CHECK(!WEBCAM("otro"), "Cancelar answers .F.")
   CHECK(!File("TEMP\otro.bmp"), "... and nothing was saved")
RETURN NIL

FUNCTION InWebcam()
   LOCAL hDlg := ACTIVEWINDOW()
   CHECKEQ(WINDOWTEXT(hDlg), "Lectura de imagen del Producto Desde WebCam 2", "the capture dialog")
   ClickNamed(hDlg, "Capturar")
   PUMP()
   CHECK(File("TEMP\producto.bmp"), "Capturar saved the file")
   SCREENSHOT(hDlg, "webcam_dialog.png")
   ClickNamed(hDlg, "Aceptar")
RETURN NIL

FUNCTION ClickNamed(hWnd, cText)
   LOCAL h := ChildNamed(hWnd, cText)
   CHECK(h != 0, "a button " + cText)
   IF h != 0
      CLICK(h, 10, 10)
   ENDIF
RETURN h

// WEBCAMMDI: Click saves TEMP\WEBCAM32.JPG and enables Save/Exit; Cancel asks before leaving a
// picture; the menu; PUTFOTO shows the picture afterwards. The window does not wait (another
// window's loop runs, as the main window's does in the program).
FUNCTION WebcamWindow()
   LOCAL oDlg := TDialog():New(0, 0, 0, 0, "Foto", , , , , , , , , .T., , , , 300, 200)
   PUBLIC nTaken := -1
   oVx:cWebCamDriver := "Integrated Camera"
   FErase("TEMP\WEBCAM32.JPG")
   oDlg:bStart := {|| WindowChecks(oDlg), oDlg:End()}
   oDlg:Activate()
RETURN NIL

FUNCTION WindowChecks(oDlg)
   WEBCAMMDI()
   PUMP()
   InWindow()
   CHECK(File("TEMP\WEBCAM32.JPG") .AND. oVx:oWebCam_ == NIL, "Save/Exit ended the camera, the picture stays in TEMP")
   // The menu: Setup's Source shows what the camera offers; Exit without a picture closes at once.
   WEBCAMMDI()
   PUMP()
   InWindowMenu()
   CHECK(oVx:oWebCam_ == NIL, "Exit ended the camera")
   PutChecks(oDlg)
   // Setup's Format: a chooser of the camera's formats; then Exit with a picture, answered Yes.
   WEBCAMMDI()
   PUMP()
   InWindowFormat()
   // The window keeps its camera though the setting lets it go and another camera comes.
   WEBCAMMDI()
   PUMP()
   InWindowAlone(oDlg)
   Cycles()
RETURN NIL

FUNCTION InWindowFormat()
   LOCAL hCap := oVx:oWebCam_:hWnd, hWnd := PARENTWINDOW(hCap), hBar := MENUBAR(hWnd), aPix
   CLICKITEM(hBar, 0)
   CLICKITEM(MENUWINDOW(), 1)
   PUMP()
   CHECK(ISWINDOW(hWnd) .AND. oVx:oWebCam_ != NIL, "File's Save/Exit waits for a picture")
   MENUKEY(27, 0)
   MENUKEY(27, 0)
   PUMP()
   CLICKITEM(hBar, 1)
   LATER({|| ChooseFormat()}, 50)
   CLICKITEM(MENUWINDOW(), 1)
   PUMP()
   CHECKEQ({SCREENRECT(hCap)[4] - SCREENRECT(hCap)[2], SCREENRECT(hCap)[3] - SCREENRECT(hCap)[1]}, {160, 120}, "... the half size chosen, the window fits its frames")
   ClickNamed(hWnd, "Click")
   PUMP()
   aPix := FILEPIXEL("TEMP\WEBCAM32.JPG", 5, 5)
   CHECK(aPix != NIL .AND. aPix[2] == 160 .AND. aPix[3] == 120, "... and so does the picture")
   BOXANSWER(6)
   CLICKITEM(hBar, 3)
   PUMP()
   CHECK("The picture will not be saved" $ LASTBOX()[1] .AND. !ISWINDOW(hWnd) .AND. oVx:oWebCam_ == NIL, "Exit after a picture asks; Yes ends the camera and closes")
RETURN NIL

FUNCTION ChooseFormat()
   LOCAL hDlg := ACTIVEWINDOW()
   CHECKEQ(WINDOWTEXT(hDlg), "Video Format", "Format: a chooser")
   CHECK(ChildNamed(hDlg, "320x240 test frames") != 0, "... of the camera's formats, on the first")
   KEY(40)
   PUMP()
   SCREENSHOT(hDlg, "webcam_format.png")
   ClickNamed(hDlg, "OK")
RETURN NIL

FUNCTION InWindowAlone(oDlg)
   LOCAL hWnd := PARENTWINDOW(oVx:oWebCam_:hWnd), oOther, aPix
   oVx:oWebCam_ := NIL
   HEAPLEVEL()
   oOther := TWebCamPhoto():New("usb  video")
   oOther:CreateWnd(oDlg, 0, 0)
   CHECK(oOther:Connect(), "another camera, in use")
   FErase("TEMP\WEBCAM32.JPG")
   ClickNamed(hWnd, "Click")
   PUMP()
   aPix := FILEPIXEL("TEMP\WEBCAM32.JPG", 5, 5)
   CHECK(aPix != NIL .AND. aPix[2] == 320 .AND. (Near(aPix[1], 255) .OR. Near(aPix[1], 16711680)), "the window's Click still takes its own camera's picture")
   CLICKITEM(MENUBAR(hWnd), 2)
   PUMP()
   CHECK(!ISWINDOW(hWnd) .AND. oOther:lConnected, "Cancel closes at once with a picture taken, the other camera untouched")
   oOther:End()
RETURN NIL

// Opened and closed again and again, the capture window leaves the memory level as it found it.
FUNCTION Cycles()
   LOCAL i, hWnd, nLevel
   FOR i := 1 TO 6
      WEBCAMMDI()
      PUMP()
      hWnd := PARENTWINDOW(oVx:oWebCam_:hWnd)
      CLICKITEM(MENUBAR(hWnd), 2)
      PUMP()
      IF i == 2
         nLevel := HEAPLEVEL()
      ENDIF
   NEXT
   CHECKEQ(HEAPLEVEL(), nLevel, "closed capture windows leave nothing behind")
RETURN NIL

FUNCTION InWindow()
   LOCAL hWnd := PARENTWINDOW(oVx:oWebCam_:hWnd), hSave := ChildNamed(hWnd, "Save/Exit"), aPix
   CHECK(hSave != 0 .AND. !ENABLED(hSave), "Save/Exit waits for a picture")
   ClickNamed(hWnd, "Click")
   PUMP()
   CHECK(File("TEMP\WEBCAM32.JPG") .AND. ENABLED(hSave), "Click took the picture and enabled Save/Exit")
   aPix := FILEPIXEL("TEMP\WEBCAM32.JPG", 5, 5)
   CHECK(aPix != NIL .AND. (Near(aPix[1], 255) .OR. Near(aPix[1], 16711680)), "... a frame of the camera")
   nTaken := IIF(aPix == NIL, -1, aPix[1])
   SCREENSHOT(hWnd, "webcam_window.png")
   BOXANSWER(7)
   ClickNamed(hWnd, "Cancel")
   CHECK("The picture will not be saved" $ LASTBOX()[1], "Cancel asks first")
   CHECK(ISWINDOW(hWnd), "... and No stays")
   CLICK(hSave, 10, 10)
   PUMP()
   CHECK(!ISWINDOW(hWnd), "Save/Exit closed the window")
RETURN NIL

FUNCTION InWindowMenu()
   LOCAL hWnd := PARENTWINDOW(oVx:oWebCam_:hWnd), hBar := MENUBAR(hWnd)
   CHECKEQ(Prompts(MENUTEXTS(hBar)), {"File", "Setup", "Cancel", "Exit"}, "the window's menu")
   CLICKITEM(hBar, 1)
   CHECKEQ(Prompts(MENUTEXTS(MENUWINDOW())), {"Source", "Format"}, "... Setup's items")
   BOXANSWER(1)
   CLICKITEM(MENUWINDOW(), 0)
   CHECK(LASTBOX()[2] == "Video Source" .AND. "320x240" $ LASTBOX()[1], "Source shows what the camera offers")
   CLICKITEM(hBar, 3)
   CHECK(!ISWINDOW(hWnd), "Exit without a picture closes the window")
RETURN NIL

FUNCTION Prompts(aItems)
   LOCAL aOut := {}, i
   FOR i := 1 TO Len(aItems)
      AAdd(aOut, aItems[i][1])
   NEXT
RETURN aOut

FUNCTION PutChecks(oDlg)
   LOCAL oImg := TImage():New(10, 10, 160, 120, , oDlg, .T.)
   CHECK(PUTFOTO(oImg) .AND. oImg:lHasBitmap, "PUTFOTO puts the picture into the image")
   PUMP()
   CHECK(Near(SHOWN(oImg:hWnd, 80, 60), nTaken), "... the frame taken")
RETURN NIL

// The exit procedure lets a camera left connected go.
FUNCTION AtProgramEnd()
   LOCAL oDlg := TDialog():New(0, 0, 0, 0, "Salida", , , , , , , , , .T., , , , 400, 300)
   oDlg:bStart := {|| ExitChecks(oDlg), oDlg:End()}
   oDlg:Activate()
RETURN NIL

FUNCTION ExitChecks(oDlg)
   LOCAL oCam := TWebCamPhoto():New("usb  video")
   oCam:CreateWnd(oDlg)
   CHECK(oCam:Connect() .AND. oVx:oWebCam_ == oCam, "a camera left connected")
   CHECK(CKSALIR(.F.), "CKSALIR without a picture asks nothing")
   WEBCAMDISCONNECT()
   CHECK(!oCam:lConnected .AND. oVx:oWebCam_ == NIL, "WEBCAMDISCONNECT disconnects it and clears the setting")
   WEBCAMDISCONNECT()
   CHECK(oVx:oWebCam_ == NIL, "... and finds nothing the second time")
   oCam := TWebCamPhoto():New("usb  video")
   oCam:CreateWnd(oDlg)
   CHECK(oCam:Connect(), "another camera left connected")
   VXEXIT()
   CHECK(!oCam:lConnected .AND. oVx:oWebCam_ == NIL, "the program's exit lets it go")
RETURN NIL

#include "service_common.ch"
