// Printer contexts of the kit: the set-up reaches the printer itself (copies and paper source read
// back from it), a default that is another printer leaves a named one alone, and our PDF printer
// writes beside its file under a hidden name of the document's own, which a dropped document
// takes with it.
#include "platform/kit/kit.h"
#include "platform/kit/printing.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace {

class PrinterSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit::start();
        folder = fs::temp_directory_path() / ("brivant-printer-" + std::to_string(std::random_device()()));
        fs::create_directories(folder);
        saved = kit::defaultPrinterEntry();
    }
    void TearDown() override {
        kit::setDefaultPrinterEntry(saved);
        fs::remove_all(folder);
    }
    kit::PrinterSetup pdf(const char* file) const {
        kit::PrinterSetup s;
        s.name = kit::kPdfPrinterName;
        s.pdfFile = xb::Text((folder / file).string());
        return s;
    }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string read(const char* file) const {
        std::ifstream in(folder / file, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    void write(const char* file, const std::string& bytes) const {
        std::ofstream(folder / file, std::ios::binary) << bytes;
    }
    fs::path folder;
    xb::Text saved;
};

TEST_F(PrinterSetupTest, CopiesAndPaperSourceAreThePrintersOwn) {
    kit::PrinterSetup s = pdf("a.pdf");
    s.copies = 3;
    s.bin = 4; // by hand
    const kit::Dc dc = kit::createPrinterDC(s);
    ASSERT_NE(dc, 0);
    kit::PrinterSetup got = kit::printerSetup(dc);
    EXPECT_EQ(got.copies, 3);
    EXPECT_EQ(got.bin, 4);
    s.bin = 14; // a cassette, which Qt numbers apart
    s.copies = 2;
    ASSERT_TRUE(kit::changePrinterSetup(dc, s));
    got = kit::printerSetup(dc);
    EXPECT_EQ(got.copies, 2);
    EXPECT_EQ(got.bin, 14);
    // A document begun keeps its copies; its paper source may change for the next page.
    ASSERT_TRUE(kit::startDoc(dc, "Copias"));
    ASSERT_TRUE(kit::startPage(dc));
    s.copies = 5;
    s.bin = 2;
    ASSERT_TRUE(kit::changePrinterSetup(dc, s));
    got = kit::printerSetup(dc);
    EXPECT_EQ(got.copies, 2);
    EXPECT_EQ(got.bin, 2);
    kit::abandonDoc(dc);
    kit::deletePrinterDC(dc);
}

TEST_F(PrinterSetupTest, ANamedPrinterIsNotTheDefaultThatIsAnother) {
    kit::setDefaultPrinterEntry("Ajena de prueba,winspool,Ajena:");
    EXPECT_EQ(kit::createPrinterDC(kit::PrinterSetup{}), 0) << "the default is not there";
    kit::PrinterSetup s = pdf("b.pdf");
    const kit::Dc dc = kit::createPrinterDC(s);
    ASSERT_NE(dc, 0);
    s.name = ""; // a change of set-up names no printer: the context stays on its own
    s.orientation = 2;
    ASSERT_TRUE(kit::changePrinterSetup(dc, s));
    EXPECT_EQ(kit::printerSetup(dc).name, xb::Text(kit::kPdfPrinterName));
    EXPECT_EQ(kit::printerSetup(dc).orientation, 2);
    EXPECT_EQ(kit::defaultPrinterEntry(), xb::Text("Ajena de prueba,winspool,Ajena:"));
    kit::deletePrinterDC(dc);
}

TEST_F(PrinterSetupTest, TheFileBesideIsHiddenItsOwnAndGoesWithADroppedDocument) {
    write("c.pdf", "antes");
    const kit::Dc one = kit::createPrinterDC(pdf("c.pdf")), two = kit::createPrinterDC(pdf("c.pdf"));
    ASSERT_TRUE(one && two);
    ASSERT_TRUE(kit::startDoc(one, "Uno") && kit::startPage(one));
    ASSERT_TRUE(kit::startDoc(two, "Dos") && kit::startPage(two));
    const auto beside = files();
    ASSERT_EQ(beside.size(), 3u) << "each document writes beside the file under a name of its own";
    for (const std::string& name : beside) {
        if (name != "c.pdf") {
            EXPECT_EQ(name[0], '.') << name;
        }
    }
    // Dropped unended: nothing of it stays, and the file is as it was.
    kit::deletePrinterDC(two);
    EXPECT_EQ(files().size(), 2u);
    EXPECT_EQ(read("c.pdf"), "antes");
    // Ended: the whole document takes the file's name.
    ASSERT_TRUE(kit::endPage(one) && kit::endDoc(one));
    EXPECT_EQ(files(), std::vector<std::string>{"c.pdf"});
    EXPECT_EQ(read("c.pdf").substr(0, 5), "%PDF-");
    kit::deletePrinterDC(one);
}

TEST_F(PrinterSetupTest, ADocumentWithoutPagesWritesNothing) {
    write("d.pdf", "antes");
    const kit::Dc dc = kit::createPrinterDC(pdf("d.pdf"));
    ASSERT_TRUE(kit::startDoc(dc, "Nada"));
    EXPECT_TRUE(kit::endDoc(dc));
    EXPECT_EQ(files(), std::vector<std::string>{"d.pdf"});
    EXPECT_EQ(read("d.pdf"), "antes");
    kit::deletePrinterDC(dc);
}

} // namespace
