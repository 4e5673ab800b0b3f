#pragma once
// The chart's hand cursor, shown over clickable chart parts: screen cursor
// 2020, loaded from the cursor resource "ZAD_CURSOR_HAND".
#include "platform/ui/components/control.h"

inline constexpr TCursor crZadHand = 2020;

// Registers the cursor with the screen, and removes it again.
void LoadChartHandCursor();
void RemoveChartHandCursor();
