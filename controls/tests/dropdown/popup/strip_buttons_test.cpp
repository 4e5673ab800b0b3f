// The button descriptions of the popup's header and footer and the change
// reports they send to their appearance.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "controls/dropdown/appearance/footer_appearance.h"
#include "controls/dropdown/appearance/header_appearance.h"
#include "platform/rtl/exceptions.h"

namespace {

// Later tests count reports against these values: writing an empty caption, true for enabled or 0
// for width to a new button is no change. An image index of -1 marks a button without an image,
// since 0 would be a valid index.
TEST(StripButtons, Defaults) {
  THeaderButtons headerButtons(nullptr);
  const THeaderButton* header = headerButtons.Add();
  EXPECT_EQ(header->Caption(), u"");
  EXPECT_EQ(header->ImageIndex(), -1);
  EXPECT_TRUE(header->Enabled());
  EXPECT_EQ(header->Width(), 0);
  EXPECT_EQ(header->Height(), 0);
  TFooterButtons footerButtons(nullptr);
  const TFooterButton* footer = footerButtons.Add();
  EXPECT_EQ(footer->Caption(), u"");
  EXPECT_EQ(footer->ImageIndex(), -1);
  EXPECT_EQ(footer->ModalResult(), mrNone);
  EXPECT_TRUE(footer->Enabled());
  EXPECT_EQ(footer->Width(), 0);
  EXPECT_EQ(footer->Height(), 0);
  EXPECT_FALSE(headerButtons.OnChange);
}

// One row of the table below. Name becomes the suffix of the generated test's name, so gtest needs
// it to be unique and free of spaces and punctuation.
struct ButtonWrite {
  const char* Name;
  std::function<void(TFooterButton&)> Write;
  int Reports;  // OnButtonsChanged calls
};

class ButtonWrites : public testing::TestWithParam<ButtonWrite> {};

// Each row gets a new button, so Write starts from the default values. The handlers are attached
// after Add, which keeps the adding itself out of the count.
TEST_P(ButtonWrites, ReportOnlyChangedCaptionEnabledAndWidth) {
  TFooterAppearance footer(nullptr);
  TFooterButton* button = footer.Buttons()->Add();
  int reports = 0;
  footer.OnButtonsChanged = [&](TObject* sender) {
    EXPECT_EQ(sender, &footer);
    ++reports;
  };
  // Even the silent writes must not surface here: a single OnChange call fails the row, whatever
  // its report count.
  footer.OnChange = [&](TObject*) { ADD_FAILURE() << "OnChange"; };
  GetParam().Write(*button);
  EXPECT_EQ(reports, GetParam().Reports);
}

// The "Same" rows write the default back and expect 0, which shows that the setters compare before
// they report. In "Twice" the caption goes from empty to A to B; both steps are changes and they
// are not merged, hence 2.
INSTANTIATE_TEST_SUITE_P(
    Table, ButtonWrites,
    testing::Values(ButtonWrite{"Caption", [](TFooterButton& b) { b.SetCaption(u"OK"); }, 1},
                    ButtonWrite{"SameCaption", [](TFooterButton& b) { b.SetCaption(u""); }, 0},
                    ButtonWrite{"Enabled", [](TFooterButton& b) { b.SetEnabled(false); }, 1},
                    ButtonWrite{"SameEnabled", [](TFooterButton& b) { b.SetEnabled(true); }, 0},
                    ButtonWrite{"Width", [](TFooterButton& b) { b.SetWidth(60); }, 1},
                    ButtonWrite{"SameWidth", [](TFooterButton& b) { b.SetWidth(0); }, 0},
                    ButtonWrite{"Height", [](TFooterButton& b) { b.SetHeight(20); }, 0},
                    ButtonWrite{"ImageIndex", [](TFooterButton& b) { b.SetImageIndex(2); }, 0},
                    ButtonWrite{"ModalResult", [](TFooterButton& b) { b.SetModalResult(mrOk); }, 0},
                    ButtonWrite{"Twice", [](TFooterButton& b) { b.SetCaption(u"A"), b.SetCaption(u"B"); }, 2}),
    [](const testing::TestParamInfo<ButtonWrite>& info) { return std::string(info.param.Name); });

TEST(StripButtons, HeaderButtonsReportTheSameWay) {
  THeaderAppearance header(nullptr);
  int reports = 0;
  header.OnButtonsChanged = [&](TObject*) { ++reports; };
  THeaderButton* button = header.Buttons()->Add();
  // Height, image and an unchanged caption come first, so the check for 0 proves them silent
  // before the three reporting writes bring the count to 3.
  button->SetHeight(30);
  button->SetImageIndex(1);
  button->SetCaption(u"");
  EXPECT_EQ(reports, 0);
  button->SetCaption(u"Info");
  button->SetEnabled(false);
  button->SetWidth(40);
  EXPECT_EQ(reports, 3);
}

TEST(StripButtons, AddingInsertingMovingAndDeletingReportNothing) {
  THeaderAppearance header(nullptr);
  int reports = 0;
  header.OnButtonsChanged = [&](TObject*) { ++reports; };
  THeaderButton* first = header.Buttons()->Add();
  // Inserting at 0 gives the order inserted, first. SetIndex(1) then turns it into first,
  // inserted, so Delete(0) removes first and Clear removes the remaining button. Neither pointer
  // is used after that.
  THeaderButton* inserted = header.Buttons()->Insert(0);
  EXPECT_EQ(header.Buttons()->Items(0), inserted);
  inserted->SetIndex(1);
  EXPECT_EQ(header.Buttons()->Items(0), first);
  header.Buttons()->Delete(0);
  header.Buttons()->Clear();
  EXPECT_EQ(reports, 0);
}

// Copying a collection adds default items and assigns them: each caption,
// enabled state and width that differs from a new item's is one report.
TEST(StripButtons, CopyingReportsEachDifferingCaptionEnabledAndWidth) {
  TFooterAppearance source(nullptr), target(nullptr);
  // Rows mix reporting and silent settings on purpose. The second also carries height 24 and image
  // 3, yet adds only 2 to the total.
  const struct {
    String Caption;
    bool Enabled;
    int32_t Width, Height, ImageIndex;
    TModalResult Result;
  } items[] = {{u"OK", true, 0, 0, -1, mrOk},        // caption: 1
               {u"Hilfe", false, 0, 24, 3, mrNone},  // caption and enabled: 2
               {u"Nein", true, 80, 0, -1, mrNo},     // caption and width: 2
               {u"", true, 0, 30, 5, mrCancel}};     // height, image and result are silent: 0
  for (const auto& item : items) {
    TFooterButton* button = source.Buttons()->Add();
    button->SetCaption(item.Caption);
    button->SetEnabled(item.Enabled);
    button->SetWidth(item.Width);
    button->SetHeight(item.Height);
    button->SetImageIndex(item.ImageIndex);
    button->SetModalResult(item.Result);
  }
  int reports = 0;
  // Attached to the target only, after the source is filled, so the count holds nothing but what
  // Assign causes.
  target.OnButtonsChanged = [&](TObject*) { ++reports; };
  target.Assign(&source);
  // The sum is written in row order, 5 in total, so a wrong count can be traced back to a row.
  EXPECT_EQ(reports, 1 + 2 + 2 + 0);
  // Fatal on a mismatch, because the loop below indexes four items.
  ASSERT_EQ(target.Buttons()->Count(), 4);
  for (int32_t i = 0; i < 4; ++i) {
    const TFooterButton* copy = target.Buttons()->Items(i);
    EXPECT_EQ(copy->Caption(), items[i].Caption);
    EXPECT_EQ(copy->Enabled(), items[i].Enabled);
    EXPECT_EQ(copy->Width(), items[i].Width);
    EXPECT_EQ(copy->Height(), items[i].Height);
    EXPECT_EQ(copy->ImageIndex(), items[i].ImageIndex);
    EXPECT_EQ(copy->ModalResult(), items[i].Result);
  }
}

TEST(StripButtons, ItemsWriteAssignsIntoTheExistingButton) {
  THeaderButtons buttons(nullptr), others(nullptr);
  THeaderButton* kept = buttons.Add();
  THeaderButton* source = others.Add();
  source->SetCaption(u"Neu");
  source->SetWidth(50);
  // The values are copied into the button already at index 0 and the object is not replaced, so a
  // pointer such as kept stays valid and shows the new caption and width.
  buttons.SetItems(0, source);
  EXPECT_EQ(buttons.Items(0), kept);
  EXPECT_EQ(kept->Caption(), u"Neu");
  EXPECT_EQ(kept->Width(), 50);
}

// Assign accepts either button type at compile time, so the mismatch only shows at run time, as
// EConvertError. A null source ends in the same exception and does not count as a reset to
// defaults.
TEST(StripButtons, ButtonsOfTheOtherStripCannotBeAssigned) {
  THeaderButtons headerButtons(nullptr);
  TFooterButtons footerButtons(nullptr);
  THeaderButton* header = headerButtons.Add();
  TFooterButton* footer = footerButtons.Add();
  EXPECT_THROW(header->Assign(footer), EConvertError);
  EXPECT_THROW(footer->Assign(header), EConvertError);
  EXPECT_THROW(header->Assign(nullptr), EConvertError);
}

}  // namespace
