// Cell objects: kinds, replacement and removal, the shared row check box,
// radio groups and buttons, balloons, rotated text and picture sizes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/model/cell_graphic.h"
#include "grid/options/control_look.h"
#include "grid/options/mouse_actions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/picture.h"
#include "platform/rtl/string_list.h"

namespace {

// Each test runs on a fresh grid of 4 columns and 6 rows, since the framework builds a new fixture
// per test and nothing set in one test carries over. Grid is a member of the fixture, so it is
// destroyed after the locals of the test body. A test that puts a local's address into a cell has
// to keep that order in mind.
class CellObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Grid.SetColCount(4);
    Grid.SetRowCount(6);
  }
  TRevUvarorEvur Grid{nullptr};
};

// A cell's object slot accepts an object that is not a cell graphic. The typed readers then treat
// the cell as empty, and the removal answers false instead of deleting something it does not
// recognise.
TEST_F(CellObjectsTest, AForeignObjectReadsAsNoGraphic) {
  TStringList foreign;
  Grid.SetGraphicObjects(1, 1, &foreign);
  EXPECT_EQ(Grid.GetCellType(1, 1), ctEmpty);
  EXPECT_EQ(Grid.GetCellGraphic(1, 1), nullptr);
  EXPECT_FALSE(Grid.RemoveCellGraphic(1, 1));
  // A negative column is answered as empty too, so callers may ask without checking the range
  // first.
  EXPECT_EQ(Grid.GetCellType(-1, 1), ctEmpty);
  // The list is a local and dies before the grid does, so the slot is cleared to leave no dangling
  // pointer behind.
  Grid.SetGraphicObjects(1, 1, nullptr);
}

// A cell holds one graphic at a time: creating the bitmap record discards the check box. The
// removals that name a kind act only when the stored kind matches, and RemoveCellGraphicOfType
// reports whether it did.
TEST_F(CellObjectsTest, ANewObjectReplacesTheOldOne) {
  Grid.AddCheckBox(1, 1, true, false);
  TCellGraphic* bitmapCell = Grid.CreateCellGraphic(1, 1);
  bitmapCell->SetCellType(ctBitmap);
  EXPECT_FALSE(Grid.HasCheckBox(1, 1));
  Grid.RemovePicture(1, 1);
  EXPECT_EQ(Grid.GetCellType(1, 1), ctBitmap) << "removing another kind leaves it";
  EXPECT_FALSE(Grid.RemoveCellGraphicOfType(1, 1, ctPicture));
  EXPECT_TRUE(Grid.RemoveCellGraphicOfType(1, 1, ctBitmap));
  EXPECT_EQ(Grid.GetCellType(1, 1), ctEmpty);
}

// The comment lives in the cell's graphic and not in its text, so Cells stays empty while
// IsComment hands the text back through its last argument.
TEST_F(CellObjectsTest, CommentOnAnEmptyCellLeavesItsTextEmpty) {
  Grid.AddComment(2, 2, u"look here");
  EXPECT_EQ(Grid.Cells(2, 2), u"");
  String comment;
  ASSERT_TRUE(Grid.IsComment(2, 2, comment));
  EXPECT_EQ(comment, u"look here");
  Grid.SetComment(2, 2, u"changed");
  EXPECT_EQ(Grid.GetComment(2, 2), u"changed");
  Grid.AddCheckBox(3, 3, false, false);
  // SetComment changes the comment of a cell that has one, but must not turn a check box into a
  // comment.
  Grid.SetComment(3, 3, u"ignored");
  EXPECT_TRUE(Grid.HasCheckBox(3, 3)) << "another kind is left alone";
  Grid.RemoveComment(2, 2);
  EXPECT_EQ(Grid.GetComment(2, 2), u"");
}

// A cell past the grid has no slot for an object: adding one keeps nothing
// (the leak check of the test build sees a record made for no cell).
TEST_F(CellObjectsTest, ObjectsForACellPastTheGridAreNotKept) {
  // With 4 columns and 6 rows this is cell (7, 9), outside the grid in both directions.
  const int32_t col = Grid.ColCount() + 3, row = Grid.RowCount() + 3;
  Grid.AddComment(col, row, u"note");
  Grid.AddMarker(col, row, 1, 2);
  Grid.AddBalloon(col, row, u"Title", u"Text", biInfo);
  Grid.AddButton(col, row, 20, 16, u"Go", haLeft, vaTop);
  Grid.SetRotated(col, row, 90);
  Grid.AddExpand(col, row, 40);
  Grid.SetObjects(col, row, &Grid);
  EXPECT_EQ(Grid.GetCellGraphic(col, row), nullptr);
  EXPECT_EQ(Grid.Objects(col, row), nullptr);
  EXPECT_EQ(Grid.GetComment(col, row), u"");
  EXPECT_FALSE(Grid.HasButton(col, row));
  EXPECT_EQ(Grid.Cells(col, row), u"");
}

// Angles outside 0 to 360 are shifted by whole turns: -30 becomes 330 and 400 becomes 40. A
// positive full turn stays 360, so 720 gives 360 where a plain remainder would give 0, and only 0
// itself is stored as 0.
TEST_F(CellObjectsTest, RotatedAnglesAreBroughtIntoOneTurn) {
  const std::pair<int32_t, int32_t> cases[] = {{-30, 330}, {720, 360}, {360, 360}, {0, 0}, {400, 40}};
  for (auto [given, stored] : cases) {
    Grid.SetRotated(1, 1, given);
    // Starts at a value no case expects, so an angle that was never written cannot pass.
    int32_t angle = -1;
    ASSERT_TRUE(Grid.IsRotated(1, 1, angle));
    EXPECT_EQ(angle, stored) << given;
  }
}

// SetRotated takes over a cell that already has a graphic, so whatever the earlier kind owned has
// to be released on the way. Each case prepares a different kind of owned content; the lambdas
// capture nothing, which lets them convert to plain function pointers.
TEST_F(CellObjectsTest, RotatingACellFreesTheObjectsItsOldKindOwned) {
  using TSetUp = void (*)(TRevUvarorEvur&);
  const std::pair<const char*, TSetUp> cases[] = {
      {"made bitmap", [](TRevUvarorEvur& g) { g.CreateBitmap(1, 1, false, haLeft, vaTop); }},
      {"made icon", [](TRevUvarorEvur& g) { g.CreateIcon(1, 1, haLeft, vaTop); }},
      {"made radio group", [](TRevUvarorEvur& g) { g.CreateRadio(1, 1, 0, 0)->Add(u"one"); }},
      {"balloon", [](TRevUvarorEvur& g) { g.AddBalloon(1, 1, u"Title", u"Text", biInfo); }},
      {"balloon on a radio button",
       [](TRevUvarorEvur& g) {
         // The order matters: the button comes first, so the balloon is attached to an existing
         // radio button and the cell carries both when it is rotated.
         g.AddRadioButton(1, 1, true);
         g.AddBalloon(1, 1, u"Title", u"Text", biInfo);
       }},
  };
  for (const auto& [name, setUp] : cases) {
    setUp(Grid);
    Grid.SetRotated(1, 1, 90);
    int32_t angle = -1;
    ASSERT_TRUE(Grid.IsRotated(1, 1, angle)) << name;
    EXPECT_EQ(angle, 90) << name;
    // The rotated record keeps nothing of the old kind (nor leaks it).
    EXPECT_EQ(Grid.GetCellGraphic(1, 1)->CellBitmap(), nullptr) << name;
    EXPECT_EQ(Grid.GetCellGraphic(1, 1)->CellIcon(), nullptr) << name;
    // Empties the cell so that the next case starts from its own setup and not from a rotated
    // record.
    Grid.RemoveRotated(1, 1);
  }
}

// A balloon can share a cell with a radio button. Removing it must take away only the balloon data
// and leave the button with its checked state.
TEST_F(CellObjectsTest, BalloonOnARadioButtonIsDetachedAgain) {
  Grid.AddRadioButton(1, 2, true);
  Grid.AddBalloon(1, 2, u"Title", u"Text", biWarning);
  String title, text;
  TBalloonIcon icon = biNone;
  ASSERT_TRUE(Grid.IsBalloon(1, 2, title, text, icon));
  EXPECT_EQ(title, u"Title");
  EXPECT_EQ(icon, biWarning);
  Grid.RemoveBalloon(1, 2);
  EXPECT_FALSE(Grid.IsBalloon(1, 2, title, text, icon));
  EXPECT_TRUE(Grid.IsRadioButtonChecked(1, 2)) << "the radio button stays";
}

// The header check box in row 0 has three states spread over two fields: unchecked is false with
// angle 0, partly checked is false with angle 1, fully checked is true with angle 0. Reading
// CellBoolean alone cannot tell the first two apart.
TEST_F(CellObjectsTest, RowCheckBoxHeaderFollowsTheSelectedRows) {
  Grid.MouseActions()->SetHotmailRowSelect(true);
  EXPECT_EQ(Grid.GetCellType(0, 3), ctRowCheckBox);
  const TCellGraphic* header = Grid.GetCellGraphic(0, 0);
  EXPECT_FALSE(header->CellBoolean());
  EXPECT_EQ(header->CellAngle(), 0);
  // One of the five rows below the header is checked, which is enough for the partial state.
  Grid.SetCheckState(0, 2, true);
  header = Grid.GetCellGraphic(0, 0);
  EXPECT_FALSE(header->CellBoolean());
  EXPECT_EQ(header->CellAngle(), 1) << "partly checked";
  Grid.CheckAll(0);
  header = Grid.GetCellGraphic(0, 0);
  EXPECT_TRUE(header->CellBoolean());
  EXPECT_EQ(header->CellAngle(), 0);
  EXPECT_TRUE(Grid.GetCellGraphic(0, 4)->CellBoolean());
}

// One record owned by the grid can stand in many row cells, so neither removing nor replacing it
// in a cell may free or alter it.
TEST_F(CellObjectsTest, RemovingTheSharedRowCheckBoxOnlyDetachesIt) {
  TCellGraphic* shared = Grid.RowCheckGraphic();
  shared->SetCellType(ctRowCheckBox);
  Grid.SetGraphicObjects(0, 2, shared);
  EXPECT_TRUE(Grid.RemoveCellGraphic(0, 2));
  EXPECT_EQ(Grid.RowCheckGraphic(), shared);
  EXPECT_EQ(shared->CellType(), ctRowCheckBox) << "still alive";
  Grid.SetGraphicObjects(1, 2, shared);
  // Adding a comment has to make a new record here; writing into the existing one would change the
  // kind of the shared check box.
  Grid.AddComment(1, 2, u"replaces it");
  EXPECT_EQ(shared->CellType(), ctRowCheckBox);
}

// Checking one button of the column clears the others: after the click on row 5, the button set
// earlier in row 2 is off. ClickRadioCell answers true for a click it accepts, even on a button
// already checked, and false where the cell has no radio button.
TEST_F(CellObjectsTest, OnlyOneRadioButtonOfAColumnStaysChecked) {
  Grid.AddRadioButtonColumn(2);
  Grid.SetRadioButtonColumnIndex(2, 2);
  EXPECT_EQ(Grid.GetRadioButtonColumnIndex(2), 2);
  // With true as the last argument the click is subject to the editing rules, so it is refused
  // until SetCheckAlwaysActive lifts them.
  EXPECT_TRUE(Grid.ClickRadioCell(2, 5, true) == false) << "not editable without editing on";
  Grid.ControlLook()->SetCheckAlwaysActive(true);
  EXPECT_TRUE(Grid.ClickRadioCell(2, 5, true));
  for (int32_t r = 1; r < Grid.RowCount(); ++r) EXPECT_EQ(Grid.IsRadioButtonChecked(2, r), r == 5) << r;
  EXPECT_TRUE(Grid.ClickRadioCell(2, 5, true)) << "already checked";
  EXPECT_FALSE(Grid.ClickRadioCell(1, 5, false));
  Grid.RemoveRadioButtonColumn(2);
  EXPECT_EQ(Grid.GetRadioButtonColumnIndex(2), -1);
}

// Row numbers passed to the grid count visible rows. Once row 2 is hidden, visible rows 2, 3 and 4
// are real rows 3, 4 and 5, yet a click must still clear the checked button in the hidden row, or
// two would be checked after it is shown again.
TEST_F(CellObjectsTest, ARadioButtonCheckedInAHiddenRowIsUncheckedByAClickBelowIt) {
  Grid.AddRadioButtonColumn(2);
  Grid.SetRadioButtonColumnIndex(2, 2);
  Grid.HideRow(2);
  EXPECT_EQ(Grid.GetRadioButtonColumnIndex(2), -1) << "the checked button is hidden";
  // False as the last argument skips the editing check, so the click works here without
  // SetCheckAlwaysActive.
  EXPECT_TRUE(Grid.ClickRadioCell(2, 3, false));  // real row 4
  EXPECT_TRUE(Grid.IsRadioButtonChecked(2, 3));
  Grid.UnHideRow(2);
  for (int32_t r = 1; r < Grid.RowCount(); ++r) EXPECT_EQ(Grid.IsRadioButtonChecked(2, r), r == 4) << r;
}

// The group starts at index 2, its last option, so cycling goes round to index 0 and also writes
// that option's text into the cell. The false answer does not mean that nothing changed.
TEST_F(CellObjectsTest, CyclingARadioGroupWrapsAndAnswersFalse) {
  TStrings* options = Grid.CreateRadio(1, 1, 0, 2);
  options->Add(u"one");
  options->Add(u"two");
  options->Add(u"three");
  EXPECT_FALSE(Grid.CycleRadioCell(1, 1, false));
  int32_t index = -1;
  ASSERT_TRUE(Grid.GetRadioIdx(1, 1, index));
  EXPECT_EQ(index, 0);
  EXPECT_EQ(Grid.Cells(1, 1), u"one");
  // Index -1 means no option is chosen, and it clears the cell's text.
  ASSERT_TRUE(Grid.SetRadioIdx(1, 1, -1));
  EXPECT_EQ(Grid.Cells(1, 1), u"");
  // The index is still -1, so the group finds its place from the text: "two" is followed by
  // "three". Counting on from -1 would have given "one".
  Grid.SetCells(1, 1, u"two");
  Grid.CycleRadioCell(1, 1, false);
  EXPECT_EQ(Grid.Cells(1, 1), u"three") << "without an index the text decides";
  EXPECT_EQ(Grid.GetRadioStrings(1, 1), options);
  EXPECT_FALSE(Grid.SetRadioIdx(2, 2, 0));
}

// Adding 1 to INT32_MAX overflows a signed integer, so the wrap has to be decided before the step.
// An index past the two options also ends at option 0.
TEST_F(CellObjectsTest, CyclingFromTheLargestIndexWrapsToTheFirstOption) {
  TStrings* options = Grid.CreateRadio(1, 1, 0, 0);
  options->Add(u"one");
  options->Add(u"two");
  Grid.SetRadioIdx(1, 1, INT32_MAX);
  EXPECT_FALSE(Grid.CycleRadioCell(1, 1, false));
  int32_t index = -1;
  ASSERT_TRUE(Grid.GetRadioIdx(1, 1, index));
  EXPECT_EQ(index, 0);
  EXPECT_EQ(Grid.Cells(1, 1), u"one");
}

TEST_F(CellObjectsTest, PictureSizesFollowTheStretchMode) {
  // cw and rh are the width and height offered by the cell; size is the result expected for a
  // bitmap of 200 x 100.
  struct Case {
    TStretchMode mode;
    int32_t padding, cw, rh;
    TPoint size;
  };
  // Padding is taken off each dimension once: 50 x 60 less 4 gives 46 x 56. The modes with aspect
  // ratio use the tighter scale, so 500 x 150 allows 2.5 and 1.5 and yields 300 x 150. Plain
  // Shrink takes the cell's whole size once one side does not fit, so 100 x 300 makes the bitmap
  // taller than its own 100.
  const Case cases[] = {{StretchWithAspectRatio, 0, 50, 50, {50, 25}},
                        {ShrinkWithAspectRatio, 0, 400, 400, {200, 100}},
                        {ShrinkWithAspectRatio, 0, 100, 100, {100, 50}},
                        {noStretch, 0, 10, 10, {200, 100}},
                        {Stretch, 4, 50, 60, {46, 56}},
                        {Shrink, 0, 300, 300, {200, 100}},
                        {Shrink, 0, 100, 300, {100, 300}},
                        {StretchWithAspectRatio, 0, 500, 150, {300, 150}}};
  for (const Case& c : cases) {
    TPicture* picture = Grid.CreatePicture(1, 1, false, c.mode, c.padding, haLeft, vaTop);
    TBitmap bitmap;
    bitmap.SetSize(200, 100);
    picture->Assign(&bitmap);
    EXPECT_EQ(Grid.GetCellGraphic(1, 1)->GetPictureSize(c.cw, c.rh, false), c.size) << c.mode << " " << c.cw;
  }
}

// The padding is room kept free inside the cell: none below 0, and a padding
// wider than the cell leaves no room, also at the ends of the integer range.
TEST_F(CellObjectsTest, APictureKeepsNoRoomOutsideItsCell) {
  struct Case {
    TStretchMode mode;
    int32_t padding, cw, rh;
    TPoint size;
  };
  // Padding 80 in a width of 50 would leave -30, which becomes 0, and padding 90 in 100 leaves 10,
  // so the bitmap shrinks to 10 x 5. With the extreme values, subtracting in 32 bits would
  // overflow: -50 less INT32_MAX lies below INT32_MIN.
  const Case cases[] = {{Stretch, -4, 50, 60, {50, 60}},
                        {Stretch, INT32_MIN, 50, 60, {50, 60}},
                        {Stretch, 80, 50, 60, {0, 0}},
                        {Stretch, INT32_MAX, -50, 60, {0, 0}},
                        {StretchWithAspectRatio, INT32_MIN, 50, 50, {50, 25}},
                        {ShrinkWithAspectRatio, 90, 100, 100, {10, 5}}};
  for (const Case& c : cases) {
    TPicture* picture = Grid.CreatePicture(1, 1, false, c.mode, c.padding, haLeft, vaTop);
    TBitmap bitmap;
    bitmap.SetSize(200, 100);
    picture->Assign(&bitmap);
    EXPECT_EQ(Grid.GetCellGraphic(1, 1)->GetPictureSize(c.cw, c.rh, false), c.size) << c.mode << " " << c.padding;
  }
}

// The size is the room the bitmap needs beside the text. Centred in a cell with text it claims
// none, while before or under the text it claims its full 30 x 20.
TEST_F(CellObjectsTest, GraphicSizeOfABitmapDependsOnTextAndAlignment) {
  TBitmap bitmap;
  bitmap.SetSize(30, 20);
  TCellGraphic* graphic = Grid.CreateCellGraphic(1, 1);
  graphic->SetCellType(ctBitmap);
  graphic->SetCellBitmap(&bitmap);
  graphic->SetCellVAlign(vaCenter);
  EXPECT_EQ(Grid.GetCellGraphicSize(1, 1), (TPoint{30, 20})) << "without text";
  Grid.SetCells(1, 1, u"text");
  EXPECT_EQ(Grid.GetCellGraphicSize(1, 1), (TPoint{0, 0}));
  graphic->SetCellVAlign(vaUnderText);
  graphic->SetCellHAlign(haBeforeText);
  EXPECT_EQ(Grid.GetCellGraphicSize(1, 1), (TPoint{30, 20}));
  EXPECT_EQ(Grid.CalcCellGraphicRect(1, 1, 1.0, 50, 50), (TPoint{30, 20}));
}

TEST_F(CellObjectsTest, APrintedPictureSizeIsScaledWithHalvesToTheEvenNeighbour) {
  TPicture picture;
  TCellGraphic* graphic = Grid.CreateCellGraphic(1, 1);
  graphic->SetCellType(ctPicture);
  graphic->SetCellBitmap(&picture);
  // For a picture the angle field carries the stretch mode.
  graphic->SetCellAngle(Stretch);
  // A stretched picture takes the cell's size: 5 x 7, 9 x 11 at scale 2.
  EXPECT_EQ(Grid.CalcCellGraphicRect(1, 1, 2.0, 5, 7), (TPoint{2, 4}));
  // Dividing by the scale gives 4.5 and 5.5, which go to 4 and 6; rounding halves up would give 5
  // for the first.
  EXPECT_EQ(Grid.CalcCellGraphicRect(1, 1, 2.0, 9, 11), (TPoint{4, 6}));
  EXPECT_EQ(Grid.CalcCellGraphicRect(1, 1, 4.0, 10, 6), (TPoint{2, 2}));
  // Takes the graphic out while the local picture it points to still exists.
  Grid.RemoveCellGraphic(1, 1);
}

TEST_F(CellObjectsTest, GraphicSizesOfFixedSizeKinds) {
  Grid.AddCheckBox(1, 1, false, false);
  Grid.AddRadioButton(2, 1, false);
  // Check and radio sizes are read from the grid's look, so the test holds whatever the defaults
  // are.
  const int32_t check = Grid.ControlLook()->CheckSize(), radio = Grid.ControlLook()->RadioSize();
  EXPECT_EQ(Grid.GetCellGraphicSize(1, 1), (TPoint{check, check}));
  EXPECT_EQ(Grid.GetCellGraphicSize(2, 1), (TPoint{radio, radio}));
  TCellGraphic* button = Grid.CreateCellGraphic(3, 1);
  button->SetCellType(ctButton);
  // A button packs its size into the index: height times 65536 plus width, here 18 and 40. The
  // printed size below ignores both the scale and the cell.
  button->SetCellIndex(18 * 65536 + 40);
  EXPECT_EQ(Grid.GetCellGraphicSize(3, 1), (TPoint{40, 18}));
  EXPECT_EQ(Grid.CalcCellGraphicRect(3, 1, 2.0, 10, 10), (TPoint{40, 18}));
  TCellGraphic* rating = Grid.CreateCellGraphic(3, 2);
  rating->SetCellType(ctRating);
  // A rating keeps its number of stars in the angle field; each takes 18 pixels of width, so 5
  // stars need 90 x 16.
  rating->SetCellAngle(5);
  rating->SetCellHAlign(haFull);
  EXPECT_EQ(Grid.GetCellGraphicSize(3, 2), (TPoint{90, 16}));
  EXPECT_EQ(Grid.GetCellGraphicSize(3, 3), (TPoint{0, 0}));
}

// A printed rating keeps the box its stars take on screen, whatever the
// cell's size and the print scale: the printer draws the stars in it.
TEST_F(CellObjectsTest, APrintedRatingTakesTheSizeOfItsStars) {
  // Three stars at 18 each make 54 x 16, both in a roomy cell at scale 1 and in one of 10 x 10 at
  // scale 4.
  TCellGraphic* rating = Grid.CreateCellGraphic(2, 2);
  rating->SetCellType(ctRating);
  rating->SetCellAngle(3);
  EXPECT_EQ(Grid.CalcCellGraphicRect(2, 2, 1.0, 200, 40), (TPoint{54, 16}));
  EXPECT_EQ(Grid.CalcCellGraphicRect(2, 2, 4.0, 10, 10), (TPoint{54, 16}));
}

}  // namespace
