#include "grid/control/moving/move_feedback.h"

#include <algorithm>

namespace {
// The arrows' offsets from the edge they mark.
constexpr int32_t kMoveArrowHalf = 5;
constexpr int32_t kMoveRowArrowGap = 10;
constexpr int32_t kMoveDownArrowRise = 8;
}  // namespace

TMoveFeedback::TArrowPlacement TMoveFeedback::ColumnArrows(const TRect& TargetCell, bool BeforeMoved,
                                                           bool RightToLeft) {
  // Right to left the columns follow each other leftwards: the edge before a
  // column is its right one.
  const bool leftEdge = BeforeMoved != RightToLeft;
  const int32_t edge = (leftEdge ? TargetCell.Left : TargetCell.Right) - kMoveArrowHalf;
  return {arrUp, arrDown, TPoint{edge, TargetCell.Bottom}, TPoint{edge, TargetCell.Top - kMoveDownArrowRise}};
}

TMoveFeedback::TArrowPlacement TMoveFeedback::RowArrows(const TRect& FirstCell, const TRect& LastCell,
                                                        bool BeforeMoved) {
  const int32_t edge = (BeforeMoved ? FirstCell.Top : FirstCell.Bottom) - kMoveArrowHalf;
  // Right to left the first cell shows at the right end of the row.
  const int32_t left = std::min(FirstCell.Left, LastCell.Left), right = std::max(FirstCell.Right, LastCell.Right);
  return {arrLeft, arrRight, TPoint{left - kMoveRowArrowGap, edge}, TPoint{right, edge}};
}

int32_t TMoveFeedback::LastVisible(int32_t Count, int32_t FirstVisible, int32_t VisibleCount) {
  return std::max(0, std::min(Count - 1, FirstVisible + VisibleCount - 1));
}

TRect TMoveFeedback::MovedCells(bool Columns, int32_t Index, int32_t LastVisible) {
  return Columns ? TRect{Index, 0, Index, LastVisible} : TRect{0, Index, LastVisible, Index};
}

void TMoveFeedback::ShowArrows(const TArrowPlacement& Placement) {
  TArrowWindow* first = FArrows[Placement.First];
  TArrowWindow* second = FArrows[Placement.Second];
  if (!first || !second) return;
  first->SetBounds(Placement.FirstAt.x, Placement.FirstAt.y, first->Width(), first->Height());
  second->SetBounds(Placement.SecondAt.x, Placement.SecondAt.y, second->Width(), second->Height());
  first->Show();
  second->Show();
}

void TMoveFeedback::HideArrows() {
  for (TArrowWindow* arrow : FArrows)
    if (arrow) arrow->Hide();
}
