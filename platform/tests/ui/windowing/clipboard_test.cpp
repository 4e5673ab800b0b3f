/*
 * Puts memory blocks on the clipboard and reads them back, checking the open and close rules, text
 * conversion, format order and the handling of bad blocks. Data is set while the clipboard is
 * open; a block that was accepted belongs to the clipboard, so the tests do not free it.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/backend/offscreen/test_driver.h"
#include "platform/ui/windowing/clipboard.h"

namespace {

// A moveable block has no fixed address, so it is locked for the copy and unlocked before it is
// handed on.
HGLOBAL Block(const void* data, size_t size) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, size);
  std::memcpy(GlobalLock(h), data, size);
  GlobalUnlock(h);
  return h;
}

class Clipboard : public ::testing::Test {
 protected:
  // Clipboard content can outlast a test, so each one starts by emptying it, which needs it open.
  void SetUp() override {
    OpenClipboard(nullptr);
    EmptyClipboard();
    CloseClipboard();
  }
  TTestDriver Driver;
};

}  // namespace

TEST_F(Clipboard, NeedsToBeOpenAndOpensOnce) {
  HGLOBAL h = Block("x", 2);
  EXPECT_EQ(SetClipboardData(CF_TEXT, h), nullptr);
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_FALSE(OpenClipboard(nullptr));
  EXPECT_EQ(SetClipboardData(CF_TEXT, reinterpret_cast<HANDLE>(0x42)), nullptr);
  // The refused call above left the block with the caller, so the same handle can be offered
  // again.
  EXPECT_EQ(SetClipboardData(CF_TEXT, h), h);
  EXPECT_TRUE(CloseClipboard());
  EXPECT_FALSE(CloseClipboard());
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
}

TEST_F(Clipboard, TextFormsAreMadeFromEachOther) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  String text = u"Wehr \u00e4";
  // The size is in bytes: two per UTF-16 unit, terminator included.
  SetClipboardData(CF_UNICODETEXT, Block(text.c_str(), (text.size() + 1) * 2));
  CloseClipboard();
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  ASSERT_TRUE(OpenClipboard(nullptr));
  HANDLE ansi = GetClipboardData(CF_TEXT);
  ASSERT_NE(ansi, nullptr);
  // Six characters and the terminator, one byte each; U+00E4 becomes the single byte 0xE4.
  EXPECT_EQ(GlobalSize(ansi), 7u);
  EXPECT_STREQ(static_cast<const char*>(GlobalLock(ansi)), "Wehr \xe4");
  GlobalUnlock(ansi);
  CloseClipboard();
}

TEST_F(Clipboard, RegisteredFormatsKeepTheirBytesAndOrder) {
  UINT cells = RegisterClipboardFormat(u"TRevUvarorEvur Cells");
  EXPECT_EQ(RegisterClipboardFormat(u"TRevUvarorEvur Cells"), cells);
  EXPECT_GE(cells, 0xC000u);
  EXPECT_EQ(GetClipboardFormatName(cells), u"TRevUvarorEvur Cells");
  // The embedded zeros would cut the data short if it were handled as a string.
  const uint8_t bytes[] = {3, 0, 0, 0, 0, 0, 0, 0, 'a', 'b', 'c'};
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  SetClipboardData(cells, Block(bytes, sizeof bytes));
  SetClipboardData(CF_TEXT, Block("abc", 4));
  // Enumeration starts at 0 and passes the previous format each time; formats come in the order
  // they were set, and 0 ends the list.
  EXPECT_EQ(EnumClipboardFormats(0), cells);
  EXPECT_EQ(EnumClipboardFormats(cells), static_cast<UINT>(CF_TEXT));
  EXPECT_EQ(EnumClipboardFormats(CF_TEXT), 0u);
  HANDLE h = GetClipboardData(cells);
  ASSERT_EQ(GlobalSize(h), sizeof bytes);
  EXPECT_EQ(std::memcmp(GlobalLock(h), bytes, sizeof bytes), 0);
  EXPECT_EQ(GetClipboardData(CF_DIB), nullptr);
  EmptyClipboard();
  EXPECT_EQ(CountClipboardFormats(), 0);
  CloseClipboard();
}

TEST_F(Clipboard, GlobalBlocksRefuseHugeSizesAndStaleHandles) {
  EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, kMaxGlobalBlock + 1), nullptr);
  HGLOBAL h = GlobalAlloc(GHND, 16);
  EXPECT_EQ(GlobalSize(h), 16u);
  EXPECT_EQ(GlobalFree(h), nullptr);
  EXPECT_EQ(GlobalLock(h), nullptr);
  // GlobalFree returns null on success and the handle itself on failure, here because the block is
  // already freed.
  EXPECT_EQ(GlobalFree(h), h);
}
