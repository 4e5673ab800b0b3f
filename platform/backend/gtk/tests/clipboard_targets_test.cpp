// The clipboard's formats as other programs see them, apart from any display.
#include <gtest/gtest.h>

#include <string>

#include "platform/backend/gtk/clipboard_targets.h"

namespace {

// This is a view, not a copy: the string must outlive the span. A temporary lasts only to the end
// of the full expression.
std::span<const uint8_t> BytesOf(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// Reads the header back by hand: 10, 14 and 12 are the lengths of the labels, and each offset is a
// field of ten digits whose leading zeros stoul accepts.
TEST(ClipboardTargets, AWrappedFragmentComesBackAsItsDocument) {
  const std::string html = "<html><body><p>Weir 7</p></body></html>";
  std::vector<uint8_t> wrapped = WrappedFragmentOfHtml(html);
  std::string text(wrapped.begin(), wrapped.end());
  // Stops here if the header is missing, since the offsets read below would then come from the
  // wrong places.
  ASSERT_TRUE(text.starts_with("Version:0.9\r\nStartHTML:"));
  // The offsets point at the document and at the body's content.
  size_t start = std::stoul(text.substr(text.find("StartHTML:") + 10, 10));
  size_t fragment = std::stoul(text.substr(text.find("StartFragment:") + 14, 10));
  size_t fragmentEnd = std::stoul(text.substr(text.find("EndFragment:") + 12, 10));
  EXPECT_EQ(text.substr(start), html);
  EXPECT_EQ(text.substr(fragment, fragmentEnd - fragment), "<p>Weir 7</p>");
  EXPECT_EQ(HtmlOfWrappedFragment(wrapped), html);
}

// The body holds 8 characters but 11 bytes, as the umlaut takes two and the Chinese character
// three. Offsets counted in characters would cut the fragment short.
TEST(ClipboardTargets, NonLatinHtmlTravelsAsUtf8WithByteOffsets) {
  const std::string html = "<html><body>Fl\u00fcsse \u6cb3</body></html>";
  std::vector<uint8_t> wrapped = WrappedFragmentOfHtml(html);
  std::string text(wrapped.begin(), wrapped.end());
  size_t fragment = std::stoul(text.substr(text.find("StartFragment:") + 14, 10));
  size_t fragmentEnd = std::stoul(text.substr(text.find("EndFragment:") + 12, 10));
  EXPECT_EQ(text.substr(fragment, fragmentEnd - fragment), "Fl\u00fcsse \u6cb3");
  EXPECT_EQ(HtmlOfWrappedFragment(wrapped), html);
}

// Damage takes several forms: no header at all, offsets past the end of the data, an end (20)
// before its start (40), and empty input. In the case with -1, the header lines add up to 89 bytes
// and the fragment to 8, hence 89 and 97.
TEST(ClipboardTargets, DamagedOrMissingOffsetsGiveAllTheBytes) {
  struct Case {
    std::string Wrapped, Expected;
  } cases[] = {
      {"<b>no header</b>", "<b>no header</b>"},
      {"Version:0.9\r\nStartHTML:0000000999\r\nEndHTML:0000001999\r\n<b>x</b>",
       "Version:0.9\r\nStartHTML:0000000999\r\nEndHTML:0000001999\r\n<b>x</b>"},
      // Without the document's offsets, the fragment's.
      {"Version:0.9\r\nStartHTML:-1\r\nEndHTML:-1\r\nStartFragment:0000000089\r\nEndFragment:0000000097\r\n<i>y</i>",
       "<i>y</i>"},
      {"StartHTML:00000040\r\nEndHTML:00000020\r\n<u>z</u>", "StartHTML:00000040\r\nEndHTML:00000020\r\n<u>z</u>"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(HtmlOfWrappedFragment(BytesOf(c.Wrapped)), c.Expected) << c.Wrapped;
}

// The escape holds a signed 16-bit number followed by '?' for readers without Unicode: 0xE7 gives
// 231, and 0xFFFD is 65533 - 65536 = -3.
TEST(ClipboardTargets, RichTextGoesOutAsEightBitWithUnicodeEscapes) {
  EXPECT_EQ(EightBitRtf(u"{\\rtf1 Fa\u00E7ade \u20AC}"), "{\\rtf1 Fa\\u231?ade \\u8364?}");
  // Beyond 32767 the escape is negative; each half of a surrogate pair gets its own.
  EXPECT_EQ(EightBitRtf(u"\uFFFD"), "\\u-3?");
  // The pair is 0xD83D and 0xDC1F, or 55357 and 56351; less 65536 each, that makes -10179 and
  // -9185.
  EXPECT_EQ(EightBitRtf(u"\U0001F41F"), "\\u-10179?\\u-9185?");
}

TEST(ClipboardTargets, RichTextComesInAsZeroTerminatedUtf16) {
  // The explicit length of 14 keeps the zero and the tail in the input. The result has 10 units:
  // the 9 characters before the zero and one terminator, with the tail dropped.
  std::vector<uint8_t> layer = LayerRtfOfEightBit(BytesOf(std::string("{\\rtf1 \xE9}\0tail", 14)));
  ASSERT_EQ(layer.size() % 2, 0u);
  std::u16string text(reinterpret_cast<const char16_t*>(layer.data()), layer.size() / 2);
  EXPECT_EQ(text, std::u16string(u"{\\rtf1 \u00E9}\0", 10));
}

// A name must survive the round trip even when it holds a space, a percent sign or a slash, and
// the target itself must contain no space.
TEST(ClipboardTargets, PrivateTargetsCarryAnyFormatNameBothWays) {
  for (const String& name :
       {String(u"TRevUvarorEvur Cells"), String(u"Biff8"), String(u"Grid Column"), String(u"50% / \u00FC")}) {
    std::string target = PrivateTargetOfFormat(name);
    EXPECT_TRUE(target.starts_with("application/x-velmora-format-")) << target;
    EXPECT_EQ(target.find(' '), std::string::npos) << target;
    EXPECT_EQ(FormatOfPrivateTarget(target), name) << target;
  }
  EXPECT_EQ(PrivateTargetOfFormat(u"Grid Column"), "application/x-velmora-format-Grid%20Column");
  // A foreign target, a bare prefix, a cut-off escape and an escape that is not hexadecimal all
  // give an empty name.
  for (const char* other : {"text/plain", "application/x-velmora-format-", "application/x-velmora-format-a%2",
                            "application/x-velmora-format-%ZZ"})
    EXPECT_EQ(FormatOfPrivateTarget(other), String()) << other;
}

}  // namespace
