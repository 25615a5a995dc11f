// A cell edited in the data grid: its editor takes the column's font as one more user of it, so
// ending the editor leaves the font to the column, and the rows keep drawing with it.
FUNCTION Main()
   LOCAL oDlg, oBrw, oFont, aRows := {{"uno", 1}, {"dos", 2}, {"tres", 3}}
   oDlg := TDialog():New( 0, 0, 240, 400, "Rejilla", , , , , , , , , .T. )
   oBrw := TXBrowse():New( oDlg )
   oBrw:nTop := 10
   oBrw:nLeft := 10
   oBrw:nBottom := 200
   oBrw:nRight := 380
   oBrw:SetArray( aRows, .T. )
   oFont := TFont():New( "Arial", 0, -14, , .T. )
   oBrw:aCols[ 2 ]:oDataFont := oFont
   oBrw:aCols[ 2 ]:nEditType( 1 )
   oBrw:CreateFromCode()
   oDlg:bStart := {|| Edited( oBrw, oFont, aRows ), oDlg:End() }
   oDlg:Activate()
   RETURN NIL

FUNCTION Edited( oBrw, oFont, aRows )
   LOCAL aBefore := { oFont:nCount, oFont:hFont }, n
   oBrw:SetFocus()
   FOR n := 1 TO 2
      oBrw:nArrayAt := n
      oBrw:nColSel := 2
      KEY( 13 )
      TYPE( "7" )
      KEY( 13 )
      PUMP()
   NEXT
   CHECKEQ( { aRows[ 1 ][ 2 ], aRows[ 2 ][ 2 ] }, { 7, 7 }, "two cells edited" )
   CHECKEQ( { oFont:nCount, oFont:hFont }, aBefore, "the column's font is still the column's, alive" )
   CHECK( oFont:hFont != 0, "... with its handle" )
   RETURN NIL
