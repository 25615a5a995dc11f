// The groups of a report, with real keys and clicks: the expression checks (empty, unbalanced,
// already used; only a wholly equal expression is a repeat), titles taken from the chosen fields or
// numbered in the placeholder's place, the step's window over a copy of the groups that only its
// buttons other than "Cerrar" give back, editing and deleting (the last group deleted asks for a
// new one), the help topic and file, and the chain to the criteria and columns steps.
#define VK_DELETE 46
#define VK_HOME   36
#define CRLF      Chr(13) + Chr(10)

FUNCTION Main()
   OpenCompany()
   Server("CREATE TABLE cfgdb.VXCAMPOS (CAM_TABLE CHAR(20), CAM_NAME CHAR(20), CAM_TYPE CHAR(1), CAM_LEN INT, CAM_DEC INT, CAM_DESCRI CHAR(40), CAM_ZERO TINYINT)")
   Server("INSERT INTO cfgdb.VXCAMPOS VALUES ('CLIENTES', 'CLI_CODIGO', 'C', 6, 0, 'C" + Chr(243) + "digo', 1), " + ;
          "('CLIENTES', 'CLI_NOMBRE', 'C', 20, 0, 'Nombre del Cliente', 0), ('CLIENTES', 'CLI_ALTA', 'D', 8, 0, 'Fecha de Alta', 0)")
   // The installation's help files: one for each application, the reports' among them.
   Server("INSERT INTO cfgdb.VXTABLAS VALUES ('0090', 'ZUVEVAVAZU', '.', '07', 'REP_CODIGO', 'Reportes', 'Reporte', 0)")
   oVx:aFileChm := {{"01", "AYUDA_VENTAS.CHM"}, {"07", "AYUDA_ZUVEVAVAZU.CHM"}}
   RELEASETABLES()
   PUMP()
   WriteScript("REPDEPURA", {"FUNCTION Main(oRep)", "RETURN .T."})
   Checks()
   NewGroups()
   Numbered()
   Lookup()
   AliasTitle()
   Editing()
   Deleting()
   Refusals()
   Chain()
RETURN NIL

FUNCTION Server(cSql)
   LOCAL oKit := TMSConnect():New(), lOk
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "", Val(ServerValue("port")))
   lOk := oKit:Execute(cSql)
   oKit:End()
RETURN lOk

FUNCTION Fields()
RETURN {{"CLI_CODIGO", "C", "CLI_CODIGO", "CLIENTES", "C" + Chr(243) + "digo"}, ;
        {"CLI_NOMBRE", "C", "CLI_NOMBRE", "CLIENTES", "Nombre del Cliente"}, ;
        {"CLI_ALTA", "D", "CLI_ALTA", "CLIENTES", "Fecha de Alta"}}

FUNCTION Report(aGroups)
   LOCAL oRep := TGENREP():New("R9")
   oRep:REP_TABLA := "CLIENTES"
   oRep:aSelect := Fields()
   oRep:aRuptura := aGroups
RETURN oRep

// The handle of button n of the bar of a dialog, the one in front by default.
FUNCTION BarButton(n, hDlg)
   LOCAL aKids := CHILDREN(IIf(hDlg == NIL, ACTIVEWINDOW(), hDlg)), i, aBtns
   FOR i := 1 TO Len(aKids)
      aBtns := CHILDREN(aKids[i][1])
      IF Len(aBtns) >= 2 .AND. !Empty(aBtns[1][2]) .AND. aBtns[1][2] $ "Nuevo,Grabar,Regresar,Aceptar"
         RETURN aBtns[n][1]
      ENDIF
   NEXT
RETURN 0

FUNCTION Press(n, hDlg)
   CLICK(BarButton(n, hDlg), 10, 10)
   PUMP()
RETURN NIL

FUNCTION ChildNamed(cText)
   LOCAL aKids := CHILDREN(ACTIVEWINDOW()), i
   FOR i := 1 TO Len(aKids)
      IF aKids[i][2] == cText
         RETURN aKids[i][1]
      ENDIF
   NEXT
RETURN 0

// Empties the field with the focus and types the text.
FUNCTION Retype(cText)
   LOCAL n
   KEY(VK_HOME)
   FOR n := 1 TO 60
      KEY(VK_DELETE)
   NEXT
   TYPE(cText)
RETURN NIL

FUNCTION FirstBox()
RETURN {LASTBOX()[1], LASTBOX()[2]}

// The three refusals; only a wholly equal expression (trimmed, any case) of another row repeats.
FUNCTION Checks()
   LOCAL aRows := {{"Uno", "oCursor:CLI_CODIGO+oCursor:CLI_NOMBRE", NIL}, {"Dos", "Year(oCursor:CLI_ALTA)", NIL}}
   LOCAL aCases, n

   aCases := {{"   ", 0, .F., {"Expresi" + Chr(243) + "n Vacia" + CRLF, "Error de Sintaxis"}}, ;
              {"Left(oCursor:CLI_NOMBRE, 3", 0, .F., {"Expresi" + Chr(243) + "n no V" + Chr(225) + "lida" + CRLF + "Descuadre de Par" + Chr(233) + "ntesis", "Error de Sintaxis"}}, ;
              {"oCursor:CLI_NOMBRE + 'a", 0, .F., {"Expresi" + Chr(243) + "n no V" + Chr(225) + "lida" + CRLF + "Descuadre literal de cadenas", "Error de Sintaxis"}}, ;
              {" ocursor:cli_codigo+OCURSOR:CLI_NOMBRE ", 0, .F., {"Expresi" + Chr(243) + "n ya Existe" + CRLF, "Precauci" + Chr(243) + "n"}}, ;
              {"year(oCursor:CLI_ALTA)", 1, .F., {"Expresi" + Chr(243) + "n ya Existe" + CRLF, "Precauci" + Chr(243) + "n"}}, ;
              {"oCursor:CLI_CODIGO", 0, .T.}, ;
              {"oCursor:CLI_CODIGO+oCursor:CLI_NOMBRE+oCursor:CLI_ALTA", 0, .T.}, ;
              {"Year(oCursor:CLI_ALTA)", 2, .T.}}
   FOR n := 1 TO Len(aCases)
      IF !aCases[n][3]
         BOXANSWER(1)
      ENDIF
      CHECKEQ(RUPCHECKSINTAX(aCases[n][1], aRows, aCases[n][2]), aCases[n][3], "RUPCHECKSINTAX of " + aCases[n][1])
      IF !aCases[n][3]
         CHECKEQ(FirstBox(), aCases[n][4], "... its message")
      ENDIF
   NEXT
RETURN NIL

// An empty list: the placeholder; four new groups through the dialog, with the refusals keeping
// it open; Aceptar gives the rows to the report.
FUNCTION NewGroups()
   LOCAL oRep := Report({}), aSeen := {}, oRup

   oRup := Step()
   LATER({|| NewSteps(aSeen)}, 200)
   oRup:New(oRep)
   CHECKEQ(aSeen[1], {"Grupos <Ruptura de Control> [REPORTE:R9]", {{"", "@Nuevo", NIL}}}, "the step's title, and the placeholder of an empty list")
   CHECKEQ(aSeen[2], "Nuevo Grupo [Ruptura]", "the new group's dialog")
   CHECKEQ(aSeen[3], {.T., .T., .T.}, "the three refusals keep the dialog open")
   CHECKEQ(Len(oRep:aRuptura), 4, "four groups kept with Aceptar")
   CHECKEQ({oRep:aRuptura[1][1], oRep:aRuptura[1][2]}, {"Nombre del Cliente", "oCursor:CLI_NOMBRE+oCursor:CLI_CODIGO"}, ;
           "two chosen fields: the title is the description of the later one in the field list")
   CHECKEQ({oRep:aRuptura[2][1], oRep:aRuptura[2][2]}, {"Nombre del Cliente", "oCursor:CLI_NOMBRE"}, ;
           "an expression the first one begins with is not a repeat")
   CHECKEQ({oRep:aRuptura[3][1], oRep:aRuptura[4][1]}, {"", ""}, "no chosen field, added after the others: no title")
   CHECKEQ({oRep:aRuptura[3][3]:ClassName(), oRep:aRuptura[3][3]:cExp, oRep:aRuptura[3][3]:cTitle, oRep:aRuptura[3][3]:oGenRep == oRep}, ;
           {"TRUP", "Year(oCursor:CLI_ALTA)", "", .T.}, "each row carries its item")
   CHECKEQ({oRep:aRuptura[1][3]:lPage, oRep:aRuptura[1][3]:lLines, oRep:aRuptura[1][3]:lNewLine, oRep:aRuptura[1][3]:lSumariza}, ;
           {.F., .T., .T., .F.}, "the defaults of a group")
   CHECKEQ({oRep:aRuptura[4][3]:lPage, oRep:aRuptura[4][3]:lLines, oRep:aRuptura[4][3]:cRepres}, ;
           {.T., .F., PadR("oCursor:CLI_NOMBRE", 60)}, "the boxes ticked and what the group line shows")
   CHECKEQ({oRup:oDlg, oRup:oBrw}, {NIL, NIL}, "the step lets its window go")
RETURN NIL

FUNCTION NewSteps(aSeen)
   LOCAL hStep := ACTIVEWINDOW()

   AAdd(aSeen, {WINDOWTEXT(hStep), AClone(oVx:oRup:oBrw:aArrayData)})
   SCREENSHOT(hStep, "groups_step.png")
   LATER({|| FirstGroup(aSeen)}, 200)
   Press(1, hStep)
   LATER({|| SecondGroup(aSeen)}, 200)
   Press(1, hStep)
   LATER({|| Retype("Year(oCursor:CLI_ALTA)"), Press(1)}, 200)
   Press(1, hStep)
   LATER({|| Retype("Month(oCursor:CLI_ALTA)"), KEY(9), KEY(9), TYPE("oCursor:CLI_NOMBRE"), ;
             CLICK(ChildNamed("P" + Chr(225) + "gina por Grupo"), 5, 5), CLICK(ChildNamed("Contar l" + Chr(237) + "neas"), 5, 5), ;
             SCREENSHOT(ACTIVEWINDOW(), "groups_new.png"), Press(1)}, 200)
   Press(1, hStep)
   SCREENSHOT(hStep, "groups_four.png")
   Press(6, hStep)
RETURN NIL

// An empty expression, then an unbalanced one, are refused and the dialog stays.
FUNCTION FirstGroup(aSeen)
   LOCAL hDlg := ACTIVEWINDOW(), aOpen := {}

   AAdd(aSeen, WINDOWTEXT(hDlg))
   BOXANSWER(1)
   Press(1)
   AAdd(aOpen, FirstBox()[1] == "Expresi" + Chr(243) + "n Vacia" + CRLF .AND. ACTIVEWINDOW() == hDlg)
   TYPE("Left(oCursor:CLI_NOMBRE")
   BOXANSWER(1)
   Press(1)
   AAdd(aOpen, Left(FirstBox()[1], 19) == "Expresi" + Chr(243) + "n no V" + Chr(225) + "lida" .AND. ACTIVEWINDOW() == hDlg)
   Retype("oCursor:CLI_NOMBRE+oCursor:CLI_CODIGO")
   Press(1)
   AAdd(aSeen, aOpen)
RETURN NIL

// The first group's expression in other letters is refused; the field alone is not a repeat.
FUNCTION SecondGroup(aSeen)
   LOCAL hDlg := ACTIVEWINDOW()

   TYPE(" ocursor:cli_nombre+OCURSOR:CLI_CODIGO")
   BOXANSWER(1)
   Press(1)
   AAdd(ATail(aSeen), FirstBox()[2] == "Precauci" + Chr(243) + "n" .AND. ACTIVEWINDOW() == hDlg)
   Retype("oCursor:CLI_NOMBRE")
   Press(1)
RETURN NIL

// No chosen field in the expression of a group that takes the placeholder's place: the first
// number no row's title has. The step's help: its topic, and the file the installation gives.
FUNCTION Numbered()
   LOCAL oRep := Report({}), aRows, aHelp := {}

   oVx:cFileChm := ""
   LATER({|h| h := ACTIVEWINDOW(), aHelp := {oVx:cHelpTopic, oVx:cFileChm}, ;
              LATER({|| TYPE("Year(oCursor:CLI_ALTA)"), Press(1)}, 200), Press(1, h), Press(6, h)}, 200)
   TREPRUP():New(oRep)
   CHECKEQ({oRep:aRuptura[1][1], oRep:aRuptura[1][3]:cTitle}, {"GRUPO01", "GRUPO01"}, "the first group of an empty list: GRUPO01")
   CHECKEQ(aHelp, {"GRUPOS", "AYUDA_ZUVEVAVAZU.CHM"}, "the step's help topic and file")

   aRows := {{"GRUPO01", "Month(oCursor:CLI_ALTA)", NewItem("GRUPO01", "Month(oCursor:CLI_ALTA)")}, {"", "@Nuevo", NIL}}
   LATER({|| TYPE("Year(oCursor:CLI_ALTA)"), Press(1)}, 200)
   CHECK(RUPEDIT(NIL, .T., 0, aRows), "the placeholder replaced")
   CHECKEQ({Len(aRows), aRows[2][1], aRows[2][2]}, {2, "GRUPO02", "Year(oCursor:CLI_ALTA)"}, "... its title the first number not used")
RETURN NIL

// The expression's lookup appends the field chosen with "+" and puts its description in the title.
FUNCTION Lookup()
   LOCAL oRep := Report({})

   LATER({|h| h := ACTIVEWINDOW(), LATER({|| LookupSteps()}, 200), Press(1, h), Press(6, h)}, 200)
   TREPRUP():New(oRep)
   CHECKEQ({oRep:aRuptura[1][1], oRep:aRuptura[1][2]}, {"Nombre del Cliente", "oCursor:CLI_CODIGO+oCursor:CLI_NOMBRE"}, ;
           "the lookup appends the field with + and gives its description as title")
RETURN NIL

// A typed expression naming a chosen field by its alias takes that field's description.
FUNCTION AliasTitle()
   LOCAL oRep := Report({})

   oRep:aSelect := {{"CLI_ALTA", "D", "ALTA", "CLIENTES", "Fecha de Alta"}}
   LATER({|h| h := ACTIVEWINDOW(), LATER({|| TYPE("oCursor:ALTA"), Press(1)}, 200), Press(1, h), Press(6, h)}, 200)
   TREPRUP():New(oRep)
   CHECKEQ({oRep:aRuptura[1][1], oRep:aRuptura[1][2]}, {"Fecha de Alta", "oCursor:ALTA"}, "an alias names its field for the title")
RETURN NIL

FUNCTION LookupSteps()
   LOCAL hDlg := ACTIVEWINDOW()

   TYPE("oCursor:CLI_CODIGO")
   LATER({|| KEY(40), Press(1)}, 200)
   CLICK(ChildNamed("...", hDlg), 5, 5)
   Press(1, hDlg)
RETURN NIL

FUNCTION Groups()
RETURN {{"Uno", "oCursor:CLI_CODIGO", NewItem("Uno", "oCursor:CLI_CODIGO")}, ;
        {"Dos", "Year(oCursor:CLI_ALTA)", NewItem("Dos", "Year(oCursor:CLI_ALTA)")}}

FUNCTION NewItem(cTitle, cExp)
   LOCAL oItem := TRUP():New(NIL)
   oItem:cTitle := cTitle
   oItem:cExp := cExp
RETURN oItem

// Modificar on the second row: its own expression is no repeat; a new title. "Cerrar" gives
// nothing back, not even the items; "Aceptar" does.
FUNCTION Editing()
   LOCAL oRep := Report(Groups()), aSeen := {}, oFirst

   oFirst := oRep:aRuptura[2][3]
   LATER({|| EditSteps(aSeen, 7)}, 200)
   Step():New(oRep)
   CHECKEQ(aSeen, {"Editar Grupo [Ruptura ]"}, "editing a group")
   CHECKEQ({oRep:aRuptura[2][1], oRep:aRuptura[2][3] == oFirst, oFirst:cTitle}, {"Dos", .T., "Dos"}, "Cerrar keeps the groups as they were")
   LATER({|| EditSteps(aSeen, 6)}, 200)
   Step():New(oRep)
   CHECKEQ({oRep:aRuptura[2][1], oRep:aRuptura[2][2], oRep:aRuptura[2][3]:cTitle, oRep:aRuptura[1][1]}, ;
           {"Por a" + Chr(241) + "o", "Year(oCursor:CLI_ALTA)", "Por a" + Chr(241) + "o", "Uno"}, "Aceptar keeps the edited row")
   // An item edits itself alone.
   LATER({|| KEY(9, 1), Retype("Alta"), Press(1)}, 200)
   CHECK(oFirst:Edit(), "TRUP:Edit saves")
   CHECKEQ({oFirst:cTitle, oFirst:cExp}, {"Alta", "Year(oCursor:CLI_ALTA)"}, "... into the item")
RETURN NIL

// A groups step that the steps run in the dialog can reach.
FUNCTION Step()
   oVx:oRup := TREPRUP()
RETURN oVx:oRup

FUNCTION EditSteps(aSeen, nLeave)
   LOCAL hStep := ACTIVEWINDOW()

   KEY(40)
   LATER({|| AAdd(aSeen, WINDOWTEXT(ACTIVEWINDOW())), KEY(9, 1), Retype("Por a" + Chr(241) + "o"), Press(1)}, 200)
   Press(2, hStep)
   CHECKEQ(oVx:oRup:oBrw:aArrayData[2][1], "Por a" + Chr(241) + "o", "the grid shows the new title")
   Press(nLeave, hStep)
RETURN NIL

// Eliminar asks; No keeps the row. The last row deleted asks for a new group; without one the
// report keeps no groups, and from the criteria step the columns step follows.
FUNCTION Deleting()
   LOCAL oRep := Report(Groups()), cTitle := ""

   LATER({|h| h := ACTIVEWINDOW(), BOXANSWER(7), Press(3, h), BOXANSWER(6), Press(3, h), Press(6, h)}, 200)
   TREPRUP():New(oRep)
   CHECKEQ(FirstBox(), {"Desea Eliminar ", "Grupo : Uno"}, "deleting asks, naming the group")
   CHECKEQ(Len(oRep:aRuptura), 1, "a No keeps the row, a Yes deletes it")
   CHECKEQ(oRep:aRuptura[1][1], "Dos", "... the current one")

   LATER({|| BOXANSWER(6), LATER({|| cTitle := WINDOWTEXT(ACTIVEWINDOW()), Press(2)}, 200), Press(3)}, 200)
   TREPRUP():New(oRep)
   CHECKEQ({cTitle, oRep:aRuptura}, {"Nuevo Grupo [Ruptura]", {}}, "the last group deleted: the new-group dialog, cancelled, empties the groups")

   oRep := Report(Groups())
   ADel(oRep:aRuptura, 2)
   ASize(oRep:aRuptura, 1)
   cTitle := ""
   LATER({|| BOXANSWER(6), LATER({|| Press(2), LATER({|| cTitle := WINDOWTEXT(ACTIVEWINDOW()), Press(7)}, 200)}, 200), ;
             Press(3)}, 200)
   TREPRUP():New(oRep, .T.)
   CHECKEQ(oRep:aRuptura, {}, "from the criteria step too the groups are emptied")
   CHECKEQ(Left(cTitle, 10), " COLUMNAS ", "... and the columns step follows")
RETURN NIL

// Without chosen fields the step does not open.
FUNCTION Refusals()
   LOCAL oRep := Report({})

   oRep:aSelect := {}
   BOXANSWER(1)
   oRep:Ruptura(.F.)
   CHECKEQ(FirstBox(), {"No hay Campos Seleccionados", "No es Posible Definir Grupos "}, "no fields, no groups")
   oRep:aSelect := {{"", "", "", "", ""}}
   BOXANSWER(1)
   TREPRUP():New(oRep)
   CHECKEQ(FirstBox()[1], "No hay Campos Seleccionados", "the placeholder row is no field")
RETURN NIL

// Regresar and Seguir give the rows back, then open the criteria and the columns steps.
FUNCTION Chain()
   LOCAL aWays := {{4, "TREPCRI", " CRITERIO "}, {5, "TREPCOLS", " COLUMNAS "}}, oRep, cTitle, n

   FOR n := 1 TO Len(aWays)
      oRep := Report({})
      cTitle := ""
      LATER({|h| h := ACTIVEWINDOW(), LATER({|| Retype("oCursor:CLI_CODIGO"), Press(1)}, 200), Press(1, h), ;
                 LATER({|| cTitle := WINDOWTEXT(ACTIVEWINDOW()), CLOSEBOX(ACTIVEWINDOW())}, 200), ;
                 Press(aWays[n][1], h)}, 200)
      TREPRUP():New(oRep)
      CHECKEQ(Left(cTitle, Len(aWays[n][3])), aWays[n][3], "button " + Str(aWays[n][1], 1) + " opens " + aWays[n][2])
      CHECKEQ({Len(oRep:aRuptura), oRep:aRuptura[1][1]}, {1, "C" + Chr(243) + "digo"}, "... after giving the rows back")
   NEXT
RETURN NIL

#include "../../forms/cases/common.ch"
