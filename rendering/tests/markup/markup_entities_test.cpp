/*
 * Checks that markup special characters, accented letters and a few symbols turn into named
 * entities and back. Encoding has to escape "&" as well, since otherwise text that already looks
 * like an entity would change when decoded. Decoding makes a single pass and leaves unknown names
 * alone.
 */
#include "rendering/markup/markup_entities.h"

#include <gtest/gtest.h>

namespace {

// The non-ASCII characters that have an entity; the round trip test expects 51 of them, so a
// change to this list must change that count too.
const String kEntityChars =
    u"\u00e9\u00e8\u00eb\u00ea\u00f3\u00f2\u00f6\u00f4\u00ed\u00ec\u00ef\u00ee\u00fa\u00f9\u00fc\u00fb\u00e1\u00e0"
    u"\u00e4\u00e2\u00c9\u00c8\u00cb\u00ca\u00d3\u00d2\u00d6\u00d4\u00cd\u00cc\u00cf\u00ce\u00da\u00d9\u00dc\u00db"
    u"\u00c1\u00c0\u00c4\u00c2\u00e7\u00c7\u00f8\u00d8\u00e5\u00c5\u00a9\u00ae\u20ac\u00ab\u00bb";

TEST(MarkupEntities, EncodeAndDecode) {
  struct Case {
    String Text, Encoded;
  } cases[] = {
      {u"a < b & \"c\" > d", u"a &lt; b &amp; &quot;c&quot; &gt; d"},
      {u"caf\u00e9 \u00a9 \u20ac", u"caf&eacute; &copy; &euro;"},
      {u"*amp;", u"*amp;"},  // no longer turned into an ampersand
      {u"&amp;", u"&amp;amp;"},
      {u"&eacute;", u"&amp;eacute;"},
      {u"\u00c5ngstr\u00f6m", u"&Aring;ngstr&ouml;m"},
      {u"", u""},
  };
  // Each row is tested in both directions, so the two columns must be exact inverses of each
  // other.
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeMarkupEntities(c.Text), c.Encoded) << testing::PrintToString(c.Text);
    EXPECT_EQ(DecodeMarkupEntities(c.Encoded), c.Text) << testing::PrintToString(c.Encoded);
  }
}

TEST(MarkupEntities, DecodingIsOnePass) {
  // "&amp;lt;" becomes "&lt;" and stops there; a second pass would turn it into "<". Entity names
  // are case-sensitive, so &EACUTE; stays, as does &nbsp;, which is not decoded.
  EXPECT_EQ(DecodeMarkupEntities(u"&amp;lt; &lt;&gt; &quot;x&quot; &nbsp; & &EACUTE;"),
            u"&lt; <> \"x\" &nbsp; & &EACUTE;");
  EXPECT_EQ(DecodeMarkupEntities(u"&laquo;&raquo;&reg;"), u"\u00ab\u00bb\u00ae");
}

TEST(MarkupEntities, EveryEntityCharacterRoundTrips) {
  const String text = kEntityChars + u" plain <>&\" *amp; &amp;";
  const String encoded = EncodeMarkupEntities(text);
  EXPECT_EQ(DecodeMarkupEntities(encoded), text);
  // A character missing from the encoder would still survive the round trip unchanged, so its
  // absence from the encoded text is checked separately.
  for (char16_t c : kEntityChars) EXPECT_EQ(encoded.find(c), String::npos) << int(c);
  EXPECT_EQ(kEntityChars.size(), 51u);
}

}  // namespace
