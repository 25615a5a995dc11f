// The demo's payroll application from the main window's menus, with keys and clicks on the demo's
// data: Alt+P and N switch to "Nómina", Alt+R opens its Procesos and a letter chooses an entry.
// Actualizar nómina asks the payroll and the month of the working date (November 2026) in its
// dialog, asks again, and pays the demo's three monthly workers, completing the period; a second
// update pays nobody; a payroll type without workers says so and writes nothing. Reversar nómina
// answered No keeps everything; answered yes it leaves no receipt, line or period row. A write the
// server refuses ends an update with its box, the period left partial.
//
// The figures by hand, from the demo's workers and concepts (no variation in the period, so
// A003 is 0 and writes no line): A002 is the job's bonus (JEF 150, MOZ 40), H001 the earnings
// C_A = A001 + A002, and D001 is 6.35 % of C_A, its third decimal cut:
//   000001  2100 + 150 = 2250   D001 2250 x 0.0635 = 142.875 -> -142.87
//   000002  1650 +  40 = 1690   D001 1690 x 0.0635 = 107.315 -> -107.31
//   000003  1580 +  40 = 1620   D001 1620 x 0.0635 = 102.87  -> -102.87
// The branch had no receipt, so they are numbers 2 to 4.
#define HISTORY {"000001|A001|2100.00", "000001|A002|150.00", "000001|D001|-142.87", "000001|H001|2250.00", ;
                 "000002|A001|1650.00", "000002|A002|40.00", "000002|D001|-107.31", "000002|H001|1690.00", ;
                 "000003|A001|1580.00", "000003|A002|40.00", "000003|D001|-102.87", "000003|H001|1620.00"}

FUNCTION Main()
   LOCAL oFrame

   CHECKEQ(PayrollCompany(), 0, "the demo's SQL loads")
   AEval({"LEEMAPAS", "APLCOMERCIAL", "APLNOMINA", "NMPERIODO", "NMACTUALIZA", "NMREVERSAR", "NMPRENOMINA", "NMVARIACIONES"}, {|c| DemoScript(c)})
   DemoHooks()
   // The pre-payroll viewer's layout, where the demo keeps its layouts.
   MakeDir("FORMS")
   MemoWrit("FORMS\VIEW.EDT", MemoRead(GetEnv("INCLUDE") + "/../FORMS/VIEW.EDT"))
   MemoWrit("FORMS\VARIACION.EDT", MemoRead(GetEnv("INCLUDE") + "/../FORMS/VARIACION.EDT"))
   MemoWrit("FORMS\NMTRABAJADOR.BRW", MemoRead(GetEnv("INCLUDE") + "/../FORMS/NMTRABAJADOR.BRW"))
   oVx:cPathEdt := "FORMS\"
   SET DATE FORMAT TO "dd/mm/yyyy" // as start-up leaves it
   oVx:cUsuario := "01"
   oVx:cFileMnu := "OPEN"
   oVx:aMenuHlp := {}
   oVx:cWww := ""
   oVx:cEmail := ""
   oFrame := TMdiFrame():New(0, 0, 719, 1023, "Distribuciones Ebro", , , , , , .T.)
   oVx:oFrameVx := oFrame
   oFrame:bInit := {|| Exercise(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

// A demo script as the lay-out installs it, in the program's code page.
FUNCTION DemoScript(cName)
   HB_RUN("iconv -f UTF-8 -t WINDOWS-1252 " + GetEnv("INCLUDE") + "/../SCRIPT/" + cName + ".SCR -o SCRIPT/" + cName + ".SCR")
RETURN NIL

// The demo's scripts that answer a constant, one a row of its table: "NAME value # why".
FUNCTION DemoHooks()
   LOCAL aRows := hb_ATokens(StrTran(MemoRead(GetEnv("INCLUDE") + "/../hooks.txt"), Chr(13), ""), Chr(10)), aWords
   AEval(aRows, {|c| aWords := hb_ATokens(AllTrim(StrTran(c, Chr(9), " ")), " "), ;
                     IIf(Empty(c) .OR. Left(c, 1) == "#", NIL, ;
                         WriteScript(aWords[1], {"FUNCTION " + aWords[1] + "()", "RETURN " + NextWord(aWords)}))})
RETURN NIL

// The value of a row: its first word after the name.
FUNCTION NextWord(aWords)
   LOCAL n := 2
   DO WHILE n < Len(aWords) .AND. Empty(aWords[n])
      n++
   ENDDO
RETURN aWords[n]

FUNCTION Exercise(oFrame)
   LOCAL hPop, aPrompts := {}, oForm

   oVx:oBar := TBar():New(oFrame, 38, 38, .T., "TOP")
   oVx:nBar_nWidth := 38
   oVx:nBar_nHight := 38
   EJECUTAR("APLCOMERCIAL")
   PUMP()

   // Aplicaciones (Alt+P) lists both applications; N switches to Nómina and its menus.
   hPop := BarKey(oFrame, 80)
   CHECKEQ({hPop != 0, Prompts(oFrame, "A&plicaciones")}, {.T., {"&Comercial", "&N" + Chr(243) + "mina"}}, ;
           "Alt+P opens Aplicaciones, which lists the payroll")
   MENUKEY(78)
   PUMP()
   CHECKEQ(Prompts(oFrame, "P&rocesos"), {"&Actualizar n" + Chr(243) + "mina", "&Reversar n" + Chr(243) + "mina", "&Pren" + Chr(243) + "mina", "&Variaciones"}, ;
           "N switches to the payroll's menus, whose Procesos holds the update and the reversal")
   hPop := OpenProcesses(oFrame)
   CHECK(hPop != 0, "a click on Procesos opens it")
   SCREENSHOT(oFrame:hWnd, "demo_nomina_menu.png")
   SCREENSHOT(hPop, "demo_nomina_procesos.png")
   MENUKEY(27)
   PUMP()

   // The update of November: the dialog's defaults, M typed over, Aceptar; yes to the question.
   BOXANSWER(6)
   BOXANSWER(1)
   RunEntry(oFrame, 65, "Actualizar n" + Chr(243) + "mina", {|h| TYPE("M"), Press(h, "&Aceptar")}, "demo_nomina_actualizar.png")
   CHECKEQ(LASTBOX()[1], "Trabajadores procesados: 3" + Chr(13) + Chr(10) + "Recibos que ya ten" + Chr(237) + ;
           "a el periodo: 0", "the update tells what it did")
   CHECKEQ(Rows("SELECT CONCAT(REC_NUMERO, '|', REC_CODTRA, '|', REC_CODDEP, '|', REC_NUMFCH) FROM NMRECIBOS ORDER BY REC_NUMERO"), ;
           {"00000002|000001|ADM|000001", "00000003|000002|ALM|000001", "00000004|000003|ALM|000001"}, "three receipts")
   CHECKEQ(Lines(), HISTORY, "their history holds the figures by hand")
   CHECKEQ(Rows("SELECT CONCAT(FCH_NUMERO, '|', FCH_DESDE, '|', FCH_HASTA, '|', FCH_TIPNOM, '|', FCH_ESTADO) FROM NMFECHAS"), ;
           {"000001|2026-11-01|2026-11-30|M|P"}, "and the period row, complete")

   // Again: nobody is paid twice.
   BOXANSWER(6)
   BOXANSWER(1)
   RunEntry(oFrame, 65, "Actualizar n" + Chr(243) + "mina", {|h| Press(h, "&Aceptar")})
   CHECKEQ(LASTBOX()[1], "Trabajadores procesados: 0" + Chr(13) + Chr(10) + "Recibos que ya ten" + Chr(237) + ;
           "a el periodo: 3", "a second update pays nobody")
   CHECKEQ({Counted("NMRECIBOS"), Lines()}, {3, HISTORY}, "and adds nothing")

   // A fortnightly payroll has no worker in the demo: said, nothing written.
   BOXANSWER(6)
   BOXANSWER(1)
   RunEntry(oFrame, 65, "Actualizar n" + Chr(243) + "mina", {|h| TYPE("Q"), Press(h, "&Aceptar")})
   CHECK("Ning" + Chr(250) + "n Trabajador para N" + Chr(243) + "mina" $ LASTBOX()[1], "no worker is said: " + LASTBOX()[1])
   CHECKEQ({Counted("NMRECIBOS"), Counted("NMFECHAS")}, {3, 1}, "and nothing written")

   // The reversal answered No changes nothing.
   BOXANSWER(7)
   RunEntry(oFrame, 82, "Reversar n" + Chr(243) + "mina", {|h| Press(h, "&Aceptar")}, ;
           "demo_nomina_reversar.png")
   CHECKEQ(LASTBOX()[1], "Desea Reversar 3 Recibos ", "the reversal asks first")
   CHECKEQ({Counted("NMRECIBOS"), Lines(), Counted("NMFECHAS")}, {3, HISTORY, 1}, "No changes nothing")

   // Answered yes: no receipt, line or period row is left.
   BOXANSWER(6)
   BOXANSWER(1)
   RunEntry(oFrame, 82, "Reversar n" + Chr(243) + "mina", {|h| Press(h, "&Aceptar")})
   CHECK("Recibos reversados: 3" $ LASTBOX()[1], "the reversal tells what it did: " + LASTBOX()[1])
   CHECKEQ({Counted("NMRECIBOS"), Counted("NMHISTORICO"), Counted("NMFECHAS")}, {0, 0, 0}, "yes leaves no receipt, line or period")

   // The update again, the server refusing 000002's contribution line: the box says the run did
   // not end; 000001 keeps his receipt, 000002 has none and 000003 is not paid.
   CHECKEQ(CompanySql({"CREATE TRIGGER HIS_REFUSED BEFORE INSERT ON NMHISTORICO FOR EACH ROW BEGIN IF NEW.HIS_MONTO=-107.31 " + ;
                       "THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='refused'; END IF; END"}), 0, "a refusing server")
   BOXANSWER(6)
   BOXANSWER(1)
   BOXANSWER(1)
   RunEntry(oFrame, 65, "Actualizar n" + Chr(243) + "mina", {|h| Press(h, "&Aceptar")})
   CHECKEQ({LASTBOX()[1], LASTBOX()[2]}, {"La actualizaci" + Chr(243) + "n no termin" + Chr(243) + "; ning" + Chr(250) + ;
                       "n trabajador qued" + Chr(243) + " con el recibo a medias.", "Actualizar n" + Chr(243) + "mina"}, ;
           "a refused write is said")
   CHECKEQ({Rows("SELECT REC_CODTRA FROM NMRECIBOS ORDER BY REC_CODTRA"), Lines()}, ;
           {{"000001"}, {"000001|A001|2100.00", "000001|A002|150.00", "000001|D001|-142.87", "000001|H001|2250.00"}}, ;
           "the worker before it is paid, none after")
   CHECKEQ(Rows("SELECT FCH_ESTADO FROM NMFECHAS"), {"I"}, "and the period stays partial")

   // Prenómina: the same dialog, then the viewer, which starts at the first worker not yet paid.
   oVx:cViewer := ""
   oVx:nViewerTries := 0
   LATER({|| Viewer()}, 30)
   RunEntry(oFrame, 80, "Pren" + Chr(243) + "mina", {|h| Press(h, "&Aceptar")})
   CHECK(Left(oVx:cViewer, 10) == "PreN" + Chr(243) + "mina " .AND. "000002" $ oVx:cViewer, ;
         "Prenomina shows the first worker not yet paid: " + oVx:cViewer)
   CHECKEQ(Counted("NMRECIBOS"), 1, "and writes nothing")

   // Variaciones: the same dialog, then the entry, on the first worker whose formulas ask for a
   // variation (the overtime asks everybody, paid or not).
   RunEntry(oFrame, 86, "Variaciones", {|h| Press(h, "&Aceptar")})
   oForm := oFrmVar
   IF CHECK(ValType(oForm) == "O" .AND. Left(WINDOWTEXT(oForm:oWnd:hWnd), 13) == "Variaciones: ", "Variaciones opens the entry")
      CHECKEQ({oForm:cCodigo, oForm:aVariac[1][1]}, {"000001", "A003"}, "... on 000001, asking for his overtime")
      SCREENSHOT(oForm:oWnd:hWnd, "demo_nomina_variaciones.png")
      oForm:End()
      PUMP()
   ENDIF
RETURN NIL

// The pre-payroll viewer once it shows: its title and what its labels say, a screenshot, then
// closed with the Esc key. Gives up after five seconds so that a viewer that never opens fails.
FUNCTION Viewer()
   LOCAL h := ACTIVEWINDOW(), cTexts := ""
   IF h == 0 .OR. !(Left(WINDOWTEXT(h), 4) == "PreN")
      oVx:nViewerTries := oVx:nViewerTries + 1
      IF oVx:nViewerTries < 160
         LATER({|| Viewer()}, 30)
      ENDIF
      RETURN NIL
   ENDIF
   PUMP()
   AEval(CHILDREN(h), {|a| cTexts += " " + AllTrim(a[2])})
   oVx:cViewer := WINDOWTEXT(h) + cTexts
   SCREENSHOT(h, "demo_nomina_prenomina.png")
   KEY(27)
RETURN NIL

// Alt and a letter on the main window: the pop-up that opens.
FUNCTION BarKey(oFrame, nLetter)
   oFrame:SetFocus()
   PUMP()
   KEY(nLetter, 4)
RETURN MENUWINDOW()

// The captions of the bar's pop-up of that caption.
FUNCTION Prompts(oFrame, cGroup)
   LOCAL aOut := {}, n := AScan(oFrame:oMenu:aItems, {|o| o:cPrompt == cGroup})
   IF n > 0 .AND. ValType(oFrame:oMenu:aItems[n]:bAction) == "O"
      AEval(oFrame:oMenu:aItems[n]:bAction:aItems, {|o| AAdd(aOut, o:cPrompt)})
   ENDIF
RETURN aOut

// Procesos by Alt+R. Its letter R is Transacciones' too, which the payroll's menus leave off:
// the key passes an item that is off over.
FUNCTION OpenProcesses(oFrame)
RETURN BarKey(oFrame, Asc("R"))

// Procesos and the entry of that letter; the dialog that opens is worked by bAct, once
// its title shows and its first field has the focus, after a screenshot when one is named.
FUNCTION RunEntry(oFrame, nLetter, cTitle, bAct, cShot)
   PRIVATE lShown := .F.
   OpenProcesses(oFrame)
   LATER({|| InDialog(cTitle, bAct, cShot)}, 30)
   MENUKEY(nLetter)
   PUMP()
   CHECK(lShown, cTitle + " showed its dialog")
RETURN NIL

FUNCTION InDialog(cTitle, bAct, cShot)
   LOCAL h := ACTIVEWINDOW(), aTexts := {}
   IF h == 0 .OR. !(WINDOWTEXT(h) == cTitle)
      LATER({|| InDialog(cTitle, bAct, cShot)}, 30)
      RETURN NIL
   ENDIF
   lShown := .T.
   AEval(CHILDREN(h), {|a| AAdd(aTexts, AllTrim(a[2]))})
   CHECK(AScan(aTexts, "M") > 0 .AND. AScan(aTexts, DToC(SToD("20261101"))) > 0 .AND. AScan(aTexts, DToC(SToD("20261130"))) > 0, ;
         "the dialog offers the monthly payroll of the working date's month: " + Joined(aTexts))
   IF cShot != NIL
      SCREENSHOT(h, cShot)
   ENDIF
   Eval(bAct, h)
RETURN NIL

FUNCTION Joined(aTexts)
   LOCAL cOut := ""
   AEval(aTexts, {|c| cOut += c + "|"})
RETURN cOut

// A click on the dialog's button of that caption.
FUNCTION Press(h, cCaption)
   LOCAL n := AScan(CHILDREN(h), {|a| a[2] == cCaption})
   IF CHECK(n > 0, "the dialog has " + cCaption)
      CLICK(CHILDREN(h)[n][1], 10, 10)
   ENDIF
RETURN NIL

// The history of November as worker|concept|amount.
FUNCTION Lines()
RETURN Rows("SELECT CONCAT(REC_CODTRA, '|', HIS_CODCON, '|', HIS_MONTO) FROM NMHISTORICO " + ;
            "INNER JOIN NMRECIBOS ON REC_CODSUC=HIS_CODSUC AND REC_NUMERO=HIS_NUMREC " + ;
            "INNER JOIN NMFECHAS ON FCH_CODSUC=REC_CODSUC AND FCH_NUMERO=REC_NUMFCH " + ;
            "WHERE FCH_DESDE='2026-11-01' ORDER BY REC_CODTRA, HIS_CODCON")

FUNCTION Counted(cTable)
RETURN Val(Rows("SELECT COUNT(*) FROM " + cTable)[1])

FUNCTION Rows(cSql)
   LOCAL aOut := {}
   AEval(ASQL(cSql), {|a| AAdd(aOut, AllTrim(IIf(ValType(a[1]) == "N", Str(a[1]), a[1])))})
RETURN aOut

#include "engine_common.ch"
