#pragma once
// `TPackedRow`: the texts and object slots of one grid row, column by column,
// in one buffer: each text is preceded by its length in two UTF-16 units
// (high half, low half). The object slots get their array only once a column
// has an object. Hiding a row of ten short texts so costs one allocation
// instead of a list and a string per column.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/rtl/object.h"
#include "platform/rtl/strings.h"

class TPackedRow {
 public:
  int32_t Count() const { return FCount; }
  // Whether any column has an object.
  bool HasObjects() const { return !FObjects.empty(); }

  // Room for about this many columns of this many characters each.
  void Reserve(int32_t Columns, int32_t CharsPerColumn) {
    FData.reserve(static_cast<size_t>(Columns) * static_cast<size_t>(CharsPerColumn + 2));
  }

  // Adds a column: AppendText appends the column's text to the String it is
  // given.
  template <typename AppendText>
  void Add(AppendText appendText, TObject* Object) {
    const size_t at = FData.size();
    FData.append(2, u'\0');
    appendText(FData);
    const size_t length = FData.size() - at - 2;
    FData[at] = static_cast<char16_t>(length >> 16);
    FData[at + 1] = static_cast<char16_t>(length & 0xFFFF);
    if (Object && FObjects.empty()) FObjects.resize(static_cast<size_t>(FCount), nullptr);
    if (Object || !FObjects.empty()) FObjects.push_back(Object);
    ++FCount;
  }

  // Visits the columns in order: visit(column, text, object).
  template <typename Visit>
  void ForEach(Visit visit) const {
    size_t at = 0;
    for (int32_t c = 0; c < FCount; ++c) {
      const size_t length = (size_t(FData[at]) << 16) | size_t(FData[at + 1]);
      visit(c, std::u16string_view(FData).substr(at + 2, length),
            FObjects.empty() ? nullptr : FObjects[static_cast<size_t>(c)]);
      at += 2 + length;
    }
  }

  // The text of one column; empty beyond the columns.
  std::u16string_view Text(int32_t Col) const {
    size_t at = 0;
    for (int32_t c = 0; c < FCount; ++c) {
      const size_t length = (size_t(FData[at]) << 16) | size_t(FData[at + 1]);
      if (c == Col) return std::u16string_view(FData).substr(at + 2, length);
      at += 2 + length;
    }
    return {};
  }

  // Forgets every column and gives the memory back.
  void Clear() {
    String().swap(FData);
    std::vector<TObject*>().swap(FObjects);
    FCount = 0;
  }

 private:
  String FData;
  std::vector<TObject*> FObjects;  // empty while no column has an object
  int32_t FCount = 0;
};
