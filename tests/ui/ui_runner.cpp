// Runs one script case of the window classes (see tests/support/script_cases.h), with real input:
// KEY(nVirtualKey, [nModifiers: 1 Shift, 2 Ctrl, 4 Alt]), TYPE(cText), COMPOSE(cText) for what a
// dead key makes, CLICK(hWnd, nX, nY, [lDouble]), PUMP() to handle what is waiting, and
// SCREENSHOT(hWnd, cFile). A message box fails the case unless BOXANSWER(nButton) queued its answer.
// Menus: MENUBAR(hWnd) and MENUWINDOW() give the menu windows (a window's bar, the pop-up shown
// last), MENUITEMRECT(hMenuWnd, nPos) an item's {top, left, bottom, right} from position 0,
// CLICKITEM(hMenuWnd, nPos) clicks its middle, MENUKEY(nVirtualKey, [nModifiers]) presses a key in
// the open menu, and ONMENU(bBlock) runs the block with the menu window when the next pop-up shows
// (for pop-ups that wait, such as TMenu:Activate). PIXEL(hWnd, nX, nY) reads what a window shows.
#include "../support/script_cases.h"
#include "platform/kit/device_context.h"
#include "platform/kit/menu.h"
#include "platform/kit/message_box.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/testing/input.h"
#include "platform/kit/window.h"
#include "ui/ui.h"

#include <deque>

namespace {

std::deque<int> answers;
std::deque<xb::Value> menuBlocks;

xb::Array rectArray(const kit::Rect& r) {
    return xb::Array{xb::Value(r.top), xb::Value(r.left), xb::Value(r.bottom), xb::Value(r.right)};
}

void bindTesting(xb::Runtime& rt) {
    ui::bindUi(rt);
    rt.function("KEY", [](long long vk, long long modifiers) {
        kit::testing::pressKey(int(vk), unsigned(modifiers));
        kit::processPending();
    });
    rt.function("TYPE", [](xb::Text text) {
        kit::testing::typeText(text);
        kit::processPending();
    });
    rt.function("COMPOSE", [](xb::Text text) {
        kit::testing::composeText(text);
        kit::processPending();
    });
    rt.function("CLICK", [](long long h, long long x, long long y, bool twice) {
        kit::testing::click(h, int(x), int(y), twice);
        kit::processPending();
    });
    rt.function("PUMP", [] { kit::processPending(); });
    rt.function("SCREENSHOT", [](long long h, xb::Text file) { return kit::saveScreenshot(h, file); });
    rt.function("MENUBAR", [](long long h) { return static_cast<long long>(kit::menuBarWindow(h)); });
    rt.function("MENUWINDOW", [] { return static_cast<long long>(kit::openMenuWindow()); });
    rt.function("MENUITEMRECT", [](long long h, long long pos) {
        return xb::Value(rectArray(kit::menuItemRect(h, int(pos))));
    });
    rt.function("CLICKITEM", [](long long h, long long pos) {
        kit::Rect r = kit::menuItemRect(h, int(pos));
        if (r.width() <= 0) {
            ++cases::failures;
            std::fprintf(stderr, "FAIL: no item %lld in menu window %lld\n", pos, h);
            return;
        }
        kit::testing::click(h, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        kit::processPending();
    });
    rt.function("MENUKEY", [](long long vk, long long modifiers) {
        kit::testing::pressKey(int(vk), unsigned(modifiers), kit::openMenuWindow());
        kit::processPending();
    });
    rt.function("PIXEL", [](long long h, long long x, long long y) {
        kit::Dc dc = kit::getDC(h);
        long long colour = kit::getPixel(dc, int(x), int(y));
        kit::releaseDC(h, dc);
        return colour;
    });
    rt.function("ONMENU", [](xb::Value block) { menuBlocks.push_back(block); });
    kit::setMenuShownHook([](kit::Handle menuWindow) {
        if (menuBlocks.empty()) return;
        xb::Value block = menuBlocks.front();
        menuBlocks.pop_front();
        std::vector<xb::Value> a{xb::Value(static_cast<long long>(menuWindow))};
        try {
            if (block.isBlock()) block.block()(xb::Args(a));
        } catch (...) {
            ++cases::failures;
            std::fprintf(stderr, "FAIL: the ONMENU block broke off\n");
        }
    });
    rt.function("BOXANSWER", [](long long button) { answers.push_back(int(button)); });
    kit::setBoxAnswerer([](const xb::Text& text, const xb::Text& title, unsigned) -> std::optional<int> {
        if (answers.empty()) {
            ++cases::failures;
            std::fprintf(stderr, "FAIL: a box nobody expected: %s: %s\n", title.toUtf8().c_str(),
                         text.toUtf8().c_str());
            return 2;
        }
        int a = answers.front();
        answers.pop_front();
        return a;
    });
}

} // namespace

int main(int argc, char** argv) {
    return cases::runCase(argc, argv, &bindTesting);
}
