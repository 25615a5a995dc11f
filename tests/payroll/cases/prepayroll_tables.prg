// CreateTempo: the collected pre-payroll lines written for reports, read back by an outside DBF
// reader and from the table. Only lines with an observation, a memo or a factor get a DBF record,
// numbered from 1; every line gets a table row pointing at its record (0 without one).
#define LF Chr(10)
FUNCTION Main()
   LOCAL oNm, aDbf

   CHECKEQ(PayrollCompany(), 0, "the demo company loads")
   oNm := PayrollRun("000001")
   oNm:lActualiza := .F.
   // Rows {worker, concept, description, unit, variation, value, observation, name, memo, factors 1..4}.
   oNm:aTodos := { ;
      {"000001", "A001", "Salario", "Días", 30, 2100, "", "Martínez Peña Lucía", "", 0, 0, 0, 0}, ;
      {"000001", "A002", "Horas extra", "Horas", 3, 43.5, "Días 3 y 4", "Martínez Peña Lucía", "", 3, 14.5, 0, 0}, ;
      {"000002", "D001", "Cotización", "%", 0, -104.78, "", "Ibáñez Ruiz Javier", "Tope aplicado", 0, 0, 0, 0}, ;
      {"000002", "D002", "Anticipo", "", 0, -50, "", "Ibáñez Ruiz Javier", "", 0, 0, 0, 1.25}}
   SqlRun("INSERT INTO NMPRENOMINA (HIS_CODSUC, HIS_CODTRA, HIS_CODCON) VALUES ('000001', '000009', 'X001')")

   CHECKEQ(oNm:CreateTempo(), .T., "written")
   aDbf := DbfRead("CRP\NMMEMO.DBF")
   CHECKEQ(aDbf, {"MEM_NUMERO|MEM_DESCRI|MEM_MEMO|MEM_FACTO1|MEM_FACTO2|MEM_FACTO3|MEM_FACTO4", ;
                  "1|Días 3 y 4|None|3.0|14.5|0.0|0.0", ;
                  "2||Tope aplicado|0.0|0.0|0.0|0.0", ;
                  "3||None|0.0|0.0|0.0|1.25", ""}, "the memo file as an outside reader sees it")
   CHECKEQ("NMMEMO1" $ MemoRead("CRP\NMMEMO.CDX"), .T., "its index holds the tag NMMEMO1")
   // The table's memo texts end in a line feed, as every memo that the data layer writes to MySQL.
   CHECKEQ(Rows("SELECT HIS_CODSUC, HIS_CODTRA, HIS_CODCON, HIS_VARIAC, HIS_NUMMEM, HIS_MONTO, HIS_MEMO, LENGTH(HIS_MEMO) " + ;
                "FROM NMPRENOMINA ORDER BY HIS_CODTRA, HIS_CODCON"), ;
           {"000001|000001|A001|30.00|0|2100.00|" + LF + "|1", "000001|000001|A002|3.00|1|43.50|" + LF + "|1", ;
            "000001|000002|D001|0.00|2|-104.78|Tope aplicado" + LF + "|14", ;
            "000001|000002|D002|0.00|3|-50.00|" + LF + "|1"}, "every line in the table, the earlier rows gone")

   // Made again for fewer lines: neither file nor table keeps the old ones.
   oNm:aTodos := {{"000003", "A001", "Salario", "Días", 30, 1580, "Alta", "Calvo Sáenz Nuria", "", 0, 0, 0, 0}}
   CHECKEQ(oNm:CreateTempo("NMPRENOMINA", "CRP\OTRA.DBF"), .T., "written to a file named")
   CHECKEQ(DbfRead("CRP\OTRA.DBF"), {"MEM_NUMERO|MEM_DESCRI|MEM_MEMO|MEM_FACTO1|MEM_FACTO2|MEM_FACTO3|MEM_FACTO4", ;
                                     "1|Alta|None|0.0|0.0|0.0|0.0", ""}, "the file named")
   CHECKEQ(Rows("SELECT HIS_CODTRA, HIS_NUMMEM FROM NMPRENOMINA"), {"000003|1"}, "the table emptied first")
   CHECKEQ(Select("NMMEMOTMP"), 0, "the memo file is closed")
RETURN NIL

#include "receipts_common.ch"
