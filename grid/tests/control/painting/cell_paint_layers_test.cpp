// The layers one cell's painter stacks over its background: the highlight
// of a selected unfocused cell, the faces of fixed cells under the mouse
// and while a column moves, the fixed drop-down button's part, the row
// marks, the bevels of the raised looks and the order of the events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/options/control_look.h"
#include "grid/options/show_modified.h"
#include "grid/options/sort_settings.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/graphics_objects.h"

namespace {

// Paints single cells into a small bitmap and probes chosen pixels, or records the events fired,
// to pin down what each layer of the painter covers and in which order it comes. LayersGrid sets
// up plain one-colour faces and can pretend a column move, and LayersCanvas paints one cell at
// kLayersCell and reads colours back. Grid state such as the look, the hover cell or the pressed
// flag carries over from one paint to the next within a test, so the order of the setters matters.
// A fresh canvas per paint keeps old ink out of the probes.
constexpr TColor kLayersHoverFace = 0x20C0F0;
constexpr TColor kLayersHoverBorder = 0x0000C0;
constexpr TColor kLayersDownFace = 0xC06020;
constexpr TColor kLayersDownBorder = 0x600000;
constexpr TColor kLayersPaper = 0xFFFFFF;

// A grid of 4 x 5 cells with one fixed row and column whose column-move
// state a test may set as the mouse handling would.
class LayersGrid : public TRevUvarorEvur {
 public:
  LayersGrid() : TRevUvarorEvur(nullptr) {
    SetColCount(4);
    SetRowCount(5);
    SetFixedCols(1);
    SetFixedRows(1);
    SetColor(kLayersPaper);
    SetFixedColor(0xC0C0C0);
  }
  // A gradient look with plain hover and down faces (the look brings its own).
  void SetFaceLook(TGridLook look) {
    // The look has to come first, because choosing one brings its own gradient colours and would
    // replace those set below.
    SetLook(look);
    SetFixedGradientColor(fgcHoverFrom, kLayersHoverFace);
    // Without an end colour or a mirror part the face is one plain colour, so a single pixel
    // anywhere on it is enough to recognise it.
    SetFixedGradientColor(fgcHoverTo, clNone);
    SetFixedGradientColor(fgcHoverMirrorFrom, clNone);
    SetFixedGradientColor(fgcHoverMirrorTo, clNone);
    SetFixedGradientColor(fgcHoverBorder, kLayersHoverBorder);
    SetFixedGradientColor(fgcDownFrom, kLayersDownFace);
    SetFixedGradientColor(fgcDownTo, clNone);
    SetFixedGradientColor(fgcDownMirrorFrom, clNone);
    SetFixedGradientColor(fgcDownMirrorTo, clNone);
    SetFixedGradientColor(fgcDownBorder, kLayersDownBorder);
  }
  void MoveColumnOver(int32_t index) {
    // Written straight into the inherited fields, so the painter sees a column move in progress
    // without any mouse messages.
    FGridState = gsColMoving;
    FMoveIndex = index;
  }
};

// The cell's inner rectangle inside a 100 x 40 bitmap.
const TRect kLayersCell{10, 5, 90, 30};

struct LayersCanvas {
  // The margin around the cell is needed: several looks draw just outside it, at y = 4, y = 30, x
  // = 9 or x = 90.
  TBitmap Bitmap{100, 40};
  LayersCanvas() {
    Bitmap.Canvas()->Brush()->SetColor(kLayersPaper);
    Bitmap.Canvas()->FillRect({0, 0, 100, 40});
  }
  TColor At(int32_t x, int32_t y) { return ColorToRGB(Bitmap.Canvas()->Pixels(x, y)); }
  // Painted as a fixed cell unless the caller says otherwise; a test of an ordinary cell passes {}
  // or its own state.
  void Paint(LayersGrid& grid, int32_t col, int32_t row, TGridDrawState state = {gdFixed}) {
    grid.PaintCellContent(Bitmap.Canvas(), col, row, kLayersCell, state);
  }
};

TColor BrushSeenByBackgroundEvent(LayersGrid& grid, TGridDrawState state) {
  TColor seen = clNone;
  // The background event fires once the brush is prepared, so the brush colour read here is the
  // one the cell is about to be painted on. The handler writes to a local variable, so every call
  // installs a new one before it paints.
  grid.OnCustomCellBkgDraw = [&](TObject*, TCanvas* canvas, int32_t, int32_t, TGridDrawState, TRect, bool) {
    seen = canvas->Brush()->Color();
  };
  LayersCanvas target;
  target.Paint(grid, 2, 2, state);
  return seen;
}

}  // namespace

TEST(CellPaintLayersTest, SelectedCellWithoutSelectionColourPaintsOnTheHighlightOnlyWhenUnfocused) {
  LayersGrid grid;
  grid.SetSelectionColor(clNone);
  EXPECT_EQ(BrushSeenByBackgroundEvent(grid, {gdSelected}), clHighlight);
  // The focused cell is left off the highlight even though it is selected as well.
  EXPECT_NE(BrushSeenByBackgroundEvent(grid, {gdSelected, gdFocused}), clHighlight);
  // A selection colour of the grid's own takes the place of the system highlight.
  grid.SetSelectionColor(0x00FF00);
  EXPECT_NE(BrushSeenByBackgroundEvent(grid, {gdSelected}), clHighlight);
}

TEST(CellPaintLayersTest, HoveredHeaderShowsTheHoverFaceAndADraggedOverHeaderTheDownFace) {
  LayersGrid grid;
  grid.SetFaceLook(glZUV);
  grid.SetHoverFixedCells(hfAll);
  // The hover cell is given as column 2, row 0, the place the mouse handling would record.
  grid.SetHoverFixedCell({2, 0});
  LayersCanvas hovered;
  hovered.Paint(grid, 2, 0);
  EXPECT_EQ(hovered.At(50, 15), kLayersHoverFace);
  EXPECT_EQ(hovered.At(kLayersCell.Left, 15), kLayersHoverBorder) << "framed";
  EXPECT_EQ(hovered.At(50, kLayersCell.Bottom), kLayersHoverBorder) << "one pixel taller";

  LayersCanvas other;
  other.Paint(grid, 1, 0);
  EXPECT_NE(other.At(50, 15), kLayersHoverFace);

  // The column under the drag is now 1, while the hover record still names column 2. Together with
  // the pressed mouse this gives header 1 the down face, and header 2 loses its hover face.
  grid.MoveColumnOver(1);
  grid.SetMouseDownMove(true);
  LayersCanvas dragged;
  dragged.Paint(grid, 1, 0);
  EXPECT_EQ(dragged.At(50, 15), kLayersDownFace);
  EXPECT_EQ(dragged.At(kLayersCell.Left, 15), kLayersDownBorder);
  LayersCanvas hoveredWhileMoving;
  hoveredWhileMoving.Paint(grid, 2, 0);
  EXPECT_NE(hoveredWhileMoving.At(50, 15), kLayersHoverFace) << "the hover record does not count while moving";
}

TEST(CellPaintLayersTest, HoverFacesNeedTheHoverSettingAndAGradientLook) {
  LayersGrid grid;
  grid.SetFaceLook(glZUV);
  // The hover cell alone changes nothing as long as the setting is hfNone; both are needed.
  grid.SetHoverFixedCell({2, 0});
  LayersCanvas off;
  off.Paint(grid, 2, 0);
  EXPECT_NE(off.At(50, 15), kLayersHoverFace) << "HoverFixedCells hfNone";
  grid.SetHoverFixedCells(hfFixedColumns);
  LayersCanvas rowsOnly;
  rowsOnly.Paint(grid, 2, 0);
  EXPECT_NE(rowsOnly.At(50, 15), kLayersHoverFace) << "a header row cell under hfFixedColumns";
  grid.SetHoverFixedCells(hfAll);
  // The hover cell and hfAll stay in force, so the missing hover face is due to the classic look,
  // which paints no gradient faces.
  grid.SetLook(glClassic);
  LayersCanvas classic;
  classic.Paint(grid, 2, 0);
  EXPECT_NE(classic.At(50, 15), kLayersHoverFace);
}

TEST(CellPaintLayersTest, FixedDropDownButtonTakesTheRightSixteenPixelsWithItsMarker) {
  LayersGrid grid;
  grid.SetFaceLook(glZUV);
  grid.SetHoverFixedCells(hfAll);
  grid.SetHoverFixedCell({2, 0});
  grid.ControlLook()->SetFixedDropDownButton(true);
  // Receives the content rectangle of each paint, which shows whether room was kept for the
  // button.
  TRect customRect{};
  grid.OnCustomCellDraw = [&](TObject*, TCanvas*, int32_t, int32_t, TGridDrawState, TRect r, bool) { customRect = r; };
  grid.SetMouseDownMove(true);

  // Pressed with the menu closed: the cell is down, the button part hovers.
  LayersCanvas closed;
  closed.Paint(grid, 2, 0);
  EXPECT_EQ(closed.At(40, 15), kLayersDownFace);
  EXPECT_EQ(closed.At(kLayersCell.Right - 4, 20), kLayersHoverFace);
  // The button part runs from x = 90 - 16 = 74 to 89, and its first column is the separating line.
  EXPECT_EQ(closed.At(kLayersCell.Right - 16, 20), kLayersDownBorder) << "the separating line";
  EXPECT_EQ(closed.At(kLayersCell.Right - 8, kLayersCell.Top + 8), TColor(clBlack)) << "the drop marker";
  EXPECT_EQ(closed.At(kLayersCell.Right - 8, kLayersCell.Top + 7), kLayersHoverFace) << "the marker's top is 8 down";
  // The marker's top edge lies at y = 5 + 8 = 13 and starts at x = 90 - 11 = 79; six pixels from
  // there reach x = 84.
  EXPECT_EQ(closed.At(kLayersCell.Right - 11, kLayersCell.Top + 8), TColor(clBlack)) << "its top edge 6 wide";
  EXPECT_EQ(customRect.Right, kLayersCell.Right - 16) << "the content ends before the button";

  // With the menu open the button part is down.
  grid.SetFixedDropDownDown(true);
  LayersCanvas open;
  open.Paint(grid, 2, 0);
  // Opening the menu exchanges the two faces: the cell goes back to hover and the button part
  // takes the down face.
  EXPECT_EQ(open.At(40, 15), kLayersHoverFace);
  EXPECT_EQ(open.At(kLayersCell.Right - 4, 20), kLayersDownFace);

  // A column the application refuses the button keeps its whole width.
  grid.OnCanShowFixedDropDown = [](TObject*, int32_t, bool& canShow) { canShow = false; };
  LayersCanvas refused;
  refused.Paint(grid, 2, 0);
  // The mouse is still down, and with no button part to split the cell the down face reaches
  // across its right end.
  EXPECT_EQ(refused.At(kLayersCell.Right - 4, 20), kLayersDownFace);
  EXPECT_EQ(customRect.Right, kLayersCell.Right);
}

TEST(CellPaintLayersTest, HeaderOfTheCurrentCellAndOfTheSortColumnGetTheirOwnFaces) {
  LayersGrid grid;
  grid.SetLook(glXP);
  grid.SetActiveCellShow(true);
  grid.SetActiveCellColor(0x3030A0);
  grid.SetActiveCellColorTo(clNone);
  // The current cell is column 2, row 3, so the headers that light up are (2, 0) and (0, 3), while
  // (3, 0) stays plain.
  grid.SetCol(2);
  grid.SetRow(3);
  LayersCanvas columnHeader, rowHeader, otherHeader;
  columnHeader.Paint(grid, 2, 0);
  rowHeader.Paint(grid, 0, 3);
  otherHeader.Paint(grid, 3, 0);
  EXPECT_EQ(columnHeader.At(50, 15), TColor(0x3030A0));
  EXPECT_EQ(rowHeader.At(50, 15), TColor(0x3030A0));
  EXPECT_NE(otherHeader.At(50, 15), TColor(0x3030A0));

  // Column 3 is not the current column, so the sort colours do not compete with the active cell
  // colour in its header.
  grid.SortSettings()->SetColumn(3);
  grid.SortSettings()->SetHeaderColor(0x10A010);
  grid.SortSettings()->SetHeaderColorTo(clNone);
  grid.SortSettings()->SetHeaderMirrorColor(clNone);
  LayersCanvas sortHeader;
  sortHeader.Paint(grid, 3, 0);
  EXPECT_EQ(sortHeader.At(50, 15), TColor(0x10A010));
}

TEST(CellPaintLayersTest, FlatGradientHeadersKeepTheBackgroundTheBaseGridPainted) {
  LayersGrid grid;
  grid.SetLook(glXP);
  grid.SetFixedGradientColor(fgcFrom, 0x4080C0);
  grid.SetFixedGradientColor(fgcTo, clNone);
  LayersCanvas raised;
  raised.Paint(grid, 2, 0);
  EXPECT_EQ(raised.At(50, 15), TColor(0x4080C0));
  grid.SetFlat(true);
  // Going flat also switches Ctl3D off.
  EXPECT_FALSE(grid.Ctl3D());
  LayersCanvas flat;
  flat.Paint(grid, 2, 0);
  // The painter fills no face here, so the bitmap's paper shows through in place of a background
  // painted beforehand.
  EXPECT_EQ(flat.At(50, 15), kLayersPaper);
}

TEST(CellPaintLayersTest, ModifiedRowShowsAFourPixelBarAtTheFirstColumnsRightEdge) {
  LayersGrid grid;
  grid.ShowModified()->SetEnabled(true);
  grid.ShowModified()->SetColor(0x0000FF);
  // The mark belongs to the whole row, but it is painted in column 0 only; the same row in column
  // 1 stays without it.
  grid.SetRowModified(2, true);
  LayersCanvas marked, unmarked, otherColumn;
  marked.Paint(grid, 0, 2);
  unmarked.Paint(grid, 0, 3);
  otherColumn.Paint(grid, 1, 2, {});
  EXPECT_EQ(marked.At(kLayersCell.Right - 1, 15), TColor(0x0000FF));
  // The bar covers x = 86 to 89, the last four columns of a cell that ends at 90; x = 85 is
  // already outside it.
  EXPECT_EQ(marked.At(kLayersCell.Right - 4, 15), TColor(0x0000FF));
  EXPECT_NE(marked.At(kLayersCell.Right - 5, 15), TColor(0x0000FF));
  EXPECT_NE(unmarked.At(kLayersCell.Right - 1, 15), TColor(0x0000FF));
  EXPECT_NE(otherColumn.At(kLayersCell.Right - 1, 15), TColor(0x0000FF));
}

TEST(CellPaintLayersTest, RowIndicatorSitsInTheCurrentRowAndShiftsTheContent) {
  LayersGrid grid;
  TBitmap indicator(6, 8);
  indicator.Canvas()->Brush()->SetColor(0x00FFFF);  // its corner colour: transparent
  indicator.Canvas()->FillRect({0, 0, 6, 8});
  indicator.Canvas()->Brush()->SetColor(0x800080);
  // Leaves a frame one pixel wide in the corner colour, which must not appear in the painted cell.
  indicator.Canvas()->FillRect({1, 1, 5, 7});
  grid.SetRowIndicator(&indicator);
  grid.SetVAlignment(vtaCenter);
  grid.SetFlat(true);  // no header face or bevel over the indicator
  grid.SetRow(2);
  TRect drawRect{};
  grid.OnDrawCell = [&](TObject*, int32_t, int32_t, TRect r, TGridDrawState) { drawRect = r; };
  LayersCanvas current;
  current.Paint(grid, 0, 2);
  // Centred in the cell's height: 5 + (25 - 8) / 2 = 5 + 8 = 13, with the odd pixel dropped by the
  // integer division.
  const int32_t top = kLayersCell.Top + (kLayersCell.Height() - 8) / 2;
  EXPECT_EQ(current.At(kLayersCell.Left + 3, top + 3), TColor(0x800080));
  EXPECT_NE(current.At(kLayersCell.Left + 2, top), TColor(0x00FFFF)) << "drawn transparently";
  // The shift of the left edge is taken back by the bitmap's width only.
  EXPECT_EQ(drawRect.Left, kLayersCell.Left + 2 + 1);

  LayersCanvas otherRow;
  otherRow.Paint(grid, 0, 3);
  EXPECT_NE(otherRow.At(kLayersCell.Left + 3, top + 3), TColor(0x800080));
}

TEST(CellPaintLayersTest, DrawEventsSeeTheContentRectangleAndFireAfterTheBorderEvents) {
  LayersGrid grid;
  // A width other than 1 separates the two insets of the draw rectangle: one pixel at the left and
  // top, two at the right and bottom.
  grid.SetGridLineWidth(2);
  std::vector<std::string> order;
  TRect drawRect{}, customRect{};
  int32_t drawCol = -1;
  grid.OnCustomCellBkgDraw = [&](TObject*, TCanvas*, int32_t, int32_t, TGridDrawState, TRect, bool) {
    order.push_back("background");
  };
  grid.OnGetCellBorder = [&](TObject*, int32_t, int32_t, TPen*, TCellBorders&) { order.push_back("border"); };
  grid.OnGetCellBorderProp = [&](TObject*, int32_t, int32_t, TPen*, TPen*, TPen*, TPen*) {
    order.push_back("border pens");
  };
  grid.OnDrawCell = [&](TObject*, int32_t ACol, int32_t, TRect r, TGridDrawState) {
    order.push_back("draw");
    drawRect = r;
    drawCol = ACol;
  };
  grid.OnCustomCellDraw = [&](TObject*, TCanvas*, int32_t, int32_t, TGridDrawState, TRect r, bool printing) {
    // The flag is recorded as part of the order, so a screen paint that reports itself as printing
    // fails the comparison below.
    order.push_back(printing ? "printing" : "custom");
    customRect = r;
  };
  LayersCanvas target;
  target.Paint(grid, 2, 2, {});
  EXPECT_EQ(order, (std::vector<std::string>{"background", "border", "border pens", "draw", "custom"}));
  EXPECT_EQ(customRect, kLayersCell);
  // In numbers the cell (10, 5) - (90, 30) becomes (11, 6) - (88, 28), whereas the custom event
  // gets the cell unchanged.
  EXPECT_EQ(drawRect,
            (TRect{kLayersCell.Left + 1, kLayersCell.Top + 1, kLayersCell.Right - 2, kLayersCell.Bottom - 2}));
  EXPECT_EQ(drawCol, 2);
}

// The background event gets the whole cell to paint under every layer; the
// drawing event gets what the layers leave it: in a check-box cell the box's
// own rectangle, to draw over or beside the box.
TEST(CellPaintLayersTest, InACheckBoxCellTheDrawEventGetsTheBoxAndTheBackgroundEventTheCell) {
  LayersGrid grid;
  grid.AddCheckBox(2, 2, false, false);
  TRect backgroundRect{}, customRect{};
  grid.OnCustomCellBkgDraw = [&](TObject*, TCanvas*, int32_t, int32_t, TGridDrawState, TRect r, bool) {
    backgroundRect = r;
  };
  grid.OnCustomCellDraw = [&](TObject*, TCanvas*, int32_t, int32_t, TGridDrawState, TRect r, bool) { customRect = r; };
  LayersCanvas target;
  target.Paint(grid, 2, 2, {});
  EXPECT_EQ(backgroundRect, kLayersCell);
  // Narrower than the cell, not empty and within its left and right edges: these bounds hold for
  // whatever size and place the box has inside the cell.
  EXPECT_LT(customRect.Width(), kLayersCell.Width());
  EXPECT_GE(customRect.Left, kLayersCell.Left);
  EXPECT_LE(customRect.Right, kLayersCell.Right);
  EXPECT_GT(customRect.Width(), 0);
}

// Displayed column 2 shows real column 3 while column 2 is hidden: every
// drawing event names the grid, the real column and the displayed row, and
// the painter's own questions go to the real column too.
TEST(CellPaintLayersTest, BesideAHiddenColumnTheDrawEventsGetTheGridAndTheRealColumn) {
  LayersGrid grid;
  grid.SetColCount(5);
  // From here on displayed column 2 stands for real column 3; the paint call below names the
  // displayed one, the events the real one.
  grid.HideColumn(2);
  // A permanently visible drop-down button depends on the combo box answer, so the painter has to
  // put its questions to the application while it paints.
  grid.ControlLook()->SetDropDownAlwaysVisible(true);
  std::vector<std::string> seen;
  // Takes the column first and the row second. Some events pass the row first, so their handlers
  // must turn the two round when calling this, or the record would mix them up.
  const auto note = [&](const char* name, TObject* sender, int32_t col, int32_t row) {
    seen.push_back(std::string(name) + (sender == &grid ? " grid " : " other ") + std::to_string(col) + "," +
                   std::to_string(row));
  };
  grid.OnCustomCellBkgDraw = [&](TObject* s, TCanvas*, int32_t c, int32_t r, TGridDrawState, TRect, bool) {
    note("background", s, c, r);
  };
  // One of the events that pass the row before the column; the border pen event below is another.
  grid.OnCanEditCell = [&](TObject* s, int32_t r, int32_t c, bool&) { note("edit", s, c, r); };
  grid.OnHasComboBox = [&](TObject* s, int32_t c, int32_t r, bool&) { note("combo", s, c, r); };
  grid.OnGetCellBorderProp = [&](TObject* s, int32_t r, int32_t c, TPen*, TPen*, TPen*, TPen*) {
    note("border pens", s, c, r);
  };
  grid.OnDrawCell = [&](TObject* s, int32_t c, int32_t r, TRect, TGridDrawState) { note("draw", s, c, r); };
  grid.OnCustomCellDraw = [&](TObject* s, TCanvas*, int32_t c, int32_t r, TGridDrawState, TRect, bool) {
    note("custom", s, c, r);
  };
  LayersCanvas target;
  target.Paint(grid, 2, 3, {});
  const std::vector<std::string> expected{"background grid 3,3",  "edit grid 3,3", "combo grid 3,3",
                                          "border pens grid 3,3", "draw grid 3,3", "custom grid 3,3"};
  // Comparing the whole list checks sender, cell and order at once, and an event that fired twice
  // would fail it too.
  EXPECT_EQ(seen, expected);
}

TEST(CellPaintLayersTest, ClassicHeadersAreRaisedWithABlackOuterCorner) {
  LayersGrid grid;
  grid.SetLook(glClassic);
  LayersCanvas target;
  target.Paint(grid, 2, 0);
  // The rectangle grows left, up and down by one before the edges are drawn.
  EXPECT_EQ(target.At(kLayersCell.Right - 1, 15), TColor(clBlack)) << "right line";
  EXPECT_EQ(target.At(50, kLayersCell.Bottom), TColor(clBlack)) << "bottom line";
  // Next to the black line at x = 89 the raised edge occupies x = 88, so that pixel must differ
  // from the untouched paper.
  EXPECT_NE(target.At(kLayersCell.Right - 2, 15), kLayersPaper) << "the raised edge inside the black line";
  LayersCanvas flat;
  grid.SetFlat(true);
  flat.Paint(grid, 2, 0);
  EXPECT_EQ(flat.At(kLayersCell.Right - 1, 15), kLayersPaper);
}

TEST(CellPaintLayersTest, XpHeadersGetLightTopAndLeftLinesAndAShadedBottomLine) {
  LayersGrid grid;
  grid.SetLook(glXP);
  grid.SetFixedColor(0x8080F0);
  // The face is given another colour than the fixed colour, so the shaded line, which is derived
  // from the fixed colour, can be told from the face.
  grid.SetFixedGradientColor(fgcFrom, 0x404040);
  grid.SetFixedGradientColor(fgcTo, clNone);
  LayersCanvas target;
  target.Paint(grid, 2, 0);
  EXPECT_EQ(target.At(50, kLayersCell.Top + 1), TColor(clWhite));
  EXPECT_EQ(target.At(kLayersCell.Left + 1, 15), TColor(clWhite));
  // Each colour byte is halved: 0x80 gives 0x40 and 0xF0 gives 0x78, so 0x8080F0 becomes 0x404078.
  EXPECT_EQ(target.At(50, kLayersCell.Bottom), TColor(0x404078)) << "half the fixed colour";
  EXPECT_EQ(target.At(50, 15), TColor(0x404040));
}

TEST(CellPaintLayersTest, FlatFixedRightColumnsAreOutlinedInGrey) {
  LayersGrid grid;
  grid.SetLook(glXP);
  grid.SetFixedRightCols(1);
  grid.SetFlat(true);
  LayersCanvas fixedRight, normal;
  // With four columns and one of them fixed at the right, column 3 is a fixed cell even in data
  // row 2.
  fixedRight.Paint(grid, 3, 2);
  normal.Paint(grid, 2, 2, {});
  // The outline lies just outside the cell, at y = 4 and x = 90.
  EXPECT_EQ(fixedRight.At(50, kLayersCell.Top - 1), TColor(0x808080));
  EXPECT_EQ(fixedRight.At(kLayersCell.Right, 15), TColor(0x808080));
  EXPECT_EQ(normal.At(50, kLayersCell.Top - 1), kLayersPaper);
}

TEST(CellPaintLayersTest, SoftHeadersGetLightAndShadedLinesOnAllFourSides) {
  LayersGrid grid;
  grid.SetLook(glSoft);
  grid.SetFixedColor(0x8080F0);
  LayersCanvas target;
  target.Paint(grid, 2, 0);
  // The rectangle grows right and down by one: (10, 5) - (91, 31).
  EXPECT_EQ(target.At(50, kLayersCell.Top + 1), TColor(clWhite)) << "top";
  EXPECT_EQ(target.At(kLayersCell.Left + 1, 15), TColor(clWhite)) << "left";
  EXPECT_EQ(target.At(50, kLayersCell.Bottom), TColor(0x404078)) << "bottom, half the fixed colour";
  // After growing by one the rectangle's last column is 90 and takes the light line; the shaded
  // one stands just inside it at 89.
  EXPECT_EQ(target.At(kLayersCell.Right - 1, 15), TColor(0x404078)) << "shaded right line";
  EXPECT_EQ(target.At(kLayersCell.Right, 15), TColor(clWhite)) << "light right line";
}

TEST(CellPaintLayersTest, SoftHeadersWithoutCtl3DGetBlackLinesJustOutside) {
  LayersGrid grid;
  grid.SetLook(glSoft);
  grid.SetFixedColor(0x8080F0);
  grid.SetCtl3D(false);  // switched off by the application on a grid that is not flat
  LayersCanvas target;
  target.Paint(grid, 2, 0);
  EXPECT_EQ(target.At(50, kLayersCell.Top - 1), TColor(clBlack)) << "above";
  EXPECT_EQ(target.At(50, kLayersCell.Bottom), TColor(clBlack)) << "below";
  EXPECT_EQ(target.At(kLayersCell.Left - 1, 15), TColor(clBlack)) << "left";
  EXPECT_EQ(target.At(kLayersCell.Right, 15), TColor(clBlack)) << "right";
  // With Ctl3D on, this column would carry the shaded line; here it still shows the bitmap's
  // paper.
  EXPECT_EQ(target.At(kLayersCell.Right - 1, 15), kLayersPaper) << "no shaded inner line";
  EXPECT_FALSE(grid.Ctl3D()) << "painting leaves the application's setting as it is";
}

TEST(CellPaintLayersTest, FixedRightColumnsWithoutCtl3DAreOutlinedInBlackUnlessFlat) {
  LayersGrid grid;
  grid.SetLook(glXP);
  grid.SetFixedRightCols(1);
  grid.SetCtl3D(false);
  LayersCanvas raised;
  raised.Paint(grid, 3, 2);
  EXPECT_EQ(raised.At(50, kLayersCell.Top - 1), TColor(clBlack));
  EXPECT_EQ(raised.At(kLayersCell.Left - 1, 15), TColor(clBlack));
  // The same cell with Ctl3D back on keeps paper above it, so the black outline is tied to that
  // switch and not to the look.
  grid.SetCtl3D(true);
  LayersCanvas threeD;
  threeD.Paint(grid, 3, 2);
  EXPECT_EQ(threeD.At(50, kLayersCell.Top - 1), kLayersPaper);
}

TEST(CellPaintLayersTest, VistaHeadersHaveWhiteSideLines) {
  LayersGrid grid;
  grid.SetLook(glVista);
  grid.SetFixedGradientColor(fgcFrom, 0x4080C0);
  grid.SetFixedGradientColor(fgcTo, clNone);
  // With neither an end colour nor a mirror part the face is plain, so x = 11 and x = 50 must show
  // the same colour right up to the white side line.
  grid.SetFixedGradientColor(fgcMirrorFrom, clNone);
  LayersCanvas target;
  target.Paint(grid, 2, 0);
  EXPECT_EQ(target.At(kLayersCell.Left, 15), TColor(clWhite));
  EXPECT_EQ(target.At(kLayersCell.Right - 1, 15), TColor(clWhite));
  EXPECT_EQ(target.At(kLayersCell.Left + 1, 15), TColor(0x4080C0));
  EXPECT_EQ(target.At(50, 15), TColor(0x4080C0));
}

TEST(CellPaintLayersTest, ThePainterResolvesTheLooksOnceAndAsksForFiltersInTheFilterRowOnly) {
  LayersGrid grid;  // the filter row is the first fixed row
  // All three events write to one list, so a second colour request during the same paint would
  // show up as an extra entry.
  std::vector<std::string> events;
  grid.OnGetCellColor = [&](TObject*, int32_t, int32_t, TGridDrawState, TBrush*, TFont*) { events.push_back("color"); };
  grid.OnGetColumnFilter = [&](TObject*, int32_t column, TStrings*) {
    events.push_back("filter " + std::to_string(column));
  };
  grid.OnCustomCellBkgDraw = [&](TObject*, TCanvas*, int32_t, int32_t, TGridDrawState, TRect, bool) {
    events.push_back("background");
  };
  LayersCanvas filterRow;
  filterRow.Paint(grid, 2, 0);
  // The filter is asked for first, with the column's number, then the colours are settled, and
  // only then is the background drawn.
  EXPECT_EQ(events, (std::vector<std::string>{"filter 2", "color", "background"}));
  // Emptied so that the second list holds only what painting the data row causes.
  events.clear();
  LayersCanvas otherRow;
  otherRow.Paint(grid, 2, 2, {});
  EXPECT_EQ(events, (std::vector<std::string>{"color", "background"}));
}
