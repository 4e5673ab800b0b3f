/*
 * Checks the text that WrapClipboardHtmlFragment builds around a fragment: a header of named
 * eight-digit offsets followed by an HTML page holding the fragment. The tests read the offsets
 * back out of the header and cut the text at those places, so a header that disagrees with the
 * page fails. Offsets count bytes of the UTF-8 result, not characters of the input.
 */
#include "rendering/text/clipboard_html.h"

#include <gtest/gtest.h>

#include <string>

namespace {

size_t OffsetOf(const std::string& wrapped, const std::string& name) {
  const size_t at = wrapped.find(name);
  EXPECT_NE(at, std::string::npos) << name;
  // The number is eight digits padded with zeros; stoul reads base ten by default, so the padding
  // is not taken for an octal prefix.
  return std::stoul(wrapped.substr(at + name.size(), 8));
}

TEST(ClipboardHtml, HeaderOffsetsPointIntoTheUtf8Text) {
  const std::string wrapped = WrapClipboardHtmlFragment(u"<b>x</b>");
  EXPECT_TRUE(wrapped.starts_with("Version:1.0\r\nStartHTML:00000097\r\nEndHTML:"));
  // The header is 97 bytes long, so StartHTML points at the first byte after it.
  EXPECT_EQ(wrapped.substr(97, 9), "<!DOCTYPE");
  EXPECT_EQ(wrapped.substr(OffsetOf(wrapped, "StartFragment:"), 8), "<b>x</b>");
  EXPECT_EQ(OffsetOf(wrapped, "EndHTML:"), wrapped.size());
  EXPECT_NE(wrapped.find("charset=utf-8"), std::string::npos);
}

TEST(ClipboardHtml, OffsetsOfAFiveCharacterFragment) {
  const std::string wrapped = WrapClipboardHtmlFragment(u"Weirs");
  // The three numbers hang together: 269 plus 5 letters gives 274, and the 32 bytes of the closing
  // comment and the two end tags give 306.
  EXPECT_NE(wrapped.find("StartFragment:00000269\r\n"), std::string::npos);
  EXPECT_NE(wrapped.find("EndFragment:00000274\r\n"), std::string::npos);
  EXPECT_NE(wrapped.find("EndHTML:00000306\r\n"), std::string::npos);
  EXPECT_TRUE(wrapped.ends_with("Weirs<!--EndFragment--></body></html>"));
}

TEST(ClipboardHtml, NonLatinTextKeepsItsCharactersAndByteOffsets) {
  const String fragment = u"Fl\u00fcsse \u20ac \u6cb3";  // 10 characters, 15 bytes in UTF-8
  const std::string wrapped = WrapClipboardHtmlFragment(fragment);
  const size_t start = OffsetOf(wrapped, "StartFragment:"), end = OffsetOf(wrapped, "EndFragment:");
  EXPECT_EQ(end - start, 15u);
  EXPECT_EQ(Utf8ToString(wrapped.substr(start, end - start)), fragment);
  EXPECT_EQ(OffsetOf(wrapped, "EndHTML:"), wrapped.size());
}

}  // namespace

namespace {

// A fragment holding a lone half of a surrogate pair is still wrapped whole:
// the offsets count the bytes actually written.
TEST(ClipboardHtml, ADamagedFragmentKeepsItsOffsetsRight) {
  const String fragment = u"a\xD800z";
  const std::string wrapped = WrapClipboardHtmlFragment(fragment);
  const size_t start = OffsetOf(wrapped, "StartFragment:"), end = OffsetOf(wrapped, "EndFragment:");
  ASSERT_LE(end, wrapped.size());
  // What the lone surrogate turns into is left open; the test looks only at the letters on both
  // sides of it and at the markup that follows.
  EXPECT_EQ(wrapped.substr(start, 1), "a");
  EXPECT_EQ(wrapped.substr(end - 1, 1), "z");
  EXPECT_EQ(wrapped.substr(end, 4), "<!--");
  EXPECT_EQ(OffsetOf(wrapped, "EndHTML:"), wrapped.size());
}

}  // namespace
