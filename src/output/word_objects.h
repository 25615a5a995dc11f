// The objects of the "Word.Application" stand-in, as scripts reach them through automation: the
// application with its documents and selection, each document's shapes, ranges with their find,
// fonts, paragraph formats, the page set-up and the window's view. Each kind lists its members once
// in a dispatch table; what the stand-in cannot do (spelling, protection, other file formats,
// preset textures, wildcard searches) is a fault, which scripts see as the automation error.
#pragma once

#include "output/word_document.h"
#include "platform/xbase/library/automation.h"

namespace output::word {

using xb::Args;
using xb::Value;
using xb::automation::DispatchTable;
using xb::automation::fault;
using xb::automation::Served;

// Arguments as automation passes them: numbers also as text, logicals also as numbers.
double number(const Value& v, double otherwise = 0);
bool logical(const Value& v, bool otherwise = false);
Text text(const Value& v, const Text& otherwise = Text());
std::uint32_t colour(const Value& v);

class Application;

// Where typing goes: a story (the body, the header or a text box's frame) and a stretch of it.
struct Selection {
    StoryRef story;
    std::size_t start = 0, end = 0;
    CharFormat typing; // the look typed text takes
    bool inHeader = false;
};

class Application : public Served<Application> {
public:
    Text typeName() const override { return "Application"; }
    static const DispatchTable<Application>& table();

    std::vector<DocumentRef> documents;
    DocumentRef active;
    Selection selection;
    bool visible = false, printPreview = false;
    Text openFolder; // ChangeFileOpenDirectory's folder (a script's path), "" for the current one
    int nextNumber = 1;
    long long preview = 0; // the preview window showing the document, 0 for none

    Document& activeDocument(); // a fault when there is none
    DocumentRef add();
    DocumentRef open(const Text& file);
    void close(const DocumentRef& document);
    void activate(const DocumentRef& document);
    void showPreview();
    // PrintOut's arguments as the word processor takes them: Background, Append, Range,
    // OutputFileName, From, To, Item, Copies, Pages.
    void printOut(Document& document, Args args);
    Text resolveFile(const Text& file) const; // a file name read against the open folder
};
using ApplicationRef = std::shared_ptr<Application>;

// Typing into the selection, and moving it.
void typeText(Application& app, const Text& text);

// The wrappers scripts hold for each kind (word_selection.cpp, word_shapes.cpp, word_application.cpp).
Value documentsObject(const ApplicationRef& app);
Value documentObject(const ApplicationRef& app, const DocumentRef& document);
Value selectionObject(const ApplicationRef& app);
Value rangeObject(const ApplicationRef& app, const StoryRef& story, std::size_t start, std::size_t end,
                  bool whole = false);
Value shapesObject(const ApplicationRef& app, const DocumentRef& document, bool header);
Value headerFooterObject(const ApplicationRef& app, const DocumentRef& document);

// Printing and the preview through the kit (word_printing.cpp). `file` is a Linux path for our PDF
// printer, or "" for the default printer; pages from `from` to `to` (from 1, inclusive).
bool printDocument(const Document& document, const Text& file, std::size_t from, std::size_t to, int copies);
long long previewDocument(const std::shared_ptr<Application>& app, const DocumentRef& document);

} // namespace output::word
