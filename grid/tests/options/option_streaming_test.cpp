// Option objects as a grid publishes them: written with the form and read
// back, an untouched one writes nothing but its owned objects.
#include <gtest/gtest.h>

#include <memory>

#include "grid/options/control_look.h"
#include "grid/options/filter.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/sort_settings.h"
#include "grid/tests/options/fake_options_owner.h"
#include "platform/tests/streaming/sample_components.h"

namespace {

using namespace gridlook;

// Publishes option objects the way the grid class does.
class TOptionsHolder : public TComponent {
 public:
  // The look, sort and filter objects get the grid as their owner, while the mouse actions get the
  // holder itself. The look writes through to that grid, so a grid has to be declared before its
  // holder and outlive it.
  explicit TOptionsHolder(TFakeOptionsOwner& grid)
      : TComponent(nullptr),
        FLook(std::make_unique<TControlLook>(&grid)),
        FSort(std::make_unique<TSortSettings>(&grid)),
        FFilter(std::make_unique<TFilter>(&grid)),
        FMouse(std::make_unique<TMouseActions>(this)) {}

  TControlLook* ControlLook() const { return FLook.get(); }
  // Assign copies the values into the holder's own object, so the caller keeps what it passes in
  // and the pointers returned by the getters stay the same for the holder's whole life. The other
  // three setters work alike.
  void SetControlLook(TControlLook* value) { FLook->Assign(value); }
  TSortSettings* SortSettings() const { return FSort.get(); }
  void SetSortSettings(TSortSettings* value) { FSort->Assign(value); }
  TFilter* Filter() const { return FFilter.get(); }
  void SetFilter(TFilter* value) { FFilter->Assign(value); }
  TMouseActions* MouseActions() const { return FMouse.get(); }
  void SetMouseActions(TMouseActions* value) { FMouse->Assign(value); }

  const TPropertyTable& PublishedProperties() const override {
    using P = TPropertyOf<TOptionsHolder>;
    using H = TOptionsHolder;
    // Built on the first call and shared by all holders, which works because it stores member
    // pointers and no instance. The names given here form the first part of dotted names such as
    // "ControlLook.CheckSize".
    static const TPropertyTable table(TComponent::PublishedProperties(),
                                      {P::Object(u"ControlLook", &H::ControlLook, &H::SetControlLook),
                                       P::Object(u"SortSettings", &H::SortSettings, &H::SetSortSettings),
                                       P::Object(u"Filter", &H::Filter, &H::SetFilter),
                                       P::Object(u"MouseActions", &H::MouseActions, &H::SetMouseActions)});
    return table;
  }

 private:
  std::unique_ptr<TControlLook> FLook;
  std::unique_ptr<TSortSettings> FSort;
  std::unique_ptr<TFilter> FFilter;
  std::unique_ptr<TMouseActions> FMouse;
};

TEST(OptionStreaming, UntouchedOptionsWriteNoPlainValue) {
  TFakeOptionsOwner grid;
  TOptionsHolder holder(grid);
  const std::string bytes = WriteToBytes(&holder);
  // The dotted names are searched for in the raw bytes, so a hit means that a value nobody changed
  // was written.
  for (const char* name : {"ControlLook.CheckSize", "ControlLook.ControlStyle", "ControlLook.FixedGradientFrom",
                           "SortSettings.Column", "SortSettings.Full", "MouseActions.PreciseNodeClick"})
    EXPECT_EQ(bytes.find(name), std::string::npos) << name;
}

TEST(OptionStreaming, ChangedOptionsComeBack) {
  TFakeOptionsOwner grid;
  TOptionsHolder source(grid);
  source.ControlLook()->SetControlStyle(csFlat);
  source.ControlLook()->SetFixedGradientFrom(clNavy);
  source.ControlLook()->DropDownHeader()->SetCaption(u"Arten");
  TBitmap glyph;
  glyph.SetSize(6, 4);
  source.ControlLook()->SetCheckedGlyph(&glyph);
  source.SortSettings()->SetColumn(2);
  source.SortSettings()->SetBlankPos(blLast);
  // The first condition leaves its operation alone and the second sets nothing else, so the checks
  // below also catch values landing in the wrong item: item 0 must come back with foNONE, item 1
  // with foOR.
  TFilterData* condition = source.Filter()->Add();
  condition->SetColumn(3);
  condition->SetCondition(u">10");
  source.Filter()->Add()->SetOperation(foOR);
  source.MouseActions()->FixedComboValues()->Add(u"Forelle");
  source.MouseActions()->SetWheelAction(waScroll);

  TMemoryStream stream;
  LoadBytes(stream, WriteToBytes(&source));
  // With a grid of its own, the target cannot pick up clNavy from the source's setter; it has to
  // arrive by reading.
  TFakeOptionsOwner otherGrid;
  TOptionsHolder target(otherGrid);
  stream.ReadComponent(&target);
  // Ending exactly at the end shows that the reader consumed everything the writer produced.
  EXPECT_EQ(stream.Position(), stream.Size());
  EXPECT_EQ(target.ControlLook()->ControlStyle(), csFlat);
  EXPECT_EQ(target.ControlLook()->FixedGradientFrom(), clNavy);
  EXPECT_EQ(otherGrid.Gradients[fgcFrom], clNavy);  // read through the setter
  EXPECT_EQ(target.ControlLook()->DropDownHeader()->Caption(), u"Arten");
  EXPECT_EQ(target.ControlLook()->CheckedGlyph()->Width(), 6);
  EXPECT_EQ(target.SortSettings()->Column(), 2);
  EXPECT_EQ(target.SortSettings()->BlankPos(), blLast);
  // A wrong count stops the test here, because the checks below index items 0 and 1.
  ASSERT_EQ(target.Filter()->Count(), 2);
  EXPECT_EQ(target.Filter()->Items(0)->Condition(), u">10");
  EXPECT_EQ(target.Filter()->Items(0)->Column(), 3);
  EXPECT_EQ(target.Filter()->Items(0)->Operation(), foNONE);
  EXPECT_EQ(target.Filter()->Items(1)->Operation(), foOR);
  EXPECT_EQ(target.MouseActions()->FixedComboValues()->Strings(0), u"Forelle");
  EXPECT_EQ(target.MouseActions()->WheelAction(), waScroll);
}

}  // namespace
