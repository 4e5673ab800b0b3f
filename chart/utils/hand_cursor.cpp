/*
 * Fills the screen's cursor slot crZadHand from the resource, or sets the slot to 0.
 */
#include "chart/utils/hand_cursor.h"

#include "platform/ui/components/screen.h"
#include "platform/ui/windowing/cursors.h"

void LoadChartHandCursor() { Screen()->SetCursors(crZadHand, LoadCursor(nullptr, u"ZAD_CURSOR_HAND")); }

void RemoveChartHandCursor() { Screen()->SetCursors(crZadHand, 0); }
