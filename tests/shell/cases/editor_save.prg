// The script editor over a script of the table: opening keeps a backup of the row's text and
// leaves the script's module alone; a change typed with real keys clears the saved flag; the
// syntax check shows an error and moves the editor to its line, and says so when the text is
// right; F5 saves (the row, the source file, the module erased) and runs the new text, and the
// next EJECUTAR runs it too, the other rows untouched. Then a new script, named in the save
// dialog, gets a row of its own; an empty row is filled again from its source file, text and
// memo; and a traced run leaves the trace file setting as it found it.

FUNCTION Main()
   EditorCompany({{"SALUDO", "Saluda", Lines({"FUNCTION Main()", '   oVx:cDicho := "hola"', 'RETURN "hola"'})}, ;
                  {"OTRO", "Otro", Lines({"FUNCTION Main()", "RETURN 1"})}, ;
                  {"VACIO", "", ""}})
   MemoWrit("SCRIPT\SALUDO.SCR", RowOf("SALUDO", "PRG_TEXTO"))
   MemoWrit("SCRIPT\VACIO.SCR", Lines({"// PROPOSITO: Recuperado de prueba", "FUNCTION Main()", "RETURN 3"}))
   MakeDir("vxxhrb")
   MemoWrit("vxxhrb\SALUDO.hrb", "modulo")
   oVx:cFileToScr := ""
   InFrame({|o| Exercise(o)})
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oWnd, oEd, cText, aBackup, cForm

   CHECKEQ(EJECUTAR("SALUDO"), "hola", "the script runs its stored text")
   // GENSCR: the source file and its compiled form, or the compiler's error and the old form.
   CHECK(GENSCR("BIEN", NIL, Lines({"FUNCTION Main()", "RETURN 2"})) .AND. File("VXXBASE\BIEN.ZXB") .AND. ;
         MemoRead("SCRIPT\BIEN.SCR") == Lines({"FUNCTION Main()", "RETURN 2"}), "GENSCR writes the source and the compiled form")
   cForm := MemoRead("VXXBASE\BIEN.ZXB")
   MemoWrit("VXXBASE\VIEJO.ZXB", "x")
   BOXANSWER(1)
   CHECK(!GENSCR("BIEN", "VIEJO", Lines({"FUNCTION Main()", "RETURN (2"})) .AND. MemoRead("VXXBASE\BIEN.ZXB") == cForm, ;
         "a text that does not compile leaves the compiled form it would replace")
   CHECK("Descuadre" $ LASTBOX()[1], "and its error is shown")
   CHECK(File("VXXBASE\VIEJO.ZXB") .AND. EJECUTAR("BIEN") == 2, "so the script runs as it did, and a former name keeps its form")
   SHUTDOWNSCR("BIEN")
   FErase("VXXBASE\VIEJO.ZXB")
   // Under a new name the old name's compiled forms go; the timers are as they were.
   oVx:lRunTimer := NIL
   GENSCR("BIEN", NIL, Lines({"FUNCTION Main()", "RETURN 2"}))
   CHECK(oVx:lRunTimer == NIL, "a compilation leaves the timers' setting as it found it")
   MemoWrit("VXXBASE\BIEN.ZXBX", "x")
   CHECK(GENSCR("BIEN2", "BIEN", Lines({"FUNCTION Main()", "RETURN 2"})) .AND. File("VXXBASE\BIEN2.ZXB") .AND. ;
         !File("VXXBASE\BIEN.ZXB") .AND. !File("VXXBASE\BIEN.ZXBX"), "GENSCR of a renamed script erases the old compiled forms")
   BOXANSWER(1)
   CHECK(VXXBASEEDIT(3, "..\SALUDO") == NIL .AND. "no V" + Chr(225) + "lido" $ LASTBOX()[1] .AND. !File("SALUDO_*.PRG"), ;
         "a name that would reach another folder opens nothing")
   oVx:hDllRtf := 0
   oWnd := VXXBASEEDIT(3, "SALUDO")
   oEd := oWnd:Cargo[5]
   CHECK(oVx:hDllRtf != 0, "the rich-text control is marked loaded")
   CHECKEQ(oEd:GetText(), RowOf("SALUDO", "PRG_TEXTO"), "the editor holds the row's text")
   CHECK("SALUDO / Saluda en VXPROGRA" $ oWnd:GetText(), "titled with the script, its description and table")
   CHECK(File("vxxhrb\SALUDO.hrb"), "opening leaves the script's module alone")
   aBackup := Directory("SCRIPT_BAK\SALUDO_*.PRG")
   CHECK(Len(aBackup) == 1 .AND. MemoRead("SCRIPT_BAK\" + aBackup[1][1]) == RowOf("SALUDO", "PRG_TEXTO"), ;
         "the row's text is kept in SCRIPT_BAK before it is edited")
   CHECKEQ(Len(oWnd:oBar:aButtons), 26, "the bar has its buttons")
   CHECKEQ({oWnd:oBar:aButtons[1]:cToolTip, oWnd:oBar:aButtons[3]:cToolTip, ATail(oWnd:oBar:aButtons):cToolTip}, ;
           {"Grabar Programa <F2>", "Ejecutar <F5>", "Cerrar"}, "each button has its own tooltip")

   // Line 2 says "adios" instead, typed in the editor.
   oEd:SetFocus()
   KEY(36, 2)
   KEY(40)
   KEY(35)
   KEY(36, 1)
   KEY(46)
   TYPE('   oVx:cDicho := "adios"')
   PUMP()
   CHECK('"adios"' $ oEd:GetText() .AND. !oWnd:Cargo[7], "the typed change is in the editor, the saved flag clear")

   // A line that does not compile, below: the check shows it and moves the editor to it.
   KEY(40)
   KEY(35)
   KEY(13)
   TYPE("x := (1 +")
   KEY(36, 2)
   PUMP()
   CHECKEQ(oEd:GetRow(), 1, "the caret is at the top")
   BOXANSWER(1)
   CLICK(BarButton(oWnd, "Revisar Sintaxis"):hWnd, 5, 5)
   PUMP()
   CHECKEQ(LASTBOX()[2], "Programa VxXbase SALUDO", "the syntax check shows the compile error")
   CHECKEQ(oEd:GetRow(), 4, "and moves the editor to the line of the error")
   // The line goes again: selected to its end, deleted, and the line break taken back.
   oEd:SetFocus()
   KEY(35, 1)
   KEY(46)
   KEY(8)
   PUMP()
   BOXANSWER(1)
   CLICK(BarButton(oWnd, "Revisar Sintaxis"):hWnd, 5, 5)
   PUMP()
   CHECKEQ(LASTBOX()[1], "Sintaxis Correcta", "a text that compiles is said to be right")
   // A function that a system function of its name would hide is named to its author.
   cText := oEd:GetText()
   oEd:SetText(cText + Lines({"FUNCTION Count(x)", "RETURN 0", "FUNCTION Saldo()", "RETURN Count(1)"}))
   BOXANSWER(1)
   CLICK(BarButton(oWnd, "Revisar Sintaxis"):hWnd, 5, 5)
   PUMP()
   CHECKEQ(LASTBOX()[1], "Sintaxis Correcta" + Chr(13) + Chr(10) + Chr(13) + Chr(10) + "Funciones con el nombre de una funci" + Chr(243) + ;
           "n del sistema, que es la que responde a sus llamadas: COUNT", "a function hidden by the system's is named")
   oEd:SetText(cText)
   PUMP()
   SCREENSHOT(oWnd:hWnd, "editor_window.png")

   // F5: saved through the dialog at once, then run.
   oVx:cDicho := ""
   oEd:SetFocus()
   KEY(116)
   PUMP()
   cText := oEd:GetText()
   CHECKEQ(oVx:cDicho, "adios", "F5 runs the new text")
   CHECK(oWnd:Cargo[7], "the save set the saved flag")
   CHECKEQ(RowOf("SALUDO", "PRG_TEXTO"), cText, "the row holds the new text")
   CHECKEQ(AllTrim(RowOf("SALUDO", "PRG_DESCRI")), "Saluda", "and keeps its description")
   CHECKEQ(RowOf("SALUDO", "PRG_ROW"), oEd:GetRow(), "and the caret's line")
   CHECKEQ(MemoRead("SCRIPT\SALUDO.SCR"), cText, "the source file holds the new text")
   CHECKEQ(MemoRead("SCRIPT\SALUDO.BAK"), cText, "and its .BAK")
   CHECK(!File("vxxhrb\SALUDO.hrb"), "the save erases the module that would shadow the script")
   CHECKEQ(RowOf("OTRO", "PRG_TEXTO"), Lines({"FUNCTION Main()", "RETURN 1"}), "the other row is untouched")
   oVx:cDicho := ""
   EJECUTAR("SALUDO")
   CHECKEQ(oVx:cDicho, "adios", "the next EJECUTAR runs the new text")
   CHECK(File("VXXBASE\SALUDO.ZXB"), "and compiles it again into its stored form")

   // The trace button: the statements go to a file of the trace folder, shown; the setting as it was.
   oVx:cBin := ""
   oVx:cFileToScr := "antes.txt"
   CLICK(BarButton(oWnd, "Ejecutar con traza"):hWnd, 5, 5)
   PUMP()
   CHECKEQ(oVx:cFileToScr, "antes.txt", "the trace run leaves the trace file setting as it found it")
   oVx:cFileToScr := ""
   CHECK(!oVx:lTracer, "and the tracer off")
   aBackup := Directory("traza\EMPDB_file*.TXT")
   CHECK(Len(aBackup) == 1 .AND. "SALUDO/MAIN/" $ MemoRead("traza\" + aBackup[1][1]), "the traced statements are in the file")
   CHECK(TESTSCRIPT(oEd, .T.), "TESTSCRIPT says the text compiles")

   // Saved as the developer's copy: MYSCRIPT\ holds it, the source file goes, and the next
   // opening edits the copy.
   CLICK(BarButton(oWnd, "Grabar en myscript\*.prg "):hWnd, 5, 5)
   PUMP()
   CHECK(MemoRead("myscript\SALUDO.prg") == cText .AND. !File("SCRIPT\SALUDO.SCR"), "the developer's copy replaces the source file")
   CLICK(ATail(oWnd:oBar:aButtons):hWnd, 5, 5)
   PUMP()
   CHECK(!ISWINDOW(oWnd:hWnd), "Cerrar closes a saved editor without asking")
   MemoWrit("myscript\SALUDO.prg", Lines({"FUNCTION Main()", "RETURN 'copia'"}))
   oWnd := VXXBASEEDIT(3, "SALUDO")
   CHECKEQ(oWnd:Cargo[5]:GetText(), Lines({"FUNCTION Main()", "RETURN 'copia'"}), "an opening edits the developer's copy")
   oWnd:End()
   PUMP()
   // The caret goes back to the stored line and column.
   SQLUPDATE("VXPROGRA", {"PRG_ROW", "PRG_COL"}, {2, 4}, "PRG_CODIGO='OTRO'")
   oWnd := VXXBASEEDIT(2, "OTRO")
   CHECKEQ({oWnd:Cargo[5]:GetRow(), oWnd:Cargo[5]:GetCol()}, {2, 4}, "an opening stands at the stored line and column")
   oWnd:End()
   PUMP()

   // A table's field instead of a script: F2 writes the field of the rows named, then the block.
   oVx:nPostSave := 0
   oWnd := VXXBASEEDIT(3, NIL, {|| oVx:nPostSave++}, NIL, "nota", "VXPROGRA", "PRG_MEMO", "PRG_CODIGO='OTRO'")
   CHECKEQ(Len(oWnd:oBar:aButtons), 25, "without the developer's copy button")
   oWnd:Cargo[5]:SetFocus()
   KEY(35, 2)
   TYPE(" nueva")
   KEY(113)
   PUMP()
   CHECKEQ({RowOf("OTRO", "PRG_MEMO"), oVx:nPostSave, RowOf("OTRO", "PRG_TEXTO")}, {"nota nueva", 1, Lines({"FUNCTION Main()", "RETURN 1"})}, ;
           "F2 writes the field and runs the block after saving, the script's text untouched")
   oWnd:End()
   PUMP()
   // A field the table lacks: the UPDATE fails, and so does the save.
   oWnd := VXXBASEEDIT(3, NIL, {|| oVx:nPostSave++}, NIL, "nota", "VXPROGRA", "PRG_NOHAY", "PRG_CODIGO='OTRO'")
   oWnd:Cargo[5]:SetFocus()
   KEY(35, 2)
   TYPE(" perdida")
   KEY(113)
   PUMP()
   CHECK(!oWnd:Cargo[7] .AND. oVx:nPostSave == 1, "a refused UPDATE leaves the saved flag clear and runs no block")
   BOXANSWER(7)
   oWnd:End()
   PUMP()
   CHECKEQ(LASTBOX()[1], "Proprama Original ha sido cambiado, desea grabar ?", "so closing asks")

   // A new script: its name and description typed in the dialog, its row appended, and no other
   // row made for it, even with the installation's CREATERECORD at hand.
   GENSCR("CREATERECORD", NIL, Lines({"FUNCTION Main(cTable, aFields, aValues)", ;
          '   OPENODBC("CFGDB"):Execute("INSERT INTO " + cTable + " (PRG_CODIGO, PRG_TEXTO) VALUES (' + "'" + '" + aValues[1] + "' + "', 'x')" + '")', ;
          "RETURN .T."}))
   CTOZXBX("VXXBASE\CREATERECORD.ZXB")
   CHECK(File("VXXBASE\CREATERECORD.ZXBX"), "the installation's CREATERECORD is there")
   oWnd := VXXBASEEDIT(1, NIL, NIL, NIL, Lines({"FUNCTION Main()", "RETURN 7"}))
   CHECKEQ(oWnd:GetText(), "Programa :  Nuevo ", "a new script's window")
   LATER({|| NewScriptDialog()}, 300)
   CLICK(oWnd:oBar:aButtons[1]:hWnd, 5, 5)
   PUMP()
   CHECKEQ({COUNT("VXPROGRA"), COUNT("VXPROGRA", "PRG_CODIGO='NEW'")}, {4, 0}, "the new script got a row of its own, and only that")
   CHECKEQ({AllTrim(RowOf("NUEVO1", "PRG_DESCRI")), RowOf("NUEVO1", "PRG_TEXTO"), RowOf("NUEVO1", "PRG_APLICA")}, ;
           {"Un programa nuevo", Lines({"FUNCTION Main()", "RETURN 7"}), "01"}, "with what the dialog says and the text")
   CHECKEQ(RowOf("OTRO", "PRG_TEXTO"), Lines({"FUNCTION Main()", "RETURN 1"}), "no other row took the new text")
   CHECKEQ(oWnd:Cargo[2], "NUEVO1", "the window now edits it")
   CHECKEQ(EJECUTAR("NUEVO1"), 7, "and it runs by its name")
   CHECK(!File("FUERA.SCR") .AND. !File("SCRIPT\FUERA.SCR"), "the refused name wrote nothing")
   oWnd:End()
   PUMP()

   // A script known by its name alone: its first save appends its row.
   oWnd := VXXBASEEDIT(3, "SOLO")
   CHECK("SOLO / NEW en VXPROGRA" $ oWnd:GetText() .AND. Empty(oWnd:Cargo[5]:GetText()), "a script without row or file opens empty")
   oWnd:Cargo[5]:SetFocus()
   TYPE("FUNCTION Main()")
   KEY(13)
   TYPE("RETURN 5")
   KEY(113)
   PUMP()
   CHECK(AllTrim(RowOf("SOLO", "PRG_DESCRI")) == "NEW" .AND. Left(RowOf("SOLO", "PRG_TEXTO"), 25) == Left(oWnd:Cargo[5]:GetText(), 25), ;
         "F2 appends its row")
   CHECKEQ(EJECUTAR("SOLO"), 5, "and it runs")
   oWnd:End()
   PUMP()

   // An empty row with its source file: the row is filled again, text and memo.
   BOXANSWER(1)
   oWnd := VXXBASEEDIT(3, "VACIO")
   CHECKEQ(LASTBOX()[2], "Programa Vacio en VXPROGRA", "the recovery says where the text comes from")
   CHECK("RETURN 3" $ oWnd:Cargo[5]:GetText(), "the editor holds the file's text")
   CHECK("RETURN 3" $ RowOf("VACIO", "PRG_TEXTO") .AND. "RETURN 3" $ RowOf("VACIO", "PRG_MEMO"), ;
         "the row holds the recovered text as its text and its memo")
   CHECKEQ(AllTrim(RowOf("VACIO", "PRG_DESCRI")), "Recuperado de prueba", "and the description of its first line")
   oWnd:End()
   PUMP()
RETURN NIL

// The dialog of a new script: a code that would reach another folder is refused; then code,
// description and module, typed, and " Grabar   ".
FUNCTION NewScriptDialog()
   LOCAL oForm := oFrmPrg
   SCREENSHOT(oForm:oDlg:hWnd, "editor_save_dialog.png")
   CHECKEQ({oForm:oDlg:nWidth(), oForm:oDlg:nHeight(), FOCUSED()}, {520, 260, oForm:oCodigo:hWnd}, ;
           "the dialog has its own size and opens on the code")
   oForm:oCodigo:SetFocus()
   TYPE("..\FUERA")
   BOXANSWER(1)
   KEY(9)
   PUMP()
   CHECK("Nombre de Programa no V" + Chr(225) + "lido: ..\FUERA" $ LASTBOX()[1], "a code with a folder in it is refused")
   oForm:oCodigo:SetFocus()
   KEY(36)
   KEY(35, 1)
   TYPE("NUEVO1")
   KEY(9)
   CHECKEQ(FOCUSED(), oForm:oDescri:hWnd, "Tab goes from the code to the description")
   TYPE("Un programa nuevo")
   KEY(9)
   PUMP()
   CLICK(oForm:oBtnSave:hWnd, 5, 5)
RETURN NIL

#include "editor.ch"
