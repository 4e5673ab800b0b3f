/*
 * Drives a TMaskEdit with keys, paste and focus changes and checks how the mask steers them.
 * EditText is what the control shows, blanks and literals included, while Text is the value read
 * through the mask. Refusals are seen in the beep count, and a failed validation in the driver's
 * message boxes. Where a mask is typed into, SelStart is set to 0 after the focus arrives, so that
 * input begins at the first position.
 */
#include "platform/ui/controls/edits/mask_edit.h"

#include <gtest/gtest.h>

#include "platform/rtl/messages.h"
#include "platform/tests/ui/controls/edits/edit_test_support.h"

namespace {

class MaskEditTest : public EditTest {
 protected:
  TMaskEdit* AddMaskEdit(const String& mask) {
    auto* edit = AddEdit<TMaskEdit>();
    edit->SetEditMask(mask);
    return edit;
  }
};

TEST_F(MaskEditTest, TypingFillsPositionsAndSkipsLiterals) {
  TMaskEdit* edit = AddMaskEdit(u"!90:00:00;1; ");
  Focus(edit);
  edit->SetSelStart(0);
  EXPECT_EQ(edit->EditText(), u"  :  :  ");
  Type(u"12");
  EXPECT_EQ(edit->EditText(), u"12:  :  ");
  // The two digits fill 0 and 1, and the caret has already passed the ':' at 2.
  EXPECT_EQ(edit->SelStart(), 3);
  Type(u":30:00");  // typed separators are taken as read
  EXPECT_EQ(edit->EditText(), u"12:30:00");
  EXPECT_EQ(edit->Text(), u"12:30:00");
  EXPECT_EQ(BeepCount(), 0);
}

TEST_F(MaskEditTest, RefusedCharactersBeepAndChangeNothing) {
  TMaskEdit* edit = AddMaskEdit(u"00-LL;1;_");
  Focus(edit);
  edit->SetSelStart(0);
  Type(u"a");
  EXPECT_EQ(edit->EditText(), u"__-__");
  EXPECT_EQ(BeepCount(), 1);
  Type(u"42x");
  EXPECT_EQ(edit->EditText(), u"42-x_");
  // Position 4 wants a letter, so the digit is refused and the beep count goes from 1 to 2.
  Type(u"9");
  EXPECT_EQ(edit->EditText(), u"42-x_");
  EXPECT_EQ(BeepCount(), 2);
}

TEST_F(MaskEditTest, BackspaceAndDeleteBlankPositions) {
  TMaskEdit* edit = AddMaskEdit(u"00:00;1;_");
  edit->SetText(u"12:34");
  Focus(edit);
  edit->SetSelStart(3);
  // The caret stands just after the ':'. Backspace steps over that literal, blanks the '2' at 1
  // and leaves the caret there.
  Press(VK_BACK);
  EXPECT_EQ(edit->EditText(), u"1_:34");
  EXPECT_EQ(edit->SelStart(), 1);
  Press(VK_DELETE);
  EXPECT_EQ(edit->EditText(), u"1_:34");  // already blank
  edit->SetSelStart(3);
  // Deleting blanks the position without closing the gap: the '4' stays at 4.
  Press(VK_DELETE);
  EXPECT_EQ(edit->EditText(), u"1_:_4");
  edit->SelectAll();
  Press(VK_DELETE);
  EXPECT_EQ(edit->EditText(), u"__:__");
}

TEST_F(MaskEditTest, EscapeBringsBackTheTextOfEntry) {
  TMaskEdit* first = AddMaskEdit(u"000;1;_");
  TEdit* other = Add<TEdit>({10, 50, 130, 71});
  first->SetText(u"123");
  // Leaving for the other edit first makes sure the mask edit is entered after "123" was set,
  // since Escape returns to the text held on entry.
  Focus(other);
  Focus(first);
  first->SetSelStart(0);
  Type(u"9");
  EXPECT_EQ(first->EditText(), u"923");
  Press(VK_ESCAPE);
  EXPECT_EQ(first->EditText(), u"123");
  EXPECT_FALSE(first->Modified());
}

TEST_F(MaskEditTest, PasteTypesTheClipboardThroughTheMask) {
  TMaskEdit* edit = AddMaskEdit(u"00:00;1;_");
  Focus(edit);
  edit->SetSelStart(0);
  SetClipboardText(u"0930");
  Press('V', {ssCtrl});
  EXPECT_EQ(edit->EditText(), u"09:30");
  edit->SelectAll();
  SetClipboardText(u"1x");
  // The paste replaces the whole selection: '1' fills position 0, 'x' is refused with one beep,
  // and the old digits are gone.
  Press('V', {ssCtrl});
  EXPECT_EQ(edit->EditText(), u"1_:__");
  EXPECT_EQ(BeepCount(), 1);
}

TEST_F(MaskEditTest, LeavingAPartlyFilledMaskKeepsTheFocusAndShowsTheValidationError) {
  TMaskEdit* edit = AddMaskEdit(u"00:00;1;_");
  TEdit* other = Add<TEdit>({10, 50, 130, 71});
  Focus(edit);
  edit->SetSelStart(0);
  Type(u"1");
  // The list of boxes is not cleared here, so the checks compare with its size at this point.
  size_t boxes = TTestDriver::MessageBoxes().size();
  Focus(other);
  EXPECT_TRUE(edit->Focused());
  ASSERT_EQ(TTestDriver::MessageBoxes().size(), boxes + 1);
  // The error box ends the message with a full stop.
  EXPECT_EQ(TTestDriver::MessageBoxes().back().Text, String(Messages::SMaskEditErr) + u".");
  EXPECT_EQ(edit->SelStart(), 1);  // at the first missing position
  EXPECT_GE(BeepCount(), 1);
  EXPECT_THROW(edit->ValidateEdit(), EDBEditError);

  // The caret was left at 1, so these digits complete "12:34" and the focus can move without
  // another box.
  Type(u"234");
  Focus(other);
  EXPECT_TRUE(other->Focused());
  EXPECT_EQ(TTestDriver::MessageBoxes().size(), boxes + 1);
}

TEST_F(MaskEditTest, AnEmptyMaskIsAPlainEdit) {
  auto* edit = AddEdit<TMaskEdit>();
  Focus(edit);
  Type(u"free text");
  EXPECT_EQ(edit->Text(), u"free text");
  EXPECT_EQ(edit->EditText(), u"free text");
  EXPECT_NO_THROW(edit->ValidateEdit());
}

TEST_F(MaskEditTest, ChangingTheMaskKeepsTheText) {
  TMaskEdit* edit = AddMaskEdit(u"000000;0;_");
  edit->SetText(u"123456");
  edit->SetEditMask(u"000-000;1;_");
  // The first mask left literals out of Text, so "123456" is laid out anew. The second keeps them,
  // which is why the '-' is still there once the mask is removed.
  EXPECT_EQ(edit->EditText(), u"123-456");
  edit->SetEditMask(u"");
  EXPECT_EQ(edit->Text(), u"123-456");
}

TEST_F(MaskEditTest, TextWithoutLiteralsFillsInputPositionsInOrder) {
  TMaskEdit* edit = AddMaskEdit(u"(999)000-0000;0;_");
  edit->SetText(u"5551234567");
  EXPECT_EQ(edit->EditText(), u"(555)123-4567");
  EXPECT_EQ(edit->Text(), u"5551234567");
}

}  // namespace
