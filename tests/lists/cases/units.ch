// Units of sale on the company's server, for the quick editor's cases: UNIDADES with a two-letter
// key, known to the dictionary, and order lines that refer to one of them through a foreign key
// that the server keeps (so that unit cannot be deleted). The editor's definition files go to
// FORMS\, the list folder.
FUNCTION OpenUnits()
   LOCAL oKit
   OpenCompany()
   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "", Val(ServerValue("port")))
   oKit:Execute("INSERT INTO cfgdb.VXTABLAS VALUES ('0020', 'UNIDADES', '<', '01', 'UNI_CODIGO', 'Unidades', 'Unidad', 0)")
   oKit:Execute("CREATE TABLE empdb.unidades (uni_codigo CHAR(2) PRIMARY KEY, uni_nombre CHAR(20), " + ;
                "uni_decima CHAR(1) DEFAULT 'N', uni_factor DECIMAL(8,2) DEFAULT 1) ENGINE=InnoDB")
   oKit:Execute("INSERT INTO empdb.unidades VALUES ('CJ', 'Caja', 'N', 12), ('KG', 'Kilogramo', 'S', 1), ('UD', 'Unidad', 'N', 1)")
   oKit:Execute("CREATE TABLE empdb.lineas (lin_numero INT PRIMARY KEY, lin_unidad CHAR(2), " + ;
                "FOREIGN KEY (lin_unidad) REFERENCES unidades (uni_codigo)) ENGINE=InnoDB")
   oKit:Execute("INSERT INTO empdb.lineas VALUES (1, 'KG')")
   oKit:End()
   MakeDir("FORMS")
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

// The grid's rows as the user sees them: the same texts.
FUNCTION GridRows(oQ)
   LOCAL aRows := {}
   AEval(oQ:oBrw:aArrayData, {|a| AAdd(aRows, RowText(a))})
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
