#pragma once
// The names of an enumeration's values, of a set's members or of a table of
// named integers in the bytes form data carries them (short strings: a
// length byte and the name's characters), for records written and read in
// one step without making strings of names: a value has the name the
// component writer writes for it, and a name spelt as in the table has the
// value the component reader reads for it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/rtl/streaming/ident_map.h"
#include "platform/rtl/streaming/property_table.h"

class TNameBytes {
 public:
  // Value i is named names[i].
  explicit TNameBytes(TEnumNames names);
  // A value is named by the first entry holding it.
  explicit TNameBytes(TIdentMap map);

  // The short string of value's name; nil when it has none.
  const std::string* NameOf(int64_t value) const;
  // The value of the name in these bytes (a short string) when it is spelt
  // as in the table; other spellings have none here.
  std::optional<int32_t> ValueOf(std::string_view name) const;
  // The same, comparing the name first with the table's entry at place (any
  // number; where an earlier look-up left it) and leaving place at the entry
  // found: records read one after the other mostly repeat their values.
  std::optional<int32_t> ValueOf(std::string_view name, size_t& place) const;

 private:
  void Sort();

  std::vector<std::pair<int32_t, std::string>> FByValue;  // ascending values
  std::vector<std::pair<std::string, int32_t>> FByName;   // ascending names
};
