#pragma once
// `TVisualsList`: the optional visual block of each point of a series. Entries
// may be empty and the list may be shorter than the number of points. A
// template block, when set and cloneable, gives every point that asks for one
// a copy of its own. Only blocks whose owner is the series are freed here.
#include <cstdint>
#include <functional>
#include <vector>

class TComponent;
class TCustomChartSeries;
class TVisualBlock;

// The editor of visual blocks an editor package may install: edits the block
// and answers whether it changed it.
using TVisualBlockEditor = std::function<bool(TVisualBlock* Block)>;
TVisualBlockEditor& VisualBlockEditorHook();

class TVisualsList {
 public:
  explicit TVisualsList(TCustomChartSeries* ASeries) : FSeries(ASeries) {}
  ~TVisualsList();
  TVisualsList(const TVisualsList&) = delete;
  TVisualsList& operator=(const TVisualsList&) = delete;

  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  // The entry at ValueIndex; a missing one is made from a cloneable template
  // (a block of its registered class owned by the series, with its settings),
  // else none.
  TVisualBlock* GetVisual(int32_t ValueIndex);
  // Frees the current entry when the series owns it; stores AVisual (filling
  // empty entries up to the index) or empties an existing entry for none;
  // the series repaints.
  void SetVisual(int32_t ValueIndex, TVisualBlock* AVisual);
  // Inserts AVisual (or an empty entry) at ValueIndex, filling empty entries
  // up to it; none is ignored while the list is empty.
  void InsertVisual(int32_t ValueIndex, TVisualBlock* AVisual);
  // Frees the entry when the series owns it and removes it.
  void Delete(int32_t ValueIndex);
  // Exchanges two entries (past the end counts as empty).
  void Exchange(int32_t Index1, int32_t Index2);
  // Clears, then shares every block of Source (they are not copied).
  void Assign(TVisualsList* Source);
  // Frees the entries the series owns, repaints the series, empties the list.
  void Clear();
  // Runs the editor hook: -1 edits the template (clearing the list when it
  // changed), another index that point's block (repainting when it changed).
  void Edit(int32_t Index);

  TVisualBlock* Template() const { return FTemplate; }
  // Watches the new template for its end and clears the list.
  void SetTemplate(TVisualBlock* Value);
  // The series heard that AComponent is being freed.
  void TemplateFreed(TComponent* AComponent);

 private:
  // Frees Block when the series owns it.
  void Release(TVisualBlock* Block);
  TCustomChartSeries* FSeries;
  TVisualBlock* FTemplate = nullptr;
  std::vector<TVisualBlock*> FItems;
};
