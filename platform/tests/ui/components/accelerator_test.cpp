/*
 * Checks the "&" letters of captions, first by calling the parsing functions alone, then by
 * pressing keys on a shown form. In the second part a key press goes either to the focused control
 * as a character or to the accelerator search as CM_DIALOGCHAR, depending on Alt and on the dialog
 * code of the focused control.
 */
#include <gtest/gtest.h>

#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/components/accelerators.h"

namespace {

// A button-like control that answers its "&" letter.
class TAccelControl : public TCustomControl {
 public:
  explicit TAccelControl(TComponent* owner) : TCustomControl(owner) {}
  int Pressed = 0;
  void Dispatch(TMessage& m) override {
    // CanFocus is part of the match, so a disabled control leaves the letter to others; Result 1
    // reports it as taken.
    if (m.Msg == CM_DIALOGCHAR && IsAccel(TWMKey(m).CharCode(), Caption()) && CanFocus()) {
      ++Pressed;
      m.Result = 1;
      return;
    }
    TCustomControl::Dispatch(m);
  }
};

}  // namespace

TEST(Accelerators, TheLetterAfterASingleAmpersand) {
  struct Case {
    const char16_t* Caption;
    WORD Key;
    bool Expected;
  };
  // A doubled ampersand is literal text: "Save && &Quit" passes over the pair and answers to Q,
  // while "Fish && Chips" has no letter at all.
  const Case cases[] = {
      {u"&Save", 'S', true},       {u"&Save", 's', true},     {u"&Save", 'A', false},
      {u"Save && &Quit", 'Q', true}, {u"Fish && Chips", 'C', false}, {u"No hotkey", 'N', false},
      {u"Trailing &", '&', false}, {u"&\u00e4rger", 0x00C4, true}, {u"", 'S', false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsAccel(c.Key, c.Caption), c.Expected) << StringToUtf8(c.Caption);
  EXPECT_EQ(HotkeyOf(u"Sa&ve"), u'V');
  EXPECT_EQ(HotkeyOf(u"&&"), 0);
}

TEST_F(ControlTest, DialogCharactersReachTheControlWithTheAccelerator) {
  struct Case {
    const char* Name;
    LRESULT EditDialogCode;
    TShiftState Shift;
    UINT Key;
    int Pressed;
    bool EditGetsTheCharacter;
  };
  const Case cases[] = {
      {"a plain letter, the focus takes no characters", 0, {}, 'S', 1, false},
      {"a plain letter, the focus takes characters", DLGC_WANTCHARS, {}, 'S', 0, true},
      {"Alt with the letter, the focus takes characters", DLGC_WANTCHARS, {ssAlt}, 'S', 1, false},
      {"another letter", 0, {ssAlt}, 'X', 0, false},
  };
  auto* edit = Add<TLoggingControl>(Bounds(10, 10, 80, 20), "edit");
  auto* save = Add<TAccelControl>(Bounds(10, 40, 80, 20));
  save->SetCaption(u"&Save");
  ShowForm();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    edit->SetFocus();
    edit->DialogCode = c.EditDialogCode;
    save->Pressed = 0;
    // Cleared after the focus change, so that what is counted comes from the key press.
    EventLog().clear();
    Driver.PressKey(c.Key, c.Shift);
    Driver.RunUntilIdle();
    EXPECT_EQ(save->Pressed, c.Pressed);
    bool editGotChar = std::count(EventLog().begin(), EventLog().end(), "edit.WM_CHAR") > 0;
    EXPECT_EQ(editGotChar, c.EditGetsTheCharacter);
  }
  // Pressed needs no reset here: the last row pressed X and left it at 0.
  save->SetEnabled(false);
  edit->DialogCode = 0;
  Driver.PressKey('S', {ssAlt});
  Driver.RunUntilIdle();
  EXPECT_EQ(save->Pressed, 0) << "a control that cannot take the focus ignores its letter";
}
