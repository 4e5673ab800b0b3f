// Links under the pointer: the link cursor over addresses and mark-up
// anchors, the hovered link that URLUnderlineOnHover underlines, and the
// anchor enter and exit events; and the hints of other cells that a move
// takes down.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/balloon_settings.h"
#include "platform/ui/components/application.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/controls/display/tooltip.h"
#include "platform/ui/windowing/cursors.h"
#include "rendering/text/links.h"
#include "rendering/text/text_kind.h"

namespace {

// The link cursor is the program's cursor resource 8009, or the hand when the
// program has none.
void RegisterLinkCursor() {
  const auto arrow = static_cast<HCURSOR>(IDC_ARROW);
  if (Screen()->Cursors(TRevUvarorEvur::kLinkCursor) != arrow) return;
  HCURSOR cursor = LoadCursor(nullptr, TRevUvarorEvur::kLinkCursor);
  Screen()->SetCursors(TRevUvarorEvur::kLinkCursor, cursor ? cursor : LoadCursor(nullptr, IDC_HAND));
}

}  // namespace

bool TRevUvarorEvurSteps::HoverLinks(int32_t ACol, int32_t ARow, int32_t X, int32_t Y) {
  const bool realCell = ACol >= 0 && ARow >= 0 && ACol < G.ColCount() && ARow < G.RowCount();
  const String text = realCell ? G.Cells(G.DisplToRealCol(ACol), ARow) : String();
  const bool markup = realCell && DetectTextKind(text, Priv->FEnableHTML) == tkMarkup;
  TCellAnchorHit hit;
  if (markup) CellAnchorAt(ACol, ARow, X, Y, hit);
  const bool address = realCell && !markup && Priv->FURLShow && LooksLikeUrl(text);

  if (Priv->FURLUnderlineOnHover) {
    const TPoint cell = markup ? TPoint{ACol, ARow} : TPoint{-1, -1};
    const int32_t index = markup ? hit.LinkIndex : -1;
    if (cell != Priv->FHover.LinkCell || index != Priv->FHover.LinkIndex) {
      if (Priv->FHover.LinkCell.x >= 0) G.RepaintCell(Priv->FHover.LinkCell.x, Priv->FHover.LinkCell.y);
      Priv->FHover.LinkCell = cell;
      Priv->FHover.LinkIndex = index;
      if (cell.x >= 0) G.RepaintCell(cell.x, cell.y);
    }
  }

  if (!hit.Anchor.empty()) {
    String title = hit.AnchorTitle;
    if (title.empty() && G.OnAnchorHint) {
      title = hit.Anchor;
      G.OnAnchorHint(&G, ARow, ACol, title);
    }
    if (title != Priv->FHover.LastAnchorHint && !Priv->FHover.LastAnchorHint.empty()) {
      Priv->FHover.LastAnchorHint.clear();
      Application()->CancelHint();
    }
    if (hit.Anchor != Priv->FHover.LastAnchor) {
      Priv->FHover.LastAnchor = hit.Anchor;
      if (G.OnAnchorEnter) G.OnAnchorEnter(&G, ARow, ACol, hit.Anchor);
    }
  } else if (!Priv->FHover.LastAnchor.empty()) {
    // Whatever the pointer went to, it has left the anchor.
    Priv->FHover.LastAnchor.clear();
    if (G.OnAnchorExit) G.OnAnchorExit(&G, ARow, ACol, String());
  }

  if (!address && hit.Anchor.empty()) return false;
  if (G.Cursor() != TRevUvarorEvur::kLinkCursor) {
    RegisterLinkCursor();
    G.Invokedchange = true;
    G.TBaseGrid::SetCursor(TRevUvarorEvur::kLinkCursor);
  }
  return true;
}

void TRevUvarorEvurSteps::ForgetHintsOfOtherCells(int32_t ACol, int32_t ARow) {
  const TPoint cell{ACol, ARow};
  // The application has already taken the hint down: its cursor rectangle is the hint's cell. Cancelling
  // here as well would also stop the wait for the new cell's hint that the move has just started.
  if (Priv->FHover.LastHintCell.x >= 0 && Priv->FHover.LastHintCell != cell) Priv->FHover.LastHintCell = {-1, -1};
  if (Priv->FBalloon->Enable() && Priv->FLastBalloonPos.x >= 0 && Priv->FLastBalloonPos != cell) {
    if (Priv->FHToolTip) SendMessage(Priv->FHToolTip, TTM_POP, 0, 0);
    Priv->FLastBalloonPos = {-1, -1};
  }
}
