// TFont and the shared font pool.
#include "ui/font.h"

#include "platform/host/text_file.h"
#include "platform/kit/device_context.h"
#include "platform/kit/fonts.h"
#include "platform/kit/pickers.h"
#include "platform/xbase/binding.h"
#include "ui/values.h"

#include <cmath>
#include <string>

namespace ui {

namespace {

// A face name that asks for one of the system's stock fonts, with the number the kit knows it by.
struct StockFace {
    const char* face;
    int number;
};
// The names must be in upper case here, since stockNumber raises the face before it compares.
constexpr StockFace stockFaces[] = {{"OEM_FIXED_FONT", 10},      {"ANSI_FIXED_FONT", 11},
                                    {"ANSI_VAR_FONT", 12},       {"SYSTEM_FONT", 13},
                                    {"DEVICE_DEFAULT_FONT", 14}, {"SYSTEM_FIXED_FONT", 16}};

// Zero means the face is no stock font; no entry of the table uses that number. "System_Font"
// gives 13.
int stockNumber(const Text& face) {
    Text f = face.upper();
    for (const StockFace& s : stockFaces)
        if (f == s.face) return s.number;
    return 0;
}

// The letter between the dots of a script logical; the caller adds the dots.
Text logical(bool b) {
    return b ? Text("T") : Text("F");
}

// Gathers the attributes for the kit. lBold has no place in them: boldness reaches the kit through
// the weight alone, which is why New raises nWeight for a bold font.
kit::FontAttributes attributesOf(const TFont& f) {
    kit::FontAttributes s;
    s.face = f.cFaceName();
    s.height = int(f.nInpHeight());
    s.width = int(f.nInpWidth());
    s.escapement = int(f.nEscapement());
    s.orientation = int(f.nOrientation());
    s.weight = int(f.nWeight());
    s.italic = f.lItalic();
    s.underline = f.lUnderline();
    s.strikeOut = f.lStrikeOut();
    s.charSet = int(f.nCharSet());
    s.outPrecision = int(f.nOutPrecision());
    s.clipPrecision = int(f.nClipPrecision());
    s.quality = int(f.nQuality());
    s.pitchAndFamily = int(f.nPitchFamily());
    return s;
}

// Adds one line with the handle, the uses left and the destroy flag. If the log cannot be opened,
// nothing is written and End goes on.
void logFailedDelete(const TFont& f) {
    auto log = host::TextWriter::appendTo("resources.txt");
    if (!log.isOpen()) return;
    std::string line = "DeleteObject( ::hFont ) failed from TFont:End() " + std::to_string(f.hFont()) + " " +
                       std::to_string(f.nCount()) + " " + (f.lDestroy() ? ".T." : ".F.");
    log.writeLine(line);
    log.close();
}

} // namespace

// The pool lives as long as the runtime whose fonts it holds.
struct FontPool {
    // Holds references, so a pooled font lives on until End or RELEASEFONT takes it out.
    xb::Array fonts;
};

xb::Array& fontPool() {
    return xb::runtimeState<FontPool>().fonts;
}

// Decides whether New may share a pooled font, so an attribute added to the class belongs here
// too. The face is compared as written, without the raising to upper case that stockNumber does.
// The heights are those after a printer's scaling, so one size on two resolutions makes two fonts.
bool TFont::sameAs(const TFont& o) const {
    return nInpHeight() == o.nInpHeight() && nInpWidth() == o.nInpWidth() &&
           nEscapement() == o.nEscapement() && nOrientation() == o.nOrientation() &&
           nWeight() == o.nWeight() && lItalic() == o.lItalic() && lUnderline() == o.lUnderline() &&
           lBold() == o.lBold() && lStrikeOut() == o.lStrikeOut() && nCharSet() == o.nCharSet() &&
           nOutPrecision() == o.nOutPrecision() && nClipPrecision() == o.nClipPrecision() &&
           nQuality() == o.nQuality() && nPitchFamily() == o.nPitchFamily() &&
           cFaceName().view() == o.cFaceName().view();
}

// The answer may be another object than the one New was sent to, so callers must keep the answer.
// The order matters: the attributes are settled first, by arguments or by the user, then scaled
// for a printer, and only then compared with the pool.
Value TFont::New(Args a) {
    Text face = a[0].isText() ? a[0].text() : Text("SYSTEM_FONT");
    long long height = number(a[2], 14);
    if (face.upper() == "SYSTAHOMA") {
        face = "TAHOMA";
        // Under this face name, small heights given as negative numbers are raised to -12: -8
        // becomes -12, while -14 and 14 stay.
        if (height >= -11 && height <= -1) height = -12;
    }
    cFaceName = face;
    nInpWidth = number(a[1]);
    nInpHeight = height;
    nEscapement = number(a[5]);
    nOrientation = number(a[6]);
    nWeight = number(a[7]);
    lItalic = truth(a[8]);
    lUnderline = truth(a[9]);
    lStrikeOut = truth(a[10]);
    nCharSet = number(a[11]);
    nOutPrecision = number(a[12]);
    nClipPrecision = number(a[13]);
    nQuality = number(a[14]);
    nPitchFamily = number(a[16]);
    kit::FontAttributes chosen = attributesOf(*this);
    // The font dialog opens only when a[3] asks for it. If the user cancels, the branch below goes
    // on with the arguments as given.
    if (truth(a[3]) && kit::chooseFont(0, chosen, nullptr)) {
        cFaceName = chosen.face;
        nInpHeight = chosen.height;
        nInpWidth = chosen.width;
        nWeight = chosen.weight;
        lItalic = chosen.italic;
        lUnderline = chosen.underline;
        lStrikeOut = chosen.strikeOut;
        lBold = chosen.weight != 400;
    } else {
        lBold = truth(a[4]);
        if (lBold()) nWeight = nWeight() | 700;
    }
    // The text form holds the font as asked for, before a printer's scaling.
    cParam = Text("{\"") + cFaceName() + "\"," + Text(std::to_string(nInpWidth())) + "," +
             Text(std::to_string(nInpHeight())) + ",." + logical(lBold()) + ".," +
             Text(std::to_string(nWeight())) + ",." + logical(lItalic()) + ".}";
    // A printer's height is scaled to its resolution.
    const Value& device = a[15];
    if (device.isObject()) {
        xb::Symbol* ppi = xb::runtime().symbol("nLogPixelY");
        // The class is asked first whether it knows nLogPixelY, so a device object without it
        // leaves the height alone.
        if (device.object()->klass() && device.object()->klass()->find(ppi)) {
            Value perInch = xb::runtime().send(device, ppi, {});
            if (perInch.isNumber())
                nInpHeight = static_cast<long long>(double(nInpHeight()) * perInch.number() / 72);
        }
    }

    // Looks for a font with the same attributes before making one. On a match the pooled font
    // counts one more use and is answered, and this object is left without a kit font.
    xb::Array& pool = fontPool();
    for (std::size_t i = 0; i < pool.size(); ++i) {
        auto* f = pool[i].isObject() ? dynamic_cast<TFont*>(pool[i].object()) : nullptr;
        if (f && f != this && sameAs(*f)) {
            f->nCount = f->nCount() + 1;
            f->lNew = false;
            return pool[i];
        }
    }
    // Stock fonts belong to the system: they stay out of the pool and lDestroy is false, so End
    // does not delete them. Their height, width and boldness are read back from the kit, in place
    // of what was asked for.
    if (int stock = stockNumber(cFaceName())) {
        hFont = kit::stockFont(stock);
        kit::FontAttributes s = kit::fontAttributes(hFont());
        nInpHeight = s.height;
        nInpWidth = s.width;
        lBold = s.weight >= 700;
        lDestroy = false;
    } else {
        hFont = kit::createFont(attributesOf(*this));
        lDestroy = true;
        // The pool's own reference is what lets later calls of New find this font.
        pool.append(Value(xb::Ref<xb::Object>(this)));
    }
    nCount = 1;
    lNew = true;
    return Value(xb::Ref<xb::Object>(this));
}

// Answers this font unchanged if the user cancels. The dialog offers a colour only when the caller
// passed a variable for it, and the choice is written back there.
Value TFont::Choose(xb::ByRef colour) {
    kit::FontAttributes wanted = attributesOf(*this);
    kit::Colour c = colour.get().isNumber() ? kit::Colour(colour.get().integer()) : 0;
    if (!kit::chooseFont(0, wanted, colour.passed() ? &c : nullptr)) return Value(xb::Ref<xb::Object>(this));
    if (colour.passed()) colour.set(Value(static_cast<long long>(c)));
    // The new font is the choice; what the dialog does not offer stays as this font had it.
    std::vector<Value> a(17);
    // The positions are those of New. Two stay empty on purpose: a[3], or New would open the
    // dialog a second time, and a[15], so that the height is not scaled for a device.
    a[0] = Value(wanted.face);
    a[1] = Value(static_cast<long long>(wanted.width));
    a[2] = Value(static_cast<long long>(wanted.height));
    a[4] = Value(wanted.weight != 400);
    a[5] = Value(nEscapement());
    a[6] = Value(nOrientation());
    a[7] = Value(static_cast<long long>(wanted.weight));
    a[8] = Value(wanted.italic);
    a[9] = Value(wanted.underline);
    a[10] = Value(wanted.strikeOut);
    a[11] = Value(nCharSet());
    a[12] = Value(nOutPrecision());
    a[13] = Value(nClipPrecision());
    a[14] = Value(nQuality());
    a[16] = Value(nPitchFamily());
    // Gives up this font's use before the new one is looked up. If it was the last, the kit font
    // is deleted and leaves the pool, so the same choice then makes a fresh one. The caller must
    // go on with the answer.
    End();
    xb::Ref<TFont> next = xb::make<TFont>();
    return next->New(xb::Args(a));
}

// Takes one use away. The kit font is deleted with the last use, and only if New created it.
void TFont::End() {
    // A font already deleted has nothing left to end (windows may end a shared font late).
    if (hFont() == 0) return;
    nCount = nCount() - 1;
    // Fonts still in use stop here, and so do stock and wrapped fonts, which keep their handle
    // whatever the count.
    if (nCount() >= 1 || !lDestroy()) return;
    // When the kit refuses, the failure is logged and the font keeps its handle and its place in
    // the pool.
    if (!kit::deleteObject(hFont())) {
        logFailedDelete(*this);
        return;
    }
    xb::Array& pool = fontPool();
    for (std::size_t i = 0; i < pool.size(); ++i) {
        auto* f = pool[i].isObject() ? dynamic_cast<TFont*>(pool[i].object()) : nullptr;
        if (f && f->hFont() == hFont()) {
            std::vector<Value> rest;
            // The pool is rebuilt from the other entries in their old order.
            for (std::size_t j = 0; j < pool.size(); ++j)
                if (j != i) rest.push_back(pool[j]);
            pool.resize(0);
            for (Value& v : rest)
                pool.append(std::move(v));
            break;
        }
    }
    hFont = 0;
    nCount = 0;
}

// Remembers one earlier font, so calls cannot be nested: each Activate needs its DeActivate, on
// the same device context, before the next.
void TFont::Activate(long long dc) {
    hFontOld = kit::selectObject(dc, hFont());
}

void TFont::DeActivate(long long dc) {
    if (hFontOld()) kit::selectObject(dc, hFontOld());
    // Cleared so that a second call selects nothing.
    hFontOld = 0;
}

// The size in points at 96 pixels per inch, for heights given as negative numbers: -16 gives 12. A
// quarter is dropped and three quarters are rounded up, so -15 gives 11.25 and then 11, and -13
// gives 9.75 and then 10.
double TFont::nSize() const {
    double size = -double(nInpHeight()) * 72.0 / 96.0;
    double whole = std::floor(size);
    double fraction = size - whole;
    if (fraction == 0) return size;
    return fraction == 0.25 ? size - 0.25 : size + 0.25;
}

// Reads and sets in one: a number as argument is stored first. Only the recorded width changes;
// the kit font already made stays as it is.
Value TFont::nWidth(Args a) {
    if (a.count() > 0 && a[0].isNumber()) nInpWidth = a[0].integer();
    if (nInpWidth() != 0) return Value(nInpWidth());
    return Value(0.44 * double(std::llabs(nInpHeight())));
}

// Works like nWidth, but answers without the sign: a height of -12 reads as 12, while nInpHeight
// keeps the minus.
long long TFont::nHeight(Args a) {
    if (a.count() > 0 && a[0].isNumber()) nInpHeight = a[0].integer();
    return std::llabs(nInpHeight());
}

// Takes the attributes from an existing kit font. With lDestroy false, End does not delete what
// belongs to someone else.
void TFont::fillFrom(long long kitFont) {
    kit::FontAttributes s = kit::fontAttributes(kitFont);
    hFont = kitFont;
    cFaceName = s.face;
    nInpHeight = s.height;
    nInpWidth = s.width;
    nWeight = s.weight;
    lBold = s.weight >= 700;
    lItalic = s.italic;
    lDestroy = false;
    nCount = 1;
}

// Makes a new object on each call and leaves it out of the pool, so New does not hand it out.
xb::Ref<TFont> TFont::wrap(long long kitFont) {
    xb::Ref<TFont> f = xb::make<TFont>();
    f->fillFrom(kitFont);
    return f;
}

namespace {

// The methods that read optional arguments get the whole list through these plain functions.
Value newFont(TFont& f, Args a) {
    return f.New(a);
}
Value widthProperty(TFont& f, Args a) {
    return f.nWidth(a);
}
Value heightProperty(TFont& f, Args a) {
    return Value(f.nHeight(a));
}
Value sizeOf(TFont& f) {
    return Value(f.nSize());
}
// Fonts take no messages of their own.
Value noEvent(TFont&, Args) {
    return Value();
}

} // namespace

// End and Release are one method. The names with an underscore are bound beside the plain ones, so
// that assigning the property reaches the same function as reading it.
void bindFont(xb::Runtime& rt) {
    rt.defineClass<TFont>("TFONT")
        .member("cFaceName", &TFont::cFaceName)
        .member("hFont", &TFont::hFont)
        .member("hFontOld", &TFont::hFontOld)
        .member("lBold", &TFont::lBold)
        .member("lItalic", &TFont::lItalic)
        .member("lUnderline", &TFont::lUnderline)
        .member("lStrikeOut", &TFont::lStrikeOut)
        .member("nInpHeight", &TFont::nInpHeight)
        .member("nInpWidth", &TFont::nInpWidth)
        .member("nEscapement", &TFont::nEscapement)
        .member("nOrientation", &TFont::nOrientation)
        .member("nWeight", &TFont::nWeight)
        .member("nCharSet", &TFont::nCharSet)
        .member("nOutPrecision", &TFont::nOutPrecision)
        .member("nClipPrecision", &TFont::nClipPrecision)
        .member("nQuality", &TFont::nQuality)
        .member("nPitchFamily", &TFont::nPitchFamily)
        .member("nCount", &TFont::nCount)
        .member("lDestroy", &TFont::lDestroy)
        .member("lNew", &TFont::lNew)
        .member("cParam", &TFont::cParam)
        .member("oFont", &TFont::oFont)
        .method("New", &newFont)
        .method("Choose", &TFont::Choose)
        .method({"End", "Release"}, &TFont::End)
        .method("Activate", &TFont::Activate)
        .method("DeActivate", &TFont::DeActivate)
        .method("nSize", &sizeOf)
        .method({"nWidth", "_nWidth"}, &widthProperty)
        .method({"nHeight", "_nHeight"}, &heightProperty)
        .method("HandleEvent", &noEvent);
    // Drops the pool's references without calling End: a font held elsewhere keeps working but is
    // no longer found by New.
    rt.function("RELEASEFONT", [] { fontPool().resize(0); });
    rt.function("GETAFONTS", [] { return Value(fontPool()); });
}

} // namespace ui
