// The imprint dialog: its texts, border and place, every line of each text
// in view, and closing it with Enter or Escape.
#include "app/windows/ImprintDialog.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/backend/offscreen/test_driver.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/controls/buttons/button.h"
#include "platform/ui/controls/display/label.h"
#include "platform/ui/controls/edits/memo.h"

namespace {

// Drives a real dialog through an offscreen driver and checks both its stored properties and its
// behaviour on screen. Each test builds its own dialog and owns it through a unique_ptr, so no
// state passes between tests. The modal tests queue their key press first and then call ShowModal,
// which returns only once that key has closed the dialog. The last test shows the dialog without a
// modal loop and measures the wrapped lines through edit control messages.
class ImprintDialogTest : public ::testing::Test {
 protected:
  TTestDriver Driver;
};

TEST_F(ImprintDialogTest, FourReadOnlyTextsStandUnderTheirCaptionsAboveTheCloseButton) {
  std::unique_ptr<TAboutBox> box(MakeForm<TAboutBox>(nullptr));
  EXPECT_EQ(box->Caption(), u"Imprint");
  EXPECT_EQ(box->BorderStyle(), bsDialog);
  EXPECT_EQ(box->Position(), poScreenCenter);
  const struct {
    TLabel* Label;
    TMemo* Text;
    const char16_t* Caption;
  } texts[] = {{box->lblAcknowledgements, box->memAcknowledgements, u"Acknowledgements"},
               {box->lblAbout, box->memAbout, u"About"},
               {box->lblCitation, box->memCitation, u"Citation"},
               {box->lblContact, box->memContact, u"Contact"}};
  // Holds the top of the previous text box, so each caption must start below the top of the box
  // before it; 0 also demands that the first caption leaves a gap at the top.
  int32_t above = 0;
  for (const auto& text : texts) {
    SCOPED_TRACE(StringToAnsi(text.Caption));
    EXPECT_EQ(text.Label->Caption(), text.Caption);
    EXPECT_LT(text.Label->Top(), text.Text->Top());
    EXPECT_GT(text.Label->Top(), above) << "the texts stand in order from the top";
    above = text.Text->Top();
    EXPECT_TRUE(text.Text->ReadOnly());
    EXPECT_FALSE(text.Text->Text().empty());
    EXPECT_LT(text.Text->BoundsRect().Bottom, box->OKButton->Top());
  }
  EXPECT_EQ(box->OKButton->Caption(), u"Close");
  EXPECT_TRUE(box->OKButton->Default());
  EXPECT_EQ(box->OKButton->ModalResult(), mrOk);
}

TEST_F(ImprintDialogTest, TheDialogIsCentredAndEnterClosesItWithOk) {
  std::unique_ptr<TAboutBox> box(MakeForm<TAboutBox>(nullptr));
  TRect shown;
  // Must be queued before ShowModal, which blocks; the bounds are taken here while the dialog is
  // still open.
  Driver.WhenIdle([&] {
    shown = box->BoundsRect();
    Driver.PressKey(VK_RETURN);
  });
  EXPECT_EQ(box->ShowModal(), mrOk);
  // Integer division drops the odd pixel: a 401 wide dialog on a 1024 wide screen starts at 311.
  EXPECT_EQ(shown.Left, (Screen()->Width() - shown.Width()) / 2);
  EXPECT_EQ(shown.Top, (Screen()->Height() - shown.Height()) / 2);
  EXPECT_FALSE(box->Visible());
}

TEST_F(ImprintDialogTest, EnterInsideATextClosesTheDialogToo) {
  std::unique_ptr<TAboutBox> box(MakeForm<TAboutBox>(nullptr));
  Driver.WhenIdle([&] {
    box->memAbout->SetFocus();
    Driver.PressKey(VK_RETURN);
  });
  EXPECT_EQ(box->ShowModal(), mrOk);
  // Counts lines of the text, not wrapped rows, so a line break typed by Enter would make it 2.
  EXPECT_EQ(box->memAbout->Lines()->Count(), 1) << "Enter closes the dialog and adds no line";
}

TEST_F(ImprintDialogTest, EscapeClosesTheDialog) {
  std::unique_ptr<TAboutBox> box(MakeForm<TAboutBox>(nullptr));
  Driver.WhenIdle([&] {
    box->memCitation->SetFocus();
    Driver.PressKey(VK_ESCAPE);
  });
  // Escape ends with mrOk as Enter does, so the result doesn't tell the two apart.
  EXPECT_EQ(box->ShowModal(), mrOk);
  EXPECT_FALSE(box->Visible());
}

// The description names only what the model computes: its weights per age
// are fixed, so nothing grows.
TEST_F(ImprintDialogTest, TheAboutTextNamesWhatTheModelComputes) {
  std::unique_ptr<TAboutBox> box(MakeForm<TAboutBox>(nullptr));
  const String about = box->memAbout->Text();
  EXPECT_EQ(about.find(u"growth"), String::npos) << StringToUtf8(about);
  EXPECT_NE(about.find(u"survival, reproduction"), String::npos) << StringToUtf8(about);
}

// The box shows its first line at the top and its last line whole.
TEST_F(ImprintDialogTest, EveryLineOfEachTextIsInView) {
  std::unique_ptr<TAboutBox> box(MakeForm<TAboutBox>(nullptr));
  box->Show();
  Driver.RunUntilIdle();
  for (TMemo* memo : {box->memAcknowledgements, box->memAbout, box->memCitation, box->memContact}) {
    SCOPED_TRACE(StringToAnsi(memo->Text().substr(0, 20)));
    // Counts rows after wrapping, unlike Lines()->Count(); at least two are needed to measure the
    // row height below.
    const auto lines = static_cast<int32_t>(memo->Perform(EM_GETLINECOUNT));
    ASSERT_GE(lines, 2) << "a text long enough to wrap";
    EXPECT_EQ(memo->Perform(EM_GETFIRSTVISIBLELINE), 0);
    auto lineTop = [&](int32_t line) {
      const LRESULT at = memo->Perform(EM_POSFROMCHAR, static_cast<WPARAM>(memo->Perform(EM_LINEINDEX, line)));
      // The vertical position is a signed 16-bit half: a row scrolled out above gives 0xFFF0,
      // which must read as -16, not 65520.
      return static_cast<int32_t>(static_cast<int16_t>(HIWORD(at)));
    };
    const int32_t lineHeight = lineTop(1) - lineTop(0);
    ASSERT_GT(lineHeight, 0);
    // With 5 rows of 13 pixels starting at 1, the last begins at 53 and needs a client height of
    // 66.
    EXPECT_LE(lineTop(lines - 1) + lineHeight, memo->ClientHeight()) << lines << " lines";
  }
  box->Hide();
}

}  // namespace
