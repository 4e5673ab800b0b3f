/*
 * Keeps a sparse list of blocks indexed by point, where null marks a point without one. Lookups
 * fill gaps from the template through SetVisual, and every path that drops an entry goes through
 * Release, which decides by owner whether to delete it.
 */
#include "chart/series/visuals_list.h"

#include <algorithm>
#include <utility>

#include "chart/series/custom_chart_series.h"
#include "chart/settings/visual_block.h"
#include "platform/rtl/class_registry.h"

// The hook is created on first use and shared by every list; it stays empty until an editor is
// installed.
TVisualBlockEditor& VisualBlockEditorHook() {
  static TVisualBlockEditor hook;
  return hook;
}

TVisualsList::~TVisualsList() {
  if (FTemplate) FSeries->RemoveFreeNotification(FTemplate);
  for (TVisualBlock*& block : FItems) Release(std::exchange(block, nullptr));
  FItems.clear();
}

void TVisualsList::Release(TVisualBlock* Block) {
  // Blocks shared from another list have a different owner and must survive here, or they would be
  // freed twice.
  if (Block && Block->Owner() == FSeries) delete Block;
}

TVisualBlock* TVisualsList::GetVisual(int32_t ValueIndex) {
  if (ValueIndex < Count() && FItems[static_cast<size_t>(ValueIndex)]) return FItems[static_cast<size_t>(ValueIndex)];
  if (!FTemplate || !FTemplate->IsCloneable) return nullptr;
  // The class is looked up by name, so a template of an unregistered class yields no block.
  const TPersistentClass blockClass = GetClass(FTemplate->ClassName());
  if (!blockClass || !blockClass->Create) return nullptr;
  auto* block = dynamic_cast<TVisualBlock*>(blockClass->Create(FSeries));
  if (!block) return nullptr;
  block->Assign(FTemplate);
  // Storing the copy makes later calls return the same block; it also repaints the series.
  SetVisual(ValueIndex, block);
  return block;
}

void TVisualsList::SetVisual(int32_t ValueIndex, TVisualBlock* AVisual) {
  // The entry's own block stored again stays; only a block it gives up is freed.
  if (ValueIndex < Count() && FItems[static_cast<size_t>(ValueIndex)] != AVisual)
    Release(std::exchange(FItems[static_cast<size_t>(ValueIndex)], nullptr));
  if (AVisual) {
    if (ValueIndex >= Count()) FItems.resize(static_cast<size_t>(ValueIndex) + 1, nullptr);
    FItems[static_cast<size_t>(ValueIndex)] = AVisual;
  }
  FSeries->Repaint();
}

void TVisualsList::InsertVisual(int32_t ValueIndex, TVisualBlock* AVisual) {
  if (!AVisual && FItems.empty()) return;
  // With 2 entries and index 5, this pads to 5 so the insertion lands at the end, giving 6.
  if (ValueIndex > Count()) FItems.resize(static_cast<size_t>(ValueIndex), nullptr);
  FItems.insert(FItems.begin() + ValueIndex, AVisual);
}

void TVisualsList::Delete(int32_t ValueIndex) {
  if (ValueIndex < 0 || ValueIndex >= Count()) return;
  Release(FItems[static_cast<size_t>(ValueIndex)]);
  FItems.erase(FItems.begin() + ValueIndex);
}

void TVisualsList::Exchange(int32_t Index1, int32_t Index2) {
  // With 2 entries, exchanging 1 and 4 grows the list to 5: the block moves to 4 and entry 1
  // becomes empty.
  const int32_t needed = std::max(Index1, Index2) + 1;
  if (Index1 >= Count() && Index2 >= Count()) return;
  if (needed > Count()) FItems.resize(static_cast<size_t>(needed), nullptr);
  std::swap(FItems[static_cast<size_t>(Index1)], FItems[static_cast<size_t>(Index2)]);
}

void TVisualsList::Assign(TVisualsList* Source) {
  Clear();
  // Leading empty entries are skipped, but the next block's index pads the list again, so
  // positions still match.
  for (int32_t i = 0; i < Source->Count(); ++i) InsertVisual(i, Source->GetVisual(i));
}

void TVisualsList::Clear() {
  for (TVisualBlock*& block : FItems) Release(std::exchange(block, nullptr));
  FSeries->Repaint();
  FItems.clear();
}

void TVisualsList::SetTemplate(TVisualBlock* Value) {
  if (FTemplate == Value) return;
  if (FTemplate) FSeries->RemoveFreeNotification(FTemplate);
  FTemplate = Value;
  if (FTemplate) FSeries->FreeNotification(FTemplate);
  // Existing copies carry the old template's settings, so they are dropped and made anew on
  // demand.
  Clear();
}

void TVisualsList::TemplateFreed(TComponent* AComponent) {
  if (AComponent == FTemplate) FTemplate = nullptr;
}

void TVisualsList::Edit(int32_t Index) {
  const TVisualBlockEditor& editor = VisualBlockEditorHook();
  if (!editor) return;
  if (Index == -1) {
    if (FTemplate && editor(FTemplate)) Clear();
    return;
  }
  TVisualBlock* block = GetVisual(Index);
  if (block && editor(block)) FSeries->Repaint();
}
