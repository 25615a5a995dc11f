// The data grid when scripts and moves meet an open cell edit or changed column lists: positions
// of aDisplay and aCols that name no column are skipped by painting, keys, clicks and the column
// functions; an open edit is written into the row it was typed on before the wheel, the scroll bar,
// a scripted move or seek, or a header sort moves the rows; fast edit with lDownAuto moves one row
// for each edit; an accented letter starts an edit as a plain one does.
FUNCTION Main()
   LOCAL oDlg, oBrw, aRows := {}, n
   FOR n := 1 TO 30
      AAdd( aRows, { "r" + StrZero( n, 2 ), n, "x" } )
   NEXT
   oDlg := TDialog():New( 0, 0, 320, 520, "Rejilla", , , , , , , , , .T. )
   oBrw := TXBrowse():New( oDlg )
   oBrw:nTop := 10
   oBrw:nLeft := 10
   oBrw:nBottom := 270
   oBrw:nRight := 500
   oBrw:SetArray( aRows, .T. )
   oBrw:aCols[ 2 ]:nEditType( 1 )
   oBrw:aCols[ 3 ]:nEditType( 1 )
   oBrw:CreateFromCode()
   oDlg:bStart := {|| PUMP(), NoColumn( oDlg, oBrw ), OpenEdit( oBrw, aRows ), DownAuto( oBrw, aRows ), ;
                      Accented( oBrw, aRows ), oDlg:End() }
   oDlg:Activate()
   RETURN NIL

// Positions with no column: the grid keeps drawing and answering what it still has.
FUNCTION NoColumn( oDlg, oBrw )
   LOCAL aCols := AClone( oBrw:aCols ), aDisplay := AClone( oBrw:aDisplay ), nY
   oBrw:SetFocus()
   oBrw:aDisplay := { 1, 7, 2 }
   oBrw:Refresh()
   PUMP()
   nY := oBrw:FirstRow() + 5
   CHECKEQ( { Len( oBrw:GetDisplayCols() ), oBrw:GetDisplayColsWidth() }, ;
            { 2, oBrw:aCols[ 1 ]:nWidth + oBrw:aCols[ 2 ]:nWidth }, "position 7 is no column: skipped" )
   KEY( 39 )
   KEY( 39 )
   KEY( 37 )
   CLICK( oBrw:hWnd, 470, nY )
   CLICK( oBrw:hWnd, oBrw:ColPos( 1 ) + oBrw:aCols[ 1 ]:nWidth, 5 )
   MOUSEMOVE_OVER( oBrw )
   oBrw:lFastEdit := .T.
   oBrw:nColSel := 3
   KEY( 13 )
   TYPE( "9" )
   KEY( 13 )
   PUMP()
   oBrw:lFastEdit := .F.
   CHECK( !Empty( oBrw:SaveState() ), "SaveState still answers" )
   SCREENSHOT( oDlg:hWnd, "xbrowse_no_column.png" )
   // A shorter aCols under the same aDisplay.
   oBrw:aCols := { aCols[ 1 ] }
   oBrw:Refresh()
   PUMP()
   KEY( 39 )
   CLICK( oBrw:hWnd, 200, nY )
   CHECKEQ( { Len( oBrw:GetDisplayCols() ), Len( oBrw:GetVisibleCols() ), oBrw:SaveState() == NIL }, { 1, 1, .F. }, ;
            "one column left of three positions" )
   oBrw:aCols := aCols
   oBrw:aDisplay := aDisplay
   oBrw:GoTop()
   oBrw:GoLeftMost()
   oBrw:Refresh()
   PUMP()
   CHECK( ISWINDOW( oBrw:hWnd ), "the grid lives on with its columns back" )
   RETURN NIL

FUNCTION MOUSEMOVE_OVER( oBrw )
   MOUSEDOWN( oBrw:hWnd, 60, 5 )
   MOUSEHELD( oBrw:hWnd, 300, 5 )
   MOUSEUP( oBrw:hWnd, 300, 5 )
   PUMP()
   RETURN NIL

// The row whose name is given, or 0.
FUNCTION RowOf( aRows, cName )
   RETURN AScan( aRows, {|a| a[ 1 ] == cName } )

// An edit open on r01's quantity, 55 typed; then each way of moving the rows.
FUNCTION OpenEdit( oBrw, aRows )
   LOCAL aCases, a, n, nAt, nBarX, nBarY
   nBarX := oBrw:nRight - oBrw:nLeft - 8
   nBarY := oBrw:nBottom - oBrw:nTop - 30
   // {how, block doing it}
   aCases := { { "scroll bar", {|| CLICK( oBrw:hWnd, nBarX, nBarY ) } }, ;
               { "wheel", {|| WHEEL( oBrw:hWnd, 100, 100, -1 ) } }, ;
               { "GoDown", {|| oBrw:GoDown() } }, ;
               { "PageDown", {|| oBrw:PageDown() } }, ;
               { "Seek", {|| oBrw:Seek( "r2" ) } }, ;
               { "header sort", {|| CLICK( oBrw:hWnd, oBrw:ColPos( 2 ) + 10, 5 ) } } }
   FOR n := 1 TO Len( aCases )
      a := aCases[ n ]
      // the rows sorted by name again, each with its own number
      AEval( aRows, {|r, i| r[ 2 ] := Val( SubStr( r[ 1 ], 2 ) ) } )
      CLICK( oBrw:hWnd, oBrw:ColPos( 1 ) + 10, 5 )
      IF oBrw:aCols[ 1 ]:cOrder != "A"
         CLICK( oBrw:hWnd, oBrw:ColPos( 1 ) + 10, 5 )
      ENDIF
      PUMP()
      oBrw:GoTop()
      oBrw:SelectCol( 2 )
      oBrw:SetFocus()
      PUMP()
      KEY( 13 )
      PUMP()
      IF !CHECK( ValType( oBrw:aCols[ 2 ]:oEditGet ) == "O", a[ 1 ] + ": Enter opens the edit on r01" )
         LOOP
      ENDIF
      TYPE( "55" )
      Eval( a[ 2 ] )
      PUMP()
      PUMP()
      nAt := RowOf( aRows, "r01" )
      CHECKEQ( { aRows[ nAt ][ 2 ], aRows[ RowOf( aRows, "r02" ) ][ 2 ], ValType( oBrw:aCols[ 2 ]:oEditGet ), oBrw:lEditMode }, ;
               { 55, 2, "U", .F. }, a[ 1 ] + ": the value went into r01 and the edit ended" )
      IF a[ 1 ] == "header sort"
         CHECKEQ( { nAt, aRows[ oBrw:nArrayAt ][ 1 ] }, { 30, "r01" }, "the sort saw the new value and kept the current row" )
      ELSE
         CHECK( oBrw:nArrayAt > 1, a[ 1 ] + ": the grid moved" )
      ENDIF
   NEXT
   RETURN NIL

// lDownAuto queues one Down for each edit; fast edit must not add its own.
FUNCTION DownAuto( oBrw, aRows )
   LOCAL aCases, a, n
   // {fast edit, rows moved by one edit}
   aCases := { { .F., 1 }, { .T., 1 } }
   FOR n := 1 TO Len( aCases )
      a := aCases[ n ]
      oBrw:GoTop()
      oBrw:lFastEdit := a[ 1 ]
      oBrw:lDownAuto := .T.
      oBrw:SelectCol( 2 )
      PUMP()
      KEY( 13 )
      TYPE( "7" )
      KEY( 13 )
      PUMP()
      PUMP()
      CHECKEQ( { oBrw:nArrayAt, aRows[ 1 ][ 2 ] }, { 1 + a[ 2 ], 7 }, IIf( a[ 1 ], "fast edit", "plain edit" ) + " with lDownAuto moves one row" )
   NEXT
   oBrw:lFastEdit := .F.
   oBrw:lDownAuto := .F.
   RETURN NIL

// A letter of the code page starts the edit with itself, as "a" does.
FUNCTION Accented( oBrw, aRows )
   LOCAL aCases := { "a", "ñ", "É", "7", "-" }, n
   FOR n := 1 TO Len( aCases )
      oBrw:GoTop()
      oBrw:SelectCol( 3 )
      oBrw:SetFocus()
      PUMP()
      TYPE( aCases[ n ] )
      PUMP()
      CHECK( ValType( oBrw:aCols[ 3 ]:oEditGet ) == "O", aCases[ n ] + " opens the edit" )
      KEY( 13 )
      PUMP()
      CHECKEQ( aRows[ 1 ][ 3 ], aCases[ n ], aCases[ n ] + " is the cell's new text" )
   NEXT
   RETURN NIL
