// Two workstations draw invoice 12 at the same moment. The other one, a process of its own on a
// connection of its own, takes the invoices' named lock as a first line's save does, and writes
// invoice 12 and its line a moment later; this one's first line meanwhile waits for the lock,
// then finds 12 written, draws 13 and writes its header and line under it. While this one's
// first line writes, the lock is its own, and the commit gives it back.
#define LOCKNAME "'brivant.empdb.facturas'"

FUNCTION Main()
   LOCAL oFrame
   OpenInvoices()
   WriteInvoiceScript()
   // The audit of the first line, written inside its transaction, notes who holds the lock then.
   WriteScript("AUDITORIA", {"FUNCTION Main(cCode, lOther, cTable, xKey, u5, oObj, u7, u8, cPrimary, u10, cSeal)", ;
      "   LOCAL oLock", ;
      "   IF cCode == 'DINC' .AND. AllTrim(cTable) == 'FACTURAS_LIN'", ;
      "      oLock := OPENTABLE(" + Chr(34) + "SELECT IS_USED_LOCK(" + LOCKNAME + ") = CONNECTION_ID() FROM facturas LIMIT 1" + Chr(34) + ", .T.)", ;
      "      AAdd(oVx:aLocks, oLock:aDataFill[1][1])", ;
      "      oLock:End()", ;
      "   ENDIF", ;
      "   AAdd(oVx:aAudit, {cCode, cTable, xKey, ValType(cSeal)})", "RETURN .T."})
   oVx:aLocks := {}
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oFac, oGrid, nWait := 0, nStart
   oFac := EJECUTAR("FACTURA")
   PUMP()
   oGrid := oFac:aGrids[1]
   Press(oFac, 73)
   CHECKEQ({oFac:nOption, oFac:FAC_NUMERO}, {1, 12}, "this workstation draws number 12")

   // The other workstation: it drew 12 too, holds the lock, and writes its invoice a second later.
   PeerWorkstation("SELECT GET_LOCK(" + LOCKNAME + ", 30); SELECT SLEEP(1); " + ;
                    "INSERT INTO empdb.facturas VALUES (12, '2026-12-09', 'C002', 9); " + ;
                    "INSERT INTO empdb.facturas_lin VALUES (12, 1, 'P03', 90, 0.10, 9); " + ;
                    "SELECT RELEASE_LOCK(" + LOCKNAME + ")")
   DO WHILE ServerRows("SELECT IS_USED_LOCK(" + LOCKNAME + ") IS NOT NULL FROM facturas LIMIT 1")[1] == "0" .AND. nWait++ < 100
      ServerRows("SELECT SLEEP(0.05) FROM facturas LIMIT 1")
   ENDDO
   CHECKEQ(ServerRows("SELECT IS_FREE_LOCK(" + LOCKNAME + ") FROM facturas LIMIT 1"), {"0"}, "the other workstation holds the lock")

   oFac:FAC_CODCLI := "C001  "
   nStart := Seconds()
   TypeLine(oGrid, "P01", "4")
   CHECK(Seconds() - nStart >= 0.5, "the first line's save waited for the other workstation")
   CHECKEQ(ServerRows("SELECT fac_numero, fac_codcli, fac_total FROM facturas WHERE fac_numero>=12 ORDER BY 1"), ;
           {"12|C002|9.00", "13|C001|0.00"}, "the other's invoice is 12, this one's header is written under 13")
   CHECKEQ({ServerLines(12), ServerLines(13)}, {{"1|P03|90.00|9.00"}, {"1|P01|4.00|2.00"}}, "... each with its own line")
   CHECKEQ({oFac:FAC_NUMERO, oFac:cWhere, oGrid:LIN_NUMERO}, {13, "FAC_NUMERO=13", 13}, "the document is invoice 13")
   CHECKEQ(oVx:aLocks, {1}, "the lock was this workstation's while its first line wrote")
   CHECKEQ(ServerRows("SELECT IS_FREE_LOCK(" + LOCKNAME + ") FROM facturas LIMIT 1"), {"1"}, "and the commit gave it back")

   // The second line of the same document takes no lock.
   TypeLine(oGrid, "P02", "2")
   CHECKEQ(ServerLines(13), {"1|P01|4.00|2.00", "2|P02|2.00|0.50"}, "line 2 follows")
   CHECKEQ(oVx:aLocks, {1, 0}, "... without the lock")
   oFac:End()
   oFrame:End()
RETURN NIL

// The statements run in the background by a client process of its own, as the company's user
// over the loopback, with the password read from the server's folder.
FUNCTION PeerWorkstation(cSql)
   MemoWrit("other.sh", 'MYSQL_PWD="$(cat "$BRIVANT_SERVER/password")" mariadb --no-defaults -h 127.0.0.1 ' + ;
            '-P "$(cat "$BRIVANT_SERVER/port")" -u brivant empdb -e ' + Chr(34) + cSql + Chr(34) + ;
            ' >other.out 2>&1 &' + Chr(10))
RETURN HB_RUN("sh other.sh")

#include "invoice_document.ch"
#include "invoices.ch"
#include "../../forms/cases/common.ch"
