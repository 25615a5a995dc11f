// The electronic-invoice bindings over stand-in libraries of our own (made from the same table), which
// log every call they take to invoice_calls.log and answer from invoice_answers.txt: every entry
// callable by its upper-case name with its arguments converted by kind, the longest in order, handles
// kept apart, text results copied or empty for a null pointer, and how values of other types pass.

FUNCTION Main()
   LOCAL cStubs := GetEnv("BRIVANT_INVOICE_STUBS"), aRows, aRow, nRow, aBad, aArgs, cWant, cGot, x, i, h1, h2, h

   CHECK(File(cStubs + "/libEasyOne.so") .AND. File(cStubs + "/entries.txt"), "the stand-in libraries are built")
   // The shared objects that stand for EasyOne.DLL, EasyConnect.Dll and EasyConnect_mail.dll,
   // found under any letter case.
   __CopyFile(cStubs + "/libEasyOne.so", "EasyOne.so")
   __CopyFile(cStubs + "/libEasyConnect.so", "easyconnect.so")
   __CopyFile(cStubs + "/libEasyConnect_mail.so", "libEasyConnect_mail.so")

   // Every entry of the table, called with a value of its kind in each place: the library sees
   // them in order and the script gets the result by its kind.
   aRows := Entries(cStubs + "/entries.txt")
   CHECKEQ(Len(aRows), 399, "the table holds every entry")
   aBad := {}
   FOR nRow := 1 TO Len(aRows)
      aRow := aRows[nRow]
      aArgs := {}
      cWant := aRow[2]
      FOR i := 1 TO Len(aRow[4])
         DO CASE
         CASE aRow[4][i] == "S"
            AAdd(aArgs, "t" + LTrim(Str(i)))
            cWant += " s:[t" + LTrim(Str(i)) + "]"
         CASE aRow[4][i] == "H"
            AAdd(aArgs, 100 + i)
            cWant += " h:" + LTrim(Str(100 + i))
         OTHERWISE
            AAdd(aArgs, 200 + i)
            cWant += " n:" + LTrim(Str(200 + i))
         ENDCASE
      NEXT
      cGot := CallLogged(aRow[2], aArgs, @x)
      DO CASE
      CASE aRow[3] $ "HN"
         cWant += IIf(" -> h:" $ cGot, " -> h:", " -> n:") + IIf(ValType(x) == "N", LTrim(Str(x)), "?")
         IF aRow[3] == "N" .AND. " -> n:" $ cGot .AND. x != Len(aArgs)
            cWant += " (the number answered)"
         ENDIF
      CASE aRow[3] == "S"
         cWant += " -> s:null"
         IF !(ValType(x) == "C" .AND. x == "")
            cWant += " (an empty text)"
         ENDIF
      OTHERWISE
         cWant += " -> " + IIf("Free" $ aRow[2], "not live", "none")
         IF x != NIL
            cWant += " (NIL)"
         ENDIF
      ENDCASE
      IF !(cGot == cWant)
         AAdd(aBad, cGot + " <> " + cWant)
      ENDIF
   NEXT
   CHECKEQ(aBad, {}, "every entry is callable and takes its arguments by kind")

   // The longest entry takes its nineteen arguments in order; extra ones are ignored, missing ones
   // pass an empty text.
   h := EASYONE_NOMINA12_CREATE()
   aArgs := {h}
   cWant := "EasyOne_nomina12_SetReceptor h:" + LTrim(Str(h))
   FOR i := 1 TO 18
      AAdd(aArgs, "Receptor " + Chr(64 + i))
      cWant += " s:[Receptor " + Chr(64 + i) + "]"
   NEXT
   AAdd(aArgs, "sobra")
   CHECKEQ(CallLogged("EasyOne_nomina12_SetReceptor", aArgs, @x), cWant + " -> none", "the longest entry receives its arguments in order")
   cWant := "EasyOne_nomina12_SetReceptor h:" + LTrim(Str(h)) + " s:[RFC]"
   FOR i := 2 TO 18
      cWant += " s:[]"
   NEXT
   CHECKEQ(CallLogged("EasyOne_nomina12_SetReceptor", {h, "RFC"}, @x), cWant + " -> none", "... and missing texts pass empty")

   // Two Create calls give two handles; each Free frees its own.
   h1 := EASYONE_CFDI33_CREATE("config uno")
   h2 := EASYONE_CFDI33_CREATE("config dos")
   CHECK(ValType(h1) == "N" .AND. ValType(h2) == "N" .AND. h1 != h2, "two handles")
   CHECKEQ({CallLogged("EasyOne_cfdi33_Free", {h2}, @x), CallLogged("EasyOne_Config_Free", {h1}, @x), ;
            CallLogged("EasyOne_cfdi33_Free", {h1}, @x), CallLogged("EasyOne_cfdi33_Free", {h1}, @x)}, ;
           {"EasyOne_cfdi33_Free h:" + LTrim(Str(h2)) + " -> freed", ;
            "EasyOne_Config_Free h:" + LTrim(Str(h1)) + " -> not its own: EasyOne_cfdi33_", ;
            "EasyOne_cfdi33_Free h:" + LTrim(Str(h1)) + " -> freed", ;
            "EasyOne_cfdi33_Free h:" + LTrim(Str(h1)) + " -> not live"}, ;
           "each handle goes back to the library by its own Free, once")

   // Text results are copied; a null pointer gives "". Texts pass as the script's bytes.
   h := EASYONE_XMLTOPDF_CREATE()
   CHECKEQ(EASYONE_XMLTOPDF_QUERYXML(h, 1, "//Total"), "", "a null text result gives an empty text")
   MemoWrit("invoice_answers.txt", "EasyOne_XmlToPdf_QueryXml=Año 1.50" + Chr(13) + Chr(10) + ;
            "EasyOne_Execute=-5" + Chr(13) + Chr(10) + "EasyOne_XmlToPdf_GetError=" + Chr(13) + Chr(10))
   CHECKEQ({EASYONE_XMLTOPDF_QUERYXML(h, 1, "//Total"), EASYONE_XMLTOPDF_GETERROR(h), EASYONE_EXECUTE("a", "b")}, ;
           {"Año 1.50", "", -5}, "a text result is copied, an empty one is empty, a number keeps its sign")
   CHECKEQ(CallLogged("EasyOne_IsValidRfc", {"PEÑA800101XX1"}, @x), "EasyOne_IsValidRfc s:[PEÑA800101XX1] -> s:null", ;
           "a text passes as its own bytes")

   // Other values: NIL, text and objects as a number pass 0; a logical 1 or 0; a date its day
   // number, but 0 in the two numbers of Email_SetServer; fractions are cut and numbers wrap at 32
   // bits, as a handle read back must; any value that is not text passes an empty text.
   CHECKEQ({CallLogged("EasyOne_cfdi33_Free", {NIL}, @x), ;
            CallLogged("EasyOne_AddComplemento", {.T., .F.}, @x), ;
            CallLogged("EasyOne_LeeResultado", {"7", STOD("20240131")}, @x), ;
            CallLogged("Email_SetServer", {{}, "smtp.local", STOD("20240131"), .T.}, @x), ;
            CallLogged("Email_SetConfigEx", {7.9, STOD("20240131"), -7.9}, @x), ;
            CallLogged("EasyOne_ShowResultado", {4294967295, -2147483649}, @x), ;
            CallLogged("EasyOne_SetLogFile", {NIL, 12}, @x), ;
            CallLogged("EasyOne_AddAddenda", {.T., STOD("20240131")}, @x)}, ;
           {"EasyOne_cfdi33_Free h:0 -> not live", ;
            "EasyOne_AddComplemento h:1 n:0 -> none", ;
            "EasyOne_LeeResultado h:0 n:2460341 -> s:null", ;
            "Email_SetServer h:0 s:[smtp.local] n:0 n:1 -> none", ;
            "Email_SetConfigEx h:7 n:2460341 n:-7 -> none", ;
            "EasyOne_ShowResultado h:-1 n:2147483647 -> none", ;
            "EasyOne_SetLogFile h:0 s:[] -> none", ;
            "EasyOne_AddAddenda s:[] s:[] -> n:2"}, ;
           "values of other types pass as the kind asks")
RETURN NIL

// Calls an entry's function with the arguments given and answers the line its library logged.
STATIC FUNCTION CallLogged(cEntry, aArgs, xResult)
   LOCAL cList := "", i, cLog
   FOR i := 1 TO Len(aArgs)
      cList += IIf(i > 1, ",", "") + "a[" + LTrim(Str(i)) + "]"
   NEXT
   FErase("invoice_calls.log")
   xResult := Eval(&("{|a| " + Upper(cEntry) + "(" + cList + ")}"), aArgs)
   cLog := MemoRead("invoice_calls.log")
RETURN StrTran(cLog, Chr(10), "")

// The table as the stand-ins' writer lists it: {library, entry, result, {kinds}}.
STATIC FUNCTION Entries(cFile)
   LOCAL aRows := {}, aLines := hb_ATokens(MemoRead(cFile), Chr(10)), aCols, i
   FOR i := 1 TO Len(aLines)
      aCols := hb_ATokens(aLines[i], " ")
      IF Len(aCols) == 4
         AAdd(aRows, {aCols[1], aCols[2], aCols[3], IIf(aCols[4] == "-", {}, hb_ATokens(aCols[4], ","))})
      ENDIF
   NEXT
RETURN aRows

#include "service_common.ch"
