#pragma once
// The tab-separated text the grid puts on the clipboard and reads back from
// it: rows end with CR LF, cells are separated by TAB. A cell whose text
// holds a line break, a TAB or starts with a quote goes between quotes with
// its quotes doubled, so that it comes back as one cell; in the spreadsheet
// form a multi-line cell has its line breaks as the character 11.
#include <cstdint>
#include <vector>

#include "platform/rtl/strings.h"

// The clipboard field of one cell text. ExcelLineBreaks writes each CR LF of
// a text that has more than one line as the character 11.
String ClipboardCellField(const String& text, bool ExcelLineBreaks);
// The same, appended to Out.
void AppendClipboardCellField(String& Out, const String& text, bool ExcelLineBreaks);

// One line of a pasted text: its fields and whether a line break ended it
// (the piece after the last line break is a line that none ends).
struct TClipboardLine {
  std::vector<String> Fields;
  bool Broken = false;
  bool Empty() const { return Fields.size() == 1 && Fields[0].empty(); }
};

// Reads a pasted text line by line. Lines end at CR LF, a lone CR or a lone
// LF. A field opening with a quote whose closing quote is followed by TAB, a
// line break or the end runs on to that quote, line breaks included, and is
// unquoted (doubled quotes halved, the character 11 and a lone LF made CR
// LF); any other field is taken as it stands.
class TClipboardTextReader {
 public:
  explicit TClipboardTextReader(const String& text) : FText(text) {}

  // False after the last line; the text "" has one empty line.
  bool Next(TClipboardLine& line);

 private:
  // The field from FPos; leaves FPos on the TAB, line break or end after it.
  void ReadField(String& field);
  bool ReadQuotedField(String& field);

  const String& FText;
  size_t FPos = 0;
  bool FDone = false;
};

// The widest line's field count and the number of lines that a line break
// ends less the number of empty lines (the piece after a final line break
// counted as one); a caller adds one to get the rows of a block.
void MeasureClipboardText(const String& text, int32_t& Cols, int32_t& Rows);
