#include "chart/series/chart_error_box.h"

#include "platform/ui/windowing/message_box.h"

namespace {
// The longest message the box shows.
constexpr size_t kMaxMessage = 1023;
}  // namespace

void ShowChartError(const String& Text) {
  MessageBox(nullptr, Text.substr(0, kMaxMessage), String(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}
