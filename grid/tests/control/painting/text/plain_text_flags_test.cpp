// The layout flags of a cell's plain text: single line (cut at the first
// line break) or multi-line, ellipsis, alignment.
#include <gtest/gtest.h>

#include "grid/control/painting/text/plain_text_flags.h"
#include "platform/graphics/draw_text.h"

namespace {

TEST(PlainTextFlagsTest, LayoutByLinesWrapAndEllipsis) {
  struct Case {
    const char16_t* text;
    TPlainTextLayout layout;
    const char16_t* shown;
    uint32_t flags;
  };
  constexpr uint32_t common = DT_EXPANDTABS | DT_NOPREFIX;
  const Case cases[] = {
      {u"pike", {}, u"pike", common | DT_SINGLELINE},
      // A line break in a single-line cell cuts the text.
      {u"pike\r\nperch", {}, u"pike", common | DT_SINGLELINE},
      {u"pike\r\nperch", {true}, u"pike\r\nperch", common | DT_EDITCONTROL | DT_WORDBREAK},
      {u"pike\r\nperch", {false, true}, u"pike\r\nperch", common | DT_EDITCONTROL | DT_WORDBREAK},
      {u"pike", {false, false, true}, u"pike", common | DT_SINGLELINE | DT_END_ELLIPSIS},
      {u"pike", {false, true, true}, u"pike", common | DT_EDITCONTROL | DT_WORDBREAK | DT_END_ELLIPSIS},
      {u"pike",
       {false, false, false, taRightJustify, vtaBottom},
       u"pike",
       common | DT_SINGLELINE | DT_RIGHT | DT_BOTTOM},
      {u"pike", {false, false, false, taCenter, vtaCenter}, u"pike", common | DT_SINGLELINE | DT_CENTER | DT_VCENTER},
  };
  for (const Case& c : cases) {
    String text = c.text;
    SCOPED_TRACE(c.flags);
    EXPECT_EQ(PlainTextFlags(text, c.layout), c.flags);
    EXPECT_EQ(text, String(c.shown));
  }
}

}  // namespace
