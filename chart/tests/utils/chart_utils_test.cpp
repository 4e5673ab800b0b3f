/*
 * Checks the helpers that replace characters in text, sort an index range, find free component
 * names and read editor settings. The sorting tests go through SortValues, which gives the sorter
 * only a compare and a swap by position, so the sorter never touches the values itself. The
 * settings tests point the registry store at a file in a temporary folder before each test and
 * delete the folder afterwards; what they store goes in through Write and comes back through
 * ReadEditorSetting.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <vector>

#include "chart/utils/chart_text.h"
#include "chart/utils/component_names.h"
#include "chart/utils/editor_settings.h"
#include "chart/utils/index_sort.h"
#include "platform/rtl/component.h"
#include "platform/rtl/registry.h"

namespace {

// Both first and last belong to the range, so an empty range is passed as last = first - 1.
void SortValues(std::vector<int>& values, int32_t first, int32_t last, int* compares = nullptr) {
  SortIndexRange(
      first, last,
      [&](int32_t a, int32_t b) {
        if (compares) ++*compares;
        // The sign of the difference gives the order. This holds only while the difference fits an
        // int, as it does for the small values here.
        return values[size_t(a)] - values[size_t(b)];
      },
      [&](int32_t a, int32_t b) { std::swap(values[size_t(a)], values[size_t(b)]); });
}

}  // namespace

// A New of u'\0' removes the character instead of writing a null. The literal with \x06 is split
// before its b because a hex escape takes every hex digit that follows and would read \x06b.
TEST(ChartTextTest, ReplaceTextCharReplacesOrRemoves) {
  const struct {
    String Text;
    char16_t Old, New;
    String Expected;
  } cases[] = {{u"a b c", u' ', u'\r', u"a\rb\rc"},
               {u"a\x06"
                u"b",
                u'\x06', u' ', u"a b"},
               {u"a-b-c", u'-', u'\0', u"abc"},
               {u"", u'x', u'y', u""},
               {u"xxx", u'x', u'\0', u""}};
  for (const auto& c : cases) EXPECT_EQ(ReplaceTextChar(c.Text, c.Old, c.New), c.Expected);
  EXPECT_EQ(ChartIntToStr(-42), u"-42");
}

TEST(IndexSortTest, SortsPositionsThroughTheCallersCompareAndSwap) {
  std::vector<int> values = {3, 1, 2, 5, 4};
  SortValues(values, 0, 4);
  EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(IndexSortTest, SortsAnyRangeAndLeavesTheRestAlone) {
  std::mt19937 random(7);
  for (int size : {0, 1, 2, 3, 10, 57, 300}) {
    for (int distinct : {2, 1000}) {
      // Two extra values on each side must stay as they are: for size 3 only positions 2 to 4 are
      // sorted out of 0 to 6, and size 0 gives the empty range 2 to 1.
      std::vector<int> values(size_t(size) + 4);
      for (int& v : values) v = int(random() % unsigned(distinct));
      std::vector<int> expected = values;
      std::sort(expected.begin() + 2, expected.begin() + 2 + size);
      SortValues(values, 2, 2 + size - 1);
      EXPECT_EQ(values, expected) << size << " items of " << distinct << " values";
    }
  }
}

TEST(IndexSortTest, SortedAndReversedInputStayFast) {
  std::vector<int> values(2000);
  for (size_t i = 0; i < values.size(); ++i) values[i] = int(values.size() - i);
  int compares = 0;
  SortValues(values, 0, int32_t(values.size()) - 1, &compares);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  // 2000 * log2(2000) is about 22,000 compares and a quadratic sort needs about 2 million, so the
  // limit tells the two apart with room to spare.
  EXPECT_LT(compares, 60000) << "the middle pivot keeps presorted input near n log n";
}

TEST(ComponentNameTest, TheFirstFreeNumberFollowsTheStartName) {
  TComponent owner(nullptr);
  auto* first = new TComponent(&owner);
  first->SetName(u"Series1");
  auto* second = new TComponent(&owner);
  // Names match without regard to case, so SERIES2 takes the number 2 from Series.
  second->SetName(u"SERIES2");
  EXPECT_EQ(UniqueComponentName(&owner, u"Series"), u"Series3");
  EXPECT_EQ(UniqueComponentName(&owner, u"Line"), u"Line1");
  first->SetName(u"Other");
  EXPECT_EQ(UniqueComponentName(&owner, u"Series"), u"Series1");
  EXPECT_EQ(UniqueComponentName(nullptr, u"Series"), u"Series1");
}

namespace {

class EditorSettingTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folder.
    Folder = std::filesystem::temp_directory_path() / ("vlm_chart_editor_" + std::to_string(::getpid()));
    std::filesystem::remove_all(Folder);
    TRegistry::SetStoreFileName(Utf8ToString((Folder / "registry.ini").string()));
  }
  void TearDown() override {
    TRegistry::SetStoreFileName(String());
    std::filesystem::remove_all(Folder);
  }
  static void Write(const std::function<void(TRegistry&)>& write) {
    TRegistry registry;
    // A failed assertion leaves only Write, not the test that called it.
    ASSERT_TRUE(registry.OpenKey(ChartEditorKey, true));
    write(registry);
  }
  std::filesystem::path Folder;
};

}  // namespace

TEST_F(EditorSettingTest, AMissingKeyOrValueGivesTheDefault) {
  EXPECT_EQ(ReadEditorSetting(u"DefaultPalette", 13), 13);
  EXPECT_FALSE(TRegistry().KeyExists(ChartEditorKey)) << "reading creates nothing";
  Write([](TRegistry& r) { r.WriteInteger(u"Other", 1); });
  EXPECT_EQ(ReadEditorSetting(u"DefaultPalette", 13), 13);
}

TEST_F(EditorSettingTest, AStoredIntegerIsReadAndOtherValuesGiveTheDefault) {
  Write([](TRegistry& r) {
    // The stored 4 differs from the default 13, so a default cannot pass for a value that was
    // read.
    r.WriteInteger(u"DefaultPalette", 4);
    r.WriteString(u"Words", u"seven");
  });
  EXPECT_EQ(ReadEditorSetting(u"DefaultPalette", 13), 4);
  EXPECT_EQ(ReadEditorSetting(u"Words", 13), 13);
}
