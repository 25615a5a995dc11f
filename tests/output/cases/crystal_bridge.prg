// The stored-report bridge over a print engine of our own (it keeps jobs and logs the calls it
// takes to report_engine.log): missing files, a report printed and one shown, each released
// once its job ended (and its window closed); failed opens and starts released at once; two jobs
// at the same time keeping each its own mode; and the engine's calls made by hand.
FUNCTION Main()
   LOCAL oCr, aLog, cEngine := GetEnv("BRIVANT_REPORT_ENGINE")

   CHECK(File(cEngine), "the engine of the cases is built")
   __CopyFile(cEngine, "crpe32.so") // the shared object that stands for "CRPE32.DLL"

   // Missing files.
   oVx:cFileDll := "NOHAY.DLL"
   BOXANSWER(1)
   CHECKEQ(RUNRPT("ventas.rpt", NIL, 2), .F., "no engine library: false")
   CHECK("Archivo :NOHAY.DLL de Crystal Report no Existe" $ LASTBOX()[1], "... and told")
   oVx:cFileDll := "CRPE32.DLL"
   BOXANSWER(1)
   CHECKEQ(RUNRPT("nohay.rpt", NIL, 2), .F., "no report file: false")
   CHECKEQ({"No existe nohay.rpt" $ LASTBOX()[1], File("report_engine.log")}, {.T., .F.}, "... told, and the engine never loaded")

   // Printing: no window, released when the job completes.
   MemoWrit("ventas.rpt", "polls=3")
   CHECKEQ(RUNRPT("ventas.rpt", NIL, 2), 1, "a report sent to the printer starts")
   CHECK(Until({|| "unloaded" $ MemoRead("report_engine.log")}), "... and the engine is let go")
   CHECKEQ(EngineLog(), {"PEOpenEngine", "PEOpenPrintJob 1", "PESetWindowOptions 0011", "PEOutputToPrinter 1", ;
                               "PESetSelectionFormula []", "PEStartPrintJob 1", "PEClosePrintJob 1", "PECloseEngine", "unloaded"}, ;
           "the printer's road, released after the job completed")

   // Showing: released only once the job ended and its window was closed.
   MemoWrit("compras.rpt", "polls=2" + Chr(10) + "window=4")
   CHECKEQ(RUNRPT("compras.rpt", NIL, 1, "Compras del mes"), 1, "a report shown in a window starts")
   CHECK(Until({|| "unloaded" $ MemoRead("report_engine.log")}), "... and the engine is let go")
   aLog := EngineLog()
   CHECKEQ(aLog[4], "PEOutputToWindow Compras del mes 0,0 3330x2210", "a window of its own, titled")
   CHECKEQ(LastOf(aLog, 4), {"window closed", "PEClosePrintJob 1", "PECloseEngine", "unloaded"}, ;
           "released at the poll after its window was closed")

   // Failures release everything and answer false.
   MemoWrit("malo.rpt", "open=fail")
   BOXANSWER(1)
   BOXANSWER(1)
   CHECKEQ(RUNRPT("malo.rpt", NIL, 2), .F., "a job that does not open: false")
   CHECKEQ(LASTBOX()[1], "Errore peopenprintjob ", "... with the engine's message, then its box")
   CHECKEQ(EngineLog(), {"PEOpenEngine", "PEOpenPrintJob refused", "PECloseEngine", "unloaded"}, "... and released")
   MemoWrit("parado.rpt", "start=fail")
   BOXANSWER(1)
   CHECKEQ(RUNRPT("parado.rpt", NIL, 2), .F., "a job that does not start: false")
   CHECK("Could not start Report!" $ LASTBOX()[1] .AND. "the job was not started" $ LASTBOX()[1], "... told with the engine's text")
   CHECKEQ(LastOf(EngineLog(), 4), {"PEStartPrintJob refused", "PEClosePrintJob 1", "PECloseEngine", "unloaded"}, "... and released")

   // Two jobs at once: the shown one keeps its window's mode when a printed one starts after it.
   MemoWrit("uno.rpt", "polls=1" + Chr(10) + "window=15")
   MemoWrit("dos.rpt", "polls=1")
   CHECKEQ({RUNRPT("uno.rpt", NIL, 1), RUNRPT("dos.rpt", NIL, 2)}, {1, 1}, "two jobs run together")
   CHECK(Until({|| "unloaded" $ MemoRead("report_engine.log")}), "both end, and the engine is let go")
   aLog := EngineLog()
   CHECK(AScan(aLog, "PEClosePrintJob 2") < AScan(aLog, "window closed"), "the printed one ends first")
   CHECK(AScan(aLog, "window closed") < AScan(aLog, "PEClosePrintJob 1"), "... the shown one only after its window closed")

   // The engine's calls by hand.
   MemoWrit("mano.rpt", "tables=C:\DATOS\CLIENTES.DBF,C:\DATOS\MISSING.DBF")
   oCr := Crystal32():New("CRPE32.DLL")
   CHECKEQ({oCr:hDll != 0, oCr:lError, Len(oCr:oWinOptions), Len(oCr:oJobInfo), Len(oCr:oTabLocation)}, {.T., .F., 26, 22, 258}, ;
           "the engine loads and opens; its structures have their sizes")
   CHECKEQ({oCr:GetModuleHandle("CRPE32.DLL") == oCr:hDll, oCr:GetModuleHandle("KERNEL32.DLL")}, {.T., 0}, "the engine's module, and no other")
   CHECK(oCr:PEOpenPrintJob("mano.rpt"), "a job opens")
   CHECKEQ({oCr:PESetSelFormula("{CLI}='A'"), oCr:PEGetSelFormula(), oCr:PECheckSelFormula()}, {.T., "{CLI}='A'", .T.}, "the selection formula")
   BOXANSWER(1)
   CHECKEQ({oCr:PESetSelFormula("?"), oCr:lError, LASTBOX()[1]}, {.F., .T., "Invalid Selection!" + Chr(13) + Chr(10) + "[?]"}, ;
           "a formula the engine refuses")
   CHECKEQ({oCr:PESetFormula("TITULO", "'x'"), oCr:PECheckFormula("TITULO")}, {.T., .T.}, "a named formula")
   CHECKEQ({oCr:PEGetSqlQuery(), oCr:PESetSqlQuery("SELECT 1"), oCr:PEGetSqlQuery()}, {"SELECT * FROM CLIENTES", .T., "SELECT 1"}, "the query")
   CHECKEQ({oCr:PEGetNTables(), oCr:PEGetTabLocation(0), oCr:PETestNTable(0)}, {2, "C:\DATOS\CLIENTES.DBF", ""}, "tables")
   CHECK("File: C:\DATOS\MISSING.DBF" $ oCr:PETestNTable(1), "a table that does not connect names its file")
   CHECK(oCr:lError, "... and the failure stands")
   oCr:SetPercorso({{"D:\NUEVO\", "CLIENT"}})
   CHECKEQ({oCr:PEGetTabLocation(0), oCr:PEGetTabLocation(1)}, {"D:\NUEVO\CLIENTES.DBF", "C:\DATOS\MISSING.DBF"}, ;
           "SetPercorso moves the tables whose names hold a part given")
   BOXANSWER(1)
   oCr:SetPercorso({{"X:\PROHIBIDO\", "MISSING"}})
   CHECKEQ({LASTBOX()[1], oCr:lError, oCr:PEGetTabLocation(1)}, {"Non Posso settare nuovo percorso !" + Chr(13) + Chr(10) + "[X:\PROHIBIDO\MISSING.DBF]", .T., "C:\DATOS\MISSING.DBF"}, ;
           "a move the engine refuses gives SetPercorso's one alert, and the table stays")
   CHECK(oCr:ImpostaIndex("CLI_CODIGO"), "a sort field")
   CHECKEQ({oCr:PEClosePrintJob(), oCr:nJobHandle, oCr:lError}, {.F., 0, .F.}, "the job closes: false, nothing failed")
   oCr:nJobHandle := 99
   CHECKEQ({oCr:PEClosePrintJob(), oCr:nJobHandle, oCr:lError}, {.T., 0, .T.}, "a job the engine cannot close: true, it failed")
   CHECKEQ({oCr:PEClosePrintJob(), oCr:PECloseEngine()}, {.F., .T.}, "no job open: nothing to fail; the engine closes")
   oCr:FreeLibrary()
   aLog := EngineLog()
   CHECKEQ({oCr:hDll, ATail(aLog)}, {0, "unloaded"}, "the library is freed")
   CHECKEQ(AScan(aLog, "PESetNthSortField 0 CLI_CODIGO 1") > 0, .T., "... after the sort field went to the engine")

   // The library that oVx:cFileDll names is the one loaded, not the engine's usual name.
   FErase("crpe32.so")
   __CopyFile(cEngine, "otro.so")
   oVx:cFileDll := "OTRO.DLL"
   MemoWrit("otro.rpt", "polls=1")
   CHECKEQ(RUNRPT("otro.rpt", NIL, 2), 1, "the engine that cFileDll names runs the job")
   CHECK(Until({|| "unloaded" $ MemoRead("report_engine.log")}), "... and is let go")
   CHECKEQ({EngineLog()[2], File("crpe32.so")}, {"PEOpenPrintJob 1", .F.}, "... with no CRPE32 beside it")

   // A library that is there but does not load: false, told, and nothing held.
   MemoWrit("crpe32.so", "no es una biblioteca")
   oVx:cFileDll := "CRPE32.DLL"
   BOXANSWER(1)
   CHECKEQ({RUNRPT("otro.rpt", NIL, 2), LASTBOX()[1], File("report_engine.log")}, {.F., "Could not load CRPE or CRPE32.DLL", .F.}, ;
           "a library that does not load: false and the load box")
   BOXANSWER(1)
   BOXANSWER(1)
   oCr := Crystal32():New("CRPE32.DLL")
   CHECKEQ({oCr:hDll, oCr:lError, oCr:PEOpenPrintJob("otro.rpt")}, {0, .T., .F.}, "... the object holds no library and opens no job")
   oVx:cFileDll := "OTRO.DLL"
   CHECKEQ(RUNRPT("otro.rpt", NIL, 2), 1, "... and a good one loads after it")
   CHECK(Until({|| "unloaded" $ MemoRead("report_engine.log")}), "... and is let go")
RETURN NIL

// The calls the engine logged since the last look, which starts the log again.
STATIC FUNCTION EngineLog()
   LOCAL aLines := hb_ATokens(MemoRead("report_engine.log"), Chr(10))
   FErase("report_engine.log")
   IF !Empty(aLines) .AND. Empty(ATail(aLines))
      ASize(aLines, Len(aLines) - 1)
   ENDIF
RETURN aLines

// Waits, with the loops running, until a condition holds (at most five seconds).
STATIC FUNCTION Until(bCondition)
   LOCAL nEnd := Seconds() + 5
   DO WHILE !Eval(bCondition) .AND. Seconds() < nEnd
      PUMP()
   ENDDO
RETURN Eval(bCondition)

STATIC FUNCTION LastOf(a, n)
   LOCAL aOut := {}, i
   FOR i := Max(1, Len(a) - n + 1) TO Len(a)
      AAdd(aOut, a[i])
   NEXT
RETURN aOut
