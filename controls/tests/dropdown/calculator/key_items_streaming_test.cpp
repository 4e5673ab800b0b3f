// The keys of a key pad keep their published settings through a form stream:
// caption, caption colour, image index, picture and tag.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/dropdown/calculator/key_items.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/streaming/text_form.h"
#include "platform/tests/streaming/published_round_trip.h"

namespace {

using namespace published_round_trip;

// A component that publishes a key collection, as a free-standing key pad would.
class TKeysHolder : public TComponent {
 public:
  explicit TKeysHolder(TComponent* owner) : TComponent(owner), FButtons(std::make_unique<TButtonItems>(this)) {}

  TButtonItems* Buttons() const { return FButtons.get(); }
  // Assign copies the keys into the holder's own collection. The caller keeps value, and the
  // pointer handed out by Buttons stays the same.
  void SetButtons(TButtonItems* value) { FButtons->Assign(value); }

  const TPropertyTable& PublishedProperties() const override {
    using P = TPropertyOf<TKeysHolder>;
    // The table is built once, on the first call, and continues the one of TComponent, so
    // inherited properties such as Tag are streamed too.
    static const TPropertyTable table(TComponent::PublishedProperties(),
                                      {P::Object(u"Buttons", &TKeysHolder::Buttons, &TKeysHolder::SetButtons)});
    return table;
  }

 private:
  std::unique_ptr<TButtonItems> FButtons;
};

TEST(KeyItemStreaming, AFreshKeyHoldsEveryDeclaredDefault) {
  TKeysHolder holder(nullptr);
  // A form stream leaves out values equal to their declared default. If a fresh key started with
  // anything else, the omitted value would come back wrong.
  EXPECT_EQ(DefaultsNotHeld(*holder.Buttons()->Add()), std::vector<std::string>());
}

TEST(KeyItemStreaming, EverySettingComesBackThroughAFormStream) {
  TKeysHolder source(nullptr), target(nullptr);
  source.Buttons()->Add()->SetCaption(u"MC");
  source.Buttons()->Add()->SetCaption(u"MR");
  // Values still at their defaults would not be written, and the comparison below would pass
  // without the stream having carried them.
  EXPECT_EQ(ChangeEveryProperty(source), std::vector<std::string>());
  CopyThroughStream(source, target);
  ASSERT_EQ(target.Buttons()->Count(), 2);
  EXPECT_EQ(PropertyDifferences(source, target), std::vector<std::string>());
  EXPECT_EQ(StoredBytes(source), StoredBytes(target));
}

// Each item leaves out settings that the other one gives, so the test also sees that an omitted
// setting keeps its default: ImageIndex -1 on the first key, clWhite and Tag 0 on the second.
constexpr char kKeysDescription[] = R"(object Keys: TKeysHolder
  Buttons = <
    item
      Caption = 'M+'
      CaptionColor = clRed
      Tag = 36
    end
    item
      ImageIndex = 2
    end>
end
)";

TEST(KeyItemStreaming, AHandWrittenDescriptionSetsTheKeys) {
  TKeysHolder holder(nullptr);
  ReadComponentFromText(kKeysDescription, holder);
  ASSERT_EQ(holder.Buttons()->Count(), 2);
  const TButtonItem& first = *holder.Buttons()->Items(0);
  EXPECT_EQ(first.Caption(), u"M+");
  EXPECT_EQ(first.CaptionColor(), clRed);
  EXPECT_EQ(first.Tag(), 36);
  EXPECT_EQ(first.ImageIndex(), -1);
  const TButtonItem& second = *holder.Buttons()->Items(1);
  EXPECT_EQ(second.Caption(), u"");
  EXPECT_EQ(second.CaptionColor(), clWhite);
  EXPECT_EQ(second.ImageIndex(), 2);
  EXPECT_EQ(second.Tag(), 0);
}

}  // namespace
