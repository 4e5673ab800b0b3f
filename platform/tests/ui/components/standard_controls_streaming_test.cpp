// The standard controls, actions and dialogs keep their published settings
// through a form stream, and a form writes and reads the controls placed on
// it (each under its parent window) and the components it owns outside any
// window (actions under their list, dialogs).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/rtl/class_registry.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/streaming/text_form.h"
#include "platform/tests/streaming/published_round_trip.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/actions/action_list.h"
#include "platform/ui/actions/edit_actions.h"
#include "platform/ui/actions/window_actions.h"
#include "platform/ui/controls/buttons/button.h"
#include "platform/ui/controls/buttons/speed_button.h"
#include "platform/ui/controls/containers/panel.h"
#include "platform/ui/controls/containers/scroll_box.h"
#include "platform/ui/controls/display/image.h"
#include "platform/ui/controls/display/label.h"
#include "platform/ui/controls/display/status_bar.h"
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/controls/edits/memo.h"
#include "platform/ui/controls/lists/list_box.h"
#include "platform/ui/controls/lists/tree_view.h"
#include "platform/ui/controls/lists/value_list_editor.h"
#include "platform/ui/controls/ranges/up_down.h"
#include "platform/ui/dialogs/file_dialogs.h"

namespace {

using namespace published_round_trip;

// One row of the suite's table. The class name doubles as the test name's suffix, so it must be
// unique and may hold only characters a test name allows.
struct TStandardStreamed {
  std::string ClassName;
  // Called with a form as owner the component is the form's to free; called with null it belongs
  // to the caller, as in the test of the defaults.
  std::function<TComponent*(TComponent* owner)> Create;
  // Views of another property, left alone.
  TSkipped Views;
};

// Makes a maker for one class. The lambda states TComponent* as its return type, so rows for
// unrelated classes share one function type and fit in one table.
template <class T>
std::function<TComponent*(TComponent*)> StandardMaker() {
  return [](TComponent* owner) -> TComponent* { return new T(owner); };
}

std::vector<TStandardStreamed> StandardStreamed() {
  // Each row is a class, its maker and the properties passed over. Both the step that changes
  // properties and the step that compares them get the same list of views, so a name listed here
  // is neither set nor checked there.
  return {
      {"TPanel", StandardMaker<TPanel>(), {}},
      {"TLabel", StandardMaker<TLabel>(), {}},
      {"TButton", StandardMaker<TButton>(), {}},
      {"TSpeedButton", StandardMaker<TSpeedButton>(), {}},
      // An edit's text follows its case.
      {"TEdit", StandardMaker<TEdit>(), {"CharCase"}},
      // The memo's text is its lines.
      {"TMemo", StandardMaker<TMemo>(), {}},
      {"TUpDown", StandardMaker<TUpDown>(), {}},
      {"TImage", StandardMaker<TImage>(), {}},
      {"TListBox", StandardMaker<TListBox>(), {}},
      {"TTreeView", StandardMaker<TTreeView>(), {}},
      {"TValueListEditor", StandardMaker<TValueListEditor>(), {}},
      // The positions depend on the children scrolled: a test of their own below.
      {"TScrollBox", StandardMaker<TScrollBox>(), {"HorzScrollBar.Position", "VertScrollBar.Position"}},
      {"TStatusBar", StandardMaker<TStatusBar>(), {}},
      {"TAction", StandardMaker<TAction>(), {}},
      // The list and the standard actions the program's main window places.
      {"TActionList", StandardMaker<TActionList>(), {}},
      {"TEditCut", StandardMaker<TEditCut>(), {}},
      {"TEditCopy", StandardMaker<TEditCopy>(), {}},
      {"TEditPaste", StandardMaker<TEditPaste>(), {}},
      {"TWindowClose", StandardMaker<TWindowClose>(), {}},
      {"TWindowCascade", StandardMaker<TWindowCascade>(), {}},
      {"TWindowTileVertical", StandardMaker<TWindowTileVertical>(), {}},
      {"TWindowArrange", StandardMaker<TWindowArrange>(), {}},
      {"TWindowMinimizeAll", StandardMaker<TWindowMinimizeAll>(), {}},
      {"TOpenDialog", StandardMaker<TOpenDialog>(), {}},
  };
}

// Source and copy sit on forms of their own, each after a sibling, so that
// alignment and tab order place them alike.
class StandardPublished : public ControlTest, public ::testing::WithParamInterface<TStandardStreamed> {
 protected:
  // The base goes first: it clears the log and makes Form. Other gets the same bounds as Form,
  // because a component placed on a form of another size could be laid out differently and the
  // copy would then differ for reasons unrelated to the stream.
  void SetUp() override {
    ControlTest::SetUp();
    Other = MakeForm<TForm>(nullptr);
    Other->SetBounds(100, 100, 400, 300);
  }
  // Other has no owner, so nothing else frees it or the components it owns. It goes before the
  // base deletes Form.
  void TearDown() override {
    delete Other;
    ControlTest::TearDown();
  }
  // Puts a sibling and then the component under test on the form. Source and target both come
  // through here, so they have the same neighbour and the same place in the order of the form's
  // children.
  TComponent* Place(TForm* form) {
    auto* sibling = new TCustomControl(form);
    sibling->SetBounds(0, 250, 40, 20);
    sibling->SetParent(form);
    TComponent* component = GetParam().Create(form);
    // Actions, action lists and dialogs are components but not controls. The cast gives null for
    // them and they get an owner only, with neither bounds nor a parent.
    if (auto* control = dynamic_cast<TControl*>(component)) {
      control->SetBounds(10, 10, 160, 40);
      control->SetParent(form);
    }
    return component;
  }
  TForm* Other = nullptr;
};

// With no owner the unique_ptr is the only one to free the component. Comparing with an empty
// list, and not testing for emptiness, makes a failure print the entries that the helper returned.
TEST_P(StandardPublished, AFreshOneHoldsEveryDeclaredDefault) {
  std::unique_ptr<TComponent> component(GetParam().Create(nullptr));
  EXPECT_EQ(DefaultsNotHeld(*component), std::vector<std::string>());
}

TEST_P(StandardPublished, EveryPropertyComesBackThroughAFormStream) {
  TComponent* source = Place(Form);
  // The changes must come first and must really take: a property still at its default would match
  // on the fresh target even if the stream had dropped it. Hence the check that no setter kept its
  // old value.
  EXPECT_EQ(ChangeEveryProperty(*source, GetParam().Views), std::vector<std::string>())
      << "setters that kept their value";
  // The target is made after the source was changed and gets no changes of its own, so whatever it
  // shares with the source beyond the defaults came through the stream.
  TComponent* target = Place(Other);
  CopyThroughStream(*source, *target);
  EXPECT_EQ(PropertyDifferences(*source, *target, GetParam().Views), std::vector<std::string>());
  // This comparison takes no list of views, so it covers what the stream stores as a whole, next
  // to the comparison property by property above.
  EXPECT_EQ(StoredBytes(*source), StoredBytes(*target));
}

// The name generator ends each test's name with the class, as in
// Standard/StandardPublished.AFreshOneHoldsEveryDeclaredDefault/TPanel, so one class can be picked
// with a filter.
INSTANTIATE_TEST_SUITE_P(Standard, StandardPublished, ::testing::ValuesIn(StandardStreamed()),
                         [](const auto& info) { return info.param.ClassName; });

// The form has no row in the table above, since it is made through MakeForm and is not placed on
// another form. Its defaults are checked here instead.
TEST(FormSettingsStreaming, AFreshFormHoldsEveryDeclaredDefault) {
  std::unique_ptr<TForm> form(MakeForm<TForm>(nullptr));
  EXPECT_EQ(DefaultsNotHeld(*form), std::vector<std::string>());
}

// Registers the classes the form streams below create.
class FormChildStreaming : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // A reader finds the class of a child by its written name, so each class must be registered
    // before a stream that holds it is read. The form itself is not in the list, because the tests
    // pass in an existing form to be filled. A test with a further class registers it itself, as
    // the scroll box test does.
    RegisterClasses({ClassOf<TPanel>(), ClassOf<TLabel>(), ClassOf<TButton>(), ClassOf<TActionList>(),
                     ClassOf<TAction>(), ClassOf<TOpenDialog>(), ClassOf<TEdit>(), ClassOf<TUpDown>()});
  }

  // Reads a text-form description into form.
  static void ReadText(const std::string& text, TComponent* form) {
    // The outermost object of the text is read into the given component and no new one is made for
    // it; the objects nested in it are created.
    ReadComponentFromText(text, *form);
  }
};

TEST_F(FormChildStreaming, ControlsComeBackUnderTheirParentsAndActionsInTheirList) {
  Form->SetName(u"Source");
  auto* panel = Add<TPanel>({0, 0, 200, 100});
  panel->SetName(u"Panel1");
  // The label and the button are owned by the form but have the panel as parent. Owner and parent
  // differ on purpose: the copy must find them by name on the form and still show them inside the
  // panel.
  auto* label = new TLabel(Form);
  label->SetName(u"Label1");
  label->SetCaption(u"Years");
  label->SetParent(panel);
  auto* button = new TButton(Form);
  button->SetName(u"Button1");
  button->SetBounds(10, 40, 90, 25);
  button->SetCaption(u"Run");
  button->SetParent(panel);
  auto* list = new TActionList(Form);
  list->SetName(u"ActionList1");
  auto* action = new TAction(Form);
  action->SetName(u"HelpAbout1");
  action->SetCaption(u"&Info...");
  // The action's owner is the form, and its list is a separate link. The copy has to restore that
  // link to its own list, not to the source's.
  action->SetActionList(list);
  auto* dialog = new TOpenDialog(Form);
  dialog->SetName(u"OpenDialog");
  dialog->SetFilter(u"*.xls|*.xls");
  // Not placed in any window: not written.
  auto* loose = new TButton(Form);
  loose->SetName(u"Loose");

  std::unique_ptr<TForm> copy(MakeForm<TForm>(nullptr));
  CopyThroughStream(*Form, *copy);
  EXPECT_EQ(copy->Name(), u"Source");
  auto* readPanel = dynamic_cast<TPanel*>(copy->FindComponent(u"Panel1"));
  auto* readLabel = dynamic_cast<TLabel*>(copy->FindComponent(u"Label1"));
  auto* readButton = dynamic_cast<TButton*>(copy->FindComponent(u"Button1"));
  auto* readList = dynamic_cast<TActionList*>(copy->FindComponent(u"ActionList1"));
  auto* readAction = dynamic_cast<TAction*>(copy->FindComponent(u"HelpAbout1"));
  auto* readDialog = dynamic_cast<TOpenDialog*>(copy->FindComponent(u"OpenDialog"));
  // The checks below dereference all six pointers, so a missing component or one of a wrong class
  // has to end the test here.
  ASSERT_TRUE(readPanel && readLabel && readButton && readList && readAction && readDialog);
  EXPECT_EQ(copy->FindComponent(u"Loose"), nullptr);
  EXPECT_EQ(readPanel->Parent(), copy.get());
  EXPECT_EQ(readLabel->Parent(), readPanel);
  EXPECT_EQ(readButton->Parent(), readPanel);
  EXPECT_EQ(readLabel->Caption(), u"Years");
  EXPECT_EQ(readButton->BoundsRect(), button->BoundsRect());
  EXPECT_EQ(readAction->ActionList(), readList);
  EXPECT_EQ(readAction->Caption(), u"&Info...");
  EXPECT_EQ(readDialog->Filter(), u"*.xls|*.xls");
  // The form was given seven components above and six are written: all but the button without a
  // parent.
  EXPECT_EQ(copy->ComponentCount(), Form->ComponentCount() - 1);
}

TEST_F(FormChildStreaming, AControlWrittenOnItsOwnKeepsTheControlsItOwnsToItself) {
  auto* panel = Add<TPanel>({0, 0, 200, 100});
  auto* inner = new TButton(panel);
  inner->SetParent(panel);
  std::vector<TComponent*> children;
  // The second argument is the root the children are asked for. Here the root is the panel, which
  // owns the button, and the button is still not reported.
  panel->GetChildren([&](TComponent* child) { children.push_back(child); }, panel);
  EXPECT_TRUE(children.empty());
  // Now the root is the form. The list is not cleared in between, since the first call is expected
  // to have left it empty.
  panel->GetChildren([&](TComponent* child) { children.push_back(child); }, Form);
  EXPECT_TRUE(children.empty()) << "the button is the panel's, not the form's";
}

// Settings kept in an object of their own are written part by part: a
// form's size limits and a value list's titles.
TEST_F(FormChildStreaming, SizeLimitsAndTitleCaptionsAreWrittenAndComeBack) {
  Form->Constraints()->SetMinWidth(820);
  Form->Constraints()->SetMinHeight(700);
  std::unique_ptr<TForm> formCopy(MakeForm<TForm>(nullptr));
  CopyThroughStream(*Form, *formCopy);
  EXPECT_EQ(formCopy->Constraints()->MinWidth(), 820);
  EXPECT_EQ(formCopy->Constraints()->MinHeight(), 700);
  auto* list = Add<TValueListEditor>({0, 0, 200, 100});
  // The line break separates the two titles, so the text becomes strings 0 and 1.
  list->TitleCaptions()->SetText(u"Parameter\nValue");
  // The copy has neither owner nor parent: the titles must be readable into a list that sits in no
  // window. It lives on the stack and frees itself.
  TValueListEditor listCopy(nullptr);
  CopyThroughStream(*list, listCopy);
  // Fatal on purpose, as the next two lines index both strings.
  ASSERT_EQ(listCopy.TitleCaptions()->Count(), 2);
  EXPECT_EQ(listCopy.TitleCaptions()->Strings(0), u"Parameter");
  EXPECT_EQ(listCopy.TitleCaptions()->Strings(1), u"Value");
}

// A description names a control's size before its limits: the limits hold
// for the control read, as they hold when set after the size.
TEST_F(FormChildStreaming, SizeLimitsReadAfterTheSizeHoldForTheControlRead) {
  // The starting size is 200 by 100, unlike any size in the description, so the result can't be
  // left over from before the read.
  auto* button = Add<TSpeedButton>({0, 0, 200, 100});
  ReadText(R"(object Limited: TSpeedButton
  Left = 10
  Top = 20
  Width = 150
  Height = 60
  Constraints.MaxWidth = 90
  Constraints.MinHeight = 80
end
)",
           button);
  // The size is read first as 150 by 60. The greatest width then cuts 150 to 90 and the least
  // height lifts 60 to 80, while the corner stays at 10, 20.
  EXPECT_EQ(button->BoundsRect(), Bounds(10, 20, 90, 80));
}

// A scroll box keeps how it scrolls: scrolled children come back where they
// were, at the same positions of the bars, and fixed ranges stay fixed.
TEST_F(FormChildStreaming, AScrollBoxComesBackScrolledAsItWas) {
  RegisterClasses({ClassOf<TScrollBox>()});
  auto* scrolled = Add<TScrollBox>({0, 0, 160, 100});
  scrolled->SetName(u"Scrolled");
  auto* inside = new TPanel(Form);
  inside->SetName(u"Inside");
  // At 400 by 300 the panel is larger than the 160 by 100 box in both directions, so both bars
  // have somewhere to scroll to.
  inside->SetBounds(0, 0, 400, 300);
  inside->SetParent(scrolled);
  scrolled->HorzScrollBar()->SetIncrement(20);
  scrolled->HorzScrollBar()->SetMargin(6);
  scrolled->HorzScrollBar()->SetTracking(true);
  auto* fixed = Add<TScrollBox>({0, 120, 160, 100});
  fixed->SetName(u"Fixed");
  // This box has no children a range could follow, so its range of 700 is set by hand and must
  // come back as a plain setting.
  fixed->SetAutoScroll(false);
  fixed->VertScrollBar()->SetRange(700);
  fixed->HorzScrollBar()->SetVisible(false);
  ShowForm();
  // A position moves the child the opposite way: the panel sits at 0, 0, so positions 50 and 30
  // put it at -50, -30.
  scrolled->HorzScrollBar()->SetPosition(50);
  scrolled->VertScrollBar()->SetPosition(30);
  fixed->VertScrollBar()->SetPosition(200);
  // These three make sure that the source is really scrolled before it is copied. Without them a
  // source stuck at 0 would make the comparison of the panels' bounds below pass without proving
  // anything.
  ASSERT_EQ(inside->Left(), -50);
  ASSERT_EQ(inside->Top(), -30);
  ASSERT_EQ(fixed->VertScrollBar()->Position(), 200);

  std::unique_ptr<TForm> copy(MakeForm<TForm>(nullptr));
  CopyThroughStream(*Form, *copy);
  // The copy is shown and the driver runs until idle before the checks, so they also cover what
  // showing the window does to bars and children.
  copy->Show();
  Driver.RunUntilIdle();
  auto* readScrolled = dynamic_cast<TScrollBox*>(copy->FindComponent(u"Scrolled"));
  auto* readInside = dynamic_cast<TPanel*>(copy->FindComponent(u"Inside"));
  auto* readFixed = dynamic_cast<TScrollBox*>(copy->FindComponent(u"Fixed"));
  ASSERT_TRUE(readScrolled && readInside && readFixed);
  EXPECT_TRUE(readScrolled->AutoScroll());
  EXPECT_EQ(readScrolled->HorzScrollBar()->Increment(), 20);
  EXPECT_EQ(readScrolled->HorzScrollBar()->Margin(), 6);
  EXPECT_TRUE(readScrolled->HorzScrollBar()->Tracking());
  EXPECT_EQ(readScrolled->HorzScrollBar()->Position(), 50);
  EXPECT_EQ(readScrolled->VertScrollBar()->Position(), 30);
  // The test never sets this range, so it is compared with the source's and not with a number.
  EXPECT_EQ(readScrolled->HorzScrollBar()->Range(), scrolled->HorzScrollBar()->Range());
  // The stream holds both the bars' positions and the child's place. The child must end at -50,
  // -30 with its full size; scrolling it once more on reading would leave it at -100, -60.
  EXPECT_EQ(readInside->BoundsRect(), inside->BoundsRect());
  EXPECT_FALSE(readFixed->AutoScroll());
  EXPECT_EQ(readFixed->VertScrollBar()->Range(), 700);
  EXPECT_EQ(readFixed->VertScrollBar()->Position(), 200);
  EXPECT_FALSE(readFixed->HorzScrollBar()->Visible());
}

// A picture placed in an image travels with the form, pixel for pixel.
TEST_F(FormChildStreaming, AnImagesPictureComesBack) {
  auto* source = Add<TImage>({0, 0, 40, 30});
  TBitmap bitmap(5, 4);
  bitmap.Canvas()->Brush()->SetColor(clWhite);
  bitmap.Canvas()->FillRect({0, 0, 5, 4});
  // One red pixel off the centre shows the orientation as well: in a 5 by 4 picture, mirroring
  // would move it from (1, 2) to (3, 2) and turning it upside down to (1, 1).
  bitmap.Canvas()->SetPixels(1, 2, clRed);
  source->Picture()->SetGraphic(&bitmap);
  auto* target = Add<TImage>({0, 40, 40, 30});
  CopyThroughStream(*source, *target);
  TGraphic* graphic = target->Picture()->Graphic();
  // A target that received no picture has no graphic to measure, so the test stops here.
  ASSERT_NE(graphic, nullptr);
  EXPECT_EQ(graphic->Width(), 5);
  EXPECT_EQ(graphic->Height(), 4);
  EXPECT_EQ(target->Picture()->Bitmap()->Canvas()->Pixels(1, 2), clRed);
  EXPECT_EQ(target->Picture()->Bitmap()->Canvas()->Pixels(0, 0), clWhite);
}

TEST_F(FormChildStreaming, ASecondWindowReadUnderOneOwnerTakesAnUnusedName) {
  const std::string text = "object Window: TForm\n  Caption = 'Chart'\nend\n";
  // Both windows have Form as owner, which frees them. Names must differ among the components of
  // one owner, so the second window can't be called Window too.
  auto* first = new TForm(Form);
  ReadText(text, first);
  auto* second = new TForm(Form);
  ReadText(text, second);
  EXPECT_EQ(first->Name(), u"Window");
  EXPECT_EQ(second->Name(), u"Window_1");
  // Only the name gives way; the other properties of the second window are read as written.
  EXPECT_EQ(second->Caption(), u"Chart");
}

TEST_F(FormChildStreaming, AHandWrittenDescriptionPlacesTheControlsOfTheProgram) {
  // Nesting in the text gives the parent: the edit and the up-down control stand inside the
  // panel's object. The up-down control names the edit as its associate, so a name has to become a
  // pointer to the component read before it.
  ReadText(R"(object Described: TForm
  Caption = 'Velmora 1.0'
  ClientHeight = 200
  ClientWidth = 300
  Color = clCream
  Constraints.MinWidth = 120
  Position = poScreenCenter
  object pnlUmwelteinfluss: TPanel
    Left = 0
    Top = 0
    Width = 250
    Height = 200
    Align = alLeft
    BevelOuter = bvNone
    Caption = ''
    ParentColor = True
    object txtEnvironmentalVariabilty: TEdit
      Left = 8
      Top = 46
      Width = 60
      Height = 21
      NumbersOnly = True
      TabOrder = 0
    end
    object UpDown_EnvironmentalVariabilty: TUpDown
      Left = 68
      Top = 46
      Width = 17
      Height = 21
      Associate = txtEnvironmentalVariabilty
      Position = 20
      TabOrder = 1
    end
  end
end
)",
           Form);
  // The name comes from the object line, the other values from the property lines.
  EXPECT_EQ(Form->Name(), u"Described");
  EXPECT_EQ(Form->Caption(), u"Velmora 1.0");
  EXPECT_EQ(Form->ClientWidth(), 300);
  EXPECT_EQ(Form->ClientHeight(), 200);
  EXPECT_EQ(Form->Color(), clCream);
  EXPECT_EQ(Form->Constraints()->MinWidth(), 120);
  EXPECT_EQ(Form->Position(), poScreenCenter);
  auto* panel = dynamic_cast<TPanel*>(Form->FindComponent(u"pnlUmwelteinfluss"));
  auto* box = dynamic_cast<TEdit*>(Form->FindComponent(u"txtEnvironmentalVariabilty"));
  auto* upDown = dynamic_cast<TUpDown*>(Form->FindComponent(u"UpDown_EnvironmentalVariabilty"));
  ASSERT_TRUE(panel && box && upDown);
  EXPECT_EQ(panel->Parent(), Form);
  EXPECT_EQ(panel->Height(), Form->ClientHeight()) << "aligned to the left edge";
  // The panel's description gives no colour of its own; it takes the form's through ParentColor.
  EXPECT_EQ(panel->Color(), clCream);
  EXPECT_EQ(box->Parent(), panel);
  EXPECT_TRUE(box->NumbersOnly());
  // The same object is expected here, not just one with the same name.
  EXPECT_EQ(upDown->Associate(), box);
  EXPECT_EQ(upDown->Position(), 20);
  // The description gives the edit no text. The 20 arrives from the up-down control's position
  // through the association.
  EXPECT_EQ(box->Text(), u"20") << "the associate shows the position";
}

}  // namespace
