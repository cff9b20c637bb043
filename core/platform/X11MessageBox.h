#pragma once

#include <string>

namespace TarnLib {

// Shows a modal information box with the text and an OK button, transient for the X11 window
// `parent` (0 for none), and returns when the user closes it; returns at once without a display.
void showX11MessageBox(unsigned long parent, const std::string& title, const std::string& text);

} // namespace TarnLib
