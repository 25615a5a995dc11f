// The layout file's reader (LOADFILEEDT, with its cache), its applier (PUTCONTROLS), its writer
// (SAVEDLG), the numbering of controls (AUTOID) and the fonts of the FONT lines (OFONT, GETNFONT,
// CFONT). A FONT line is data: its text is read field by field, never evaluated.
#include "forms/form_layout.h"

#include "core/upcalls.h"
#include "data/values.h"
#include "forms/edit_form.h"
#include "forms/settings.h"
#include "platform/xbase/array.h"
#include "platform/xbase/block.h"
#include "platform/xbase/convert.h"
#include "script/runner.h"
#include "ui/control.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace forms {

using namespace xb;

namespace layout {

// The fallback separates an empty field, which is NIL, from a real 0: applyRow passes the
// control's present position, and putControls passes -1 for a row without an id.
long long number(const Value& v, long long fallback) {
    return v.isNumber() ? v.integer() : fallback;
}

// The name is in upper case because callers compare it with upper-case literals and with headOf. A
// value that is no object gives an empty text, which matches no class.
Text classOf(const Value& object) {
    Object* o = object.object();
    return o && o->klass() ? o->klass()->name().upper() : Text();
}

bool isFolder(const Value& control) {
    Object* o = control.object();
    return o && o->klass() && o->klass()->isKindOf("TFOLDER");
}

// A window without an aControls array counts as one with no controls, so callers can loop over the
// result without a check.
Array controlsOf(const Value& window) {
    Value c = memberOf(window, "aControls");
    return c.isArray() ? c.array() : Array{};
}

Array pagesOf(const Value& folder) {
    Value p = memberOf(folder, "aDialogs");
    return p.isArray() ? p.array() : Array{};
}

} // namespace layout

using namespace layout;

namespace {

// One parsed layout: the rows as layoutRowsOf gives them without padding, and the help file its
// FILERTF line named. loadFileEdt looks entries up by file without regard to case.
struct CachedLayout {
    Text file;
    Array rows;
    Text helpFile;
};

struct LayoutCache {
    std::vector<CachedLayout> entries;
};

LayoutCache& cache() {
    return runtimeState<LayoutCache>();
}

// Splits a line at each '|'. The loop runs one step past the last character so that the end of the
// line closes the last field too.
Array fieldsOf(const Text& line) {
    Array out;
    std::size_t from = 0;
    for (std::size_t i = 0; i <= line.size(); ++i)
        if (i == line.size() || line[i] == '|') {
            out.append(Value(line.substr(from, i - from)));
            from = i + 1;
        }
    // lineOf ends every field with a separator, which leaves one empty piece at the end. Just that
    // one is dropped: "A||" splits into "A", "", "" and keeps "A", "", so an empty last field
    // survives a save and a load.
    if (!out.empty() && textOf(out[out.size() - 1]).empty()) out.resize(out.size() - 1);
    return out;
}

Text headOf(const Array& row) {
    return textOf(row.at1(1)).trimmed().upper();
}

// Rows keep the FONT and FILERTF lines among the control rows, so each search for a control's row
// has to pass through this test first.
bool isDataRow(const Value& row) {
    if (!row.isArray()) return false;
    Text head = headOf(row.array());
    return head.find("FONT") != 0 && head != "FILERTF";
}

// Counts fields from 1. It compares text because layoutRowsOf turns fields 2 to 10 into numbers
// and leaves field 12, the one asked for here, as it was read.
bool fieldOn(const Array& row, std::size_t n) {
    return textOf(row.at1(n)).trimmed().lower() == ".t.";
}

// Writes the form that fieldOn reads back. A value that is not logical gives an empty field, which
// fieldOn takes as off.
Text logicalText(const Value& v) {
    if (!v.isLogical()) return Text();
    return v.logical() ? Text(".t.") : Text(".f.");
}

// A missing number becomes an empty field and not "0". The reader turns that field back into NIL,
// and applyRow then keeps what the control already has.
Text numberText(const Value& v) {
    return v.isNumber() ? Text(std::to_string(v.integer())) : Text();
}

// A caption as a layout field: a caption of several lines keeps its first ten characters; no
// line break and no field separator is left in it.
Text captionField(Text caption) {
    if (caption.find("\r\n") != Text::npos) {
        // The breaks go before the cut, so the ten characters are counted on the joined text:
        // "Name\r\nof client" becomes "Nameof client" and then "Nameof cli".
        caption = replaceAll(caption, "\r\n", "");
        if (caption.size() > 10) caption = caption.substr(0, 10);
    }
    caption = replaceAll(replaceAll(caption, "\r", ""), "\n", "");
    // A '|' left in the caption would split it in two on reading and push field 12 out of its
    // place.
    return replaceAll(caption, "|", " ");
}

// ---- fonts ----

// The parts of a font text {"face",width,height,bold,weight,italic}: NIL when it is not one.
Value fontFromText(const Text& text) {
    Text t = text.trimmed();
    if (t.size() < 2 || t[0] != '{' || t[t.size() - 1] != '}') return Value();
    std::vector<Text> parts;
    Text current;
    bool quoted = false;
    // The bounds leave out the two braces. Quotes are dropped and only switch the state, so a
    // comma inside a quoted face name does not end the part.
    for (std::size_t i = 1; i + 1 < t.size(); ++i) {
        char c = t[i];
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (c == ',' && !quoted) {
            parts.push_back(current.trimmed());
            current = Text();
            continue;
        }
        current += c;
    }
    parts.push_back(current.trimmed());
    // Face, width and height are required; the parts after them may be missing and then read as 0
    // or false.
    if (parts.size() < 3 || parts[0].empty()) return Value();
    auto numberAt = [&](std::size_t n) {
        return n < parts.size() ? call("VAL", {Value(parts[n])}) : Value(0);
    };
    auto logicalAt = [&](std::size_t n) { return Value(n < parts.size() && parts[n].upper() == ".T."); };
    Value font = call("TFONT");
    // The order differs from the text's. {"Arial",0,-12,.T.,,.F.} gives face Arial, width 0 and
    // height -12, bold from part 3 in the fifth argument, weight 0 from the empty part 4 in the
    // eighth, and italic false in the ninth.
    return send(font, "New",
                {Value(parts[0]), numberAt(1), numberAt(2), Value(false), logicalAt(3), Value(0), Value(0),
                 numberAt(4), logicalAt(5)});
}

Text fontText(const Value& font) {
    return font.isObject() ? textOf(memberOf(font, "cParam")) : Text();
}

// While a layout is written oVx:aFonts holds the font texts, and a font's number is its place
// there; between writes it holds the font objects of the FONT lines that PUTCONTROLS applied.
// A font is found in either by its text, and one that is missing joins as the kind the list holds.
int writingLayout = 0;

// Gives the font's place counted from 1, or 0 for a font without text. Asking can change
// vx::aFonts, since an unknown font is added at the end; places already handed out stay valid
// because nothing is inserted before them.
long long fontNumber(const Value& font) {
    Text text = fontText(font);
    if (text.empty()) return 0;
    Value fonts = vx::aFonts.get();
    if (!fonts.isArray()) {
        fonts = Value(Array{});
        vx::aFonts = fonts;
    }
    // The append below has to reach the list that vx::aFonts holds, as nothing writes it back
    // afterwards.
    Array list = fonts.array();
    for (std::size_t i = 0; i < list.size(); ++i)
        if ((list[i].isObject() ? fontText(list[i]) : textOf(list[i])) == text)
            return static_cast<long long>(i) + 1;
    list.append(writingLayout > 0 ? Value(text) : font);
    return static_cast<long long>(list.size());
}

// ---- LOADFILEEDT ----

Array loadFileEdt(const Value& fileArg, Value form) {
    // The three lists belong to the layout loaded last and are emptied even when the cache
    // answers. An emptied vx::aId makes autoId start its counters again, and vx::aFonts stays
    // empty until putControls fills it or fontNumber adds to it.
    vx::aFonts = Value(Array{});
    vx::aPutControls = Value(Array{});
    vx::aId = Value(Array{});
    const Text file = textOf(fileArg).trimmed();
    auto setHelp = [&](const Text& help) {
        // The shared value is replaced even by an empty text, so the help file of an earlier
        // layout does not linger. The form's own cFileRtf changes only when the layout names a
        // file.
        vx::cHelpRtf = Value(help);
        if (!help.empty()) setMemberOf(form, "cFileRtf", Value(help));
    };
    for (const CachedLayout& c : cache().entries)
        if (c.file.upper() == file.upper()) {
            // The copy gives vx::aPutControls a list of its own, so adding or removing rows there
            // leaves the cached list as it was.
            vx::aPutControls = Value(c.rows.shallowCopy());
            setHelp(c.helpFile);
            return c.rows;
        }
    Text text;
    if (script::packedStoreOn()) {
        call("ISFILESTD", {Value(file), Value(true)});
        text = textOf(call("GETFILESTD", {Value(file)}));
    } else {
        // A missing file returns before anything is cached, so the file is found by a later call
        // once it exists.
        if (file.empty() || !isTrue(call("FILE", {Value(file)}))) return Array{};
        text = textOf(call("MEMOREAD", {Value(file)}));
    }
    Text help;
    Array rows = layoutRowsOf(text, help, false);
    setHelp(help);
    cache().entries.push_back(CachedLayout{file, rows, help});
    vx::aPutControls = Value(rows.shallowCopy());
    return rows;
}

// ---- AUTOID ----

ui::TControl* controlOf(const Value& v) {
    return v.isObject() ? dynamic_cast<ui::TControl*>(v.object()) : nullptr;
}

// The id that the script fixed in the reserved range, through nInitId (or nResult).
std::optional<long long> reservedId(const Value& control) {
    // Both ends belong to the range: 10000 and 10100 are kept, 10101 is not. The control's own
    // initial id is asked first, and nResult decides only when that one is absent or outside the
    // range.
    auto reserved = [](long long id) { return id >= 10000 && id <= 10100; };
    if (ui::TControl* c = controlOf(control); c && c->ownInitId() && reserved(*c->ownInitId()))
        return c->ownInitId();
    const Value result = memberOf(control, "nResult");
    if (result.isNumber() && reserved(result.integer())) return result.integer();
    return std::nullopt;
}

// Numbers the controls in steps of 5, with one counter per class and suffix. With base 0 the first
// TSAY gets 5 and the second 10, while the first TGET gets 5 again, so an id is meaningful only
// together with its class. The counters live in vx::aId between calls: a second call goes on
// counting unless loadFileEdt or saveDlg emptied the list.
void autoId(const Value& window, long long base, const Text& suffix, const Value& paneVx) {
    Value ids = vx::aId.get();
    if (!ids.isArray()) {
        ids = Value(Array{});
        vx::aId = ids;
    }
    Array counters = ids.array();
    for (const Value& control : controlsOf(window)) {
        if (!control.isObject()) continue;
        const Text cls = classOf(control);
        const Text key = cls.trimmed() + suffix;
        long long next = base + 5;
        bool found = false;
        for (const Value& entry : counters)
            if (entry.isArray() && textOf(entry.array().at1(1)) == key) {
                next = number(entry.array().at1(2)) + 5;
                // Index 1 is the same element as at1(2) above: it keeps the number just given out,
                // from which the next control of this key counts on.
                entry.array()[1] = Value(next);
                found = true;
                break;
            }
        if (!found) counters.append(Value(Array{Value(key), Value(next)}));
        // A control whose id the script fixed in the reserved range keeps it.
        const long long id = reservedId(control).value_or(next);
        setMemberOf(control, "nResult", Value(id));
        // Both places get the id because putControls passes over a control whose own initial id is
        // 0, whatever its nResult says.
        if (ui::TControl* c = controlOf(control)) c->setOwnInitId(id);
        if (paneVx.isLogical() && cls.find("GET") == Text::npos) setMemberOf(control, "lClrPaneVx", paneVx);
        if (isFolder(control)) {
            Array pages = pagesOf(control);
            // Each page counts apart: page 2 has base 200 and suffix "2", so its first TSAY uses
            // the key "TSAY2" and gets 205.
            for (std::size_t n = 1; n <= pages.size(); ++n)
                autoId(pages[n - 1], static_cast<long long>(n) * 100, Text(std::to_string(n)), paneVx);
        }
    }
}

// ---- PUTCONTROLS ----

void applyRow(const Value& control, const Array& row, const Value& form) {
    // Applies one row, in the field order that controlLines writes: class, id, top, left, width
    // less 1, height less 1, pane colour, text colour, font number, "1", caption, and the
    // lClrPaneVx mark. An empty number field leaves the control's present value in force.
    const Text cls = classOf(control);
    const Array fonts = vx::aFonts.get().isArray() ? vx::aFonts.get().array() : Array{};
    // vx::aFonts can hold more fonts than the file has FONT lines, because fontNumber adds to it.
    // A number beyond those lines is ignored, and the control then keeps its font.
    long long fontRows = 0;
    for (const Value& r : vx::aPutControls.get().array())
        if (r.isArray() && headOf(r.array()).find("FONT") == 0) ++fontRows;
    Value font;
    const long long n = number(row.at1(9));
    if (n >= 1 && n <= fontRows && std::size_t(n) <= fonts.size()) font = fonts[std::size_t(n - 1)];
    if (fieldOn(row, 12)) {
        setMemberOf(control, "lClrPaneVx", Value(true));
        setMemberOf(control, "nClrPane", vx::nGris2.get());
    }
    const long long top = number(row.at1(3), number(sendIf(control, "nTop")));
    const long long left = number(row.at1(4), number(sendIf(control, "nLeft")));
    // Undoes the writer's subtraction: a control 100 wide is saved as 99 and comes back as 100.
    Value width = row.at1(5).isNumber() ? Value(row.at1(5).integer() + 1) : sendIf(control, "nWidth");
    Value height = row.at1(6).isNumber() ? Value(row.at1(6).integer() + 1) : sendIf(control, "nHeight");
    // A combo's height is raised to a minimum, 140 unless vx::nComboHeight holds a number. A saved
    // 20 reads as 21 and becomes 140; a saved 199 stays 200.
    if (cls.find("COMBO") != Text::npos) {
        Value least = vx::nComboHeight.get();
        if (!least.isNumber()) {
            least = Value(140);
            vx::nComboHeight = least;
        }
        height = Value(std::max<long long>(number(height), least.integer()));
    }
    sendIf(control, "Move", {Value(top), Value(left), width, height, Value(true)});
    if (cls != "TSBUTTON" && (row.at1(7).isNumber() || row.at1(8).isNumber())) {
        // SetColor takes both colours at once, so one the row lacks is filled in from the control.
        Value ink = row.at1(8).isNumber() ? row.at1(8) : memberOf(control, "nClrText");
        Value pane = row.at1(7).isNumber() ? row.at1(7) : memberOf(control, "nClrPane");
        sendIf(control, "SetColor", {ink, pane});
        // A control without a text colour of its own keeps none.
        if (ink.isNil()) setMemberOf(control, "nClrText", Value());
    }
    // Only rows that reach field 11 set the text; a shorter row would otherwise blank the label.
    // An lLabel that is not set counts as on.
    if (cls.find("TSAY") != Text::npos && isTrue(vx::lLabel.get(), true) && row.size() >= 11)
        sendIf(control, "SetText", {Value(textOf(row.at1(11)))});
    sendIf(control, "SetSize", {width, height, Value(true)});
    if (font.isObject()) sendIf(control, "SetFont", {font});
    if (isFolder(control))
        for (const Value& page : pagesOf(control)) {
            if (row.at1(7).isNumber() || row.at1(8).isNumber())
                sendIf(page, "SetColor",
                       {row.at1(8).isNumber() ? row.at1(8) : memberOf(page, "nClrText"),
                        row.at1(7).isNumber() ? row.at1(7) : memberOf(page, "nClrPane")});
            // The page's controls are matched against the same rows. Fonts and resizing are off,
            // so vx::aFonts is not rebuilt in the middle of the run and the page's owner is not
            // resized.
            call("PUTCONTROLS", {page, Value(false), Value(false), Value(), Value(), form});
        }
}

// The bar a form built for itself, when it stands apart from the window being laid out or
// written: its controls follow the window's in the layout.
Value ownBar(const Value& window, const Value& form) {
    if (!form.isObject() || !isTrue(memberOf(form, "lMdiBar"))) return Value();
    Value bar = memberOf(form, "oBar");
    if (!bar.isObject() || bar.object() == window.object() || !alive(bar)) return Value();
    const Value dialog = memberOf(form, "oDlg"), outer = memberOf(form, "oWnd");
    // Folder pages pass through putControls as windows too. Being neither the form's oDlg nor its
    // oWnd, they get no bar here, so the bar's controls are not handled again for each page.
    if (window.object() != dialog.object() && window.object() != outer.object()) return Value();
    return bar;
}

// The steps depend on their order: the grey is put into the rows and the fonts are built before
// applyRow reads either. Without a form it stops after the fonts and the window's colour, and no
// control is touched.
void putControls(const Value& window, const Value& withFonts, const Value& resize, const Value&, const Value&,
                 const Value& form) {
    Value all = vx::aPutControls.get();
    Array rows = all.isArray() ? all.array() : Array{};
    const Value grey = vx::nGris2.get();
    for (const Value& r : rows)
        if (isDataRow(r) && fieldOn(r.array(), 12)) {
            if (r.array().size() < 7) r.array().resize(7);
            // Index 6 is field 7, the pane colour. A row marked in field 12 takes the present
            // vx::nGris2 instead of the colour saved with it.
            r.array()[6] = grey;
        }
    if (isTrue(withFonts)) {
        Array fonts;
        for (const Value& r : rows)
            if (r.isArray() && headOf(r.array()).find("FONT") == 0)
                fonts.append(fontFromText(textOf(r.array().at1(2))));
        if (fonts.empty()) fonts.append(Value());
        vx::aFonts = Value(fonts);
    }
    // saveDlg writes the window's own row first. If the first line is a FONT or FILERTF line, the
    // window's colour and size are left alone.
    const Array first = !rows.empty() && isDataRow(rows[0]) ? rows[0].array() : Array{};
    if (fieldOn(first, 12)) {
        sendIf(window, "SetColor", {memberOf(window, "nClrText"), grey});
        setMemberOf(window, "lClrPaneVx", Value(true));
    }
    if (isTrue(resize) && !first.empty() && form.isObject() && !isTrue(memberOf(form, "lMdi"))) {
        if (!isTrue(memberOf(form, "lMdiBar")))
            sendIf(memberOf(window, "oMsgBar"), "SetColor",
                   {memberOf(window, "nClrText"), memberOf(window, "nClrPane")});
        Value owner = memberOf(window, "oWnd");
        if (classOf(window).find("BAR") == Text::npos && owner.isObject() && first.at1(5).isNumber() &&
            first.at1(6).isNumber())
            sendIf(owner, "SetSize", {first.at1(5), first.at1(6)});
    }
    if (!form.isObject()) return;
    // A copy, because the bar's controls are appended for this run and must not end up in the
    // window's own aControls.
    Array controls = controlsOf(window).shallowCopy();
    if (Value bar = ownBar(window, form); bar.isObject())
        for (const Value& c : controlsOf(bar))
            controls.append(c);
    for (const Value& control : controls) {
        if (!control.isObject()) continue;
        const Text cls = classOf(control);
        const long long id = number(memberOf(control, "nResult"));
        const ui::TControl* c = controlOf(control);
        // An absent own id is not the same as 0: such a control is still matched, by its nResult.
        const bool unnumbered = id == 0 || (c && c->ownInitId() == 0LL);
        if (cls == "TXBUTTON" || textOf(memberOf(control, "Cargo")) == "TXBUTTON" || unnumbered) continue;
        for (const Value& r : rows)
            if (isDataRow(r) && headOf(r.array()) == cls && number(r.array().at1(2), -1) == id) {
                applyRow(control, r.array(), form);
                break;
            }
    }
}

// ---- SAVEDLG ----

Text lineOf(const std::vector<Text>& fields) {
    // Every field is closed by a separator, the last one included; fieldsOf relies on that when it
    // drops its final empty piece.
    Text line;
    for (const Text& f : fields) {
        line += f;
        line += "|";
    }
    return line;
}

// Adds one row per control, with a folder's pages directly after the folder. Calling fontNumber
// here also collects the fonts in vx::aFonts, so the FONT lines can be written only after all the
// rows are made.
void controlLines(const Value& window, std::vector<Text>& lines, const Value& form) {
    for (const Value& control : controlsOf(window)) {
        if (!control.isObject()) continue;
        const Text cls = classOf(control);
        Text caption;
        // Other classes get an empty caption field, so what a user typed into an edit control does
        // not reach the layout.
        if (cls.find("TSAY") != Text::npos || cls.find("GROU") != Text::npos ||
            cls.find("BUTT") != Text::npos)
            caption = captionField(textOf(sendIf(control, "GetText")));
        const long long width = number(sendIf(control, "nWidth")),
                        height = number(sendIf(control, "nHeight"));
        lines.push_back(
            lineOf({cls, numberText(memberOf(control, "nResult")), numberText(sendIf(control, "nTop")),
                    numberText(sendIf(control, "nLeft")), Text(std::to_string(width - 1)),
                    Text(std::to_string(height - 1)), numberText(memberOf(control, "nClrPane")),
                    numberText(memberOf(control, "nClrText")),
                    Text(std::to_string(fontNumber(memberOf(control, "oFont")))), "1", caption,
                    logicalText(memberOf(control, "lClrPaneVx"))}));
        if (isFolder(control))
            for (const Value& page : pagesOf(control))
                controlLines(page, lines, form);
    }
}

// The help-file line that the file on disk holds: SETFTFEDT keeps it there, and a save keeps it.
Text helpLineOf(const Text& file, const Value& form) {
    if (isTrue(call("FILE", {Value(file)}))) {
        Text help;
        // The rows are thrown away; the call is made for the help file it reports. This has to run
        // before the new text replaces the file.
        layoutRowsOf(textOf(call("MEMOREAD", {Value(file)})), help, false);
        if (!help.empty()) return "FILERTF|" + help + "|";
    }
    Text own = textOf(memberOf(form, "cFileRtf")).trimmed();
    return own.empty() ? Text() : "FILERTF|" + own + "|";
}

bool designUsed(const Value& window) {
    Value cargo = memberOf(window, "Cargo");
    return cargo.isArray() && isTrue(cargo.array().at1(1));
}

// Returns false only when the write fails. True also covers a form that is not in design mode and
// a save refused because design was not used, so it does not prove that a file was written.
bool saveDlg(const Value& window, const Value& head, const Value& fileArg, const Value& ownerArg,
             const Value& tableArg, const Value& force, const Value& form) {
    if (!form.isObject() || !isTrue(memberOf(form, "lDesign"))) return true;
    // A form with a bar of its own is designed on that bar (DLGDESING works there): the bar's
    // controls are written after the window's, the bar marked as designed.
    const Value bar = isTrue(head) ? ownBar(window, form) : Value();
    if (bar.isObject()) {
        Value cargo = memberOf(bar, "Cargo");
        if (!cargo.isArray() || cargo.array().empty()) {
            cargo = Value(Array{Value(), Value(), Value()});
            setMemberOf(bar, "Cargo", cargo);
        }
        // This is the mark that designUsed looks for, so a form with its own bar passes the check
        // further down without force.
        cargo.array()[0] = Value(true);
        sendIf(bar, "CoorsUpdate");
    }
    sendIf(window, "CoorsUpdate");
    const Text file = textOf(fileArg).trimmed();
    std::vector<Text> lines;
    // The guard ends the writing state on every way out, early returns and exceptions included. It
    // has to exist before the first fontNumber call, or vx::aFonts would collect font objects
    // instead of texts.
    struct Writing {
        Writing() { ++writingLayout; }
        ~Writing() { --writingLayout; }
    } writing;
    if (isTrue(head)) {
        // Starting from an empty list makes the numbers match the FONT lines of this file alone.
        // The window's font is asked first and so becomes 1 if it has a text.
        vx::aFonts = Value(Array{});
        const long long windowFont = fontNumber(memberOf(window, "oFont"));
        Value owner = memberOf(window, "oWnd");
        Value chosen = isTrue(ownerArg, true) && owner.isObject() ? owner : window;
        sendIf(chosen, "CoorsUpdate");
        vx::aId = Value(Array{});
        // Position, colours and font come from the window, but class, size and caption from its
        // owner when one is chosen. The size is written without taking 1 off, as putControls
        // expects for this row.
        lines.push_back(lineOf(
            {classOf(chosen), "1", numberText(memberOf(window, "nTop")),
             numberText(memberOf(window, "nLeft")), Text(std::to_string(number(sendIf(chosen, "nWidth")))),
             Text(std::to_string(number(sendIf(chosen, "nHeight")))),
             numberText(memberOf(window, "nClrPane")), numberText(memberOf(window, "nClrText")),
             Text(std::to_string(windowFont)), "1", captionField(textOf(sendIf(chosen, "GetText"))),
             logicalText(memberOf(window, "lClrPaneVx"))}));
        if (!designUsed(window) && !designUsed(bar) && !isTrue(force)) {
            core::upcall::showError("Cambios no fueron Realizados", "Debe Activar el Modo Diseño"_t);
            return true;
        }
    }
    controlLines(window, lines, form);
    if (bar.isObject()) controlLines(bar, lines, form);
    if (!isTrue(head)) return true;
    Text text;
    for (const Text& line : lines)
        text += line + "\r\n";
    // The order of this list is the numbering used in the rows: the first FONT line is font 1.
    Value fonts = vx::aFonts.get();
    for (const Value& f : fonts.isArray() ? fonts.array() : Array{})
        text += "FONT|" + textOf(f) + "|\r\n";
    Text help = helpLineOf(file, form);
    if (!help.empty()) text += help + "\r\n";
    // VXWRITE writes beside the old layout and renames over it: a write that fails keeps the old
    // file, and the form is neither marked as saved nor uploaded.
    if (!isTrue(call("VXWRITE", {Value(file), Value(text)}))) {
        core::upcall::showError("No se pudo grabar el diseño en "_t + file, "Diseño no Grabado"_t);
        return false;
    }
    Text name = file;
    // Leaves the bare file name for the description: "dat\cli.edt" becomes "cli.edt".
    if (std::size_t cut = name.view().find_last_of("\\/:"); cut != std::string_view::npos)
        name = name.substr(cut + 1);
    const Text table = textOf(tableArg);
    script::runInstallationScript(
        "FILEACT", {Value(file), Value("Formulario " + name + " Tabla " + table), Value(table)});
    // Without this the next LOADFILEEDT would answer with the rows read before the save.
    clearLayoutCache();
    setMemberOf(form, "lSavedDsn", Value(true));
    return true;
}

} // namespace

// Turns a layout's text into rows and skips blank lines. FONT and FILERTF lines stay in the result
// as text. helpFile is left as it was when no FILERTF line occurs, and the last one wins when
// there are several.
Array layoutRowsOf(const Text& text, Text& helpFile, bool pad) {
    Array rows;
    std::size_t from = 0;
    // Running to text.size() also closes a last line that has no line break.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n') continue;
        Text line = replaceAll(text.substr(from, i - from), "\r", "");
        from = i + 1;
        if (line.trimmed().empty()) continue;
        Array fields = fieldsOf(line);
        const Text head = headOf(fields);
        if (head == "FILERTF") {
            helpFile = textOf(fields.at1(2)).trimmed();
        } else if (head.find("FONT") != 0) {
            if (pad)
                while (fields.size() < 11)
                    fields.append(Value());
            // Indexes 1 to 9 are fields 2 to 10; class, caption and the field 12 mark stay text.
            // "TSAY|5|10||99|" becomes "TSAY", 5, 10, NIL, 99, where NIL means not given and is
            // not the same as 0.
            for (std::size_t f = 1; f < 10 && f < fields.size(); ++f)
                fields[f] = textOf(fields[f]).trimmed().empty() ? Value() : call("VAL", {fields[f]});
        }
        rows.append(Value(fields));
    }
    return rows;
}

void clearLayoutCache() {
    cache().entries.clear();
}

// Makes the functions available to scripts under these names. applyRow also reaches PUTCONTROLS
// through its name here, so the folder pages depend on this binding.
void bindFormLayout(Runtime& rt) {
    rt.function("LOADFILEEDT",
                [](const Value& file, Value form) { return Value(loadFileEdt(file, std::move(form))); });
    rt.function("AUTOID",
                [](const Value& window, const Value& base, const Value& suffix, const Value& paneVx) {
                    autoId(window, number(base), textOf(suffix), paneVx);
                    return Value();
                });
    rt.function("PUTCONTROLS", [](const Value& window, const Value& fonts, const Value& resize,
                                  const Value& u4, const Value& u5, const Value& form) {
        putControls(window, fonts, resize, u4, u5, form);
        return Value();
    });
    rt.function("SAVEDLG", &saveDlg);
    rt.function("OFONT", [](const Value& text) { return fontFromText(textOf(text)); });
    rt.function("GETNFONT", [](const Value& font) { return fontNumber(font); });
    rt.function("CFONT", [](const Value& font) { return fontText(font); });
    // Returns its third argument unchanged and ignores the first two.
    rt.function("VXLANG", [](const Value&, const Value&, Value text) { return text; });
}

} // namespace forms
