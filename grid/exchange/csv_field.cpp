#include "grid/exchange/csv_field.h"

#include "rendering/text/line_breaks.h"
#include "rendering/text/oem_text.h"

namespace {

constexpr char16_t Quote = u'"', CR = 13, LF = 10, VT = 11;

bool HasLineBreak(const String& text) { return text.find_first_of(u"\r\n") != String::npos; }

// Every CR LF pair becomes the character 11; lone CRs and LFs stay.
void PairsToVt(String& text) {
  size_t out = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == CR && i + 1 < text.size() && text[i + 1] == LF) {
      text[out++] = VT;
      ++i;
    } else {
      text[out++] = text[i];
    }
  }
  text.resize(out);
}

}  // namespace

void AppendCsvField(String& line, const String& text, const TCsvWriteOptions& options) {
  String field;
  field.reserve(text.size() + 2);
  for (char16_t c : text) {
    field.push_back(c);
    if (c == Quote) field.push_back(Quote);
  }
  if (options.OemConvert) ConvertToOem(field);
  const bool holdsDelimiter = field.find(options.Delimiter) != String::npos;
  bool quoted = false;
  if (options.AlwaysQuotes || (!holdsDelimiter && field.find(Quote) != String::npos)) {
    field = Quote + field + Quote;
    quoted = true;
  }
  if (field.empty()) {
    if (options.JavaCSV)
      field = u"^";
    else if (options.QuoteEmptyCells)
      field = u"\"\"";
  }
  // A line break inside a field would end the line; the delimiter would
  // split the field. Either way the field is encoded and quoted.
  if (options.JavaCSV) {
    LineBreaksToTilde(field);
    if (holdsDelimiter && !quoted) field = Quote + field + Quote;
  } else if (holdsDelimiter || HasLineBreak(field)) {
    PairsToVt(field);
    if (!quoted) field = Quote + field + Quote;
  }
  line += field;
}

TCsvTextReader::TCsvTextReader(const String& text, char16_t delimiter, bool javaCSV)
    : FText(text), FDelimiter(delimiter), FJavaCSV(javaCSV) {}

size_t TCsvTextReader::LineEnd(size_t from) const {
  const char16_t* data = FText.data();
  const size_t size = FText.size();
  while (from < size && data[from] != CR && data[from] != LF) ++from;
  return from;
}

size_t TCsvTextReader::NextLineStart(size_t lineEnd) const {
  if (lineEnd >= FText.size()) return FText.size();
  if (FText[lineEnd] == CR && lineEnd + 1 < FText.size() && FText[lineEnd + 1] == LF) return lineEnd + 2;
  return lineEnd + 1;
}

size_t TCsvTextReader::FindDelimiter(size_t from, size_t end) const {
  if (FDelimiter == 0) return String::npos;
  const char16_t* data = FText.data();
  for (size_t i = from; i < end; ++i)
    if (data[i] == FDelimiter) return i;
  return String::npos;
}

size_t TCsvTextReader::FindClosingQuote(size_t from, size_t end) const {
  const char16_t* data = FText.data();
  size_t i = from;
  while (i < end) {
    if (data[i] != Quote) {
      ++i;
      continue;
    }
    size_t runEnd = i;
    while (runEnd < end && data[runEnd] == Quote) ++runEnd;
    if (runEnd == end || (runEnd - i) % 2 == 1) return runEnd - 1;
    i = runEnd;
  }
  return String::npos;
}

bool TCsvTextReader::FindClosingQuoteBeyond(size_t lineEnd, size_t& quote, size_t& quoteLineEnd) {
  // Line breaks end every run of quotes, so what lies beyond a line end reads
  // the same whichever field the search began in: a search that failed from
  // one line end fails from every later one.
  if (FNoQuoteBeyond != String::npos && lineEnd >= FNoQuoteBeyond) return false;
  for (size_t start = NextLineStart(lineEnd); start < FText.size();) {
    const size_t end = LineEnd(start);
    quote = FindClosingQuote(start, end);
    if (quote != String::npos) {
      quoteLineEnd = end;
      return true;
    }
    start = NextLineStart(end);
  }
  FNoQuoteBeyond = lineEnd;
  return false;
}

String TCsvTextReader::Unquoted(size_t from, size_t end) const {
  String field;
  field.reserve(end - from);
  for (size_t i = from; i < end; ++i) {
    field.push_back(FText[i]);
    if (FText[i] == Quote && i + 1 < end && FText[i + 1] == Quote) ++i;
  }
  return field;
}

String TCsvTextReader::Decoded(String field) const {
  if (FJavaCSV)
    TildeToLineBreaks(field);
  else if (field.find(VT) != String::npos)
    RestoreVtLineBreaks(field);
  return field;
}

void TCsvTextReader::ReadLine(std::vector<String>& fields) {
  fields.clear();
  size_t p = FPos;
  size_t end = LineEnd(p);
  while (p < end) {
    const size_t delimiter = FindDelimiter(p, end);
    if (FText[p] != Quote) {
      if (delimiter == String::npos) {
        fields.push_back(Decoded(FText.substr(p, end - p)));
        break;
      }
      fields.push_back(Decoded(FText.substr(p, delimiter - p)));
      p = delimiter + 1;
      continue;
    }
    const size_t closing = FindClosingQuote(p + 1, end);
    size_t quote = 0, quoteLineEnd = 0;
    if (closing != String::npos && delimiter == String::npos) {
      // The line's last field: its quotes dropped, doubled quotes made single.
      const size_t last = FText[end - 1] == Quote && end - 1 > p ? end - 1 : end;
      fields.push_back(Decoded(Unquoted(p + 1, last)));
      break;
    }
    if (closing != String::npos || FindClosingQuoteBeyond(end, quote, quoteLineEnd)) {
      if (closing != String::npos) {
        quote = closing;
      } else {
        end = quoteLineEnd;
      }
      fields.push_back(Decoded(Unquoted(p + 1, quote)));
      // What follows the closing quote up to the next delimiter is dropped.
      const size_t next = FindDelimiter(quote + 1, end);
      p = next == String::npos ? end : next + 1;
      continue;
    }
    // A quote that never closes.
    if (delimiter == String::npos) {
      fields.push_back(Decoded(Unquoted(p + 1, end)));
      break;
    }
    fields.emplace_back();
    p = delimiter + 1;
  }
  FPos = NextLineStart(end);
}

size_t TCsvTextReader::CountLines(const String& text) {
  size_t lines = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == CR) {
      ++lines;
      if (i + 1 < text.size() && text[i + 1] == LF) ++i;
    } else if (text[i] == LF) {
      ++lines;
    }
  }
  const char16_t last = text.empty() ? 0 : text.back();
  if (!text.empty() && last != CR && last != LF) ++lines;
  return lines;
}

void TCsvTextReader::FirstTwoLines(const String& text, String& first, String& second) {
  TCsvTextReader reader(text, 0, false);
  const size_t firstEnd = reader.LineEnd(0);
  first = text.substr(0, firstEnd);
  const size_t secondStart = reader.NextLineStart(firstEnd);
  second = text.substr(secondStart, reader.LineEnd(secondStart) - secondStart);
}
