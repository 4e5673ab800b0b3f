// The program's windows as their descriptions build them: after creation each
// window holds the same controls, in the same places, with the same captions,
// values and settings as the snapshot recorded from the windows the program
// built before (app/tests/windows/snapshots; VLM_RECORD_SNAPSHOTS=1 records
// the windows of the present build instead). The main window starts on the
// bundled river system, as the program does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/support/WindowSnapshot.h"
#include "app/windows/ChartWindow.h"
#include "app/windows/ImprintDialog.h"
#include "app/windows/MainForm.h"
#include "app/windows/TextChildWindow.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/strings.h"
#include "platform/tests/support/locale_scope.h"
#include "platform/ui/controls/buttons/button.h"

namespace {

// The program folder the main window starts in: the source tree, whose
// "Data" folder holds the bundled river system. The snapshot names it
// kProgramFolderMark, so that it holds in every checkout.
const std::string kProgramFolder = std::string(VLM_SOURCE_DIR) + "/";
const std::string kProgramFolderMark = "{program folder}/";

struct TWindowCase {
  const char* Name;
  std::function<TCustomForm*()> Make;
  TSnapshotDetail Detail = TSnapshotDetail::EverySetting;
};

const TWindowCase kWindows[] = {
    {"ChartWindow", [] { return MakeForm<TfrmChart>(nullptr); }},
    {"TextChildWindow", [] { return MakeForm<TMDIChild>(nullptr); }},
    {"ImprintDialog", [] { return MakeForm<TAboutBox>(nullptr); }},
    {"MainWindow", [] { return MakeForm<TMainForm>(nullptr, Utf8ToString(kProgramFolder)); },
     TSnapshotDetail::StoredSettingsOfChartsAndGrids},
};

std::vector<std::string> WithProgramFolderMarked(std::vector<std::string> aLines) {
  for (std::string& line : aLines)
    for (size_t at = line.find(kProgramFolder); at != std::string::npos; at = line.find(kProgramFolder, at))
      line.replace(at, kProgramFolder.size(), kProgramFolderMark);
  return aLines;
}

class WindowDescriptionTest : public ::testing::TestWithParam<TWindowCase> {
 protected:
  TTestDriver Driver;
  LocaleScope Locale{kEnglish};
};

TEST_P(WindowDescriptionTest, TheWindowLooksAsTheProgramBuiltIt) {
  std::unique_ptr<TCustomForm> window(GetParam().Make());
  const std::vector<std::string> lines = WithProgramFolderMarked(WindowSnapshot(*window, GetParam().Detail));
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

// The bytes a window writes as form data.
std::string WrittenForm(TCustomForm& aWindow) {
  TMemoryStream stream;
  stream.WriteComponent(&aWindow);
  return std::string(reinterpret_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size()));
}

class MainWindowStreamTest : public ::testing::Test {
 protected:
  TTestDriver Driver;
  LocaleScope Locale{kEnglish};
};

size_t Occurrences(const std::string& aText, const std::string& aPart) {
  size_t count = 0;
  for (size_t at = aText.find(aPart); at != std::string::npos; at = aText.find(aPart, at + 1)) ++count;
  return count;
}

TEST_F(MainWindowStreamTest, TheMainWindowGoesWholeThroughAFormStream) {
  // Shown, with the bundled river system run: the section charts built at
  // run time, the results in the charts and the lists.
  std::unique_ptr<TMainForm> window(MakeForm<TMainForm>(nullptr, Utf8ToString(kProgramFolder)));
  window->Show();
  Driver.RunUntilIdle();
  window->Button2->Click();
  Driver.RunUntilIdle();
  window->Chart_AgeClassDistributionDblClick(nullptr);
  window->SectionChartDblClick(window->SectionCharts()[0].Chart);
  window->AboutBox = MakeForm<TAboutBox>(window.get());  // as the imprint button makes it
  Driver.RunUntilIdle();
  std::string written;
  ASSERT_NO_THROW(written = WrittenForm(*window));
  EXPECT_NE(written.find("Chart_AgeClassDistribution"), std::string::npos);
  EXPECT_NE(written.find("Series_Marker"), std::string::npos);
  EXPECT_EQ(Occurrences(written, "\x0ATBarSeries"), 7u) << "the total's, the marker and the five run-time charts' bars";
}

INSTANTIATE_TEST_SUITE_P(ProgramWindows, WindowDescriptionTest, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
