// The scripted MDI form: a script builds it with a bar and a grid over a table of the private
// server; unknown messages reach its script, or the linked second script; assignments add
// members; the restored size slots and the colours keep their crossed places; a script without
// ONCLOSE lets the window close, one whose ONCLOSE refuses keeps it.
FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   WriteScript("MDICLI", {"FUNCTION Main(cTitle)", ;
      "   LOCAL oMdi := VXMDI(cTitle, 'oMdiCli', 'clientes.edt')", ;
      "   oMdi:nClrPane := 255", ;
      "   oMdi:Windows(10, 10, 300, 500)", ;
      "   oMdi:oBar := TBar():New(oMdi:oWnd, 38, 38, .T.)", ;
      "   TBtnBmp():NewBar('nada.bmp', 'Contar', 'Contar', oMdi:oBar, {|| oMdi:CONTAR()})", ;
      "   oMdi:SETTABLE('SELECT * FROM clientes WHERE 1=1 ORDER BY cli_codigo')", ;
      "   oMdi:aRows := oMdi:oTable:aDataFill", ;
      "   oMdi:oBrw := TXBrowse():New(oMdi:oWnd)", ;
      "   oMdi:oBrw:nTop := 50", "   oMdi:oBrw:nLeft := 10", "   oMdi:oBrw:nBottom := 220", "   oMdi:oBrw:nRight := 460", ;
      "   oMdi:oBrw:SetArray(oMdi:aRows, .T.)", ;
      "   oMdi:oBrw:CreateFromCode()", ;
      "   oMdi:Activate()", ;
      "RETURN oMdi", ;
      "FUNCTION CONTAR()", "   oVx:nContar := Len(oMdiCli:aRows)", "RETURN oVx:nContar", ;
      "FUNCTION DOBLE(n)", "RETURN n * 2", ;
      "FUNCTION ONCLOSE()", "RETURN oVx:lDejar"})
   WriteScript("MDIOTRO", {"FUNCTION Main()", "RETURN NIL", "FUNCTION TRIPLE(n)", "RETURN n * 3"})
   WriteScript("MDIRESTORE", {"FUNCTION Main(oMdi)", "   oMdi:aSizeRestore := {NIL, NIL, 111, 222}", "RETURN .T."})
   oVx:lDejar := .F.
   oVx:nGris := 15132390
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oMdi, oPlain

   oMdi := EJECUTAR("MDICLI", "Clientes MDI")
   PUMP()
   CHECK(ValType(oMdi) == "O" .AND. oMdi:ClassName() == "TMDI", "the script made a TMDI")
   CHECK(oMdiCli == oMdi .AND. oMdi == oMdi, "published under its name and as oMdi")
   CHECKEQ({oMdi:oWnd:ClassName(), oMdi:oDlg == oMdi:oWnd, oMdi:lActivated, ISVISIBLE(oMdi:oWnd:hWnd)}, {"TMDICHILD", .T., .T., .T.}, "an MDI child, activated and shown")
   CHECKEQ(oMdi:cFileEdit, "FORMS\clientes.edt", "the layout name is looked for under FORMS\")
   CHECKEQ(oMdi:aSize, {10, 10, 222, 111}, "the restored slots: the fourth for the bottom, the third for the right")
   CHECKEQ({oMdi:oWnd:nClrText, oMdi:oWnd:nClrPane}, {255, oVx:nGris}, "nClrPane is the foreground, nClrText the background")
   CHECKEQ({oMdi:CLI_CODIGO, Len(oMdi:aFieldsTable), oMdi:oTable:RecCount()}, {"C001  ", 4, 2}, "SETTABLE: a member for each column")
   CHECKEQ(WINDOWTEXT(oMdi:oWnd:hWnd), "Clientes MDI", "its caption")
   SCREENSHOT(oFrame:hWnd, "scripted_mdi.png")

   // The bar's button, clicked, runs the script's function through the form.
   CLICK(oMdi:oBar:aControls[1]:hWnd, 10, 10)
   PUMP()
   CHECKEQ(oVx:nContar, 2, "the bar button reached CONTAR through the form")
   CHECKEQ(oMdi:DOBLE(21), 42, "an unknown message runs the script's function with its arguments")
   oMdi:cNuevo := "x"
   CHECKEQ({oMdi:cNuevo, oMdi:IsDef("cNuevo"), oMdi:IsDef("cOtro")}, {"x", .T., .F.}, "an assignment adds a member")
   oMdi:SetFunction("MDIOTRO")
   CHECKEQ({oMdi:TRIPLE(5), oMdi:DOBLE(5)}, {15, 10}, "the linked script answers what the form's own lacks")
   oMdi:lIsDef := .T.
   CHECK(oMdi:NADA() == NIL, "with lIsDef an unknown message answers NIL")
   oMdi:lIsDef := .F.

   // ONCLOSE refuses, then lets it close.
   KEY(115, 2)
   PUMP()
   CHECK(oMdi:oWnd:hWnd > 0, "ONCLOSE answering .F. keeps the window")
   oVx:lDejar := .T.
   oMdi:Close()
   PUMP()
   CHECKEQ(oMdi:oWnd:hWnd, 0, "... and .T. lets it close")

   // A script without ONCLOSE lets the window close.
   WriteScript("MDIPLAIN", {"FUNCTION Main()", "   LOCAL o := VXMDI('Sin cierre', 'oPlain', , .T.)", "   o:Activate()", "RETURN o"})
   oPlain := EJECUTAR("MDIPLAIN")
   PUMP()
   CHECK(oPlain:lActivated .AND. oPlain:ONCLOSE(), "a script without ONCLOSE answers .T.")
   oPlain:End()
   PUMP()
   CHECKEQ(oPlain:oWnd:hWnd, 0, "... and the window closes")
   oFrame:End()
RETURN NIL

#include "common.ch"
