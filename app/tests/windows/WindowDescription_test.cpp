// The program's windows as their descriptions build them: after creation each
// window holds the same controls, in the same places, with the same captions,
// values and settings as the snapshot recorded from the windows the program
// built before (app/tests/windows/snapshots; VLM_RECORD_SNAPSHOTS=1 records
// the windows of the present build instead).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/support/WindowSnapshot.h"
#include "app/windows/ChartWindow.h"
#include "app/windows/ImprintDialog.h"
#include "app/windows/TextChildWindow.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/tests/support/locale_scope.h"

namespace {

struct TWindowCase {
  const char* Name;
  std::function<TCustomForm*()> Make;
};

const TWindowCase kWindows[] = {
    {"ChartWindow", [] { return MakeForm<TfrmChart>(nullptr); }},
    {"TextChildWindow", [] { return MakeForm<TMDIChild>(nullptr); }},
    {"ImprintDialog", [] { return MakeForm<TAboutBox>(nullptr); }},
};

class WindowDescriptionTest : public ::testing::TestWithParam<TWindowCase> {
 protected:
  TTestDriver Driver;
  LocaleScope Locale{kEnglish};
};

TEST_P(WindowDescriptionTest, TheWindowLooksAsTheProgramBuiltIt) {
  std::unique_ptr<TCustomForm> window(GetParam().Make());
  const std::vector<std::string> lines = WindowSnapshot(*window);
  if (std::getenv("VLM_RECORD_SNAPSHOTS")) StoreSnapshot(GetParam().Name, lines);
  const std::vector<std::string> stored = StoredSnapshot(GetParam().Name);
  ASSERT_FALSE(stored.empty()) << "no snapshot of " << GetParam().Name;
  // The first lines that differ tell most.
  int reported = 0;
  for (size_t i = 0; i < std::max(lines.size(), stored.size()) && reported < 20; ++i) {
    const std::string now = i < lines.size() ? lines[i] : "(nothing)";
    const std::string before = i < stored.size() ? stored[i] : "(nothing)";
    if (now == before) continue;
    ADD_FAILURE() << "line " << i + 1 << "\n  recorded: " << before << "\n  now:      " << now;
    ++reported;
  }
}

INSTANTIATE_TEST_SUITE_P(ProgramWindows, WindowDescriptionTest, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
