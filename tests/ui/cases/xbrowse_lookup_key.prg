// A lookup started from a grid cell begins with no key of an earlier lookup left in
// oVx:cBrwPagGet, however it starts: the bitmap button of a bitmap-field editor, the column's
// action button (edit type 3), or F6 in the cell's editor.
FUNCTION Main()
   LOCAL oDlg, oBrw, aRows := {}, n
   FOR n := 1 TO 5
      AAdd( aRows, { "r" + StrZero( n, 2 ), "c" + StrZero( n, 2 ), "x" } )
   NEXT
   oDlg := TDialog():New( 0, 0, 320, 520, "Rejilla", , , , , , , , , .T. )
   oBrw := TXBrowse():New( oDlg )
   oBrw:nTop := 10
   oBrw:nLeft := 10
   oBrw:nBottom := 270
   oBrw:nRight := 500
   oBrw:SetArray( aRows, .T. )
   oBrw:aCols[ 1 ]:nEditType( 1 )
   oBrw:aCols[ 2 ]:nEditType( 1 )
   oBrw:aCols[ 3 ]:nEditType( 3 )
   oVx:aSeen := {}
   FOR n := 1 TO 3
      oBrw:aCols[ n ]:bEditBlock := {|| AAdd( oVx:aSeen, oVx:cBrwPagGet ), NIL }
   NEXT
   oBrw:aCols[ 2 ]:lBmpGet := .T.
   oBrw:CreateFromCode()
   oDlg:bStart := {|| PUMP(), Exercise( oDlg, oBrw ), oDlg:End() }
   oDlg:Activate()
   RETURN NIL

FUNCTION Exercise( oDlg, oBrw )
   LOCAL oGet, nY := oBrw:FirstRow() + 5

   // The bitmap button of the editor of column 2.
   oBrw:SetFocus()
   oBrw:nColSel := 2
   oVx:cBrwPagGet := "VIEJO"
   KEY( 13 )
   PUMP()
   oGet := oBrw:aCols[ 2 ]:oEditGet
   IF CHECK( ValType( oGet ) == "O" .AND. ValType( oGet:oBmp ) == "O", "column 2 edits in a field with a bitmap button" )
      SCREENSHOT( oDlg:hWnd, "xbrowse_lookup_button.png" )
      CLICK( oGet:oBmp:hWnd, 5, 5 )
      PUMP()
      KEY( 27 )
      PUMP()
   ENDIF
   // The action button of column 3, by its key.
   oVx:cBrwPagGet := "VIEJO"
   oBrw:SetFocus()
   oBrw:nColSel := 3
   KEY( 13 )
   PUMP()
   // F6 in the text editor of column 1.
   oVx:cBrwPagGet := "VIEJO"
   oBrw:SetFocus()
   oBrw:nColSel := 1
   KEY( 13 )
   PUMP()
   KEY( 117 )
   PUMP()
   KEY( 27 )
   PUMP()
   CHECKEQ( oVx:aSeen, { "", "", "" }, "each lookup started with no earlier key: bitmap button, action button, F6" )
   RETURN NIL
