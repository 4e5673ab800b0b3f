#pragma once
// `TDazColorCubePanel`: a honeycomb of 127 hexagonal colour cells, numbered
// from 1 row by row. A press picks a cell's colour; moving marks the cell
// under the pointer and can show its RGB values as the hint.
#include <array>
#include <cstdint>

#include "controls/dropdown/colorselector/daz_custom_color_selector_panel.h"

class TDazColorCubePanel : public TDazCustomColorSelectorPanel {
 public:
  static constexpr int32_t kCellCount = 127;
  struct TCubeCell {
    int32_t X = 0;
    int32_t Y = 0;
    TColor Color = clNone;
  };

  explicit TDazColorCubePanel(TComponent* AOwner);

  // Writing selects the first cell of exactly that colour, or none; it does
  // not repaint.
  TColor SelectedColor() const { return FSelectedColor; }
  void SetSelectedColor(TColor value);
  // 1 to 127, -1 for none.
  int32_t SelectedIndex() const { return FSelectedIndex; }
  int32_t HotIndex() const { return FHotIndex; }
  void ClearHotCell() { FHotIndex = -1; }
  // Also switches the control's ShowHint.
  bool ShowRGBHint() const { return FShowRGBHint; }
  void SetShowRGBHint(bool value);

  // Cell Index (1 to 127).
  const TCubeCell& Cell(int32_t Index) const { return FCubeCells.at(Index - 1); }
  // Places and colours the cells.
  void InitCube();
  // Sizes the panel around the cells.
  void SetCubeSize();
  // The first cell whose centre lies within 6 pixels of the point, -1 when none does.
  int32_t CellAtPos(int32_t X, int32_t Y) const;

  TNotifyEvent OnSelect;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;

 private:
  void DrawCell(int32_t Index, TCanvas* ACanvas);
  void DrawCellNow(int32_t Index);
  // A hexagon of half width W and quarter height D around (X, Y).
  static void DrawHexagon(TCanvas* ACanvas, int32_t X, int32_t Y, int32_t W, int32_t D);
  // The red (hot) or black (selected) outline with a white one inside.
  static void DrawCellMark(TCanvas* ACanvas, const TCubeCell& cell, TColor outer);

  std::array<TCubeCell, kCellCount> FCubeCells{};
  TPoint FCubeSize{};
  TColor FSelectedColor = clNone;
  int32_t FSelectedIndex = -1;
  int32_t FHotIndex = -1;
  bool FShowRGBHint = false;
};
