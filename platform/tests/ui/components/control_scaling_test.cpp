// Scaling a control and its children by M/D.
#include <gtest/gtest.h>

#include "platform/graphics/font.h"
#include "platform/tests/ui/control_test_support.h"

namespace {

class TScaledPanel : public TCustomControl {
 public:
  // Both helper classes pass the owner on and change nothing about scaling, so the tests see the
  // base controls' own behaviour. csAcceptsControls is added to the inherited style rather than
  // replacing it.
  explicit TScaledPanel(TComponent* owner) : TCustomControl(owner) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
  }
};

class TScaledBox : public TGraphicControl {
 public:
  explicit TScaledBox(TComponent* owner) : TGraphicControl(owner) {}
};

// The parent is also passed as owner. Bounds are set before the parent, so the control already has
// its unscaled place when it joins.
template <typename T>
T* AddScaledChild(TWinControl* parent, TRect bounds) {
  T* control = new T(parent);
  control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  control->SetParent(parent);
  return control;
}

}  // namespace

TEST_F(ControlTest, ScaleByKeepsThePlaceAndScalesSizeChildrenAndOwnFonts) {
  auto* panel = Add<TScaledPanel>(Bounds(10, 20, 100, 40));
  panel->Font()->SetSize(12);
  // Setting a size of its own has detached the panel from its parent's font. The test needs this,
  // because ScaleBy is expected to change own fonts.
  ASSERT_FALSE(panel->ParentFont());
  auto* box = AddScaledChild<TScaledBox>(panel, Bounds(5, 7, 20, 11));
  auto* own = AddScaledChild<TScaledPanel>(panel, Bounds(30, 0, 10, 10));
  own->Font()->SetSize(10);
  auto* follower = AddScaledChild<TScaledPanel>(panel, Bounds(0, 20, 10, 10));
  ASSERT_TRUE(follower->ParentFont());

  panel->ScaleBy(3, 2);

  EXPECT_EQ(panel->BoundsRect(), Bounds(10, 20, 150, 60));
  EXPECT_EQ(panel->Font()->Size(), 18);
  // Edges scale and round: 5 → 8, 7 → 11, 25 → 38, 18 → 27.
  EXPECT_EQ(box->BoundsRect(), Rect(8, 11, 38, 27));
  // Left 30 becomes 45 and right 40 becomes 60, so the width of 15 comes from the scaled edges.
  EXPECT_EQ(own->BoundsRect(), Rect(45, 0, 60, 15));
  EXPECT_EQ(own->Font()->Size(), 15);
  // The follower takes 18 from the panel. Scaling that again by 3/2 would give 27.
  EXPECT_EQ(follower->Font()->Size(), 18) << "a child that follows its parent's font is not scaled twice";
  EXPECT_TRUE(follower->ParentFont());
}

TEST_F(ControlTest, ScaledNeighboursStillTouch) {
  auto* panel = Add<TScaledPanel>(Bounds(0, 0, 100, 40));
  auto* left = AddScaledChild<TScaledBox>(panel, Bounds(0, 0, 7, 5));
  auto* right = AddScaledChild<TScaledBox>(panel, Bounds(7, 0, 7, 5));
  panel->ScaleBy(4, 3);
  EXPECT_EQ(left->BoundsRect().Right, right->BoundsRect().Left);
  // The shared edge 7 becomes 9 and the far edge 14 becomes 19. Scaling each width alone would
  // give 9 + 9 = 18, so 19 shows that edges are scaled.
  EXPECT_EQ(right->BoundsRect().Right, 19);
}

TEST_F(ControlTest, ScaleByWithoutARealFactorChangesNothing) {
  // Equal terms, a zero on either side and a negative on either side must each leave bounds and
  // font alone.
  const struct { int32_t M, D; } cases[] = {{2, 2}, {0, 1}, {1, 0}, {-1, 2}, {3, -4}};
  for (const auto& c : cases) {
    auto* panel = Add<TScaledPanel>(Bounds(10, 20, 100, 40));
    panel->Font()->SetSize(9);
    auto* box = AddScaledChild<TScaledBox>(panel, Bounds(5, 7, 20, 11));
    panel->ScaleBy(c.M, c.D);
    EXPECT_EQ(panel->BoundsRect(), Bounds(10, 20, 100, 40)) << c.M << "/" << c.D;
    EXPECT_EQ(box->BoundsRect(), Bounds(5, 7, 20, 11)) << c.M << "/" << c.D;
    EXPECT_EQ(panel->Font()->Size(), 9) << c.M << "/" << c.D;
    delete panel;
  }
}
