#include "rendering/text/line_breaks.h"

#include <gtest/gtest.h>

namespace {

TEST(CellBreaks, EncodeAndDecode) {
  const String twoLines = u"first\r\nsecond";
  const String encoded = EncodeCellBreaks(twoLines);
  // CR becomes #9 and LF becomes #8, so a CR LF pair keeps its length and can be restored
  // character by character.
  EXPECT_EQ(encoded, String(u"first\x09\x08second"));
  EXPECT_EQ(DecodeCellBreaks(encoded, true), twoLines);
  // With false the decoder returns only the first line, cut before the encoded break.
  EXPECT_EQ(DecodeCellBreaks(encoded, false), u"first");

  const String withZero = String(u"a\r\nb") + char16_t(0) + u"c";
  // A zero character is encoded as #1. The literals are split because a hex escape takes in every
  // hex digit that follows, so an unsplit "\x08b" would be one character.
  EXPECT_EQ(EncodeCellBreaks(withZero), String(u"a\x09\x08"
                                               u"b\x01"
                                               u"c"));
  EXPECT_EQ(DecodeCellBreaks(EncodeCellBreaks(withZero), true), withZero);

  // A lone CR is encoded, but without an LF there is no #8 to start decoding.
  EXPECT_EQ(EncodeCellBreaks(u"a\rb"), String(u"a\x09"
                                              u"b"));
  EXPECT_EQ(DecodeCellBreaks(EncodeCellBreaks(u"a\rb"), true), String(u"a\x09"
                                                                      u"b"));
  // Texts without a CR (or without #8) pass unchanged.
  EXPECT_EQ(EncodeCellBreaks(u"a\nb"), u"a\nb");
  EXPECT_EQ(DecodeCellBreaks(u"a\rb", false), u"a\rb");
}

TEST(CellBreaks, SplitFirstLine) {
  // The cut is made at the first CR, and an LF directly after it goes too. An LF in front of the
  // CR stays with the line, so "a\n\rb" gives "a\n" and "b".
  struct Case {
    String Text;
    bool KeepRest;
    String Line, Rest;
  } cases[] = {
      {u"a\r\nb\r\nc", true, u"a", u"b\r\nc"},
      {u"a\r\nb", false, u"a", u""},
      {u"a\rb", true, u"a", u"b"},
      {u"a\n\rb", true, u"a\n", u"b"},
      {u"abc", true, u"abc", u""},
      {u"", true, u"", u""},
      {u"\r\n", true, u"", u""},
  };
  for (const auto& c : cases) {
    // The old content shows that the line is overwritten even when the text is empty.
    String text = c.Text, line = u"old";
    SplitFirstLine(text, c.KeepRest, line);
    EXPECT_EQ(line, c.Line) << testing::PrintToString(c.Text);
    EXPECT_EQ(text, c.Rest) << testing::PrintToString(c.Text);
  }
}

TEST(LineCodecs, TextRules) {
  // With true the result is the number of CRs plus one, here two and one; with false it is 1
  // whatever the text holds.
  EXPECT_EQ(LineCountOf(u"a\r\nb\rc", true), 3);
  EXPECT_EQ(LineCountOf(u"a\r\nb\rc", false), 1);
  EXPECT_EQ(LineCountOf(u"", true), 1);
  EXPECT_EQ(CrToBrTags(u"a\r\nb"), u"a<br>\nb");
  EXPECT_EQ(CrToBrTags(u"a\nb"), u"a\nb");
  // The CR becomes a backslash and an n, and LFs are dropped, so the lone LF before "c" leaves no
  // trace.
  EXPECT_EQ(EscapeNewlines(u"a\r\nb\nc"), u"a\\nbc");
  // A double backslash is no escape of its own: the first is kept, and the second joins with the n
  // to give a CR.
  EXPECT_EQ(UnescapeNewlines(u"a\\nb\\\\n"), u"a\rb\\\r");
  EXPECT_EQ(StripCarriageReturns(u"a\r\nb\r"), u"a\nb");
  EXPECT_EQ(CarriageReturnsToLineFeeds(u"a\r\nb"), u"a\n\nb");
  const struct {
    String Text, CrLf, CrBeforeLf;
  } breaks[] = {
      {u"a\nb", u"a\r\nb", u"a\r\nb"},
      {u"a\r\nb", u"a\r\nb", u"a\r\nb"},
      {u"a\rb", u"a\r\nb", u"a\rb"},
      {u"\n\n", u"\r\n\r\n", u"\r\n\r\n"},
      {u"a\n\rb\r", u"a\r\n\r\nb\r\n", u"a\r\n\rb\r"},
      {u"", u"", u""},
  };
  for (const auto& c : breaks) {
    // The first function also completes a lone CR to a pair, while the second only puts a CR
    // before an LF that lacks one.
    EXPECT_EQ(CrLfLineBreaks(c.Text), c.CrLf);
    EXPECT_EQ(CarriageReturnBeforeLineFeeds(c.Text), c.CrBeforeLf);
  }
}

TEST(LineCodecs, InPlaceRules) {
  // DropCarriageReturns removes a CR only in front of an LF. A text that is just "^" stands for an
  // empty one, but "^^" is ordinary text.
  struct Case {
    void (*Codec)(String&);
    String Text, Result;
  } cases[] = {
      {QuoteMultilineField, u"", u"\"\""},
      {QuoteMultilineField, u"a\r\nb\rc",
       u"\"a\x0b"
       u"b\rc\""},
      {RestoreVtLineBreaks,
       u"a\x0b"
       u"b",
       u"a\r\nb"},
      {DropCarriageReturns, u"a\r\nb\rc\r", u"a\nb\rc\r"},
      {LineBreaksToTilde, u"a\r\nb", u"a~b"},
      {TildeToLineBreaks, u"a~b", u"a\r\nb"},
      {TildeToLineBreaks, u"^", u""},
      {TildeToLineBreaks, u"^^", u"^^"},
  };
  for (const auto& c : cases) {
    String text = c.Text;
    c.Codec(text);
    EXPECT_EQ(text, c.Result) << testing::PrintToString(c.Text);
  }
}

TEST(LineCodecs, RoundTrips) {
  for (const String text : {u"", u"one", u"a\r\nb\r\n", u"\r\n\r\nx"}) {
    String field = text;
    QuoteMultilineField(field);
    // Quoting adds one quote on each side even to an empty text, so the size is at least 2 and the
    // subtraction cannot wrap.
    field = field.substr(1, field.size() - 2);
    RestoreVtLineBreaks(field);
    EXPECT_EQ(field, text);
    String tilde = text;
    LineBreaksToTilde(tilde);
    TildeToLineBreaks(tilde);
    EXPECT_EQ(tilde, text);
    // Unescaping gives back CRs without LFs, so this pair cannot be compared with the original
    // text.
    EXPECT_EQ(UnescapeNewlines(EscapeNewlines(text)).find(u'\n'), String::npos);
  }
}

}  // namespace
