// What highlighting and marking remember of the cells they rewrite.
#include "grid/control/search/grid_find_types.h"
#include "platform/rtl/string_utils.h"

void TTaggedCellTexts::Tagged(uint64_t ColumnRecord, uint64_t RowRecord, const String& Stored, const String& TagName,
                              const String& Tagged) {
  TCellRecord& record = FCells[{ColumnRecord, RowRecord}];
  // A cell that holds something else than what was last written starts over
  // from what it holds now.
  if (record.TagNames.empty() || record.Written != Stored) {
    record.Original = Stored;
    record.TagNames.clear();
  }
  record.Written = Tagged;
  record.TagNames.insert(UpperCase(TagName));
}

bool TTaggedCellTexts::Untagged(uint64_t ColumnRecord, uint64_t RowRecord, const String& Current, const String& TagName,
                                const String& Untagged, String& Original) {
  const auto found = FCells.find({ColumnRecord, RowRecord});
  if (found == FCells.end()) return false;
  TCellRecord& record = found->second;
  if (record.Written != Current) {
    FCells.erase(found);
    return false;
  }
  record.TagNames.erase(UpperCase(TagName));
  if (record.TagNames.empty()) {
    Original = record.Original;
    FCells.erase(found);
    return true;
  }
  record.Written = Untagged;
  return false;
}
