// The working date and the year the session works in.
FUNCTION FECHATRABAJO()
   MSGINFO("Fecha de trabajo: " + DToC(oVx:dFecha) + Chr(13) + Chr(10) + ;
           "Ejercicio: " + DToC(oVx:dFechaIni) + " a " + DToC(oVx:dFechaFin), "Fecha de trabajo")
RETURN .T.
