// Cell object families by kind: images, indicators, shapes and ratings, bit
// buttons, interfaced cells and in-cell scroll bars; what each Add... stores,
// what the Has.../Get... queries answer for other kinds, and the sizes the
// grid measures for them.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/model/cell_graphic.h"
#include "grid/model/cell_properties.h"
#include "grid/model/file_picture.h"
#include "grid/model/grid_cell_object.h"
#include "grid/model/int_list.h"
#include "grid/options/control_look.h"
#include "grid/options/sort_settings.h"
#include "grid/settings/cell_node.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/icon.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/picture.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/string_list.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/components/form.h"
#include "platform/ui/controls/ranges/scroll_bar.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/scroll_bars.h"

namespace {

// Works on a grid without a form, since the tests built on it ask for stored values and measured
// sizes and need nothing drawn.
class CellObjectFamiliesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Grid.SetColCount(5);
    Grid.SetRowCount(6);
  }
  // Gives a cell's record by reference. A cell without one fails the expectation and gets a shared
  // blank record, so the test goes on to its other checks instead of reading through null.
  const TCellGraphic& GraphicAt(int32_t ACol, int32_t ARow) {
    const TCellGraphic* graphic = Grid.GetCellGraphic(ACol, ARow);
    EXPECT_NE(graphic, nullptr);
    static const TCellGraphic none;
    return graphic ? *graphic : none;
  }
  TRevUvarorEvur Grid{nullptr};
};

TEST_F(CellObjectFamiliesTest, ABitmapReplacesACheckBoxAndOnlyItsOwnRemoverTakesIt) {
  TBitmap bitmap;
  bitmap.SetSize(16, 8);
  Grid.AddCheckBox(1, 1, true, false);
  // A cell holds one object at a time, so adding the bitmap takes the check box away.
  Grid.AddBitmap(1, 1, &bitmap, true, haRight, vaBottom);
  EXPECT_FALSE(Grid.HasCheckBox(1, 1));
  EXPECT_EQ(Grid.GetBitmap(1, 1), &bitmap);
  EXPECT_TRUE(Grid.HasBitmap(1, 1));
  EXPECT_TRUE(GraphicAt(1, 1).CellTransparent());
  EXPECT_EQ(GraphicAt(1, 1).CellHAlign(), haRight);
  EXPECT_FALSE(GraphicAt(1, 1).CellCreated()) << "the caller's bitmap stays the caller's";
  // Pointers to member functions let one loop try the removers of five other kinds. Each must
  // check the kind it finds and leave the bitmap where it is.
  for (auto remove : {&TRevUvarorEvur::RemovePicture, &TRevUvarorEvur::RemoveIcon, &TRevUvarorEvur::RemoveShape,
                      &TRevUvarorEvur::RemoveFilePicture, &TRevUvarorEvur::RemoveImageIdx})
    (Grid.*remove)(1, 1);
  EXPECT_TRUE(Grid.HasBitmap(1, 1));
  Grid.RemoveBitmap(1, 1);
  EXPECT_EQ(Grid.GetCellType(1, 1), ctEmpty);
  EXPECT_EQ(bitmap.Width(), 16) << "still alive after its cell let go";
}

TEST_F(CellObjectFamiliesTest, CreatedObjectsBelongToTheCellAndGoWithIt) {
  // The grid makes the bitmap and hands it out to be filled. The cell remains its owner, so the
  // pointer is good just until the comment below replaces the object.
  TBitmap* bitmap = Grid.CreateBitmap(1, 1, false, haLeft, vaTop);
  bitmap->SetSize(4, 4);
  EXPECT_TRUE(GraphicAt(1, 1).CellCreated());
  TIcon* icon = Grid.CreateIcon(2, 1, haBeforeText, vaCenter);
  EXPECT_EQ(GraphicAt(2, 1).CellIcon(), icon);
  TFilePicture* filePicture = Grid.CreateFilePicture(3, 1, true, Stretch, 2, haCenter, vaCenter);
  EXPECT_EQ(Grid.GetFilePicture(3, 1), filePicture);
  EXPECT_EQ(Grid.GetPicture(3, 1), nullptr) << "a file picture is no picture";
  TBitmap* glyph = Grid.CreateBitButton(4, 1, 30, 20, u"Go", haRight, vaTop);
  EXPECT_EQ(GraphicAt(4, 1).CellBitmap(), glyph);
  // Replacing and removing free them (the sanitizer reports a leak otherwise).
  Grid.AddComment(1, 1, u"replaces the bitmap");
  Grid.RemoveIcon(2, 1);
  Grid.RemoveFilePicture(3, 1);
  Grid.RemoveButton(4, 1);
  EXPECT_FALSE(Grid.HasButton(4, 1));
  EXPECT_EQ(Grid.GetFilePicture(3, 1), nullptr);
}

TEST_F(CellObjectFamiliesTest, PicturesOfTheCallerKeepTheirLayout) {
  TPicture picture;
  Grid.AddPicture(2, 2, &picture, true, ShrinkWithAspectRatio, 3, haFull, vaFull);
  EXPECT_TRUE(Grid.HasPicture(2, 2));
  EXPECT_EQ(Grid.GetPicture(2, 2), &picture);
  const TCellGraphic& graphic = GraphicAt(2, 2);
  // The record has general slots that each kind uses in its own way: for a picture the stretch
  // mode stands in the angle and the number given after it in the index.
  EXPECT_EQ(graphic.CellAngle(), ShrinkWithAspectRatio);
  EXPECT_EQ(graphic.CellIndex(), 3);
  EXPECT_FALSE(graphic.CellCreated());
  EXPECT_FALSE(Grid.HasPicture(2, 3));
}

TEST_F(CellObjectFamiliesTest, ImageListKindsNeedTheGridsImageList) {
  // These three kinds store an index into the grid's image list. Without a list the calls leave
  // the cells empty.
  Grid.AddImageIdx(1, 1, 3, haLeft, vaTop);
  Grid.AddDataImage(1, 2, 3, haLeft, vaTop);
  Grid.AddMultiImage(1, 3, 0, haLeft, vaTop);
  for (int32_t r = 1; r <= 3; ++r) EXPECT_EQ(Grid.GetCellType(1, r), ctEmpty) << r;

  TCustomImageList images(16, 12);
  Grid.SetGridImages(&images);
  Grid.AddImageIdx(1, 1, 3, haBeforeText, vaTop);
  int32_t index = -1;
  ASSERT_TRUE(Grid.GetImageIdx(1, 1, index));
  EXPECT_EQ(index, 3);
  // A new index goes into the existing object, and the key of an image list cell is that index.
  Grid.SetImageIdx(1, 1, 5);
  EXPECT_EQ(Grid.CellImageKey(1, 1), 5);
  EXPECT_FALSE(Grid.GetImageIdx(1, 2, index)) << "no image list cell";
  Grid.SetGridImages(nullptr);
  EXPECT_FALSE(Grid.GetImageIdx(1, 1, index)) << "only while an image list is set";
  Grid.SetGridImages(&images);
  Grid.RemoveImageIdx(1, 1);
  EXPECT_EQ(Grid.GetCellType(1, 1), ctEmpty);
  // The image list is a local and is destroyed before the fixture's grid, so the grid has to let
  // go of it first.
  Grid.SetGridImages(nullptr);
}

TEST_F(CellObjectFamiliesTest, ADataImageGivesAnEmptyCellItsIndexAsValue) {
  TCustomImageList images(16, 16);
  Grid.SetGridImages(&images);
  // The cell is empty, so the index is written as its text, 4. The next cell already reads 7 and
  // keeps it, though it gets the same index.
  Grid.AddDataImage(2, 1, 4, haLeft, vaTop);
  EXPECT_EQ(Grid.Cells(2, 1), u"4");
  Grid.SetCells(2, 2, u"7");
  Grid.AddDataImage(2, 2, 4, haLeft, vaTop);
  EXPECT_EQ(Grid.Cells(2, 2), u"7") << "a text is kept";
  EXPECT_TRUE(Grid.HasDataImage(2, 2));
  EXPECT_TRUE(Grid.CellHoldsCheckValue(2, 2));
  Grid.RemoveDataImage(2, 2);
  EXPECT_FALSE(Grid.HasDataImage(2, 2));
  Grid.SetGridImages(nullptr);
}

TEST_F(CellObjectFamiliesTest, MultiImagesKeepAnOwnedListTiedToTheirCell) {
  TCustomImageList images(10, 8);
  Grid.SetGridImages(&images);
  // The number after the cell sets the direction: 0 puts the images side by side, 1 puts them
  // below each other.
  Grid.AddMultiImage(3, 2, 0, haLeft, vaTop);
  Grid.AddMultiImage(3, 3, 1, haLeft, vaTop);
  TIntList* row = Grid.GetCellImages(3, 2);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Col(), 3);
  EXPECT_EQ(row->Row(), 2);
  EXPECT_TRUE(row->OnChange != nullptr) << "a change repaints the cell";
  for (int32_t i : {0, 1, 2}) {
    row->Add(i);
    Grid.GetCellImages(3, 3)->Add(i);
  }
  // The images are 10 by 8. Three in a row measure 30 by 8, three in a column 10 by 24.
  EXPECT_EQ(Grid.GetCellGraphicSize(3, 2), (TPoint{30, 8})) << "a row of three";
  EXPECT_EQ(Grid.GetCellGraphicSize(3, 3), (TPoint{10, 24})) << "a column of three";
  EXPECT_EQ(Grid.GetCellImages(3, 4), nullptr);
  Grid.RemoveMultiImage(3, 2);
  EXPECT_EQ(Grid.GetCellImages(3, 2), nullptr);
  Grid.SetGridImages(nullptr);
}

TEST_F(CellObjectFamiliesTest, ImageKeysIdentifyTheImageOfEachKind) {
  TBitmap bitmap;
  TIcon icon;
  Grid.AddBitmap(1, 1, &bitmap, false, haLeft, vaTop);
  Grid.AddIcon(1, 2, &icon, haLeft, vaTop);
  Grid.AddComment(1, 3, u"no image");
  // The key of a bitmap or an icon is the object's address and that of an image list cell is its
  // index; -1 stands for no image, be it a comment or a bare cell.
  EXPECT_EQ(Grid.CellImageKey(1, 1), reinterpret_cast<intptr_t>(&bitmap));
  // The icon is turned into a TObject pointer before its address is taken, because a base pointer
  // need not have the same value as the derived one.
  EXPECT_EQ(Grid.CellImageKey(1, 2), reinterpret_cast<intptr_t>(static_cast<TObject*>(&icon)));
  EXPECT_EQ(Grid.CellImageKey(1, 3), -1);
  EXPECT_EQ(Grid.CellImageKey(1, 4), -1);
}

TEST_F(CellObjectFamiliesTest, ProgressKindsStoreTheirColoursAndRanges) {
  struct ProgressCase {
    int32_t Row;
    bool TextColours;
    int32_t Min, Max;
    const char16_t* Format;
  };
  Grid.AddProgress(1, 1, clRed, clWhite);
  Grid.AddProgressEx(1, 2, clRed, clBlack, clWhite, clBlue);
  Grid.AddProgressFormatted(1, 3, clRed, clBlack, clWhite, clBlue, u"%d%%", -5, 50);
  // The flag tells whether the bar has its own text colours, which AddProgress does not take. The
  // range is 0 to 100 unless the call gives one, as the last case does with -5 to 50.
  const ProgressCase cases[] = {{1, false, 0, 100, u""}, {2, true, 0, 100, u""}, {3, true, -5, 50, u"%d%%"}};
  for (const ProgressCase& c : cases) {
    const TCellGraphic& graphic = GraphicAt(1, c.Row);
    EXPECT_TRUE(Grid.HasProgress(1, c.Row));
    EXPECT_EQ(graphic.CellBitmapColor(), clRed) << c.Row;
    EXPECT_EQ(graphic.CellIconColor(), clWhite) << c.Row;
    // The two colours share the slots that hold objects for other kinds. Asked for a bitmap, the
    // record must answer null and not a colour taken for a pointer.
    EXPECT_EQ(graphic.CellBitmap(), nullptr) << "colours are no objects";
    EXPECT_EQ(graphic.CellBoolean(), c.TextColours) << c.Row;
    // The ends of the range stand in the slots named CellErrFrom and CellErrLen.
    EXPECT_EQ(graphic.CellErrFrom(), c.Min) << c.Row;
    EXPECT_EQ(graphic.CellErrLen(), c.Max) << c.Row;
    EXPECT_EQ(graphic.CellText(), c.Format) << c.Row;
  }
  // The second and fourth colour of the call go to the index and the angle, as the slots for the
  // bitmap and the icon are taken by the first and third.
  EXPECT_EQ(GraphicAt(1, 2).CellIndex(), clBlack);
  EXPECT_EQ(GraphicAt(1, 2).CellAngle(), clBlue);
  EXPECT_EQ(Grid.CellProperties(1, 1)->Alignment(), taLeftJustify);
  Grid.SetAutoNumAlign(true);
  // The alignment is chosen when the bar is added: the cell filled before the switch reads left,
  // this one right.
  Grid.AddProgress(2, 1, clRed, clWhite);
  EXPECT_EQ(Grid.CellProperties(2, 1)->Alignment(), taRightJustify) << "numbers align right";

  Grid.AddDazProgress(3, 1, 10, 20);
  EXPECT_EQ(GraphicAt(3, 1).CellType(), ctXPProgress);
  EXPECT_EQ(GraphicAt(3, 1).CellErrLen(), 20);
  EXPECT_FALSE(Grid.HasProgress(3, 1));
  // The two kinds of progress bar do not answer for each other. HasProgress is false for this one
  // and RemoveProgress leaves it alone, so it takes its own remover.
  Grid.RemoveProgress(3, 1);
  EXPECT_EQ(Grid.GetCellType(3, 1), ctXPProgress);
  Grid.RemoveDazProgress(3, 1);
  EXPECT_EQ(Grid.GetCellType(3, 1), ctEmpty);
}

TEST_F(CellObjectFamiliesTest, PiesAndRangeIndicators) {
  Grid.AddProgressPie(1, 1, clGreen, 40);
  EXPECT_EQ(GraphicAt(1, 1).CellHAlign(), haBeforeText);
  // Just the share changes; the colour given when the pie was added is kept.
  Grid.SetProgressPie(1, 1, 75);
  EXPECT_EQ(GraphicAt(1, 1).CellAngle(), 75);
  EXPECT_EQ(GraphicAt(1, 1).CellBitmapColor(), clGreen);
  EXPECT_EQ(Grid.GetCellGraphicSize(1, 1), (TPoint{20, 20}));
  Grid.AddComment(1, 2, u"not a pie");
  // On a comment the call changes nothing, so the angle slot still reads 0.
  Grid.SetProgressPie(1, 2, 75);
  EXPECT_EQ(GraphicAt(1, 2).CellAngle(), 0);

  Grid.AddRangeIndicator(2, 1, 50, clRed, clGreen, true);
  // The reference is read before RemoveRangeIndicator below, which takes the record away from the
  // cell.
  const TCellGraphic& range = GraphicAt(2, 1);
  EXPECT_EQ(range.CellIndex(), 50);
  EXPECT_EQ(range.CellBitmapColor(), clRed);
  EXPECT_EQ(range.CellIconColor(), clGreen);
  EXPECT_TRUE(range.CellBoolean());
  Grid.RemoveProgressPie(2, 1);
  EXPECT_EQ(Grid.GetCellType(2, 1), ctRangeIndicator);
  Grid.RemoveRangeIndicator(2, 1);
  Grid.RemoveProgressPie(1, 1);
  EXPECT_EQ(Grid.GetCellType(2, 1), ctEmpty);
  EXPECT_EQ(Grid.GetCellType(1, 1), ctEmpty);
}

TEST_F(CellObjectFamiliesTest, ShapesAndRatings) {
  Grid.AddShape(1, 1, csDiamond, clYellow, clBlack, haCenter, vaCenter);
  const TCellGraphic& shape = GraphicAt(1, 1);
  // For a shape the angle slot holds which figure it is and the bitmap colour its second colour.
  // The first colour is read and changed through GetShapeColor and SetShapeColor.
  EXPECT_EQ(shape.CellAngle(), csDiamond);
  EXPECT_EQ(Grid.GetShapeColor(1, 1), clYellow);
  EXPECT_EQ(shape.CellBitmapColor(), clBlack);
  Grid.SetShapeColor(1, 1, clAqua);
  EXPECT_EQ(Grid.GetShapeColor(1, 1), clAqua);
  // A shape is a square as high as the row less the offset above and below. With a row of 22 and
  // an offset of 2 that would be 18 by 18.
  const int32_t side = Grid.RowHeights(1) - 2 * Grid.XYOffset().y;
  EXPECT_EQ(Grid.CalcCellGraphicRect(1, 1, 1.0, 50, 50), (TPoint{side, side}));

  Grid.AddRating(2, 1, 4, clYellow, clGray);
  EXPECT_TRUE(Grid.HasRating(2, 1));
  EXPECT_EQ(GraphicAt(2, 1).CellHAlign(), haFull);
  EXPECT_EQ(GraphicAt(2, 1).CellBitmapColor(), clGray);
  // A star takes 18 pixels in width, so four come to 72 by 16, although the rating is aligned to
  // the full cell.
  EXPECT_EQ(Grid.GetCellGraphicSize(2, 1), (TPoint{72, 16})) << "four stars, not the cell's width";
  Grid.SetShapeColor(2, 1, clRed);
  // The rating keeps its first colour in the index slot. SetShapeColor must check the kind before
  // writing, or the stars would turn red.
  EXPECT_EQ(GraphicAt(2, 1).CellIndex(), clYellow) << "only shapes change colour";
  EXPECT_EQ(Grid.GetShapeColor(2, 1), clNone);
  Grid.RemoveShape(2, 1);
  EXPECT_TRUE(Grid.HasRating(2, 1));
  Grid.RemoveRating(2, 1);
  Grid.RemoveShape(1, 1);
  EXPECT_FALSE(Grid.HasRating(2, 1));
  EXPECT_EQ(Grid.GetCellType(1, 1), ctEmpty);
}

TEST_F(CellObjectFamiliesTest, KindTestsAskTheBaseCellOfAMergedArea) {
  TBitmap bitmap;
  // Pairs a call that puts an object into cell (1, 1) with the question that must find it. Has
  // points to a member function, so it is called through the grid.
  struct KindCase {
    void (*Add)(TRevUvarorEvur&, TBitmap&);
    bool (TRevUvarorEvur::*Has)(int32_t, int32_t);
  };
  const KindCase cases[] = {
      {[](TRevUvarorEvur& g, TBitmap&) { g.AddButton(1, 1, 20, 10, u"b", haLeft, vaTop); }, &TRevUvarorEvur::HasButton},
      {[](TRevUvarorEvur& g, TBitmap& b) { g.AddBitButton(1, 1, 20, 10, u"b", &b, haLeft, vaTop); },
       &TRevUvarorEvur::HasButton},
      {[](TRevUvarorEvur& g, TBitmap&) { g.AddBalloon(1, 1, u"t", u"x", biInfo); }, &TRevUvarorEvur::HasBalloon},
      {[](TRevUvarorEvur& g, TBitmap&) { g.AddRating(1, 1, 5, clRed, clGray); }, &TRevUvarorEvur::HasRating},
      {[](TRevUvarorEvur& g, TBitmap&) { g.AddProgress(1, 1, clRed, clGray); }, &TRevUvarorEvur::HasProgress},
      {[](TRevUvarorEvur& g, TBitmap&) { g.AddScrollBar(1, 1, false); }, &TRevUvarorEvur::HasScrollBar},
      {[](TRevUvarorEvur& g, TBitmap&) { g.AddExpand(1, 1, 60); }, &TRevUvarorEvur::HasExpand},
      {[](TRevUvarorEvur& g, TBitmap&) { g.AddCheckBox(1, 1, false, false); }, &TRevUvarorEvur::HasCheckBox},
      {[](TRevUvarorEvur& g, TBitmap&) { g.AddCheckBox(1, 1, false, true); }, &TRevUvarorEvur::HasDataCheckBox},
      {[](TRevUvarorEvur& g, TBitmap&) { g.AddRadioButton(1, 1, false); }, &TRevUvarorEvur::HasRadioButton},
      {[](TRevUvarorEvur& g, TBitmap&) { g.AddButton(1, 1, 20, 10, u"b", haLeft, vaTop); },
       &TRevUvarorEvur::IsClickCell},
  };
  // Cells (1, 1) to (2, 2) form one area whose objects belong to (1, 1). Cell (2, 2) must answer
  // like the base, (3, 3) lies outside, and column -1 must be refused without reading a cell.
  Grid.MergeCells(1, 1, 2, 2);
  for (size_t i = 0; i < std::size(cases); ++i) {
    cases[i].Add(Grid, bitmap);
    EXPECT_TRUE((Grid.*cases[i].Has)(2, 2)) << "case " << i << ": a member answers for its base";
    EXPECT_FALSE((Grid.*cases[i].Has)(3, 3)) << "case " << i;
    EXPECT_FALSE((Grid.*cases[i].Has)(-1, 1)) << "case " << i;
    // Takes off whatever kind the case put there, so that the next one starts with a bare cell.
    Grid.RemoveCellGraphic(1, 1);
  }
}

TEST_F(CellObjectFamiliesTest, RotatedTextAndColouredComments) {
  Grid.AddCheckBox(2, 2, true, false);
  // The call sets the text as well as the angle, and -90 is stored as the same direction within
  // one turn, 270.
  Grid.AddRotated(2, 2, -90, u"up");
  EXPECT_EQ(Grid.Cells(2, 2), u"up");
  int32_t angle = 0;
  ASSERT_TRUE(Grid.IsRotated(2, 2, angle));
  EXPECT_EQ(angle, 270);
  EXPECT_FALSE(GraphicAt(2, 2).CellBoolean()) << "a new object, not the check box turned";
  Grid.RemoveComment(2, 2);
  Grid.RemoveRotated(2, 2);
  EXPECT_FALSE(Grid.IsRotated(2, 2, angle));
  // Taking the rotation off leaves the text in the cell.
  EXPECT_EQ(Grid.Cells(2, 2), u"up");

  Grid.AddColorComment(3, 3, u"note", clRed);
  EXPECT_EQ(GraphicAt(3, 3).CellIndex(), clRed);
  Grid.AddComment(3, 4, u"note");
  // A comment added without a colour takes the comment colour of the grid's look.
  EXPECT_EQ(GraphicAt(3, 4).CellIndex(), Grid.ControlLook()->CommentColor());
}

// A star count from a damaged file: the row of stars is sized up to the
// window system's coordinate range, for the screen and the printer alike;
// fewer stars than none take no room.
TEST_F(CellObjectFamiliesTest, ARatingOfBillionsOfStarsIsSizedToTheWidestRow) {
  // At 18 pixels a star, 1820 stars make 32760 and still fit. 1821 would make 32778 and are cut to
  // 32767. For INT32_MAX stars the product itself is too large for 32 bits, so the limit has to be
  // applied before it can overflow; -5 counts as none.
  const std::pair<int32_t, int32_t> cases[] = {{INT32_MAX, 32767}, {1820, 32760}, {1821, 32767}, {-5, 0}};
  for (auto [stars, width] : cases) {
    Grid.AddRating(2, 1, stars, clYellow, clGray);
    EXPECT_EQ(Grid.GetCellGraphicSize(2, 1), (TPoint{width, 16})) << stars;
    EXPECT_EQ(Grid.CalcCellGraphicRect(2, 1, 1.0, 50, 50), (TPoint{width, 16})) << stars;
  }
}

TEST_F(CellObjectFamiliesTest, HugeRotationsComeIntoOneTurn) {
  // Positive angles end in 1 to 360 and the others in 0 to 359, so 1080 gives 360 but -360 gives
  // 0, and -361 gives 359. INT32_MIN leaves -128 after its whole turns, which is 232. Taking off
  // one turn at a time would need nearly six million steps for it.
  const std::pair<int32_t, int32_t> cases[] = {{-360, 0}, {-361, 359},      {1080, 360},
                                               {1081, 1}, {INT32_MIN, 232}, {INT32_MAX, 127}};
  for (auto [given, stored] : cases) {
    Grid.SetRotated(1, 1, given);
    int32_t angle = -1;
    ASSERT_TRUE(Grid.IsRotated(1, 1, angle));
    EXPECT_EQ(angle, stored) << given;
  }
}

// The smallest object that a cell can ask for a size: it reports what it was made with and draws
// nothing.
class TSizedCellObject : public TObject, public IGridCellObject {
 public:
  TSizedCellObject(int32_t Width, int32_t Height) : FWidth(Width), FHeight(Height) {}
  void Draw(TCanvas*, const TRect&, TObject*, bool, int32_t, int32_t) override {}
  int32_t GetWidth() override { return FWidth; }
  int32_t GetHeight() override { return FHeight; }
  bool DrawUnderText() override { return false; }

 private:
  int32_t FWidth, FHeight;
};

TEST_F(CellObjectFamiliesTest, InterfacedCellsAreSizedByTheirObject) {
  struct InterfaceCase {
    int32_t Width, Height;
    TPoint Screen, Print;
  };
  const TRect cell = Grid.CellRect(1, 1);
  // The two measures treat a missing side differently. On the screen one zero is enough to take
  // the whole cell, so 30 by 0 gives the cell's width and height; for printing just the zero side
  // is replaced and the 30 stays.
  const InterfaceCase cases[] = {{30, 12, {30, 12}, {30, 12}},
                                 {30, 0, {cell.Width(), cell.Height()}, {30, cell.Height()}},
                                 {0, 0, {cell.Width(), cell.Height()}, {cell.Width(), cell.Height()}}};
  for (const InterfaceCase& c : cases) {
    TSizedCellObject object(c.Width, c.Height);
    Grid.AddInterfacedCell(1, 1, &object);
    EXPECT_EQ(Grid.GetInterfacedCell(1, 1), &object);
    EXPECT_EQ(Grid.GetCellGraphicSize(1, 1), c.Screen) << c.Width << "x" << c.Height;
    EXPECT_EQ(Grid.CalcCellGraphicRect(1, 1, 1.0, 10, 10), c.Print) << c.Width << "x" << c.Height;
    // The object lives for one round of the loop, so the cell must let go of it before the round
    // ends.
    Grid.RemoveInterfacedCell(1, 1);
    EXPECT_EQ(Grid.GetInterfacedCell(1, 1), nullptr);
  }
  TStringList plain;
  // A string list is an object but does not implement the interface, so there is no size to ask
  // for and the cell's own is used.
  Grid.AddInterfacedCell(1, 2, &plain);
  EXPECT_EQ(Grid.GetCellGraphicSize(1, 2), (TPoint{cell.Width(), cell.Height()})) << "an object without the interface";
}

TEST_F(CellObjectFamiliesTest, ScrollBarsKeepPositionPageAndRange) {
  // A cell without a scroll bar answers -1 for the position and for both parts of the range, which
  // tells it from a new bar standing at 0.
  EXPECT_EQ(Grid.GetScrollPosition(1, 1), -1);
  EXPECT_EQ(Grid.GetScrollProp(1, 1), (TScrollProp{-1, -1}));
  Grid.AddScrollBar(1, 1, false);
  EXPECT_EQ(Grid.GetScrollPosition(1, 1), 0);
  EXPECT_EQ(Grid.GetScrollProp(1, 1), (TScrollProp{0, 100}));
  EXPECT_FALSE(Grid.HasAutoRangeScrollBar(1, 1));
  Grid.SetScrollPosition(1, 1, 40);
  Grid.SetScrollProp(1, 1, {10, 300});
  EXPECT_EQ(Grid.GetScrollPosition(1, 1), 40);
  EXPECT_EQ(Grid.GetScrollProp(1, 1), (TScrollProp{10, 300}));
  Grid.SetCells(1, 1, u"a text does not refit a fixed range");
  EXPECT_EQ(Grid.GetScrollProp(1, 1), (TScrollProp{10, 300}));
  Grid.AddComment(1, 2, u"no bar");
  // The setters leave a cell without a bar alone: they neither make one nor store the numbers.
  Grid.SetScrollPosition(1, 2, 5);
  Grid.SetScrollProp(1, 2, {1, 1});
  EXPECT_EQ(Grid.GetScrollPosition(1, 2), -1);
  EXPECT_EQ(Grid.GetScrollProp(1, 2), (TScrollProp{-1, -1}));
  Grid.RemoveScrollBar(1, 1);
  EXPECT_FALSE(Grid.HasScrollBar(1, 1));
}

TEST_F(CellObjectFamiliesTest, AnAutoRangeScrollBarFitsItsRangeToTheText) {
  // One word: a line that does not wrap beside the bar in a narrow column.
  Grid.SetCells(2, 1, u"one");
  Grid.AddScrollBar(2, 1, true);
  EXPECT_TRUE(Grid.HasAutoRangeScrollBar(2, 1));
  const TScrollProp oneLine = Grid.GetScrollProp(2, 1);
  // The page of an automatic bar is the height of its row, and its range is the height of the
  // text.
  EXPECT_EQ(oneLine.PageSize, Grid.RowHeights(1));
  EXPECT_GT(oneLine.Range, 0);
  Grid.SetCells(2, 1, u"one\rtwo\rthree\rfour");
  const TScrollProp fourLines = Grid.GetScrollProp(2, 1);
  // Three \r marks split the text into four lines, and each is as high as the single word was.
  EXPECT_EQ(fourLines.Range, 4 * oneLine.Range) << "every line adds its height";
  Grid.SetRowHeights(1, 50);
  // Setting a text refits the bar even if the text is empty, and the page then reads the row's new
  // height of 50.
  Grid.SetCells(2, 1, u"");
  EXPECT_EQ(Grid.GetScrollProp(2, 1).PageSize, 50);
}

// The range covers the text as the cell shows it beside the bar: wrapped in
// the cell's own font at the column's width less the bar's room.
TEST_F(CellObjectFamiliesTest, AnAutoRangeScrollBarsRangeIsTheTextWrappedBesideTheBar) {
  // The column is narrow and the cell has its own font size, so a range measured in another font
  // or at the full width would differ from the expected one.
  Grid.SetColWidths(2, 80);
  Grid.CellProperties(2, 1)->SetFontSize(12);
  Grid.AddScrollBar(2, 1, true);
  Grid.SetCells(2, 1, u"the brown trout swims upstream in spring to spawn");
  const int32_t besideTheBar = Grid.GetCellTextSize(2, 1, true, true).cy;
  // Makes sure that the text wraps into more lines when the bar's room is taken off the width. If
  // both heights were the same, the last check would pass even with the bar left out of account.
  ASSERT_GT(besideTheBar, Grid.GetCellTextSize(2, 1, true, false).cy) << "the bar's room wraps more lines";
  EXPECT_EQ(Grid.GetScrollProp(2, 1).Range, besideTheBar);
}

TEST(CellGraphicRecordTest, TheVariantStaysUnassignedUntilWrittenAndIsNotAssigned) {
  TCellGraphic record;
  EXPECT_TRUE(VarIsEmpty(record.CellVar()));
  // The variant takes a number and then a text in its place; the last one written counts.
  record.SetCellVar(-1);
  record.SetCellVar(Variant(u"kept"));
  EXPECT_EQ(record.CellVar().AsString(), u"kept");
  record.SetCellType(ctProgress);
  record.SetCellBitmapColor(clRed);
  record.SetCellErrLen(100);
  TCellGraphic copy;
  // The kind and the plain numbers are copied. The variant and the object slots are not, and as
  // the bar's colour stands in an object slot, the copy reads clNone.
  copy.Assign(&record);
  EXPECT_EQ(copy.CellType(), ctProgress);
  EXPECT_EQ(copy.CellErrLen(), 100);
  EXPECT_TRUE(VarIsEmpty(copy.CellVar())) << "the variant is not copied";
  EXPECT_EQ(copy.CellBitmapColor(), clNone) << "nor what stands in the object slots";
}

// A copy takes no objects: what the record made goes, what a caller lent it
// stays the caller's, whatever the copied kind and created flag say.
TEST_F(CellObjectFamiliesTest, CopyingARecordNeverClaimsAnObjectItDidNotMake) {
  TBitmap lent;
  lent.SetSize(4, 4);
  // Three records are set up: one with a bitmap lent by the test, one with a bitmap the grid made,
  // and a balloon, which replaces the check box in its cell.
  Grid.AddBitmap(1, 1, &lent, false, haLeft, vaTop);
  Grid.CreateBitmap(2, 1, false, haLeft, vaTop);
  Grid.AddCheckBox(3, 1, true, false);
  Grid.AddBalloon(3, 1, u"Title", u"Text", biInfo);
  TCellGraphic* borrower = Grid.GetCellGraphic(1, 1);
  // The source has a bitmap of its own. The borrower takes the kind but no bitmap; had it kept the
  // lent one together with the source's created flag, the removal below would free the test's
  // local.
  borrower->Assign(Grid.GetCellGraphic(2, 1));
  EXPECT_EQ(borrower->CellType(), ctBitmap);
  EXPECT_EQ(borrower->CellBitmap(), nullptr) << "the lent bitmap is let go";
  Grid.RemoveBitmap(1, 1);
  EXPECT_EQ(lent.Width(), 4) << "and not freed with the record";

  TCellGraphic plainBox;
  plainBox.SetCellType(ctCheckBox);
  // These are the cells whose records made their objects. Assigning a plain check box over them
  // must free those objects, as no one else refers to them.
  for (const TPoint owner : {TPoint{2, 1}, TPoint{3, 1}}) {
    TCellGraphic* record = Grid.GetCellGraphic(owner.x, owner.y);
    record->Assign(&plainBox);
    EXPECT_EQ(record->CellBitmap(), nullptr) << "what the record made is freed, not leaked";
    EXPECT_EQ(record->CellAngle(), 0);
  }
}

// Exposes the rating dispatch the mouse handling calls.
class RatingDispatchGrid : public TRevUvarorEvur {
 public:
  RatingDispatchGrid() : TRevUvarorEvur(nullptr) {}
  using TRevUvarorEvur::DoRatingChange;
};

TEST(CellObjectRatingTest, TheRatingHandlerMayVetoOrChangeTheNewRate) {
  RatingDispatchGrid grid;
  double rate = 3;
  EXPECT_TRUE(grid.DoRatingChange(1, 1, rate)) << "allowed without a handler";
  // The handler refuses row 2 and doubles the rate it is given. On row 1 the 3 becomes 6 in the
  // caller's variable, and on row 2 the refusal comes back as false.
  grid.OnRatingChange = [](TObject*, int32_t, int32_t ARow, double& NewRate, bool& Allow) {
    Allow = ARow != 2;
    NewRate = NewRate * 2;
  };
  EXPECT_TRUE(grid.DoRatingChange(1, 1, rate));
  EXPECT_EQ(rate, 6);
  EXPECT_FALSE(grid.DoRatingChange(1, 2, rate));
}

// A grid whose rows may be node rows, so that their indent shows.
class IndentedRowsGrid : public TRevUvarorEvur {
 public:
  IndentedRowsGrid() : TRevUvarorEvur(nullptr) {}
  // Answers from the flag, so a test can switch node rows on without building any nodes.
  bool HasNodes() override { return WithNodes; }
  bool WithNodes = false;
};

TEST(CellObjectRowIndentTest, NodeRowsIndentByTheirLevel) {
  IndentedRowsGrid grid;
  grid.SetRowCount(5);
  grid.CellNode()->SetNodeIndent(14);
  // The level is kept in the properties of the row's cell in column 0. Level 2 at 14 pixels a
  // level makes an indent of 28.
  grid.CellProperties(0, 2)->SetNodeLevel(2);
  // The call alone makes the cell's properties. Row 3 therefore has some at level 0 while row 4
  // has none, and both must give no indent.
  grid.CellProperties(0, 3);
  EXPECT_EQ(grid.GetRowIndent(2), 0) << "without nodes";
  grid.WithNodes = true;
  EXPECT_EQ(grid.GetRowIndent(2), 28);
  EXPECT_EQ(grid.GetRowIndent(3), 0) << "level 0";
  EXPECT_EQ(grid.GetRowIndent(4), 0) << "no properties";
  EXPECT_EQ(grid.GetRowIndent(-1), 0);
}

TEST_F(CellObjectFamiliesTest, AutosizingMeasuresTheRealGraphics) {
  TBitmap bitmap;
  bitmap.SetSize(40, 50);
  for (int32_t c : {1, 2, 3}) Grid.SetCells(c, 1, u"text");
  // The two bitmaps differ in their vertical place alone: the centred one stands beside the text,
  // the other one below it, where it adds to the height.
  Grid.AddBitmap(2, 1, &bitmap, false, haBeforeText, vaCenter);
  Grid.AddBitmap(3, 1, &bitmap, false, haBeforeText, vaUnderText);
  // Columns 1 and 2 hold the same text, so the difference between their widths is the bitmap's 40
  // pixels and does not depend on the font.
  for (int32_t c : {1, 2}) Grid.AutoSizeCol(c, 0);
  EXPECT_EQ(Grid.ColWidths(2) - Grid.ColWidths(1), 40) << "a bitmap before the text widens the column";

  Grid.AutoSizeRow(1, 0);
  const int32_t withBoth = Grid.RowHeights(1);
  EXPECT_GE(withBoth, 50) << "a bitmap under the text adds its height";
  // The centred bitmap goes first while the other one remains, so an unchanged height shows that
  // it had no part in it. With the second one gone too, the height falls below 50, although the
  // bitmaps were that high.
  Grid.RemoveBitmap(2, 1);
  Grid.AutoSizeRow(1, 0);
  EXPECT_EQ(Grid.RowHeights(1), withBoth) << "the centred one added nothing";
  Grid.RemoveBitmap(3, 1);
  Grid.AutoSizeRow(1, 0);
  EXPECT_LT(Grid.RowHeights(1), 50) << "beside a text, a centred bitmap leaves the height to the text";
}

class CellScrollBarCellTest : public ControlTest {};

TEST_F(CellScrollBarCellTest, TheOwnerFormIsTheNearestForm) {
  auto* grid = Add<TRevUvarorEvur>({0, 0, 100, 100});
  EXPECT_EQ(TRevUvarorEvur::FindOwnerForm(grid), Form);
  EXPECT_EQ(TRevUvarorEvur::FindOwnerForm(Form), Form);
  // The inner form lies within the outer one, so the walk up from its grid must stop at the first
  // form it meets. A form given as the start is its own answer, and a grid without a parent has
  // none.
  auto* inner = Add<TForm>({0, 0, 200, 200});
  auto* innerGrid = new TRevUvarorEvur(inner);
  innerGrid->SetParent(inner);
  EXPECT_EQ(TRevUvarorEvur::FindOwnerForm(innerGrid), inner) << "not the outer form";
  EXPECT_EQ(TRevUvarorEvur::FindOwnerForm(nullptr), nullptr);
  TRevUvarorEvur loose(nullptr);
  EXPECT_EQ(TRevUvarorEvur::FindOwnerForm(&loose), nullptr);
}

TEST_F(CellScrollBarCellTest, TheInCellScrollBarStoresItsPositionInTheCellItIsOn) {
  auto* grid = Add<TRevUvarorEvur>({0, 0, 300, 200});
  grid->SetColCount(4);
  grid->SetRowCount(4);
  grid->AddScrollBar(2, 2, false);
  grid->SetScrollProp(2, 2, TScrollProp{40, 300});
  ShowForm();
  // The pointer places the bar on the cell; the current cell stays (1, 1).
  const TRect cell = grid->CellRect(2, 2);
  Driver.MouseMove(At(grid, {cell.Left + 5, cell.Top + 5}));
  // The bar is put on the cell while the mouse message is handled, so the queue has to be worked
  // off before the bar is looked at.
  Driver.RunUntilIdle();
  TScrollBar* bar = grid->CellScrollBar();
  ASSERT_TRUE(bar->Visible());
  // A scroll bar control sends its own window handle along with the message. The grid can tell by
  // it that the in-cell bar is meant and not the scroll bars of its own window.
  const LPARAM from = reinterpret_cast<LPARAM>(bar->Handle());
  EXPECT_EQ(grid->Perform(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), from), 1);
  // From 0 a page down leads to 100, and a line up takes 10 back, to 90. Both land in cell (2, 2),
  // although the current cell is (1, 1).
  EXPECT_EQ(grid->GetScrollPosition(2, 2), 100);
  EXPECT_EQ(grid->Perform(WM_VSCROLL, MAKEWPARAM(SB_LINEUP, 0), from), 1);
  EXPECT_EQ(grid->GetScrollPosition(2, 2), 90);
  EXPECT_EQ(grid->GetScrollPosition(1, 1), -1) << "other cells keep no position";
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(grid->Row(), 1);
}

// A cell object changed in place is drawn again where its cell shows: with a
// column hidden to its left that is one display column before its real one.
TEST_F(CellScrollBarCellTest, AChangedObjectRepaintsItsCellWhereItShowsPastAHiddenColumn) {
  // A case puts an object into the real cell (3, 1) before the form is shown and then changes it,
  // so that the repaint seen afterwards comes from the change alone.
  struct Case {
    const char* what;
    std::function<void(TRevUvarorEvur&)> make, change;
  };
  const std::vector<Case> cases = {
      {"scroll position", [](TRevUvarorEvur& g) { g.AddScrollBar(3, 1, false); },
       [](TRevUvarorEvur& g) { g.SetScrollPosition(3, 1, 50); }},
      {"progress pie", [](TRevUvarorEvur& g) { g.AddProgressPie(3, 1, clRed, 10); },
       [](TRevUvarorEvur& g) { g.SetProgressPie(3, 1, 60); }},
      {"comment", [](TRevUvarorEvur& g) { g.AddComment(3, 1, u"old"); },
       [](TRevUvarorEvur& g) { g.SetComment(3, 1, u"new"); }},
      {"rotation", [](TRevUvarorEvur& g) { g.AddRotated(3, 1, 90, u"text"); },
       [](TRevUvarorEvur& g) { g.SetRotated(3, 1, 45); }},
      {"marker", [](TRevUvarorEvur& g) { g.AddComment(3, 1, u"note"); },
       [](TRevUvarorEvur& g) { g.AddMarker(3, 1, 0, 2); }},
      {"radio index", [](TRevUvarorEvur& g) { g.CreateRadio(3, 1, 0, 0)->Add(u"a"); },
       [](TRevUvarorEvur& g) { g.SetRadioIdx(3, 1, 0); }},
      {"removal", [](TRevUvarorEvur& g) { g.AddComment(3, 1, u"note"); },
       [](TRevUvarorEvur& g) { g.RemoveComment(3, 1); }},
      {"check state", [](TRevUvarorEvur& g) { g.AddCheckBox(3, 1, false, false); },
       [](TRevUvarorEvur& g) { g.SetCheckState(3, 1, true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* grid = Add<TRevUvarorEvur>({0, 0, 400, 200});
    grid->SetColCount(6);
    grid->SetRowCount(4);
    grid->HideColumn(1);
    c.make(*grid);
    ShowForm();
    Driver.RunUntilIdle();
    TRect dirty;
    // Nothing may be waiting to be painted before the change. Otherwise a left-over repaint of the
    // window would cover the cell and hide that the change asked for none.
    ASSERT_FALSE(GetUpdateRect(grid->Handle(), &dirty, FALSE));
    c.change(*grid);
    ASSERT_TRUE(GetUpdateRect(grid->Handle(), &dirty, FALSE));
    // Real column 3 shows as display column 2.
    const TRect shown = grid->CellRect(2, 1);
    EXPECT_TRUE(dirty.Left <= shown.Left && dirty.Top <= shown.Top && dirty.Right >= shown.Right &&
                dirty.Bottom >= shown.Bottom);
    // Each case gets a fresh grid, and the old one leaves the form before the next is added.
    delete grid;
  }
}

// A multi-image list names the cell it was made for; once the rows moved
// (here by a sort), its change draws the cell that holds it now.
TEST_F(CellScrollBarCellTest, AChangedMultiImageListRepaintsTheRowItMovedTo) {
  auto* grid = Add<TRevUvarorEvur>({0, 0, 400, 200});
  TCustomImageList images(10, 8);
  grid->SetGridImages(&images);
  grid->SetColCount(4);
  grid->SetRowCount(5);
  for (int32_t r = 1; r < 5; ++r) grid->SetCells(1, r, IntToStr(r));
  grid->AddMultiImage(2, 1, 0, haLeft, vaTop);
  // The rows read 1 to 4, so sorting them downwards takes row 1 with its list to row 4.
  grid->Sort(1, sdDescending);
  TIntList* indexes = grid->GetCellImages(2, 4);
  ASSERT_NE(indexes, nullptr) << "the list went with its row to the bottom";
  ShowForm();
  indexes->Add(0);
  TRect dirty;
  ASSERT_TRUE(GetUpdateRect(grid->Handle(), &dirty, FALSE));
  const TRect shown = grid->CellRect(2, 4);
  EXPECT_TRUE(dirty.Left <= shown.Left && dirty.Top <= shown.Top && dirty.Right >= shown.Right &&
              dirty.Bottom >= shown.Bottom);
  // While its row is hidden, a change has no cell to draw.
  grid->HideRow(4);
  Driver.RunUntilIdle();
  indexes->Add(1);
  EXPECT_FALSE(GetUpdateRect(grid->Handle(), &dirty, FALSE));
  grid->SetGridImages(nullptr);
}

// Whether the window's pending repaint covers the display cell.
bool RepaintCovers(TRevUvarorEvur& Grid, int32_t ACol, int32_t ARow) {
  TRect dirty;
  if (!GetUpdateRect(Grid.Handle(), &dirty, FALSE)) return false;
  const TRect shown = Grid.CellRect(ACol, ARow);
  return dirty.Left <= shown.Left && dirty.Top <= shown.Top && dirty.Right >= shown.Right &&
         dirty.Bottom >= shown.Bottom;
}

// The same after the columns moved: the change draws the column it went to.
TEST_F(CellScrollBarCellTest, AChangedMultiImageListRepaintsTheColumnItMovedTo) {
  auto* grid = Add<TRevUvarorEvur>({0, 0, 400, 200});
  TCustomImageList images(10, 8);
  grid->SetGridImages(&images);
  grid->SetColCount(5);
  grid->SetRowCount(4);
  grid->AddMultiImage(3, 1, 0, haLeft, vaTop);
  // Column 3 goes to place 1 and its list with it, while the list was made for cell (3, 1). The
  // repaint must go by where the list is found now.
  grid->MoveColumn(3, 1);
  TIntList* indexes = grid->GetCellImages(1, 1);
  ASSERT_NE(indexes, nullptr) << "the list went with its column";
  ShowForm();
  Driver.RunUntilIdle();
  indexes->Add(0);
  EXPECT_TRUE(RepaintCovers(*grid, 1, 1));
  // A column removed before it moves it once more.
  Driver.RunUntilIdle();
  grid->RemoveCols(0, 1);
  // Removing the column repaints the grid by itself, so that is worked off before the list
  // changes.
  Driver.RunUntilIdle();
  indexes->Add(1);
  EXPECT_TRUE(RepaintCovers(*grid, 0, 1));
  grid->SetGridImages(nullptr);
}

// A list that came from the binary cell stream draws its cell on a change as
// one made by AddMultiImage does, also once its row and column moved.
TEST_F(CellScrollBarCellTest, AMultiImageListReadFromTheCellStreamRepaintsItsCellWhenItChanges) {
  TCustomImageList images(10, 8);
  TRevUvarorEvur source(nullptr);
  source.SetGridImages(&images);
  source.SetColCount(4);
  source.SetRowCount(5);
  source.AddMultiImage(2, 1, 0, haLeft, vaTop);
  source.GetCellImages(2, 1)->Add(0);
  TMemoryStream stream;
  source.SaveToBinStream(&stream);
  source.SetGridImages(nullptr);

  auto* grid = Add<TRevUvarorEvur>({0, 0, 400, 200});
  grid->SetGridImages(&images);
  // Writing left the position at the end of the stream, so it goes back to the start before the
  // grid reads from it.
  stream.SetPosition(0);
  grid->LoadFromBinStream(&stream);
  TIntList* indexes = grid->GetCellImages(2, 1);
  ASSERT_NE(indexes, nullptr);
  // The index that was saved has come along, so the list is the stored one and not an empty new
  // one.
  ASSERT_EQ(indexes->StrValue(), u"0");
  ShowForm();
  Driver.RunUntilIdle();
  indexes->Add(1);
  EXPECT_TRUE(RepaintCovers(*grid, 2, 1));

  // Row 1 goes to 3 and column 2 to 0, which puts the list into cell (0, 3). The same address is
  // found there, so the list was moved and the pointer held by the test stays good.
  grid->MoveRow(1, 3);
  grid->MoveColumn(2, 0);
  ASSERT_EQ(grid->GetCellImages(0, 3), indexes);
  Driver.RunUntilIdle();
  indexes->Add(2);
  EXPECT_TRUE(RepaintCovers(*grid, 0, 3));
  grid->SetGridImages(nullptr);
}

}  // namespace
