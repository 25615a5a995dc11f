// TTXTFILE: a text file walked line by line over TFILE, with the sections and keys of a settings
// file ("[Section]", "Key=Value"). Lines end in CR LF; a lone LF is read as a line end too, and the
// last line may lack its end. A line is read up to nMaxLineLength bytes.
#pragma once

#include "output/byte_file.h"

namespace output {

class TTxtFile : public TFile {
public:
    Field<Text> cLine;            // the current line, without its end
    Field<long long> nTLines = 0; // the lines of the file
    Field<long long> nLine = 1;   // the current line, from 1
    Field<long long> nMaxLineLength = 1024;
    Field<long long> nOffset = 0; // where the current line begins

    Value New(const Value& file, const Value& mode);
    // Add(c), AppendLn(c): a line at the end, with its CR LF (after one for a last line that lacked
    // it), which becomes the current one.
    // Add and the other changes answer false when the file could not be written (nError tells
    // why); the file is then as it was.
    bool Add(const Text& line);
    bool Advance();
    bool Rewind();
    bool DelLine();
    bool InsLine(const Text& line);
    bool RepLine(const Text& line);
    Text ReadLine();
    bool Skip(long long lines);
    long long Skipper(long long lines);
    void GoToLine(long long line);
    void GoTopLine();
    void GoBottomLine();
    bool bof() const { return lBof_; }
    bool eof() const { return nOffset() >= nLen(); }
    Value GetValue(const Text& section, const Text& key, Value fallback);
    bool SetValue(const Text& section, const Text& key, const Value& value);

private:
    // Where the line after the one beginning at an offset begins; npos when that one has no end.
    std::size_t nextLineStart(std::size_t from) const;
    std::size_t previousLineStart(std::size_t from) const;
    long long countLines() const;
    Text lineEndBefore() const;
    std::size_t currentLineEnd() const;
    void moveTo(std::size_t offset, long long line);
    // The line of a section's header ("[name]"), 0 when the file has none; the lines that follow
    // it up to the next header or the end are the section's.
    long long sectionLine(const Text& section);
    // Whether the current line sets the key (its name before "=" is the key, blanks aside).
    bool setsKey(const Text& key) const;
    bool isHeader() const;

    bool lBof_ = false;
};

} // namespace output
