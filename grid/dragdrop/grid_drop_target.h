#pragma once
// `TGridDropTarget`: the drop target of one grid. While data are dragged
// over it, it finds the target cell (or the append position below the last
// row), scrolls near the edges and shows the arrows where the data will
// land; a drop writes columns, cell streams, text, rich text, URLs and one
// CSV or spreadsheet file into the grid.
#include "grid/dragdrop/dsg_drop_target.h"
#include "platform/ui/grids/grid_types.h"

class TArrowWindow;
class TRevUvarorEvur;

class TGridDropTarget : public TDSGDropTarget {
 public:
  explicit TGridDropTarget(TRevUvarorEvur* Grid);
  // Takes the grid's accept switches, then decides as every target does.
  HRESULT DragEnter(IDataObject* data, DWORD keyState, TPoint screen, DROPEFFECT* effect) override;

  void DropText(TPoint pt, const String& s) override;
  void DropStream(TPoint pt, TMemoryStream* ms) override;
  void DropCol(TPoint pt, int32_t Col) override;
  void DropRTF(TPoint pt, const String& s) override;
  void DropFiles(TPoint pt, TStrings* files) override;
  void DropURL(TPoint pt, const String& s) override;
  void DragMouseMove(TPoint pt, bool& Allow, TDropFormats DropFormats) override;
  void DragMouseLeave() override;

 private:
  // The cell under a screen point; with Append (non-column data) a point at
  // or below the last row's bottom gives that row's first normal cell.
  TGridCoord TargetCell(TPoint pt, bool AppendAllowed, bool& Append);
  void AutoScroll(TGridCoord Target, TPoint Client);
  void ShowArrows(TGridCoord Target, bool ColumnData, bool Append);
  void HideArrows();
  // Hides every arrow window but the one or two named.
  void HideArrowsBut(const TArrowWindow* Kept, const TArrowWindow* AlsoKept);
  void DropCellText(TPoint pt, const String& s, bool Url);

  TRevUvarorEvur* FGrid;
};
