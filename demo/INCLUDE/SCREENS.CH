// Screen commands: readable forms of the window and control classes' constructors.
//
//    #include "SCREENS.CH"
//
// Positions: with PIXEL they are pixels of the parent's client area; without it a row is 13
// pixels and a column 8 (the entry field's text units), for every control alike. Sizes are always
// pixels. A clause's text after ACTION, VALID, WHEN, ON ... becomes a code block; in blocks that
// receive their control or window, that object is Self. The commands are listed, with what each
// clause gives, in docs/scripting.md (Screen commands).
#ifndef _SCREENS_CH
#define _SCREENS_CH

// A block that reads the variable, or assigns it when it is given a value.
#xtranslate bSETGET( <uVar> ) => {| u | iif( u == NIL, <uVar>, <uVar> := u ) }

// Rows and columns of the controls that take pixels only.
#xtranslate _SCR_ROW( <n>, <lPixel> ) => ( <n> ) * iif( <lPixel>, 1, 13 )
#xtranslate _SCR_COL( <n>, <lPixel> ) => ( <n> ) * iif( <lPixel>, 1, 8 )

// ---- Windows and dialogs
#xcommand DEFINE WINDOW <oWnd> [FROM <nTop>, <nLeft> TO <nBottom>, <nRight>] [TITLE <cTitle>] ;
      [STYLE <nStyle>] [MENU <oMenu>] [BRUSH <oBrush>] [ICON <oIcon>] [OF <oParent>] ;
      [<vScroll: VSCROLL>] [<hScroll: HSCROLL>] [<color: COLOR, COLORS> <nClrFore> [, <nClrBack>]] ;
      [CURSOR <oCursor>] [BORDER <border: NONE, SINGLE>] [<noSysMenu: NOSYSMENU>] ;
      [<noCaption: NOCAPTION>] [<noIconize: NOICONIZE, NOMINIMIZE>] [<noMaximize: NOZOOM, NOMAXIMIZE>] ;
      [<pixel: PIXEL>] ;
   => <oWnd> := TWindow():New( <nTop>, <nLeft>, <nBottom>, <nRight>, <cTitle>, <nStyle>, <oMenu>, ;
      <oBrush>, <oIcon>, <oParent>, <.vScroll.>, <.hScroll.>, <nClrFore>, <nClrBack>, <oCursor>, ;
      <(border)>, !<.noSysMenu.>, !<.noCaption.>, !<.noIconize.>, !<.noMaximize.>, <.pixel.> )

#xcommand DEFINE WINDOW <oWnd> MDI [FROM <nTop>, <nLeft> TO <nBottom>, <nRight>] [TITLE <cTitle>] ;
      [MENU <oMenu>] [ICON <oIcon>] [<color: COLOR, COLORS> <nClrPane>] [<vScroll: VSCROLL>] ;
      [<hScroll: HSCROLL>] [<pixel: PIXEL>] [BRUSH <oBrush>] ;
   => <oWnd> := TMdiFrame():New( <nTop>, <nLeft>, <nBottom>, <nRight>, <cTitle>, <oMenu>, <oIcon>, ;
      <nClrPane>, <.vScroll.>, <.hScroll.>, <.pixel.>, <oBrush> )

#xcommand DEFINE WINDOW <oWnd> MDICHILD [FROM <nTop>, <nLeft> TO <nBottom>, <nRight>] ;
      [TITLE <cTitle>] [OF <oFrame>] [ICON <oIcon>] [<color: COLOR, COLORS> <nClrFore> [, <nClrBack>]] ;
      [<vScroll: VSCROLL>] [<hScroll: HSCROLL>] [<pixel: PIXEL>] [<noMaximize: NOZOOM, NOMAXIMIZE>] ;
   => <oWnd> := TMdiChild():New( <nTop>, <nLeft>, <nBottom>, <nRight>, <cTitle>, <oFrame>, <oIcon>, ;
      <nClrFore>, <nClrBack>, <.vScroll.>, <.hScroll.>, <.pixel.>, !<.noMaximize.> )

#xcommand ACTIVATE WINDOW <oWnd> [<show: ICONIZED, NORMAL, MAXIMIZED>] [<center: CENTER, CENTERED>] ;
      [ON [LEFT] CLICK <uLClick>] [ON RIGHT CLICK <uRClick>] [ON PAINT <uPaint>] [ON RESIZE <uResize>] ;
      [ON MOVE <uMove>] [ON INIT <uInit>] [VALID <uValid>] [ON DROPFILES <uDrop>] ;
   => ( [<oWnd>:bLClicked := {| nRow, nCol, nKeyFlags | <uLClick> },] ;
        [<oWnd>:bResized := {| nSizeType, nWidth, nHeight | <uResize> },] ;
        [<oWnd>:bMoved := {| nRow, nCol | <uMove> },] ;
        [<oWnd>:bInit := {| Self | <uInit> },] ;
        iif( <.center.>, <oWnd>:Center(), NIL ), ;
        <oWnd>:Activate( <(show)>, , [{| nRow, nCol, nKeyFlags | <uRClick> }], , , ;
           [{| hDC, cPS | <uPaint> }], , , , , , , , , , , [{| Self | <uValid> }], ;
           [{| nRow, nCol, aFiles | <uDrop> }] ) )

#xcommand DEFINE DIALOG <oDlg> [<res: RESOURCE, NAME> <cResName>] [TITLE <cTitle>] ;
      [FROM <nTop>, <nLeft> TO <nBottom>, <nRight>] [SIZE <nWidth>, <nHeight>] ;
      [LIBRARY <hResources>] [<vbx: VBX>] [STYLE <nStyle>] [<color: COLOR, COLORS> <nClrText> [, <nClrPane>]] ;
      [BRUSH <oBrush>] [<of: OF, WINDOW, DIALOG> <oWnd>] [<pixel: PIXEL>] [ICON <oIcon>] [FONT <oFont>] ;
      [HELPID <nHelpId>] ;
   => <oDlg> := TDialog():New( <nTop>, <nLeft>, <nBottom>, <nRight>, <cTitle>, <cResName>, <hResources>, ;
      <.vbx.>, <nStyle>, <nClrText>, <nClrPane>, <oBrush>, <oWnd>, <.pixel.>, <oIcon>, <oFont>, <nHelpId>, ;
      <nWidth>, <nHeight> )

#xcommand ACTIVATE DIALOG <oDlg> [<center: CENTER, CENTERED>] [<nowait: NOWAIT, NOMODAL>] ;
      [WHEN <uWhen>] [VALID <uValid>] [ON [LEFT] CLICK <uClick>] [ON INIT <uInit>] [ON MOVE <uMove>] ;
      [ON PAINT <uPaint>] [ON RIGHT CLICK <uRClick>] ;
   => <oDlg>:Activate( [{| nRow, nCol, nKeyFlags | <uClick> }], [{| nRow, nCol | <uMove> }], ;
      [{| hDC, cPS | <uPaint> }], <.center.>, [{| Self | <uValid> }], !<.nowait.>, [{| Self | <uInit> }], ;
      [{| nRow, nCol, nKeyFlags | <uRClick> }], [{| Self | <uWhen> }] )

// ---- Fonts and timers
#xcommand DEFINE FONT <oFont> [NAME <cName>] [SIZE <nWidth>, <nHeight>] [<from: FROM> USER] ;
      [<bold: BOLD>] [<italic: ITALIC>] [<underline: UNDERLINE>] [<strike: STRIKEOUT>] ;
      [WEIGHT <nWeight>] [ESCAPEMENT <nEscapement>] [CHARSET <nCharSet>] [OF <oDevice>] ;
   => <oFont> := TFont():New( <cName>, <nWidth>, <nHeight>, <.from.>, <.bold.>, <nEscapement>, , ;
      <nWeight>, <.italic.>, <.underline.>, <.strike.>, <nCharSet>, , , , <oDevice> )

#xcommand DEFINE TIMER [<oTimer>] [INTERVAL <nInterval>] [ACTION <uAction>] [<of: OF, WINDOW, DIALOG> <oWnd>] ;
   => [<oTimer> :=] TTimer():New( <nInterval>, [{|| <uAction> }], <oWnd> )

#xcommand ACTIVATE TIMER <oTimer> => <oTimer>:Activate()

// ---- Bars
#xcommand DEFINE BUTTONBAR [<oBar>] [SIZE <nWidth>, <nHeight>] [<look: 3DLOOK, LOOK3D>] ;
      [<mode: TOP, LEFT, RIGHT, BOTTOM>] [<of: OF, WINDOW, DIALOG> <oWnd>] [CURSOR <oCursor>] ;
      [<color: COLOR, COLORS> <nClrPane>] ;
   => [<oBar> :=] TBar():New( <oWnd>, <nWidth>, <nHeight>, <.look.>, <(mode)>, <oCursor>, <nClrPane> )

#xcommand DEFINE BUTTON [<oBtn>] [OF <oBar>] [<file: FILE, FILENAME, RESOURCE> <cBitmap>] ;
      [PROMPT <cCaption>] [TOOLTIP <cToolTip>] [ACTION <uAction>] [WHEN <uWhen>] [<group: GROUP>] ;
   => [<oBtn> :=] TBtnBmp():NewBar( <cBitmap>, <cCaption>, <cToolTip>, <oBar>, [{| Self | <uAction> }], ;
      [{|| <uWhen> }], <.group.> )

#xcommand DEFINE MSGBAR [<oMsgBar>] [<of: OF, WINDOW> <oWnd>] [<msg: PROMPT, MESSAGE> <cMsg>] ;
      [<center: CENTER, CENTERED>] [<clock: CLOCK, TIME>] [<date: DATE>] [<kbd: KEYBOARD>] ;
      [<color: COLOR, COLORS> <nClrText> [, <nClrPane>]] [FONT <oFont>] ;
   => [<oMsgBar> :=] TMsgBar():New( <oWnd>, <cMsg>, <.center.>, <.clock.>, <.date.>, <.kbd.>, <nClrText>, ;
      <nClrPane>, <oFont> )

#xcommand DEFINE MSGITEM [<oItem>] OF <oMsgBar> [PROMPT <cText>] [SIZE <nWidth>] [FONT <oFont>] ;
      [<color: COLOR, COLORS> <nClrText> [, <nClrPane>]] [ACTION <uAction>] [TOOLTIP <cToolTip>] ;
   => [<oItem> :=] TMsgItem():New( <oMsgBar>, <cText>, <nWidth>, <oFont>, <nClrText>, <nClrPane>, .T., ;
      [{| Self, nRow, nCol | <uAction> }], <cToolTip> )

// ---- Menus
#xcommand MENU [<oMenu>] [<popup: POPUP>] [<sys: SYSTEM>] [OF <oWnd>] ;
   => [<oMenu> :=] MENUBEGIN( <.popup.>, <.sys.>, <oWnd> )

#xcommand MENUITEM [<oItem> PROMPT] <cPrompt> [MESSAGE <cMsg>] [<checked: CHECK, CHECKED, MARK>] ;
      [<disabled: DISABLED>] [ACTION <uAction>] [BITMAP <cBitmap>] [ACCELERATOR <nKeyFlags>, <nVirtKey>] ;
      [<help: HELP>] [HELPID <nHelpId>] [WHEN <uWhen>] [<break: BREAK>] ;
   => [<oItem> :=] MENUADDITEM( <cPrompt>, <cMsg>, <.checked.>, !<.disabled.>, [{| Self | <uAction> }], ;
      <cBitmap>, <nVirtKey>, <nKeyFlags>, <.help.>, <nHelpId>, [{| Self | <uWhen> }], <.break.> )

#xcommand SEPARATOR [<oItem>] => [<oItem> :=] MENUADDITEM()

#xcommand ENDMENU => MENUEND()

#xcommand ACTIVATE MENU <oMenu> [AT <nRow>, <nCol>] [<of: OF, WINDOW, DIALOG> <oWnd>] ;
   => <oMenu>:Activate( <nRow>, <nCol>, <oWnd> )

// ---- Entry fields
#xcommand @ <nRow>, <nCol> GET [<oGet> VAR] <uVar> [<of: OF, WINDOW, DIALOG> <oWnd>] [PICTURE <cPict>] ;
      [VALID <uValid>] [<color: COLOR, COLORS> <nClrFore> [, <nClrBack>]] [SIZE <nWidth>, <nHeight>] ;
      [FONT <oFont>] [<design: DESIGN>] [CURSOR <oCursor>] [<pixel: PIXEL>] [MESSAGE <cMsg>] ;
      [<update: UPDATE>] [WHEN <uWhen>] [<center: CENTER, CENTERED>] [<right: RIGHT>] ;
      [ON CHANGE <uChange>] [<readonly: READONLY>] [<pass: PASSWORD>] [<noBorder: NOBORDER>] ;
      [HELPID <nHelpId>] [<spin: SPINNER>] [ON UP <uUp>] [ON DOWN <uDown>] [MIN <uMin>] [MAX <uMax>] ;
   => [<oGet> :=] TGet():New( <nRow>, <nCol>, bSETGET(<uVar>), <oWnd>, <nWidth>, <nHeight>, <cPict>, ;
      [{| Self | <uValid> }], <nClrFore>, <nClrBack>, <oFont>, <.design.>, <oCursor>, <.pixel.>, <cMsg>, ;
      <.update.>, [{| Self | <uWhen> }], <.center.>, <.right.>, [{| nKey, nFlags, Self | <uChange> }], ;
      <.readonly.>, <.pass.>, <.noBorder.>, <nHelpId>, <.spin.>, <{uUp}>, <{uDown}>, <{uMin}>, <{uMax}> )

#xcommand @ <nRow>, <nCol> GET [<oGet> VAR] <uVar> <memo: MEMO, MULTILINE, TEXT> ;
      [<of: OF, WINDOW, DIALOG> <oWnd>] [SIZE <nWidth>, <nHeight>] [FONT <oFont>] [<hScroll: HSCROLL>] ;
      [<color: COLOR, COLORS> <nClrFore> [, <nClrBack>]] [CURSOR <oCursor>] [<pixel: PIXEL>] ;
      [MESSAGE <cMsg>] [<update: UPDATE>] [WHEN <uWhen>] [<center: CENTER, CENTERED>] [<right: RIGHT>] ;
      [<readonly: READONLY>] [VALID <uValid>] [ON CHANGE <uChange>] [<design: DESIGN>] ;
      [<noBorder: NOBORDER>] [<noVScroll: NOVSCROLL>] ;
   => [<oGet> :=] TMultiGet():New( <nRow>, <nCol>, bSETGET(<uVar>), <oWnd>, <nWidth>, <nHeight>, <oFont>, ;
      <.hScroll.>, <nClrFore>, <nClrBack>, <oCursor>, <.pixel.>, <cMsg>, <.update.>, [{| Self | <uWhen> }], ;
      <.center.>, <.right.>, <.readonly.>, [{| Self | <uValid> }], [{| nKey, nFlags, Self | <uChange> }], ;
      <.design.>, <.noBorder.>, <.noVScroll.> )

#xcommand @ <nRow>, <nCol> RICHEDIT [<oRich> VAR] <uVar> [<of: OF, WINDOW, DIALOG> <oWnd>] ;
      [SIZE <nWidth>, <nHeight>] [FONT <oFont>] [<pixel: PIXEL>] [MESSAGE <cMsg>] [<hScroll: HSCROLL>] ;
      [<readonly: READONLY>] [WHEN <uWhen>] [VALID <uValid>] [ON CHANGE <uChange>] [<design: DESIGN>] ;
      [FILE <cFile>] [LIMIT <nLimit>] [FORMAT <nFormat>] [<noLink: NOLINK>] [<noBorder: NOBORDER>] ;
   => [<oRich> :=] TRichEdit():New( <nRow>, <nCol>, bSETGET(<uVar>), <oWnd>, <nWidth>, <nHeight>, <oFont>, ;
      <.pixel.>, <cMsg>, <.hScroll.>, <.readonly.>, [{| Self | <uWhen> }], [{| Self | <uValid> }], ;
      [{| nKey, nFlags, Self | <uChange> }], <.design.>, <cFile>, <nLimit>, <nFormat>, <.noLink.>, , ;
      <.noBorder.> )

// ---- Labels. SAY is the label with a value, picture and font; LABEL the plain label.
#xcommand @ <nRow>, <nCol> SAY [<oSay> PROMPT] <cText> [PICTURE <cPict>] [<of: OF, WINDOW, DIALOG> <oWnd>] ;
      [FONT <oFont>] [<center: CENTER, CENTERED>] [<right: RIGHT>] [<border: BORDER>] [<pixel: PIXEL>] ;
      [<color: COLOR, COLORS> <nClrText> [, <nClrBack>]] [SIZE <nWidth>, <nHeight>] [<design: DESIGN>] ;
      [<update: UPDATE>] [<shaded: SHADED, SHADOW>] [<box: BOX>] [<raised: RAISED>] ;
   => [<oSay> :=] TLABEL():New( <nRow>, <nCol>, {|| <cText> }, <oWnd>, <cPict>, <oFont>, <.center.>, ;
      <.right.>, <.border.>, <.pixel.>, <nClrText>, <nClrBack>, <nWidth>, <nHeight>, <.design.>, ;
      <.update.>, <.shaded.>, <.box.>, <.raised.> )

#xcommand @ <nRow>, <nCol> LABEL [<oSay> PROMPT] <cText> [<of: OF, WINDOW, DIALOG> <oWnd>] ;
      [SIZE <nWidth>, <nHeight>] [<center: CENTER, CENTERED>] [<right: RIGHT>] ;
      [<color: COLOR, COLORS> <nClrText> [, <nClrBack>]] [<pixel: PIXEL>] ;
   => [<oSay> :=] TSay():New( _SCR_ROW( <nRow>, <.pixel.> ), _SCR_COL( <nCol>, <.pixel.> ), <nWidth>, ;
      <nHeight>, <cText>, <oWnd>, iif( <.center.>, 1, iif( <.right.>, 2, 0 ) ), <nClrText>, <nClrBack> )

// ---- Buttons and choices
#xcommand @ <nRow>, <nCol> BUTTON [<oBtn> PROMPT] <cCaption> [SIZE <nWidth>, <nHeight>] [ACTION <uAction>] ;
      [<default: DEFAULT>] [<of: OF, WINDOW, DIALOG> <oWnd>] [<cancel: CANCEL>] [<pixel: PIXEL>] ;
   => [<oBtn> :=] TButton():New( _SCR_ROW( <nRow>, <.pixel.> ), _SCR_COL( <nCol>, <.pixel.> ), <nWidth>, ;
      <nHeight>, <cCaption>, <oWnd>, [{| Self | <uAction> }], <.default.>, <.cancel.> )

#xcommand @ <nRow>, <nCol> CHECKBOX [<oCbx> VAR] <lVar> [PROMPT <cCaption>] [<of: OF, WINDOW, DIALOG> <oWnd>] ;
      [SIZE <nWidth>, <nHeight>] [HELPID <nHelpTopic>] [ON CHANGE <uChange>] [FONT <oFont>] ;
      [VALID <uValid>] [<color: COLOR, COLORS> <nClrFore> [, <nClrBack>]] [<design: DESIGN>] ;
      [<pixel: PIXEL>] [MESSAGE <cMsg>] [<update: UPDATE>] [WHEN <uWhen>] ;
   => [<oCbx> :=] TCheckBox():New( <nRow>, <nCol>, <cCaption>, bSETGET(<lVar>), <oWnd>, <nWidth>, ;
      <nHeight>, <nHelpTopic>, [{| Self | <uChange> }], <oFont>, [{| Self | <uValid> }], <nClrFore>, ;
      <nClrBack>, <.design.>, <.pixel.>, <cMsg>, <.update.>, [{| Self | <uWhen> }] )

#xcommand @ <nRow>, <nCol> COMBOBOX [<oCbx> VAR] <cVar> [<it: ITEMS, PROMPTS> <aItems>] ;
      [SIZE <nWidth>, <nHeight>] [<of: OF, WINDOW, DIALOG> <oWnd>] [HELPID <nHelpId>] ;
      [ON CHANGE <uChange>] [VALID <uValid>] [<color: COLOR, COLORS> <nClrText> [, <nClrBack>]] ;
      [<pixel: PIXEL>] [FONT <oFont>] [MESSAGE <cMsg>] [<update: UPDATE>] [WHEN <uWhen>] ;
      [<design: DESIGN>] [BITMAPS <acBitmaps>] [ON DRAWITEM <uDraw>] [STYLE <nStyle>] ;
      [PICTURE <cPict>] [ON EDIT CHANGE <uEChange>] ;
   => [<oCbx> :=] TComboBox():New( <nRow>, <nCol>, bSETGET(<cVar>), <aItems>, <nWidth>, <nHeight>, <oWnd>, ;
      <nHelpId>, [{| Self | <uChange> }], [{| Self | <uValid> }], <nClrText>, <nClrBack>, <.pixel.>, ;
      <oFont>, <cMsg>, <.update.>, [{| Self | <uWhen> }], <.design.>, <acBitmaps>, ;
      [{| nItem | <uDraw> }], <nStyle>, <cPict>, [{| nKey, nFlags, Self | <uEChange> }] )

#xcommand @ <nRow>, <nCol> RADIO [<oRadMenu> VAR] <nVar> [<it: PROMPT, PROMPTS, ITEMS> <cItems,...>] ;
      [<of: OF, WINDOW, DIALOG> <oWnd>] [SIZE <nWidth>, <nStep>] [ON CHANGE <uChange>] [WHEN <uWhen>] ;
      [<pixel: PIXEL>] ;
   => [<oRadMenu> :=] TRadMenu():New( _SCR_ROW( <nRow>, <.pixel.> ), _SCR_COL( <nCol>, <.pixel.> ), ;
      { <cItems> }, bSETGET(<nVar>), <oWnd>, <nWidth>, <nStep>, [{| nNew, nOld | <uChange> }], ;
      [{|| <uWhen> }] )

#xcommand @ <nRow>, <nCol> LISTBOX [<oLbx> VAR] <cnVar> [ITEMS <aItems>] [SIZE <nWidth>, <nHeight>] ;
      [ON CHANGE <uChange>] [ON DBLCLICK <uDblClick>] [<of: OF, WINDOW, DIALOG> <oWnd>] [<sort: SORT>] ;
      [<pixel: PIXEL>] ;
   => [<oLbx> :=] TListBox():New( _SCR_ROW( <nRow>, <.pixel.> ), _SCR_COL( <nCol>, <.pixel.> ), <nWidth>, ;
      <nHeight>, bSETGET(<cnVar>), <aItems>, <oWnd>, [{| Self | <uChange> }], ;
      [{| nRow, nCol, nKeyFlags | <uDblClick> }], <.sort.> )

// A folder needs its variable: its pages, oFld:aDialogs, are the dialogs that its controls go on.
// There are no dialog templates to load: DIALOGS names the pages, which are the tabs unless PROMPTS
// gives them.
#xcommand @ <nRow>, <nCol> FOLDER <oFld> [<pr: PROMPT, PROMPTS> <cPrompt,...>] [DIALOGS <cDlgName,...>] ;
      [<of: OF, WINDOW, DIALOG> <oWnd>] [SIZE <nWidth>, <nHeight>] [OPTION <nOption>] ;
      [ON CHANGE <uChange>] [<color: COLOR, COLORS> <nClrFore> [, <nClrBack>]] [<pixel: PIXEL>] ;
   => <oFld> := TFolder():New( _SCR_ROW( <nRow>, <.pixel.> ), _SCR_COL( <nCol>, <.pixel.> ), <nWidth>, ;
        <nHeight>, iif( Len( { <cPrompt> } ) > 0, { <cPrompt> }, { <cDlgName> } ), <oWnd>, <nOption>, ;
        [{| nNew, nOld | <uChange> }], <nClrFore>, <nClrBack> )

// ---- Other controls
#xcommand @ <nRow>, <nCol> METER [<oMeter> VAR] <nActual> [TOTAL <nTotal>] [SIZE <nWidth>, <nHeight>] ;
      [<of: OF, WINDOW, DIALOG> <oWnd>] [<noPercentage: NOPERCENTAGE>] [<pixel: PIXEL>] ;
   => [<oMeter> :=] TMeter():New( _SCR_ROW( <nRow>, <.pixel.> ), _SCR_COL( <nCol>, <.pixel.> ), <nWidth>, ;
      <nHeight>, <oWnd>, <nTotal>, bSETGET(<nActual>), !<.noPercentage.> )

#xcommand @ <nRow>, <nCol> BITMAP [<oBmp>] [<file: FILE, FILENAME, DISK> <cFile>] [SIZE <nWidth>, <nHeight>] ;
      [<of: OF, WINDOW, DIALOG> <oWnd>] [<stretch: ADJUST, STRETCH>] [ON CLICK <uClick>] [<pixel: PIXEL>] ;
   => [<oBmp> :=] TBitmap():New( _SCR_ROW( <nRow>, <.pixel.> ), _SCR_COL( <nCol>, <.pixel.> ), <nWidth>, ;
      <nHeight>, <cFile>, <oWnd>, <.stretch.>, [{| nRow, nCol, nKeyFlags | <uClick> }] )

#xcommand @ <nRow>, <nCol> IMAGE [<oImg>] [<file: FILE, FILENAME, DISK> <cFile>] [SIZE <nWidth>, <nHeight>] ;
      [<of: OF, WINDOW, DIALOG> <oWnd>] [<stretch: ADJUST, STRETCH>] [ON CLICK <uClick>] [<pixel: PIXEL>] ;
   => [<oImg> :=] TImage():New( _SCR_ROW( <nRow>, <.pixel.> ), _SCR_COL( <nCol>, <.pixel.> ), <nWidth>, ;
      <nHeight>, <cFile>, <oWnd>, <.stretch.>, [{| nRow, nCol, nKeyFlags | <uClick> }] )

#xcommand @ <nTop>, <nLeft> GROUP [<oGroup>] [TO <nBottom>, <nRight>] [<label: LABEL, PROMPT> <cLabel>] ;
      [<of: OF, WINDOW, DIALOG> <oWnd>] [<color: COLOR, COLORS> <nClrText> [, <nClrPane>]] [<pixel: PIXEL>] ;
   => [<oGroup> :=] TGroup():New( _SCR_ROW( <nTop>, <.pixel.> ), _SCR_COL( <nLeft>, <.pixel.> ), ;
      _SCR_ROW( <nBottom>, <.pixel.> ), _SCR_COL( <nRight>, <.pixel.> ), <cLabel>, <oWnd>, <nClrText>, <nClrPane> )

#xcommand @ <nRow>, <nCol> CALENDAR [<oCal> VAR] <dVar> [<of: OF, WINDOW, DIALOG> <oWnd>] ;
      [ON CHANGE <uChange>] [<pixel: PIXEL>] [MESSAGE <cMsg>] [<monday: MONDAYFIRST>] [<design: DESIGN>] ;
      [<update: UPDATE>] [ACTION <uAction>] [<noPopup: NOPOPUP>] [<noButtons: NOBUTTONS>] ;
      [HOME <dHome>] [END <dEnd>] [<noSundays: NOSUNDAYS>] [FONT <oFont>] [BOLD <oBold>] ;
   => [<oCal> :=] TCal():New( <nRow>, <nCol>, bSETGET(<dVar>), <oWnd>, [{| Self | <uChange> }], <.pixel.>, ;
      <cMsg>, , , , , , , <.monday.>, <.design.>, <.update.>, [{| Self | <uAction> }], !<.noPopup.>, ;
      !<.noButtons.>, <dHome>, <dEnd>, !<.noSundays.>, <oFont>, <oBold> )

#endif
