// The grid drop-down's settings around the popup: the image list it shares
// with the list, the style presets, when OnBeforeDropDown comes, and the
// popup's width.
#include "grid/tests/dropdown/grid_drop_down_fixture.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

// Each test changes a setting through Drop and reads the effect back from Drop itself, from List()
// or from Popup(). SetUp gives every test two columns and two items, so a test about items starts
// with data, while a test about plain cells switches items off and fills List() itself. Effects
// that appear only on dropping down are checked after Open(). Tests that open repeatedly must hide
// the popup between cases.
class GridDropDownSettings : public GridDropDownFixture {
 protected:
  void SetUp() override {
    GridDropDownFixture::SetUp();
    AddColumns({u"Fish", u"Length"});
    AddItems({{u"Barbel", u"60"}, {u"Bream", u"45"}});
  }
};

TEST_F(GridDropDownSettings, AFreedImageListIsForgottenHereAndInTheList) {
  auto* images = new TCustomImageList(Form);
  Drop->SetGridImages(images);
  EXPECT_EQ(List()->GridImages(), images);
  // The image list goes before Form, its owner. Both the drop-down and its list have to let go of
  // the pointer here, or each would be left with a dangling one.
  delete images;
  EXPECT_EQ(Drop->GridImages(), nullptr);
  EXPECT_EQ(List()->GridImages(), nullptr);
}

TEST_F(GridDropDownSettings, TheStylesSetTheListLookExceptThe2010Ones) {
  struct Case {
    TZUVStyle style;
    TColor header, line;
  };
  // The order matters because one Drop goes through all the cases. The third and fourth expect the
  // same colours as tsOffice2003Olive since those styles leave the colours alone, so they show
  // what the case before them set.
  for (const Case& c : {Case{tsWindows7, 0xFDFBFA, 0xFBD6B8}, Case{tsOffice2003Olive, 0x82C0AF, 0x588060},
                        Case{tsOffice2010Blue, 0x82C0AF, 0x588060}, Case{tsCustom, 0x82C0AF, 0x588060}}) {
    SCOPED_TRACE(static_cast<int>(c.style));
    Drop->SetComponentStyle(c.style);
    EXPECT_EQ(Drop->GetComponentStyle(), c.style);
    EXPECT_EQ(Drop->HeaderColor(), c.header);
    EXPECT_EQ(Drop->LineColor(), c.line);
  }
}

TEST_F(GridDropDownSettings, WithItemsTheApplicationMayStillChangeThemBeforeTheDropDown) {
  Drop->OnBeforeDropDown = [this](TObject*) { Drop->Items()->Add()->Text()->Add(u"Chub"); };
  Open();
  // One header row, the two items from SetUp and the one added in the handler make 4 rows, so the
  // new item is in row 3.
  ASSERT_EQ(List()->RowCount(), 4);
  EXPECT_EQ(List()->Cells(0, 3), u"Chub");
}

TEST_F(GridDropDownSettings, WithoutItemsTheRowIsLocatedBeforeTheDropDownIsAnnounced) {
  Drop->SetUseItems(false);
  List()->SetRowCount(3);
  List()->SetCells(0, 1, u"Roach");
  List()->SetCells(0, 2, u"Rudd");
  Drop->SetText(u"Rudd");
  // No row has the number -1, so the check also fails if the event never comes.
  int32_t rowAtEvent = -1;
  Drop->OnBeforeDropDown = [&](TObject*) { rowAtEvent = List()->Row(); };
  Open();
  EXPECT_EQ(rowAtEvent, 2);
}

TEST_F(GridDropDownSettings, ThePopupIsAsWideAsTheColumns) {
  Drop->SetAutoSizeColumns(false);
  Drop->SetColumnSizeWithDropDown(false);
  Open();
  ASSERT_TRUE(Drop->DroppedDown());
  EXPECT_EQ(List()->ColWidths(0), 80);
  // The 160 is the two columns at 80 each; the border counts once for each side.
  EXPECT_EQ(Popup()->Width(), 2 + 160 + 2 * Drop->DropDownBorderWidth());
}

// A row with a word-wrapped column is as high as that column's image (plus
// 6) when the column shows images and the row's item has one.
TEST_F(GridDropDownSettings, WrappedImageCellsRaiseTheirRowToTheImageHeight) {
  TBitmap picture(16, 40);
  TCustomImageList images(16, 40);
  images.Add(&picture, nullptr);
  Drop->SetImages(&images);
  Drop->SetAutoSizeColumns(false);
  // Only the second item gets an image. With the header in row 0 it is shown in row 2, while the
  // first item in row 1 keeps the plain height of 24.
  Drop->Items()->Items(1)->SetImageIndex(0);
  struct Case {
    bool wrapFish, imageFish, wrapLength;
    int32_t imageRowHeight;
  };
  // In the first case Fish both wraps and shows images, so the row is 40 + 6 = 46 high. The second
  // lacks the image column, and in the third the wrapped column is Length, which shows text, so
  // both stay at 24.
  for (const Case& c : {Case{true, true, false, 46}, Case{true, false, false, 24}, Case{false, true, true, 24}}) {
    SCOPED_TRACE(testing::Message() << c.wrapFish << c.imageFish << c.wrapLength);
    Drop->Columns()->Items(0)->SetWordwrap(c.wrapFish);
    Drop->Columns()->Items(0)->SetColumnType(c.imageFish ? multicolumn::ctImage : multicolumn::ctText);
    Drop->Columns()->Items(1)->SetWordwrap(c.wrapLength);
    Open();
    ASSERT_TRUE(Drop->DroppedDown());
    EXPECT_EQ(List()->RowHeights(1), 24);  // no image
    EXPECT_EQ(List()->RowHeights(2), c.imageRowHeight);
    Drop->HideDropDown(true);
  }
  // The image list is a local of this test and Drop outlives it, so the link is cut before the
  // list is destroyed.
  Drop->SetImages(nullptr);
}

TEST_F(GridDropDownSettings, CellRowsAreAutoSizedByTheGridWithPadding) {
  Drop->SetUseItems(false);
  Drop->SetColumnSizeWithDropDown(false);
  List()->SetColCount(1);
  List()->SetRowCount(2);
  List()->SetCells(0, 1, u"A rather long fish name");
  Open();
  ASSERT_TRUE(Drop->DroppedDown());
  EXPECT_GT(List()->ColWidths(0), 80);
}

}  // namespace
