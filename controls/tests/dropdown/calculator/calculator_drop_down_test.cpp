// The calculator drop-down: its popup and key look, typing into the closed
// edit, the keys of the open popup, and Delete.
#include "controls/tests/dropdown/calculator/calculator_fixture.h"
#include "platform/tests/streaming/sample_components.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

using CalculatorDropDown = CalculatorFixture;

TEST_F(CalculatorDropDown, ItDropsAKeyPadOf230By152) {
  EXPECT_EQ(Calc->Text(), u"0.00");
  EXPECT_EQ(Calc->EditType(), etFloat);
  EXPECT_EQ(Calc->Precision(), 2);
  EXPECT_FALSE(Calc->DropDownHeader()->Visible());
  EXPECT_FALSE(Calc->DropDownFooter()->Visible());
  Open();
  ASSERT_TRUE(Calc->DroppedDown());
  EXPECT_EQ(Calc->DropDownForm()->Width(), 230);
  EXPECT_EQ(Calc->DropDownForm()->Height(), 152);
  EXPECT_EQ(Calc->ButtonPanel()->Buttons()->Count(), 28);
  EXPECT_EQ(Calc->ButtonPanel()->Color(), clWhite);
  EXPECT_FALSE(Calc->DropDownForm()->CancelOnDeActivate());
  // Key 3 has the same rectangle here as in a free-standing pad of 230 by 150, so the keys keep
  // their standard layout inside the popup.
  EXPECT_EQ(Calc->ButtonPanel()->GetButtonRect(3), Bounds(162, 8, 55, 26));
}

// On a form away from the screen's origin the popup opens under the edit, and
// clicking its keys reports the pad and the key and computes what the same
// keys typed into the popup compute.
TEST_F(CalculatorDropDown, ClickedAndTypedKeysGiveTheSameResult) {
  Open();
  const TPoint editAt = Form->ClientToScreen({Calc->Left(), Calc->Top()});
  EXPECT_EQ(Calc->DropDownForm()->Left(), editAt.x);
  // The popup overlaps the edit's lowest pixel row by one, so the two share an edge and do not
  // stand apart.
  EXPECT_EQ(Calc->DropDownForm()->Top(), editAt.y + Calc->Height() - 1);
  TCustomButtonPanel* pad = Calc->ButtonPanel();
  std::vector<int32_t> clicked;
  // The calculator does its work in the pad's OnButtonClick handler. The test's hook replaces it,
  // so the old one is kept and called from the new one; without that call the clicks would be
  // recorded but compute nothing.
  const auto calculate = pad->OnButtonClick;
  pad->OnButtonClick = [&](TObject* sender, int32_t index) {
    EXPECT_EQ(sender, pad);
    clicked.push_back(index);
    calculate(sender, index);
  };
  for (const int32_t key : {11, 23, 14, 24}) {  // 7 + 2 =
    const TRect r = pad->GetButtonRect(key);
    // The click goes to the middle of the key, away from the edges that neighbouring keys share.
    // Key 11, 34 by 26 at (46, 38), is hit at (63, 51).
    Driver.Click(pad->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}));
    Driver.RunUntilIdle();
  }
  EXPECT_EQ(clicked, (std::vector<int32_t>{11, 23, 14, 24}));
  EXPECT_EQ(Calc->Text(), u"9.00");
  const String clickedResult = Calc->Text();
  Calc->HideDropDown(false);
  // The text still shows 9.00 from the clicks. The first digit typed after opening starts a new
  // number, so the old result does not enter the sum.
  Open();
  Driver.TypeText(u"7+2=");
  Driver.RunUntilIdle();
  EXPECT_EQ(Calc->Text(), clickedResult);
}

// The first digit of a new number replaces the shown value, whether the
// value was selected or not, typed or clicked: each change of the shown
// number is reported once.
TEST_F(CalculatorDropDown, ADigitStartingANewNumberReportsTheChange) {
  std::vector<String> changes;
  Calc->OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, Calc);
    changes.push_back(Calc->Text());
  };
  for (const bool selected : {true, false}) {
    SCOPED_TRACE(selected ? "the whole value selected" : "the caret at the start");
    Calc->SetText(u"26");
    Open();
    Calc->SetSelStart(0);
    Calc->SetSelLength(selected ? static_cast<int32_t>(Calc->Text().size()) : 0);
    // Setting the text and opening the popup may have reported changes of their own. They are
    // dropped, so what remains comes from the typed digit.
    changes.clear();
    Driver.TypeText(u"9");
    Driver.RunUntilIdle();
    EXPECT_EQ(Calc->Text(), u"9.00");
    // One entry is expected, already formatted: neither an intermediate empty text nor the bare
    // digit may be reported on the way to 9.00.
    EXPECT_EQ(changes, std::vector<String>{u"9.00"});
    Calc->HideDropDown(false);
    Driver.RunUntilIdle();
  }
}

TEST_F(CalculatorDropDown, TheKeyLookFollowsTheStyle) {
  struct {
    TZUVStyle Style;
    bool Office2010;
  } cases[] = {{tsOffice2007Luna, false}, {tsWindows7, false}, {tsOffice2010Blue, true}, {tsOffice2010Black, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Style);
    Calc->SetComponentStyle(c.Style);
    const TDazButtonAppearance& button = *Calc->ButtonAppearance();
    const TButtonAppearance& keys = *Calc->CalcButtonAppearance();
    EXPECT_EQ(keys.Color(), button.Color());
    EXPECT_EQ(keys.ColorTo(), button.ColorTo());
    EXPECT_EQ(keys.ColorHot(), button.ColorHot());
    EXPECT_EQ(keys.ColorDownTo(), button.ColorDownTo());
    EXPECT_EQ(keys.BorderColorDown(), button.BorderColorDown());
    // Most key colours are taken straight from the drop-down's button, but the glow depends on the
    // style family. The 2010 styles use the button's hot colour for both glows; the others use
    // ColorDownTo when hot and a fixed colour when down.
    EXPECT_EQ(keys.GlowColorHot(), c.Office2010 ? button.ColorHot() : button.ColorDownTo());
    EXPECT_EQ(keys.GlowColorDown(), c.Office2010 ? button.ColorHot() : TColor(0xD5C244));
  }
  // A new calculator carries the look of its initial style, not the defaults.
  TCalculatorProbe fresh(nullptr);
  EXPECT_EQ(fresh.CalcButtonAppearance()->Color(), fresh.ButtonAppearance()->Color());
  EXPECT_NE(fresh.CalcButtonAppearance()->Color(), TButtonAppearance().Color());
  // The pad takes the look when it drops down.
  Calc->CalcButtonAppearance()->SetColor(0x123456);
  Open();
  // The colour was set on the calculator before the popup opened and must reach the pad's own
  // appearance object, which is a separate one.
  EXPECT_EQ(Calc->ButtonPanel()->ButtonAppearance()->Color(), TColor(0x123456));
}

TEST_F(CalculatorDropDown, DigitsTypedAfterClosingWithEnterStartANewNumber) {
  for (uint32_t locale : {kEnglish, kGerman}) {
    // The locale is set for one pass of the loop and put back when the scope ends. Localised turns
    // the expected texts into that locale's notation.
    LocaleScope scope(locale);
    SCOPED_TRACE(locale);
    Calc->SetText(u"3");
    Open();
    Calc->PressKey(u"+");
    Calc->PressKey(u"4");
    Calc->TypeInPopup(u'\r');
    Driver.RunUntilIdle();
    EXPECT_FALSE(Calc->DroppedDown());
    EXPECT_EQ(Calc->Text(), Localised(u"7.00"));
    Calc->SetFocus();
    Driver.TypeText(u"7");
    Driver.RunUntilIdle();
    EXPECT_EQ(Calc->Text(), Localised(u"7.00"));
    // The text reads 7.00 whether or not the typed 7 was taken, as 3 + 4 gave 7.00 too. The caret
    // behind the first digit shows that the 7 began a new number, and so the 8 that follows makes
    // 78.00.
    EXPECT_EQ(Calc->SelStart(), 1);
    Driver.TypeText(u"8");
    Driver.RunUntilIdle();
    EXPECT_EQ(Calc->Text(), Localised(u"78.00"));
  }
}

TEST_F(CalculatorDropDown, OperatorsTypedIntoTheClosedEditActOnlyWhereTheTypeLetsThemThrough) {
  ShowForm();
  Calc->SetFocus();
  Calc->PressKey(u"5");
  // The 5 becomes the accumulated value and an addition waits for its second number. Nothing typed
  // under the float type may disturb that state, as the later part of the test uses it.
  Calc->PressKey(u"+");
  Driver.TypeText(u"+c");
  Driver.RunUntilIdle();
  EXPECT_EQ(Calc->Text(), u"5.00") << "the float filter drops + and c";
  // 0 stands for the waiting addition; with nothing waiting the value is -1, as the check after c
  // shows.
  EXPECT_EQ(Calc->PendingOperator(), 0);

  Calc->SetEditType(etString);
  // The new text is the second number of the waiting addition, so the typed + first works out 5 +
  // 2 = 7 and then keeps 7 as the accumulated value.
  Calc->SetText(u"2");
  Driver.TypeText(u"+");
  Driver.RunUntilIdle();
  EXPECT_EQ(Calc->Text(), u"7.00") << "the pending addition, and no + in the text";
  EXPECT_EQ(Calc->PreviousValue(), 7);
  Driver.TypeText(u"c");
  Driver.RunUntilIdle();
  // The string type shows a bare 0, where the float type shows 0.00.
  EXPECT_EQ(Calc->Text(), u"0");
  EXPECT_EQ(Calc->PendingOperator(), -1);
  EXPECT_EQ(Calc->PreviousValue(), 7) << "c in the closed edit keeps the accumulated value";
}

// The calculator publishes the edit type and sign switch every drop-down
// publishes: a form description can make its closed edit take the operators.
TEST_F(CalculatorDropDown, AFormDescriptionBringsBackItsEditTypeAndSigned) {
  Calc->SetEditType(etString);
  Calc->EditSettings().Signed = true;
  TMemoryStream stream;
  LoadBytes(stream, WriteToBytes(Calc));
  auto* copy = Add<TCalculatorProbe>(Bounds(20, 60, 150, 21));
  // The settings travel through a written description into a second calculator, which is otherwise
  // untouched. The sums after it use that copy, so they prove that the edit type takes effect and
  // is not merely stored.
  stream.ReadComponent(copy);
  EXPECT_EQ(copy->EditType(), etString);
  EXPECT_TRUE(copy->EditSettings().Signed);
  ShowForm();
  copy->SetFocus();
  copy->SetText(u"2");
  // This stores 2 with an addition waiting; the + typed after the text has become 3 completes it
  // as 2 + 3 = 5.
  copy->PressKey(u"+");
  copy->SetText(u"3");
  Driver.TypeText(u"+");
  Driver.RunUntilIdle();
  EXPECT_EQ(copy->Text(), u"5.00") << "the string type lets the typed + through to the calculator";
}

TEST_F(CalculatorDropDown, ThePopupsKeys) {
  // Every case opens on 1 and enters + and 4, so the result tells what the key did: 5.00 means
  // computed, 1.00 restored, and 4.00 the second number left as it stood. A zero in KeyDown or
  // Typed means that this kind of key is not sent.
  struct {
    const char* Name;
    WORD KeyDown;
    char16_t Typed;
    const char16_t* Shows;
  } cases[] = {
      {"Enter computes and closes", 0, u'\r', u"5.00"},
      {"Escape closes and restores", 0, 0x1B, u"1.00"},
      {"Tab closes keeping the value", VK_TAB, 0, u"4.00"},
      {"F4 closes keeping the value", VK_F4, 0, u"4.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Calc->SetText(u"1");
    Open();
    Calc->PressKey(u"+");
    Calc->PressKey(u"4");
    if (c.KeyDown) Calc->KeyDownInPopup(c.KeyDown);
    if (c.Typed) Calc->TypeInPopup(c.Typed);
    Driver.RunUntilIdle();
    EXPECT_FALSE(Calc->DroppedDown());
    EXPECT_EQ(Calc->Text(), c.Shows);
    // An addition still waiting after a case is worked off here, so that it does not run into the
    // sum of the next one.
    Calc->CalcResult();
  }
}

TEST_F(CalculatorDropDown, TabPressedInTheOpenPopupClosesItKeepingTheValue) {
  Calc->SetText(u"1");
  Open();
  Calc->PressKey(u"+");
  Calc->PressKey(u"4");
  // The Tab case above hands the key to the popup through the probe; here it comes from the driver
  // as keyboard input and must have the same effect.
  Driver.PressKey(VK_TAB);
  Driver.RunUntilIdle();
  EXPECT_FALSE(Calc->DroppedDown());
  EXPECT_EQ(Calc->Text(), u"4.00");
}

TEST_F(CalculatorDropDown, CharactersTypedInThePopupCalculate) {
  Open();
  Calc->TypeInPopup(u'6');
  EXPECT_EQ(Calc->Text(), u"6.00");
  Calc->TypeInPopup(u'*');
  Calc->TypeInPopup(u'7');
  Calc->TypeInPopup(u'=');
  EXPECT_EQ(Calc->Text(), u"42.00");
  EXPECT_TRUE(Calc->DroppedDown()) << "= keeps the popup open";
  // Backspace takes the last digit away, but the remaining 42.0 is formatted to two decimals
  // again, so the text looks unchanged.
  Calc->KeyDownInPopup(VK_BACK);
  EXPECT_EQ(Calc->Text(), u"42.00") << "42.0 without its last digit";
  Calc->TypeInPopup(u'c');
  EXPECT_EQ(Calc->Text(), u"0.00");
  // In the popup, c also clears the accumulated value, unlike c typed into the closed edit, which
  // leaves it.
  EXPECT_EQ(Calc->PreviousValue(), 0);
  EXPECT_EQ(Calc->PendingOperator(), -1);
}

TEST_F(CalculatorDropDown, TypedDigitsKeepTheTextANumber) {
  ShowForm();
  Calc->SetFocus();
  // 1/x of 0 shows "Error", which stands for 0.
  const auto showError = [this] {
    Calc->PressKey(u"0");
    Calc->PressKey(u"1/x");
    return Calc->Text() == u"Error";
  };
  ASSERT_TRUE(showError());
  Driver.TypeText(u"7");
  Driver.RunUntilIdle();
  EXPECT_EQ(Calc->Text(), u"7.00") << "a digit replaces Error";
  Calc->SetText(u"-4");
  // The caret stands before the minus sign. Inserting the digit there would give 5-4, which is no
  // number.
  Calc->SetSelStart(0);
  Driver.TypeText(u"5");
  Driver.RunUntilIdle();
  EXPECT_EQ(Calc->Text(), u"-54.00") << "a digit typed before the sign goes behind it";
  Calc->SelectAll();
  // The separator replaces the whole selected text, so a 0 has to be put before it; the result is
  // then formatted as 0.00.
  Driver.TypeText(u".");
  Driver.RunUntilIdle();
  EXPECT_EQ(Calc->Text(), u"0.00") << "a separator typed over the whole value";
  // Where "Error" stands, a separator starts 0 with its decimals, in the edit
  // and in the popup.
  ASSERT_TRUE(showError());
  Driver.TypeText(u".");
  Driver.RunUntilIdle();
  EXPECT_EQ(Calc->Text(), u"0.00") << "a separator typed after Error";
  Open();
  ASSERT_TRUE(showError());
  // This takes the popup's own path for typed characters, which must treat the error text as the
  // closed edit does.
  Calc->TypeInPopup(u'.');
  Driver.RunUntilIdle();
  EXPECT_EQ(Calc->Text(), u"0.00") << "a separator typed in the popup after Error";
}

TEST_F(CalculatorDropDown, DeleteThatEmptiesTheTextShowsZero) {
  ShowForm();
  Calc->SetFocus();
  // The string type accepts text that is no number, and it also explains the expected 0 without
  // decimals.
  Calc->SetEditType(etString);
  Calc->SetText(u"Error");
  Calc->SelectAll();
  // Deleting the selection would leave an empty text, which must turn into a 0 so that there is a
  // number to calculate with.
  Driver.PressKey(VK_DELETE);
  Driver.RunUntilIdle();
  EXPECT_EQ(Calc->Text(), u"0");
}

}  // namespace
