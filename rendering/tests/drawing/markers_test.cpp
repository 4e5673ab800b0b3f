/*
 * Checks two markers by the pixels they leave: a drop triangle on the plain drawing surface, and a
 * red zigzag under part of a text, which needs a form to host a temporary edit. The zigzag's
 * expected columns come from a second edit that the test sets up with the same text and bounds, so
 * no character positions are written down.
 */
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/controls/edits/edit_messages.h"
#include "rendering/drawing/markers.h"
#include "rendering/tests/drawing/drawing_test_support.h"

namespace {

class MarkersTest : public DrawingTest {};

TEST_F(MarkersTest, TheDropMarkerIsASmallDownwardTriangle) {
  DrawDropMarker(Canvas(), 20, 10, RGB(0, 0, 200));
  // The triangle spans columns 17 to 23 in row 10 and narrows to its tip at (20, 13), so (17, 12)
  // is already outside.
  EXPECT_EQ(Pixel(17, 10), TColor(RGB(0, 0, 200)));
  EXPECT_EQ(Pixel(23, 10), TColor(RGB(0, 0, 200)));
  EXPECT_EQ(Pixel(20, 13), TColor(RGB(0, 0, 200)));
  EXPECT_EQ(Pixel(20, 9), clWhite);
  EXPECT_EQ(Pixel(20, 14), clWhite);
  EXPECT_EQ(Pixel(17, 12), clWhite);
}

class SquiggleTest : public ControlTest {};

// Columns holding red pixels of the bitmap.
std::pair<int32_t, int32_t> RedColumns(TBitmap& bitmap, int32_t& top, int32_t& bottom) {
  // Without any red, first and last stay -1 and top exceeds bottom, so callers assert first >= 0
  // before they use the rest.
  int32_t first = -1, last = -1;
  top = bitmap.Height();
  bottom = -1;
  for (int32_t x = 0; x < bitmap.Width(); ++x)
    for (int32_t y = 0; y < bitmap.Height(); ++y)
      if (bitmap.Canvas()->Pixels(x, y) == clRed) {
        if (first < 0) first = x;
        last = x;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  return {first, last};
}

TEST_F(SquiggleTest, UnderlinesTheMarkedCharactersWithARedZigzag) {
  const String text = u"one twoo three";
  const TRect rect{0, 0, 200, 24};
  // Where the edit puts the characters, as the routine asks it.
  TEdit probe(Form);
  probe.SetParent(Form);
  probe.SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
  probe.HandleNeeded();
  probe.SetText(text);
  // The message packs x into the low word and y into the high word. The cast to int16_t keeps a
  // negative x negative.
  const auto at = [&](int32_t i) { return int16_t(LOWORD(probe.Perform(EM_POSFROMCHAR, WPARAM(i)))); };
  // Characters 4 to 7 are "twoo", so these are the left edges of its first and last letter.
  const int32_t x1 = at(4), x2 = at(7);
  ASSERT_GT(x1, 0);

  TBitmap bitmap(200, 40);
  bitmap.Canvas()->Brush()->SetColor(clWhite);
  bitmap.Canvas()->FillRect({0, 0, 200, 40});
  const int32_t controls = Form->ControlCount();
  DrawSquiggleUnderline(Form, bitmap.Canvas(), text, rect, 10, 4, 4);
  EXPECT_EQ(Form->ControlCount(), controls);  // the hidden edit is gone again
  int32_t top = 0, bottom = 0;
  const auto [first, last] = RedColumns(bitmap, top, bottom);
  ASSERT_GE(first, 0);
  EXPECT_NEAR(first, x1, 2);
  EXPECT_GE(last, x2);
  EXPECT_LE(last, x2 + 8);
  EXPECT_GE(top, 9);
  EXPECT_LE(bottom - top, 6);  // a zigzag 3 pixels high with a 2-pixel pen
}

TEST_F(SquiggleTest, ARangePastTheEndEndsFourPixelsBeyondTheLastCharacter) {
  const String text = u"abc";
  TBitmap bitmap(200, 40);
  bitmap.Canvas()->Brush()->SetColor(clWhite);
  bitmap.Canvas()->FillRect({0, 0, 200, 40});
  // Starting at character 1, a length of 10 runs past the three characters there are.
  DrawSquiggleUnderline(Form, bitmap.Canvas(), text, {0, 0, 200, 24}, 0, 1, 10);
  int32_t top = 0, bottom = 0;
  const auto [first, last] = RedColumns(bitmap, top, bottom);
  ASSERT_GE(first, 0);
  EXPECT_LT(last, 60);  // stops near the text's end, not 10 characters on
}

}  // namespace
