// The table of live windows, the default parent for new controls and the application window.
#pragma once

#include "ui/window.h"

namespace ui {

// Puts the window into the first free slot (or a new one) and answers the slot number (from 1).
std::size_t linkWindow(TWindow& window);
void unlinkWindow(TWindow& window);

void setDefaultWindow(const Value& window);
Value defaultWindow();
// The first window activated without a parent.
kit::Handle applicationWindow();
void setApplicationWindow(kit::Handle h);

// Routes the kit's messages to the windows' HandleEvent; installed once by bindUi.
void installMessageRouting();

} // namespace ui
