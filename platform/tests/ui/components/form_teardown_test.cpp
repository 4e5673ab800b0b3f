#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ui/components/form.h"
#include "platform/ui/windowing/caret.h"
#include "platform/ui/windowing/timers.h"

namespace {

// A form kept for the whole run, as a program keeps its main window: it is
// destroyed by the exit handlers, after whatever the windowing layer set up
// once the form was made.
struct KeptForm {
  TForm* Form = MakeForm<TForm>(nullptr);
  ~KeptForm() { delete Form; }
};

}  // namespace

TEST(FormTeardown, AFormDestroyedAtExitAfterItsTimersAndCaretWereSetExitsCleanly) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: nothing set up before the form
  EXPECT_EXIT(
      {
        static KeptForm kept;
        kept.Form->SetBounds(0, 0, 200, 120);
        kept.Form->Show();
        kept.Form->Update();
        SetTimer(kept.Form->Handle(), 1, 100, nullptr);
        SetTimer(nullptr, 0, 100, nullptr);
        CreateCaret(kept.Form->Handle(), nullptr, 1, 10);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}
