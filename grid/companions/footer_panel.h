#pragma once
// `TFooterPanel`: the strip below the cell area that shows the floating
// footer. The grid creates it bottom-aligned with height 0 and no border.
// What it shows follows FloatingFooter.FooterStyle: the grid's last row as
// footer cells under the grid's columns (fsFixedLastRow), the current row's
// cell of one column (fsColumnPreview), a template filled from the current
// row (fsCustomPreview) or the application's painting (fsCustomPaint). Hints,
// mouse moves and clicks find the footer column under the mouse.
#include <cstdint>
#include <vector>

#include "platform/ui/controls/containers/panel.h"

class TRevUvarorEvur;

class TFooterPanel : public TCustomPanel {
 public:
  // Raises EInvalidCast unless AOwner is a grid.
  explicit TFooterPanel(TComponent* AOwner);
  const TPropertyTable& PublishedProperties() const override;
  TRevUvarorEvur* Grid() const { return FGrid; }

  // The footer column under a panel x: the fixed columns, then the columns
  // from the grid's left column on. Beyond the last column there is none
  // (-1), or the last column when ForClick.
  int32_t ColumnAt(int32_t X, bool ForClick) const;
  // The width of the footer columns: the fixed columns and the columns from
  // the left column to the last (grid lines not counted).
  int32_t FooterWidth() const;
  // The footer column whose hint is showing; -1 none.
  int32_t LastHintX() const { return FLastHintX; }

  void Dispatch(TMessage& Message) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;

 protected:
  void CreateWnd() override;
  void Paint() override;

 private:
  // The columns shown from the left: the fixed ones, then from LeftCol.
  std::vector<int32_t> FooterColumns() const;
  // A panel rectangle as painted: mirrored within the client width when the
  // grid runs right to left.
  TRect Placed(const TRect& R) const;
  int32_t PanelX(int32_t X) const;
  void PaintFixedLastRow(TCanvas* Canvas, const TRect& Client);
  void PaintColumnSeparators(TCanvas* Canvas, const TRect& Client);
  void PaintFooterCells(TCanvas* Canvas, const TRect& Client);
  void PaintPreviewFrame(TCanvas* Canvas, const TRect& Area);
  void PaintColumnPreview(TCanvas* Canvas, const TRect& Area);
  void PaintCustomPreview(TCanvas* Canvas, const TRect& Area);
  // The rest of the panel right of the footer columns in the grid's colour.
  void FillRest(TCanvas* Canvas, const TRect& Client, int32_t Width);
  void HandleHintShow(TMessage& Message);

  TRevUvarorEvur* FGrid;
  int32_t FLastHintX = -1;
};
