// The selection of the "Word.Application" stand-in, and ranges of a story with their find, font
// and paragraph format: typing, moving by paragraph and by story, page breaks, tab stops, and find
// and replace as the word processor does them, one found text after another.
#include "output/word_objects.h"

#include <algorithm>

namespace output::word {

using xb::automation::wrap;

namespace {

// Line ends as a story keeps them: CR LF and a lone LF become one CR.
Text storyText(const Text& in) {
    std::string out;
    out.reserve(in.size());
    const std::string_view v = in.view();
    // A CR is skipped when an LF follows it, and the LF then goes out as CR, so "a\r\nb\nc"
    // becomes "a\rb\rc". A lone CR passes through unchanged. Since a pair shrinks to one
    // character, offsets into a story must be counted from the converted text, not from the
    // caller's.
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '\r' && i + 1 < v.size() && v[i + 1] == '\n') continue;
        out.push_back(v[i] == '\n' ? '\r' : v[i]);
    }
    return Text(out);
}

// Offsets into a story, held by shared pointer so that a range and the find, font and paragraph
// format made from it all see the same start and end. Edits made through other objects do not move
// these offsets, so methods call clamp before they use them as positions.
struct RangeState {
    StoryRef story;
    std::size_t start = 0, end = 0;
    void clamp() {
        // The end is cut first because the start is then cut against it. With 10 characters, 12 to
        // 15 becomes 10 to 10, and a reversed 8 to 3 becomes 3 to 3, so start <= end <= size holds
        // afterwards.
        end = std::min(end, story->size());
        start = std::min(start, end);
    }
};
using RangeRef = std::shared_ptr<RangeState>;

// What a font or paragraph format changes: the selection (its typing look as well as what it
// covers), or a range.
struct Target {
    ApplicationRef app; // set for the selection
    RangeRef range;
    // A set app decides that the target is the selection; otherwise the range must be set, as it
    // is then read without a check.
    StoryRef story() const { return app ? app->selection.story : range->story; }
    // Read afresh at each call, so a font or paragraph format that a script keeps follows its
    // selection or range as it moves. The range is clamped here, while the selection's offsets are
    // handed out as they stand.
    std::pair<std::size_t, std::size_t> span() const {
        if (app) return {app->selection.start, app->selection.end};
        range->clamp();
        return {range->start, range->end};
    }
};

// Keeps no character format of its own: reads go through look and writes through change, both
// working on the target as it is at that moment.
class FontObject : public Served<FontObject> {
public:
    explicit FontObject(Target t)
        : target(std::move(t)) {}
    Text typeName() const override { return "Font"; }
    static const DispatchTable<FontObject>& table();
    Target target;

    // One answer for the whole target, taken from its first character even where the covered text
    // has mixed looks. A collapsed selection answers with its typing look instead, and an empty
    // story with the look it keeps for text to come.
    CharFormat look() const {
        auto [from, to] = target.span();
        if (target.app && from == to) return target.app->selection.typing;
        const StoryRef s = target.story();
        return s->size() == 0 ? s->emptyLook : s->lookAt(from);
    }
    // The function given may run several times, on the typing look and on stretches of text, so it
    // must set fixed values and not toggle or count. A collapsed range in a story that has text
    // changes nothing, as it covers no character and has no typing look.
    void change(const std::function<void(CharFormat&)>& f) {
        auto [from, to] = target.span();
        const StoryRef s = target.story();
        // Done even when text is covered, so what is typed next takes the new look as well.
        if (target.app) f(target.app->selection.typing);
        if (from < to)
            s->setLook(from, to, f);
        else if (!target.app && s->size() == 0)
            f(s->emptyLook);
    }
};

// Holds the target and not a list of stops, so adding, clearing and counting act on whatever
// paragraphs the target touches at the time of the call.
class TabStopsObject : public Served<TabStopsObject> {
public:
    explicit TabStopsObject(Target t)
        : target(std::move(t)) {}
    Text typeName() const override { return "TabStops"; }
    static const DispatchTable<TabStopsObject>& table();
    Target target;
};

class ParagraphFormatObject : public Served<ParagraphFormatObject> {
public:
    explicit ParagraphFormatObject(Target t)
        : target(std::move(t)) {}
    Text typeName() const override { return "ParagraphFormat"; }
    static const DispatchTable<ParagraphFormatObject>& table();
    Target target;
};

// Each paragraph the target touches.
void eachParagraph(const Target& t, const std::function<void(ParaFormat&)>& f) {
    // Offsets are turned into paragraph indexes and the last index is included, so a collapsed
    // target still reaches the one paragraph it stands in.
    const auto [from, to] = t.span();
    const StoryRef s = t.story();
    for (std::size_t p = s->paragraphIndex(from); p <= s->paragraphIndex(to); ++p)
        f(s->paragraph(p));
}

class FindObject;

// The offsets live in the shared range state; the application is kept so that Select can move the
// selection.
class RangeObject : public Served<RangeObject> {
public:
    RangeObject(ApplicationRef app, RangeRef range)
        : app(std::move(app))
        , range(std::move(range)) {}
    Text typeName() const override { return "Range"; }
    static const DispatchTable<RangeObject>& table();
    ApplicationRef app;
    RangeRef range;
};

class ReplacementObject : public Served<ReplacementObject> {
public:
    Text typeName() const override { return "Replacement"; }
    static const DispatchTable<ReplacementObject>& table();
    Text replaceText;
};

// Holds the settings of a search and whether one has been made. Reading Find from a range makes a
// new object with default settings, so a script that wants to go on to the next match must keep
// the one it has.
class FindObject : public Served<FindObject> {
public:
    explicit FindObject(RangeRef range)
        : range(std::move(range)) {}
    Text typeName() const override { return "Find"; }
    static const DispatchTable<FindObject>& table();
    // Shared with the range it came from: a match moves that range onto the found text, which is
    // how a script gets at it.
    RangeRef range;
    Text findText;
    // The last flag tells a first search, kept inside the range, from a later one that goes on
    // past it.
    bool forward = true, matchCase = false, wholeWord = false, found = false, searched = false;
    int wrapMode = 0; // 0 stop at the story's end, 1 continue from its start
    std::shared_ptr<ReplacementObject> replacement = std::make_shared<ReplacementObject>();

    // Takes 1 to replace the match found and 2 to replace all matches in the range; other values
    // just find.
    bool execute(int replace);

private:
    // Looks for a match lying wholly within from and to, the second exclusive, and gives its
    // offset or npos. It changes no state, so execute alone decides where the range goes.
    std::size_t search(std::size_t from, std::size_t to) const;
};

class SelectionObject : public Served<SelectionObject> {
public:
    explicit SelectionObject(ApplicationRef app)
        : app(std::move(app)) {}
    Text typeName() const override { return "Selection"; }
    static const DispatchTable<SelectionObject>& table();
    ApplicationRef app;
};

bool isWordChar(char c) {
    // The cast is needed because isalnum is undefined for negative values, which a signed char
    // gives for bytes from 0x80 up. Those from 0xC0 up count as word characters whatever the
    // locale says.
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || u >= 0xC0 || c == '_';
}

std::size_t FindObject::search(std::size_t from, std::size_t to) const {
    const std::string_view hay = range->story->text().view();
    const std::string_view needle = findText.view();
    // An empty find text never matches, which also keeps the replace-all loop from running on
    // without end. The length test adds to the left bound instead of subtracting from the right
    // one, as the sizes are unsigned and could wrap below zero.
    if (needle.empty() || to > hay.size() || to < from + needle.size()) return Text::npos;
    for (std::size_t i = from; i + needle.size() <= to; ++i) {
        bool same = true;
        for (std::size_t k = 0; k < needle.size() && same; ++k)
            same =
                matchCase ? hay[i + k] == needle[k] : xb::upperChar(hay[i + k]) == xb::upperChar(needle[k]);
        if (!same) continue;
        // The neighbours are looked up in the whole story and not just between from and to, so a
        // range that ends inside a word does not make a whole word of its part. In "cat scat cats"
        // a whole-word search for "cat" matches at 0 alone.
        if (wholeWord && ((i > 0 && isWordChar(hay[i - 1])) ||
                          (i + needle.size() < hay.size() && isWordChar(hay[i + needle.size()]))))
            continue;
        return i;
    }
    return Text::npos;
}

// The first search looks inside the range; each one after it goes on from the text found last,
// to the end of the story, and from its start again when the find wraps.
bool FindObject::execute(int replace) {
    if (!forward) fault("solo se busca hacia delante"_t);
    RangeState& r = *range;
    r.clamp();
    const std::size_t size = r.story->size();
    // Replacing all stays inside the range, ignores the wrap mode and leaves the searched flag as
    // it was. The range's start does not move.
    if (replace == 2) {
        std::size_t count = 0;
        for (std::size_t at = search(r.start, r.end); at != Text::npos; at = search(at, r.end)) {
            r.story->erase(at, at + findText.size());
            r.story->insert(at, replacement->replaceText, r.story->lookAt(at));
            // The end follows the change in length so that the range keeps covering the same
            // surroundings: replacing 3 characters by 5 in a range 0 to 10 gives 12. The match
            // lies inside the range, so the subtraction cannot go below zero.
            r.end = r.end - findText.size() + replacement->replaceText.size();
            // The next search starts after the inserted text, so replacing "a" by "aa" ends
            // instead of finding its own result again.
            at += replacement->replaceText.size();
            ++count;
        }
        found = count > 0;
        return found;
    }
    // In "ab ab" with the range at 0 to 5, "ab" is found at 0 to 2, then from 2 on at 3 to 5. A
    // third search from 5 finds nothing, or 0 to 2 again when the find wraps.
    std::size_t at = searched ? search(r.end, size) : search(r.start, r.end);
    // Wrapping searches the whole story, so even a first search that finds nothing in its range
    // can match outside it.
    if (at == Text::npos && wrapMode == 1) at = search(0, size);
    // Set after a failed search too: the next one then starts at the range's end and does not
    // repeat the range.
    searched = true;
    found = at != Text::npos;
    // Without a match the range stays where it was, and a script learns of the failure from the
    // result or from Found.
    if (found) {
        r.start = at;
        r.end = at + findText.size();
        if (replace == 1) {
            r.story->erase(r.start, r.end);
            r.story->insert(r.start, replacement->replaceText, r.story->lookAt(r.start));
            // The range now covers the replacement, so the next search goes on behind it.
            r.end = r.start + replacement->replaceText.size();
        }
    }
    return found;
}

void setRangeText(RangeState& r, const Text& value) {
    r.clamp();
    const Text t = storyText(value);
    // The look is read before the erase, as afterwards the same offset would name whatever
    // followed the old text, or nothing at all.
    const CharFormat look = r.story->size() == 0 ? r.story->emptyLook : r.story->lookAt(r.start);
    r.story->erase(r.start, r.end);
    r.story->insert(r.start, t, look);
    // The length is that of the converted text, which is shorter than the value given when it held
    // CR LF pairs.
    r.end = r.start + t.size();
}

} // namespace

Value rangeObject(const ApplicationRef& app, const StoryRef& story, std::size_t start, std::size_t end,
                  bool) {
    // A new state for each call, so two ranges over the same text move independently. The ends are
    // stored unchecked and clamped when the range is used.
    auto r = std::make_shared<RangeState>();
    r->story = story;
    r->start = start;
    r->end = end;
    return wrap(std::make_shared<RangeObject>(app, r));
}

Value selectionObject(const ApplicationRef& app) {
    // The object carries no position: it lives in the application, so all selection objects of one
    // application show the same place.
    return wrap(std::make_shared<SelectionObject>(app));
}

void typeText(Application& app, const Text& text) {
    Selection& s = app.selection;
    if (!s.story) fault("no hay ningún documento abierto"_t);
    const Text t = storyText(text);
    // Typing replaces what is selected and leaves the selection collapsed behind the new text:
    // with 2 to 5 selected, "ab" leaves it at 4 to 4.
    s.story->erase(s.start, s.end);
    s.story->insert(s.start, t, s.typing);
    s.start = s.end = s.start + t.size();
    if (app.active) app.active->saved = false;
}

namespace {

// HomeKey and EndKey: 5 the line (here the paragraph), 6 the story.
std::size_t unitEdge(const Selection& s, int unit, bool end) {
    // The story unit needs no paragraph lookup: its edges are 0 and the story's size.
    if (unit == 6) return end ? s.story->size() : 0;
    if (unit == 5 || unit == 4) {
        // The paragraph is looked up from the end of the selection that will move, which matters
        // when the selection spans several paragraphs.
        const auto [from, to] = s.story->paragraphSpan(s.story->paragraphIndex(end ? s.end : s.start));
        return end ? to : from;
    }
    fault("unidad de movimiento no disponible"_t);
}

void moveKey(Application& app, Args a, bool end) {
    Selection& s = app.selection;
    const std::size_t edge = unitEdge(s, int(number(a[0], 5)), end);
    // Extending moves one end and keeps the other, while a plain move collapses the selection at
    // the edge.
    const bool extend = number(a[1], 0) == 1;
    if (!extend)
        s.start = s.end = edge;
    else if (end)
        s.end = edge;
    else
        s.start = edge;
    // Typing goes on in the look of the character before the start: at offset 4 that of character
    // 3, at 0 that of the first character. Without this the look of the place left behind would
    // stay in force.
    s.typing = s.story->size() == 0 ? s.story->emptyLook : s.story->lookAt(s.start > 0 ? s.start - 1 : 0);
}

} // namespace

const DispatchTable<SelectionObject>& SelectionObject::table() {
    // Built on the first call and shared by all selection objects, so the handlers capture nothing
    // of one object and get it as their first argument.
    static const DispatchTable<SelectionObject> t = [] {
        DispatchTable<SelectionObject> d;
        d.method("TypeText", [](SelectionObject& o, Args a) {
            typeText(*o.app, text(a[0]));
            return Value();
        });
        d.method("TypeParagraph", [](SelectionObject& o, Args) {
            typeText(*o.app, "\r");
            return Value();
        });
        d.method("InsertAfter", [](SelectionObject& o, Args a) {
            Selection& s = o.app->selection;
            const Text t = storyText(text(a[0]));
            s.story->insert(s.end, t, s.typing);
            // The selection grows over the inserted text, unlike TypeText, which collapses behind
            // it.
            s.end += t.size();
            return Value();
        });
        d.method("EndKey", [](SelectionObject& o, Args a) {
            moveKey(*o.app, a, true);
            return Value();
        });
        d.method("HomeKey", [](SelectionObject& o, Args a) {
            moveKey(*o.app, a, false);
            return Value();
        });
        d.method("InsertBreak", [](SelectionObject& o, Args a) {
            // 7 a page break (the default), 2 a section on a new page, which here is the same; 6 a line.
            const int type = int(number(a[0], 7));
            if (type != 7 && type != 2 && type != 6) fault("tipo de salto no disponible"_t);
            // Page and section breaks are refused in a header or in a story other than the active
            // document's body; a line break passes anywhere.
            if (o.app->selection.inHeader || (o.app->active && o.app->selection.story != o.app->active->body))
                if (type != 6) fault("un salto de página solo cabe en el texto principal"_t);
            // A line break is stored as the same CR that ends a paragraph, and a page break as a
            // form feed.
            typeText(*o.app, type == 6 ? "\r" : "\f");
            return Value();
        });
        d.method("GotoNext", [](SelectionObject& o, Args a) {
            // 1 the next page: its first character.
            if (int(number(a[0])) != 1) fault("solo se va a la página siguiente"_t);
            Selection& s = o.app->selection;
            Document& doc = o.app->activeDocument();
            if (s.story != doc.body) fault("las páginas son del texto principal"_t);
            // Laid out again at each call, since edits may have moved the page starts.
            const std::vector<Page> pages = layoutPages(doc);
            const std::size_t page = pageOf(pages, s.start);
            // On the last page the selection stays put without a fault. The min keeps the caret
            // inside the story should the page start lie past its end.
            if (page + 1 < pages.size()) s.start = s.end = std::min(pages[page + 1].from, s.story->size());
            return rangeObject(o.app, s.story, s.start, s.end);
        });
        d.method("Collapse", [](SelectionObject& o, Args a) {
            Selection& s = o.app->selection;
            // Collapses to the start by default and to the end for 0: a selection of 3 to 8
            // becomes 3 to 3, or 8 to 8.
            if (number(a[0], 1) == 0)
                s.start = s.end;
            else
                s.end = s.start;
            return Value();
        });
        d.property("Font", [](SelectionObject& o, Args) {
            return wrap(std::make_shared<FontObject>(Target{o.app, nullptr}));
        });
        d.property("ParagraphFormat", [](SelectionObject& o, Args) {
            return wrap(std::make_shared<ParagraphFormatObject>(Target{o.app, nullptr}));
        });
        d.property("Range", [](SelectionObject& o, Args) {
            const Selection& s = o.app->selection;
            // A copy of the present offsets: moving the selection later does not move this range,
            // nor the other way round.
            return rangeObject(o.app, s.story, s.start, s.end);
        });
        d.property("Start", [](SelectionObject& o, Args) { return Value(double(o.app->selection.start)); });
        d.property("End", [](SelectionObject& o, Args) { return Value(double(o.app->selection.end)); });
        d.property(
            "Text",
            [](SelectionObject& o, Args) {
                const Selection& s = o.app->selection;
                return Value(s.story->text().substr(s.start, s.end - s.start));
            },
            [](SelectionObject& o, const Value& v) {
                Selection& s = o.app->selection;
                const Text t = storyText(text(v));
                s.story->erase(s.start, s.end);
                s.story->insert(s.start, t, s.typing);
                // Assigned text stays selected, where typed text would leave the caret behind it.
                s.end = s.start + t.size();
            });
        d.property("HeaderFooter", [](SelectionObject& o, Args) {
            if (!o.app->selection.inHeader) fault("la selección no está en un encabezado"_t);
            return headerFooterObject(o.app, o.app->active);
        });
        return d;
    }();
    return t;
}

const DispatchTable<FontObject>& FontObject::table() {
    static const DispatchTable<FontObject> t = [] {
        DispatchTable<FontObject> d;
        using Flag = bool CharFormat::*;
        // Registers one on/off property through a pointer to its field. The table is captured by
        // reference because it is used just during this setup; the field pointer is copied because
        // the handlers outlive it.
        auto flag = [&d](const char* name, Flag m) {
            d.property(
                name, [m](FontObject& o, Args) { return Value(o.look().*m); },
                [m](FontObject& o, const Value& v) {
                    const bool on = logical(v);
                    o.change([m, on](CharFormat& f) { f.*m = on; });
                });
        };
        flag("Bold", &CharFormat::bold);
        flag("Italic", &CharFormat::italic);
        flag("StrikeThrough", &CharFormat::strike);
        flag("Emboss", &CharFormat::emboss);
        // Read as the number 1 or 0 and not as a logical value, unlike the flags above.
        d.property(
            "Underline", [](FontObject& o, Args) { return Value(o.look().underline ? 1.0 : 0.0); },
            [](FontObject& o, const Value& v) {
                const bool on = logical(v);
                o.change([on](CharFormat& f) { f.underline = on; });
            });
        d.property(
            "Name", [](FontObject& o, Args) { return Value(o.look().face); },
            [](FontObject& o, const Value& v) {
                const Text face = text(v);
                // Trimming serves the test alone; the name is stored with its spaces as given.
                if (face.trimmed().empty()) fault("falta el nombre de la fuente"_t);
                o.change([face](CharFormat& f) { f.face = face; });
            });
        d.property(
            "Size", [](FontObject& o, Args) { return Value(o.look().size); },
            [](FontObject& o, const Value& v) {
                const double size = number(v);
                if (size < 1 || size > 1638) fault("tamaño de fuente no válido"_t);
                o.change([size](CharFormat& f) { f.size = size; });
            });
        // The unsigned colour passes through int, so one with its top bit set reads as negative:
        // 0xFF000000 gives -16777216.
        d.property(
            "Color", [](FontObject& o, Args) { return Value(double(int(o.look().colour))); },
            [](FontObject& o, const Value& v) {
                const std::uint32_t c = colour(v);
                o.change([c](CharFormat& f) { f.colour = c; });
            });
        d.property(
            "ColorIndex",
            [](FontObject& o, Args) {
                const std::uint32_t c = o.look().colour;
                // Gives the lowest index from 1 to 16 whose colour equals the present one, or 0
                // when none does.
                for (int i = 1; i < 17; ++i)
                    if (indexColour(i) == c) return Value(double(i));
                return Value(0.0);
            },
            [](FontObject& o, const Value& v) {
                const std::uint32_t c = indexColour(int(number(v)));
                o.change([c](CharFormat& f) { f.colour = c; });
            });
        d.method("Reset", [](FontObject& o, Args) {
            // The whole format goes back to its defaults, which takes the highlight and the colour
            // with it, not just the font.
            o.change([](CharFormat& f) { f = CharFormat{}; });
            return Value();
        });
        return d;
    }();
    return t;
}

const DispatchTable<ParagraphFormatObject>& ParagraphFormatObject::table() {
    static const DispatchTable<ParagraphFormatObject> t = [] {
        DispatchTable<ParagraphFormatObject> d;
        d.property(
            "Alignment",
            [](ParagraphFormatObject& o, Args) {
                // Reading answers for the first paragraph touched, while writing sets all of them.
                return Value(double(o.target.story()->paragraphAt(o.target.span().first).align));
            },
            [](ParagraphFormatObject& o, const Value& v) {
                const int align = int(number(v));
                if (align < 0 || align > 3) fault("alineación no disponible"_t);
                eachParagraph(o.target, [align](ParaFormat& p) { p.align = align; });
            });
        d.property("TabStops", [](ParagraphFormatObject& o, Args) {
            // The tab stops get a copy of the target, but for a range it points at the same state,
            // so they follow the range as it moves.
            return wrap(std::make_shared<TabStopsObject>(o.target));
        });
        return d;
    }();
    return t;
}

const DispatchTable<TabStopsObject>& TabStopsObject::table() {
    static const DispatchTable<TabStopsObject> t = [] {
        DispatchTable<TabStopsObject> d;
        d.method("Add", [](TabStopsObject& o, Args a) {
            const double pos = number(a[0]);
            if (pos < 0 || pos > 1584) fault("posición de tabulación no válida"_t);
            eachParagraph(o.target, [pos](ParaFormat& p) {
                // A position already there is not added twice, and the sort keeps the stops
                // ascending: 36 and 144 with 72 added become 36, 72, 144. The comparison is exact,
                // so positions that differ by a fraction are separate stops.
                if (std::find(p.tabs.begin(), p.tabs.end(), pos) == p.tabs.end()) p.tabs.push_back(pos);
                std::sort(p.tabs.begin(), p.tabs.end());
            });
            return Value();
        });
        d.method("ClearAll", [](TabStopsObject& o, Args) {
            eachParagraph(o.target, [](ParaFormat& p) { p.tabs.clear(); });
            return Value();
        });
        d.property("Count", [](TabStopsObject& o, Args) {
            // Counts the stops of the first paragraph touched, even where the others have
            // different ones.
            return Value(double(o.target.story()->paragraphAt(o.target.span().first).tabs.size()));
        });
        return d;
    }();
    return t;
}

const DispatchTable<RangeObject>& RangeObject::table() {
    static const DispatchTable<RangeObject> t = [] {
        DispatchTable<RangeObject> d;
        d.property(
            "Text",
            [](RangeObject& o, Args) {
                o.range->clamp();
                return Value(o.range->story->text().substr(o.range->start, o.range->end - o.range->start));
            },
            [](RangeObject& o, const Value& v) { setRangeText(*o.range, text(v)); });
        // Negative values become 0 and fractions are cut off, but the upper limit is not tested
        // here. In a story of 10 characters an end set to 50 reads back as 50 until a clamping
        // call makes it 10, so Start and End can be set in either order.
        d.property(
            "Start", [](RangeObject& o, Args) { return Value(double(o.range->start)); },
            [](RangeObject& o, const Value& v) { o.range->start = std::size_t(std::max(0.0, number(v))); });
        d.property(
            "End", [](RangeObject& o, Args) { return Value(double(o.range->end)); },
            [](RangeObject& o, const Value& v) { o.range->end = std::size_t(std::max(0.0, number(v))); });
        d.property("Font", [](RangeObject& o, Args) {
            return wrap(std::make_shared<FontObject>(Target{nullptr, o.range}));
        });
        d.property("ParagraphFormat", [](RangeObject& o, Args) {
            return wrap(std::make_shared<ParagraphFormatObject>(Target{nullptr, o.range}));
        });
        // The find shares this range's state, so its matches move the range itself.
        d.property("Find", [](RangeObject& o, Args) { return wrap(std::make_shared<FindObject>(o.range)); });
        d.property(
            "HighlightColorIndex",
            [](RangeObject& o, Args) {
                o.range->clamp();
                return Value(double(o.range->story->lookAt(o.range->start).highlight));
            },
            [](RangeObject& o, const Value& v) {
                const int index = int(number(v));
                if (index < 0 || index > 16) fault("color de resaltado no válido"_t);
                o.range->clamp();
                o.range->story->setLook(o.range->start, o.range->end,
                                        [index](CharFormat& f) { f.highlight = index; });
                // An empty story keeps it for the text put in next, as its font does.
                if (o.range->story->size() == 0) o.range->story->emptyLook.highlight = index;
            });
        d.method("InsertAfter", [](RangeObject& o, Args a) {
            RangeState& r = *o.range;
            r.clamp();
            const Text t = storyText(text(a[0]));
            r.story->insert(r.end, t, r.story->size() == 0 ? r.story->emptyLook : r.story->lookAt(r.end));
            r.end += t.size();
            return Value();
        });
        d.method("Delete", [](RangeObject& o, Args) {
            RangeState& r = *o.range;
            r.clamp();
            r.story->erase(r.start, r.end);
            // The range stays usable as an insertion point where the deleted text began.
            r.end = r.start;
            return Value();
        });
        d.method("Select", [](RangeObject& o, Args) {
            Selection& s = o.app->selection;
            // Clamped first so that the selection gets offsets valid for the story it is moved to.
            o.range->clamp();
            s.story = o.range->story;
            s.start = o.range->start;
            s.end = o.range->end;
            // The typing look comes from the range's first character, where HomeKey and EndKey
            // take the one before the caret.
            s.typing = s.story->size() == 0 ? s.story->emptyLook : s.story->lookAt(s.start);
            return Value();
        });
        return d;
    }();
    return t;
}

const DispatchTable<ReplacementObject>& ReplacementObject::table() {
    static const DispatchTable<ReplacementObject> t = [] {
        DispatchTable<ReplacementObject> d;
        d.property(
            "Text", [](ReplacementObject& o, Args) { return Value(o.replaceText); },
            [](ReplacementObject& o, const Value& v) { o.replaceText = storyText(output::word::text(v)); });
        d.method("ClearFormatting", [](ReplacementObject&, Args) { return Value(); });
        return d;
    }();
    return t;
}

const DispatchTable<FindObject>& FindObject::table() {
    static const DispatchTable<FindObject> t = [] {
        DispatchTable<FindObject> d;
        using Flag = bool FindObject::*;
        auto flag = [&d](const char* name, Flag m) {
            d.property(
                name, [m](FindObject& o, Args) { return Value(o.*m); },
                [m](FindObject& o, const Value& v) { o.*m = logical(v); });
        };
        // Turning Forward off is accepted here; the fault comes when the search is run.
        flag("Forward", &FindObject::forward);
        flag("MatchCase", &FindObject::matchCase);
        flag("MatchWholeWord", &FindObject::wholeWord);
        // Searches the stand-in cannot make: asking for one is a fault; turning it off is fine.
        auto unable = [&d](const char* name) {
            d.property(
                name, [](FindObject&, Args) { return Value(false); },
                [](FindObject& o, const Value& v) {
                    if (logical(v)) fault("búsqueda no disponible: "_t + o.typeName());
                });
        };
        unable("MatchWildcards");
        unable("MatchSoundsLike");
        unable("MatchAllWordForms");
        // Matching by format finds the text alone, as no format is asked for.
        d.property(
            "Format", [](FindObject&, Args) { return Value(false); }, [](FindObject&, const Value&) {});
        d.property(
            "Text", [](FindObject& o, Args) { return Value(o.findText); },
            [](FindObject& o, const Value& v) { o.findText = storyText(output::word::text(v)); });
        // Values other than 1 are stored as 0, so a wrap mode of 2 reads back as 0.
        d.property(
            "Wrap", [](FindObject& o, Args) { return Value(double(o.wrapMode)); },
            [](FindObject& o, const Value& v) { o.wrapMode = int(number(v)) == 1 ? 1 : 0; });
        d.property("Found", [](FindObject& o, Args) { return Value(o.found); });
        // The same object at each read, so a text set through it is the one that execute inserts.
        d.property("Replacement", [](FindObject& o, Args) { return xb::automation::wrap(o.replacement); });
        d.method("ClearFormatting", [](FindObject&, Args) { return Value(); });
        // Execute(FindText, MatchCase, MatchWholeWord, MatchWildcards, MatchSoundsLike,
        // MatchAllWordForms, Forward, Wrap, Format, ReplaceWith, Replace).
        d.method("Execute", [](FindObject& o, Args a) {
            // Arguments given here are stored like the properties and hold for later calls; those
            // left out keep the stored settings. A new find text does not start the search over:
            // it goes on from the last match.
            if (!a[0].isNil()) o.findText = storyText(output::word::text(a[0]));
            o.matchCase = logical(a[1], o.matchCase);
            o.wholeWord = logical(a[2], o.wholeWord);
            // Tested after the text and the first two flags are stored, so those stay changed when
            // the call faults.
            if (logical(a[3]) || logical(a[4]) || logical(a[5])) fault("búsqueda no disponible"_t);
            o.forward = logical(a[6], o.forward);
            if (!a[7].isNil()) o.wrapMode = int(number(a[7])) == 1 ? 1 : 0;
            if (!a[9].isNil()) o.replacement->replaceText = storyText(output::word::text(a[9]));
            // Without a last argument the call just finds and replaces nothing, even when a
            // replacement text was given.
            return Value(o.execute(int(number(a[10], 0))));
        });
        return d;
    }();
    return t;
}

} // namespace output::word
