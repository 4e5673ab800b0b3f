// The grid unit: counted start-up and shut-down, the version check of the
// common controls, registrations, and the focus-frame hook.
#include <gtest/gtest.h>

#include <memory>

#include "grid/companions/focus_window.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_unit.h"
#include "grid/tests/dragdrop/refusing_drop_target.h"
#include "platform/rtl/class_registry.h"
#include "platform/system/platform_profile.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/components/form.h"
#include "platform/ui/dragdrop/ole_drag_drop.h"
#include "platform/ui/windowing/clipboard.h"
#include "platform/ui/windowing/message_queue.h"

namespace {

// Runs a fresh start-up with the profile as the test set it, and puts the
// unit back as the program started it.
class GridUnitTest : public ::testing::Test {
 protected:
  // Relies on a start-up count of one: the shut-down then reaches zero and the start-up does its
  // work again. With a higher count the pair would only step down and up, and the changed profile
  // would go unread.
  void RestartUnit() {
    GridUnitShutdown();
    GridUnitStartup();
  }
  void TearDown() override {
    // The profile goes back first because the start-up reads it. In the other order the date
    // editor flag would still follow this test's version when the next test begins.
    ResetPlatformProfile();
    RestartUnit();
  }
};

struct VersionCase {
  int32_t Major, Minor;
  bool HasVersionInfo;
  // The major number sits in the high 16 bits and the minor in the low 16, so 4.70 gives
  // 0x00040046 (70 is 0x46). Without version information the answer is -1.
  int32_t Version;
  bool DateEditors;
};

class ComCtlVersionTest : public GridUnitTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(ComCtlVersionTest, TheDateEditorsNeedVersion470) {
  const VersionCase c = GetParam();
  PlatformProfile().CommonControlsMajor = c.Major;
  PlatformProfile().CommonControlsMinor = c.Minor;
  PlatformProfile().CommonControlsVersionInfo = c.HasVersionInfo;
  // Checked before the restart: the version follows the profile at once, while the flag below
  // changes only with a start-up that does its work.
  EXPECT_EQ(GetFileVersion(u"comctl32.dll"), c.Version);
  RestartUnit();
  EXPECT_EQ(ComCtlDateEditorsAvailable, c.DateEditors);
}

// 4.70 and 4.69 stand on either side of the limit. 6.0 passes although its minor number is below
// 70, since the major number weighs more. The last case is also 6.0, but without version
// information it yields -1 and no date editors.
INSTANTIATE_TEST_SUITE_P(Versions, ComCtlVersionTest,
                         ::testing::Values(VersionCase{4, 70, true, 0x00040046, true},
                                           VersionCase{4, 69, true, 0x00040045, false},
                                           VersionCase{6, 0, true, 0x00060000, true},
                                           VersionCase{6, 0, false, -1, false}));

TEST_F(GridUnitTest, OtherFilesHaveNoVersion) { EXPECT_EQ(GetFileVersion(u"kernel32.dll"), -1); }

TEST_F(GridUnitTest, StartUpAndShutDownAreCounted) {
  // The counting below assumes that one start-up is in force when the test begins, so the test
  // ends here if the hook is missing.
  ASSERT_TRUE(GridUnitHookInstalled());
  // A nested start-up does no work: it does not read the changed version.
  PlatformProfile().CommonControlsMinor = 69;
  // Together with the minor number this makes 4.69, just under the limit, so a start-up that read
  // it would turn the flag off.
  PlatformProfile().CommonControlsMajor = 4;
  GridUnitStartup();
  EXPECT_TRUE(ComCtlDateEditorsAvailable);
  // The count goes from two to one here and the hook stays; the next shut-down reaches zero and
  // removes it.
  GridUnitShutdown();
  EXPECT_TRUE(GridUnitHookInstalled());
  GridUnitShutdown();
  EXPECT_FALSE(GridUnitHookInstalled());
  // Shut-down without start-up does nothing, and the next start-up works.
  GridUnitShutdown();
  // Had the extra shut-down pushed the count below zero, this start-up would only bring it back to
  // zero and install no hook.
  GridUnitStartup();
  EXPECT_TRUE(GridUnitHookInstalled());
  // This start-up began from zero, so it did read 4.69. It also leaves the count at one, as
  // TearDown needs it.
  EXPECT_FALSE(ComCtlDateEditorsAvailable);
}

TEST_F(GridUnitTest, TheFormatAndMessagesAreRegistered) {
  // Registering a name a second time returns the number it already has, so equality proves which
  // name the unit used.
  EXPECT_EQ(GridCellsClipboardFormat, RegisterClipboardFormat(u"TRevUvarorEvur Cells"));
  EXPECT_EQ(GridEditDoneMessage, RegisterWindowMessage(u"GridEditDone"));
  EXPECT_EQ(DateTimePickerShiftFocusMessage, RegisterWindowMessage(u"DTPShiftFocus"));
  // Windows numbers registered clipboard formats from 0xC000 upwards; a failed registration would
  // give 0.
  EXPECT_GE(GridCellsClipboardFormat, 0xC000);
  EXPECT_NE(GridEditDoneMessage, DateTimePickerShiftFocusMessage);
}

TEST_F(GridUnitTest, TheGridClassesAreRegisteredForStreaming) {
  for (const char16_t* name : {u"TRevUvarorEvur",
                               u"TDropList",
                               u"TArrowWindow",
                               u"TGridCombo",
                               u"TGridSpin",
                               u"TGridTransEdit",
                               u"TGridTransCombo",
                               u"TGridCheckBox",
                               u"TGridEditBtn",
                               u"TGridDateTimePicker",
                               u"TGridUnitEditBtn",
                               u"TGridTrackbarDropDown",
                               u"TGridMemoDropDown",
                               u"TGridCalculatorDropDown",
                               u"TGridDetailPickerDropDown",
                               u"TGridTimepickerDropDown",
                               u"TGridImageDropDown",
                               u"TGridGridDropDown",
                               u"TGridColorDropDown",
                               u"TGridButton",
                               u"TGridDatePicker",
                               u"THeaderDragButton",
                               u"TControlEdit",
                               u"TControlCombo",
                               u"TScrollBar",
                               u"TDazRichEdit",
                               u"TFooterPanel",
                               u"TSearchPanel"})
    EXPECT_NE(GetClass(name), nullptr) << StringToUtf8(name);
  // Created without an owner, so the test must delete the grid itself. The cast proves that the
  // registered name leads to the real grid class and not just to some class.
  TPersistent* made = GetClass(u"TRevUvarorEvur")->Create(nullptr);
  EXPECT_NE(dynamic_cast<TRevUvarorEvur*>(made), nullptr);
  delete made;
}

TEST_F(GridUnitTest, TheStartUpInitialisesOleOnceForDragAndDrop) {
  std::unique_ptr<TForm> form(MakeForm<TForm>(nullptr));
  // Registering a drop target needs a window handle; this creates one without showing the form.
  form->HandleNeeded();
  TComPtr<IDropTarget> target(new TRefusingDropTarget);
  auto registers = [&] {
    const HRESULT result = RegisterDragDrop(form->Handle(), target.Get());
    // A window can hold only one drop target, so a registration left in place would make the next
    // call fail for a reason that has nothing to do with OLE.
    if (result == S_OK) RevokeDragDrop(form->Handle());
    return result;
  };
  // Nobody here initialised OLE: the program's start-up of the unit did.
  EXPECT_EQ(registers(), S_OK);
  // A nested start-up and its shut-down leave it initialised.
  GridUnitStartup();
  GridUnitShutdown();
  EXPECT_EQ(registers(), S_OK);
  // The last shut-down uninitialises it, and the next start-up again.
  GridUnitShutdown();
  EXPECT_EQ(registers(), CO_E_NOTINITIALIZED);
  // Besides the check below, this brings the count back to one for the restart in TearDown.
  GridUnitStartup();
  EXPECT_EQ(registers(), S_OK);
}

class FocusFrameHookTest : public ControlTest {
 protected:
  void TearDown() override {
    // Cleared before the base class tears down, so the hook has no grid to follow meanwhile and
    // the next test starts without one.
    FocusFrameGrid = nullptr;
    ControlTest::TearDown();
  }
};

TEST_F(FocusFrameHookTest, MovingTheFormMovesTheFrameWithTheCell) {
  auto* grid = Add<TRevUvarorEvur>({10, 10, 300, 200});
  ShowForm();
  grid->SetCol(2);
  grid->SetRow(3);
  // The hook follows whichever grid this global names; the test sets it by hand instead of showing
  // the frame first.
  FocusFrameGrid = grid;
  Form->SetBounds(150, 130, 400, 300);
  Driver.RunUntilIdle();
  const TRect cell = grid->CellRect(2, 3);
  // CellRect is in the grid's client coordinates, while the frame is placed on the screen.
  const TPoint screen = grid->ClientToScreen({cell.Left, cell.Top});
  TGridFocusWindow* frame = grid->FocusWindow();
  // The frame starts 4 pixels before the cell and is 9 larger, so it reaches 5 past the far edge.
  // A cell 64 wide at screen position 200 ends at 264; its frame runs from 196 to 269.
  EXPECT_EQ(frame->Left(), screen.x - 4);
  EXPECT_EQ(frame->Top(), screen.y - 4);
  EXPECT_EQ(frame->Width(), cell.Width() + 9);
  EXPECT_EQ(frame->Height(), cell.Height() + 9);
}

TEST_F(FocusFrameHookTest, WithoutARegisteredGridTheFrameStays) {
  auto* grid = Add<TRevUvarorEvur>({10, 10, 300, 200});
  ShowForm();
  Form->SetBounds(150, 130, 400, 300);
  Driver.RunUntilIdle();
  // The same move as in the test above, but no grid is named, so the frame never gets a size.
  EXPECT_EQ(grid->FocusWindow()->Width(), 0);
}

TEST_F(FocusFrameHookTest, HidingTheFrameForgetsTheGrid) {
  auto* grid = Add<TRevUvarorEvur>({10, 10, 300, 200});
  ShowForm();
  grid->ShowFocusFrame(grid->CellRect(1, 1));
  EXPECT_TRUE(grid->FocusWindow()->Visible());
  EXPECT_EQ(grid->FocusWindow()->Width(), grid->CellRect(1, 1).Width() + 9);
  // Set by hand so that the null after hiding can only come from HideFocusWindow.
  FocusFrameGrid = grid;
  grid->HideFocusWindow();
  EXPECT_EQ(FocusFrameGrid, nullptr);
  EXPECT_FALSE(grid->FocusWindow()->Visible());
}

TEST_F(FocusFrameHookTest, AGridDestroyedMidEditIsNoLongerReached) {
  auto* grid = Add<TRevUvarorEvur>({10, 10, 300, 200});
  ShowForm();
  FocusFrameGrid = grid;
  // The global still names the grid at this point; destroying the grid has to clear it, or the
  // hook would follow a dangling pointer at the next move.
  delete grid;
  EXPECT_EQ(FocusFrameGrid, nullptr);
  // The sanitizer would see a hook call into the freed grid.
  Form->SetBounds(160, 140, 420, 310);
  Driver.RunUntilIdle();
}

}  // namespace
