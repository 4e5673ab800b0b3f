#pragma once
// `TMouseGesture`: what the grid keeps from a mouse press until the release
// that ends it (a double click falls between two such pairs), `TMouseHover`:
// what it keeps while the mouse moves over it, and `TCellControlEdit`: the
// form control of a mark-up cell being edited.
#include <cstdint>

#include "platform/rtl/strings.h"
#include "platform/system/geometry.h"
#include "platform/ui/grids/grid_types.h"

struct TMouseGesture {
  // OnClick fires on the release only while armed.
  bool ClickArmed = false;
  // The press point (client coordinates).
  TPoint DownPoint{};
  // The cell that a sizing from this press measures against, its size at the
  // press, and how far the press lay past its sizing edges (the right one as
  // laid out, and the bottom one).
  TPoint SizingCell{-1, -1};
  TSize SizingCellSize{};
  TPoint PressOffset{};
  // A cell button or expand button held down; (-1, -1) for none.
  TPoint PushedCellButton{-1, -1};
  // A fixed cell drawn sunken as a button; (-1, -1) for none.
  TPoint PushedFixedCell{-1, -1};
  // A press on a selected cell that may start an OLE drag.
  bool SelectionClick = false;
  // Ctrl-press on a selected row or column of a disjunct selection.
  bool DeselectOnRelease = false;
  // A double click sized a column from a header border: the next release does not sort.
  bool DoubleClickDone = false;
  // The class library's sizing changed a column's width in this release: it
  // does not sort.
  bool ColumnSized = false;
  // The selection before a grip resize (or an OLE drag) began.
  TGridRect DropSelection{};
  bool ResizingByGrip = false;
  // The column (fixed row) or row (fixed column) a press on a header took.
  int32_t MoveFromIndex = -1;
  // The row or column a header press started a range selection from.
  int32_t RangeAnchor = -1;
  // Which half of a spin cell's button strip the press hit.
  bool SpinUpPressed = false;
  bool SpinDownPressed = false;
  // A "BUTTON" form control held down in a mark-up cell.
  TPoint FormControlPress{-1, -1};
  // The fixed column (row) whose right (bottom) border is being dragged; -1 for none.
  int32_t FixedSizingCol = -1;
  int32_t FixedSizingRow = -1;
  // The selection at the press: the reference the selection-changed report compares with.
  TGridRect PressSelection{};
  // The left column at the press, which KeepHorizScroll holds while the button is down.
  int32_t PressLeftCol = 0;
  // Where the drag line of a fixed sizing is drawn now (client x or y).
  int32_t FixedSizingLine = 0;
};

class THTMLHintWindow;

struct TMouseHover {
  // The list-view look's hot header cell; (-1, -1) for none.
  TPoint HotCell{-1, -1};
  // The cell whose cell button or expand button is under the pointer.
  TPoint Button{-1, -1};
  // The cell and the index of the link under the pointer (URLUnderlineOnHover).
  TPoint LinkCell{-1, -1};
  int32_t LinkIndex = -1;
  // The anchor under the pointer, and the hint last shown for an anchor.
  String LastAnchor;
  String LastAnchorHint;
  // Set while a fixed cell's drop-down menu is open: leaving keeps its highlight.
  bool LeaveSuspended = false;
  // The cell whose in-cell scroll bar is shown; (-1, -1) for none.
  TPoint ScrollCell{-1, -1};
  // The pointer lies on a sizable fixed column's (row's) border.
  bool FixedColSizingArmed = false;
  bool FixedRowSizingArmed = false;
  // The selection last drawn while selecting with SelectionRectangle.
  TGridRect TrackedSelection{-1, -1, -1, -1};
  // The cell whose hint is shown; (-1, -1) for none.
  TPoint LastHintCell{-1, -1};
  // The sizing hint (owned by the grid as a component) and whether it is up.
  THTMLHintWindow* SizingHint = nullptr;
  bool SizingHintShown = false;
};

struct TCellControlEdit {
  bool Active = false;
  int32_t Col = -1;  // display column
  int32_t RealCol = -1;
  int32_t Row = -1;
  String ID;
  String Type;
};

// What a point in a cell hits: a link's anchor, or a form control with its
// id, type, value and rectangle (client coordinates).
struct TCellAnchorHit {
  String Anchor;
  // The link's title, and its index among the cell's links; -1 for none.
  String AnchorTitle;
  int32_t LinkIndex = -1;
  String ControlID, ControlType, ControlValue;
  TRect ControlRect{};
};
