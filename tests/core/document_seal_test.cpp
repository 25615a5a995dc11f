// The seal of a saved document: zlib and base64 in lines of 76 characters, as an outside encoder
// gives them for the same bytes; the same text gives the same seal; no work file stays behind,
// and without a TEMP folder the seal is empty.
#include "scratch_core.h"

namespace {

using coretest::ScratchCore;

class DocumentSeal : public ScratchCore {};

// 177 bytes of Windows-1252 text: "Factura A-0001 | Cliente: Peña Ñandú | " + six "Línea 1 x 2 =
// 10.00; " + "Total 100.00"; its seal from Python's zlib.compress (default level) and
// base64.encodebytes, with CR LF line ends.
const std::string kDocument =
    "'Factura A-0001 | Cliente: Pe' + Chr(241) + 'a ' + Chr(209) + 'and' + Chr(250) + "
    "' | ' + Replicate('L' + Chr(237) + 'nea 1 x 2 = 10.00; ', 6) + 'Total 100.00'";
const std::string kSeal = "eJxzS0wuKS1KVHDUNTAwMFSoUXDOyUzNK0m1UghI/ZiocDExL+UXUNTnbV5qooKhQoWCkYKtgqGB\r\n"
                          "noGBNf0EQ/JLEnOAHBAPAHWPMa4=\r\n";

TEST_F(DocumentSeal, IsTheCompressedTextInBase64LinesAndIsStoredInTheSettings) {
    EXPECT_EQ(run("Len(" + kDocument + ")").integer(), 177);
    EXPECT_EQ(run("REGFISCAL(" + kDocument + ")").text().str(), kSeal);
    EXPECT_EQ(run("oVx:cKeyEncrip").text().str(), kSeal);
    EXPECT_EQ(run("REGFISCAL(" + kDocument + ")").text().str(), kSeal) << "the same text, the same seal";
    EXPECT_TRUE(files("TEMP", "regfiscal_").empty()) << "the work files are erased";
    EXPECT_EQ(run("HB_UNCOMPRESS(1000, HB_BASE64DECODE(StrTran(REGFISCAL('abc'), Chr(13) + Chr(10), '')))")
                  .text()
                  .str(),
              "abc");
}

TEST_F(DocumentSeal, IsEmptyWithoutAFolderToWorkIn) {
    run("oVx:cKeyEncrip := 'old'");
    std::filesystem::remove_all(folder / "TEMP");
    EXPECT_EQ(run("REGFISCAL('Factura')").text().str(), "");
    EXPECT_EQ(run("oVx:cKeyEncrip").text().str(), "");
}

TEST_F(DocumentSeal, SwitchesAnswerAsFixed) {
    EXPECT_FALSE(run("ISVXCOMM()").logical());
    EXPECT_TRUE(run("ISPLIGIN()").logical());
    EXPECT_EQ(run("VXCHEKSUM(NIL)").integer(), 0);
}

} // namespace
