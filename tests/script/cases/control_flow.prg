// IF, DO CASE, loops, EXIT and LOOP, and the assignment rewrite of statements.
FUNCTION Main()
   LOCAL i, j, n, aLog := {}, nTotal := 0, nStep := -2

   // IF / ELSEIF / ELSE: exactly one branch, none when all are false
   FOR i := 1 TO 4
      IF i == 1
         AAdd(aLog, "a")
      ELSEIF i == 2
         AAdd(aLog, "b")
      ELSEIF i == 3
         AAdd(aLog, "c")
      ENDIF
   NEXT
   CHECKEQ(aLog, {"a", "b", "c"}, "IF/ELSEIF without ELSE")

   // An empty branch, or one ending in a false inner IF, runs no second branch
   aLog := {}
   IF .T.
   ELSEIF AAdd(aLog, "wrong") == "x"
   ENDIF
   IF .T.
      IF .F.
         AAdd(aLog, "inner")
      ENDIF
   ELSEIF .T.
      AAdd(aLog, "second")
   ELSE
      AAdd(aLog, "else")
   ENDIF
   DO CASE
   CASE .T.
   CASE .T.
      AAdd(aLog, "case 2")
   ENDCASE
   CHECKEQ(aLog, {}, "a branch never runs the next one")

   // DO CASE: the first true CASE only; OTHERWISE when none
   aLog := {}
   FOR i := 1 TO 3
      DO CASE
      CASE i == 1
         AAdd(aLog, 1)
      CASE i >= 1
         AAdd(aLog, 2)
      OTHERWISE
         AAdd(aLog, 0)
      ENDCASE
   NEXT
   CHECKEQ(aLog, {1, 2, 2}, "DO CASE")

   // FOR counts down, takes a step from a variable at entry, reads TO and STEP as words
   aLog := {}
   FOR i := 10 TO 1 STEP -4
      AAdd(aLog, i)
   NEXT
   CHECKEQ(aLog, {10, 6, 2}, "FOR down")
   aLog := {}
   nTotal := 5
   for j := nTotal to 1 step nStep
      AAdd(aLog, j)
   next
   CHECKEQ(aLog, {5, 3, 1}, "lower-case step from a variable, TO inside nTotal")
   n := 0
   FOR i := 1 TO 0
      n++
   NEXT
   CHECKEQ(n, 0, "an empty FOR runs no body")
   CHECKEQ(i, 1, "and leaves its variable at the start")

   // LOOP continues with the next value; EXIT leaves only the inner loop
   aLog := {}
   FOR i := 1 TO 3
      j := 0
      DO WHILE .T.
         j++
         IF j == 2
            LOOP
         ENDIF
         IF j > 3
            EXIT
         ENDIF
         AAdd(aLog, i * 10 + j)
      ENDDO
      IF i == 2
         LOOP
      ENDIF
      AAdd(aLog, -i)
   NEXT
   CHECKEQ(aLog, {11, 13, -1, 21, 23, 31, 33, -3}, "LOOP and EXIT")

   // Statements: = assigns a plain name, element or member; a[i+1] = x stays a comparison
   nTotal = 7
   CHECKEQ(nTotal, 7, "nTotal = 7 assigns")
   aLog := {1, 2}
   aLog[2] = 9
   CHECKEQ(aLog[2], 9, "aRow[2] = x assigns")
   i := 1
   aLog[i+1] = 5
   CHECKEQ(aLog[2], 9, "a[i+1] = x compares")
   n := 1 ; j := 2
   CHECKEQ(n + j, 3, "two statements on one line")
   CHECKEQ("a;b", "a" + ";" + "b", "a ; inside a literal does not split")

   // A line ending ";" goes on in the next one
   n := 1 + ;
        2
   CHECKEQ(n, 3, "continued line")

   // END IF closes an IF; WHILE without DO
   n := 0
   IF .T.
      n := 1
   END IF
   WHILE n < 5
      n++
   END DO
   CHECKEQ(n, 5, "END IF and WHILE ... END DO")
RETURN NIL
