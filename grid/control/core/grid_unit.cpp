/*
 * Sets up and tears down what the grids of the process share, under one start-up count.
 * GridUnitStartup initialises OLE, hooks the calling thread's window messages, registers the
 * streamable classes and fills in the version flag and registered ids that are exposed as globals.
 * Until shut-down, GridUnitHook has the grid in FocusFrameGrid place its focus window again on
 * position messages. GridUnitShutdown ends OLE, removes the hook and clears the hint font name,
 * but leaves the classes and ids as they are.
 */
#include "grid/control/core/grid_unit.h"

#include <memory>

#include "grid/companions/arrow_window.h"
#include "grid/companions/control_editors.h"
#include "grid/companions/drop_lists.h"
#include "grid/companions/footer_panel.h"
#include "grid/companions/header_drag_button.h"
#include "grid/companions/search_panel.h"
#include "grid/companions/trans_editors.h"
#include "grid/control/core/grid_control.h"
#include "grid/editors/buttons/grid_buttons.h"
#include "grid/editors/buttons/grid_edit_btn.h"
#include "grid/editors/buttons/grid_spin.h"
#include "grid/editors/buttons/grid_unit_edit_btn.h"
#include "grid/editors/dropdowns/grid_calculator_drop_down.h"
#include "grid/editors/dropdowns/grid_combo.h"
#include "grid/editors/dropdowns/grid_detail_drop_down.h"
#include "grid/editors/dropdowns/grid_drop_downs.h"
#include "grid/editors/dropdowns/grid_grid_drop_down.h"
#include "grid/editors/pickers/grid_color_drop_down.h"
#include "grid/editors/pickers/grid_date_pickers.h"
#include "grid/editors/pickers/grid_image_drop_down.h"
#include "grid/editors/pickers/grid_timepicker_drop_down.h"
#include "grid/editors/richtext/daz_rich_edit.h"
#include "platform/rtl/class_registry.h"
#include "platform/rtl/scoped_value.h"
#include "platform/ui/controls/ranges/scroll_bar.h"
#include "platform/ui/dragdrop/ole_drag_drop.h"
#include "platform/ui/windowing/clipboard.h"
#include "platform/ui/windowing/file_version.h"
#include "platform/ui/windowing/hooks.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/window_messages.h"

uint16_t GridCellsClipboardFormat = 0;
uint16_t GridEditDoneMessage = 0;
uint16_t DateTimePickerShiftFocusMessage = 0;
bool ComCtlDateEditorsAvailable = true;
TRevUvarorEvur* FocusFrameGrid = nullptr;

namespace {

// Counts downwards: 0 means not started, -2 means two start-ups are open. The constant initialiser
// takes effect before constructors of static objects run, so start-up may be called from one.
int32_t gStartupCount = 0;
HHOOK gHook = nullptr;
// Set while the hook places a focus frame: placing it moves the frame window,
// whose own position messages must not place it again, and again.
bool gPlacingFocusFrame = false;

// The message's window is not checked, so any window of the hooked thread that changes position or
// size triggers a placement. The message is then passed on to the next hook in every case.
LRESULT GridUnitHook(int32_t Code, WPARAM wParam, LPARAM lParam) {
  const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (call && (call->message == WM_WINDOWPOSCHANGING || call->message == WM_WINDOWPOSCHANGED) && FocusFrameGrid &&
      !gPlacingFocusFrame) {
    const TScopedValue<bool> placing(gPlacingFocusFrame, true);
    FocusFrameGrid->PlaceFocusWindow();
  }
  return CallNextHookEx(gHook, Code, wParam, lParam);
}

// The classes a form description may name, in registration order. The
// editors of the drop-downs still to come join this table with them.
void RegisterGridClasses() {
  for (TPersistentClass aClass : {ClassOf<TRevUvarorEvur>(),
                                  ClassOf<TDropList>(),
                                  ClassOf<TArrowWindow>(),
                                  ClassOf<TGridCombo>(),
                                  ClassOf<TGridSpin>(),
                                  ClassOf<TGridTransEdit>(),
                                  ClassOf<TGridTransCombo>(),
                                  ClassOf<TGridCheckBox>(),
                                  ClassOf<TGridEditBtn>(),
                                  ClassOf<TGridDateTimePicker>(),
                                  ClassOf<TGridUnitEditBtn>(),
                                  ClassOf<TGridTrackbarDropDown>(),
                                  ClassOf<TGridMemoDropDown>(),
                                  ClassOf<TGridCalculatorDropDown>(),
                                  ClassOf<TGridTimepickerDropDown>(),
                                  ClassOf<TGridDetailPickerDropDown>(),
                                  ClassOf<TGridGridDropDown>(),
                                  ClassOf<TGridColorDropDown>(),
                                  ClassOf<TGridImageDropDown>(),
                                  ClassOf<TGridButton>(),
                                  ClassOf<TGridDatePicker>(),
                                  ClassOf<THeaderDragButton>(),
                                  ClassOf<TControlEdit>(),
                                  ClassOf<TControlCombo>(),
                                  ClassOf<TScrollBar>(),
                                  ClassOf<TDazRichEdit>(),
                                  ClassOf<TFooterPanel>(),
                                  ClassOf<TSearchPanel>()})
    RegisterClass(aClass);
}

}  // namespace

String& GridHintFontName() {
  static String name;
  return name;
}

// Asks for the resource's size, loads it into a buffer and reads the fixed block at its root; a
// failure at any step gives -1. Version 5.82 gives 5 * 65536 + 82 = 327762, or 0x00050052.
int32_t GetFileVersion(const String& FileName) {
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeW(FileName, &handle);
  if (static_cast<int32_t>(size) <= 0) return -1;
  auto buffer = std::make_unique<uint8_t[]>(size);
  if (!GetFileVersionInfoW(FileName, handle, size, buffer.get())) return -1;
  void* block = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(buffer.get(), u"\\", &block, &length) || length < sizeof(VS_FIXEDFILEINFO)) return -1;
  // The block lies inside buffer, so info may be read only while buffer lives.
  const auto* info = static_cast<const VS_FIXEDFILEINFO*>(block);
  if (info->dwSignature != VS_FFI_SIGNATURE) return -1;
  return static_cast<int32_t>(info->dwFileVersionMS);
}

void GridUnitStartup() {
  // The test uses the value before the decrement: the first call sees 0 and goes on, leaving -1; a
  // second sees -1, leaves -2 and returns.
  if (gStartupCount-- != 0) return;
  OleInitialize(nullptr);
  FocusFrameGrid = nullptr;
  // The thread id limits the hook to the thread that runs start-up. If installing fails, gHook
  // stays null and the rest of start-up still runs.
  if (!gHook) gHook = SetWindowsHookEx(WH_CALLWNDPROC, &GridUnitHook, nullptr, GetCurrentThreadId());
  try {
    RegisterGridClasses();
  } catch (const Exception&) {
    // A clash stops registration at that class; the grid works on without it.
  }
  // 0x46 is 70, so the limit is 4.70. A version that cannot be read gives -1 and makes the flag
  // false.
  ComCtlDateEditorsAvailable = GetFileVersion(u"comctl32.dll") >= 0x00040046;
  // Registered names yield ids from 0xC000 to 0xFFFF, so the casts to 16 bits here and below lose
  // nothing.
  GridCellsClipboardFormat = static_cast<uint16_t>(RegisterClipboardFormat(u"TRevUvarorEvur Cells"));
  GridEditDoneMessage = static_cast<uint16_t>(RegisterWindowMessage(u"GridEditDone"));
  DateTimePickerShiftFocusMessage = static_cast<uint16_t>(RegisterWindowMessage(u"DTPShiftFocus"));
}

void GridUnitShutdown() {
  // A shut-down without a start-up leaves the count alone, so that a later
  // start-up still does its work.
  if (gStartupCount == 0) return;
  // With two start-ups open, the first shut-down moves the count from -2 to -1 and returns; the
  // second reaches 0 and tears down.
  if (++gStartupCount != 0) return;
  OleUninitialize();
  if (gHook) UnhookWindowsHookEx(gHook);
  gHook = nullptr;
  GridHintFontName().clear();
}

bool GridUnitHookInstalled() { return gHook != nullptr; }
