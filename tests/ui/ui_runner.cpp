// Runs one script case of the window classes (see tests/support/script_cases.h), with real input:
// KEY(nVirtualKey, [nModifiers: 1 Shift, 2 Ctrl, 4 Alt]), TYPE(cText) as one burst of keys, as keys
// typed ahead arrive (CR, Tab, Esc and Backspace in it are those keys), COMPOSE(cText) for what a
// dead key makes, CLICK(hWnd, nX, nY, [lDouble]), RCLICK(hWnd, nX, nY) with the right button,
// DRAG(hWnd, nX1, nY1, nX2, nY2) with the left button held, or in steps MOUSEDOWN(hWnd, nX, nY),
// MOUSEHELD(hWnd, nX, nY) and MOUSEUP(hWnd, nX, nY); DROPFILES(hWnd, nX, nY, aFiles) drags files from
// outside the program onto a point and answers whether a window took them; ISGDIOBJECT(h) and ISBITMAP(h)
// tell live pens, brushes, fonts and bitmaps, WINDOWFONT(hWnd) the font a window draws its text with,
// CURSORSHAPE(hWnd) the Windows id of the cursor it shows,
// WHEEL(hWnd, nX, nY, nNotches: negative towards the user), PUMP() to handle what is waiting, and
// SCREENSHOT(hWnd, cFile). LATERKEY(nVirtualKey, [nModifiers]) presses a key once the next loop runs (inside
// a modal dialog). FOCUSED() is the handle that has the focus; EDITFIELD(oWnd, nTop, nLeft, nWidth, nHeight,
// cText) a plain edit control, a TControl over the kit's "EDIT", for the cases that need a field.
// RUNMODAL(oWnd) and RUNMODALEND(oWnd) go around the kit's modal loop. A message box fails the case unless
// BOXANSWER(nButton, [nMilliseconds]) queued its answer, given after the box has stood that long
// with the loops running (an answer of 0 lets the box really show); LASTBOX() is {cText, cTitle,
// nType} of the last box. ISWINDOW(hWnd) and ISVISIBLE(hWnd) ask the kit; LISTITEMS(hWnd) is
// {aItems, nSelected} of a list box; CHILDREN(hWnd) is {hWnd, cText} of each direct child, in
// creation order. The error report dialog of the shell is bound too.
// VISIBLE(hWnd) is whether a window shows (as ISVISIBLE), ENABLED(hWnd) whether it takes input
// (a disabled parent disables it too), CHECKED(hWnd) a button's check, and
// TABRECT(hWnd, nTab) a tab's {top, left, bottom, right} in its bar. LATER(bBlock, nMs) runs a
// block inside whatever loop runs then; ACTIVEWINDOW() and SCREENRECT(hWnd) (a window's rectangle
// on the screen) tell where a pop-up stands; PARENTWINDOW(hWnd) is a window's parent (or owner).
// Menus: MENUBAR(hWnd) and MENUWINDOW() give the menu windows (a window's bar, the pop-up shown
// last), MENUITEMRECT(hMenuWnd, nPos) an item's {top, left, bottom, right} from position 0,
// CLICKITEM(hMenuWnd, nPos) clicks its middle, MENUKEY(nVirtualKey, [nModifiers]) presses a key in
// the open menu, and ONMENU(bBlock) runs the block with the menu window when the next pop-up shows
// (for pop-ups that wait, such as TMenu:Activate). PIXEL(hWnd, nX, nY) reads what a window shows.
// SHOWN(hWnd, nX, nY) reads the same on the screen, the window's children included.
// HEAPLEVEL() frees what only cycles hold and answers how many script containers (arrays, objects,
// blocks) are alive: the memory level that open-and-close cycles must leave as they found it.
// LIVEHANDLES() is {handles the kit keeps, Qt's widgets alive}; RESIDENTKB() the process's
// resident memory in KiB.
// MEMDC(nWidth, nHeight) is a white context off screen, DCPIXEL(hDC, nX, nY) reads it, DELDC(hDC) ends it.
// TEXTFITS(hWnd) is whether a window's text, in its font, is no wider than its client area;
// TEXTWIDTH(hFont, cText) the width of a text in a font. ZOOMED(hWnd) is whether a window is
// maximised; SCROLLBARS(hWnd) whether it shows its own {horizontal, vertical} scroll bars.
// QUITS(bBlock) runs the block and answers the exit status it ended the program with, NIL when
// it returned. OPENED() lists the addresses given to the desktop to open (nothing is launched).
// Printing: DIALOGANSWER(xPrinter, [nOrientation], [nCopies]) answers the next print or page
// set-up dialog (.F. cancels, a name chooses that printer, NIL keeps the choice), and a dialog
// nobody answered fails the case; LASTDIALOG() is the title of the last one. PREVIEWWINDOW() is
// the open preview, PREVIEWPAGE(h) the page it shows and PREVIEWZOOM(h) its zoom.
// File pickers: FILEANSWER(cPath | .F., [nFilter]) answers the next one (.F. cancels; the filter,
// from 1, is the one in force, 1 by default), and one nobody answered fails the case;
// LASTFILEDIALOG() is {cTitle, cStart, aFilters, lSave} of the last one.
// Cameras: TESTCAMERAS({{cName, cVersion, nWidth, nHeight, anColours}, ...}) puts test cameras after
// the machine's own, each showing whole frames of its colours in turn ({} takes them away);
// FILEPIXEL(cFile, nX, nY) is {nColour, nWidth, nHeight} of a picture file, NIL when it is none.
// The data layer, the output classes, the forms, the lists, the documents, the stored reports and the shell
// are bound as the program binds them.
#include "../support/script_cases.h"
#include "data/bind.h"
#include "documents/documents.h"
#include "forms/forms.h"
#include "lists/lists.h"
#include "output/output.h"
#include "payroll/payroll.h"
#include "platform/host/path.h"
#include "platform/kit/bitmaps.h"
#include "platform/kit/control_contents.h"
#include "platform/kit/device_context.h"
#include "platform/kit/fonts.h"
#include "platform/kit/image_files.h"
#include "platform/kit/list_controls.h"
#include "platform/kit/list_items.h"
#include "platform/kit/menu.h"
#include "platform/kit/message_box.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/messages.h"
#include "platform/kit/pickers.h"
#include "platform/kit/printing.h"
#include "platform/kit/scroll_bars.h"
#include "platform/kit/system.h"
#include "platform/kit/testing/camera.h"
#include "platform/kit/testing/handles.h"
#include "platform/kit/testing/input.h"
#include "platform/kit/window.h"
#include "platform/sql/bind.h"
#include "platform/xbase/array.h"
#include "platform/xbase/heap.h"
#include "reports/reports.h"
#include "services/services.h"
#include "shell/start_up.h"
#include "ui/control.h"
#include "ui/ui.h"
#include "ui/window.h"

#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

struct Answer {
    int button;
    long long waitMs;
};
std::deque<Answer> answers;
xb::Array lastBox;

std::deque<xb::Array> dialogAnswers;
xb::Text lastDialog;
std::deque<xb::Array> fileAnswers;
xb::Array lastFileDialog;

std::deque<xb::Value> menuBlocks;
xb::Array opened;

xb::Array rectArray(const kit::Rect& r) {
    return xb::Array{xb::Value(r.top), xb::Value(r.left), xb::Value(r.bottom), xb::Value(r.right)};
}

void bindTesting(xb::Runtime& rt) {
    sql::bindSql(rt);
    data::bindData(rt);
    ui::bindUi(rt);
    output::bindOutput(rt);
    forms::bindForms(rt);
    lists::bindLists(rt);
    documents::bindDocuments(rt);
    reports::bindReports(rt);
    payroll::bindPayroll(rt);
    services::bindServices(rt);
    shell::bindShell(rt);
    rt.function("QUITS", [](xb::Value block) -> xb::Value {
        std::vector<xb::Value> none;
        try {
            if (block.isBlock()) block.block()(xb::Args(none));
        } catch (const xb::Quit& quit) {
            return xb::Value(static_cast<long long>(quit.exitCode()));
        }
        return xb::Value();
    });
    kit::setAddressOpener([](const xb::Text& address) {
        opened.append(xb::Value(address));
        return true;
    });
    rt.function("OPENED", [] { return xb::Value(opened); });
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
    rt.function("CLOSEBOX", [](long long h) {
        kit::testing::closeBox(h);
        kit::processPending();
    });
    rt.function("DRAG", [](long long h, long long x1, long long y1, long long x2, long long y2) {
        kit::testing::drag(h, int(x1), int(y1), int(x2), int(y2));
    });
    rt.function("MOUSEDOWN", [](long long h, long long x, long long y) {
        kit::testing::pressButton(h, int(x), int(y));
        kit::processPending();
    });
    rt.function("MOUSEHELD", [](long long h, long long x, long long y) {
        kit::testing::moveHeld(h, int(x), int(y));
        kit::processPending();
    });
    rt.function("MOUSEUP", [](long long h, long long x, long long y) {
        kit::testing::releaseButton(h, int(x), int(y));
        kit::processPending();
    });
    rt.function("DROPFILES", [](long long h, long long x, long long y, xb::Value files) {
        std::vector<std::string> paths;
        if (files.isArray())
            for (std::size_t i = 0; i < files.array().size(); ++i)
                if (files.array()[i].isText())
                    paths.push_back(
                        std::filesystem::absolute(host::resolve(files.array()[i].text().view())).string());
        const bool taken = kit::testing::dropFiles(h, int(x), int(y), paths);
        kit::processPending();
        return taken;
    });
    // Whether a handle is a live pen, brush or font, or a live bitmap.
    rt.function("ISGDIOBJECT", [](long long h) { return kit::isGdiObject(h); });
    rt.function("WINDOWFONT", [](long long h) { return static_cast<long long>(kit::windowFont(h)); });
    rt.function("CURSORSHAPE", [](long long h) { return static_cast<long long>(kit::cursorShape(h)); });
    rt.function("ISBITMAP", [](long long h) { return kit::isBitmap(h); });
    rt.function("RCLICK", [](long long h, long long x, long long y) {
        kit::testing::rightClick(h, int(x), int(y));
        kit::processPending();
    });
    rt.function("WHEEL", [](long long h, long long x, long long y, long long notches) {
        kit::testing::wheel(h, int(x), int(y), int(notches));
        kit::processPending();
    });
    rt.function("PUMP", [] { kit::processPending(); });
    rt.function("BEEPS", [] { return static_cast<long long>(kit::beepCount()); });
    rt.function("LATERKEY", [](long long vk, long long modifiers) {
        kit::testing::pressKeyLater(int(vk), unsigned(modifiers));
    });
    rt.function("TABRECT", [](long long h, long long index) {
        kit::Rect r = kit::tabRect(h, int(index) - 1);
        return xb::Array{xb::Value(static_cast<long long>(r.top)), xb::Value(static_cast<long long>(r.left)),
                         xb::Value(static_cast<long long>(r.bottom)),
                         xb::Value(static_cast<long long>(r.right))};
    });
    rt.function("LISTITEMRECT", [](long long h, long long index) {
        kit::Rect r = kit::listItemRect(h, int(index) - 1);
        return xb::Array{xb::Value(static_cast<long long>(r.top)), xb::Value(static_cast<long long>(r.left)),
                         xb::Value(static_cast<long long>(r.bottom)),
                         xb::Value(static_cast<long long>(r.right))};
    });
    rt.function("CHECKED", [](long long h) { return static_cast<long long>(kit::buttonCheck(h)); });
    rt.function("VISIBLE", [](long long h) { return kit::isVisible(h); });
    rt.function("ENABLED", [](long long h) { return kit::isEnabled(h); });
    rt.function("CAPTIONBUTTONS", [](long long h) {
        const kit::CaptionButtons b = kit::captionButtons(h);
        return xb::Array{xb::Value(b.minimize), xb::Value(b.maximize), xb::Value(b.close)};
    });
    rt.function("LATER", [](xb::Value block, long long ms) {
        kit::testing::runLater(int(ms), [block] {
            std::vector<xb::Value> none;
            try {
                if (block.isBlock()) block.block()(xb::Args(none));
            } catch (...) {
                ++cases::failures;
                std::fprintf(stderr, "FAIL: the LATER block broke off\n");
            }
        });
    });
    rt.function("ACTIVEWINDOW", [] { return static_cast<long long>(kit::activeWindow()); });
    rt.function("PARENTWINDOW", [](long long h) { return static_cast<long long>(kit::parentOf(h)); });
    rt.function("SCREENRECT", [](long long h) {
        kit::Rect r = kit::windowRect(h);
        if (kit::windowStyle(h) & kit::ws::Child) {
            kit::Point p = kit::clientToScreen(kit::parentOf(h), {r.left, r.top});
            r = kit::Rect{p.y, p.x, p.y + r.height(), p.x + r.width()};
        }
        return xb::Array{xb::Value(static_cast<long long>(r.top)), xb::Value(static_cast<long long>(r.left)),
                         xb::Value(static_cast<long long>(r.bottom)),
                         xb::Value(static_cast<long long>(r.right))};
    });
    // The window's client area on the screen: { top, left, bottom, right }.
    rt.function("CLIENTAREA", [](long long h) {
        kit::Rect c = kit::clientRect(h);
        kit::Point p = kit::clientToScreen(h, {0, 0});
        return xb::Array{xb::Value(static_cast<long long>(p.y)), xb::Value(static_cast<long long>(p.x)),
                         xb::Value(static_cast<long long>(p.y + c.height())),
                         xb::Value(static_cast<long long>(p.x + c.width()))};
    });
    rt.function("FOCUSED", [] { return static_cast<long long>(kit::focusedWindow()); });
    rt.function("WINDOWTEXT", [](long long h) { return kit::windowText(h); });
    rt.function("CHILDREN", [](long long h) {
        xb::Array children;
        for (kit::Handle c : kit::childrenOf(h))
            children.append(
                xb::Value(xb::Array{xb::Value(static_cast<long long>(c)), xb::Value(kit::windowText(c))}));
        return xb::Value(children);
    });
    rt.function("EDITFIELD", [](xb::Value parent, long long top, long long left, long long width,
                                long long height, xb::Text text) {
        xb::Value field = xb::runtime().call("TCONTROL", xb::Args());
        auto* c = dynamic_cast<ui::TControl*>(field.object());
        c->setBounds(top, left, width, height);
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
    // A screenshot named without a folder goes to the folder that BRIVANT_SCREENSHOTS names, so
    // that the cases' own folder stays clean.
    rt.function("SCREENSHOT", [](long long h, xb::Text file) {
        const char* folder = std::getenv("BRIVANT_SCREENSHOTS");
        if (folder && *folder && file.find('/') == xb::Text::npos && file.find('\\') == xb::Text::npos) {
            host::makeFolder(folder);
            file = xb::Text(std::string(folder) + "/") + file;
        }
        return kit::saveScreenshot(h, file);
    });
    rt.function("MENUBAR", [](long long h) { return static_cast<long long>(kit::menuBarWindow(h)); });
    rt.function("MENUWINDOW", [] { return static_cast<long long>(kit::openMenuWindow()); });
    // The items of the menu a menu window shows: {text, checked} each, a separator as {"", .F.}.
    rt.function("MENUTEXTS", [](long long h) {
        xb::Array out;
        const kit::Menu menu = kit::menuOfMenuWindow(h);
        for (int i = 0; i < kit::menuItemCount(menu); ++i) {
            const unsigned flags = kit::menuState(menu, unsigned(i), kit::mf::ByPosition);
            out.append(xb::Value(xb::Array{xb::Value(kit::menuString(menu, unsigned(i), kit::mf::ByPosition)),
                                           xb::Value((flags & kit::mf::Checked) != 0)}));
        }
        return xb::Value(out);
    });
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
    rt.function("SHOWN", [](long long h, long long x, long long y) {
        return static_cast<long long>(kit::testing::shownPixel(h, int(x), int(y)));
    });
    rt.function("MEMDC", [](long long width, long long height) {
        kit::Dc dc = kit::createMemoryDC(int(width), int(height));
        kit::fillRect(dc, kit::Rect{0, 0, int(height), int(width)}, 0xFFFFFF);
        return static_cast<long long>(dc);
    });
    rt.function("DCPIXEL", [](long long dc, long long x, long long y) {
        return static_cast<long long>(kit::getPixel(dc, int(x), int(y)));
    });
    rt.function("TEXTFITS", [](long long h) {
        const int wide = kit::textWidth(kit::windowFont(h), kit::windowText(h));
        return kit::isWindow(h) && wide > 0 && wide <= kit::clientRect(h).width();
    });
    rt.function("TEXTWIDTH", [](long long font, xb::Text text) {
        return static_cast<long long>(kit::textWidth(font, text));
    });
    rt.function("DELDC", [](long long dc) { kit::deleteDC(dc); });
    rt.function("ZOOMED", [](long long h) { return kit::isZoomed(h); });
    rt.function("SCROLLBARS", [](long long h) {
        return xb::Array{xb::Value(kit::hasScrollBar(h, kit::sb::Horz)),
                         xb::Value(kit::hasScrollBar(h, kit::sb::Vert))};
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
    rt.function("BOXANSWER", [](long long button, long long waitMs) {
        answers.push_back(Answer{int(button), waitMs});
    });
    rt.function("DIALOGANSWER", [](xb::Value printer, xb::Value orientation, xb::Value copies) {
        dialogAnswers.push_back(xb::Array{printer, orientation, copies});
    });
    rt.function("LASTDIALOG", [] { return lastDialog; });
    rt.function("FILEANSWER", [](xb::Value path, xb::Value filter) {
        fileAnswers.push_back(xb::Array{path, filter});
    });
    rt.function("LASTFILEDIALOG", [] { return xb::Value(lastFileDialog); });
    kit::setFileDialogAnswerer([](const xb::Text& title, const xb::Text& start,
                                  const std::vector<xb::Text>& filters,
                                  bool save) -> std::optional<kit::FileChoice> {
        xb::Array shown;
        for (const xb::Text& f : filters)
            shown.append(xb::Value(f));
        lastFileDialog = xb::Array{xb::Value(title), xb::Value(start), xb::Value(shown), xb::Value(save)};
        if (fileAnswers.empty()) {
            ++cases::failures;
            std::fprintf(stderr, "FAIL: a file picker nobody expected: %s\n", title.toUtf8().c_str());
            return kit::FileChoice{};
        }
        xb::Array a = fileAnswers.front();
        fileAnswers.pop_front();
        if (!a[0].isText()) return kit::FileChoice{};
        return kit::FileChoice{a[0].text(), a[1].isNumber() ? int(a[1].number()) : 1};
    });
    rt.function("PREVIEWWINDOW", [] { return static_cast<long long>(kit::lastPreview()); });
    rt.function("PREVIEWPAGE", [](long long h) { return static_cast<long long>(kit::previewPage(h)); });
    rt.function("PREVIEWZOOM", [](long long h) { return static_cast<long long>(kit::previewZoom(h)); });
    kit::setPrintDialogAnswerer([](const xb::Text& title, kit::PrinterSetup& setup) -> std::optional<bool> {
        lastDialog = title;
        if (dialogAnswers.empty()) {
            ++cases::failures;
            std::fprintf(stderr, "FAIL: a dialog nobody expected: %s\n", title.toUtf8().c_str());
            return false;
        }
        xb::Array a = dialogAnswers.front();
        dialogAnswers.pop_front();
        if (a[0].isLogical() && !a[0].logical()) return false;
        if (a[0].isText()) setup.name = a[0].text();
        if (a[1].isNumber()) setup.orientation = int(a[1].number());
        if (a[2].isNumber()) setup.copies = int(a[2].number());
        return true;
    });
    rt.function("ISWINDOW", [](long long h) { return kit::isWindow(h); });
    rt.function("ISVISIBLE", [](long long h) { return kit::isVisible(h); });
    rt.function("LISTITEMS", [](long long h) {
        xb::Array items;
        for (int i = 0; i < kit::listItemCount(h); ++i)
            items.append(xb::Value(kit::listItemText(h, i)));
        return xb::Value(
            xb::Array{xb::Value(items), xb::Value(static_cast<long long>(kit::selectedListItem(h) + 1))});
    });
    rt.function("LASTBOX", [] { return xb::Value(lastBox); });
    rt.function("TESTCAMERAS", [](xb::Value list) {
        std::vector<kit::testing::TestCamera> cameras;
        if (list.isArray())
            for (std::size_t i = 1; i <= list.array().size(); ++i) {
                xb::Value c = list.array().at1(i);
                if (!c.isArray()) continue;
                const xb::Array& row = c.array();
                kit::testing::TestCamera camera;
                camera.name = row.at1(1).isText() ? row.at1(1).text() : xb::Text();
                camera.version = row.at1(2).isText() ? row.at1(2).text() : xb::Text();
                if (row.at1(3).isNumber()) camera.width = static_cast<int>(row.at1(3).integer());
                if (row.at1(4).isNumber()) camera.height = static_cast<int>(row.at1(4).integer());
                if (row.at1(5).isArray())
                    for (std::size_t k = 1; k <= row.at1(5).array().size(); ++k)
                        camera.frames.push_back(
                            static_cast<kit::Colour>(row.at1(5).array().at1(k).integer()));
                cameras.push_back(std::move(camera));
            }
        kit::testing::setTestCameras(std::move(cameras));
    });
    // The colour of a picture file at a point, as the kit's image reader (FreeImage) has it.
    rt.function("FILEPIXEL", [](xb::Text file, long long x, long long y) -> xb::Value {
        kit::Bitmap b = kit::readImageFile(xb::Text(host::resolve(file.view())));
        if (!b) return xb::Value();
        const kit::Point size = kit::bitmapSize(b);
        xb::Value out(xb::Array{xb::Value(static_cast<long long>(kit::bitmapPixel(b, int(x), int(y)))),
                                xb::Value(static_cast<long long>(size.x)),
                                xb::Value(static_cast<long long>(size.y))});
        kit::deleteBitmap(b);
        return out;
    });
    rt.function("HEAPLEVEL", [] {
        // A broken cycle may let go of what it held only then: collected until nothing more goes.
        while (xb::Collector::collect() > 0) {
        }
        return static_cast<long long>(xb::Collector::trackedCount());
    });
    rt.function("CONTAINERSALIVE", [] { return static_cast<long long>(xb::Collector::trackedCount()); });
    rt.function("LIVEHANDLES", [] {
        return xb::Value(xb::Array{xb::Value(static_cast<long long>(kit::testing::liveHandles())),
                                   xb::Value(static_cast<long long>(kit::testing::liveWidgets()))});
    });
    rt.function("RESIDENTKB", [] {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmRSS:", 0) == 0) return std::atoll(line.c_str() + 6);
        return 0LL;
    });
    kit::setBoxAnswerer([](const xb::Text& text, const xb::Text& title, unsigned type) -> std::optional<int> {
        lastBox = xb::Array{xb::Value(text), xb::Value(title), xb::Value(static_cast<long long>(type))};
        if (answers.empty()) {
            ++cases::failures;
            std::fprintf(stderr, "FAIL: a box nobody expected: %s: %s\n", title.toUtf8().c_str(),
                         text.toUtf8().c_str());
            return 2;
        }
        Answer a = answers.front();
        answers.pop_front();
        // The box stands for a while: what the loops deliver meanwhile (timers) comes round.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(a.waitMs);
        while (std::chrono::steady_clock::now() < until) {
            kit::processPending();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (a.button == 0) return std::nullopt; // shown for real, to be looked at
        return a.button;
    });
}

} // namespace

int main(int argc, char** argv) {
    // The cases' outside readers start "python3" by name: the one the build found with our readers,
    // from a folder that holds nothing else.
    if (std::filesystem::exists(std::filesystem::path(TEST_PYTHON_FOLDER) / "python3")) {
        const char* path = std::getenv("PATH");
        const std::string first = std::string(TEST_PYTHON_FOLDER) + (path ? ":" + std::string(path) : "");
        setenv("PATH", first.c_str(), 1);
    }
    return cases::runCase(argc, argv, &bindTesting);
}
