/*
 * Builds, paints and hit-tests a honeycomb of coloured hexagons. InitCube fills the cell table
 * once from the row geometry and the colour list, and painting and the mouse handlers work from
 * that table. FSelectedIndex and FHotIndex are numbers from 1, with -1 for none, and DrawCell
 * reads them to choose the marks, so they must be set before a cell is redrawn. The constructor
 * does not call SetCubeSize.
 */
#include "controls/dropdown/colorselector/daz_color_cube_panel.h"

#include <vector>

#include "platform/rtl/format.h"
#include "platform/ui/components/application.h"

namespace {

constexpr int32_t kRowCount = 13;
// The longest row, the middle one.
constexpr int32_t kMiddleRow = 7;
constexpr int32_t kFirstRowY = 20;
constexpr int32_t kRowHeight = 10;
constexpr int32_t kTopRowFirstX = 55;
constexpr int32_t kMiddleRowFirstX = 19;
// Half the width and a quarter of the height of a cell.
constexpr int32_t kHalfWidth = 6;
constexpr int32_t kQuarterHeight = 3;
constexpr int32_t kHitRadius = 6;
constexpr int32_t kPanelWidth = 182;
constexpr int32_t kPanelHeight = 160;

// Colours are 0xBBGGRR and are handed out in order, so each row must hold as many as CellsInRow
// says; one too few would shift the colours of all later cells.
constexpr std::array<TColor, TDazColorCubePanel::kCellCount> kCubeColors{
    // row 1
    0x663300, 0x996633, 0xCC6633, 0x993300, 0x990000, 0xCC0000, 0x660000,
    // row 2
    0x666600, 0x996600, 0xCC9900, 0xCC6600, 0xCC3300, 0xFF0000, 0xFF3333, 0x993333,
    // row 3
    0x808000, 0x999900, 0xCCCC33, 0xFFCC00, 0xFF9900, 0xFF6600, 0xFF6633, 0xCC3333, 0x996666,
    // row 4
    0x669933, 0x99CC00, 0xCCFF00, 0xFFFF00, 0xFFCC33, 0xFF9933, 0xFF9966, 0xFF6666, 0xFF0066, 0xCC0066,
    // row 5
    0x339933, 0x66CC00, 0x99FF00, 0xCCFF66, 0xFFFF66, 0xFFCC66, 0xFFCC99, 0xFF9999, 0xFF6699, 0xFF3399, 0xFF0099,
    // row 6
    0x006600, 0x00CC00, 0x00FF00, 0x99FF66, 0xCCFF99, 0xFFFFCC, 0xFFECCC, 0xFFCCCC, 0xFF99CC, 0xFF66CC, 0xFF00CC,
    0xCC0099,
    // row 7
    0x003300, 0x008000, 0x33CC33, 0x66FF66, 0x99FF99, 0xCCFFCC, 0xFFFFFF, 0xFFCCFF, 0xFF99FF, 0xFF66FF, 0xFF00FF,
    0xCC00CC, 0x660066,
    // row 8
    0x006633, 0x009900, 0x33FF66, 0x66FF99, 0x99FFCC, 0xCCFFFF, 0xCCCCFF, 0xCC99FF, 0xCC66FF, 0xCC33FF, 0x9900CC,
    0x800080,
    // row 9
    0x003333, 0x009966, 0x33FF99, 0x66FFCC, 0x99FFFF, 0x99CCFF, 0x9999FF, 0x9966FF, 0x9933FF, 0x9933CC, 0x990099,
    // row 10
    0x336666, 0x00CC99, 0x33FFCC, 0x66FFFF, 0x66CCFF, 0x6699FF, 0x807CFF, 0x6600FF, 0x9300D6, 0x663399,
    // row 11
    0x008080, 0x00CCCC, 0x00FFFF, 0x00CCFF, 0x3399FF, 0x0066FF, 0x5050FF, 0x6600CC, 0x330066,
    // row 12
    0x336699, 0x0099CC, 0x0099FF, 0x0066CC, 0x0033FF, 0x0000FF, 0x0000CC, 0x330099,
    // row 13
    0x003366, 0x006699, 0x0033CC, 0x003399, 0x000099, 0x000080, 0x2100A5};

// Rows grow from 7 cells to 13 in row 7 and shrink back to 7 in row 13, which makes 127.
int32_t CellsInRow(int32_t row) { return row <= kMiddleRow ? 6 + row : 20 - row; }
// Each row starts half a cell further out up to row 7, then further in: row 1 at 55, row 7 at 55 -
// 36 = 19, row 13 at 19 + 36 = 55.
int32_t FirstXOfRow(int32_t row) {
  return row <= kMiddleRow ? kTopRowFirstX - kHalfWidth * (row - 1)
                           : kMiddleRowFirstX + kHalfWidth * (row - kMiddleRow);
}

}  // namespace

TDazColorCubePanel::TDazColorCubePanel(TComponent* AOwner) : TDazCustomColorSelectorPanel(AOwner) {
  SetColor(clNone);
  InitCube();
  SetShowRGBHint(true);
}

void TDazColorCubePanel::InitCube() {
  size_t next = 0;
  for (int32_t row = 1; row <= kRowCount; ++row)
    for (int32_t column = 0; column < CellsInRow(row); ++column, ++next)
      FCubeCells[next] = {FirstXOfRow(row) + 2 * kHalfWidth * column, kFirstRowY + kRowHeight * (row - 1),
                          kCubeColors[next]};
  FCubeSize = {kHalfWidth, kQuarterHeight};
}

void TDazColorCubePanel::SetCubeSize() { SetBounds(Left(), Top(), kPanelWidth, kPanelHeight); }

void TDazColorCubePanel::SetSelectedColor(TColor value) {
  FSelectedColor = value;
  FSelectedIndex = -1;
  for (int32_t i = 1; i <= kCellCount && FSelectedIndex < 0; ++i)
    if (Cell(i).Color == value) FSelectedIndex = i;
}

void TDazColorCubePanel::SetShowRGBHint(bool value) {
  FShowRGBHint = value;
  SetShowHint(value);
}

int32_t TDazColorCubePanel::CellAtPos(int32_t X, int32_t Y) const {
  for (int32_t i = 1; i <= kCellCount; ++i) {
    const int32_t dx = X - Cell(i).X, dy = Y - Cell(i).Y;
    // Compares squared distances, up to 36. Where two circles overlap the lower number wins: (52,
    // 25) is 34 from both cell 1 and cell 8 and gives 1. Near the corners no cell may match: (61,
    // 23) is 45 from cells 1 and 2 and 49 from cell 9.
    if (dx * dx + dy * dy <= kHitRadius * kHitRadius) return i;
  }
  return -1;
}

void TDazColorCubePanel::DrawHexagon(TCanvas* ACanvas, int32_t X, int32_t Y, int32_t W, int32_t D) {
  ACanvas->Polygon(std::vector<TPoint>{
      {X - W, Y - D}, {X, Y - 2 * D}, {X + W, Y - D}, {X + W, Y + D}, {X, Y + 2 * D}, {X - W, Y + D}});
}

void TDazColorCubePanel::DrawCellMark(TCanvas* ACanvas, const TCubeCell& cell, TColor outer) {
  ACanvas->Brush()->SetStyle(bsClear);
  ACanvas->Pen()->SetColor(outer);
  // Both outlines stay within the cell's own hexagon, so redrawing that one cell is enough to wipe
  // its mark.
  DrawHexagon(ACanvas, cell.X, cell.Y, kHalfWidth - 1, kQuarterHeight);
  ACanvas->Pen()->SetColor(clWhite);
  DrawHexagon(ACanvas, cell.X, cell.Y, kHalfWidth - 2, kQuarterHeight - 1);
}

void TDazColorCubePanel::DrawCell(int32_t Index, TCanvas* ACanvas) {
  // The mouse handlers pass the old index unchecked, which is -1 when there was none.
  if (Index < 1 || Index > kCellCount) return;
  const TCubeCell& cell = Cell(Index);
  ACanvas->Brush()->SetStyle(bsSolid);
  ACanvas->Brush()->SetColor(cell.Color);
  ACanvas->Pen()->SetColor(cell.Color);
  DrawHexagon(ACanvas, cell.X, cell.Y, FCubeSize.x, FCubeSize.y);
  if (Index == FHotIndex) DrawCellMark(ACanvas, cell, clRed);
  // Drawn last, so black covers red on a cell that is both hot and selected.
  if (Index == FSelectedIndex) DrawCellMark(ACanvas, cell, clBlack);
}

void TDazColorCubePanel::DrawCellNow(int32_t Index) {
  if (HandleAllocated()) DrawCell(Index, Canvas());
}

void TDazColorCubePanel::Paint() {
  TDazCustomColorSelectorPanel::Paint();
  for (int32_t i = 1; i <= kCellCount; ++i) DrawCell(i, Canvas());
}

void TDazColorCubePanel::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TDazCustomColorSelectorPanel::MouseDown(Button, Shift, X, Y);
  const int32_t Index = CellAtPos(X, Y);
  // A press between cells keeps the selection and does not fire OnSelect.
  if (Index < 0) return;
  const int32_t old = FSelectedIndex;
  // Cleared before the redraw, so that the old cell loses its mark.
  FSelectedIndex = -1;
  DrawCellNow(old);
  FSelectedColor = Cell(Index).Color;
  FSelectedIndex = Index;
  DrawCellNow(Index);
  if (OnSelect) OnSelect(this);
}

void TDazColorCubePanel::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  TDazCustomColorSelectorPanel::MouseMove(Shift, X, Y);
  const int32_t Index = CellAtPos(X, Y);
  if (Index < 0) {
    if (FShowRGBHint) {
      SetHint(String());
      Application()->CancelHint();
    }
    return;
  }
  if (Index == FHotIndex) return;
  const int32_t old = FHotIndex;
  // The old cell is redrawn while no cell is hot, which takes off its red mark.
  FHotIndex = -1;
  DrawCellNow(old);
  FHotIndex = Index;
  DrawCellNow(Index);
  if (FShowRGBHint) {
    const TColor color = Cell(Index).Color;
    // For cell 1, 0x663300, the hint reads red 0, green 51, blue 102.
    SetHint(Format(u"Red: %d,  Green: %d,  Blue: %d", {GetRValue(color), GetGValue(color), GetBValue(color)}));
    Application()->CancelHint();
  }
}

void TDazColorCubePanel::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TDazCustomColorSelectorPanel::MouseUp(Button, Shift, X, Y);
  // Runs on every release over the panel, also when the press hit no cell.
  DoShouldHide();
}
