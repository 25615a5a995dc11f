// Translation, named values, the call stack and the message boxes that show nothing. The boxes
// themselves are the kit's: without it, showing one is the script error of a missing function.
FUNCTION Main()
   LOCAL oErr, nCode := 0

   // MI: Spanish as written; other languages from BIN\<language>\TRANSLATOR.TXT
   CHECKEQ(MI("Hola", 121), "Hola", "Spanish when the language is not set")
   oVx:cLanguage := "ESPAÑOL"
   CHECKEQ(MI("Hola", 121), "Hola", "any language that begins with ESP is Spanish")
   oVx:cLanguage := "ENG"
   CHECKEQ(MI("No hay Definición de Dsn en ODBC.INI", 121), "No DSN definition in ODBC.INI", "the first line of the number")
   CHECKEQ(MI("Sin texto", 122), "Sin texto [VXWIN/122]", "a line without a text field is no translation")
   CHECKEQ(MI("Falta", 999), "Falta [VXWIN/999]", "a missing number is marked with module and number")
   CHECKEQ(MI("Falta", 999, "FRM"), "Falta [FRM/999]", "with the module asked for")
   CHECKEQ(MI("Cero"), "Cero", "number 0 is never looked up")
   CHECKEQ(MI(), "Advertencia", "the default text")
   CHECKEQ(Len(oVx:aTranslBin), 3, "the table holds the lines with a text")
   oVx:cLanguage := "FRA"
   CHECKEQ(MI("x", 127), "Processing", "the table is loaded once")

   // VP: exact names, insertion order, NIL for CHR(0)
   CHECKEQ(VP("oVentana"), NIL, "a name never set")
   CHECKEQ(VP("oVentana", 5), NIL, "setting a listed name answers NIL")
   CHECKEQ(VP("oVentana"), 5, "and stores the value")
   CHECKEQ(VP("OVENTANA"), NIL, "names are case-sensitive")
   CHECKEQ(VP("nNuevo", 7), 7, "a new name answers its value")
   VP("oVentana", Chr(0))
   CHECKEQ(VP("oVentana"), NIL, "a text beginning with CHR(0) stands for NIL")
   VP(Chr(0))
   CHECKEQ(VP("nNuevo", 8), 8, "CHR(0) as name empties the store")

   // GETPROCE: one line per named level
   CHECK("Called from INNER(" $ Outer(), "the function asking")
   CHECK("Called from OUTER(" $ Outer(), "and its caller")
   CHECKEQ(GetProce(1), "", "no levels")

   // Boxes that show nothing answer .T. without the kit
   CHECKEQ(MensajeErr(""), .T., "an empty text")
   CHECKEQ(MensajeErr("texto", "titulo", .T.), .T., "a condition that holds")
   CHECKEQ(MensajeErr("texto", "titulo", {|| .T.}), .T., "a block that holds")
   CHECKEQ(MensajeErr("texto", "titulo", "1 == 1"), .T., "a text condition")
   CHECKEQ(MensajeInfo("texto", "titulo", .T.), .T., "an information box whose condition holds")
   CHECKEQ(Vacio("algo"), .T., "a value that is not empty")
   CHECKEQ(APrint({1, "a", .T.}, , .F.), "1 a .T. ", "the joined text without a box")
   BEGIN SEQUENCE
      MensajeErr("texto", "titulo", .F.)
   RECOVER USING oErr
      nCode := oErr:GenCode
   END SEQUENCE
   CHECKEQ(nCode, 0, "without a display a box goes to standard error")
   CHECKEQ(oVx:lRunTimer, NIL, "and the timer switch is as it was")
RETURN NIL

FUNCTION Outer()
RETURN Inner()

FUNCTION Inner()
RETURN GetProce()
