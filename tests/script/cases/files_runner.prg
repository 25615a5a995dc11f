// Running scripts by name in a folder of their own: nested calls with references and a failure,
// hand-written and damaged stored forms, a source that no longer compiles, refused names,
// requested functions, the cache and the modules under the .HRB name.
#include "cases.ch"
#include "stored_script.ch"

FUNCTION Main()
   LOCAL x := 1, y := "", e, cOld, aRow, n, oScr
   AEval({"SCRIPT", "VXXBASE", "TEMP", "INCLUDE", "VXSTD", "vxxhrb"}, {|c| MakeDir(c)})
   oVx:cPathInc := "INCLUDE"

   // A calls B calls A, by reference, with a failing statement in the inner A.
   Source("CALLA", "FUNCTION Main(n, c)" + CRLF + ;
      "   PRIVATE cPrivA := 'a'" + CRLF + ;
      "   c += 'A' + VP('SCRPROGRAM')" + CRLF + ;
      "   IF n < 3" + CRLF + ;
      "      n++" + CRLF + ;
      "      CHECKEQ(EJECUTAR('CALLB', @n, @c), .T., 'the inner B')" + CRLF + ;
      "   ELSE" + CRLF + ;
      "      n := n / 'x'" + CRLF + ;
      "   ENDIF" + CRLF + ;
      "   c += '<' + oVx:cScript" + CRLF + ;
      "RETURN .T.")
   Source("CALLB", "FUNCTION Main(n, c)" + CRLF + ;
      "   c += 'B'" + CRLF + ;
      "   n++" + CRLF + ;
      "   CHECKEQ(EJECUTAR('CALLA', @n, @c), .F., 'the inner A failed')" + CRLF + ;
      "   CHECKEQ(Type('cPrivA'), 'C', 'the outer A private is seen')" + CRLF + ;
      "RETURN .T.")
   VP("SCRPROGRAM", "OUTER")
   oVx:cScript := "OUTER"
   CHECKEQ(EJECUTAR("CALLA", @x, @y), .F., "a failure anywhere in A gives false")
   CHECKEQ(x, 3, "references reach every level")
   CHECKEQ(y, "ACALLABACALLA<CALLA<CALLA", "the rest runs after the failure, names restored at each level")
   CHECKEQ(Type("cPrivA"), "U", "the privates are gone")
   CHECKEQ(VP("SCRPROGRAM"), "OUTER", "the running-script name is restored")
   CHECKEQ(oVx:cScript, "OUTER", "oVx:cScript is restored")
   CHECKEQ(VP("lScrRun"), .F., "no script runs")
   CHECK("Error" $ oVx:cScriptErr .OR. "Atention" $ oVx:cScriptErr, "the error text is kept")

   // A requested function runs once; the next call runs the first one again.
   Source("TWO", "FUNCTION First()" + CRLF + "RETURN 1" + CRLF + "FUNCTION Second(a)" + CRLF + "RETURN a * 2")
   CHECKEQ(RUNFUNC("TWO", "SECOND", 21), 42, "RUNFUNC runs the function named")
   CHECKEQ(EJECUTAR("TWO"), 1, "the next EJECUTAR runs the first function")
   CHECKEQ(RUNFUNC("TWO", "NONE"), .F., "a missing function gives false")
   CHECK("no encontrada" $ oVx:cScriptErr, "... and its message")
   CHECKEQ(EJECUTAR("  two  "), 1, "a name with blanks runs the trimmed name")
   CHECK(VXSCRIPTRUN("TWO") > 0, "the script is cached")
   CHECKEQ(GETSCRIPT("TWO"):cProgram, "TWO", "GETSCRIPT of a cached name")
   CHECKEQ(LOADSCRIPT("CALLB"):cProgram, "CALLB", "LOADSCRIPT of a cached name")
   CHECK(SHUTDOWNSCR("TWO") .AND. VXSCRIPTRUN("TWO") == 0, "SHUTDOWNSCR removes it")
   CHECK(!SHUTDOWNSCR("TWO"), "... once")
   CHECKEQ(LOADSCRIPT("TWO"):cProgram, "TWO", "LOADSCRIPT of an uncached name loads that script")
   CHECK(VXSCRIPTRUN("TWO") > 0, "... into the cache")
   GETSCRIPT("TWO")
   CHECKEQ(GETSCRIPT():cProgram, "TWO", "GETSCRIPT of a name makes it current")

   // Names that would leave the script folders are refused.
   AEval({"..\TWO", "A\B", "A/B", "C:X", ""}, ;
      {|c| CHECKEQ(EJECUTAR(c), .F., "refused: " + c), CHECK("Nombre de Programa" $ oVx:cScriptErr, "why: " + c)})

   // A script that is nowhere is a run-time error; nothing is fetched without a host.
   e := NIL
   BEGIN SEQUENCE
      EJECUTAR("NOWHERE")
   RECOVER USING e
   END SEQUENCE
   CHECKEQ(ValType(e), "O", "a missing script raises")
   CHECKEQ(e:Description, "Programa NOWHERE no Existe", "... saying which")
   CHECKEQ(VP("SCRPROGRAM"), "OUTER", "... and the names are restored")
   CHECK("NOWHERE" $ oVx:cScriptErr, "... and oVx:cScriptErr tells of it")
   MEMOWRIT("SECRET.ZXB", "FUNCTION MAIN" + Chr(1) + CRLF + "  2" + Chr(1) + "'outside'" + CRLF)
   CHECK(LOADSCRIPT("..\SECRET") == NIL .AND. "Nombre de Programa" $ oVx:cScriptErr, "LOADSCRIPT refuses a path")
   CHECK(GETRUNSCRIP("..\SECRET") == NIL, "GETRUNSCRIP refuses a path")
   CHECK(Empty(XCOMPILA("..\SECRET"):aFunctions), "XCOMPILA refuses a path as a name")
   CHECKEQ(COMPILA("NOSUCHSCR"), .F., "COMPILA of a script that is nowhere is no success")

   // A hand-written text form loads: script-level variable, parameters, IF and a loop.
   MEMOWRIT("VXXBASE\HAND.ZXB", "PUBLIC nBase := 10" + CRLF + ;
      "FUNCTION MAIN" + Chr(1) + "a, b := 5" + CRLF + ;
      " 17" + Chr(1) + "i, n := 0" + CRLF + ;
      " 10" + Chr(1) + "i := 1 TO a" + CRLF + ;
      "  1" + Chr(1) + "n := n + b" + CRLF + ;
      " 11" + Chr(1) + CRLF + ;
      "  4" + Chr(1) + "n > 100" + CRLF + ;
      "  2" + Chr(1) + "-1" + CRLF + ;
      " 14" + Chr(1) + CRLF + ;
      "  2" + Chr(1) + "n + nBase" + CRLF)
   CHECKEQ(EJECUTAR("HAND", 3), 25, "a hand-written text form")
   CHECKEQ(EJECUTAR("HAND", 30), -1, "... its IF")

   // SavePCode and LoadPCode give the same functions and codes back.
   aRow := RoundTrip()
   CHECKEQ(aRow[1], aRow[2], "saved, loaded and saved again: the same text form")
   CHECKEQ(aRow[3], ROUNDTRIP_RESULT, "the loaded script runs alike")

   // A damaged compressed form is rebuilt from the source.
   Source("DAMAGED", "FUNCTION Main()" + CRLF + "RETURN 'rebuilt'")
   CHECKEQ(EJECUTAR("DAMAGED"), "rebuilt", "first run")
   CTOZXBX("VXXBASE\DAMAGED.ZXB")
   MEMOWRIT("VXXBASE\DAMAGED.zxbx", "not a zlib stream" + "x")
   SHUTDOWNSCR("DAMAGED")
   CHECKEQ(EJECUTAR("DAMAGED"), "rebuilt", "a damaged compressed form is rebuilt from the source")
   CHECK(!File("VXXBASE\DAMAGED.zxbx"), "... and no longer shadows the text form")
   CHECK("rebuilt" $ MemoRead("VXXBASE\DAMAGED.ZXB"), "... which was written again")

   // A source with a syntax error leaves the stored forms as they were.
   Source("BROKEN", "FUNCTION Main()" + CRLF + "RETURN 'good'")
   CHECKEQ(EJECUTAR("BROKEN"), "good", "the good version")
   CTOZXBX("VXXBASE\BROKEN.ZXB")
   cOld := MemoRead("VXXBASE\BROKEN.ZXB")
   MEMOWRIT("SCRIPT\BROKEN.SCR", "FUNCTION Main()" + CRLF + "RETURN 'bad' +" + CRLF)
   oScr := COMPILA_SCR("BROKEN")
   CHECK(ValType(oScr) == "O" .AND. oScr:cProgram == "BROKEN", "the broken source does not compile, its script is answered")
   CHECK(!Empty(oScr:cError) .AND. oScr:cError == oVx:cScriptErr, "... and says why")
   CHECK("no Existe" $ COMPILA_SCR("NOSUCH"):cError .AND. !File("VXXBASE\NOSUCH.ZXB"), "a script without a source says so")
   CHECKEQ(MemoRead("VXXBASE\BROKEN.ZXB"), cOld, "the text form is intact")
   CHECK(File("VXXBASE\BROKEN.zxbx"), "the compressed form is intact")
   SHUTDOWNSCR("BROKEN")
   CHECKEQ(EJECUTAR("BROKEN"), "good", "the stored form still runs")
   MEMOWRIT("SCRIPT\NEVER.SCR", "FUNCTION Main()" + CRLF + "RETURN 'bad' +" + CRLF)
   oVx:cScriptErr := ""
   CHECKEQ(EJECUTAR("NEVER"), .F., "a source that never compiled gives false, not an error")
   CHECK(!Empty(oVx:cScriptErr) .AND. !("no Existe" $ oVx:cScriptErr), "... and says why")

   // Only a compressed form, damaged: rebuilt from the source and run on the first call.
   Source("ONLYX", "FUNCTION Main()" + CRLF + "RETURN 'fresh'")
   CHECKEQ(EJECUTAR("ONLYX"), "fresh", "first run of ONLYX")
   SHUTDOWNSCR("ONLYX")
   FErase("VXXBASE\ONLYX.ZXB")
   MEMOWRIT("VXXBASE\ONLYX.zxbx", "not a zlib stream" + "x")
   CHECKEQ(EJECUTAR("ONLYX"), "fresh", "a damaged compressed form alone is rebuilt and runs at once")

   // In development mode a run-time error in the working copy still gives false.
   MakeDir("MYSCRIPT")
   MEMOWRIT("MYSCRIPT\DEV.prg", "FUNCTION Main()" + CRLF + "LOCAL x := 1 + 'a'" + CRLF + "RETURN 'devran'")
   oVx:lInterprete := .T.
   oVx:cScriptErr := ""
   CHECKEQ(EJECUTAR("DEV"), .F., "a failing working copy gives false")
   CHECK(!Empty(oVx:cScriptErr), "... and says why")
   oVx:lInterprete := .F.

   // A module under the .HRB name in our text form publishes its functions; other content is not
   // run and the other forms are tried.
   MEMOWRIT("vxxhrb\MODX.HRB", "FUNCTION VXX_MODX" + Chr(1) + "a, b, c" + CRLF + ;
      "  2" + Chr(1) + "{a, b, PCount()}" + CRLF)
   CHECKEQ(EJECUTAR("MODX", 1, 2)[1], 1, "the module's function runs")
   CHECKEQ(VXX_MODX(7)[1], 7, "... and is published")
   CHECK(VXXHRBLOAD("vxxhrb\MODX.HRB") > 0, "loaded once, by name")
   MEMOWRIT("vxxhrb\ODD.HRB", Chr(192) + "HRB" + Chr(2) + Chr(0))
   Source("ODD", "FUNCTION Main()" + CRLF + "RETURN 'script'")
   CHECKEQ(EJECUTAR("ODD"), "script", "an unsupported module falls back to the script")
   e := NIL
   BEGIN SEQUENCE
      n := VXXHRBLOAD("vxxhrb\NOTHERE.HRB")
   RECOVER USING e
   END SEQUENCE
   CHECK(e == NIL .AND. n == 0, "a missing module is 0, its alert going to standard error without a display")

   // A function requested for a module is read and cleared all the same.
   CHECKEQ(RUNFUNC("MODX", "ELSEWHERE", 5)[1], 5, "the module runs")
   CHECKEQ(VP("SCRRUNFUNCTION"), NIL, "... and the request is cleared")
   CHECKEQ(EJECUTAR("TWO"), 1, "the next script runs its first function")

   // With a host set, a missing form is asked of VXDIRAPLDOWN, which never fetches itself and
   // never runs from within itself.
   oVx:cUrl_ := "updates.invalid"
   CHECKEQ(GETFILEPPO("VXDIRAPLDOWN"), "VXXBASE\VXDIRAPLDOWN.ZXB", "no download of the downloader")
   Source("VXDIRAPLDOWN", "FUNCTION Main(cFile, cFolder)" + CRLF + ;
      "   nDownCalls++" + CRLF + ;
      "   cDownFile := cFile" + CRLF + ;
      "   GETFILEPPO('THIRD')" + CRLF + ;
      "RETURN .F.")
   PUBLIC nDownCalls := 0, cDownFile := ""
   CHECKEQ(GETFILEPPO("SECOND"), "VXXBASE\SECOND.ZXB", "a missing script")
   CHECKEQ(nDownCalls, 1, "asked once, not again from within")
   CHECKEQ(cDownFile, "SECOND.ZXBx", "for its compressed form")
   oVx:cUrl_ := NIL
   GETFILEPPO("FOURTH")
   CHECKEQ(nDownCalls, 1, "without a host nothing is asked")
   ScriptTable()
   Incompatible()
   Dropped()
   StandIn()
RETURN NIL

// A hook that the installation lacks is looked for again once a folder that would hold it changed:
// one dropped in while the program runs is found on its next call.
STATIC FUNCTION Dropped()
   LOCAL nStart := HB_MILLISECONDS()
   PUBLIC nLost := 0, cLost := ""
   // Folders changed a moment ago are looked in each time; these settle first.
   DO WHILE HB_MILLISECONDS() - nStart < 300
   ENDDO
   CHECK(Empty(XCOMPILA("PERDIDO1"):aFunctions) .AND. Empty(XCOMPILA("PERDIDO2"):aFunctions), "no hook, nothing found")
   MEMOWRIT("SCRIPT\SCRNOTFOUND.SCR", "FUNCTION Main(cFile)" + CRLF + "   nLost++" + CRLF + "   cLost := cFile" + CRLF + "RETURN .F.")
   XCOMPILA("PERDIDO3")
   CHECKEQ({nLost, cLost}, {1, "SCRIPT\PERDIDO3.SCR"}, "the hook dropped into its folder runs on the next call")
   nStart := HB_MILLISECONDS()
   DO WHILE HB_MILLISECONDS() - nStart < 300
   ENDDO
   SHUTDOWNSCR("SCRNOTFOUND")
   FErase("VXXBASE\SCRNOTFOUND.ZXB")
   FErase("SCRIPT\SCRNOTFOUND.SCR")
   XCOMPILA("PERDIDO4")
   CHECKEQ(nLost, 1, "... and once it is gone, no more")
RETURN NIL

// A missing script's stand-in says its name, but the name is no part of its program: one that
// closes the quotes adds no statement.
STATIC FUNCTION StandIn()
   LOCAL o, nStart
   PUBLIC nInjected := 0
   oVx:lServerDown := .T.
   MEMOWRIT("SCRIPT\SCRNOTFOUND.SCR", "FUNCTION Main(cFile)" + CRLF + "RETURN .F.")
   nStart := HB_MILLISECONDS()
   DO WHILE HB_MILLISECONDS() - nStart < 300
   ENDDO
   o := XCOMPILA('NADA"), nInjected := 1, ("', NIL, "VXXBASE\NADA.ZXB")
   CHECKEQ(Len(o:aFunctions), 1, "the stand-in has its one procedure")
   o:Run("MAIN")
   CHECKEQ(nInjected, 0, "and runs nothing the name wrote")
   SHUTDOWNSCR("SCRNOTFOUND")
   FErase("VXXBASE\SCRNOTFOUND.ZXB")
   FErase("SCRIPT\SCRNOTFOUND.SCR")
RETURN NIL

// The script table belongs to the data layer: each reading and writing names its statement, and
// without that layer it is the error of a function not found, never a silent success.
STATIC FUNCTION ScriptTable()
   LOCAL aCase, n, e, cConfig := oVx:cDsnConfig
   oVx:cDsnConfig := "vxconfig"
   oVx:cIp := "servidor"
   MEMOWRIT("SCRIPT\HALLADO.SCR", "FUNCTION Main()" + CRLF + "RETURN 'hallado'")
   // {table asked for, program, call that fails, its arguments}
   aCase := {{NIL, "ENTABLA", "SQLGET", {"VXPROGRA", "PRG_TEXTO", "PRG_CODIGO='ENTABLA'"}}, ;
             {"VXMYPROGRA", "ENTABLA", "SQLGET", {"VXMYPROGRA", "PRG_TEXTO", "PRG_CODIGO='ENTABLA'"}}, ;
             {"CLIENTES; DROP", "ENTABLA", "SQLGET", {"VXPROGRA", "PRG_TEXTO", "PRG_CODIGO='ENTABLA'"}}, ;
             {NIL, "HALLADO", "SQLEJECUTAR", {"UNLOCK TABLES", "."}}}
   FOR n := 1 TO Len(aCase)
      oVx:cVxProgra := aCase[n][1]
      oVx:lScrAppend := aCase[n][2] == "HALLADO"
      e := NIL
      BEGIN SEQUENCE
         GETFILEPPO(aCase[n][2])
      RECOVER USING e
      END SEQUENCE
      CHECK(ValType(e) == "O" .AND. e:GenCode == 12, "without the data layer: " + aCase[n][3] + " " + Str(n, 1))
      IF ValType(e) == "O"
         CHECKEQ({e:Operation, e:Args}, {aCase[n][3], aCase[n][4]}, "... the call it would make " + Str(n, 1))
      ENDIF
   NEXT
   oVx:lScrAppend := .F.
   oVx:cIp := NIL
   oVx:cVxProgra := NIL
   oVx:cDsnConfig := cConfig
   CHECKEQ(EJECUTAR("HALLADO"), "hallado", "without a server the source on disk runs")
RETURN NIL

// A compressed form that cannot be read and has no source is fetched from the update server,
// inside the message that says why; without the fetch that is a clean error too.
STATIC FUNCTION Incompatible()
   LOCAL e
   MEMOWRIT("VXXBASE\VIEJO.zxbx", "no es zlib" + "x")
   oVx:cUrl_ := "updates.invalid"
   BEGIN SEQUENCE
      EJECUTAR("VIEJO")
   RECOVER USING e
   END SEQUENCE
   oVx:cUrl_ := NIL
   CHECK(ValType(e) == "O" .AND. e:GenCode == 12, "the fetch is the update server's")
   IF ValType(e) == "O"
      CHECKEQ({e:Operation, e:Args[1]}, {"VXAPTGET", "VXXBASE\VIEJO.zxbx"}, "... asked for the compressed form")
   ENDIF
RETURN NIL

STATIC FUNCTION Source(cName, cText)
   SHUTDOWNSCR(cName)
   FErase("VXXBASE\" + cName + ".ZXB")
RETURN MEMOWRIT("SCRIPT\" + cName + ".SCR", cText)

STATIC FUNCTION RoundTrip()
   LOCAL o := TScript():New(ROUNDTRIP_SOURCE()), o2, cFirst
   MEMOWRIT("INCLUDE\rt.ch", ROUNDTRIP_INCLUDE())
   o:lPreprocess := .T.
   o:cClpFlags := "/iINCLUDE"
   o:Compile()
   cFirst := o:SavePCode()
   o2 := TScript():New()
   o2:LoadPCode(cFirst)
RETURN {cFirst, o2:SavePCode(), o2:Run("MAIN")}
