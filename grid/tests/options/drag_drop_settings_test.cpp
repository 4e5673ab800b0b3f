// Registering the grid's window as an OLE drop target, and the rich-text
// switch all grids share.
#include <gtest/gtest.h>

#include "grid/dragdrop/rtf_drop_switch.h"
#include "grid/options/drag_drop_settings.h"
#include "grid/tests/dragdrop/refusing_drop_target.h"
#include "grid/tests/options/fake_options_owner.h"
#include "platform/ui/components/form.h"
#include "platform/ui/dragdrop/ole_drag_drop.h"

namespace {

// The members are built before the constructor body runs, so settings already exists when
// grid.Target is filled in. That works because the target is fetched when the registration is
// made. The grid holds it as a bare pointer; gridTarget keeps it alive.
struct DropTargetFixture : ::testing::Test {
  DropTargetFixture() {
    grid.SetParent(&form);
    grid.Target = gridTarget.Get();
  }

  TComPtr<IDropTarget> gridTarget{new TRefusingDropTarget};
  TComPtr<IDropTarget> otherTarget{new TRefusingDropTarget};
  TForm form{nullptr};
  TFakeOptionsOwner grid;
  TDragDropSettings settings{&grid};
};

}  // namespace

TEST_F(DropTargetFixture, OnRegistersTheGridsTargetAndOffRevokesIt) {
  settings.SetOleDropTarget(true);
  EXPECT_TRUE(settings.DropTargetRegistered());
  EXPECT_EQ(RegisteredDropTarget(grid.Handle()), gridTarget.Get());
  settings.SetOleDropTarget(true);  // already registered: stays so
  EXPECT_TRUE(settings.DropTargetRegistered());
  settings.SetOleDropTarget(false);
  EXPECT_FALSE(settings.DropTargetRegistered());
  EXPECT_EQ(RegisteredDropTarget(grid.Handle()), nullptr);
}

TEST_F(DropTargetFixture, OffAfterAFailedRegistrationRevokesNothing) {
  // OLE accepts one drop target per window, so taking the place first makes the registration
  // attempted by the settings fail.
  ASSERT_TRUE(SUCCEEDED(RegisterDragDrop(grid.Handle(), otherTarget.Get())));
  settings.SetOleDropTarget(true);
  // The option keeps the requested value; DropTargetRegistered tells whether the registration
  // succeeded.
  EXPECT_TRUE(settings.OleDropTarget());
  EXPECT_FALSE(settings.DropTargetRegistered());
  settings.SetOleDropTarget(false);
  // The registration the grid did not make is still there.
  EXPECT_EQ(RegisteredDropTarget(grid.Handle()), otherTarget.Get());
  // The test made this registration itself, so it must also end it.
  RevokeDragDrop(grid.Handle());
}

TEST_F(DropTargetFixture, NothingIsRegisteredWhileDesigning) {
  grid.SetDesigning(true);
  settings.SetOleDropTarget(true);
  EXPECT_TRUE(settings.OleDropTarget());
  EXPECT_FALSE(settings.DropTargetRegistered());
  EXPECT_EQ(RegisteredDropTarget(grid.Handle()), nullptr);
}

TEST_F(DropTargetFixture, AssignCopiesTheSwitchesButNotTheRegistration) {
  // The source has no grid, so switching it on just stores the value.
  TDragDropSettings source(nullptr);
  source.SetOleDropTarget(true);
  source.SetOleAcceptFiles(false);
  source.SetShowCells(false);
  settings.Assign(&source);
  EXPECT_TRUE(settings.OleDropTarget());
  EXPECT_FALSE(settings.OleAcceptFiles());
  EXPECT_FALSE(settings.ShowCells());
  EXPECT_FALSE(settings.DropTargetRegistered());
  EXPECT_EQ(RegisteredDropTarget(grid.Handle()), nullptr);
}

// The switch outlives the objects. The test expects it off at the start and leaves it off at the
// end for whatever runs next in the same process.
TEST(DragDropSettings, RichTextDropIsOneSwitchForAllGrids) {
  TDragDropSettings first(nullptr), second(nullptr);
  EXPECT_FALSE(RTFDropEnabled());
  first.SetOleDropRTF(true);
  EXPECT_TRUE(RTFDropEnabled());
  EXPECT_FALSE(second.OleDropRTF());
  // A copy stores the value without touching the switch.
  TDragDropSettings copy(nullptr);
  copy.Assign(&second);
  EXPECT_TRUE(RTFDropEnabled());
  // The value of second was already false, yet the shared switch goes off: the setter writes it
  // without comparing first, and the last call wins.
  second.SetOleDropRTF(false);
  EXPECT_FALSE(RTFDropEnabled());
  EXPECT_TRUE(first.OleDropRTF());
}
