// The other workstation of the lock cases: with the table lock of another process held, it can
// neither write the table nor take its lock; with it free it does both; with only its named lock
// held (a lock taken inside a transaction) it writes but cannot take the lock. It waits a second
// at most.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL cPass := ServerValue(cFolder, "password"), cPort := ServerValue(cFolder, "port")
   LOCAL cExpect := ServerValue(cFolder, "peer_expect." + cRoad), lHeld := cExpect == "held", oCon, o

   WriteDsnFile(cFolder, .F.)
   IF cRoad == "native"
      oVx:cTypeBD := "MYSQL"
      MYSQLINI(.T.)
   ELSE
      oVx:cTypeBD := ""
      oVx:lNativo := .F.
      MemoWrit(GetEnv("ODBCINI"), MemoRead(GetEnv("ODBCINI")) + Chr(10) + "[empdb]" + Chr(10) + "Driver=MariaDB" + Chr(10) + ;
               "SERVER=127.0.0.1" + Chr(10) + "PORT=" + cPort + Chr(10) + "DATABASE=empdb" + Chr(10) + "CHARSET=latin1" + Chr(10))
      oVx:cLogin := "brivant"
   ENDIF
   oVx:cPass := cPass
   oCon := OPENODBC("<")
   IF !CHECK(ValType(oCon) == "O" .AND. oCon:lSuccess, "the peer connects")
      RETURN NIL
   ENDIF
   // Failed native statements run the installation's error script: a quiet one, found on disk.
   oVx:cDsnConfig := ""
   MakeDir("SCRIPT")
   MemoWrit("SCRIPT\SQLMSGERR.SCR", "FUNCTION Main()" + Chr(13) + Chr(10) + "RETURN NIL" + Chr(13) + Chr(10))
   oCon:Execute("SET SESSION lock_wait_timeout = 1")
   oCon:Execute("SET SESSION innodb_lock_wait_timeout = 1")
   oCon:Execute("DELETE FROM acct WHERE id = 99")
   CHECKEQ(oCon:Execute("INSERT INTO acct VALUES (99, 0)"), !lHeld, "the peer writes only when the lock is free")
   o := TTABLE():New(, "SELECT * FROM aud WHERE id = 0", oCon, , 0, "ID")
   o:cTable := "acct"
   oVx:lLock := .T.
   CHECKEQ(o:LockTable(), cExpect == "free", "and takes the lock only when it is free")
   o:UnLockTable()
   oCon:Execute("DELETE FROM acct WHERE id = 99")
RETURN NIL

#include "common.ch"
