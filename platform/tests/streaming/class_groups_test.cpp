// Class groups of the class registry: lookups prefer the active group.
#include <gtest/gtest.h>

#include "platform/rtl/class_registry.h"
#include "platform/rtl/exceptions.h"

namespace {

namespace first {
class TGauge : public TComponent {
 public:
  using TComponent::TComponent;
};
}  // namespace first
namespace second {
class TGauge : public TComponent {  // the same class name in another group
 public:
  using TComponent::TComponent;
};
}  // namespace second
class TGaugeGroup : public TComponent {
 public:
  using TComponent::TComponent;
};
class TPlain : public TComponent {
 public:
  using TComponent::TComponent;
};

TEST(ClassGroups, ActiveGroupIsSearchedFirstThenTheDefaultGroup) {
  StartClassGroup(ClassOf<TGaugeGroup>());
  RegisterClasses({ClassOf<TGaugeGroup>(), ClassOf<first::TGauge>(), ClassOf<TPlain>()});
  EXPECT_THROW(RegisterClass(ClassOf<second::TGauge>()), EFilerError);  // same name, same group
  EXPECT_EQ(ClassGroupOf(ClassOf<TGaugeGroup>()), ClassOf<TGaugeGroup>());
  EXPECT_EQ(ClassGroupOf(ClassOf<TPlain>()), ClassOf<TPersistent>());
  EXPECT_EQ(ClassGroupOf(ClassOf<second::TGauge>()), nullptr);
  EXPECT_THROW(ActivateClassGroup(ClassOf<second::TGauge>()), EClassNotFound);
  StartClassGroup(ClassOf<second::TGauge>());
  RegisterClass(ClassOf<second::TGauge>());  // into its own group: no clash

  const TPersistentClass previous = ActivateClassGroup(ClassOf<TGaugeGroup>());
  EXPECT_EQ(previous, ClassOf<TPersistent>());
  EXPECT_EQ(FindClass(u"TGaugeGroup"), ClassOf<TGaugeGroup>());
  EXPECT_EQ(FindClass(u"TPlain"), ClassOf<TPlain>());  // from the default group
  EXPECT_EQ(FindClass(u"TGauge"), ClassOf<first::TGauge>());

  EXPECT_EQ(ActivateClassGroup(ClassOf<second::TGauge>()), ClassOf<TGaugeGroup>());
  EXPECT_EQ(FindClass(u"TGauge"), ClassOf<second::TGauge>());
  EXPECT_EQ(GetClass(u"TGaugeGroup"), nullptr);  // in neither this group nor the default one

  EXPECT_EQ(ActivateClassGroup(ClassOf<TPlain>()), ClassOf<second::TGauge>());
  EXPECT_EQ(FindClass(u"TGauge"), ClassOf<first::TGauge>());
  GroupDescendentsWith(ClassOf<TPlain>(), ClassOf<TGaugeGroup>());  // nothing to move
  EXPECT_EQ(ClassGroupOf(ClassOf<TPlain>()), ClassOf<TPersistent>());

  UnRegisterClasses({ClassOf<TGaugeGroup>(), ClassOf<first::TGauge>(), ClassOf<second::TGauge>(), ClassOf<TPlain>()});
  EXPECT_EQ(GetClass(u"TGauge"), nullptr);
}

}  // namespace
