// The script that every stored form must run alike, and what it gives.
#define CRLF Chr(13) + Chr(10)
#define ROUNDTRIP_RESULT {37, 720, 1, 2, 1, "par"}

#xtranslate ROUNDTRIP_SOURCE() => ;
   '#include "rt.ch"' + CRLF + ;
   'STATIC nCalls := 0' + CRLF + ;
   'FUNCTION Main()' + CRLF + ;
   '   LOCAL i, j, nSum := 0, cKind' + CRLF + ;
   '   FOR i := 1 TO 4' + CRLF + ;
   '      FOR j := i TO 1 STEP -1' + CRLF + ;
   '         IF (i + j) % 2 == 0' + CRLF + ;
   '            nSum += i * j' + CRLF + ;
   '         ELSE' + CRLF + ;
   '            nSum -= 1' + CRLF + ;
   '         ENDIF' + CRLF + ;
   '      NEXT' + CRLF + ;
   '   NEXT' + CRLF + ;
   '   DO CASE' + CRLF + ;
   '   CASE nSum % 2 == 0' + CRLF + ;
   '      cKind := "impar"' + CRLF + ;
   '   OTHERWISE' + CRLF + ;
   '      cKind := RT_WORD' + CRLF + ;
   '   ENDCASE' + CRLF + ;
   '   nCalls++' + CRLF + ;
   'RETURN {nSum, Fact(RT_DEPTH), Count(), Count(), nCalls, cKind}' + CRLF + ;
   'FUNCTION Fact(n)' + CRLF + ;
   '   IF n <= 1' + CRLF + ;
   '      RETURN 1' + CRLF + ;
   '   ENDIF' + CRLF + ;
   'RETURN n * Fact(n - 1)' + CRLF + ;
   'FUNCTION Count()' + CRLF + ;
   '   STATIC nCount := 0' + CRLF + ;
   '   nCount++' + CRLF + ;
   'RETURN nCount' + CRLF

#xtranslate ROUNDTRIP_INCLUDE() => '#define RT_DEPTH 6' + CRLF + '#define RT_WORD "par"' + CRLF

