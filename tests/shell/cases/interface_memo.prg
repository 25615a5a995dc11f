// The memo editor of a form on the private server: it opens on the text stored for the row's
// memo number (and identifier), a second call brings the same window forward, text typed and F2
// go back to the form, which stores them when it saves; leaving by the exit button keeps the
// form's text; a read-only editor takes no typing, and F2 closes it and runs its end block.
FUNCTION Main()
   LOCAL oFrame, oDb

   OpenCompany()
   oDb := OPENODBC("EMPDB")
   oDb:Execute("CREATE TABLE articulos (art_codigo INT PRIMARY KEY, art_nombre CHAR(20), art_memo INT)")
   oDb:Execute("INSERT INTO articulos VALUES (1, 'uno', 40)")
   oDb:Execute("CREATE TABLE vxmemo (mem_numero INT, mem_id CHAR(4), mem_descri CHAR(40), mem_memo TEXT, PRIMARY KEY (mem_numero, mem_id))")
   oDb:Execute("INSERT INTO vxmemo VALUES (40, '01', 'guardada', 'texto guardado'), (40, '02', 'otra', 'de otro')")
   OPENODBC("CFGDB"):Execute("INSERT INTO VXTABLAS VALUES ('0020', 'ARTICULOS', '<', '01', 'ART_CODIGO', 'Artículos', 'Artículo', 0), " + ;
                             "('0021', 'VXMEMO', '<', '01', 'MEM_NUMERO,MEM_ID', 'Textos', 'Texto', 0)")
   LOADTABLAS(.T.)
   WriteScript("FRMMEMO", {"FUNCTION Main(cSql)", ;
      "   LOCAL oForm := VXEDIT():New('Artículos', NIL, 'oFrmArt')", ;
      "   oForm:nMode := 1", ;
      "   oForm:SetTable(cSql, .F.)", ;
      "RETURN oForm", ;
      "FUNCTION PRESAVE(oForm)", "RETURN .T.", "FUNCTION POSTSAVE(oForm)", "RETURN .T.", "FUNCTION LOAD(oForm)", "RETURN .T."})
   // The bar's pictures, a square of its own colour each.
   MakeDir("BITMAPS")
   SquareBmp("BITMAPS\XSAVE.BMP", 0, 200, 0)
   SquareBmp("BITMAPS\XSALIR.BMP", 200, 0, 0)
   oVx:cIdMemo := "01"
   oVx:cVxMemo := "VXMEMO"
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oF, oMemo, oAgain, hMemo, oText, aEnd

   oF := EJECUTAR("FRMMEMO", "SELECT * FROM articulos WHERE art_codigo=1")
   oF:Activate()
   PUMP()
   oF:Load(3)
   oF:SetMemo("ART_MEMO", "Notas")
   CHECKEQ(oF:aMemo[7], 40, "the row's memo number")

   oMemo := oF:ApEditMemo()
   PUMP()
   IF !CHECK(ValType(oMemo) == "O" .AND. ValType(oMemo:oMemoText) == "O", "the memo editor opens")
      RETURN NIL
   ENDIF
   hMemo := oMemo:oWnd:hWnd
   oText := oMemo:oMemoText
   CHECKEQ(WINDOWTEXT(hMemo), "Notas", "titled by the memo's title")
   CHECKEQ({ oF:aMemo[8], Eval(oText:bSetGet) }, { "texto guardado", "texto guardado" }, "the text stored under the number and the identifier")
   oAgain := oF:ApEditMemo()
   CHECK(oAgain == oMemo .AND. oMemo:oWnd:hWnd == hMemo, "a second call brings the same window forward")

   // Typed text and F2 go back to the form, and the window closes.
   oText:SetFocus()
   PUMP()
   KEY(35, 2)
   TYPE(" y más")
   PUMP()
   SCREENSHOT(hMemo, "interface_memo.png")
   CHECKEQ({ TipShows(oMemo:oBar, "F2: Aceptar y Regresar", 51200), TipShows(oMemo:oBar, "Salir y Cerrar", 200) }, { .T., .T. }, "the bar's buttons show their pictures")
   KEY(113)
   PUMP()
   CHECKEQ(oF:aMemo[8], "texto guardado y más", "F2 takes the typed text back to the form")
   CHECK(!ISWINDOW(hMemo), "and closes the editor")
   CHECK(oF:Save(), "the form saves")
   CHECKEQ(StrTran(AllTrim(SQLGET("vxmemo", "mem_memo", "WHERE mem_numero=40 AND mem_id='01'")), Chr(10), ""), "texto guardado y más", "with the memo")
   CHECKEQ(AllTrim(SQLGET("vxmemo", "mem_memo", "WHERE mem_numero=40 AND mem_id='02'")), "de otro", "the other identifier's memo is untouched")

   // The exit button leaves the form's text as it was.
   oF:aMemo[8] := "antes"
   oMemo := oF:ApEditMemo()
   PUMP()
   hMemo := oMemo:oWnd:hWnd
   oMemo:oMemoText:SetFocus()
   TYPE("x")
   PUMP()
   ClickTip(oMemo:oBar, "Salir y Cerrar")
   CHECKEQ(oF:aMemo[8], "antes", "the exit button keeps the form's text")
   CHECK(!ISWINDOW(hMemo), "and closes the editor")

   // Read only: the text cannot be typed into, and F2 still closes and runs the end block.
   oF:aMemo[8] := "fijo"
   aEnd := {}
   oMemo := VXMEMOEDIT(oF, NIL, NIL, {|o, m| AAdd(aEnd, o == oF)}, .T.)
   PUMP()
   hMemo := oMemo:oWnd:hWnd
   oMemo:oMemoText:SetFocus()
   TYPE("x")
   PUMP()
   CHECKEQ(Eval(oMemo:oMemoText:bSetGet), "fijo", "a read-only editor takes no typing")
   KEY(113)
   PUMP()
   CHECKEQ({ ISWINDOW(hMemo), aEnd, oF:aMemo[8] }, { .F., { .T. }, "fijo" }, "F2 of a read-only editor closes it and runs its end block once")
   oF:Close()
   PUMP()
RETURN NIL

// A click on the bar's button that carries the tooltip.
FUNCTION ClickTip(oBar, cTip)
   LOCAL i
   FOR i := 1 TO Len(oBar:aControls)
      IF oBar:aControls[i]:cToolTip == cTip
         CLICK(oBar:aControls[i]:hWnd, 5, 5)
         PUMP()
      ENDIF
   NEXT
RETURN NIL

// Whether the bar's button that carries the tooltip shows the colour somewhere.
FUNCTION TipShows(oBar, cTip, nColour)
   LOCAL i, nX, nY, h
   FOR i := 1 TO Len(oBar:aControls)
      IF oBar:aControls[i]:cToolTip == cTip
         h := oBar:aControls[i]:hWnd
         FOR nY := 2 TO 38 STEP 2
            FOR nX := 2 TO 38 STEP 2
               IF SHOWN(h, nX, nY) == nColour
                  RETURN .T.
               ENDIF
            NEXT
         NEXT
      ENDIF
   NEXT
RETURN .F.

// A 12 x 12 bitmap of one colour inside a white edge (the edge's colour is the one drawn
// transparent).
FUNCTION SquareBmp(cFile, nRed, nGreen, nBlue)
   LOCAL cWhite := Replicate(Chr(255), 3), cEdge := Replicate(cWhite, 12)
   LOCAL cPixels := cEdge + Replicate(cWhite + Replicate(Chr(nBlue) + Chr(nGreen) + Chr(nRed), 10) + cWhite, 10) + cEdge
RETURN MemoWrit(cFile, "BM" + L2Bin(54 + Len(cPixels)) + L2Bin(0) + L2Bin(54) + L2Bin(40) + L2Bin(12) + L2Bin(12) + ;
                I2Bin(1) + I2Bin(24) + L2Bin(0) + L2Bin(Len(cPixels)) + L2Bin(2835) + L2Bin(2835) + L2Bin(0) + L2Bin(0) + cPixels)

#include "../../forms/cases/common.ch"
