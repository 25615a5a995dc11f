// The columns of a report, over a small dictionary on the server: a new report's columns are its
// chosen fields, each column's item set by its type (a number's width is its picture's, a date's
// 10, a logical prints "Si" or "No" in 2), the step's dialog with real clicks (adding a column,
// the column dialog, the right grid's headings), the refusal without fields, and the chain to the
// groups step and the program.
#define CRLF Chr(13) + Chr(10)

FUNCTION Main()
   OpenCompany()
   Server("CREATE TABLE cfgdb.VXCAMPOS (CAM_TABLE CHAR(20), CAM_NAME CHAR(20), CAM_TYPE CHAR(1), CAM_LEN INT, CAM_DEC INT, CAM_DESCRI CHAR(40), CAM_ZERO TINYINT)")
   Server("INSERT INTO cfgdb.VXCAMPOS VALUES ('CLIENTES', 'CLI_CODIGO', 'C', 6, 0, 'C" + Chr(243) + "digo', 1), " + ;
          "('CLIENTES', 'CLI_NOMBRE', 'C', 20, 0, 'Nombre del Cliente', 0), ('CLIENTES', 'CLI_LIMITE', 'N', 10, 2, 'L" + Chr(237) + "mite', 0), " + ;
          "('CLIENTES', 'CLI_ALTA', 'D', 8, 0, 'Fecha de Alta', 0), ('CLIENTES', 'CLI_ACTIVO', 'L', 1, 0, 'Activo', 0)")
   RELEASETABLES()
   PUMP()
   WriteScript("REPBUILDPRG", {"FUNCTION Main(oRep)", "   oVx:nBuilt := oVx:nBuilt + 1", "RETURN .T."})
   oVx:nBuilt := 0
   NewReport()
   Placeholder()
   StepDialog()
   Refusal()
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
RETURN {{"CLI_NOMBRE", "C", "CLI_NOMBRE", "CLIENTES", "Nombre del Cliente"}, ;
        {"CLI_LIMITE", "N", "CLI_LIMITE", "CLIENTES", "L" + Chr(237) + "mite"}, ;
        {"CLI_ALTA", "D", "CLI_ALTA", "CLIENTES", "Fecha de Alta"}, ;
        {"CLI_ACTIVO", "L", "ACTIVO", "CLIENTES", "Activo"}}

FUNCTION Report(nOption)
   LOCAL oRep := TGENREP():New("R9")
   oRep:REP_TABLA := "CLIENTES"
   oRep:aSelect := Fields()
   oRep:nOption := nOption
RETURN oRep

FUNCTION BarButton(n, hDlg)
   LOCAL aKids := CHILDREN(IIf(hDlg == NIL, ACTIVEWINDOW(), hDlg)), i, aBtns
   FOR i := 1 TO Len(aKids)
      aBtns := CHILDREN(aKids[i][1])
      IF Len(aBtns) >= 2 .AND. aBtns[1][2] $ "Nuevo,Grabar,Regresar"
         RETURN aBtns[n][1]
      ENDIF
   NEXT
RETURN 0

FUNCTION Press(n, hDlg)
   CLICK(BarButton(n, hDlg), 10, 10)
   PUMP()
RETURN NIL

FUNCTION ChildNamed(cText, hDlg)
   LOCAL aKids := CHILDREN(IIf(hDlg == NIL, ACTIVEWINDOW(), hDlg)), i
   FOR i := 1 TO Len(aKids)
      IF aKids[i][2] == cText
         RETURN aKids[i][1]
      ENDIF
   NEXT
RETURN 0

FUNCTION Retype(cText)
   LOCAL n
   KEY(36)
   FOR n := 1 TO 45
      KEY(46)
   NEXT
   TYPE(cText)
RETURN NIL

// A new report without columns: every chosen field becomes one, its item set by its type. The
// print width is the final length, so amounts and dates are not cut; a logical prints Si or No.
FUNCTION NewReport()
   LOCAL oRep := Report(1), aCols, aItems := {}, n
   PRIVATE oCursor := TPublic():New()

   TREPCOLS():New(oRep, .F.)
   aCols := oRep:aCols
   CHECKEQ(Len(aCols), 4, "every chosen field is a column")
   CHECKEQ({aCols[2][1], aCols[2][2], aCols[2][3], aCols[2][4], aCols[2][5], aCols[2][6]}, ;
           {"CLI_LIMITE", "N", 10, "L" + Chr(237) + "mite", "CLI_LIMITE", "CLIENTES"}, "a column row: alias, type, length, title, field, table")
   FOR n := 1 TO Len(aCols)
      AAdd(aItems, {aCols[n][7]:cExp, aCols[n][7]:cPicture, aCols[n][7]:nLen, aCols[n][7]:nDec, aCols[n][7]:nSize, aCols[n][7]:nAling})
   NEXT
   CHECKEQ(aItems, {{"oCursor:CLI_NOMBRE", "", 20, 0, 20, 3}, ;
                    {"oCursor:CLI_LIMITE", "999,999,999.99", 14, 2, 14, 1}, ;
                    {"oCursor:CLI_ALTA", "99/99/9999", 10, 0, 10, 3}, ;
                    {'IIF(oCursor:ACTIVO,"Si","No")', "", 2, 0, 2, 3}}, "each column by its type, its print width its length")
   CHECKEQ({aCols[1][7]:cTitle1, aCols[1][7]:cTitle2, aCols[1][7]:lTotal, aCols[1][7]:oGenRep == oRep, aCols[1][7]:ClassName()}, ;
           {"Nombre del Cliente", Space(40), .F., .T., "TCOL"}, "the titles and the report")
   oCursor:ACTIVO := .T.
   CHECKEQ(&(aCols[4][7]:cExp), "Si", "a logical column prints Si")
   oCursor:ACTIVO := .F.
   CHECKEQ(&(aCols[4][7]:cExp), "No", "... or No")
   oCursor:CLI_LIMITE := 1234567.5
   CHECKEQ(Len(Transform(oCursor:CLI_LIMITE, aCols[2][7]:cPicture)) <= aCols[2][7]:nSize, .T., "an amount fits its width")
   aCols[2][7]:End()
   CHECKEQ(aCols[2][7]:oGenRep, NIL, "End lets the report go")
RETURN NIL

// A step whose right list holds only the placeholder, with nothing edited, leaves no columns.
FUNCTION Placeholder()
   LOCAL oRep := Report(0), oCols

   oRep:aCols := {{"X", "C", 1, "x", "X", "CLIENTES", NIL}}
   oCols := TREPCOLS():New(oRep, .F.)
   oCols:UnSelect(.T.)
   CHECKEQ(oCols:aCols, {{"", "", "", "", "", "", ""}}, "the right list emptied shows the placeholder")
   oCols:EditCol(1, .F.)
   CHECKEQ(oRep:aCols, {}, "the report then has no columns")

   // One column taken out goes back to the left list, without its item.
   oRep:aCols := {{"CLI_NOMBRE", "C", 40, "Nombre", "CLI_NOMBRE", "CLIENTES", NIL}, ;
                  {"CLI_LIMITE", "N", 10, "Límite", "CLI_LIMITE", "CLIENTES", NIL}}
   oCols := TREPCOLS():New(oRep, .F.)
   CHECKEQ(ValType(oCols:aCols[1][7]), "O", "the columns have their items")
   oCols:UnSelect(.F.)
   CHECKEQ({Len(oCols:aCols), oCols:aCols[1][1]}, {1, "CLI_LIMITE"}, "one column taken out leaves the other")
   CHECKEQ(AScan(oCols:aTodos[1][2], {|a| a[1] == "CLI_NOMBRE" .AND. a[6] == "CLIENTES" .AND. a[7] == NIL}) > 0, .T., ;
           "... and goes back to its table's list without its item")
RETURN NIL

// An existing report: the left list holds the chosen fields that are not columns; a field added
// and edited in the column dialog; Aceptar keeps the columns.
FUNCTION StepDialog()
   LOCAL oRep := Report(0), aSeen := {}

   oRep:aCols := {{"CLI_NOMBRE", "C", 20, "Nombre del Cliente", "CLI_NOMBRE", "CLIENTES", NIL}}
   oVx:oCols := TREPCOLS()
   LATER({|| DialogSteps(aSeen)}, 300)
   oVx:oCols:New(oRep)
   CHECKEQ(aSeen[1], {" COLUMNAS [REPORTE:R9]", {"CLI_LIMITE", "CLI_ALTA", "ACTIVO"}, {"CLI_NOMBRE"}}, ;
           "the title; the chosen fields not yet columns on the left, the columns on the right")
   CHECKEQ(aSeen[2], {"Alias" + CRLF + "Query", "Tipo", "Lon", "T" + Chr(237) + "tulo"}, "the right grid's headings")
   CHECKEQ(aSeen[3], {"Definici" + Chr(243) + "n de Columna ", .T.}, "the column dialog, Totalizar open to a number")
   CHECKEQ(Len(oRep:aCols), 2, "Aceptar keeps both columns")
   CHECKEQ({oRep:aCols[2][1], oRep:aCols[2][7]:cTitle1, oRep:aCols[2][7]:nAling, oRep:aCols[2][7]:lTotal, oRep:aCols[2][7]:nSize}, ;
           {"CLI_LIMITE", "Saldo", 2, .T., 14}, "the edited column: title, alignment, total; its width kept")
   CHECKEQ(oRep:aCols[1][7]:cExp, "oCursor:CLI_NOMBRE", "the column never edited got its item too")
   CHECKEQ(oVx:nBuilt, 0, "Aceptar makes no program")
RETURN NIL

FUNCTION DialogSteps(aSeen)
   LOCAL hDlg := ACTIVEWINDOW(), oCols := oVx:oCols, aLeft := {}, aHeads := {}, n, oCol

   AEval(oCols:oBrwA:aArrayData, {|a| AAdd(aLeft, a[1])})
   AAdd(aSeen, {WINDOWTEXT(hDlg), aLeft, {oCols:oBrwB:aArrayData[1][1]}})
   FOR n := 1 TO Len(oCols:oBrwB:aCols)
      oCol := oCols:oBrwB:aCols[n]
      IF !oCol:lHide
         AAdd(aHeads, oCol:cHeader)
      ENDIF
   NEXT
   AAdd(aSeen, aHeads)
   oCols:oBrwA:SetFocus()
   PUMP()
   KEY(40)
   PUMP()
   CHECKEQ(WINDOWTEXT(oCols:oSayCampo:hWnd), "Fecha de Alta", "the label shows the current column's title")
   KEY(38)
   PUMP()
   SCREENSHOT(hDlg, "columns_step.png")
   CLICK(ChildNamed(" Agregar -> ", hDlg), 10, 10)
   PUMP()
   CHECKEQ(Len(oCols:aCols), 2, "Agregar adds the left grid's row as a column")
   oCols:oBrwB:nArrayAt := 2
   LATER({|| ColumnDialog(aSeen)}, 300)
   Press(3, hDlg)
   Press(6, hDlg)
RETURN NIL

FUNCTION ColumnDialog(aSeen)
   LOCAL hDlg := ACTIVEWINDOW()

   AAdd(aSeen, {WINDOWTEXT(hDlg), ENABLED(ChildNamed("Totalizar", hDlg))})
   Retype("Saldo")
   CLICK(ChildNamed("&Centro", hDlg), 5, 5)
   CLICK(ChildNamed("Totalizar", hDlg), 5, 5)
   SCREENSHOT(hDlg, "columns_edit.png")
   Press(1, hDlg)
RETURN NIL

FUNCTION Refusal()
   LOCAL oRep := Report(0)

   oRep:aSelect := {}
   BOXANSWER(1)
   CHECKEQ(COLDIALOG(oRep, TREPCOLS()), .F., "no chosen fields, no columns step")
   CHECKEQ(LASTBOX()[1], "No hay Campos Seleccionados", "... and it says so")
RETURN NIL

// Regresar opens the groups step; Seguir makes the program, and only while there is none;
// Cerrar keeps nothing, but the report's columns still get their items.
FUNCTION Chain()
   LOCAL oRep := Report(0), cTitle := "", lEnabled, oCol, nLeft := -1

   oRep:aCols := {{"CLI_ALTA", "D", 8, "Fecha de Alta", "CLI_ALTA", "CLIENTES", NIL}}
   LATER({|h| h := ACTIVEWINDOW(), LATER({|| cTitle := WINDOWTEXT(ACTIVEWINDOW()), Press(7)}, 300), Press(1, h)}, 300)
   TREPCOLS():New(oRep)
   CHECKEQ(Left(cTitle, 28), "Grupos <Ruptura de Control> ", "Regresar opens the groups step")
   CHECKEQ(oRep:aCols[1][7]:nSize, 10, "... after the columns got their items")

   LATER({|h| h := ACTIVEWINDOW(), Press(2, h)}, 300)
   TREPCOLS():New(oRep)
   CHECKEQ(oVx:nBuilt, 1, "Seguir makes the program")

   oRep:cMemo := "FUNCTION Main()"
   LATER({|h| h := ACTIVEWINDOW(), lEnabled := ENABLED(BarButton(2, h)), Press(2, h), Press(7, h)}, 300)
   TREPCOLS():New(oRep)
   CHECKEQ({lEnabled, oVx:nBuilt}, {.F., 1}, "with a program, Seguir is off")

   oRep:aCols := {{"CLI_ALTA", "D", 8, "Fecha de Alta", "CLI_ALTA", "CLIENTES", NIL}}
   LATER({|h| h := ACTIVEWINDOW(), CLICK(ChildNamed(" Agregar -> ", h), 10, 10), PUMP(), Press(7, h)}, 300)
   TREPCOLS():New(oRep)
   CHECKEQ({Len(oRep:aCols), oRep:aCols[1][7]:ClassName()}, {1, "TCOL"}, "Cerrar keeps no new column, the old one gets its item")

   // A column taken out and the step closed: the report's column keeps the item it had.
   oCol := oRep:aCols[1][7]
   oCol:cTitle1 := "Alta"
   oCol:nSize := 12
   oCol:lTotal := .T.
   LATER({|h| h := ACTIVEWINDOW(), CLICK(ChildNamed(" <- Quitar ", h), 10, 10), PUMP(), nLeft := Len(oVx:oCols:aCols[1][1]), Press(7, h)}, 300)
   oVx:oCols := TREPCOLS()
   oVx:oCols:New(oRep)
   CHECKEQ(nLeft, 0, "Quitar took the column out of the step's list")
   CHECKEQ({Len(oRep:aCols), oRep:aCols[1][7] == oCol, oRep:aCols[1][7]:cTitle1, oRep:aCols[1][7]:nSize, oRep:aCols[1][7]:lTotal}, {1, .T., "Alta", 12, .T.}, ;
           "Cerrar after Quitar: the column still has its own item")
RETURN NIL

#include "../../forms/cases/common.ch"
