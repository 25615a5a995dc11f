// The lookup of a date cell: the calendar dialog, starting at the cell's date (today when empty);
// the date chosen, or NIL when none was.
FUNCTION REPCALENDAR(uValue, oBrw)
   LOCAL dDate := IIf(ValType(uValue) == "D" .AND. !Empty(uValue), uValue, Date()), dChosen

   dChosen := CALENDARIODLG(NIL, dDate)
RETURN IIf(ValType(dChosen) == "D" .AND. !Empty(dChosen), dChosen, NIL)
