// The user's access maps: table rights by column, forbidden menu keys, field rights by mode, and
// the scripts the maps come from.
#include "cases.ch"

#define CRLF Chr(13) + Chr(10)

FUNCTION Main()
   LOCAL aRow
   AEval({"SCRIPT", "VXXBASE", "TEMP"}, {|c| MakeDir(c)})

   // A table that no map names is open to every use.
   oVx:aMapaTab := {}
   AEval({"ISTABINC", "ISTABCON", "ISTABMOD", "ISTABELI", "ISTABPRN", "ISTABAUD", "ISTABQRY", "ISTABMNU"}, ;
      {|c| CHECKEQ(&(c + "('CLIENTES')"), .T., c + " of an unmapped table")})

   // Each right reads its own column; the table is found whatever its case or blanks.
   aRow := {"CLIENTES", .T., .F., .T., .F., .T., .F., .T., .F.}
   oVx:aMapaTab := {{"PRODUCTOS", .F., .F., .F., .F., .F., .F., .F., .F.}, aRow}
   CHECKEQ(ISTABINC("clientes "), .T., "include is column 2")
   CHECKEQ(ISTABINC("CLIENTES", 3), .F., "ISTABINC reads the column given")
   CHECKEQ({ISTABCON("Clientes"), ISTABMOD("CLIENTES"), ISTABELI("CLIENTES"), ISTABPRN("CLIENTES"), ;
            ISTABAUD("CLIENTES"), ISTABQRY("CLIENTES"), ISTABMNU("CLIENTES")}, ;
           {.F., .T., .F., .T., .F., .T., .F.}, "the named rights read columns 3 to 9")
   CHECKEQ(ISTABINC("PRODUCTOS"), .F., "a second table keeps its own row")

   // Setting writes the row the map holds, and answers the value.
   CHECKEQ(SETTABELI("CLIENTES", .T.), .T., "SETTABELI answers the value")
   CHECKEQ(aRow[5], .T., "... written into the map's own row")
   CHECKEQ(SETTABMOD("CLIENTES"), .F., "the value defaults to false")
   CHECKEQ(ISTABMOD("CLIENTES"), .F., "... and is read back")
   SETTABINC("CLIENTES", .F.)
   SETTABINC("CLIENTES", .T., 9)
   CHECKEQ({aRow[2], aRow[9]}, {.F., .T.}, "SETTABINC writes column 2 or the column given")
   CHECKEQ(SETTABCON("VENTAS", .F.), .F., "a table without a row answers the value")
   CHECKEQ(ISTABCON("VENTAS"), .T., "... and gets no row")

   // Menu keys listed as forbidden.
   oVx:aMapaMnu := {"01F010", "01T020"}
   CHECKEQ({ISMAPAMNU("01F010"), ISMAPAMNU("01T020"), ISMAPAMNU("01F011")}, {.F., .F., .T.}, "forbidden menu keys")

   // Field rights by mode: {table, field, denied in mode 1, 2, 3}.
   oVx:aMapaCampos := {{"VXUSUARIOS", "OPE_CLAVE", .T., .T., .T.}, {"CLIENTES", "CLI_LIMITE", .F., .F., .T.}}
   CHECKEQ(ACCESSFIELD32("VXUSUARIOS", "OPE_CLAVE", 1), .F., "denied in mode 1")
   CHECKEQ(ACCESSFIELD32("CLIENTES", "CLI_LIMITE", 1), .T., "allowed in mode 1")
   CHECKEQ(ACCESSFIELD32("clientes", "cli_limite", 3), .F., "denied in mode 3, whatever the case")
   CHECKEQ(ACCESSFIELD32("CLIENTES", "CLI_NOMBRE", 3), .T., "a field the map does not name")
   CHECKEQ({ACCESSFIELD32("CLIENTES", "CLI_NOMBRE", 0), ACCESSFIELD32("CLIENTES", "CLI_NOMBRE", 2)}, {.F., .F.}, "modes 0 and 2 are closed")
   CHECKEQ(ACCESSFIELD32("VXUSUARIOS", "OPE_CLAVE", 4), .T., "modes above 3 are open")
   CHECKEQ(ACCESSFIELD32(12, "OPE_CLAVE", 1), .F., "a table that is not text")
   CHECKEQ(ACCESSFIELD32(), .T., "the defaults: VXUSUARIOS, OPE_NOMBRE, mode 3")
   oVx:aMapaCampos := {{"VXUSUARIOS", "OPE_NOMBRE", .F., .F., .T.}}
   CHECKEQ({ACCESSFIELD32(), ACCESSFIELD()}, {.F., .F.}, "ACCESSFIELD gives what ACCESSFIELD32 gives")
   CHECKEQ(ACCESSFIELD("O'Brien", "A'B", 1), .T., "quotes in names are data")

   // The maps come from scripts of the installation.
   Source("LEEMAPAS", "FUNCTION Main()" + CRLF + ;
      "   oVx:aMapaTab := {{'FACTURAS', .F., .T., .T., .T., .T., .T., .T., .T.}}" + CRLF + ;
      "RETURN .T.")
   CHECKEQ(LEEMAPAS(), .T., "LEEMAPAS runs its script")
   CHECKEQ(ISTABINC("FACTURAS"), .F., "... which fills the map")
   Source("VXGETLEVELTABLE", "FUNCTION Main(cTable)" + CRLF + ;
      "   IF cTable == 'CLIENTES'" + CRLF + ;
      "      RETURN {{'CLI_NOMBRE', 'ALTO'}, {'CLI_LIMITE', 'BAJO'}}" + CRLF + ;
      "   ENDIF" + CRLF + ;
      "RETURN {}")
   CHECKEQ(LEVELFIELD("CLIENTES", "cli_limite"), "BAJO", "LEVELFIELD reads the field's entry")
   CHECKEQ(LEVELFIELD("CLIENTES", "CLI_CODIGO"), "", "... empty for a field without one")
   CHECKEQ(LEVELFIELD(), "", "... and for a table without a list")
   Source("VERAUDMNU", "FUNCTION Main(cKey)" + CRLF + "RETURN 'audit ' + cKey")
   CHECKEQ(VERAUDMNU("01F010"), "audit 01F010", "VERAUDMNU hands its key to its script")
   Source("VXPCLOGCREA", "FUNCTION Main(x)" + CRLF + "RETURN x * 2")
   CHECKEQ(PCLOG(21), 42, "PCLOG hands its argument to VXPCLOGCREA")
RETURN NIL

STATIC FUNCTION Source(cName, cText)
   SHUTDOWNSCR(cName)
   FErase("VXXBASE\" + cName + ".ZXB")
RETURN MEMOWRIT("SCRIPT\" + cName + ".SCR", cText)
