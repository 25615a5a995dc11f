// A clerk who types ahead: each invoice of the demo's sales invoices, its customer and all its
// lines (product, an accented description, the quantity, one with a decimal comma and one that
// begins with it, the price's Enter), goes in as one burst of keys, with nothing handled between
// them, as keys typed while the program was busy arrive. Every other invoice first types a
// quantity of 0, which the cell must refuse with its message, and then the right one.
// TYPED_INVOICES says how many invoices (12 by default). What the clerk typed is written to
// TEMP\TYPED_AHEAD.TXT, which the starting script compares with the database:
// H|number|customer|base|VAT|total for an invoice, then one
// L|number|item|product|description|quantity|price|amount for each of its lines.
FUNCTION Main()
   LOCAL oFrame

   oVx:cDsnConfig := "VXCONFIG"
   oVx:cDsnData := "VXDATA"
   oVx:cDsnDicc := "VXCONFIG"
   oVx:cTypeBD := "MYSQL"
   oVx:cPathEdt := "FORMS\"
   oVx:cPathInc := "INCLUDE\"
   oVx:cPathBitmaps := "BITMAPS\"
   oVx:cPathLbx := "FORMS\"
   oVx:cUsuario := "01"
   MYSQLINI(.T.)
   EJECUTAR("LEEMAPAS")
   oFrame := TMdiFrame():New(0, 0, 719, 1023, "Distribuciones Ebro", , , , , , .T.)
   oVx:oFrameVx := oFrame
   oFrame:bInit := {|| Clerk(), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Clerk()
   LOCAL nInvoices := Val(GetEnv("TYPED_INVOICES")), oFac := EJECUTAR("FACTURAS"), oGrid, nDone, aLines
   LOCAL cKeys, cTyped := "", cInvoice, nNumber, nBase, nVat, n, a, cCustomer, lRefuse
   LOCAL CR := Chr(13)
   // {code, price, VAT %}; the descriptions begin with a capital or a small accented letter.
   LOCAL aProducts := {{"PIM-0250", 2.35, 10}, {"ACE-0005", 31.40, 10}, {"ESP-0500", 6.90, 10}, {"VIN-CR75", 46.80, 21}}
   LOCAL aTexts := {"Ñoras de Murcia, añejas", "Éclair de café y azúcar", "ácido cítrico, bolsa", ;
                    "Pimientos güeros: ración", "Óleo de oliva, año único", "Té verde, infusión"}

   IF nInvoices <= 0
      nInvoices := 12
   ENDIF
   PUMP()
   IF !CHECK(ValType(oFac) == "O", "the invoices open")
      RETURN NIL
   ENDIF
   oGrid := oFac:aGrids[1]
   oVx:lTypedIn := .F.
   oVx:cTypedStuck := ""
   LATER({|| Watchdog()}, 1000)
   KEY(73)
   PUMP()
   FOR nDone := 0 TO nInvoices - 1
      IF !CHECKEQ({oFac:nOption, oGrid:nOption}, {1, 1}, "invoice " + LTrim(Str(nDone + 1)) + " starts with a new line")
         EXIT
      ENDIF
      cCustomer := StrZero(1 + nDone % 5, 6)
      aLines := {}
      FOR n := 1 TO 2 + nDone % 2
         a := aProducts[1 + (nDone + n) % Len(aProducts)]
         // {product, description, quantity as typed, quantity, price, VAT %}
         AAdd(aLines, {a[1], aTexts[1 + (nDone * 3 + n) % Len(aTexts)], ;
                       IIf(n == 2, LTrim(Str(nDone + 2)) + ",5", IIf(n == 3, ",75", LTrim(Str(1 + (nDone * 7 + n) % 40)))), ;
                       IIf(n == 2, nDone + 2.5, IIf(n == 3, 0.75, 1 + (nDone * 7 + n) % 40)), a[2], a[3]})
      NEXT
      lRefuse := nDone % 2 == 0
      cKeys := CR + cCustomer + CR
      FOR n := 1 TO Len(aLines)
         a := aLines[n]
         cKeys += a[1] + CR + a[2] + CR + IIf(lRefuse .AND. n == 1, "0" + CR, "") + a[3] + CR + CR + CR
      NEXT
      IF lRefuse
         // The last box is ours until the cell shows its own.
         BOXANSWER(1)
         MsgInfo("Antes de la ráfaga")
         BOXANSWER(1)
      ENDIF
      oVx:nTypedStart := Seconds()
      oVx:lTypedIn := .T.
      TYPE(cKeys)
      oVx:lTypedIn := .F.
      IF lRefuse
         CHECKEQ(Left(LASTBOX()[1], 35), "La cantidad debe ser mayor que cero", "invoice " + LTrim(Str(nDone + 1)) + ": the quantity 0 refused")
      ENDIF
      PUMP()
      IF !CHECKEQ({Len(oGrid:aData), oGrid:nOption}, {Len(aLines) + 1, 1}, ;
                  "invoice " + LTrim(Str(nDone + 1)) + ": its lines saved and a new one open")
         EXIT
      ENDIF
      nNumber := oFac:FAC_NUMERO
      nBase := 0
      nVat := 0
      cInvoice := ""
      FOR n := 1 TO Len(aLines)
         a := aLines[n]
         nBase += Round(a[4] * a[5], 2)
         nVat += Round(a[4] * a[5], 2) * a[6] / 100
         cInvoice += "L|" + LTrim(Str(nNumber)) + "|" + LTrim(Str(n)) + "|" + a[1] + "|" + a[2] + "|" + ;
                   LTrim(Str(a[4], 12, 2)) + "|" + LTrim(Str(a[5], 12, 2)) + "|" + LTrim(Str(Round(a[4] * a[5], 2), 12, 2)) + Chr(10)
      NEXT
      nVat := Round(nVat, 2)
      cTyped += "H|" + LTrim(Str(nNumber)) + "|" + cCustomer + "|" + LTrim(Str(nBase, 12, 2)) + "|" + ;
                LTrim(Str(nVat, 12, 2)) + "|" + LTrim(Str(nBase + nVat, 12, 2)) + Chr(10) + cInvoice
      MemoWrit("TEMP\TYPED_AHEAD.TXT", cTyped)
      IF !Empty(oVx:cTypedStuck)
         EXIT
      ENDIF
      KEY(120)
      PUMP()
   NEXT
   KEY(27)
   PUMP()
   oFac:oWnd:End()
   PUMP()
RETURN NIL

// A burst that has not ended after some seconds waits in a window that its keys opened (the
// product's lookup, say): that is a failure, and the window is closed.
FUNCTION Watchdog()
   IF oVx:lTypedIn .AND. Seconds() - oVx:nTypedStart > 5
      IF Empty(oVx:cTypedStuck)
         oVx:cTypedStuck := WINDOWTEXT(ACTIVEWINDOW())
         CHECK(.F., "a burst of keys stopped in '" + oVx:cTypedStuck + "'")
      ENDIF
      CLOSEBOX(ACTIVEWINDOW())
   ENDIF
   LATER({|| Watchdog()}, 1000)
RETURN NIL
