// The line file: walking the lines of a file written by others (CR LF, a lone LF, a last line
// without its end), adding, inserting, replacing and deleting lines, the file class beneath it
// (positions, search, count, bytes inserted and deleted), and the settings sections: values read
// by the default's type, a key that only begins like another, new keys and new sections.
FUNCTION Main()
   LOCAL oTxt, oFile, aSeen, cCrLf := Chr(13) + Chr(10)

   MemoWrit("lineas.txt", "uno" + cCrLf + "dos" + Chr(10) + "tres")
   oTxt := TTxtFile():New("lineas.txt")
   CHECKEQ({oTxt:hFile >= 0, oTxt:nTLines, oTxt:RecCount(), oTxt:nLine, oTxt:cLine, oTxt:nOffset, oTxt:nMaxLineLength}, ;
           {.T., 3, 3, 1, "uno", 0, 1024}, "a file opens on its first line; a lone LF and a last line without end count")
   aSeen := {}
   DO WHILE !oTxt:eof()
      AAdd(aSeen, {oTxt:nRecno(), oTxt:cLine, oTxt:nOffset})
      oTxt:Advance()
   ENDDO
   CHECKEQ(aSeen, {{1, "uno", 0}, {2, "dos", 5}, {3, "tres", 9}}, "walking forward reads each line without its end")
   CHECKEQ({oTxt:Advance(), oTxt:eof()}, {.F., .T.}, "... and stops at the end")
   CHECKEQ({oTxt:Rewind(), oTxt:cLine, oTxt:Rewind(), oTxt:cLine, oTxt:Rewind(), oTxt:Rewind(), oTxt:nLine, oTxt:bof()}, ;
           {.T., "tres", .T., "dos", .T., .F., 1, .T.}, "walking back, to the top")
   oTxt:GoTo(3)
   CHECKEQ({oTxt:nLine, oTxt:cLine}, {3, "tres"}, "GoTo a line")
   oTxt:GoTop()
   CHECKEQ({oTxt:Skipper(5), oTxt:cLine, oTxt:Skipper(-1), oTxt:cLine}, {2, "tres", -1, "dos"}, ;
           "the skipper of a grid stops on the last line")
   CHECKEQ({oTxt:Skip(-5), oTxt:nLine}, {.F., 1}, "skipping before the first line fails")
   oTxt:GoBottom()
   CHECKEQ({oTxt:nLine, oTxt:cLine}, {3, "tres"}, "GoBottom goes to the last line")

   oTxt:Add("cuatro")
   CHECKEQ({oTxt:nTLines, oTxt:nLine, oTxt:cLine}, {4, 4, "cuatro"}, "a line added at the end becomes the current one")
   oTxt:GoTo(2)
   oTxt:InsLine("uno y medio")
   CHECKEQ({oTxt:nTLines, oTxt:nLine, oTxt:cLine}, {5, 2, "uno y medio"}, "a line inserted stays current")
   oTxt:Advance()
   oTxt:RepLine("DOS")
   oTxt:GoTop()
   oTxt:DelLine()
   CHECKEQ({oTxt:nTLines, oTxt:cLine}, {4, "uno y medio"}, "the first line deleted")
   oTxt:End()
   CHECKEQ(MemoRead("lineas.txt"), "uno y medio" + cCrLf + "DOS" + cCrLf + "tres" + cCrLf + "cuatro" + cCrLf, ;
           "the file holds every change, each line ended by CR LF")
   oTxt := TTxtFile():New("lineas.txt")
   CHECKEQ(oTxt:nTLines, 4, "opened again it counts the lines it was left with")
   oTxt:End()

   // A line inserted at the end, after a last line without its end, stays a line of its own.
   MemoWrit("sinfin.txt", "uno" + cCrLf + "tres")
   oTxt := TTxtFile():New("sinfin.txt")
   oTxt:GoBottom()
   oTxt:Advance()
   oTxt:InsLine("x")
   CHECKEQ({oTxt:nTLines, oTxt:nLine, oTxt:cLine}, {3, 3, "x"}, "a line inserted at the end is current")
   oTxt:End()
   CHECKEQ(MemoRead("sinfin.txt"), "uno" + cCrLf + "tres" + cCrLf + "x" + cCrLf, "... after the last line, ended")
   CHECKEQ(TTxtFile():New("sinfin.txt"):nTLines, 3, "... and opened again it counts the same lines")

   // A new file through Add, and one ending with its line end: Add puts no empty line between.
   FErase("nuevo.txt")
   oTxt := TTxtFile():New("nuevo.txt")
   oTxt:Add("a")
   oTxt:Add("b")
   oTxt:End()
   MemoWrit("cerrado.txt", "x" + cCrLf)
   oTxt := TTxtFile():New("cerrado.txt")
   oTxt:Add("y")
   oTxt:End()
   CHECKEQ({MemoRead("nuevo.txt"), MemoRead("cerrado.txt")}, {"a" + cCrLf + "b" + cCrLf, "x" + cCrLf + "y" + cCrLf}, "lines added to new and ended files")
   oTxt := TTxtFile():New("nohay\falta.txt", 0)
   CHECKEQ({oTxt:hFile, oTxt:nError != 0, oTxt:nTLines}, {-1, .T., 0}, "a file that cannot be opened is told by hFile")

   // The file class beneath.
   MemoWrit("bytes.bin", "abcabcXYZ")
   oFile := TFile():New("bytes.bin")
   CHECKEQ({oFile:nLen, oFile:nSearch("abc"), oFile:nCount("abc"), oFile:nCount("c"), oFile:cGetStr(2), oFile:nGetPos()}, ;
           {9, 0, 2, 2, "ab", 2}, "length, search, count, a read that moves")
   CHECKEQ({oFile:nSearch("abc"), oFile:nSearch("abc", .T.), oFile:nSearch("zz")}, {3, 0, -1}, "searching forward and back")
   oFile:GoTo(6)
   oFile:InsStr("--")
   oFile:GoTo(0)
   oFile:DelBytes(3)
   oFile:GoBottom()
   oFile:PutStr("!")
   CHECKEQ({oFile:nLen, oFile:lEoF()}, {9, .T.}, "bytes inserted, deleted and put at the end")
   oFile:End()
   CHECKEQ(MemoRead("bytes.bin"), "abc--XYZ!", "... all written through")

   // Sections and keys.
   MemoWrit("vx.ini", "[RED]" + cCrLf + "PORTAL=casa" + cCrLf + "PORT = 3306" + cCrLf + "Medida=12.5" + cCrLf + ;
            "Activo=.T." + cCrLf + "Alta=15/03/2024" + cCrLf + "Vacio" + cCrLf + cCrLf + "[OTRA]" + cCrLf + "PORT=1")
   SET DATE FORMAT "dd/mm/yyyy"
   oTxt := TTxtFile():New("vx.ini")
   CHECKEQ({oTxt:GetValue("RED", "PORT", 0), oTxt:GetValue("RED", "PORTAL"), oTxt:GetValue("RED", "Medida", 0), ;
            oTxt:GetValue("RED", "Medida", ""), oTxt:GetValue("RED", "Activo", .F.), oTxt:GetValue("RED", "Alta", CToD("")), ;
            oTxt:GetValue("RED", "Vacio", "x"), oTxt:GetValue("RED", "NADA", "def"), oTxt:GetValue("NOSEC", "PORT", 7), ;
            oTxt:GetValue("OTRA", "PORT", 0)}, ;
           {3306, "casa", 12.5, "12.5", .T., CToD("15/03/2024"), "", "def", 7, 1}, ;
           "values by the default's type; a key is its whole name, not its beginning")
   oTxt:SetValue("RED", "PORT", 3307)
   oTxt:SetValue("RED", "Nuevo", "si")
   oTxt:SetValue("OTRA", "Final", .F.)
   oTxt:SetValue("TERCERA", "Clave", 1)
   CHECKEQ({oTxt:GetValue("RED", "PORTAL"), oTxt:GetValue("RED", "PORT", 0), oTxt:GetValue("RED", "Nuevo")}, ;
           {"casa", 3307, "si"}, "setting PORT leaves PORTAL alone")
   oTxt:End()
   CHECKEQ(MemoRead("vx.ini"), "[RED]" + cCrLf + "PORTAL=casa" + cCrLf + "PORT=3307" + cCrLf + "Medida=12.5" + cCrLf + ;
           "Activo=.T." + cCrLf + "Alta=15/03/2024" + cCrLf + "Vacio" + cCrLf + cCrLf + "Nuevo=si" + cCrLf + "[OTRA]" + cCrLf + ;
           "PORT=1" + cCrLf + "Final=.F." + cCrLf + cCrLf + "[TERCERA]" + cCrLf + "Clave=1" + cCrLf, ;
           "a key replaced in place, new keys before the next section or at the end, a new section after an empty line")
RETURN NIL
