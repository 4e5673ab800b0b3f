// The chart picture's filters: the filtered copy, the filter list and its
// "FilterItems" form stream.
#include "chart/settings/zad_picture.h"

#include <gtest/gtest.h>

#include "chart/tests/filters/test_filters.h"
#include "chart/tests/settings/stream_record.h"
#include "platform/graphics/ico_codec.h"
#include "platform/graphics/icon.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/streaming/reader.h"

namespace {

std::unique_ptr<TBitmap> Solid(int32_t w, int32_t h, TColor colour) {
  auto bitmap = std::make_unique<TBitmap>(w, h);
  bitmap->Canvas()->Brush()->SetColor(colour);
  bitmap->Canvas()->FillRect({0, 0, w, h});
  return bitmap;
}

class ZadPicture : public ::testing::Test {
 protected:
  void SetUp() override { RegisterTestFilters(); }
};

TEST_F(ZadPicture, FilteredIsTheGraphicWithoutFiltersAndACopyWithDisabledOnes) {
  TZadPicture picture;
  EXPECT_EQ(picture.Filtered(), nullptr);
  picture.SetGraphic(Solid(4, 3, clRed).get());
  EXPECT_EQ(picture.Filtered(), picture.Graphic());
  EXPECT_FALSE(picture.HasFilters());

  picture.Filters()->Add(ClassOf<TInvertTestFilter>())->SetEnabled(false);
  TGraphic* filtered = picture.Filtered();
  ASSERT_NE(filtered, picture.Graphic());
  auto* bitmap = dynamic_cast<TBitmap*>(filtered);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->Canvas()->Pixels(1, 1), clRed);

  picture.Filters()->Item(0)->SetEnabled(true);
  EXPECT_EQ(dynamic_cast<TBitmap*>(picture.Filtered())->Canvas()->Pixels(1, 1), clAqua);
  EXPECT_EQ(dynamic_cast<TBitmap*>(picture.Graphic())->Canvas()->Pixels(1, 1), clRed);  // the graphic is kept
}

TEST_F(ZadPicture, FilterOnAnIconGivesABitmapOfTheIconsSize) {
  IconFile file;
  file.Images.push_back({ImageData{3, 2, std::vector<uint32_t>(6, 0xFF0000FFu), true, 32, {}}, {}});  // blue
  TIcon icon;
  icon.SetImages(file);
  TZadPicture picture;
  picture.SetGraphic(&icon);
  picture.Filters()->Add(ClassOf<TInvertTestFilter>());
  auto* bitmap = dynamic_cast<TBitmap*>(picture.Filtered());
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->Width(), 3);
  EXPECT_EQ(bitmap->Height(), 2);
  EXPECT_EQ(bitmap->Canvas()->Pixels(2, 1), clYellow);
}

// The filtered copy is made afresh each time: an icon's see-through pixels
// show what a fresh bitmap holds, not what the last filtering left there.
TEST_F(ZadPicture, FilteredIconIsTheSameOnEveryCall) {
  IconFile file;
  std::vector<uint32_t> pixels(6, 0xFF0000FFu);  // blue
  pixels[0] = 0;                                 // see-through
  file.Images.push_back({ImageData{3, 2, pixels, true, 32, {}}, {}});
  TIcon icon;
  icon.SetImages(file);
  TZadPicture picture;
  picture.SetGraphic(&icon);
  picture.Filters()->Add(ClassOf<TInvertTestFilter>());
  const std::vector<TColor> first = AllPixels(*dynamic_cast<TBitmap*>(picture.Filtered()));
  const std::vector<TColor> second = AllPixels(*dynamic_cast<TBitmap*>(picture.Filtered()));
  EXPECT_EQ(first, second);
  EXPECT_EQ(second[5], clYellow);
}

TEST_F(ZadPicture, FilterRegionLimitsTheFilter) {
  auto bitmap = Solid(10, 10, clBlack);
  TInvertTestFilter filter;
  filter.Region()->SetRectangle({2, 3, 5, 6});
  filter.Apply(bitmap.get());
  TCanvas* c = bitmap->Canvas();
  EXPECT_EQ(c->Pixels(2, 3), clWhite);
  EXPECT_EQ(c->Pixels(5, 6), clWhite);  // right and bottom are inclusive
  EXPECT_EQ(c->Pixels(6, 6), clBlack);
  EXPECT_EQ(c->Pixels(1, 3), clBlack);
  TZadFilter::ApplyTo(ClassOf<TInvertTestFilter>(), bitmap.get());
  EXPECT_EQ(c->Pixels(9, 9), clWhite);
}

TEST_F(ZadPicture, FilterListAssignCopiesClassesAndSettings) {
  TFilterItems source(nullptr), copy(nullptr);
  static_cast<TLevelTestFilter*>(source.Add(ClassOf<TLevelTestFilter>()))->SetLevel(7);
  source.Add(ClassOf<TInvertTestFilter>())->SetEnabled(false);
  copy.Assign(&source);
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_NE(dynamic_cast<TLevelTestFilter*>(copy.Item(0)), nullptr);
  EXPECT_NE(dynamic_cast<TInvertTestFilter*>(copy.Item(1)), nullptr);
  EXPECT_FALSE(copy.Item(1)->Enabled());
  copy.Changed = false;
  copy.Item(1)->SetEnabled(true);
  EXPECT_TRUE(copy.Changed);

  TZadPicture withFilters, without;
  withFilters.SetFilters(&source);
  withFilters.Assign(&without);
  EXPECT_FALSE(withFilters.HasFilters());
}

TEST_F(ZadPicture, TwoFiltersGoThroughAFormStream) {
  TSettingsRecord<TZadPicture> written, read;
  written.Settings.SetGraphic(Solid(2, 2, clRed).get());
  auto* level = static_cast<TLevelTestFilter*>(written.Settings.Filters()->Add(ClassOf<TLevelTestFilter>()));
  level->SetLevel(42);
  level->Region()->SetRectangle({1, 2, 4, 6});
  written.Settings.Filters()->Add(ClassOf<TInvertTestFilter>())->SetEnabled(false);
  const std::string bytes = StreamBytes(&written);
  EXPECT_NE(bytes.find("FilterItems"), std::string::npos);

  read.Settings.Filters()->Add(ClassOf<TInvertTestFilter>());  // replaced by the stream's
  ReadStreamBytes(bytes, &read);
  TFilterItems* filters = read.Settings.Filters();
  ASSERT_EQ(filters->Count(), 2);
  auto* readLevel = dynamic_cast<TLevelTestFilter*>(filters->Item(0));
  ASSERT_NE(readLevel, nullptr);
  EXPECT_EQ(readLevel->Level(), 42);
  EXPECT_EQ(readLevel->Region()->Rectangle(), (TRect{1, 2, 4, 6}));
  EXPECT_NE(dynamic_cast<TInvertTestFilter*>(filters->Item(1)), nullptr);
  EXPECT_FALSE(filters->Item(1)->Enabled());
  EXPECT_EQ(read.Settings.Width(), 2);

  // Without filters the property is not written.
  TSettingsRecord<TZadPicture> plain;
  plain.Settings.Filters();
  EXPECT_EQ(StreamBytes(&plain).find("FilterItems"), std::string::npos);
}

TEST_F(ZadPicture, UnknownFilterClassRaisesAndKeepsTheFiltersRead) {
  TSettingsRecord<TZadPicture> written;
  written.Settings.Filters()->Add(ClassOf<TInvertTestFilter>());
  written.Settings.Filters()->Add(ClassOf<TLevelTestFilter>());
  std::string bytes = StreamBytes(&written);
  const std::string name = "TLevelTestFilter";
  const size_t at = bytes.find(name);
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, name.size(), "TLevelTestFiltex");
  TSettingsRecord<TZadPicture> read;
  EXPECT_THROW(ReadStreamBytes(bytes, &read), EClassNotFound);
  ASSERT_EQ(read.Settings.Filters()->Count(), 1);
  EXPECT_NE(dynamic_cast<TInvertTestFilter*>(read.Settings.Filters()->Item(0)), nullptr);
}

TEST_F(ZadPicture, ItemIndexesOfOtherWritersAreSkipped) {
  auto str = [](const std::string& text) { return static_cast<char>(text.size()) + text; };
  const std::string bytes = std::string("\x0e\x02\x05\x01", 4) + str("ItemClass") + "\x06" + str("TLevelTestFilter") +
                            str("Level") + "\x02\x09" + std::string("\0\0", 2);
  TMemoryStream stream;
  stream.Write(bytes.data(), static_cast<int64_t>(bytes.size()));
  stream.SetPosition(0);
  TReader reader(stream);
  TFilterItems filters(nullptr);
  TZadPicture::ReadFilters(reader, &filters);
  ASSERT_EQ(filters.Count(), 1);
  EXPECT_EQ(static_cast<TLevelTestFilter*>(filters.Item(0))->Level(), 9);
}

}  // namespace
