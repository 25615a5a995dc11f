/*
 * Runs a group of radio buttons: TRadMenu makes one TRadio for each prompt and holds the chosen
 * option, and each button reaches its group through oRadMenu. A click or an arrow key ends in the
 * group's SetOption, which stores the option, writes it to the bound block, updates the buttons
 * through Refresh and then runs the change block. Options count from 1, the array of buttons from
 * 0.
 */
#include "ui/radio.h"

#include "platform/kit/control_contents.h"
#include "platform/kit/messages.h"
#include "platform/kit/window.h"
#include "ui/values.h"

namespace ui {

using namespace kit;

namespace {

// Answers null for an element that is not a TRadio, and callers skip it.
TRadio* radioAt(const Value& items, std::size_t i) {
    const Value& v = items.array()[i];
    return v.isObject() ? dynamic_cast<TRadio*>(v.object()) : nullptr;
}

} // namespace

TRadMenu* TRadio::menu() const {
    return oRadMenu.value().isObject() ? dynamic_cast<TRadMenu*>(oRadMenu.value().object()) : nullptr;
}

void TRadio::createIn(kit::Handle parentHandle) {
    TControl::createIn(parentHandle);
    // Refresh passes over buttons without a window, so a button made later gets its check mark
    // here.
    if (TRadMenu* m = menu()) setButtonCheck(handle(), m->nOption() == nPos() ? 1 : 0);
}

Value TRadio::Click() {
    // SetOption runs script blocks that may let go of this button; the reference keeps it alive
    // until the end.
    xb::Ref<xb::Object> hold(this);
    TControl::Click();
    if (TRadMenu* m = menu()) m->SetOption(nPos());
    return Value(0LL);
}

Value TRadio::KeyDown(long long key, long long flags) {
    TRadMenu* m = menu();
    if (m && (key == vk::Up || key == vk::Down || key == vk::Left || key == vk::Right)) {
        xb::Ref<xb::Object> hold(m);
        const long long count = static_cast<long long>(m->aItems.value().array().size());
        const bool back = key == vk::Up || key == vk::Left;
        long long next = nPos();
        // The next item that is enabled, not past either end.
        for (long long at = nPos() + (back ? -1 : 1); at >= 1 && at <= count; at += back ? -1 : 1) {
            TRadio* r = radioAt(m->aItems.value(), std::size_t(at - 1));
            if (r && r->lActive()) {
                next = at;
                break;
            }
        }
        if (next != nPos()) {
            // The arrow chose within the group: the focus moves with the choice, not on by the key.
            if (TWindow* p = parent()) p->nLastKey = Value(0LL);
            m->SetOption(next);
            // Looked up afresh after SetOption, whose blocks may have changed the items.
            if (TRadio* r = radioAt(m->aItems.value(), std::size_t(next - 1))) setFocus(r->handle());
        }
        return Value(0LL);
    }
    return TControl::KeyDown(key, flags);
}

Value TRadMenu::New(Args a) {
    long long top = number(a[0]), left = number(a[1]), width = number(a[5], 120), step = number(a[6], 24);
    aPrompts = a[2].isArray() ? a[2] : Value(xb::Array{});
    bSetGet = a[3];
    oWnd = a[4];
    bChange = a[7];
    bWhen = a[8];
    Value current = bSetGet.value().isBlock() ? bSetGet.value().block()(xb::Args()) : Value();
    // Without a usable number from the bound block the first option is chosen.
    nOption = number(current, 1);
    xb::Array items;
    const xb::Array prompts = aPrompts.value().array();
    for (std::size_t i = 0; i < prompts.size(); ++i) {
        Value radio = xb::runtime().call("TRADIO", xb::Args());
        auto* r = dynamic_cast<TRadio*>(radio.object());
        r->nTop = top + static_cast<long long>(i) * step;
        r->nLeft = left;
        // Bounds include their last pixel and a button is at most 22 high: with top 10 and step
        // 24, the second runs from 34 to 55.
        r->nBottom = r->nTop() + std::min(step, 22LL) - 1;
        r->nRight = left + width - 1;
        r->cCaption = prompts[i].isText() ? prompts[i] : Value(Text());
        r->nPos = static_cast<long long>(i) + 1;
        r->oRadMenu = Value(xb::Ref<xb::Object>(this));
        r->nDlgCode = Value(static_cast<long long>(dlgc::WantArrows));
        r->bWhen = bWhen.value();
        // The group style on the first button alone makes them one group, and the tab stop on the
        // chosen one lets Tab enter there.
        std::uint32_t s = ws::Child | ws::Visible | style::RadioButton | (i == 0 ? ws::Group : 0);
        if (static_cast<long long>(i) + 1 == nOption()) s |= ws::TabStop;
        r->place(oWnd.value(), "BUTTON", s);
        items.append(radio);
    }
    aItems = Value(items);
    Refresh();
    return Value(xb::Ref<xb::Object>(this));
}

// Shows the option: the chosen button checked and a stop of the tab order, the others neither.
void TRadMenu::Refresh() {
    const xb::Array items = aItems.value().array();
    for (std::size_t i = 0; i < items.size(); ++i) {
        TRadio* r = radioAt(aItems.value(), i);
        if (!r) continue;
        const bool chosen = static_cast<long long>(i) + 1 == nOption();
        std::uint32_t s = std::uint32_t(number(r->nStyle.value()));
        s = chosen ? s | ws::TabStop : s & ~ws::TabStop;
        // Stored even without a window, so that a button created later starts with the right tab
        // stop. On an existing window just that one bit is changed and its other styles stay.
        r->nStyle = Value(static_cast<long long>(s));
        if (isWindow(r->handle())) {
            setWindowStyle(r->handle(), (windowStyle(r->handle()) & ~ws::TabStop) | (s & ws::TabStop));
            setButtonCheck(r->handle(), chosen ? 1 : 0);
        }
    }
}

void TRadMenu::SetOption(long long option) {
    const long long count = static_cast<long long>(aItems.value().array().size());
    // An option out of range is ignored.
    if (option < 1 || option > count) return;
    xb::Ref<xb::Object> hold(this);
    const long long old = nOption();
    nOption = option;
    if (bSetGet.value().isBlock()) {
        std::vector<Value> a{Value(option)};
        bSetGet.value().block()(xb::Args(a));
    }
    Refresh();
    // Runs last, with the new and the old option, so the block finds variable and buttons already
    // changed. Choosing the same option again writes the variable but does not run it.
    if (option != old && bChange.value().isBlock()) {
        std::vector<Value> a{Value(option), Value(old)};
        bChange.value().block()(xb::Args(a));
    }
}

long long TRadMenu::GetOption() {
    return nOption();
}

void TRadMenu::Enable() {
    for (std::size_t i = 0; i < aItems.value().array().size(); ++i)
        if (TRadio* r = radioAt(aItems.value(), i)) r->Enable();
}

void TRadMenu::Disable() {
    for (std::size_t i = 0; i < aItems.value().array().size(); ++i)
        if (TRadio* r = radioAt(aItems.value(), i)) r->Disable();
}

void bindRadio(xb::Runtime& rt) {
    rt.defineClass<TRadio>("TRADIO", "TCONTROL")
        .member("oRadMenu", &TRadio::oRadMenu)
        .member("nPos", &TRadio::nPos);
    rt.defineClass<TRadMenu>("TRADMENU")
        .member("aItems", &TRadMenu::aItems)
        .member("aPrompts", &TRadMenu::aPrompts)
        .member("bSetGet", &TRadMenu::bSetGet)
        .member("bChange", &TRadMenu::bChange)
        .member("bWhen", &TRadMenu::bWhen)
        .member("oWnd", &TRadMenu::oWnd)
        .member("nOption", &TRadMenu::nOption)
        .method("New", &TRadMenu::New)
        .method("SetOption", &TRadMenu::SetOption)
        .method("GetOption", &TRadMenu::GetOption)
        .method("Refresh", &TRadMenu::Refresh)
        .method("Enable", &TRadMenu::Enable)
        .method("Disable", &TRadMenu::Disable);
}

} // namespace ui
