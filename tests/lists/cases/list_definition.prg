// The list definition reader: fields and comments, sections, first key wins, the typed reads, the
// loaded-definitions list and a list file written from the file table.
FUNCTION Main()
   LOCAL cText, lFound, aRows, oKit

   cText := "TITLE:=Clientes // main list" + Chr(13) + Chr(10) + ;
            "where:=CLI_CODIGO:=1" + Chr(10) + ;
            "ADDRESS:=http://host/x" + Chr(10) + ;
            "   " + Chr(10) + ;
            "// only a comment" + Chr(10) + ;
            "LIMIT:= 13,5" + Chr(10) + ;
            "NEG:=1-2" + Chr(10) + ;
            "LHSCROLL:= .t. " + Chr(10) + ;
            "LFULL:=SI" + Chr(10) + ;
            "BTN01_WHEN:=" + Chr(10) + ;
            "[FIELDS]" + Chr(10) + ;
            "[SECOND]" + Chr(10) + ;
            "bare line" + Chr(10) + ;
            "TITLE:=Second title"
   CHECKEQ(INIGETLBX(cText, "CLI.LBX"), cText, "INIGETLBX answers its text")

   // Values as written: the blank before a comment stays, a second separator loses the rest,
   // "//" cuts a value, keys are trimmed and upper-cased and the first line of a key wins.
   CHECKEQ(GETLBX("title"), "Clientes ", "the blank before the comment stays")
   CHECKEQ(GETLBX(" WHERE "), "CLI_CODIGO", "text after a second separator is lost")
   CHECKEQ(GETLBX("ADDRESS"), "http:", "a value is cut at //")
   CHECKEQ(GETLBX("BTN01_WHEN", , "C"), "", "an empty value is found and empty")

   // Lines without a separator: sections keep their line, each line ending splits.
   CHECKEQ(GETLBX("[FIELDS]"), "[FIELDS]", "a section is a key holding its line")
   CHECKEQ(GETLBX("[SECOND]"), "[SECOND]", "a section after a section is its own line")
   lFound := .F.
   CHECKEQ(GETLBX("BARE LINE", , , @lFound), "", "a line without separator is a key with an empty value")
   CHECK(lFound, "the bare key is found")

   // Missing keys and typed reads.
   lFound := .T.
   CHECK(GETLBX("MISSING", , , @lFound) == NIL .AND. !lFound, "a missing key gives NIL and not found")
   CHECKEQ(GETLBX("MISSING", .T.), "", "lEmpty gives the empty text")
   CHECKEQ(GETLBX(""), "", "an empty key gives the empty text")
   CHECKEQ(GETLBX("LIMIT", , "N"), 13.5, "a number takes the comma as decimal sign")
   CHECKEQ(GETLBX("NEG", , "N") < 0, .T., "a minus anywhere makes it negative")
   CHECKEQ(GETLBX("MISSING", , "N"), 0, "a missing number is 0")
   CHECK(GETLBX("LHSCROLL", , "L"), ".t. with blanks is true")
   CHECK(!GETLBX("LFULL", , "L", , .T.), "another value is false")
   CHECK(GETLBX("MISSING", , "L", , .T.), "a missing logical takes its default")
   CHECK(!GETLBX("MISSING", , "L"), "the default default is false")

   aRows := LBXGETLINES()
   CHECKEQ(Len(aRows), 12, "the parsed rows leave out blank and comment lines")
   CHECKEQ(aRows[1], {"TITLE", "Clientes "}, "a row is {key, value}")
   CHECKEQ(ATail(aRows), {"TITLE", "Second title"}, "a repeated key keeps its row")

   // A new definition replaces the parsed one.
   INIGETLBX("TABLE:=PEDIDOS")
   CHECKEQ(GETLBX("TABLE"), "PEDIDOS", "the next definition is read")
   CHECK(GETLBX("TITLE") == NIL, "the previous one is gone")
   INIGETLBX()
   CHECK(GETLBX("TABLE") == NIL, "INIGETLBX without text makes an empty definition")
   LBXRELEASE()

   // BUILDLBX writes a missing file from its row of VXFILES, undoing the stored quote substitutes.
   OpenCompany()
   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "", Val(ServerValue("port")))
   oKit:Execute("CREATE TABLE cfgdb.VXFILES (FIL_FILE CHAR(40), FIL_TEXTO LONGTEXT)")
   oKit:Execute("INSERT INTO cfgdb.VXFILES VALUES ('CLI.LBX', " + CTOSQL("TABLE:=CLIENTES" + Chr(10) + "WHERE:=cli_nombre='Acme'") + ")")
   oKit:End()
   MakeDir("FORMS")
   CHECK(BUILDLBX("FORMS\CLI.LBX"), "the file is written from its row")
   INIGETLBX(MemoRead("FORMS\CLI.LBX"))
   CHECKEQ(GETLBX("WHERE"), "cli_nombre='Acme'", "the stored text comes back as it was")
   CHECK(!BUILDLBX("FORMS\NONE.LBX"), "a file without row gives false")
RETURN NIL

#include "../../forms/cases/common.ch"
