// GETINI: the first line that holds the key, its value after "=", defaults and their types.
FUNCTION Main()
   LOCAL cFile := GetEnv("TEMP") + "\brivant_getini_" + LTrim(Str(Seconds() * 100, 10, 0)) + ".ini"
   LOCAL cCR := Chr(13), cLF := Chr(10)

   MemoWrit(cFile, "TRACERSQL=S" + cCR + cLF + ;
                   "tracer  =  no  " + cCR + cLF + ;
                   "TRACER=.T." + cCR + cLF + ;
                   "  LEADING=1" + cCR + cLF + ;
                   "NOEQUALS" + cCR + cLF + ;
                   "LOGICO=maybe" + cCR + ;
                   "NUMERO=1.234,56" + cLF + cCR + ;
                   "LARGO=" + Replicate("a", 250) + cCR + cLF + ;
                   "VACIA=" + cCR + cLF)

   // A key ends at a blank, "=" or the line's end: TRACER is not the line of TRACERSQL
   CHECKEQ(GetIni(cFile, "TRACER"), "no", "the key's own line, any case, blanks trimmed")
   CHECKEQ(GetIni(cFile, "TRACER", .T.), .F., "NO read with a logical default")
   CHECKEQ(GetIni(cFile, "TRACERSQL", .T.), .T., "S read with a logical default")
   CHECKEQ(GetIni(cFile, "TRACERSQL", .F.), "S", "an empty default converts nothing")
   CHECKEQ(GetIni(cFile, "TRACE"), "", "a shorter key matches no line")
   CHECKEQ(GetIni(cFile, "LEADING"), "", "a leading blank stops the line from matching")
   CHECKEQ(GetIni(cFile, "NOEQUALS"), "NOEQUALS", "a line without = is its own value")
   CHECKEQ(GetIni(cFile, "LOGICO", .T.), "maybe", "a text that is no logical stays text")
   CHECKEQ(GetIni(cFile, "NUMERO", 1), 1234.56, "a number default converts, decimal comma")
   CHECKEQ(GetIni(cFile, "NUMERO"), "1.234,56", "a lone CR ends a line and LF is ignored")
   CHECKEQ(Len(GetIni(cFile, "LARGO")), 200, "values are cut at 200 characters")
   CHECKEQ(GetIni(cFile, "VACIA", "x"), "x", "an empty value takes the default")
   CHECKEQ(GetIni(cFile, "FALTA", .F.), .F., "a missing key with .F. gives the logical")
   CHECKEQ(GetIni(cFile, "FALTA"), "", "a missing key without default gives an empty text")
   CHECKEQ(GetIni(cFile, "FALTA", 0), "", "an empty default that is no logical is not returned")
   FErase(cFile)
   CHECKEQ(GetIni(cFile, "TRACER", .T.), .T., "a missing file gives the default")
   CHECKEQ(GetIni(cFile, "TRACER"), "", "and an empty text without one")
RETURN NIL
