// Saves killed at random moments: a child process starts the save (the result
// export, a workbook save through the engine, a grid's CSV export) and is
// killed with SIGKILL after a random delay within the save's duration. After
// every kill each file is byte for byte either the complete old file or the
// complete new one, at most one temporary file of it is left, and the next
// save removes what the killed one left.
//
// VLM_KILLS sets the kills per writer (200), VLM_KILL_SEED the seed; a failure
// names both and the delay, so that it replays. With VLM_KILLS=0 only the
// complete saves run, each in a child process: what scripts/power_cut_check.py
// traces to work out what a power cut during them would leave.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/files/SectionControls.h"
#include "app/model/Section.h"
#include "app/tests/support/TestRiver.h"
#include "grid/control/core/grid_control.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/random.h"
#include "platform/tests/support/file_bytes.h"
#include "platform/tests/support/test_folder.h"
#include "xlsAdapter/interface/xls_file.h"

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

unsigned EnvironmentNumber(const char* name, unsigned fallback) {
  const char* value = std::getenv(name);
  return value && *value ? static_cast<unsigned>(std::strtoul(value, nullptr, 10)) : fallback;
}

// Starts save in a child process and answers its id once the child is about
// to save. The child ends without the test program's clean-up.
pid_t StartSaving(const std::function<void()>& save) {
  int ready[2];
  if (::pipe(ready) != 0) ADD_FAILURE() << "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ready[0]);
    const char go = 1;
    if (::write(ready[1], &go, 1) != 1) ::_exit(3);
    try {
      save();
    } catch (...) {
      ::_exit(2);
    }
    ::_exit(0);
  }
  ::close(ready[1]);
  char go = 0;
  if (::read(ready[0], &go, 1) != 1) ADD_FAILURE() << "the child did not start";
  ::close(ready[0]);
  return child;
}

int WaitFor(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

// The temporary files of a file: its name, '.', the process, '-', a counter,
// ".tmp"; a temporary file of a temporary file counts with the outer one.
int TemporariesOf(const fs::path& file) {
  const std::string prefix = file.filename().string() + ".";
  int count = 0;
  for (const auto& entry : fs::directory_iterator(file.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    const std::string rest = name.substr(prefix.size());
    const size_t dash = rest.find('-');
    const size_t tmp = rest.find(".tmp");
    if (dash == std::string::npos || tmp == std::string::npos || tmp < dash) continue;
    if (rest.size() == tmp + 4) ++count;  // outer ones only
  }
  return count;
}

int AllTemporaries(const fs::path& folder) {
  int count = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.path().filename().string().find(".tmp") != std::string::npos) ++count;
  return count;
}

// One writer: Prepare makes the old content (variant 0) or the new one
// (variant 1), Save writes it into the files.
struct TWriter {
  const char* Name;
  std::function<void(int variant)> Prepare;
  std::function<void()> Save;
  std::vector<fs::path> Files;

  void SaveVariant(int variant) const {
    Prepare(variant);
    Save();
  }
};

std::vector<std::string> Contents(const std::vector<fs::path>& files) {
  std::vector<std::string> contents;
  for (const fs::path& file : files) contents.push_back(ReadBytes(file));
  return contents;
}

void Restore(const std::vector<fs::path>& files, const std::vector<std::string>& contents) {
  for (size_t i = 0; i < files.size(); ++i)
    if (ReadBytes(files[i]) != contents[i]) std::ofstream(files[i], std::ios::binary) << contents[i];
}

// Kills the writer's new save at random moments; see the top of the file.
void KillAtRandomMoments(const TWriter& writer, const fs::path& folder) {
  const unsigned kills = EnvironmentNumber("VLM_KILLS", 200);
  const unsigned seed = EnvironmentNumber("VLM_KILL_SEED", 20261215);
  writer.SaveVariant(1);
  const std::vector<std::string> fresh = Contents(writer.Files);
  writer.SaveVariant(0);
  const std::vector<std::string> old = Contents(writer.Files);
  writer.Prepare(1);
  for (size_t i = 0; i < old.size(); ++i) ASSERT_NE(old[i], fresh[i]) << writer.Files[i];

  // The save's duration in a child, as the kills will see it: the longest of three.
  Clock::duration duration{};
  for (int run = 0; run < 3; ++run) {
    Restore(writer.Files, old);
    const pid_t child = StartSaving(writer.Save);
    const auto start = Clock::now();
    const int status = WaitFor(child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << writer.Name << ": the save failed";
    duration = std::max(duration, Clock::now() - start);
    ASSERT_EQ(Contents(writer.Files), fresh);
  }
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(duration).count();

  std::mt19937 random(seed);
  std::uniform_int_distribution<int64_t> moment(0, micros);
  int keptOld = 0, gotNew = 0, mixed = 0;
  for (unsigned kill = 0; kill < kills; ++kill) {
    Restore(writer.Files, old);
    const int64_t delay = moment(random);
    const pid_t child = StartSaving(writer.Save);
    std::this_thread::sleep_for(std::chrono::microseconds(delay));
    ::kill(child, SIGKILL);
    WaitFor(child);
    const std::vector<std::string> now = Contents(writer.Files);
    bool anyOld = false, anyNew = false;
    for (size_t i = 0; i < now.size(); ++i) {
      ASSERT_TRUE(now[i] == old[i] || now[i] == fresh[i])
          << writer.Name << ": " << writer.Files[i] << " is torn (" << now[i].size() << " bytes) after kill " << kill
          << " at " << delay << " us of " << micros << ", seed " << seed;
      anyOld |= now[i] == old[i];
      anyNew |= now[i] == fresh[i];
      ASSERT_LE(TemporariesOf(writer.Files[i]), 1) << writer.Files[i] << " after kill " << kill << ", seed " << seed;
    }
    (anyOld && anyNew ? mixed : anyNew ? gotNew : keptOld) += 1;
  }
  // The next save removes what the killed ones left.
  writer.Save();
  EXPECT_EQ(Contents(writer.Files), fresh);
  EXPECT_EQ(AllTemporaries(folder), 0);
  // The kills fell before and after the files were replaced.
  if (kills > 0) {
    EXPECT_GT(keptOld, 0) << writer.Name;
    EXPECT_GT(gotNew, 0) << writer.Name;
  }
  std::printf("%s: %u kills over %lld us: %d old, %d new, %d between the renames of its files\n", writer.Name, kills,
              static_cast<long long>(micros), keptOld, gotNew, mixed);
}

class KilledSaves : public ::testing::Test {
 protected:
  const TestFolder Folder{"vlm-killed"};
};

TEST_F(KilledSaves, TheResultExportLeavesTheOldOrTheNewFiles) {
  for (const char* code : {"1", "2"}) fs::create_directories(Folder / code);
  TSectionControls controls;
  TSectionlist list;
  controls.HandTo(list);
  list.SetSections_Path(Utf8ToString(Folder.Path().string() + "/"));
  for (const char16_t* code : {u"1", u"2"}) {
    auto section = MakeSection(0, code,
                               {{u"AdultMax_Ind_Area", u"300"},
                                {u"SubadultMax_Ind_Area", u"600"},
                                {u"LarvMax_Ind_Area", u"5000"},
                                {u"Ha_spawn_Ind", u"40"}});
    section->Specieslist()->SetSpecieslist_Path(list.Sections_Path() + code + u"/");
    AddSpecies(*section, UniformRows({400, 200, 120, 80, 60, 40, 20, 10}, 0.6f, 30.0f, 0.5f));
    list.AddSection(std::move(section));
  }
  list.SetYearsOfSimulation(5);  // short files: the kills cost what the saves take
  RandSeed = 20240601;
  list.RunSimulation();
  const TWriter writer{
      "export",
      [&](int variant) { list.SetEnvironmentalVariabilty(variant ? 0.4f : 0.2f); },
      [&] { list.ExportSections(); },
      {Folder / "Result.xls", Folder / "1" / "Result_Section1.csv", Folder / "2" / "Result_Section2.csv"}};
  KillAtRandomMoments(writer, Folder.Path());
}

TEST_F(KilledSaves, AWorkbookSaveLeavesTheOldOrTheNewFile) {
  const fs::path path = Folder / "book.xls";
  TXLSFile file(nullptr, true);  // overwriting allowed
  file.Connect();
  const TWriter writer{"workbook",
                       [&](int variant) {
                         file.NewFile(1);
                         for (int32_t r = 1; r <= 40; ++r)
                           for (int32_t c = 1; c <= 4; ++c)
                             file.SetCellValue(r, c,
                                               c % 2 ? Variant(r * c + variant) : Variant(u"text " + IntToStr(r)));
                       },
                       [&] { file.Save(false, Utf8ToString(path.string()), nullptr, nullptr, nullptr); },
                       {path}};
  KillAtRandomMoments(writer, Folder.Path());
  file.Disconnect();
}

TEST_F(KilledSaves, AGridExportLeavesTheOldOrTheNewFile) {
  const fs::path path = Folder / "grid.csv";
  TRevUvarorEvur grid(nullptr);
  grid.SetFixedRows(0);
  grid.SetFixedCols(0);
  grid.SetColCount(6);
  grid.SetRowCount(100);
  const TWriter writer{"grid export",
                       [&](int variant) {
                         for (int32_t r = 0; r < grid.RowCount(); ++r)
                           for (int32_t c = 0; c < grid.ColCount(); ++c)
                             grid.SetCells(c, r, IntToStr(r * 100 + c + variant));
                       },
                       [&] { grid.SaveToCSV(Utf8ToString(path.string()), true); },
                       {path}};
  KillAtRandomMoments(writer, Folder.Path());
}

}  // namespace
