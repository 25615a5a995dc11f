// The right-click edit menus of an entry field, a memo and a rich-text field, opened with the right
// button and chosen with the mouse: which items are live for a writable and a read-only field,
// what Select All, Cut, Paste, Copy, Delete and Undo do to the value, and the rich-text field's
// alignments in a sub-menu of their own.
FUNCTION Main()
   LOCAL oDlg, oName, oFixed, oMemo, cName := "hola mundo  ", cFixed := "fijo    ", cMemo := "uno dos"
   LOCAL aSeen := {}, oRich

   oDlg := TDialog():New( 2, 2, 20, 60, "Menús" )
   oName := TGet():New( 10, 10, {|u| If( u == NIL, cName, cName := u ) }, oDlg, 160, 24, , , , , , , , .T. )
   oFixed := TGet():New( 40, 10, {|u| If( u == NIL, cFixed, cFixed := u ) }, oDlg, 160, 24, , , , , , , , .T., , , , , , , .T. )
   oMemo := TMultiGet():New( 70, 10, {|u| If( u == NIL, cMemo, cMemo := u ) }, oDlg, 200, 60, , , , , , .T. )
   oRich := TRichEdit():New( 140, 10, , oDlg, 200, 60, , .T. )
   oDlg:bStart := {|| Exercise( oDlg, oName, oFixed, oMemo, @cName, @cFixed, @cMemo, aSeen ), Aligning( oRich ), oDlg:End() }
   oDlg:Activate()
   CHECKEQ( oDlg:hWnd, 0, "the dialog closed" )
   RETURN NIL

// The menu that is open: lActive of every item that is no separator, then the focused window.
FUNCTION Live( aSeen )
   LOCAL aItems := oVx:oMenu:aItems, i, aLive := {}
   FOR i := 1 TO Len( aItems )
      IF !aItems[ i ]:lSeparator
         AAdd( aLive, aItems[ i ]:lActive )
      ENDIF
   NEXT
   AAdd( aLive, FOCUSED() )
   AAdd( aSeen, aLive )
   RETURN NIL

// Right-clicks a field and, once its menu shows, notes the items' states and clicks item nItem
// (from 0, separators counted), or presses Esc when nItem is -1; a menu that stays open after the
// click (a disabled item) is closed with Esc.
// A field that has not the focus is given it first, as a click into it would; then the
// selection, when given, is made and the menu opened on it. The menu gives the focus back.
FUNCTION Choose( oCtrl, nItem, aSeen, nFrom, nTo )
   ASize( aSeen, 0 )
   IF FOCUSED() != oCtrl:hWnd
      oCtrl:SetFocus()
      PUMP()
   ENDIF
   IF nFrom != NIL
      oCtrl:SetPos( nFrom, nTo )
   ENDIF
   ONMENU( {| h | Live( aSeen ), If( nItem < 0, MENUKEY( 27 ), ( CLICKITEM( h, nItem ), If( ISVISIBLE( h ), MENUKEY( 27 ), NIL ) ) ) } )
   RCLICK( oCtrl:hWnd, 20, 10 )
   PUMP()
   CHECKEQ( FOCUSED(), oCtrl:hWnd, "the focus is back on the field after its menu" )
   RETURN aSeen

FUNCTION Exercise( oDlg, oName, oFixed, oMemo, cName, cFixed, cMemo, aSeen )
   PUMP()
   // Entry field: Deshacer, Cortar, Copiar, Pegar, Borrar, Seleccionar Todo (separators at 1 and 6).
   Choose( oName, 7, aSeen )
   CHECKEQ( Len( aSeen ), 1, "the right button opened the entry field's menu" )
   CHECKEQ( ATail( aSeen )[ 6 ], .T., "Seleccionar Todo is always live" )
   CHECK( !ATail( aSeen )[ 2 ] .AND. !ATail( aSeen )[ 3 ] .AND. !ATail( aSeen )[ 5 ], "nothing selected: no Cortar, Copiar, Borrar" )
   CHECKEQ( ATail( aSeen )[ 7 ], oName:hWnd, "the field has the focus while its menu shows" )
   CHECKEQ( oName:GetSel(), "hola mundo  ", "Seleccionar Todo selects the text" )

   Choose( oName, 2, aSeen, 1, 12 )
   CHECK( ATail( aSeen )[ 2 ] .AND. ATail( aSeen )[ 3 ] .AND. ATail( aSeen )[ 5 ], "with a selection Cortar, Copiar and Borrar are live" )
   CHECKEQ( cName, Space( 12 ), "Cortar empties the value" )

   Choose( oName, 4, aSeen )
   CHECK( ATail( aSeen )[ 4 ], "Pegar is live with text on the clipboard" )
   CHECKEQ( cName, "hola mundo  ", "Pegar puts the cut text back" )

   Choose( oName, 5, aSeen, 1, 5 )
   CHECKEQ( cName, "mundo       ", "Borrar removes the selection" )

   // A read-only field offers Copiar and Seleccionar Todo only.
   Choose( oFixed, -1, aSeen, 1, 4 )
   CHECKEQ( ATail( aSeen ), { .F., .F., .T., .F., .F., .T., oFixed:hWnd }, "a read-only field's live items" )
   Choose( oFixed, 5, aSeen, 1, 4 )
   CHECKEQ( cFixed, "fijo    ", "a disabled Borrar does nothing" )

   // Memo: Undo, Cut, Copy, Paste, Delete, Print, Select All (separators at 1, 6 and 8).
   Choose( oMemo, 9, aSeen )
   CHECKEQ( Len( ATail( aSeen ) ), 8, "the memo's menu has seven items" )
   CHECKEQ( ATail( aSeen )[ 8 ], oMemo:hWnd, "the memo has the focus while its menu shows" )
   CHECKEQ( oMemo:GetSel(), "uno dos", "Select All" )
   Choose( oMemo, 5, aSeen, 1, 8 )
   CHECKEQ( cMemo, "", "Delete writes the emptied text into the value" )
   Choose( oMemo, 0, aSeen )
   CHECK( ATail( aSeen )[ 1 ], "Undo is live after the delete" )
   CHECKEQ( cMemo, "uno dos", "Undo brings the text back into the value" )
   SCREENSHOT( oDlg:hWnd, "edit_menus.png" )
   RETURN NIL

// The menu window's items from position 0, up to the first that has no place.
FUNCTION Positions( hMenu )
   LOCAL n := 0
   DO WHILE MENUITEMRECT( hMenu, n )[ 4 ] > 0
      n++
   ENDDO
   RETURN n

FUNCTION Aligning( oRich )
   LOCAL aTop := {}, aSub := {}
   oRich:SetFocus()
   oRich:SetText( "uno" )
   PUMP()
   // Deshacer ... Delete, a separator, Font, A&ling, a separator, Print, a separator, Select All.
   ONMENU( {| h | AAdd( aTop, Positions( h ) ), CLICKITEM( h, 8 ) } )
   ONMENU( {| h | AAdd( aSub, Positions( h ) ), AEval( oVx:oMenu:aItems, {| o | AAdd( aSub, o:cPrompt ) } ), CLICKITEM( h, 2 ) } )
   RCLICK( oRich:hWnd, 20, 10 )
   PUMP()
   CHECKEQ( aTop, { 13 }, "the rich-text menu: thirteen places with A&ling one of them" )
   CHECKEQ( aSub, { 3, "&Left", "&Center", "&Right" }, "A&ling opens the three alignments" )
   CHECKEQ( oRich:GetAlign(), 2, "&Right aligns the paragraph right" )
   CHECKEQ( FOCUSED(), oRich:hWnd, "the rich-text field has the focus back" )
   RETURN NIL
