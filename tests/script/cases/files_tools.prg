// The packing tools in a folder of their own: menu tables turned into compressed menu files, and
// the upload package of an installation folder, which is not sent while no update server is named
// or none answers. Messages are caught through MSGOFF.
#include "cases.ch"

#define CRLF Chr(13) + Chr(10)
#define LF Chr(10)
#define TAB Chr(9)

FUNCTION Main()
   AEval({"MENUAPL", "TEMP", "SCRIPT", "VXXBASE"}, {|c| MakeDir(c)})
   MEMOWRIT("SCRIPT\MSGOFF.SCR", "FUNCTION Main(cText, cTitle)" + CRLF + ;
      "   oVx:cMsgSeen += cTitle + ': ' + cText + Chr(13) + Chr(10)" + CRLF + "RETURN .T.")
   oVx:lMsgOff := .T.
   oVx:cMsgSeen := ""
   Menus()
   Package()
RETURN NIL

STATIC FUNCTION Menus()
   LOCAL cWanted, aRow
   DBCREATE("MENUAPL\MENU01.DBF", {{"MNU_CODIGO", "C", 6, 0}, {"MNU_TIPO", "N", 1, 0}, ;
      {"MNU_ACCION", "C", 20, 0}, {"MNU_CONDIC", "C", 10, 0}, {"MNU_AUDITA", "C", 1, 0}, ;
      {"MNU_HORA", "C", 8, 0}, {"MNU_AYUDA", "C", 10, 0}, {"MNU_APLVER", "C", 5, 0}, ;
      {"MNU_CODAPL", "C", 4, 0}, {"MNU_TEXTO", "M", 10, 0}})
   DBUSEAREA(.T., , "MENUAPL\MENU01.DBF", "M", .F.)
   AddRow({"0101", 2, "", "", "", "", "", "", "", "Clien" + TAB + "tes" + LF + "fin"})
   AddRow({"0102", 1, "", "lAdmin", "N", "08:30:00", "ayuda", "6.0", "KMR", "Informes"})
   MEMOWRIT("MENUAPL\NOTAS.TXT", "no es una tabla")

   // Held open elsewhere: the table is left alone and the call says so.
   CHECKEQ(VXMNUTOSTD("", "*.DBF", "VX01"), .F., "a table in use is not converted")
   CHECK(!File("MENUAPL\MENU01.MNU") .AND. "en Uso" $ oVx:cMsgSeen, "... nothing written, and why")
   DBCLOSEAREA()

   oVx:cMsgSeen := ""
   CHECKEQ(VXMNUTOSTD("", "*.DBF", "VX01"), .T., "VXMNUTOSTD")
   cWanted := "[VX01]" + LF + ;
      "MNU_CODIGO,C" + TAB + "MNU_TIPO,N" + TAB + "MNU_ACCION,C" + TAB + "MNU_CONDIC,C" + TAB + ;
      "MNU_AUDITA,C" + TAB + "MNU_HORA,C" + TAB + "MNU_AYUDA,C" + TAB + "MNU_APLVER,C" + TAB + ;
      "MNU_CODAPL,C" + TAB + "MNU_TEXTO,M" + LF + "[DATA]" + LF + ;
      "0101" + TAB + "2" + TAB + "1=1" + TAB + "1=1" + TAB + "S" + TAB + "00:00:00" + TAB + "0101" + TAB + ;
      "0.0" + TAB + "VX01" + TAB + "Clientesfin" + LF + ;
      "0102" + TAB + "1" + TAB + "" + TAB + "lAdmin" + TAB + "N" + TAB + "08:30:00" + TAB + "ayuda" + TAB + ;
      "6.0" + TAB + "KMR" + TAB + "Informes" + LF
   CHECKEQ(HB_ZUNCOMPRESS(MemoRead("MENUAPL\MENU01.MNU")), cWanted, ;
      "the menu file: empty cells filled, tabs and line ends dropped, only type 2 gets an action")
   CHECKEQ(Len(oVx:aMenuStd), 2, "oVx:aMenuStd holds the rows")
   CHECKEQ(oVx:aMenuStd[1][7], "0101", "... split into values")
   CHECKEQ(oVx:cMsgSeen, "", "rows of one length are not shown")
   CHECKEQ(Select("MNUTOSTD"), 0, "the table is closed")
   DBUSEAREA(.T., , "MENUAPL\MENU01.DBF", "M", .T.)
   aRow := {FIELDGET(FIELDPOS("MNU_HORA")), FIELDGET(FIELDPOS("MNU_ACCION")), FIELDGET(FIELDPOS("MNU_AYUDA"))}
   DBCLOSEAREA()
   CHECKEQ(aRow, {"00:00:00", "1=1" + Space(17), "0101" + Space(6)}, "the filled cells are kept in the table")
   CHECKEQ(VXMNUTOSTD("", "*.NONE"), .T., "a mask that matches nothing")
RETURN NIL

STATIC FUNCTION AddRow(aValues)
   LOCAL i
   DBAPPEND()
   FOR i := 1 TO Len(aValues)
      FIELDPUT(i, aValues[i])
   NEXT
RETURN NIL

STATIC FUNCTION Package()
   LOCAL cSrc := "INST\xv60_demo\", aLines, cToday
   AEval({"INST", cSrc, cSrc + "datadbf", cSrc + "script", cSrc + "vxstd", "PKG"}, {|c| MakeDir(c)})
   AEval({"vxtablas", "vxcampos", "vxcamposop", "vxlink", "vxindex"}, ;
      {|c| MEMOWRIT(cSrc + "datadbf\" + c + ".dbf", "tabla " + c)})
   MEMOWRIT(cSrc + "script\DOWNVXSTD.SCR", "FUNCTION Main()" + CRLF + "RETURN .T.")
   MEMOWRIT(cSrc + "vxstd\VXLBX.LBXI", "A:0:14")
   MEMOWRIT(cSrc + "vxstd\PAQUETE.VXD", "paquete")
   MEMOWRIT(cSrc + "vxstd\VIEJO.ZIP", "viejo")
   MEMOWRIT("PKG\ANTES.ZIP", "antes")
   oVx:cBin := ""
   oVx:cFtpPass := "s3cret"

   oVx:cMsgSeen := ""
   CHECKEQ(VXUPLOADFTP("PKG", cSrc), .F., "without the update server's FTP account nothing is sent")
   CHECK("servidor" $ oVx:cMsgSeen, "... and the call says so")
   CHECKEQ(oVx:cModo, "demo", "oVx:cModo: after the first '_', up to the last backslash")
   CHECK(!File("PKG\ANTES.ZIP"), "old zips of the work folder are erased")
   CHECKEQ(HB_GETFILESINZIP(cSrc + "vxstd\vxtablas.zip"), {"vxtablas.dbf"}, "each dictionary table in a zip")
   CHECKEQ(HB_GETFILESINZIP(cSrc + "vxstd\VXLBX.LBXI.zip"), {"VXLBX.LBXI"}, "other store files are zipped")
   CHECK(!File(cSrc + "vxstd\PAQUETE.VXD.zip"), "an extension beginning VX is sent as it is")
   aLines := hb_ATokens(MemoRead(cSrc + "vxstd\pkg.txt"), CRLF)
   cToday := StrZero(Day(Date()), 2) + "/" + StrZero(Month(Date()), 2) + "/" + Str(Year(Date()), 4)
   CHECKEQ(Len(aLines), 9, "eight files listed, each line ended")
   CHECK(aLines[1] = "datadbf,vxtablas.dbf,vxtablas.zip,", "the first dictionary table")
   CHECK(aLines[6] = "script,DOWNVXSTD.SCR,DOWNVXSTD.SCR,27," + cToday + ",", "the download script")
   CHECKEQ(AScan(aLines, {|c| c = "vxstd,PAQUETE.VXD,PAQUETE.VXD,7," + cToday + ","}) > 0, .T., "a store file")
   CHECKEQ(AScan(aLines, {|c| "VIEJO" $ c .OR. "pkg.txt" $ c}), 0, "zips and the list itself are not listed")
   CHECK(!File("PKG.bat") .AND. !File("PKG.ftp") .AND. !File("PKG.log"), "no command or batch file")

   // A missing file stops the package.
   FErase(cSrc + "datadbf\vxlink.dbf")
   oVx:cMsgSeen := ""
   CHECKEQ(VXUPLOADFTP("PKG", cSrc), .F., "a missing dictionary table")
   CHECK("vxlink.dbf no Existe" $ oVx:cMsgSeen, "... is named")
   MEMOWRIT(cSrc + "datadbf\vxlink.dbf", "tabla vxlink")
   CHECKEQ(VXUPLOADFTP("..\PKG", cSrc), .F., "a package name that leaves the folder")

   // A server that does not answer: the transfer fails, and the log keeps no password.
   oVx:cFtpHost := "127.0.0.1:1"
   oVx:cMsgSeen := ""
   CHECKEQ(VXUPLOADFTP("PKG", cSrc), .F., "a server that does not answer is a failure")
   CHECK("put vxtablas.zip: " $ MemoRead("PKG.log") .AND. "PKG.log" $ oVx:cMsgSeen, "the log is kept and shown")
   CHECK(!("s3cret" $ MemoRead("PKG.log")) .AND. !("s3cret" $ oVx:cMsgSeen), "the password is in neither")
   oVx:cFtpHost := NIL
RETURN NIL
