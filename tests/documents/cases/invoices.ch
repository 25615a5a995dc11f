// Sales invoices on the company's server, for the document cases: a header table (facturas,
// numbered by fac_numero, an integer, so that 9 comes before 10) and its lines (facturas_lin,
// linked by lin_numero and numbered within the document by lin_item), with products and the
// company's customers. Invoices 9, 10 and 11 exist; 10 has three lines, 9 and 11 one each. All
// tables are InnoDB, so a line's transaction really undoes what it wrote.
FUNCTION OpenInvoices()
   LOCAL oKit
   OpenCompany()
   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "", Val(ServerValue("port")))
   oKit:Execute("INSERT INTO cfgdb.VXTABLAS VALUES ('0030', 'FACTURAS', '<', '01', 'FAC_NUMERO', 'Facturas', 'Factura', 0), " + ;
                "('0031', 'FACTURAS_LIN', '<', '01', 'LIN_NUMERO,LIN_ITEM', 'L" + Chr(237) + "neas de factura', 'L" + Chr(237) + "nea', 0), " + ;
                "('0032', 'PRODUCTOS', '<', '01', 'PRO_CODIGO', 'Productos', 'Producto', 0)")
   oKit:Execute("CREATE TABLE empdb.productos (pro_codigo CHAR(6) PRIMARY KEY, pro_nombre CHAR(30), " + ;
                "pro_precio DECIMAL(10,2)) ENGINE=InnoDB")
   oKit:Execute("INSERT INTO empdb.productos VALUES ('P01', 'Tornillo', 0.50), ('P02', 'Tuerca', 0.25), " + ;
                "('P03', 'Arandela', 0.10)")
   oKit:Execute("CREATE TABLE empdb.facturas (fac_numero INT PRIMARY KEY, fac_fecha DATE, fac_codcli CHAR(6), " + ;
                "fac_total DECIMAL(12,2) DEFAULT 0) ENGINE=InnoDB")
   oKit:Execute("INSERT INTO empdb.facturas VALUES (9, '2026-12-01', 'C001', 5), (10, '2026-12-02', 'C002', 1.85), " + ;
                "(11, '2026-12-03', 'C001', 0.50)")
   oKit:Execute("CREATE TABLE empdb.facturas_lin (lin_numero INT, lin_item INT, lin_codpro CHAR(6), " + ;
                "lin_cantid DECIMAL(10,2), lin_precio DECIMAL(10,2), lin_monto DECIMAL(12,2), " + ;
                "PRIMARY KEY (lin_numero, lin_item)) ENGINE=InnoDB")
   oKit:Execute("INSERT INTO empdb.facturas_lin VALUES (9, 1, 'P01', 10, 0.50, 5), " + ;
                "(10, 1, 'P02', 3, 0.25, 0.75), (10, 2, 'P01', 2, 0.50, 1), (10, 3, 'P03', 1, 0.10, 0.10), " + ;
                "(11, 1, 'P01', 1, 0.50, 0.50)")
   oKit:End()
   MakeDir("FORMS")
   MakeDir("MYFORMS")
   oVx:cPathLbx := "FORMS\"
   oVx:aRan := {}
RETURN NIL

// What the server holds, read by a query of its own: one text a row, its fields trimmed and
// joined by "|".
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

// Types a cell's text and ends it with Enter, as a user does: the first key opens the cell's edit.
FUNCTION TypeCell(cText)
   TYPE(Left(cText, 1))
   PUMP()
   TYPE(SubStr(cText, 2))
   KEY(13)
   PUMP()
RETURN NIL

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
