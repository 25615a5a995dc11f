// Fonts are shared by their attributes and deleted with their last user; a control given a font,
// of whatever class, is one of its users.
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

   SharedByControls()
   OwnFontBeforeWindow()
   RETURN NIL

// One font given to two controls of different classes, its maker's own use then ended: ending one
// control leaves the font to the other, which still draws with the live handle, and the other's
// end deletes it.
FUNCTION SharedByControls()
   LOCAL aMakers, aPairs, a, i, oDlg, oFont, oOne, oTwo, aSeen, cText := Space( 8 ), lOn := .F., cPick := "Uno", nPool, hFont

   aMakers := { ;
      { "TLabel", {| oDlg, oFont | TLabel():New( 10, 10, {|| "Nómina" }, oDlg, , oFont, , , , .T. ) } }, ;
      { "TCheckBox", {| oDlg, oFont | TCheckBox():New( 40, 10, "&Activo", {| u | If( u == NIL, lOn, lOn := u ) }, oDlg, 120, 20, , , oFont, , , , , .T. ) } }, ;
      { "TComboBox", {| oDlg, oFont | TComboBox():New( 70, 10, {| u | If( u == NIL, cPick, cPick := u ) }, { "Uno", "Dos" }, 120, 90, oDlg, , , , , , .T., oFont ) } }, ;
      { "TGet", {| oDlg, oFont | TGet():New( 100, 10, {| u | If( u == NIL, cText, cText := u ) }, oDlg, 120, 24, , , , , oFont, , , .T. ) } }, ;
      { "TMultiGet", {| oDlg, oFont | TMultiGet():New( 130, 10, {| u | If( u == NIL, cText, cText := u ) }, oDlg, 120, 40, oFont, , , , , .T. ) } } }
   aPairs := { { 1, 2 }, { 3, 1 }, { 4, 2 }, { 5, 3 } }
   nPool := Len( GETAFONTS() )
   FOR i := 1 TO Len( aPairs )
      a := { aMakers[ aPairs[ i ][ 1 ] ], aMakers[ aPairs[ i ][ 2 ] ] }
      oFont := TFont():New( "Arial", 0, -14 - i, , .T. )
      oDlg := TDialog():New( 0, 0, 240, 300, "Fuentes", , , , , , , , , .T. )
      oOne := Eval( a[ 1 ][ 2 ], oDlg, oFont )
      oTwo := Eval( a[ 2 ][ 2 ], oDlg, oFont )
      hFont := oFont:hFont
      aSeen := NIL
      oDlg:bStart := {|| PUMP(), oFont:End(), oOne:End(), PUMP(), ;
         aSeen := { oFont:nCount, oTwo:oFont == oFont, WINDOWFONT( oTwo:hWnd ) == hFont, ISGDIOBJECT( hFont ) }, ;
         oDlg:End() }
      oDlg:Activate()
      CHECKEQ( aSeen, { 1, .T., .T., .T. }, a[ 1 ][ 1 ] + " ended alone leaves the font alive to " + a[ 2 ][ 1 ] )
      CHECKEQ( { oFont:hFont, Len( GETAFONTS() ) }, { 0, nPool }, "and the end of " + a[ 2 ][ 1 ] + ", its last user, deletes it" )
   NEXT
   RETURN NIL

// A font given before the dialog opens is the one the control draws with once it has a window; a
// control given none takes the dialog's.
FUNCTION OwnFontBeforeWindow()
   LOCAL oDlg, oDlgFont, oOwn, oNext, oSay, oBtn, oPlain, aSeen

   oDlgFont := TFont():New( "Arial", 0, -11 )
   oOwn := TFont():New( "Tahoma", 0, -15, , .T. )
   oDlg := TDialog():New( 0, 0, 200, 300, "Fuentes", , , , , , , , , .T., , oDlgFont )
   oSay := TSay():New( 10, 10, 200, 22, "Procesando", oDlg )
   oSay:SetFont( oOwn )
   oBtn := TButton():New( 40, 10, 100, 26, "Ingresar", oDlg )
   oBtn:SetFont( oOwn )
   oPlain := TButton():New( 80, 10, 100, 26, "Salir", oDlg )
   oNext := TFont():New( "Courier New", 0, -13 )
   oDlg:bStart := {|| aSeen := { WINDOWFONT( oSay:hWnd ) == oOwn:hFont, WINDOWFONT( oBtn:hWnd ) == oOwn:hFont, ;
      WINDOWFONT( oPlain:hWnd ) == oDlgFont:hFont }, SCREENSHOT( oDlg:hWnd, "own_fonts.png" ), ;
      oDlg:SetFont( oNext ), AAdd( aSeen, WINDOWFONT( oSay:hWnd ) == oOwn:hFont ), AAdd( aSeen, WINDOWFONT( oPlain:hWnd ) == oNext:hFont ), ;
      oDlg:End() }
   oDlg:Activate()
   CHECKEQ( aSeen, { .T., .T., .T., .T., .T. }, "the label and the button draw with their own font, the other button with the dialog's, also when it changes" )
   oOwn:End()
   oDlgFont:End()
   oNext:End()
   RETURN NIL
