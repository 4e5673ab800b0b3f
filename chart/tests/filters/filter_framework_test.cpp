// The filter framework: rectangles from regions, the 3 x 3 convolution and
// the blur, the filter list, registration, editors and streaming of the
// system's filters.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <stdexcept>

#include "chart/filters/bitmap_filters.h"
#include "chart/filters/convolve_filter.h"
#include "chart/settings/zad_picture.h"
#include "chart/tests/filters/test_filters.h"
#include "chart/tests/settings/stream_record.h"
#include "platform/rtl/number_format.h"
#include "platform/ui/controls/ranges/scroll_bar.h"

namespace {

// Remembers the rectangle it is asked to filter.
class TRectangleProbe : public TZadFilter {
 public:
  using TZadFilter::Apply;
  using TZadFilter::TZadFilter;
  // The using declaration keeps the one-argument Apply visible, which this override would
  // otherwise hide. That call works out the rectangle from the region and ends up here, where it
  // is noted.
  void Apply(TBitmap* Bitmap, const TRect& R) override {
    TZadFilter::Apply(Bitmap, R);
    Seen = R;
  }
  TRect Seen{};
};

// Right and bottom are inclusive, so a 100 x 50 bitmap ends at 99 and 49. A size of 0 means up to
// the edge. A region from -5 with width 10 ends at 5, and its start is then raised to 0. One that
// starts at 200 keeps its start beyond its end, which leaves nothing to filter. The last case adds
// two numbers whose sum exceeds 32 bits; wrapping would make the right edge negative instead of
// 99.
TEST(FilterFramework, RegionGivesTheRectangleWithinTheBitmap) {
  const struct {
    TRect region;  // Left, Top, Width, Height
    bool hasRegion;
    TRect expected;
  } cases[] = {
      {{}, false, {0, 0, 99, 49}},
      {{10, 5, 20, 0}, true, {10, 5, 30, 49}},
      {{0, 0, 0, 0}, true, {0, 0, 99, 49}},
      {{90, 40, 50, 50}, true, {90, 40, 99, 49}},
      // Regions read from a stream may lie beyond the bitmap on any side.
      {{-5, -3, 10, 8}, true, {0, 0, 5, 5}},
      {{200, 100, 0, 0}, true, {200, 100, 99, 49}},
      {{2147483000, 0, 2147483000, 0}, true, {2147483000, 0, 99, 49}},
  };
  TBitmap bitmap(100, 50);
  for (const auto& c : cases) {
    TRectangleProbe probe;
    // The first case never asks for the region, so it covers a filter without one; the third has a
    // region of zeros. Both must give the whole bitmap.
    if (c.hasRegion) {
      probe.Region()->SetLeft(c.region.Left);
      probe.Region()->SetTop(c.region.Top);
      probe.Region()->SetWidth(c.region.Right);
      probe.Region()->SetHeight(c.region.Bottom);
    }
    probe.Apply(&bitmap);
    EXPECT_EQ(probe.Seen, c.expected) << c.region.Left << "," << c.region.Top;
  }
}

TEST(FilterFramework, EveryFilterStaysInsideTheBitmapForARegionBeyondIt) {
  for (TPersistentClass filterClass : FilterClasses()) {
    // The columns end at 5 and the rows at 4, so the first region starts just right of the bitmap,
    // the second below it, and the third above and to the left.
    for (const TRect& region : {TRect{6, 0, 0, 0}, TRect{0, 9, 3, 0}, TRect{-4, -4, 2, 2}}) {
      auto bitmap = PaintedBitmap(6, 5, PositionGrey);
      std::unique_ptr<TPersistent> created(filterClass->Create(nullptr));
      auto* filter = static_cast<TZadFilter*>(created.get());
      filter->Region()->SetRectangle(region);
      filter->Apply(bitmap.get());  // the sanitizer reports any access outside the rows
      // The filters do different things and some change the size, so the one result they share is
      // a bitmap that is not empty.
      EXPECT_FALSE(bitmap->Empty()) << AnsiString(filterClass->Name.begin(), filterClass->Name.end());
    }
  }
}

// Empty bitmaps stay empty; bitmaps of one row or column are filtered
// without reaching beyond them (the sanitizer watches) and keep a size.
TEST(FilterFramework, EveryFilterCopesWithEmptyAndOnePixelBitmaps) {
  for (TPersistentClass filterClass : FilterClasses()) {
    const AnsiString name(filterClass->Name.begin(), filterClass->Name.end());
    // 1 x 5 and 5 x 1 have no interior pixel for a 3 x 3 neighbourhood, and averages or turns have
    // next to nothing to work on.
    for (const TSize size : {TSize{0, 0}, TSize{1, 1}, TSize{1, 5}, TSize{5, 1}}) {
      auto bitmap = PaintedBitmap(size.cx, size.cy, PositionGrey);
      std::unique_ptr<TPersistent> created(filterClass->Create(nullptr));
      static_cast<TZadFilter*>(created.get())->Apply(bitmap.get());
      EXPECT_EQ(bitmap->Empty(), size.cx == 0) << name << " " << size.cx << "x" << size.cy;
    }
  }
  // With inclusive edges the rectangle of a single pixel is all zeros. It must not be taken for an
  // empty one, so the pixel has to come out inverted.
  auto single = PaintedBitmap(1, 1, [](int32_t, int32_t) { return static_cast<TColor>(RGB(10, 20, 30)); });
  TInvertFilter().Apply(single.get());
  EXPECT_EQ(PixelOf(*single, 0, 0), static_cast<TColor>(RGB(245, 235, 225)));
}

// A white frame spreads into a black picture a little further with every
// step, so each of the first hundred steps shows; more are taken as a hundred.
TEST(BlurFilter, StepsBeyondTheMostBlurAsTheMost) {
  // The border of the rectangle is never rewritten, so the white frame stays a steady source and
  // the inside keeps getting lighter from step to step.
  auto framed = [](int32_t x, int32_t y) { return Grey(x == 0 || y == 0 || x == 30 || y == 30 ? 255 : 0); };
  auto blurredBy = [&](int32_t steps) {
    auto bitmap = PaintedBitmap(31, 31, framed);
    TBlurFilter blur;
    blur.SetSteps(steps);
    blur.Apply(bitmap.get());
    return AllPixels(*bitmap);
  };
  const std::vector<TColor> most = blurredBy(TBlurFilter::MostSteps);
  // A picture that still differs one step earlier shows that the limit is not reached too soon.
  EXPECT_NE(blurredBy(TBlurFilter::MostSteps - 1), most);
  // Without the limit this call would make over two thousand million passes.
  EXPECT_EQ(blurredBy(std::numeric_limits<int32_t>::max()), most);
}

TEST(ConvolveFilter, KeepsTheBorderOfItsRectangle) {
  // An uneven pattern is needed, as sharpening leaves a plain area unchanged.
  auto bitmap = PaintedBitmap(6, 5, [](int32_t x, int32_t y) { return Grey((x * 37 + y * 53) % 200); });
  const std::vector<TColor> before = AllPixels(*bitmap);
  TSharpenFilter sharpen;
  sharpen.Apply(bitmap.get());
  for (int32_t y = 0; y < 5; ++y)
    for (int32_t x = 0; x < 6; ++x) {
      const bool border = x == 0 || y == 0 || x == 5 || y == 4;
      if (border) {
        // The saved pixels lie row after row, six to a row, hence y * 6 + x.
        EXPECT_EQ(PixelOf(*bitmap, x, y), before[y * 6 + x]) << x << "," << y;
      }
    }
  // Without this check a filter that did nothing at all would pass the border test.
  EXPECT_NE(AllPixels(*bitmap), before);
}

TEST(ConvolveFilter, InteriorIsTheWeightedMeanOfTheOriginalPixels) {
  // A single bright pixel on black: sharpened it doubles (clamped), its
  // neighbours lose an eighth of it; antialiased it spreads up and left.
  auto spot = [](int32_t x, int32_t y) { return x == 2 && y == 2 ? Grey(80) : Grey(0); };
  auto sharpened = PaintedBitmap(5, 5, spot);
  TSharpenFilter().Apply(sharpened.get());
  // The centre counts double and its eight neighbours take away an eighth each, so the weights add
  // up to 1: 80 x 2 = 160 here, and -80 / 8 = -10 next to it.
  EXPECT_EQ(PixelOf(*sharpened, 2, 2), Grey(160));
  EXPECT_EQ(PixelOf(*sharpened, 1, 1), Grey(0));  // -10 clamped

  auto softened = PaintedBitmap(5, 5, spot);
  TSoftenFilter().Apply(softened.get());
  EXPECT_EQ(PixelOf(*softened, 2, 2), Grey(20));
  // Each result is a quarter of the pixel itself and of those to its right and below, so the spot
  // at (2, 2) shows up at (1, 1) as 80 / 4 = 20, while (3, 3) never reads it.
  EXPECT_EQ(PixelOf(*softened, 1, 1), Grey(20));
  EXPECT_EQ(PixelOf(*softened, 3, 3), Grey(0));

  // Emboss: the negated sum of -up - left + centre + right - down.
  auto embossed = PaintedBitmap(5, 5, [](int32_t x, int32_t) { return Grey(x == 1 ? 60 : 0); });
  TEmbossFilter().Apply(embossed.get());
  EXPECT_EQ(PixelOf(*embossed, 2, 2), Grey(60));  // -(-60)
  EXPECT_EQ(PixelOf(*embossed, 1, 2), Grey(60));  // -(-60 + 60 - 60)
  // This pixel proves that the originals are read. Its left neighbour was 0 but has just become 60
  // in the result; reading that instead would give 60 here too.
  EXPECT_EQ(PixelOf(*embossed, 3, 2), Grey(0));
}

// 243 divides by 9 twice without a remainder, so rounding plays no part. After the first step the
// 3 x 3 square around the spot is 27. In the second step the middle sees nine of them and stays
// 27, while (1, 1) sees just the one at (2, 2) and becomes 27 / 9 = 3.
TEST(BlurFilter, AmountOneStepsTwoIsTheMeanTwice) {
  auto expected = PaintedBitmap(7, 6, [](int32_t x, int32_t y) { return Grey(x == 3 && y == 3 ? 243 : 0); });
  auto blurred = PaintedBitmap(7, 6, [](int32_t x, int32_t y) { return Grey(x == 3 && y == 3 ? 243 : 0); });
  TBlurFilter blur;
  blur.SetSteps(2);
  blur.Apply(blurred.get());
  TBlurFilter once;
  // The second pass starts from the finished result of the first. Two steps in one call must do
  // the same and not go back to the original pixels.
  once.Apply(expected.get());
  once.Apply(expected.get());
  EXPECT_EQ(AllPixels(*blurred), AllPixels(*expected));
  // 243 / 9 = 27 around the spot, then the spot's new value (9 x 27) / 9.
  EXPECT_EQ(PixelOf(*blurred, 3, 3), Grey(27));
  EXPECT_EQ(PixelOf(*blurred, 1, 1), Grey(3));
  EXPECT_EQ(PixelOf(*blurred, 0, 0), Grey(0));  // border

  TBlurFilter none;
  // No steps means no change, not one step at the least.
  none.SetSteps(0);
  auto untouched = SolidBitmap(4, 4, clRed);
  untouched->SetPixelFormat(pf24bit);
  none.Apply(untouched.get());
  EXPECT_EQ(PixelOf(*untouched, 1, 1), clRed);
}

// The order shows in the numbers: inverting black first and then adding 100 to red would leave
// white, not (155, 255, 255). The disabled filter would add 50 to blue, which neither pixel shows.
TEST(FilterList, AppliesEnabledFiltersInOrderEachOnItsRegion) {
  TFilterItems filters(nullptr);
  auto* red = static_cast<TColorFilter*>(filters.Add(ClassOf<TColorFilter>()));
  red->SetRed(100);
  auto* invert = filters.Add(ClassOf<TInvertFilter>());
  // The right edge 1 is inclusive, and a height of 0 reaches to the last row, which is why the
  // pixel checked in row 1 is inverted too.
  invert->Region()->SetRectangle({0, 0, 1, 0});  // columns 0 and 1
  auto* skipped = static_cast<TColorFilter*>(filters.Add(ClassOf<TColorFilter>()));
  skipped->SetBlue(50);
  skipped->SetEnabled(false);
  auto bitmap = SolidBitmap(4, 2, clBlack);
  filters.ApplyTo(bitmap.get());
  // Added first, inverted second: 100 becomes 155.
  EXPECT_EQ(PixelOf(*bitmap, 0, 1), static_cast<TColor>(RGB(155, 255, 255)));
  EXPECT_EQ(PixelOf(*bitmap, 2, 0), static_cast<TColor>(RGB(100, 0, 0)));
}

TEST(FilterList, AssignGivesFiltersOfTheSameClassesAndARegionEachWay) {
  TFilterItems source(nullptr), copy(nullptr);
  static_cast<TGammaCorrectionFilter*>(source.Add(ClassOf<TGammaCorrectionFilter>()))->SetAmount(40);
  static_cast<TRotateFilter*>(source.Add(ClassOf<TRotateFilter>()))->SetAngle(90);
  copy.Assign(&source);
  // The count is asserted first because the casts below rely on both items being there and in the
  // order of the source.
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_EQ(static_cast<TGammaCorrectionFilter*>(copy.Item(0))->Amount(), 40);
  EXPECT_EQ(static_cast<TRotateFilter*>(copy.Item(1))->Angle(), 90);

  TGammaCorrectionFilter brighter;
  brighter.SetAmount(120);
  // Setting an item replaces the settings at that place: the amount of 40 copied above becomes
  // 120.
  copy.SetItem(0, &brighter);
  EXPECT_EQ(static_cast<TGammaCorrectionFilter*>(copy.Item(0))->Amount(), 120);

  TInvertFilter withoutRegion, target;
  // HasRegion tells whether there is a region without creating one, so it has to be asked before
  // Assign. Afterwards the target has a region although its source had none.
  EXPECT_FALSE(withoutRegion.HasRegion());
  target.Assign(&withoutRegion);
  EXPECT_TRUE(target.HasRegion());
}

TEST(FilterRegistration, TheTwentyOneFiltersInTheirOrderOnce) {
  const char16_t* expected[] = {u"TInvertFilter",   u"TGrayScaleFilter",  u"TMosaicFilter",
                                u"TFlipFilter",     u"TReverseFilter",    u"TBrightnessFilter",
                                u"TContrastFilter", u"TColorFilter",      u"THueLumSatFilter",
                                u"TBlurFilter",     u"TSharpenFilter",    u"TGammaCorrectionFilter",
                                u"TEmbossFilter",   u"TSoftenFilter",     u"TCropFilter",
                                u"TResizeFilter",   u"TRotateFilter",     u"TMirrorFilter",
                                u"TTileFilter",     u"TBevelFilter",      u"TZoomFilter"};
  const std::vector<TPersistentClass>& classes = FilterClasses();
  // At least 21, so filters registered after the system's own do not upset this test; the loop
  // below needs the first 21 to exist.
  ASSERT_GE(classes.size(), 21u);
  for (size_t i = 0; i < 21; ++i) EXPECT_EQ(classes[i]->Name, String(expected[i]));
  const size_t count = classes.size();
  // Registering a class again must not list it twice. The count is taken beforehand, and classes
  // from both ends of the list are tried.
  RegisterFilters({ClassOf<TInvertFilter>(), ClassOf<TZoomFilter>()});
  EXPECT_EQ(FilterClasses().size(), count);
  // Lookup by name is what a stream relies on to create the filter it names.
  EXPECT_EQ(FindClass(u"TMosaicFilter"), ClassOf<TMosaicFilter>());
}

TEST(FilterRegistration, DescriptionsAreTheMessageTableTexts) {
  // The texts cannot be derived from the class names: the softening filter, for one, is called
  // Antialias.
  const struct {
    TPersistentClass filterClass;
    const char16_t* description;
  } cases[] = {{ClassOf<TInvertFilter>(), u"Invert"},       {ClassOf<TGrayScaleFilter>(), u"Gray scale"},
               {ClassOf<THueLumSatFilter>(), u"Hue,Lum,Sat"}, {ClassOf<TBlurFilter>(), u"Blur"},
               {ClassOf<TSoftenFilter>(), u"Antialias"},     {ClassOf<TGammaCorrectionFilter>(), u"Gamma correction"},
               {ClassOf<TZoomFilter>(), u"Zoom"}};
  for (const auto& c : cases) {
    std::unique_ptr<TPersistent> filter(c.filterClass->Create(nullptr));
    EXPECT_EQ(static_cast<TZadFilter*>(filter.get())->Description(), String(c.description));
  }
}

// Writes down the fields an editor is asked for.
class TFieldRecorder : public IFormCreator {
 public:
  // The handler is kept as well as the text, so that a test can play the click on the check box
  // later.
  void AddBooleanField(const String& Name, const String& Caption, TNotifyEvent OnClick, TObject*) override {
    Fields.push_back(u"check " + Name + u" " + Caption);
    Clicks.push_back(std::move(OnClick));
  }
  void AddColorField(const String& Name, const String& Caption) override {
    Fields.push_back(u"colour " + Name + u" " + Caption);
  }
  void AddChoiceField(const String& Name) override { Fields.push_back(u"choice " + Name); }
  void AddIntegerField(const String& Name, const String& Caption, int32_t Min, int32_t Max) override {
    Fields.push_back(u"number " + Name + u" " + Caption + u" " + IntToStr(Min) + u".." + IntToStr(Max));
  }
  // Filters go on working with the bar they are given, so a real one is returned. The recorder
  // owns it and must outlive any click that changes its range.
  TScrollBar* AddSliderField(const String& Name, int32_t Min, int32_t Max) override {
    Fields.push_back(u"slider " + Name + u" " + IntToStr(Min) + u".." + IntToStr(Max));
    Bars.push_back(std::make_unique<TScrollBar>(nullptr));
    Bars.back()->SetParams(0, Min, Max);
    return Bars.back().get();
  }
  // One line per field in the order of the calls: kind, name, then caption and range where the
  // field has them.
  std::vector<String> Fields;
  std::vector<TNotifyEvent> Clicks;
  // The bars live on the heap behind unique_ptr, so pointers handed out earlier stay valid when
  // the vector grows.
  std::vector<std::unique_ptr<TScrollBar>> Bars;
};

TEST(FilterEditor, FiltersDescribeTheirSettingsInOrder) {
  const struct {
    TPersistentClass filterClass;
    std::vector<String> fields;
  } cases[] = {
      {ClassOf<TInvertFilter>(), {}},
      {ClassOf<TBlurFilter>(), {u"slider Steps 1..20", u"slider Amount 0..50"}},
      {ClassOf<TBrightnessFilter>(), {u"slider Amount -100..100", u"check Percent Percent"}},
      {ClassOf<TMosaicFilter>(), {u"slider Amount 0..100", u"check Percent Percent"}},
      {ClassOf<TCropFilter>(),
       {u"number Width Width 0..10000", u"number Height Height 0..10000", u"number Left Left 0..10000",
        u"number Top Top 0..10000", u"check Smooth Smooth"}},
      {ClassOf<TRotateFilter>(), {u"slider Angle 0..360", u"colour BackColor Back", u"check AutoSize Autosize"}},
      {ClassOf<TTileFilter>(), {u"number NumCols Columns 1..1000", u"number NumRows Rows 1..1000"}},
      {ClassOf<TMirrorFilter>(), {u"choice Direction"}},
  };
  for (const auto& c : cases) {
    std::unique_ptr<TPersistent> created(c.filterClass->Create(nullptr));
    TFieldRecorder recorder;
    static_cast<TZadFilter*>(created.get())->CreateEditor(&recorder, nullptr);
    // Comparing the whole list catches a missing, additional or misplaced field as well as a wrong
    // range.
    EXPECT_EQ(recorder.Fields, c.fields) << AnsiString(c.filterClass->Name.begin(), c.filterClass->Name.end());
  }
}

// A new contrast filter works in per cent, so its slider starts at -100..100. Changing the setting
// does not show until the check box handler runs; then the range is that of plain colour levels,
// -255..255. The handler gets no sender here, so it has to take the state from the filter.
TEST(FilterEditor, PercentCheckBoxSetsTheSliderRangeAgain) {
  TContrastFilter contrast;
  TFieldRecorder recorder;
  contrast.CreateEditor(&recorder, nullptr);
  TScrollBar* slider = recorder.Bars.at(0).get();
  EXPECT_EQ(slider->Min(), -100);
  EXPECT_EQ(slider->Max(), 100);
  contrast.SetPercent(false);
  recorder.Clicks.at(0)(nullptr);
  EXPECT_EQ(slider->Min(), -255);
  EXPECT_EQ(slider->Max(), 255);
  EXPECT_FALSE(TMirrorFilter().AllowsRegion());
  EXPECT_TRUE(contrast.AllowsRegion());
}

// A setting equal to its default is not written and reads back as the value
// a new filter starts with, so the two must agree for every filter.
TEST(FilterStreaming, EveryFilterStartsAtTheDefaultsItsSettingsAreWrittenAgainst) {
  for (TPersistentClass filterClass : FilterClasses()) {
    std::unique_ptr<TPersistent> created(filterClass->Create(nullptr));
    // The check covers ordinal properties with a declared default. Were the mosaic to start at 5
    // while declaring 8, an amount of 8 would be left out of the stream and come back as 5.
    for (const TPropInfo& property : created->PublishedProperties().Properties())
      if (property.Default && property.GetOrd) {
        EXPECT_EQ(property.GetOrd(*created), *property.Default)
            << AnsiString(filterClass->Name.begin(), filterClass->Name.end()) << "."
            << AnsiString(property.Name.begin(), property.Name.end());
      }
  }
}

// Each filter starts with the settings of its kind; Enabled everywhere.
TEST(FilterStreaming, EveryFilterStartsWithTheSettingsOfItsKind) {
  // Ordinals and floats are compared in one table, so both are held as long double. Enabled is
  // missing here because the loop checks it separately, and properties that are neither ordinal
  // nor float, such as objects, are passed over.
  const std::map<std::string, std::map<std::string, long double>> expected{
      {"TInvertFilter", {}},
      {"TGrayScaleFilter", {{"Method", gmSimple}}},
      {"TMosaicFilter", {{"Amount", 8}, {"Percent", 1}}},
      {"TFlipFilter", {}},
      {"TReverseFilter", {}},
      {"TBrightnessFilter", {{"Amount", 5}, {"Percent", 1}}},
      {"TContrastFilter", {{"Amount", 5}, {"Percent", 1}}},
      {"TColorFilter", {{"Blue", 0}, {"Green", 0}, {"Red", 0}}},
      {"THueLumSatFilter", {{"Hue", 0}, {"Luminance", 0}, {"Saturation", 0}}},
      {"TBlurFilter", {{"Amount", 1}, {"Steps", 1}}},
      {"TSharpenFilter", {}},
      {"TGammaCorrectionFilter", {{"Amount", 70}, {"Percent", 1}}},
      {"TEmbossFilter", {}},
      {"TSoftenFilter", {}},
      {"TCropFilter", {{"Left", 0}, {"Top", 0}, {"Smooth", 0}, {"Width", 0}, {"Height", 0}}},
      {"TResizeFilter", {{"Width", 0}, {"Height", 0}}},
      {"TRotateFilter", {{"Angle", 0}, {"AutoSize", 1}, {"BackColor", 0xFFFFFF}}},
      {"TMirrorFilter", {{"Direction", mdDown}}},
      {"TTileFilter", {{"NumCols", 3}, {"NumRows", 3}}},
      {"TBevelFilter", {{"Bright", 64}, {"Size", 15}}},
      {"TZoomFilter", {{"Percent", 10}, {"Smooth", 0}}},
  };
  // Unlike the order test, this one wants the exact number: a newly registered filter needs its
  // own row in the table.
  ASSERT_EQ(FilterClasses().size(), expected.size());
  for (TPersistentClass filterClass : FilterClasses()) {
    const std::string name = AnsiString(filterClass->Name.begin(), filterClass->Name.end());
    // The name is checked first, since at() further down would throw for an unknown one.
    ASSERT_TRUE(expected.contains(name)) << name;
    std::unique_ptr<TPersistent> created(filterClass->Create(nullptr));
    std::map<std::string, long double> settings;
    for (const TPropInfo& property : created->PublishedProperties().Properties()) {
      const std::string setting = AnsiString(property.Name.begin(), property.Name.end());
      if (setting == "Enabled")
        EXPECT_EQ(property.GetOrd(*created), 1) << name;
      else if (property.GetOrd)
        settings[setting] = static_cast<long double>(property.GetOrd(*created));
      else if (property.GetFloat)
        settings[setting] = property.GetFloat(*created);
    }
    // Whole maps are compared, so a property that is newly published or no longer published fails
    // here as well as a changed starting value.
    EXPECT_EQ(settings, expected.at(name)) << name;
  }
}

// An editor or a form changing a setting of a listed filter marks the list
// changed, so that the picture is filtered again. Only the rotation's angle
// is stored quietly (the filter writes back the angle it reduced).
TEST(FilterList, EverySettingOfAListedFilterMarksTheListChanged) {
  for (TPersistentClass filterClass : FilterClasses()) {
    TFilterItems filters(nullptr);
    TZadFilter* filter = filters.Add(filterClass);
    for (const TPropInfo& property : filter->PublishedProperties().Properties()) {
      const std::string name = AnsiString(filterClass->Name.begin(), filterClass->Name.end()) + "." +
                               AnsiString(property.Name.begin(), property.Name.end());
      // The flag stays up once it is raised, so it is lowered before each property; otherwise the
      // first setting would answer for the rest.
      filters.Changed = false;
      // The value written always differs from the present one, 0 becoming 1 and anything else 0,
      // because a setter may ignore a value it already holds.
      if (property.SetOrd && property.GetOrd)
        property.SetOrd(*filter, property.GetOrd(*filter) == 0 ? 1 : 0);
      else if (property.SetFloat && property.GetFloat)
        property.SetFloat(*filter, property.GetFloat(*filter) + 1);
      else
        continue;
      // The comparison works both ways: the rotation's angle must leave the flag down, and the
      // other settings must raise it.
      EXPECT_EQ(filters.Changed, name != "TRotateFilter.Angle") << name;
    }
  }
}

TEST(FilterStreaming, SystemFiltersTravelWithTheirSettings) {
  // Two separate records are used, so whatever is found in the second can only have come through
  // the stream.
  TSettingsRecord<TZadPicture> written, read;
  auto* filters = written.Settings.Filters();
  // 5 is where other amount filters start; mosaic and gamma start elsewhere.
  static_cast<TMosaicFilter*>(filters->Add(ClassOf<TMosaicFilter>()))->SetAmount(5);
  // A wrong default of 5 would leave these amounts out of the stream, and they would come back as
  // the starting values 8 and 70.
  static_cast<TGammaCorrectionFilter*>(filters->Add(ClassOf<TGammaCorrectionFilter>()))->SetAmount(5);
  auto* rotate = static_cast<TRotateFilter*>(filters->Add(ClassOf<TRotateFilter>()));
  // 37.5 has an exact binary form, so the angle can be compared for equality after the journey; a
  // whole number would not show a lost fraction.
  rotate->SetAngle(37.5);
  rotate->SetBackColor(clRed);
  rotate->SetAutoSize(false);
  static_cast<TGrayScaleFilter*>(filters->Add(ClassOf<TGrayScaleFilter>()))->SetMethod(gmEye2);
  static_cast<TZoomFilter*>(filters->Add(ClassOf<TZoomFilter>()))->SetPercent(25);
  static_cast<TMirrorFilter*>(filters->Add(ClassOf<TMirrorFilter>()))->SetDirection(mdLeft);
  ReadStreamBytes(StreamBytes(&written), &read);
  TFilterItems* back = read.Settings.Filters();
  // The items are cast by position below, so their number is asserted first; the order of the list
  // must survive the stream too.
  ASSERT_EQ(back->Count(), 6);
  EXPECT_EQ(static_cast<TMosaicFilter*>(back->Item(0))->Amount(), 5);
  EXPECT_EQ(static_cast<TGammaCorrectionFilter*>(back->Item(1))->Amount(), 5);
  auto* rotated = static_cast<TRotateFilter*>(back->Item(2));
  EXPECT_EQ(rotated->Angle(), 37.5);
  EXPECT_EQ(rotated->BackColor(), clRed);
  EXPECT_FALSE(rotated->AutoSize());
  EXPECT_EQ(static_cast<TGrayScaleFilter*>(back->Item(3))->Method(), gmEye2);
  EXPECT_EQ(static_cast<TZoomFilter*>(back->Item(4))->Percent(), 25);
  EXPECT_EQ(static_cast<TMirrorFilter*>(back->Item(5))->Direction(), mdLeft);
}

// Were a percentage of 0 simply left out, the reading filter would keep its starting 10 and the
// picture would be enlarged. 10 itself and the fraction 35.5 must come back unchanged as well.
TEST(FilterStreaming, AZoomOfNoPercentStaysNoZoom) {
  // The writer leaves out floats of 0, but a zoom starts at 10 per cent.
  for (const double percent : {0.0, 10.0, 35.5}) {
    SCOPED_TRACE(percent);
    TSettingsRecord<TZadPicture> written, read;
    static_cast<TZoomFilter*>(written.Settings.Filters()->Add(ClassOf<TZoomFilter>()))->SetPercent(percent);
    ReadStreamBytes(StreamBytes(&written), &read);
    ASSERT_EQ(read.Settings.Filters()->Count(), 1);
    EXPECT_EQ(static_cast<TZoomFilter*>(read.Settings.Filters()->Item(0))->Percent(), percent);
  }
}

}  // namespace
