// The grid's format-setting routines follow the program-wide settings as they
// change; SetTransparentExStyle adds the transparent extended style only.
#include <gtest/gtest.h>

#include "grid/control/core/grid_format_settings.h"
#include "platform/rtl/format_settings.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_styles.h"

namespace {

class GridFormatSettingsTest : public ControlTest {};

TEST_F(GridFormatSettingsTest, TheRoutinesAnswerTheCurrentSettings) {
  // FormatSettings is shared by the whole program. It is copied here and put back at the end so
  // that later tests do not run with another locale's separators.
  const TFormatSettings saved = FormatSettings;
  for (uint32_t locale : {1031u, 1033u}) {
    ASSERT_TRUE(GetLocaleFormatSettings(locale, FormatSettings));
    EXPECT_EQ(GridTimeSeparator(), FormatSettings.TimeSeparator) << locale;
    EXPECT_EQ(GridDateSeparator(), FormatSettings.DateSeparator) << locale;
    EXPECT_EQ(GridThousandSeparator(), FormatSettings.ThousandSeparator) << locale;
    EXPECT_EQ(GridDecimalSeparator(), FormatSettings.DecimalSeparator) << locale;
    EXPECT_EQ(GridShortDateFormat(), FormatSettings.ShortDateFormat) << locale;
    EXPECT_EQ(GridShortTimeFormat(), FormatSettings.ShortTimeFormat) << locale;
    EXPECT_EQ(GridLongTimeFormat(), FormatSettings.LongTimeFormat) << locale;
  }
  // The loop ended with locale 1033 loaded, hence the point. Loading 1031 turns the answer into a
  // comma at once, so the routine reads the live settings and keeps no earlier copy.
  EXPECT_EQ(GridDecimalSeparator(), u'.');
  ASSERT_TRUE(GetLocaleFormatSettings(1031, FormatSettings));
  EXPECT_EQ(GridDecimalSeparator(), u',');
  FormatSettings = saved;
}

TEST_F(GridFormatSettingsTest, TransparentExStyleIsAddedToTheOthers) {
  ShowForm();
  HWND window = Form->Handle();
  // The styles are read before the call because the expected value is built from them: the
  // transparent bit is added and no other bit may change.
  const LONG_PTR before = GetWindowLong(window, GWL_EXSTYLE);
  SetTransparentExStyle(window);
  EXPECT_EQ(GetWindowLong(window, GWL_EXSTYLE), before | WS_EX_TRANSPARENT);
}

}  // namespace
