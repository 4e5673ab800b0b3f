#pragma once
// `TDragDropSettings`: what the grid offers and accepts in OLE drag and
// drop: text, rich text, files, URLs, whole rows or columns, and whether
// its window is a drop target at all.
#include "grid/options/options_owner.h"
#include "platform/rtl/persistent.h"

class TDragDropSettings : public TPersistent {
 public:
  // Owner (may be nil) provides the grid's window and its drop target.
  explicit TDragDropSettings(IGridOptionsOwner* Owner) : FOwner(Owner) {}

  // From another TDragDropSettings: the fifteen switches as plain values,
  // so neither the registration nor the rich-text switch changes. Other
  // sources are ignored.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  // Sets the rich-text switch of all grids first, then stores.
  bool OleDropRTF() const { return FOleDropRTF; }
  void SetOleDropRTF(bool value);
  // Except while the grid is being designed: on registers the grid's drop
  // target for its window (once), off revokes a registration that succeeded.
  bool OleDropTarget() const { return FOleDropTarget; }
  void SetOleDropTarget(bool value);
  // Whether the grid's window is registered as a drop target.
  bool DropTargetRegistered() const { return FDropTargetRegistered; }
  // With OleDropTarget on, registers the grid's window (again) when it is not
  // registered; the grid calls it when its window is made anew.
  void RegisterDropTarget();
  // Takes the grid's window off the drop targets when it is registered; the
  // grid calls it when its window goes.
  void RevokeDropTarget();

  bool OleAcceptText() const { return FOleAcceptText; }
  void SetOleAcceptText(bool value) { FOleAcceptText = value; }
  bool OleEntireRows() const { return FOleEntireRows; }
  void SetOleEntireRows(bool value) { FOleEntireRows = value; }
  bool OleDropSource() const { return FOleDropSource; }
  void SetOleDropSource(bool value) { FOleDropSource = value; }
  bool OleRemoveRows() const { return FOleRemoveRows; }
  void SetOleRemoveRows(bool value) { FOleRemoveRows = value; }
  bool OleAcceptFiles() const { return FOleAcceptFiles; }
  void SetOleAcceptFiles(bool value) { FOleAcceptFiles = value; }
  bool OleAcceptURLs() const { return FOleAcceptURLs; }
  void SetOleAcceptURLs(bool value) { FOleAcceptURLs = value; }
  bool OleInsertRows() const { return FOleInsertRows; }
  void SetOleInsertRows(bool value) { FOleInsertRows = value; }
  bool OleAppendRows() const { return FOleAppendRows; }
  void SetOleAppendRows(bool value) { FOleAppendRows = value; }
  bool OleCopyAlways() const { return FOleCopyAlways; }
  void SetOleCopyAlways(bool value) { FOleCopyAlways = value; }
  bool OleColumnDragDrop() const { return FOleColumnDragDrop; }
  void SetOleColumnDragDrop(bool value) { FOleColumnDragDrop = value; }
  bool OleColumnReorder() const { return FOleColumnReorder; }
  void SetOleColumnReorder(bool value) { FOleColumnReorder = value; }
  bool OleColumnsOnly() const { return FOleColumnsOnly; }
  void SetOleColumnsOnly(bool value) { FOleColumnsOnly = value; }
  bool ShowCells() const { return FShowCells; }
  void SetShowCells(bool value) { FShowCells = value; }

 private:
  IGridOptionsOwner* FOwner;
  bool FDropTargetRegistered = false;
  bool FOleDropRTF = false;
  bool FOleAcceptText = true;
  bool FOleEntireRows = false;
  bool FOleDropSource = false;
  bool FOleRemoveRows = false;
  bool FOleAcceptFiles = true;
  bool FOleAcceptURLs = true;
  bool FOleDropTarget = false;
  bool FOleInsertRows = false;
  bool FOleAppendRows = false;
  bool FOleCopyAlways = false;
  bool FOleColumnDragDrop = false;
  bool FOleColumnReorder = false;
  bool FOleColumnsOnly = false;
  bool FShowCells = true;
};
