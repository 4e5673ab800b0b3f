// Grids follow their form's size through their own subscriptions: the form's
// handler stays the form's, whatever order the grids go in.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "platform/rtl/exceptions.h"
#include "platform/tests/ui/control_test_support.h"

namespace {

class GridFormResizeTest : public ControlTest {};

TEST_F(GridFormResizeTest, TheFormsOwnHandlerSurvivesGridsFreedInAnyOrder) {
  ShowForm();
  // next_permutation ends its run at the last ordering, so only a sorted start visits all six.
  std::array<int, 3> order{0, 1, 2};
  do {
    int formResizes = 0;
    Form->OnResize = [&](TObject*) { ++formResizes; };
    std::array<TRevUvarorEvur*, 3> grids{};
    for (auto*& grid : grids) {
      // The form owns these grids but is not their parent; the test deletes them itself, in the
      // order under trial.
      grid = new TRevUvarorEvur(Form);
      grid->SetSizeWithForm(true);
      EXPECT_TRUE(grid->FollowsFormResize());
    }
    delete grids[order[0]];
    // Each call widens the form by 10, so the size really changes. The first comes with two grids
    // left and the second with none, hence two calls of the form's handler.
    Form->SetBounds(100, 100, Form->Width() + 10, Form->Height());
    delete grids[order[1]];
    delete grids[order[2]];
    Form->SetBounds(100, 100, Form->Width() + 10, Form->Height());
    EXPECT_EQ(formResizes, 2);
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(GridFormResizeTest, WithSizeWithFormTheGridGrowsWithTheForm) {
  auto* follows = Add<TRevUvarorEvur>({0, 0, 200, 100});
  auto* stays = Add<TRevUvarorEvur>({0, 120, 200, 100});
  follows->SetSizeWithForm(true);
  ShowForm();
  // The grid takes on the form's change in size, not the size itself: 10 wider and 20 higher than
  // 420 x 300 turns 200 x 100 into 230 x 120 only with the 20 pixels the form already gained in
  // width.
  Form->SetBounds(100, 100, 430, 320);
  EXPECT_EQ(follows->Width(), 230);
  EXPECT_EQ(follows->Height(), 120);
  EXPECT_EQ(stays->Width(), 200);
  // Shrinking works the same way: 10 less in width and 20 less in height than the step before.
  Form->SetBounds(100, 100, 420, 300);
  EXPECT_EQ(follows->Width(), 220);
  EXPECT_EQ(follows->Height(), 100);
}

TEST_F(GridFormResizeTest, AnExceptionOfTheFormsHandlerIsNotSwallowedOnTheWay) {
  auto* grid = Add<TRevUvarorEvur>({0, 0, 200, 100});
  grid->SetSizeWithForm(true);
  ShowForm();
  std::vector<String> reported;
  Application()->OnException = [&](TObject*, const Exception& E) { reported.push_back(E.Message()); };
  Form->OnResize = [](TObject*) { throw EInvalidOperation(u"resize failed"); };
  Form->SetBounds(100, 100, 500, 400);
  // Both handlers go before the ASSERT, which may leave the test early; this one refers to the
  // local vector.
  Application()->OnException = nullptr;
  Form->OnResize = nullptr;
  // Exactly one report: the exception is neither lost nor passed on twice.
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0], u"resize failed");
}

TEST_F(GridFormResizeTest, AGridOutlivingItsFormIsNotNeeded) {
  // Grids go with their form; freeing the form frees them after their
  // subscriptions, which the sanitizer would otherwise flag.
  auto* form = MakeForm<TForm>(nullptr);
  // One grid is only owned by the form, the next is its child as well, so both kinds go through
  // the form's destruction.
  new TRevUvarorEvur(form);
  auto* parented = new TRevUvarorEvur(form);
  parented->SetParent(form);
  delete form;
  SUCCEED();
}

}  // namespace
