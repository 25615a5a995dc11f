// An invoice library missing from the program folder, or one without the entry, is a script error
// that names it, and the entry is not called; a library put in place later is found at the next call.

FUNCTION Main()
   LOCAL cStubs := GetEnv("BRIVANT_INVOICE_STUBS"), e, x

   CHECK(File(cStubs + "/libEasyOne.so"), "the stand-in libraries are built")

   // No library yet.
   x := "untouched"
   e := Failure({|| x := EASYONE_CFDI33_CREATE("config") })
   CHECKEQ({ValType(e), x}, {"O", "untouched"}, "a missing library is a script error, with no result")
   CHECKEQ({e:GenCode, e:OsCode, e:FileName, e:Operation, e:Description}, ;
           {21, 126, "EasyOne.DLL", "EASYONE_CFDI33_CREATE", "No se encuentra la biblioteca EasyOne.DLL"}, ;
           "... that names the library")

   // The library is found at the next call once it is there.
   __CopyFile(cStubs + "/libEasyOne.so", "EasyOne.so")
   x := EASYONE_CFDI33_CREATE("config")
   CHECK(ValType(x) == "N" .AND. x > 0, "a library put in place later is loaded at the next call")
   CHECK("EasyOne_cfdi33_Create s:[config] -> h:" $ MemoRead("invoice_calls.log"), "... and its entry called")

   // A library that lacks the entry: another library stands in the mail library's place.
   __CopyFile(cStubs + "/libEasyConnect.so", "EasyConnect_mail.so")
   FErase("invoice_calls.log")
   x := "untouched"
   e := Failure({|| x := EMAIL_CREATE() })
   CHECKEQ({ValType(e), x}, {"O", "untouched"}, "a missing entry is a script error, with no result")
   CHECKEQ({e:GenCode, e:OsCode, e:FileName, e:Operation, e:Description}, ;
           {12, 127, "EasyConnect_mail.dll", "EMAIL_CREATE", "No se encuentra la entrada Email_Create en EasyConnect_mail.dll"}, ;
           "... that names the entry and its library")
   CHECKEQ(File("invoice_calls.log"), .F., "nothing of the library was called")
RETURN NIL

// The error object a block raised, or NIL.
STATIC FUNCTION Failure(bDo)
   LOCAL e := NIL
   BEGIN SEQUENCE
      Eval(bDo)
   RECOVER USING e
   END SEQUENCE
RETURN e

#include "service_common.ch"
