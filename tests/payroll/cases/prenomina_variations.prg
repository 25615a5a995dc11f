// A variation typed from the pre-payroll viewer, the way a clerk goes: the viewer's "Variaciones"
// runs the demo's NMVARIAC, which opens the variations entry on the worker shown; the hours are
// typed there with real keys, the entry is left with "Salir", and the viewer, back on the screen,
// pays them. Cleared the same way, the row goes and the viewer pays as before.
//
// Figures by hand for 000001 (constants: 002 = 6.35 %, 003 = 14.50 an hour):
//   as he stands   A001 2100.00  A002 150.00            earnings 2250.00  D001 -142.87  paid 2107.13
//   with 4 hours   A003 4 * 14.50 = 58.00               earnings 2308.00  D001 -(2308 * 0.0635)
//                  = -146.558, cut to -146.55                                           paid 2161.45
// so the four hours raise what he is paid by 58.00 - 3.68 = 54.32.
#define VK_RETURN 13

FUNCTION Main()
   LOCAL oFrame

   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(), oFrame:End()}
   oFrame:Activate()
RETURN NIL

#include "prenomina_fixture.ch"

FUNCTION Exercise()
   LOCAL oParams := TPublic():New()

   CHECKEQ(ViewerCompany(), 0, "the demo's SQL and the case's rows load")
   // The demo's own NMVARIAC and the entry's layout, in place of the fixture's note-taking script.
   HB_RUN("iconv -f UTF-8 -t WINDOWS-1252 " + GetEnv("INCLUDE") + "/../SCRIPT/NMVARIAC.SCR -o SCRIPT/NMVARIAC.SCR")
   MemoWrit("FORMS\VARIACION.EDT", MemoRead(GetEnv("INCLUDE") + "/../FORMS/VARIACION.EDT"))
   oVx:cPathEdt := "FORMS\"
   oVx:cCodGru := ""
   oVx:cGruDes := ""
   oVx:dDesde := NIL
   oVx:dHasta := NIL
   oParams:dDesde := PERIOD_FROM
   oParams:dHasta := PERIOD_TO
   oParams:cNomina := "Mensual"
   oParams:lHistorico := .F.
   oVx:lWalked := .F.
   LATER({|| oVx:lWalked := Walk()}, 200)
   VIEWPRENM(oParams)
   CHECK(oVx:lWalked, "the viewer opened and was walked to its end")
RETURN NIL

FUNCTION Walk()
   LOCAL oBrw := oView:oBrw

   CHECKEQ({LabelText(oView:oCodigo), AllTrim(oBrw:aCols[5]:cFooter)}, {"000001", "2.107,13"}, "000001 as he stands")
   CHECKEQ(GridRows(oView), {{"A001", "Salario base", 2100.00}, {"A002", "Plus de cargo", 150.00}, ;
                             {"A", "** Total Asignacion", 2250.00}, {"D001", "Cotización del trabajador", -142.87}, ;
                             {"D", "** Total Deducción", -142.87}}, "... without overtime")

   // Variaciones: the entry opens on him, over the viewer's period, and the viewer steps aside.
   Press(oView:oBtnVar)
   CHECKEQ(ValType(oVx:oNmVac), "O", "the variations entry opened")
   CHECKEQ({oFrmVar:cCodigo, oFrmVar:dDesde, oFrmVar:dHasta, oFrmVar:cTipoNom}, {"000001", PERIOD_FROM, PERIOD_TO, "M"}, ;
           "on the worker the viewer showed, over its period")
   CHECKEQ({ISVISIBLE(oView:oDlg:hWnd), ISVISIBLE(oFrmVar:oWnd:hWnd)}, {.F., .T.}, "the entry in the viewer's place")
   CHECKEQ({oVx:cCodTraIni, oVx:cCodTraFin}, {"", ""}, "the next entry from the menu starts from the first worker")
   CHECKEQ(oFrmVar:aVariac[1][1], "A003", "the overtime asks for its hours")
   CHECKEQ({FOCUSED(), oFrmVar:oBrw:nArrayAt, oFrmVar:oBrw:nColSel}, {oFrmVar:oBrw:hWnd, 1, 4}, "the keys go to its quantity")
   KEY(VK_RETURN)
   TYPE("4")
   KEY(VK_RETURN)
   PUMP()
   CHECKEQ(ASQL("SELECT VAR_CODTRA, VAR_CODCON, VAR_CANTID FROM NMVARIAC"), {{"000001", "A003", 4}}, "the hours are stored")
   SCREENSHOT(oFrmVar:oWnd:hWnd, "prenomina_variations_entry.png")

   // Salir: the viewer is back, and pays the hours.
   CLICK(oFrmVar:oBtnCerrar:hWnd, 10, 10)
   PUMP()
   CHECK(ISVISIBLE(oView:oDlg:hWnd), "the viewer is back")
   CHECKEQ(GridRows(oView), {{"A001", "Salario base", 2100.00}, {"A002", "Plus de cargo", 150.00}, ;
                             {"A003", "Horas extraordinarias", 58.00}, {"A", "** Total Asignacion", 2308.00}, ;
                             {"D001", "Cotización del trabajador", -146.55}, {"D", "** Total Deducción", -146.55}}, ;
           "the overtime line, and the totals with it")
   CHECKEQ({LabelText(oView:oCodigo), AllTrim(oBrw:aCols[5]:cFooter)}, {"000001", "2.161,45"}, ;
           "he is paid 54.32 more")
   SCREENSHOT(oView:oDlg:hWnd, "prenomina_variations_paid.png")

   // The hours cleared the same way: the row goes, and so does the line.
   Press(oView:oBtnVar)
   CHECKEQ({oFrmVar:cCodigo, oFrmVar:aVariac[1][4]}, {"000001", 4}, "the entry shows the stored hours")
   KEY(VK_RETURN)
   TYPE("0")
   KEY(VK_RETURN)
   PUMP()
   CHECKEQ(ASQL("SELECT COUNT(*) FROM NMVARIAC"), {{0}}, "with no hours and no comment the row is gone")
   // Esc leaves the entry as well as Salir does.
   oFrmVar:oBrw:SetFocus()
   KEY(27)
   PUMP()
   CHECK(ISVISIBLE(oView:oDlg:hWnd), "the viewer is back after Esc")
   CHECKEQ({AllTrim(oBrw:aCols[5]:cFooter), Len(oBrw:aArrayData)}, {"2.107,13", 5}, "and pays him as before")

   Press(oView:oBtnSalir)
RETURN .T.
