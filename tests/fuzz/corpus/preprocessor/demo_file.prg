// Whether a file is stored on the update server as text (one page of its text) or as pages of a
// zip archive: the installation's text files go by their extension.
FUNCTION ISFILETXT(cFile)
   LOCAL cExt := Upper(StrTran(HB_FNAMEEXT(AllTrim(cFile)), ".", ""))
RETURN AScan({"SCR", "PRG", "CH", "TXT", "INI", "SQL", "HTM", "HTML", "XML", "CSV", "BAT"}, {|c| c == cExt}) > 0
