#pragma once
// The Filter conditions read once for a pass over many rows: each condition's
// expression is prepared when the pass begins, and is used for as long as the
// condition's text and case mode stay as they were. While the object lives it
// is the one the grid's slot points at; the slot gets its former value back
// when it goes.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/rtl/strings.h"
#include "rendering/text/filter_expression.h"

class TFilter;
class TFilterData;

class TPreparedFilterConditions {
 public:
  TPreparedFilterConditions(const TFilter& filter, const TPreparedFilterConditions*& slot);
  ~TPreparedFilterConditions();
  TPreparedFilterConditions(const TPreparedFilterConditions&) = delete;
  TPreparedFilterConditions& operator=(const TPreparedFilterConditions&) = delete;

  // The prepared expression of the condition at index, or nullptr when there
  // is none or the condition has changed since.
  const TFilterExpression* Find(int32_t index, const TFilterData& condition) const;
  // Buffers for the tested value and its cased copy, reused from row to row
  // so that testing a row costs no allocation.
  String& ValueBuffer() const { return FValue; }
  String& CaseBuffer() const { return FCased; }

 private:
  struct TEntry {
    String Source;
    bool CaseSensitive;
    TFilterExpression Expression;
  };
  std::vector<std::optional<TEntry>> FEntries;
  const TPreparedFilterConditions*& FSlot;
  const TPreparedFilterConditions* FFormer;
  mutable String FValue, FCased;
};
