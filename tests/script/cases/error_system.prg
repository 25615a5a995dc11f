// The error system as scripts reach it: the one-line message, value descriptions, and what the
// handler does by the switches of oVx. Without a display its stop box goes to standard error.
FUNCTION Main()
   LOCAL oErr, xGot, aCase

   aCase := {{2, "BASE", 1003, "La variable no existe", "", "NADA", 0, "Error BASE/1003  La variable no existe: NADA"}, ;
             {1, "", 0, "", "", "", 0, "Warning ???/???"}, ;
             {2, "DBFCDX", 1001, "Error de apertura", "CLIENTES.DBF", "DBUSEAREA", 32, ;
              "(DOS Error 32) DBFCDX/1001  Error de apertura: CLIENTES.DBF"}}
   AEval(aCase, {|a| CHECKEQ(ErrorMessage(MakeError(a)), a[8], a[8])})

   CHECKEQ(CGetInfo("ab "), '"ab "', "a text in quotes")
   CHECKEQ(CGetInfo({1, 2}), "Len:    2", "an array's length")
   CHECKEQ(CGetInfo(oVx), "Class: TPUBLIC", "an object's class")
   CHECKEQ(CGetInfo(NIL), "NIL", "NIL")
   CHECKEQ(CGetInfo(.T.), ".T.", "a logical")
   CHECKEQ(ErrorCgi(), .F., "server mode answers .F.")

   xGot := "none"
   BEGIN SEQUENCE
      DoBreak()
      xGot := "went on"
   RECOVER USING xGot
   END SEQUENCE
   CHECKEQ(xGot, NIL, "DOBREAK breaks to the recovery region")

   // Division by zero yields 0; a busy file takes its default
   CHECKEQ(ErrorDialog(MakeError({2, "BASE", 1340, "", "", "/", 0, ""}, 5)), 0, "zero division")
   oErr := MakeError({2, "DBFCDX", 1001, "", "X.DBF", "", 32, ""}, 21)
   oErr:CanDefault := .T.
   CHECKEQ(ErrorDialog(oErr), .F., "a busy file takes its default")

   // lCallar breaks silently; the handler can be entered again afterwards, and the timer switch
   // is back as it was
   oVx:lCallar := .T.
   oVx:lRunTimer := .T.
   CHECKEQ(Broken(MakeError(aCase[1], 14)), "Error BASE/1003  La variable no existe: NADA", "a silent break")
   CHECKEQ(oVx:cMsgError, "Error BASE/1003  La variable no existe: NADA", "the message is kept")
   CHECK(" BROKEN(" $ oVx:cMsgError2, "with the calls that led to it")
   CHECKEQ(Broken(MakeError(aCase[1], 14)), "Error BASE/1003  La variable no existe: NADA", "and again")
   oVx:lCallar := .F.
   CHECKEQ(Broken(MakeError(aCase[3], 21)), "(DOS Error 32) DBFCDX/1001  Error de apertura: CLIENTES.DBF", ;
           "the default shows the stop box and breaks")
   CHECKEQ(oVx:lRunTimer, .T., "the timers run again after the box")
   CHECKEQ(oVx:cVxSys, "ReZuz32", "the title's default")
   oVx:lCgi := .T.
   CHECKEQ(ErrorDialog(MakeError(aCase[1], 14)), .F., "server mode")
   oVx:lCgi := .F.
RETURN NIL

FUNCTION MakeError(a, nGen)
   LOCAL o := Error()
   o:Severity := a[1]
   o:SubSystem := a[2]
   o:SubCode := a[3]
   o:Description := a[4]
   o:FileName := a[5]
   o:Operation := a[6]
   o:OsCode := a[7]
   IF nGen != NIL
      o:GenCode := nGen
   ENDIF
RETURN o

// The message of the error the handler broke with, or "no break".
FUNCTION Broken(oError)
   LOCAL xCaught := "no break"
   BEGIN SEQUENCE
      ErrorDialog(oError)
   RECOVER USING xCaught
      xCaught := ErrorMessage(xCaught)
   END SEQUENCE
RETURN xCaught
