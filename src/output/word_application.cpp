// The "Word.Application" stand-in: the application, its documents collection, each document with
// its page set-up, statistics, files and printing, and the window's view. Documents are kept in
// memory and read from and written to RTF files.
#include "output/output.h"
#include "output/word_objects.h"
#include "platform/host/file.h"
#include "platform/host/path.h"
#include "platform/xbase/number_text.h"

#include <algorithm>
#include <cstdlib>

namespace output::word {

using xb::automation::wrap;

// A missing argument gives the default. True counts as -1 and false as 0, so a logical can be
// passed where a number is expected. Text is read with atof, which takes the leading number and
// gives 0 when there is none: "12 cm" is 12 and "abc" is 0. Other kinds of value raise a script
// error.
double number(const Value& v, double otherwise) {
    const Value& x = v.deref();
    if (x.isNil()) return otherwise;
    if (x.isNumber()) return x.number();
    if (x.isLogical()) return x.logical() ? -1 : 0;
    if (x.isText()) return std::atof(x.text().str().c_str());
    fault("se esperaba un número"_t);
}

// Any number other than 0 is true, which matches the -1 that number() gives for true. Text is
// refused here, though number() accepts it.
bool logical(const Value& v, bool otherwise) {
    const Value& x = v.deref();
    if (x.isNil()) return otherwise;
    if (x.isLogical()) return x.logical();
    if (x.isNumber()) return x.number() != 0;
    fault("se esperaba un valor lógico"_t);
}

// A whole number is asked for without decimals and any other with four, so 3 becomes "3" and not a
// text with a decimal part.
Text text(const Value& v, const Text& otherwise) {
    const Value& x = v.deref();
    if (x.isNil()) return otherwise;
    if (x.isText()) return x.text();
    if (x.isNumber())
        return Text(xb::decimalDigits(x.number(), x.number() == double(x.wholePart(x.number())) ? 0 : 4));
    fault("se esperaba un texto"_t);
}

// Nil counts as 0 here, not as the automatic colour. Of a positive number the low 24 bits are
// kept: 0x1FF0000 gives 0xFF0000.
std::uint32_t colour(const Value& v) {
    const double n = number(v, 0);
    if (n < 0) return kAutomatic; // the automatic colour is negative
    return static_cast<std::uint32_t>(n) & 0xFFFFFF;
}

namespace {

// Holds no list of its own. The documents live in the application, so several of these objects can
// exist at once and show the same collection.
class DocumentsObject : public Served<DocumentsObject> {
public:
    explicit DocumentsObject(ApplicationRef app)
        : app(std::move(app)) {}
    Text typeName() const override { return "Documents"; }
    static const DispatchTable<DocumentsObject>& table();
    ApplicationRef app;
};

// What the script holds as a document. It shares ownership, so a document closed and taken off the
// application's list stays alive while the script keeps this object.
class DocumentObject : public Served<DocumentObject> {
public:
    DocumentObject(ApplicationRef app, DocumentRef document)
        : app(std::move(app))
        , doc(std::move(document)) {}
    Text typeName() const override { return "Document"; }
    static const DispatchTable<DocumentObject>& table();
    ApplicationRef app;
    DocumentRef doc;
};

// Works directly on the document's page data, so a change is seen by the next layout, count or
// print without an apply step.
class PageSetupObject : public Served<PageSetupObject> {
public:
    explicit PageSetupObject(DocumentRef document)
        : doc(std::move(document)) {}
    Text typeName() const override { return "PageSetup"; }
    static const DispatchTable<PageSetupObject>& table();
    DocumentRef doc;
};

// Joins the document's stories to the application's selection. SeekView needs both, to move the
// selection between body and header.
class ViewObject : public Served<ViewObject> {
public:
    ViewObject(ApplicationRef app, DocumentRef document)
        : app(std::move(app))
        , doc(std::move(document)) {}
    Text typeName() const override { return "View"; }
    static const DispatchTable<ViewObject>& table();
    ApplicationRef app;
    DocumentRef doc;
    // Static because each read of View makes a new ViewObject, and a flag kept in the object would
    // be lost between two statements of the script. It is therefore one setting for all views and
    // documents.
    static inline bool fullScreen = false;
};

class WindowObject : public Served<WindowObject> {
public:
    WindowObject(ApplicationRef app, DocumentRef document)
        : app(std::move(app))
        , doc(std::move(document)) {}
    Text typeName() const override { return "Window"; }
    static const DispatchTable<WindowObject>& table();
    ApplicationRef app;
    DocumentRef doc;
};

// Turns the plain reference that the table handlers get into a shared one, which the wrappers
// keep. shared_from_this needs an application already owned by a shared_ptr, as the factory in
// bindWordApplication makes it; one on the stack would throw.
ApplicationRef self(Application& a) {
    return std::static_pointer_cast<Application>(a.shared_from_this());
}

// ComputeStatistics: 0 words, 1 lines, 2 pages, 3 characters, 4 paragraphs, 5 characters with blanks.
double statistic(const Document& doc, int which) {
    const std::string_view t = doc.body->text().view();
    switch (which) {
    // A word is counted at its first character, on the step from blank to non-blank, so runs of
    // blanks add nothing: "ab  cd\r" gives 2. Punctuation does not separate words, and "a-b" is
    // one.
    case 0: {
        double words = 0;
        bool inWord = false;
        for (char c : t) {
            const bool blank = c == ' ' || c == '\r' || c == '\t' || c == '\f' || c == '\x1F';
            if (!blank && !inWord) ++words;
            inWord = !blank;
        }
        return words;
    }
    case 1: {
        // Lines depend on the width left between the margins and on the tab stop, so the body is
        // laid out afresh for each call.
        const PageSetup& ps = doc.page;
        return double(layoutLines(*doc.body, ps.width() - ps.left - ps.right, doc.defaultTab).size());
    }
    case 2:
        return double(layoutPages(doc).size());
    case 3:
        return double(std::count_if(t.begin(), t.end(), [](char c) {
            return c != ' ' && c != '\r' && c != '\t' && c != '\f' && c != '\x1F';
        }));
    case 4:
        return double(doc.body->paragraphCount());
    case 5:
        // Blanks and tabs count here, but paragraph and page breaks do not: "a b\r" gives 3, where
        // statistic 3 gives 2.
        return double(std::count_if(t.begin(), t.end(), [](char c) { return c != '\r' && c != '\f'; }));
    default:
        fault("estadística desconocida"_t);
    }
}

// Writes the document and only then updates its name, path and saved flag. Each fault leaves the
// function at once, so a refused or failed save leaves the document as it was.
void saveAs(Application& app, Document& doc, const Text& file, const Value& format) {
    // Only RTF is written: 6 is its format number; none given is taken from the name.
    const Text upper = file.upper();
    // With no format given, "carta.rtf" and "CARTA" are accepted and "carta.doc" is refused. With
    // format 6 the name is not checked at all. No extension is added to a name without one.
    const bool rtfName = upper.size() > 4 && upper.substr(upper.size() - 4) == ".RTF";
    if (!format.isNil() ? number(format) != 6 : !(rtfName || upper.find('.') == Text::npos))
        fault("solo se guarda en formato RTF"_t);
    const Text target = app.resolveFile(file);
    if (host::replaceFile(target.view(), writeRtf(doc).view()) != 0) fault("no se puede escribir "_t + file);
    doc.fullName = target;
    // The name is what follows the last slash of the host path. When there is no slash, rfind
    // gives npos, and adding 1 wraps it to 0, which keeps the whole text.
    doc.name = Text(host::resolve(target.view()).substr(host::resolve(target.view()).rfind('/') + 1));
    doc.saved = true;
}

} // namespace

// --- the application ---

Document& Application::activeDocument() {
    // After Quit, or once the last document is closed, there is no active document. Callers come
    // through here to get a script error and not a null pointer.
    if (!active) fault("no hay ningún documento abierto"_t);
    return *active;
}

// The active document and the selection change together here, so the selection does not stay in a
// story of the document before. The old selection is not remembered: activating a document again
// puts it at the start of the body. A null document leaves the selection without a story, so code
// that uses it must first make sure a document is active.
void Application::activate(const DocumentRef& document) {
    active = document;
    selection = Selection{};
    if (document) {
        selection.story = document->body;
        selection.start = selection.end = 0;
        // New text typed at the start takes the look of the first character, or the empty look
        // when the body has no text.
        selection.typing = document->body->lookAt(0);
    }
}

// The new document has a name but no path yet, which is why Save asks for SaveAs first. The
// counter moves on with each new document, and closing one does not give its number back.
DocumentRef Application::add() {
    auto doc = std::make_shared<Document>();
    doc->name = "Documento"_t + Text(std::to_string(nextNumber++));
    documents.push_back(doc);
    activate(doc);
    return doc;
}

Text Application::resolveFile(const Text& file) const {
    // A bare name is in the open folder; a path is the script's own, from the installation folder.
    const bool path =
        file.find('\\') != Text::npos || file.find('/') != Text::npos || file.find(':') != Text::npos;
    // The empty folder is tested before back() is called on it below, which an empty view does not
    // allow.
    if (openFolder.empty() || path) return file;
    // With "C:\DOCS" or "C:\DOCS\" as the open folder, "CARTA.RTF" becomes "C:\DOCS\CARTA.RTF" in
    // both cases.
    return openFolder + (openFolder.view().back() == '\\' ? "" : "\\") + file;
}

// The file is read and parsed in full before the list or the active document is touched, so a
// failed open changes nothing. Opening the same file twice gives two separate documents, as the
// list is not searched for it.
DocumentRef Application::open(const Text& file) {
    const Text path = resolveFile(file);
    std::optional<std::string> bytes = host::readWholeFile(host::resolve(path.view()));
    if (!bytes) fault("no se puede abrir "_t + file);
    std::optional<Document> read = readRtf(*bytes);
    if (!read && bytes->starts_with("{\\rtf"))
        fault("no se puede abrir "_t + file + ": su RTF está anidado en exceso"_t);
    if (!read) fault("el formato de "_t + file + " no se puede abrir: solo RTF");
    auto doc = std::make_shared<Document>(std::move(*read));
    doc->fullName = path;
    const std::string linux = host::resolve(path.view());
    doc->name = Text(linux.substr(linux.rfind('/') + 1));
    documents.push_back(doc);
    activate(doc);
    return doc;
}

// The document is taken off the list first, so that back() cannot return the one being closed.
// With A, B and C open and B active, closing B activates C; closing A leaves B active and its
// selection in place.
void Application::close(const DocumentRef& document) {
    documents.erase(std::remove(documents.begin(), documents.end(), document), documents.end());
    if (active == document) activate(documents.empty() ? nullptr : documents.back());
}

// Serves both the application's and the document's PrintOut, so both take the same argument
// positions: 2 is the range, 3 the output file, 4 and 5 the first and last page, 7 the copies and
// 8 the listed pages. The bounds are worked out as page numbers from 1, both included.
void Application::printOut(Document& document, Args a) {
    // Range: 0 all, 3 from a page to a page, 4 the pages listed.
    const int range = int(number(a[2]));
    const Text output = text(a[3]);
    // The page count comes from a full layout, as it is the default for the last page and the
    // limit applied when printing.
    const std::size_t count = layoutPages(document).size();
    std::size_t from = 1, to = count;
    if (range == 3) {
        // The first page is at least 1 and the last is never before the first. In a document of 5
        // pages, from 3 with no end prints 3 to 5, and from 4 to 2 prints page 4 alone.
        from = std::size_t(std::max(1.0, number(a[4], 1)));
        to = std::size_t(std::max(double(from), number(a[5], double(count))));
    } else if (range == 4 && !text(a[8]).empty()) {
        const Text pages = text(a[8]);
        // The text is split at its first dash: "2-4" gives pages 2 to 4, "7" gives page 7 alone,
        // and "6-2" gives page 6, since the end is raised to the start.
        from = std::size_t(std::max(1.0, number(Value(pages.substr(0, pages.find('-'))), 1)));
        const std::size_t dash = pages.find('-');
        to = dash == Text::npos ? from
                                : std::size_t(std::max(double(from), number(Value(pages.substr(dash + 1)))));
    } else if (range != 0) {
        // Range 4 with no pages listed also ends here, because the branch above needs a text that
        // is not empty.
        fault("solo se imprimen todas las páginas o un intervalo"_t);
    }
    // Zero or a negative number of copies prints one.
    const int copies = std::max(1, int(number(a[7], 1)));
    // An output name follows the same folder rule as opening and saving. Without one,
    // printDocument gets an empty file name.
    const Text file = output.empty() ? Text() : Text(host::resolve(resolveFile(output).view()));
    if (!printDocument(document, file, from, std::min(to, count), copies))
        fault("no se pudo imprimir "_t + document.name);
}

void Application::showPreview() {
    // A nonzero preview means one was already opened, so repeated calls do not open a second.
    // Without an active document nothing happens, and preview stays 0 so that a later call can
    // still open it.
    if (preview == 0 && active) preview = previewDocument(self(*this), active);
}

// The table is built on the first call and then shared by all applications. Its handlers capture
// nothing and get the object as an argument, so they must not keep state of one application. The
// other tables below work in the same way.
const DispatchTable<Application>& Application::table() {
    static const DispatchTable<Application> t = [] {
        DispatchTable<Application> d;
        d.property("Name", [](Application&, Args) { return Value("Procesador de textos"); });
        d.property("Version", [](Application&, Args) { return Value("1.0"); });
        d.property("Documents", [](Application& a, Args) { return documentsObject(self(a)); });
        d.property("ActiveDocument", [](Application& a, Args) {
            // Called only for its fault: the wrapper below must not be made around a null
            // document.
            a.activeDocument();
            return documentObject(self(a), a.active);
        });
        d.property("Selection", [](Application& a, Args) {
            // The selection has a story only while a document is active, so this is checked before
            // the object is handed out.
            a.activeDocument();
            return selectionObject(self(a));
        });
        d.property(
            "Visible", [](Application& a, Args) { return Value(a.visible); },
            [](Application& a, const Value& v) {
                // Setting it to false changes the flag alone; a preview already open is not closed
                // here.
                a.visible = logical(v);
                // The stand-in's only window is the preview of the document.
                if (a.visible) a.showPreview();
            });
        d.property(
            "PrintPreview", [](Application& a, Args) { return Value(a.printPreview); },
            [](Application& a, const Value& v) {
                a.printPreview = logical(v);
                if (a.printPreview) a.showPreview();
            });
        d.method("ChangeFileOpenDirectory", [](Application& a, Args args) {
            // The folder is stored without a check that it exists, so a wrong one shows up only
            // when a bare file name is next used.
            a.openFolder = text(args[0]);
            return Value();
        });
        d.method("PrintOut", [](Application& a, Args args) {
            a.printOut(a.activeDocument(), args);
            return Value();
        });
        d.method("Quit", [](Application& a, Args) {
            // Drops all documents without saving them. The application object itself goes on
            // working, and a script that still holds it can add or open documents again.
            a.documents.clear();
            a.activate(nullptr);
            return Value();
        });
        return d;
    }();
    return t;
}

// --- documents ---

Value documentsObject(const ApplicationRef& app) {
    // A new wrapper for each read costs nothing in state, as the list stays in the application.
    return wrap(std::make_shared<DocumentsObject>(app));
}
Value documentObject(const ApplicationRef& app, const DocumentRef& document) {
    return wrap(std::make_shared<DocumentObject>(app, document));
}

const DispatchTable<DocumentsObject>& DocumentsObject::table() {
    static const DispatchTable<DocumentsObject> t = [] {
        DispatchTable<DocumentsObject> d;
        d.method("Add", [](DocumentsObject& o, Args) { return documentObject(o.app, o.app->add()); });
        d.method("Open",
                 [](DocumentsObject& o, Args a) { return documentObject(o.app, o.app->open(text(a[0]))); });
        d.property("Count", [](DocumentsObject& o, Args) { return Value(double(o.app->documents.size())); });
        d.method("Item", [](DocumentsObject& o, Args a) {
            // Positions start at 1. A text is read as a number and not searched for as a name, so
            // "2" is the second document, while "CARTA" gives 0 and the fault.
            const auto n = std::size_t(number(a[0]));
            if (n < 1 || n > o.app->documents.size()) fault("el documento pedido no existe"_t);
            return documentObject(o.app, o.app->documents[n - 1]);
        });
        d.method("Close", [](DocumentsObject& o, Args) {
            // Closes every document without saving, whatever its saved flag says.
            o.app->documents.clear();
            o.app->activate(nullptr);
            return Value();
        });
        return d;
    }();
    return t;
}

const DispatchTable<DocumentObject>& DocumentObject::table() {
    static const DispatchTable<DocumentObject> t = [] {
        DispatchTable<DocumentObject> d;
        d.property("Name", [](DocumentObject& o, Args) { return Value(o.doc->name); });
        d.property("FullName", [](DocumentObject& o, Args) {
            // Until the first save there is no path, and the plain name is given instead.
            return Value(o.doc->fullName.empty() ? o.doc->name : o.doc->fullName);
        });
        d.property("Saved", [](DocumentObject& o, Args) { return Value(o.doc->saved); });
        d.method("Activate", [](DocumentObject& o, Args) {
            o.app->activate(o.doc);
            return Value();
        });
        d.method("Range", [](DocumentObject& o, Args a) {
            const std::size_t size = o.doc->body->size();
            // Positions are offsets from 0 and are brought inside the text. In a body of 10
            // characters, Range(4, 99) gives 4 to 10 and Range(7, 2) gives the empty range at 7.
            // The last argument is true only when neither bound was given, so Range(0, 10) covers
            // the same text but is not marked as the whole.
            const auto start = std::min(size, std::size_t(std::max(0.0, number(a[0], 0))));
            const auto end = std::min(size, std::size_t(std::max(double(start), number(a[1], double(size)))));
            return rangeObject(o.app, o.doc->body, start, end, a[0].isNil() && a[1].isNil());
        });
        d.property("Content", [](DocumentObject& o, Args) {
            return rangeObject(o.app, o.doc->body, 0, o.doc->body->size(), true);
        });
        d.property("Shapes", [](DocumentObject& o, Args) { return shapesObject(o.app, o.doc, false); });
        d.property("PageSetup",
                   [](DocumentObject& o, Args) { return wrap(std::make_shared<PageSetupObject>(o.doc)); });
        d.property("ActiveWindow", [](DocumentObject& o, Args) {
            return wrap(std::make_shared<WindowObject>(o.app, o.doc));
        });
        d.property(
            "DefaultTabStop", [](DocumentObject& o, Args) { return Value(o.doc->defaultTab); },
            [](DocumentObject& o, const Value& v) {
                // Refused before it is stored, so a bad value leaves the old tab stop, which the
                // line layout uses, in force.
                if (number(v) <= 0) fault("la tabulación debe ser positiva"_t);
                o.doc->defaultTab = number(v);
            });
        d.method("ComputeStatistics",
                 [](DocumentObject& o, Args a) { return Value(statistic(*o.doc, int(number(a[0])))); });
        d.method("SaveAs", [](DocumentObject& o, Args a) {
            // A new document saved without arguments uses its own name: "Documento1" has no dot,
            // so it is accepted without a format.
            saveAs(*o.app, *o.doc, text(a[0], o.doc->name), a[1]);
            return Value();
        });
        d.method("Save", [](DocumentObject& o, Args) {
            if (o.doc->fullName.empty()) fault("el documento aún no tiene archivo: use SaveAs"_t);
            // Passing format 6 skips the test of the name, so a document first saved as
            // "carta.doc" with format 6 can be saved again under it.
            saveAs(*o.app, *o.doc, o.doc->fullName, Value(6));
            return Value();
        });
        d.method("Close", [](DocumentObject& o, Args a) {
            // -1 saves first; 0 (and none given on an unsaved document, as the stand-in has no one
            // to ask) closes without saving.
            if (number(a[0], 0) == -1)
                saveAs(*o.app, *o.doc, o.doc->fullName.empty() ? o.doc->name : o.doc->fullName, Value(6));
            // Reached only if the save above, when asked for, succeeded; a failed one leaves the
            // document open.
            o.app->close(o.doc);
            return Value();
        });
        d.method("PrintOut", [](DocumentObject& o, Args a) {
            o.app->printOut(*o.doc, a);
            return Value();
        });
        d.method("PrintPreview", [](DocumentObject& o, Args) {
            // The preview shows the active document, so this one must be made active first. That
            // also moves the selection to the start of its body.
            o.app->activate(o.doc);
            o.app->printPreview = true;
            o.app->showPreview();
            return Value();
        });
        d.method("CheckSpelling", [](DocumentObject&, Args) -> Value {
            // The script gets an error here and not a result that would look like a finished
            // check.
            fault("la revisión ortográfica no está disponible"_t);
        });
        d.method("Protect", [](DocumentObject&, Args) -> Value {
            fault("la protección de documentos no está disponible"_t);
        });
        d.method("Unprotect", [](DocumentObject&, Args) -> Value {
            fault("la protección de documentos no está disponible"_t);
        });
        return d;
    }();
    return t;
}

// --- page set-up and view ---

const DispatchTable<PageSetupObject>& PageSetupObject::table() {
    static const DispatchTable<PageSetupObject> t = [] {
        DispatchTable<PageSetupObject> d;
        d.property(
            "Orientation", [](PageSetupObject& o, Args) { return Value(double(o.doc->page.orientation)); },
            [](PageSetupObject& o, const Value& v) {
                const double n = number(v);
                // Tested before the conversion to int, which would otherwise turn 0.5 into a valid
                // 0.
                if (n != 0 && n != 1) fault("orientación no válida"_t);
                o.doc->page.orientation = int(n);
            });
        using Measure = double PageSetup::*;
        // A pointer to member lets one pair of handlers serve all the measures below. The handlers
        // copy it because they outlive this function, while d is used only during the building and
        // can be held by reference.
        auto measure = [&d](const char* name, Measure m) {
            d.property(
                name, [m](PageSetupObject& o, Args) { return Value(o.doc->page.*m); },
                [m](PageSetupObject& o, const Value& v) {
                    // Zero is a valid measure; only a negative one is refused.
                    if (number(v) < 0) fault("medida no válida"_t);
                    o.doc->page.*m = number(v);
                });
        };
        measure("TopMargin", &PageSetup::top);
        measure("BottomMargin", &PageSetup::bottom);
        measure("LeftMargin", &PageSetup::left);
        measure("RightMargin", &PageSetup::right);
        measure("HeaderDistance", &PageSetup::header);
        // Width and height are calculated by the page and have no setter, so the script cannot
        // assign them.
        d.property("PageWidth", [](PageSetupObject& o, Args) { return Value(o.doc->page.width()); });
        d.property("PageHeight", [](PageSetupObject& o, Args) { return Value(o.doc->page.height()); });
        return d;
    }();
    return t;
}

const DispatchTable<WindowObject>& WindowObject::table() {
    static const DispatchTable<WindowObject> t = [] {
        DispatchTable<WindowObject> d;
        d.property("View",
                   [](WindowObject& o, Args) { return wrap(std::make_shared<ViewObject>(o.app, o.doc)); });
        d.property("Caption", [](WindowObject& o, Args) { return Value(o.doc->name); });
        return d;
    }();
    return t;
}

const DispatchTable<ViewObject>& ViewObject::table() {
    static const DispatchTable<ViewObject> t = [] {
        DispatchTable<ViewObject> d;
        // SeekView: 0 the main text, 1 and 9 the page header, where the selection then goes.
        d.property(
            "SeekView", [](ViewObject& o, Args) { return Value(o.app->selection.inHeader ? 9.0 : 0.0); },
            [](ViewObject& o, const Value& v) {
                const int seek = int(number(v));
                if (seek != 0 && seek != 1 && seek != 9)
                    fault("solo se ven el texto principal y el encabezado"_t);
                // A reference, so the steps below move the application's own selection. The story
                // must be chosen before the position, which is taken from its length.
                Selection& s = o.app->selection;
                s.inHeader = seek != 0;
                s.story = s.inHeader ? o.doc->header : o.doc->body;
                // The selection goes to the end of the story, unlike activate(), which puts it at
                // the start. Typing then carries on with the look of the last character.
                s.start = s.end = s.story->size();
                s.typing = s.story->lookAt(s.start);
            });
        d.property(
            "FullScreen", [](ViewObject&, Args) { return Value(fullScreen); },
            [](ViewObject&, const Value& v) { fullScreen = logical(v); });
        // Follows the application's preview flag, 4 with it on and 3 with it off, and cannot be
        // set from here.
        d.property("Type", [](ViewObject& o, Args) { return Value(o.app->printPreview ? 4.0 : 3.0); });
        return d;
    }();
    return t;
}

} // namespace output::word

namespace output {

void bindWordApplication(xb::Runtime&) {
    // Each call of the factory makes a separate application with its own documents and selection.
    // It has to use make_shared, because self() relies on shared ownership.
    xb::automation::registerServer("Word.Application", [] { return std::make_shared<word::Application>(); });
}

} // namespace output
