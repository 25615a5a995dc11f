// Processes and services through stand-ins of the service and login managers (the case's own,
// first on PATH): names reach them as arguments of their own and line breaks never; a process of
// our own is ended by its exact name only; the vendors' libraries tell that they do not load.

PROCEDURE Main()
   LOCAL cCrLf := Chr(13) + Chr(10), nPid, cCalls, aCase, n

   CHECK(GCP() > 0 .AND. File("/proc/" + LTrim(Str(GCP())) + "/status"), "GCP is this process")

   // The running services: the manager's list, which MySql.run keeps, is searched by name.
   MemoWrit("services.running", "mariadb.service" + Chr(10) + "cron.service" + Chr(10))
   MemoWrit("Mysql.Bat", "NET START > MySql.run")
   AEval({{"mariadb", .T.}, {"  MariaDB ", .T.}, {"CRON", .T.}, {"apache2", .F.}, {"", .F.}}, ;
         {|a| CHECKEQ(ISSERVICERUN(a[1]), a[2], "ISSERVICERUN(" + a[1] + ")")})
   CHECK("MARIADB.SERVICE" $ Upper(MemoRead("MySql.run")) .AND. !File("Mysql.Bat"), "the list is kept in MySql.run, and no command file")
   ToolCalls()

   // Starting: a service that starts runs; one that cannot start does not.
   CHECK(SERVICERUN("apache2") .AND. ISSERVICERUN("apache2"), "SERVICERUN starts a stopped service")
   CHECK("systemctl [start] [--no-ask-password] [--] [apache2]" $ ToolCalls(), "... by an argument vector")
   CHECK(SERVICERUN("mariadb") .AND. !("[start]" $ ToolCalls()), "a running service is not started again")
   CHECK(!SERVICERUN("averiado"), "one that fails to start does not run")
   CHECK("systemctl [start] [--no-ask-password] [--] [averiado]" $ ToolCalls(), "... though it was asked to start")

   // Stopping: .F. once it stopped, .T. while it still runs, .F. for one that was not running.
   CHECK(!SERVICESTOP("apache2") .AND. !ISSERVICERUN("apache2"), "SERVICESTOP of a service that stops")
   MemoWrit("services.running", MemoRead("services.running") + "terco.service" + Chr(10))
   CHECK(SERVICESTOP("terco"), "... of one that goes on running")
   ToolCalls()
   CHECK(!SERVICESTOP("apache2") .AND. !("[stop]" $ ToolCalls()), "... of one not running asks nothing")

   // A "NET " text is a command: it runs, answers .F., and its name stays one argument.
   CHECK(!ISSERVICERUN("NET START mi servicio"), "a NET command answers .F.")
   CHECK("[start] [--no-ask-password] [--] [mi servicio]" $ ToolCalls(), "... and starts that service")
   ISSERVICERUN("NET STOP cron")
   CHECK("[stop] [--no-ask-password] [--] [cron]" $ ToolCalls() .AND. !ISSERVICERUN("cron"), "NET STOP stops it")

   // A line break in a name never reaches the manager.
   AEval({"apache2" + cCrLf + "poweroff", "nuevo" + Chr(10), "nuevo" + Chr(13) + "x"}, {|c| SERVICERUN(c), ;
          cCalls := ToolCalls(), CHECK(!("[start]" $ cCalls) .AND. !("poweroff" $ cCalls), "SERVICERUN refuses a name with a line break: " + cCalls)})
   AEval({"NET START x" + Chr(10) + "y", "NET STOP cron" + cCrLf + "poweroff"}, {|c| ISSERVICERUN(c), ;
          cCalls := ToolCalls(), CHECK(!("[st" $ cCalls) .AND. !("poweroff" $ cCalls), "... and so does a NET command: " + cCalls)})

   // APAGAR asks the managers to log off, power off or restart (stand-ins here, which do nothing).
   aCase := {{0, "loginctl [terminate-user] [--]"}, {1, "systemctl [poweroff]"}, {8 + 4, "systemctl [poweroff]"}, {2, "systemctl [reboot]"}}
   FOR n := 1 TO Len(aCase)
      CHECKEQ(APAGAR(aCase[n][1], 0), 1, "APAGAR(" + LTrim(Str(aCase[n][1])) + ") is taken")
      CHECK(aCase[n][2] $ ToolCalls(), "... as " + aCase[n][2])
   NEXT

   // A process of our own, the calculator's stand-in, named Calculadora: the name must match exactly.
   // Only a window titled just so counts as the calculator's.
   MemoWrit("windows.open", "4194311 Calculadora de sueldos" + Chr(10) + "4194312 Mi Calc" + Chr(10))
   ToolCalls()
   CHECK(CALCULADORA() == NIL .AND. WaitFor({|| File("calculadora.pid")}), "CALCULADORA starts the desktop's calculator")
   cCalls := ToolCalls()
   CHECK("xdotool [search] [--name]" $ cCalls .AND. !("[window" $ cCalls) .AND. "gnome-calculator" $ cCalls, "... when no window is the calculator's: " + cCalls)
   nPid := Val(MemoRead("calculadora.pid"))
   CHECK(Running(nPid), "... which runs")
   CHECK(!KILLPROCESSBYNAME("calculadora") .AND. Running(nPid), "KILLPROCESSBYNAME in another letter case ends nothing")
   CHECK(KILLPROCESSBYNAME("Calculadora") .AND. WaitFor({|| !Running(nPid)}), "... by its exact name it ends it")
   CHECK(!KILLPROCESSBYNAME("Calculadora"), "... and there is none left")

   // A calculator's window already open (in any letter case) is restored and brought to the top, and no other starts.
   AEval({"Calculadora", "calculator", "CALC"}, {|c| MemoWrit("windows.open", "4194311 Calculadora de sueldos" + Chr(10) + "4194312 " + c + Chr(10) + "4194313 Calc" + Chr(10)), ;
          ToolCalls(), CALCULADORA(), cCalls := ToolCalls(), ;
          CHECK("xdotool [windowmap] [4194312]" $ cCalls .AND. "xdotool [windowraise] [4194312]" $ cCalls .AND. "xdotool [windowactivate] [4194312]" $ cCalls .AND. ;
                !("4194311" $ cCalls) .AND. !("4194313" $ cCalls) .AND. !("gnome-calculator" $ cCalls), "CALCULADORA raises the window " + c + ": " + cCalls)})
   FErase("windows.open")

   // The vendors' libraries: the load alert, and NIL.
   BOXANSWER(1)
   CHECK(RSPROCESS(GCP(), 1) == NIL .AND. LASTBOX()[1] == "Error code: 126 loading KERNEL32.DLL", "RSPROCESS: " + LASTBOX()[1])
   oVx:xDllTef := "tarjeta.dll"
   BOXANSWER(1)
   CHECK(LECARTAO(1, 2, 3, 4, 5, 6, 7) == NIL .AND. LASTBOX()[1] == "Error code: 126 loading tarjeta.dll", "LECARTAO: " + LASTBOX()[1])
RETURN

// Whether the process still runs its program (an ended one waiting to be reaped has none).
FUNCTION Running(nPid)
RETURN HB_RUN('sh -c "readlink /proc/' + LTrim(Str(nPid)) + '/exe > /dev/null"') == 0

#include "system_common.ch"
