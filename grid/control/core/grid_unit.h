#pragma once
// The grid unit's process-wide state, set up once before the first window
// and torn down at exit: OLE for drag and drop, the window hook that keeps
// the focus frame on the edited cell, the grid classes registered for
// component streaming, whether the common controls are new enough for the
// date and time editors, the private clipboard format and two messages.
//
// Start-up and shut-down are counted: only the first start-up and the
// shut-down that matches it do their work.
#include <cstdint>

#include "platform/rtl/strings.h"

class TRevUvarorEvur;

// The registered clipboard format "TRevUvarorEvur Cells" (the binary cell stream).
extern uint16_t GridCellsClipboardFormat;
// The registered message "GridEditDone", posted to a grid's window when an edit ends.
extern uint16_t GridEditDoneMessage;
// The registered message "DTPShiftFocus" of the date editors.
extern uint16_t DateTimePickerShiftFocusMessage;
// True when "comctl32.dll" is version 4.70 or later (True before start-up).
extern bool ComCtlDateEditorsAvailable;
// The grid whose focus frame the hook keeps on its current cell, or none.
extern TRevUvarorEvur* FocusFrameGrid;
// The font name of the grid's mark-up hint windows.
String& GridHintFontName();

void GridUnitStartup();
void GridUnitShutdown();
// Whether the thread window-procedure hook is installed.
bool GridUnitHookInstalled();

// The most significant file-version word of a file's version resource
// (major version in the high 16 bits, minor in the low), or -1.
int32_t GetFileVersion(const String& FileName);
