// The run window's cases share a report over CLIENTES with small range and criteria items, and
// the installation scripts the window calls.

// An item of a range or criterion with the members the run window reads.
FUNCTION Item(cTitle, cType, nLen, aMore)
   LOCAL oItem := TPUBLIC():New(), n
   oItem:cTitle := cTitle
   oItem:cType := cType
   oItem:nLen := nLen
   oItem:cTable := "CLIENTES"
   oItem:cField := "CLI_CODIGO"
   oItem:cOperator := "And"
   oItem:cRelation := NIL
   oItem:lZero := .F.
   oItem:cAction := ""
   oItem:nEditType := 1
   oItem:cPicture := ""
   oItem:lList := .F.
   oItem:uRgoIni := NIL
   oItem:uRgoFin := NIL
   FOR n := 1 TO Len(IIf(aMore == NIL, {}, aMore)) STEP 2
      oItem:Set(aMore[n], aMore[n + 1])
   NEXT
RETURN oItem

FUNCTION Row(cField, oItem)
RETURN {cField, oItem:cType, cField, "CLIENTES", oItem:cTitle, oItem}

FUNCTION SalesReport()
   LOCAL oRep := TGENREP():New("VENTAS")
   oRep:REP_DESCRI := "Ventas por cliente"
   oRep:cTitle := "Ventas"
   oRep:aRango := {Row("CLI_LIMITE", Item("L" + Chr(237) + "mite", "N", 10, {"cAction", "SEEN()", "nEditType", 5})), ;
                   {"", "C", "", "", "", NIL}, ;
                   Row("CLI_CODIGO", Item("C" + Chr(243) + "digo", "C", 4, {"lZero", .T., "cOperator", "Or"}))}
   oRep:aCriterio := {Row("CLI_NOMBRE", Item("Nombre", "C", 20, {"cRelation", "<"})), ;
                      Row("CLI_ALTA", Item("Alta", "D", 8, {"cRelation", ">"})), ;
                      Row("CLI_ACTIVO", Item("Activo", "L", 1)), ;
                      Row("CLI_ZONA", Item("Zona", "C", 3, {"cRelation", "<>"}))}
   oRep:lPdfFile := .T.
   oRep:aFilesRpt := {{"crystal\a.rpt", "Modelo A", "", .F.}, {"crystal\b.rpt", "Modelo B", "", .F.}}
   oRep:uValue3 := "crystal/b.rpt"
RETURN oRep

FUNCTION RunScripts()
   MakeDir("FORMS")
   oVx:cPathEdt := "FORMS\"
   MemoWrit("FORMS\REPRUN.EDT", MemoRead(GetEnv("INCLUDE") + "/../FORMS/REPRUN.EDT"))
   WriteScript("REPGETREL", {"FUNCTION Main(cWhat)", "RETURN {'<>', '<', '=', '>=', '!='}"})
   WriteScript("REPPRERUN", {"FUNCTION Main(oRep)", "   oRep:uValue1 := 'prerun'", "RETURN .T."})
   WriteScript("REPRESTFIJ", {"FUNCTION Main(oRep)", ;
                              "   IF oRep:uValue2 != NIL", "      oRep:oRun:nOut := oRep:uValue2", "   ENDIF", ;
                              "   oRep:oRun:cFileRpt := oRep:uValue3", "RETURN .T."})
RETURN NIL

FUNCTION GetDefaultPrinter()
   LOCAL cEntry := GETPROFSTRING("windows", "device", "")
RETURN AllTrim(IIf("," $ cEntry, Left(cEntry, At(",", cEntry) - 1), cEntry))

#include "../../forms/cases/common.ch"
