/*
 * Inserts and frees owned sheets, checking the position before the vector is touched.
 */
#include "xlsAdapter/sheets/sheet_list.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"

void TSheetList::RaiseIndexError(int32_t Index) { throw EListError(Messages::SListIndexError, {Index}); }

TSheet* TSheetList::Add(std::unique_ptr<TSheet> aSheet) { return Insert(Count(), std::move(aSheet)); }

TSheet* TSheetList::Insert(int32_t Index, std::unique_ptr<TSheet> aSheet) {
  // Count() itself is allowed here, which is how Add appends; Delete stops one lower, so an empty
  // list refuses every index.
  CheckIndex(Index, Count());
  return FList.insert(FList.begin() + Index, std::move(aSheet))->get();
}

void TSheetList::Delete(int32_t Index) {
  CheckIndex(Index, Count() - 1);
  FList.erase(FList.begin() + Index);
}
