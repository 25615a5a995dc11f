// What the login cases share: a company on the private server whose configuration database holds
// the user table (one user in the clear, one scrambled), the workstations, the companies and the
// settings store; the demo's own VALIDUSUARIO and GETUSUARIO scripts; the installation's other
// scripts log what they were given in oVx:aLog.
#define CRLF Chr(13) + Chr(10)

FUNCTION ServerValue(cName)
RETURN AllTrim(StrTran(StrTran(MemoRead(GetEnv("BRIVANT_SERVER") + "/" + cName), Chr(13), ""), Chr(10), ""))

// A literal for the server: quotes doubled, backslashes doubled.
FUNCTION Lit(cText)
RETURN "'" + StrTran(StrTran(cText, "\", "\\"), "'", "''") + "'"

FUNCTION Connect()
   LOCAL oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "", Val(ServerValue("port")))
RETURN oKit

// Runs statements on the server outside the program's own connections.
FUNCTION Server(aStatements)
   LOCAL oKit := Connect()
   AEval(aStatements, {|c| oKit:Execute(c)})
   oKit:End()
RETURN NIL

// The users: {number, name, password, position, scrambled}.
FUNCTION Users()
RETURN {{"01", "ANA", "clave1", "Gerente General", .F.}, {"02", "LUIS", "Secreta 2", "Jefe de Ventas", .T.}}

FUNCTION FillUsers()
   LOCAL cValues := "", aUser, n
   FOR n := 1 TO Len(Users())
      aUser := Users()[n]
      cValues += IIf(Empty(cValues), "", ", ") + "(" + Lit(aUser[1]) + ", " + ;
                 Lit(IIf(aUser[5], ENCRIPT(aUser[2], .T.), aUser[2])) + ", " + ;
                 Lit(IIf(aUser[5], ENCRIPT(aUser[3], .T.), aUser[3])) + ", " + ;
                 Lit(IIf(aUser[5], ENCRIPT(aUser[4], .T.), aUser[4])) + ", " + IIf(aUser[5], "1", "0") + ", 0, '', '')"
   NEXT
   Server({"DELETE FROM cfgdb.VXUSUARIOS", "INSERT INTO cfgdb.VXUSUARIOS VALUES " + cValues})
RETURN NIL

// The text of a UTF-8 file in the program's code page (the letters of Western European languages).
FUNCTION FromUtf8(cText)
   LOCAL cOut := "", n := 1, nByte
   WHILE n <= Len(cText)
      nByte := Asc(SubStr(cText, n, 1))
      IF (nByte == 194 .OR. nByte == 195) .AND. n < Len(cText)
         cOut += Chr(Asc(SubStr(cText, n + 1, 1)) + IIf(nByte == 195, 64, 0))
         n += 2
      ELSE
         cOut += Chr(nByte)
         n++
      ENDIF
   ENDDO
RETURN cOut

FUNCTION OpenCompany()
   LOCAL cUser := ServerValue("user"), cPort := ServerValue("port"), cDemo := GetEnv("INCLUDE") + "/../SCRIPT/"

   Server({"DROP DATABASE IF EXISTS cfgdb", "DROP DATABASE IF EXISTS empdb", "CREATE DATABASE cfgdb", "CREATE DATABASE empdb", ;
           "CREATE TABLE cfgdb.VXTABLAS (TAB_NUMERO CHAR(4), TAB_NOMBRE CHAR(20), TAB_DSN CHAR(10), TAB_APLICA CHAR(2), " + ;
           "TAB_PRIMAR CHAR(40), TAB_DESCRI CHAR(40), TAB_SINGUL CHAR(20), TAB_VISTA TINYINT)", ;
           "INSERT INTO cfgdb.VXTABLAS VALUES ('0004', 'VXUSUARIOS', 'CFGDB', '00', 'OPE_NUMERO', 'Usuarios', 'Usuario', 0), " + ;
           "('0005', 'VXPCLOG', 'CFGDB', '00', 'PC_IP', 'Estaciones', 'Estación', 0), " + ;
           "('0006', 'VXEMPRESA', 'CFGDB', '00', 'EMP_CODIGO', 'Empresas', 'Empresa', 0), " + ;
           "('0007', 'VXDATACNF', 'CFGDB', '00', 'DAT_NAME', 'Ajustes', 'Ajuste', 0), " + ;
           "('0017', 'VXPROGRA', 'CFGDB', '01', 'PRG_CODIGO', 'Programas', 'Programa', 0)", ;
           "CREATE TABLE cfgdb.VXPROGRA (PRG_CODIGO CHAR(20) PRIMARY KEY, PRG_TEXTO LONGTEXT)", ;
           "CREATE TABLE cfgdb.VXUSUARIOS (OPE_NUMERO CHAR(2) PRIMARY KEY, OPE_NOMBRE CHAR(20), OPE_CLAVE CHAR(20), " + ;
           "OPE_CARGO CHAR(30), OPE_ENCRIP TINYINT, OPE_ACTIVO TINYINT, OPE_IP CHAR(15), OPE_MAPBAR CHAR(4))", ;
           "CREATE TABLE cfgdb.VXPCLOG (PC_IP CHAR(15), PC_APLTASK TEXT)", ;
           "INSERT INTO cfgdb.VXPCLOG VALUES ('10.1.2.3', ''), ('10.9.9.9', 'otra')", ;
           "CREATE TABLE cfgdb.VXEMPRESA (EMP_CODIGO CHAR(4) PRIMARY KEY, EMP_NOMBRE CHAR(40))", ;
           "INSERT INTO cfgdb.VXEMPRESA VALUES ('0001', 'Comercial Ibérica S.L.'), ('0002', 'Distribuciones Norte S.A.')", ;
           "CREATE TABLE cfgdb.VXDATACNF (DAT_NAME VARCHAR(20), DAT_GROUP VARCHAR(20), DAT_VALUE VARCHAR(200), " + ;
           "DAT_TYPE CHAR(1), DAT_MODE VARCHAR(20), DAT_LEN INT)"})
   FillUsers()

   MakeDir("VX")
   MemoWrit("VX\ODBC.INI", "[CFGDB]" + CRLF + "SERVER=localhost" + CRLF + "USER=" + cUser + CRLF + "TYPE=MYSQL" + CRLF + ;
            "PORT=" + cPort + CRLF + "[EMPDB]" + CRLF + "SERVER=localhost" + CRLF + "USER=" + cUser + CRLF + ;
            "TYPE=MYSQL" + CRLF + CRLF)
   oVx:cDsnConfig := "CFGDB"
   oVx:cDsnData := "EMPDB"
   LOADDSN()
   oVx:cTypeBD := "MYSQL"
   MYSQLINI(.T.)
   oVx:cPass := ServerValue("password")
   oVx:cDsnDicc := "CFGDB"
   MakeDir("SCRIPT")
   MakeDir("VXXBASE")
   MakeDir("BITMAPS")
   MakeDir("FORMS")
   oVx:cPathEdt := "FORMS\"
   MemoWrit("SCRIPT\VALIDUSUARIO.SCR", FromUtf8(MemoRead(cDemo + "VALIDUSUARIO.SCR")))
   MemoWrit("SCRIPT\GETUSUARIO.SCR", FromUtf8(MemoRead(cDemo + "GETUSUARIO.SCR")))
   WriteScript("VXPCLOGCREA", {"FUNCTION VXPCLOGCREA(nWhat)", "   AAdd(oVx:aLog, 'pclog' + LTrim(Str(nWhat)))", "RETURN .T."})
   WriteScript("CONFIGSYSLOAD", {"FUNCTION CONFIGSYSLOAD()", "   AAdd(oVx:aLog, 'configsys')", "RETURN .T."})
   WriteScript("VXGETTASK", {"FUNCTION VXGETTASK()", "RETURN {'ventas', 'caja'}"})
   WriteScript("GETUSUARIO_AUTO", {"FUNCTION GETUSUARIO_AUTO()", "RETURN oVx:lAuto"})
   WriteBmp("BITMAPS\registro.bmp", 410, 374, .T.)
   WriteBmp("BITMAPS\XNEXT.BMP", 16, 16, .F., 0, 150, 0)
   WriteBmp("BITMAPS\XSALIR.BMP", 16, 16, .F., 190, 0, 0)
RETURN NIL

// SCRIPT\<cName>.SCR from lines.
FUNCTION WriteScript(cName, aLines)
   LOCAL cText := ""
   AEval(aLines, {|c| cText += c + CRLF})
RETURN MemoWrit("SCRIPT\" + cName + ".SCR", cText)

// A 24-bit bitmap file: one colour, or a blue shading from the top down.
FUNCTION WriteBmp(cFile, nWidth, nHeight, lShade, nRed, nGreen, nBlue)
   LOCAL nRow := Int((nWidth * 3 + 3) / 4) * 4, cPixels := "", n, nLight
   FOR n := 1 TO nHeight
      IF lShade
         nLight := Int(n * 120 / nHeight)
         nRed := 40 + nLight
         nGreen := 80 + nLight
         nBlue := 135 + nLight
      ENDIF
      cPixels += Replicate(Chr(nBlue) + Chr(nGreen) + Chr(nRed), nWidth) + Replicate(Chr(0), nRow - nWidth * 3)
   NEXT
RETURN MemoWrit(cFile, "BM" + L2Bin(54 + Len(cPixels)) + L2Bin(0) + L2Bin(54) + L2Bin(40) + ;
                L2Bin(nWidth) + L2Bin(nHeight) + I2Bin(1) + I2Bin(24) + L2Bin(0) + L2Bin(Len(cPixels)) + ;
                L2Bin(2835) + L2Bin(2835) + L2Bin(0) + L2Bin(0) + cPixels)

// The login form's layout: the labels above their entries, the boxes below the buttons.
FUNCTION WriteLayout()
   LOCAL aLines := { ;
      "TDIALOG|1|80|80|800|440|||", ;
      "TSAY|5|84|460|199|19|||1|1|Nombre de Usuario|", ;
      "TGET|10|106|460|259|25|||||", ;
      "TSAY|10|144|460|199|19|||1|1|Clave de Acceso|", ;
      "TGET|15|166|460|259|25|||||", ;
      "TBTNBMP|5|214|460|119|37|||||", ;
      "TBTNBMP|10|214|600|119|37|||||", ;
      "TCHECKBOX|5|270|460|199|19|||||", ;
      "TCHECKBOX|10|296|460|199|19|||||", ;
      "FONT|{" + Chr(34) + "Tahoma" + Chr(34) + ",0,-13,.F.,700,.F.}|"}, cText := ""
   AEval(aLines, {|c| cText += c + CRLF})
RETURN MemoWrit("FORMS\VXCLAVE.EDT", cText)
