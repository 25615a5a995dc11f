// The data grid's bitmaps and drawing resources: cell bitmaps chosen by bBmpData from a column's
// aBitmaps (read from files and resource names, a missing one keeping its number), drawn with the
// top-left pixel's colour left out; the sort marks of a sorted grid's headers as real bitmaps that
// turn with the order; a header's own bitmap; the record selector's mark; the divider pens (a
// sunken row line is two lines); the header's drag image following the mouse; the list and action
// buttons of the current cell; the cell editor in the column's bClrEdit colours; and every pen, brush and bitmap released with the window.
#define GREEN  40960
#define RED    200
#define GREY   8421504
#define SILVER 12632256
#define WHITE  16777215

FUNCTION Main()
   LOCAL oDlg, oBrw, aRows, aHandles := {}
   aRows := { { "Uno", .T., 10 }, { "Dos", .F., 20 }, { "Tres", .T., 30 }, { "Cuatro", .F., 40 } }
   oDlg := TDialog():New( 0, 0, 320, 520, "Marcas", , , , , , , , , .T. )
   oBrw := TXBrowse():New( oDlg )
   oBrw:nTop := 10
   oBrw:nLeft := 10
   oBrw:nBottom := 270
   oBrw:nRight := 500
   oBrw:SetArray( aRows, .T. )
   oBrw:aCols[ 1 ]:cHeader := "Nombre"
   oBrw:aCols[ 2 ]:cHeader := "Activo"
   oBrw:aCols[ 3 ]:cHeader := "Total"
   oBrw:nRowDividerStyle := 5
   oBrw:nColDividerStyle := 2
   oBrw:CreateFromCode()
   oDlg:bStart := {|| Exercise( oDlg, oBrw, aRows, aHandles ), oDlg:End() }
   oDlg:Activate()
   PUMP()
   CHECKEQ( { ISGDIOBJECT( aHandles[ 1 ] ), ISGDIOBJECT( aHandles[ 2 ] ), ISGDIOBJECT( aHandles[ 3 ] ), ISGDIOBJECT( aHandles[ 4 ] ), ;
              ISGDIOBJECT( aHandles[ 5 ] ), ISBITMAP( aHandles[ 6 ] ), ISBITMAP( aHandles[ 7 ] ), ISBITMAP( aHandles[ 8 ] ), ;
              ISBITMAP( aHandles[ 9 ] ), ISBITMAP( aHandles[ 10 ] ) }, ;
            { .F., .F., .F., .F., .F., .F., .F., .F., .F., .F. }, "the pens, the brush and every bitmap go with the window" )
   RETURN NIL

FUNCTION HeaderX( oBrw, nPos )
   RETURN oBrw:ColPos( nPos ) + 10

// Where a bitmap of a size stands in a cell of a display column and screen line: { x, y }.
FUNCTION CellBitmapAt( oBrw, nPos, nLine, nSize )
   RETURN { oBrw:ColPos( nPos ) + Int( ( oBrw:aCols[ oBrw:aDisplay[ nPos ] ]:nWidth - nSize ) / 2 ), ;
            oBrw:nHeaderHeight + ( nLine - 1 ) * oBrw:nRowHeight + Int( ( oBrw:nRowHeight - nSize ) / 2 ) }

FUNCTION Exercise( oDlg, oBrw, aRows, aHandles )
   LOCAL oCol, a, nTop, nBottom, nX, nY, h, aMark, nLeft, oGet, aArea
   PUMP()
   oBrw:SetFocus()
   PUMP()

   // The column's bitmaps: the grid's two sort marks come first, then the column's own.
   oCol := oBrw:aCols[ 2 ]
   CHECKEQ( { oCol:AddBmpFile( "celda_si.bmp" ), oCol:AddResource( "celda_no" ), oCol:AddBmpFile( "falta.bmp" ) }, ;
            { .T., .T., .F. }, "a file, a resource name without its extension, and a file that is not there" )
   CHECKEQ( { Len( oCol:aBitmaps ), oCol:aBitmaps[ 1 ][ 1 ] == oBrw:hBmpSortAsc, oCol:aBitmaps[ 2 ][ 1 ] == oBrw:hBmpSortDes, ;
              oCol:aBitmaps[ 3 ][ 2 ], oCol:aBitmaps[ 3 ][ 3 ], oCol:aBitmaps[ 5 ] }, ;
            { 5, .T., .T., 16, 16, { 0, 0, 0, .F. } }, "entries {bitmap, width, height, owned}; the missing file keeps number 5" )
   oCol:bBmpData := {|| IIf( aRows[ oBrw:nArrayAt ][ 2 ], 3, 4 ) }
   oCol:bStrData := {|| "" }
   oCol:nDataBmpAlign := 2
   oBrw:aCols[ 3 ]:AddBmpFile( "celda_si.bmp" )
   oBrw:aCols[ 3 ]:nHeadBmpNo := 3
   oBrw:aCols[ 3 ]:nHeadBmpAlign := 0
   oBrw:nRowHeight := 0
   oBrw:nHeaderHeight := 0
   oBrw:Adjust()
   oBrw:Refresh()
   PUMP()
   CHECK( oBrw:nRowHeight >= 20 .AND. oBrw:nHeaderHeight >= 23, "rows and headers are high enough for the bitmaps" )

   // Rows sorted by name: Cuatro (false), Dos (false), Tres (true), Uno (true).
   a := CellBitmapAt( oBrw, 2, 1, 16 )
   nTop := oBrw:nHeaderHeight
   CHECKEQ( { PIXEL( oBrw:hWnd, a[ 1 ] + 8, a[ 2 ] + 8 ), PIXEL( oBrw:hWnd, a[ 1 ] + 1, a[ 2 ] + 1 ) == PIXEL( oBrw:hWnd, oBrw:ColPos( 2 ) + 2, nTop + 2 ) }, ;
            { RED, .T. }, "a false row shows bitmap 4, its magenta corners left out" )
   a := CellBitmapAt( oBrw, 2, 3, 16 )
   CHECKEQ( { PIXEL( oBrw:hWnd, a[ 1 ] + 8, a[ 2 ] + 8 ), PIXEL( oBrw:hWnd, a[ 1 ] + 1, a[ 2 ] + 1 ) != 16711935 }, ;
            { GREEN, .T. }, "a true row shows bitmap 3" )

   // The header bitmaps: the first column's sort mark at the right, the third column's own at the left.
   nX := oBrw:ColPos( 1 ) + oBrw:aCols[ 1 ]:nWidth - 11 - 3
   nY := Int( ( oBrw:nHeaderHeight - 7 ) / 2 )
   CHECKEQ( { oBrw:aCols[ 1 ]:nHeadBmpNo, PIXEL( oBrw:hWnd, nX + 2, nY + 6 ), PIXEL( oBrw:hWnd, nX + 5, nY + 3 ) }, ;
            { 1, GREY, GREY }, "the ascending mark: a triangle standing on its base" )
   CHECKEQ( PIXEL( oBrw:hWnd, oBrw:ColPos( 3 ) + 3 + 8, Int( ( oBrw:nHeaderHeight - 16 ) / 2 ) + 8 ), GREEN, "a header's own bitmap" )
   SCREENSHOT( oDlg:hWnd, "xbrowse_bitmaps.png" )
   CLICK( oBrw:hWnd, HeaderX( oBrw, 1 ), 5 )
   PUMP()
   CHECKEQ( { aRows[ 1 ][ 1 ], oBrw:aCols[ 1 ]:nHeadBmpNo, PIXEL( oBrw:hWnd, nX + 2, nY + 6 ) != GREY, PIXEL( oBrw:hWnd, nX + 5, nY + 3 ) }, ;
            { "Uno", 2, .T., GREY }, "a second click sorts down, and the mark turns over" )
   KEY( 36 )
   PUMP()
   CHECKEQ( PIXEL( oBrw:hWnd, CellBitmapAt( oBrw, 2, 1, 16 )[ 1 ] + 8, CellBitmapAt( oBrw, 2, 1, 16 )[ 2 ] + 8 ), GREEN, ;
            "the cells follow the rows: Uno, true, on top" )

   // The record selector's mark, and the dividers drawn with the pens.
   nBottom := oBrw:nHeaderHeight + oBrw:nRowHeight
   CHECKEQ( PIXEL( oBrw:hWnd, 9 + 3, oBrw:nHeaderHeight + Int( ( oBrw:nRowHeight - 11 ) / 2 ) + 5 ), 0, "the current row's mark" )
   CHECKEQ( { PIXEL( oBrw:hWnd, oBrw:ColPos( 3 ) + 5, nBottom - 2 ), PIXEL( oBrw:hWnd, oBrw:ColPos( 3 ) + 5, nBottom - 1 ), ;
              PIXEL( oBrw:hWnd, oBrw:ColPos( 3 ) - 1, nBottom + 3 ) }, ;
            { SILVER, WHITE, GREY }, "a sunken row line is silver over white; style 2 columns are grey" )
   AEval( { oBrw:hRowPen, oBrw:hColPen, oBrw:hWhitePen, oBrw:hBtnShadowPen, oBrw:hBrushRecSel, oBrw:hBmpRecSel, ;
            oBrw:hBmpBtnList, oBrw:hBmpSortAsc, oBrw:hBmpSortDes, oCol:aBitmaps[ 3 ][ 1 ] }, {|x| AAdd( aHandles, x ) } )
   CHECK( ISGDIOBJECT( oBrw:hRowPen ) .AND. ISGDIOBJECT( oBrw:hColPen ) .AND. ISGDIOBJECT( oBrw:hBrushRecSel ) .AND. ;
          ISBITMAP( oBrw:hBmpSortAsc ) .AND. ISBITMAP( oBrw:hBmpRecSel ), "pens, brush and bitmaps are live handles" )
   h := oBrw:hRowPen
   oBrw:nRowDividerStyle := 1
   oBrw:Adjust()
   oBrw:Refresh()
   PUMP()
   CHECKEQ( { ISGDIOBJECT( h ), PIXEL( oBrw:hWnd, oBrw:ColPos( 3 ) + 5, nBottom - 1 ) }, { .F., 0 }, "Adjust makes the pen again: black" )
   aHandles[ 1 ] := oBrw:hRowPen

   // Dragging a header: its image follows the mouse, and goes when the button is released.
   nLeft := CLIENTAREA( oBrw:hWnd )[ 2 ]
   MOUSEDOWN( oBrw:hWnd, HeaderX( oBrw, 2 ), 5 )
   MOUSEHELD( oBrw:hWnd, oBrw:ColPos( 3 ) - 10, 5 )
   aMark := oBrw:aCols[ 2 ]:oDragWnd
   IF CHECK( ValType( aMark ) == "O" .AND. ISWINDOW( aMark:hWnd ), "a header dragged shows its image" )
      CHECKEQ( SCREENRECT( aMark:hWnd )[ 2 ] - nLeft, oBrw:ColPos( 2 ) + oBrw:ColPos( 3 ) - 10 - HeaderX( oBrw, 2 ), "where the mouse took it" )
      MOUSEHELD( oBrw:hWnd, oBrw:ColPos( 3 ) + 10, 5 )
      CHECKEQ( SCREENRECT( aMark:hWnd )[ 2 ] - nLeft, oBrw:ColPos( 2 ) + oBrw:ColPos( 3 ) + 10 - HeaderX( oBrw, 2 ), "and it follows the mouse" )
      SCREENSHOT( oDlg:hWnd, "xbrowse_drag.png" )
      h := aMark:hWnd
   ENDIF
   MOUSEUP( oBrw:hWnd, oBrw:ColPos( 3 ) + 10, 5 )
   PUMP()
   CHECKEQ( { ValType( oBrw:aCols[ 3 ]:oDragWnd ), ValType( oBrw:aCols[ 2 ]:oDragWnd ), ISWINDOW( h ), oBrw:aCols[ 2 ]:cHeader }, ;
            { "U", "U", .F., "Total" }, "released: the image goes and the columns swap" )

   // The cell buttons: real buttons at the right edge of the current cell of their column.
   oCol := oBrw:aCols[ 2 ]
   oCol:nEditType( 3 )
   oCol:bEditBlock := {|| 99 }
   oCol:bOnPostEdit := {|o, v| o:VarPut( v ) }
   oBrw:SelectCol( 2 )
   PUMP()
   h := oCol:oBtnElip
   IF CHECK( ValType( h ) == "O" .AND. ISVISIBLE( h:hWnd ), "an action column shows its button on the current cell" )
      CHECKEQ( { WINDOWTEXT( h:hWnd ), SCREENRECT( h:hWnd )[ 2 ] - nLeft, SCREENRECT( h:hWnd )[ 4 ] - nLeft }, ;
               { "...", oBrw:ColPos( 2 ) + oCol:nWidth - 13, oBrw:ColPos( 2 ) + oCol:nWidth - 1 }, "at the cell's right edge" )
      CLICK( h:hWnd, 5, 5 )
      PUMP()
      CHECKEQ( { aRows[ oBrw:nArrayAt ][ 3 ], FOCUSED() == oBrw:hWnd }, { 99, .T. }, "a click runs the action and posts its value" )
      oBrw:SelectCol( 1 )
      PUMP()
      CHECK( !ISVISIBLE( h:hWnd ), "and it hides when another column is selected" )
   ENDIF
   oCol := oBrw:aCols[ 3 ]
   oCol:nEditType( 2 )
   oCol:aEditListTxt := { "Si", "No" }
   oCol:aEditListBound := { .T., .F. }
   oCol:bOnPostEdit := {|o, v| o:VarPut( v ) }
   oBrw:SelectCol( 3 )
   PUMP()
   h := oCol:oBtnList
   IF CHECK( ValType( h ) == "O" .AND. ISVISIBLE( h:hWnd ) .AND. WINDOWTEXT( h:hWnd ) == "", "a list column shows its arrow button" )
      SCREENSHOT( oDlg:hWnd, "xbrowse_buttons.png" )
      CLICK( h:hWnd, 5, 5 )
      PUMP()
      CHECK( ValType( oCol:oEditLbx ) == "O", "a click opens the list" )
      KEY( 35 )
      KEY( 13 )
      PUMP()
      CHECKEQ( aRows[ oBrw:nArrayAt ][ 2 ], .F., "and the item chosen goes into the row" )
   ENDIF
   oCol:nEditType( 0 )
   CHECK( ValType( oCol:oBtnList ) == "U" .AND. !ISWINDOW( h:hWnd ), "no edit type, no button" )

   // The cell editor takes the column's edit colours.
   oBrw:aCols[ 1 ]:nEditType( 1 )
   oBrw:aCols[ 1 ]:bClrEdit := {|| { RED, 65535 } }
   oBrw:aCols[ 1 ]:bOnPostEdit := {|o, v| o:VarPut( v ) }
   oBrw:GoLeftMost()
   KEY( 13 )
   PUMP()
   oGet := oBrw:aCols[ 1 ]:oEditGet
   IF CHECK( ValType( oGet ) == "O", "Enter opens the editor" )
      aArea := CLIENTAREA( oGet:hWnd )
      CHECKEQ( { oGet:nClrText, oGet:nClrPane, SHOWN( oGet:hWnd, aArea[ 4 ] - aArea[ 2 ] - 6, Int( ( aArea[ 3 ] - aArea[ 1 ] ) / 2 ) ) }, ;
               { RED, 65535, 65535 }, "in bClrEdit's colours, focused as it is" )
      KEY( 27 )
      PUMP()
   ENDIF
   RETURN NIL
