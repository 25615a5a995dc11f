// The demo's Macros menu opens the script editor on a new script: typed with real keys, named in
// the save dialog, it lands in the demo's script table and runs by its name.

FUNCTION Main()
   LOCAL oFrame

   CHECKEQ(PayrollCompany(), 0, "the demo's SQL loads")
   AEval({"LEEMAPAS", "APLCOMERCIAL"}, {|c| DemoScript(c)})
   DemoHooks()
   oVx:cUsuario := "01"
   oVx:cFileMnu := "OPEN"
   oVx:aMenuHlp := {}
   oVx:cWww := ""
   oVx:cEmail := ""
   oFrame := TMdiFrame():New(0, 0, 719, 1023, "Distribuciones Ebro", , , , , , .T.)
   oVx:oFrameVx := oFrame
   oFrame:bInit := {|| Exercise(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

// A demo script as the lay-out installs it, in the program's code page.
FUNCTION DemoScript(cName)
   HB_RUN("iconv -f UTF-8 -t WINDOWS-1252 " + GetEnv("INCLUDE") + "/../SCRIPT/" + cName + ".SCR -o SCRIPT/" + cName + ".SCR")
RETURN NIL

// The demo's scripts that answer a constant, one a row of its table: "NAME value # why".
FUNCTION DemoHooks()
   LOCAL aRows := hb_ATokens(StrTran(MemoRead(GetEnv("INCLUDE") + "/../hooks.txt"), Chr(13), ""), Chr(10)), aWords
   AEval(aRows, {|c| aWords := hb_ATokens(AllTrim(StrTran(c, Chr(9), " ")), " "), ;
                     IIf(Empty(c) .OR. Left(c, 1) == "#", NIL, ;
                         WriteScript(aWords[1], {"FUNCTION " + aWords[1] + "()", "RETURN " + NextWord(aWords)}))})
RETURN NIL

FUNCTION NextWord(aWords)
   LOCAL n := 2
   DO WHILE n < Len(aWords) .AND. Empty(aWords[n])
      n++
   ENDDO
RETURN aWords[n]

FUNCTION Exercise(oFrame)
   LOCAL oWnd, oEd, n

   oVx:oBar := TBar():New(oFrame, 38, 38, .T., "TOP")
   oVx:nBar_nWidth := 38
   oVx:nBar_nHight := 38
   EJECUTAR("APLCOMERCIAL")
   PUMP()
   n := AScan(oFrame:oMenu:aItems, {|o| o:cPrompt == "M&acros"})
   CHECK(n > 0 .AND. AScan(oFrame:oMenu:aItems[n]:bAction:aItems, {|o| o:cPrompt == "&Editor de programas"}) > 0, ;
         "Macros holds the script editor")
   oFrame:SetFocus()
   PUMP()
   // A click on Macros, the bar's first pop-up, and E for its entry.
   CLICKITEM(MENUBAR(oFrame:hWnd), n - 1)
   MENUKEY(Asc("E"))
   PUMP()
   oWnd := oVx:oWnd
   CHECK(ValType(oWnd) == "O" .AND. oWnd:GetText() == "Programa :  Nuevo ", "Editor de programas opens the editor on a new script")
   oEd := oWnd:Cargo[5]
   oEd:SetFocus()
   TYPE("FUNCTION Main()")
   KEY(13)
   TYPE("RETURN 6 * 7")
   KEY(13)
   PUMP()
   SCREENSHOT(oFrame:hWnd, "editor_demo.png")
   CHECK(Len(oWnd:oBar:aButtons) == 26 .AND. ATail(oWnd:oBar:aButtons):nLeft + ATail(oWnd:oBar:aButtons):nWidth() <= oWnd:oBar:nWidth(), ;
         "every button of the bar is within the window, Cerrar too")
   LATER({|| NameIt()}, 300)
   CLICK(oWnd:oBar:aButtons[1]:hWnd, 5, 5)
   PUMP()
   CHECKEQ(SQLGET("VXPROGRA", "PRG_DESCRI", "PRG_CODIGO='DEMO1'"), PadR("Primer programa", 60), "the script has its row in the demo's table")
   CHECKEQ(EJECUTAR("DEMO1"), 42, "and runs by its name")
   oWnd:End()
   PUMP()
RETURN NIL

FUNCTION NameIt()
   oFrmPrg:oCodigo:SetFocus()
   TYPE("DEMO1")
   KEY(9)
   TYPE("Primer programa")
   KEY(9)
   PUMP()
   CLICK(oFrmPrg:oBtnSave:hWnd, 5, 5)
RETURN NIL

#include "../../payroll/cases/engine_common.ch"
