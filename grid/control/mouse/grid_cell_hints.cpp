// The hint of the cell under the mouse (CM_HINTSHOW): a comment, an
// anchor's title, the cell's text with HintShowCells or when it does not fit
// (HintShowLargeText), each placed by its kind, then the application's hint
// events; mark-up and wide texts show in the HTML hint window.
#include "grid/companions/html_hint_window.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/floating_footer.h"
#include "platform/ui/components/hint_window.h"
#include "rendering/text/text_kind.h"

namespace {

// Where a hint shows relative to the cell or the cursor.
constexpr int32_t kBelowCellGap = 6;
constexpr TPoint kAnchorHintOffset{8, -16};

}  // namespace

void TRevUvarorEvur::HandleHintShow(TMessage& Message) {
  if (auto* info = reinterpret_cast<THintInfo*>(Message.LParam)) GetCellHint(info->HintStr, *info);
  Message.Result = 0;
}

void TRevUvarorEvur::GetCellHint(String& HintStr, THintInfo& HintInfo) {
  THTMLHintWindow::SetHintFontName(Font()->Name());
  HintInfo.HintColor = Priv->FHintColor;
  const TPoint cursor = HintInfo.CursorPos;
  int32_t ACol = -1, ARow = -1;
  MouseToCell(cursor.x, cursor.y, ACol, ARow);
  if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount()) return;

  Priv->FHover.LastHintCell = {ACol, ARow};
  const int32_t realCol = DisplToRealCol(ACol);
  const TRect r = CellRect(ACol, ARow);
  // The hint belongs to the cell: leaving it takes the hint down and asks for the next cell's.
  HintInfo.CursorRect = r;
  const String text = Cells(realCol, ARow);
  const int32_t kind = DetectTextKind(text, Priv->FEnableHTML);
  const bool packed = kind == tkPackedWide, markup = kind == tkMarkup;
  TPoint at{cursor.x, r.Bottom + kBelowCellGap};
  String comment;
  if (IsComment(realCol, ARow, comment)) {
    HintStr = comment;
    at = {r.Right, r.Top};
  }
  if (Priv->FAnchorHint && markup) {
    TCellAnchorHit hit;
    if (TRevUvarorEvurSteps(*this).CellAnchorAt(ACol, ARow, cursor.x, cursor.y, hit) && !hit.Anchor.empty()) {
      String anchorHint = hit.AnchorTitle.empty() ? hit.Anchor : hit.AnchorTitle;
      if (OnAnchorHint) OnAnchorHint(this, ARow, ACol, anchorHint);
      Priv->FHover.LastAnchorHint = anchorHint;
      HintStr = anchorHint;
      at = {cursor.x + kAnchorHintOffset.x, cursor.y + kAnchorHintOffset.y};
    }
  }
  const bool normalCell = ACol >= FixedCols() && ACol < ColCount() - Priv->FFixedRightCols && ARow >= FixedRows() &&
                          ARow < RowCount() - Priv->FFixedFooters && !IsFixed(ACol, ARow);
  if (Priv->FHintShowCells && normalCell) {
    HintStr = packed || Priv->FHTMLHint ? text : StrippedCells(realCol, ARow);
    at = {r.Left, r.Top};
  }
  if (Priv->FHintShowLargeText) {
    const TSize size = GetCellTextSize(realCol, ARow, false, false);
    if (size.cx > r.Width() || size.cy > r.Height()) {
      HintStr = packed || Priv->FHTMLHint || !markup ? text : StrippedCells(realCol, ARow);
      at = {r.Left, r.Top};
    }
  }
  // Under a shown floating footer the last row is the footer's, whatever its style.
  const bool footerRow = Priv->FFloatingFooter->Visible() && ARow == RowCount() - 1;
  if (!footerRow) {
    String wideHint;
    DoGridHint(ACol, ARow, wideHint, HintStr);
  }
  const int32_t hintKind = DetectTextKind(HintStr, true);
  if (Priv->FUseInternalHintClass && (hintKind == tkMarkup || hintKind == tkPackedWide))
    HintInfo.HintWindowClass = [](TComponent* owner) -> THintWindow* { return new THTMLHintWindow(owner); };
  HintInfo.HintPos = ClientToScreen(at);
}
