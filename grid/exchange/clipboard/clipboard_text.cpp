/*
 * Writes cell texts as clipboard fields and splits pasted text back into lines of fields. The
 * reader keeps one position that only moves forward: Next has ReadField take a field, quoted if
 * possible and plain otherwise, and then consumes the TAB or line break left there itself.
 * Measuring runs the same reader, so it splits lines exactly as a paste does. The text must
 * outlive the reader, which holds only a reference to it.
 */
#include "grid/exchange/clipboard/clipboard_text.h"

#include <algorithm>

namespace {

constexpr char16_t Tab = u'\t', Cr = u'\r', Lf = u'\n', Quote = u'"', ExcelBreak = u'\x0b';

bool EndsField(char16_t c) { return c == Tab || c == Cr || c == Lf; }

// Line breaks as CR LF: a lone LF or CR gets its partner, the character 11 is
// a CR LF of the spreadsheet form.
void AppendUnquoted(String& field, char16_t c, char16_t next) {
  // The CR of a CR LF pair is stored alone further down, so its LF finds it at the end of the
  // field and is not given a second one.
  if (c == ExcelBreak || (c == Lf && (field.empty() || field.back() != Cr))) {
    field += u"\r\n";
  } else if (c == Cr && next != Lf) {
    field += u"\r\n";
  } else {
    field.push_back(c);
  }
}

}  // namespace

void AppendClipboardCellField(String& Out, const String& text, bool ExcelLineBreaks) {
  const bool hasBreak = text.find_first_of(u"\r\n") != String::npos;
  if (!hasBreak && text.find(Tab) == String::npos && (text.empty() || text[0] != Quote)) {
    Out += text;
    return;
  }
  Out.push_back(Quote);
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == Quote) {
      Out += u"\"\"";
    } else if (ExcelLineBreaks && c == Cr && i + 1 < text.size() && text[i + 1] == Lf) {
      Out.push_back(ExcelBreak);
      ++i;
    } else {
      Out.push_back(c);
    }
  }
  Out.push_back(Quote);
}

String ClipboardCellField(const String& text, bool ExcelLineBreaks) {
  String field;
  AppendClipboardCellField(field, text, ExcelLineBreaks);
  return field;
}

bool TClipboardTextReader::ReadQuotedField(String& field) {
  // Find the closing quote first, so that a field that only begins with a
  // quote stays as it was typed.
  size_t close = FPos + 1;
  for (;; ++close) {
    close = FText.find(Quote, close);
    // Neither field nor FPos has changed yet, so ReadField can still take the text as a plain
    // field.
    if (close == String::npos) return false;
    if (close + 1 < FText.size() && FText[close + 1] == Quote) {
      ++close;
      continue;
    }
    // A lone quote followed by other text does not close the field: "a"b" runs on to its last
    // quote and gives a"b.
    if (close + 1 == FText.size() || EndsField(FText[close + 1])) break;
  }
  field.clear();
  for (size_t i = FPos + 1; i < close; ++i) {
    const char16_t c = FText[i];
    if (c == Quote && i + 1 < close && FText[i + 1] == Quote) ++i;  // a doubled quote
    AppendUnquoted(field, c, i + 1 < close ? FText[i + 1] : 0);
  }
  FPos = close + 1;
  return true;
}

void TClipboardTextReader::ReadField(String& field) {
  if (FPos < FText.size() && FText[FPos] == Quote && ReadQuotedField(field)) return;
  size_t end = FPos;
  while (end < FText.size() && !EndsField(FText[end])) ++end;
  field.assign(FText, FPos, end - FPos);
  FPos = end;
}

bool TClipboardTextReader::Next(TClipboardLine& line) {
  if (FDone) return false;
  line.Fields.clear();
  line.Broken = false;
  for (;;) {
    line.Fields.emplace_back();
    ReadField(line.Fields.back());
    // A TAB promises another field, so a line ending in one gets an empty last field.
    if (FPos < FText.size() && FText[FPos] == Tab) {
      ++FPos;
      continue;
    }
    break;
  }
  // A text ending in a line break does not finish here: "a" CR LF gives the line "a", and the next
  // call gives an empty, unbroken one.
  if (FPos >= FText.size()) {
    FDone = true;
    return true;
  }
  // A line break: CR LF, CR or LF.
  if (FText[FPos] == Cr && FPos + 1 < FText.size() && FText[FPos + 1] == Lf) ++FPos;
  ++FPos;
  line.Broken = true;
  return true;
}

void MeasureClipboardText(const String& text, int32_t& Cols, int32_t& Rows) {
  Cols = 0;
  Rows = 0;
  TClipboardTextReader reader(text);
  TClipboardLine line;
  while (reader.Next(line)) {
    Cols = std::max(Cols, static_cast<int32_t>(line.Fields.size()));
    if (line.Broken) ++Rows;
    // "a" CR LF "b" counts one break; with a final CR LF it counts two less the empty piece, so
    // both give 1 and the caller's added one makes two rows.
    if (line.Empty()) --Rows;
  }
}
