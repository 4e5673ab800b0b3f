// The print settings in one section of an INI file: every setting under its
// key, Booleans as "Y" or "N", enumerations by ordinal, fonts as name, size,
// style bits and colour, the title lines as one text with "\n" between them.
#include <array>
#include <memory>

#include "grid/control/core/grid_control.h"
#include "grid/settings/print_settings.h"
#include "platform/rtl/ini_file.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/string_utils.h"

namespace {

// The style bits of the file: 1 bold, 2 italic, 4 underline, 8 strike-out.
constexpr std::array<TFontStyle, 4> kStyleBits{fsBold, fsItalic, fsUnderline, fsStrikeOut};

// The mark is two characters, a backslash and the letter n, not a line feed, because an INI value
// has to stay on one line.
const String kLineBreakMark = u"\\n";

String YesNo(bool value) { return value ? u"Y" : u"N"; }

// Bit i stands for kStyleBits[i], so bold with underline gives 1 + 4 = 5. ReadFont decodes with
// the same table; reordering it would change the meaning of files already written.
int32_t StyleBits(TFontStyles styles) {
  int32_t bits = 0;
  for (size_t i = 0; i < kStyleBits.size(); ++i)
    if (styles.Contains(kStyleBits[i])) bits |= 1 << i;
  return bits;
}

// The title lines' text with every CR written as "\n" and every LF dropped.
String JoinedTitleLines(TStrings* lines) {
  String joined;
  for (char16_t c : lines->Text()) {
    // The CR alone stands for the whole line break and the LF after it adds nothing, so "A\r\nB"
    // is stored as A, the mark, B. An LF without a CR vanishes and joins its neighbours.
    if (c == u'\r')
      joined += kLineBreakMark;
    else if (c != u'\n')
      joined += c;
  }
  return joined;
}

String SplitTitleLines(const String& stored) {
  String text;
  for (size_t i = 0; i < stored.size(); ++i) {
    // Near the end compare sees fewer characters than the mark has and reports a difference, so a
    // single trailing backslash is copied as it stands.
    if (stored.compare(i, kLineBreakMark.size(), kLineBreakMark) == 0) {
      text += u"\r\n";
      // The loop's own step passes the backslash; this one passes the "n" after it.
      ++i;
    } else {
      text += stored[i];
    }
  }
  return text;
}

// The INI file trims blanks round every value it reads. A text with a blank
// (or any control character) at either end, or one that stands in double
// quotes itself, is therefore written in double quotes, and one pair of
// quotes round a stored text is taken off when it is read, as INI readers
// commonly do.
bool IsTrimmed(char16_t c) { return c <= u' '; }

// The length test keeps a lone quote character from counting as both the opening and the closing
// one.
bool IsQuoted(const String& text) { return text.size() >= 2 && text.front() == u'"' && text.back() == u'"'; }

String QuotedText(const String& text) {
  // The empty test comes first because front and back need at least one character; an empty text
  // is written bare.
  const bool keepsBlanks = !text.empty() && (IsTrimmed(text.front()) || IsTrimmed(text.back()));
  // A text that already stands in quotes gets a second pair: "a" is stored as ""a"", and taking
  // one pair off on reading gives "a" back. Without it the text would lose its own quotes.
  return keepsBlanks || IsQuoted(text) ? u'"' + text + u'"' : text;
}

String UnquotedText(const String& stored) { return IsQuoted(stored) ? stored.substr(1, stored.size() - 2) : stored; }

// Ties one section name to an INI file so that saving and loading share the same encodings. It
// holds the file by reference, so the file object must outlive it; both callers declare the file
// first.
class PrintSettingsSection {
 public:
  PrintSettingsSection(TCustomIniFile& Ini, const String& Section) : FIni(Ini), FSection(Section) {}

  void WriteBool(const String& key, bool value) { FIni.WriteString(FSection, key, YesNo(value)); }
  void WriteInt(const String& key, int32_t value) { FIni.WriteInteger(FSection, key, value); }
  void WriteText(const String& key, const String& value) { FIni.WriteString(FSection, key, QuotedText(value)); }
  // The prefix goes straight before each key, so "Header" gives HeaderFontName and an empty prefix
  // gives plain FontName. The name is written without QuotedText, and ReadFont reads it back
  // without unquoting.
  void WriteFont(const String& prefix, TFont* font) {
    FIni.WriteString(FSection, prefix + u"FontName", font->Name());
    WriteInt(prefix + u"FontSize", font->Size());
    WriteInt(prefix + u"FontStyle", StyleBits(font->Style()));
    WriteInt(prefix + u"FontColor", static_cast<int32_t>(font->Color()));
  }

  bool ReadBool(const String& key, bool defaultValue) {
    // The default passes through YesNo so that a missing key compares like a stored one. Any other
    // stored text, such as "y" or "1", reads as false even where the default is true.
    return FIni.ReadString(FSection, key, YesNo(defaultValue)) == u"Y";
  }
  int32_t ReadInt(const String& key, int32_t defaultValue) { return FIni.ReadInteger(FSection, key, defaultValue); }
  // A missing key gives an empty text, not the setting's current one.
  String ReadText(const String& key) { return UnquotedText(FIni.ReadString(FSection, key, String())); }
  // A position 1..6; any other value is none.
  TPrintPosition ReadPosition(const String& key) {
    // A missing key reads as 0, which lies below the range and so gives ppNone.
    const int32_t value = ReadInt(key, 0);
    return value >= ppTopLeft && value <= ppBottomCenter ? static_cast<TPrintPosition>(value) : ppNone;
  }
  // A value within first..last, or the current one.
  template <typename Enum>
  Enum ReadRanged(const String& key, Enum current, int32_t last) {
    // The current value is kept only for a stored number outside 0..last. A missing key reads as 0
    // and therefore selects the enumerator with ordinal 0.
    const int32_t value = ReadInt(key, 0);
    return value >= 0 && value <= last ? static_cast<Enum>(value) : current;
  }
  // Name, size and colour are set; the stored style bits are added.
  void ReadFont(const String& prefix, TFont* font) {
    font->SetName(FIni.ReadString(FSection, prefix + u"FontName", u"Arial"));
    font->SetSize(ReadInt(prefix + u"FontSize", 10));
    const int32_t bits = ReadInt(prefix + u"FontStyle", 0);
    // Starting from the font's present style means stored bits can switch styles on but not off: a
    // bold font stays bold when 0 is stored, and 5 adds bold and underline.
    TFontStyles style = font->Style();
    for (size_t i = 0; i < kStyleBits.size(); ++i)
      if (bits & (1 << i)) style.Include(kStyleBits[i]);
    font->SetStyle(style);
    font->SetColor(static_cast<TColor>(ReadInt(prefix + u"FontColor", 0)));
  }

 private:
  TCustomIniFile& FIni;
  String FSection;
};

}  // namespace

// Key is the file name. The values collect in memory, and LoadPrintSettings looks them up by the
// same key texts, so a key renamed here must be renamed there too.
void TRevUvarorEvur::SavePrintSettings(const String& Key, const String& Section) {
  TMemIniFile ini(Key);
  PrintSettingsSection out(ini, Section);
  const TPrintSettings& s = *PrintSettings();
  out.WriteInt(u"ColumnSpacing", s.ColumnSpacing());
  out.WriteInt(u"RowSpacing", s.RowSpacing());
  out.WriteInt(u"TitleSpacing", s.TitleSpacing());
  out.WriteInt(u"FixedHeight", s.FixedHeight());
  out.WriteInt(u"FixedWidth", s.FixedWidth());
  out.WriteBool(u"Centered", s.Centered());
  out.WriteBool(u"NoAutoSize", s.NoAutoSize());
  out.WriteBool(u"UseFixedHeight", s.UseFixedHeight());
  out.WriteBool(u"UseFixedWidth", s.UseFixedWidth());
  out.WriteBool(u"RepeatFixedRows", s.RepeatFixedRows());
  out.WriteBool(u"RepeatFixedCols", s.RepeatFixedCols());
  out.WriteBool(u"UseDisplFont", s.UseDisplayFont());
  out.WriteBool(u"UseDefOrientation", s.UseDefaultOrientation());
  out.WriteInt(u"Borders", s.Borders());
  out.WriteInt(u"BorderColor", static_cast<int32_t>(s.BorderColor()));
  out.WriteInt(u"BorderStyle", s.BorderStyle());
  out.WriteInt(u"Date", s.Date());
  out.WriteInt(u"PageNr", s.PageNr());
  out.WriteInt(u"Title", s.Title());
  out.WriteInt(u"Time", s.Time());
  out.WriteText(u"DateFormat", s.DateFormat());
  out.WriteText(u"TitleText", s.TitleText());
  out.WriteInt(u"FooterSize", s.FooterSize());
  out.WriteInt(u"HeaderSize", s.HeaderSize());
  out.WriteInt(u"LeftSize", s.LeftSize());
  out.WriteInt(u"RightSize", s.RightSize());
  out.WriteInt(u"FitToPage", s.FitToPage());
  // The empty prefix belongs to the main print font; the header and footer fonts need theirs to
  // keep the three sets of keys apart in one section.
  out.WriteFont(u"", s.Font());
  out.WriteFont(u"Header", s.HeaderFont());
  out.WriteFont(u"Footer", s.FooterFont());
  out.WriteText(u"PageNumSep", s.PageNumSep());
  out.WriteText(u"PageSuffix", s.PageSuffix());
  out.WriteText(u"PagePrefix", s.PagePrefix());
  out.WriteInt(u"Orientation", s.Orientation());
  // Line breaks are turned into marks before WriteText looks at the ends of the text for quoting.
  out.WriteText(u"TitleLines", JoinedTitleLines(s.TitleLines()));
  out.WriteBool(u"PrintGraphics", s.PrintGraphics());
  // TMemIniFile works on a copy in memory; without this call nothing written above would reach the
  // disk.
  ini.UpdateFile();
}

// Loading overwrites settings even where the file has no key for them: a missing ColumnSpacing
// becomes 20 and a missing HeaderSize 100, whatever was set before.
void TRevUvarorEvur::LoadPrintSettings(const String& Key, const String& Section) {
  TMemIniFile ini(Key);
  PrintSettingsSection in(ini, Section);
  TPrintSettings& s = *PrintSettings();
  s.SetColumnSpacing(in.ReadInt(u"ColumnSpacing", 20));
  s.SetRowSpacing(in.ReadInt(u"RowSpacing", 20));
  s.SetTitleSpacing(in.ReadInt(u"TitleSpacing", 20));
  s.SetFixedHeight(in.ReadInt(u"FixedHeight", 0));
  s.SetFixedWidth(in.ReadInt(u"FixedWidth", 0));
  s.SetCentered(in.ReadBool(u"Centered", true));
  s.SetNoAutoSize(in.ReadBool(u"NoAutoSize", false));
  s.SetUseFixedHeight(in.ReadBool(u"UseFixedHeight", false));
  s.SetUseFixedWidth(in.ReadBool(u"UseFixedWidth", false));
  s.SetRepeatFixedRows(in.ReadBool(u"RepeatFixedRows", false));
  s.SetRepeatFixedCols(in.ReadBool(u"RepeatFixedCols", false));
  s.SetUseDisplayFont(in.ReadBool(u"UseDisplFont", false));
  s.SetUseDefaultOrientation(in.ReadBool(u"UseDefOrientation", false));
  // The last argument is the highest ordinal accepted. An enumerator added beyond it would be
  // ignored on loading until this bound is moved.
  s.SetBorders(in.ReadRanged(u"Borders", s.Borders(), pbCustom));
  s.SetBorderColor(static_cast<TColor>(in.ReadInt(u"BorderColor", 0)));
  s.SetBorderStyle(in.ReadRanged(u"BorderStyle", s.BorderStyle(), psInsideFrame));
  s.SetDate(in.ReadPosition(u"Date"));
  s.SetPageNr(in.ReadPosition(u"PageNr"));
  s.SetTitle(in.ReadPosition(u"Title"));
  s.SetTime(in.ReadPosition(u"Time"));
  s.SetDateFormat(in.ReadText(u"DateFormat"));
  s.SetTitleText(in.ReadText(u"TitleText"));
  s.SetFooterSize(in.ReadInt(u"FooterSize", 100));
  s.SetHeaderSize(in.ReadInt(u"HeaderSize", 100));
  s.SetLeftSize(in.ReadInt(u"LeftSize", 100));
  s.SetRightSize(in.ReadInt(u"RightSize", 100));
  s.SetFitToPage(in.ReadRanged(u"FitToPage", s.FitToPage(), fpCustom));
  // The three fonts are changed in place through the pointers the settings hand out, so no setter
  // call follows.
  in.ReadFont(u"", s.Font());
  in.ReadFont(u"Header", s.HeaderFont());
  in.ReadFont(u"Footer", s.FooterFont());
  s.SetPageNumSep(in.ReadText(u"PageNumSep"));
  s.SetPageSuffix(in.ReadText(u"PageSuffix"));
  s.SetPagePrefix(in.ReadText(u"PagePrefix"));
  s.SetOrientation(in.ReadRanged(u"Orientation", s.Orientation(), poLandscape));
  // The reverse order of saving: ReadText takes the quotes off first, then the marks become CR LF
  // pairs.
  s.TitleLines()->SetText(SplitTitleLines(in.ReadText(u"TitleLines")));
  s.SetPrintGraphics(in.ReadBool(u"PrintGraphics", false));
  ini.UpdateFile();
}
