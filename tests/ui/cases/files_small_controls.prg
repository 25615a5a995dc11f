// The small controls with real clicks and keys: a drop-down list matched by trimmed text, Enter
// moving on like Tab with the second valid block, items added in place, a numeric combo left
// unselected, a check box that keeps its prompt and resets to false, a label with a picture, a
// link label that runs its block or MAILTO.
FUNCTION Main()
   LOCAL oDlg, oCombo, oNum, oCheck, oLabel, oLink, oMail, oAfter, aSeen := {}
   LOCAL cColour := "verde   ", nPick := 2, lOn := .F., nAmount := 1234.5

   PUBLIC cMailRan := ""
   MakeDir( "SCRIPT" )
   MemoWrit( "SCRIPT\MAILTO.SCR", "FUNCTION Main()" + Chr( 13 ) + Chr( 10 ) + "   cMailRan := 'MAILTO'" + Chr( 13 ) + Chr( 10 ) + "   RETURN .T." + Chr( 13 ) + Chr( 10 ) )
   oDlg := TDialog():New( 2, 2, 24, 70, "Controles" )
   oCombo := TComboBox():New( 10, 10, {|u| If( u == NIL, cColour, cColour := u ) }, { "Rojo", "Verde", "Azul" }, ;
      140, 90, oDlg, , {|o, cOld| AAdd( aSeen, "change " + cOld ) }, , , , .T. )
   oCombo:bValidDos := {|o| AAdd( aSeen, "dos " + LTrim( Str( VP( "nLastKey" ) ) ) ), .T. }
   oNum := TComboBox():New( 45, 10, {|u| If( u == NIL, nPick, nPick := u ) }, { "Uno", "Dos" }, 140, 90, oDlg, ;
      , , , , , .T. )
   oCheck := TCheckBox():New( 80, 10, "&Activo", {|u| If( u == NIL, lOn, lOn := u ) }, oDlg, 120, 20, , ;
      {|l, o| AAdd( aSeen, "check " + If( l, "T", "F" ) ) }, , , , , , .T. )
   oLabel := TLABEL():New( 110, 10, {|| nAmount }, oDlg, "@E 9,999.99", , , , , .T. )
   PUBLIC cLinkText := "Abrir la ayuda"
   oLink := TSayRef():New( 140, 10, {|| cLinkText }, oDlg, "ayuda.html" )
   oLink:bAction := {|o| AAdd( aSeen, "link " + o:cHRef ) }
   oMail := TSayRef():New( 170, 10, {|| "Escribir" }, oDlg, "soporte@ejemplo.es" )
   oAfter := TButton():New( 200, 10, 80, 24, "&Fin", oDlg, {|| oDlg:End() } )
   oDlg:bStart := {|| Exercise( oDlg, oCombo, oNum, oCheck, oLabel, oLink, oMail, oAfter, aSeen, @lOn, @nAmount ) }
   oDlg:Activate()
   CHECKEQ( cColour, "Azul", "the chosen colour stays after the dialog" )
   NoMatchingItem()

   RETURN NIL

// A list whose value is none of its items shows no item and keeps the value through a Tab and a
// refresh; the first item chosen afterwards is a change like any other.
FUNCTION NoMatchingItem()
   LOCAL oDlg, oCombo, oNext, cColour := "Gris", aSeen := {}, aState
   oDlg := TDialog():New( 0, 0, 160, 300, "Sin coincidencia", , , , , , , , , .T. )
   oCombo := TComboBox():New( 10, 10, {|u| If( u == NIL, cColour, cColour := u ) }, { "Rojo", "Verde" }, ;
      140, 90, oDlg, , {|o, cOld| AAdd( aSeen, "change " + cOld ) }, , , , .T. )
   oNext := TButton():New( 60, 10, 80, 24, "&Fin", oDlg )
   oDlg:bStart := {|| PUMP(), oCombo:SetFocus(), PUMP(), aState := { oCombo:nAt, WINDOWTEXT( oCombo:hWnd ) }, ;
      KEY( 9 ), PUMP(), AAdd( aState, cColour ), oCombo:Refresh(), AAdd( aState, cColour ), ;
      oCombo:SetFocus(), PUMP(), oCombo:Select( 1 ), KEY( 9 ), PUMP(), AAdd( aState, cColour ), oDlg:End() }
   oDlg:Activate()
   CHECKEQ( aState, { 0, "", "Gris", "Gris", "Rojo" }, "no item shown or chosen, the value kept through Tab and Refresh, then the choice" )
   CHECKEQ( aSeen, { "change " }, "choosing the first item ran the change block" )
   RETURN NIL

FUNCTION Exercise( oDlg, oCombo, oNum, oCheck, oLabel, oLink, oMail, oAfter, aSeen, lOn, nAmount )
   LOCAL oTools
   PUMP()
   // A lower-case value with trailing blanks selects its item.
   CHECKEQ( { oCombo:nAt, oCombo:GetText() }, { 2, "Verde" }, "trimmed, case-blind match" )
   CHECKEQ( { oNum:nAt, oNum:GetText() }, { 2, "Dos" }, "a number selects its item" )
   SCREENSHOT( oDlg:hWnd, "small_controls.png" )

   // The list closing runs bCloseUp with the combo, whether Esc closed it or a choice.
   oCombo:bCloseUp := {| o | AAdd( aSeen, "closeup " + o:ClassName() ) }
   oCombo:Open()
   PUMP()
   KEY( 27 )
   PUMP()
   CHECKEQ( aSeen, { "closeup TCOMBOBOX" }, "Esc closed the list" )
   oCombo:Open()
   PUMP()
   KEY( 40 )
   KEY( 13 )
   PUMP()
   CHECKEQ( aSeen[ 2 ], "closeup TCOMBOBOX", "a choice closed it" )
   oCombo:Select( 2 )
   oCombo:bCloseUp := NIL
   ASize( aSeen, 0 )

   // Adding at 2 puts the item second in the array and in the shown list.
   oCombo:Add( "Negro", 2 )
   CHECKEQ( oCombo:aItems, { "Rojo", "Negro", "Verde", "Azul" }, "the item array after Add at 2" )
   CHECKEQ( oCombo:FindString( "ne" ), 2, "the shown list after Add at 2" )
   CHECKEQ( oCombo:FindString( "x" ), 0, "no item begins with x" )

   // Open the list, pick with the keys, and Enter moves on like Tab, running the second valid block.
   oCombo:SetFocus()
   PUMP()
   CHECKEQ( oCombo:nAt, 3, "the selected item moved down with the insertion" )
   KEY( 40 )
   CHECKEQ( { oCombo:nAt, Trim( Eval( oCombo:bSetGet ) ) }, { 4, "Azul" }, "Down selects the next item" )
   CHECKEQ( aSeen, { "change Verde" }, "the change block gets the text shown before" )
   ASize( aSeen, 0 )
   KEY( 13 )
   PUMP()
   CHECKEQ( FOCUSED(), oNum:hWnd, "Enter moves to the next control" )
   CHECKEQ( aSeen, { "dos 13" }, "the second valid block sees nLastKey 13" )
   CHECKEQ( VP( "nLastKey" ), 0, "nLastKey back to 0" )

   // A numeric combo emptied and left unselected keeps a number.
   oNum:SetItems( { "Tres", "Cuatro" } )
   KEY( 9 )
   PUMP()
   CHECKEQ( ValType( Eval( oNum:bSetGet ) ), "N", "an unselected numeric combo stays a number" )

   // The check box: a real click toggles it, VarPut keeps the prompt, Reset gives .F.
   CLICK( oCheck:hWnd, 8, 10 )
   CHECKEQ( { lOn, aSeen[ Len( aSeen ) ] }, { .T., "check T" }, "a click checks the box" )
   oCheck:VarPut( .F. )
   CHECKEQ( { oCheck:GetText(), lOn }, { "&Activo", .F. }, "VarPut keeps the creation prompt" )
   oCheck:SetFocus()
   PUMP()
   KEY( 32 )
   CHECKEQ( lOn, .T., "Space checks the box" )
   oCheck:Reset()
   CHECKEQ( lOn, .F., "Reset gives .F., not a number or a text" )
   CHECK( "CHECKBOX lVar PROMPT " + Chr( 34 ) + "&Activo" + Chr( 34 ) $ oCheck:cGenPrg(), "cGenPrg writes the prompt" )

   // The label formats by its picture; a VarPut shows only at the next Refresh.
   CHECKEQ( oLabel:GetText(), "1.234,50", "a numeric picture" )
   oLabel:VarPut( 2000 )
   CHECKEQ( oLabel:GetText(), "1.234,50", "VarPut alone shows nothing new" )
   oLabel:Refresh()
   CHECKEQ( oLabel:GetText(), "2.000,00", "shown after Refresh" )

   // The links: a block runs on a real click; an address with @ runs MAILTO.
   ASize( aSeen, 0 )
   cLinkText := "Ver la ayuda"
   oLink:Refresh()
   CHECKEQ( WINDOWTEXT( oLink:hWnd ), "Ver la ayuda", "a link shows its text block's new text on Refresh" )
   CLICK( oLink:hWnd, 5, 5 )
   CHECKEQ( aSeen, { "link ayuda.html" }, "the link's block" )
   CLICK( oMail:hWnd, 5, 5 )
   CHECKEQ( cMailRan, "MAILTO", "a mail address runs MAILTO" )
   CHECKEQ( oMail:cHRef, "soporte@ejemplo.es", "the address stays in the label" )

   oCombo:SetFocus()
   PUMP()
   oCombo:Open()
   PUMP()
   SCREENSHOT( oDlg:hWnd, "small_controls_open.png" )

   // The tools window: three shortcuts; a program that is not there does not start.
   oTools := WNDTOOLS()
   PUMP()
   CHECKEQ( { oTools:GetText(), oTools:oIcon:cResName }, { "Lista de Herramientas", "ICON" }, "the tools window's title and icon" )
   CHECKEQ( { Len( oTools:aControls ), oTools:oMsgBar:ClassName() }, { 1, "TMSGBAR" }, "the icon group, and a message bar docked below it" )
   CHECKEQ( NEWGROUP(), .F., "a missing utilities program reports that it did not start" )
   SCREENSHOT( oTools:hWnd, "tools_window.png" )
   oTools:End()
   PUMP()
   oDlg:End()
   RETURN NIL
