// The demo's customer and product forms on the laid-out demo, with real keys and clicks: each
// opens on its first row, a customer typed in is in MariaDB after Grabar, a product's unit
// outside the dictionary's options is refused, the customers' list prints, and the restricted user finds
// Eliminar disabled on customers. A sales invoice is entered by keys alone and its rows, totals,
// seal and audit trail are read back from MariaDB. Last, MARTA logs in by keys on the demo's login form, and the
// workstation's sign-on record names her.
FUNCTION Main()
   LOCAL oFrame

   // What start-up settles before a menu opens a form.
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
   oFrame:bInit := {|| Customers(oFrame), CustomersList(), Provinces(oFrame), Products(oFrame), Invoice(oFrame), Restricted(oFrame), SignOn(), About(), oFrame:End()}
   oFrame:Activate()
RETURN NIL

// Ayuda > Acerca de... names the system, its version and the company.
FUNCTION About()
   BOXANSWER(1)
   EJECUTAR("ACERCADE", "ACERCA DE  Brivant")
   CHECK(ValType(LASTBOX()) == "A" .AND. LASTBOX()[2] == "ACERCA DE  Brivant", "the about box")
RETURN NIL

FUNCTION Button(oForm, cName)
   LOCAL n := AScan(oForm:aButtons, {|a| a[7] == cName})
RETURN IIf(n > 0, oForm:aButtons[n][1], NIL)

FUNCTION Press(nKey, oForm)
   oForm:oDlg:SetFocus()
   PUMP()
   KEY(nKey)
   PUMP()
RETURN NIL

FUNCTION Customers(oFrame)
   LOCAL oCli := EJECUTAR("CLIENTES")

   PUMP()
   CHECKEQ({oCli:CLI_CODIGO, AllTrim(oCli:CLI_NOMBRE), oCli:nOption, oCli:nRecCount}, ;
      {"000001", "Supermercados La Alameda, S.L.", 0, 10}, "the customers' form opens on the first of ten")
   CHECKEQ(AllTrim(oCli:oCLI_CIUDAD:VarGet()), "Logroño", "its fields show the row, accents and all")
   CHECKEQ(AllTrim(WINDOWTEXT(oCli:oCLI_LIMITE:hWnd)), "12.000,00", "amounts show the Spanish way")
   SCREENSHOT(oFrame:hWnd, "demo_clientes.png")
   // The bar's next button shows the next customer in every field, the focused one or not.
   CLICK(Button(oCli, "NEXT"):hWnd, 20, 20)
   PUMP()
   CHECKEQ({oCli:CLI_CODIGO, AllTrim(WINDOWTEXT(oCli:oCLI_CODIGO:hWnd)), AllTrim(WINDOWTEXT(oCli:oCLI_NOMBRE:hWnd)), ;
            AllTrim(WINDOWTEXT(oCli:oCLI_LIMITE:hWnd)), CHECKED(oCli:oCLI_ACTIVO:hWnd)}, ;
           {"000002", "000002", "Restaurante El Fogón de Laura", "3.500,00", 1}, "the next customer shows in the fields")
   CLICK(Button(oCli, "FORWARD"):hWnd, 20, 20)
   PUMP()
   CHECKEQ(AllTrim(WINDOWTEXT(oCli:oCLI_NOMBRE:hWnd)), "Supermercados La Alameda, S.L.", "and the previous one again")

   Press(73, oCli)
   CHECKEQ({oCli:nOption, oCli:CLI_CODIGO, oCli:CLI_ACTIVO}, {1, "000011", .T.}, "I includes with the next code, active")
   oCli:oCLI_NOMBRE:SetFocus()
   PUMP()
   TYPE("Vinoteca El Calado")
   KEY(13)
   PUMP()
   oCli:oCLI_CIUDAD:SetFocus()
   PUMP()
   TYPE("Nájera")
   KEY(13)
   PUMP()
   SCREENSHOT(oFrame:hWnd, "demo_clientes_nuevo.png")
   CLICK(Button(oCli, "SAVE"):hWnd, 20, 20)
   PUMP()
   CHECKEQ(COUNT("CLIENTES", "CLI_CODIGO='000011' AND CLI_NOMBRE='Vinoteca El Calado' AND CLI_CIUDAD='Nájera'"), 1, ;
      "the typed customer is in MariaDB")
   CHECKEQ({oCli:nOption, oCli:CLI_CODIGO}, {1, "000012"}, "the maintenance form goes on to the next customer")
   oCli:oWnd:End()
   PUMP()
RETURN NIL

// The customers' list prints through its bar: the first print makes the stored report CLIENTES
// (the demo's LBXTOREPORT) and the demo's ZUVEVAVAZU prints every customer on the printer chosen.
FUNCTION CustomersList()
   LOCAL oL := VXLBX("CLIENTES"), n, cText

   IF !CHECK(ValType(oL) == "O", "the customers' list opens")
      RETURN NIL
   ENDIF
   n := AScan(oL:aBtns, {|a| "PRINT" $ Upper(a[1])})
   IF !CHECK(n > 0, "its bar has a print button")
      RETURN NIL
   ENDIF
   oVx:cPdfPrinterFile := "TEMP\clientes.pdf"
   BOXANSWER(7)
   DIALOGANSWER("Brivant PDF")
   CLICK(oL:aBtns[n][8]:hWnd, 10, 10)
   PUMP()
   CHECKEQ(ISREPORTE("CLIENTES"), .T., "the print made the list's stored report")
   CHECKEQ(HB_RUN("pdftotext -layout TEMP/clientes.pdf TEMP/clientes.txt"), 0, "the printed list is a PDF")
   cText := MemoRead("TEMP\clientes.txt")
   CHECK("Supermercados La Alameda" $ cText .AND. "Vinoteca El Calado" $ cText .AND. "Clientes" $ cText, ;
         "... with the title and the customers, the one typed in too")
   oL:oWnd:End()
   PUMP()
RETURN NIL

// The customer's province through the paged lookup of the provinces: a name that is none opens
// it, the bar pages on, Enter chooses and fills the field; Esc in a second lookup leaves the field.
FUNCTION Provinces(oFrame)
   LOCAL oCli := EJECUTAR("CLIENTES")
   PRIVATE lUnusedShown

   PUMP()
   Press(77, oCli)
   CHECKEQ(oCli:nOption, 3, "M modifies the customer")
   oCli:oCLI_PROVIN:SetFocus()
   PUMP()
   oCli:oCLI_PROVIN:SelectAll()
   TYPE("Rioja")
   oVx:oVxBrw := NIL
   LATER({|| PickProvince(oFrame)}, 30)
   KEY(13)
   PUMP()
   PUMP()
   CHECKEQ(AllTrim(oCli:oCLI_PROVIN:VarGet()), "Granada", "the province chosen fills the field")
   CHECKEQ(FOCUSED(), oCli:oCLI_TELEFO:hWnd, "and the field's validation lets the focus go on")
   oCli:oCLI_PROVIN:SetFocus()
   PUMP()
   oCli:oCLI_PROVIN:SelectAll()
   TYPE("Nada")
   oVx:oVxBrw := NIL
   LATER({|| EscProvince()}, 30)
   KEY(13)
   PUMP()
   CHECKEQ(AllTrim(oCli:oCLI_PROVIN:GetText()), "Nada", "Esc leaves the field as typed")
   // A province no longer in use is none to choose: its name opens the lookup too.
   oCli:oCLI_PROVIN:SelectAll()
   TYPE("Extranjero (sin uso)")
   oVx:oVxBrw := NIL
   lUnusedShown := .F.
   LATER({|| UnusedProvince()}, 30)
   KEY(13)
   PUMP()
   CHECK(lUnusedShown, "a province out of use opens the lookup")
   CHECKEQ(FOCUSED(), oCli:oCLI_PROVIN:hWnd, "and is not taken")
   BOXANSWER(6)
   CLICK(Button(oCli, "CANCEL"):hWnd, 20, 20)
   PUMP()
   oCli:oWnd:End()
   PUMP()
RETURN NIL

FUNCTION LookupOpen()
RETURN oVx:oVxBrw != NIL .AND. oVx:oVxBrw:oDlg != NIL .AND. ISWINDOW(oVx:oVxBrw:oDlg:hWnd)

FUNCTION PickProvince(oFrame)
   LOCAL oLook
   IF !LookupOpen()
      LATER({|| PickProvince(oFrame)}, 30)
      RETURN NIL
   ENDIF
   oLook := oVx:oVxBrw
   CHECKEQ(oLook:nPages, 4, "52 provinces in use, 13 to a page")
   SCREENSHOT(oLook:oDlg:hWnd, "demo_provincias.png")
   CLICK(oLook:oBar:aButtons[8]:hWnd, 10, 10)
   PUMP()
   CHECKEQ(AllTrim(oLook:aData[1][2]), "Ceuta", "the bar's next page")
   KEY(40)
   KEY(40)
   KEY(40)
   KEY(40)
   KEY(40)
   SCREENSHOT(oLook:oDlg:hWnd, "demo_provincias_2.png")
   KEY(13)
RETURN NIL

FUNCTION UnusedProvince()
   IF !LookupOpen()
      LATER({|| UnusedProvince()}, 30)
      RETURN NIL
   ENDIF
   lUnusedShown := .T.
   KEY(27)
RETURN NIL

FUNCTION EscProvince()
   IF !LookupOpen()
      LATER({|| EscProvince()}, 30)
      RETURN NIL
   ENDIF
   KEY(27)
RETURN NIL

FUNCTION Products(oFrame)
   LOCAL oPro := EJECUTAR("PRODUCTOS")

   PUMP()
   CHECKEQ({oPro:PRO_CODIGO, oPro:PRO_UNIDAD, AllTrim(oPro:oUNIDAD:GetText())}, {"ACE-0001  ", "UD", "UD Unidad"}, ;
      "the products' form opens on the first code, its unit named from the dictionary")
   CHECKEQ({AllTrim(WINDOWTEXT(oPro:oPRO_PRECIO:hWnd)), AllTrim(WINDOWTEXT(oPro:oPRO_IVA:hWnd))}, {"7,15", "10,00"}, ;
      "prices and rates show the Spanish way")
   SCREENSHOT(oFrame:hWnd, "demo_productos.png")
   Press(77, oPro)
   CHECKEQ(oPro:nOption, 3, "M modifies")
   oPro:oPRO_UNIDAD:SetFocus()
   PUMP()
   BOXANSWER(1)
   TYPE("ZZ")
   PUMP()
   CHECK("Las unidades de venta son" $ LASTBOX()[1] .AND. "KG Kilogramo" $ LASTBOX()[1], ;
      "a unit outside the options is refused, naming them: " + LASTBOX()[1])
   // The typed unit is a change: cancelling asks first, and yes drops it.
   BOXANSWER(6)
   CLICK(Button(oPro, "CANCEL"):hWnd, 20, 20)
   PUMP()
   CHECK("Desea Cancelar" $ LASTBOX()[1] .OR. "Desea Cancelar" $ LASTBOX()[2], "cancelling a change asks first")
   CHECKEQ(oPro:nOption, 0, "yes goes back to browsing")
   oPro:oWnd:End()
   PUMP()
RETURN NIL

// A sales invoice by keys alone, each key to whatever has the focus: I starts invoice 3, the
// customer is typed by its code, F6 on line 1's product opens the product lookup and Enter
// takes the row chosen, a quantity of 0 is refused and typed again, line 2's product is typed by
// its code; leaving a line's last cell saves it (the first with the header). F9 writes the totals,
// seals and audits the invoice and starts invoice 4, whose Esc goes back to 3.
FUNCTION Invoice(oFrame)
   LOCAL oFac := EJECUTAR("FACTURAS"), oGrid, nAudit
   PRIVATE lProductsShown := .F.

   PUMP()
   oGrid := oFac:aGrids[1]
   nAudit := AuditRows()
   CHECKEQ({oFac:nOption, oFac:FAC_NUMERO, AllTrim(WINDOWTEXT(oFac:oFAC_NUMERO:hWnd)), InvoiceLines(oGrid)}, ;
      {0, 2, "2", {"1|VIN-CR75|2.00|46.80|93.60"}}, "the invoices open on the last one, its line shown")
   CHECKEQ(FOCUSED(), oGrid:oBrw:hWnd, "in browse the keys go to its lines")
   SCREENSHOT(oFac:oWnd:hWnd, "demo_factura.png")

   KEY(73)
   CHECKEQ({oFac:nOption, oFac:FAC_NUMERO, oGrid:nOption, AllTrim(WINDOWTEXT(oFac:oFAC_NUMERO:hWnd))}, {1, 3, 1, "3"}, ;
      "I starts invoice 3, shown, with a line")
   CHECKEQ(InvoiceLines(oGrid), {"0||0|0|0"}, "... the I not typed into its product")
   CHECKEQ(FOCUSED(), oFac:oFAC_FECHA:hWnd, "... the focus on its first field")
   KEY(13)
   TYPE("000003")
   KEY(13)
   PUMP()
   CHECKEQ({oFac:FAC_CODCLI, AllTrim(WINDOWTEXT(oFac:oNOMBRE:hWnd))}, {"000003", AllTrim(SQLGET("CLIENTES", "CLI_NOMBRE", "CLI_CODIGO='000003'"))}, ;
      "the customer by its code, named")
   CHECKEQ({oGrid:oBrw:nColSel, ValType(oGrid:oBrw:aCols[2]:oEditGet)}, {2, "O"}, "Enter goes on to line 1's product, its cell open")
   CHECKEQ(FOCUSED(), oGrid:oBrw:aCols[2]:oEditGet:hWnd, "... for typing")

   // F6 and the lookup of products: Down to its second row (ACE-0005), Enter chooses.
   oVx:oVxBrw := NIL
   LATER({|| PickProduct()}, 30)
   KEY(117)
   PUMP()
   CHECK(lProductsShown, "F6 opens the product lookup")
   CHECKEQ({oGrid:LIN_CODPRO, AllTrim(oGrid:LIN_DESCRI), oGrid:LIN_PRECIO, oGrid:LIN_IVA}, ;
      {"ACE-0005  ", "Aceite de oliva virgen extra, garrafa 5 l", 31.40, 10.00}, "the product chosen brings its name, price and rate")
   // A cell left as it is takes Enter twice, one to open it and one to leave it.
   KEY(13)
   KEY(13)
   BOXANSWER(1)
   TYPE("0")
   KEY(13)
   PUMP()
   CHECK("mayor que cero" $ LASTBOX()[1], "a quantity of 0 is refused: " + LASTBOX()[1])
   CHECKEQ({oGrid:oBrw:nColSel, COUNT("FACTURAS", "FAC_NUMERO=3")}, {4, 0}, "... the quantity waits for another, nothing written")
   TYPE("3")
   KEY(13)
   PUMP()
   SCREENSHOT(oFac:oWnd:hWnd, "demo_factura_linea.png")
   KEY(13) // the price as brought, its cell the line's last: leaving it ends the line
   KEY(13)
   PUMP()
   CHECKEQ(ServerRows("SELECT FAC_NUMERO, FAC_CODCLI FROM FACTURAS WHERE FAC_NUMERO=3"), {"3|000003"}, ;
      "leaving line 1 writes the header")
   CHECKEQ(ServerRows("SELECT LIN_ITEM, LIN_CODPRO, LIN_CANTID, LIN_PRECIO, LIN_MONTO FROM FACTURAS_LIN WHERE LIN_NUMERO=3"), ;
      {"1|ACE-0005|3.00|31.40|94.20"}, "... with line 1, its amount computed")

   // Line 2 by its product's code; its first key opens the cell, and the rest are typed there.
   TYPE("P")
   TYPE("IM-0250")
   KEY(13)
   KEY(13)
   KEY(13)
   TYPE("4")
   KEY(13)
   KEY(13)
   KEY(13)
   PUMP()
   CHECKEQ(ServerRows("SELECT LIN_ITEM, LIN_CODPRO, LIN_CANTID, LIN_PRECIO, LIN_MONTO FROM FACTURAS_LIN WHERE LIN_NUMERO=3 ORDER BY LIN_ITEM"), ;
      {"1|ACE-0005|3.00|31.40|94.20", "2|PIM-0250|4.00|2.35|9.40"}, "line 2 takes item 2")
   CHECKEQ({Str(oGrid:GetTotal("LIN_MONTO"), 8, 2), Str(oFac:FAC_NETO, 8, 2), Str(oFac:FAC_IVA, 8, 2), Str(oFac:FAC_TOTAL, 8, 2)}, ;
      {"  103.60", "  103.60", "   10.36", "  113.96"}, ;
      "the footer's total and the invoice's base, VAT and total")
   CHECKEQ({AllTrim(WINDOWTEXT(oFac:oNETO:hWnd)), AllTrim(WINDOWTEXT(oFac:oIVA:hWnd)), AllTrim(WINDOWTEXT(oFac:oTOTAL:hWnd))}, ;
      {"103,60", "10,36", "113,96"}, "... shown")
   SCREENSHOT(oFac:oWnd:hWnd, "demo_factura_dos_lineas.png")

   KEY(120)
   PUMP()
   CHECKEQ(ServerRows("SELECT FAC_NUMERO, FAC_CODCLI, FAC_NETO, FAC_IVA, FAC_TOTAL FROM FACTURAS WHERE FAC_NUMERO=3"), ;
      {"3|000003|103.60|10.36|113.96"}, "F9 writes the invoice's totals")
   CHECKEQ(ServerRows("SELECT AUD_TIPO, TRIM(AUD_TABLA), TRIM(AUD_CLAVE), AUD_SELLO <> '' FROM VXAUDITORIA WHERE AUD_NUMERO > " + ;
      LTrim(Str(nAudit)) + " AND AUD_TABLA='FACTURAS'"), {"DINC|FACTURAS|3|1"}, "... audits it with its seal")
   CHECKEQ({oFac:nOption, oFac:FAC_NUMERO, AllTrim(WINDOWTEXT(oFac:oFAC_NUMERO:hWnd)), AllTrim(WINDOWTEXT(oFac:oTOTAL:hWnd))}, ;
      {1, 4, "4", "0,00"}, "... and starts invoice 4, shown")
   SCREENSHOT(oFac:oWnd:hWnd, "demo_factura_siguiente.png")

   // Its first field has the focus, and Esc there cancels it: back to invoice 3.
   CHECKEQ(FOCUSED(), oFac:oFAC_FECHA:hWnd, "... its first field has the focus")
   KEY(27)
   PUMP()
   CHECKEQ({oFac:nOption, oFac:FAC_NUMERO, AllTrim(WINDOWTEXT(oFac:oTOTAL:hWnd)), Len(oGrid:aData)}, {0, 3, "113,96", 2}, ;
      "Cancel drops invoice 4 and shows invoice 3")
   CHECKEQ(COUNT("FACTURAS", "FAC_NUMERO=4"), 0, "... without writing it")
   oFac:oWnd:End()
   PUMP()
RETURN NIL

FUNCTION PickProduct()
   LOCAL oLook
   IF !LookupOpen()
      LATER({|| PickProduct()}, 30)
      RETURN NIL
   ENDIF
   oLook := oVx:oVxBrw
   lProductsShown := .T.
   SCREENSHOT(oLook:oDlg:hWnd, "demo_factura_productos.png")
   KEY(40)
   KEY(13)
RETURN NIL

FUNCTION AuditRows()
RETURN Val(ServerRows("SELECT IFNULL(MAX(AUD_NUMERO), 0) FROM VXAUDITORIA")[1])

FUNCTION InvoiceLines(oGrid)
   LOCAL aRows := {}
   AEval(oGrid:oBrw:aArrayData, {|a| AAdd(aRows, RowText({a[1], a[2], a[4], a[5], a[7]}))})
RETURN aRows

FUNCTION ServerRows(cSql)
   LOCAL oTable := OPENTABLE(cSql, .T.), aRows := {}
   AEval(oTable:aDataFill, {|a| AAdd(aRows, RowText(a))})
   oTable:End()
RETURN aRows

FUNCTION RowText(aRow)
   LOCAL cRow := "", n
   FOR n := 1 TO Len(aRow)
      cRow += IIf(n > 1, "|", "") + AllTrim(AsText(aRow[n]))
   NEXT
RETURN cRow

FUNCTION AsText(x)
   DO CASE
   CASE ValType(x) == "N"
      RETURN LTrim(Str(x))
   CASE ValType(x) == "L"
      RETURN IIf(x, ".T.", ".F.")
   CASE ValType(x) == "D"
      RETURN DToS(x)
   CASE x == NIL
      RETURN "NIL"
   ENDCASE
RETURN x

FUNCTION Restricted(oFrame)
   LOCAL oCli

   oVx:cUsuario := "02"
   EJECUTAR("LEEMAPAS")
   oCli := EJECUTAR("CLIENTES")
   PUMP()
   CHECKEQ({VISIBLE(Button(oCli, "DELETE"):hWnd), ENABLED(Button(oCli, "DELETE"):hWnd), ENABLED(Button(oCli, "NEW"):hWnd)}, ;
      {.T., .F., .T.}, "the sales map: Eliminar disabled, Incluir allowed")
   SCREENSHOT(oFrame:hWnd, "demo_clientes_ventas.png")
   oCli:oWnd:End()
   PUMP()
RETURN NIL

// A real login: the demo's login form, its VALIDUSUARIO and GETUSUARIO, and its VXPCLOGCREA,
// which the login runs before GETUSUARIO.
FUNCTION SignOn()
   LOCAL cWhere := "PC_IP='10.0.0.9'"

   oVx:cUsuario := "00"
   oVx:cIpLocal := "10.0.0.9"
   LATER({|| LogIn("marta", "ventas")}, 50)
   CHECKEQ(GETUSUARIO(), .T., "MARTA logs in")
   CHECKEQ({oVx:cUsuario, oVx:cUsNombre}, {"02", "MARTA"}, "the session is hers")
   CHECKEQ(AllTrim(SQLGET("VXPCLOG", "PC_USUARI", cWhere)), "02", "the workstation's sign-on names her, not the manager")
   CHECK(!Empty(SQLGET("VXPCLOG", "PC_ENTRADA", cWhere)), "... with the time")
RETURN NIL

FUNCTION LogIn(cName, cPassword)
   LOCAL oForm := oFrmClave

   oForm:oGetUsuario:SetFocus()
   PUMP()
   TYPE(cName)
   KEY(9)
   TYPE(cPassword)
   KEY(13)
   PUMP()
   KEY(13)
   PUMP()
RETURN NIL
