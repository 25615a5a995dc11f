// The DBF browse: a .BRD file lays out the window, its columns (a field missing from the table
// says so; colours when both are given) and its buttons (BTN_03 without BTN_02 still makes two);
// a button's action runs with the browse, grid, table, window and option as private values and
// edits the current record under its lock; a button's condition disables it; the file's editor
// saves and the browse is rebuilt from the file. The grid follows its table into another area;
// a missing table says so. Skipping and the record locks of the module.
FUNCTION Main()
   LOCAL oFrame
   OpenCompany()
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame), Locks(), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oKit, o, oBrw, aShown := {}, n, cNl := Chr(13) + Chr(10), nItems

   // The dictionary names the table, on the company data source, whose folder holds its file.
   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "", Val(ServerValue("port")))
   oKit:Execute("INSERT INTO cfgdb.VXTABLAS VALUES ('0020', 'ARTIC', '<', '01', 'CODIGO', 'Artículos', 'Artículo', 0), " + ;
                "('0021', 'NOHAY', '<', '01', 'ID', 'No hay', 'No hay', 0)")
   oKit:End()
   DBCREATE("ARTIC", {{"CODIGO", "C", 4, 0}, {"NOMBRE", "C", 20, 0}, {"PRECIO", "N", 8, 2}}, "DBFCDX")
   DBUSEAREA(.T., "DBFCDX", "ARTIC", "MAKE", .F.)
   AEval({{"C3", "Tuerca", 1.5}, {"A1", "Tornillo", 0.25}, {"B2", "Arandela", 0.1}}, ;
         {|a| DBAPPEND(), FIELDPUT(1, a[1]), FIELDPUT(2, a[2]), FIELDPUT(3, a[3])})
   ORDCREATE(, "CODIGO", "CODIGO", {|| CODIGO })
   DBCLOSEAREA()
   DBCREATE("OTRA", {{"ID", "N", 3, 0}}, "DBFCDX")

   MakeDir("FORMS")
   oVx:cPathLbx := "FORMS\"
   oVx:cPathBitmaps := "BITMAPS\"
   oVx:lPuede := .T.
   MemoWrit("FORMS\ARTIC.BRD", "[HEAD]" + cNl + "TITLE=Artículos" + cNl + "TABLA=ARTIC" + cNl + ;
            "FIELDS=CODIGO,NOMBRE,COLOR,PRECIO" + cNl + "KEY=CODIGO" + cNl + ;
            "[NOMBRE]" + cNl + "HEAD=Nombre" + cNl + "CLRPANE=255" + cNl + "CLRTEXT=0" + cNl + ;
            "[PRECIO]" + cNl + "CLRPANE=65280" + cNl + ;
            "[BTN_01]" + cNl + "BITMAP=subir" + cNl + "TOOLTIP=Subir precio" + cNl + ;
            "ACTION=Subir(oBrwDbf, oBrw, oTabla, oWnd, nOption)" + cNl + "WHEN=oVx:lPuede" + cNl + "OPTION=7" + cNl + ;
            "[BTN_03]" + cNl + "BITMAP=otro.bmp" + cNl + "TOOLTIP=Otro" + cNl)
   o := TBrwDbf():New("artic")
   o:Activate()
   PUMP()
   oBrw := o:oBrw
   CHECKEQ({o:cFileIni, o:cTitle, WINDOWTEXT(o:oWnd:hWnd), o:aFields}, {"FORMS\artic.BRD", "Artículos", "Artículos", {"CODIGO", "NOMBRE", "COLOR", "PRECIO"}}, ;
           "the file is found in the lists' folder and read")
   CHECKEQ({Len(o:aBtns), o:aBtns[1][1], o:aBtns[2][1], o:aBtns[2][3], o:aBtns[1][5]}, {2, "BITMAPS\subir.BMP", "BITMAPS\otro.bmp", ".T.", 7}, ;
           "BTN_03 without BTN_02 makes two buttons; picture, default action and option")
   FOR n := 1 TO 3
      AAdd(aShown, {Eval(oBrw:aCols[1]:bStrData), Eval(oBrw:aCols[3]:bStrData)})
      oBrw:GoDown()
   NEXT
   CHECKEQ(aShown, {{"A1", "Campo: COLOR no Existe"}, {"B2", "Campo: COLOR no Existe"}, {"C3", "Campo: COLOR no Existe"}}, ;
           "the grid walks the index order; a missing field says so")
   CHECKEQ({oBrw:aCols[2]:cHeader, Eval(oBrw:aCols[2]:bClrStd), oBrw:aCols[4]:cHeader}, {"Nombre", {0, 255}, "PRECIO"}, ;
           "headers from the file; colours only when both are given")
   oBrw:GoTop()
   oBrw:GoDown()
   CHECK(oBrw:aCols[2]:nWidth >= oBrw:aCols[2]:DataWidth() + 8, "a column is as wide as the longest value of the first rows")
   oBrw:GoTop()
   SCREENSHOT(o:oWnd:hWnd, "dbf_browse.png")
   nItems := Len(o:oWnd:aSysItems)
   CHANGESYSMENU(o)
   CHECKEQ(Len(o:oWnd:aSysItems), nItems + 3, "CHANGESYSMENU with a DBF browse adds its items")

   // The first button edits the current record; its condition disables it.
   oBrw:GoTop()
   CLICK(o:aBtns[1][8]:hWnd, 5, 5)
   PUMP()
   CHECKEQ(oVx:aSeen, {.T., "TXBROWSE", "TTABLA", "TMDICHILD", 7}, "the action saw the private values")
   CHECK(!__MVEXIST("oBrwDbf") .AND. !__MVEXIST("nOption") .AND. !__MVEXIST("oTabla"), "they are gone afterwards")
   CHECKEQ(AllTrim(Eval(oBrw:aCols[4]:bStrData)), "1.25", "the record was changed under its lock and the grid shows it")
   oVx:lPuede := .F.
   o:RunAction(2, NIL, .T.)
   CHECK(!ENABLED(o:aBtns[1][8]:hWnd) .AND. ENABLED(o:aBtns[2][8]:hWnd), "after an action a false condition disables its button")
   CHECK(o:oTabla:GotoId(2) .AND. AllTrim(o:oTabla:CODIGO) == "B2", "GotoId goes by the index order")
   CHECKEQ(AllTrim(Eval(GENCURSORBLOCK(o:oTabla, 1))), "B2", "GENCURSORBLOCK over a DBF table shows its field as text")

   // The editor: the new layout is saved and the browse rebuilt from it.
   LATER({|| SetMemoText(FOCUSED()), ClickCaption(" Grabar   "), ClickCaption(" Salir    ")}, 300)
   CHECK(o:EditFile(), "the editor saved the file")
   CHECKEQ({o:aFields, Len(oBrw:aCols), oBrw:aCols[1]:cHeader}, {{"NOMBRE"}, 1, "Nombre"}, "the browse was rebuilt from the file")
   // The table's areas closed and opened again elsewhere: the grid still counts and walks its own.
   CERRARDBF()
   DBUSEAREA(.T., "DBFCDX", "OTRA", "OTRA", .T.)
   o:oTabla:Check()
   CHECK(Select("ARTIC") > 0 .AND. Select("ARTIC") != Select("OTRA"), "the table is in an area of its own again")
   CHECKEQ({Eval(oBrw:bKeyCount), Eval(oBrw:bEof)}, {3, .F.}, "the grid's count and ends are its table's")
   DBSELECTAREA("OTRA")
   DBCLOSEAREA()
   o:Close()
   PUMP()
   CHECKEQ(Select("ARTIC"), 0, "Close ends the table")

   // A table that is not there: its reason is shown and no window is left.
   MemoWrit("FORMS\NOHAY.BRD", "[HEAD]" + cNl + "TITLE=No hay" + cNl + "TABLA=NOHAY" + cNl + "FIELDS=ID" + cNl)
   BOXANSWER(1)
   o := TBrwDbf():New("NOHAY")
   o:Activate()
   PUMP()
   CHECKEQ({"Tabla no existe: " $ LASTBOX()[1], "NOHAY" $ LASTBOX()[1], LASTBOX()[2], o:oWnd}, {.T., .T., "No hay", NIL}, ;
           "a missing table says so and opens no window")
   o:Close()
RETURN NIL

// Skipping answers the records really passed; waiting for a lock serves the windows, and with no
// record to lock nothing waits.
FUNCTION Locks()
   LOCAL o, nStart, nTicks := 0, lGot
   o := TTabla():New("ARTIC")
   o:GoTop()
   CHECKEQ({o:Skip(5), o:Eof(), o:Skip(-5), o:Bof(), o:Skip(1)}, {2, .T., -3, .T., 1}, "Skip answers the records passed")
   o:End(.T.)
   DBUSEAREA(.T., "DBFCDX", "ARTIC", "UNO", .T.)
   DBGOTO(1)
   DBRLOCK(1)
   DBUSEAREA(.T., "DBFCDX", "ARTIC", "DOS", .T.)
   DBGOTO(1)
   LATER({|| nTicks++}, 200)
   nStart := Seconds()
   lGot := REC_LOCK(1)
   CHECKEQ({lGot, nTicks}, {.F., 1}, "another area holds the record; the windows were served meanwhile")
   CHECK(Seconds() - nStart >= 0.9, "it waited its second")
   DBGOBOTTOM()
   DBSKIP()
   nStart := Seconds()
   CHECKEQ({REC_LOCK(0), BLOC(), REC_LOCK(-1)}, {.F., .F., .F.}, "past the end there is no record to lock")
   DBCLOSEALL()
   CHECKEQ({REC_LOCK(0), BLOC()}, {.F., .F.}, "nor with no area")
   CHECK(Seconds() - nStart < 0.5, "and none of them waited")
RETURN NIL

FUNCTION Subir(oB, oG, oT, oW, nOpt)
   oVx:aSeen := {oB == oBrwDbf, oG:ClassName(), oT:ClassName(), oW:ClassName(), nOpt}
   oT:GoTo()
   IF REC_LOCK(1)
      FIELDPUT(3, FIELDGET(3) + 1)
      DBUNLOCK()
   ENDIF
RETURN .T.

// The editor's text is replaced as a user would: all selected, then typed.
FUNCTION SetMemoText(hEdit)
   LOCAL aLines := {"[HEAD]", "TITLE=Solo nombres", "TABLA=ARTIC", "FIELDS=NOMBRE", "[NOMBRE]", "HEAD=Nombre"}, n
   KEY(65, 2)
   FOR n := 1 TO Len(aLines)
      TYPE(aLines[n])
      KEY(13)
   NEXT
RETURN NIL

FUNCTION ClickCaption(cCaption)
   LOCAL a := CHILDREN(ACTIVEWINDOW()), n
   FOR n := 1 TO Len(a)
      IF a[n][2] == cCaption
         CLICK(a[n][1], 5, 5)
         PUMP()
      ENDIF
   NEXT
RETURN NIL

#include "../../forms/cases/common.ch"
