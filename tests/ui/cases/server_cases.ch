// What the cases of the server's screens share: the private server's credentials, a picture file
// of one colour, and a dialog's control found by its text.

STATIC FUNCTION ServerValue(cFolder, cName)
RETURN AllTrim(StrTran(StrTran(MemoRead(cFolder + "/" + cName), Chr(13), ""), Chr(10), ""))

// A 24-bit BMP file of nWidth by nHeight pixels, all of the colour nBlue, nGreen, nRed.
STATIC FUNCTION WriteBmp(cFile, nWidth, nHeight, nRed, nGreen, nBlue)
   LOCAL nRow := Int((nWidth * 3 + 3) / 4) * 4, cRow, cPixels
   cRow := Replicate(Chr(nBlue) + Chr(nGreen) + Chr(nRed), nWidth) + Replicate(Chr(0), nRow - nWidth * 3)
   cPixels := Replicate(cRow, nHeight)
RETURN MemoWrit(cFile, "BM" + L2Bin(54 + Len(cPixels)) + L2Bin(0) + L2Bin(54) + L2Bin(40) + ;
                L2Bin(nWidth) + L2Bin(nHeight) + I2Bin(1) + I2Bin(24) + L2Bin(0) + L2Bin(Len(cPixels)) + ;
                L2Bin(2835) + L2Bin(2835) + L2Bin(0) + L2Bin(0) + cPixels)

// The direct child of a window whose text, without its "&", begins with cText; 0 when none.
STATIC FUNCTION ChildWithText(hWnd, cText)
   LOCAL aChildren := CHILDREN(hWnd), n
   FOR n := 1 TO Len(aChildren)
      IF AllTrim(StrTran(aChildren[n][2], "&", "")) = cText
         RETURN aChildren[n][1]
      ENDIF
   NEXT
RETURN 0
