// The 3-D look of windowed controls: a child takes its parent's Ctl3D and
// follows every change of it until it is given one of its own; bordered
// controls show a sunken edge with it and a line without; a form stream keeps
// what a control does not take from its parent.
#include <functional>
#include <memory>
#include <string>

#include "platform/rtl/class_registry.h"
#include "platform/rtl/memory_stream.h"
#include "platform/tests/streaming/published_round_trip.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/containers/panel.h"
#include "platform/ui/controls/containers/scroll_box.h"
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/controls/edits/memo.h"
#include "platform/ui/controls/lists/list_box.h"
#include "platform/ui/grids/string_grid.h"
#include "platform/ui/windowing/window.h"

namespace {

using ControlCtl3D = ControlTest;

// Walks a chain of form, panel and edit. The edit follows the panel from its insertion, and the
// panel follows the form only after SetParentCtl3D(true), so the form's changes reach the edit
// through the panel or not at all.
TEST_F(ControlCtl3D, AChildFollowsItsParentUntilItGetsOneOfItsOwn) {
  auto* panel = Add<TPanel>({0, 0, 200, 100});
  auto* edit = new TEdit(Form);
  EXPECT_TRUE(edit->Ctl3D());
  EXPECT_TRUE(edit->ParentCtl3D());
  // This also gives the panel a setting of its own, which is why the form's change further down
  // passes it by.
  panel->SetCtl3D(false);
  edit->SetParent(panel);
  EXPECT_FALSE(edit->Ctl3D());  // taken when inserted
  panel->SetCtl3D(true);
  EXPECT_TRUE(edit->Ctl3D());  // and on every change
  Form->SetCtl3D(false);
  EXPECT_TRUE(panel->Ctl3D()) << "the panel only follows while it has no setting of its own";
  panel->SetParentCtl3D(true);
  EXPECT_FALSE(panel->Ctl3D());
  EXPECT_FALSE(edit->Ctl3D()) << "a change reaches the children's children";
  EXPECT_TRUE(edit->ParentCtl3D());

  edit->SetCtl3D(true);
  EXPECT_FALSE(edit->ParentCtl3D());
  // The form is switched on and off again, so that a real change runs down the tree and the edit
  // has something to ignore.
  Form->SetCtl3D(true);
  Form->SetCtl3D(false);
  EXPECT_TRUE(edit->Ctl3D());
  edit->SetParentCtl3D(true);
  EXPECT_FALSE(edit->Ctl3D());
}

// The look is on already, so the call changes nothing visible. It must still end the following;
// returning early on an equal value would let the form's change through.
TEST_F(ControlCtl3D, SettingTheValueAlreadyShownStillStopsFollowing) {
  auto* edit = Add<TEdit>({10, 10, 130, 31});
  edit->SetCtl3D(true);
  EXPECT_FALSE(edit->ParentCtl3D());
  Form->SetCtl3D(false);
  EXPECT_TRUE(edit->Ctl3D());
}

// A bordered control of each kind, with its single border on.
struct TBorderedCase {
  std::string Name;
  // Gets the owner only. The test sets bounds and parent itself, so the control has no window yet
  // when it is inserted.
  std::function<TWinControl*(TComponent*)> Create;
};

// Wraps the two values so that the lambdas in the list below convert to the function type.
TBorderedCase BorderedCase(std::string name, std::function<TWinControl*(TComponent*)> create) {
  return {std::move(name), std::move(create)};
}

class BorderedCtl3D : public ControlTest, public ::testing::WithParamInterface<TBorderedCase> {};

// Switches the panel and not the control, so each kind of control has to follow its parent and
// renew its frame, in both directions.
TEST_P(BorderedCtl3D, TheSunkenEdgeBecomesALineWhenTheParentTurnsTheLookOff) {
  auto* panel = Add<TPanel>({0, 0, 300, 200});
  panel->SetBevelOuter(bvNone);
  TWinControl* control = GetParam().Create(Form);
  control->SetBounds(10, 10, 120, 60);
  control->SetParent(panel);
  ShowForm();
  HWND before = control->Handle();
  EXPECT_NE(GetWindowLong(before, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
  // (1, 1) is counted from the corner of the whole window, frame included, and falls on the inner
  // of the sunken edge's two pixel rings.
  EXPECT_EQ(TTestDriver::Pixel(before, {1, 1}, true), GetSysColor(COLOR_3DDKSHADOW));
  const int32_t sunkenWidth = control->ClientWidth();

  panel->SetCtl3D(false);
  Driver.RunUntilIdle();
  // The frame comes from window styles and the window may have been made again, so the earlier
  // handle cannot be relied on.
  HWND h = control->Handle();
  EXPECT_EQ(GetWindowLong(h, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
  EXPECT_NE(GetWindowLong(h, GWL_STYLE) & WS_BORDER, 0);
  // Read again after the switch, since a control may change its size with the look, as an edit
  // does with its height.
  const int32_t w = control->Width(), height = control->Height();
  for (TPoint p : {TPoint{0, 0}, TPoint{w - 1, height / 2}, TPoint{w / 2, height - 1}})
    EXPECT_EQ(TTestDriver::Pixel(h, p, true), GetSysColor(COLOR_WINDOWFRAME)) << p.x << "," << p.y;
  // The sunken edge takes 2 pixels on either side and the line takes 1, so the client area gains 4
  // - 2 = 2 pixels in width.
  EXPECT_EQ(control->ClientWidth(), sunkenWidth + 2);

  panel->SetCtl3D(true);
  Driver.RunUntilIdle();
  EXPECT_NE(GetWindowLong(control->Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
  EXPECT_EQ(control->ClientWidth(), sunkenWidth);
}

INSTANTIATE_TEST_SUITE_P(Controls, BorderedCtl3D,
                         ::testing::Values(BorderedCase("Edit", [](TComponent* o) { return new TEdit(o); }),
                                           BorderedCase("Memo", [](TComponent* o) { return new TMemo(o); }),
                                           BorderedCase("ListBox", [](TComponent* o) { return new TListBox(o); }),
                                           BorderedCase("ScrollBox", [](TComponent* o) { return new TScrollBox(o); }),
                                           BorderedCase("StringGrid", [](TComponent* o) { return new TStringGrid(o); }),
                                           BorderedCase("Panel",
                                                        [](TComponent* o) {
                                                          auto* panel = new TPanel(o);
                                                          // Unlike the other kinds here, a panel needs its
                                                          // border switched on.
                                                          panel->SetBorderStyle(bsSingle);
                                                          return panel;
                                                        })),
                         [](const auto& info) { return info.param.Name; });

TEST_F(ControlCtl3D, AnEditWithoutTheLookIsTwoBorderLinesLower) {
  auto* edit = Add<TEdit>({10, 10, 130, 31});
  Form->SetCtl3D(false);
  const int32_t flat = edit->Height();
  Form->SetCtl3D(true);
  EXPECT_EQ(edit->Height(), flat + 2 * GetSystemMetrics(SM_CYBORDER));
}

// Without a border there is no edge to exchange, so the look changes as a value only. A needless
// new window would show up as a different handle.
TEST_F(ControlCtl3D, ABorderlessEditKeepsItsWindow) {
  auto* edit = Add<TEdit>({10, 10, 130, 31});
  edit->SetBorderStyle(bsNone);
  ShowForm();
  HWND before = edit->Handle();
  Form->SetCtl3D(false);
  EXPECT_FALSE(edit->Ctl3D());
  EXPECT_EQ(edit->Handle(), before);
}

class Ctl3DStreaming : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // Reading a form creates its children by class name, which works only for registered classes.
    RegisterClasses({ClassOf<TPanel>(), ClassOf<TEdit>()});
  }
  // Tells whether a property is in the stored bytes. A name is stored as a length byte and its
  // characters, and the search includes that byte: "Ctl3D" is looked up with a leading 5, so the
  // tail of "ParentCtl3D", where a "t" comes before it, is not mistaken for it.
  static bool Writes(TPersistent& instance, const std::string& name) {
    const std::string entry = std::string(1, static_cast<char>(name.size())) + name;
    return published_round_trip::StoredBytes(instance).find(entry) != std::string::npos;
  }
};

// Three controls cover the cases: a panel with its own setting against the form's, an edit that
// follows the panel, and an edit set against the panel. The bytes are checked first, then the
// state of a second form read from them.
TEST_F(Ctl3DStreaming, OnlyASettingOfItsOwnIsWrittenAndItSurvivesAParentWithAnother) {
  auto* panel = Add<TPanel>({0, 0, 200, 100});
  panel->SetName(u"Panel1");
  panel->SetCtl3D(false);
  auto* following = new TEdit(Form);
  following->SetName(u"Following");
  following->SetParent(panel);
  auto* own = new TEdit(Form);
  own->SetName(u"Own");
  own->SetParent(panel);
  own->SetCtl3D(true);

  EXPECT_TRUE(Writes(*panel, "Ctl3D"));
  EXPECT_TRUE(Writes(*panel, "ParentCtl3D"));
  // A following control must leave both out: a stored Ctl3D would turn into a setting of its own
  // when read.
  EXPECT_FALSE(Writes(*following, "Ctl3D"));
  EXPECT_FALSE(Writes(*following, "ParentCtl3D"));
  // The usual value is written too: the parent it is read under may differ.
  EXPECT_TRUE(Writes(*own, "Ctl3D"));

  // Has no owner, so the pointer owns the form; the controls read into it are owned by the form
  // and go with it.
  std::unique_ptr<TForm> copy(MakeForm<TForm>(nullptr));
  published_round_trip::CopyThroughStream(*Form, *copy);
  // The controls are found in the copy by the names set above.
  auto* readPanel = dynamic_cast<TPanel*>(copy->FindComponent(u"Panel1"));
  auto* readFollowing = dynamic_cast<TEdit*>(copy->FindComponent(u"Following"));
  auto* readOwn = dynamic_cast<TEdit*>(copy->FindComponent(u"Own"));
  ASSERT_TRUE(readPanel && readFollowing && readOwn);
  EXPECT_FALSE(readPanel->Ctl3D());
  EXPECT_FALSE(readPanel->ParentCtl3D());
  // False though nothing was stored for it: the value is taken from the panel it was read into.
  EXPECT_FALSE(readFollowing->Ctl3D());
  EXPECT_TRUE(readFollowing->ParentCtl3D());
  EXPECT_TRUE(readOwn->Ctl3D());
  EXPECT_FALSE(readOwn->ParentCtl3D());
}

}  // namespace
