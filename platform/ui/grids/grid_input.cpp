// Keyboard and mouse: cell navigation, range selection, sizing and moving of
// columns and rows, fixed-cell clicks, the wheel, and the cursor over borders.
#include <algorithm>
#include <climits>

#include "platform/ui/components/screen.h"
#include "platform/ui/grids/custom_grid.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/timers.h"

namespace {
// Turns key presses, mouse messages and timer ticks into changes of the current cell, the anchor,
// the top-left cell, or the size and order of columns and rows. A left press picks the state in
// FGridState; moves and timer ticks act by that state, and the release applies the result and
// returns to gsNormal. While the button is down, sizing and moving shift only a feedback line.
// Borders are kept as layout positions, so a window x passes through LayoutX before it is compared
// with them.
constexpr uintptr_t kScrollTimer = 1;
// In milliseconds, so a drag held beyond the cells goes on by at most about sixteen cells a
// second.
constexpr UINT kScrollTimerInterval = 60;
// How far from a border line a press still sizes the column or row.
constexpr int32_t kSizingMargin = 3;

// The border index nearest to a point on an axis within the sizing margin, and
// where that border is; -1 when none is near.
int32_t NearestBorder(const TGridAxis& axis, const TGridAxisDrawInfo& info, int32_t n, int32_t& border) {
  int32_t best = -1, bestDistance = INT_MAX;
  // The line's own width is added to the margin: with a line one pixel wide, a point up to 4
  // pixels from the border counts. Only a strictly smaller distance replaces the best, so on a tie
  // the earlier cell wins.
  auto consider = [&](int32_t cell, int32_t end) {
    int32_t distance = std::abs(n - end);
    if (distance <= kSizingMargin + info.EffectiveLineWidth && distance < bestDistance) {
      best = cell;
      bestDistance = distance;
      border = end;
    }
  };
  // Each border is where its cell ends, before the line is added. With two fixed columns of 64 and
  // a line of 1, the borders lie at 64 and 129.
  int32_t pos = 0;
  for (int32_t i = 0; i < axis.Fixed(); ++i) {
    pos += axis.Extent(i);
    consider(i, pos);
    pos += info.EffectiveLineWidth;
  }
  // The scrollable cells start again at the fixed boundary with the first one shown, since cells
  // scrolled out of view take no room on the axis.
  pos = info.FixedBoundary;
  for (int32_t i = info.FirstGridCell; i < info.FirstGridCell + info.GridCellCount; ++i) {
    pos += axis.Extent(i);
    consider(i, pos);
    pos += info.EffectiveLineWidth;
  }
  return best;
}
}  // namespace

// The grid is active when it is its form's active control (also while its
// editor has the focus); without a form, when the focus is in the grid.
bool TCustomGrid::IsActiveControl() {
  if (!HandleAllocated()) return false;
  if (TCustomForm* form = GetParentForm(this)) return form->ActiveControl() == this;
  // Walking up the parent windows lets a focused child, such as an editor inside the grid, count
  // as the grid's focus.
  for (HWND focus = GetFocus(); focus; focus = GetParent(focus))
    if (focus == Handle()) return true;
  return false;
}

// --- keyboard ---

void TCustomGrid::KeyDown(WORD& Key, TShiftState Shift) {
  // The inherited handler goes first and may change Key. A key refused by CanGridAcceptKey becomes
  // 0, which matches no case below.
  TCustomControl::KeyDown(Key, Shift);
  if (!CanGridAcceptKey(Key, Shift)) Key = 0;
  TGridDrawInfo info;
  CalcDrawInfo(info);
  // A page is the number of fully shown cells, at least 1 so that paging still moves when not even
  // one cell fits. With the left column at 3 and the last full one at 7, a page is 5 columns.
  int32_t pageWidth = std::max(info.Horz.LastFullVisibleCell - LeftCol() + 1, 1);
  int32_t pageHeight = std::max(info.Vert.LastFullVisibleCell - TopRow() + 1, 1);
  bool rowSelect = FOptions.Contains(goRowSelect);
  TGridCoord newTopLeft = FTopLeft, newCurrent = FCurrent;
  // Without Shift the anchor follows the current cell; with Shift it stays behind, so the two span
  // a range.
  bool moveAnchor = !Shift.Contains(ssShift);
  // Left and Right go the way the columns are shown.
  WORD key = Key;
  if (UseRightToLeftAlignment() && (key == VK_LEFT || key == VK_RIGHT)) key = key == VK_LEFT ? VK_RIGHT : VK_LEFT;
  // Steps to the next shown column (row) in a direction; stays where none is left.
  auto stepCol = [&](int32_t from, int32_t step) {
    // VisibleCol gives a negative index when no shown column is left that way; the current column
    // is then kept.
    int32_t c = VisibleCol(from, step);
    return c < 0 ? newCurrent.X : c;
  };
  auto stepRow = [&](int32_t from, int32_t step) {
    int32_t r = VisibleRow(from, step);
    return r < 0 ? newCurrent.Y : r;
  };
  if (Shift.Contains(ssCtrl)) {
    switch (key) {
      // Ctrl with Up or Down scrolls by one row and leaves the current cell where it is, even if
      // it goes out of view.
      case VK_UP: --newTopLeft.Y; break;
      case VK_DOWN: ++newTopLeft.Y; break;
      case VK_LEFT:
        if (!rowSelect) {
          newCurrent.X -= pageWidth;
          newTopLeft.X -= pageWidth;
        }
        break;
      case VK_RIGHT:
        if (!rowSelect) {
          newCurrent.X += pageWidth;
          newTopLeft.X += pageWidth;
        }
        break;
      case VK_PRIOR: newCurrent.Y = TopRow(); break;
      case VK_NEXT: newCurrent.Y = info.Vert.LastFullVisibleCell; break;
      case VK_HOME:
        newCurrent.X = stepCol(FixedCols(), 1);
        newCurrent.Y = stepRow(FixedRows(), 1);
        break;
      case VK_END:
        newCurrent.X = stepCol(ColCount() - 1, -1);
        newCurrent.Y = stepRow(RowCount() - 1, -1);
        break;
      default: break;
    }
  } else {
    switch (key) {
      case VK_UP: newCurrent.Y = stepRow(newCurrent.Y - 1, -1); break;
      case VK_DOWN: newCurrent.Y = stepRow(newCurrent.Y + 1, 1); break;
      case VK_LEFT:
        if (rowSelect)
          newCurrent.Y = stepRow(newCurrent.Y - 1, -1);
        else
          newCurrent.X = stepCol(newCurrent.X - 1, -1);
        break;
      case VK_RIGHT:
        if (rowSelect)
          newCurrent.Y = stepRow(newCurrent.Y + 1, 1);
        else
          newCurrent.X = stepCol(newCurrent.X + 1, 1);
        break;
      case VK_NEXT:
        // The current row and the top row move by the same amount, so the cell keeps its place in
        // the window. With top row 10, current row 12 and a page of 5, they become 15 and 17.
        // Overshoot is cut off by the clamps at the end.
        newCurrent.Y += pageHeight;
        newTopLeft.Y += pageHeight;
        break;
      case VK_PRIOR:
        newCurrent.Y -= pageHeight;
        newTopLeft.Y -= pageHeight;
        break;
      case VK_HOME:
        if (rowSelect)
          newCurrent.Y = stepRow(FixedRows(), 1);
        else
          newCurrent.X = stepCol(FixedCols(), 1);
        break;
      case VK_END:
        if (rowSelect)
          newCurrent.Y = stepRow(RowCount() - 1, -1);
        else
          newCurrent.X = stepCol(ColCount() - 1, -1);
        break;
      case VK_TAB:
        if (!Shift.Contains(ssAlt) && !rowSelect) {
          // Wraps to the next (previous) row at the ends, and round to the
          // first (last) row at the grid's end; hidden columns are passed over.
          int32_t step = Shift.Contains(ssShift) ? -1 : 1;
          TGridCoord c = FCurrent;
          // With one fixed column and row, 4 columns and 3 rows, Tab goes from (3,1) to (1,2) and
          // from (3,2) round to (1,1). Coming back to FCurrent also ends the loop, which would
          // otherwise run forever if every scrollable column were hidden.
          do {
            c.X += step;
            if (c.X >= ColCount()) {
              c.X = FixedCols();
              c.Y = c.Y + 1 >= RowCount() ? FixedRows() : c.Y + 1;
            } else if (c.X < FixedCols()) {
              c.X = ColCount() - 1;
              c.Y = c.Y - 1 < FixedRows() ? RowCount() - 1 : c.Y - 1;
            }
          } while (FCols.Extent(c.X) <= 0 && !(c == FCurrent));
          newCurrent = c;
          // Shift gives the direction here and does not extend a range, so the anchor moves along
          // in both directions.
          moveAnchor = true;
        }
        break;
      case VK_F2: SetEditorMode(true); break;
      case VK_ESCAPE:
        if (FEditorMode && !FOptions.Contains(goAlwaysShowEditor)) HideEditor();
        break;
      default: break;
    }
  }
  // The farthest top-left cell is the one that still brings the last column and row into view. It
  // can lie below the fixed count, so the upper limit is raised to that count to keep the clamp's
  // range valid.
  TGridCoord maxTopLeft = CalcMaxTopLeft({ColCount() - 1, RowCount() - 1}, info);
  newTopLeft.X = std::clamp(newTopLeft.X, FixedCols(), std::max(maxTopLeft.X, FixedCols()));
  newTopLeft.Y = std::clamp(newTopLeft.Y, FixedRows(), std::max(maxTopLeft.Y, FixedRows()));
  if (!(newTopLeft == FTopLeft)) MoveTopLeft(newTopLeft.X, newTopLeft.Y);
  newCurrent.X = std::clamp(newCurrent.X, FixedCols(), ColCount() - 1);
  newCurrent.Y = std::clamp(newCurrent.Y, FixedRows(), RowCount() - 1);
  // Runs only on a real change, so keys that merely scroll do not focus the cell again.
  if (!(newCurrent == FCurrent)) FocusCell(newCurrent.X, newCurrent.Y, moveAnchor);
}

void TCustomGrid::KeyPress(char16_t& Key) {
  TCustomControl::KeyPress(Key);
  // Enter switches the editor on or off unless it is always shown. Key is then set to 0 so that
  // the character is not handled further as input.
  if (!FOptions.Contains(goAlwaysShowEditor) && Key == u'\r') {
    if (FEditorMode)
      HideEditor();
    else
      ShowEditor();
    Key = 0;
  }
}

// Tells the dialog code which keys the grid wants for itself. With row selection only the arrows
// are asked for, which fits KeyDown, where Tab does nothing in that mode. Typed characters are
// claimed only while editing is on, for WMChar to pass to the editor.
void TCustomGrid::WMGetDlgCode(TMessage& Message) {
  Message.Result = DLGC_WANTARROWS;
  if (FOptions.Contains(goRowSelect)) return;
  if (FOptions.Contains(goTabs)) Message.Result |= DLGC_WANTTAB;
  if (FOptions.Contains(goEditing)) Message.Result |= DLGC_WANTCHARS;
}

void TCustomGrid::WMChar(TMessage& Message) {
  char16_t ch = static_cast<char16_t>(Message.WParam);
  // Backspace and everything from the space (32) up starts editing with that character. Other
  // control characters, such as Enter (13) and Esc (27), take the normal route.
  if (FOptions.Contains(goEditing) && (ch == u'\b' || ch >= u' '))
    ShowEditorChar(ch);
  else
    TCustomControl::Dispatch(Message);
}

// --- mouse ---

void TCustomGrid::CalcSizingState(int32_t X, int32_t Y, TGridState& State, int32_t& Index, int32_t& SizingPos,
                                  int32_t& SizingOfs, const TGridDrawInfo& DrawInfo) {
  State = gsNormal;
  Index = -1;
  int32_t border = 0;
  // Positions are those of the layout (mirrored in a right-to-left grid).
  const int32_t x = LayoutX(X);
  // Columns are sized only from the fixed rows and rows only from the fixed columns. Columns are
  // tried first, so in the corner a near column border wins over a row border.
  if (FOptions.Contains(goColSizing) && Y >= 0 && Y < DrawInfo.Vert.FixedBoundary) {
    Index = NearestBorder(FCols, DrawInfo.Horz, x, border);
    if (Index >= 0) State = gsColSizing;
  }
  if (State == gsNormal && FOptions.Contains(goRowSizing) && x >= 0 && x < DrawInfo.Horz.FixedBoundary) {
    Index = NearestBorder(FRows, DrawInfo.Vert, Y, border);
    if (Index >= 0) State = gsRowSizing;
  }
  // SizingPos and SizingOfs are left untouched when no border is near, so callers may read them
  // only for a sizing state.
  if (State == gsNormal) return;
  SizingPos = border;
  // The distance from the pointer to the border is added back on each move, so the line does not
  // jump at the press. A press at 98 on a border at 100 gives 2, and dragging to 150 puts the line
  // at 152.
  SizingOfs = border - (State == gsColSizing ? x : Y);
}

void TCustomGrid::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  FFixedCellDown = {-1, -1};
  if (!ComponentState().Contains(csDesigning) && (CanFocus() || !GetParentForm(this))) {
    SetFocus();
    // If the grid did not become the active control after asking for the focus, the press is
    // dropped and the capture released, so no drag starts.
    if (!IsActiveControl()) {
      SetMouseCapture(false);
      return;
    }
  }
  if (Button == mbLeft && Shift.Contains(ssDouble)) {
    DblClick();
  } else if (Button == mbLeft) {
    TGridDrawInfo info;
    CalcDrawInfo(info);
    // Sizing is tested before the cell hit, so a press close to a border in the fixed area sizes
    // and does not start a move.
    CalcSizingState(X, Y, FGridState, FSizingIndex, FSizingPos, FSizingOfs, info);
    if (FGridState != gsNormal) {
      HideEditor();
      FSizingLineShown = true;
      TControl::Invalidate();
      return;
    }
    TGridCoord hit = CalcCoordFromPoint(X, Y, info);
    if (hit.X >= FixedCols() && hit.Y >= FixedRows()) {
      if (FOptions.Contains(goEditing)) {
        // A press on the current cell opens the editor; any other cell becomes current first.
        // FGridState stays gsNormal here, so dragging selects no range while editing is on.
        if (hit == FCurrent) {
          ShowEditor();
        } else {
          MoveColRow(hit.X, hit.Y, true, true);
          UpdateEdit();
        }
        Click();
      } else {
        FGridState = gsSelecting;
        SetTimer(Handle(), kScrollTimer, kScrollTimerInterval, nullptr);
        // With Shift the range is stretched to the pressed cell, otherwise the pressed cell starts
        // a new one. The timer set above carries the selection on while the mouse is held still
        // beyond the cells.
        if (Shift.Contains(ssShift))
          MoveAnchor(hit);
        else
          MoveColRow(hit.X, hit.Y, true, true);
      }
    } else if (FOptions.Contains(goRowMoving) && hit.X >= 0 && hit.X < FixedCols() && hit.Y >= FixedRows()) {
      FGridState = gsRowMoving;
      // The mouse stays captured while moving, so no WM_SETCURSOR comes to show the drag.
      ::SetCursor(Screen()->Cursors(crDrag));
      // Start and target are the same at first, so a press without a drag moves nothing at
      // release. FFixedCellDown is set as well, which lets such a press still count as a click on
      // the fixed cell.
      FMoveIndex = FMovePos = hit.Y;
      FMoveLinePos = LayoutBoxRect(hit.X, hit.Y, hit.X, hit.Y).Top;
      FMoveLineShown = true;
      FFixedCellDown = hit;
      HideEditor();
      SetTimer(Handle(), kScrollTimer, kScrollTimerInterval, nullptr);
      TControl::Invalidate();
    } else if (FOptions.Contains(goColMoving) && hit.Y >= 0 && hit.Y < FixedRows() && hit.X >= FixedCols()) {
      FGridState = gsColMoving;
      // The mouse stays captured while moving, so no WM_SETCURSOR comes to show the drag.
      ::SetCursor(Screen()->Cursors(crDrag));
      FMoveIndex = FMovePos = hit.X;
      FMoveLinePos = LayoutBoxRect(hit.X, hit.Y, hit.X, hit.Y).Left;
      FMoveLineShown = true;
      FFixedCellDown = hit;
      HideEditor();
      SetTimer(Handle(), kScrollTimer, kScrollTimerInterval, nullptr);
      TControl::Invalidate();
    } else if (hit.X >= 0 && hit.Y >= 0) {
      // Fixed cells that start no move, such as those in the corner, are remembered for the click
      // in MouseUp.
      FFixedCellDown = hit;
    }
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

// Carries the state chosen in MouseDown on to a new pointer position. It is called for each mouse
// move and once more at release for selecting and sizing; in gsNormal it changes nothing.
void TCustomGrid::MoveOrSizeTo(int32_t X, int32_t Y) {
  TGridDrawInfo info;
  CalcDrawInfo(info);
  switch (FGridState) {
    case gsSelecting: {
      TGridCoord hit = CalcCoordFromPoint(X, Y, info);
      if (hit.X >= FixedCols() && hit.Y >= FixedRows() && !(hit == FAnchor)) MoveAnchor(hit);
      break;
    }
    case gsColSizing:
    case gsRowSizing: {
      int32_t pos = (FGridState == gsColSizing ? LayoutX(X) : Y) + FSizingOfs;
      TRect cell = FGridState == gsColSizing ? LayoutBoxRect(FSizingIndex, 0, FSizingIndex, 0)
                                             : LayoutBoxRect(0, FSizingIndex, 0, FSizingIndex);
      int32_t start = FGridState == gsColSizing ? cell.Left : cell.Top;
      // The line cannot go before the start of the cell being sized, so the size never turns
      // negative.
      pos = std::max(pos, start);
      if (pos != FSizingPos) {
        FSizingPos = pos;
        TControl::Invalidate();
      }
      break;
    }
    case gsColMoving:
    case gsRowMoving: {
      bool cols = FGridState == gsColMoving;
      TGridCoord hit = CalcCoordFromPoint(X, Y, info);
      int32_t cell = cols ? hit.X : hit.Y;
      int32_t fixed = cols ? FixedCols() : FixedRows();
      // Fixed cells and points outside the cells, which give negative indexes, keep the last
      // target.
      if (cell < fixed || cell == FMovePos) break;
      FMovePos = cell;
      TRect r = cols ? LayoutBoxRect(cell, 0, cell, 0) : LayoutBoxRect(0, cell, 0, cell);
      // The line stands on the far side of the target when moving forward and on the near side
      // when moving back. From 2 to 4 it is after column 4, since 3 and 4 close the gap; from 4 to
      // 2 it is before column 2.
      FMoveLinePos = cols ? (FMovePos > FMoveIndex ? r.Right : r.Left) : (FMovePos > FMoveIndex ? r.Bottom : r.Top);
      TControl::Invalidate();
      break;
    }
    default: break;
  }
}

void TCustomGrid::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  MoveOrSizeTo(X, Y);
  TCustomControl::MouseMove(Shift, X, Y);
}

void TCustomGrid::EndSizingOrMoving(int32_t X, int32_t Y) {
  switch (FGridState) {
    case gsSelecting:
      MoveOrSizeTo(X, Y);
      KillTimer(Handle(), kScrollTimer);
      UpdateEdit();
      Click();
      break;
    case gsColSizing:
    case gsRowSizing: {
      MoveOrSizeTo(X, Y);
      FSizingLineShown = false;
      TControl::Invalidate();
      bool cols = FGridState == gsColSizing;
      TRect cell =
          cols ? LayoutBoxRect(FSizingIndex, 0, FSizingIndex, 0) : LayoutBoxRect(0, FSizingIndex, 0, FSizingIndex);
      // The size runs from the cell's start to the line: a start at 65 and a line at 152 give 87.
      // Results of 0 or 1 leave the old size, so dragging cannot hide a column or row.
      int32_t newSize = FSizingPos - (cols ? cell.Left : cell.Top);
      if (newSize > 1) {
        if (cols)
          SetColWidths(FSizingIndex, newSize);
        else
          SetRowHeights(FSizingIndex, newSize);
      }
      UpdateEdit();
      break;
    }
    case gsColMoving:
    case gsRowMoving:
      KillTimer(Handle(), kScrollTimer);
      FMoveLineShown = false;
      TControl::Invalidate();
      if (FMoveIndex != FMovePos) {
        // A real move must not also count as a click on the fixed cell, so the pressed cell is
        // forgotten before MouseUp looks at it.
        FFixedCellDown = {-1, -1};
        if (FGridState == gsColMoving)
          MoveColumn(FMoveIndex, FMovePos);
        else
          MoveRow(FMoveIndex, FMovePos);
      }
      UpdateEdit();
      break;
    default: UpdateEdit(); break;
  }
}

void TCustomGrid::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  // Must run first, while FGridState still names the action, and because a finished move clears
  // FFixedCellDown. The state returns to gsNormal only after the inherited handler.
  EndSizingOrMoving(X, Y);
  TGridCoord pressed = FFixedCellDown;
  FFixedCellDown = {-1, -1};
  // A fixed-cell click needs press and release on the same cell.
  if (Button == mbLeft && pressed.X >= 0 && MouseCoord(X, Y) == pressed) FixedCellClick(pressed.X, pressed.Y);
  TCustomControl::MouseUp(Button, Shift, X, Y);
  FGridState = gsNormal;
}

// A double click on the current cell opens the editor where editing is on.
void TCustomGrid::DblClick() {
  TCustomControl::DblClick();
  if (!FOptions.Contains(goEditing) || FEditorMode) return;
  TPoint p = ScreenToClient(GetCursorPosition());
  if (MouseCoord(p.x, p.y) == FCurrent) ShowEditor();
}

bool TCustomGrid::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
  if (TCustomControl::DoMouseWheelDown(Shift, MousePos)) return true;
  // Steps the current row to the next shown one. At the last row nothing moves, yet the wheel is
  // still reported as handled.
  int32_t next = VisibleRow(Row() + 1, 1);
  if (next >= 0) SetRow(next);
  return true;
}

bool TCustomGrid::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
  if (TCustomControl::DoMouseWheelUp(Shift, MousePos)) return true;
  int32_t previous = VisibleRow(Row() - 1, -1);
  if (previous >= 0) SetRow(previous);
  return true;
}

// While the mouse is held beyond the cells, selecting or moving goes on one
// cell a tick towards it, scrolling as it goes.
void TCustomGrid::WMTimer(TMessage& Message) {
  if (Message.WParam != kScrollTimer) return;
  // A tick that arrives after the drag has ended stops the timer itself.
  if (FGridState != gsSelecting && FGridState != gsColMoving && FGridState != gsRowMoving) {
    KillTimer(Handle(), kScrollTimer);
    return;
  }
  TPoint p = ScreenToClient(GetCursorPosition());
  p.x = LayoutX(p.x);
  TGridDrawInfo info;
  CalcDrawInfo(info);
  // The point is first pulled into the drawn cells so that it gives a valid cell on both axes; the
  // four tests below then replace an axis on which the pointer is outside.
  TGridCoord target = CoordAtLayoutPoint(std::clamp(p.x, 0, std::max(info.Horz.GridBoundary - 1, 0)),
                                         std::clamp(p.y, 0, std::max(info.Vert.GridBoundary - 1, 0)), info);
  if (p.x >= info.Horz.GridBoundary) target.X = std::min(info.Horz.LastFullVisibleCell + 1, ColCount() - 1);
  // Over the fixed columns the target is one before the left column: with LeftCol 5 it is 4, and
  // it stops at the first scrollable column.
  if (p.x < info.Horz.FixedBoundary) target.X = std::max(LeftCol() - 1, FixedCols());
  if (p.y >= info.Vert.GridBoundary) target.Y = std::min(info.Vert.LastFullVisibleCell + 1, RowCount() - 1);
  if (p.y < info.Vert.FixedBoundary) target.Y = std::max(TopRow() - 1, FixedRows());
  if (target.X < 0 || target.Y < 0) return;
  if (FGridState == gsSelecting) {
    if (!(target == FAnchor)) MoveAnchor(target);
    return;
  }
  bool cols = FGridState == gsColMoving;
  int32_t cell = cols ? target.X : target.Y;
  if (cell == FMovePos) return;
  // Scrolling comes before LayoutBoxRect, because the target's rectangle depends on which cells
  // are in view.
  if (cols)
    ScrollInView(cell, TopRow());
  else
    ScrollInView(LeftCol(), cell);
  FMovePos = cell;
  TRect r = cols ? LayoutBoxRect(cell, 0, cell, 0) : LayoutBoxRect(0, cell, 0, cell);
  FMoveLinePos = cols ? (FMovePos > FMoveIndex ? r.Right : r.Left) : (FMovePos > FMoveIndex ? r.Bottom : r.Top);
  TControl::Invalidate();
}

void TCustomGrid::WMSetCursor(TMessage& Message) {
  TWMSetCursor set(Message);
  if (set.HitTest() == HTCLIENT && set.CursorWnd() == Handle()) {
    TCursor cursor = crDefault;
    if (FGridState == gsColMoving || FGridState == gsRowMoving) {
      cursor = crDrag;
    } else if (FGridState == gsColSizing) {
      cursor = crHSplit;
    } else if (FGridState == gsRowSizing) {
      cursor = crVSplit;
    } else if (FGridState == gsNormal) {
      // With no drag going on, the same test as in MouseDown decides, so the split cursor shows
      // exactly where a press would size.
      TPoint p = ScreenToClient(GetCursorPosition());
      TGridDrawInfo info;
      CalcDrawInfo(info);
      TGridState state;
      int32_t index, pos, ofs;
      CalcSizingState(p.x, p.y, state, index, pos, ofs, info);
      if (state == gsColSizing) cursor = crHSplit;
      if (state == gsRowSizing) cursor = crVSplit;
    }
    if (cursor != crDefault) {
      ::SetCursor(Screen()->Cursors(cursor));
      // A result of 1 tells Windows the cursor is set and stops further processing; the default
      // cursor goes the inherited way below.
      Message.Result = 1;
      return;
    }
  }
  TCustomControl::Dispatch(Message);
}
