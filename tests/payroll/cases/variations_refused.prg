// Cells of the variations entry that the server refuses, on the rows of variations_fixture.ch: a
// trigger takes no more than 99 hours or days and keeps a stored comment "Firmado" from being
// removed. Each refusal is told to the clerk, the cell shows again what the server holds and the
// cursor stays on it; with the installation's SQLMSGERR the server's reason is told once, by it.
FUNCTION Main()
   LOCAL oFrame
   CHECKEQ(VariationsCompany(), 0, "the demo and the case's rows load")
   CHECKEQ(CompanySql({"CREATE TRIGGER VAR_MAX_IN BEFORE INSERT ON NMVARIAC FOR EACH ROW BEGIN IF NEW.VAR_CANTID > 99 " + ;
                       "THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='Más de 99'; END IF; END", ;
                       "CREATE TRIGGER VAR_MAX_UP BEFORE UPDATE ON NMVARIAC FOR EACH ROW BEGIN IF NEW.VAR_CANTID > 99 " + ;
                       "THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='Más de 99'; END IF; END", ;
                       "CREATE TRIGGER VAR_SIGNED BEFORE DELETE ON NMVARIAC FOR EACH ROW BEGIN IF OLD.VAR_OBSERV = 'Firmado' " + ;
                       "THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='Firmado'; END IF; END"}), 0, "a server that refuses")
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oForm, oBrw, cPeriod := "20261101-20261130"

   oForm := VARIACION()
   PUMP()
   CHECKEQ(ValType(oForm), "O", "the entry opens")
   oBrw := oForm:oBrw
   CHECKEQ({oForm:cCodigo, GridRows(oForm)}, {"000002", {"A003|Horas|0.00|", "D002|Dias|0.00|"}}, "on 000002")

   // Six hours are taken; 150 over them are refused, and the cell shows the six again.
   KEY(13)
   TYPE("6")
   KEY(13)
   PUMP()
   CHECKEQ(StoredVariations(), {"000002|A003|M|  |6.00||000001|" + cPeriod}, "six hours stored")
   KEY(37)
   CHECKEQ({oBrw:nArrayAt, oBrw:nColSel}, {1, 4}, "back on the quantity")
   BOXANSWER(1)
   KEY(13)
   TYPE("150")
   KEY(13)
   PUMP()
   CHECK(Len(LASTBOX()) >= 2 .AND. "Registro no pudo ser Grabado" $ LASTBOX()[1] .AND. "s de 99" $ LASTBOX()[1], ;
         "the clerk is told, with the server's reason: " + IIf(Len(LASTBOX()) > 0, LASTBOX()[1], "no box"))
   CHECKEQ(LASTBOX()[2], "Variaciones", "... under the entry's name")
   CHECKEQ(StoredVariations(), {"000002|A003|M|  |6.00||000001|" + cPeriod}, "the server keeps six")
   CHECKEQ({oForm:aVariac[1][4], oBrw:nArrayAt, oBrw:nColSel}, {6, 1, 4}, "the cell shows six, and the cursor stays on it")
   CHECKEQ(oForm:oNm:aConceptos[AScan(oForm:oNm:aConceptos, {|a| a[1] == "A003"})][9], 6, ;
           "the engine's copy of the row keeps six too")
   SCREENSHOT(oForm:oWnd:hWnd, "variations_refused.png")

   // A row that was never stored: refused, the cell shows nothing again.
   oBrw:nArrayAt := 2
   oBrw:nColSel := 4
   oBrw:Refresh()
   BOXANSWER(1)
   KEY(13)
   TYPE("120")
   KEY(13)
   PUMP()
   CHECK("s de 99" $ LASTBOX()[1], "a new row refused is told as well")
   CHECKEQ({oForm:aVariac[2][4], oBrw:nArrayAt, oBrw:nColSel}, {0, 2, 4}, "the cell is empty again")
   CHECKEQ(StoredVariations(), {"000002|A003|M|  |6.00||000001|" + cPeriod}, "and no row was written")

   // A signed comment the server keeps: clearing the pair is refused by the delete, which says so.
   oBrw:nColSel := 5
   oBrw:Refresh()
   KEY(13)
   TYPE("Firmado")
   KEY(13)
   PUMP()
   CHECKEQ(StoredVariations(), {"000002|A003|M|  |6.00||000001|" + cPeriod, "000002|D002|M|  |0.00|Firmado|000001|" + cPeriod}, ;
           "the signed comment stored")
   CHECKEQ(oForm:cCodigo, "000003", "the last row's comment went on to the next worker")
   CLICK(oForm:oBtnAnt:hWnd, 8, 8)
   PUMP()
   oBrw:SetFocus()
   oBrw:nArrayAt := 2
   oBrw:nColSel := 5
   oBrw:Refresh()
   BOXANSWER(1)
   KEY(13)
   KEY(36)
   KEY(35, 1)
   KEY(46)
   KEY(13)
   PUMP()
   CHECKEQ(LASTBOX()[2], "Registro no pudo ser Borrado", "the refused delete is told")
   CHECKEQ({oForm:cCodigo, AllTrim(oForm:aVariac[2][5]), oBrw:nArrayAt, oBrw:nColSel}, {"000002", "Firmado", 2, 5}, ;
           "the comment shows again, on the same worker and cell")
   CHECKEQ(Len(StoredVariations()), 2, "the server keeps it")

   // With the installation's SQLMSGERR the server's refusal is told by it, and only by it (a
   // second box would find no answer queued and fail the case).
   HB_RUN("iconv -f UTF-8 -t WINDOWS-1252 " + GetEnv("INCLUDE") + "/../SCRIPT/SQLMSGERR.SCR -o SCRIPT/SQLMSGERR.SCR")
   oBrw:nArrayAt := 1
   oBrw:nColSel := 4
   oBrw:Refresh()
   BOXANSWER(1)
   KEY(13)
   TYPE("200")
   KEY(13)
   PUMP()
   CHECK(LASTBOX()[2] == "Error en la base de datos" .AND. "s de 99" $ LASTBOX()[1], "SQLMSGERR tells the refusal: " + LASTBOX()[1])
   CHECKEQ(oForm:aVariac[1][4], 6, "and the cell shows six again")
   FErase("SCRIPT\SQLMSGERR.SCR")
   oForm:End()
   PUMP()
   oFrame:End()
RETURN NIL

#include "variations_fixture.ch"
