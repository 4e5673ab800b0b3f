/*
 * Compiles the text description of a component tree into the binary form, and can load a component
 * from it. The lexer hands over one token at a time, and the converter descends through objects,
 * properties and values, writing each piece once it is recognised, so no tree is held in memory.
 * Text that turns out wrong thus leaves a partly written output behind. The converting methods
 * begin on the first token of what they convert and end on the token after it.
 * ReadComponentFromText puts a memory stream in between, so its component is not touched until the
 * whole text has been converted.
 */
#include "platform/rtl/streaming/text_form.h"

#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/rtl/memory_stream.h"
#include "platform/rtl/stream.h"
#include "platform/rtl/streaming/writer.h"
#include "platform/rtl/string_utils.h"

namespace {

// Deeper nesting than any form needs ends in a parser error, not in a stack overflow.
constexpr int kMaxTextFormDepth = 64;

// Words such as object, item and end come out as Ident; the lexer reserves none, and the converter
// tells them apart by where they stand.
enum class TTextToken { End, Symbol, Ident, Integer, Float, Text };

// Splits the text into tokens; texts arrive joined ('a'#13'b').
class TTextFormLexer {
 public:
  explicit TTextFormLexer(String text) : FText(std::move(text)) { Next(); }

  TTextToken Kind() const { return FKind; }
  // Zero for other kinds, so a text token holding '=' is not mistaken for the symbol.
  char16_t Symbol() const { return FKind == TTextToken::Symbol ? FValue[0] : u'\0'; }
  const String& Value() const { return FValue; }
  int Line() const { return FTokenLine; }
  bool IsSymbol(char16_t symbol) const { return Symbol() == symbol; }
  bool IsWord(const char16_t* word) const { return FKind == TTextToken::Ident && SameText(FValue, word); }

  void Next() {
    SkipBlanks();
    // Taken after the blanks, so that errors name the line on which the token starts.
    FTokenLine = FLine;
    FValue.clear();
    if (FPos >= FText.size()) {
      FKind = TTextToken::End;
      return;
    }
    const char16_t c = FText[FPos];
    if (IsIdentStart(c)) return ReadIdent();
    if (IsDigit(c) || c == u'$') return ReadNumber();
    if (c == u'\'' || c == u'#') return ReadText();
    FKind = TTextToken::Symbol;
    FValue = String(1, c);
    ++FPos;
  }

  // The bytes of a {...} value, read straight from the text after the brace.
  std::string ReadHexBytes() {
    std::string bytes;
    int high = -1;
    for (;; ++FPos) {
      if (FPos >= FText.size()) Fail(u"}");
      const char16_t c = FText[FPos];
      if (c == u'}') break;
      if (c == u'\n') ++FLine;
      if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n') continue;
      const int digit = HexDigit(c);
      if (digit < 0) Fail(u"}");
      if (high < 0) {
        high = digit;
      } else {
        bytes.push_back(static_cast<char>(high * 16 + digit));
        high = -1;
      }
    }
    if (high >= 0) Fail(u"}");
    ++FPos;
    Next();
    return bytes;
  }

  [[noreturn]] void Fail(const String& expected) const {
    throw EParserError(u"Zeile %d: %s erwartet", {FTokenLine, expected});
  }

 private:
  static bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
  static bool IsIdentStart(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_'; }
  static int HexDigit(char16_t c) {
    if (IsDigit(c)) return c - u'0';
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    return -1;
  }

  void SkipBlanks() {
    while (FPos < FText.size() &&
           (FText[FPos] == u' ' || FText[FPos] == u'\t' || FText[FPos] == u'\r' || FText[FPos] == u'\n')) {
      if (FText[FPos] == u'\n') ++FLine;
      ++FPos;
    }
  }

  // Dotted names stay one identifier (Font.Style, Form1.Button1).
  void ReadIdent() {
    FKind = TTextToken::Ident;
    while (FPos < FText.size() && (IsIdentStart(FText[FPos]) || IsDigit(FText[FPos]) || FText[FPos] == u'.'))
      FValue.push_back(FText[FPos++]);
  }

  // Collects loosely and leaves the strict check to ConvertNumber: 1.2.3 becomes one Float token.
  // The '$' stays at the front of the value as the mark of a hex number.
  void ReadNumber() {
    FKind = TTextToken::Integer;
    if (FText[FPos] == u'$') {
      FValue.push_back(FText[FPos++]);
      while (FPos < FText.size() && HexDigit(FText[FPos]) >= 0) FValue.push_back(FText[FPos++]);
      if (FValue.size() == 1) Fail(u"Hexadezimalziffer");
      return;
    }
    while (FPos < FText.size()) {
      const char16_t c = FText[FPos];
      // A sign belongs to the number only right behind the e, so 1e-5 is one token while 1-5 ends
      // at the 1.
      const bool exponentSign =
          (c == u'+' || c == u'-') && !FValue.empty() && (FValue.back() == u'e' || FValue.back() == u'E');
      if (c == u'.' || c == u'e' || c == u'E' || exponentSign) {
        FKind = TTextToken::Float;
      } else if (!IsDigit(c)) {
        break;
      }
      FValue.push_back(c);
      ++FPos;
    }
  }

  void ReadText() {
    FKind = TTextToken::Text;
    while (FPos < FText.size()) {
      if (FText[FPos] == u'\'') {
        ++FPos;
        // A quoted part may not cross a line end. Inside it two quotes stand for one, so 'It''s'
        // gives It's.
        for (;;) {
          if (FPos >= FText.size() || FText[FPos] == u'\n') Fail(u"'");
          if (FText[FPos] == u'\'') {
            if (FPos + 1 < FText.size() && FText[FPos + 1] == u'\'') {
              FValue.push_back(u'\'');
              FPos += 2;
              continue;
            }
            ++FPos;
            break;
          }
          FValue.push_back(FText[FPos++]);
        }
      } else if (FText[FPos] == u'#') {
        ++FPos;
        uint32_t code = 0;
        size_t digits = 0;
        // Six digits at most keep the sum far below the 32-bit limit. #65 gives A, and #65536 is
        // refused because it does not fit one UTF-16 unit.
        for (; FPos < FText.size() && IsDigit(FText[FPos]) && digits < 6; ++FPos, ++digits)
          code = code * 10 + (FText[FPos] - u'0');
        if (digits == 0 || code > 0xFFFF) Fail(u"Zeichencode");
        FValue.push_back(static_cast<char16_t>(code));
      } else {
        break;
      }
    }
  }

  String FText;
  size_t FPos = 0;
  int FLine = 1;
  int FTokenLine = 1;
  TTextToken FKind = TTextToken::End;
  String FValue;
};

class TTextFormConverter {
 public:
  TTextFormConverter(const String& text, TStream& output) : FLexer(text), FOutput(output), FWriter(output) {}

  void Convert() {
    FWriter.WriteSignature();
    ConvertObject(0);
    if (FLexer.Kind() != TTextToken::End) FLexer.Fail(u"Dateiende");
  }

 private:
  void ConvertObject(int depth) {
    if (depth > kMaxTextFormDepth) FLexer.Fail(u"end");
    uint8_t flags = 0;
    if (FLexer.IsWord(u"inherited")) {
      flags = ffInherited;
    } else if (FLexer.IsWord(u"inline")) {
      flags = ffInline;
    } else if (!FLexer.IsWord(u"object")) {
      FLexer.Fail(u"object");
    }
    FLexer.Next();
    // The first identifier is the name only if a colon follows: Button1: TButton gives both, while
    // a lone TButton is the class of an unnamed object.
    String name, className = TakeIdent(u"Klassenname");
    if (FLexer.IsSymbol(u':')) {
      FLexer.Next();
      name = std::move(className);
      className = TakeIdent(u"Klassenname");
    }
    if (flags != 0) {
      // Has to precede the class name, where ReadPrefix looks for a byte with F as its upper half.
      const uint8_t prefix = 0xF0 | flags;
      FOutput.WriteBuffer(&prefix, 1);
    }
    FWriter.WriteStr(className);
    FWriter.WriteStr(name);
    while (!FLexer.IsWord(u"end") && !IsObjectStart()) ConvertProperty(depth);
    // Properties end at the first child, so one written after a child is refused by TakeWord
    // below. If the text stops early, TakeIdent fails on the End token, which ends the loop above.
    FWriter.WriteListEnd();
    while (IsObjectStart()) ConvertObject(depth + 1);
    FWriter.WriteListEnd();
    TakeWord(u"end");
  }

  bool IsObjectStart() const {
    return FLexer.IsWord(u"object") || FLexer.IsWord(u"inherited") || FLexer.IsWord(u"inline");
  }

  void ConvertProperty(int depth) {
    FWriter.WriteStr(TakeIdent(u"Eigenschaftsname"));
    TakeSymbol(u'=');
    ConvertValue(depth);
  }

  void ConvertValue(int depth) {
    if (depth > kMaxTextFormDepth) FLexer.Fail(u"Wert");
    switch (FLexer.Kind()) {
      case TTextToken::Integer:
      case TTextToken::Float: return ConvertNumber(false);
      case TTextToken::Text: {
        String text = FLexer.Value();
        FLexer.Next();
        while (FLexer.IsSymbol(u'+')) {
          FLexer.Next();
          if (FLexer.Kind() != TTextToken::Text) FLexer.Fail(u"Zeichenkette");
          text += FLexer.Value();
          FLexer.Next();
        }
        FWriter.WriteString(text);
        return;
      }
      case TTextToken::Ident: return ConvertIdent();
      case TTextToken::Symbol: break;
      case TTextToken::End: FLexer.Fail(u"Wert");
    }
    switch (FLexer.Symbol()) {
      case u'-': FLexer.Next(); return ConvertNumber(true);
      case u'[': return ConvertSet();
      case u'(':
        FLexer.Next();
        FWriter.WriteListBegin();
        while (!FLexer.IsSymbol(u')')) ConvertValue(depth + 1);
        FLexer.Next();
        FWriter.WriteListEnd();
        return;
      case u'<': return ConvertCollection(depth);
      case u'{': {
        // No Next may come before this call, as it would read the bytes as ordinary tokens.
        const std::string bytes = FLexer.ReadHexBytes();
        FWriter.WriteBinary(
            [&bytes](TStream& stream) { stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size())); });
        return;
      }
      default: FLexer.Fail(u"Wert");
    }
  }

  void ConvertNumber(bool negative) {
    const String text = FLexer.Value();
    if (FLexer.Kind() == TTextToken::Float) {
      // A description's numbers have a decimal point whatever the locale.
      const std::string digits = StringToUtf8(text);
      long double value = 0;
      const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
      // For 1.2.3 from_chars stops at the second dot without an error, and the test of end refuses
      // the rest.
      if (error != std::errc() || end != digits.data() + digits.size()) FLexer.Fail(u"Zahl");
      FWriter.WriteFloat(negative ? -value : value);
    } else if (FLexer.Kind() == TTextToken::Integer) {
      const bool hex = text[0] == u'$';
      // Hex allows the '$' and 16 digits, 64 bits in all. $1F loses its '$' and is read in base 16
      // as 31.
      if (text.size() > (hex ? 17u : 19u)) FLexer.Fail(u"Zahl");
      const std::string digits = StringToUtf8(hex ? text.substr(1) : text);
      const auto value = static_cast<int64_t>(std::strtoull(digits.c_str(), nullptr, hex ? 16 : 10));
      FWriter.WriteInteger(negative ? -value : value);
    } else {
      FLexer.Fail(u"Zahl");
    }
    FLexer.Next();
  }

  void ConvertIdent() {
    // Refers to the lexer's own value, which Next clears, so Next has to stay last.
    const String& ident = FLexer.Value();
    if (SameText(ident, u"False")) {
      FWriter.WriteBoolean(false);
    } else if (SameText(ident, u"True")) {
      FWriter.WriteBoolean(true);
    } else if (SameText(ident, u"nil")) {
      FWriter.WriteValue(vaNil);
    } else {
      FWriter.WriteIdent(ident);
    }
    FLexer.Next();
  }

  // [a, b] becomes the code, the names a and b, and an empty name that tells ReadSet to stop; []
  // becomes the code and the empty name alone.
  void ConvertSet() {
    FLexer.Next();
    FWriter.WriteValue(vaSet);
    while (!FLexer.IsSymbol(u']')) {
      FWriter.WriteStr(TakeIdent(u"Bezeichner"));
      if (FLexer.IsSymbol(u',')) {
        FLexer.Next();
      } else if (!FLexer.IsSymbol(u']')) {
        FLexer.Fail(u"]");
      }
    }
    FLexer.Next();
    FWriter.WriteStr(String());
  }

  void ConvertCollection(int depth) {
    FLexer.Next();
    FWriter.WriteValue(vaCollection);
    while (!FLexer.IsSymbol(u'>')) {
      TakeWord(u"item");
      if (FLexer.IsSymbol(u'[')) {
        FLexer.Next();
        // The index in item [3] is written ahead of the item's list, and ReadCollection reads it
        // without using it.
        ConvertNumber(false);
        TakeSymbol(u']');
      }
      FWriter.WriteListBegin();
      while (!FLexer.IsWord(u"end")) ConvertProperty(depth + 1);
      FLexer.Next();
      FWriter.WriteListEnd();
    }
    FLexer.Next();
    FWriter.WriteListEnd();
  }

  String TakeIdent(const char16_t* what) {
    if (FLexer.Kind() != TTextToken::Ident) FLexer.Fail(what);
    String ident = FLexer.Value();
    FLexer.Next();
    return ident;
  }

  void TakeWord(const char16_t* word) {
    if (!FLexer.IsWord(word)) FLexer.Fail(word);
    FLexer.Next();
  }

  void TakeSymbol(char16_t symbol) {
    if (!FLexer.IsSymbol(symbol)) FLexer.Fail(String(1, symbol));
    FLexer.Next();
  }

  TTextFormLexer FLexer;
  TStream& FOutput;  // the writer writes straight through to it
  TWriter FWriter;
};

}  // namespace

namespace {

std::string TextFormBytesLeftIn(TStream& input) {
  // Starts at the current position, so what was read before is left out.
  std::string bytes(static_cast<size_t>(input.Size() - input.Position()), '\0');
  input.ReadBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  return bytes;
}

}  // namespace

void ObjectTextToBinary(TStream& input, TStream& output) {
  TTextFormConverter(Utf8ToString(TextFormBytesLeftIn(input)), output).Convert();
}

void ReadComponentFromText(TStream& input, TComponent& aComponent) {
  // The temporary string lives until the call returns, so the view of it stays valid.
  ReadComponentFromText(TextFormBytesLeftIn(input), aComponent);
}

void ReadComponentFromText(std::string_view utf8, TComponent& aComponent) {
  TMemoryStream binary;
  TTextFormConverter(Utf8ToString(utf8), binary).Convert();
  // Writing left the position at the end; reading has to begin at the signature.
  binary.SetPosition(0);
  binary.ReadComponent(&aComponent);
}
