/*
 * Checks that RTF source becomes the expected text runs and that written RTF reads back the same.
 * Reader cases are table rows: the source goes through ReadRichText, and Describe flattens the
 * runs into one string to compare. The writer tests build a TRichText run by run, then either read
 * the output back and compare both descriptions or look for exact fragments in it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/richedit/rtf_reader.h"
#include "platform/ui/richedit/rtf_writer.h"

namespace {

// One run as text: the characters, then the format's marks.
std::string Describe(const TRichText& text) {
  std::string out;
  for (const TRichRun& run : text.Runs()) {
    const TRichCharFormat& f = *run.Format;
    out += "[" + StringToUtf8(text.Text().substr(run.Start, run.Length)) + "|" + StringToUtf8(f.FaceName) + " " +
           std::to_string(f.HalfPoints);
    if (f.Bold) out += " b";
    if (f.Italic) out += " i";
    if (f.Underline) out += " ul";
    if (f.StrikeOut) out += " s";
    // Colours print as stored, with red in the low byte, so \red255 shows as #0000ff. The default
    // colour prints nothing, which is why \cf0 leaves no mark.
    if (f.Color != clDefault) {
      char hex[16];
      snprintf(hex, sizeof hex, " #%06x", static_cast<unsigned>(f.Color));
      out += hex;
    }
    if (f.Offset) out += " off" + std::to_string(f.Offset);
    out += "]";
  }
  return out;
}

struct TRtfCase {
  const char* Name;
  const char* Rtf;
  const char* Runs;
};

// Leaves its outer group open, so a row that relies on it must bring the closing brace. The first
// colour entry is empty, which makes \cf1 red and \cf2 blue.
const char kHeader[] = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
                       "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}";

const TRtfCase kCases[] = {
    {"plain", "{\\rtf1 Hello}", "[Hello|Arial 24]"},
    {"styles_toggle",
     "{\\rtf1 a\\b b\\b0 c\\i i\\i0\\ul u\\ulnone\\strike s\\strike0 e}",
     "[a|Arial 24][b|Arial 24 b][c|Arial 24][i|Arial 24 i][u|Arial 24 ul][s|Arial 24 s][e|Arial 24]"},
    {"groups_restore", "{\\rtf1 a{\\b\\fs40 b}c}", "[a|Arial 24][b|Arial 40 b][c|Arial 24]"},
    {"font_and_colour_tables", "F\\f1\\fs20\\cf1 red\\cf2 blue\\cf0 auto}",
     "[F|Arial 24][red|Times New Roman 20 #0000ff][blue|Times New Roman 20 #ff0000][auto|Times New Roman 20]"},
    {"paragraphs_lines_tabs", "{\\rtf1 a\\par b\\line c\\tab d}", "[a\r\nb\r\nc\td|Arial 24]"},
    {"hex_escapes_are_windows_1252", "{\\rtf1 \\'e4\\'80\\'41}", "[\xC3\xA4\xE2\x82\xAC" "A|Arial 24]"},
    {"escaped_symbols", "{\\rtf1 \\\\\\{\\}}", "[\\{}|Arial 24]"},
    {"unicode_with_fallback", "{\\rtf1 \\u8364?x\\u-3999\\'3fy}", "[\xE2\x82\xAC" "x\xEF\x81\xA1y|Arial 24]"},
    {"unicode_with_two_fallbacks", "{\\rtf1\\uc2 \\u21512ab c}", "[\xE5\x90\x88 c|Arial 24]"},
    {"unicode_without_fallback", "{\\rtf1\\uc0 \\u21512 ab}", "[\xE5\x90\x88" "ab|Arial 24]"},
    {"ignorable_destination", "{\\rtf1 a{\\*\\unknown b{c}}d}", "[ad|Arial 24]"},
    {"skipped_destinations", "{\\rtf1{\\info{\\title T}}{\\stylesheet{\\s0 Normal;}}x}", "[x|Arial 24]"},
    {"plain_resets", "{\\rtf1\\b\\i\\fs30 a\\plain b}", "[a|Arial 30 b i][b|Arial 24]"},
    {"sub_and_superscript", "{\\rtf1 a\\up4 b\\dn4 c\\up0 d}", "[a|Arial 24][b|Arial 24 off40][c|Arial 24 off-40][d|Arial 24]"},
    {"line_breaks_in_source_ignored", "{\\rtf1 a\r\nb\\\r\nc}", "[ab\r\nc|Arial 24]"},
    {"unclosed_group_keeps_text", "{\\rtf1 abc{\\b de", "[abc|Arial 24][de|Arial 24 b]"},
    {"text_after_document_ignored", "{\\rtf1 a}b{c}", "[a|Arial 24]"},
    {"truncated_hex_escape", "{\\rtf1 a\\'4", "[a|Arial 24]"},
    {"unknown_font_keeps_face", "{\\rtf1{\\fonttbl{\\f0 Courier New;}}\\f7 x}", "[x|Courier New 24]"},
};

class RtfReaderTest : public testing::TestWithParam<TRtfCase> {};

TEST_P(RtfReaderTest, ReadsRuns) {
  std::string rtf = GetParam().Rtf;
  // Rows without an opening brace need the font and colour tables.
  if (rtf.rfind("{", 0) != 0) rtf = kHeader + rtf;
  EXPECT_EQ(Describe(ReadRichText(rtf)), GetParam().Runs);
}

INSTANTIATE_TEST_SUITE_P(Subset, RtfReaderTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TRtfCase>& info) { return info.param.Name; });

TEST(RtfReaderTest, DefaultFaceComesFromTheCaller) {
  TRichCharFormat defaults;
  defaults.FaceName = u"Tahoma";
  EXPECT_EQ(Describe(ReadRichText("{\\rtf1 x}", defaults)), "[x|Tahoma 24]");
}

TEST(RtfReaderTest, RecognisesRichText) {
  EXPECT_TRUE(IsRichText("{\\rtf1\\ansi x}"));
  EXPECT_FALSE(IsRichText("plain {\\rtf1}"));
  EXPECT_FALSE(IsRichText("{\\rt"));
}

TEST(RtfReaderTest, DeepNestingIsReadWithoutHoldingAStatePerGroup) {
  // The bold is set in the innermost group, so c comes out plain only if every closing brace is
  // matched to its opening one.
  std::string rtf = "{\\rtf1 a" + std::string(100000, '{') + "\\b b" + std::string(100000, '}') + "c}";
  EXPECT_EQ(Describe(ReadRichText(rtf)), "[a|Arial 24][b|Arial 24 b][c|Arial 24]");
}

TEST(RtfWriterTest, WritesWhatTheReaderReadsBack) {
  TRichText text;
  TRichCharFormat f;
  text.Append(u"plain {x} \\ ", f);
  f.Bold = true;
  f.FaceName = u"Courier New";
  f.HalfPoints = 18;
  text.Append(u"bold\r\n\u00e4\u20ac\u4e00\U0001F600", f);
  // The format carries over from the run before: this one is still Courier New at 18 half-points.
  f.Bold = false;
  f.Italic = f.Underline = f.StrikeOut = true;
  f.Color = clRed;
  f.Offset = -40;
  text.Append(u"\tall", f);
  TRichText back = ReadRichText(WriteRichText(text));
  EXPECT_EQ(Describe(back), Describe(text));
}

TEST(RtfWriterTest, EscapesAndTables) {
  TRichText text;
  TRichCharFormat f;
  f.Color = clBlue;
  text.Append(u"a{\u00e4\u4e00\r\nb", f);
  AnsiString rtf = WriteRichText(text);
  EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi", 0), 0u);
  EXPECT_NE(rtf.find("{\\fonttbl{\\f0\\fnil Arial;}}"), std::string::npos);
  EXPECT_NE(rtf.find("{\\colortbl ;\\red0\\green0\\blue255;}"), std::string::npos);
  // The ä exists in Windows-1252 and becomes a hex escape; U+4E00 does not, so it is written in
  // decimal, 19968, with a question mark as its fallback.
  EXPECT_NE(rtf.find("\\cf1 a\\{\\'e4\\u19968?\\par\nb}"), std::string::npos) << rtf;
}

}  // namespace
