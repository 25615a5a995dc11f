// What a script let go of in cycles goes once the loop waits for the user, without a collection
// asked for and well before the containers alive have doubled.
FUNCTION Main()
   LOCAL oFrame, aCounts := {}

   oFrame := TMdiFrame():New( 0, 0, 199, 299, "Idle", , , , , , .T. )
   oFrame:bInit := {|| Leave( oFrame, aCounts ) }
   oFrame:Activate()
   CHECKEQ( Len( aCounts ), 3, "the loop ran the later block" )
   CHECK( aCounts[ 2 ] >= aCounts[ 1 ] + 20000, "the cycles stay alive while the script runs" )
   CHECK( aCounts[ 3 ] < aCounts[ 1 ] + 2000, "and are gone once the loop has waited" )
   RETURN NIL

FUNCTION Leave( oFrame, aCounts )
   LOCAL i, a

   AAdd( aCounts, CONTAINERSALIVE() )
   FOR i := 1 TO 20000
      a := {}
      AAdd( a, a )
   NEXT
   a := NIL
   AAdd( aCounts, CONTAINERSALIVE() )
   LATER( {|| AAdd( aCounts, CONTAINERSALIVE() ), oFrame:End() }, 300 )
   RETURN NIL
