// A cold start, driven as the program runs it (VXWININI): the installation's scripts in order,
// the start dialog, the main window with its menu, bar and status items, the markers, a close that
// VXFIN refuses (the window and the user stay), SALIR asked and declined, an accepted close, and
// the exit procedure, which may run twice.
FUNCTION Main()
   LOCAL nStatus

   Prepare()
   FErase("CFGDB.chk")
   FErase("EMPDB.chk")
   bAtMain := {|| ColdStart()}
   nStatus := QUITS({|| VXWININI("")})
   CHECKEQ(nStatus, NIL, "closing the main window ends the start without SALIR")
   CHECKEQ(aOrder[Len(aOrder)], "VXFIN:.T.", "the accepted close asked VXFIN with .F.")
   CHECKEQ({UserActive("02"), oVx:hDllRtf}, {0, 0}, "an accepted close marks the user inactive and lets the rich-text library go")
   DbSelectArea(4)
   VXEXIT()
   VXEXIT()
   CHECKEQ(COUNTOPENODBC(), 0, "the exit procedure closes the data sources, and may run twice")
   CHECKEQ(Select(), 1, "and leaves work area 1 selected")
RETURN NIL

// At SETBMPFRAME of the cold start: the order, the window, the markers, the status items, a
// refused close, SALIR declined, then an accepted close.
FUNCTION ColdStart()
   LOCAL oFrame := oVx:oFrameVx, hFrame

   CHECKEQ(aOrder, {"INSTALL_UNZIP", "VXINICHKTABLES", "VXINI", "GETUSUARIO_AUTO", "VXINIEMP", "APL01", "SETBMPFRAME"}, ;
           "a cold start runs the installation's scripts in order")
   CHECK(File("CFGDB.chk") .AND. Left(MemoRead("CFGDB.chk"), 9) == "Revisado ", "the configuration's marker is written")
   CHECK(!File("EMPDB.chk"), "the company's marker only with the checks on")
   CHECKEQ({oFrame:ClassName(), oFrame:GetText(), oVx:cTypeBD, oVx:cTypeDB, oVx:cDsnConfig, oVx:cDsnData}, ;
           {"TMDIFRAME", "Brivant [MYSQL]", "MYSQL", "MYSQL", "CFGDB", "EMPDB"}, "the main window, its title and the roles")
   CHECKEQ({oVx:cEmpresa, oVx:cModulo, oVx:oDlgIni, VP("oFrameVx") == oFrame}, ;
           {"Comercial Andina", "01", NIL, .T.}, "the company's name, the module, the dialog gone, the frame published")
   CHECK(oFrame:oMenu:ClassName() == "TC5MENU", "the first application built the module's menu bar")
   CHECKEQ(oFrame:oMenu:aItems[Len(oFrame:oMenu:aItems) - oFrame:nMenuInfo]:cPrompt, oVx:cMenu08, ;
           "the frame lists its windows under Ventana")
   CHECK(oVx:oBar:ClassName() == "TBAR" .AND. oFrame:oBar == oVx:oBar, "the button bar")
   CHECKEQ({Len(oFrame:oMsgBar:aItem), oFrame:oMsgBar:aItem[1]:GetText(), oVx:oItemUs:GetText(), ValType(oVx:oItem2), ValType(oVx:oItemDb)}, ;
           {2, "VTA", "00", "U", "U"}, "status items: the application code, and the user (as the bar was made) because VXITEMUS gave a width")
   CHECK(oVx:oItem == oFrame:oMsgBar:aItem[1], "the menus built since leave oVx:oItem the status bar's first item")
   CHECKEQ({oVx:Btn_New, oVx:Btn_Open, oVx:Btn_Close, oVx:Btn_Undo, oVx:Btn_Pack, oVx:Btn_Compile}, ;
           {"BITMAPS\NEW.BMP", "BITMAPS\EDIT.BMP", "BITMAPS\SHUTDOWN.BMP", "BITMAPS\UNDOE.BMP", "BITMAPS\DEPURAR.BMP", "BITMAPS\COMPILE.BMP"}, ;
           "the standard buttons' bitmaps")
   CHECK(ISTABLA("VXUSUARIOS"), "the dictionary is loaded")
   CHECK(Right(oVx:cPathLbx, 7) == "\FORMS\" .AND. oVx:cPathBitmaps == "IMAGENES\", ;
         "an absent LBXPATH keeps the list folder, BMPPATH gives the bitmaps' one")
   CHECKEQ(Eval(oVx:bSqlDate, 5, 3, 2024), "2024-03-05", "the date pattern's block")
   PUMP()
   SCREENSHOT(oFrame:hWnd, "start_up_main_window.png")
   CLICK(oVx:oItemUs:hWnd, 10, 8)
   CHECKEQ(aOrder[Len(aOrder)], "VXUSUARIOITEM", "a click on the user's item runs its script")

   // The close request asks VXFIN, which refuses: the window stays and so does the user.
   hFrame := oFrame:hWnd
   oFrame:End()
   PUMP()
   CHECKEQ(aOrder[Len(aOrder)], "VXFIN:.F.", "the close request asks VXFIN with .F.")
   CHECK(ISWINDOW(hFrame), "a refused close keeps the window")
   CHECKEQ(UserActive("02"), 1, "and leaves the user active")

   BOXANSWER(7)
   CHECKEQ(SALIR(, .T.), .F., "SALIR asked and declined answers .F.")
   CHECK("Desea salir de " $ LASTBOX()[1] .AND. LASTBOX()[2] == "Salir del Sistema", "after asking")
   CHECK(ISWINDOW(hFrame) .AND. COUNTOPENODBC() > 0, "and leaves the window and the connections open")

   oVx:hDllRtf := 1 // as the memo editor marks the rich-text library loaded
   lLetClose := .T.
   oFrame:End()
   PUMP()
RETURN NIL


#include "start_up.ch"
