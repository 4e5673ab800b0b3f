// Durable saves: the new content goes to a temporary file beside the target,
// is flushed, renamed over the target and the folder flushed; a failure at
// any step keeps the old file, removes the temporary file and names the file
// and the reason.
#include "platform/rtl/durable_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/tests/support/file_bytes.h"
#include "platform/tests/support/file_size_limit.h"
#include "platform/tests/support/message_of.h"
#include "platform/tests/support/needs_tool.h"
#include "platform/tests/support/read_only_folder.h"
#include "platform/tests/support/test_folder.h"

namespace {
namespace fs = std::filesystem;

String ErrorText(int error) { return Utf8ToString(std::strerror(error)); }

// The id of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

class DurableFileTest : public ::testing::Test {
 protected:
  String Name(const std::string& name) const { return Utf8ToString((Folder / name).string()); }
  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(Folder / name, std::ios::binary) << bytes;
  }
  static std::function<void(TStream&)> Writing(const std::string& bytes) {
    return [bytes](TStream& stream) { stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size())); };
  }
  // Every entry of the folder, sorted.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Folder.Path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  const TestFolder Folder{"vlm-durable"};
};

TEST_F(DurableFileTest, ASaveReplacesTheFileAndLeavesNothingElse) {
  Put("a.txt", "old content, longer than the new");
  SaveFileDurably(Name("a.txt"), Writing("new"));
  EXPECT_EQ(ReadBytes(Folder / "a.txt"), "new");
  EXPECT_EQ(Entries(), std::vector<std::string>{"a.txt"});
  SaveFileDurably(Name("b.txt"), Writing("made"));
  EXPECT_EQ(ReadBytes(Folder / "b.txt"), "made");
}

TEST_F(DurableFileTest, TheNewFileKeepsTheOldPermissionsAndALinkStaysALink) {
  Put("settings.ini", "old");
  fs::permissions(Folder / "settings.ini", fs::perms::owner_read | fs::perms::owner_write);
  SaveFileDurably(Name("settings.ini"), Writing("new"));
  EXPECT_EQ(fs::status(Folder / "settings.ini").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  fs::create_directory(Folder / "real");
  Put("real/data.csv", "old");
  fs::create_symlink(Folder / "real" / "data.csv", Folder / "link.csv");
  SaveFileDurably(Name("link.csv"), Writing("new"));
  EXPECT_TRUE(fs::is_symlink(Folder / "link.csv"));
  EXPECT_EQ(ReadBytes(Folder / "real" / "data.csv"), "new");
}

// A writer that fails, a folder nobody may write in, a disk that is full:
// the old file stays, no temporary file stays, the message names the file.
TEST_F(DurableFileTest, AFailureWhileWritingKeepsTheOldFile) {
  Put("a.xls", "old");
  const String target = Name("a.xls");
  EXPECT_EQ(MessageOf([&] { SaveFileDurably(target, [](TStream&) { throw EStreamError(u"the writer gave up"); }); }),
            u"the writer gave up");
  EXPECT_EQ(ReadBytes(Folder / "a.xls"), "old");
  EXPECT_EQ(Entries(), std::vector<std::string>{"a.xls"});

  // An error that speaks of the temporary file speaks of the file instead.
  TDurableFile file(target);
  EXPECT_EQ(
      MessageOf([&] { file.WriteByName([](const String& name) { throw EStreamError(u"cannot write " + name); }); }),
      u"cannot write " + target);

  String message;
  {
    FileSizeLimit limit(2);
    message = MessageOf([&] { SaveFileDurably(target, Writing("larger than the limit")); });
  }
  EXPECT_EQ(message, u"Cannot write file " + target + u": " + ErrorText(EFBIG));
  EXPECT_EQ(ReadBytes(Folder / "a.xls"), "old");
}

TEST_F(DurableFileTest, AFolderNobodyMayWriteInKeepsTheOldFile) {
  Put("a.xls", "old");
  const String target = Name("a.xls");
  String message;
  {
    ReadOnlyFolder readOnly(Folder.Path());
    VLM_NEEDS_TOOL(!readOnly.Writable(), "no way to make a folder read-only for this user");
    message = MessageOf([&] { SaveFileDurably(target, Writing("new")); });
  }
  // The user may not write there (EACCES), or nobody may (EPERM, immutable).
  EXPECT_TRUE(message == u"Cannot create file " + target + u": " + ErrorText(EACCES) ||
              message == u"Cannot create file " + target + u": " + ErrorText(EPERM))
      << StringToUtf8(message);
  EXPECT_EQ(ReadBytes(Folder / "a.xls"), "old");
  EXPECT_EQ(Entries(), std::vector<std::string>{"a.xls"});

  const String nowhere = Name("missing/a.xls");
  EXPECT_EQ(MessageOf([&] { SaveFileDurably(nowhere, Writing("new")); }),
            u"Cannot create file " + nowhere + u": " + ErrorText(ENOENT));
}

// The rename fails: the target is a folder, or the folder became read-only
// after the new content was written.
TEST_F(DurableFileTest, AFailedRenameKeepsTheOldFileAndRemovesTheTemporaryFile) {
  fs::create_directories(Folder / "taken" / "inside");
  const String taken = Name("taken");
  EXPECT_EQ(MessageOf([&] { SaveFileDurably(taken, Writing("new")); }),
            u"Cannot write file " + taken + u": " + ErrorText(EISDIR));
  EXPECT_TRUE(fs::is_directory(Folder / "taken" / "inside"));
  EXPECT_EQ(Entries(), std::vector<std::string>{"taken"});

  Put("a.xls", "old");
  const String target = Name("a.xls");
  String message;
  {
    TDurableFile file(target);
    file.Write(Writing("new"));
    ReadOnlyFolder readOnly(Folder.Path());
    VLM_NEEDS_TOOL(!readOnly.Writable(), "no way to make a folder read-only for this user");
    message = MessageOf([&] { file.PutInPlace(); });
  }
  EXPECT_TRUE(message == u"Cannot write file " + target + u": " + ErrorText(EACCES) ||
              message == u"Cannot write file " + target + u": " + ErrorText(EPERM))
      << StringToUtf8(message);
  EXPECT_EQ(ReadBytes(Folder / "a.xls"), "old");
  EXPECT_EQ((Entries()), (std::vector<std::string>{"a.xls", "taken"}));
}

// A device is written where it is: there is no file to replace.
TEST_F(DurableFileTest, ADeviceIsWrittenDirectly) {
  EXPECT_EQ(MessageOf([&] { SaveFileDurably(u"/dev/full", Writing("data")); }),
            u"Cannot write file /dev/full: " + ErrorText(ENOSPC));
  EXPECT_EQ(MessageOf([&] { SaveFileDurably(u"/dev/null", Writing("data")); }), u"(no exception)");
}

// What a save killed midway left behind goes with the next save of the file;
// the temporary files of running processes and other files stay.
TEST_F(DurableFileTest, TheNextSaveRemovesTemporaryFilesOfEndedProcesses) {
  const std::string ended = std::to_string(EndedProcess());
  const std::string running = std::to_string(::getppid());
  for (const std::string& name : std::vector<std::string>{
           "a.xls", "a.xls." + ended + "-3.tmp", "a.xls." + ended + "-3.tmp." + ended + "-4.tmp",
           "a.xls." + running + "-1.tmp", "a.xls.bak", "a.xls." + ended + ".tmp", "b.xls." + ended + "-1.tmp"})
    Put(name, "x");
  SaveFileDurably(Name("a.xls"), Writing("new"));
  std::vector<std::string> kept{"a.xls", "a.xls." + ended + ".tmp", "a.xls." + running + "-1.tmp", "a.xls.bak",
                                "b.xls." + ended + "-1.tmp"};
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(Entries(), kept);
}

TEST_F(DurableFileTest, ASetReplacesEveryFileOrNone) {
  fs::create_directory(Folder / "one");
  fs::create_directory(Folder / "two");
  Put("Result.xls", "old workbook");
  Put("one/r1.csv", "old 1");
  Put("two/r2.csv", "old 2");
  const auto save = [&](const std::string& second) {
    TDurableFileSet files;
    files.Add(Name("Result.xls")).Write(Writing("new workbook"));
    files.Add(Name("one/r1.csv")).Write(Writing("new 1"));
    files.Add(Name(second)).Write(Writing("new 2"));
    files.PutInPlace();
  };
  const String missing = Name("gone/r2.csv");
  EXPECT_EQ(MessageOf([&] { save("gone/r2.csv"); }), u"Cannot create file " + missing + u": " + ErrorText(ENOENT));
  EXPECT_EQ(ReadBytes(Folder / "Result.xls"), "old workbook");
  EXPECT_EQ(ReadBytes(Folder / "one/r1.csv"), "old 1");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Result.xls", "one", "two"}));
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder / "one"), fs::directory_iterator()), 1);

  save("two/r2.csv");
  EXPECT_EQ(ReadBytes(Folder / "Result.xls"), "new workbook");
  EXPECT_EQ(ReadBytes(Folder / "one/r1.csv"), "new 1");
  EXPECT_EQ(ReadBytes(Folder / "two/r2.csv"), "new 2");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Result.xls", "one", "two"}));
}

}  // namespace
