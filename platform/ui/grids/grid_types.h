#pragma once
// The types of the class library's grid: options, cell draw state, cell
// coordinates and rectangles, the grid's mouse state, its events and its error.
#include <functional>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/set.h"
#include "platform/system/geometry.h"
#include "platform/ui/controls/edits/scroll_style.h"

enum TGridOption {
  goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goDrawFocusSelected,
  goRowSizing, goColSizing, goRowMoving, goColMoving, goEditing, goTabs, goRowSelect,
  goAlwaysShowEditor, goThumbTracking
};
using TGridOptions = TSet<TGridOption, 16>;

enum TGridDrawStateItem { gdSelected, gdFocused, gdFixed, gdRowSelected, gdHotTrack, gdPressed };
using TGridDrawState = TSet<TGridDrawStateItem, 8>;

enum TGridState { gsNormal, gsSelecting, gsRowSizing, gsColSizing, gsRowMoving, gsColMoving };
enum TGridDrawingStyle { gdsClassic, gdsThemed, gdsGradient };

struct TGridCoord {
  int32_t X = 0, Y = 0;
  friend bool operator==(const TGridCoord&, const TGridCoord&) = default;
};

// A cell range by its corner cells (both included); corners may come in any order.
struct TGridRect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  TGridCoord TopLeft() const { return {Left, Top}; }
  TGridCoord BottomRight() const { return {Right, Bottom}; }
  bool Contains(int32_t col, int32_t row) const {
    return col >= Left && col <= Right && row >= Top && row <= Bottom;
  }
  friend bool operator==(const TGridRect&, const TGridRect&) = default;
};

// The rectangle spanned by two cells, left/top corner first.
inline TGridRect GridRect(TGridCoord a, TGridCoord b) {
  return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

// Where a column (row) index lands when the column at from moves to to: the
// moved one takes to, those in between close the gap.
constexpr int32_t MovedIndex(int32_t index, int32_t from, int32_t to) {
  if (index == from) return to;
  if (from < to && index > from && index <= to) return index - 1;
  if (from > to && index >= to && index < from) return index + 1;
  return index;
}

class EInvalidGridOperation : public Exception {
 public:
  using Exception::Exception;
};

// The room a grid's cells lie in: counts, cells, moves and records past it
// are refused with the index error before anything changes (no grid could
// show them, and the memory they would take is more than a machine has).
inline constexpr int32_t kGridColumnRoom = 1 << 20;
inline constexpr int32_t kGridRowRoom = 1 << 24;

using TSelectCellEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, bool& CanSelect)>;
using TDrawCellEvent =
    std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, TRect Rect, TGridDrawState State)>;
using TMovedEvent = std::function<void(TObject* Sender, int32_t FromIndex, int32_t ToIndex)>;
using TFixedCellClickEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow)>;
using TGetEditEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, String& Value)>;
using TSetEditEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, const String& Value)>;
