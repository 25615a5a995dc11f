// What a screen shows at its edges: a frame with a menu bar that is activated maximised stays
// maximised when its on-init shows it; a window's own scroll bars show only while there is
// something to scroll; the caption of an owner-drawn item that opens a sub-menu is not cut by
// the sub-menu's arrow.
#define PANE 13434879
// The styles of a pop-up with a caption and both window scroll bars.
#define WS_WITH_BARS ( 2147483648 + 12582912 + 1048576 + 2097152 )

FUNCTION Main()
   LOCAL oFrame, oMenu

   WindowBars()
   SubMenuCaption()
   MENUBEGIN( .F., .F., NIL )
   MENUADDITEM( "&Salir....", "", .F., .T., {|| NIL } )
   oMenu := MENUEND()
   oFrame := TMdiFrame():New( , , , , "Principal", oMenu, , 16777215, .T., .T. )
   oFrame:bInit := {|| oFrame:Show(), Exercise( oFrame ), oFrame:End() }
   oFrame:Activate( "MAXIMIZED" )
   RETURN NIL

FUNCTION Exercise( oFrame )
   PUMP()
   CHECK( ZOOMED( oFrame:hWnd ), "the frame, its menu bar set as it was made, is maximised after its on-init showed it" )
   oFrame:Show()
   PUMP()
   CHECK( ZOOMED( oFrame:hWnd ), "showing it again keeps it maximised" )
   RETURN NIL

// A dialog whose style asks for both bars, and a window whose bars are the script's objects.
FUNCTION WindowBars()
   LOCAL oDlg, oWnd

   oDlg := TDialog():New( 0, 0, 200, 300, "Con barras", , , .F., WS_WITH_BARS, , , , , .T. )
   oDlg:bInit := {|| PUMP(), ;
      CHECKEQ( SCROLLBARS( oDlg:hWnd ), { .F., .F. }, "a dialog with nothing to scroll shows no bar at its foot or side" ), ;
      oDlg:End() }
   oDlg:Activate()

   oWnd := TWindow():New( 1, 1, 20, 40, "Ventana", , , , , , .T., .T. )
   oWnd:bInit := {|| PUMP(), ;
      CHECKEQ( SCROLLBARS( oWnd:hWnd ), { .F., .F. }, "a window's own bars with an empty range do not show" ), ;
      oWnd:oHScroll:SetRange( 1, 50 ), PUMP(), ;
      CHECKEQ( SCROLLBARS( oWnd:hWnd ), { .T., .F. }, "a range brings its bar" ), ;
      oWnd:oHScroll:SetRange( 0, 0 ), PUMP(), ;
      CHECKEQ( SCROLLBARS( oWnd:hWnd ), { .F., .F. }, "an empty range takes it away again" ), oWnd:End() }
   oWnd:Activate()
   RETURN NIL

// A pop-up of owner-drawn items, the last of which opens a sub-menu: its caption's ink, short of
// the arrow, spans the whole caption.
FUNCTION SubMenuCaption()
   LOCAL oWnd, oFont, cCaption := "Consultas rápidas", hPop, aRect, nSpan

   oFont := TFont():New( "Arial", 0, -13 )
   oWnd := TWindow():New( 10, 10, 409, 609, "Menús", , , , , , , , , , , , , , , , .T. )
   C5MENUBEGIN( .F., .F., oWnd, , , PANE, , , oFont )
      C5MENUADDITEM( "&Fichero" )
      C5MENUBEGIN( .T., , , , , PANE, , , oFont )
         C5MENUADDITEM( "&Clientes" )
         C5MENUADDITEM( cCaption )
         C5MENUBEGIN( .T., , , , , PANE, , , oFont )
            C5MENUADDITEM( "&Por provincia" )
         C5MENUEND()
      C5MENUEND()
   C5MENUEND()
   oWnd:bInit := {|| Caption( oWnd, oFont, cCaption ), oWnd:End() }
   oWnd:bValid := {|| .T. }
   oWnd:Activate()
   oFont:End()
   RETURN NIL

FUNCTION Caption( oWnd, oFont, cCaption )
   LOCAL hPop, aRect, nSpan, nWide := TEXTWIDTH( oFont:hFont, cCaption )
   oWnd:SetFocus()
   PUMP()
   KEY( 70, 4 )
   hPop := MENUWINDOW()
   aRect := MENUITEMRECT( hPop, 1 )
   nSpan := InkSpan( hPop, aRect[ 1 ] + 2, aRect[ 3 ] - 2, aRect[ 2 ], aRect[ 4 ] - 20 )
   CHECK( nSpan >= nWide - 2, "the caption beside the arrow shows whole: " + LTrim( Str( nSpan ) ) + ;
          " of " + LTrim( Str( nWide ) ) + " pixels" )
   SCREENSHOT( hPop, "sub_menu_caption.png" )
   CLICKITEM( hPop, 0 )
   PUMP()
   RETURN NIL

// The columns from the first to the last that show anything but the pane in a band of rows.
FUNCTION InkSpan( hWnd, nTop, nBottom, nFrom, nTo )
   LOCAL nX, nY, nFirst := 0, nLast := 0
   FOR nX := nFrom TO nTo
      FOR nY := nTop TO nBottom
         IF PIXEL( hWnd, nX, nY ) != PANE
            IF nFirst == 0
               nFirst := nX
            ENDIF
            nLast := nX
            EXIT
         ENDIF
      NEXT
   NEXT
   RETURN IIf( nFirst == 0, 0, nLast - nFirst + 1 )
