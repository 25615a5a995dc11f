// The data grid on an indexed DBF work area: SetRDD makes a column for each field and reads key
// numbers and the count through the order, the scroll bar spans the keys, Page Down moves a page
// in key order, the ends are Bof and Eof, and a repaint leaves the record pointer where it was.
// A field's edit leaves a trace of its value, and in a grid of two data lines it is a memo.
FUNCTION Main()
   LOCAL oDlg, oBrw, i
   DbCreate( "clientes.dbf", { { "CODIGO", "C", 6, 0 }, { "NOMBRE", "C", 20, 0 }, { "SALDO", "N", 10, 2 } } )
   USE clientes NEW ALIAS CLI EXCLUSIVE
   FOR i := 1 TO 40
      APPEND BLANK
      REPLACE CODIGO WITH StrZero( 41 - i, 6 ), NOMBRE WITH "Cliente " + LTrim( Str( i ) ), SALDO WITH i * 1.5
   NEXT
   INDEX ON CODIGO TAG COD
   SET ORDER TO 1
   GO TOP
   oDlg := TDialog():New( 0, 0, 320, 520, "Clientes", , , , , , , , , .T. )
   oBrw := TXBrowse():New( oDlg )
   oBrw:nTop := 10
   oBrw:nLeft := 10
   oBrw:nBottom := 270
   oBrw:nRight := 500
   oBrw:cAlias := "CLI"
   oBrw:CreateFromCode()
   oDlg:bStart := {|| Exercise( oDlg, oBrw ), FieldEdit( oBrw ), oDlg:End() }
   oDlg:Activate()
   CLOSE CLI
   CurrentArea()
   RETURN NIL

// Without cAlias the grid shows the current work area, and its cells read that area's fields.
FUNCTION CurrentArea()
   LOCAL oDlg, oBrw, i
   DbCreate( "gente.dbf", { { "CODIGO", "C", 6, 0 }, { "SALDO", "N", 8, 2 } } )
   USE gente NEW EXCLUSIVE
   FOR i := 1 TO 5
      APPEND BLANK
      REPLACE CODIGO WITH StrZero( i, 6 ), SALDO WITH i * 1.5
   NEXT
   GO TOP
   oDlg := TDialog():New( 0, 0, 320, 520, "Gente", , , , , , , , , .T. )
   oBrw := TXBrowse():New( oDlg )
   oBrw:nTop := 10
   oBrw:nLeft := 10
   oBrw:nBottom := 270
   oBrw:nRight := 500
   oBrw:CreateFromCode()
   oDlg:bStart := {|| PUMP(), CurrentAreaChecks( oDlg, oBrw ), oDlg:End() }
   oDlg:Activate()
   CLOSE GENTE
   RETURN NIL

FUNCTION CurrentAreaChecks( oDlg, oBrw )
   oBrw:SetFocus()
   PUMP()
   CHECKEQ( { Upper( oBrw:cAlias ), Eval( oBrw:aCols[ 1 ]:bStrData ), Eval( oBrw:aCols[ 2 ]:bEditValue ) }, ;
            { "GENTE", "000001", 1.5 }, "the current area's alias, and its fields in the cells" )
   KEY( 40 )
   PUMP()
   CHECKEQ( GENTE->CODIGO, "000002", "Down moves the current area" )
   SCREENSHOT( oDlg:hWnd, "xbrowse_dbf_current.png" )
   RETURN NIL

FUNCTION Exercise( oDlg, oBrw )
   LOCAL nPage, nRec
   PUMP()
   oBrw:SetFocus()
   PUMP()
   CHECKEQ( { Len( oBrw:aCols ), oBrw:aCols[ 1 ]:cHeader, oBrw:aCols[ 3 ]:cHeader, oBrw:aCols[ 3 ]:nDataStrAlign }, ;
            { 3, "CODIGO", "SALDO", 1 }, "a column for each field, numbers to the right" )
   CHECKEQ( { oBrw:KeyCount(), Eval( oBrw:bKeyNo ), CLI->CODIGO, CLI->( RecNo() ) }, { 40, 1, "000001", 40 }, ;
            "key number and count come from the order" )
   CHECKEQ( { Eval( oBrw:aCols[ 3 ]:bStrData ), Eval( oBrw:aCols[ 3 ]:bEditValue ) }, { "     60.00", 60.00 }, ;
            "the display text and the raw value of a field" )
   CHECKEQ( oBrw:oVScroll:GetRange(), { 1, 40 }, "the scroll range spans the keys" )
   CHECKEQ( { oBrw:Bof(), oBrw:Eof() }, { .T., .F. }, "the first row is Bof" )
   nPage := oBrw:RowCount()
   KEY( 34 )
   PUMP()
   CHECKEQ( { Eval( oBrw:bKeyNo ), CLI->CODIGO, oBrw:oVScroll:GetPos() }, { 1 + nPage, StrZero( 1 + nPage, 6 ), 1 + nPage }, ;
            "Page Down moves a page in key order and the bar follows" )
   nRec := CLI->( RecNo() )
   oBrw:nRowSel := 4
   oBrw:Refresh()
   PUMP()
   CHECKEQ( { CLI->( RecNo() ), oBrw:nRowSel }, { nRec, 4 }, "a repaint leaves the record pointer where it was" )
   SCREENSHOT( oDlg:hWnd, "xbrowse_dbf.png" )
   KEY( 35 )
   PUMP()
   CHECKEQ( { Eval( oBrw:bKeyNo ), CLI->CODIGO, oBrw:Eof(), oBrw:Bof() }, { 40, "000040", .T., .F. }, "End reaches the last key, which is Eof" )
   KEY( 40 )
   PUMP()
   CHECKEQ( { Eval( oBrw:bKeyNo ), CLI->( Eof() ) }, { 40, .F. }, "Down at the end stays on the last row" )
   RETURN NIL

// An edit of a named column leaves its value and type in the field's trace file; in a grid of two
// data lines a column without a picture is edited in a memo field, which Enter writes back.
FUNCTION FieldEdit( oBrw )
   LOCAL oCol := oBrw:aCols[ 2 ], cTrace
   oCol:nEditType( 1 )
   oCol:bOnPostEdit := {|o, v, k| IIf( k != 27, CLI->( FieldPut( 2, v ) ), ) }
   oBrw:GoTop()
   oBrw:SelectCol( 2 )
   oBrw:SetFocus()
   PUMP()
   KEY( 13 )
   PUMP()
   cTrace := MemoRead( "TEMP\field_edit_NOMBRE.TXT" )
   CHECKEQ( { ValType( oCol:oEditGet ) == "O" .AND. oCol:oEditGet:ClassName() == "TGET", Left( cTrace, 10 ), ;
              Right( cTrace, 7 ) }, { .T., "Cliente 40", " Type=C" }, ;
            "an entry field over the cell, and the field's trace of its value" )
   KEY( 27 )
   PUMP()
   oBrw:nDataLines := 2
   oBrw:Adjust()
   oBrw:Refresh()
   PUMP()
   KEY( 13 )
   PUMP()
   IF CHECK( ValType( oCol:oEditGet ) == "O" .AND. oCol:oEditGet:ClassName() == "TMULTIGET", ;
             "two data lines: a memo field over the cell" )
      TYPE( "Z" )
      KEY( 13 )
      PUMP()
      CHECKEQ( { ValType( oCol:oEditGet ), "Z" $ CLI->NOMBRE }, { "U", .T. }, "Enter writes the memo's text back" )
   ENDIF
   oBrw:nDataLines := 1
   oBrw:Adjust()
   RETURN NIL
