// The definition text of the demo's stored reports (REPWRITE and REPREAD): the sales report read
// from its row has its join, fields, order, ranges, groups and columns, each item rebuilt of its
// class with its link to the report; written and read again every list is what it was, texts with
// line ends, tabs and backslashes, dates, numbers with decimals, logicals and NIL included. A
// definition naming a class that is missing, or a class name that is not a plain name, changes
// nothing and is reported; a value with no text form (a block) is not written.
FUNCTION Main()
   LOCAL oFrame

   CHECKEQ(DemoCompany(), 0, "the demo's SQL loads")
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(), oFrame:End()}
   oFrame:Activate()
RETURN NIL

// A list as plain values: items as their class and members (without links to other objects).
FUNCTION Plain(uValue)
   LOCAL aOut, n, aPairs
   IF ValType(uValue) == "A"
      aOut := {}
      FOR n := 1 TO Len(uValue)
         AAdd(aOut, Plain(uValue[n]))
      NEXT
      RETURN aOut
   ELSEIF ValType(uValue) == "O"
      aOut := {uValue:ClassName()}
      aPairs := __objGetValueList(uValue)
      FOR n := 1 TO Len(aPairs)
         IF ValType(aPairs[n][2]) != "O"
            AAdd(aOut, {aPairs[n][1], Plain(aPairs[n][2])})
         ENDIF
      NEXT
      RETURN aOut
   ENDIF
RETURN uValue

FUNCTION Lists(oRep)
RETURN Plain({oRep:aLinks, oRep:aSelect, oRep:aOrderBy, oRep:aRango, oRep:aCriterio, oRep:aRuptura, oRep:aCols, ;
              oRep:aFilesRpt, oRep:aSet, oRep:aTitle, oRep:lGroupBy, oRep:lSum, oRep:lDescend, oRep:cTitle})

FUNCTION Exercise()
   LOCAL oRep, aBefore, cText, oItem, cOld

   oRep := TGENREP():New("VENTAS")
   oRep:IniReport(0, "VENTAS")
   CHECKEQ({Len(oRep:aLinks), oRep:aLinks[1][3], Len(oRep:aSelect), Len(oRep:aRango), Len(oRep:aRuptura), Len(oRep:aCols)}, ;
           {1, "FACTURAS_LIN", 5, 2, 1, 5}, "the stored definition is read: the join, the fields, two ranges, a group, five columns")
   oItem := oRep:aRango[1][6]
   CHECKEQ({ValType(oItem), oItem:cField, oItem:nLen, oItem:lZero, oItem:oGenRep == oRep, oRep:aCols[5][7]:lTotal, oRep:aCols[5][7]:nDec}, ;
           {"O", "FAC_FECHA", 8, .F., .T., .T., 2}, "... an item rebuilt with its members and its link to the report")

   // Every kind of value through a write and a read.
   oItem:cMsg := "dos" + Chr(13) + Chr(10) + "l" + Chr(237) + "neas" + Chr(9) + "con \n y \\"
   oItem:uRgoIni := SToD("20261224")
   oItem:uRgoFin := -1234.567
   oRep:PutPar("Ultimo", {SToD("20260101"), NIL, .T., {"anidado", 2}})
   oRep:aTitle := {"T" + Chr(237) + "tulo con ' y " + Chr(34)}
   oRep:lDescend := .T.
   aBefore := Lists(oRep)
   CHECKEQ(oRep:Write(), .T., "the definition is written")
   cText := oRep:cParameter
   CHECKEQ(Left(cText, 18), "BRIVANT REPORT 1" + Chr(13) + Chr(10), "... as a text of its own kind")
   CHECK(!(Chr(13) + Chr(10) + "l" + Chr(237) + "neas" $ cText), "... a text's line ends kept on its one line")
   AEval({"aLinks", "aSelect", "aOrderBy", "aRango", "aCriterio", "aRuptura", "aCols", "aSet", "aTitle"}, {|c| __objSendMsg(oRep, "_" + c, {})})
   oRep:lDescend := .F.
   CHECKEQ(oRep:Read(), .T., "... and read")
   CHECKEQ(Lists(oRep), aBefore, "every list is as it was")
   CHECKEQ({oRep:aRango[1][6]:uRgoFin, oRep:GetPar("ULTIMO")[1]}, {-1234.567, SToD("20260101")}, "... numbers and dates with their values")

   // A class this installation lacks: the read refuses and nothing changes.
   oRep:cParameter := StrTran(cText, "O" + Chr(9) + "TRGO", "O" + Chr(9) + "TNOHAY")
   BOXANSWER(1)
   CHECKEQ(oRep:Read(), .F., "a definition with a missing class is not read")
   CHECK("la clase TNOHAY no existe" $ LASTBOX()[1], "... and the user is told: " + LASTBOX()[1])
   CHECKEQ(Lists(oRep), aBefore, "... every list is left as it was")

   // A class name that is an expression is never evaluated.
   FErase("TEMP\marca.txt")
   oRep:cParameter := StrTran(cText, "O" + Chr(9) + "TRGO", "O" + Chr(9) + "MEMOWRIT('TEMP\marca.txt','x')")
   BOXANSWER(1)
   CHECKEQ({oRep:Read(), File("TEMP\marca.txt")}, {.F., .F.}, "a class name that is not a plain name is refused, not run")

   // A damaged text: refused.
   oRep:cParameter := Left(cText, Int(Len(cText) / 2))
   BOXANSWER(1)
   CHECKEQ(oRep:Read(), .F., "a cut definition is not read")
   CHECKEQ(Lists(oRep), aBefore, "... and changes nothing")

   // A block has no text form: the write refuses and the old text stays.
   oRep:cParameter := cText
   oRep:aTitle := {{|| "bloque"}}
   BOXANSWER(1)
   CHECKEQ({oRep:Write(), oRep:cParameter == cText}, {.F., .T.}, "a block is not written, the old definition stays")
   oRep:End()
RETURN NIL

#include "stored_report_common.ch"
