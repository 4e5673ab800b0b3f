// The published-property checker finds what a form stream would lose: a
// declared default the constructor does not set, a setter that drops its
// value, a property left out of the stored bytes.
#include <gtest/gtest.h>

#include "platform/tests/streaming/published_round_trip.h"
#include "platform/tests/streaming/sample_components.h"

namespace {

using namespace published_round_trip;

// Declares Width's default as 10 but starts at 12; Depth drops odd values.
class TFlawedRecord : public TComponent {
 public:
  using TComponent::TComponent;
  int32_t Width() const { return FWidth; }
  void SetWidth(int32_t value) { FWidth = value; }
  int32_t Depth() const { return FDepth; }
  void SetDepth(int32_t value) {
    if (value % 2 == 0) FDepth = value;
  }
  const TPropertyTable& PublishedProperties() const override {
    using P = TPropertyOf<TFlawedRecord>;
    static const TPropertyTable table(
        TComponent::PublishedProperties(),
        {P::Integer(u"Width", &TFlawedRecord::Width, &TFlawedRecord::SetWidth, {.Default = 10}),
         P::Integer(u"Depth", &TFlawedRecord::Depth, &TFlawedRecord::SetDepth, {.Default = 0})});
    return table;
  }

 private:
  int32_t FWidth = 12;
  int32_t FDepth = 0;
};

TEST(PublishedRoundTrip, ADefaultTheConstructorDoesNotSetIsReported) {
  TFlawedRecord record(nullptr);
  EXPECT_EQ(DefaultsNotHeld(record), std::vector<std::string>{"Width: holds 12, declares 10"});
}

TEST(PublishedRoundTrip, AValueEqualToAWrongDefaultIsLostAndReported) {
  TFlawedRecord source(nullptr), target(nullptr);
  source.SetWidth(10);
  CopyThroughStream(source, target);
  EXPECT_EQ(PropertyDifferences(source, target), std::vector<std::string>{"Width: 10 != 12"});
}

TEST(PublishedRoundTrip, EveryKindIsChangedAndComesBack) {
  TFullRecord source(nullptr), target(nullptr);
  EXPECT_EQ(ChangeEveryProperty(source), std::vector<std::string>());
  EXPECT_EQ(source.Font()->Name(), u"Qx");
  EXPECT_EQ(source.Items()->Count(), 1);
  EXPECT_EQ(source.Lines()->Count(), 1);
  CopyThroughStream(source, target);
  EXPECT_EQ(PropertyDifferences(source, target), std::vector<std::string>());
  EXPECT_EQ(StoredBytes(source), StoredBytes(target));
}

TEST(PublishedRoundTrip, ASetterThatKeepsItsValueIsListed) {
  TFlawedRecord record(nullptr);
  // The values tried from 0 (1, -1, 7) are all odd.
  EXPECT_EQ(ChangeEveryProperty(record), std::vector<std::string>{"Depth"});
}

TEST(PublishedRoundTrip, SkippedViewsAreNeitherChangedNorCompared) {
  TFlawedRecord source(nullptr), target(nullptr);
  source.SetWidth(10);
  EXPECT_EQ(ChangeEveryProperty(source, {"Width", "Depth"}), std::vector<std::string>());
  CopyThroughStream(source, target);
  EXPECT_EQ(PropertyDifferences(source, target, {"Width"}), std::vector<std::string>());
}

}  // namespace
