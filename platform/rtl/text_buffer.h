#pragma once
// Text put together on the stack: appending allocates nothing until the text
// outgrows the buffer, and Str() makes the one String of the result.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/rtl/strings.h"

class TTextBuffer {
 public:
  TTextBuffer() = default;
  TTextBuffer(const TTextBuffer&) = delete;
  TTextBuffer& operator=(const TTextBuffer&) = delete;

  void Append(char16_t c) {
    if (FSize < Capacity)
      FBuffer[FSize++] = c;
    else
      AppendSpilled(std::u16string_view(&c, 1));
  }
  void Append(std::u16string_view text) {
    if (text.size() <= Capacity - FSize) {
      text.copy(FBuffer + FSize, text.size());
      FSize += text.size();
    } else {
      AppendSpilled(text);
    }
  }
  void Append(size_t count, char16_t c) {
    for (size_t i = 0; i < count; ++i) Append(c);
  }
  // The decimal digits of `value`, at least `minDigits` of them (zeros in front).
  void AppendNumber(uint64_t value, int minDigits = 1);

  String Str() const { return FSpilled ? FText : String(FBuffer, FSize); }

 private:
  static constexpr size_t Capacity = 256;

  // Appends to the heap string that takes the text once it outgrows the
  // buffer (which then counts as full).
  void AppendSpilled(std::u16string_view text);

  char16_t FBuffer[Capacity];
  size_t FSize = 0;  // Capacity once spilled
  bool FSpilled = false;
  String FText;
};
