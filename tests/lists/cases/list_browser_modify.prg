// "M" on a list's row opens that row in modify in the table's maintenance form, on a MySQL
// installation: the form's script is given the button's state and enters it on the row before the
// form shows, so the fields hold the row and the cursor waits in the first one. A name typed and
// saved with F10 is in the table, and the list shows it on the same row.
FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   oVx:cTypeDB := "MYSQL"
   MakeDir("FORMS")
   oVx:cPathLbx := "FORMS\"
   MemoWrit("FORMS\CLIMOD.LBX", ListText({"TITLE:=Clientes", "TABLE:=CLIENTES", "ORDER BY:=cli_codigo", ;
      "SELECT:=cli_codigo, cli_nombre, cli_limite", "WIDTH:=600", "HEIGHT:=300", ;
      "BTN01_BMP:=xedit.bmp", "BTN01_TYPE:=OPEN", "BTN01_OPTION:=3", "BTN01_TOOLTIP:=Modificar", ;
      "BTN01_ACTION:=EJECUTAR('FRMMOD', oCursor:CLI_CODIGO, nOption)"}))
   WriteScript("FRMMOD", {"#include 'SCREENS.CH'", "FUNCTION Main(cCode, nOption)", ;
      "   LOCAL oForm := VXEDIT():New('Cliente', NIL, 'oFrmMod')", ;
      "   oForm:nMode := 1", ;
      "   oForm:SetTable('SELECT * FROM clientes WHERE cli_codigo' + GETWHERE('=', cCode))", ;
      "   oForm:SetDefault()", ;
      "   @ 69, 156 GET oFrmMod:oCLI_CODIGO VAR oFrmMod:CLI_CODIGO OF oForm:oDlg SIZE 80, 24 PIXEL", ;
      "   @ 99, 156 GET oFrmMod:oCLI_NOMBRE VAR oFrmMod:CLI_NOMBRE OF oForm:oDlg SIZE 200, 24 PIXEL", ;
      "   IF ValType(nOption) == 'N' .AND. nOption > 0", "      oForm:Load(nOption)", "   ENDIF", ;
      "   oForm:Activate()", ;
      "RETURN oForm", ;
      "FUNCTION PRESAVE(oForm)", "RETURN .T.", "FUNCTION POSTSAVE(oForm)", "RETURN .T.", ;
      "FUNCTION CANCEL(oForm)", "RETURN .T.", "FUNCTION LOAD(oForm)", "RETURN .T."})
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION ListText(aLines)
   LOCAL cText := ""
   AEval(aLines, {|c| cText += c + Chr(13) + Chr(10)})
RETURN cText

FUNCTION Exercise(oFrame)
   LOCAL oLbx, oForm

   oLbx := VXLBX("CLIMOD")
   IF !CHECK(ValType(oLbx) == "O", "the list opens")
      RETURN NIL
   ENDIF
   PUMP()
   oLbx:oBrw:SetFocus()
   PUMP()
   KEY(40)
   TYPE("m")
   PUMP()
   oForm := oFrmMod
   IF !CHECK(ValType(oForm) == "O", "M opens the form")
      RETURN NIL
   ENDIF
   CHECKEQ({oForm:nOption, oForm:CLI_CODIGO, oForm:CLI_NOMBRE}, {3, "C002  ", PadR("O'Brien", 20)}, "on the row, in modify")
   CHECKEQ({WINDOWTEXT(oForm:oCLI_CODIGO:hWnd), WINDOWTEXT(oForm:oCLI_NOMBRE:hWnd)}, {"C002  ", PadR("O'Brien", 20)}, ;
      "its fields show the row")
   CHECKEQ(FOCUSED(), oForm:oCLI_CODIGO:hWnd, "the cursor waits in the first field")
   CHECKEQ(oForm:nNumLbx, oLbx:nNumLbx, "the form knows its list")
   SCREENSHOT(oFrame:hWnd, "list_browser_modify.png")
   KEY(9)
   KEY(36)
   KEY(35, 1)
   KEY(46)
   TYPE("Otro nombre")
   KEY(121)
   PUMP()
   CHECKEQ(OPENTABLE("SELECT cli_nombre FROM clientes WHERE cli_codigo='C002'"):CLI_NOMBRE, PadR("Otro nombre", 20), ;
      "F10 saves the typed name")
   CHECKEQ({oLbx:oBrw:nArrayAt, oLbx:oCursor:CLI_NOMBRE, Eval(oLbx:oBrw:aCols[2]:bStrData)}, {2, PadR("Otro nombre", 20), PadR("Otro nombre", 20)}, ;
      "the list shows it on the same row")
   oForm:Close()
   oLbx:oWnd:End()
   PUMP()
RETURN NIL

#include "../../forms/cases/common.ch"
