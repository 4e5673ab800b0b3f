/*
 * Stores the integers directly in the pointer slots of the base list, converting on the way in and
 * out, so no entry is allocated or freed. Changes that are reported go through Changed.
 */
#include "grid/model/int_list.h"

#include <vector>

#include "platform/rtl/number_parse.h"
#include "platform/rtl/string_list.h"

namespace {
// Equal integers give equal pointers, which the searches in DeleteValue and HasValue rely on; the
// widening keeps the sign, so -1 comes back as -1.
void* ToItem(int32_t value) { return reinterpret_cast<void*>(static_cast<intptr_t>(value)); }
int32_t FromItem(void* item) { return static_cast<int32_t>(reinterpret_cast<intptr_t>(item)); }
}  // namespace

int32_t TIntList::GetInteger(int32_t Index) const { return FromItem(TList::Items(Index)); }

void TIntList::SetInteger(int32_t Index, int32_t Value) {
  TList::SetItems(Index, ToItem(Value));
  Changed();
}

int32_t TIntList::Add(int32_t Value) {
  int32_t index = TList::Add(ToItem(Value));
  Changed();
  return index;
}

void TIntList::Insert(int32_t Index, int32_t Value) { TList::Insert(Index, ToItem(Value)); }

void TIntList::Delete(int32_t Index) {
  TList::Delete(Index);
  Changed();
}

void TIntList::DeleteValue(int32_t Value) {
  int32_t index = IndexOf(ToItem(Value));
  // Goes through this class's Delete, so a removal is reported once and a missing value not at
  // all.
  if (index >= 0) Delete(index);
}

bool TIntList::HasValue(int32_t Value) const { return IndexOf(ToItem(Value)) >= 0; }

String TIntList::StrValue() const {
  String text;
  for (int32_t i = 0; i < Count(); ++i) {
    if (i > 0) text += u',';
    text += Utf8ToString(std::to_string(GetInteger(i)));
  }
  return text;
}

void TIntList::SetStrValue(const String& Value) {
  TStringList items;
  items.SetCommaText(Value);
  // Converted first, so that a text with a bad number leaves the list as it was.
  std::vector<int32_t> values;
  for (int32_t i = 0; i < items.Count(); ++i) values.push_back(StrToInt(items.Strings(i)));
  Clear();
  // Each Add reports a change: for "4,7,9" the handler runs three times and sees the list at one,
  // two and three entries.
  for (int32_t value : values) Add(value);
}

void TIntList::Changed() {
  if (OnChange) OnChange(this, FCol, FRow);
}
