// What the script editor's cases share: a configuration database on the private server with the
// script table (every column the editor writes), the menu's modules, the add-ons and the
// settings store; the scripts' rows the case gives; and readers of the rows and files.
#define CRLF Chr(13) + Chr(10)

FUNCTION ServerValue(cName)
RETURN AllTrim(StrTran(StrTran(MemoRead(GetEnv("BRIVANT_SERVER") + "/" + cName), Chr(13), ""), Chr(10), ""))

// aRows: {code, description, text}.
FUNCTION EditorCompany(aRows)
   LOCAL cPass := ServerValue("password"), cPort := ServerValue("port"), cUser := ServerValue("user"), oKit

   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", cPass, "", Val(cPort))
   oKit:Execute("DROP DATABASE IF EXISTS cfgdb")
   oKit:Execute("DROP DATABASE IF EXISTS empdb")
   oKit:CreateDB("cfgdb")
   oKit:CreateDB("empdb")
   oKit:Execute("CREATE TABLE cfgdb.VXTABLAS (TAB_NUMERO CHAR(4), TAB_NOMBRE CHAR(20), TAB_DSN CHAR(10), TAB_APLICA CHAR(2), " + ;
                "TAB_PRIMAR CHAR(40), TAB_DESCRI CHAR(40), TAB_SINGUL CHAR(20), TAB_VISTA TINYINT)")
   oKit:Execute("INSERT INTO cfgdb.VXTABLAS VALUES ('0017', 'VXPROGRA', 'CFGDB', '01', 'PRG_CODIGO', 'Programas', 'Programa', 0), " + ;
                "('0001', 'VXMENU', 'CFGDB', '00', 'MNU_MODULO', 'Menú', 'Menú', 0), " + ;
                "('0002', 'VXADDON', 'CFGDB', '00', 'ADD_CODIGO', 'Add-ons', 'Add-on', 0), " + ;
                "('0022', 'VXDATASET', 'CFGDB', '01', 'DAT_NAME', 'Parametros', 'Parametro', 0)")
   oKit:Execute("CREATE TABLE cfgdb.VXPROGRA (PRG_CODIGO CHAR(20) PRIMARY KEY, PRG_DESCRI CHAR(60), PRG_TEXTO LONGTEXT, " + ;
                "PRG_MEMO LONGTEXT, PRG_FECHA DATE NULL, PRG_FCHACT DATE NULL, PRG_HORA CHAR(8), PRG_ROW INT DEFAULT 0, " + ;
                "PRG_COL INT DEFAULT 0, PRG_APLICA CHAR(2) DEFAULT '', PRG_CODADD CHAR(10) DEFAULT '', PRG_ALTER TINYINT(1) DEFAULT 0)")
   AEval(aRows, {|a| oKit:Execute("INSERT INTO cfgdb.VXPROGRA (PRG_CODIGO, PRG_DESCRI, PRG_TEXTO) VALUES ('" + a[1] + "', '" + ;
                                  a[2] + "', '" + StrTran(a[3], "'", "''") + "')")})
   oKit:Execute("CREATE TABLE cfgdb.VXMENU (MNU_MODULO CHAR(2), MNU_VERTIC CHAR(1), MNU_HORIZO CHAR(2), MNU_TITULO CHAR(40))")
   oKit:Execute("INSERT INTO cfgdb.VXMENU VALUES ('01', 'A', '01', 'Comercial'), ('02', 'A', '01', 'Nómina'), ('01', 'F', '01', 'Clientes')")
   oKit:Execute("CREATE TABLE cfgdb.VXADDON (ADD_CODIGO CHAR(10) PRIMARY KEY, ADD_DESCRI CHAR(30), ADD_ACTIVO TINYINT(1) DEFAULT 0)")
   oKit:Execute("CREATE TABLE cfgdb.VXDATASET (DAT_NAME VARCHAR(20), DAT_GROUP VARCHAR(20), DAT_VALUE VARCHAR(200), " + ;
                "DAT_TYPE CHAR(1), DAT_MODE VARCHAR(20), DAT_LEN INT)")
   oKit:End()

   MakeDir("VX")
   MemoWrit("VX\ODBC.INI", "[CFGDB]" + CRLF + "SERVER=localhost" + CRLF + "USER=" + cUser + CRLF + "TYPE=MYSQL" + CRLF + ;
            "PORT=" + cPort + CRLF + "[EMPDB]" + CRLF + "SERVER=localhost" + CRLF + "USER=" + cUser + CRLF + ;
            "TYPE=MYSQL" + CRLF + CRLF)
   oVx:cDsnConfig := "CFGDB"
   oVx:cDsnData := "EMPDB"
   LOADDSN()
   oVx:cTypeBD := "MYSQL"
   MYSQLINI(.T.)
   oVx:cPass := cPass
   oVx:cDsnDicc := "CFGDB"
   MakeDir("SCRIPT")
   MakeDir("VXXBASE")
RETURN NIL

// A script's text from its lines.
FUNCTION Lines(aLines)
   LOCAL cText := ""
   AEval(aLines, {|c| cText += c + CRLF})
RETURN cText

// A column of a script's row, read afresh from the server.
FUNCTION RowOf(cName, cField)
RETURN SQLGET("VXPROGRA", cField, "PRG_CODIGO='" + cName + "'")

// The editor window's bar button whose tooltip is cTip.
FUNCTION BarButton(oWnd, cTip)
   LOCAL n := AScan(oWnd:oBar:aButtons, {|o| o:cToolTip == cTip})
RETURN IIf(n == 0, NIL, oWnd:oBar:aButtons[n])

// Runs the block in a main window's loop, as the program runs the editor.
FUNCTION InFrame(bCase)
   LOCAL oFrame := TMdiFrame():New(0, 0, 699, 1199, "Brivant", , , , , , .T.)
   oVx:oFrameVx := oFrame
   oFrame:bInit := {|| Eval(bCase, oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL
