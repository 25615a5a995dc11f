// TRFILE: the text page device of the band report engine. It works in characters and lines, keeps
// the current page as one text per row and writes each finished page to its file: rows with CR LF
// in the OEM code page and, for a file meant for a printer, the condensed-mode character before a
// page with long rows and a form feed after each page. The file is written beside its name and
// takes it only when the report ends well; a printer port or other device is written directly.
#pragma once

#include "output/report_device.h"
#include "platform/host/replacement_file.h"
#include "platform/xbase/runtime.h"

namespace output {

using xb::Args;
using xb::Field;
using xb::Text;
using xb::Value;

class TRFile : public xb::Object, public ReportDevice {
public:
    Field<long long> hDC = 0; // nonzero while the file is being written
    Field<xb::Array> aRows = xb::Array{};
    Field<Text> cDocument, cPrnComp;
    Field<long long> nHeight = 64, nWidth = 80;
    Field<bool> lPrint = true;
    Field<Text> cFile;           // the file, as the script named it
    Field<long long> nError = 0; // why the file could not be written (0: it could)

    Value New(const Value& file);
    void SetHeight(long long rows);
    Value GetPhySize();
    long long CharWidth() const { return 1; }
    long long CharHeight() const { return 1; }
    double nVertSize() const { return double(nHeight()) * 25.4; }
    double nHorzSize() const { return double(nWidth()) * 25.4; }
    Value CharSay(Value row, Value col, Value text);

    // ReportDevice
    bool hasContext() const override { return hDC() != 0; }
    bool isTextPage() const override { return true; }
    Text documentName() const override { return cDocument(); }
    Value StartPage() override;
    Value EndPage() override;
    Value End() override;
    Value Say(Value row, Value col, Value text, Value font, Value width, Value colour, Value backMode,
              Value pad, Value report, Value suffix) override;
    Value GetTextWidth(Value text, Value font) override;
    Value GetTextHeight(Value, Value) override { return Value(1LL); }
    Value Line(Value, Value, Value, Value, Value) override { return Value(); }
    Value Box(Value, Value, Value, Value, Value) override { return Value(); }
    Value FillRect(Value, Value) override { return Value(); }
    Value SayBitmap(Value, Value, Value, Value, Value, Value) override { return Value(); }
    Value nVertRes() override { return Value(nHeight()); }
    Value nHorzRes() override { return Value(nWidth()); }
    Value nLogPixelX() override { return Value(1LL); }
    Value nLogPixelY() override { return Value(1LL); }
    Value GetOrientation() override { return Value(2LL); }
    Value SetLandscape() override { return Value(); }
    Value SetPortrait() override { return Value(); }
    Value SetSize(Value width, Value height) override;
    Value Rebuild() override { return Value(); }
    Value SayOem(Value row, Value col, Value text) override;
    void Abandon() override;

private:
    host::ReplacementFile file_;
    // Puts text in its field of the row; a wider text is cut to the field unless it may overflow,
    // when it keeps its aligned edge and runs on past the other. With after, the field starts no
    // earlier than the row's end, and a wider text runs on to the right.
    void place(long long row, long long col, std::string_view text, long long width, bool right,
               std::string_view suffix, bool overflow = false, bool after = false);
    void failed(int error, const char* what);
};

void bindTextPageDevice(xb::Runtime& runtime);

} // namespace output
