#pragma once
// The options of the grid's find operations, and what highlighting and
// marking remember of the cells they rewrite.
#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "platform/rtl/set.h"
#include "platform/rtl/strings.h"

enum TFindParameters : uint8_t {
  fnMatchCase,
  fnMatchFull,
  fnMatchRegular,
  fnDirectionLeftRight,
  fnMatchStart,
  fnFindInCurrentRow,
  fnFindInCurrentCol,
  fnIncludeFixed,
  fnAutoGoto,
  fnIgnoreHTMLTags,
  fnBackward,
  fnIncludeHiddenColumns,
  fnFindInPresetCol,
  fnFindInPresetRow,
  fnSelectedCells,
  fnIncludeHiddenRows
};
using TFindParams = TSet<TFindParameters, 16>;

// The exact stored text each cell held before tags were first wrapped into
// it, the tag names it carries now and the text they were written as. While
// a cell still holds that text, removing its last tag name gives the stored
// text back byte for byte; a cell changed since is no longer answered for.
// A cell is known by the records of its column and row, which travel with
// the cell's texts when rows or columns are sorted, moved, inserted,
// removed, hidden or shown.
class TTaggedCellTexts {
 public:
  // Tagged (with TagName) was written over Stored, the cell's stored text.
  void Tagged(uint64_t ColumnRecord, uint64_t RowRecord, const String& Stored, const String& TagName,
              const String& Tagged);
  // The cell (holding Current) loses TagName: true with the text it goes
  // back to when it holds what was last written and TagName was its last
  // tag name; false otherwise. Untagged (the cell's next text, written by
  // the caller) is remembered while other tag names stay.
  bool Untagged(uint64_t ColumnRecord, uint64_t RowRecord, const String& Current, const String& TagName,
                const String& Untagged, String& Original);
  // Nothing remembered for the cell any more.
  void Forget(uint64_t ColumnRecord, uint64_t RowRecord) { FCells.erase({ColumnRecord, RowRecord}); }
  bool Empty() const { return FCells.empty(); }

 private:
  struct TCellRecord {
    String Original;
    String Written;
    std::set<String> TagNames;  // upper-cased
  };
  std::map<std::pair<uint64_t, uint64_t>, TCellRecord> FCells;
};
