/*
 * Keeps one entry per row in a vector sorted by row, which FindRow searches by halving. Add
 * inserts at the index a failed search returns, so the order that the search depends on holds.
 * Delete renumbers across all rows, because drawing numbers are shared by the whole index.
 */
#include "xlsAdapter/interface/row_comments.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"

int32_t TCommentRowPos::Items(int32_t Index) const {
  if (Index < 0 || Index >= Count()) throw EListError(Messages::SListIndexError, {Index});
  return FItems[Index];
}

void TCommentRowPos::Delete(int32_t Index) {
  // Called only for its range check; erase has none.
  Items(Index);
  FItems.erase(FItems.begin() + Index);
}

void TCommentRowPos::LowerAbove(int32_t Value) {
  for (int32_t& item : FItems)
    if (item > Value) --item;
}

TRowComments::TRowComments() : EmptySlot(std::make_unique<TCommentRowPos>()) {}

TRowComments::~TRowComments() {
  EmptySlot.reset();
  FEntries.clear();
}

const TCommentRowPos& TRowComments::GetItems(int32_t aRow) const {
  int32_t index = 0;
  return FindRow(aRow, index) ? *FEntries[index] : *EmptySlot;
}

void TRowComments::Add(int32_t aRow, int32_t aPos) {
  int32_t index = 0;
  if (!FindRow(aRow, index)) {
    auto entry = std::make_unique<TCommentRowPos>();
    entry->Row = aRow;
    FEntries.insert(FEntries.begin() + index, std::move(entry));
  }
  FEntries[index]->Add(aPos);
}

void TRowComments::Delete(int32_t aRow, int32_t aCol) {
  int32_t index = 0;
  if (!FindRow(aRow, index)) return;
  // Read before the erase, as renumbering needs it: removing 2 from {1,4} and {2,3} leaves {1,3}
  // and {2}.
  const int32_t removed = FEntries[index]->Items(aCol);
  FEntries[index]->Delete(aCol);
  for (auto& entry : FEntries) entry->LowerAbove(removed);
}

bool TRowComments::FindRow(int32_t aRow, int32_t& Index) const {
  bool found = false;
  int32_t low = 0;
  int32_t high = Count() - 1;
  while (low <= high) {
    const int32_t middle = (low + high) / 2;
    if (FEntries[middle]->Row < aRow) {
      low = middle + 1;
    } else {
      high = middle - 1;
      if (FEntries[middle]->Row == aRow) {
        found = true;
        // high is already middle - 1, so this ends the loop with low on the match.
        low = middle;
      }
    }
  }
  Index = low;
  return found;
}
