// The detail items: what a copy takes and how a caption is found.
#include <gtest/gtest.h>

#include "controls/dropdown/detail/detail_item.h"
#include "controls/tests/dropdown/itemselector/item_selector_fixture.h"

// Checks the detail items without a form or a window: copying one item onto another, finding an
// item by its caption, and the state of a new item. The copy test counts change reports through
// the collection's OnChange and resets the count after its setup, so only Assign is measured.
TEST(DetailItemTest, AssignCopiesCaptionImageIndexPictureAndNotes) {
  TDetailItems items(nullptr);
  int changes = 0;
  items.OnChange = [&](TObject*) { ++changes; };
  TDetailItem* source = items.Add();
  source->SetCaption(u"Grayling");
  source->SetImageIndex(4);
  source->SetNotes(u"<b>river</b>");
  source->SetImage(OneColourPicture(3, 2, clRed).get());
  TDetailItem* target = items.Add();
  target->SetNotes(u"own notes");
  changes = 0;
  target->Assign(source);
  EXPECT_EQ(target->Caption(), u"Grayling");
  EXPECT_EQ(target->ImageIndex(), 4);
  EXPECT_EQ(target->Image()->Width(), 3);
  EXPECT_EQ(target->Notes(), u"<b>river</b>");
  EXPECT_EQ(changes, 2);
  // Writing the same values again reports nothing.
  target->Assign(source);
  EXPECT_EQ(changes, 2);
}

TEST(DetailItemTest, IndexOfFindsTheFirstWholeCaptionCaseSensitively) {
  TDetailItems items(nullptr);
  // Apple stands at 0 and 3, so the search must give the first. App and Apricot with a trailing
  // space show that neither a part of a caption nor a longer text matches.
  for (const char16_t* caption : {u"Apple", u"Apricot", u"Banana", u"Apple"}) items.Add()->SetCaption(caption);
  const struct {
    const char16_t* text;
    int32_t index;
  } cases[] = {{u"Apple", 0}, {u"apple", -1}, {u"App", -1}, {u"Banana", 2}, {u"", -1}, {u"Apricot ", -1}};
  for (const auto& c : cases) EXPECT_EQ(items.IndexOf(c.text), c.index) << std::u16string(c.text).size();
}

TEST(DetailItemTest, ANewItemHasNoImageAndDefaults) {
  TDetailItems items(nullptr);
  const TDetailItem* item = items.Add();
  EXPECT_TRUE(item->Caption().empty());
  EXPECT_EQ(item->ImageIndex(), -1);
  // Image() gives an object even for an item without a picture; Empty() tells the difference, not
  // null.
  EXPECT_TRUE(item->Image()->Empty());
  EXPECT_TRUE(item->Notes().empty());
}
