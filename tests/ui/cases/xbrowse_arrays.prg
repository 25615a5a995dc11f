// The data grid over an array: logical cells as "Si"/"No ", a header click sorting and a typed
// seek in the sorted column (a third character that matches nothing beeps and keeps the row), an
// edit written to the column's own element after the columns were swapped by dragging a header,
// fast edit with its row-save hooks, the saved column layout, and a repaint that leaves the
// current row where it was.
FUNCTION Main()
   LOCAL oDlg, oBrw, aRows
   aRows := { { "BETO", 2, .T. }, { "ABRIL", 1, .F. }, { "AARON", 3, .T. }, { "ABEL", 5, .F. }, { "CARLA", 4, .T. } }
   oDlg := TDialog():New( 0, 0, 320, 520, "Rejilla", , , , , , , , , .T. )
   oBrw := TXBrowse():New( oDlg )
   oBrw:nTop := 10
   oBrw:nLeft := 10
   oBrw:nBottom := 270
   oBrw:nRight := 500
   oBrw:SetArray( aRows, .T. )
   oBrw:aCols[ 1 ]:cHeader := "Nombre"
   oBrw:aCols[ 2 ]:cHeader := "Cantidad"
   oBrw:aCols[ 3 ]:cHeader := "Activo"
   oBrw:aCols[ 2 ]:nEditType( 1 )
   oBrw:CreateFromCode()
   oDlg:bStart := {|| Exercise( oDlg, oBrw, aRows ), oDlg:End() }
   oDlg:Activate()
   RETURN NIL

FUNCTION HeaderX( oBrw, nPos )
   RETURN oBrw:ColPos( nPos ) + 10

FUNCTION Exercise( oDlg, oBrw, aRows )
   LOCAL nBeeps, aSaved := {}, nRowY, cState, aCases, a, n, oList, aRect
   PUMP()
   oBrw:SetFocus()
   PUMP()
   CHECKEQ( { aRows[ 1 ][ 1 ], aRows[ 5 ][ 1 ], oBrw:aCols[ 1 ]:cOrder, oBrw:nArrayAt }, { "AARON", "CARLA", "A", 1 }, ;
            "a sorted grid sorts its first column at once" )
   CHECKEQ( { Eval( oBrw:aCols[ 3 ]:bStrData ), oBrw:Bof(), oBrw:Eof() }, { "Si", .T., .F. }, "a logical shows Si; Bof on the first row" )
   KEY( 40 )
   PUMP()
   CHECKEQ( { oBrw:nArrayAt, oBrw:nRowSel, Eval( oBrw:aCols[ 3 ]:bStrData ) }, { 2, 2, "No " }, "Down moves; false shows No and a blank" )
   KEY( 35 )
   PUMP()
   CHECKEQ( { oBrw:nArrayAt, oBrw:Eof(), oBrw:Bof() }, { 5, .T., .F. }, "End goes to the last row, which is Eof" )
   KEY( 36 )
   PUMP()

   // A click on a header sorts by that column, ascending then descending.
   CLICK( oBrw:hWnd, HeaderX( oBrw, 2 ), 5 )
   PUMP()
   CHECKEQ( { aRows[ 1 ][ 2 ], aRows[ 5 ][ 2 ], oBrw:aCols[ 2 ]:cOrder, oBrw:aCols[ 1 ]:cOrder }, { 1, 5, "A", "" }, "sorted by quantity" )
   CLICK( oBrw:hWnd, HeaderX( oBrw, 2 ), 5 )
   PUMP()
   CHECKEQ( { aRows[ 1 ][ 2 ], oBrw:aCols[ 2 ]:cOrder }, { 5, "D" }, "and again descending" )
   CLICK( oBrw:hWnd, HeaderX( oBrw, 1 ), 5 )
   PUMP()
   KEY( 36 )
   PUMP()

   // Typed seek: "AB" finds ABEL; a third letter that matches nothing beeps and keeps the row.
   TYPE( "AB" )
   PUMP()
   CHECKEQ( { aRows[ oBrw:nArrayAt ][ 1 ], oBrw:cSeek }, { "ABEL", "AB" }, "AB selects the first row beginning with AB" )
   nBeeps := BEEPS()
   TYPE( "X" )
   PUMP()
   CHECKEQ( { aRows[ oBrw:nArrayAt ][ 1 ], oBrw:cSeek, BEEPS() - nBeeps }, { "ABEL", "AB", 1 }, "ABX beeps and keeps the row" )
   TYPE( "r" )
   PUMP()
   CHECKEQ( aRows[ oBrw:nArrayAt ][ 1 ], "ABRIL", "the seek goes on without regard to case" )

   // Drag the quantity header onto the name's place; then edit the quantity cell.
   DRAG( oBrw:hWnd, HeaderX( oBrw, 2 ), 5, HeaderX( oBrw, 1 ), 5 )
   PUMP()
   CHECKEQ( { oBrw:aCols[ 1 ]:cHeader, oBrw:aCols[ 1 ]:nColArray, oBrw:nColSel }, { "Cantidad", 2, 1 }, "the drag swapped the columns" )
   KEY( 36 )
   PUMP()
   KEY( 13 )
   PUMP()
   CHECK( ValType( oBrw:aCols[ 1 ]:oEditGet ) == "O", "Enter opens an entry field on the cell" )
   TYPE( "77" )
   KEY( 13 )
   PUMP()
   CHECKEQ( { aRows[ 1 ][ 2 ], aRows[ 1 ][ 1 ], ValType( oBrw:aCols[ 1 ]:oEditGet ) }, { 77, "AARON", "U" }, ;
            "the edit went into the quantity element, not the name" )
   KEY( 13 )
   PUMP()
   KEY( 27 )
   PUMP()
   CHECKEQ( aRows[ 1 ][ 2 ], 77, "Esc leaves the value as it was" )

   // Fast edit: Enter on the last column runs bPreSave and stays; with only bPostSave, true goes down.
   oBrw:lFastEdit := .T.
   oBrw:aCols[ 3 ]:nEditType( 1 )
   oBrw:aCols[ 3 ]:bOnPostEdit := {|o, v, k| o:VarPut( v ) }
   oBrw:bPreSave := {|| AAdd( aSaved, "pre" ), .T. }
   oBrw:GoRightMost()
   KEY( 13 )
   PUMP()
   KEY( 13 )
   PUMP()
   CHECKEQ( { aSaved, oBrw:nArrayAt, oBrw:nColSel }, { { "pre" }, 1, 3 }, "bPreSave ran and the grid stayed on the row" )
   oBrw:bPreSave := NIL
   oBrw:bPostSave := {|| AAdd( aSaved, "post" ), .T. }
   KEY( 13 )
   PUMP()
   KEY( 13 )
   PUMP()
   CHECKEQ( { aSaved, oBrw:nArrayAt }, { { "pre", "post" }, 2 }, "a true bPostSave moves to the next row" )
   oBrw:bPostSave := {|| AAdd( aSaved, "no" ), .F. }
   oBrw:GoRightMost()
   KEY( 13 )
   PUMP()
   KEY( 13 )
   PUMP()
   CHECKEQ( { ATail( aSaved ), oBrw:nArrayAt }, { "no", 2 }, "a false bPostSave stays" )
   oBrw:lFastEdit := .F.

   // A repaint leaves the current row where it was.
   oBrw:nArrayAt := 4
   oBrw:nRowSel := 3
   oBrw:Refresh()
   PUMP()
   CHECKEQ( { oBrw:nArrayAt, oBrw:nRowSel }, { 4, 3 }, "the repaint put the row back" )
   nRowY := oBrw:nHeaderHeight + ( oBrw:nRowSel - 1 ) * oBrw:nRowHeight + 3
   CHECK( PIXEL( oBrw:hWnd, oBrw:ColPos( oBrw:nColSel ) + 2, nRowY ) != PIXEL( oBrw:hWnd, oBrw:ColPos( oBrw:nColSel ) + 2, nRowY + oBrw:nRowHeight ), ;
          "the current row is drawn apart" )
   SCREENSHOT( oDlg:hWnd, "xbrowse_arrays.png" )

   // A list edit: a single click on an item chooses it, as a double click, Enter and Tab do; a
   // click below the items chooses nothing and the list stays; Esc chooses nothing.
   // {how, item, the value then in the row}
   oBrw:aCols[ 3 ]:nEditType( 2 )
   oBrw:aCols[ 3 ]:aEditListTxt := { "Si", "No" }
   oBrw:aCols[ 3 ]:aEditListBound := { .T., .F. }
   aCases := { { "click", 2, .F. }, { "click", 1, .T. }, { "below", 2, .T. }, { "double", 2, .F. }, ;
               { "enter", 1, .T. }, { "tab", 2, .F. }, { "escape", 1, .F. } }
   FOR n := 1 TO Len( aCases )
      a := aCases[ n ]
      oBrw:GoRightMost()
      KEY( 13 )
      PUMP()
      oList := oBrw:aCols[ 3 ]:oEditLbx
      IF !CHECK( ValType( oList ) == "O" .AND. FOCUSED() == oList:hWnd, a[ 1 ] + ": Enter opens the list with the focus" )
         LOOP
      ENDIF
      aRect := LISTITEMRECT( oList:hWnd, a[ 2 ] )
      DO CASE
      CASE a[ 1 ] == "below"
         CLICK( oList:hWnd, aRect[ 2 ] + 10, aRect[ 3 ] + 3 )
         PUMP()
         CHECK( ValType( oBrw:aCols[ 3 ]:oEditLbx ) == "O" .AND. FOCUSED() == oList:hWnd, "a click below the items leaves the list open" )
         KEY( 27 )
      CASE a[ 1 ] == "click" .OR. a[ 1 ] == "double"
         CLICK( oList:hWnd, aRect[ 2 ] + 10, Int( ( aRect[ 1 ] + aRect[ 3 ] ) / 2 ), a[ 1 ] == "double" )
      OTHERWISE
         KEY( IIf( a[ 2 ] == 1, 36, 35 ) )
         KEY( IIf( a[ 1 ] == "enter", 13, IIf( a[ 1 ] == "tab", 9, 27 ) ) )
      ENDCASE
      PUMP()
      CHECKEQ( { aRows[ 4 ][ 3 ], ValType( oBrw:aCols[ 3 ]:oEditLbx ), ISWINDOW( oList:hWnd ), FOCUSED() == oBrw:hWnd, oBrw:nArrayAt }, ;
               { a[ 3 ], "U", .F., .T., 4 }, "list case " + LTrim( Str( n ) ) + ": " + a[ 1 ] )
   NEXT

   // The saved column layout.
   oBrw:aCols[ 1 ]:nWidth := 100
   oBrw:aCols[ 2 ]:nWidth := 50
   oBrw:aCols[ 3 ]:nWidth := 70
   oBrw:aCols[ 2 ]:Hide()
   oBrw:nRowHeight := 20
   cState := oBrw:SaveState()
   CHECKEQ( cState, "20;2:100:S;1:50:H;3:70:S", "SaveState: row height, then order, width and shown" )
   CHECK( !oBrw:RestoreState( "18;1:80:S" ), "a text for fewer columns changes nothing" )
   CHECKEQ( oBrw:nRowHeight, 20, "the row height stays" )
   CHECK( oBrw:RestoreState( "22;1:60:S;2:90:S;3:40:H" ), "a whole text is taken" )
   CHECKEQ( { oBrw:nRowHeight, oBrw:aCols[ 1 ]:cHeader, oBrw:aCols[ 1 ]:nWidth, oBrw:aCols[ 3 ]:lHide, Len( oBrw:aDisplay ) }, ;
            { 22, "Cantidad", 90, .T., 2 }, "widths and hidden by creation order, the list by position" )

   // The header band holds nHeaderLines lines, or as many as the longest header has.
   // {nHeaderLines, lines of the first header, lines of the band}
   aCases := { { 1, 1, 1 }, { 2, 1, 2 }, { 1, 2, 2 }, { 2, 2, 2 }, { 3, 2, 3 } }
   FOR n := 1 TO Len( aCases )
      a := aCases[ n ]
      oBrw:nHeaderLines := a[ 1 ]
      oBrw:aCols[ 1 ]:cHeader := IIf( a[ 2 ] == 2, "Cant." + Chr( 13 ) + Chr( 10 ) + "pedida", "Cantidad" )
      oBrw:nHeaderHeight := 0
      oBrw:Adjust()
      CHECKEQ( oBrw:nHeaderHeight, a[ 3 ] * FONTHEIGHT( oBrw ) + 7, "header lines " + LTrim( Str( a[ 1 ] ) ) + ", text lines " + LTrim( Str( a[ 2 ] ) ) )
   NEXT

   // Messages the grid lacks: "_X" adds a member; others go to the script XBROWSE.
   oBrw:_cExtra( "uno" )
   CHECKEQ( { oBrw:cExtra, oBrw:IsDef( "cExtra" ), oBrw:Get( "cExtra" ) }, { "uno", .T., "uno" }, "an added member" )
   BOXANSWER( 1 )
   CHECKEQ( oBrw:NoSuchThing( 1 ), NIL, "a missing script function answers NIL" )
   CHECK( "Función no existe" $ LASTBOX()[ 2 ] .AND. "NOSUCHTHING" $ LASTBOX()[ 1 ], "and is reported by name" )
   RETURN NIL
