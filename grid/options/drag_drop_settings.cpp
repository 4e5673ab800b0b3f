/*
 * Holds the drag and drop switches and carries out the one that concerns the grid's window.
 * FOleDropTarget says whether the window should be a drop target, FDropTargetRegistered whether it
 * is one now; they differ while there is no window yet, at design time or after a failed
 * registration. SetOleDropTarget and the grid's own calls bring the two together through
 * RegisterDropTarget and RevokeDropTarget.
 */
#include "grid/options/drag_drop_settings.h"

#include "grid/dragdrop/rtf_drop_switch.h"
#include "grid/model/base_grid.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/ui/dragdrop/ole_drag_drop.h"

void TDragDropSettings::SetOleDropRTF(bool value) {
  // The call names no grid, so the settings object that was set last decides, whatever FOleDropRTF
  // says in the others.
  SetRTFDropEnabled(value);
  FOleDropRTF = value;
}

void TDragDropSettings::SetOleDropTarget(bool value) {
  // Stored before anything else, because RegisterDropTarget reads the field and would return at
  // once if it were still false.
  FOleDropTarget = value;
  if (!FOwner || FOwner->OptionsGrid()->ComponentState().Contains(csDesigning)) return;
  if (value)
    RegisterDropTarget();
  else
    RevokeDropTarget();
}

void TDragDropSettings::RegisterDropTarget() {
  // A second registration of the same window would fail and lose track of
  // the first one.
  if (!FOleDropTarget || !FOwner || FDropTargetRegistered) return;
  TBaseGrid* grid = FOwner->OptionsGrid();
  // Repeated from SetOleDropTarget because the grid also calls this method directly.
  if (grid->ComponentState().Contains(csDesigning)) return;
  // A grid without a parent cannot make its window yet: switched on before
  // that, the target is registered when the window is made.
  if (!grid->HandleAllocated() && !grid->Parent()) return;
  // A failure leaves the flag false, so a later call tries again and RevokeDropTarget has nothing
  // to undo.
  FDropTargetRegistered = SUCCEEDED(RegisterDragDrop(grid->Handle(), FOwner->DropTarget()));
}

void TDragDropSettings::RevokeDropTarget() {
  // The flag becomes true only after a registration, which needs an owner, so FOwner can be used
  // below without a test.
  if (!FDropTargetRegistered) return;
  // The handle must be that of the registered window, so this has to run before the window is
  // destroyed.
  RevokeDragDrop(FOwner->OptionsGrid()->Handle());
  FDropTargetRegistered = false;
}

void TDragDropSettings::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TDragDropSettings*>(Source);
  if (!source) return;
  FOleDropRTF = source->FOleDropRTF;
  FOleAcceptText = source->FOleAcceptText;
  FOleEntireRows = source->FOleEntireRows;
  FOleDropSource = source->FOleDropSource;
  FOleRemoveRows = source->FOleRemoveRows;
  FOleAcceptFiles = source->FOleAcceptFiles;
  FOleAcceptURLs = source->FOleAcceptURLs;
  // Copies the wish only; a copied true takes effect at the next RegisterDropTarget, for example
  // when the window is made.
  FOleDropTarget = source->FOleDropTarget;
  FOleInsertRows = source->FOleInsertRows;
  FOleAppendRows = source->FOleAppendRows;
  FOleCopyAlways = source->FOleCopyAlways;
  FOleColumnDragDrop = source->FOleColumnDragDrop;
  FOleColumnReorder = source->FOleColumnReorder;
  FOleColumnsOnly = source->FOleColumnsOnly;
  FShowCells = source->FShowCells;
}

const TPropertyTable& TDragDropSettings::PublishedProperties() const {
  using P = TPropertyOf<TDragDropSettings>;
  using D = TDragDropSettings;
  // Four switches start as true: OleAcceptText, OleAcceptFiles, OleAcceptURLs and ShowCells.
  // OleDropRTF and OleDropTarget are set through setters that act outside this object.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Boolean(u"OleDropRTF", &D::OleDropRTF, &D::SetOleDropRTF, {.Default = false}),
       P::Boolean(u"OleAcceptText", &D::OleAcceptText, &D::SetOleAcceptText, {.Default = true}),
       P::Boolean(u"OleEntireRows", &D::OleEntireRows, &D::SetOleEntireRows, {.Default = false}),
       P::Boolean(u"OleDropSource", &D::OleDropSource, &D::SetOleDropSource, {.Default = false}),
       P::Boolean(u"OleRemoveRows", &D::OleRemoveRows, &D::SetOleRemoveRows, {.Default = false}),
       P::Boolean(u"OleAcceptFiles", &D::OleAcceptFiles, &D::SetOleAcceptFiles, {.Default = true}),
       P::Boolean(u"OleAcceptURLs", &D::OleAcceptURLs, &D::SetOleAcceptURLs, {.Default = true}),
       P::Boolean(u"OleDropTarget", &D::OleDropTarget, &D::SetOleDropTarget, {.Default = false}),
       P::Boolean(u"OleInsertRows", &D::OleInsertRows, &D::SetOleInsertRows, {.Default = false}),
       P::Boolean(u"OleAppendRows", &D::OleAppendRows, &D::SetOleAppendRows, {.Default = false}),
       P::Boolean(u"OleCopyAlways", &D::OleCopyAlways, &D::SetOleCopyAlways, {.Default = false}),
       P::Boolean(u"OleColumnDragDrop", &D::OleColumnDragDrop, &D::SetOleColumnDragDrop, {.Default = false}),
       P::Boolean(u"OleColumnReorder", &D::OleColumnReorder, &D::SetOleColumnReorder, {.Default = false}),
       P::Boolean(u"OleColumnsOnly", &D::OleColumnsOnly, &D::SetOleColumnsOnly, {.Default = false}),
       P::Boolean(u"ShowCells", &D::ShowCells, &D::SetShowCells, {.Default = true})});
  return table;
}
