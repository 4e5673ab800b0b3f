#pragma once
// The grid's events as the relations log them: one line per event with its
// name and arguments, and the events whose Sender was not the grid. Rows an
// event names as shown rows are written as they are; rows it names as real
// (stored) ones go through the relation's own naming, so that a relation can
// turn them back into the shown row they stand for.
#include <functional>
#include <string>
#include <vector>

#include "grid/control/core/grid_control.h"

namespace grid_events {

class TEventLog {
 public:
  // How an event's real row is written.
  using TRealRowName = std::function<std::string(int32_t real)>;
  // The key a key event is written with (a mirrored road writes the key of
  // the road it mirrors).
  using TKeyName = std::function<WORD(WORD key)>;

  std::vector<std::string> Events;
  // Events whose Sender was not the grid.
  std::vector<std::string> WrongSenders;

  // Runs after each event is logged, with its line, inside the grid's call
  // of the handler: a check may act on the grid there as a program's
  // handler would.
  std::function<void(const std::string& line)> OnLogged;

  void Log(const std::string& text) {
    Events.push_back(text);
    if (OnLogged) OnLogged(text);
  }
  void Sent(TObject* sender, const char* event) {
    if (sender != FGrid) WrongSenders.push_back(event);
  }

  void Listen(
      TRevUvarorEvur& grid, TRealRowName realRow, TKeyName keyName = [](WORD key) { return key; }) {
    FGrid = &grid;
    FRealRow = std::move(realRow);
    FKeyName = std::move(keyName);
    ListenToMoves(grid);
    ListenToRows(grid);
    ListenToCells(grid);
  }

 private:
  static std::string N(int32_t index) { return std::to_string(index); }
  static std::string Cell(int32_t c, int32_t r) { return N(c) + "," + N(r); }

  void ListenToMoves(TRevUvarorEvur& grid) {
    grid.OnKeyDown = [this](TObject* sender, WORD& key, TShiftState) {
      Sent(sender, "KeyDown");
      Log("KeyDown " + N(FKeyName(key)));
    };
    grid.OnSelectCell = [this](TObject* sender, int32_t c, int32_t r, bool&) {
      Sent(sender, "SelectCell");
      Log("SelectCell " + Cell(c, r));
    };
    grid.OnClickCell = [this](TObject* sender, int32_t r, int32_t c) {
      Sent(sender, "ClickCell");
      Log("ClickCell " + Cell(c, r));
    };
    grid.OnDblClickCell = [this](TObject* sender, int32_t r, int32_t c) {
      Sent(sender, "DblClickCell");
      Log("DblClickCell " + Cell(c, r));
    };
    grid.OnRightClickCell = [this](TObject* sender, int32_t r, int32_t c) {
      Sent(sender, "RightClickCell");
      Log("RightClickCell " + Cell(c, r));
    };
    grid.OnSelectionChanged = [this](TObject* sender, int32_t left, int32_t top, int32_t right, int32_t bottom) {
      Sent(sender, "SelectionChanged");
      Log("SelectionChanged " + Cell(left, top) + "-" + Cell(right, bottom));
    };
    grid.OnCellChanging = [this](TObject* sender, int32_t oldRow, int32_t oldCol, int32_t newRow, int32_t newCol,
                                 bool&) {
      Sent(sender, "CellChanging");
      Log("CellChanging " + Cell(oldCol, oldRow) + " to " + Cell(newCol, newRow));
    };
    grid.OnAutoAdvance = [this](TObject* sender, int32_t oldRow, int32_t oldCol, int32_t& newRow, int32_t& newCol,
                                bool&) {
      Sent(sender, "AutoAdvance");
      Log("AutoAdvance " + Cell(oldCol, oldRow) + " to " + Cell(newCol, newRow));
    };
    grid.OnRowChanging = [this](TObject* sender, int32_t from, int32_t to, bool&) {
      Sent(sender, "RowChanging");
      Log("RowChanging " + N(from) + " to " + N(to));
    };
    grid.OnColChanging = [this](TObject* sender, int32_t from, int32_t to, bool&) {
      Sent(sender, "ColChanging");
      Log("ColChanging " + N(from) + " to " + N(to));
    };
    grid.OnRowDisjunctSelect = [this](TObject* sender, int32_t r, bool state, bool&) {
      Sent(sender, "RowDisjunctSelect");
      Log("RowDisjunctSelect " + N(r) + " " + N(state));
    };
    grid.OnRowDisjunctSelected = [this](TObject* sender, int32_t r) {
      Sent(sender, "RowDisjunctSelected");
      Log("RowDisjunctSelected " + N(r));
    };
  }

  // The row a new one is asked for is the current (shown) row; the rows
  // inserted, deleted and asked about for deletion are real ones.
  void ListenToRows(TRevUvarorEvur& grid) {
    grid.OnCanInsertRow = [this](TObject* sender, int32_t r, bool&) {
      Sent(sender, "CanInsertRow");
      Log("CanInsertRow " + N(r));
    };
    grid.OnAutoInsertRow = [this](TObject* sender, int32_t r) {
      Sent(sender, "AutoInsertRow");
      Log("AutoInsertRow " + FRealRow(r));
    };
    grid.OnCanDeleteRow = [this](TObject* sender, int32_t r, bool&) {
      Sent(sender, "CanDeleteRow");
      Log("CanDeleteRow " + FRealRow(r));
    };
    grid.OnAutoDeleteRow = [this](TObject* sender, int32_t r) {
      Sent(sender, "AutoDeleteRow");
      Log("AutoDeleteRow " + FRealRow(r));
    };
    grid.OnCanAddRow = [this](TObject* sender, bool&) {
      Sent(sender, "CanAddRow");
      Log("CanAddRow");
    };
    grid.OnAutoAddRow = [this](TObject* sender, int32_t r) {
      Sent(sender, "AutoAddRow");
      Log("AutoAddRow " + N(r));
    };
    grid.OnClipboardCopy = [this](TObject* sender, bool&) {
      Sent(sender, "ClipboardCopy");
      Log("ClipboardCopy");
    };
    grid.OnClipboardCut = [this](TObject* sender, bool&) {
      Sent(sender, "ClipboardCut");
      Log("ClipboardCut");
    };
    grid.OnClipboardPaste = [this](TObject* sender, bool&) {
      Sent(sender, "ClipboardPaste");
      Log("ClipboardPaste");
    };
  }

  // The cells of cell objects, edits and changes are named by their shown
  // rows; the columns are logged as given.
  void ListenToCells(TRevUvarorEvur& grid) {
    grid.OnCheckBoxClick = [this](TObject* sender, int32_t c, int32_t r, bool state) {
      Sent(sender, "CheckBoxClick");
      Log("CheckBoxClick " + Cell(c, r) + " " + N(state));
    };
    grid.OnCheckBoxChange = [this](TObject* sender, int32_t c, int32_t r, bool state) {
      Sent(sender, "CheckBoxChange");
      Log("CheckBoxChange " + Cell(c, r) + " " + N(state));
    };
    grid.OnCheckBoxMouseUp = [this](TObject* sender, int32_t c, int32_t r, bool state) {
      Sent(sender, "CheckBoxMouseUp");
      Log("CheckBoxMouseUp " + Cell(c, r) + " " + N(state));
    };
    grid.OnCellValidate = [this](TObject* sender, int32_t c, int32_t r, String& value, bool&) {
      Sent(sender, "CellValidate");
      Log("CellValidate " + Cell(c, r) + " " + StringToUtf8(value));
    };
    grid.OnEditingDone = [this](TObject* sender) {
      Sent(sender, "EditingDone");
      Log("EditingDone");
    };
    grid.OnEditCellDone = [this](TObject* sender, int32_t c, int32_t r) {
      Sent(sender, "EditCellDone");
      Log("EditCellDone " + Cell(c, r));
    };
    grid.OnGetEditorType = [this](TObject* sender, int32_t c, int32_t r, TEditorType&) {
      Sent(sender, "GetEditorType");
      Log("GetEditorType " + Cell(c, r));
    };
    grid.OnCellsChanged = [this](TObject* sender, TRect r) {
      Sent(sender, "CellsChanged");
      Log("CellsChanged " + Cell(r.Left, r.Top) + "-" + Cell(r.Right, r.Bottom));
    };
  }

  TRevUvarorEvur* FGrid = nullptr;
  TRealRowName FRealRow;
  TKeyName FKeyName;
};

}  // namespace grid_events
