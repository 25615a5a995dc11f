// The interface functions over a form's field grid on the private server: a lookup row whose
// action is LBXTABLE opens the list and the row picked goes into the grid's field (PUTFROMLBX and
// PUTONCELL), and XCALENDAR picks the date of the current row with real keys.
#define TAB Chr(9)
#define EOL Chr(13) + Chr(10)

FUNCTION Main()
   LOCAL oF, oGrid, oFrame

   OpenCompany()
   OPENODBC("EMPDB"):Execute("CREATE TABLE grupos (gru_codigo CHAR(3) PRIMARY KEY, gru_nombre CHAR(20))")
   OPENODBC("EMPDB"):Execute("INSERT INTO grupos VALUES ('G1', 'Uno'), ('G2', 'Dos'), ('G3', 'Tres')")
   OPENODBC("CFGDB"):Execute("INSERT INTO VXTABLAS VALUES ('0020', 'GRUPOS', '<', '01', 'GRU_CODIGO', 'Grupos', 'Grupo', 0)")
   OPENODBC("CFGDB"):Execute("CREATE TABLE VXCAMPOSOP (OPC_TABLE CHAR(20), OPC_CAMPO CHAR(20), OPC_TITULO CHAR(40), OPC_COLOR INT)")
   OPENODBC("CFGDB"):Execute("INSERT INTO VXCAMPOSOP VALUES ('CLIENTES', 'CLI_TIPO', 'A Mayorista', 255), ('CLIENTES', 'CLI_TIPO', 'B Detal', 65280)")
   LOADTABLAS(.T.)
   MakeDir("FORMS")
   oVx:cPathEdt := "FORMS\"
   oVx:cPathLbx := "FORMS\"
   MemoWrit("FORMS\GRUPICK.LBX", "TITLE:=Grupos" + EOL + "TABLE:=GRUPOS" + EOL + ;
      "SELECT:=gru_codigo, gru_nombre" + EOL + "ORDER BY:=gru_codigo" + EOL + "WIDTH:=320" + EOL + "HEIGHT:=200")
   WriteScg("FORMS\CLIENTES.SCG", ;
      {{"CLI_NOMBRE", "Nombre", "GET", "", "", "", "", "", "T", ""}, ;
       {"CLI_ALTA", "Alta", "GET", "", "", "", "", "", "T", ""}, ;
       {"CLI_GRUPO", "Grupo", "GETBUTTON", "", "", "", "", "LBXTABLE('GRUPOS', 'GRU_CODIGO', CLI_GRUPO, 'GRUPICK')", "T", ""}})
   Set(4, "dd/mm/yyyy")
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oF, oGrid, oBrw, oL, hList

   oF := VXEDIT():New("Clientes", NIL, "oFrmGrid", .T., .F.)
   oF:SetTable("SELECT * FROM clientes WHERE cli_codigo='C001'", .F.)
   oF:Add("CLI_GRUPO", "G1 ")
   oF:Load(3)
   oGrid := oF:ScrollGet("CLIENTES", "CLIENTES", "", oF:oDlg)
   oF:Activate()
   PUMP()
   oBrw := oGrid:oBrw
   oBrw:Move(10, 10, 520, 190)

   // The lookup row: F6 runs LBXTABLE, whose list hands the row picked to the grid's field.
   oBrw:SetFocus()
   oBrw:GoTop()
   oBrw:GoDown()
   oBrw:GoDown()
   oBrw:nColSel := 2
   PUMP()
   KEY(117)
   PUMP()
   oL := oVx:oLbx
   IF !CHECK(ValType(oL) == "O" .AND. oVx:lLbxTable, "F6 opens the list")
      RETURN NIL
   ENDIF
   CHECK(oVx:oTxScroll == oGrid, "for the grid's cell")
   hList := oL:oWnd:hWnd
   oL:oBrw:SetFocus()
   KEY(35)
   PUMP()
   KEY(13)
   PUMP()
   CHECK(!ISWINDOW(hList), "the pick closes the list")
   CHECKEQ({ oF:CLI_GRUPO, oGrid:aData[3][13] }, { "G3 ", .T. }, "the grid's field took the row picked, validated")
   CHECKEQ(PUTONCELL(oGrid, "G2 "), .T., "PUTONCELL")
   CHECKEQ(oF:CLI_GRUPO, "G2 ", "puts into the current row's field")

   // XCALENDAR on the date row: Right and Enter choose the next day.
   oBrw:GoUp()
   oVx:oTxScroll := oGrid
   LATER({|| SCREENSHOT(ACTIVEWINDOW(), "interface_xcalendar.png"), KEY(39), KEY(13)}, 150)
   CHECKEQ(XCALENDAR(), .T., "XCALENDAR")
   CHECKEQ(oF:CLI_ALTA, CToD("02/03/2024"), "the field grid's date took the next day")
   SCREENSHOT(oF:oWnd:hWnd, "interface_field_grid.png")

   // COLOR_OPTIONS: the colour of the option a value shows.
   CHECKEQ({ COLOR_OPTIONS("CLIENTES", "CLI_TIPO", "B"), COLOR_OPTIONS("CLIENTES", "CLI_TIPO", "A") }, { 65280, 255 }, "COLOR_OPTIONS")
   // A value that is not text shows no option, so it has no colour of the one looked up before.
   CHECKEQ({ COLOR_OPTIONS("CLIENTES", "CLI_TIPO", 7), COLOR_OPTIONS("CLIENTES", "CLI_TIPO", NIL) }, { 0, 0 }, "COLOR_OPTIONS of a number or NIL")
   BOXANSWER(6)
   oF:Close()
   PUMP()
RETURN NIL

FUNCTION WriteScg(cFile, aLines)
   LOCAL cText := ""
   AEval(aLines, {|a| AEval(a, {|c, i| cText += c + IIf(i < Len(a), TAB, "")}), cText += EOL})
RETURN MemoWrit(cFile, cText)

#include "../../forms/cases/common.ch"
