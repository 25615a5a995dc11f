// TWORD: documents built through the word processor's automation objects ("Word.Application"),
// reached by name as any automation object is: text typed with fonts, text boxes, shapes, lines
// and pictures placed on the page in points or centimetres, a formatted text (GTF) filled into a
// box, find and replace, printing, the preview and saving. DELLASTWORD drops a text's last word.
#include "output/output.h"
#include "platform/host/path.h"
#include "platform/xbase/library/automation.h"
#include "ui/font.h"
#include "ui/kit_objects.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace output {

namespace {

using xb::Args;
using xb::Array;
using xb::Field;
using xb::Text;
using xb::Value;
using xb::operator""_t;

constexpr double kCm = 28.35;

// Sends a message by name to an automation object; property reads and method calls take the same
// way.
Value call(const Value& o, std::string_view name, std::vector<Value> args = {}) {
    return xb::runtime().send(o, name, Args(args));
}
Value prop(const Value& o, std::string_view name) {
    return call(o, name);
}
// The leading underscore is xBase's form for assigning: setting "Size" sends "_Size".
void assign(const Value& o, std::string_view name, const Value& v) {
    std::vector<Value> args{v};
    xb::runtime().send(o, "_" + std::string(name), Args(args));
}

// A value that is not a number, text with digits included, gives `otherwise`.
double num(const Value& v, double otherwise = 0) {
    return v.deref().isNumber() ? v.deref().number() : otherwise;
}
// Rounds to whole points, halves away from zero: 70.875 becomes 71.
Value whole(double v) {
    return Value(static_cast<long long>(std::lround(v)));
}
// Elements past the end read as nil, so scripts may pass short arrays.
Value element(const Array& a, std::size_t i) {
    return i < a.size() ? a[i] : Value();
}

// DELLASTWORD(cText): trailing blanks trimmed, then characters dropped from the end until it ends
// in a blank or a CR, or is empty.
Text dropLastWord(const Text& in) {
    // The blank before the dropped word stays: "uno dos " gives "uno ", and a single word gives an
    // empty text.
    Text t = in.trimmedRight();
    std::size_t n = t.size();
    while (n > 0 && t.view()[n - 1] != ' ' && t.view()[n - 1] != '\r')
        --n;
    return t.substr(0, n);
}

// A step of the fitting that always shortens the text: a text that ends in a CR loses it first.
Text shorten(const Text& in) {
    Text t = dropLastWord(in);
    // An equal length means that nothing was dropped because the text ends in a CR. The line ends
    // and blanks at its end go instead, and as a last resort one character. TextBox's loop relies
    // on this to come to an end. The text passed in must not be empty.
    if (t.size() >= in.size()) {
        t = in;
        while (!t.empty() && (t.view().back() == '\r' || t.view().back() == '\n' || t.view().back() == ' '))
            t = t.substr(0, t.size() - 1);
        if (t.size() >= in.size()) t = in.substr(0, in.size() - 1);
    }
    return t;
}

struct FontLook {
    Text face = "Arial";
    double height = 12; // absolute
    bool bold = false;
};
// Reads face, size and weight from a TFont; anything else gives Arial 12. Heights may be negative
// in the font, so -12 counts as 12, and a height of 0 is taken as 12 too.
FontLook lookOf(const Value& font) {
    FontLook f;
    if (auto* tf = font.deref().isObject() ? dynamic_cast<ui::TFont*>(font.deref().object()) : nullptr) {
        f.face = tf->cFaceName();
        f.height = double(std::llabs(tf->nInpHeight()));
        f.bold = tf->lBold();
    }
    if (f.height == 0) f.height = 12;
    return f;
}

// Drives the word processor through a few held objects: OleWord is the application, OleActiveDoc
// the document worked on, OleTexto the selection that typing goes to, and oselection the object
// whose Shapes receive new boxes, which is the document or, after SetHeader, the header. New comes
// first, then NewDoc or OpenDoc, since the other methods send to objects that those two set.
class TWord : public xb::Object {
public:
    Field<Value> OleWord, hdc, OleDocs, OleActiveDoc, OleTexto, oselection;
    Field<Text> cNombreDoc = Text("Documento1");
    Field<double> nLinea = 0.0, nCol = 0.0, nPage = 0.0, nYoffset = 0.0, nXoffset = 0.0;
    Field<bool> lstartpag = true;
    Field<Value> oLastSay;
    Field<bool> lOverflowing = false;
    Field<double> nlastrow = 0.0;
    Field<Text> cTextOverflow;
    Field<bool> lSetCm = false;

    // Brings a measure from the script's unit to points: 2 is 56.7 in centimetre mode and 2
    // otherwise. Convert once only; methods that pass measures on to TextBox or Box leave it to
    // them.
    double cm(double v) const { return lSetCm() ? v * kCm : v; }

    Value New() {
        OleWord =
            xb::runtime().call("CREATEOBJECT", Args(std::vector<Value>{Value("Word.Application")}.data(), 1));
        return Value(this);
    }

    // Runs after OleActiveDoc is set, because shapes are pointed back at it here. The unit returns
    // to points as well, so a script that works in centimetres must call SetCm again for each
    // document.
    void resets(const Text& name) {
        cNombreDoc = name;
        nLinea = 0.0;
        nCol = 0.0;
        nPage = 0.0;
        lstartpag = true;
        oselection = OleActiveDoc();
        lSetCm = false;
        lOverflowing = false;
        cTextOverflow = Text();
    }

    Value NewDoc(const Text& name) {
        OleDocs = prop(OleWord(), "Documents");
        call(OleDocs(), "Add");
        // Read after Add, so that this is the document just made.
        OleActiveDoc = prop(OleWord(), "ActiveDocument");
        OleTexto = prop(OleWord(), "Selection");
        resets(name.empty() ? Text("Documento1") : name);
        return Value(this);
    }

    bool OpenDoc(const Text& file) {
        OleDocs = prop(OleWord(), "Documents");
        // A missing file returns false before the document in hand is touched.
        if (!host::fileExists(file.view())) return false;
        Value doc = call(OleDocs(), "Open", {Value(file)});
        if (!doc.isObject()) return false;
        OleActiveDoc = doc; // the document opened is the one worked on
        OleTexto = prop(OleWord(), "Selection");
        // The file's name becomes cNombreDoc, so a Save without a name writes under it.
        resets(file);
        return true;
    }

    // Arguments: text, face, size, bold, emboss, colour index. A nil one leaves that property as
    // the selection has it. The Reset afterwards keeps this look from passing on to the next text
    // typed.
    void Write(Args a) {
        Value f = prop(OleTexto(), "Font");
        if (!a[1].isNil()) assign(f, "Name", a[1]);
        if (!a[2].isNil()) assign(f, "Size", a[2]);
        if (!a[3].isNil()) assign(f, "Bold", a[3]);
        if (!a[5].isNil()) assign(f, "ColorIndex", a[5]);
        if (!a[4].isNil()) assign(f, "Emboss", a[4]);
        call(OleTexto(), "TypeText", {a[0]});
        call(f, "Reset");
    }

    void StartPage() {
        // A new document already has its first page, so the first call just clears the flag; later
        // calls break the page.
        if (lstartpag()) {
            lstartpag = false;
            return;
        }
        // The break must come after all the text, so the selection goes to the end of the story
        // first, wherever earlier calls left it.
        call(OleTexto(), "EndKey", {Value(6), Value(0)});
        call(OleTexto(), "InsertBreak");
        call(OleTexto(), "GotoNext", {Value(1)});
        nPage = nPage() + 1;
        nLinea = 0.0;
        nCol = 0.0;
        // The optional hyphen shows nothing, yet gives the new page a character of its own.
        std::vector<Value> w{Value("\x1F")};
        Write(Args(w));
    }

    // The array holds, in order: fore colour, back colour, transparency, gradient style and
    // variant, pattern, preset texture, and a file. Nil elements are passed over, so {nil, nil, 1}
    // sets the transparency alone. `picture` decides whether the file fills the shape as one
    // picture or as a texture.
    void applyFill(const Value& shape, const Array& fill, bool picture) {
        if (fill.size() == 0) return;
        Value f = prop(shape, "Fill");
        if (!element(fill, 0).isNil()) assign(prop(f, "ForeColor"), "RGB", element(fill, 0));
        if (!element(fill, 1).isNil()) assign(prop(f, "BackColor"), "RGB", element(fill, 1));
        if (!element(fill, 2).isNil()) assign(f, "Transparency", element(fill, 2));
        if (!element(fill, 3).isNil()) call(f, "TwoColorGradient", {element(fill, 3), element(fill, 4)});
        if (!element(fill, 5).isNil()) call(f, "Patterned", {element(fill, 5)});
        if (!element(fill, 6).isNil()) call(f, "PresetTextured", {element(fill, 6)});
        if (!element(fill, 7).isNil()) call(f, picture ? "UserPicture" : "UserTextured", {element(fill, 7)});
    }
    // The elements follow the order of the names below. A weight of 0, as Say passes, is drawn as
    // no line.
    void applyLine(const Value& shape, const Array& line) {
        if (line.size() == 0) return;
        Value l = prop(shape, "Line");
        static const char* names[] = {"Weight",       "ForeColor", "BackColor",
                                      "Transparency", "DashStyle", "Style"};
        for (std::size_t i = 0; i < 6; ++i)
            if (!element(line, i).isNil()) assign(l, names[i], element(line, i));
    }
    // Makes left and top count from the page's corner; without it drawShape() would add the
    // margins to them.
    void placeOnPage(const Value& shape) {
        assign(shape, "RelativeHorizontalPosition", Value(1));
        assign(shape, "RelativeVerticalPosition", Value(1));
    }

    // Counting the pages calls for a layout, so the flag is read for the text as it now stands.
    // The flag may come as a logical or as a number.
    bool overflows(const Value& frame) {
        call(OleActiveDoc(), "ComputeStatistics", {Value(2), Value(true)});
        const Value o = prop(frame, "Overflowing");
        return o.isLogical() ? o.logical() : num(o) != 0;
    }

    // Makes the box, sets its look, puts the text in and then fits it: with autoHeight the box
    // grows first, and whatever still does not fit is cut from the end and left in cTextOverflow
    // for another box.
    Value TextBox(double top, double left, double bottom, double right, const Text& text, const Value& font,
                  const Value& colour, const Value& highlight, long long align, const Array& fill,
                  const Array& line, bool autoHeight, long long shapeType) {
        if (shapeType > 3) shapeType = 1;
        // The script's codes, 1 right and 2 centre, are the reverse of the word processor's, 2
        // right and 1 centre.
        const int paragraphAlign = align == 1 ? 2 : align == 2 ? 1 : 0;
        top = cm(top), left = cm(left), bottom = cm(bottom), right = cm(right);
        const FontLook look = lookOf(font);
        Value shape =
            call(prop(oselection(), "Shapes"), "AddTextbox",
                 {Value(shapeType), whole(left), whole(top), whole(right - left), whole(bottom - top)});
        placeOnPage(shape);
        applyFill(shape, fill, false);
        applyLine(shape, line);
        Value frame = prop(shape, "TextFrame");
        Value range = prop(frame, "TextRange");
        Value f = prop(range, "Font");
        // The look is set while the frame is still empty, and the text put in below takes it.
        assign(f, "Name", Value(look.face));
        assign(f, "Size", whole(look.height));
        assign(f, "Bold", Value(look.bold));
        assign(f, "Color", Value(num(colour, 0)));
        if (!highlight.isNil()) assign(range, "HighlightColorIndex", highlight);
        assign(range, "Text", Value(text));
        assign(prop(range, "ParagraphFormat"), "Alignment", Value(paragraphAlign));

        double height = bottom - top;
        // Grows the box from 0 by one font height at a time, never past the height asked for. With
        // a 12 point font and 50 points asked for, it tries 12, 24, 36 and 48, and stops there
        // because 60 would be too much.
        if (autoHeight) {
            height = 0;
            assign(shape, "Height", Value(0));
            while (overflows(frame) && height + look.height <= bottom - top) {
                height += look.height;
                assign(shape, "Height", Value(height));
                assign(range, "Text", Value(text));
            }
        }
        // Taken before the text is cut; after the loop the box no longer overflows and the flag
        // would be lost.
        const bool overflowedAtFirst = overflows(frame);
        Text fits = text;
        while (!fits.empty() && overflows(frame)) {
            fits = shorten(fits);
            assign(range, "Text", Value(fits));
        }
        // The shortening takes characters from the end alone, so `fits` is the beginning of the
        // text and the rest starts at its length: "uno dos tres" cut to "uno dos " leaves "tres".
        cTextOverflow = text.substr(std::min(fits.size(), text.size()));
        lOverflowing = overflowedAtFirst;
        oLastSay = range;
        const double boxBottom = top + height;
        // Given back in the script's unit, so that it can serve as the next row.
        nlastrow = lSetCm() ? boxBottom / kCm : boxBottom;
        return shape;
    }

    // Arguments: row, column, text, font, width, colour, alignment, pad, height, highlight,
    // automatic height. It works out a box around the text and leaves the drawing to TextBox, so
    // the measures stay in the script's unit here.
    Value Say(Args a) {
        const double row = num(a[0]);
        double col = num(a[1]);
        const Text text = a[2].isText() ? a[2].text() : Text();
        Value font = a[3];
        if (!font.isObject()) {
            std::vector<Value> args{Value("Arial"), Value(0), Value(-12)};
            font = call(xb::runtime().call("TFONT", Args()), "New", args);
        }
        double width = a[4].isNumber() ? a[4].number() : GetTextWidth(text, font);
        // The estimate is in points, and TextBox will multiply by the centimetre again. "Hola" at
        // 12 points is 30 points wide, or 1.058 cm, which comes back as 30.
        if (!a[4].isNumber() && lSetCm()) width /= kCm;
        // One centimetre when no height is given, in either unit.
        const double height = a[8].isNumber() ? a[8].number() : (lSetCm() ? 1 : kCm);
        long long align = static_cast<long long>(num(a[6]));
        // With pad the column is the text's right edge (1) or its middle (2): column 100 and width
        // 30 give a box from 70 to 100, or from 85 to 115.
        const int pad = int(num(a[7]));
        // The alignment goes to TextBox in its own codes: 1 right, 2 centre.
        if (pad == 1) {
            col -= width;
            align = 1;
        } else if (pad == 2) {
            col -= width / 2;
            align = 2;
        }
        Array fill{Value(), Value(), Value(align == 0 ? 0 : 1)}; // an aligned text's box lets the page show
        Array line{Value(0)};
        return TextBox(row, col, row + height, col + width, text, font, a[5].isNil() ? Value(0) : a[5], a[9],
                       align, fill, line, a[10].isLogical() && a[10].logical(), 1);
    }

    Value CmSay(Args a) {
        const bool was = lSetCm();
        lSetCm = true;
        // The unit is put back by a destructor, so it is restored even when Say leaves by a fault.
        struct Restore {
            TWord& w;
            bool was;
            ~Restore() { w.lSetCm = was; }
        } restore{*this, was};
        return Say(a);
    }

    // An estimate, not a measurement: each character counts as the font's height over 1.6. The
    // result is in points in both modes, unlike GetTextHeight, which follows the script's unit.
    double GetTextWidth(const Text& text, const Value& font) {
        return lookOf(font).height / 1.6 * double(text.size());
    }
    double GetTextHeight(const Value& font) {
        const double h = lookOf(font).height;
        return lSetCm() ? h / kCm : h;
    }

    Value Box(double top, double left, double bottom, double right, const Array& fill, const Array& line,
              long long shapeType, double rotation, bool picture) {
        // Kept before the conversion, so that it stays in the script's unit.
        nlastrow = bottom;
        top = cm(top), left = cm(left), bottom = cm(bottom), right = cm(right);
        Value shape =
            call(prop(oselection(), "Shapes"), "AddShape",
                 {Value(shapeType), Value(left), Value(top), Value(right - left), Value(bottom - top)});
        placeOnPage(shape);
        assign(shape, "Rotation", Value(rotation));
        applyFill(shape, fill, picture);
        applyLine(shape, line);
        return shape;
    }

    // A picture is a shape filled with it: the file goes into the eighth fill element and Box is
    // told to use it as a picture. A shape type of 0 becomes 1, the rectangle.
    Value AddImagen(double top, double left, double bottom, double right, const Text& file, const Array& line,
                    long long shapeType, double rotation) {
        Array fill{Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(file)};
        return Box(top, left, bottom, right, fill, line, shapeType == 0 ? 1 : shapeType, rotation, true);
    }

    Value Line(double top, double left, double bottom, double right, const Value& pen, const Value& colour,
               const Value& dash) {
        top = cm(top), left = cm(left), bottom = cm(bottom), right = cm(right);
        double width = 1;
        double rgb = 0;
        int dashStyle = 1;
        if (auto* p = pen.isObject() ? dynamic_cast<ui::TPen*>(pen.object()) : nullptr) {
            // From the pen's styles (solid, dash, dot, dash dot, dash dot dot) to the line's dash
            // numbers; styles outside 0 to 4 give a solid line.
            static const int byStyle[] = {1, 4, 2, 5, 6};
            const long long style = p->nStyle();
            dashStyle = style >= 0 && style <= 4 ? byStyle[style] : 1;
            width = double(p->nWidth());
            rgb = double(p->nColor());
        }
        // A dash or colour given as a number wins over the pen's own.
        if (dash.isNumber()) dashStyle = int(dash.number());
        if (colour.isNumber()) rgb = colour.number();
        // A line is given by its two end points, where the other shapes take a width and a height.
        Value shape = call(prop(oselection(), "Shapes"), "AddLine",
                           {Value(left), Value(top), Value(right), Value(bottom)});
        placeOnPage(shape);
        Value l = prop(shape, "Line");
        // A pen's width is in pixels and the line's weight in points: thin pens give the thinnest line.
        assign(l, "Weight", Value(std::max(width - 2, 0.25)));
        assign(prop(l, "ForeColor"), "RGB", Value(rgb));
        assign(l, "DashStyle", Value(dashStyle));
        // The pen is ended here, so the caller must not go on using it; FillRect does the same
        // with its brush.
        if (pen.isObject()) call(pen, "End");
        return shape;
    }

    // The array holds top, left, bottom and right. Without a TBrush the colour is 0, black.
    Value FillRect(const Array& rect, const Value& brush) {
        for (std::size_t i = 0; i < 4 && i < rect.size(); ++i)
            rect[i] = Value(cm(num(rect[i])));
        const double top = num(element(rect, 0)), left = num(element(rect, 1)),
                     bottom = num(element(rect, 2)), right = num(element(rect, 3));
        Value shape = call(prop(oselection(), "Shapes"), "AddShape",
                           {Value(1), Value(left), Value(top), Value(right - left), Value(bottom - top)});
        placeOnPage(shape);
        double rgb = 0;
        if (auto* b = brush.isObject() ? dynamic_cast<ui::TBrush*>(brush.object()) : nullptr)
            rgb = double(b->nRGBColor());
        assign(prop(prop(shape, "Fill"), "ForeColor"), "RGB", Value(rgb));
        if (brush.isObject()) call(brush, "End");
        return shape;
    }

    // The find belongs to the range r, and a successful Execute moves r onto the text found;
    // setting r's text then replaces just that match, and the next Execute goes on from there.
    void Replace(const Text& find, const Text& replacement) {
        Value r = call(oselection(), "Range");
        Value f = prop(r, "Find");
        assign(f, "Text", Value(find));
        assign(f, "Forward", Value(true));
        // The search stops at the story's end: going round again would find the old text inside
        // the new one for ever.
        assign(f, "Wrap", Value(0));
        // Switched off one by one, so that the search is for the plain text whatever its case.
        for (const char* off : {"Format", "MatchCase", "MatchWholeWord", "MatchWildcards", "MatchSoundsLike",
                                "MatchAllWordForms"})
            assign(f, off, Value(false));
        call(f, "Execute");
        while (xb::runtime().send(f, "Found", Args()).isLogical() && prop(f, "Found").logical()) {
            assign(r, "Text", Value(replacement));
            call(f, "Execute");
        }
    }

    // Arguments in PrintOut's order: background, append, range, output file, from, to, item,
    // copies, pages. Nil ones get a default here.
    void PrintDoc(Args a) {
        Value background = a[0].isNil() ? Value(false) : a[0];
        Value append = a[1].isNil() ? Value(false) : a[1];
        double range = num(a[2], 0);
        Text output = a[3].isText() ? a[3].text() : Text();
        Value from = Value(""), to = Value("");
        if (a[4].isNumber() || a[5].isNumber()) {
            // Range 3 prints from one page to another. In a document of 5 pages, a first page of 2
            // alone prints 2 to 5, and a last page of 3 alone prints 1 to 3. The ends are passed
            // as text.
            range = 3;
            // One end alone: the other is the first or the last page.
            const double first = a[4].isNumber() ? a[4].number() : 1;
            const double last = a[5].isNumber()
                                    ? a[5].number()
                                    : num(call(OleActiveDoc(), "ComputeStatistics", {Value(2)}), first);
            from = Value(Text(std::to_string(std::lround(first))));
            to = Value(Text(std::to_string(std::lround(last))));
        }
        const Value item = a[6].isNil() ? Value(0) : a[6];
        const Value copies = a[7].isNil() ? Value(1) : a[7];
        const Value pages = a[8].isNil() ? Value("") : a[8];
        if (output.empty()) {
            call(OleActiveDoc(), "PrintOut",
                 {background, append, Value(range), Value(""), from, to, item, copies, pages});
            return;
        }
        // PrintOut reads the name against the open folder, so a path is split: "C:\OUT\a.pdf"
        // makes C:\OUT the open folder and prints to "a.pdf".
        const std::size_t cut = output.rfind("\\");
        const Text folder = cut == Text::npos ? Text() : output.substr(0, cut);
        const bool moves = !folder.empty() && folder != "\\";
        if (moves) call(OleWord(), "ChangeFileOpenDirectory", {Value(folder)});
        const std::vector<Value> args{
            background, append, Value(range), Value(cut == Text::npos ? output : output.substr(cut + 1)),
            from,       to,     item,         copies,
            pages};
        if (!moves) {
            call(OleWord(), "PrintOut", args);
            return;
        }
        // The print's folder is for the print alone: later saves and opens read names against the
        // working folder again, as this class's own file checks do.
        try {
            call(OleWord(), "PrintOut", args);
        } catch (...) {
            workInWorkingFolder();
            // The folder is put back first, then the fault goes on to the script.
            throw;
        }
        workInWorkingFolder();
    }

    void workInWorkingFolder() {
        const Text here(host::toWindows(host::currentFolder()));
        call(OleWord(), "ChangeFileOpenDirectory", {Value(here.empty() ? Text(".") : here)});
    }

    Value SayGTF(double top, double left, const Text& gtf, double bottom, double right);

    // Closes the documents, quits without saving and lets go of the objects held. OleDocs is empty
    // when no document was made or opened, so the collection is then asked from the application. A
    // second call finds OleWord empty and sends nothing.
    void End() {
        if (OleWord().isObject()) {
            call(OleDocs().isObject() ? OleDocs() : prop(OleWord(), "Documents"), "Close");
            call(OleWord(), "Quit", {Value(0)});
        }
        OleWord = Value();
        OleDocs = Value();
        OleActiveDoc = Value();
        OleTexto = Value();
        oselection = Value();
        oLastSay = Value();
    }
};

// --- the GTF text: "GTF" chr(5) X chr(7) fonts chr(7) body chr(7) ---

struct GtfFont {
    Text face;
    double size = 0;
    bool bold = false, italic = false, underline = false, strike = false;
};
struct Gtf {
    Text head;  // "GTF" chr(5) X chr(7)
    Text fonts; // the font table as written
    std::vector<GtfFont> table;
    Text body;
};

// Splits the text at its first two chr(7): head, font table, body. Text that does not begin with
// GTF or lacks either mark gives nullopt.
std::optional<Gtf> parseGtf(const Text& t) {
    const std::string_view v = t.view();
    if (v.substr(0, 3) != "GTF") return std::nullopt;
    const std::size_t a = v.find('\x07');
    if (a == std::string_view::npos) return std::nullopt;
    const std::size_t b = v.find('\x07', a + 1);
    if (b == std::string_view::npos) return std::nullopt;
    Gtf g;
    g.head = Text(v.substr(0, a + 1));
    g.fonts = Text(v.substr(a + 1, b - a - 1));
    std::vector<std::string_view> fields;
    for (std::size_t i = a + 1; i < b;) {
        const std::size_t e = v.find('\x05', i);
        // A field counts once its chr(5) stands inside the table; an unfinished last one is
        // dropped.
        if (e == std::string_view::npos || e > b) break;
        fields.push_back(v.substr(i, e - i));
        i = e + 1;
    }
    // Seven fields make a font: face, size, one that is passed over, then bold, italic, underline
    // and strike. "Arial", "-12", "0", "1", "0", "0", "0" is Arial 12 in bold. An incomplete last
    // group is left out.
    for (std::size_t i = 0; i + 7 <= fields.size(); i += 7) {
        auto flag = [&](std::size_t k) { return std::atof(std::string(fields[i + k]).c_str()) != 0; };
        g.table.push_back(GtfFont{Text(fields[i]), std::fabs(std::atof(std::string(fields[i + 1]).c_str())),
                                  flag(3), flag(4), flag(5), flag(6)});
    }
    std::string_view body = v.substr(b + 1);
    // The closing chr(7) comes off here because SayGTF adds one itself when it writes the rest.
    if (!body.empty() && body.back() == '\x07') body.remove_suffix(1);
    g.body = Text(body);
    return g;
}

// Types the body into a new box, run by run, until one does not fit. The result is an array of
// false and the rest: a complete GTF text that can be passed to another box, or "" when all of it
// went in. Text that is no GTF draws nothing and gives an empty rest.
Value TWord::SayGTF(double top, double left, const Text& gtf, double bottom, double right) {
    const std::optional<Gtf> g = parseGtf(gtf);
    if (!g) return Value(Array{Value(false), Value("")});
    top = cm(top), left = cm(left), bottom = cm(bottom), right = cm(right);
    Value shape = call(prop(oselection(), "Shapes"), "AddTextbox",
                       {Value(1), whole(left), whole(top), whole(right - left), whole(bottom - top)});
    placeOnPage(shape);
    Value fill = prop(shape, "Fill"), line = prop(shape, "Line");
    assign(fill, "Transparency", Value(0));
    assign(fill, "Visible", Value(0));
    assign(line, "Transparency", Value(0));
    assign(line, "Visible", Value(0));
    // Moves the selection into the box, so that what OleTexto types, and the fonts set through it,
    // go there and not into the body.
    call(shape, "Select");
    Value frame = prop(shape, "TextFrame");
    Value font = prop(OleTexto(), "Font");
    Text rest;
    // What is in force when a run begins, so that the rest of the text starts with it.
    bool typed = false;
    Text alignCode, fontCode, colourCode;
    const std::string_view body = g->body.view();
    for (std::size_t i = 0; i < body.size();) {
        const char c = body[i];
        // A code is its mark, a number and chr(5): chr(17) sets the alignment, chr(15) the font
        // and chr(16) the colour. The last of each kind is kept as written, for the rest.
        if (c == '\x11' || c == '\x0F' || c == '\x10') {
            const std::size_t e = body.find('\x05', i + 1);
            if (e == std::string_view::npos) break;
            const int n = std::atoi(std::string(body.substr(i + 1, e - i - 1)).c_str());
            const Text code(body.substr(i, e - i + 1));
            if (c == '\x11') {
                alignCode = code;
                assign(prop(OleTexto(), "ParagraphFormat"), "Alignment", Value(n));
            } else if (c == '\x0F') {
                fontCode = code;
                // Fonts are numbered from 1, so 2 picks table[1]. A number outside the table
                // leaves the font as it is.
                if (n >= 1 && std::size_t(n) <= g->table.size()) {
                    const GtfFont& f = g->table[std::size_t(n) - 1];
                    assign(font, "Name", Value(f.face));
                    if (f.size != 0) assign(font, "Size", Value(f.size)); // 0 keeps the size in force
                    assign(font, "Bold", Value(f.bold));
                    assign(font, "Italic", Value(f.italic));
                    assign(font, "Underline", Value(f.underline));
                    assign(font, "StrikeThrough", Value(f.strike));
                }
            } else {
                colourCode = code;
                assign(font, "Color", Value(n));
            }
            i = e + 1;
            continue;
        }
        // A run reaches to the next code or just past a CR LF, whichever comes first, so text is
        // taken out and carried on by paragraphs at most. A CR without its LF does not end the
        // run.
        std::size_t end = i;
        while (end < body.size() && body[end] != '\x11' && body[end] != '\x0F' && body[end] != '\x10') {
            if (body[end] == '\r' && end + 1 < body.size() && body[end + 1] == '\n') {
                end += 2;
                break;
            }
            ++end;
        }
        if (overflows(frame)) {
            // The rest keeps the font table and the codes in force, so that another box takes it on.
            rest = g->head + g->fonts + "\x07" + alignCode + fontCode + colourCode + Text(body.substr(i)) +
                   "\x07";
            break;
        }
        // Where the run begins, needed to take it out again if it overflows the box.
        const Value before = prop(OleTexto(), "Start");
        call(OleTexto(), "TypeText", {Value(Text(body.substr(i, end - i)))});
        if (overflows(frame)) {
            // A run that does not fit is taken out again and goes on in the rest, not hidden in the box;
            // when not even the first one fits, the box stays empty and the whole text is the rest.
            Value range = prop(frame, "TextRange");
            // With its start moved up to the run, the range covers that run alone, and the text
            // typed before it stays.
            assign(range, "Start", before);
            assign(range, "Text", Value(""));
            rest = typed ? g->head + g->fonts + "\x07" + alignCode + fontCode + colourCode +
                               Text(body.substr(i)) + "\x07"
                         : gtf;
            break;
        }
        typed = true;
        i = end;
    }
    call(font, "Reset");
    return Value(Array{Value(false), Value(rest)});
}

Text dellastword(const Text& text) {
    return dropLastWord(text);
}

} // namespace

// Makes the class and the function known to scripts under the names given here. The values in
// defaults() stand in for trailing arguments a script leaves out.
void bindWordProcessor(xb::Runtime& rt) {
    using W = TWord;
    rt.defineClass<TWord>("TWORD")
        .member("OleWord", &W::OleWord)
        .member("hdc", &W::hdc)
        .member("OleDocs", &W::OleDocs)
        .member("OleActiveDoc", &W::OleActiveDoc)
        .member("OleTexto", &W::OleTexto)
        .member("oselection", &W::oselection)
        .member("cNombreDoc", &W::cNombreDoc)
        .member("nLinea", &W::nLinea)
        .member("nCol", &W::nCol)
        .member("nPage", &W::nPage)
        .member("nYoffset", &W::nYoffset)
        .member("nXoffset", &W::nXoffset)
        .member("lstartpag", &W::lstartpag)
        .member("oLastSay", &W::oLastSay)
        .member("lOverflowing", &W::lOverflowing)
        .member("nlastrow", &W::nlastrow)
        .member("cTextOverflow", &W::cTextOverflow)
        .member("lSetCm", &W::lSetCm)
        .method("New", &W::New)
        .method("NewDoc", &W::NewDoc, xb::defaults("Documento1"))
        .method("OpenDoc", &W::OpenDoc)
        .method("AddImagen", &W::AddImagen, xb::defaults(Array{}, 1, 0))
        .method(
            "addtabulador",
            +[](W& w, double pos, const Value& range) {
                // Works on the range given, or on the selection without one; the position is in
                // the script's unit.
                call(prop(prop(range.isObject() ? range : w.OleTexto(), "ParagraphFormat"), "TabStops"),
                     "Add", {Value(w.cm(pos))});
            })
        .method("Box", &W::Box, xb::defaults(Array{}, Array{}, 1, 0, false))
        .method(
            "close",
            +[](W& w, const Value& doc) {
                call(doc.isObject() ? doc : w.OleActiveDoc(), "Close", {Value(0)});
            })
        .method("CmSay", &W::CmSay)
        .method(
            "CheckSpelling", +[](W& w) { call(w.OleActiveDoc(), "CheckSpelling"); })
        .method("End", &W::End)
        .method(
            "EndPage", +[](W&) {})
        .method("FillRect", &W::FillRect)
        .method("GetTextHeight", &W::GetTextHeight)
        .method("GetTextWidth", &W::GetTextWidth)
        .method(
            "GoBottom", +[](W& w) { call(w.OleTexto(), "EndKey", {Value(6)}); })
        .method(
            "Gotop", +[](W& w) { call(w.OleTexto(), "HomeKey", {Value(6)}); })
        .method(
            "JustificaDoc",
            +[](W& w, const Value& align, const Value& range) {
                // The alignment goes through as it is, in the word processor's own codes (1
                // centre, 2 right), not in those of TextBox and Say.
                assign(prop(range.isObject() ? range : w.OleTexto(), "ParagraphFormat"), "Alignment", align);
            })
        .method("Line", &W::Line)
        .method(
            {"nLogPixelX", "nLogPixelY"}, +[](W&) { return 55.38; })
        .method(
            "Preview",
            +[](W& w) {
                assign(w.OleWord(), "PrintPreview", Value(false));
                call(w.OleActiveDoc(), "PrintPreview");
                assign(w.OleWord(), "Visible", Value(true));
            })
        .method(
            "PrintDoc", +[](W& w, Args a) { w.PrintDoc(a); })
        .method(
            "Protect",
            +[](W& w, Value password, const Value& type) {
                call(w.OleActiveDoc(), "Protect",
                     {type.isNil() ? Value(1) : type, Value(false), std::move(password)});
            })
        .method("Replace", &W::Replace)
        .method(
            "Save",
            +[](W& w, const Value& file) {
                // Without a name, the document is saved under the one from NewDoc or OpenDoc.
                call(w.OleActiveDoc(), "SaveAs", {file.isText() ? file : Value(w.cNombreDoc())});
            })
        .method(
            "Say", +[](W& w, Args a) { return w.Say(a); })
        .method(
            "Say2",
            +[](W& w, Args a) {
                while (w.nLinea() < num(a[0])) {
                    call(w.OleTexto(), "TypeText", {Value("\r")});
                    w.nLinea = w.nLinea() + 1;
                }
                w.nCol = 0.0;
                while (w.nCol() < num(a[1])) {
                    call(w.OleTexto(), "TypeText", {Value("\t")});
                    w.nCol = w.nCol() + 1;
                }
                const Value face = a[3].isObject() ? Value(lookOf(a[3]).face) : Value();
                // Put into Write's order; of the font object just the face is used, as size, bold,
                // emboss and colour index come as arguments of their own.
                std::vector<Value> args{a[2], face, a[4], a[5], a[6], a[7]};
                w.Write(Args(args));
            })
        .method("SayGTF", &W::SayGTF)
        .method(
            "SetCm", +[](W& w) { w.lSetCm = true; })
        .method(
            "SetUl", +[](W& w) { w.lSetCm = false; })
        .method(
            "SetHeader",
            +[](W& w) {
                assign(prop(prop(w.OleActiveDoc(), "ActiveWindow"), "View"), "SeekView", Value(9));
                // Read after the view has moved to the header, since the selection is then in it.
                // From here on, typing and new shapes both go to the header, until SetMainDoc
                // turns both back.
                w.oselection = prop(w.OleTexto(), "HeaderFooter");
            })
        .method(
            "SetMainDoc",
            +[](W& w) {
                assign(prop(prop(w.OleActiveDoc(), "ActiveWindow"), "View"), "SeekView", Value(0));
                w.oselection = w.OleActiveDoc();
            })
        .method(
            "SetLandScape",
            +[](W& w) { assign(prop(w.OleActiveDoc(), "PageSetup"), "Orientation", Value("1")); })
        .method(
            "SetPortrait",
            +[](W& w) { assign(prop(w.OleActiveDoc(), "PageSetup"), "Orientation", Value("0")); })
        .method("StartPage", &W::StartPage)
        .method(
            "TabClearAll",
            +[](W& w, const Value& range) {
                call(prop(prop(range.isObject() ? range : w.OleTexto(), "ParagraphFormat"), "TabStops"),
                     "ClearAll");
            })
        .method(
            "TabPredeterminado",
            +[](W& w, double pos) { assign(w.OleActiveDoc(), "DefaultTabStop", Value(w.cm(pos))); })
        .method(
            "TextBox",
            +[](W& w, Args a) {
                Value font = a[5];
                if (!font.isObject()) {
                    std::vector<Value> args{Value("Arial"), Value(0), Value(-12)};
                    font = call(xb::runtime().call("TFONT", Args()), "New", args);
                }
                // Missing coordinates give a box from 0, 0 to 10, 10, and a missing text a single
                // blank. Arrays are checked first, so a nil fill or line becomes an empty array,
                // which changes nothing on the shape.
                return w.TextBox(num(a[0], 0), num(a[1], 0), num(a[2], 10), num(a[3], 10),
                                 a[4].isText() ? a[4].text() : Text(" "), font,
                                 a[6].isNil() ? Value(0) : a[6], a[7], static_cast<long long>(num(a[8], 0)),
                                 a[9].isArray() ? a[9].array() : Array{},
                                 a[10].isArray() ? a[10].array() : Array{},
                                 a[11].isLogical() && a[11].logical(), static_cast<long long>(num(a[12], 1)));
            })
        .method(
            "UnProtect",
            +[](W& w, Value password) { call(w.OleActiveDoc(), "UnProtect", {std::move(password)}); })
        .method(
            "VistaCompleta",
            +[](W& w) {
                assign(prop(prop(w.OleActiveDoc(), "ActiveWindow"), "View"), "FullScreen", Value(true));
                assign(w.OleWord(), "Visible", Value(true));
            })
        .method(
            "Visualizar", +[](W& w) { assign(w.OleWord(), "Visible", Value(true)); })
        .method(
            "Write", +[](W& w, Args a) { w.Write(a); });
    rt.function("DELLASTWORD", &dellastword);
}

} // namespace output
