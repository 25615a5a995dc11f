// Messages and loops. Qt events reach one handler as Windows-numbered messages; an answer of
// nullopt (NIL to a script) means "do what the widget does by default". Posted messages wait in our
// own queue, which every loop drains. Loops are ours too: the application loop, a modal loop per
// dialog, and a pass over pending events for long scripts.
//
// An exception thrown by the handler never unwinds through Qt: the kit catches it, ends the
// innermost of our loops, and throws it again from there, back in the code that started the loop.
// Until then no other message is delivered.
#pragma once

#include "platform/kit/kit.h"

#include <functional>
#include <optional>

namespace kit {

using MessageHandler = std::function<std::optional<std::int64_t>(Handle, unsigned message,
                                                                 std::uint64_t wParam, std::int64_t lParam)>;
void setMessageHandler(MessageHandler handler);
// Called when a loop of ours has handled all that was waiting and is about to wait for more.
void setIdleHandler(std::function<void()> handler);

// Calls the handler now, as an event would, and returns its answer. A key or character message
// that the handler leaves to the default really edits the widget.
std::optional<std::int64_t> sendMessage(Handle h, unsigned message, std::uint64_t wParam = 0,
                                        std::int64_t lParam = 0);
// Queues the message; it is delivered, as sendMessage would, by the next loop that runs.
void postMessage(Handle h, unsigned message, std::uint64_t wParam = 0, std::int64_t lParam = 0);

// The application loop: runs until postQuit. Answers the quit code.
int runMessageLoop();
// A modal loop for a window: shows it, disables the others, and runs until endModal or until the
// window is destroyed. Answers the result given to endModal (or `whenDestroyed`).
int runModal(Handle h, int whenDestroyed = 2);
void endModal(Handle h, int result);
void postQuit(int code);
// How many of our loops are running now (0 outside any).
int loopDepth();
// Handles the events and messages waiting now, without blocking.
void processPending();
// A loop of its own that runs while `waiting` answers true (asked after every pass and a few
// times a second), or until the program quits: a step that waits for the user's answer while
// every window goes on working. False when it ended on a quit.
bool runWhile(const std::function<bool()>& waiting);

// Timers send WM_TIMER with their id to the window, also under a modal loop. A timer of handle 0
// belongs to no window: its WM_TIMER goes to the handler with handle 0.
bool setTimer(Handle h, int id, int milliseconds);
void killTimer(Handle h, int id);

// The state of a key now, as the keyboard has it: held or not (Shift, Ctrl, Alt and the toggles).
bool keyHeld(int virtualKey);

} // namespace kit
