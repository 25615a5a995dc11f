// Form layout files: the reader keeps short lines short and empty fields empty, a FONT line is
// data, AUTOID numbers each class in creation order (folder pages by hundreds), and a form with a
// two-page folder, designed with the mouse and saved, opens where it was left and saves the same
// file again, keeping its help-file line. Before a login the form gets no design menu. A layout
// that only the installation's source folder has is copied in, imported and used.
#define CRLF Chr(13) + Chr(10)

FUNCTION Main()
   LOCAL oFrame

   MakeDir("SCRIPT")
   MakeDir("EDT")
   Reader()
   Fonts()
   InitIds()
   FromSource()
   WriteForm()
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Design(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Reader()
   LOCAL aRows, cFile := "EDT\LEER.EDT"

   MemoWrit(cFile, "TDIALOG|1|10|20|300|200|||0|1|Título|.t.|" + CRLF + "TGET|5|8|16|99|23|" + Chr(10) + ;
            "TSAY|10||40|" + CRLF + 'FONT|{"Liberation Sans",0,-12,.T.,700,.F.}|' + CRLF + "FILERTF|AYUDA.RTF|" + CRLF)
   aRows := LOADFILEEDT(cFile)
   CHECKEQ(Len(aRows), 5, "one row for each line")
   CHECKEQ(aRows[1], {"TDIALOG", 1, 10, 20, 300, 200, NIL, NIL, 0, 1, "Título", ".t."}, "the window's line, its empty colours empty")
   CHECKEQ(aRows[2], {"TGET", 5, 8, 16, 99, 23}, "a short line stays short, read with a lone LF")
   CHECKEQ(aRows[3], {"TSAY", 10, NIL, 40}, "an empty field is empty, not a zero")
   CHECKEQ(aRows[4], {"FONT", '{"Liberation Sans",0,-12,.T.,700,.F.}'}, "a FONT line keeps its text")
   CHECKEQ(oVx:cHelpRtf, "AYUDA.RTF", "FILERTF names the help file")
   CHECKEQ(oVx:aPutControls, aRows, "the rows are the layout being applied")
   MemoWrit(cFile, "TGET|5|1|1|1|1|")
   CHECKEQ(Len(LOADFILEEDT(cFile)), 5, "a second read comes from the cache")
RETURN NIL

FUNCTION Fonts()
   LOCAL aCases, aCase, oFont, n

   // {text, face or NIL, bold}
   aCases := {{'{"Liberation Sans",0,-12,.T.,700,.F.}', "Liberation Sans", .T.}, ;
              {'{ "Liberation Serif" , 0 , -16 , .F. , 0 , .T. }', "Liberation Serif", .F.}, ;
              {'{|| oVx:lHacked := .T.}', NIL, NIL}, ;
              {'MsgInfo("x")', NIL, NIL}, {"", NIL, NIL}}
   FOR n := 1 TO Len(aCases)
      aCase := aCases[n]
      oFont := OFONT(aCase[1])
      CHECKEQ(IIf(oFont == NIL, NIL, {oFont:cFaceName, oFont:lBold}), IIf(aCase[2] == NIL, NIL, {aCase[2], aCase[3]}), "OFONT " + aCase[1])
   NEXT
   CHECK(oVx:lHacked == NIL, "a FONT text is never run")
   oFont := OFONT(aCases[1][1])
   CHECKEQ(OFONT(CFONT(oFont)):cParam, oFont:cParam, "a font's text gives the same font back")
RETURN NIL

// nInitId is each control's own: AUTOID stores the id there and in nResult, an id the script fixed
// in 10000-10100 stays (and its layout line applies), one outside is renumbered, and PUTCONTROLS
// leaves a control whose nInitId is 0. A control with no id of its own reads the class counter.
FUNCTION InitIds()
   LOCAL oForm, oDlg, aGets := {}, aIds := {}, oFresh, nFresh, i

   MemoWrit("EDT\IDS.EDT", "TDIALOG|1|0|0|300|200|||0|1|Ids||" + CRLF + ;
            "TGET|5|100|20|99|23|||0|1|||" + CRLF + "TGET|10050|130|20|99|23|||0|1|||" + CRLF + ;
            "TGET|15|160|20|99|23|||0|1|||" + CRLF + "TSAY|5|190|20|99|23|||0|1|Etiqueta||" + CRLF)
   oForm := VXEDIT():New("Ids", "EDT\IDS.EDT", "oFrmIds", .T., .T.)
   oDlg := oForm:oDlg
   FOR i := 1 TO 3
      AAdd(aGets, TGet():New(10 * i, 10, {|u| "x"}, oDlg, 120, 24, , , , , , , , .T.))
   NEXT
   TSay():New(10, 150, 120, 20, "Etiqueta", oDlg)
   PUTID(700)
   oFresh := TGet():New(10, 300, {|u| "y"}, oDlg, 60, 24, , , , , , , , .T.)
   nFresh := oFresh:nInitId
   aGets[2]:nInitId := 10050
   aGets[3]:nInitId := 7
   CHECKEQ({aGets[1]:nInitId == nFresh, aGets[2]:nInitId, aGets[3]:nInitId}, {.T., 10050, 7}, ;
           "an id given to one control is its own, the others read the counter")
   CHECK(nFresh >= 700, "the counter is PUTID's and GetNewId's: " + LTrim(Str(nFresh)))
   oVx:aId := {}
   AUTOID(oDlg)
   AEval(oDlg:aControls, {|o| AAdd(aIds, {o:ClassName(), o:nInitId, o:nResult})})
   CHECKEQ(aIds, {{"TGET", 5, 5}, {"TGET", 10050, 10050}, {"TGET", 15, 15}, {"TSAY", 5, 5}, {"TGET", 20, 20}}, ;
           "AUTOID stores each id in nInitId and nResult, keeping the one fixed in 10000-10100")
   LOADFILEEDT("EDT\IDS.EDT", oForm)
   aGets[1]:nInitId := 0
   PUTCONTROLS(oDlg, .T., , , , oForm)
   CHECKEQ({aGets[1]:nTop, aGets[2]:nTop, aGets[3]:nTop, oDlg:aControls[4]:nTop}, {10, 130, 160, 190}, ;
           "the layout applies by nResult, to the fixed id too, and passes over nInitId 0")
   oForm:End()
RETURN NIL

// The source folder's copy of a missing layout: copied to where the form looks, its folder made,
// the import script told, and its first line sizing the form. A layout there already is kept.
FUNCTION FromSource()
   LOCAL oForm

   MakeDir("FUENTE")
   MakeDir("FUENTE\EDT")
   MakeDir("FUENTE\EDT\NUEVA")
   MemoWrit("FUENTE\EDT\NUEVA\TRAIDO.EDT", "TDIALOG|1|40|30|399|299|||0|1|Traído||" + CRLF)
   MemoWrit("FUENTE\EDT\IDS.EDT", "TDIALOG|1|40|30|444|111|||0|1|Otra||" + CRLF)
   WriteScript("VXSCRIMPORT", {"FUNCTION Main(cFile)", "   AAdd(oVx:aImported, Upper(cFile))", "RETURN .T."})
   oVx:aImported := {}
   oVx:cFileSource := "FUENTE\"
   oForm := VXEDIT():New("Traído", "EDT\NUEVA\TRAIDO.EDT", "oFrmTra", .T., .T.)
   CHECKEQ({MemoRead("EDT\NUEVA\TRAIDO.EDT"), oVx:aImported}, ;
           {MemoRead("FUENTE\EDT\NUEVA\TRAIDO.EDT"), {"EDT\NUEVA\TRAIDO.EDT"}}, ;
           "the layout came from the source folder, into a folder made for it, and was imported")
   CHECKEQ({oForm:oDlg:nWidth(), oForm:oDlg:nHeight()}, {400, 300}, "the copied layout sizes the form")
   oForm:End()
   oForm := VXEDIT():New("Ids", "EDT\IDS.EDT", "oFrmIds", .T., .T.)
   CHECKEQ({oVx:aImported, MemoRead("EDT\IDS.EDT") == MemoRead("FUENTE\EDT\IDS.EDT")}, {{"EDT\NUEVA\TRAIDO.EDT"}, .F.}, ;
           "a layout the installation has is not replaced")
   oForm:End()
   oVx:cFileSource := ""

   // A layout nobody has here is asked of the update service by its name with the extension;
   // one the service lacks too raises a support ticket.
   WriteScript("VXDIRAPLDOWN", {"FUNCTION Main(cFile, cFolder)", "   AAdd(oVx:aAsked, cFolder + cFile)", ;
      "   IIf(cFile == 'BAJADO.EDT', MemoWrit(cFolder + cFile, 'TDIALOG|1|40|30|321|123|||0|1|Bajado||'), NIL)", "RETURN .T."})
   WriteScript("VXREGSOPORTEAUTO", {"FUNCTION Main(cType, cFile, cText)", "   AAdd(oVx:aTickets, {cType, cFile, cText})", "RETURN .T."})
   oVx:aAsked := {}
   oVx:aTickets := {}
   oForm := VXEDIT():New("Bajado", "EDT\BAJADO.EDT", "oFrmBaj", NIL, .T.)
   oForm:lFileEdt := .T.
   oForm:CreateWindow()
   CHECKEQ({oVx:aAsked, oVx:aTickets, oForm:oDlg:nWidth(), oForm:oDlg:nHeight()}, {{"EDT\BAJADO.EDT"}, {}, 322, 124}, ;
           "a missing layout is fetched by its file name and sizes the form")
   oForm:End()
   oForm := VXEDIT():New("Nada", "EDT\NADA.EDT", "oFrmNada", NIL, .T.)
   oForm:lFileEdt := .T.
   oForm:CreateWindow()
   CHECKEQ({oVx:aAsked, oVx:aTickets}, {{"EDT\BAJADO.EDT", "EDT\NADA.EDT"}, {{"EDT", "EDT\NADA.EDT", "Archivo NADA no Existe"}}}, ;
           "one the service lacks is reported once")
   oForm:End()
RETURN NIL

FUNCTION WriteForm()
   WriteScript("FRMLAY", {"FUNCTION Main()", ;
      "   LOCAL oForm, oFld, oFont", ;
      "   oForm := VXEDIT():New('Diseño', 'EDT\FORMA.EDT', 'oFrmLay', .T.)", ;
      "   TGet():New(10, 10, {|u| 'uno'}, oForm:oDlg, 120, 24, , , , , , , , .T.)", ;
      "   TGet():New(40, 10, {|u| 'dos'}, oForm:oDlg, 120, 24, , , , , , , , .T.)", ;
      "   oFont := TFont():New('Liberation Sans', 0, -14, .F., .T.)", ;
      "   TSay():New(10, 150, 120, 20, 'A|B', oForm:oDlg):SetFont(oFont)", ;
      "   oFld := TFolder():New(80, 10, 400, 200, {'Uno', 'Dos'}, oForm:oDlg)", ;
      "   TSay():New(10, 10, 140, 20, 'Linea uno' + Chr(13) + Chr(10) + 'dos', oFld:aDialogs[1])", ;
      "   TGet():New(40, 10, {|u| 'p1'}, oFld:aDialogs[1], 100, 24, , , , , , , , .T.)", ;
      "   TSay():New(10, 10, 100, 20, 'Segunda', oFld:aDialogs[2])", ;
      "   TGet():New(40, 10, {|u| 'p2'}, oFld:aDialogs[2], 100, 24, , , , , , , , .T.)", ;
      "RETURN oForm"})
RETURN NIL

// The design submenu's item of that prompt.
FUNCTION DesignItem(oForm, cPrompt)
   LOCAL oItem, oSub, n
   IF oForm:oWnd:oSysMenu == NIL
      RETURN NIL
   ENDIF
   oSub := ATail(oForm:oWnd:oSysMenu:aItems):bAction
   FOR n := 1 TO Len(oSub:aItems)
      oItem := oSub:aItems[n]
      IF oItem:cPrompt == cPrompt
         RETURN oItem
      ENDIF
   NEXT
RETURN NIL

FUNCTION Controls(oForm)
   LOCAL oFld := oForm:oDlg:aControls[4]
RETURN {oForm:oDlg:aControls[1], oForm:oDlg:aControls[2], oForm:oDlg:aControls[3], oFld, ;
        oFld:aDialogs[1]:aControls[1], oFld:aDialogs[1]:aControls[2], oFld:aDialogs[2]:aControls[1], oFld:aDialogs[2]:aControls[2]}

// The file less its first line (the window's).
FUNCTION Controls_(cText)
RETURN SubStr(cText, At(Chr(10), cText) + 1)

FUNCTION OpenForm()
   LOCAL oForm := EJECUTAR("FRMLAY")
   oForm:Activate()
   PUMP()
RETURN oForm

FUNCTION Design(oFrame)
   LOCAL oForm, aC, oItem, cFirst, cSecond, nTop, nLeft, aIds, aLines, nFonts, nAt, nPaints

   // Before the login the form has no design menu, and closing it writes nothing.
   oForm := OpenForm()
   CHECK(DesignItem(oForm, "&Ventana Principal  ") == NIL, "no design menu before the login")
   oForm:oWnd:End()
   PUMP()
   CHECK(!File("EDT\FORMA.EDT"), "nothing written")
   oVx:cExeRev := "01/03/24 / 10:00:00" // as the login leaves it

   oForm := OpenForm()
   aC := Controls(oForm)
   aIds := {}
   AEval(aC, {|o| AAdd(aIds, {o:ClassName(), o:nResult})})
   CHECKEQ(aIds, {{"TGET", 5}, {"TGET", 10}, {"TSAY", 5}, {"TFOLDER", 5}, {"TSAY", 105}, {"TGET", 105}, {"TSAY", 205}, {"TGET", 205}}, ;
           "AUTOID numbers each class by fives, a folder's page n from n * 100")
   oItem := DesignItem(oForm, "&Ventana Principal  ")
   CHECK(oItem != NIL, "after the login the design menu is there")
   CHECK(ChooseItem(oForm:oWnd, "&Ventana Principal  "), "Alt+Minus opens the window's system menu, with the design submenu last")
   CHECKEQ({aC[1]:lDrag, aC[8]:lDrag, oForm:lDesign, oForm:oDlg:Cargo[1]}, {.T., .T., .T., .T.}, "controls of the dialog and its pages are draggable")
   SCREENSHOT(oForm:oWnd:hWnd, "form_layout_design.png")

   // Drag the label of the dialog and the entry of the second page with the mouse.
   nTop := aC[3]:nTop
   nLeft := aC[3]:nLeft
   DRAG(aC[3]:hWnd, 5, 5, 45, 21)
   PUMP()
   // The first control to show the sizing handles is snapped to the 8-pixel grid.
   CHECKEQ({aC[3]:nTop, aC[3]:nLeft}, {nTop - nTop % 8 + 16, nLeft - nLeft % 8 + 40}, "the label moved by the grid steps dragged")
   ClickTab(aC[4], 2)
   CHECKEQ(aC[4]:nOption, 2, "a click on the second tab shows its page")
   DRAG(aC[8]:hWnd, 3, 3, 3 + 24, 3 + 32)
   PUMP()
   CHECKEQ({aC[8]:nTop, aC[8]:nLeft}, {40 + 32, 10 + 24}, "the page's entry moved")
   // A page in design mode repaints itself when it gets the focus.
   nPaints := 0
   aC[4]:aDialogs[2]:bPainted := {|| nPaints++}
   aC[1]:SetFocus()
   PUMP()
   nAt := nPaints
   aC[4]:aDialogs[2]:SetFocus()
   PUMP()
   CHECK(nPaints > nAt, "the page repainted when the focus came to it")
   aC[4]:aDialogs[2]:bPainted := NIL
   oForm:oWnd:End()
   PUMP()
   cFirst := MemoRead("EDT\FORMA.EDT")
   aLines := _VECTOR(StrTran(cFirst, CRLF, Chr(10)), Chr(10))
   CHECKEQ(Left(aLines[1], 15), "TMDICHILD|1|0|0", "line 1: the child window with its dialog at its origin")
   CHECK(At("|A B|", cFirst) > 0, "a '|' in a caption is written as a blank")
   CHECK(At("|Linea unod|", cFirst) > 0, "a caption of two lines keeps its first ten characters")
   CHECK(At('FONT|{"Liberation Sans"', cFirst) > 0, "the label's font has its line")
   CHECK(Right(aLines[2], 1) == "|", "every line ends with the separator")

   // The help file's line, as the help editor adds it, is kept by the next save.
   MemoWrit("EDT\FORMA.EDT", cFirst + "FILERTF|AYUDA.RTF|" + CRLF)
   cFirst := MemoRead("EDT\FORMA.EDT")
   oForm := OpenForm()
   aC := Controls(oForm)
   CHECKEQ({aC[3]:nTop, aC[3]:nLeft, aC[8]:nTop, aC[8]:nLeft}, {nTop - nTop % 8 + 16, nLeft - nLeft % 8 + 40, 40 + 32, 10 + 24}, "reopened where it was left")
   CHECKEQ(aC[5]:GetText(), "Linea unod", "the label takes its caption from the layout")
   CHECKEQ(oForm:cFileRtf, "AYUDA.RTF", "the form knows its help file")
   // Between saves the pool holds the layout's font objects: GETNFONT finds a font there by its
   // text, and one that is not there joins as a font object.
   nFonts := Len(oVx:aFonts)
   nAt := GETNFONT(aC[3]:oFont)
   CHECKEQ({nAt > 0 .AND. nAt <= nFonts, Len(oVx:aFonts)}, {.T., nFonts}, "GETNFONT finds the label's font in the pool, adding nothing")
   CHECKEQ(IIf(nAt > 0 .AND. nAt <= nFonts, oVx:aFonts[nAt]:cParam, NIL), aC[3]:oFont:cParam, "... at its place")
   CHECKEQ({GETNFONT(OFONT('{"Liberation Serif",0,-16,.F.,0,.F.}')), ValType(ATail(oVx:aFonts))}, {nFonts + 1, "O"}, ;
           "a font not there joins as a font object")
   ChooseItem(oForm:oWnd, "&Ventana Principal  ")
   oForm:oWnd:End()
   PUMP()
   cSecond := MemoRead("EDT\FORMA.EDT")
   CHECKEQ(Controls_(cSecond), Controls_(cFirst), "saved again, the controls' lines are the same")
   CHECKEQ(cSecond, cFirst, "... and so is the window's: the two files are identical")

   // Out of design mode by its item, and "Restaurar Diseño" puts the file's layout back and
   // unmarks the form, which then writes nothing.
   oForm := OpenForm()
   aC := Controls(oForm)
   nTop := aC[1]:nTop
   nLeft := aC[1]:nLeft
   ChooseItem(oForm:oWnd, "&Ventana Principal  ")
   DRAG(aC[1]:hWnd, 5, 5, 5 + 40, 5 + 16)
   PUMP()
   CHECK(aC[1]:nLeft != nLeft, "the entry was dragged")
   CHECK(ChooseItem(oForm:oWnd, "&Quitar Modo Diseño  "), "the menu has Quitar Modo Diseño")
   CHECKEQ({aC[1]:lDrag, aC[8]:lDrag}, {.F., .F.}, "Quitar Modo Diseño: the dialog's and the pages' controls stand still")
   BOXANSWER(6)
   CHECK(ChooseItem(oForm:oWnd, "&Restaurar Diseño "), "the menu has Restaurar Diseño")
   CHECKEQ({oForm:lDesign, oForm:oDlg:Cargo[1], aC[1]:nTop, aC[1]:nLeft}, {.F., .F., nTop, nLeft}, ;
           "Restaurar Diseño: the form unmarked, the entry back where the layout has it")
   oForm:oWnd:End()
   PUMP()
   CHECKEQ(MemoRead("EDT\FORMA.EDT"), cSecond, "nothing is written after the layout was restored")

   // Without a design item used, the save is refused with a message.
   oForm := OpenForm()
   oForm:lDesign := .T.
   BOXANSWER(1, 0)
   oForm:oWnd:End()
   PUMP()
   CHECKEQ(MemoRead("EDT\FORMA.EDT"), cSecond, "nothing written without a design item")
RETURN NIL

#include "common.ch"
