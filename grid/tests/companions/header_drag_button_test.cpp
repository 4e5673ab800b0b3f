// The floating header button: its window, the grid's header cell behind the
// caption, and captions as mark-up or as one centred, shortened line.
#include <gtest/gtest.h>

#include <memory>

#include "grid/companions/header_drag_button.h"
#include "grid/control/core/grid_control.h"
#include "platform/graphics/bitmap.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_styles.h"

namespace {

// The box around the pixels that differ from the background colour.
struct DragButtonInk {
  // The box starts inside out, so the first ink pixel sets all four sides. Without ink Right stays
  // -1, which is what the tests check for.
  int32_t Left = INT32_MAX, Top = INT32_MAX, Right = -1, Bottom = -1, Blue = 0;
  // Both edges are inside the box, hence the + 1: Left 10 and Right 12 make a width of 3.
  int32_t Width() const { return Right - Left + 1; }
  int32_t Height() const { return Bottom - Top + 1; }
};

class HeaderDragButtonTest : public ControlTest {
 protected:
  // A button without grid: the caption over its own colour.
  THeaderDragButton* PlainButton(const String& caption, int32_t width) {
    auto* button = new THeaderDragButton(Form);
    // White matters here: InkOf takes every pixel that is not exactly clWhite for ink.
    button->SetColor(clWhite);
    button->SetBounds(0, 0, width, 24);
    button->SetCaption(caption);
    return button;
  }
  static std::unique_ptr<TBitmap> Painted(THeaderDragButton* button) {
    auto bitmap = std::make_unique<TBitmap>(button->ClientWidth(), button->ClientHeight());
    button->PaintTo(bitmap->Canvas()->Handle(), 0, 0);
    return bitmap;
  }
  static DragButtonInk InkOf(TBitmap& bitmap) {
    DragButtonInk ink;
    for (int32_t y = 0; y < bitmap.Height(); ++y)
      for (int32_t x = 0; x < bitmap.Width(); ++x) {
        const TColor p = bitmap.Canvas()->Pixels(x, y);
        // The comparison is exact, so faint pixels at the edges of letters count as ink too; the
        // width checks therefore allow a few pixels either way.
        if (p == clWhite) continue;
        ink.Left = std::min(ink.Left, x), ink.Right = std::max(ink.Right, x);
        ink.Top = std::min(ink.Top, y), ink.Bottom = std::max(ink.Bottom, y);
        // Counts strongly blue pixels with little red. Pure blue counts; black fails on its blue
        // part and white on its red part.
        ink.Blue += GetBValue(p) > 150 && GetRValue(p) < 100;
      }
    return ink;
  }
  static int32_t TextWidthIn(THeaderDragButton* button, const String& text, bool bold) {
    // One pixel is enough, as the canvas only measures. The font is copied into it so that setting
    // bold leaves the button's own font alone.
    TBitmap bitmap(1, 1);
    bitmap.Canvas()->Font()->Assign(button->Font());
    if (bold) bitmap.Canvas()->Font()->SetStyle(TFontStyles{fsBold});
    return bitmap.Canvas()->TextWidth(text);
  }
};

TEST_F(HeaderDragButtonTest, IsABorderedPopupInTheButtonColour) {
  ShowForm();
  auto* grid = Add<TRevUvarorEvur>({10, 10, 300, 200});
  THeaderDragButton* button = grid->HeaderDragButton();
  EXPECT_EQ(button->Grid, grid);
  EXPECT_EQ(button->Color(), clBtnFace);
  EXPECT_FALSE(button->Visible());
  const DWORD style = GetWindowLong(button->Handle(), GWL_STYLE);
  // Visible and disabled are masked out because they change with the window's state. The rest must
  // match exactly, so an extra style such as WS_CHILD would fail as well.
  EXPECT_EQ(style & ~DWORD(WS_VISIBLE | WS_DISABLED), DWORD(WS_POPUP | WS_BORDER));
  // CS_SAVEBITS is a style of the window class, not of the window, so it is read with
  // GetClassLong. It asks Windows to keep the screen image the window covers and to put it back
  // afterwards.
  EXPECT_TRUE(GetClassLong(button->Handle(), GCL_STYLE) & CS_SAVEBITS);
}

TEST_F(HeaderDragButtonTest, PlainCaptionsAreOneCentredLine) {
  THeaderDragButton* button = PlainButton(u"Trout", 120);
  const auto bitmap = Painted(button);
  const DragButtonInk ink = InkOf(*bitmap);
  // Stops before the centre is worked out from a box that was never filled.
  ASSERT_GE(ink.Right, 0);
  // The button is 120 by 24, so its middle is at 60 and 12. The height gets more room because the
  // ink box follows the letters, not the full line height.
  EXPECT_NEAR((ink.Left + ink.Right) / 2.0, 60, 2.5);
  EXPECT_NEAR((ink.Top + ink.Bottom) / 2.0, 12, 3);
  EXPECT_NEAR(ink.Width(), TextWidthIn(button, u"Trout", false), 3);
  // Tags without a closing one are letters.
  THeaderDragButton* tagged = PlainButton(u"<b>Trout", 120);
  const auto taggedBitmap = Painted(tagged);
  // The expected width includes the three characters of the tag; had it been swallowed, the ink
  // would be narrower by them.
  EXPECT_NEAR(InkOf(*taggedBitmap).Width(), TextWidthIn(tagged, u"<b>Trout", false), 3);
}

TEST_F(HeaderDragButtonTest, ALongPlainCaptionEndsInAnEllipsis) {
  const String caption = u"Brown trout in the lower river";
  THeaderDragButton* button = PlainButton(caption, 80);
  // A precondition: the caption has to be wider than the button, or nothing would need shortening.
  ASSERT_GT(TextWidthIn(button, caption, false), 80);
  const auto bitmap = Painted(button);
  const DragButtonInk ink = InkOf(*bitmap);
  EXPECT_GE(ink.Left, 0);
  EXPECT_LT(ink.Right, 80);
  // The shortened line still fills most of the 80 pixels, so dots alone would not pass.
  EXPECT_GT(ink.Width(), 60);
  // The last letters are replaced by dots: small marks on the baseline
  // (the caption has no descenders) at the end.
  for (int32_t x = ink.Right - 6; x <= ink.Right; ++x)
    for (int32_t y = ink.Top; y < ink.Bottom - 2; ++y)
      EXPECT_EQ(bitmap->Canvas()->Pixels(x, y), clWhite) << x << "," << y;
}

TEST_F(HeaderDragButtonTest, ACaptionWithAClosingTagIsMarkup) {
  THeaderDragButton* button = PlainButton(u"<b>Trout</b>", 120);
  const auto bitmap = Painted(button);
  const DragButtonInk ink = InkOf(*bitmap);
  ASSERT_GE(ink.Right, 0);
  // Bold "Trout" from the left, no tag letters.
  EXPECT_NEAR(ink.Width(), TextWidthIn(button, u"Trout", true), 3);
  // Shows that bold and regular differ in width in this font, so the width expected above belongs
  // to the bold text.
  EXPECT_GT(TextWidthIn(button, u"Trout", true), TextWidthIn(button, u"Trout", false));
  // A centred "Trout" would start much further right in 120 pixels; starting before 6 means the
  // mark-up is laid out from the left.
  EXPECT_LT(ink.Left, 6);

  THeaderDragButton* link = PlainButton(u"<a href=\"x\">Trout</a>", 120);
  const auto linkBitmap = Painted(link);
  EXPECT_GT(InkOf(*linkBitmap).Blue, 5);
}

TEST_F(HeaderDragButtonTest, TheGridsHeaderCellIsTheBackground) {
  auto* grid = Add<TRevUvarorEvur>({10, 10, 300, 200});
  ShowForm();
  THeaderDragButton* button = grid->HeaderDragButton();
  button->SetBounds(0, 0, 64, 24);
  // No caption, so that the background alone is compared.
  button->SetCaption(String());
  const auto painted = Painted(button);
  TBitmap cell(button->ClientWidth(), button->ClientHeight());
  // The grid draws its cell 0, 0 into a bitmap of the same size, which makes the two pictures
  // comparable pixel by pixel.
  grid->PaintCellExt(cell.Canvas(), 0, 0, {0, 0, cell.Width(), cell.Height()}, {});
  int32_t differing = 0;
  for (int32_t y = 0; y < cell.Height(); ++y)
    for (int32_t x = 0; x < cell.Width(); ++x)
      differing += painted->Canvas()->Pixels(x, y) != cell.Canvas()->Pixels(x, y);
  EXPECT_EQ(differing, 0);
  // Not simply the button colour.
  int32_t buttonFace = 0;
  // Column 30, near the middle of the 64 wide button, is sampled from top to bottom, and at least
  // one pixel must differ from the plain face. ColorToRGB is needed because clBtnFace names a
  // system colour while Pixels gives actual RGB values.
  for (int32_t y = 0; y < cell.Height(); ++y) buttonFace += painted->Canvas()->Pixels(30, y) == ColorToRGB(clBtnFace);
  EXPECT_LT(buttonFace, cell.Height());
}

}  // namespace
