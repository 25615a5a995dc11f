// TVxClass: objects bound to a script. Messages the class lacks run the script's functions;
// assigning a member the object lacks adds it to the class.
FUNCTION Main()
   LOCAL oS, o, o2, oH, e, lFailed, aBoxes

   oS := Script({"FUNCTION INIT()", "RETURN NIL", ;
                 "FUNCTION DOBLE(n)", "nDobles++", "RETURN n * 2", ;
                 "FUNCTION NOMBRE()", "RETURN oCli:cNombre", ;
                 "FUNCTION DOS(a, b)", "RETURN a + b", ;
                 "FUNCTION FALLA()", "nNoSuchVar++", "RETURN 1"})
   PUBLIC nDobles := 0
   // Without a script name the object takes the script the runner ran last.
   oVx:oScriptRun := oS
   o := TVxClass():New(NIL, "oCli")
   CHECK(oCli == o, "the object is published under its variable name")
   CHECK(o:oScript == oS, "and bound to the last script run")
   CHECKEQ(o:ClassName(), "TVXCLASS", "class name")

   // Members added on assignment, for every object of the class
   o:cNombre := "Ana"
   CHECKEQ(o:cNombre, "Ana", "a member added on assignment")
   o2 := TVxClass():New(NIL, NIL)
   CHECK(o2:cNombre == NIL, "exists as NIL on another object")
   o2:Add("nEdad", 30)
   CHECKEQ(o2:Get("nEdad"), 30, "Add and Get")
   o2:Set("nEdad", 31)
   CHECKEQ(o2:nEdad, 31, "Set")
   CHECK(o2:Get("cNunca") == NIL, "Get of a member never added")

   // Messages the class lacks run the script's functions with their arguments
   CHECKEQ(o:DOBLE(21), 42, "a script function as a method")
   CHECKEQ(o:DOS(2, 3), 5, "with two arguments")
   CHECKEQ(o:NOMBRE(), "Ana", "the function sees the object through its variable")
   CHECKEQ(nDobles, 1, "the function ran once")

   // IsDef answers for members and methods without running a script function
   CHECK(o:IsDef("cNombre"), "IsDef of a member")
   CHECK(o:IsDef("New"), "IsDef of a method")
   CHECK(!o:IsDef("DOBLE"), "a script function is not a message of the class")
   CHECKEQ(nDobles, 1, "IsDef ran no script function")

   // An error inside the function is the script's, kept in its cError; the message gives NIL
   CHECK(o:FALLA() == 1, "the failing statement is skipped")
   CHECK(!Empty(oS:cError), "the error is kept by the script")
   oS:cError := ""

   // A function the script lacks asks the runner to compile the script again; still missing,
   // the message gives NIL and raises nothing
   lFailed := .F.
   BOXES()
   BEGIN SEQUENCE
      o:NOHAY()
   RECOVER USING e
      lFailed := .T.
   END SEQUENCE
   CHECK(!lFailed, "a function still missing after the runner gives NIL")
   aBoxes := BOXES()
   CHECK(AScan(aBoxes, {|a| "REQUIERE COMPILAR" $ a[1] .AND. "NOHAY" $ a[1]}) > 0 .AND. ;
         AScan(aBoxes, {|a| "Funcion no existe" $ a[2] .AND. "FUNCTION NOHAY" $ a[1]}) > 0, ;
         "and says that it asked for the script again, and that the function is missing")

   // Binding to a named script runs it through the runner
   lFailed := .F.
   BEGIN SEQUENCE
      TVxClass():New("CLIENTES", "oOtro")
   RECOVER USING e
      lFailed := .T.
   END SEQUENCE
   CHECK(lFailed .AND. e:GenCode == 21, "a named script that exists nowhere is an error of the runner")

   // THTML is one of the family
   oH := THTML():New(NIL, NIL)
   CHECKEQ(oH:ClassName(), "THTML", "THTML's class name")
   CHECKEQ(oH:aTablesH, {}, "THTML's tables")
   CHECKEQ(oH:DOBLE(2), 4, "THTML answers with the script too")
   CHECK(oH:End() == NIL, "End")
RETURN NIL

FUNCTION Script(aLines)
   LOCAL o := TScript():New(Lines(aLines))
   IF !o:Compile()
      CHECK(.F., "compiles: " + o:cError)
   ENDIF
RETURN o

FUNCTION Lines(aLines)
   LOCAL c := "", i
   FOR i := 1 TO Len(aLines)
      c += aLines[i] + Chr(13) + Chr(10)
   NEXT
RETURN c
