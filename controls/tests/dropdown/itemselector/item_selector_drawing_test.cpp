// How the item selector draws its items: the four caption layouts, colour
// boxes, the selected item's faces and drawing left to the owner.
#include <algorithm>

#include "controls/tests/dropdown/itemselector/item_selector_fixture.h"

namespace {

// Paints the selector in a real window and reads its pixels back to find where things landed.
// Pictures are filled with this one pure red, so PixelBox can find them by exact match, while
// captions are found as dark pixels. The expected positions share one geometry: the first cell
// starts at (2, 2) and its content 4 pixels further in, at (6, 6). Changes to the items or their
// layout come before the panel is updated and shown, as the cell size is measured from them.
constexpr TColor kPictureColor = 0x0000FF;

// The bounding box of the pixels of a window that pass a test; empty when none does.
template <class Test>
TRect PixelBox(HWND window, Test test) {
  int32_t width = 0, height = 0;
  const std::vector<COLORREF> pixels = TTestDriver::Pixels(window, width, height);
  // Starts inside out, so the first pixel found sets all four sides. Right stays at -1 only when
  // no pixel passes, which the return uses to tell an empty result.
  TRect box{width, height, -1, -1};
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x)
      if (test(pixels[y * width + x])) {
        box.Left = std::min(box.Left, x);
        box.Top = std::min(box.Top, y);
        // Right and bottom lie one past the last pixel, as in the other rectangles: a single hit
        // at (5, 7) gives {5, 7, 6, 8}.
        box.Right = std::max(box.Right, x + 1);
        box.Bottom = std::max(box.Bottom, y + 1);
      }
  return box.Right < 0 ? TRect{} : box;
}

// The red picture fails on its red part of 255, so only text counts. Light pixels at the smoothed
// edges of letters drop out too, which is why the tests check captions against limits and not
// exact boxes.
bool IsDarkText(COLORREF c) { return GetRValue(c) < 128 && GetGValue(c) < 128 && GetBValue(c) < 128; }

class ItemSelectorDrawingTest : public ItemSelectorFixture {
 protected:
  // One item: a 16 x 16 picture captioned "Wy"; the selector shown.
  void ShowCaptionedPicture(TItemLayout layout) {
    TSelectorItem* item = Selector->Items()->Add();
    item->SetImage(OneColourPicture(16, 16, kPictureColor).get());
    item->SetCaption(u"Wy");
    Selector->SetItemLayout(layout);
    // Measures the cells again now that picture, caption and layout are all set; the size read
    // below depends on all three.
    Selector->UpdateSelectorPanel();
    ShowForm();
    Driver.RunUntilIdle();
    Cell = Panel()->GetItemSize();
    Picture = PixelBox(Panel()->Handle(), [](COLORREF c) { return c == kPictureColor; });
    Caption = PixelBox(Panel()->Handle(), IsDarkText);
  }
  // Filled by ShowCaptionedPicture and empty until then; the two boxes are in pixels of the
  // panel's window.
  TSize Cell{};
  TRect Picture{};
  TRect Caption{};
};

TEST_F(ItemSelectorDrawingTest, CaptionRightStandsAfterThePictureCentredBesideIt) {
  ShowCaptionedPicture(ilCaptionRight);
  // The cell starts at (2, 2); the content 4 pixels inside it.
  EXPECT_EQ(Picture, Bounds(6, 6 + (Cell.cy - 8 - 16) / 2, 16, 16));
  EXPECT_GE(Caption.Left, 6 + 16 + 4);
  EXPECT_LE(Caption.Right, 2 + Cell.cx);
}

TEST_F(ItemSelectorDrawingTest, CaptionLeftPutsThePictureAfterTheCaption) {
  ShowCaptionedPicture(ilCaptionLeft);
  // The caption's measured width (the cell's less padding, picture, gap and
  // the 4 pixels of room) and the gap before the picture.
  const int32_t captionWidth = Cell.cx - 8 - 16 - 4 - 4;
  // With a cell 52 wide the caption measures 20, and the picture starts at 6 + 20 + 4 = 30.
  EXPECT_EQ(Picture, Bounds(6 + captionWidth + 4, 6 + (Cell.cy - 8 - 16) / 2, 16, 16));
  EXPECT_GE(Caption.Left, 6);
  EXPECT_LT(Caption.Right, Picture.Left);
}

TEST_F(ItemSelectorDrawingTest, CaptionTopPutsThePictureBelowItCentred) {
  ShowCaptionedPicture(ilCaptionTop);
  const int32_t captionHeight = Cell.cy - 8 - 16 - 4;
  // A cell 40 high leaves 12 for the caption, so the picture runs from 22 to 38, ending 4 pixels
  // above the cell's lower edge at 42.
  EXPECT_EQ(Picture, Bounds(6 + (Cell.cx - 8 - 16) / 2, 6 + captionHeight + 4, 16, 16));
  EXPECT_GE(Caption.Top, 6);
  EXPECT_LE(Caption.Bottom, Picture.Top);
}

TEST_F(ItemSelectorDrawingTest, CaptionBottomPutsThePictureAboveItCentred) {
  ShowCaptionedPicture(ilCaptionBottom);
  EXPECT_EQ(Picture, Bounds(6 + (Cell.cx - 8 - 16) / 2, 6, 16, 16));
  // The picture ends at 22, so the caption may begin at 26 at the earliest, after the gap.
  EXPECT_GE(Caption.Top, Picture.Bottom + 4);
  EXPECT_LE(Caption.Bottom, 2 + Cell.cy);
}

TEST_F(ItemSelectorDrawingTest, AnUncaptionedPictureIsCentredInItsCell) {
  Selector->Items()->Add()->SetImage(OneColourPicture(16, 16, kPictureColor).get());
  Selector->SetItemLayout(ilCaptionTop);
  FixCellSize(40, 40);
  ShowForm();
  Driver.RunUntilIdle();
  // (40 - 16) / 2 = 12 on each side. The caption-top layout must keep no room or gap for a caption
  // that is absent, or the picture would sit lower.
  EXPECT_EQ(PixelBox(Panel()->Handle(), [](COLORREF c) { return c == kPictureColor; }), Bounds(2 + 12, 2 + 12, 16, 16));
}

TEST_F(ItemSelectorDrawingTest, AnItemWithoutPictureShowsItsImageOfTheList) {
  TCustomImageList images(Form);
  images.SetWidth(12);
  images.SetHeight(12);
  TBitmap blank(12, 12), red(12, 12);
  red.Canvas()->Brush()->SetColor(kPictureColor);
  red.Canvas()->FillRect({0, 0, 12, 12});
  // A blank image takes index 0, so drawing the first image instead of the item's own would leave
  // no red to find.
  images.Add(&blank, nullptr);
  images.Add(&red, nullptr);
  Selector->SetImages(&images);
  Selector->Items()->Add()->SetImageIndex(1);
  Selector->UpdateSelectorPanel();
  // The 12 pixels of the image plus 4 of padding on each side.
  EXPECT_EQ(Panel()->GetItemSize(), (TSize{20, 20}));
  ShowForm();
  Driver.RunUntilIdle();
  EXPECT_EQ(PixelBox(Panel()->Handle(), [](COLORREF c) { return c == kPictureColor; }), Bounds(6, 6, 12, 12));
  // The list is a local that ends before the selector does, so the selector is detached from it
  // first.
  Selector->SetImages(nullptr);
}

TEST_F(ItemSelectorDrawingTest, TheHotItemOfTheVistaPresetIsAPlainGradientWithTheInnerLines) {
  AddItems({u"a"});
  FixCellSize(50, 30);
  Selector->ItemAppearance()->SetColorStyle(scWindowsVista);
  ShowForm();
  Selector->HotNext();
  // Rounded ends and the preset's border; a single gradient from the hot
  // colour, without a mirrored lower half.
  EXPECT_EQ(PanelPixel({2, 2}), 0xFFFFFFu);
  EXPECT_EQ(PanelPixel({2, 12}), 0xFDDE99u);
  // One pixel inside the frame, where the preset's inner top line runs.
  EXPECT_EQ(PanelPixel({10, 3}), 0xFDFBF6u);
  const COLORREF upper = PanelPixel({20, 5}), lower = PanelPixel({20, 26});
  EXPECT_NE(upper, lower);
  // The first row below the inner line, where the gradient still has the hot colour unmixed.
  EXPECT_EQ(PanelPixel({20, 4}), 0xFDF8F1u);
}

TEST_F(ItemSelectorDrawingTest, ColourBoxesStandAtTheTopLeftWithABlackFrame) {
  Selector->SetSelectorType(stColor);
  Selector->Items()->Add()->SetColor(0x00FF00);
  ShowForm();
  EXPECT_EQ(PanelPixel({6, 6}), 0x000000u);
  // The box is 14 pixels wide, so its frame runs from 6 to 19, and the pixel at 20 is background
  // again.
  EXPECT_EQ(PanelPixel({6 + 13, 6 + 13}), 0x000000u);
  EXPECT_EQ(PanelPixel({10, 10}), 0x00FF00u);
  EXPECT_EQ(PanelPixel({6 + 14, 10}), 0xFFFFFFu);
}

TEST_F(ItemSelectorDrawingTest, TheSelectedItemHasTheRoundedFaceUnlessItHasABorderColourOfItsOwn) {
  AddItems({u"a", u"b"});
  FixCellSize(50, 30);
  ShowForm();
  Selector->SetItemIndex(0);
  // The office face: rounded corners in the panel's colour, the preset's border.
  EXPECT_EQ(PanelPixel({2, 2}), 0xFFFFFFu);
  EXPECT_EQ(PanelPixel({2, 12}), 0x8DD7D3u);
  // The second cell begins at y = 32, so this point lies on its left edge; it stays white as that
  // item is not selected.
  EXPECT_EQ(PanelPixel({2, 40}), 0xFFFFFFu);
  Selector->ItemAppearance()->SetBorderColorSelected(0x00FF00);
  Panel()->Invalidate();
  // A plain gradient framed in that colour, corners included.
  EXPECT_EQ(PanelPixel({2, 2}), 0x00FF00u);
  EXPECT_EQ(PanelPixel({2, 12}), 0x00FF00u);
  // The last pixel of the first cell: 2 + 50 - 1 across and 2 + 30 - 1 down.
  EXPECT_EQ(PanelPixel({51, 31}), 0x00FF00u);
}

TEST_F(ItemSelectorDrawingTest, ASolidSelectedFaceIsDrawnAgainOnEveryPaint) {
  Selector->Items()->Add();
  FixCellSize(50, 30);
  Selector->ItemAppearance()->SetColorSelected(0x00FF00);
  // Without an end colour the face is a single fill and no gradient, so its middle can be checked
  // for the exact colour.
  Selector->ItemAppearance()->SetColorSelectedTo(clNone);
  Selector->ItemAppearance()->SetBorderColorSelected(0xFF0000);
  ShowForm();
  Selector->SetItemIndex(0);
  // Several paints in a row, as something left over from the first one could spoil only those that
  // follow.
  for (int paint = 0; paint < 3; ++paint) {
    SCOPED_TRACE(paint);
    EXPECT_EQ(PanelPixel({20, 15}), 0x00FF00u);
    EXPECT_EQ(PanelPixel({2, 15}), 0xFF0000u);
    Panel()->Invalidate();
  }
}

TEST_F(ItemSelectorDrawingTest, AnOwnerDrawingHandlerDrawsTheContent) {
  Selector->Items()->Add()->SetImage(OneColourPicture(16, 16, kPictureColor).get());
  std::vector<int32_t> drawn;
  Selector->OnDrawItem = [&](TObject* Sender, TCanvas*, TRect R, int32_t Index) {
    EXPECT_EQ(Sender, Panel());
    // The handler is given the item's whole cell, not the padded content area.
    EXPECT_EQ(R, Panel()->GetItemRect(Index));
    drawn.push_back(Index);
  };
  ShowForm();
  Driver.RunUntilIdle();
  EXPECT_FALSE(drawn.empty());
  // Not one red pixel: the item's own picture is left out as soon as a handler is set.
  EXPECT_EQ(PixelBox(Panel()->Handle(), [](COLORREF c) { return c == kPictureColor; }), TRect{});
}

}  // namespace
