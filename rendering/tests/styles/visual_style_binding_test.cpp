/*
 * Checks how a TVisualStyleBinding fills and clears its set of library function pointers. The
 * tests first make the library or one function unavailable where needed, then call Bind, and read
 * the outcome from Loaded and from the number of pointers that are not null. Bind has to come
 * before a call through a pointer, and Release takes the binding back to the unbound state, from
 * which it can be bound again.
 */
#include "rendering/styles/visual_style_binding.h"

#include "platform/rtl/exceptions.h"
#include "rendering/tests/styles/styles_test_support.h"

namespace {

using VisualStyleBindingTest = StylesTest;

int32_t BoundCount(const TVisualStyleBinding& binding) {
  int32_t count = 0;
// The entry point list expands this once for each name, so a pointer added to the list is counted
// here without a change, while the expected total of 45 below then has to follow.
#define VLM_COUNT_BOUND(name) count += binding.name != nullptr;
  VLM_VISUAL_STYLE_ENTRY_POINTS(VLM_COUNT_BOUND)
#undef VLM_COUNT_BOUND
  return count;
}

TEST_F(VisualStyleBindingTest, WithoutTheLibraryNothingIsBound) {
  SetLibraryAvailable(u"UXTHEME.DLL", false);
  TVisualStyleBinding binding;
  binding.Bind();
  EXPECT_FALSE(binding.Loaded());
  EXPECT_EQ(BoundCount(binding), 0);
}

TEST_F(VisualStyleBindingTest, BindsAllEntryPointsAndCallsThrough) {
  TVisualStyleBinding binding;
  binding.Bind();
  ASSERT_TRUE(binding.Loaded());
  EXPECT_EQ(BoundCount(binding), 45);
  EXPECT_FALSE(binding.IsThemeActive());
  PlatformProfile().VisualStyles = true;
  ASSERT_TRUE(binding.IsThemeActive());
  HTHEME theme = binding.OpenThemeData(nullptr, u"button");
  EXPECT_NE(theme, nullptr);
  EXPECT_EQ(binding.CloseThemeData(theme), S_OK);
}

TEST_F(VisualStyleBindingTest, BindingTwiceBindsNothingNew) {
  TVisualStyleBinding binding;
  binding.Bind();
  auto drawEdge = binding.DrawThemeEdge;
  SetFunctionAvailable(u"DrawThemeEdge", false);
  // The function is gone by now, so a second lookup would throw as in the next test; the unchanged
  // pointer shows that Bind leaves a loaded binding alone.
  EXPECT_NO_THROW(binding.Bind());
  EXPECT_EQ(binding.DrawThemeEdge, drawEdge);
}

TEST_F(VisualStyleBindingTest, AMissingEntryPointFailsTheStart) {
  SetFunctionAvailable(u"GetThemeDocumentationProperty", false);
  TVisualStyleBinding binding;
  try {
    binding.Bind();
    ADD_FAILURE() << "bound a library lacking an entry point";
  } catch (const EAssertionFailed& e) {
    EXPECT_EQ(e.Message(), u"Assertion fehlgeschlagen");
  }
  EXPECT_FALSE(binding.Loaded());
  // A failed Bind leaves no half-filled table: the entry points that are available end up null
  // too.
  EXPECT_EQ(BoundCount(binding), 0);
}

TEST_F(VisualStyleBindingTest, ReleasingUnloads) {
  TVisualStyleBinding binding;
  binding.Bind();
  binding.Release();
  EXPECT_FALSE(binding.Loaded());
  EXPECT_EQ(binding.OpenThemeData, nullptr);
  binding.Bind();
  EXPECT_TRUE(binding.Loaded());
}

TEST_F(VisualStyleBindingTest, TheTwoInstancesAreIndependent) {
  ASSERT_TRUE(DazXPVS().Loaded());
  ASSERT_TRUE(DropDownXPVS().Loaded());
  EXPECT_NE(&DazXPVS(), &DropDownXPVS());
  DropDownXPVS().Release();
  EXPECT_TRUE(DazXPVS().Loaded());
  EXPECT_FALSE(DropDownXPVS().Loaded());
  DropDownXPVS().Bind();
  EXPECT_TRUE(DropDownXPVS().Loaded());
}

}  // namespace
