FUNCTION Main()
   LOCAL n := 0, i
   FOR i := 1 TO 10 STEP 2
      n += i
   NEXT
   DO WHILE n > 0
      n--
   ENDDO
   IF n == 0 ; ? "cero" ; ENDIF
   BEGIN SEQUENCE
      Break(n)
   RECOVER USING n
   END SEQUENCE
RETURN n
