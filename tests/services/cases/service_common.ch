// What the service cases share: the update server (a private MariaDB of their own) and the
// VX\INSTALL.INI that names it.
#include "../../forms/cases/common.ch"

// A value of the update server's folder (a case may name another in KMRFOLDER.TXT).
FUNCTION KmrValue(cName)
   LOCAL cFolder := IIF(File("KMRFOLDER.TXT"), MemoRead("KMRFOLDER.TXT"), GetEnv("BRIVANT_UPDATE_SERVER"))
RETURN AllTrim(StrTran(StrTran(MemoRead(cFolder + "/" + cName), Chr(13), ""), Chr(10), ""))

// VX\INSTALL.INI naming the update server, with more lines after its keys.
FUNCTION InstallFile(cMore)
   MakeDir("VX")
   MemoWrit("VX\INSTALL.INI", "SERVICEURL=127.0.0.1" + CRLF + ;
            "SERVICELOGIN=" + KmrValue("user") + CRLF + ;
            "SERVICEPASSWORD=" + KmrValue("password") + CRLF + ;
            "SERVICEPORT=" + KmrValue("port") + CRLF + ;
            "SERVICEDATABASE=vxupdate" + CRLF + IIF(cMore == NIL, "", cMore))
RETURN NIL

// The update server's administrator connection, for setting up and reading back.
FUNCTION KmrKit()
   LOCAL oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", KmrValue("user"), KmrValue("password"), "", Val(KmrValue("port")))
RETURN oKit

// A database object of the update server outside the pool, for setting up and reading back
// while the pool is closed under a transfer.
FUNCTION KmrTable(cDb)
   LOCAL oKit := KmrKit()
RETURN TMSDataBase():New(oKit, IIF(cDb == NIL, "vxupdate", cDb), .T.)

// The demo's scripts of these names, laid into SCRIPT\ as an installation has them.
FUNCTION DemoScripts(aNames)
   LOCAL cDemo := GetEnv("INCLUDE") + "/../SCRIPT/"
   MakeDir("SCRIPT")
   AEval(aNames, {|c| MemoWrit("SCRIPT\" + c + ".SCR", MemoRead(cDemo + c + ".SCR"))})
RETURN NIL

// A memo that keeps the progress lines in the public cSpyMemo and, on the first line holding
// cSpyAt, evaluates bSpyAction once (as a script run by a progress hook might).
FUNCTION MemoSpy()
   LOCAL oScript
   PUBLIC cSpyMemo := "", cSpyAt := "", bSpyAction := NIL
   oScript := TScript():New("FUNCTION APPEND(cLine)" + CRLF + ;
                            "   cSpyMemo += cLine" + CRLF + ;
                            "   IF !Empty(cSpyAt) .AND. cSpyAt $ cLine" + CRLF + ;
                            "      cSpyAt := " + Chr(34) + Chr(34) + CRLF + ;
                            "      Eval(bSpyAction)" + CRLF + ;
                            "   ENDIF" + CRLF + ;
                            "RETURN NIL" + CRLF)
   CHECK(oScript:Compile(), "the memo spy compiles: " + oScript:cError)
   oVx:oScriptRun := oScript
RETURN TVxClass():New(NIL, "oMemoSpy")

// A zip archive made by a tool of our own: "climb", "link" or "stored" (package_maker.py).
FUNCTION MakePackage(cKind, cFile)
RETURN HB_RUN("python3 " + GetEnv("BRIVANT_SERVICE_TOOLS") + "/package_maker.py " + cKind + " " + cFile) == 0

// Bytes that deflate cannot shrink: a pseudo-random block of 40000 (wider than its window),
// repeated.
FUNCTION NoiseBytes(nBlocks)
   LOCAL cBlock := "", nSeed := 4321, n
   FOR n := 1 TO 40000
      nSeed := (nSeed * 75 + 74) % 65537
      cBlock += Chr(nSeed % 256)
   NEXT
RETURN Replicate(cBlock, nBlocks)

// An empty store on the update server, the demo's page scripts, and the memo spy.
FUNCTION StoreSetup()
   LOCAL oKit := KmrKit()
   oKit:Execute("DROP DATABASE IF EXISTS vxupdate")
   oKit:CreateDB("vxupdate")
   oKit:End()
   InstallFile()
   DemoScripts({"ISFILETXT", "BINTOPAGES", "GETFCHRELEASE"})
   oVx:nVersion := 6.0
RETURN MemoSpy()

// Rows {DIR_FILE, DIR_SIZE, DIR_CARPET, DIR_TXT} of the store, as the download operations read
// them; cFolder, when given, replaces the folder of each.
FUNCTION StoreRows(oRead, cWhere, cFolder)
   LOCAL aRows := oRead:Query("SELECT DIR_FILE, DIR_SIZE, DIR_CARPET, DIR_TXT FROM vxdirapl_prod WHERE " + cWhere + " ORDER BY DIR_FILE")
   IF cFolder != NIL
      AEval(aRows, {|a| a[3] := cFolder})
   ENDIF
RETURN aRows

// One column of the first row of a query, NIL without a row.
FUNCTION StoreValue(oRead, cSql)
   LOCAL aRows := oRead:Query(cSql)
RETURN IIF(Empty(aRows), NIL, aRows[1][1])

// A 12 by 12 square of one colour in a white frame (the corner's colour is the transparent
// one), as a 24-bit BMP file.
FUNCTION SolidBmp(cFile, nRed, nGreen, nBlue)
   LOCAL cWhite := Replicate(Chr(255), 3), cEdge := Replicate(cWhite, 12), nData := 12 * 36
   LOCAL cRow := cWhite + Replicate(Chr(nBlue) + Chr(nGreen) + Chr(nRed), 10) + cWhite
RETURN MemoWrit(cFile, "BM" + L2Bin(54 + nData) + L2Bin(0) + L2Bin(54) + L2Bin(40) + L2Bin(12) + L2Bin(12) + ;
                I2Bin(1) + I2Bin(24) + L2Bin(0) + L2Bin(nData) + L2Bin(2835) + L2Bin(2835) + L2Bin(0) + L2Bin(0) + ;
                cEdge + Replicate(cRow, 10) + cEdge)
