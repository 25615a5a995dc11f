// Real input for tests: key presses and mouse clicks that travel through Qt's event delivery as the
// user's would, to the widget that has the focus or to a window's point.
#pragma once

#include "platform/kit/kit.h"

#include <functional>
#include <vector>

namespace kit::testing {

enum Modifier : unsigned { None = 0, Shift = 1, Control = 2, Alt = 4 };

// A key by its virtual-key code, pressed and released on the focused widget (or on `h`).
void pressKey(int virtualKey, unsigned modifiers = None, Handle h = 0);
// The same, a tenth of a second later, from whatever loop then runs (a modal dialog's, say).
void pressKeyLater(int virtualKey, unsigned modifiers = None);
// Types text (Windows-1252) as key presses, character by character, on the focused widget, with
// nothing handled between them, as keys typed ahead arrive: CR, Tab, Esc and Backspace are those
// keys.
void typeText(const xb::Text& text, Handle h = 0);
// Composes a character the way a dead key does (an input-method commit), e.g. "á".
void composeText(const xb::Text& text, Handle h = 0);
// The windows that run a modal loop now, outermost first, and Qt's own modal dialog when one shows
// (closed by rejecting it: closeQtDialog).
std::vector<Handle> modalWindows();
bool closeQtDialog();
// Lets loops run again after a quit was posted.
void forgetQuit();
// A click (or double click) of the left button at a point of the window's client area.
void click(Handle h, int x, int y, bool twice = false);
// Presses the left button at one point, moves to another and releases it there.
void drag(Handle h, int x1, int y1, int x2, int y2);
void rightClick(Handle h, int x, int y);
// The three steps of a drag, each alone: the left button pressed at a point, the mouse moved to
// another with the button held, and the button released. As the window system does, a window that
// holds the mouse (captureMouse) gets the moves and the release, here and in `drag`.
void pressButton(Handle h, int x, int y);
void moveHeld(Handle h, int x, int y);
void releaseButton(Handle h, int x, int y);
// Drags files (Linux paths) from outside the program onto a point of the window's client area and
// drops them there, as a file manager would: the widget under the point that takes drops is offered
// them first. True when a window accepted the drop.
bool dropFiles(Handle h, int x, int y, const std::vector<std::string>& paths);
// Runs the action after the milliseconds given, inside whatever loop is running then.
void runLater(int milliseconds, std::function<void()> action);
// Rolls the mouse wheel over a point of the window: notches away from the user when positive,
// towards the user when negative.
void wheel(Handle h, int x, int y, int notches);
// Closes the top-level window that holds `h` as its close box would: Qt's close request, which
// the window's handler may refuse.
void closeBox(Handle h);
// The colour a window shows at a point of its client area, its children's drawing included, as
// a screenshot would have it; 0xFFFFFFFF outside it.
Colour shownPixel(Handle h, int x, int y);

} // namespace kit::testing
