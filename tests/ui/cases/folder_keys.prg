// Enter, Tab, Shift+Tab, Up and Down in a dialog with a field before a folder of two pages and one
// after it: the first page holds two entry fields with a combo and a disabled field between them,
// the second two fields. Each key moves exactly one stop, skips the disabled field, leaves a page
// for the dialog's next or previous control at its ends and comes back into the page's last field
// backwards. A valid block that opens the error pop-up runs once for each key, and holds the focus.
FUNCTION Main()
   LOCAL oDlg, oFld, aW := Array( 8 ), aV := { "uno", Space( 10 ), "Rojo", "dis", "cuatro", "cinco", "seis", "fin" }
   LOCAL aRuns := {}, p1, p2

   oDlg := TDialog():New( 0, 0, 340, 420, "Carpeta", , , , , , , , , .T. )
   aW[ 1 ] := TGet():New( 8, 10, {|u| If( u == NIL, aV[ 1 ], aV[ 1 ] := u ) }, oDlg, 140, 22, , , , , , , , .T. )
   oFld := TFolder():New( 40, 10, 390, 220, { "&Uno", "&Dos" }, oDlg, 1 )
   p1 := oFld:aDialogs[ 1 ]
   p2 := oFld:aDialogs[ 2 ]
   aW[ 2 ] := TGet():New( 10, 10, {|u| If( u == NIL, aV[ 2 ], aV[ 2 ] := u ) }, p1, 140, 22, , ;
      {|| AAdd( aRuns, aV[ 2 ] ), If( Empty( aV[ 2 ] ), ( aW[ 2 ]:MsgErr( "Falta el nombre", "Error" ), AAdd( aRuns, "closed" ), .F. ), .T. ) }, , , , , , .T. )
   aW[ 3 ] := TComboBox():New( 40, 10, {|u| If( u == NIL, aV[ 3 ], aV[ 3 ] := u ) }, { "Rojo", "Verde", "Azul" }, ;
      140, 90, p1, , , , , , .T. )
   aW[ 4 ] := TGet():New( 70, 10, {|u| If( u == NIL, aV[ 4 ], aV[ 4 ] := u ) }, p1, 140, 22, , , , , , , , .T. )
   aW[ 4 ]:Disable()
   aW[ 5 ] := TGet():New( 100, 10, {|u| If( u == NIL, aV[ 5 ], aV[ 5 ] := u ) }, p1, 140, 22, , , , , , , , .T. )
   aW[ 6 ] := TGet():New( 10, 10, {|u| If( u == NIL, aV[ 6 ], aV[ 6 ] := u ) }, p2, 140, 22, , , , , , , , .T. )
   aW[ 7 ] := TGet():New( 40, 10, {|u| If( u == NIL, aV[ 7 ], aV[ 7 ] := u ) }, p2, 140, 22, , , , , , , , .T. )
   aW[ 8 ] := TGet():New( 270, 10, {|u| If( u == NIL, aV[ 8 ], aV[ 8 ] := u ) }, oDlg, 140, 22, , , , , , , , .T. )
   oDlg:bStart := {|| Exercise( oDlg, oFld, aW, aV, aRuns ), oDlg:End() }
   oDlg:Activate()
   RETURN NIL

// Which of the fields has the focus: its number, or 0.
FUNCTION Stop( aW )
   RETURN AScan( aW, {| o | o:hWnd == FOCUSED() } )

// Presses a key (with modifiers) and answers the stop the focus moved to.
FUNCTION Press( aW, nKey, nMod )
   KEY( nKey, nMod )
   PUMP()
   RETURN Stop( aW )

FUNCTION Exercise( oDlg, oFld, aW, aV, aRuns )
   LOCAL aMoves, i, aGot := {}, nStop
   PUMP()
   aW[ 1 ]:SetFocus()
   PUMP()
   CHECKEQ( Stop( aW ), 1, "the first field has the focus" )
   // Into the first page; the valid block there refuses an empty name and shows the error once.
   CHECKEQ( Press( aW, 9 ), 2, "Tab from the field before the folder into its page" )
   // Enter closes the error dialog, whose button has the focus.
   LATER( {|| KEY( 13 ) }, 100 )
   CHECKEQ( Press( aW, 13 ), 2, "Enter in an empty name stays there" )
   CHECKEQ( aRuns, { Space( 10 ), "closed" }, "the valid block ran once and its error dialog closed" )
   LATER( {|| KEY( 13 ) }, 100 )
   CHECKEQ( Press( aW, 9 ), 2, "Tab in the empty name stays there too" )
   CHECKEQ( aRuns, { Space( 10 ), "closed", Space( 10 ), "closed" }, "and ran the valid block once more" )
   TYPE( "ana" )
   aMoves := { ;
      { 13, 0, 3, "Enter from the name to the combo" }, ;
      { 9, 0, 5, "Tab from the combo over the disabled field" }, ;
      { 9, 1, 3, "Shift+Tab back over it to the combo" }, ;
      { 9, 1, 2, "Shift+Tab to the name" }, ;
      { 9, 0, 3, "Tab to the combo" }, ;
      { 13, 0, 5, "Enter in the combo, over the disabled field" }, ;
      { 38, 0, 3, "Up to the combo" }, ;
      { 9, 0, 5, "Tab again" }, ;
      { 40, 0, 8, "Down from the page's last field to the field after the folder" }, ;
      { 9, 1, 5, "Shift+Tab back into the page's last field" }, ;
      { 13, 0, 8, "Enter out of the page" }, ;
      { 38, 0, 5, "Up into the page" }, ;
      { 9, 0, 8, "Tab out of the page" } }
   FOR i := 1 TO Len( aMoves )
      nStop := Press( aW, aMoves[ i, 1 ], aMoves[ i, 2 ] )
      IF nStop != aMoves[ i, 3 ]
         AAdd( aGot, { aMoves[ i, 4 ], nStop } )
      ENDIF
   NEXT
   CHECKEQ( aGot, {}, "each key moved one stop on the first page" )
   CHECKEQ( aRuns, { Space( 10 ), "closed", Space( 10 ), "closed", "ana       ", "ana       " }, "the name's valid block ran once for each move away" )
   CHECKEQ( aV[ 2 ], "ana       ", "the name" )

   // The second page: its first field after the turn, then one stop at a time.
   aW[ 6 ]:SetFocus()
   PUMP()
   oFld:SetOption( 2 )
   PUMP()
   aW[ 6 ]:SetFocus()
   PUMP()
   aGot := {}
   aMoves := { ;
      { 9, 0, 7, "Tab on the second page" }, ;
      { 38, 0, 6, "Up on it" }, ;
      { 13, 0, 7, "Enter on it" }, ;
      { 9, 0, 8, "Tab out of the second page" }, ;
      { 9, 1, 7, "Shift+Tab into its last field" }, ;
      { 9, 1, 6, "Shift+Tab to its first" }, ;
      { 9, 1, 1, "Shift+Tab out of the folder to the field before it" } }
   FOR i := 1 TO Len( aMoves )
      nStop := Press( aW, aMoves[ i, 1 ], aMoves[ i, 2 ] )
      IF nStop != aMoves[ i, 3 ]
         AAdd( aGot, { aMoves[ i, 4 ], nStop } )
      ENDIF
   NEXT
   CHECKEQ( aGot, {}, "each key moved one stop on the second page" )
   SCREENSHOT( oDlg:hWnd, "folder_keys.png" )
   RETURN NIL
