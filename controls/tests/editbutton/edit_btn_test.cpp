#include <optional>

#include "controls/tests/editbutton/edit_btn_fixture.h"
#include "platform/rtl/memory_stream.h"
#include "platform/ui/components/clipboard_object.h"
#include "platform/tests/streaming/published_round_trip.h"
#include "platform/ui/controls/edits/edit_messages.h"

namespace {

using EditBtnTest = EditBtnFixture<TZezEditBtn>;

TEST_F(EditBtnTest, StartsWithTheTextZeroAndAnEighteenPixelButton) {
  TZezEditBtn edit(nullptr);
  EXPECT_EQ(edit.Text(), u"0");
  EXPECT_TRUE(edit.EditorEnabled());
  EXPECT_EQ(edit.ButtonWidth(), 0);
  EXPECT_EQ(edit.Button()->Width(), 18);
  EXPECT_EQ(edit.Button()->FocusControl(), &edit);
}

// An empty text is written with the edit: left out, it would come back as
// the text a new edit starts with.
TEST_F(EditBtnTest, AnEmptyTextComesBackEmptyThroughAFormStream) {
  TZezEditBtn source(nullptr), target(nullptr);
  source.SetText(u"");
  published_round_trip::CopyThroughStream(source, target);
  EXPECT_EQ(target.Text(), u"");
}

// A button width of 0 given to the button comes back; a new edit, whose
// button keeps its starting width, writes none.
TEST_F(EditBtnTest, AButtonWidthOfZeroComesBackThroughAFormStream) {
  TZezEditBtn source(nullptr), target(nullptr), fresh(nullptr);
  source.SetButtonWidth(0);
  published_round_trip::CopyThroughStream(source, target);
  EXPECT_EQ(target.Button()->Width(), 0);
  published_round_trip::CopyThroughStream(fresh, target);
  EXPECT_EQ(target.Button()->Width(), 0) << "nothing written for a new edit's button";
  TZezEditBtn again(nullptr);
  published_round_trip::CopyThroughStream(fresh, again);
  EXPECT_EQ(again.Button()->Width(), 18);
}

// The text starts as "0": an emptied text comes back empty through a form
// stream, and the initial one as "0".
TEST_F(EditBtnTest, AnEmptiedTextComesBackEmptyThroughAFormStream) {
  for (const char16_t* text : {u"", u"0", u"12"}) {
    Edit->SetText(text);
    auto* copy = Add<TZezEditBtn>({10, 50, 130, 34});
    TMemoryStream stream;
    stream.WriteComponent(Edit);
    stream.SetPosition(0);
    stream.ReadComponent(copy);
    EXPECT_EQ(copy->Text(), text);
  }
}

// The button starts 18 wide while ButtonWidth starts at 0: a width of 0
// given to the button must come back as 0, an untouched button as 18.
TEST_F(EditBtnTest, TheButtonsWidthComesBackThroughAFormStream) {
  struct WidthCase {
    std::optional<int32_t> Given;
    int32_t Expected;
  };
  for (const WidthCase& c : {WidthCase{std::nullopt, 18}, WidthCase{0, 0}, WidthCase{25, 25}}) {
    auto* source = Add<TZezEditBtn>({10, 100, 130, 124});
    if (c.Given) source->SetButtonWidth(*c.Given);
    auto* copy = Add<TZezEditBtn>({10, 130, 130, 154});
    TMemoryStream stream;
    stream.WriteComponent(source);
    stream.SetPosition(0);
    stream.ReadComponent(copy);
    EXPECT_EQ(copy->Button()->Width(), c.Expected) << c.Given.value_or(-100);
    EXPECT_EQ(copy->ButtonWidth(), source->ButtonWidth());
  }
}

struct F4Case {
  const char* Name;
  TShiftState Shift;
  UINT ExtraKey;  // held down during F4 besides Shift's keys; 0 for none
  size_t Clicks;
};

TEST_F(EditBtnTest, F4RaisesTheButtonClickOnlyWithoutCtrlAndAlt) {
  const F4Case cases[] = {
      {"F4", {}, 0, 1},
      {"Shift+F4", TShiftState{ssShift}, 0, 1},
      {"Ctrl+F4", TShiftState{ssCtrl}, 0, 0},
      {"Alt+F4", {}, VK_LMENU, 0},
      {"right Alt+F4", {}, VK_RMENU, 0},
  };
  // Alt+F4 also asks the form to close, as everywhere; it stays open here.
  Form->OnCloseQuery = [](TObject*, bool& CanClose) { CanClose = false; };
  FocusEdit();
  for (const F4Case& c : cases) {
    ClickSenders.clear();
    if (c.ExtraKey) Driver.KeyDown(c.ExtraKey);
    Driver.PressKey(VK_F4, c.Shift);
    if (c.ExtraKey) Driver.KeyUp(c.ExtraKey);
    Driver.RunUntilIdle();
    EXPECT_EQ(ClickSenders.size(), c.Clicks) << c.Name;
    if (c.Clicks) {
      EXPECT_EQ(ClickSenders[0], Edit) << c.Name << ": F4 passes the edit as Sender";
    }
    ASSERT_TRUE(Form->Visible()) << c.Name;
  }
}

TEST_F(EditBtnTest, APressOnTheButtonReleasedAnywhereClicksAndHandsTheFocusBack) {
  Other->SetFocus();
  Driver.RunUntilIdle();
  Edit->Button()->SetTabStop(true);
  Driver.MouseDown(ButtonCentre());
  Driver.MouseMove({5, 5});
  Driver.MouseUp({5, 5});
  Driver.RunUntilIdle();
  ASSERT_EQ(ClickSenders.size(), 1u) << "released outside the button, still a click";
  EXPECT_EQ(ClickSenders[0], Edit->Button()) << "the button passes itself as Sender";
  EXPECT_TRUE(Edit->Focused()) << "the focus goes to the edit";

  ClickSenders.clear();
  Driver.WhenIdle([&] { Driver.PressKey(VK_ESCAPE); });  // the edit's context menu
  Driver.Click(ButtonCentre(), MouseButton::Right);
  Driver.MouseUp(ButtonCentre());  // a release without a press on the button
  Driver.RunUntilIdle();
  EXPECT_TRUE(ClickSenders.empty());
}

TEST_F(EditBtnTest, WithTheEditorDisabledOnlyDeleteChangesTheText) {
  Edit->SetText(u"1234");
  Edit->SetEditorEnabled(false);
  FocusEdit();
  Clipboard()->SetAsText(u"99");
  struct Step {
    const char* Name;
    std::function<void()> Act;
    const char16_t* Expected;
  };
  // Each step acts on the first character selected.
  const Step steps[] = {
      {"typing", [&] { Driver.TypeText(u"5"); }, u"1234"},
      {"Backspace", [&] { Driver.PressKey(VK_BACK); }, u"1234"},
      {"paste", [&] { Driver.PressKey('V', TShiftState{ssCtrl}); }, u"1234"},
      {"cut", [&] { Driver.PressKey('X', TShiftState{ssCtrl}); }, u"1234"},
      {"Delete", [&] { Driver.PressKey(VK_DELETE); }, u"234"},
  };
  for (const Step& s : steps) {
    Edit->SetSelStart(0);
    Edit->SetSelLength(1);
    s.Act();
    Driver.RunUntilIdle();
    EXPECT_EQ(Edit->Text(), s.Expected) << s.Name;
  }
  ClickSenders.clear();
  Driver.PressKey(VK_F4);
  Driver.RunUntilIdle();
  EXPECT_EQ(ClickSenders.size(), 1u) << "F4 still works";
}

TEST_F(EditBtnTest, PasteIsRefusedOnAReadOnlyEditAndTakenOtherwise) {
  Clipboard()->SetAsText(u"77");
  FocusEdit();
  for (bool readOnly : {true, false}) {
    Edit->SetText(u"1");
    Edit->SetReadOnly(readOnly);
    Edit->SelectAll();
    SendMessage(Edit->Handle(), WM_PASTE, 0, 0);
    EXPECT_EQ(Edit->Text(), readOnly ? u"1" : u"77") << readOnly;
  }
}

TEST_F(EditBtnTest, TheButtonSitsInsideTheRightEdgeAndTheTextEndsBeforeIt) {
  // Single border with Ctl3D: inset 5 from the outer right, top 0, 5 shorter.
  Edit->SetAutoSize(false);
  Edit->SetBounds(10, 10, 120, 24);
  TRect button = Edit->Button()->BoundsRect();
  EXPECT_EQ(button, Bounds(120 - 18 - 5, 0, 18, 24 - 5));
  TRect rect;
  SendMessage(Edit->Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
  TRect client = Edit->ClientRect();
  EXPECT_EQ(rect, (TRect{1, 1, client.Width() - (18 + 5), client.Height() + 1}));

  Edit->SetButtonWidth(25);
  Edit->SetBounds(10, 10, 140, 30);
  EXPECT_EQ(Edit->Button()->BoundsRect(), Bounds(140 - 25 - 5, 0, 25, 30 - 5));

  Edit->SetBorderStyle(bsNone);
  Edit->SetBounds(10, 10, 140, 30);
  EXPECT_EQ(Edit->Button()->BoundsRect(), Bounds(140 - 25 - 1, 0, 25, 30 - 1));
  SendMessage(Edit->Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
  EXPECT_EQ(rect.Left, 3);
  EXPECT_EQ(rect.Top, 3);
}

TEST_F(EditBtnTest, ANewButtonWidthMovesTheButtonAndTheTextEndAtOnce) {
  Edit->SetAutoSize(false);
  Edit->SetBounds(10, 10, 120, 24);
  Edit->SetButtonWidth(30);
  EXPECT_EQ(Edit->Button()->BoundsRect(), Bounds(120 - 30 - 5, 0, 30, 24 - 5));
  TRect rect;
  SendMessage(Edit->Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
  EXPECT_EQ(rect.Right, Edit->ClientRect().Width() - (30 + 5));
}

// A window cannot be narrower than nothing: a negative width lays the
// button and the text out alike whether it came before the window or after.
TEST_F(EditBtnTest, ANegativeButtonWidthLaysOutAlikeBeforeAndAfterTheWindow) {
  auto* early = new TZezEditBtn(Form);
  early->SetBounds(10, 100, 120, 24);
  early->SetButtonWidth(-1);
  early->SetParent(Form);
  auto* late = Add<TZezEditBtn>({10, 130, 130, 154});
  late->SetButtonWidth(-1);
  Driver.RunUntilIdle();
  TRect earlyRect, lateRect;
  SendMessage(early->Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&earlyRect));
  SendMessage(late->Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&lateRect));
  EXPECT_EQ(early->Button()->Width(), 0);
  EXPECT_EQ(early->Button()->Left(), late->Button()->Left());
  EXPECT_EQ(earlyRect.Right, lateRect.Right);
  EXPECT_EQ(early->ButtonWidth(), -1) << "the width given is kept as given";
}

TEST_F(EditBtnTest, NeverGetsLowerThanItsFontNeeds) {
  Edit->SetAutoSize(false);
  int32_t minimum = Edit->MinHeight();

  EXPECT_GT(minimum, 10);
  Edit->SetHeight(4);
  EXPECT_EQ(Edit->Height(), minimum);
  Edit->SetHeight(minimum + 7);
  EXPECT_EQ(Edit->Height(), minimum + 7);
}

// A font grown while the edit does not size itself leaves its height alone;
// the next size change raises it to what the font needs.
TEST_F(EditBtnTest, AGrownFontRaisesTheHeightAtTheNextSizeChangeOnly) {
  Edit->SetAutoSize(false);
  Edit->SetHeight(4);
  const int32_t height = Edit->Height();
  Edit->Font()->SetSize(Edit->Font()->Size() + 9);
  ASSERT_GT(Edit->MinHeight(), height);
  EXPECT_EQ(Edit->Height(), height);
  Edit->SetWidth(Edit->Width() + 1);
  EXPECT_EQ(Edit->Height(), Edit->MinHeight());
}

TEST_F(EditBtnTest, KeyboardFocusSelectsAllTextButAClickDoesNot) {
  Edit->SetText(u"4711");
  Other->SetFocus();
  Driver.RunUntilIdle();
  Edit->SetFocus();
  Driver.RunUntilIdle();
  EXPECT_EQ(Edit->SelLength(), 4);

  Other->SetFocus();
  Driver.RunUntilIdle();
  Edit->SetSelLength(0);
  Driver.Click(At(Edit, {4, 6}));
  Driver.RunUntilIdle();
  EXPECT_TRUE(Edit->Focused());
  EXPECT_EQ(Edit->SelLength(), 0);
}

TEST_F(EditBtnTest, AFreedFocusControlIsForgotten) {
  auto* button = new TZezEditButton(Form);
  auto* target = new TEdit(Form);
  button->SetFocusControl(target);
  delete target;
  EXPECT_EQ(button->FocusControl(), nullptr);
}

}  // namespace

namespace {
TEST_F(EditBtnTest, WithoutCtl3DTheButtonSitsOnePixelDown) {
  Edit->SetAutoSize(false);
  Edit->SetCtl3D(false);
  Edit->SetBounds(10, 10, 120, 24);
  EXPECT_EQ(Edit->Button()->BoundsRect(), Bounds(120 - 18, 1, 18, 24 - 3));
}
}  // namespace
