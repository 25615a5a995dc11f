// Drag and drop: files dragged from outside onto a window that takes them reach its drop block with
// the point and the files; a control dragged onto another hands the value SETDROPINFO kept to that
// one's bDropOver; a window whose focus sits on a control tells its bLostFocus when the focus goes
// to another window.
FUNCTION Main()
   LOCAL oWnd, aDropped := {}

   MemoWrit( "uno.txt", "1" )
   MemoWrit( "dos.txt", "2" )
   oWnd := TWindow():New( 10, 10, 249, 399, "Soltar", , , , , , , , , , , , , , , , .T. )
   oWnd:bInit := {|| Exercise( oWnd, aDropped ) }
   oWnd:Activate( , , , , , , , , , , , , , , , , , {| nRow, nCol, aFiles | AAdd( aDropped, { nRow, nCol, aFiles } ) } )
   RETURN NIL

FUNCTION Exercise( oWnd, aDropped )
   LOCAL oFrom, oTo, oOther, oField, aOver := {}, aLost := {}

   // Files from outside.
   CHECK( DROPFILES( oWnd:hWnd, 30, 20, { "uno.txt", "dos.txt" } ), "the window takes the dropped files" )
   CHECKEQ( aDropped, { { 20, 30, { "uno.txt", "dos.txt" } } }, "the drop block gets the row, the column and the files" )
   CHECK( ValType( oWnd:hDrop ) == "U", "no drop is left pending" )

   // A control dragged onto another.
   oFrom := EDITFIELD( oWnd, 10, 10, 100, 24, "origen" )
   oTo := EDITFIELD( oWnd, 10, 200, 120, 24, "destino" )
   oFrom:bDragBegin := {| nRow, nCol, nFlags, oCtl | SETDROPINFO( { "fila", oCtl:GetText() } ) }
   oTo:bDropOver := {| uInfo, nRow, nCol, nFlags | AAdd( aOver, { uInfo, nRow, nCol } ) }
   PUMP()
   DRAG( oFrom:hWnd, 20, 10, 220, 12 )
   PUMP()
   CHECKEQ( aOver, { { { "fila", "origen" }, 12, 30 } }, "the control under the release gets the drop information and its own point" )
   CHECK( ValType( GETDROPINFO() ) == "U", "the information is handed over once" )

   // Deactivation with the focus on a control: a field of the same window taking the focus is no
   // loss, another window's is.
   oField := EDITFIELD( oWnd, 60, 10, 100, 24, "foco" )
   oWnd:bLostFocus := {| hTo | AAdd( aLost, hTo ) }
   oField:SetFocus()
   PUMP()
   CHECKEQ( FOCUSED(), oField:hWnd, "the field has the focus" )
   oOther := TWindow():New( 300, 450, 399, 649, "Otra", , , , , , , , , , , , , , , , .T. )
   oOther:Show()
   CHECK( !DROPFILES( oOther:hWnd, 5, 5, { "uno.txt" } ), "a window without a drop block takes no files" )
   oOther:SetFocus()
   PUMP()
   CHECKEQ( aLost, { oOther:hWnd }, "the window left behind tells its bLostFocus where the focus went" )
   oOther:End()
   PUMP()
   oWnd:bLostFocus := NIL
   oWnd:End()
   RETURN NIL
