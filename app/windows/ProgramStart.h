#pragma once
// The program's start: the main window on the display, the message loop until
// it closes. With "--screenshot FILE" the program saves the main window's
// picture as PNG once it has started and drawn everything, then, beside it
// with "_chart" and "_imprint" added to the name, a detached chart window of
// all sections and the imprint dialog, and ends by itself; this also works
// without a display.
#include <string>
#include <vector>

// Runs the program with its command-line arguments (without the program's
// name) and answers its exit code.
int RunVelmora(const std::vector<std::string>& arguments);
