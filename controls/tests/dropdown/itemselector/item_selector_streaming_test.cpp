// The item selector in form data: its settings, items and appearance come back.
#include <gtest/gtest.h>

#include "controls/dropdown/itemselector/daz_custom_item_selector.h"
#include "platform/tests/streaming/sample_components.h"
#include "platform/tests/ui/control_test_support.h"

namespace {

using ItemSelectorStreaming = ControlTest;

TEST_F(ItemSelectorStreaming, SettingsItemsAndAppearanceComeBack) {
  TDazCustomItemSelector& source = *Add<TDazCustomItemSelector>(Bounds(0, 0, 100, 100));
  source.SetColumns(3);
  // Each value set here differs from what a new selector has, so a setting lost on the way would
  // show as its default.
  source.SetSelectorType(stColor);
  source.SetItemLayout(ilCaptionTop);
  source.SetColorBoxWidth(20);
  source.SetColor(clInfoBk);
  for (const char16_t* caption : {u"Pike", u"<i>Zander</i>"}) source.Items()->Add()->SetCaption(caption);
  source.Items()->Items(1)->SetColor(0x00FF00);
  source.Items()->Items(1)->SetHint(u"a perch");
  // An index beyond the list is ignored, so this has to follow the adding of both items.
  source.SetItemIndex(1);
  source.ItemAppearance()->SetColorHot(0x123456);
  source.ItemAppearance()->SetBorderColorSelected(clRed);

  TMemoryStream stream;
  LoadBytes(stream, WriteToBytes(&source));
  TDazCustomItemSelector& target = *Add<TDazCustomItemSelector>(Bounds(0, 100, 100, 100));
  stream.ReadComponent(&target);
  // Reading has to end exactly at the end of the stream; a rest would mean that the reader stopped
  // early.
  EXPECT_EQ(stream.Position(), stream.Size());
  EXPECT_EQ(target.Columns(), 3);
  EXPECT_EQ(target.SelectorType(), stColor);
  EXPECT_EQ(target.ItemLayout(), ilCaptionTop);
  EXPECT_EQ(target.ColorBoxWidth(), 20);
  EXPECT_EQ(target.Color(), clInfoBk);
  ASSERT_EQ(target.Items()->Count(), 2);
  // The caption comes back with its mark-up tags, not as the plain text that is displayed.
  EXPECT_EQ(target.Items()->Items(1)->Caption(), u"<i>Zander</i>");
  EXPECT_EQ(target.Items()->Items(1)->Color(), 0x00FF00u);
  EXPECT_EQ(target.Items()->Items(1)->Hint(), u"a perch");
  // Item 0 never got a colour, so clNone shows that item 1's colour did not spill over to it.
  EXPECT_EQ(target.Items()->Items(0)->Color(), clNone);
  EXPECT_EQ(target.ItemIndex(), 1);
  EXPECT_EQ(target.ItemAppearance()->ColorHot(), 0x123456u);
  EXPECT_EQ(target.ItemAppearance()->BorderColorSelected(), clRed);
  // Only the selected border was set; the hot one has to keep its default.
  EXPECT_EQ(target.ItemAppearance()->BorderColorHot(), clNone);
}

}  // namespace
