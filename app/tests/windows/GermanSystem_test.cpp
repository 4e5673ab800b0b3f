// The user's whole road on a German system: the C library's locale is German
// (as the display libraries make it at start) and the program's number format
// with it. The window's description reads as anywhere else; the numbers shown
// to the user and written for other programs to read follow the locale.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/model/Section.h"
#include "app/windows/MainForm.h"
#include "controls/trackbar/custom_track_bar.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/random.h"
#include "platform/tests/support/german_locale.h"
#include "platform/tests/support/locale_scope.h"
#include "platform/tests/support/needs_tool.h"
#include "platform/tests/support/test_folder.h"
#include "platform/ui/controls/buttons/button.h"
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/controls/lists/tree_view.h"
#include "platform/ui/controls/lists/value_list_editor.h"
#include "platform/ui/windowing/keyboard.h"

namespace {
namespace fs = std::filesystem;

String PathText(const fs::path& path) { return Utf8ToString(path.string()); }

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class GermanSystemTest : public ::testing::Test {
 protected:
  void TearDown() override { delete Form; }
  void Click(TControl* control) {
    Driver.Click(control->ClientToScreen({control->Width() / 2, control->Height() / 2}));
    Driver.RunUntilIdle();
  }
  void Press(UINT key) {
    Driver.PressKey(key);
    Driver.RunUntilIdle();
  }

  TTestDriver Driver;
  LocaleScope Locale;
  const GermanCLocaleScope CLocale;
  const TestFolder ProgramDir{"vlm-german"};
  TMainForm* Form = nullptr;
};

TEST_F(GermanSystemTest, StartLoadRunSliderExportAndADamagedWorkbook) {
  VLM_NEEDS_TOOL(CLocale.Active(), "no German locale and no localedef");
  FormatSettings = FormatSettingsFromLocaleName(kGermanLocaleName);
  ASSERT_EQ(FormatSettings.DecimalSeparator, u',');
  fs::copy(fs::path(VLM_SOURCE_DIR) / "Data", ProgramDir / "Data", fs::copy_options::recursive);

  // Start: the window and its charts come from the description.
  ASSERT_NO_THROW(Form = MakeForm<TMainForm>(nullptr, PathText(ProgramDir.Path()) + u"/"));
  Form->Show();
  Driver.RunUntilIdle();
  EXPECT_TRUE(TTestDriver::MessageBoxes().empty());
  ASSERT_EQ(Form->Sectionlist()->GetSectioncount(), 5);
  EXPECT_EQ(Form->TreeView1->Items()->Count(), 3 + 5 + 4);

  // Run and the slider.
  RandSeed = 7;
  Click(Form->Button2);
  ASSERT_TRUE(Form->DazTrackBar1->Focused());
  Press(VK_RIGHT);
  EXPECT_EQ(Form->DazTrackBar1->Position(), 2);
  EXPECT_EQ(Form->vleSummary->TitleCaptions()->Strings(0), u"Total - Year 2");
  // The biomass with the German thousands separator.
  const String biomass = Form->vleSummary->Strings()->Values(u"Biomass [kg]");
  ASSERT_GT(biomass.size(), 4u) << StringToUtf8(biomass);
  EXPECT_EQ(biomass[biomass.size() - 4], u'.') << StringToUtf8(biomass);
  EXPECT_EQ(biomass.find(u','), String::npos) << StringToUtf8(biomass);

  // Export: the CSV file's factors with the decimal comma, quoted.
  Click(Form->btnExport);
  EXPECT_TRUE(TTestDriver::MessageBoxes().empty());
  const std::string csv = FileText(ProgramDir / "Data" / "1" / "Result_Section1.csv");
  EXPECT_NE(csv.find("\"0,20\""), std::string::npos) << csv.substr(0, 300);
  EXPECT_NE(csv.find("\"0,10\""), std::string::npos);
  EXPECT_NE(csv.find("\"0,05\""), std::string::npos);
  EXPECT_TRUE(fs::exists(ProgramDir / "Data" / "Result.xls"));

  // A damaged workbook: the message says what went wrong, and the window stays usable.
  std::ofstream(ProgramDir / "broken.xls") << "this is no workbook";
  Form->txtSectionDataFile->SetText(PathText(ProgramDir / "broken.xls"));
  Form->btnLoadDataClick(Form->btnLoadData);
  Driver.RunUntilIdle();
  ASSERT_EQ(TTestDriver::MessageBoxes().size(), 1u);
  const String message = TTestDriver::MessageBoxes().back().Text;
  EXPECT_NE(message.find(PathText(ProgramDir / "broken.xls")), String::npos) << StringToUtf8(message);
  EXPECT_NE(message.find(u"invalid"), String::npos) << StringToUtf8(message);
  EXPECT_FALSE(Form->Button2->Enabled());
  Form->txtSectionDataFile->SetText(PathText(ProgramDir / "Data" / "Sections.xls"));
  Form->btnLoadDataClick(Form->btnLoadData);
  Driver.RunUntilIdle();
  EXPECT_EQ(TTestDriver::MessageBoxes().size(), 1u);
  EXPECT_TRUE(Form->Button2->Enabled());
}

}  // namespace
