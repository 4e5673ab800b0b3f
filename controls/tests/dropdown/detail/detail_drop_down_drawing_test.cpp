// How the detail drop-down draws its rows: the picture, the caption cut
// with an ellipsis, the notes a line lower in their own font, and the hot
// and selected text colours.
#include <algorithm>
#include <memory>
#include <vector>

#include "controls/tests/dropdown/detail/detail_drop_down_fixture.h"
#include "controls/tests/dropdown/itemselector/item_selector_fixture.h"

namespace {

// Opens a detail drop-down headless and checks the pixels of its rows. SetUp gives the caption,
// the notes, the selected and the hot text a colour each and makes the highlights white, so a
// pixel's colour tells which part drew it. RowInk captures the list panel and returns the box
// around the pixels of one row that pass a colour test; the tests compare that box with the cell
// from GetItemRect. Items and the selected index are set before Open, which shows the popup.
constexpr TColor kDetailPictureColor = 0xFF0000;  // blue
constexpr TColor kCaptionColor = 0x000000;
constexpr TColor kNotesColor = 0x0000C0;         // dark red
constexpr TColor kSelectedTextColor = 0x00C000;  // green
constexpr TColor kHotTextColor = 0xC000C0;       // purple

// The limits 90 and 120 leave room for smoothed glyph edges, and no colour passes two of these
// four tests. The blue picture passes none of them: its blue of 255 is too high for caption ink
// and its red of 0 too low for hot ink.
bool IsCaptionInk(COLORREF c) { return GetRValue(c) < 90 && GetGValue(c) < 90 && GetBValue(c) < 90; }
bool IsNotesInk(COLORREF c) { return GetRValue(c) > 120 && GetGValue(c) < 90 && GetBValue(c) < 90; }
bool IsSelectedInk(COLORREF c) { return GetGValue(c) > 120 && GetRValue(c) < 90 && GetBValue(c) < 90; }
bool IsHotInk(COLORREF c) { return GetRValue(c) > 120 && GetBValue(c) > 120 && GetGValue(c) < 90; }

// A one-colour picture whose bottom-left pixel, the colour a bitmap is made
// transparent with, is white.
std::unique_ptr<TPicture> CorneredPicture(int32_t size) {
  std::unique_ptr<TPicture> picture = OneColourPicture(size, size, kDetailPictureColor);
  auto* bitmap = static_cast<TBitmap*>(picture->Graphic());
  // With a blue corner the whole square would count as transparent and leave nothing to find. One
  // white pixel still leaves blue in the bottom row and the left column, so the blue box keeps its
  // full size.
  bitmap->Canvas()->SetPixels(0, size - 1, clWhite);
  return picture;
}

class DetailDropDownDrawingTest : public DetailDropDownFixture {
 protected:
  void SetUp() override {
    DetailDropDownFixture::SetUp();
    Detail->SetItemHeight(40);
    Detail->SetDropDownHeight(200);
    Detail->CaptionFont()->SetColor(kCaptionColor);
    Detail->NotesFont()->SetColor(kNotesColor);
    Detail->NotesFont()->SetSize(Detail->CaptionFont()->Size() + 4);
    TItemAppearance* look = Detail->ItemAppearance();
    for (auto set : {&TItemAppearance::SetColorHot, &TItemAppearance::SetColorHotTo,
                     &TItemAppearance::SetColorMirrorHot, &TItemAppearance::SetColorMirrorHotTo,
                     &TItemAppearance::SetColorSelected, &TItemAppearance::SetColorSelectedTo,
                     &TItemAppearance::SetColorMirrorSelected, &TItemAppearance::SetColorMirrorSelectedTo})
      (look->*set)(clWhite);
    look->SetColorSelectedText(kSelectedTextColor);
    look->SetColorHotText(kHotTextColor);
  }
  // The bounding box of the pixels of row Index that pass a test; empty when none does.
  template <class Test>
  TRect RowInk(int32_t Index, Test test) {
    Driver.RunUntilIdle();
    int32_t width = 0, height = 0;
    const std::vector<COLORREF> pixels = TTestDriver::Pixels(Panel()->Handle(), width, height);
    const TRect cell = Panel()->GetItemRect(Index);
    // The box starts inside out, so the first hit sets all four sides; a lone pixel at (5, 7)
    // gives {5, 7, 6, 8}, with right and bottom exclusive. Right stays -1 only when nothing
    // passed.
    TRect box{cell.Right, cell.Bottom, -1, -1};
    // The loops are clipped to the captured area, as a row may reach past it and the index into
    // pixels must stay in range.
    for (int32_t y = std::max(cell.Top, 0); y < std::min(cell.Bottom, height); ++y)
      for (int32_t x = std::max(cell.Left, 0); x < std::min(cell.Right, width); ++x)
        if (test(pixels[y * width + x])) {
          box.Left = std::min(box.Left, x);
          box.Top = std::min(box.Top, y);
          box.Right = std::max(box.Right, x + 1);
          box.Bottom = std::max(box.Bottom, y + 1);
        }
    return box.Right < 0 ? TRect{} : box;
  }
};

TEST_F(DetailDropDownDrawingTest, ARowHasThePictureTheCaptionAndTheNotesBelowIt) {
  TDetailItem* item = Detail->Items()->Add();
  item->SetCaption(u"Wy");
  item->SetNotes(u"<b>Ww</b>");
  item->SetImage(CorneredPicture(16).get());
  Open();
  const TRect cell = Panel()->GetItemRect(0);
  const TRect picture = RowInk(0, [](COLORREF c) { return c == kDetailPictureColor; });
  // In a row 40 high the 16-pixel picture sits (40 - 16) / 2 = 12 pixels below the top.
  EXPECT_EQ(picture, Bounds(cell.Left + 2, cell.Top + (cell.Height() - 16) / 2, 16, 16));
  const TRect caption = RowInk(0, IsCaptionInk);
  ASSERT_FALSE(IsRectEmpty(caption));
  // The row's left edge moves past the picture and a 4-pixel gap; the
  // caption starts 4 pixels further on and 2 pixels down.
  EXPECT_GE(caption.Left, cell.Left + 16 + 4 + 4);
  EXPECT_LE(caption.Left, cell.Left + 16 + 4 + 4 + 2);
  EXPECT_GE(caption.Top, cell.Top + 2);
  TBitmap measure(1, 1);
  measure.Canvas()->Font()->Assign(Detail->CaptionFont());
  const int32_t lineHeight = measure.Canvas()->TextHeight(u"gh");
  const TRect notes = RowInk(0, IsNotesInk);
  ASSERT_FALSE(IsRectEmpty(notes));
  EXPECT_GE(notes.Top, cell.Top + 2 + lineHeight);
  EXPECT_GE(notes.Left, caption.Left - 1);
  // The notes font is the larger one.
  EXPECT_GT(notes.Height(), caption.Height());
}

TEST_F(DetailDropDownDrawingTest, ARowWithoutCaptionCentresItsPicture) {
  Detail->Items()->Add()->SetImage(CorneredPicture(10).get());
  Open();
  const TRect cell = Panel()->GetItemRect(0);
  const TRect picture = RowInk(0, [](COLORREF c) { return c == kDetailPictureColor; });
  // Without a caption the fixed 2-pixel inset gives way to centring: in a cell 150 wide a picture
  // 10 wide would start 70 pixels in.
  EXPECT_EQ(picture.Left, cell.Left + (cell.Width() - 10) / 2);
}

TEST_F(DetailDropDownDrawingTest, ALongCaptionIsCutBeforeTheRowsRightMargin) {
  Detail->Items()->Add()->SetCaption(String(200, u'W'));
  Open();
  const TRect cell = Panel()->GetItemRect(0);
  const TRect caption = RowInk(0, IsCaptionInk);
  ASSERT_FALSE(IsRectEmpty(caption));
  EXPECT_LE(caption.Right, cell.Right - 4);
  // The lower bound shows that the caption fills the row nearly up to the margin and is not cut
  // too early.
  EXPECT_GT(caption.Right, cell.Right - 40);
}

TEST_F(DetailDropDownDrawingTest, TheSelectedAndTheHotRowTakeTheirTextColours) {
  AddCaptions({u"Perch", u"Roach", u"Chub"});
  Detail->SetItemIndex(0);
  Open();
  const TRect hotCell = Panel()->GetItemRect(1);
  Driver.MouseMove(At(Panel(), {hotCell.Left + 5, hotCell.Top + 5}));
  Driver.RunUntilIdle();
  // If the mouse had not made row 1 hot, the colour checks below would prove nothing.
  ASSERT_EQ(Panel()->ItemHot(), 1);
  EXPECT_FALSE(IsRectEmpty(RowInk(0, IsSelectedInk)));
  EXPECT_TRUE(IsRectEmpty(RowInk(0, IsCaptionInk)));
  EXPECT_FALSE(IsRectEmpty(RowInk(1, IsHotInk)));
  EXPECT_FALSE(IsRectEmpty(RowInk(2, IsCaptionInk)));
  EXPECT_TRUE(IsRectEmpty(RowInk(2, IsHotInk)));
  EXPECT_TRUE(IsRectEmpty(RowInk(2, IsSelectedInk)));
}

TEST_F(DetailDropDownDrawingTest, RowsAreAsHighAsItemHeightAndAsWideAsThePopupLessItsFrame) {
  AddCaptions({u"Perch", u"Roach"});
  Open();
  const TSize cell = Panel()->GetItemSize();
  EXPECT_EQ(cell.cy, 40);
  // A popup 160 wide with 1-pixel borders would give 160 - 2 - 4 = 154.
  EXPECT_EQ(cell.cx, Detail->DropDownForm()->Width() - 2 * GetSystemMetrics(SM_CXBORDER) - 4);
}

TEST_F(DetailDropDownDrawingTest, OnDrawSelectedImageDrawsTheRowsInstead) {
  AddCaptions({u"Perch"});
  std::vector<TRect> drawn;
  Detail->OnDrawSelectedImage = [&](TObject* Sender, TCanvas* Canvas, TRect R) {
    EXPECT_EQ(Sender, Detail);
    Canvas->Brush()->SetColor(kDetailPictureColor);
    Canvas->FillRect(R);
    drawn.push_back(R);
  };
  Open();
  ASSERT_FALSE(drawn.empty());
  // A row may be painted more than once, so the latest call is the one compared.
  EXPECT_EQ(drawn.back(), Panel()->GetItemRect(0));
  EXPECT_TRUE(IsRectEmpty(RowInk(0, IsCaptionInk)));
}

}  // namespace
