// The kit's small objects: rectangles, brushes, pens, cursors, icons, timers and the clipboard,
// and SYSREFRESH.
#include "ui/kit_objects.h"

#include "platform/host/path.h"
#include "platform/kit/bitmaps.h"
#include "platform/kit/device_context.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/system.h"
#include "platform/kit/window.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/block.h"
#include "ui/values.h"
#include "ui/window.h"

#include <map>

namespace ui {

namespace {

template <class T> Value self(T* o) {
    return Value(xb::Ref<xb::Object>(o));
}

} // namespace

// --- rectangles ---

Value TRect::New(long long top, long long left, long long bottom, long long right) {
    nTop = top;
    nLeft = left;
    nBottom = bottom;
    nRight = right;
    return self(this);
}

// The class is looked up by the name bindKitObjects gives it, so the binding must have run before
// a rectangle is made here.
Value makeRect(long long top, long long left, long long bottom, long long right) {
    xb::Ref<TRect> r = xb::make<TRect>();
    r->setClass(xb::runtime().findClass("TRECT"));
    return r->New(top, left, bottom, right);
}

// --- brushes and pens ---

Value TBrush::New(const Value& colour, const Value& style, const Value& file) {
    // Trimmed and in upper case, so that " null " still matches "NULL" below.
    cStyle = style.isText() ? style.text().trimmed().upper() : Text("SOLID");
    nRGBColor = number(colour, 0xFFFFFF);
    cBmpFile = file.isText() ? file.text().trimmed() : Text();
    hBrush = 0;
    // The picture is tried first; hBrush stays 0 when there is no such file, it cannot be read or
    // no pattern brush can be made, and the plain brush below takes over.
    if (!cBmpFile().empty() && host::fileExists(cBmpFile().view())) {
        if (kit::Bitmap picture = kit::loadPictureFile(Text(host::resolve(cBmpFile().view())))) {
            hBrush = kit::createPatternBrush(picture);
            // The picture serves only to make the brush and is given back here whether or not that
            // worked.
            kit::deleteBitmap(picture);
            if (hBrush()) cStyle = Text("BITMAP");
        }
    }
    // Any style other than NULL and HOLLOW ends up as a solid brush, an unknown name included.
    if (!hBrush())
        hBrush = (cStyle() == "NULL" || cStyle() == "HOLLOW")
                     ? kit::createHollowBrush()
                     : kit::createSolidBrush(kit::Colour(nRGBColor()));
    if (cStyle() == "BITMAP" && !picture()) cStyle = Text("SOLID");
    nCount = 1;
    return self(this);
}

// With nCount at 2 the first End leaves 1 and keeps the brush, and the second deletes it. A call
// after that finds no brush and deletes nothing.
void TBrush::End() {
    nCount = nCount() - 1;
    if (nCount() > 0 || !hBrush()) return;
    kit::deleteObject(hBrush());
    hBrush = 0;
    nCount = 0;
}

// What is left out gives a solid black pen one pixel wide.
Value TPen::New(const Value& style, const Value& width, const Value& colour) {
    nStyle = number(style, 0);
    nWidth = number(width, 1);
    nColor = number(colour, 0);
    hPen = kit::createPen(int(nStyle()), int(nWidth()), kit::Colour(nColor()));
    return self(this);
}

// Setting hPen to 0 makes a second End harmless.
void TPen::End() {
    if (hPen()) kit::deleteObject(hPen());
    hPen = 0;
}

// --- cursors and icons ---

Value TCursor::New(const Value& name) {
    // Script names for the Windows cursor numbers; New compares them in upper case.
    struct Named {
        const char* name;
        long long id;
    };
    static constexpr Named names[] = {
        {"ARROW", 32512},    {"IBEAM", 32513},    {"WAIT", 32514},   {"CROSS", 32515},  {"UPARROW", 32516},
        {"SIZENWSE", 32642}, {"SIZENESW", 32643}, {"SIZEWE", 32644}, {"SIZENS", 32645}, {"SIZEALL", 32646},
        {"NO", 32648},       {"HAND", 32649},     {"HELP", 32651}};
    cResName = name;
    // The arrow stands unless a number or a known name replaces it. A number is taken unchecked, "
    // hand " gives 32649, and an unknown name keeps 32512.
    hCursor = 32512;
    if (name.isNumber()) hCursor = name.integer();
    if (name.isText())
        for (const Named& n : names)
            if (name.text().trimmed().upper() == n.name) hCursor = n.id;
    return self(this);
}

// hIcon is only a mark here, not a handle: 1 when the picture file was found, 0 when not. Code
// that needs the picture asks path() for it.
Value TIcon::New(const Value& file, const Value& resource) {
    cIcoFile = file;
    cResName = resource;
    hIcon = path().empty() ? 0 : 1;
    return self(this);
}

// The file is looked for again at each call, so the answer can turn empty after New if the file
// goes away, while hIcon still reads 1.
Text TIcon::path() const {
    const Value& f = cIcoFile.value();
    if (!f.isText() || f.text().trimmed().empty() || !host::fileExists(f.text().view())) return Text();
    return Text(host::resolve(f.text().view()));
}

// Only the mark is cleared, as the icon holds no kit object to give back; path() still answers.
void TIcon::End() {
    hIcon = 0;
}

// --- timers ---

namespace {

// Every active timer by its id; a timer lives while it is active.
struct Timers {
    // Ids count up from 1 and are not used again, so a late tick of an ended timer cannot reach a
    // newer one.
    long long lastId = 0;
    std::map<long long, xb::Ref<TTimer>> active;
};
// The table belongs to the script runtime, not to a static variable of its own.
Timers& timers() {
    return xb::runtimeState<Timers>();
}

// Answers 0 when there is no window, when the object is no TWindow, or when its window is not made
// or already gone; the timer then has no owner window.
kit::Handle ownerHandle(const Value& window) {
    if (!window.isObject()) return 0;
    auto* w = dynamic_cast<TWindow*>(window.object());
    return w && kit::isWindow(w->handle()) ? w->handle() : 0;
}

} // namespace

// Takes an id and stores the settings, but nothing ticks until Activate. The interval is 1000
// milliseconds when none is given.
Value TTimer::New(const Value& interval, const Value& action, const Value& window) {
    nInterval = number(interval, 1000);
    bAction = action;
    oWnd = window;
    hWndOwner = ownerHandle(window);
    nId = ++timers().lastId;
    lActive = false;
    return self(this);
}

void TTimer::Activate() {
    // Looked up again because the window may have been made since New.
    hWndOwner = ownerHandle(oWnd.value());
    // A timer the kit refuses stays inactive and out of the table.
    if (!kit::setTimer(hWndOwner(), int(nId()), int(nInterval()))) return;
    lActive = true;
    // This reference keeps the timer alive when the script drops its own. Activating twice only
    // replaces the entry, as the id is the same.
    timers().active[nId()] = xb::Ref<TTimer>(this);
}

// hWndOwner is still the handle Activate used, and it must be, since the kit is given owner and id
// together to find the timer.
void TTimer::DeActivate() {
    kit::killTimer(hWndOwner(), int(nId()));
    lActive = false;
    // This comes last: it may drop the last reference, and with it the timer itself, so nothing
    // may touch the object afterwards.
    timers().active.erase(nId());
}

void TTimer::End() {
    DeActivate();
}

// The caller may ignore the answer, because a timer that started is held by the table until it is
// deactivated.
Value startTimer(long long milliseconds, const Value& action, const Value& window) {
    xb::Ref<TTimer> t = xb::make<TTimer>();
    t->setClass(xb::runtime().findClass("TTIMER"));
    t->New(Value(milliseconds), action, window);
    t->Activate();
    return self(t.get());
}

// NIL means that no active timer has this id; 0 means that the tick was taken, even when bAction
// holds no block.
Value tickTimer(long long id) {
    auto it = timers().active.find(id);
    if (it == timers().active.end()) return Value();
    xb::Ref<TTimer> hold = it->second; // the action may end the timer
    // Copied first, so that an action which puts another block into bAction does not replace the
    // one that is running.
    const Value action = hold->bAction.value();
    if (action.isBlock()) action.block()(Args());
    return Value(0LL);
}

// --- the clipboard ---

Value TClipboard::New(const Value& format, const Value& window) {
    nFormat = number(format, 1);
    oWnd = window;
    lOpened = false;
    return self(this);
}

// Opening only sets the flag; the text methods below work without it.
bool TClipboard::Open() {
    lOpened = true;
    return true;
}

void TClipboard::Close() {
    lOpened = false;
}

// Clearing puts an empty text on the clipboard, whatever nFormat is.
bool TClipboard::Clear() {
    kit::setClipboardText(Text());
    return true;
}

bool TClipboard::SetText(const Text& text) {
    // Formats other than 1 are refused: false here, NIL from GetText.
    if (nFormat() != 1) return false;
    kit::setClipboardText(text);
    return true;
}

Value TClipboard::GetText() {
    if (nFormat() != 1) return Value();
    return Value(kit::clipboardText());
}

// --- binding ---

namespace {

Value rectWidth(TRect& r) {
    return Value(r.nWidth());
}
Value rectHeight(TRect& r) {
    return Value(r.nHeight());
}
Value rectArray(TRect& r) {
    // The order is the one New takes: top, left, bottom, right.
    return Value(xb::Array{Value(r.nTop()), Value(r.nLeft()), Value(r.nBottom()), Value(r.nRight())});
}

} // namespace

// makeRect and startTimer find their classes by the names "TRECT" and "TTIMER", so a name changed
// here must change there too. Where two names are listed for a method, both run the same code.
void bindKitObjects(xb::Runtime& rt) {
    rt.defineClass<TRect>("TRECT")
        .member("nTop", &TRect::nTop)
        .member("nLeft", &TRect::nLeft)
        .member("nBottom", &TRect::nBottom)
        .member("nRight", &TRect::nRight)
        .method("New", &TRect::New, xb::defaults(0, 0, 0, 0))
        .method("nWidth", &rectWidth)
        .method("nHeight", &rectHeight)
        .method("aRect", &rectArray);
    rt.defineClass<TBrush>("TBRUSH")
        .member("hBrush", &TBrush::hBrush)
        .member("nRGBColor", &TBrush::nRGBColor)
        .member("nCount", &TBrush::nCount)
        .member("cStyle", &TBrush::cStyle)
        .member("cBmpFile", &TBrush::cBmpFile)
        .method("New", &TBrush::New)
        .method({"End", "Release"}, &TBrush::End);
    rt.defineClass<TPen>("TPEN")
        .member("hPen", &TPen::hPen)
        .member("nStyle", &TPen::nStyle)
        .member("nWidth", &TPen::nWidth)
        .member("nColor", &TPen::nColor)
        .method("New", &TPen::New)
        .method({"End", "Release"}, &TPen::End);
    rt.defineClass<TCursor>("TCURSOR")
        .member("hCursor", &TCursor::hCursor)
        .member("cResName", &TCursor::cResName)
        .method("New", &TCursor::New)
        .method({"End", "Release"}, &TCursor::End);
    rt.defineClass<TIcon>("TICON")
        .member("hIcon", &TIcon::hIcon)
        .member("cIcoFile", &TIcon::cIcoFile)
        .member("cResName", &TIcon::cResName)
        .method("New", &TIcon::New)
        .method({"End", "Release"}, &TIcon::End);
    rt.defineClass<TTimer>("TTIMER")
        .member("nId", &TTimer::nId)
        .member("nInterval", &TTimer::nInterval)
        .member("hWndOwner", &TTimer::hWndOwner)
        .member("bAction", &TTimer::bAction)
        .member("oWnd", &TTimer::oWnd)
        .member("Cargo", &TTimer::Cargo)
        .member("lActive", &TTimer::lActive)
        .method("New", &TTimer::New)
        .method("Activate", &TTimer::Activate)
        .method("DeActivate", &TTimer::DeActivate)
        .method({"End", "Release"}, &TTimer::End);
    rt.defineClass<TClipboard>("TCLIPBOARD")
        .member("nFormat", &TClipboard::nFormat)
        .member("oWnd", &TClipboard::oWnd)
        .member("lOpened", &TClipboard::lOpened)
        .method("New", &TClipboard::New)
        .method("Open", &TClipboard::Open)
        .method("Close", &TClipboard::Close)
        .method({"Clear", "Empty"}, &TClipboard::Clear)
        .method("SetText", &TClipboard::SetText)
        .method("GetText", &TClipboard::GetText)
        .method("End", &TClipboard::Close);
    // A font saves the attributes it is made from.
    xb::Array fontProperties;
    for (const char* p :
         {"cFaceName", "nInpWidth", "nInpHeight", "lBold", "nWeight", "lItalic", "lUnderline", "lStrikeOut"})
        fontProperties.append(Value(Text(p)));
    // TFONT is not bound in this function, so it must already be known to the runtime when this
    // runs.
    setClassMember(rt.findClass("TFONT"), "aProperties", Value(fontProperties));
    // Handles the events and messages that are waiting, so that a long script keeps the screen alive.
    rt.function("SYSREFRESH", [] {
        // Handlers may run inside this call, so a script can find its windows and data changed, or
        // a window closed, when SYSREFRESH returns.
        kit::processPending();
        return false;
    });
    // TONE(nFrequency, nDuration): the desktop's bell, which has no pitch or length of its own.
    rt.function("TONE", [](xb::Args) {
        kit::beep();
        return Value();
    });
    // The wait cursor over every window until the work at hand ends and a loop runs again.
    rt.function("CURSORWAIT", [] { kit::showWaitCursor(); });
}

} // namespace ui
