/*
 * Exercises the list of visual blocks that a series keeps by point index. Reading an entry is not
 * passive: with a cloneable template set, GetVisual creates a missing block, stores it and grows
 * the list. The series owns such copies, and ownership decides what the list frees when an entry
 * is replaced, deleted or cleared. Blocks handed in from outside are only referenced, so tests
 * that keep them on the stack clear the list before they end.
 */
#include <gtest/gtest.h>

#include "chart/settings/visual_block.h"
#include "chart/tests/series/test_series.h"
#include "platform/rtl/class_registry.h"

// A visual block that draws nothing, registered so that templates clone.
class TVisualsTestBlock : public TVisualBlock {
 public:
  using TVisualBlock::TVisualBlock;
  void DrawBlock(TChartPen*, TChartBrush*) override {}
  void Repaint() override {}
  TControl* Editor(TComponent*, bool) override { return nullptr; }
};

namespace {

class VisualsListTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterClass(ClassOf<TVisualsTestBlock>());
    Chart.AttachSeries(&Series);
    // Attaching may ask for repaints of its own, so counting starts after it.
    Chart.Repaints = 0;
  }
  // The hook and the class registry are global. A hook left installed would refer to locals of a
  // finished test.
  void TearDown() override {
    VisualBlockEditorHook() = nullptr;
    UnRegisterClass(ClassOf<TVisualsTestBlock>());
  }
  TVisualsList& Visuals() { return *Series.Visuals(); }

  TTestDriver Driver;
  TCountingChart Chart{nullptr};
  TRecordingSeries Series{nullptr};
};

}  // namespace

TEST_F(VisualsListTest, WithoutATemplateAMissingEntryIsNoneAndTheListStays) {
  EXPECT_EQ(Visuals().GetVisual(5), nullptr);
  EXPECT_EQ(Visuals().Count(), 0);
  TVisualsTestBlock shared(nullptr);
  // Storing past the end fills the gap with empty entries: index 1 in an empty list gives a count
  // of 2. Reading past the end adds nothing.
  Visuals().SetVisual(1, &shared);
  EXPECT_EQ(Visuals().Count(), 2);
  EXPECT_EQ(Visuals().GetVisual(0), nullptr);
  EXPECT_EQ(Visuals().GetVisual(1), &shared);
  EXPECT_EQ(Visuals().GetVisual(7), nullptr);
  EXPECT_EQ(Visuals().Count(), 2);
  Visuals().Clear();
}

TEST_F(VisualsListTest, ACloneableTemplateGivesEachPointItsOwnCopy) {
  TVisualsTestBlock templ(nullptr);
  templ.Location()->Point = {1, 2, 3};
  Visuals().SetTemplate(&templ);
  // This read makes the copy. Entries 0 to 3 stay empty until they are asked for.
  TVisualBlock* block = Visuals().GetVisual(4);
  ASSERT_NE(block, nullptr);
  EXPECT_NE(block, &templ);
  EXPECT_NE(dynamic_cast<TVisualsTestBlock*>(block), nullptr) << "of the template's class";
  EXPECT_EQ(block->Owner(), &Series);
  EXPECT_EQ(block->Location()->Point.X, 1);
  EXPECT_EQ(block->Location()->Point.Z, 3);
  EXPECT_EQ(Visuals().Count(), 5) << "the list grows to the index";
  EXPECT_EQ(Visuals().GetVisual(4), block) << "asked again, the same block";
  EXPECT_GT(Chart.Repaints, 0);

  // Cloning is decided at each read, so turning it off stops new copies.
  templ.IsCloneable = false;
  EXPECT_EQ(Visuals().GetVisual(6), nullptr);
  Visuals().SetTemplate(nullptr);  // frees the series' copy
  EXPECT_EQ(Visuals().Count(), 0);
}

TEST_F(VisualsListTest, OnlyBlocksTheSeriesOwnsAreFreed) {
  TVisualsTestBlock foreign(nullptr);
  auto* owned = new TVisualsTestBlock(&Series);
  Visuals().SetVisual(0, owned);
  Visuals().SetVisual(0, &foreign);  // frees the owned block
  Visuals().SetVisual(1, new TVisualsTestBlock(&Series));
  Visuals().Delete(1);  // frees it
  EXPECT_EQ(Visuals().Count(), 1);
  // Storing null keeps the slot, so later blocks keep their index; Delete, used above, takes the
  // slot out and shrinks the list from 2 to 1.
  Visuals().SetVisual(0, nullptr);
  EXPECT_EQ(Visuals().Count(), 1) << "none empties the entry";
  EXPECT_EQ(Visuals().GetVisual(0), nullptr);
  Visuals().SetVisual(0, &foreign);
  Visuals().Clear();  // leaves the foreign block alone
  EXPECT_EQ(Visuals().Count(), 0);
  EXPECT_EQ(foreign.Owner(), nullptr);
}

TEST_F(VisualsListTest, InsertingKeepsLaterEntriesInStep) {
  Visuals().InsertVisual(3, nullptr);
  EXPECT_EQ(Visuals().Count(), 0) << "none is ignored while the list is empty";
  TVisualsTestBlock a(nullptr), b(nullptr);
  Visuals().InsertVisual(2, &a);
  EXPECT_EQ(Visuals().Count(), 3);
  EXPECT_EQ(Visuals().GetVisual(2), &a);
  // The list goes from none, none, a to b, none, none, a. Once the list has entries an inserted
  // null counts too, which moves a from index 3 to index 4.
  Visuals().InsertVisual(0, &b);
  EXPECT_EQ(Visuals().GetVisual(0), &b);
  EXPECT_EQ(Visuals().GetVisual(3), &a);
  Visuals().InsertVisual(1, nullptr);
  EXPECT_EQ(Visuals().GetVisual(4), &a);

  TRecordingSeries other(nullptr);
  other.Visuals()->Assign(&Visuals());
  EXPECT_EQ(other.Visuals()->Count(), 5);
  EXPECT_EQ(other.Visuals()->GetVisual(0), &b) << "blocks are shared, not copied";
  EXPECT_EQ(other.Visuals()->GetVisual(4), &a);
  other.Visuals()->Clear();
  Visuals().Clear();
}

TEST_F(VisualsListTest, AFreedTemplateLeavesTheListWithoutOne) {
  auto templ = std::make_unique<TVisualsTestBlock>(nullptr);
  Visuals().SetTemplate(templ.get());
  // Makes the copy for point 0 while the template is alive; it belongs to the series and so
  // survives the template.
  Visuals().GetVisual(0);
  templ.reset();
  EXPECT_EQ(Visuals().Template(), nullptr);
  EXPECT_NE(Visuals().GetVisual(0), nullptr) << "copies made before stay";
  EXPECT_EQ(Visuals().GetVisual(1), nullptr);
}

TEST_F(VisualsListTest, EditRunsTheInstalledEditorHook) {
  Visuals().Edit(0);  // no hook: nothing happens
  TVisualsTestBlock templ(nullptr);
  Visuals().SetTemplate(&templ);
  std::vector<TVisualBlock*> edited;
  bool report = false;
  // The hook's answer tells whether the block was changed. Index -1 edits the template, and other
  // indexes edit the block of that point.
  VisualBlockEditorHook() = [&](TVisualBlock* block) {
    edited.push_back(block);
    return report;
  };
  TVisualBlock* block = Visuals().GetVisual(2);
  Visuals().Edit(-1);
  EXPECT_EQ(Visuals().GetVisual(2), block) << "an unchanged template keeps the copies";
  report = true;
  Visuals().Edit(-1);
  EXPECT_EQ(Visuals().Count(), 0) << "a changed template clears the list";
  const int before = Chart.Repaints;
  // The list was just cleared, so point 1 has no block and gets a fresh copy before the hook sees
  // it.
  Visuals().Edit(1);
  EXPECT_EQ(Chart.Repaints, before + 2) << "a new copy is stored, then the change repaints";
  ASSERT_EQ(edited.size(), 3u);
  EXPECT_EQ(edited[0], &templ);
  EXPECT_EQ(edited[2], Visuals().GetVisual(1));
  Visuals().SetTemplate(nullptr);
}

// Storing a point's own block again keeps it.
TEST_F(VisualsListTest, StoringTheSameBlockAgainKeepsIt) {
  TVisualsTestBlock templ(nullptr);
  templ.Location()->Point = {4, 5, 6};
  Visuals().SetTemplate(&templ);
  TVisualBlock* block = Visuals().GetVisual(0);
  ASSERT_NE(block, nullptr);
  Chart.Repaints = 0;
  // Replacing an entry frees the old block when the series owns it. Here old and new are the same
  // block, so freeing it would leave the entry pointing at a dead object.
  Visuals().SetVisual(0, block);
  EXPECT_EQ(Visuals().GetVisual(0), block);
  EXPECT_EQ(block->Location()->Point.Y, 5) << "still whole";
  EXPECT_GT(Chart.Repaints, 0);
  Visuals().Clear();
}
