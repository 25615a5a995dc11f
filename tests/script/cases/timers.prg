// Timers as scripts reach them: the switches and the tick. Registering needs the kit's timer:
// without the kit it is the script error of a missing function and registers nothing.
FUNCTION Main()
   LOCAL nCode := 0, oErr

   CHECKEQ(SetTimerOff(), .T., "SETTIMEROFF answers .T.")
   CHECKEQ(oVx:lRunTimer, .F., "and suspends the actions")
   CHECKEQ(SetTimerOn(), .T., "SETTIMERON answers .T.")
   CHECKEQ(oVx:lRunTimer, .T., "and resumes them")
   CHECKEQ(RunTimer(), .T., "a tick with no timers")
   BEGIN SEQUENCE
      VxSetTimer({|| NIL}, "RELOJ", 5)
   RECOVER USING oErr
      nCode := oErr:GenCode
   END SEQUENCE
   CHECKEQ(nCode, 12, "no kit timer: a missing function")
   CHECKEQ(oVx:oTimer, NIL, "no timer is kept")
   CHECK(oVx:aTimers == NIL .OR. Len(oVx:aTimers) == 0, "and nothing registered")
   SetTimerOff()
   CHECKEQ({VxKillTimer("RELOJ"), oVx:lRunTimer}, {.T., .T.}, "removing a name not listed resumes the actions")
RETURN NIL
