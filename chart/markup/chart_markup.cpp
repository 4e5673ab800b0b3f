/*
 * Lays out and draws text that carries a small set of HTML-like tags. Run cuts the text into tags
 * and plain pieces, Handle tries each as a tag and otherwise passes it to Text, and both move the
 * pen (FX, FY) and grow FSize. Measuring and drawing share this one path and differ only in
 * FWriting, so font tags change the canvas font in both. Replaced fonts are saved as written FONT
 * tags on one shared stack, opened style tags on another. Images are made and loaded through two
 * hooks that the program sets.
 */
#include "chart/markup/chart_markup.h"

#include <algorithm>

#include "chart/canvas/zad_canvas.h"
#include "platform/graphics/color_names.h"
#include "platform/graphics/font.h"
#include "platform/graphics/graphic.h"
#include "platform/rtl/file_names.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/string_utils.h"

namespace {

// Tags change font sizes by steps and halves; sizes stay within what a
// font can be made with.
constexpr int64_t kLargestSize = 1638;
// Image sizes a text asks for stay within what a canvas can draw; a number
// near the integer limit would overflow the pen's movement past the image.
constexpr int32_t kLargestImageSide = 32767;

struct TAttribute {
  String Name, Value;
};

String Unquoted(String value) {
  value = Trim(value);
  // The length test keeps a lone quote from counting as both ends. Spaces inside the quotes
  // survive, since trimming comes first.
  if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"') value = value.substr(1, value.size() - 2);
  return value;
}

// name=value pairs: a value runs to the last space before the next "=".
std::vector<TAttribute> Attributes(const String& text) {
  std::vector<TAttribute> result;
  size_t equals = text.find(u'=');
  // Text without "=" has no attributes; this is not an error.
  if (equals == String::npos) return result;
  String name = text.substr(0, equals);
  size_t start = equals + 1;
  while (true) {
    const size_t next = text.find(u'=', start);
    if (next == String::npos) {
      result.push_back({Trim(name), Unquoted(text.substr(start))});
      return result;
    }
    // In "name=Courier New size=12" the last space before the second "=" follows "New", so the
    // name keeps its inner space without needing quotes.
    const size_t space = text.rfind(u' ', next);
    // With no space in between, the value is empty and the text becomes the next name: "a=b=c"
    // gives a as empty and b as "c".
    const size_t valueEnd = space == String::npos || space < start ? start : space;
    result.push_back({Trim(name), Unquoted(text.substr(start, valueEnd - start))});
    name = text.substr(valueEnd, next - valueEnd);
    start = next + 1;
  }
}

TColor MarkupColor(const String& text) {
  const String value = UpperCase(Trim(text));
  // TColor holds blue in the high byte and red in the low one, hence 0x0000FF for red.
  static const struct {
    const char16_t* name;
    TColor color;
  } kNamed[] = {{u"BLACK", 0x000000}, {u"RED", 0x0000FF},   {u"BLUE", 0xFF0000}, {u"YELLOW", 0x00FFFF},
                {u"WHITE", 0xFFFFFF}, {u"GREEN", 0x008000}, {u"LIME", 0x00FF00}};
  for (const auto& named : kNamed)
    if (value == named.name) return named.color;
  int32_t rgb = 0;
  // "#RRGGBB" has its red and blue bytes swapped to fit TColor: "#FF8000" is read as 0xFF8000 and
  // becomes 0x0080FF. The digit check runs first, so only six hex digits reach the "$" conversion.
  if (value.size() == 7 && value[0] == u'#' && value.find_first_not_of(u"0123456789ABCDEF", 1) == String::npos &&
      TryStrToInt(u"$" + value.substr(1), rgb))
    return static_cast<TColor>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
  // Other spellings end here, among them the plain numbers that PushFont writes for a colour.
  return StringToColor(value);
}

// One or more style words joined by commas; NORMAL is no style.
TFontStyles MarkupStyle(const String& text) {
  const String value = UpperCase(text);
  TFontStyles style;
  size_t start = 0;
  // The bound includes the size itself, so an empty text or a trailing comma yields an empty word
  // and throws. After the last word start is size + 1, which ends the loop.
  while (start <= value.size()) {
    size_t comma = value.find(u',', start);
    if (comma == String::npos) comma = value.size();
    const String word = Trim(value.substr(start, comma - start));
    if (word == u"BOLD")
      style.Include(fsBold);
    else if (word == u"ITALIC")
      style.Include(fsItalic);
    else if (word == u"UNDERLINE")
      style.Include(fsUnderline);
    else if (word == u"STRIKE")
      style.Include(fsStrikeOut);
    else if (word != u"NORMAL")
      throw Exception(u"Unknown field in FONT WEIGHT=" + value);
    start = comma + 1;
  }
  return style;
}

String StyleWords(TFontStyles style) {
  String words;
  const std::pair<TFontStyle, const char16_t*> kWords[] = {
      {fsBold, u"BOLD"}, {fsItalic, u"ITALIC"}, {fsUnderline, u"UNDERLINE"}, {fsStrikeOut, u"STRIKE"}};
  for (const auto& [flag, word] : kWords)
    if (style.Contains(flag)) words += (words.empty() ? u"" : u", ") + String(word);
  // The result must be readable by MarkupStyle, which refuses an empty word, so no style is
  // written as NORMAL. Bold with underline gives "BOLD, UNDERLINE".
  return words.empty() ? u"NORMAL" : words;
}

// A size change relative to Size ("+2", "-1") or a new size; a restoring tag
// always gives the size itself.
int32_t SizeFrom(const String& value, int32_t size, bool restoring) {
  int64_t result;
  // At size 10, "+2" gives 12 and "-1" gives 9, while a restoring "-12" stays -12. The sum is
  // taken in 64 bits so that a huge change cannot overflow before the clamp.
  if (!restoring && !value.empty() && (value[0] == u'+' || value[0] == u'-')) {
    const int64_t change = StrToInt(value.substr(1));
    result = size + (value[0] == u'+' ? change : -change);
  } else {
    result = StrToInt(value);
  }
  return static_cast<int32_t>(std::clamp(result, -kLargestSize, kLargestSize));
}

String ReplaceAll(const String& text, const String& what, const String& by) {
  return StringReplace(text, what, by, {rfReplaceAll});
}

bool StartsWith(const String& text, const char16_t* prefix) { return text.starts_with(prefix); }

// A text's unclosed tags end with the text: the shared stacks go back to the
// depth they had before it, so that every repaint lays a text out alike and
// the stacks do not grow with each repaint of a text left open.
class TStackDepths {
 public:
  TStackDepths() : FFonts(ChartMarkupFontStack().size()), FTags(ChartMarkupTagStack().size()) {}
  // Also runs when a bad tag throws out of Run, so a failed text leaves no entries behind.
  ~TStackDepths() {
    Trim(ChartMarkupFontStack(), FFonts);
    Trim(ChartMarkupTagStack(), FTags);
  }
  TStackDepths(const TStackDepths&) = delete;
  TStackDepths& operator=(const TStackDepths&) = delete;

 private:
  static void Trim(std::vector<String>& stack, size_t depth) {
    // Only shrinks: entries from before this text that it has popped are not brought back.
    if (stack.size() > depth) stack.resize(depth);
  }
  size_t FFonts, FTags;
};

// One pass over one text. FLeft is where new lines start, FX and FY are the pen, and FSize
// collects the extent reached.
class TMarkupLayout {
 public:
  TMarkupLayout(TZadCanvas* canvas, int32_t x, int32_t y, bool writing)
      : FCanvas(canvas), FLeft(x), FX(x), FY(y), FLineHeight(canvas->FontHeight()), FWriting(writing) {}

  TSize Run(String text) {
    while (!text.empty()) {
      String token;
      const size_t open = text.find(u'<');
      if (open == String::npos) {
        token = std::move(text);
        text.clear();
      } else if (open == 0) {
        const size_t close = text.find(u'>');
        // An unclosed "<" is an error, but a closed tag that is not known is drawn as text.
        // "a<B>b" is cut into "a", "<B>" and "b".
        if (close == String::npos) throw HtmlParserException(u"Missing > at " + text.substr(1));
        token = text.substr(0, close + 1);
        text.erase(0, close + 1);
      } else {
        token = text.substr(0, open);
        text.erase(0, open);
      }
      Handle(token);
    }
    return FSize;
  }

 private:
  TFont* Font() const { return FCanvas->Font(); }

  // Returns to the left edge but leaves FY alone; a caller that wants to go down moves it itself.
  // Height 0 tells Text that the line is still empty.
  void NewLine() {
    FX = FLeft;
    FLineHeight = 0;
  }

  void PushFont() {
    TFont* font = Font();
    // Written so that ApplyFontTag can read it back, for example "<FONT size=10 name=Arial
    // color=255 weight=BOLD>". A font name with spaces needs no quotes, as Attributes splits at
    // the last space before "=".
    ChartMarkupFontStack().push_back(u"<FONT size=" + IntToStr(font->Size()) + u" name=" + font->Name() + u" color=" +
                                     IntToStr(static_cast<int32_t>(font->Color())) + u" weight=" +
                                     StyleWords(font->Style()) + u">");
    FPushed = true;
  }

  void PopFont() {
    auto& stack = ChartMarkupFontStack();
    String tag;
    if (!stack.empty()) {
      tag = std::move(stack.back());
      stack.pop_back();
    }
    // With an empty stack the tag is empty and ApplyFontTag ignores it, so a stray closing tag
    // leaves the font as it is.
    ApplyFontTag(tag, true);
  }

  void SetSize(int64_t size) { Font()->SetSize(static_cast<int32_t>(std::clamp(size, -kLargestSize, kLargestSize))); }

  // A restoring tag (one PushFont wrote) takes its size as it stands: a font
  // set by its cell height has a size below 0, which a written tag would read
  // as a change of the current size and so not bring the font back.
  void ApplyFontTag(const String& tag, bool restoring = false) {
    // "<FONT " takes 6 characters and ">" one, so anything shorter than 7 holds no attributes.
    // From "<FONT SIZE=+2>", 14 long, the 7 characters "SIZE=+2" remain.
    if (tag.size() < 7) return;
    for (const TAttribute& attribute : Attributes(tag.substr(6, tag.size() - 7))) {
      const String name = UpperCase(attribute.Name);
      if (name == u"NAME" || name == u"FAMILY")
        Font()->SetName(attribute.Value);
      else if (name == u"SIZE")
        Font()->SetSize(SizeFrom(attribute.Value, Font()->Size(), restoring));
      else if (name == u"COLOR")
        Font()->SetColor(MarkupColor(attribute.Value));
      else if (name == u"WEIGHT")
        Font()->SetStyle(MarkupStyle(attribute.Value));
      else
        throw Exception(u"Unknown field in FONT: " + attribute.Name);
    }
  }

  void AddStyle(TFontStyle style, const String& token) {
    TFontStyles styles = Font()->Style();
    Font()->SetStyle(styles.Include(style));
    // The tag is kept as written so that "</>" can build its closing tag from it; no font is
    // saved, since closing only takes the style away.
    ChartMarkupTagStack().push_back(token);
  }

  // Clears the style however often it was opened: in "<B>a<B>b</B>c" the c is no longer bold.
  void RemoveStyle(TFontStyle style) {
    TFontStyles styles = Font()->Style();
    Font()->SetStyle(styles.Exclude(style));
  }

  // Answers whether the token was a tag.
  bool HandleTag(const String& token) {
    // The upper-case copy serves only for comparing. Font and image tags pass on the original
    // token, so names and file paths keep their case.
    const String tag = UpperCase(token);
    const int32_t size = Font()->Size();
    if (tag == u"<BR>" || tag == u"<P>") {
      NewLine();
      FY += FCanvas->FontHeight();
      FSize.cy += FCanvas->FontHeight() + 2;
    } else if (tag == u"<BIG>") {
      // The old font is saved before the size changes; "</>" or "</FONT>" brings it back.
      PushFont();
      SetSize(int64_t{size} + 2);
    } else if (tag == u"<SMALL>") {
      PushFont();
      SetSize(int64_t{size} - 2);
    } else if (tag == u"</SUB>") {
      // The font is restored first, so the height read next is the large one. With heights 16 and
      // 8, "<SUB>" went down 8 and Text another 7 for the shorter piece, and going up 16 about
      // undoes both.
      PopFont();
      FY -= FCanvas->FontHeight();
    } else if (tag == u"<SUB>") {
      PushFont();
      SetSize(size / 2);
      FY += FCanvas->FontHeight();
    } else if (tag == u"</SUPER>") {
      PopFont();
      FY += FCanvas->FontHeight() / 2;
    } else if (tag == u"<SUPER>") {
      PushFont();
      SetSize(size / 2);
      FY -= FCanvas->FontHeight() / 2;
    } else if (tag.size() == 4 && StartsWith(tag, u"<H") && tag[2] >= u'1' && tag[2] <= u'6' && tag[3] == u'>') {
      static constexpr int32_t kHeadingSizes[] = {48, 36, 24, 18, 12, 8};
      PushFont();
      SetSize(kHeadingSizes[tag[2] - u'1']);
    } else if (tag == u"<PRE>") {
      PushFont();
      ApplyFontTag(u"<FONT NAME=\"COURIER NEW\">");
    } else if (tag == u"<CENTER>") {
      FCentre = true;
    } else if (tag == u"<B>" || tag == u"<BOLD>" || tag == u"<STRONG>") {
      AddStyle(fsBold, token);
    } else if (tag == u"<I>") {
      AddStyle(fsItalic, token);
    } else if (tag == u"<U>") {
      AddStyle(fsUnderline, token);
    } else if (tag == u"<STRIKE>") {
      AddStyle(fsStrikeOut, token);
    } else if (StartsWith(tag, u"<IMG ")) {
      Image(token);
    } else if (tag == u"</B>" || tag == u"</BOLD>" || tag == u"</STRONG>") {
      RemoveStyle(fsBold);
    } else if (tag == u"</I>") {
      RemoveStyle(fsItalic);
    } else if (tag == u"</U>") {
      RemoveStyle(fsUnderline);
    } else if (tag == u"</STRIKE>") {
      RemoveStyle(fsStrikeOut);
    } else if (StartsWith(tag, u"</FONT") || tag == u"</PRE>") {
      PopFont();
    } else if (tag == u"</CENTER>") {
      FCentre = false;
    } else if (StartsWith(tag, u"<FONT ")) {
      // The push has to come before the attributes are applied, or the changed font would be the
      // one saved.
      PushFont();
      ApplyFontTag(token);
    } else if (tag == u"</>") {
      CloseLast();
    } else if (tag == u"<HR>") {
      FX = FLeft;
      if (FWriting) {
        FCanvas->Pen()->SetStyle(psSolid);
        FCanvas->Pen()->SetWidth(1);
        FCanvas->Pen()->SetColor(0x808080);
        FCanvas->Line(FX, FY, FX + 100, FY);
      }
      FY += FCanvas->FontHeight();
    } else {
      return false;
    }
    return true;
  }

  // "</>" closes the last font tag, or else the last style tag opened.
  void CloseLast() {
    // Looks at the latest tag only; plain text in between does not count, so "<BIG>x</>" ends the
    // big font.
    if (FLastTagPushed) {
      PopFont();
      return;
    }
    auto& stack = ChartMarkupTagStack();
    String open;
    if (!stack.empty()) {
      open = std::move(stack.back());
      stack.pop_back();
    }
    // The stored "<B>" loses its first character and becomes "</B>", which then takes the ordinary
    // path for closing tags.
    Handle(u"</" + (open.empty() ? String() : open.substr(1)));
  }

  void Handle(String token) {
    // Cleared for each token, so that afterwards it tells whether this very tag saved a font.
    FPushed = false;
    // A line break right after a tag moves the pen down before the rest is handled; a token that
    // is nothing else ends here.
    if (token.starts_with(u"\r\n")) {
      FY += FCanvas->FontHeight();
      NewLine();
      token.erase(0, 2);
      if (token.empty()) return;
    }
    if (HandleTag(token))
      FLastTagPushed = FPushed;
    else
      Text(token);
  }

  void Text(String token) {
    // Entities are replaced only after the text was cut into tokens, so "&lt;B&gt;" shows as "<B>"
    // and does not switch on bold.
    token = ReplaceAll(token, u"&lt;", u"<");
    token = ReplaceAll(token, u"&gt;", u">");
    token = ReplaceAll(token, u"&amp;", u"&");
    token = ReplaceAll(token, u"&quot;", u"\"");
    const bool lineBreak = token.ends_with(u"\r\n");
    if (lineBreak) token.resize(token.size() - 2);
    if (!token.empty()) {
      const int32_t w = FCanvas->TextWidth(token);
      const int32_t h = FCanvas->TextHeight(token);
      // Centred on the canvas bounds, not on FLeft: with bounds 0 to 400, a piece 60 wide starts
      // at 170.
      if (FCentre) FX = (FCanvas->Bounds().Left + FCanvas->Bounds().Right) / 2 - w / 2;
      if (FLineHeight == 0)
        FLineHeight = FCanvas->FontHeight();
      else if (h < FLineHeight)
        FY += FLineHeight - h - 1;
      if (FWriting) FCanvas->TextOut(FX, FY, token);
      FX += w;
      FSize.cx = std::max(FSize.cx, FX);
      FLineHeight = std::max(FLineHeight, h);
      FSize.cy = std::max(FSize.cy, FLineHeight);
    }
    if (lineBreak) NewLine();
  }

  // The box drawn for an image that cannot be shown: a red frame with its diagonals.
  void NotFoundBox(int32_t w, int32_t h) {
    if (!FWriting) return;
    // A size of 0 means that the tag gave none.
    if (w == 0) w = 40;
    if (h == 0) h = 40;
    FCanvas->Pen()->SetStyle(psSolid);
    FCanvas->Pen()->SetColor(0x0000FF);
    FCanvas->Pen()->SetWidth(1);
    FCanvas->Brush()->SetStyle(bsSolid);
    FCanvas->Brush()->SetColor(clWhite);
    FCanvas->Rectangle(FX, FY, FX + w, FY + h);
    FCanvas->Line(FX, FY, FX + w, FY + h);
    FCanvas->Line(FX + w, FY, FX, FY + h);
  }

  void Image(const String& token) {
    // Removes "<IMG ", five characters; the closing ">" goes below.
    String body = token.substr(5);
    if (body.starts_with(u"\r\n")) body.erase(0, 2);
    if (body.ends_with(u">")) body.pop_back();
    int32_t w = 0, h = 0;
    String source;
    bool hasSource = false;
    for (const TAttribute& attribute : Attributes(body)) {
      const String name = UpperCase(attribute.Name);
      if (name == u"WIDTH")
        w = std::clamp(StrToInt(attribute.Value), -kLargestImageSide, kLargestImageSide);
      else if (name == u"HEIGHT")
        h = std::clamp(StrToInt(attribute.Value), -kLargestImageSide, kLargestImageSide);
      else if (name == u"SRC")
        source = attribute.Value, hasSource = true;
    }
    std::unique_ptr<TGraphic> graphic;
    TMemoryStream stream;
    // The file extension, in upper case, decides which kind of graphic is made.
    if (hasSource && ChartMarkupGraphicHook()) graphic = ChartMarkupGraphicHook()(UpperCase(ExtractFileExt(source)));
    // The order matters: without a graphic nothing is loaded, and the load hook is tested before
    // it is called. It reports success with 0, but an empty stream still counts as a failure.
    if (!graphic || !ChartMarkupLoadHook() || ChartMarkupLoadHook()(source, stream) != 0 || stream.Size() == 0) {
      NotFoundBox(w, h);
      return;
    }
    try {
      // Loading reads from the current position, which filling the stream can leave at its end.
      stream.SetPosition(0);
      graphic->LoadFromStream(stream);
      // A side that was not given takes the image's own measure; the other is not scaled along
      // with it.
      if (w == 0) w = graphic->Width();
      if (h == 0) h = graphic->Height();
      if (FWriting) {
        if (graphic->Width() == w && graphic->Height() == h)
          FCanvas->Draw(FX, FY, graphic.get());
        else if (FX > 0 && FY > 0)
          FCanvas->StretchDraw(FCentre ? TRect{FX - w / 2, FY, FX + w / 2, FY + h} : TRect{FX, FY, FX + w, FY + h},
                               graphic.get());
      }
    } catch (const Exception&) {
      // Only errors from reading or drawing the image become the box; those raised earlier, such
      // as a WIDTH that is not a number, leave Run.
      NotFoundBox(w, h);
      return;
    }
    FX += w;
    // The pen stops 10 above the image's lower edge: a height of 50 moves it down 40.
    FY += h - 10;
    FLineHeight = h;
    FSize.cx = std::max(FSize.cx, w);
    FSize.cy = std::max(FSize.cy, h);
  }

  // Declared first, so it notes the depths before any tag is handled and is the last member
  // destroyed.
  TStackDepths FDepths;
  TZadCanvas* FCanvas;
  int32_t FLeft, FX, FY;
  // Height of the current line; 0 right after a line break.
  int32_t FLineHeight;
  bool FCentre = false;
  bool FWriting;
  TSize FSize{0, 0};
  bool FPushed = false;
  // Whether the latest tag saved a font, which is what "</>" asks.
  bool FLastTagPushed = false;
};

}  // namespace

// The stacks outlive every static object: the chart's module finalizer
// empties them at exit, after function-local statics made later are gone.
std::vector<String>& ChartMarkupFontStack() {
  static std::vector<String>& stack = *new std::vector<String>;
  return stack;
}

std::vector<String>& ChartMarkupTagStack() {
  static std::vector<String>& stack = *new std::vector<String>;
  return stack;
}

void ClearChartMarkupStacks() {
  // The vectors are emptied but remain usable, so later texts can push again.
  ChartMarkupFontStack().clear();
  ChartMarkupTagStack().clear();
}

TChartMarkupGraphicHook& ChartMarkupGraphicHook() {
  // Empty until the program assigns a function through the returned reference; Image then shows
  // its box instead of a picture.
  static TChartMarkupGraphicHook hook;
  return hook;
}

TChartMarkupLoadHook& ChartMarkupLoadHook() {
  static TChartMarkupLoadHook hook;
  return hook;
}

void ChartMarkupTextOut(TZadCanvas* Canvas, int32_t X, int32_t Y, const String& Text) {
  // The temporary lives to the end of this statement, so the stacks are trimmed right after the
  // drawing.
  TMarkupLayout(Canvas, X, Y, true).Run(Text);
}

void ChartMarkupTextExtent(TZadCanvas* Canvas, const String& Text, TSize& Size) {
  // Starting at 0, 0 makes the furthest pen position equal to the width. If Run throws, Size keeps
  // its old value.
  Size = TMarkupLayout(Canvas, 0, 0, false).Run(Text);
}
