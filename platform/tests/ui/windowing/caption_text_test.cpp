// The title bar of the classic frame shows the window's text: left-aligned,
// bold, in the caption text colour of the active or inactive window, and never
// under the caption buttons.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/graphics/font.h"
#include "platform/system/platform_profile.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/nonclient.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_record.h"

namespace {

// Locates the title by scanning the form's window pixels for one exact text colour, then compares
// its extent with measured text widths and the button positions.
class CaptionText : public ControlTest {
 protected:
  // Left is inclusive and Right exclusive, so Right - Left is the width. The start values let the
  // first matching pixel set both ends; with Count 0 they mean nothing.
  struct TTextSpan {
    int32_t Count = 0, Left = INT32_MAX, Right = -1;
  };
  // The pixels of the given colour in the caption bar left of its buttons, in
  // window coordinates.
  TTextSpan CaptionPixels(COLORREF colour) {
    int32_t frame = GetSystemMetrics(SM_CXFRAME), buttons = LeftmostButton().Left;
    TTextSpan span;
    // The scan begins below and right of the sizing frame and leaves out the last row of the
    // caption height.
    for (int32_t y = frame; y < frame + GetSystemMetrics(SM_CYCAPTION) - 1; ++y)
      for (int32_t x = frame; x < buttons; ++x)
        if (TTestDriver::Pixel(Form->Handle(), {x, y}, true) == colour) {
          ++span.Count;
          span.Left = std::min(span.Left, x);
          span.Right = std::max(span.Right, x + 1);
        }
    return span;
  }
  // Measures with a default TFont that differs only in style, so two results can be compared. The
  // old font is selected back before the DC is released and the TFont goes away.
  static int32_t TextWidth(const String& text, TFontStyles style) {
    TFont font;
    font.SetStyle(style);
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font.Handle());
    TSize size{};
    GetTextExtentPoint32(dc, text, &size);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return size.cx;
  }
  TRect LeftmostButton() {
    WindowRecord* w = FindWindowRecord(Form->Handle());
    // Starts from the close button and lets each further button that exists replace it. The
    // minimize button is tried last and wins if present; an empty rectangle means the button is
    // absent.
    TRect box = CaptionButtonRect(*w, HTCLOSE);
    for (LRESULT hit : {HTMAXBUTTON, HTMINBUTTON})
      if (TRect other = CaptionButtonRect(*w, hit); !IsRectEmpty(other)) box = other;
    return box;
  }
};

}  // namespace

TEST_F(CaptionText, TheActiveTitleShowsTheCaptionLeftAlignedAndBold) {
  Form->SetCaption(u"Velmora 1.0");
  ShowForm();
  ASSERT_EQ(GetActiveWindow(), Form->Handle());
  TTextSpan text = CaptionPixels(GetSysColor(COLOR_CAPTIONTEXT));
  ASSERT_GT(text.Count, 20);
  int32_t frame = GetSystemMetrics(SM_CXFRAME);
  EXPECT_GE(text.Left, frame + 2);
  EXPECT_LE(text.Left, frame + 8) << "left-aligned";
  int32_t bold = TextWidth(u"Velmora 1.0", {fsBold}), regular = TextWidth(u"Velmora 1.0", {});
  // Without a real difference between the two widths, the next check could not tell bold from
  // regular.
  ASSERT_GT(bold, regular);
  EXPECT_GT(text.Right - text.Left, regular) << "drawn in the bold caption font";
  EXPECT_LE(text.Right - text.Left, bold);
  EXPECT_EQ(CaptionPixels(GetSysColor(COLOR_INACTIVECAPTIONTEXT)).Count, 0);
}

TEST_F(CaptionText, AnInactiveTitleUsesTheInactiveTextColour) {
  Form->SetCaption(u"Velmora 1.0");
  ShowForm();
  // This form has no owner, so the test deletes it itself. Showing it takes the activation away
  // from Form.
  TForm* other = MakeForm<TForm>(nullptr);
  other->SetBounds(600, 500, 200, 100);
  other->Show();
  Driver.RunUntilIdle();
  ASSERT_NE(GetActiveWindow(), Form->Handle());
  EXPECT_GT(CaptionPixels(GetSysColor(COLOR_INACTIVECAPTIONTEXT)).Count, 20);
  EXPECT_EQ(CaptionPixels(GetSysColor(COLOR_CAPTIONTEXT)).Count, 0);
  delete other;
}

TEST_F(CaptionText, ALongCaptionStopsBeforeTheButtonsAndANewCaptionRepaints) {
  ShowForm();
  EXPECT_EQ(CaptionPixels(GetSysColor(COLOR_CAPTIONTEXT)).Count, 0) << "no text, nothing drawn";
  // 200 wide letters are meant to overrun the bar, so the drawing code has to cut the text.
  Form->SetCaption(String(200, u'W'));
  Driver.RunUntilIdle();
  TTextSpan text = CaptionPixels(GetSysColor(COLOR_CAPTIONTEXT));
  ASSERT_GT(text.Count, 0) << "the title repaints when the caption changes";
  // Right is exclusive, so at least two pixels stay free before the leftmost button.
  EXPECT_LE(text.Right, LeftmostButton().Left - 2) << "cut with an ellipsis before the buttons";
}
