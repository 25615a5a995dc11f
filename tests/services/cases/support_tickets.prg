// Support tickets to the support server (here a database of the update server's of its own):
// nothing to send connects nowhere; a ticket goes once, with its attachments under new numbers,
// and takes the number of its own insert; one the server refuses stays unsent, attachments and
// all; a draft is never sent.

PROCEDURE Main()
   LOCAL oKit, oCom, oSrv, oLoc, aRows

   OpenCompany()
   oCom := CompanyKit()
   oCom:Execute("USE empdb")
   oLoc := TMSDataBase():New(oCom, "empdb", .T.)
   AEval({"VXREGSOPORTE", "VXFILESMAIN", "VXFILES"}, {|c| oCom:Execute(DemoTable(c))})
   oCom:Execute("CREATE TABLE VXUSUARIOS (OPE_NUMERO CHAR(10) PRIMARY KEY, OPE_NOMBRE CHAR(40), OPE_ENCRIP TINYINT DEFAULT 0)")
   oCom:Execute("INSERT INTO VXUSUARIOS VALUES ('007', 'Ana Ruiz', 0)")
   oCom:Execute("INSERT INTO cfgdb.VXTABLAS VALUES ('0030', 'VXUSUARIOS', '<', '01', 'OPE_NUMERO', 'Usuarios', 'Usuario', 0)")
   oVx:cUsuario := "007"
   oVx:cTitular := "Distribuciones Ebro"
   oVx:cIpLocal := "10.1.2.3"
   oVx:cIdMemo := "MEMO-1"

   oKit := KmrKit()
   oKit:Execute("DROP DATABASE IF EXISTS vxsoporte")
   oKit:CreateDB("vxsoporte")
   oKit:Execute("USE vxsoporte")
   oSrv := TMSDataBase():New(oKit, "vxsoporte", .T.)
   AEval({"VXREGSOPORTE", "VXFILESMAIN", "VXFILES"}, {|c| oKit:Execute(DemoTable(c))})
   // The server numbers the tickets of every installation.
   CHECK(oKit:Execute("ALTER TABLE vxregsoporte DROP PRIMARY KEY, MODIFY RSP_AUTOID INT NOT NULL AUTO_INCREMENT PRIMARY KEY"), "the server's ticket table")
   // Attachment 1 is there with a page, attachment 2 without one: the next free number is 3.
   oKit:Execute("INSERT INTO vxfilesmain (FIM_NUMERO, FIM_IP) VALUES (1, 'otro'), (2, 'otro')")
   oKit:Execute("INSERT INTO vxfiles VALUES (1, 1, 'de otro')")

   InstallFile("SUPPORTURL=127.0.0.1" + Chr(13) + Chr(10) + "SUPPORTLOGIN=" + KmrValue("user") + Chr(13) + Chr(10) + ;
               "SUPPORTPASSWORD=" + KmrValue("password") + Chr(13) + Chr(10) + "SUPPORTPORT=" + KmrValue("port") + Chr(13) + Chr(10) + ;
               "SUPPORTDATABASE=vxsoporte" + Chr(13) + Chr(10) + "TAXID=J-12345678" + Chr(13) + Chr(10) + ;
               "LICENSE=L-77" + Chr(13) + Chr(10) + "CUSTOMER=C-9" + Chr(13) + Chr(10))

   // Nothing unsent: a ticket sent before and a draft.
   oCom:Execute("INSERT INTO VXREGSOPORTE (RSP_NUMERO, RSP_ASUNTO, RSP_ENVIAD, RSP_AUTOID) VALUES ('00000001', 'enviado', 1, 99)")
   oCom:Execute("INSERT INTO VXREGSOPORTE (RSP_NUMERO, RSP_ASUNTO, RSP_ESTADO) VALUES ('00000002', 'borrador', 'D')")
   VXCLOSEMYSQL()
   CHECK(VXREGSOPSERVER(), "nothing to send is true")
   CHECK(Empty(oVx:aMySql), "... and connects nowhere")
   CHECKEQ(oSrv:QueryAdata("SELECT COUNT(*) FROM vxregsoporte"), {{0}}, "... and the server has no ticket")

   // A ticket with a file and a rich text, and one without attachments.
   oCom:Execute("INSERT INTO VXREGSOPORTE (RSP_NUMERO, RSP_ASUNTO, RSP_FILMAI, RSP_RTFMAI, RSP_RIF) VALUES ('00000003', 'no imprime', 5, 6, 'local')")
   oCom:Execute("INSERT INTO VXREGSOPORTE (RSP_NUMERO, RSP_ASUNTO) VALUES ('00000004', 'sin anexos')")
   oCom:Execute("INSERT INTO VXFILESMAIN (FIM_NUMERO, FIM_NOMBRE) VALUES (5, 'error.txt'), (6, 'nota.rtf')")
   oCom:Execute("INSERT INTO VXFILES VALUES (5, 2, 'segunda'), (5, 1, 'primera'), (6, 1, '{\\rtf1 nota}')")
   CHECK(VXREGSOPSERVER(), "two tickets sent")
   aRows := Trimmed(oSrv:QueryAdata("SELECT RSP_NUMERO, RSP_ASUNTO, RSP_FILMAI, RSP_ZIPMAI, RSP_RTFMAI, RSP_RIF, RSP_USUARI, RSP_CODUSU, " + ;
                       "RSP_TITULA, RSP_NUMLIC, RSP_CODCLI, RSP_ENVIAD FROM vxregsoporte ORDER BY RSP_NUMERO"))
   CHECKEQ(aRows, {{"00000003", "no imprime", 3, 0, 4, "J-12345678", "Ana Ruiz", "007", "Distribuciones Ebro", "L-77", "C-9", 0}, ;
                   {"00000004", "sin anexos", 0, 0, 0, "J-12345678", "Ana Ruiz", "007", "Distribuciones Ebro", "L-77", "C-9", 0}}, ;
           "each ticket once, stamped, its attachments under new numbers past the used ones")
   CHECKEQ(Trimmed(oSrv:QueryAdata("SELECT FIM_NUMERO, FIM_IP, FIM_ID FROM vxfilesmain WHERE FIM_NUMERO > 2 ORDER BY 1")), ;
           {{3, "10.1.2.3", "MEMO-1"}, {4, "10.1.2.3", "MEMO-1"}}, "the attachments' headers")
   CHECKEQ(oSrv:QueryAdata("SELECT FIL_NUMMAI, FIL_PAGE, FIL_MEMO FROM vxfiles WHERE FIL_NUMMAI > 1 ORDER BY 1, 2"), ;
           {{3, 1, "primera" + Chr(10)}, {3, 2, "segunda" + Chr(10)}, {4, 1, "{\rtf1 nota}" + Chr(10)}}, ;
           "their pages, in order (a memo reaches the server ending in a line feed)")
   CHECKEQ(LocalRows(oLoc), {{"00000001", 1, 99}, {"00000002", 0, 0}, ;
                             {"00000003", 1, ServerId(oSrv, "00000003")}, {"00000004", 1, ServerId(oSrv, "00000004")}}, ;
           "the local tickets marked sent with the server's numbers; the draft untouched")
   CHECK(VXREGSOPSERVER(), "sending again")
   CHECKEQ(oSrv:QueryAdata("SELECT COUNT(*) FROM vxregsoporte"), {{2}}, "... sends nothing twice")

   // lNoStamp keeps the local identification.
   oCom:Execute("INSERT INTO VXREGSOPORTE (RSP_NUMERO, RSP_ASUNTO, RSP_RIF, RSP_CODCLI) VALUES ('00000005', 'propio', 'V-1', 'X')")
   CHECK(VXREGSOPSERVER(.T.), "sent without the stamp")
   CHECKEQ(Trimmed(oSrv:QueryAdata("SELECT RSP_RIF, RSP_CODCLI, RSP_USUARI FROM vxregsoporte WHERE RSP_NUMERO = '00000005'")), ;
           {{"V-1", "X", ""}}, "... as the local row has it")

   // The server refuses a ticket: it stays unsent, and its attachment does not stay behind.
   oKit:Execute("CREATE TRIGGER rechazo BEFORE INSERT ON vxregsoporte FOR EACH ROW " + ;
                "IF NEW.RSP_ASUNTO = 'rechazar' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'rechazado'; END IF")
   oCom:Execute("INSERT INTO VXREGSOPORTE (RSP_NUMERO, RSP_ASUNTO, RSP_ZIPMAI) VALUES ('00000006', 'rechazar', 7)")
   oCom:Execute("INSERT INTO VXFILESMAIN (FIM_NUMERO) VALUES (7)")
   oCom:Execute("INSERT INTO VXFILES VALUES (7, 1, 'zip')")
   CHECK(!VXREGSOPSERVER(), "a refused ticket makes the sending false")
   CHECKEQ(LocalRows(oLoc, "00000006"), {{"00000006", 0, 0}}, "... and it stays unsent")
   CHECKEQ(oSrv:QueryAdata("SELECT COUNT(*) FROM vxregsoporte WHERE RSP_NUMERO = '00000006'"), {{0}}, "... not on the server")
   CHECKEQ(oSrv:QueryAdata("SELECT COUNT(*) FROM vxfilesmain WHERE FIM_NUMERO > 4"), {{0}}, "... nor its attachment")
   CHECKEQ(oSrv:QueryAdata("SELECT COUNT(*) FROM vxfiles WHERE FIL_NUMMAI > 4"), {{0}}, "... nor its pages")
   oKit:Execute("DROP TRIGGER rechazo")
   CHECK(VXREGSOPSERVER(), "once the server takes it")
   CHECKEQ(oSrv:QueryAdata("SELECT RSP_ZIPMAI FROM vxregsoporte WHERE RSP_NUMERO = '00000006'"), {{5}}, "... it goes, once")
   CHECKEQ(LocalRows(oLoc, "00000006"), {{"00000006", 1, ServerId(oSrv, "00000006")}}, "... and is marked sent")

   // The local mark is refused: the ticket is taken back off the server, so that the next
   // sending does not put it there twice.
   oCom:Execute("CREATE TRIGGER sin_marca BEFORE UPDATE ON VXREGSOPORTE FOR EACH ROW " + ;
                "IF NEW.RSP_ENVIAD = 1 AND NEW.RSP_ASUNTO = 'sin marca' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'sin marca'; END IF")
   oCom:Execute("INSERT INTO VXREGSOPORTE (RSP_NUMERO, RSP_ASUNTO, RSP_FILMAI) VALUES ('00000009', 'sin marca', 8)")
   oCom:Execute("INSERT INTO VXFILESMAIN (FIM_NUMERO) VALUES (8)")
   oCom:Execute("INSERT INTO VXFILES VALUES (8, 1, 'anexo')")
   CHECK(!VXREGSOPSERVER(), "a ticket that cannot be marked sent makes the sending false")
   CHECKEQ(LocalRows(oLoc, "00000009"), {{"00000009", 0, 0}}, "... it stays unsent")
   CHECKEQ(oSrv:QueryAdata("SELECT COUNT(*) FROM vxregsoporte WHERE RSP_NUMERO = '00000009'"), {{0}}, "... and is not on the server")
   CHECKEQ(oSrv:QueryAdata("SELECT COUNT(*) FROM vxfiles WHERE FIL_MEMO LIKE 'anexo%'"), {{0}}, "... nor its attachment")
   oCom:Execute("DROP TRIGGER sin_marca")
   CHECK(VXREGSOPSERVER(), "once it can be marked")
   CHECKEQ(oSrv:QueryAdata("SELECT COUNT(*) FROM vxregsoporte WHERE RSP_NUMERO = '00000009'"), {{1}}, "... it is on the server once")
   CHECKEQ(LocalRows(oLoc, "00000009"), {{"00000009", 1, ServerId(oSrv, "00000009")}}, "... and marked sent")

   // A server that numbers each customer's tickets apart: the highest number of the table is
   // another customer's, the ticket's own is the one its insert got.
   CHECK(oKit:Execute("ALTER TABLE vxregsoporte ENGINE=Aria, DROP PRIMARY KEY, ADD PRIMARY KEY (RSP_RIF, RSP_AUTOID)"), "numbered by customer")
   oKit:Execute("INSERT INTO vxregsoporte (RSP_NUMERO, RSP_RIF, RSP_AUTOID) VALUES ('99999999', 'OTRO', 500)")
   oCom:Execute("INSERT INTO VXREGSOPORTE (RSP_NUMERO, RSP_ASUNTO) VALUES ('00000007', 'propio numero')")
   CHECK(VXREGSOPSERVER(), "sent")
   CHECK(ServerId(oSrv, "00000007") < 500, "the server gave it its own number")
   CHECKEQ(LocalRows(oLoc, "00000007"), {{"00000007", 1, ServerId(oSrv, "00000007")}}, "... which it keeps, not the highest")

   // An unset support login is not replaced by the company's.
   oCom:Execute("INSERT INTO VXREGSOPORTE (RSP_NUMERO, RSP_ASUNTO) VALUES ('00000008', 'sin clave')")
   InstallFile("SUPPORTURL=127.0.0.1" + Chr(13) + Chr(10) + "SUPPORTDATABASE=vxsoporte" + Chr(13) + Chr(10))
   VXCLOSEMYSQL()
   BOXANSWER(1)
   CHECK(!VXREGSOPSERVER(), "without the support login nothing is sent")
   CHECK("estan incompletos, Reemplace VX\INSTALL.INI" $ LASTBOX()[1], "... and the message says so: " + LASTBOX()[1])
   CHECK(Empty(oVx:aMySql), "... and nobody was asked")

   VXCLOSEMYSQL()
   oKit:End()
   oCom:End()
RETURN

// The company server's administrator connection.
FUNCTION CompanyKit()
   LOCAL oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "", Val(ServerValue("port")))
RETURN oKit

// The demo's creation text of one of its tables.
FUNCTION DemoTable(cName)
   LOCAL cSql := MemoRead(GetEnv("INCLUDE") + "/../TABLAS/vxdata.sql"), nAt
   nAt := At("CREATE TABLE " + cName + " (", cSql)
   cSql := SubStr(cSql, nAt)
RETURN Left(cSql, At(";", cSql) - 1)

FUNCTION ServerId(oSrv, cNumero)
RETURN oSrv:QueryAdata("SELECT RSP_AUTOID FROM vxregsoporte WHERE RSP_NUMERO = '" + cNumero + "'")[1][1]

FUNCTION LocalRows(oLoc, cNumero)
RETURN Trimmed(oLoc:QueryAdata("SELECT RSP_NUMERO, RSP_ENVIAD, RSP_AUTOID FROM VXREGSOPORTE" + ;
                               IIf(cNumero == NIL, "", " WHERE RSP_NUMERO = '" + cNumero + "'") + " ORDER BY RSP_NUMERO"))

// Rows with their text cells trimmed.
FUNCTION Trimmed(aRows)
   AEval(aRows, {|aRow| AEval(aRow, {|x, n| IIf(ValType(x) == "C", aRow[n] := AllTrim(x), NIL)})})
RETURN aRows

#include "service_common.ch"
