// The menu functions called by an installation's script on a menu of its own: HACERMENU, ADDMDI
// and ADDHELP add to the kind of menu being built (plain or owner-drawn), whatever oVx:lMenuXP
// says; BUILDOLDMENU builds the plain bar when called directly; NEWMENU empties a menu. The
// entries are clicked with the mouse.
FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   WriteMenuScripts()
   oVx:aLog := {}
   oVx:aAudit := {}
   oVx:aTrace := {}
   oVx:lInforme := .F.
   oVx:cWww := ""
   oVx:cEmail := ""
   oVx:cFileMnu := "OPEN"
   oVx:aMenuHlp := {{"Manual", "capitulo1.chm", "", ""}}
   oFrame := TMdiFrame():New(0, 0, 599, 999, "Brivant", , , , , , .T.)
   oVx:oFrameVx := oFrame
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Prompts(oPopup)
   LOCAL aOut := {}
   AEval(oPopup:aItems, {|o| AAdd(aOut, IIf(o:lSeparator, "-", o:cPrompt))})
RETURN aOut

FUNCTION Exercise(oFrame)
   LOCAL aCases, aCase, oMenu, hPop, n

   LEERMENU("01", "F")
   BUILDMENU(oFrame, "01")
   // {lMenuXP, the kind the script builds, its class}
   aCases := {{.T., "plain", "TMENU"}, {.F., "owner-drawn", "TC5MENU"}}
   FOR n := 1 TO Len(aCases)
      aCase := aCases[n]
      oVx:lMenuXP := aCase[1]
      IF aCase[2] == "plain"
         oMenu := MENUBEGIN(.F., .F., oFrame)
         MENUADDITEM("&Grupo")
         MENUBEGIN(.T.)
         HACERMENU(oVx:aMenuFil)
         MENUEND()
         ADDMDI(oFrame)
         ADDHELP()
         MENUEND()
      ELSE
         oMenu := C5MENUBEGIN(.F., .F., oFrame)
         C5MENUADDITEM("&Grupo")
         C5MENUBEGIN(.T.)
         HACERMENU(oVx:aMenuFil)
         C5MENUEND()
         ADDMDI(oFrame)
         ADDHELP()
         oFrame:SetMenu(C5MENUEND())
      ENDIF
      CHECK(oMenu:ClassName() == aCase[3] .AND. oFrame:oMenu == oMenu, aCase[2] + " with lMenuXP " + IIf(aCase[1], ".T.", ".F.") + ": the script's bar")
      CHECKEQ(Prompts(oMenu), {"&Grupo", "Ventana", "Ayuda"}, "... gets the window and help pop-ups")
      CHECKEQ(Prompts(oMenu:aItems[1]:bAction), {"&Clientes", "-", "c&Uentas", "&Prohibido", "&O tambien", "&Mal escrita", "&Falla", "&Listados"}, ;
              "... and the group's entries")
      CHECKEQ(Prompts(oMenu:aItems[3]:bAction), {"Manual", "-", "Acerca de..."}, "... and the help entries")
      hPop := CLICKITEM(MENUBAR(oFrame:hWnd), 0)
      hPop := MENUWINDOW()
      SCREENSHOT(hPop, "menu_scripts_" + StrTran(aCase[2], "-", "_") + ".png")
      CLICKITEM(hPop, 2)
      PUMP()
      CHECKEQ(oVx:aLog[Len(oVx:aLog)], "cuentas", "... whose entries run when clicked")
   NEXT

   oVx:lMenuXP := .T.
   oMenu := BUILDOLDMENU(oFrame, "01")
   CHECK(oMenu:ClassName() == "TMENU" .AND. oFrame:oMenu == oMenu, "BUILDOLDMENU called by a script puts the plain bar on the window")
   CHECKEQ(Prompts(oMenu), {"&Editar", "Macros ", "Aplicaciones", "Ficheros ", "Transacciones ", "Informes ", "Procesos", "Otros", ;
                            "Ventana", "&Cerrar"}, "... with its pop-ups")
   CLICKITEM(MENUBAR(oFrame:hWnd), 3)
   CLICKITEM(MENUWINDOW(), 0)
   PUMP()
   CHECKEQ(oVx:aLog[Len(oVx:aLog)], "clientes", "... whose entries run")
   NEWMENU(oMenu)
   CHECKEQ(Len(oMenu:aItems), 0, "NEWMENU empties the menu")
   oFrame:bValid := {|| .T.}
   oFrame:End()
RETURN NIL

#include "menus.ch"
