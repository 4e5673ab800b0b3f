// The grid drop-down's settings around the popup: the image list it shares
// with the list, the style presets, when OnBeforeDropDown comes, and the
// popup's width.
#include "grid/tests/dropdown/grid_drop_down_fixture.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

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
  delete images;
  EXPECT_EQ(Drop->GridImages(), nullptr);
  EXPECT_EQ(List()->GridImages(), nullptr);
}

TEST_F(GridDropDownSettings, TheStylesSetTheListLookExceptThe2010Ones) {
  struct Case {
    TZUVStyle style;
    TColor header, line;
  };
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
  ASSERT_EQ(List()->RowCount(), 4);
  EXPECT_EQ(List()->Cells(0, 3), u"Chub");
}

TEST_F(GridDropDownSettings, WithoutItemsTheRowIsLocatedBeforeTheDropDownIsAnnounced) {
  Drop->SetUseItems(false);
  List()->SetRowCount(3);
  List()->SetCells(0, 1, u"Roach");
  List()->SetCells(0, 2, u"Rudd");
  Drop->SetText(u"Rudd");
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
  EXPECT_EQ(Popup()->Width(), 2 + 160 + 2 * Drop->DropDownBorderWidth());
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
