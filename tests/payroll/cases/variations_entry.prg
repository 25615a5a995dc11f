// The variations entry with real keys and clicks, on the rows of variations_fixture.ch: it opens
// on the first worker who needs variations, a quantity and a comment are stored at once (and the
// engine then pays them), an empty pair removes a stored row and writes none where there is
// none, a concept the user may not see stays out, a code outside the pre-payroll is refused, and
// both walks and both buttons go only to workers who need variations.
//
// Figures by hand for 000002 (salary 1650, job bonus 40, an overtime hour 14.50, contribution
// 6.35 %) with 6 hours typed: A003 = 6 * 14.50 = 87.00; C_A = 1650 + 40 + 87 = 1777;
// D001 = -(1777 * 6.35 / 100) = -112.8395, cut to -112.83. Without the hours D001 = -(1690 *
// 0.0635) = -107.315, cut to -107.31, and no A003 line.
FUNCTION Main()
   LOCAL oFrame
   CHECKEQ(VariationsCompany(), 0, "the demo and the case's rows load")
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oForm, oBrw, oNm, cPeriod := "20261101-20261130", oParams, aSays
   PRIVATE aLookupRows := {} // the codes the lookup showed

   oForm := VARIACION()
   PUMP()
   CHECKEQ(ValType(oForm), "O", "the entry opens")
   oBrw := oForm:oBrw
   oNm := oForm:oNm
   CHECKEQ({oForm:cCodigo, oForm:cTrabajador, WINDOWTEXT(oForm:oTrabajador:hWnd), WINDOWTEXT(oForm:oGrp:hWnd)}, ;
           {"000002", "Ibáñez Ruiz,Javier", "Ibáñez Ruiz,Javier", "Trabajador [2]"}, ;
           "on the first worker who needs variations: 000001 needs none")
   CHECKEQ(WINDOWTEXT(oForm:oWnd:hWnd), "Variaciones:  [M Mensual] Domingo 1 / Noviembre / 2026 - Lunes 30 / Noviembre / 2026", ;
           "the title: the payroll type's option text and the period's dates in full")
   CHECKEQ(GridRows(oForm), {"A003|Horas|0.00|", "D002|Dias|0.00|"}, "his concepts, the unit as a word")
   CHECK(AScan(oForm:oNm:aVarCon, "A005") > 0, "A005 asked for a variation ...")
   CHECKEQ(AScan(oForm:aVariac, {|a| a[1] == "A005"}), 0, "... but ANA may not see it")
   CHECKEQ(oForm:aMsg, {"¿ Horas extraordinarias del mes ?", "¿ Ausencias sin justificar ?"}, "the questions")
   CHECKEQ({oForm:cTopic, oForm:cFileChm, oForm:nRecorrido, oForm:lVariacion, oForm:cTipoNom, oForm:dDesde}, ;
           {"NMVARIAC", "CAPITULO2.CHM", 1, .T., "M", SToD("20261101")}, "the form's members")
   CHECKEQ({Len(oBrw:aCols), oBrw:aCols[4]:cHeader, oBrw:aCols[5]:cHeader, oBrw:nFreeze}, {5, "Cantidad", "Comentario", 5}, "the grid")
   CHECKEQ({ENABLED(oForm:oBtnAnt:hWnd), ENABLED(oForm:oBtnSig:hWnd)}, {.T., .T.}, "both buttons on worker 2 of 5")
   SCREENSHOT(oForm:oWnd:hWnd, "variations_entry.png")

   // A quantity, then a comment: each stored as it is left; by worker, the comment goes down a row.
   CHECKEQ(FOCUSED(), oBrw:hWnd, "the grid has the focus")
   CHECKEQ({oBrw:nArrayAt, oBrw:nColSel}, {1, 4}, "on the first row's quantity")
   KEY(13)
   TYPE("6")
   KEY(13)
   PUMP()
   CHECKEQ(StoredVariations(), {"000002|A003|M|  |6.00||000001|" + cPeriod}, "the hours are on the server at once")
   oBrw:nArrayAt := 1
   CHECKEQ(AllTrim(Eval(oBrw:aCols[4]:bStrData)), "6,00", "... shown the European way, as the viewer shows figures")
   CHECKEQ(oBrw:nColSel, 5, "the comment next")
   KEY(13)
   TYPE("Inventario")
   KEY(13)
   PUMP()
   CHECKEQ(StoredVariations(), {"000002|A003|M|  |6.00|Inventario|000001|" + cPeriod}, "the comment joins the hours")
   CHECKEQ({oBrw:nArrayAt, oBrw:nColSel, WINDOWTEXT(oForm:oConcepto:hWnd)}, ;
           {2, 4, "¿ Ausencias sin justificar ?"}, "the next row's quantity, with its question")
   CHECKEQ(PrepayrollOf("000002"), {"A001|0.00|1650.00", "A002|0.00|40.00", "A003|6.00|87.00", "D001|0.00|-112.83"}, ;
           "the engine pays the typed hours")
   SCREENSHOT(oForm:oWnd:hWnd, "variations_entry_typed.png")

   // An empty quantity and comment where nothing is stored write nothing; on the last row the
   // comment goes on to the next worker who needs variations, from the top.
   oBrw:SetFocus()
   KEY(13)
   TYPE("0")
   KEY(13)
   PUMP()
   CHECKEQ(oBrw:nColSel, 5, "an empty quantity goes on to the comment too")
   KEY(13)
   KEY(13)
   PUMP()
   CHECKEQ(StoredVariations(), {"000002|A003|M|  |6.00|Inventario|000001|" + cPeriod}, "no row for an empty pair")
   CHECKEQ({oForm:cCodigo, oBrw:nArrayAt, oBrw:nColSel, WINDOWTEXT(oForm:oGrp:hWnd)}, {"000003", 1, 4, "Trabajador [3]"}, ;
           "the next worker, from the top")

   // " << " goes back; the stored variation shows again.
   CLICK(oForm:oBtnAnt:hWnd, 8, 8)
   PUMP()
   CHECKEQ({oForm:cCodigo, GridRows(oForm)}, {"000002", {"A003|Horas|6.00|Inventario", "D002|Dias|0.00|"}}, ;
           "back on 000002, his hours as stored")

   // Clearing both cells of the stored variation removes its row, and the engine pays no hours.
   oBrw:SetFocus()
   oBrw:GoTop()
   oBrw:nColSel := 4
   KEY(13)
   TYPE("0")
   KEY(13)
   PUMP()
   CHECKEQ(StoredVariations(), {"000002|A003|M|  |0.00|Inventario|000001|" + cPeriod}, "a comment alone keeps the row")
   CHECKEQ(oBrw:nColSel, 5, "on to the comment")
   KEY(13)
   KEY(36)
   KEY(35, 1)
   KEY(46)
   KEY(13)
   PUMP()
   CHECKEQ(StoredVariations(), {}, "with both empty the row is gone")
   CHECKEQ(PrepayrollOf("000002"), {"A001|0.00|1650.00", "A002|0.00|40.00", "D001|0.00|-107.31"}, ;
           "and so is the overtime line")

   // By concept: a comment goes to the next worker on the same concept.
   CLICK(oForm:oRadio:aItems[2]:hWnd, 8, 8)
   PUMP()
   CHECKEQ(oForm:nRecorrido, 2, "the walk by concept")
   oBrw:SetFocus()
   oBrw:nArrayAt := 2
   oBrw:nColSel := 5
   oBrw:Refresh()
   KEY(13)
   TYPE("Falta el 3")
   KEY(13)
   PUMP()
   CHECKEQ(StoredVariations(), {"000002|D002|M|  |0.00|Falta el 3|000001|" + cPeriod}, "the comment stored")
   CHECKEQ({oForm:cCodigo, oBrw:nArrayAt, oBrw:nColSel, oForm:aVariac[oBrw:nArrayAt][1]}, {"000003", 2, 4, "D002"}, ;
           "the next worker, on the same concept")

   // " >> " passes over 000004, who needs no variation; on the last worker it is off.
   CLICK(oForm:oBtnSig:hWnd, 8, 8)
   PUMP()
   CHECKEQ({oForm:cCodigo, WINDOWTEXT(oForm:oGrp:hWnd), ENABLED(oForm:oBtnSig:hWnd)}, {"000005", "Trabajador [5]", .F.}, ;
           " >> skips 000004")
   CLICK(oForm:oBtnAnt:hWnd, 8, 8)
   PUMP()
   CHECKEQ(oForm:cCodigo, "000003", " << skips 000004 too")

   // A worker of another payroll type is no worker of this pre-payroll: the code typed into the
   // field is refused by the field's own validation, and the entry stays on its worker.
   oForm:oCodigo:SetFocus()
   KEY(36)
   KEY(35, 1)
   TYPE("000006")
   CHECKEQ(oForm:oCodigo:cText, "000006", "the code typed")
   BOXANSWER(1)
   CHECKEQ(Eval(oForm:oCodigo:bValid), .F., "refused")
   // (the box's text comes back through the kit's Unicode: only its plain letters are compared)
   CHECK("000006 encontrado" $ LASTBOX()[1] .AND. "lido para " $ LASTBOX()[1] .AND. "sta PreN" $ LASTBOX()[1], ;
         "as found, but no worker of this pre-payroll: " + LASTBOX()[1])
   CHECKEQ({oForm:cCodigo, AllTrim(oForm:oCodigo:cText)}, {"000003", "000003"}, "the entry stays on its worker, the field shows his code")
   BOXANSWER(1)
   CHECKEQ(VARVALCODTRA(oForm, "999999"), .F., "a code of nobody is refused too")
   CHECK("No Encontrado" $ LASTBOX()[1], "... as not found")
   oForm:oCodigo:SetFocus()
   KEY(36)
   KEY(35, 1)
   TYPE("000005")
   CHECKEQ(Eval(oForm:oCodigo:bValid), .T., "a worker of the list is taken")
   CHECKEQ({oForm:cCodigo, WINDOWTEXT(oForm:oGrp:hWnd), WINDOWTEXT(oForm:oTrabajador:hWnd)}, ;
           {"000005", "Trabajador [5]", "Roldan Vega,Pablo"}, "and shown")

   // A code being typed is no worker yet: a cell stored meanwhile belongs to the worker shown.
   oForm:oCodigo:SetFocus()
   KEY(36)
   KEY(35, 1)
   TYPE("00000")
   CHECK(!(AllTrim(oForm:cCodigo) == "000005") .AND. FOCUSED() == oForm:oCodigo:hWnd, ;
         "while a code is typed the form's cCodigo is not the worker shown: " + oForm:cCodigo)
   oBrw:nArrayAt := 1
   CHECKEQ(SAVECOL(oForm, 4, 2), .T., "a quantity stored while the code is typed")
   CHECKEQ(AScan(StoredVariations(), {|c| Left(c, 12) == "000005|A003|"}) > 0 .AND. ;
           AScan(StoredVariations(), {|c| Left(c, 11) == "00000|A003|"}) == 0, .T., ;
           "... for 000005, whose concepts the grid shows")
   CHECKEQ(SAVECOL(oForm, 4, 0), .T., "cleared again")
   TYPE("5")
   PUMP()
   CHECKEQ({oForm:cCodigo, oForm:oNm:oLee:Recno()}, {"000005", 5}, "the field back on the worker shown")
   SCREENSHOT(oForm:oWnd:hWnd, "variations_entry_walk.png")

   // The lookup lists this pre-payroll's workers; 000004, chosen there, needs no variation, so
   // the entry goes on to 000005 from him.
   CLICK(oForm:oBtnAnt:hWnd, 8, 8)
   PUMP()
   CHECKEQ(oForm:cCodigo, "000003", "back on 000003")
   oVx:oVxBrw := NIL
   LATER({|| PickInLookup(4)}, 30)
   CLICK(oForm:oBtnFind:hWnd, 8, 8)
   PUMP()
   CHECKEQ(aLookupRows, {"000001", "000002", "000003", "000004", "000005"}, "the monthly workers, not 000006")
   CHECKEQ({oForm:cCodigo, WINDOWTEXT(oForm:oGrp:hWnd), FOCUSED()}, {"000005", "Trabajador [5]", oForm:oBrw:hWnd}, ;
           "the next who needs variations from the one chosen, and the grid takes the keys")

   // When nobody from the one chosen on needs variations (000005 now a foreman), the entry stays
   // on its worker, the engine on him too.
   CLICK(oForm:oBtnAnt:hWnd, 8, 8)
   PUMP()
   CHECKEQ(CompanySql({"UPDATE NMTRABAJADOR SET CARGO = 'JEF' WHERE CODIGO = '000005'"}), 0, "000005 needs no variation now")
   oVx:oVxBrw := NIL
   LATER({|| PickInLookup(4)}, 30)
   CLICK(oForm:oBtnFind:hWnd, 8, 8)
   PUMP()
   CHECKEQ({oForm:cCodigo, oForm:oNm:oLee:Recno(), WINDOWTEXT(oForm:oGrp:hWnd), WINDOWTEXT(oForm:oTrabajador:hWnd), ;
            AllTrim(APELLIDO), Len(oForm:aVariac)}, ;
           {"000003", 3, "Trabajador [3]", "Calvo Sáenz,Nuria", "Calvo Sáenz", 2}, "nobody to go to: the entry stays on 000003")
   CHECKEQ(CompanySql({"UPDATE NMTRABAJADOR SET CARGO = 'MOZ' WHERE CODIGO = '000005'"}), 0, "000005 a hand again")

   // The bar: "Trabajador" hands the worker to the installation's script; "Salir" closes the
   // form, ends the engine and runs the closing block.
   MakeDir("SCRIPT")
   MemoWrit("SCRIPT\NMTRABAJADOR.SCR", "FUNCTION NMTRABAJADOR(nMode, cCode)" + CRLF + ;
            "   oVx:uValue1 := {nMode, cCode}" + CRLF + "RETURN .T." + CRLF)
   CHECKEQ(Len(oForm:oBar:aButtons), 3, "three buttons on the bar")
   aSays := {}
   AEval(oForm:oBar:aControls, {|o| IIf(o:ClassName() == "TSAY", AAdd(aSays, o:GetText()), NIL)})
   CHECKEQ(aSays, {"Grupo", ""}, "the group's caption, and no lone colon without a group")
   CLICK(oForm:oBar:aButtons[1]:hWnd, 10, 10)
   PUMP()
   CHECKEQ(oVx:uValue1, {0, "000003"}, "NMTRABAJADOR ran for the worker shown")
   SCREENSHOT(oForm:oWnd:hWnd, "variations_entry_lookup.png")
   oForm:bBlqFin := {|| oVx:uValue2 := "ended"}
   CLICK(oForm:oBtnCerrar:hWnd, 10, 10)
   PUMP()
   CHECKEQ({oNm:oLee, oVx:oNmVac, oVx:uValue2}, {NIL, NIL, "ended"}, "closing ends the engine and runs the closing block")

   // Group 0002 holds only 000001 and 000004, who need no variation: nothing to enter.
   oVx:cCodGru := "0002"
   BOXANSWER(1)
   CHECKEQ(VARIACION(), .F., "nothing to enter in group 0002")
   CHECK(At("Ningún Trabajador Cumplió las condiciones de Prenómina" + Chr(13) + Chr(10), LASTBOX()[1]) == 1, ;
         "said, with the process report: " + LASTBOX()[1])
   CHECK("Trabajadores: 2" $ LASTBOX()[1], "... which counts the group's two workers")
   oVx:cCodGru := ""

   // Another payroll ("O", the overtime payroll HE): its title, and its rows keyed by it.
   CHECKEQ(CompanySql({"UPDATE NMCONCEPTOS SET CON_OTRA = 1 WHERE CON_CODIGO = 'A003'"}), 0, "the overtime in other payrolls")
   oVx:cTipoNom := "O"
   oVx:cOtraNom := "HE"
   oForm := VARIACION()
   PUMP()
   CHECKEQ(ValType(oForm), "O", "the other payroll's entry opens")
   CHECKEQ(WINDOWTEXT(oForm:oWnd:hWnd), "Variaciones: [HE] Horas extraordinarias " + DToC(SToD("20261101")) + " - " + DToC(SToD("20261130")), ;
           "its title")
   CHECKEQ({oForm:cCodigo, GridRows(oForm)}, {"000002", {"A003|Horas|0.00|"}}, "only its concepts")
   // GETOTRANM turns lFecha off unless the payroll is another one, which keeps it as it stands.
   oForm:lFecha := .F.
   CHECKEQ({GETOTRANM(oForm), oForm:lFecha}, {.T., .F.}, "GETOTRANM leaves another payroll's lFecha off")
   oForm:lFecha := .T.
   CHECKEQ({GETOTRANM(oForm), oForm:lFecha}, {.T., .T.}, "... and on")
   oParams := TPublic():New()
   oParams:cTipoNom := "M"
   oParams:lFecha := .T.
   CHECKEQ({GETOTRANM(oParams), oParams:lFecha}, {.T., .F.}, "... and turns a monthly one's off")
   oForm:oBrw:SetFocus()
   KEY(13)
   TYPE("3")
   KEY(13)
   PUMP()
   CHECKEQ(StoredVariations(), {"000002|A003|O|HE|3.00||000001|" + cPeriod, "000002|D002|M|  |0.00|Falta el 3|000001|" + cPeriod}, ;
           "stored under type O and payroll HE, beside the monthly one")
   oForm:End()
   PUMP()
   oVx:cTipoNom := "M"
   oVx:cOtraNom := "  "

   // " Detener " stops the search for the first worker while it runs: with every worker slow to
   // calculate, the button is pressed once the first is done, and the entry does not open.
   CHECKEQ(CompanySql({"INSERT INTO NMCONCEPTOS (CON_CODIGO, CON_DESCRI, CON_FORMUL, CON_REPRES, CON_MENSAJ) VALUES " + ;
                       "('A006', 'Espera', " + CTOSQL(Formula({"FUNCTION A006()", "   LOCAL nT := Seconds()", ;
                       "   DO WHILE Seconds() - nT < 0.3", "   ENDDO", "RETURN 0"})) + ", 'DIAS', '')"}), 0, "a slow concept")
   oVx:nStopTries := 0
   oVx:cStopped := ""
   LATER({|| PressDetener()}, 30)
   oForm := VARIACION()
   PUMP()
   CHECKEQ({oForm, oVx:cStopped, oVx:oNmVac}, {.T., "pressed", NIL}, "Detener stopped the loading, and no entry opened")
   CHECK("Detener el proceso" $ LASTBOX()[1], "... once the clerk said yes: " + LASTBOX()[1])
   CHECKEQ(CompanySql({"DELETE FROM NMCONCEPTOS WHERE CON_CODIGO = 'A006'"}), 0, "the slow concept gone")

   // The installation's check may refuse the entry.
   MemoWrit("SCRIPT\NMCONCHK.SCR", "FUNCTION NMCONCHK()" + CRLF + "RETURN .F." + CRLF)
   CHECKEQ(VARIACION(), .F., "NMCONCHK refused")
   FErase("SCRIPT\NMCONCHK.SCR")
   oFrame:End()
RETURN NIL

// The progress dialog's " Detener " pressed, answering yes, once the dialog stands.
FUNCTION PressDetener()
   LOCAL aChildren, n
   oVx:nStopTries := oVx:nStopTries + 1
   IF oVx:nStopTries > 200
      RETURN NIL
   ENDIF
   aChildren := CHILDREN(ACTIVEWINDOW())
   FOR n := 1 TO Len(aChildren)
      IF aChildren[n, 2] == " Detener "
         oVx:cStopped := "pressed"
         BOXANSWER(6)
         CLICK(aChildren[n, 1], 8, 8)
         RETURN NIL
      ENDIF
   NEXT
   LATER({|| PressDetener()}, 30)
RETURN NIL

// Once the lookup stands: its rows noted, the nth chosen with the arrows and Enter.
FUNCTION PickInLookup(nRow)
   LOCAL n
   IF !(oVx:oVxBrw != NIL .AND. oVx:oVxBrw:oDlg != NIL .AND. ISWINDOW(oVx:oVxBrw:oDlg:hWnd))
      LATER({|| PickInLookup(nRow)}, 30)
      RETURN NIL
   ENDIF
   PUMP()
   aLookupRows := {}
   AEval(oVx:oVxBrw:aData, {|a| AAdd(aLookupRows, AllTrim(a[1]))})
   FOR n := 2 TO nRow
      KEY(40)
   NEXT
   KEY(13)
RETURN NIL

#include "variations_fixture.ch"
