// Numbered copies of a script for several windows at once: RUNMDI's copies 1 and 2, each with a
// public variable of its own; VXCLONEZXB's messages; VXRUNMULTI running the script itself while
// its variable holds no open window, then a copy of the script it names (not of another) whose
// variable carries the first free number.
FUNCTION Main()
   LOCAL oFrame

   MakeDir("SCRIPT")
   MakeDir("VXXBASE")
   MakeDir("TEMP")
   oVx:aLog := {}
   WriteScript("CONSULTA", {"STATIC oVMobCon", ;
                            "FUNCTION CONSULTA(cQue, nVeces, x3, x4, x5, x6, x7, x8, x9, x10, cOnce)", ;
                            "   oVMobCon := {cQue, 'oVMobCon'}", ;
                            "   nVeces := nVeces + 1", ;
                            "   AAdd(oVx:aLog, cQue + ':' + IIf(cOnce == NIL, '', cOnce))", ;
                            "RETURN 'oVMobCon' + ':' + cQue"})
   MdiCopies()
   oFrame := TMdiFrame():New(0, 0, 499, 699, "Brivant", , , , , , .T.)
   oVx:oFrameVx := oFrame
   oFrame:bInit := {|| MultiCopies(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION MdiCopies()
   LOCAL nVeces := 0, cFirst, cSecond

   cFirst := RUNMDI("CONSULTA", "oVMobCon", "a", @nVeces, , , , , , , , , "once")
   cSecond := RUNMDI("CONSULTA", "oVMobCon", "b", @nVeces)
   CHECKEQ({cFirst, cSecond}, {"oVMobCon1:a", "oVMobCon2:b"}, "two runs give the copies numbered 1 and 2")
   CHECK(__MVEXIST("oVMobCon1") .AND. __MVEXIST("oVMobCon2") .AND. !__MVEXIST("oVMobCon"), ;
         "each copy has a public variable of its own, and the script's own is untouched")
   CHECKEQ({oVMobCon1, oVMobCon2}, {{"a", "oVMobCon1"}, {"b", "oVMobCon2"}}, "... holding what each run gave it")
   CHECKEQ(nVeces, 2, "the first values go by reference")
   CHECKEQ(oVx:aLog, {"a:once", "b:"}, "the eleventh value reaches the copy")
   CHECKEQ({oVx:aVarMdi, oVx:nVarMdi}, {{{"CONSULTA", 2}}, 2}, "the copies counted by script")
   CHECK(File("VXXBASE\CONSULTA%1.ZXB") .AND. File("VXXBASE\CONSULTA%2.ZXBX") .AND. File("VXXBASE\CONSULTA.ZXB"), ;
         "the copies stand beside the compiled script in both forms")

   BOXANSWER(1)
   CHECKEQ(VXCLONEZXB("NOHAY", "oX", "oY"), "VXXBASE\NOHAY.ZXB", "a script that cannot be read: its file name")
   CHECK("Archivo VXXBASE\NOHAY.ZXB no pudo ser Leido" $ LASTBOX()[1], "... and it says so")
   BOXANSWER(1)
   VXCLONEZXB("CONSULTA", "oNoEsta", "oOtra")
   CHECK("no Encontrado en VXXBASE\CONSULTA.ZXB" $ LASTBOX()[1] .AND. "oVMobCon := {cQue" $ MemoRead("TEMP\CONSULTA.SCR"), ;
         "a variable the script lacks is reported and the text left in TEMP: " + LASTBOX()[1])
   BOXANSWER(1)
   BOXANSWER(1)
   CHECK(RUNMDI("NOHAY") == .F. .AND. "no Existe" $ LASTBOX()[1], "a missing script is not run: " + LASTBOX()[1])
RETURN NIL

FUNCTION MultiCopies(oFrame)
   LOCAL nVeces := 0, aRuns := {}

   WriteScript("MIPAGO", {"STATIC oProPagX", ;
                          "FUNCTION MIPAGO(cTexto, nVeces)", ;
                          "   oProPagX := TMdiChild():New(10, 10, 200, 300, 'Pago ' + cTexto, oVx:oFrameVx, , , , , , .T.)", ;
                          "   oProPagX:Activate()", ;
                          "   nVeces := nVeces + 1", ;
                          "RETURN 'oProPagX'"})
   // Another payment script, compiled where copies were once always taken from.
   WriteScript("VXCBTEPAGOX", {"STATIC oProPagX", "FUNCTION VXCBTEPAGOX(cTexto)", "   oProPagX := 'otro'", "RETURN 'otro'"})
   COMPILA_SCR("VXCBTEPAGOX")

   AAdd(aRuns, VXRUNMULTI("MIPAGO", "oProPagX", "uno", @nVeces))
   PUMP()
   CHECK(aRuns[1] == "oProPagX" .AND. ISWINDOW(oProPagX:hWnd) .AND. oProPagX:cTitle == "Pago uno", ;
         "no window open for the variable: the script itself runs")
   AAdd(aRuns, VXRUNMULTI("MIPAGO", "oProPagX", "dos", @nVeces))
   PUMP()
   CHECKEQ(aRuns[2], "oProPagX1", "its window open: a copy numbered 1 runs")
   CHECK(__MVEXIST("oProPagX1") .AND. oProPagX1:cTitle == "Pago dos" .AND. oProPagX:cTitle == "Pago uno", ;
         "the copy is of the script named, with its own variable")
   CHECK(!File("VXXBASE\MIPAGO1.ZXB") .AND. VXSCRIPTRUN("MIPAGO1") > 0, "the copy's file goes once it is loaded")
   AAdd(aRuns, VXRUNMULTI("MIPAGO", "oProPagX", "tres", @nVeces))
   PUMP()
   CHECK(aRuns[3] == "oProPagX2" .AND. oProPagX2:cTitle == "Pago tres", "with both open, the next number")
   oProPagX2:End()
   PUMP()
   AAdd(aRuns, VXRUNMULTI("MIPAGO", "oProPagX", "cuatro", @nVeces))
   PUMP()
   CHECK(aRuns[4] == "oProPagX2" .AND. oProPagX2:cTitle == "Pago cuatro" .AND. oProPagX1:cTitle == "Pago dos", ;
         "a window closed frees its number, looked for from the one used last: " + aRuns[4])
   CHECKEQ(nVeces, 4, "the values go by reference to the script and its copies")
   CHECKEQ(oVx:aContarVar, {{"MIPAGO", 2}}, "the number used last, by script")
   SCREENSHOT(oFrame:hWnd, "utilities_run_multi.png")
RETURN NIL

#include "utilities.ch"
