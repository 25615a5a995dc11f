// What the paged lookup cases share: the company of the forms cases with a provinces table of 40
// rows, 30 of them active, in two regions, a status field with coded options, and lookup files.
// The provinces lookup: the active ones, 13 to a page, four columns, a total.
FUNCTION ProvincesBrw()
RETURN "TITLE:=Provincias" + CRLF + "TABLE:=PROVINCIAS" + CRLF + "ORDER BY:=pro_codigo" + CRLF + ;
   "WHERE:=pro_activo=1" + CRLF + "LIMIT:=13" + CRLF + "WIDTH:=70" + CRLF + "HEIGHT:=26" + CRLF + ;
   "COL01_HEADER:=C" + Chr(243) + "digo" + CRLF + "COL01_FIELD:=pro_codigo" + CRLF + ;
   "COL02_HEADER:=Nombre" + CRLF + "COL02_FIELD:=pro_nombre" + CRLF + "COL02_WIDTH:=220" + CRLF + ;
   "COL03_HEADER:=Estado" + CRLF + "COL03_FIELD:=pro_estado" + CRLF + ;
   "COL04_HEADER:=Habitantes" + CRLF + "COL04_FIELD:=pro_habit" + CRLF + "COL04_PICTURE:=999,999" + CRLF + ;
   "COL04_TOTAL:=.T." + CRLF + "LVSCROLL:=.T." + CRLF

FUNCTION OpenProvinces()
   LOCAL oKit, n, cRows := ""
   OpenCompany()
   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "", Val(ServerValue("port")))
   oKit:Execute("INSERT INTO cfgdb.VXTABLAS VALUES ('0020', 'PROVINCIAS', '<', '01', 'PRO_CODIGO', 'Provincias', 'Provincia', 0), " + ;
                "('0021', 'REGIONES', '<', '01', 'REG_CODIGO', 'Regiones', 'Región', 0)")
   oKit:Execute("INSERT INTO cfgdb.VXLINK VALUES ('PROVINCIAS', 'PRO_REGION', 'REGIONES', 'REG_CODIGO', '', '', 0, 0, 0)")
   oKit:Execute("CREATE TABLE cfgdb.VXCAMPOSOP (OPC_TABLE CHAR(20), OPC_CAMPO CHAR(20), OPC_TITULO CHAR(40), OPC_COLOR INT)")
   oKit:Execute("INSERT INTO cfgdb.VXCAMPOSOP VALUES ('PROVINCIAS', 'PRO_ESTADO', 'A Abierta', 255), ('PROVINCIAS', 'PRO_ESTADO', 'C Cerrada', 32768)")
   oKit:Execute("CREATE TABLE empdb.regiones (reg_codigo CHAR(2) PRIMARY KEY, reg_nombre CHAR(20))")
   oKit:Execute("INSERT INTO empdb.regiones VALUES ('NO', 'Norte'), ('SU', 'Sur')")
   oKit:Execute("CREATE TABLE empdb.provincias (pro_codigo CHAR(4) PRIMARY KEY, pro_nombre CHAR(30), pro_activo TINYINT, " + ;
                "pro_region CHAR(2), pro_estado CHAR(1), pro_habit INT)")
   // P001 ... P040: every fourth row is inactive, so 30 are active; odd rows lie in the north.
   FOR n := 1 TO 40
      cRows += IIf(n > 1, ", ", "") + "('P" + StrZero(n, 3) + "', 'Provincia " + StrZero(n, 2) + "', " + ;
               IIf(n % 4 == 0, "0", "1") + ", '" + IIf(n % 2 == 1, "NO", "SU") + "', '" + IIf(n % 3 == 0, "C", "A") + "', " + ;
               LTrim(Str(n * 1000)) + ")"
   NEXT
   oKit:Execute("INSERT INTO empdb.provincias VALUES " + cRows)
   oKit:End()
   LOADTABLAS(.T.)
   MakeDir("FORMS")
   oVx:cPathLbx := "FORMS\"
   MemoWrit("FORMS\PROVIN.BRW", ProvincesBrw())
RETURN NIL

// The codes of the active provinces from the nth to the mth.
FUNCTION ActiveCodes(nFrom, nTo)
   LOCAL aCodes := {}, n, nActive := 0
   FOR n := 1 TO 40
      IF n % 4 != 0
         nActive++
         IF nActive >= nFrom .AND. nActive <= nTo
            AAdd(aCodes, "P" + StrZero(n, 3))
         ENDIF
      ENDIF
   NEXT
RETURN aCodes

// The first column of the rows a lookup shows.
FUNCTION ShownCodes(oLook)
   LOCAL aCodes := {}
   AEval(oLook:aData, {|a| AAdd(aCodes, AllTrim(a[1]))})
RETURN aCodes

// A click in the middle of the nth button of the lookup's bar.
FUNCTION ClickBar(oLook, n)
   CLICK(oLook:oBar:aButtons[n]:hWnd, 10, 10)
   PUMP()
RETURN NIL

// A window shown and closed: the kit runs, and its timers (LATER) serve the lookup's loop.
FUNCTION StartKit()
   LOCAL oWnd := TDialog():New(0, 0, 2, 10, "kit")
   oWnd:Activate(, , , , , .F.)
   oWnd:End()
   PUMP()
RETURN NIL

// Whether the lookup's dialog stands: the queries before it serve the loops, where a LATER block
// may come round too early.
FUNCTION LookupShown()
RETURN oVx:oVxBrw != NIL .AND. oVx:oVxBrw:oDlg != NIL .AND. ISWINDOW(oVx:oVxBrw:oDlg:hWnd)
