// INSTALLSERV: the conditions of the server's download, whose Instalar opens the page that the
// installation names and Cerrar nothing; and the local server work that has no form here (the
// drivers' copy, the service start files, the service, a server copied to the drive), each of
// which tells the user that it is unavailable and fails, while a remote address asks for none.
#define ALT 4

FUNCTION Main()
   LOCAL aShown := {}, aCases, a, n, lGot

   PUMP()
   oVx:cMySqlDownload := "https://descargas.example/servidor"
   oVx:cMySqlService := "MariaDB"
   LATER({|| aShown := Look(), KEY(Asc("I"), ALT)}, 150)
   CHECK(INSTALLSERV(), "INSTALLSERV answers true")
   CHECKEQ({aShown[1], aShown[2], aShown[3], aShown[4]}, {"Instalar MySql-Server", .T., .T., .T.}, "its title, the conditions and the two buttons")
   CHECKEQ(OPENED(), {"https://descargas.example/servidor"}, "Instalar opens the page of the setting")
   CHECK(!ISWINDOW(aShown[5]), "and closes the dialog")
   LATER({|| KEY(Asc("C"), ALT)}, 150)
   CHECK(INSTALLSERV(), "closed, it answers true too")
   CHECKEQ(Len(OPENED()), 1, "and Cerrar opens nothing")

   // {call, boxes shown, words of the last one}: a refused connection is reported by itself; what
   // has no form here says so.
   aCases := {{{|| MYCOPYDLL()}, 1, "copia de los controladores ODBC no está disponible"}, ;
              {{|| MYSQLRUN("localhost")}, 1, "inicio del servicio MariaDB no está disponible"}, ;
              {{|| MYSQLRUN("10.1.2.3")}, 0, ""}, ;
              {{|| MYSQLSERVER("LOCALHOST")}, 1, "servidor local no está disponible"}, ;
              {{|| CHKSERVER("127.0.0.1", "nadie", "nada", 1)}, 1, "No hay conexion con 127.0.0.1"}, ;
              {{|| MemoWrit("mysqlrunini.bat", "net start"), CHKSERVER("127.0.0.1", "nadie", "nada", 1)}, 2, "proceso por lotes no está disponible"}, ;
              {{|| FErase("mysqlrunini.bat"), MakeDir("MYSQL"), MemoWrit("MYSQL\MYSQLSTART.BAT", "net start"), ;
                   CHKSERVER("127.0.0.1", "nadie", "nada", 1)}, 2, "proceso por lotes no está disponible"}}
   FOR n := 1 TO Len(aCases)
      a := aCases[n]
      AEval(Array(a[2]), {|| BOXANSWER(1)})
      lGot := Eval(a[1])
      CHECKEQ({lGot, a[2] == 0 .OR. a[3] $ LASTBOX()[1]}, {.F., .T.}, "case " + LTrim(Str(n)) + ": fails, " + ;
              IIf(a[2] == 0, "quietly", "saying " + a[3]))
   NEXT
RETURN NIL

// The open dialog: its title, whether it shows the conditions and its two buttons, and its handle.
STATIC FUNCTION Look()
   LOCAL hDlg := ACTIVEWINDOW(), aChildren := CHILDREN(hDlg), lTerms := .F., n
   FOR n := 1 TO Len(aChildren)
      lTerms := lTerms .OR. "condiciones de licencia" $ aChildren[n][2]
   NEXT
RETURN {WINDOWTEXT(hDlg), lTerms, ChildWithText(hDlg, "Instalar") != 0, ChildWithText(hDlg, "Cerrar") != 0, hDlg}

#include "server_cases.ch"
