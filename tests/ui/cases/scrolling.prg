// A form taller than its window scrolls through the window's own scroll bar: paging down a
// range of 0 to 45 from the top moves the contents by 130 pixels four times and then by 65, the
// wheel moves them 13 pixels a notch, and a window without a horizontal bar ignores its range.
FUNCTION Main()
   LOCAL oWnd := TWindow():New( 0, 0, 299, 399, "Form", , , , , , .T., , , , , , , , , , .T. )
   LOCAL oChild := TWindow():New( 200, 20, 219, 119, "", 1342177280, , , , oWnd, , , , , , , , , , , .T. )
   LOCAL oScr, aMoves := {}, nWas, aCli, nX, nY, i
   LOCAL bDown := {|| NIL }
   oWnd:bInit := {|| CHECK( oWnd:oVScroll:bGoDown == bDown, "Activate gives the window's bar its scroll blocks" ), ;
      Exercise( oWnd, oChild ) }
   oWnd:Activate( , , , , , , , , , bDown )
   RETURN NIL

FUNCTION Exercise( oWnd, oChild )
   LOCAL oScr, aMoves := {}, nWas, oCli, nX, nY, i
   CHECK( oWnd:oVScroll != NIL .AND. oWnd:oHScroll == NIL, "the scroll flag gives a vertical bar object only" )
   oScr := TScrWnd():New( oWnd, 0, 45, 0, 80 )
   CHECKEQ( oWnd:oVScroll:GetRange(), { 0, 45 }, "the range is set on the bar" )
   oCli := oWnd:GetCliRect()
   CHECK( oCli:nRight < oWnd:nWidth, "the bar stands outside the client area" )
   // A click in the bar's trough, below the thumb, is a page down.
   nX := oCli:nRight + 5
   nY := oCli:nBottom - 30
   FOR i := 1 TO 6
      nWas := ChildTop( oChild )
      CLICK( oWnd:hWnd, nX, nY )
      AAdd( aMoves, nWas - ChildTop( oChild ) )
   NEXT
   CHECKEQ( aMoves, { 130, 130, 130, 130, 65, 0 }, "page down from the top: four pages and the rest" )
   CHECKEQ( oScr:nVPos, 45, "the position ends at the maximum" )
   CHECKEQ( oWnd:oVScroll:GetPos(), 45, "and so does the bar's" )
   nWas := ChildTop( oChild )
   WHEEL( oWnd:hWnd, 50, 50, 2 )
   CHECKEQ( ChildTop( oChild ) - nWas, 26, "two notches away from the user move the contents down 26 pixels" )
   nWas := ChildTop( oChild )
   WHEEL( oWnd:hWnd, 50, 50, -1 )
   CHECKEQ( nWas - ChildTop( oChild ), 13, "a notch towards the user moves them up 13" )
   nWas := ChildTop( oChild )
   WHEEL( oWnd:hWnd, 50, 50, -5 )
   CHECKEQ( nWas - ChildTop( oChild ), 13, "the wheel stops at the end of the range" )
   CHECKEQ( oScr:nHPos, 0, "no horizontal bar: the horizontal range is ignored" )
   SCREENSHOT( oWnd:hWnd, "scrolled_form.png" )
   oWnd:End()
   RETURN NIL

STATIC FUNCTION ChildTop( oChild )
   oChild:CoorsUpdate()
   RETURN oChild:nTop
