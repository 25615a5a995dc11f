// The registry kept in a file of its own (BRIVANT_REGISTRY names the case's), media types from
// the system's table, the DBF drivers' data-source entries in the user's odbc.ini (the case's),
// and hexadecimal address parts.

PROCEDURE Main()
   LOCAL cCrLf := Chr(13) + Chr(10), nType := 0, xData := "", nSize := 0, cOdbc := GetEnv("ODBCINI"), aEntry, cIni, aRoto, aCase, n

   // Values as a registry export writes them: a text, a number and a key's default value.
   MemoWrit("registry.ini", "[HKEY_CURRENT_USER\Software\Brivant]" + cCrLf + ;
            '"Ruta"="C:\\Brivant \"demo\""' + cCrLf + '"Puerto"=dword:00000cea' + cCrLf + '@="por defecto"' + cCrLf + ;
            "[HKEY_LOCAL_MACHINE\Software\Brivant]" + cCrLf + '"Ruta"="otra"' + cCrLf)
   CHECK(!Empty(MemoRead("registry.ini")) .AND. MemoRead(GetEnv("BRIVANT_REGISTRY")) == MemoRead("registry.ini"), "the case has a registry of its own")
   CHECKEQ(REGQRYVALUEEX(0x80000001, "Software\Brivant\Ruta", 0, @nType, @xData, @nSize), 0, "a text value")
   CHECKEQ({nType, xData, nSize}, {1, 'C:\Brivant "demo"', 18}, "... its type, text and size")
   CHECKEQ(REGQRYVALUEEX(0x80000001, "SOFTWARE\BRIVANT\PUERTO", 0, @nType, @xData, @nSize), 0, "a number, found in any letter case")
   CHECKEQ({nType, xData, nSize}, {4, 3306, 4}, "... its type, value and size")
   // nSize is the room given, and comes back as the size: 0 asks no room.
   nSize := 0
   REGQRYVALUEEX(0x80000001, "Software\Brivant\", 0, @nType, @xData, @nSize)
   CHECKEQ(xData, "por defecto", "the key's default value")
   REGQRYVALUEEX(0x80000002, "Software\Brivant\Ruta", 0, @nType, @xData, @nSize)
   CHECKEQ(xData, "otra", "each root is its own")
   nSize := 4
   CHECKEQ(REGQRYVALUEEX(0x80000001, "Software\Brivant\Ruta", 0, @nType, @xData, @nSize), 234, "a value larger than the room given")
   CHECKEQ(nSize, 18, "... tells the room it needs")
   CHECKEQ(REGQRYVALUEEX(0x80000001, "Software\Brivant\Nada", 0, @nType, @xData, @nSize), 2, "a value that is not there")
   CHECKEQ(REGQRYVALUEEX(12345, "Ruta", 0, @nType, @xData, @nSize), 6, "a handle that is no root")

   // Deleting: the value goes, the rest of the file stays as it read.
   CHECKEQ(REGDELETEVALUEA(0x80000001, "Software\Brivant\Puerto"), 0, "REGDELETEVALUEA")
   CHECKEQ(REGQRYVALUEEX(0x80000001, "Software\Brivant\Puerto", 0, @nType, @xData, @nSize), 2, "... the value is gone")
   CHECKEQ(REGDELETEVALUEA(0x80000001, "Software\Brivant\Puerto"), 2, "... and cannot go twice")
   REGQRYVALUEEX(0x80000001, "Software\Brivant\Ruta", 0, @nType, @xData, @nSize)
   CHECKEQ(xData, 'C:\Brivant "demo"', "... the other values stay")
   CHECK('"Ruta"="C:\\Brivant \"demo\""' $ MemoRead("registry.ini"), "... written back as they were")

   // MIMEEXT: the system's media types; none known is octet-stream.
   AEval({{"pdf", "application/pdf"}, {"PNG", "image/png"}, {"html", "text/html"}, {"zzqx", "application/octet-stream"}, ;
          {"", "application/octet-stream"}}, {|a| CHECKEQ(MIMEEXT(a[1]), a[2], "MIMEEXT(" + a[1] + ")")})

   // IP_HEXTODEC: letters in either case.
   AEval({{"1a", 26}, {"1A", 26}, {"ff", 255}, {"C0A80001", 3232235521}, {"0", 0}}, ;
         {|a| CHECKEQ(IP_HEXTODEC(a[1]), a[2], "IP_HEXTODEC(" + a[1] + ")")})

   // Data-source entries of the DBF drivers, in the user's odbc.ini, with their 32-bit lines.
   // An entry made again keeps the keys it had and the driver does not write.
   MemoWrit("libadsodbc.so", "")
   WRITEPPROSTRING("ADSDEMO", "Comentario", "de antes", cOdbc)
   WRITEPPROSTRING("ADSDEMO", "Database", "VIEJA", cOdbc)
   aEntry := {"ADSDEMO", NIL, NIL, "C:\DATOS", "EMPRESA", "libadsodbc.so", "Datos DBF", NIL, "Driver DBF"}
   CHECK(ADSCREATEDSN(aEntry), "ADSCREATEDSN")
   CHECKEQ(GETPVPROFSTRING("ADSDEMO", "Comentario", "", cOdbc), "de antes", "... keeps the other keys of the entry")
   AEval({{"Database", "EMPRESA"}, {"DataDirectory", "C:\DATOS\EMPRESA"}, {"DefaultType", "FoxPro"}, {"Driver", "libadsodbc.so"}, ;
          {"Description", "Datos DBF"}, {"TrimTrailingSpaces", "False"}, {"Driver32", "libadsodbc.so"}}, ;
         {|a| CHECKEQ(GETPVPROFSTRING("ADSDEMO", a[1], "", cOdbc), a[2], "ADSDEMO " + a[1])})
   CHECKEQ(GETPVPROFSTRING("ODBC Data Sources", "ADSDEMO", "", cOdbc), "Driver DBF", "... listed among the data sources")
   CHECKEQ(GETPVPROFSTRING("ODBC 32 bit Data Sources", "ADSDEMO", "", cOdbc), "Driver DBF", "... and the 32-bit ones")
   aEntry[1] := "FOXDEMO"
   aEntry[9] := "Driver FoxPro"
   CHECK(FOXCREATEDSN(aEntry), "FOXCREATEDSN")
   AEval({{"SourceDB", "EMPRESA"}, {"SourceType", "DBF"}, {"Exclusive", "No"}, {"Driver", "libadsodbc.so"}}, ;
         {|a| CHECKEQ(GETPVPROFSTRING("FOXDEMO", a[1], "", cOdbc), a[2], "FOXDEMO " + a[1])})
   CHECKEQ(GETPVPROFSTRING("ADSDEMO", "Database", "", cOdbc), "EMPRESA", "the other entry stays")
   CHECK(PUTODBCINI_("OTRA", "libotra.so", "Otro driver") .AND. GETPVPROFSTRING("OTRA", "Driver32", "", cOdbc) == "libotra.so", "PUTODBCINI_")

   // A driver that is not here, or a name or value that would break the file, writes nothing.
   cIni := MemoRead(cOdbc)
   aEntry[1] := "SINDRIVER"
   aEntry[6] := "libnoexiste.so"
   aEntry[9] := "No instalado"
   BOXANSWER(1)
   CHECK(!FOXCREATEDSN(aEntry) .AND. "Driver ODBC no Instalado" $ LASTBOX()[1], "a driver that is not installed is refused")
   aEntry[1] := "MAL]" + cCrLf + "[ADSDEMO"
   aEntry[6] := "libadsodbc.so"
   CHECK(!ADSCREATEDSN(aEntry) .AND. !PUTODBCINI_("MAL" + Chr(10) + "X", "a", "b"), "a name that would break the file is refused")
   // A line break in any value the entry writes: data path, database, driver file, description, driver name.
   aEntry[1] := "ROTO"
   aEntry[9] := "Driver DBF"
   aCase := {{4, "ADS"}, {5, "FOX"}, {6, "FOX"}, {7, "ADS"}, {9, "FOX"}}
   FOR n := 1 TO Len(aCase)
      aRoto := AClone(aEntry)
      aRoto[aCase[n][1]] += iif(n % 2 == 0, Chr(10), cCrLf) + "[ROTO]" + cCrLf + "Driver=libotra.so"
      CHECK(!iif(aCase[n][2] == "ADS", ADSCREATEDSN(aRoto), FOXCREATEDSN(aRoto)), ;
            aCase[n][2] + "CREATEDSN refuses a line break in value " + LTrim(Str(aCase[n][1])))
   NEXT
   CHECK(!PUTODBCINI_("ROTO", "libadsodbc.so" + cCrLf + "Driver=libotra.so", "b") .AND. !PUTODBCINI_("ROTO", "a", "b" + Chr(10) + "[ROTO]"), "... and in the lines PUTODBCINI_ writes")
   CHECKEQ(MemoRead(cOdbc), cIni, "... and the file is as it was")
RETURN

#include "system_common.ch"
