// DBISTABLE on a connection, a name, a symbol or the table's own data source, its refusals, and
// the making of a missing table: from the dictionary's structure, else through the installation's
// structure scripts; ISFIELD calling it; the query library's older names; the functions that run
// installation scripts, with their arguments by reference, and a missing one reported.
FUNCTION Main()
   OpenCompany()
   oVx:aLog := {}
   TablePresence()
   QueryAliases()
   ScriptCalls()
RETURN NIL

FUNCTION TablePresence()
   LOCAL oEmp := OPENODBC("EMPDB"), aCase

   // The dictionary's structures, and the installation's scripts that make a table it lacks.
   WriteScript("MYLOADSTRUCT", {"FUNCTION MYLOADSTRUCT(cTable)", ;
                                "   AAdd(oVx:aLog, 'MYLOADSTRUCT:' + cTable)", ;
                                "   IF cTable == 'NUEVA'", ;
                                "      RETURN {{'NUE_CODIGO', 'C', 6, 0, ''}, {'NUE_MONTO', 'N', 10, 2, ''}}", ;
                                "   ENDIF", ;
                                "RETURN {}"})
   WriteLogger("EJMIMPDATOS", ".T.")
   WriteScript("VXCREATEFROMTXT", {"FUNCTION VXCREATEFROMTXT(cTable)", ;
                                   "   AAdd(oVx:aLog, 'VXCREATEFROMTXT:' + cTable)", ;
                                   "   IF !(Upper(cTable) $ 'NINGUNA,PERDIDA')", ;
                                   "      OPENODBC('EMPDB'):Execute('CREATE TABLE ' + cTable + ' (x_codigo CHAR(4))')", ;
                                   "   ENDIF", ;
                                   "RETURN .T."})

   AEval({{"<", "articulos", .T.}, {"<", "ARTICULOS", .T.}, {".", "articulos", .F.}, {".", "zuvevavazu", .T.}, ;
          {"-", "VXTABLAS", .T.}, {"EMPDB", "Articulos", .T.}, {oEmp, "articulos", .T.}, {NIL, "articulos", .T.}, ;
          {NIL, "ZUVEVAVAZU", .T.}, {"", "zuvevavazu", .F.}, {"<", "nueva", .F.}}, ;
         {|a, n| CHECKEQ(DBISTABLE(a[1], a[2]), a[3], "DBISTABLE case " + LSTR(n) + ": " + a[2])})
   CHECK(!DBISTABLE("<", "nueva") .AND. Empty(oVx:aLog), "without lCreate nothing is made")

   BOXANSWER(1)
   CHECK(!DBISTABLE("<", 12), "a table name that is no text")
   CHECK(Left(LASTBOX()[1], 6) == "cTable" .AND. "12 debe ser CHAR en DBISTABLE" $ LASTBOX()[2], "... says so: " + LASTBOX()[2])

   // A table in the dictionary: its structure check makes it.
   CHECK(DBISTABLE("<", "nueva", .T.) .AND. oVx:lCreateTable, "a dictionary table is made")
   CHECKEQ(oVx:aLog, {"MYLOADSTRUCT:NUEVA"}, "... from the dictionary's structure alone")
   CHECK(oEmp:File("nueva") .AND. ISFIELD("nueva", "nue_monto"), "... with its columns")
   // One the structure check cannot make: its structure file, then the installation's script.
   oVx:aLog := {}
   BOXANSWER(1)
   CHECK(DBISTABLE(NIL, "SINESTRUCT", .T.), "a dictionary table without a structure is made by the scripts")
   CHECKEQ(oVx:aLog, {"MYLOADSTRUCT:SINESTRUCT", "EJMIMPDATOS:SINESTRUCT,NIL,.T.", "VXCREATEFROMTXT:SINESTRUCT"}, ;
           "... the structure file exported first, as it is missing")
   oVx:aLog := {}
   MakeDir("STRUCT")
   MemoWrit("STRUCT\SUELTA.TXT", "x_codigo C 4")
   CHECK(DBISTABLE("<", "suelta", .T.), "a table the dictionary lacks is made from its structure file")
   CHECKEQ(oVx:aLog, {"VXCREATEFROMTXT:suelta"}, "... by the installation's script alone")
   oVx:aLog := {}
   CHECK(!DBISTABLE("<", "ninguna", .T.) .AND. !oVx:lCreateTable, "a table nobody made is still missing")

   // ISFIELD asks DBISTABLE for a table whose data source the dictionary does not know.
   oVx:aLog := {}
   CHECK(!ISFIELD("perdida", "x_codigo") .AND. AScan(oVx:aLog, "VXCREATEFROMTXT:perdida") > 0, "ISFIELD asks DBISTABLE to make it")
RETURN NIL

FUNCTION QueryAliases()
   CHECKEQ(VXSQLGETMAX("articulos", "art_codigo"), SQLGETMAX("articulos", "art_codigo"), "VXSQLGETMAX")
   CHECKEQ(VXSQLGETMAX("articulos", "art_codigo", "art_precio > 7", 1), "000007", "... with its condition and rows back")
   CHECKEQ(VXSQLINCREMENTAL("articulos", "art_codigo"), SQLINCREMENTAL("articulos", "art_codigo"), "VXSQLINCREMENTAL")
   CHECKEQ(VXSQLINCREMENTAL("articulos", "art_codigo", "", NIL, NIL, .T.), "000013", "... with all its arguments")
   CHECKEQ({VXINCREMENTAL32("000-009"), VXINCREMENTAL32("A-19", .F., 2)}, {"000-010", "A-21"}, "VXINCREMENTAL32")
   CHECKEQ({ISSQLFIND("articulos", "art_codigo='000009'"), ISSQLFIND("articulos", "art_codigo='999'")}, {.T., .F.}, "ISSQLFIND")
   CHECKEQ({DATACNF("ALMACEN"):_cTable, DATACNF("ALMACEN"):_cGroup}, {"VXDATACNF", "ALMACEN"}, "DATACNF reads the VXDATACNF settings")
   CHECKEQ({ISREPORTE("VENTAS"), ISREPORTE("COMPRAS")}, {.T., .F.}, "ISREPORTE")
RETURN NIL

FUNCTION ScriptCalls()
   LOCAL aCase, xArg, oErr

   oVx:aLog := {}
   AEval({{"AUDITORIA", "AUDITAR"}, {"IMPORTDBF32", "IMPORTDBF32"}, {"DSNCHECKTABLE", "DSNCHECKTABLE"}, ;
          {"CREATEHEAD", "CREATEHEAD"}, {"IMPORTVXTABLAS", "IMPORTVXTABLAS"}, {"VXAPTGETLOCAL", "VXAPTGETLOCAL"}, ;
          {"REPBDSELECT", "BDSELECT"}, {"REPRGOFECHA", "REPFECHA"}, {"REPBDLIST", "BDLIST"}}, ;
         {|a| WriteLogger(a[1], "'" + a[2] + "'")})
   AEval({"AUDITAR", "IMPORTDBF32", "DSNCHECKTABLE", "CREATEHEAD", "IMPORTVXTABLAS", "VXAPTGETLOCAL", "BDSELECT", ;
          "REPFECHA", "BDLIST"}, ;
         {|c| xArg := "antes", CHECKEQ(Eval(&("{|x| " + c + "(@x, 2, 'tres')}"), @xArg), c, c + " answers its script's result"), ;
              CHECKEQ(xArg, "visto", c + ": its first value by reference")})
   CHECKEQ(oVx:aLog, {"AUDITORIA:antes,2,tres", "IMPORTDBF32:antes,2,tres", "DSNCHECKTABLE:antes,2,tres", ;
                      "CREATEHEAD:antes,2,tres", "IMPORTVXTABLAS:antes,2,tres", "VXAPTGETLOCAL:antes,2,tres", ;
                      "REPBDSELECT:antes,2,tres", "REPRGOFECHA:antes,2,tres", "REPBDLIST:antes,2,tres"}, ;
           "each runs its own script with its values")
   oVx:aLog := {}
   AUDITAR(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12)
   CHECKEQ(oVx:aLog, {"AUDITORIA:1,2,3,4,5,6,7,8,9,10,11"}, "AUDITAR passes eleven values on")

   // CREATERECORD runs INSERTRECORD afresh, outside the cache, from its compiled form.
   oVx:aLog := {}
   WriteLogger("INSERTRECORD", ".T.")
   COMPILA_SCR("INSERTRECORD")
   CHECK(CREATERECORD() .AND. CREATERECORD("VXCLI", {"CLI_CODIGO", "CLI_NOMBRE"}, {"C1", "Ana"}), "CREATERECORD")
   CHECKEQ(oVx:aLog, {"INSERTRECORD:VXINV,{INV_CODIGO},{INDEFINIDO}", "INSERTRECORD:VXCLI,{CLI_CODIGO,CLI_NOMBRE},{C1,Ana}"}, ;
           "... with its defaults and with the values given")
   CHECKEQ(VXSCRIPTRUN("INSERTRECORD"), 0, "... and leaves nothing cached")

   // DELETECONFIG and EXPORTVXXBASE: the tables brought up to date by VXUPDATETAB.
   oVx:aLog := {}
   WriteLogger("VXUPDATETAB", "oVx:lUpdateOk")
   oVx:lUpdateOk := .T.
   CHECK(DELETECONFIG(NIL, "X", .T., "cuatro", "cinco") .AND. EXPORTVXXBASE("VXMENU"), "DELETECONFIG and EXPORTVXXBASE")
   CHECKEQ(oVx:aLog, {"VXUPDATETAB:cuatro,cinco", "VXUPDATETAB:NIL,NIL"}, "... run VXUPDATETAB with the last two values")
   oVx:lUpdateOk := .F.
   CHECK(!DELETECONFIG(NIL, "X") .AND. !EXPORTVXXBASE("VXMENU"), "a refusal of VXUPDATETAB is not reported as done")

   // A script the installation lacks is the missing-script error, not a quiet answer.
   FErase("SCRIPT\REPBDLIST.SCR")
   FErase("VXXBASE\REPBDLIST.ZXB")
   SHUTDOWNSCR("REPBDLIST")
   oErr := NIL
   BEGIN SEQUENCE
      BDLIST("x")
   RECOVER USING oErr
   END SEQUENCE
   CHECK(ValType(oErr) == "O" .AND. "REPBDLIST no Existe" $ oErr:Description, "a missing script is an error")
RETURN NIL

#include "utilities.ch"
