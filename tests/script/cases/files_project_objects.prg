// The planning objects: a project with its activities, tasks and variable sets. Messages they do
// not define run their class script's functions on them; Prepare, SetScript and lMsgError are
// their own, so no message comes back to the handler without end.
#include "cases.ch"

#define CRLF Chr(13) + Chr(10)

FUNCTION Main()
   LOCAL oPry, oOtro, oAct, oAct2, oTar, oVar, aBox

   AEval({"SCRIPT", "VXXBASE", "TEMP", "INCLUDE"}, {|c| MakeDir(c)})
   oVx:cPathInc := "INCLUDE"
   PUBLIC nPrepares := 0, nContados := 0, aInspected := {}
   Source("TPROJECT", ;
      "FUNCTION Calcular(oPry, nFactor)" + CRLF + ;
      "RETURN oPry:nCantid * oPry:nPrecio * nFactor" + CRLF + ;
      "FUNCTION Prepare(oPry)" + CRLF + ;
      "   nPrepares++" + CRLF + ;
      "   oPry:Contar()" + CRLF + ;
      "RETURN NIL" + CRLF + ;
      "FUNCTION Contar(oPry)" + CRLF + ;
      "   nContados++" + CRLF + ;
      "RETURN nContados" + CRLF + ;
      "FUNCTION Falla(oPry)" + CRLF + ;
      "   nContados := nNoSuchVar + 1" + CRLF + ;
      "RETURN 'siguió'")
   Source("TACTIVIDAD", ;
      "FUNCTION Horas(oAct, n)" + CRLF + ;
      "RETURN oAct:cName + Str(n, 2)")
   Source("OTRO", "FUNCTION Uno(o)" + CRLF + "RETURN 1")
   Source("INSPECT", "FUNCTION Main(o)" + CRLF + "AAdd(aInspected, o)" + CRLF + "RETURN .T.")

   // A project: its defaults, and the last one made is oVx's
   oPry := TPROJECT():New()
   CHECK(oVx:oPry == oPry, "the project is the last one made")
   CHECKEQ({oPry:cName, oPry:cScript, oPry:nCantid, oPry:nPrecio, oPry:cTipo, oPry:nNivel, oPry:aAct, oPry:dDesde}, ;
           {"PYR", "TPROJECT", 1, 0, "Producto", 1, {}, CToD("")}, "the project's defaults")
   CHECK(oPry:oScript == NIL, "no script is compiled before a message needs one")

   // Members added on assignment are read back without the script
   CHECKEQ(oPry:nHoras := 8, 8, "assigning a new member answers the value")
   CHECKEQ(oPry:nHoras, 8, "and the member reads it")
   oPry:Set("cNombre", "x")
   CHECKEQ(oPry:cNombre, "x", "Set adds a member the project lacks")
   oPry:Add("cNombre", "y")
   CHECKEQ(oPry:Get("cNombre"), "x", "Add leaves a member that exists")
   oPry:Add("nNuevo", 3)
   CHECKEQ(oPry:nNuevo, 3, "Add adds one that does not")
   CHECK(oPry:IsDef("nHoras") .AND. !oPry:IsDef("cNunca") .AND. oPry:Get("cNunca") == NIL, ;
         "IsDef and Get of members there and not there")
   CHECKEQ(oPry:lMsgError, .F., "lMsgError is a member")
   CHECKEQ({oPry:oScript, nPrepares, BOXES()}, {NIL, 0, {}}, "none of that compiled, prepared or showed anything")

   // A message the class lacks runs the class script's function on the project; PREPARE runs
   // first, once, although it sends the project a message of its own
   oPry:nPrecio := 10
   CHECKEQ(oPry:Calcular(2), 20, "the script's function, with the project first")
   CHECK(oPry:oScript:ClassName() == "TSCRIPT" .AND. oPry:IsFunction("calcular"), "the class script is compiled")
   CHECKEQ({nPrepares, nContados}, {1, 1}, "prepared once; the message sent while preparing is not prepared again")
   CHECKEQ(oPry:RunScript("CALCULAR", oPry, 3), 30, "RunScript with the arguments as given")
   CHECKEQ(nPrepares, 2, "RunScript prepares too")
   CHECK(oPry:oScript:lNoError, "quiet while lMsgError is off")
   oPry:lMsgError := .T.
   oPry:Contar()
   CHECK(!oPry:oScript:lNoError, "the script reports its errors once lMsgError is on")
   oPry:lMsgError := .F.
   BOXES()

   // A name that is neither a member nor a function of the script reads as NIL, with a box
   CHECK(oPry:nNoHay == NIL, "a missing member reads as NIL")
   aBox := BOXES()
   CHECKEQ(Len(aBox), 1, "one box")
   CHECKEQ(aBox[1][2], "Función no existe", "the box's title")
   CHECK(Left(aBox[1][1], 17) == "FUNCTION NNOHAY" + CRLF .AND. "MAIN(" $ aBox[1][1], "names the function missing and who sent it")
   CHECKEQ(oPry:RunScript("NADA"), .T., "RunScript of a function the script lacks runs nothing")
   aBox := BOXES()
   CHECK(Len(aBox) == 1 .AND. Left(aBox[1][1], 24) == "Función : NADA No Existe" .AND. aBox[1][2] == "RunScript", "and says so")
   // An error inside the function is shown under the script and function; the rest runs
   CHECKEQ(oPry:Falla(), "siguió", "the failing statement is skipped")
   aBox := BOXES()
   CHECK(Len(aBox) == 1 .AND. aBox[1][2] == "TPROJECTFUNCTION FALLA" .AND. !Empty(aBox[1][1]), "the error's box")
   oPry:Contar()
   CHECK(Empty(oPry:oScript:cError), "the next function starts without the error")

   // SetScript compiles the script named; Prepare runs only when the script has one
   oOtro := TPROJECT():New("OTRO")
   CHECK(oOtro:SetScript("OTRO"):ClassName() == "TSCRIPT" .AND. oOtro:cScript == "OTRO", "SetScript compiles")
   CHECK(oOtro:IsFunction("UNO") .AND. !oOtro:IsFunction("CALCULAR"), "the script compiled is that one")
   nPrepares := 0
   CHECKEQ({oOtro:Uno(), oOtro:Prepare(), nPrepares}, {1, NIL, 0}, "a script without PREPARE prepares nothing")
   CHECK(oVx:oPry == oOtro, "the last project made")

   // Activities join the project given, else the last one made
   oAct := TACTIVIDAD():New("Obra", oPry)
   oAct2 := TACTIVIDAD():New()
   CHECK(oAct:oPry == oPry .AND. oPry:aAct[1] == oAct, "an activity joins its project")
   CHECK(oAct2:oPry == oOtro .AND. oOtro:aAct[1] == oAct2 .AND. oAct2:cName == "PYR", "without one, the last project")
   CHECKEQ({oAct:nNivel, oAct:cScript, oAct:aTareas}, {2, "TACTIVIDAD", {}}, "the activity's defaults")
   CHECKEQ(oAct:Horas(8), "Obra 8", "an activity's messages go to its own script")
   CHECKEQ(oPry:ADDACTIVIDAD("z"), "z", "ADDACTIVIDAD answers what it appended")
   CHECKEQ(Len(oPry:aAct), 2, "to aAct")

   // A task is inspected as it is made; a variable set keeps its name
   oTar := TTAREA():New()
   CHECK(oVx:oTarea == oTar .AND. Len(aInspected) == 1 .AND. aInspected[1] == oTar, "a new task is inspected")
   CHECKEQ({oTar:cName, oTar:nNivel, oTar:cScript}, {"TAREA", 3, "TTAREA"}, "the task's defaults")
   oPry:Inspect()
   CHECK(Len(aInspected) == 2 .AND. aInspected[2] == oPry, "Inspect runs INSPECT with the object")
   oVar := TVARS():New(99)
   CHECK(oVx:oVar == oVar .AND. oVar:cName == "A1" .AND. oVar:nNivel == 2, "a variable set")
   CHECK(oPry:End() == NIL .AND. oAct:End() == NIL .AND. oTar:End() == NIL .AND. oVar:End() == NIL, "End does nothing")
   CHECKEQ(BOXES(), {}, "no other box")
RETURN NIL

STATIC FUNCTION Source(cName, cText)
RETURN MEMOWRIT("SCRIPT\" + cName + ".SCR", cText)
