// The screen commands of the installation's include file, compiled with the include folder that
// scripts get: a dialog made only of commands takes real keys and clicks, its valid block holds
// it open, and the lines that controls generate for themselves make those controls again.
#include "SCREENS.CH"

FUNCTION Main()
   LOCAL oDlg, oFont, oName, oPass, oRad, oLbx, oFld, oPage, oMeter, oBmp, oOk, oCancel, oTimer, oGroup
   LOCAL cName := Space( 10 ), cPass := Space( 8 ), nOpt := 1, cItem := "Dos", cPage := Space( 6 )
   LOCAL nMeter := 0, nTicks := 0, aRan := {}, lInit := .F., lOk := .F., nRefused := 0

   DEFINE FONT oFont NAME "Arial" SIZE 0, -12
   DEFINE DIALOG oDlg TITLE "Pantalla" SIZE 480, 380 PIXEL FONT oFont
   @ 12, 10 LABEL "&Nombre" SIZE 64, 20 PIXEL OF oDlg
   @ 10, 80 GET oName VAR cName PICTURE "@!" VALID !Empty( cName ) SIZE 120, 22 PIXEL OF oDlg
   @ 40, 80 GET oPass VAR cPass PASSWORD SIZE 120, 22 PIXEL OF oDlg
   @ 70, 5 GROUP oGroup TO 140, 200 LABEL "Tipo" PIXEL OF oDlg
   @ 88, 15 RADIO oRad VAR nOpt PROMPT "&Uno", "&Dos" SIZE 150, 24 PIXEL OF oDlg ;
      ON CHANGE AAdd( aRan, { nNew, nOld } )
   @ 10, 250 LISTBOX oLbx VAR cItem ITEMS { "Uno", "Dos", "Tres" } SIZE 150, 80 PIXEL OF oDlg ;
      ON CHANGE AAdd( aRan, "lista" )
   @ 150, 10 FOLDER oFld PROMPTS "&Datos", "&Otros" SIZE 300, 90 PIXEL OF oDlg
   oPage := oFld:aDialogs[ 2 ]
   @ 10, 10 GET cPage SIZE 80, 22 PIXEL OF oPage
   @ 250, 10 METER oMeter VAR nMeter TOTAL 10 SIZE 200, 16 PIXEL OF oDlg
   @ 250, 250 BITMAP oBmp FILE "boton.bmp" PIXEL OF oDlg
   @ 320, 200 BUTTON oOk PROMPT "&Aceptar" SIZE 80, 24 PIXEL DEFAULT OF oDlg ACTION ( lOk := .T., oDlg:End() )
   @ 320, 290 BUTTON oCancel PROMPT "&Cancelar" SIZE 80, 24 PIXEL CANCEL OF oDlg ACTION oDlg:End()
   DEFINE TIMER oTimer INTERVAL 5 ACTION nTicks++ OF oDlg
   oDlg:bStart := {|| Exercise( oDlg, oName, oPass, oRad, oLbx, oFld, oMeter, oBmp, oOk, oTimer, @nTicks, @nRefused, oCancel ) }
   ACTIVATE DIALOG oDlg CENTERED ON INIT ( lInit := .T., oTimer:Activate() ) ;
      VALID ( iif( lOk, NIL, nRefused++ ), lOk )

   CHECK( lInit .AND. lOk, "ON INIT ran, and Enter in a field ran the DEFAULT button" )
   CHECKEQ( { cName, cPass, nOpt, cItem, cPage, nMeter }, { "ABC       ", "xy      ", 2, "Tres", "zz    ", 5 }, ;
      "every variable holds what its control was given" )
   CHECKEQ( aRan, { { 2, 1 }, "lista" }, "ON CHANGE of the radio group and the list ran with their arguments" )
   CHECKEQ( nRefused, 1, "the valid block held the dialog once" )
   CHECK( oGroup:ClassName() == "TGROUP" .AND. oOk:ClassName() == "TBUTTON", "the commands made the classes" )
   Regenerated()
   Translations()
   RETURN NIL

FUNCTION Exercise( oDlg, oName, oPass, oRad, oLbx, oFld, oMeter, oBmp, oOk, oTimer, nTicks, nRefused, oCancel )
   LOCAL nStart := Seconds()
   PUMP()
   CHECKEQ( FOCUSED(), oName:hWnd, "the first field has the focus" )
   CHECKEQ( { oName:nTop, oName:nLeft, oName:nWidth, oName:nHeight }, { 10, 80, 120, 22 }, "SIZE and PIXEL place the field" )
   KEY( 9 )
   PUMP()
   CHECKEQ( FOCUSED(), oName:hWnd, "an empty name is refused by VALID" )
   TYPE( "abc" )
   KEY( 9 )
   PUMP()
   CHECKEQ( FOCUSED(), oPass:hWnd, "Tab moves on once the name is valid" )
   TYPE( "xy" )
   CHECKEQ( oPass:GetText(), "**", "PASSWORD shows asterisks" )
   KEY( 9 )
   PUMP()
   CHECKEQ( FOCUSED(), oRad:aItems[ 1 ]:hWnd, "Tab reaches the radio group" )
   KEY( 40 )
   PUMP()
   oLbx:SetFocus()
   PUMP()
   KEY( 40 )
   PUMP()
   oFld:SetOption( 2 )
   PUMP()
   oFld:aDialogs[ 2 ]:aControls[ 1 ]:SetFocus()
   PUMP()
   TYPE( "zz" )
   oMeter:Set( 5 )
   CHECK( oBmp:lHasBitmap, "BITMAP FILE loaded its picture" )
   DO WHILE nTicks == 0 .AND. Seconds() - nStart < 3
      PUMP()
   ENDDO
   CHECK( nTicks > 0, "the timer that ON INIT activated ticks" )
   oTimer:End()
   WindowCommands()
   SCREENSHOT( oDlg:hWnd, "screen_commands.png" )
   oDlg:End()
   PUMP()
   CHECK( ISWINDOW( oDlg:hWnd ), "End is refused by the dialog's VALID" )
   oName:SetFocus()
   PUMP()
   KEY( 13 )
   RETURN NIL

// What a control writes of itself goes back through the commands and makes that control again.
FUNCTION Regenerated()
   LOCAL oWnd, oGet, cLine, oScript, oMade
   DEFINE DIALOG oWnd TITLE "Otra" SIZE 300, 200 PIXEL
   @ 5, 10 GET oGet VAR cLine SIZE 120, 20 PIXEL OF oWnd
   cLine := oGet:cGenPrg()
   oScript := TScript():New( '#include "SCREENS.CH"' + Chr( 13 ) + Chr( 10 ) + ;
      "FUNCTION Rehacer( oWnd )" + Chr( 13 ) + Chr( 10 ) + "LOCAL oGet := Space( 8 )" + cLine + ;
      "RETURN ATail( oWnd:aControls )" + Chr( 13 ) + Chr( 10 ) )
   oScript:lPreprocess := .T.
   oScript:cClpFlags := "/i" + StrTran( GetEnv( "INCLUDE" ), "/", "\" )
   CHECK( oScript:Compile(), "the generated line compiles: " + oScript:cError )
   oMade := oScript:Run( "Rehacer", oWnd )
   CHECK( ValType( oMade ) == "O" .AND. oMade:ClassName() == "TGET", "and makes an entry field" )
   IF ValType( oMade ) == "O"
      CHECKEQ( { oMade:nTop, oMade:nLeft, oMade:nWidth, oMade:nHeight }, { 5, 10, 120, 20 }, "at the same place and size" )
   ENDIF
   CHECKEQ( Len( oWnd:aControls ), 2, "beside the first one" )
   oWnd:End()
   RETURN NIL

// A window with a menu and a button bar, all from commands, opened while the
// dialog's loop runs.
FUNCTION WindowCommands()
   LOCAL oWnd, oMenu, oBar, oMsg, nSaved := 0, lShown := .F.
   MENU oMenu
      MENUITEM "&Archivo"
      MENU
         MENUITEM "&Guardar" ACTION nSaved++ ACCELERATOR 8, Asc( "G" )
         SEPARATOR
         MENUITEM "&Salir" ACTION oWnd:End()
      ENDMENU
   ENDMENU
   DEFINE WINDOW oWnd FROM 0, 0 TO 300, 400 PIXEL TITLE "Ventana" MENU oMenu
   DEFINE BUTTONBAR oBar SIZE 28, 28 OF oWnd
   DEFINE BUTTON OF oBar FILE "boton.bmp" TOOLTIP "Guardar" ACTION nSaved += 10
   DEFINE MSGBAR oMsg OF oWnd PROMPT "Listo"
   ACTIVATE WINDOW oWnd ON INIT lShown := .T.
   PUMP()
   CHECK( lShown, "ACTIVATE WINDOW ran ON INIT" )
   CHECK( oWnd:oMsgBar == oMsg, "a message bar docks below a window that has a menu bar" )
   CHECK( MENUBAR( oWnd:hWnd ) != 0, "MENU ... ENDMENU gave the window its bar" )
   CHECKEQ( Len( oMenu:aItems[ 1 ]:bAction:aItems ), 3, "the pop-up holds two items and a separator" )
   CLICK( oBar:aButtons[ 1 ]:hWnd, 5, 5 )
   CHECKEQ( nSaved, 10, "the bar button ran its action" )
   CHECKEQ( { oMenu:aItems[ 1 ]:bAction:aItems[ 1 ]:nVirtKey, oMenu:aItems[ 1 ]:bAction:aItems[ 1 ]:nKeyFlags }, { Asc( "G" ), 8 }, "ACCELERATOR gives the flags and the key" )
   oWnd:End()
   PUMP()
   RETURN NIL

// The classes that others are building are checked by what the commands turn into: the argument
// orders of their constructors, with the forms their own controls generate.
FUNCTION Translations()
   LOCAL o := TScript():New( "" ), i, c
   LOCAL aCases := { ;
      { '@  10,  20 CHECKBOX lVar PROMPT "Activo" SIZE  80,  19 PIXEL OF oWnd', ;
        'TCheckBox():New( 10, 20, "Activo", {| u | iif( u == NIL, lVar, lVar := u ) }, oWnd, 80, 19, ,, ,, , , .F., .T., , .F., )' }, ;
      { '@  10,  20 SAY "Nombre:" SIZE  60,  15 PIXEL OF oWnd', ;
        'TLABEL():New( 10, 20, {|| "Nombre:" }, oWnd, , , .F., .F., .F., .T., , , 60, 15, .F., .F., .F., .F., .F. )' }, ;
      { '@ 1, 2 SAY oSay PROMPT cTxt PICTURE "@!" OF oDlg FONT oF CENTERED BORDER COLOR 1, 2 UPDATE', ;
        'oSay := TLABEL():New( 1, 2, {|| cTxt }, oDlg, "@!", oF, .T., .F., .T., .F., 1, 2, , , .F., .T., .F., .F., .F. )' }, ;
      { '@ 1, 2 COMBOBOX oCbx VAR cTipo ITEMS aT SIZE 100, 80 PIXEL OF oDlg ON CHANGE n++ STYLE 2', ;
        'oCbx := TComboBox():New( 1, 2, {| u | iif( u == NIL, cTipo, cTipo := u ) }, aT, 100, 80, oDlg, ,{| Self | n++ },, , , .T., , , .F.,, .F., ,, 2, , )' }, ;
      { '@ 1, 2 GET oMemo VAR cMemo MEMO SIZE 100, 60 PIXEL OF oDlg READONLY', ;
        'oMemo := TMultiGet():New( 1, 2, {| u | iif( u == NIL, cMemo, cMemo := u ) }, oDlg, 100, 60, , .F., , , , .T., , .F.,, .F., .F., .T.,,, .F., .F., .F. )' }, ;
      { '@ 1, 2 CALENDAR oCal VAR dDia OF oDlg PIXEL MONDAYFIRST NOPOPUP', ;
        'oCal := TCal():New( 1, 2, {| u | iif( u == NIL, dDia, dDia := u ) }, oDlg,, .T., , , , , , , , .T., .F., .F.,, !.T., !.F., , , !.F., , )' }, ;
      { '@ 1, 2 RICHEDIT oRich VAR cRtf SIZE 200, 100 PIXEL OF oDlg FILE "a.rtf"', ;
        'oRich := TRichEdit():New( 1, 2, {| u | iif( u == NIL, cRtf, cRtf := u ) }, oDlg, 200, 100, , .T., , .F., .F.,,,, .F., "a.rtf", , , .F., , .F. )' }, ;
      { 'DEFINE DIALOG oDlg FROM 1, 2 TO 20, 40 TITLE "Hola" COLOR 0, 255 OF oWnd', ;
        'oDlg := TDialog():New( 1, 2, 20, 40, "Hola", , , .F., , 0, 255, , oWnd, .F., , , , , )' }, ;
      { 'ACTIVATE DIALOG oDlg NOWAIT ON PAINT Pinta( hDC ) WHEN lPuede', ;
        'oDlg:Activate(,,{| hDC, cPS | Pinta( hDC ) }, .F.,, !.T.,,,{| Self | lPuede } )' }, ;
      { 'DEFINE WINDOW oMdi MDI FROM 1, 1 TO 20, 60 TITLE "Marco"', ;
        'oMdi := TMdiFrame():New( 1, 1, 20, 60, "Marco", , , , .F., .F., .F., )' }, ;
      { 'ACTIVATE WINDOW oWnd MAXIMIZED VALID lFin ON RIGHT CLICK Menu( nRow )', ;
        '( iif( .F., oWnd:Center(), NIL ), oWnd:Activate( "MAXIMIZED", ,{| nRow, nCol, nKeyFlags | Menu( nRow ) }, , ,, , , , , , , , , , ,{| Self | lFin }, ) )' } }
   o:cClpFlags := "/i" + StrTran( GetEnv( "INCLUDE" ), "/", "\" )
   FOR i := 1 TO Len( aCases )
      c := o:PreProcess( '#include "SCREENS.CH"' + Chr( 13 ) + Chr( 10 ) + aCases[ i, 1 ] )
      CHECKEQ( AllTrim( StrTran( c, Chr( 13 ) + Chr( 10 ), "" ) ), aCases[ i, 2 ], aCases[ i, 1 ] )
   NEXT
   RETURN NIL
