#pragma once
// The chart's error box: a task-modal message box with the error icon, an
// empty caption and no owner window.
#include "platform/rtl/strings.h"

// Shows Text, cut to its first 1023 characters.
void ShowChartError(const String& Text);
