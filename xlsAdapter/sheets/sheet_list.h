#pragma once
// The workbook's sheet sections in stream order, owned.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rtl/object.h"
#include "xlsAdapter/sheets/sheet.h"

class TSheetList : public TObject {
 public:
  int32_t Count() const { return static_cast<int32_t>(FList.size()); }
  // An index outside the list raises the list-index error.
  TSheet* Items(int32_t Index) const {
    CheckIndex(Index, Count() - 1);
    return FList[Index].get();
  }
  TSheet* Add(std::unique_ptr<TSheet> aSheet);
  TSheet* Insert(int32_t Index, std::unique_ptr<TSheet> aSheet);
  // Frees the sheet.
  void Delete(int32_t Index);
  void Clear() { FList.clear(); }

 private:
  static void CheckIndex(int32_t Index, int32_t Last) {
    if (Index < 0 || Index > Last) RaiseIndexError(Index);
  }
  [[noreturn]] static void RaiseIndexError(int32_t Index);

  std::vector<std::unique_ptr<TSheet>> FList;
};
