#include "app/windows/FormDescription.h"

#include "chart/control/chart_control.h"
#include "platform/rtl/class_registry.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/resource_stream.h"
#include "platform/rtl/streaming/text_form.h"
#include "platform/ui/controls/buttons/button.h"
#include "platform/ui/controls/display/label.h"
#include "platform/ui/controls/edits/memo.h"

namespace {

// The classes the program's descriptions place, registered once.
void RegisterWindowClasses() {
  static const bool registered = [] {
    RegisterClasses({ClassOf<TButton>(), ClassOf<TChart>(), ClassOf<TLabel>(), ClassOf<TMemo>()});
    return true;
  }();
  (void)registered;
}

}  // namespace

void ReadFormDescription(TComponent& aWindow, const String& aResourceName) {
  RegisterWindowClasses();
  TResourceStream text(aResourceName);
  TMemoryStream binary;
  ObjectTextToBinary(text, binary);
  binary.SetPosition(0);
  binary.ReadComponent(&aWindow);
}
