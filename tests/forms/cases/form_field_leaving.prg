// Leaving an entry field with real keys, alike in a modal dialog and in a form shown in a window:
// Tab and Enter run its valid block, and a refusal keeps the focus; Enter into a push button
// moves there without pressing it, and only a default push button takes Enter once the field is
// left; a lookup bitmap button next in line is reached without the valid block, whose list is
// what fills the field.
FUNCTION Main()
   LOCAL oFrame
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   // {next control, valid answer, key, focus after ("A" stays, "N" the next control),
   //  valid blocks run, buttons pressed}
   LOCAL aCases := { ;
      {"field", .T., 9, "N", 1, {}}, ;
      {"field", .F., 9, "A", 1, {}}, ;
      {"field", .F., 13, "A", 1, {}}, ;
      {"button", .T., 13, "N", 1, {}}, ;
      {"button", .F., 13, "A", 1, {}}, ;
      {"button", .F., 9, "A", 1, {}}, ;
      {"default", .T., 13, "N", 1, {"default"}}, ;
      {"default", .F., 13, "A", 1, {}}, ;
      {"lookup", .F., 9, "N", 0, {}}}, a, i, n, cIn
   FOR n := 1 TO 2
      cIn := {"dialog", "window"}[n]
      FOR i := 1 TO Len(aCases)
         a := aCases[i]
         CHECKEQ(Leave(cIn, a[1], a[2], a[3]), {a[4], a[5], a[6]}, ;
            cIn + ", " + a[1] + " next, valid " + If(a[2], ".T.", ".F.") + ", key " + LTrim(Str(a[3])))
      NEXT
   NEXT
   oFrame:End()
RETURN NIL

// Field A, then the control under test, then a last field; the key is pressed in A.
FUNCTION Leave(cIn, cNext, lGood, nKey)
   LOCAL oForm, oDlg, oA, oNext, aSeen
   oVx:cUno := Space(5)
   oVx:cDos := Space(5)
   oVx:nValids := 0
   oVx:aPressed := {}
   IF cIn == "dialog"
      oDlg := TDialog():New(2, 2, 16, 50, "Diálogo")
   ELSE
      oForm := VXEDIT():New("Ventana", "NINGUNO.edt", "oFrmSalir", .T.)
      oDlg := oForm:oDlg
   ENDIF
   oA := TGet():New(10, 10, {|u| If(u == NIL, oVx:cUno, oVx:cUno := u)}, oDlg, 140, 24, , ;
      {|| oVx:nValids++, lGood}, , , , , , .T.)
   DO CASE
   CASE cNext == "field"
      oNext := TGet():New(40, 10, {|u| If(u == NIL, oVx:cDos, oVx:cDos := u)}, oDlg, 140, 24, , , , , , , , .T.)
   CASE cNext == "button"
      oNext := TButton():New(40, 10, 80, 26, "&Buscar", oDlg, {|| AAdd(oVx:aPressed, "button")})
   CASE cNext == "default"
      oNext := TGet():New(40, 10, {|u| If(u == NIL, oVx:cDos, oVx:cDos := u)}, oDlg, 140, 24, , , , , , , , .T.)
      TButton():New(110, 10, 80, 26, "&Aceptar", oDlg, {|| AAdd(oVx:aPressed, "default")}, .T.)
   OTHERWISE
      oNext := TBtnBmp():New(10, 160, 26, 24, , "", oDlg, {|| AAdd(oVx:aPressed, "lookup")})
   ENDCASE
   TGet():New(70, 10, {|u| If(u == NIL, oVx:cDos, oVx:cDos := u)}, oDlg, 140, 24, , , , , , , , .T.)
   IF cIn == "dialog"
      oDlg:bStart := {|| aSeen := Pressed(oA, oNext, nKey), oDlg:End()}
      oDlg:Activate()
   ELSE
      oForm:Activate()
      aSeen := Pressed(oA, oNext, nKey)
      oForm:oWnd:End()
      PUMP()
   ENDIF
RETURN aSeen

FUNCTION Pressed(oA, oNext, nKey)
   LOCAL cWhere
   PUMP()
   oA:SetFocus()
   PUMP()
   oVx:nValids := 0
   KEY(nKey)
   PUMP()
   PUMP()
   cWhere := If(FOCUSED() == oA:hWnd, "A", If(FOCUSED() == oNext:hWnd, "N", "elsewhere"))
RETURN {cWhere, oVx:nValids, AClone(oVx:aPressed)}
