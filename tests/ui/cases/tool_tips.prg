// Tool tips: a 600-character tip is three lines (cut and counted at the same width, so nothing is
// lost), a tip near the right edge of the screen is moved left to stay 3 pixels inside it, and a
// tip closes with DestroyToolTip.
FUNCTION Main()
   LOCAL oWnd, oTip, cTip := Replicate( "a", 250 ) + "XY" + Replicate( "b", 252 ) + Replicate( "c", 96 )
   LOCAL nSlots
   oWnd := TWindow():New( 100, 100, 299, 399, "Tips", , , , , , , , , , , , , , , , .T. )
   oWnd:Show()
   CHECKEQ( oWnd:nToolTip, 900, "the pause before a tip is a class member of 900 ms" )
   nSlots := NWINDOWS()
   oTip := oWnd:ShowToolTip( , , cTip )
   CHECKEQ( Len( oTip:Cargo ), 3, "600 characters make three lines" )
   CHECKEQ( oTip:Cargo[ 1 ], Replicate( "a", 250 ) + "XY", "the first line keeps all 252 characters" )
   CHECKEQ( oTip:Cargo[ 3 ], Replicate( "c", 96 ), "the last line holds the rest" )
   CHECKEQ( oTip:nHeight, Max( 14, oWnd:nGetChrHeight() - 2 ) * 3 + 3, "the height is three lines and 3 pixels" )
   SCREENSHOT( oTip:hWnd, "tool_tip.png" )
   oWnd:Move( 100, oWnd:nHorzRes() - 120, 100, 100 )
   oTip := oWnd:ShowToolTip( , , Replicate( "w", 40 ) )
   CHECK( oTip:GetRect():nRight <= oWnd:nHorzRes() - 3, "a tip near the right edge stays 3 pixels inside the screen" )
   CHECK( oTip:GetRect():nLeft < oWnd:GetRect():nLeft + 7, "it is moved left of where it would stand" )
   oWnd:cToolTip := {|| "from a block" }
   oTip := oWnd:ShowToolTip()
   CHECKEQ( oTip:Cargo, { "from a block" }, "a block gives the text" )
   oTip := oWnd:ShowToolTip( , , "Cliente: " + Chr( 13 ) + Chr( 10 ) + " Pedro " )
   CHECKEQ( oTip:Cargo, { "Cliente:", "Pedro" }, "a line break starts a new line, as in the hints under fields" )
   oWnd:DestroyToolTip()
   CHECK( oTip:hWnd == 0, "DestroyToolTip closes the tip window" )
   CHECKEQ( NWINDOWS(), nSlots + 1, "the tips took one slot, freed each time" )
   CHECKEQ( GETALLWIN()[ nSlots + 1 ], 0, "and the slot is free again" )
   oWnd:End()
   PUMP()
   RETURN NIL
