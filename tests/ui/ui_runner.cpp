// Runs one script case of the window classes (see tests/support/script_cases.h), with real input:
// KEY(nVirtualKey, [nModifiers: 1 Shift, 2 Ctrl, 4 Alt]), TYPE(cText), COMPOSE(cText) for what a
// dead key makes, CLICK(hWnd, nX, nY, [lDouble]), WHEEL(hWnd, nX, nY, nNotches: negative towards
// the user), PUMP() to handle what is waiting, and SCREENSHOT(hWnd, cFile). LATERKEY(nVirtualKey,
// [nModifiers]) presses a key once the next loop runs (inside a modal dialog). FOCUSED() is the
// handle that has the focus, VISIBLE(hWnd) whether a window shows, CHECKED(hWnd) a
// button's check; TABRECT(hWnd, nTab) a tab's {top, left,
// bottom, right} in its bar; EDITFIELD(oWnd, nTop, nLeft, nWidth, nHeight, cText) a plain edit control, a
// TControl over the kit's "EDIT", for the cases that need a field. RUNMODAL(oWnd) and RUNMODALEND(oWnd) go
// around the kit's modal loop. A message box fails the case unless BOXANSWER(nButton) queued its answer.
#include "../support/script_cases.h"
#include "platform/kit/control_contents.h"
#include "platform/kit/message_box.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/messages.h"
#include "platform/kit/testing/input.h"
#include "platform/kit/window.h"
#include "ui/control.h"
#include "ui/ui.h"
#include "ui/window.h"

#include <deque>

namespace {

std::deque<int> answers;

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
    rt.function("WHEEL", [](long long h, long long x, long long y, long long notches) {
        kit::testing::wheel(h, int(x), int(y), int(notches));
        kit::processPending();
    });
    rt.function("PUMP", [] { kit::processPending(); });
    rt.function("LATERKEY", [](long long vk, long long modifiers) {
        kit::testing::pressKeyLater(int(vk), unsigned(modifiers));
    });
    rt.function("TABRECT", [](long long h, long long index) {
        kit::Rect r = kit::tabRect(h, int(index) - 1);
        return xb::Array{xb::Value(static_cast<long long>(r.top)), xb::Value(static_cast<long long>(r.left)),
                         xb::Value(static_cast<long long>(r.bottom)),
                         xb::Value(static_cast<long long>(r.right))};
    });
    rt.function("CHECKED", [](long long h) { return static_cast<long long>(kit::buttonCheck(h)); });
    rt.function("VISIBLE", [](long long h) { return kit::isVisible(h); });
    rt.function("FOCUSED", [] { return static_cast<long long>(kit::focusedWindow()); });
    rt.function("EDITFIELD", [](xb::Value parent, long long top, long long left, long long width,
                                long long height, xb::Text text) {
        xb::Value field = xb::runtime().call("TCONTROL", xb::Args());
        auto* c = dynamic_cast<ui::TControl*>(field.object());
        c->nTop = top;
        c->nLeft = left;
        c->nBottom = top + height - 1;
        c->nRight = left + width - 1;
        c->cCaption = xb::Value(text);
        c->nDlgCode = xb::Value(0LL);
        c->place(parent, "EDIT", kit::ws::Child | kit::ws::Visible | kit::ws::TabStop | kit::ws::Border);
        return field;
    });
    rt.function("RUNMODAL", [](xb::Value w) {
        auto* window = w.isObject() ? dynamic_cast<ui::TWindow*>(w.object()) : nullptr;
        return window ? kit::runModal(window->handle()) : -1;
    });
    rt.function("RUNMODALEND", [](xb::Value w) {
        if (auto* window = w.isObject() ? dynamic_cast<ui::TWindow*>(w.object()) : nullptr)
            kit::endModal(window->handle(), 1);
    });
    rt.function("SCREENSHOT", [](long long h, xb::Text file) { return kit::saveScreenshot(h, file); });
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
