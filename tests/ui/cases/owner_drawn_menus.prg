// The owner-drawn menus on a real window: measuring (bar captions, separators, item heights),
// a real choice and a false when block, letters through MenuChar, the embossed grey of a disabled
// item, and the serialised form.
#define PANE 13434879

FUNCTION Main()
   LOCAL oWnd, oBar, aLog := {}, aWidths := { 90, 81, 80, 75, 70, 65, 60, 55, 50 }, n

   oWnd := TWindow():New( 10, 10, 409, 609, "Menús propios", , , , , , , , , , , , , , , , .T. )
   oVx:oItem := "status item"
   oBar := C5MENUBEGIN( .F., .F., oWnd, , , PANE )
      C5MENUADDITEM( "&Fichero" )
      C5MENUBEGIN( .T., , , , , PANE )
         C5MENUADDITEM( "&Nuevo", "Un registro nuevo", , , {| o | AAdd( aLog, o:cPrompt ) } )
         C5MENUADDITEM( "&Borrar", , , , {|| AAdd( aLog, "Borrar" ) }, , , , {|| .F. } )
         C5MENUADDITEM()
         C5MENUADDITEM( "&Salir", , , , {|| AAdd( aLog, "Salir" ) } )
         CHECKEQ( oVx:oItem:cPrompt, "&Salir", "while a menu is built oVx:oItem is the item added last" )
      C5MENUEND()
      FOR n := 1 TO Len( aWidths )
         C5MENUADDITEM( "&" ):hBitmap := COMPATBMP( 0, aWidths[ n ], 16 )
      NEXT
   C5MENUEND()
   CHECK( oWnd:oMenu == oBar, "the bar is the window's menu" )
   CHECK( LASTMENU() == NIL .AND. LASTITEMPOS() == 0, "no level is left open" )
   CHECKEQ( oVx:oItem, "status item", "once built, oVx:oItem is what it was before" )
   oWnd:bInit := {|| Exercise( oWnd, oBar, aLog, aWidths ) }
   oWnd:bValid := {|| .T. }
   oWnd:Activate()
   RETURN NIL

FUNCTION Exercise( oWnd, oBar, aLog, aWidths )
   LOCAL hBar, hPop, n, aRect, aGot := {}, aWant := {}, lGrey, lWhite, lGreyOk, x, y, nPixel

   oWnd:SetFocus()
   PUMP()
   hBar := MENUBAR( oWnd:hWnd )
   // A bar caption loses 20 above 80 pixels, 18 above 70, 15 above 60 and 10 above 50 (the bar
   // places an owner-drawn item 32 pixels wider than it measures).
   FOR n := 1 TO Len( aWidths )
      aRect := MENUITEMRECT( hBar, n )
      AAdd( aGot, aRect[ 4 ] - aRect[ 2 ] - 32 )
   NEXT
   CHECKEQ( aGot, { 70, 61, 62, 57, 55, 50, 50, 45, 50 }, "bar captions measured narrower as they grow" )

   // Alt+F: the owner-drawn caption has no text for the kit, so MenuChar finds its letter.
   KEY( 70, 4 )
   hPop := MENUWINDOW()
   CHECK( hPop != 0, "Alt+F opens the pop-up through MenuChar" )
   aRect := MENUITEMRECT( hPop, 2 )
   CHECKEQ( aRect[ 3 ] - aRect[ 1 ], 6, "a separator is 6 pixels high" )
   aRect := MENUITEMRECT( hPop, 0 )
   CHECKEQ( aRect[ 3 ] - aRect[ 1 ], 26, "a pop-up item takes the menu's item height" )
   CHECK( !oBar:aItems[ 1 ]:bAction:aItems[ 2 ]:lActive, "the false when block disabled Borrar as it opened" )

   // The disabled item is drawn embossed: grey text over a white copy one pixel lower; an enabled
   // item that is not selected has no grey.
   FOR n := 0 TO 1
      aRect := MENUITEMRECT( hPop, n )
      lGrey := lWhite := lGreyOk := .F.
      FOR y := aRect[ 1 ] TO aRect[ 3 ] - 2
         FOR x := aRect[ 2 ] TO aRect[ 4 ] - 1
            nPixel := PIXEL( hPop, x, y )
            IF nPixel == 8421504
               lGrey := .T.
               IF PIXEL( hPop, x, y + 1 ) == 16777215
                  lWhite := .T.
               ENDIF
            ENDIF
         NEXT
      NEXT
      IF n == 0
         CHECK( !lGrey, "the enabled item is not grey" )
      ELSE
         CHECK( lGrey .AND. lWhite, "the disabled item is grey over white" )
      ENDIF
   NEXT

   // The hot letter is underlined: the lowest ink of "&Salir" is one line under its S alone,
   // where the letters' feet alone would leave several strokes across the word.
   CHECK( UnderFirstLetter( hPop, MENUITEMRECT( hPop, 3 ) ), "the hot letter of an item is underlined" )

   CLICKITEM( hPop, 1 )
   CHECK( MENUWINDOW() == hPop, "a click on the disabled item does nothing" )
   MENUKEY( 78 )
   PUMP()
   CHECK( MENUWINDOW() == 0, "N chose Nuevo" )
   CHECKEQ( aLog, { "&Nuevo" }, "its action ran once; Borrar never did" )

   CLICKITEM( hBar, 0 )
   CLICKITEM( MENUWINDOW(), 3 )
   PUMP()
   CHECKEQ( aLog, { "&Nuevo", "Salir" }, "a real click runs an item" )
   // The structures of the measure and draw messages exist only while those are handled.
   CHECK( GETDRAWISR( 0 ) == NIL .AND. GETMEAUSUR( 12345 ) == NIL .AND. !CHGMENUMEA( 1, 10, 10 ), ;
          "no other number names a structure" )

   // C5INITITEMS empties the bar and opens it to be filled again.
   C5INITITEMS( oBar )
      C5MENUADDITEM( "&Otro", , , , {|| AAdd( aLog, "Otro" ) } )
      CHECKEQ( oVx:oItem:cPrompt, "&Otro", "a rebuilt bar's item" )
   C5MENUEND()
   CHECKEQ( oVx:oItem, "status item", "and the rebuilt bar leaves it too" )
   CHECKEQ( Len( oBar:aItems ), 1, "the bar has its new item only" )
   CHECKEQ( MENUITEMRECT( hBar, 1 ), { 0, 0, 0, 0 }, "and shows no other" )
   CLICKITEM( hBar, 0 )
   PUMP()
   CHECKEQ( ATail( aLog ), "Otro", "the new item runs" )

   Records()
   Pictures( oWnd )
   oWnd:End()
   RETURN NIL

// True when the lowest row with ink in the rectangle holds one stroke of at least 4 pixels that
// ends in the left half of the text.
STATIC FUNCTION UnderFirstLetter( hWnd, aRect )
   LOCAL x, y, nLowest := 0, nFirst := 0, nLast := 0, nRuns := 0, nFrom := 0, nTo := 0, lInk, lWas

   FOR y := aRect[ 1 ] TO aRect[ 3 ] - 1
      FOR x := aRect[ 2 ] TO aRect[ 4 ] - 1
         IF PIXEL( hWnd, x, y ) != PANE
            nLowest := y
            nFirst := IIF( nFirst == 0, x, Min( nFirst, x ) )
            nLast := Max( nLast, x )
         ENDIF
      NEXT
   NEXT
   IF nLowest == 0
      RETURN .F.
   ENDIF
   lWas := .F.
   FOR x := aRect[ 2 ] TO aRect[ 4 ] - 1
      lInk := PIXEL( hWnd, x, nLowest ) != PANE
      IF lInk .AND. !lWas
         nRuns++
         nFrom := x
      ENDIF
      IF lInk
         nTo := x
      ENDIF
      lWas := lInk
   NEXT
   RETURN nRuns == 1 .AND. nTo - nFrom + 1 >= 4 .AND. nTo < ( nFirst + nLast ) / 2

// Menu pictures: files of each picture format are read once per name (any letter case), by their
// contents; a name that fails (a format with no reader, a resource, a missing file) gives the
// first picture registered and is not read again; the widest picture of a pop-up sets where its
// texts start.
FUNCTION Pictures( oWnd )
   LOCAL cFile := "menu_pic.bmp", h, oMenu, hBmp, oItem, aFormats, i, cBmp, hLater

   cBmp := "BM" + L2Bin( 54 + 960 ) + L2Bin( 0 ) + L2Bin( 54 ) + L2Bin( 40 ) + L2Bin( 20 ) + ;
           L2Bin( 16 ) + I2Bin( 1 ) + I2Bin( 24 ) + L2Bin( 0 ) + L2Bin( 960 ) + L2Bin( 2835 ) + ;
           L2Bin( 2835 ) + L2Bin( 0 ) + L2Bin( 0 ) + Replicate( Chr( 0 ) + Chr( 0 ) + Chr( 255 ), 320 )
   WriteFile( cFile, cBmp )
   WriteFile( "menu_pic.dib", cBmp )
   // An uncompressed true-colour TGA of 24 by 16, with the footer of the format's second version.
   WriteFile( "menu_pic.tga", Chr( 0 ) + Chr( 0 ) + Chr( 2 ) + Replicate( Chr( 0 ), 9 ) + I2Bin( 24 ) + ;
              I2Bin( 16 ) + Chr( 24 ) + Chr( 0 ) + Replicate( Chr( 200 ) + Chr( 60 ) + Chr( 20 ), 24 * 16 ) + ;
              L2Bin( 0 ) + L2Bin( 0 ) + "TRUEVISION-XFILE." + Chr( 0 ) )
   SCREENSHOT( oWnd:hWnd, "./menu_pic.png" )

   oMenu := TC5Menu():New( .T. )
   hBmp := oMenu:RegisBmp( "Menu_Pic.BMP" )
   CHECK( hBmp != 0, "a BMP file loads" )
   CHECK( oMenu:RegisBmp( "MENU_PIC.bmp" ) == hBmp, "a name is read once, in any letter case" )
   CHECKEQ( oMenu:RegisBmp( "menu_pic.pcx" ), hBmp, "a format without a reader gives the first picture" )
   CHECKEQ( oMenu:RegisBmp( "BMP_RESOURCE" ), hBmp, "and so does a resource" )
   CHECKEQ( oMenu:RegisBmp( "later.gif" ), hBmp, "and a missing file" )
   WriteFile( "later.gif", MemoRead( "menu_pic.gif" ) )
   CHECKEQ( oMenu:RegisBmp( "LATER.GIF" ), hBmp, "a name that failed is not read again" )
   oItem := TMenuItemC5():New( "&Con dibujo", , , , {|| .T. }, "menu_pic.bmp" )
   oMenu:Add( oItem )
   CHECKEQ( { oItem:hBitmap, oMenu:nMaxWBmp }, { hBmp, 20 }, "the item takes the picture, the pop-up its width" )
   oMenu:End()

   // { file, its width }: each format read into a picture of its own size.
   aFormats := { { "menu_pic.gif", 21 }, { "menu_pic.jpg", 22 }, { "menu_pic.tga", 24 }, ;
                 { "menu_pic.dib", 20 }, { "menu_pic.png", PictureWidth( "menu_pic.png" ) } }
   FOR i := 1 TO Len( aFormats )
      oMenu := TC5Menu():New( .T. )
      oItem := TMenuItemC5():New( "&Dibujo", , , , {|| .T. }, aFormats[ i, 1 ] )
      oMenu:Add( oItem )
      CHECKEQ( oMenu:nMaxWBmp, aFormats[ i, 2 ], aFormats[ i, 1 ] )
      oMenu:End()
   NEXT
   oMenu := TC5Menu():New( .T. )
   hLater := oMenu:RegisBmp( "later.gif" )
   CHECK( hLater != 0 .AND. hLater != hBmp, "a new menu reads the file that is there now" )
   oMenu:End()
   AEval( { cFile, "menu_pic.dib", "menu_pic.tga", "menu_pic.png", "later.gif" }, {|c| FErase( c ) } )
   RETURN NIL

// The width in the header of a PNG file, read apart from the kit.
STATIC FUNCTION PictureWidth( cName )
   LOCAL cHead := Left( MemoRead( cName ), 24 )
   RETURN ( ( Asc( SubStr( cHead, 17 ) ) * 256 + Asc( SubStr( cHead, 18 ) ) ) * 256 + ;
            Asc( SubStr( cHead, 19 ) ) ) * 256 + Asc( SubStr( cHead, 20 ) )

STATIC FUNCTION WriteFile( cName, cBytes )
   LOCAL h := FCreate( cName )
   FWrite( h, cBytes )
   FClose( h )
   RETURN NIL

// Save writes what differs from a new object; Load rebuilds the items; readers take both forms of
// a logical; a cut record and a class that is no menu's are refused.
FUNCTION Records()
   LOCAL oMenu, oCopy, cRec, e, oItem, cItem, oRead, nFreeId

   oMenu := C5MENUBEGIN( .T. )
      C5MENUADDITEM( "&Uno", "primero", .T. )
      C5MENUADDITEM( "&Dos", , , .F. )
   C5MENUEND()
   oMenu:cVarName := "oMnu"
   cRec := oMenu:Save()
   CHECKEQ( Left( cRec, 1 ), "O", "a record starts with O" )
   CHECKEQ( Bin2I( SubStr( cRec, 2, 2 ) ), Len( cRec ) - 3, "its length counts what follows" )
   CHECKEQ( SubStr( cRec, 6, 7 ), "TC5MENU", "then the class name" )
   CHECK( "LT" $ StrTran( cRec, Chr( 1 ) + Chr( 0 ), "" ), "logicals are written T or F" )
   oCopy := TC5Menu():New( .T. )
   oCopy:Load( cRec )
   CHECKEQ( Len( oCopy:aItems ), 2, "Load rebuilds the items" )
   CHECKEQ( { oCopy:cVarName, oCopy:aItems[ 1 ]:cPrompt, oCopy:aItems[ 1 ]:cMsg, oCopy:aItems[ 1 ]:lChecked, ;
              oCopy:aItems[ 2 ]:cPrompt, oCopy:aItems[ 2 ]:lActive }, ;
            { "oMnu", "&Uno", "primero", .T., "&Dos", .F. }, "with what they had" )
   CHECK( oCopy:aItems[ 1 ]:nId != oMenu:aItems[ 1 ]:nId, "an id still in use is not taken twice" )

   // OREAD reads a menu's record as Load does: the items belong to the new menu, keep what they
   // had, and take their stored id only when no live item has it.
   oRead := OREAD( SubStr( cRec, 4 ) )
   CHECKEQ( { oRead:ClassName(), oRead:cVarName, Len( oRead:aItems ) }, { "TC5MENU", "oMnu", 2 }, "OREAD rebuilds a saved menu" )
   CHECKEQ( { oRead:aItems[ 1 ]:oMenu == oRead, oRead:aItems[ 1 ]:cPrompt, oRead:aItems[ 1 ]:lChecked, oRead:aItems[ 2 ]:lActive }, ;
            { .T., "&Uno", .T., .F. }, "with its items in it, as they were" )
   CHECK( oRead:aItems[ 1 ]:nId != oMenu:aItems[ 1 ]:nId, "and no id taken twice" )
   nFreeId := oMenu:aItems[ 2 ]:nId
   cItem := oMenu:aItems[ 2 ]:Save()
   oMenu:aItems[ 2 ]:End()
   CHECKEQ( OREAD( SubStr( cItem, 4 ) ):nId, nFreeId, "a stored id no live item has is taken" )

   cItem := "O" + I2Bin( 2 + 11 + 2 + 2 + 8 + 1 + 2 + 3 ) + I2Bin( 11 ) + "TMENUITEMC5" + I2Bin( 1 ) + ;
            I2Bin( 8 ) + "lChecked" + "L" + I2Bin( 3 ) + ".T."
   oItem := TMenuItemC5():New( "x" )
   oItem:Load( cItem )
   CHECK( oItem:lChecked, "a reader takes .T. too" )

   e := NIL
   BEGIN SEQUENCE
      oCopy:Load( Left( cRec, Len( cRec ) - 4 ) )
   RECOVER USING e
   END SEQUENCE
   CHECK( ValType( e ) == "O", "a cut record is refused" )
   e := NIL
   BEGIN SEQUENCE
      oCopy:Load( StrTran( cRec, "TMENUITEMC5", "TFILEREADER" ) )
   RECOVER USING e
   END SEQUENCE
   CHECK( ValType( e ) == "O", "a record naming another class builds nothing" )
   CHECKEQ( Len( oCopy:aItems ), 2, "and the menu is as it was" )
   RETURN NIL
