// fuzz-deps: vlm_platform
// TStringList text parsing: Text, DelimitedText (plain and strict, with the
// first bytes choosing delimiter and quote) and CommaText, and the encoded
// loading of a stream. Checks that delimited text round-trips.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/rtl/memory_stream.h"
#include "platform/rtl/string_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const char16_t delimiter = data[0] % 2 ? u'\t' : u',';
  const char16_t quote = data[1] % 2 ? u'\'' : u'"';
  const bool strict = data[2] % 2;
  const TBytes bytes(data + 3, data + size);

  TBytesStream stream(bytes);
  TStringList list;
  list.LoadFromStream(stream);
  const String text = TEncoding::UTF8()->GetString(bytes);

  TStringList lines;
  lines.SetText(text);
  lines.SetText(lines.Text());

  TStringList fields;
  fields.SetDelimiter(delimiter);
  fields.SetQuoteChar(quote);
  fields.SetStrictDelimiter(strict);
  fields.SetDelimitedText(text);
  // Items without NUL characters survive writing and reading back, unless the
  // delimiter is a blank that plain (not strict) splitting skips.
  TStringList back;
  back.SetDelimiter(delimiter);
  back.SetQuoteChar(quote);
  back.SetStrictDelimiter(strict);
  back.SetDelimitedText(fields.DelimitedText());
  const bool roundTrips = strict || delimiter > u' ';
  if (roundTrips && text.find(u'\0') == String::npos && !back.Equals(fields)) std::abort();

  fields.SetCommaText(text);
  fields.SetCommaText(fields.CommaText());
  return 0;
}
