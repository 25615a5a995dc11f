// What the forms cases share: a small company on the private server (a configuration database
// with the dictionary rows and a data database), reached natively, and a script file writer.
#define CRLF Chr(13) + Chr(10)

FUNCTION ServerValue(cName)
RETURN AllTrim(StrTran(StrTran(MemoRead(GetEnv("BRIVANT_SERVER") + "/" + cName), Chr(13), ""), Chr(10), ""))

// The company: clients with rows (one name holds a quote), an empty table, and orders whose key
// has two columns.
FUNCTION OpenCompany()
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
   oKit:Execute("INSERT INTO cfgdb.VXTABLAS VALUES ('0010', 'CLIENTES', '<', '01', 'CLI_CODIGO', 'Clientes', 'Cliente', 0), " + ;
                "('0011', 'VACIA', '<', '01', 'VAC_CODIGO', 'Vac" + Chr(237) + "a', 'Vac" + Chr(237) + "a', 0), " + ;
                "('0012', 'PEDIDOS', '<', '01', 'PED_SERIE,PED_NUMERO', 'Pedidos', 'Pedido', 0), " + ;
                "('0016', 'VXLINK', 'CFGDB', '01', '', 'V" + Chr(237) + "nculos', 'V" + Chr(237) + "nculo', 0), " + ;
                "('0017', 'VXPROGRA', 'CFGDB', '01', 'PRG_CODIGO', 'Programas', 'Programa', 0)")
   oKit:Execute("CREATE TABLE cfgdb.VXPROGRA (PRG_CODIGO CHAR(20) PRIMARY KEY, PRG_TEXTO LONGTEXT)")
   oKit:Execute("CREATE TABLE cfgdb.VXLINK (LNK_TABLES CHAR(20), LNK_FIELDS CHAR(60), LNK_TABLED CHAR(20), LNK_FIELDD CHAR(60), " + ;
                "LNK_SETS CHAR(60), LNK_SETD CHAR(60), LNK_UPDATE TINYINT, LNK_DELETE TINYINT, LNK_RUN TINYINT)")
   oKit:Execute("CREATE TABLE empdb.clientes (cli_codigo CHAR(6) PRIMARY KEY, cli_nombre CHAR(20), cli_limite DECIMAL(10,2), cli_alta DATE)")
   oKit:Execute("INSERT INTO empdb.clientes VALUES ('C001', 'Acme', 100, '2024-03-01'), ('C002', 'O''Brien', 250.5, '2024-04-02')")
   oKit:Execute("CREATE TABLE empdb.vacia (vac_codigo CHAR(4) PRIMARY KEY, vac_texto CHAR(10), vac_monto INT)")
   oKit:Execute("CREATE TABLE empdb.pedidos (ped_serie CHAR(3), ped_numero INT, ped_texto CHAR(12), PRIMARY KEY (ped_serie, ped_numero))")
   oKit:Execute("INSERT INTO empdb.pedidos VALUES ('A''1', 7, 'primero'), ('B', 7, 'segundo')")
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

// SCRIPT\<cName>.SCR from lines.
FUNCTION WriteScript(cName, aLines)
   LOCAL cText := ""
   AEval(aLines, {|c| cText += c + CRLF})
RETURN MemoWrit("SCRIPT\" + cName + ".SCR", cText)

// Chooses an item of the design submenu as a user does: Alt+Minus (Alt+Space on a dialog) opens
// the window's system menu, a click on its last item opens the submenu, a click chooses the item.
FUNCTION ChooseItem(oWnd, cPrompt)
   LOCAL oSub, nAt := 0, n, hMenu, nLast := 0
   oSub := ATail(oWnd:oSysMenu:aItems):bAction
   FOR n := 1 TO Len(oSub:aItems)
      IF oSub:aItems[n]:cPrompt == cPrompt
         nAt := n
      ENDIF
   NEXT
   IF nAt == 0
      RETURN .F.
   ENDIF
   oWnd:SetFocus()
   PUMP()
   KEY(IIf(oWnd:ClassName() == "TMDICHILD", 189, 32), 4)
   hMenu := MENUWINDOW()
   IF hMenu == 0
      RETURN .F.
   ENDIF
   DO WHILE MENUITEMRECT(hMenu, nLast + 1)[3] > 0
      nLast++
   ENDDO
   CLICKITEM(hMenu, nLast)
   IF MENUWINDOW() == hMenu .OR. MENUWINDOW() == 0
      RETURN .F.
   ENDIF
   CLICKITEM(MENUWINDOW(), nAt - 1)
   PUMP()
RETURN .T.

// A click on a folder's tab.
FUNCTION ClickTab(oFld, nTab)
   LOCAL aTab := TABRECT(oFld:oTabs:hWnd, nTab)
   CLICK(oFld:oTabs:hWnd, Int((aTab[2] + aTab[4]) / 2), Int((aTab[1] + aTab[3]) / 2))
   PUMP()
RETURN NIL
