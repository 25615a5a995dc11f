// TPrinter: a print job on a printer of the kit (the system's or our PDF printer). It starts and
// ends the document and its pages, draws text, pictures, lines and boxes, converts centimetres and
// inches to the device's pixels, and, for the preview, records each page to a file of its own in
// a folder of the job's instead of printing it. The band report engine draws on it.
#pragma once

#include "output/report_device.h"
#include "platform/kit/printing.h"
#include "platform/xbase/runtime.h"

namespace output {

using xb::Args;
using xb::Field;
using xb::Text;
using xb::Value;

class TPrinter : public xb::Object, public ReportDevice {
public:
    Field<Value> oFont;
    Field<long long> hDC = 0, hDCOut = 0;
    Field<xb::Array> aMeta = xb::Array{};
    Field<Text> cDir, cDocument, cModel;
    Field<long long> nPage = 0, nXOffset = 0, nYOffset = 0, nPad = 0, nOrient = 0;
    Field<bool> lMeta = false, lStarted = false, lModified = false, lPrvModal = false;

    // A job dropped without End gives up its document; a recording one takes its page files and
    // their folder with it.
    ~TPrinter() override;

    // New(cDocument, lUser, lMeta, cModel, lModal).
    Value New(const Value& document, bool user, bool meta, const Value& model, bool modal);

    // ReportDevice
    bool hasContext() const override { return hDC() != 0; }
    bool recordsPages() const override { return lMeta(); }
    Text documentName() const override { return cDocument(); }
    Value StartPage() override;
    Value EndPage() override;
    Value End() override;
    Value Say(Value row, Value col, Value text, Value font, Value width, Value colour, Value backMode,
              Value pad, Value report, Value suffix) override;
    Value GetTextWidth(Value text, Value font) override;
    Value GetTextHeight(Value text, Value font) override;
    Value Line(Value top, Value left, Value bottom, Value right, Value pen) override;
    Value Box(Value top, Value left, Value bottom, Value right, Value pen) override;
    Value FillRect(Value rect, Value brush) override;
    Value SayBitmap(Value row, Value col, Value bitmap, Value width, Value height, Value raster) override;
    Value nVertRes() override { return caps(kit::caps::VertRes); }
    Value nHorzRes() override { return caps(kit::caps::HorzRes); }
    Value nLogPixelX() override { return caps(kit::caps::LogPixelsX); }
    Value nLogPixelY() override { return caps(kit::caps::LogPixelsY); }
    Value GetOrientation() override;
    Value SetLandscape() override;
    Value SetPortrait() override;
    Value SetSize(Value width, Value height) override;
    Value Rebuild() override;
    void Abandon() override;

    Value nVertSize() { return caps(kit::caps::VertSize); }
    Value nHorzSize() { return caps(kit::caps::HorzSize); }
    Value CmSay(Args a);
    Value InchSay(Args a);
    Value SayImage(const Value& row, const Value& col, const Value& image, const Value& width,
                   const Value& height, const Value& raster);
    Value SetPos(const Value& row, const Value& col);
    Value Cmtr2Pix(const Value& row, const Value& col);
    Value CmRect2Pix(const Value& rect);
    Value Inch2Pix(const Value& row, const Value& col);
    Value DraftMode(bool draft);
    Value Pix2Mmtr(const Value& row, const Value& col);
    Value Pix2Inch(const Value& row, const Value& col);
    Value SetMapMode(int mode);
    Value SetWindowExt(long long cx, long long cy);
    Value SetViewPortExt(long long cx, long long cy);
    Value Preview();
    Value ResetDC();
    Value SetCopies(long long copies);
    Value SetPage(long long paper);
    Value SetBin(long long bin);
    Text GetModel() const { return modelPart(0); }
    Text GetDriver() const { return modelPart(1); }
    Text GetPort() const { return modelPart(2); }
    Value GetPhySize();
    Value Setup();
    Value SetFont(const Value& font);
    Value CharSay(const Value& row, const Value& col, Value text);
    Value CharWidth();
    Value CharHeight();
    Value ImportWMF(const Value& file, const Value& placeable);
    Value ImportRAW(const Value& file);
    // The window's image on the page at (row, col), `scale` device pixels for each of its own.
    Value PrintWindow(const Value& window, const Value& row, const Value& col, const Value& scale);

    // The pages printed again from their files, on the job's printer (the preview's Print).
    bool printRecordedPages();
    // Where our PDF printer writes this job's document.
    Text pdfFile() const;

private:
    Value caps(int index) const;
    Text modelPart(int index) const;
    // Opens the context of the job's printer (setup_), reading its offsets and orientation.
    bool openContext();
    // Reads the set-up, offsets and orientation of the open context.
    void readContext();
    void releaseContext();
    Text pageFile(long long page) const;
    void dropPageFiles();
    long long fontHandle(const Value& font);
    long long fontHeight(long long font);
    Value pointPair(double row, double col) const;
    Value changeSetup(const std::function<void(kit::PrinterSetup&)>& change);

    kit::PrinterSetup setup_;
    long long preview_ = 0;
    bool refused_ = false; // the document could not start
};

// The print job of the print functions (NIL when none); a printer's End forgets it.
Value& currentPrintJob();

void bindPrinterClass(xb::Runtime& runtime); // printer_binding.cpp

} // namespace output
