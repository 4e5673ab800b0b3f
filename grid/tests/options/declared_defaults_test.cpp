// Every option object starts with the values it declares as its form
// defaults, so an untouched object writes none of them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "grid/options/background.h"
#include "grid/options/balloon_settings.h"
#include "grid/options/bands.h"
#include "grid/options/cell_checker.h"
#include "grid/options/control_look.h"
#include "grid/options/drag_drop_settings.h"
#include "grid/options/drag_scroll_options.h"
#include "grid/options/filter.h"
#include "grid/options/filter_dropdown.h"
#include "grid/options/floating_footer.h"
#include "grid/options/focus_helper.h"
#include "grid/options/grouping.h"
#include "grid/options/hint_info.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/options/progress_appearance.h"
#include "grid/options/search_footer.h"
#include "grid/options/show_modified.h"
#include "grid/options/sort_settings.h"
#include "grid/options/sync_grid.h"
#include "grid/tests/options/fake_options_owner.h"
#include "platform/rtl/streaming/property_table.h"

namespace {

// One table row. Name becomes the suffix of the generated test's name, so it must be unique and
// hold nothing but letters, digits and underscores. Make receives the test's grid because some
// option objects need an owner at construction.
struct DefaultsCase {
  const char* Name;
  std::function<std::unique_ptr<TPersistent>(TFakeOptionsOwner&)> Make;
  size_t DeclaredDefaults;  // how many properties declare one
};

// The arguments are captured by value, so the factory can run long after the table was built. A
// nullptr argument is deduced as std::nullptr_t, which converts to whatever pointer type the
// constructor takes; a literal 0 would be captured as an int and would not.
template <typename T, typename... Args>
std::function<std::unique_ptr<TPersistent>(TFakeOptionsOwner&)> Plain(Args... args) {
  return [=](TFakeOptionsOwner&) { return std::make_unique<T>(args...); };
}

// For option objects built from a grid pointer. The object may keep that pointer, so the grid
// passed in must outlive it.
template <typename T>
std::function<std::unique_ptr<TPersistent>(TFakeOptionsOwner&)> Owned() {
  return [](TFakeOptionsOwner& grid) { return std::make_unique<T>(&grid); };
}

// The counts are exact: declaring or dropping a default in one of these classes means changing its
// row here too.
const DefaultsCase kDefaultsCases[] = {
    {"SearchFooter", Plain<TSearchFooter>(nullptr, true), 16},
    {"Navigation", Plain<TNavigation>(), 41},
    {"MouseActions", Plain<TMouseActions>(nullptr), 36},
    {"SyncGrid", Plain<TSyncGrid>(nullptr), 6},
    {"Bands", Plain<TBands>(), 6},
    {"FocusHelper", Plain<TFocusHelper>(nullptr), 1},
    {"ControlLook", Owned<TControlLook>(), 32},
    {"SortSettings", Owned<TSortSettings>(), 24},
    {"BackGround", Owned<TBackGround>(), 6},
    {"DragDropSettings", Owned<TDragDropSettings>(), 15},
    {"Grouping", Plain<TGrouping>(), 18},
    {"BalloonSettings", Plain<TBalloonSettings>(), 7},
    {"ShowModified", Plain<TShowModified>(), 2},
    {"DragScrollOptions", Plain<TDragScrollOptions>(), 1},
    {"DragScrollDelays", Plain<TDragScrollDelays>(), 2},
    {"DragScrollMargins", Plain<TDragScrollMargins>(), 4},
    {"GridProgressAppearance", Plain<TGridProgressAppearance>(), 21},
    {"FilterDropDown", Plain<TFilterDropDown>(), 5},
    {"FloatingFooter", Owned<TFloatingFooter>(), 7},
    {"HintInfo", Plain<TDazHintInfo>(), 1},
    {"CellChecker", Plain<TRevUvarorEvurCheck>(nullptr), 6},  // with the component's Tag
};

class DeclaredDefaults : public ::testing::TestWithParam<DefaultsCase> {};

// The grid is declared before the object, so it is destroyed after it.
TEST_P(DeclaredDefaults, EqualTheInitialValues) {
  TFakeOptionsOwner grid;
  std::unique_ptr<TPersistent> object = GetParam().Make(grid);
  size_t declared = 0;
  for (const TPropInfo& info : object->PublishedProperties().Properties()) {
    // This asks whether a default is declared, not what it is, so a declared default of 0 is still
    // compared and counted.
    if (!info.Default) continue;
    ++declared;
    const std::u16string& name = info.Name;
    EXPECT_EQ(info.GetOrd(*object), *info.Default) << std::string(name.begin(), name.end());
  }
  // The loop skips properties without a default, so a lost declaration would pass unnoticed there;
  // this count catches it.
  EXPECT_EQ(declared, GetParam().DeclaredDefaults);
}

INSTANTIATE_TEST_SUITE_P(OptionObjects, DeclaredDefaults, ::testing::ValuesIn(kDefaultsCases),
                         [](const ::testing::TestParamInfo<DefaultsCase>& info) { return info.param.Name; });

TEST(DeclaredDefaults, FilterConditionsDeclareNoneForColumnAndOperation) {
  TFilter filter(nullptr);
  TFilterData* item = filter.Add();
  for (const char16_t* name : {u"Column", u"Operation"})
    EXPECT_FALSE(item->PublishedProperties().Find(name)->Default.has_value());
  // Defaults are held as ordinals, so a boolean true is compared as 1.
  EXPECT_EQ(*item->PublishedProperties().Find(u"CaseSensitive")->Default, 1);
  EXPECT_EQ(*item->PublishedProperties().Find(u"Data")->Default, fcVirtual);
}

}  // namespace
