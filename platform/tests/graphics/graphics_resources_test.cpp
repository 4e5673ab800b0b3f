/*
 * Checks that resources are found by name and decoded by kind. The raw lookup yields a handle
 * whose reported size and bytes must agree, while the bitmap and icon loaders go from a name
 * straight to a decoded object. The tests need the fixtures VlmTestArrowUp, a bitmap, and
 * VlmTestPointer, a cursor, to be present in the program.
 */
#include <gtest/gtest.h>

#include "platform/graphics/graphics_resources.h"

namespace {

TEST(GraphicsResources, RawDataIsFoundByNameIgnoringCase) {
  HRSRC resource = FindResource(nullptr, u"vlmtestarrowup", u"RT_BITMAP");
  ASSERT_NE(resource, nullptr);
  EXPECT_EQ(FindResource(nullptr, u"VLMTESTARROWUP"), resource);
  std::span<const uint8_t> bytes = LoadResource(nullptr, resource);
  ASSERT_EQ(SizeofResource(nullptr, resource), bytes.size());
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(FindResource(nullptr, u"NoSuchResource"), nullptr);
  EXPECT_TRUE(LoadResource(nullptr, nullptr).empty());
}

TEST(GraphicsResources, BitmapsLoadByName) {
  HBITMAP bitmap = LoadBitmap(nullptr, u"VlmTestArrowUp");
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->Width(), 9);
  EXPECT_EQ(bitmap->Height(), 6);
  EXPECT_EQ(bitmap->Row(1)[4], 0xFF000000u);  // the arrow's tip
  EXPECT_EQ(bitmap->Row(0)[0], 0xFFC0C0C0u);
  DeleteObject(bitmap);
  // The name exists, but as a cursor, so the kind takes part in the lookup too.
  EXPECT_EQ(LoadBitmap(nullptr, u"VlmTestPointer"), nullptr);  // no bitmap
  TBitmap b;
  b.LoadFromResourceName(u"VLMTESTARROWUP");
  EXPECT_EQ(b.Canvas()->Pixels(4, 4), clBlack);
}

TEST(GraphicsResources, CursorsKeepTheirHotSpot) {
  auto cursor = LoadIconResource(u"VlmTestPointer");
  EXPECT_TRUE(cursor->IsCursor());
  EXPECT_EQ(cursor->Width(), 32);
  EXPECT_EQ(cursor->HotSpot(), (TPoint{1, 30}));
  // A missing name and a resource of the wrong kind raise different errors.
  EXPECT_THROW(LoadIconResource(u"Missing"), EResNotFound);
  EXPECT_THROW(LoadIconResource(u"VlmTestArrowUp"), EInvalidGraphic);
}

}  // namespace
