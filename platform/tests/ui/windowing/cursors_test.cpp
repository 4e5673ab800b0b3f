/*
 * Loads the program's cursors and glyph bitmaps from its resources and checks their size, hot spot
 * and pixels. Cursors are fetched by number or name, and a failed load gives 0. The last test
 * follows a cursor number through the screen's registration to the cursor shown over a control.
 */
#include <gtest/gtest.h>

#include "platform/graphics/graphics_resources.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/cursors.h"
#include "platform/ui/windowing/input.h"

namespace {

struct TCursorCase {
  intptr_t Id;
  TPoint HotSpot;
};

// The panning cursors have their hot spot in the middle, the arrows at the tip.
const TCursorCase kProgramCursors[] = {
    {8000, {16, 16}}, {8001, {16, 16}}, {8002, {16, 16}}, {8003, {16, 16}}, {8004, {16, 16}},
    {8005, {16, 16}}, {8006, {16, 16}}, {8007, {16, 16}}, {8008, {16, 16}}, {8009, {10, 2}},
    {8010, {25, 16}}, {8011, {16, 25}}, {8012, {16, 16}}, {8014, {16, 16}},
};

// Runs once for each table entry, so a bad cursor fails under its own number.
class ProgramCursorTest : public testing::TestWithParam<TCursorCase> {};

TEST_P(ProgramCursorTest, LoadsByNumberWithItsHotSpotAndAPicture) {
  HCURSOR cursor = LoadCursor(nullptr, GetParam().Id);
  ASSERT_NE(cursor, 0);
  // Loading the same number again must give the same handle, which the screen test at the end
  // relies on when it compares handles.
  EXPECT_EQ(LoadCursor(nullptr, GetParam().Id), cursor);
  const IconImage* image = CursorImage(cursor);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->Image.Width, 32);
  EXPECT_EQ(image->HotSpot, GetParam().HotSpot);
  // The top byte of a pixel is its alpha. Opaque counts only fully solid pixels, while a corner
  // counts with any alpha at all, so the picture needs content and clear corners.
  int32_t opaque = 0, corners = 0;
  for (int32_t y = 0; y < 32; ++y)
    for (int32_t x = 0; x < 32; ++x) opaque += (image->Image.Pixels[static_cast<size_t>(y * 32 + x)] >> 24) == 0xFF;
  for (TPoint p : {TPoint{0, 0}, TPoint{31, 0}, TPoint{0, 31}, TPoint{31, 31}})
    corners += (image->Image.Pixels[static_cast<size_t>(p.y * 32 + p.x)] >> 24) != 0;
  EXPECT_GT(opaque, 20);
  EXPECT_EQ(corners, 0);
}

INSTANTIATE_TEST_SUITE_P(Resources, ProgramCursorTest, testing::ValuesIn(kProgramCursors),
                         [](const testing::TestParamInfo<TCursorCase>& info) { return std::to_string(info.param.Id); });

TEST(CursorTest, StandardCursorsAreTheirIdsAndMissingOnesAreNone) {
  EXPECT_EQ(LoadCursor(nullptr, IDC_SIZEWE), HCURSOR(IDC_SIZEWE));
  // A standard cursor is represented by its id alone and carries no picture, unlike the program's
  // own cursors.
  EXPECT_EQ(CursorImage(IDC_SIZEWE), nullptr);
  // This number is also left out of the table above: a gap in the numbering gives no cursor
  // instead of a substitute.
  EXPECT_EQ(LoadCursor(nullptr, 8013), 0);
  EXPECT_EQ(LoadCursor(nullptr, u"NoSuchCursor"), 0);
  // A bitmap resource is no cursor.
  EXPECT_EQ(LoadCursor(nullptr, u"DSGCLOSE"), 0);
  EXPECT_NE(LoadCursor(nullptr, u"zad_cursor_hand"), 0);
}

TEST(CursorTest, ButtonAndPanGlyphsLoadByName) {
  struct {
    const char16_t* Name;
    int32_t Size;
  } glyphs[] = {{u"DSGCLOSE", 14},  {u"DSGCLOSEH", 14}, {u"DSGCLOSED", 14}, {u"DSGARDOWN", 16},
                {u"DSGARDOWND", 16}, {u"DSGARUP", 16},   {u"DSGARUPD", 16},  {u"DSGHI", 16},
                {u"DSGHID", 16},     {u"INTLI1", 32},    {u"INTLI2", 32},    {u"INTLI3", 32}};
  for (const auto& glyph : glyphs) {
    // A fresh bitmap for each glyph, so no size or pixel is carried over from the one before.
    TBitmap bitmap;
    bitmap.LoadFromResourceName(glyph.Name);
    EXPECT_EQ(bitmap.Width(), glyph.Size) << StringToUtf8(glyph.Name);
    EXPECT_EQ(bitmap.Height(), glyph.Size);
    // The top-left pixel is the colour drawn transparently; the glyph differs from it.
    TColor key = bitmap.Canvas()->Pixels(0, 0);
    EXPECT_EQ(key, TColor(0xFF00FF));
    // The centre pixel stands for the glyph, for example (7, 7) at size 14. If it had the key
    // colour, the middle would be transparent.
    EXPECT_NE(bitmap.Canvas()->Pixels(glyph.Size / 2, glyph.Size / 2), key) << StringToUtf8(glyph.Name);
  }
}

TEST_F(ControlTest, AProgramCursorRegisteredWithTheScreenShowsOverItsControl) {
  HCURSOR link = LoadCursor(nullptr, 8009);
  // The control stores only a number; the screen maps it to a handle, so the cursor must be
  // registered before it can show.
  Screen()->SetCursors(8009, link);
  auto* target = Add<TLoggingControl>(TRect{10, 10, 90, 50}, "t");
  target->SetCursor(8009);
  ShowForm();
  Driver.MouseMove(At(target));
  Driver.RunUntilIdle();
  EXPECT_EQ(GetCursor(), link);
  // The screen's cursor takes precedence over the control's: the mouse is still over the target,
  // but its link cursor no longer shows.
  Screen()->SetCursor(8012);
  EXPECT_EQ(GetCursor(), HCURSOR(IDC_ARROW));  // not registered: the arrow
  Screen()->SetCursors(8012, LoadCursor(nullptr, 8012));
  // Going back to crDefault makes the next assignment a real change, so 8012 is looked up again
  // with its registration in place.
  Screen()->SetCursor(crDefault);
  Screen()->SetCursor(8012);
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, 8012));
  Screen()->SetCursor(crDefault);
}

}  // namespace
