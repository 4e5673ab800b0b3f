// A cell read as a number for callers that compute with cell values.
#include <charconv>
#include <string>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_error.h"
#include "platform/rtl/number_format.h"
#include "rendering/text/number_kinds.h"

double TRevUvarorEvur::CellToReal(int32_t ACol, int32_t ARow) {
  const String text = Cells(ACol, ARow);
  if (text.empty()) return 0;
  const String plain = NormalizeNumberText(text);
  std::string narrow;
  // One character per UTF-16 unit keeps positions equal to those in plain, and the ? stops the
  // parse at a non-ASCII character.
  for (const char16_t c : plain) narrow.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  double value = 0;
  const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
  const bool whole = error == std::errc() && end == narrow.data() + narrow.size();
  if (!whole || narrow.empty()) {
    // Counts from 1 in the normalized text: 12x stops after two characters and gives 3. A text
    // that starts with no number, or one out of range for double, gives 1.
    const auto position = error == std::errc() ? end - narrow.data() + 1 : 1;
    throw EDazGridError(u"Error at position: " + IntToStr(position) + u" in Cell [" + IntToStr(ACol) + u", " +
                        IntToStr(ARow) + u"].");
  }
  return value;
}
