// One clerk of several entering sales invoices by keys alone on the demo's invoice document, for
// as long as SOAK_SECONDS says (or SOAK_COUNT invoices), each of two or three lines. After every
// invoice the clerk writes what it saved to TEMP\SOAK_<clerk>.TXT, one invoice a line:
// number|customer|lines|base|total. The script that starts the clerks reads those files against
// the database. With SOAK_HOLD the line table's commit hook SOAKHOLD (which the starting script
// adds to the installation) stops the first line's save after its header has been written.
// With SOAK_LOGIN the clerk first logs in by keys on the login form.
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
   oFrame:bInit := {|| IIf(Empty(GetEnv("SOAK_LOGIN")), NIL, SignOn()), Clerk(), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Clerk()
   LOCAL cClerk := AllTrim(GetEnv("SOAK_CLERK")), nSeconds := Val(GetEnv("SOAK_SECONDS"))
   LOCAL nCount := Val(GetEnv("SOAK_COUNT")), cFile, cSaved := "", nStart := Seconds(), nDone := 0
   LOCAL oFac := EJECUTAR("FACTURAS"), oGrid, aLines, nLine, nNumber, cCustomer, nBase, nVat, aTotals

   IF Empty(cClerk)
      cClerk := "1"
   ENDIF
   cFile := "TEMP\SOAK_" + cClerk + ".TXT"
   PUMP()
   IF !CHECK(ValType(oFac) == "O", "clerk " + cClerk + ": the invoices open")
      RETURN NIL
   ENDIF
   oGrid := oFac:aGrids[1]
   IF !Empty(GetEnv("SOAK_HOLD"))
      oGrid:cCommit := "SOAKHOLD"
   ENDIF
   KEY(73)
   DO WHILE IIf(nCount > 0, nDone < nCount, Seconds() - nStart < nSeconds)
      // Each clerk has its customer; the invoices differ in their lines and quantities.
      cCustomer := StrZero(Val(cClerk), 6)
      aLines := {{"PIM-0250", 1 + nDone % 7, 2.35}, {"ACE-0005", 2 + nDone % 3, 31.40}}
      IF nDone % 2 == 1
         AAdd(aLines, {"PIM-0250", 5, 2.35})
      ENDIF
      IF !CHECKEQ({oFac:nOption, oGrid:nOption}, {1, 1}, "clerk " + cClerk + ": a new invoice with a line")
         EXIT
      ENDIF
      KEY(13)
      TYPE(cCustomer)
      KEY(13)
      PUMP()
      FOR nLine := 1 TO Len(aLines)
         // The product cell opens for the first line; on the next ones a first key opens it.
         IF nLine == 1
            TYPE(aLines[nLine][1])
         ELSE
            TYPE(Left(aLines[nLine][1], 1))
            TYPE(SubStr(aLines[nLine][1], 2))
         ENDIF
         KEY(13)
         KEY(13)
         KEY(13)
         TYPE(LTrim(Str(aLines[nLine][2])))
         KEY(13)
         KEY(13)
         KEY(13)
         PUMP()
      NEXT
      // The number as written: the header's save may have drawn another one.
      nNumber := oFac:FAC_NUMERO
      nBase := 0
      AEval(aLines, {|a| nBase += Round(a[2] * a[3], 2)})
      nVat := Round(nBase * 0.10, 2) // both products pay 10 %
      aTotals := {Str(oFac:FAC_NETO, 12, 2), Str(oFac:FAC_TOTAL, 12, 2)}
      KEY(120)
      PUMP()
      IF !CHECKEQ({oFac:nOption, oFac:FAC_NUMERO != nNumber}, {1, .T.}, ;
            "clerk " + cClerk + ": F9 saved invoice " + LTrim(Str(nNumber)) + " and started the next")
         EXIT
      ENDIF
      CHECKEQ(aTotals, {Str(nBase, 12, 2), Str(nBase + nVat, 12, 2)}, "clerk " + cClerk + ": the totals of invoice " + LTrim(Str(nNumber)))
      nDone++
      cSaved += LTrim(Str(nNumber)) + "|" + cCustomer + "|" + LTrim(Str(Len(aLines))) + "|" + ;
         LTrim(Str(nBase, 12, 2)) + "|" + LTrim(Str(nBase + nVat, 12, 2)) + Chr(10)
      MemoWrit(cFile, cSaved)
   ENDDO
   KEY(27)
   PUMP()
   CHECK(nDone > 0, "clerk " + cClerk + ": " + LTrim(Str(nDone)) + " invoices saved")
   oFac:oWnd:End()
   PUMP()
RETURN NIL

// The demo's login form by keys: the manager, ADMIN.
FUNCTION SignOn()
   oVx:cUsuario := "00"
   LATER({|| LogIn("admin", "ebro2025")}, 50)
   CHECKEQ(GETUSUARIO(), .T., "the manager logs in")
   CHECKEQ(oVx:cUsuario, "01", "the user logged in is he")
RETURN NIL

FUNCTION LogIn(cName, cPassword)
   oFrmClave:oGetUsuario:SetFocus()
   PUMP()
   TYPE(cName)
   KEY(9)
   TYPE(cPassword)
   KEY(13)
   PUMP()
   KEY(13)
   PUMP()
RETURN NIL
