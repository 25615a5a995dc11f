// Fonts are shared by their attributes and deleted with their last user.
FUNCTION Main()
   LOCAL oA, oB, nPool, oTahoma, oStock, oHeavy, hFont

   nPool := Len( GETAFONTS() )
   oA := TFont():New( "Arial", 0, -12, , .T. )
   oB := TFont():New( "Arial", 0, -12, , .T. )
   CHECK( oA == oB, "the same attributes give the same object" )
   CHECKEQ( oA:nCount, 2, "with two users" )
   CHECKEQ( oA:cParam, '{"Arial",0,-12,.T.,700,.F.}', "the text form of a bold Arial" )
   CHECKEQ( Len( GETAFONTS() ), nPool + 1, "one pooled font" )
   hFont := oA:hFont
   oA:End()
   CHECK( oA:hFont == hFont .AND. oA:nCount == 1, "one End leaves the font alive" )
   oB:End()
   CHECKEQ( oA:hFont, 0, "the last End deletes it" )
   CHECKEQ( Len( GETAFONTS() ), nPool, "and takes it out of the pool" )

   oTahoma := TFont():New( "SystaHoma", 0, -8 )
   CHECKEQ( { oTahoma:cFaceName, oTahoma:nInpHeight }, { "TAHOMA", -12 }, "SYSTAHOMA is Tahoma at -12 at least" )

   oStock := TFont():New()
   CHECK( !oStock:lDestroy, "the stock system font is not the object's to delete" )
   CHECK( AScan( GETAFONTS(), {| o | o == oStock } ) == 0, "nor is it pooled" )
   oStock:End()
   CHECK( oStock:hFont != 0, "and End leaves it" )

   CHECKEQ( TFont():New( "Arial", 0, -16 ):nSize(), 12, "height -16 is 12 points at 96 per inch" )
   CHECKEQ( TFont():New( "Arial", 0, -13 ):nSize(), 10, "9.75 points round up by a quarter" )
   oHeavy := TFont():New( "Arial", 0, -12, , .T., , , 400 )
   CHECKEQ( oHeavy:nWeight, 956, "bold adds 700 to the weight bit by bit" )
   CHECKEQ( { oHeavy:nWidth, Str( oHeavy:nWidth, 5, 2 ) }, { 0.44 * 12, " 5.28" }, "a font without width is 0.44 of its height wide, unrounded" )
   CHECKEQ( TFont():New( "Arial", 7, -12 ):nWidth, 7, "a width asked for is answered as it is" )
   RETURN NIL
