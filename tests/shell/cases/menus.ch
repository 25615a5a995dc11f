// What the table-menu cases share: a company on the private server whose configuration database
// holds the menu table, a button-bar table under its own name, the users with their bar maps and
// the maps' rows; the installation's scripts that the menus call log what they were given.
#define CRLF Chr(13) + Chr(10)

FUNCTION ServerValue(cName)
RETURN AllTrim(StrTran(StrTran(MemoRead(GetEnv("BRIVANT_SERVER") + "/" + cName), Chr(13), ""), Chr(10), ""))

// The menu rows: {module, group, position, code, caption, condition, action, type}.
FUNCTION MenuRows()
RETURN { ;
   {"01", "A", "01", "APL01", "Ventas",      "", "BUILDMENU(oVx:oFrameVx, '01')", 0}, ;
   {"02", "A", "02", "APL02", "Compras",     "", "BUILDMENU(oVx:oFrameVx, '02')", 0}, ;
   {"00", "M", "01", "MAC01", "Macro uno",   "", "AAdd(oVx:aLog, 'macro')", 0}, ;
   {"01", "F", "01", "CLI",   "Clientes",    "", "AAdd(oVx:aLog, 'clientes')", 4}, ;
   {"01", "F", "02", "CUE",   "Cuentas",     "", "AAdd(oVx:aLog, 'cuentas')", 0}, ;
   {"01", "F", "03", "PRO",   "Prohibido",   "", "AAdd(oVx:aLog, 'prohibido')", 0}, ;
   {"01", "F", "04", "ORX",   "O tambien",   ".T. .OR. .T.", "AAdd(oVx:aLog, 'o')", 0}, ;
   {"01", "F", "05", "MAL",   "Mal escrita", "(((", "AAdd(oVx:aLog, 'mal')", 0}, ;
   {"01", "F", "06", "FAL",   "Falla",       "", "NOEXISTEESTAFUNCION()", 0}, ;
   {"01", "F", "07", "LIS",   "Listados",    "", "", 2}, ;
   {"01", "F", "08", "LIA",   "Listado A",   "", "AAdd(oVx:aLog, 'listado')", 0}, ;
   {"01", "I", "01", "INF",   "Informe",     "oVx:lInforme", "AAdd(oVx:aLog, 'informe')", 0}, ;
   {"02", "F", "01", "PRV",   "Proveedores", "", "AAdd(oVx:aLog, 'proveedores')", 0} }

FUNCTION OpenCompany()
   LOCAL cPass := ServerValue("password"), cPort := ServerValue("port"), cUser := ServerValue("user"), oKit
   LOCAL aRow, cValues := "", n

   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", cPass, "", Val(cPort))
   oKit:Execute("DROP DATABASE IF EXISTS cfgdb")
   oKit:Execute("DROP DATABASE IF EXISTS empdb")
   oKit:CreateDB("cfgdb")
   oKit:CreateDB("empdb")
   oKit:Execute("CREATE TABLE cfgdb.VXTABLAS (TAB_NUMERO CHAR(4), TAB_NOMBRE CHAR(20), TAB_DSN CHAR(10), TAB_APLICA CHAR(2), " + ;
                "TAB_PRIMAR CHAR(40), TAB_DESCRI CHAR(40), TAB_SINGUL CHAR(20), TAB_VISTA TINYINT)")
   oKit:Execute("INSERT INTO cfgdb.VXTABLAS VALUES ('0001', 'VXMENU', 'CFGDB', '00', 'MNU_CODIGO', 'Menú', 'Menú', 0), " + ;
                "('0002', 'BOTONES', 'CFGDB', '00', 'BOT_CODIGO', 'Botones', 'Botón', 0), " + ;
                "('0003', 'VXMAPBARCPO', 'CFGDB', '00', 'MBC_CODMAP,MBC_CODBAR', 'Mapas', 'Mapa', 0), " + ;
                "('0004', 'VXUSUARIOS', 'CFGDB', '00', 'OPE_NUMERO', 'Usuarios', 'Usuario', 0), " + ;
                "('0017', 'VXPROGRA', 'CFGDB', '01', 'PRG_CODIGO', 'Programas', 'Programa', 0)")
   oKit:Execute("CREATE TABLE cfgdb.VXPROGRA (PRG_CODIGO CHAR(20) PRIMARY KEY, PRG_TEXTO LONGTEXT)")
   oKit:Execute("CREATE TABLE cfgdb.VXMENU (MNU_MODULO CHAR(2), MNU_VERTIC CHAR(1), MNU_HORIZO CHAR(2), MNU_CODIGO CHAR(10), " + ;
                "MNU_TITULO CHAR(40), MNU_CONDIC CHAR(60), MNU_ACCION CHAR(80), MNU_AYUDA CHAR(20), MNU_AUDITA CHAR(1), " + ;
                "MNU_BMP CHAR(40), MNU_TIPO INT, PRIMARY KEY (MNU_MODULO, MNU_VERTIC, MNU_HORIZO))")
   FOR n := 1 TO Len(MenuRows())
      aRow := MenuRows()[n]
      cValues += IIf(Empty(cValues), "", ", ") + "('" + aRow[1] + "', '" + aRow[2] + "', '" + aRow[3] + "', '" + aRow[4] + ;
                 "', '" + aRow[5] + "', '" + aRow[6] + "', " + "'" + StrTran(aRow[7], "'", "''") + "', '" + ;
                 IIf(aRow[2] == "A", "ayuda" + aRow[3] + ".chm", "") + "', '" + IIf(aRow[4] == "CUE", "N", "S") + ;
                 "', '', " + LTrim(Str(aRow[8])) + ")"
   NEXT
   oKit:Execute("INSERT INTO cfgdb.VXMENU VALUES " + cValues)
   // The bar's rows, out of code order; 004 is not active.
   oKit:Execute("CREATE TABLE cfgdb.BOTONES (BOT_CODIGO CHAR(3) PRIMARY KEY, BOT_BMP CHAR(40), BOT_ACCION CHAR(80), BOT_CONDIC CHAR(40), " + ;
                "BOT_TITULO CHAR(20), BOT_TOLTIP CHAR(40), BOT_APLICA CHAR(2), BOT_ACTIVO TINYINT)")
   oKit:Execute("INSERT INTO cfgdb.BOTONES VALUES " + ;
                "('003', 'C:/viejo/bitmaps/salir.bmp', 'AAdd(oVx:aLog, ''tres:'' + VP(''cBOTBAR''))', '', 'Tres', 'El tercero', '00', 1), " + ;
                "('001', 'clientes.bmp', 'AAdd(oVx:aLog, ''uno'')', '', 'Uno', 'El primero', '01', 1), " + ;
                "('002', 'compras.bmp', 'AAdd(oVx:aLog, ''dos'')', '.F.', 'Dos', 'El segundo', '01', 1), " + ;
                "('005', 'otro.bmp', 'AAdd(oVx:aLog, ''cinco'')', '', 'Cinco', 'El quinto', '02', 1), " + ;
                "('004', 'nada.bmp', 'AAdd(oVx:aLog, ''cuatro'')', '', 'Cuatro', 'Inactivo', '00', 0)")
   oKit:Execute("CREATE TABLE cfgdb.VXMAPBARCPO (MBC_CODMAP CHAR(4), MBC_CODBAR CHAR(3))")
   oKit:Execute("INSERT INTO cfgdb.VXMAPBARCPO VALUES ('M1', '003'), ('M1', '001'), ('M1', '004')")
   oKit:Execute("CREATE TABLE cfgdb.VXUSUARIOS (OPE_NUMERO CHAR(2) PRIMARY KEY, OPE_NOMBRE CHAR(20), OPE_MAPBAR CHAR(4), OPE_ACTIVO TINYINT)")
   oKit:Execute("INSERT INTO cfgdb.VXUSUARIOS VALUES ('01', 'Sin mapa', '', 1), ('02', 'Con mapa', 'M1', 1), ('03', 'Mapa vacío', 'M9', 1)")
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
   MakeDir("BITMAPS")
RETURN NIL

// SCRIPT\<cName>.SCR from lines.
FUNCTION WriteScript(cName, aLines)
   LOCAL cText := ""
   AEval(aLines, {|c| cText += c + CRLF})
RETURN MemoWrit("SCRIPT\" + cName + ".SCR", cText)

// The installation's scripts that the menus call: the user's maps, the use of an entry, the end,
// the traces and the help entries, each leaving its arguments in oVx:aLog or oVx:aAudit.
FUNCTION WriteMenuScripts()
   WriteScript("LEEMAPAS", {"FUNCTION LEEMAPAS()", "   oVx:aMapaMnu := {'01F03', '01F04', '01F07'}", "RETURN .T."})
   WriteScript("AUDITARMNU", {"FUNCTION AUDITARMNU(cKey)", "   AAdd(oVx:aAudit, cKey)", "RETURN .T."})
   WriteScript("VXPCLOGCREA", {"FUNCTION VXPCLOGCREA(nWhat)", "   AAdd(oVx:aLog, 'pclog')", "RETURN .T."})
   WriteScript("VXFIN", {"FUNCTION VXFIN(lClose)", "   AAdd(oVx:aLog, 'fin')", "RETURN .F."})
   WriteScript("FILETOSCRSAY", {"FUNCTION FILETOSCRSAY(cText)", "   AAdd(oVx:aTrace, cText)", "RETURN .T."})
   WriteScript("RUNCHM", {"FUNCTION RUNCHM(cFile, cTopic)", "   AAdd(oVx:aLog, 'ayuda:' + cFile)", "RETURN .T."})
   WriteScript("ACERCADE", {"FUNCTION ACERCADE(cTitle)", "   AAdd(oVx:aLog, cTitle)", "RETURN .T."})
   WriteScript("MENUKALMORA", {"FUNCTION MENUKALMORA(oMenu)", "   AAdd(oVx:aLog, 'kalmora')", "RETURN .T."})
   WriteScript("VXMENULOAD", {"FUNCTION VXMENULOAD(cModule, cGroup)", ;
               "   AAdd(oVx:aLog, 'load:' + cModule + cGroup)", ;
               "RETURN OPENTABLE(" + Chr(34) + "SELECT * FROM VXMENU WHERE MNU_CODIGO='MAC01'" + Chr(34) + ")"})
RETURN NIL
