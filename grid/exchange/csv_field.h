#pragma once
// How one cell text becomes a CSV field and how a CSV line falls apart into
// fields again; the grid's CSV writer and reader stand on these.
#include <cstddef>
#include <vector>

#include "platform/rtl/strings.h"

struct TCsvWriteOptions {
  char16_t Delimiter = u',';
  bool AlwaysQuotes = false;
  bool QuoteEmptyCells = true;
  bool JavaCSV = false;
  bool OemConvert = false;
};

// Appends the field for a cell text to a line. Quotes are doubled; a text
// holding a quote, the delimiter or a line break goes between quotes (every
// one with AlwaysQuotes), its CR LF pairs becoming the character 11. In Java
// mode CR becomes "~" and LF is dropped instead, and only the delimiter or a
// quote brings quotes. An empty text is "^" in Java mode, two quotes with
// QuoteEmptyCells, else nothing.
void AppendCsvField(String& line, const String& text, const TCsvWriteOptions& options);

// Reads the lines of a decoded CSV text. A line ends at CR LF, a lone CR or
// a lone LF; a field that opens a quote and does not close it on its line
// runs on over the following lines up to its closing quote, keeping their
// line breaks. A quote that never closes leaves the field empty (the line
// going on after its next delimiter), or, as the line's last field, the rest
// of the line.
class TCsvTextReader {
 public:
  TCsvTextReader(const String& text, char16_t delimiter, bool javaCSV);

  bool AtEnd() const { return FPos >= FText.size(); }
  // The fields of the next line, decoded (the character 11 becomes CR LF; in
  // Java mode "~" becomes CR LF and a field "^" empty), in the first entries
  // of fields; returns their number. Entries beyond it are kept for reuse. A
  // line ending with the delimiter has no field after it.
  size_t ReadLine(std::vector<String>& fields);

  // The number of text lines (a final line break starts no line).
  static size_t CountLines(const String& text);
  // The first and second text line (empty when missing).
  static void FirstTwoLines(const String& text, String& first, String& second);

 private:
  size_t LineEnd(size_t from) const;
  size_t NextLineStart(size_t lineEnd) const;
  size_t FindDelimiter(size_t from, size_t end) const;
  // The closing quote of a field whose text starts at from: the last quote
  // of the first run of an odd number of quotes, or of a run that ends the
  // line; npos without one before end.
  size_t FindClosingQuote(size_t from, size_t end) const;
  // The same on the lines after the one ending at lineEnd; gives the closing
  // quote and the end of its line.
  bool FindClosingQuoteBeyond(size_t lineEnd, size_t& quote, size_t& quoteLineEnd);
  void Unquote(size_t from, size_t end, String& field) const;
  void Decode(String& field) const;

  const String& FText;
  char16_t FDelimiter;
  bool FJavaCSV;
  size_t FPos = 0;
  // Past this text position no closing quote exists (npos: not known).
  size_t FNoQuoteBeyond = String::npos;
};
