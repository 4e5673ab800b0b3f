/*
 * Parses rich text format in one pass over the bytes and builds a styled text from it. Read sends
 * each byte to one of three places: braces open and close groups, a backslash starts a control
 * sequence, and the rest goes to Byte. Groups form a stack of states, and the innermost one
 * decides whether a byte is text, part of the font or colour table, or dropped. Text ends up in
 * Character, which works out the final format and appends to the result. A reader is good for one
 * Read, as the result is moved out.
 */
#include "platform/ui/richedit/rtf_reader.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace {

// Destinations whose text is not part of the document.
constexpr std::array<std::string_view, 24> kSkippedDestinations = {
    "info",     "stylesheet", "pict",      "header",   "headerl",    "headerr",   "headerf",   "footer",
    "footerl",  "footerr",    "footerf",   "footnote", "fldinst",    "object",    "listtable", "listoverridetable",
    "rsidtbl",  "themedata",  "datastore", "xmlnstbl", "generator",  "latentstyles", "colorschememapping", "filetbl"};

// Where the bytes of a group go. Nested groups inherit it, so everything inside a skipped group is
// skipped as well.
enum class TDestination { Text, FontTable, ColorTable, Skip };

// Copied when a group opens and dropped when it closes, so formatting set inside a group ends with
// it.
struct TGroupState {
  TDestination Destination = TDestination::Text;
  int32_t Font = -1;   // font number, -1 for the default font
  int32_t Color = 0;   // colour table index, 0 for automatic
  TRichCharFormat Format;
  int32_t FallbackCount = 1;  // \ucN
};

class TRtfReader {
 public:
  TRtfReader(std::string_view bytes, const TRichCharFormat& defaults) : FIn(bytes), FDefaults(defaults) {
    // The size in the caller's defaults is replaced by the format's own default of 12 points; the
    // other fields are kept.
    FDefaults.HalfPoints = 24;
  }

  TRichText Read() {
    FResult.Clear(FDefaults);
    // The document is the first group; bytes around it are not part of it.
    while (FPos < FIn.size() && FIn[FPos] != '{') ++FPos;
    while (FPos < FIn.size()) {
      char c = FIn[FPos++];
      switch (c) {
        case '{':
          OpenGroup();
          break;
        case '}':
          CloseGroup();
          if (FStack.empty()) return std::move(FResult);
          break;
        case '\\':
          ControlSequence();
          break;
        case '\r':
        // Raw line ends only lay out the source; paragraphs come from control words.
        case '\n':
          break;
        default:
          Byte(static_cast<unsigned char>(c));
      }
    }
    return std::move(FResult);
  }

 private:
  // Deeper groups than this share the innermost state, so that damaged
  // input cannot make the reader hold a state per byte.
  static constexpr size_t kMaxDepth = 200;

  TGroupState& State() { return FStack.back(); }

  void OpenGroup() {
    // A brace ends the skipping of fallback characters, even if fewer came than were announced.
    FSkipFallback = 0;
    if (FStack.empty()) {
      TGroupState root;
      root.Format = FDefaults;
      FStack.push_back(root);
    } else if (FStack.size() < kMaxDepth) {
      FStack.push_back(FStack.back());
    } else {
      ++FExcessDepth;
    }
  }

  void CloseGroup() {
    FSkipFallback = 0;
    // Groups past the depth limit are only counted. They must be closed first, or their braces
    // would pop states that belong to outer groups.
    if (FExcessDepth > 0) {
      --FExcessDepth;
      return;
    }
    // Saves a font name that was not ended by a semicolon before its group closed.
    if (State().Destination == TDestination::FontTable && !FFontName.empty()) EndFontName();
    FStack.pop_back();
  }

  // A control word with its optional numeric parameter, or a control symbol.
  void ControlSequence() {
    if (FPos >= FIn.size()) return;
    char c = FIn[FPos];
    if (!IsLetter(c)) {
      ++FPos;
      ControlSymbol(c);
      return;
    }
    size_t start = FPos;
    while (FPos < FIn.size() && IsLetter(FIn[FPos]) && FPos - start < 32) ++FPos;
    std::string_view word = FIn.substr(start, FPos - start);
    bool hasParam = false;
    bool negative = false;
    int64_t param = 0;
    if (FPos < FIn.size() && FIn[FPos] == '-') {
      negative = true;
      ++FPos;
    }
    size_t digits = 0;
    while (FPos < FIn.size() && FIn[FPos] >= '0' && FIn[FPos] <= '9') {
      // Further digits are read but not added, so the 64-bit value can't overflow. 9999999999 is
      // then limited to 2147483647.
      if (digits++ < 10) param = param * 10 + (FIn[FPos] - '0');
      hasParam = true;
      ++FPos;
    }
    param = std::clamp<int64_t>(negative ? -param : param, INT32_MIN, INT32_MAX);
    // One space belongs to the control word as its delimiter. A second one is text.
    if (FPos < FIn.size() && FIn[FPos] == ' ') ++FPos;
    ControlWord(word, hasParam, static_cast<int32_t>(param));
  }

  static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

  static int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  void ControlSymbol(char c) {
    switch (c) {
      case '\'': {
        // Both digits are checked before use, also at the end of the input. \'e9 gives 14 * 16 + 9
        // = 233, which goes on through Byte and so can count as a fallback character.
        int high = FPos < FIn.size() ? HexValue(FIn[FPos]) : -1;
        int low = FPos + 1 < FIn.size() ? HexValue(FIn[FPos + 1]) : -1;
        if (high < 0 || low < 0) {
          // A damaged escape: its digits are dropped.
          if (high >= 0) ++FPos;
          return;
        }
        FPos += 2;
        Byte(static_cast<unsigned char>(high * 16 + low));
        return;
      }
      case '*':
        State().Destination = TDestination::Skip;
        return;
      case '\\':
      case '{':
      case '}':
        Byte(static_cast<unsigned char>(c));
        return;
      case '~':
        Character(u'\u00A0');
        return;
      case '_':
        Character(u'\u2011');
        return;
      case '\r':
      case '\n':
        Character(u"\r\n");
        return;
      default:
        return;  // \- (optional hyphen) and unknown symbols show nothing
    }
  }

  void ControlWord(std::string_view word, bool hasParam, int32_t param) {
    TGroupState& s = State();
    // Inside a skipped group no control word has an effect, so a table nested in one can't replace
    // the real table.
    if (s.Destination == TDestination::Skip) return;
    if (std::find(kSkippedDestinations.begin(), kSkippedDestinations.end(), word) != kSkippedDestinations.end()) {
      s.Destination = TDestination::Skip;
      return;
    }
    // A switch without a parameter turns on: \b and \b1 are bold, \b0 is not.
    bool on = !hasParam || param != 0;
    if (word == "fonttbl") {
      s.Destination = TDestination::FontTable;
    } else if (word == "colortbl") {
      s.Destination = TDestination::ColorTable;
      FColors.clear();
      FColorPending = false;
    } else if (word == "f") {
      // Inside the font table \f starts the entry of that number; elsewhere it selects the font.
      if (s.Destination == TDestination::FontTable) {
        FFontNumber = param;
        FFontName.clear();
      } else {
        s.Font = param;
      }
    } else if (word == "deff") {
      FDefaultFont = param;
    } else if (word == "red" || word == "green" || word == "blue") {
      int shift = word == "red" ? 0 : word == "green" ? 8 : 16;
      // Red sits in the lowest byte, so \red255\green128\blue0 becomes 0x0080FF. The other two
      // components are kept.
      FColor = (FColor & ~(0xFF << shift)) | ((std::clamp(param, 0, 255)) << shift);
      FColorPending = true;
    } else if (word == "fs") {
      s.Format.HalfPoints = hasParam && param > 0 ? std::min(param, 3276) : 24;
    } else if (word == "b") {
      s.Format.Bold = on;
    } else if (word == "i") {
      s.Format.Italic = on;
    } else if (word == "ul") {
      s.Format.Underline = on;
    } else if (word == "ulnone") {
      s.Format.Underline = false;
    } else if (word == "strike") {
      s.Format.StrikeOut = on;
    } else if (word == "cf") {
      s.Color = std::max(param, 0);
    } else if (word == "up") {
      // The parameter is in half points and Offset in twips, ten to a half point. Without a
      // parameter 6 is used, giving 60 twips or 3 points.
      s.Format.Offset = (hasParam ? std::clamp(param, -3276, 3276) : 6) * 10;
    } else if (word == "dn") {
      s.Format.Offset = -(hasParam ? std::clamp(param, -3276, 3276) : 6) * 10;
    } else if (word == "plain") {
      s.Format = FDefaults;
      s.Font = -1;
      s.Color = 0;
    } else if (word == "uc") {
      s.FallbackCount = std::clamp(param, 0, 16);
    } else if (word == "u") {
      // Values above 32767 are written as negative 16-bit numbers: -3913 + 65536 = 61623, which is
      // U+F0B7.
      Character(static_cast<char16_t>(param < 0 ? param + 65536 : param));
      // Set after the character is stored; the next bytes of text are its substitutes for readers
      // without Unicode and are dropped.
      FSkipFallback = s.FallbackCount;
    } else if (word == "par" || word == "line") {
      Character(u"\r\n");
    } else if (word == "tab") {
      Character(u"\t");
    } else if (word == "emdash") {
      Character(u'\u2014');
    } else if (word == "endash") {
      Character(u'\u2013');
    } else if (word == "bullet") {
      Character(u'\u2022');
    } else if (word == "lquote") {
      Character(u'\u2018');
    } else if (word == "rquote") {
      Character(u'\u2019');
    } else if (word == "ldblquote") {
      Character(u'\u201C');
    } else if (word == "rdblquote") {
      Character(u'\u201D');
    }
  }

  // A byte of text (or of a \'hh): a fallback character after \u is dropped.
  void Byte(unsigned char b) {
    if (FSkipFallback > 0) {
      --FSkipFallback;
      return;
    }
    TGroupState& s = State();
    switch (s.Destination) {
      case TDestination::Skip:
        return;
      case TDestination::FontTable:
        if (b == ';') EndFontName();
        else FFontName.push_back(static_cast<char>(b));
        return;
      case TDestination::ColorTable:
        if (b == ';') {
          // An entry without any colour component stands for the automatic colour. This is usual
          // for entry 0, written as a lone semicolon.
          FColors.push_back(FColorPending ? FColor : clDefault);
          FColor = 0;
          FColorPending = false;
        }
        return;
      case TDestination::Text:
        Character(AnsiToString(std::string(1, static_cast<char>(b))));
    }
  }

  void EndFontName() {
    String name = AnsiToString(FFontName);
    // Control characters that got into the name are removed. The raw name is then cleared, so that
    // CloseGroup doesn't store the entry again.
    std::erase_if(name, [](char16_t c) { return c < 0x20; });
    FFonts[FFontNumber] = name;
    FFontName.clear();
  }

  void Character(char16_t c) { Character(String(1, c)); }

  void Character(const String& text) {
    TGroupState& s = State();
    if (s.Destination != TDestination::Text) return;
    TRichCharFormat format = s.Format;
    // A font missing from the table shows in the default font.
    auto face = FFonts.find(s.Font);
    if (face == FFonts.end() || face->second.empty()) face = FFonts.find(FDefaultFont);
    if (face != FFonts.end() && !face->second.empty()) format.FaceName = face->second;
    // Index 0 and indexes past the table leave the colour of the format as it is.
    if (s.Color > 0 && static_cast<size_t>(s.Color) < FColors.size()) format.Color = FColors[static_cast<size_t>(s.Color)];
    FResult.Append(text, format);
  }

  std::string_view FIn;
  size_t FPos = 0;
  TRichCharFormat FDefaults;
  TRichText FResult;
  // Open groups, outermost first.
  std::vector<TGroupState> FStack;
  std::map<int32_t, String> FFonts;
  int32_t FDefaultFont = 0;
  int32_t FFontNumber = 0;
  std::string FFontName;
  std::vector<TColor> FColors;
  TColor FColor = 0;
  bool FColorPending = false;
  int32_t FSkipFallback = 0;
  size_t FExcessDepth = 0;
};

}  // namespace

bool IsRichText(std::string_view bytes) { return bytes.substr(0, 5) == "{\\rtf"; }

// Does not test for the signature: reading starts at the first opening brace, and without one the
// result is empty.
TRichText ReadRichText(std::string_view bytes, const TRichCharFormat& defaults) {
  return TRtfReader(bytes, defaults).Read();
}
