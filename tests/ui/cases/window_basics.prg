// A window: its handle and slot in the live-window table, its text and size, keys through its
// key chain, a valid block that refuses the end, and a freed slot taken by the next window.
FUNCTION Main()
   LOCAL oWnd, oOther, nSlots, aKeys := {}, lAllow := .F., hWnd, e

   oWnd := TWindow():New( 10, 20, 209, 319, "Primera", , , , , , , , , , , , , , , , .T. )
   hWnd := oWnd:hWnd
   CHECK( hWnd > 0, "the window has a handle" )
   CHECK( OWNDFROMHWND( hWnd ) == oWnd, "the handle finds the object" )
   CHECK( GETWNDDEFAULT() == oWnd, "a new window is the default parent" )
   nSlots := NWINDOWS()
   CHECKEQ( oWnd:GetText(), "Primera", "the caption is the window text" )
   oWnd:cTitle := "Segunda"
   CHECKEQ( oWnd:cTitle, "Segunda", "cTitle assigns and reads the text" )
   CHECKEQ( { oWnd:nTop, oWnd:nLeft, oWnd:nBottom, oWnd:nRight }, { 10, 20, 209, 319 }, "pixel coordinates" )
   CHECKEQ( oWnd:nWidth, 300, "the width is right minus left plus one" )
   oWnd:bDdeInit := {| a | AAdd( aKeys, "init " + a ) }
   oWnd:bDdeExecute := {| a | AAdd( aKeys, "execute " + a ) }
   AEval( { "DdeInitiate", "DdeAck", "DdeExecute", "DdeTerminate" }, {| c | __objSendMsg( oWnd, c, c ) } )
   CHECKEQ( aKeys, { "init DdeInitiate", "execute DdeExecute" }, "a conversation's start and commands run their blocks, its acknowledgement and end none" )
   ASize( aKeys, 0 )
   oWnd:bKeyDown := {| nKey | AAdd( aKeys, nKey ), 0 }
   oWnd:bValid := {|| lAllow }
   oWnd:bInit := {|| Exercise( oWnd, aKeys, @lAllow ) }
   oWnd:Activate()
   CHECK( oWnd:hWnd == 0, "the ended window has no handle" )
   CHECKEQ( GETALLWIN()[ nSlots ], 0, "its slot is free" )
   oOther := TWindow():New( 0, 0, 99, 99, "Otra", , , , , , , , , , , , , , , , .T. )
   CHECKEQ( NWINDOWS(), nSlots, "the next window takes the freed slot" )
   CHECK( GETALLWIN()[ nSlots ] == oOther, "it sits in that slot" )

   // A window the kit cannot make (its parent is no live window) raises the kit's error 6 with
   // the class, the caption and the kit's reason.
   oOther := TWindow():New( 0, 0, 49, 49, "Sin padre", , , , , , , , , , , , , , , , .T. )
   e := NIL
   BEGIN SEQUENCE
      oOther:Create( "TWINDOW", "Hija", 1342177280, 0, 0, 9, 9, 987654 )
   RECOVER USING e
   END SEQUENCE
   CHECK( ValType( e ) == "O", "a window that cannot be made raises" )
   IF ValType( e ) == "O"
      CHECKEQ( { e:subCode, e:description }, { 6, Chr( 13 ) + Chr( 10 ) + "Class: TWINDOW" + Chr( 13 ) + Chr( 10 ) + ;
         "Caption: Sin padre" + Chr( 13 ) + Chr( 10 ) + "System Error: the parent window 987654 does not exist (invalid window handle)" }, ;
         "error 6 names the class, the caption and why" )
   ENDIF
   oOther:End()
   RETURN NIL

FUNCTION Exercise( oWnd, aKeys, lAllow )
   oWnd:SetFocus()
   PUMP()
   CHECK( CURWND() == oWnd, "the active window's object" )
   KEY( 65 )
   KEY( 113 )
   CHECKEQ( aKeys, { 65, 113 }, "key presses reach bKeyDown as virtual-key codes" )
   CHECK( !oWnd:End(), "a false valid block refuses the end" )
   PUMP()
   CHECK( oWnd:hWnd > 0, "the window is still there" )
   lAllow := .T.
   CHECK( oWnd:End(), "End answers true once the window may close" )
   RETURN NIL
