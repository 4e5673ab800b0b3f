#include "chart/utils/hand_cursor.h"

#include "platform/ui/cursors.h"
#include "platform/ui/screen.h"

void LoadChartHandCursor() { Screen()->SetCursors(crZadHand, LoadCursor(nullptr, u"ZAD_CURSOR_HAND")); }

void RemoveChartHandCursor() { Screen()->SetCursors(crZadHand, 0); }
