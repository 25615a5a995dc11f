// The demo's scripts behind the editor's bar: the help a button asks for, the upload without an
// update server, a text searched for in the sources (the editor's selection first), the lists of
// the edited program's functions and of the programs it runs, and a colour as number and as HTML.

FUNCTION Main()
   LOCAL cText
   PUBLIC aShown := {}
   cText := Lines({"FUNCTION Main()", ;
                         "   // Paso uno", ;
                         "   EJECUTAR(" + Chr(34) + "CLIENTES" + Chr(34) + ")", ;
                         "RETURN Otra()", ;
                         "STATIC FUNCTION Otra()", ;
                         "RETURN EJECUTAR('productos', 1)"})
   EditorCompany({{"PASOS", "Paso a paso", cText}})
   AEval(BarScripts(), {|c| DemoScript(c)})
   MemoWrit("SCRIPT\PASOS.SCR", cText)
   oVx:lMsgOff := .T.
   MemoWrit("SCRIPT\MSGOFF.SCR", Lines({"FUNCTION Main(cText, cTitle)", "   AAdd(aShown, {cTitle, cText})", "RETURN .T."}))
   InFrame({|o| Exercise(o)})
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oWnd, oEd, aKids, aBad := {}

   AEval(BarScripts(), {|c| IIf(COMPILA(c, .T.), NIL, AAdd(aBad, c))})
   CHECKEQ(aBad, {}, "every script behind the bar compiles")
   BOXANSWER(1)
   CHECKEQ(EJECUTAR("BMPLIST"), .F., "no pictures to list")
   CHECK("No hay archivos BMP" $ LASTBOX()[1], "... says so")

   BOXANSWER(1)
   CHECKEQ(EJECUTAR("RUNCHM", "vxxfunction.chm", "TEMA"), .F., "a help file the installation does not carry")
   CHECK("HELP\vxxfunction.chm [TEMA] no est" $ LASTBOX()[1], "... is named to the user: " + LASTBOX()[1])
   oVx:cUrl_ := ""
   BOXANSWER(1)
   CHECKEQ(EJECUTAR("VXPRGUPSERVER", "PASOS"), .F., "no upload without an update server")
   CHECK("no tiene servidor de actualizaciones" $ LASTBOX()[1], "... and the user is told so")

   oWnd := VXXBASEEDIT(3, "PASOS")
   oEd := oWnd:Cargo[5]
   PUMP()
   // The search starts from the editor's selection and finds it in the scripts' sources.
   oEd:SetSelection(At("Paso uno", oEd:GetText()) - 1, At("Paso uno", oEd:GetText()) + 7)
   LATER({|| PressButton("&Buscar")}, 150)
   CHECKEQ(EJECUTAR("TS", oEd), .T., "Buscar Textos en Archivos finds the selected text")
   CHECKEQ(aShown, {{"Textos encontrados: Paso uno", "PASOS.SCR(2): // Paso uno" + Chr(13) + Chr(10)}}, ;
           "... shown with its file and line")

   aKids := Len(oFrame:aChildren())
   CHECKEQ(EJECUTAR("PRGREADFUNC", oEd, NIL, "PASOS"), .T., "Lista de Funciones")
   CHECKEQ(EJECUTAR("PRGREADEJECUTAR", oEd, NIL, "PASOS"), .T., "Lista de Programas Vinculados")
   PUMP()
   CHECKEQ(Captions(oFrame, aKids), {"Browse Funciones de PASOS", "Browse Programas que ejecuta PASOS"}, "each list in a window of its own")
   SCREENSHOT(ATail(oFrame:aChildren()):hWnd, "editor_bar_programs.png")
   LATER({|| PressButton("&Generar")}, 150)
   BOXANSWER(1)
   CHECKEQ(EJECUTAR("CGIHTMCOLOR"), 0, "a colour of no red, green or blue is 0")
   CHECKEQ(LASTBOX()[1], "Decimal: 0" + Chr(13) + Chr(10) + "Hexadecimal: #000000", "... as number and as HTML")
   // A skeleton chosen from the list goes in where the cursor stands.
   oEd:SetPos(0)
   LATER({|| PressButton("&Insertar")}, 150)
   CHECKEQ(EJECUTAR("PLANTILLAS", oEd), .T., "Controles inserts a skeleton")
   CHECK(Left(oEd:GetText(), 20) == "   DEFINE DIALOG oDl", "... the dialog's, the first of the list, at the cursor")
   BOXANSWER(7)
   oWnd:End()
   PUMP()
RETURN NIL

// The scripts the editor's bar runs by name.
FUNCTION BarScripts()
RETURN {"VXPRGFIND", "VXPRGUPSERVER", "SCRREPORT", "VIEWSTRUCT", "BMPLIST", "BRPRGUPDATEDET", "CGIHTMCOLOR", ;
        "RUNCHM", "PRGREADFUNC", "PRGREADEJECUTAR", "PLANTILLAS", "TS"}

// The captions of the frame's children opened since the first n.
FUNCTION Captions(oFrame, n)
   LOCAL aKids := oFrame:aChildren(), aOut := {}, i
   FOR i := n + 1 TO Len(aKids)
      AAdd(aOut, WINDOWTEXT(aKids[i]:hWnd))
   NEXT
RETURN aOut

// A click on a button of the dialog in front.
FUNCTION PressButton(cCaption)
   LOCAL oDlg := OWNDFROMHWND(ACTIVEWINDOW()), n
   IF !CHECK(ValType(oDlg) == "O", "a dialog in front for " + cCaption + ": " + WINDOWTEXT(ACTIVEWINDOW()))
      RETURN NIL
   ENDIF
   n := AScan(oDlg:aControls, {|o| o:ClassName() == "TBUTTON" .AND. o:GetText() == cCaption})
   IF CHECK(n > 0, "the dialog has " + cCaption)
      CLICK(oDlg:aControls[n]:hWnd, 5, 5)
   ENDIF
RETURN NIL

// A demo script as the lay-out installs it, in the program's code page.
FUNCTION DemoScript(cName)
   HB_RUN("iconv -f UTF-8 -t WINDOWS-1252 " + GetEnv("INCLUDE") + "/../SCRIPT/" + cName + ".SCR -o SCRIPT/" + cName + ".SCR")
RETURN NIL

#include "editor.ch"
