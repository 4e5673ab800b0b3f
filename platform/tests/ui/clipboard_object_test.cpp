/*
 * Checks the clipboard object with text and with a registered format, while an offscreen test
 * driver lives for the length of each test.
 */
#include <gtest/gtest.h>

#include "platform/backend/offscreen/test_driver.h"
#include "platform/ui/clipboard_object.h"

TEST(ClipboardObjectTest, TextGoesInAndComesOutAsBothTextFormats) {
  TTestDriver driver;
  Clipboard()->SetAsText(u"Fisch \u00e4");
  EXPECT_EQ(Clipboard()->AsText(), u"Fisch \u00e4");
  EXPECT_TRUE(Clipboard()->HasFormat(CF_UNICODETEXT));
  EXPECT_TRUE(Clipboard()->HasFormat(CF_TEXT));
  Clipboard()->Clear();
  EXPECT_FALSE(Clipboard()->HasFormat(CF_UNICODETEXT));
  EXPECT_EQ(Clipboard()->AsText(), u"");
}

TEST(ClipboardObjectTest, FormatsSetInsideOneOpenStayTogether) {
  TTestDriver driver;
  UINT biff = RegisterClipboardFormat(u"Biff8");
  const uint8_t bytes[] = {1, 2, 3};
  // Open groups the writes up to Close, so the text joins the three bytes instead of replacing
  // them.
  Clipboard()->Open();
  Clipboard()->SetBuffer(biff, bytes, sizeof bytes);
  Clipboard()->SetAsText(u"x");
  Clipboard()->Close();
  EXPECT_TRUE(Clipboard()->HasFormat(biff)) << "the second format did not empty the clipboard";
  // Bytes plus text give 2: the text counts once, though HasFormat answers for CF_TEXT as well as
  // CF_UNICODETEXT.
  EXPECT_EQ(Clipboard()->FormatCount(), 2);
  EXPECT_EQ(Clipboard()->Formats(0), biff);
  EXPECT_THROW(Clipboard()->Formats(5), EListError);
  HANDLE data = Clipboard()->GetAsHandle(biff);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(GlobalSize(data), sizeof bytes);
  Clipboard()->SetAsText(u"y");
  EXPECT_FALSE(Clipboard()->HasFormat(biff)) << "a new Set outside Open replaces everything";
  Clipboard()->Clear();
}
