/*
 * Keeps three things in step: the tab bar, the option number and the one page that shows. The
 * pages are made as dialog objects in New, but get their windows in makePages, which needs the
 * folder's own window and so runs from New or from createIn. Tab clicks arrive in Command and keys
 * in KeyDown; both end in SetOption, as script calls do, and that is where nOption changes after
 * creation and bChange is evaluated. Options count from 1, while the arrays and the tab control
 * count from 0, hence the many steps of one.
 */
#include "ui/folder.h"

#include "platform/kit/control_contents.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/messages.h"
#include "platform/kit/system.h"
#include "platform/kit/window.h"
#include "ui/dialog.h"
#include "ui/values.h"
#include "ui/window_table.h"

namespace ui {

using namespace kit;

namespace {

// Null for a value that is no object and for an object that is no window, so callers need to test
// only the pointer.
TWindow* windowArg(const Value& v) {
    return v.isObject() ? dynamic_cast<TWindow*>(v.object()) : nullptr;
}

// A prompt that is not text becomes an empty one instead of being left out, so that tab n still
// belongs to page n: {"A", 5, "C"} gives "A", "" and "C".
std::vector<Text> promptsOf(const Value& prompts) {
    std::vector<Text> out;
    if (!prompts.isArray()) return out;
    for (const Value& p : prompts.array())
        out.push_back(p.isText() ? p.text() : Text());
    return out;
}

} // namespace

// In pixels. Zero without tabs, so that the pages then start at the folder's top edge.
int TFolder::tabsHeight() const {
    return hasTabs() ? 26 : 0;
}

Value TFolder::New(Args a) {
    long long top = number(a[0]), left = number(a[1]), width = number(a[2], 300), height = number(a[3], 200);
    setBounds(top, left, width, height);
    aPrompts = a[4].isArray() ? a[4] : Value(xb::Array{Value(Text("&Uno"))});
    bChange = a[7];
    if (a[8].isNumber()) nClrText = a[8];
    nClrPane = a[9].isNumber() ? a[9] : Value(static_cast<long long>(systemColour(15)));
    const long long count = static_cast<long long>(aPrompts.value().array().size());
    // The first option is forced into 1..count: with three pages, 7 becomes 3 and 0 becomes 1.
    // With an empty prompt array the upper bound is still 1, because clamp needs a lower bound no
    // greater than the upper one.
    nOption = std::clamp(number(a[6], 1), 1LL, std::max(count, 1LL));

    // The pages are dialogs of the folder, made now so that controls can be put on them at once;
    // they get their windows with the folder's.
    const Value before = defaultWindow();
    xb::Array pages;
    for (long long i = 0; i < count; ++i) {
        std::vector<Value> d(19);
        d[0] = Value(static_cast<long long>(tabsHeight()));
        d[1] = Value(0LL);
        // Bottom and right are the last pixel inside the folder: at height 200 with tabs, a page
        // runs from 26 to 199.
        d[2] = Value(height - 1);
        d[3] = Value(width - 1);
        d[4] = aPrompts.value().array()[std::size_t(i)];
        d[8] = Value(static_cast<long long>(ws::Child | ws::ClipChildren));
        d[9] = nClrText.value().isNumber() ? nClrText.value() : Value(0LL);
        d[10] = nClrPane.value();
        d[12] = self(this);
        d[13] = Value(true);
        Value page = xb::runtime().call("TDIALOG", xb::Args());
        sendTo(*page.object(), "New",
               {d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8], d[9], d[10], d[11], d[12], d[13]});
        pages.append(page);
    }
    aDialogs = Value(pages);
    // Puts back the default window noted before the pages were made, so that making them leaves no
    // trace there.
    setDefaultWindow(before);
    place(a[5], "TFOLDER", ws::Child | ws::Visible | ws::ClipChildren);
    // If place left the folder without a window, the pages wait for createIn.
    if (isWindow(handle())) makePages();
    return self(this);
}

void TFolder::createIn(kit::Handle parentHandle) {
    TControl::createIn(parentHandle);
    if (isWindow(handle())) makePages();
}

// Needs the folder's window. Every page is activated, also those that stay hidden, so that
// showPage later has only to show and hide.
void TFolder::makePages() {
    const Rect room = clientRect(handle());
    if (hasTabs()) {
        Value tabs = xb::runtime().call("TCONTROL", xb::Args());
        auto* t = dynamic_cast<TControl*>(tabs.object());
        t->nTop = 0;
        t->nLeft = 0;
        // The bar takes rows 0 to 25 and the full client width; the pages begin at row 26.
        t->nBottom = tabsHeight() - 1;
        t->nRight = room.right - 1;
        t->nDlgCode = Value(0LL);
        t->place(self(this), "SYSTABCONTROL32", ws::Child | ws::Visible);
        tabSetItems(t->handle(), promptsOf(aPrompts.value()));
        tabSetCurrent(t->handle(), int(nOption() - 1));
        oTabs = tabs;
        // The tabs are no stop of the page's tab order.
        std::erase_if(aControls.value().array().items(),
                      [t](const Value& v) { return v.isObject() && v.object() == t; });
    }
    // Activating the pages can move both the default window and the focus, so both are noted here
    // and put back after the loop.
    const Value before = defaultWindow();
    const kit::Handle focus = focusedWindow();
    xb::Array pages = aDialogs.value().array();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        auto* page = dynamic_cast<TDialog*>(windowArg(pages[i]));
        if (!page) continue;
        std::vector<Value> a(7);
        a[5] = Value(false);
        sendTo(*page, "Activate", {a[0], a[1], a[2], a[3], a[4], a[5]});
        if (static_cast<long long>(i) + 1 != nOption()) page->Hide();
    }
    setDefaultWindow(before);
    if (focus && isWindow(focus)) setFocus(focus);
}

// Shows one page and hides the others. The focus is followed up through its parents first: if it
// was anywhere in the folder it moves to the new page's first active control, otherwise it is left
// where it is.
void TFolder::showPage(long long option) {
    xb::Array pages = aDialogs.value().array();
    const kit::Handle focus = focusedWindow();
    bool focusInside = false;
    for (kit::Handle up = focus; up; up = parentOf(up))
        if (up == handle()) focusInside = true;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        auto* page = windowArg(pages[i]);
        // Pages without a window are passed over, so an option set early is just remembered in
        // nOption until makePages reads it.
        if (!page || !isWindow(page->handle())) continue;
        if (static_cast<long long>(i) + 1 == option) {
            page->Show(Value(static_cast<long long>(sw::Show)));
            if (focusInside)
                if (TWindow* first = windowArg(page->FirstActiveCtrl()); first && isWindow(first->handle()))
                    setFocus(first->handle());
        } else {
            page->Hide();
        }
    }
}

// An option out of range is ignored. Choosing the current option again shows its page once more
// but does not evaluate bChange.
void TFolder::SetOption(long long option) {
    const long long count =
        static_cast<long long>(aDialogs.value().isArray() ? aDialogs.value().array().size() : 0);
    if (option < 1 || option > count) return;
    // Keeps the folder alive while bChange runs, since the block may end it.
    xb::Ref<xb::Object> hold(this);
    const long long old = nOption();
    nOption = option;
    if (TWindow* t = windowArg(oTabs.value())) tabSetCurrent(t->handle(), int(option - 1));
    showPage(option);
    // Evaluated last, when nOption, the tab and the page already agree, so the block sees the
    // finished change.
    if (option != old && bChange.value().isBlock()) evaluate(bChange.value(), {Value(option), Value(old)});
}

void TFolder::SetPrompt(long long option, const Text& prompt) {
    if (!aPrompts.value().isArray() || option < 1 ||
        option > static_cast<long long>(aPrompts.value().array().size()))
        return;
    // Without a tab bar only the array changes; makePages reads it when it fills the bar.
    aPrompts.value().array()[std::size_t(option - 1)] = Value(prompt);
    if (TWindow* t = windowArg(oTabs.value())) {
        tabSetItems(t->handle(), promptsOf(aPrompts.value()));
        // The items were all set anew, so the current tab is chosen again.
        tabSetCurrent(t->handle(), int(nOption() - 1));
    }
}

Value TFolder::Command(long long w, long long l) {
    TWindow* t = windowArg(oTabs.value());
    // The tab control is known by its handle in l, and its notification code is in the high word
    // of w. The mask compares that code as 16 unsigned bits, whatever sign highWord gives it.
    if (t && l == t->handle() && (unsigned(highWord(w)) & 0xFFFF) == notify::TabSelChange) {
        // The tab control counts from 0; should it answer -1 for no tab, SetOption gets 0 and
        // ignores it.
        SetOption(tabCurrent(t->handle()) + 1);
        return Value(0LL);
    }
    return TControl::Command(w, l);
}

// Ctrl+PgDn and Ctrl+PgUp anywhere in a page turn to the next and the previous page.
Value TFolder::KeyDown(long long key, long long flags) {
    if ((key == vk::Next || key == vk::Prior) && keyHeld(vk::Control)) {
        const long long count = static_cast<long long>(aDialogs.value().array().size());
        // Turns round at both ends. With three pages, next from 3 gives (2 + 1) % 3 + 1 = 1, and
        // previous from 1 gives (0 + 2) % 3 + 1 = 3. Going back adds count - 1 rather than taking
        // 1 away, which keeps the remainder from turning negative.
        if (count > 0) SetOption((nOption() - 1 + (key == vk::Next ? 1 : count - 1)) % count + 1);
        return Value(0LL);
    }
    return TControl::KeyDown(key, flags);
}

void bindFolder(xb::Runtime& rt) {
    rt.defineClass<TFolder>("TFOLDER", "TCONTROL")
        .member("aPrompts", &TFolder::aPrompts)
        .member("aDialogs", &TFolder::aDialogs)
        .member("oTabs", &TFolder::oTabs)
        .member("nOption", &TFolder::nOption)
        .method("SetOption", &TFolder::SetOption)
        .method("SetPrompt", &TFolder::SetPrompt);
    // Named as a child of TFOLDER, so it follows that class and needs no members of its own.
    rt.defineClass<TPages>("TPAGES", "TFOLDER");
}

} // namespace ui
