/*
 * Writes a cell text as one CSV field and takes CSV text apart into fields again. AppendCsvField
 * adds to the caller's line and leaves separators and row ends to the caller. When reading,
 * ReadLine moves FPos through the text one record at a time: it finds the line end, locates each
 * field's delimiter or closing quote, then passes the piece through Unquote and Decode. A quoted
 * field may carry a record over several text lines, so records and text lines are counted
 * differently.
 */
#include "grid/exchange/csv_field.h"

#include "rendering/text/line_breaks.h"
#include "rendering/text/oem_text.h"

namespace {

constexpr char16_t QuoteMark = u'"', CarriageReturn = 13, LineFeed = 10, VerticalTab = 11;

}  // namespace

void AppendCsvField(String& line, const String& text, const TCsvWriteOptions& options) {
  String converted;
  const String* source = &text;
  // Conversion comes before the scan, so that the quote, delimiter and break tests see the
  // characters that will be written. ConvertToOem works in place, hence the copy.
  if (options.OemConvert) {
    converted = text;
    ConvertToOem(converted);
    source = &converted;
  }
  const String& t = *source;
  bool holdsQuote = false, holdsDelimiter = false, holdsBreak = false;
  for (char16_t c : t) {
    holdsQuote = holdsQuote || c == QuoteMark;
    holdsDelimiter = holdsDelimiter || c == options.Delimiter;
    holdsBreak = holdsBreak || c == CarriageReturn || c == LineFeed;
  }
  const bool quoted = options.AlwaysQuotes || (!holdsDelimiter && holdsQuote);
  // For an empty text quoted can come only from AlwaysQuotes; it then skips this branch and ends
  // as two quotes, in Java mode too.
  if (t.empty() && !quoted) {
    if (options.JavaCSV)
      line.push_back(u'^');
    else if (options.QuoteEmptyCells)
      line += u"\"\"";
    return;
  }
  // A line break inside a field would end the line, the delimiter split the
  // field: such a field is quoted, its line breaks encoded (Java mode escapes
  // them and quotes only for the delimiter).
  const bool wrap = quoted || holdsDelimiter || (!options.JavaCSV && holdsBreak);
  if (wrap) line.push_back(QuoteMark);
  for (size_t i = 0; i < t.size(); ++i) {
    const char16_t c = t[i];
    if (c == QuoteMark) {
      line.push_back(QuoteMark);
      line.push_back(QuoteMark);
    } else if (options.JavaCSV && (c == CarriageReturn || c == LineFeed)) {
      if (c == CarriageReturn) line.push_back(u'~');
    } else if (c == CarriageReturn && i + 1 < t.size() && t[i + 1] == LineFeed) {
      // A lone CR or LF takes the last branch instead and stays a real line break between the
      // quotes, which is why the reader has to look for closing quotes on later lines.
      line.push_back(VerticalTab);
      ++i;
    } else {
      line.push_back(c);
    }
  }
  if (wrap) line.push_back(QuoteMark);
}

// Keeps a reference to the text, not a copy: the text must outlive the reader and stay unchanged,
// since FPos and FNoQuoteBeyond are positions in it.
TCsvTextReader::TCsvTextReader(const String& text, char16_t delimiter, bool javaCSV)
    : FText(text), FDelimiter(delimiter), FJavaCSV(javaCSV) {}

size_t TCsvTextReader::LineEnd(size_t from) const {
  const char16_t* data = FText.data();
  const size_t size = FText.size();
  while (from < size && data[from] != CarriageReturn && data[from] != LineFeed) ++from;
  return from;
}

size_t TCsvTextReader::NextLineStart(size_t lineEnd) const {
  if (lineEnd >= FText.size()) return FText.size();
  if (FText[lineEnd] == CarriageReturn && lineEnd + 1 < FText.size() && FText[lineEnd + 1] == LineFeed)
    return lineEnd + 2;
  return lineEnd + 1;
}

size_t TCsvTextReader::FindDelimiter(size_t from, size_t end) const {
  if (FDelimiter == 0) return String::npos;
  const char16_t* data = FText.data();
  for (size_t i = from; i < end; ++i)
    if (data[i] == FDelimiter) return i;
  return String::npos;
}

// A run of even length inside the line is doubled quotes, that is text, and is skipped whole. In
// "a""b",c with from at 1, the run at 2 has length 2 and is passed over; the run at 5 has length 1
// and closes the field.
size_t TCsvTextReader::FindClosingQuote(size_t from, size_t end) const {
  const char16_t* data = FText.data();
  size_t i = from;
  while (i < end) {
    if (data[i] != QuoteMark) {
      ++i;
      continue;
    }
    size_t runEnd = i;
    while (runEnd < end && data[runEnd] == QuoteMark) ++runEnd;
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
  // Without this mark each unclosed quote would scan the rest of the text again.
  FNoQuoteBeyond = lineEnd;
  return false;
}

void TCsvTextReader::Unquote(size_t from, size_t end, String& field) const {
  field.clear();
  for (size_t i = from; i < end; ++i) {
    field.push_back(FText[i]);
    if (FText[i] == QuoteMark && i + 1 < end && FText[i + 1] == QuoteMark) ++i;
  }
}

// Runs on a field already cut out, so the line breaks it restores cannot split the line.
void TCsvTextReader::Decode(String& field) const {
  if (FJavaCSV)
    TildeToLineBreaks(field);
  else if (field.find(VerticalTab) != String::npos)
    RestoreVtLineBreaks(field);
}

size_t TCsvTextReader::ReadLine(std::vector<String>& fields) {
  size_t count = 0;
  // The next entry to fill; its old text goes, its room stays.
  auto next = [&]() -> String& {
    if (count == fields.size()) fields.emplace_back();
    String& field = fields[count++];
    field.clear();
    return field;
  };
  size_t p = FPos;
  size_t end = LineEnd(p);
  while (p < end) {
    // This may be a delimiter inside a quoted field: for "a,b" it is position 2, while the closing
    // quote is at 4. The search is therefore repeated behind the closing quote.
    const size_t delimiter = FindDelimiter(p, end);
    if (FText[p] != QuoteMark) {
      const size_t fieldEnd = delimiter == String::npos ? end : delimiter;
      String& field = next();
      field.assign(FText, p, fieldEnd - p);
      Decode(field);
      if (delimiter == String::npos) break;
      p = delimiter + 1;
      continue;
    }
    const size_t closing = FindClosingQuote(p + 1, end);
    size_t quote = 0, quoteLineEnd = 0;
    if (closing != String::npos && delimiter == String::npos) {
      // The line's last field: its quotes dropped, doubled quotes made single.
      const size_t last = FText[end - 1] == QuoteMark && end - 1 > p ? end - 1 : end;
      String& field = next();
      Unquote(p + 1, last, field);
      Decode(field);
      break;
    }
    if (closing != String::npos || FindClosingQuoteBeyond(end, quote, quoteLineEnd)) {
      // When the quote lies on a later line, end moves there too: the rest of the record is read
      // from that line, and FPos finally goes past it.
      if (closing != String::npos)
        quote = closing;
      else
        end = quoteLineEnd;
      String& field = next();
      Unquote(p + 1, quote, field);
      Decode(field);
      // What follows the closing quote up to the next delimiter is dropped.
      const size_t after = FindDelimiter(quote + 1, end);
      p = after == String::npos ? end : after + 1;
      continue;
    }
    // A quote that never closes.
    String& field = next();
    if (delimiter == String::npos) {
      Unquote(p + 1, end, field);
      Decode(field);
      break;
    }
    p = delimiter + 1;
  }
  FPos = NextLineStart(end);
  return count;
}

// Quotes are ignored here, so a field running over several lines makes the result larger than the
// number of records ReadLine gives.
size_t TCsvTextReader::CountLines(const String& text) {
  size_t lines = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == CarriageReturn) {
      ++lines;
      if (i + 1 < text.size() && text[i + 1] == LineFeed) ++i;
    } else if (text[i] == LineFeed) {
      ++lines;
    }
  }
  const char16_t last = text.empty() ? 0 : text.back();
  if (!text.empty() && last != CarriageReturn && last != LineFeed) ++lines;
  return lines;
}

void TCsvTextReader::FirstTwoLines(const String& text, String& first, String& second) {
  // Only the line searches are used, so no delimiter is needed.
  TCsvTextReader reader(text, 0, false);
  const size_t firstEnd = reader.LineEnd(0);
  first = text.substr(0, firstEnd);
  const size_t secondStart = reader.NextLineStart(firstEnd);
  second = text.substr(secondStart, reader.LineEnd(secondStart) - secondStart);
}
