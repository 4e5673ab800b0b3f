/*
 * Fills a window from the form description embedded in the program under a resource name. The text
 * reader can create only classes it finds by name, so the control classes are registered before
 * the first description is read. A window's constructor calls ReadFormDescription first and then
 * fetches its fields with DescribedComponent, which finds nothing until the read is done.
 * Registration is shared by all windows and happens once per run.
 */
#include "app/windows/FormDescription.h"

#include "chart/control/chart_control.h"
#include "controls/trackbar/custom_track_bar.h"
#include "grid/excelio/grid_excel_io.h"
#include "grid/workbook/grid_workbook.h"
#include "platform/rtl/class_registry.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/resource_stream.h"
#include "platform/rtl/streaming/text_form.h"
#include "platform/ui/actions/action_list.h"
#include "platform/ui/actions/edit_actions.h"
#include "platform/ui/actions/window_actions.h"
#include "platform/ui/controls/buttons/button.h"
#include "platform/ui/controls/containers/panel.h"
#include "platform/ui/controls/containers/scroll_box.h"
#include "platform/ui/controls/display/image.h"
#include "platform/ui/controls/display/label.h"
#include "platform/ui/controls/display/status_bar.h"
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/controls/edits/memo.h"
#include "platform/ui/controls/lists/tree_view.h"
#include "platform/ui/controls/lists/value_list_editor.h"
#include "platform/ui/controls/ranges/up_down.h"
#include "platform/ui/dialogs/file_dialogs.h"

namespace {

// The classes the program's descriptions place, registered once (the chart
// series and the grid register themselves).
void RegisterWindowClasses() {
  // The initializer of a local static runs on the first call only, and C++ makes concurrent first
  // callers wait for it. Later calls cost no more than a check.
  static const bool registered = [] {
    // A description that places a control of a further class needs that class in this list, unless
    // the class registers itself.
    RegisterClasses({ClassOf<TAction>(),
                     ClassOf<TActionList>(),
                     ClassOf<TButton>(),
                     ClassOf<TChart>(),
                     ClassOf<TDazGridExcelIO>(),
                     ClassOf<TDazGridWorkbook>(),
                     ClassOf<TDazTrackBar>(),
                     ClassOf<TEdit>(),
                     ClassOf<TEditCopy>(),
                     ClassOf<TEditCut>(),
                     ClassOf<TEditPaste>(),
                     ClassOf<TImage>(),
                     ClassOf<TLabel>(),
                     ClassOf<TMemo>(),
                     ClassOf<TOpenDialog>(),
                     ClassOf<TPanel>(),
                     ClassOf<TScrollBox>(),
                     ClassOf<TStatusBar>(),
                     ClassOf<TTreeView>(),
                     ClassOf<TUpDown>(),
                     ClassOf<TValueListEditor>(),
                     ClassOf<TWindowArrange>(),
                     ClassOf<TWindowCascade>(),
                     ClassOf<TWindowClose>(),
                     ClassOf<TWindowMinimizeAll>(),
                     ClassOf<TWindowTileVertical>()});
    return true;
  }();
  (void)registered;
}

}  // namespace

void ReadFormDescription(TComponent& aWindow, const String& aResourceName) {
  // Must come before the read, which looks up the class names in the text.
  RegisterWindowClasses();
  TResourceStream text(aResourceName);
  // Reads into the existing window instead of creating one, so a constructor can pass *this.
  ReadComponentFromText(text, aWindow);
}
