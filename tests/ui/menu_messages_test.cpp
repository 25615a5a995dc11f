// The messages a menu sends its owner, in order, with real clicks and keys: what scripts cannot
// see from the menu classes (the owner-draw protocol and the end of the menu).
#include "platform/kit/menu.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/messages.h"
#include "platform/kit/testing/input.h"
#include "platform/kit/window.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace kit;

// One message as it arrived. The owner-draw fields are copied out while the message is handled,
// because the structure behind lParam cannot be looked up afterwards; for other messages they stay
// 0.
struct Seen {
    unsigned message;
    std::uint64_t wParam;
    std::int64_t lParam;
    int action = 0; // of WM_DRAWITEM
    int state = 0;
    int itemData = 0;
    Rect item;
};

// Each test drives a real window and reads `seen`, which the handler fills in order of arrival.
// Tests clear it before the step they want to look at.
class MenuMessages : public ::testing::Test {
protected:
    void SetUp() override {
        start();
        setMessageHandler(
            [this](Handle h, unsigned m, std::uint64_t w, std::int64_t l) -> std::optional<std::int64_t> {
                // While createWindow runs, `window` is still 0, so messages that name the new
                // window are not recorded.
                if (h != window) return std::nullopt;
                switch (m) {
                case wm::InitMenuPopup:
                case wm::MenuSelect:
                case wm::Command:
                case wm::MenuChar:
                    // Recorded but not answered: nullopt leaves the kit to do what it does by
                    // itself, which the unknown letter's test relies on.
                    seen.push_back(Seen{m, w, l});
                    return std::nullopt;
                case wm::MeasureItem:
                    if (MeasureItemData* d = measureItemData(l)) {
                        // The height of 20 is what the opening test later expects of each drawn
                        // item.
                        d->itemWidth = 80;
                        d->itemHeight = 20;
                        seen.push_back(Seen{m, w, l, 0, 0, int(d->itemData)});
                    }
                    return 1;
                case wm::DrawItem:
                    if (DrawItemData* d = drawItemData(l)) {
                        fillRect(d->dc, d->item, (d->itemState & 1) ? 0xFF0000 : 0x00FF00);
                        seen.push_back(Seen{m, w, l, d->itemAction, d->itemState, int(d->itemData), d->item});
                    }
                    return 1;
                default:
                    return std::nullopt;
                }
            });
        // Rect takes top, left, bottom, right: this window is 400 wide and 300 high.
        window = createWindow(
            WindowRequest{"TEST", "Menús", ws::OverlappedWindow, 0, Rect{10, 10, 310, 410}, 0, 0});
        bar = createMenu();
        popup = createPopupMenu();
        // Ids 101 to 103 carry item data 1 to 3, so the item at position i is known by i + 1. The
        // texts are empty, so no letter can match an item.
        appendMenu(popup, mf::OwnerDraw, 101, {}, 1);
        appendMenu(popup, mf::OwnerDraw | mf::Grayed, 102, {}, 2);
        appendMenu(popup, mf::OwnerDraw, 103, {}, 3);
        appendMenu(bar, mf::Popup, popup, "&Fichero");
        setMenu(window, bar);
        showWindow(window, sw::Normal);
        setFocus(window);
        processPending();
        // Creating and showing the window may send messages too; each test starts from an empty
        // record.
        seen.clear();
    }
    void TearDown() override {
        // A test may end with its menu still open, as the unknown letter's does, so it is closed
        // before its window goes.
        endMenu();
        destroyWindow(window);
        destroyMenu(bar);
        // The handler holds `this`, so it must be taken away before the fixture is destroyed; what
        // is still waiting is then handled without it.
        setMessageHandler(nullptr);
        processPending();
    }

    // ASSERT_GT leaves only this helper: with an empty rectangle nothing is clicked, the failure
    // is recorded and the calling test goes on.
    void clickItem(Handle menuWindow, int position) {
        Rect r = menuItemRect(menuWindow, position);
        ASSERT_GT(r.width(), 0);
        kit::testing::click(menuWindow, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        processPending();
    }
    // Returns copies, so a result stays valid after `seen` is cleared.
    std::vector<Seen> only(unsigned message) const {
        std::vector<Seen> out;
        for (const Seen& s : seen)
            if (s.message == message) out.push_back(s);
        return out;
    }

    Handle window = 0;
    Menu bar = 0, popup = 0;
    std::vector<Seen> seen;
};

TEST_F(MenuMessages, OpeningMeasuresOnceAndDrawsBeforeShowing) {
    clickItem(menuBarWindow(window), 0);
    Handle shown = openMenuWindow();
    ASSERT_NE(shown, 0);
    ASSERT_FALSE(seen.empty());
    // The bar item's selection, then WM_INITMENUPOPUP for the pop-up, then its items.
    auto init = only(wm::InitMenuPopup);
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(Menu(init[0].wParam), popup);
    auto measures = only(wm::MeasureItem);
    ASSERT_EQ(measures.size(), 3u);
    auto draws = only(wm::DrawItem);
    ASSERT_EQ(draws.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Action 1 is a whole drawing of the item; a change of selection comes as action 2.
        EXPECT_EQ(draws[std::size_t(i)].action, 1);
        EXPECT_EQ(draws[std::size_t(i)].itemData, i + 1);
        // What the owner drew on is the item's place in the menu window, which is on show.
        Rect place = menuItemRect(shown, i);
        EXPECT_EQ(draws[std::size_t(i)].item.top, place.top);
        EXPECT_EQ(draws[std::size_t(i)].item.bottom - draws[std::size_t(i)].item.top, 20);
    }
    EXPECT_EQ(draws[1].state & 2, 2) << "the greyed item is drawn greyed";
    // The structures are gone once their messages are handled.
    EXPECT_EQ(measureItemData(measures[0].lParam), nullptr);
    EXPECT_EQ(drawItemData(draws[0].lParam), nullptr);

    // Opening it again measures nothing more.
    endMenu();
    seen.clear();
    clickItem(menuBarWindow(window), 0);
    EXPECT_TRUE(only(wm::MeasureItem).empty());
    // The items are drawn anew at each opening, with the sizes measured the first time.
    EXPECT_EQ(only(wm::DrawItem).size(), 3u);
}

TEST_F(MenuMessages, SelectionRedrawsTwoItemsAndTheChoiceComesLast) {
    clickItem(menuBarWindow(window), 0);
    Handle shown = openMenuWindow();
    // The first Down selects item 101. Its messages are cleared, so that what follows shows only
    // the move from 101 to 102.
    kit::testing::pressKey(vk::Down, 0, shown);
    processPending();
    seen.clear();
    kit::testing::pressKey(vk::Down, 0, shown); // onto the greyed item
    processPending();
    auto draws = only(wm::DrawItem);
    ASSERT_EQ(draws.size(), 2u);
    // The item that loses the selection is drawn first, with state bit 1 off, then the one that
    // gains it.
    EXPECT_EQ(draws[0].itemData, 1);
    EXPECT_EQ(draws[0].action, 2);
    EXPECT_EQ(draws[0].state & 1, 0);
    EXPECT_EQ(draws[1].itemData, 2);
    EXPECT_EQ(draws[1].state & 1, 1) << "a greyed item can be selected, not chosen";
    auto selects = only(wm::MenuSelect);
    ASSERT_EQ(selects.size(), 1u);
    EXPECT_EQ(lowWord(std::int64_t(selects[0].wParam)), 102);
    EXPECT_EQ(Menu(selects[0].lParam), popup);

    seen.clear();
    kit::testing::pressKey(vk::Return, 0, shown);
    processPending();
    EXPECT_TRUE(only(wm::Command).empty()) << "Enter on the greyed item does nothing";
    // The menu must have stayed open after Enter for this Down to reach 103.
    kit::testing::pressKey(vk::Down, 0, shown);
    kit::testing::pressKey(vk::Return, 0, shown);
    processPending();
    EXPECT_EQ(openMenuWindow(), 0);
    // The menu says it closed (flags 0xFFFF, no menu) before the command arrives.
    std::size_t closed = seen.size(), command = seen.size();
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // The high word is read as signed, so 0xFFFF compares as -1. `closed` keeps the first
        // match.
        if (seen[i].message == wm::MenuSelect && highWord(std::int64_t(seen[i].wParam)) == -1 &&
            seen[i].lParam == 0)
            closed = std::min(closed, i);
        if (seen[i].message == wm::Command) command = i;
    }
    ASSERT_LT(command, seen.size());
    EXPECT_LT(closed, command);
    EXPECT_EQ(lowWord(std::int64_t(seen[command].wParam)), 103);
}

TEST_F(MenuMessages, AnUnknownLetterAsksTheOwnerWhatToDo) {
    clickItem(menuBarWindow(window), 0);
    Handle shown = openMenuWindow();
    seen.clear();
    kit::testing::pressKey('Q', 0, shown);
    processPending();
    auto asked = only(wm::MenuChar);
    ASSERT_EQ(asked.size(), 1u);
    // Pressed without Shift, the Q key arrives as the character 'q', not as the key's code 'Q'.
    EXPECT_EQ(lowWord(std::int64_t(asked[0].wParam)), 'q');
    EXPECT_EQ(highWord(std::int64_t(asked[0].wParam)) & mf::Popup, int(mf::Popup));
    EXPECT_EQ(Menu(asked[0].lParam), popup);
    EXPECT_NE(openMenuWindow(), 0) << "an unanswered letter leaves the menu open";
}

} // namespace
