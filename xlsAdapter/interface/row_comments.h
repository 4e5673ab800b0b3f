#pragma once
// `TRowComments`: the drawings of a sheet indexed by the row they start in.
// One `TCommentRowPos` per row that has drawings, in ascending row order; its
// values are drawing numbers in the order they were added.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rtl/object.h"

class TCommentRowPos : public TObject {
 public:
  int32_t Row = 0;

  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  // An index outside the list raises the list-index error.
  int32_t Items(int32_t Index) const;
  void Add(int32_t Value) { FItems.push_back(Value); }
  void Delete(int32_t Index);
  // Lowers by one every value greater than Value.
  void LowerAbove(int32_t Value);

 private:
  std::vector<int32_t> FItems;
};

class TRowComments : public TObject {
 public:
  TRowComments();
  ~TRowComments() override;

  int32_t Count() const { return static_cast<int32_t>(FEntries.size()); }
  // The entry of aRow, or an empty one for a row without drawings.
  const TCommentRowPos& GetItems(int32_t aRow) const;
  void Add(int32_t aRow, int32_t aPos);
  // Removes the value at position aCol of row aRow's entry and lowers every
  // greater value of every entry by one; emptied entries stay.
  void Delete(int32_t aRow, int32_t aCol);
  // Binary search: the entry's index when found, else the insertion index.
  bool FindRow(int32_t aRow, int32_t& Index) const;

 private:
  std::unique_ptr<TCommentRowPos> EmptySlot;
  std::vector<std::unique_ptr<TCommentRowPos>> FEntries;
};
