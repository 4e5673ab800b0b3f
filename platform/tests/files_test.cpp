/*
 * Exercises the file functions against the real file system, from splitting and expanding names
 * through renaming, temporary names, folders and directory search to line-oriented text files.
 * Tests that touch files they make themselves run on a fixture that gives them an empty scratch
 * directory and removes it afterwards. Its Write and Read helpers go through the standard streams,
 * so the bytes on disk are checked independently of the functions under test. The name and mask
 * tests work on text alone, apart from the expansion of a relative name, which depends on the
 * current directory of the process.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/file_names.h"
#include "platform/rtl/file_search.h"
#include "platform/rtl/files.h"
#include "platform/rtl/text_file.h"

namespace {
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("vlm_files_" + std::to_string(::getpid()));
    // The path depends on the process id, so the tests of one run use the same directory in turn.
    // Clearing it first keeps leftovers of a run that died before TearDown out of the search and
    // rename results.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  String Path(const std::string& name) const { return Utf8ToString((dir / name).string()); }
  void Write(const std::string& name, const std::string& bytes) const {
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the test goes on to open it.
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream file(dir / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  }
  std::filesystem::path dir;
};
}  // namespace

TEST(FileNames, Parts) {
  // The path part keeps its trailing delimiter and the folder part drops it, except for the root
  // and after a doubled delimiter: "/top" gives "/" and "a//b" gives "a//" for both. The extension
  // starts at the last dot of the file part, so ".hidden" is all extension, while the dot in
  // "a.b/c" does not count.
  struct Case {
    String name, path, dir, file, ext;
  } cases[] = {
      {u"/data/river/Sections.xls", u"/data/river/", u"/data/river", u"Sections.xls", u".xls"},
      {u"Parameter.txt", u"", u"", u"Parameter.txt", u".txt"},
      {u"/top", u"/", u"/", u"top", u""},
      {u"a.b/c", u"a.b/", u"a.b", u"c", u""},
      {u"dir/", u"dir/", u"dir", u"", u""},
      {u"a//b", u"a//", u"a//", u"b", u""},
      {u"x/.hidden", u"x/", u"x", u".hidden", u".hidden"},
      {u"archive.tar.gz", u"", u"", u"archive.tar.gz", u".gz"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExtractFilePath(c.name), c.path) << StringToUtf8(c.name);
    EXPECT_EQ(ExtractFileDir(c.name), c.dir) << StringToUtf8(c.name);
    EXPECT_EQ(ExtractFileName(c.name), c.file) << StringToUtf8(c.name);
    EXPECT_EQ(ExtractFileExt(c.name), c.ext) << StringToUtf8(c.name);
  }
  EXPECT_EQ(ChangeFileExt(u"a/b.txt", u".csv"), u"a/b.csv");
  // The dot belongs to the folder, so the new extension is appended to b and nothing is cut off.
  EXPECT_EQ(ChangeFileExt(u"a.d/b", u".csv"), u"a.d/b.csv");
  EXPECT_EQ(ChangeFileExt(u"b.txt", u""), u"b");
  EXPECT_EQ(IncludeTrailingPathDelimiter(u"a"), u"a/");
  EXPECT_EQ(IncludeTrailingPathDelimiter(u"a/"), u"a/");
  EXPECT_EQ(IncludeTrailingPathDelimiter(u""), u"/");
  EXPECT_EQ(ExcludeTrailingPathDelimiter(u"a/"), u"a");
  EXPECT_EQ(ExcludeTrailingPathDelimiter(u"/"), u"/");
  // The index counts from 1: position 2 of "a/b" is the slash. Positions 0 and 4 lie just outside
  // the text and give false, not an error.
  EXPECT_TRUE(IsPathDelimiter(u"a/b", 2));
  EXPECT_FALSE(IsPathDelimiter(u"a/b", 0));
  EXPECT_FALSE(IsPathDelimiter(u"a/b", 4));
}

// The folders need not exist. A ".." removes the part before it, so b disappears from the first
// name; at the root there is nothing left to remove, and a trailing delimiter survives.
TEST(FileNames, ExpandFileNameResolvesDotsOnTheText) {
  EXPECT_EQ(ExpandFileName(u"/a/./b/../c"), u"/a/c");
  EXPECT_EQ(ExpandFileName(u"/../.."), u"/");
  EXPECT_EQ(ExpandFileName(u"/a/b/"), u"/a/b/");
  EXPECT_EQ(ExpandFileName(u"x/y"), IncludeTrailingPathDelimiter(GetCurrentDir()) + u"x/y");
}

TEST_F(FilesTest, ExistenceFollowsLinks) {
  Write("f.txt", "x");
  std::filesystem::create_symlink(dir / "f.txt", dir / "link");
  // The link is there but its target is not, and the answer follows the target.
  std::filesystem::create_symlink(dir / "gone", dir / "dangling");
  EXPECT_TRUE(FileExists(Path("f.txt")));
  EXPECT_TRUE(FileExists(Path("link")));
  EXPECT_FALSE(FileExists(Path("dangling")));
  EXPECT_FALSE(FileExists(Utf8ToString(dir.string())));
  EXPECT_TRUE(DirectoryExists(Utf8ToString(dir.string())));
  EXPECT_FALSE(DirectoryExists(Path("f.txt")));
  EXPECT_FALSE(FileExists(u""));
  EXPECT_EQ(FileSize(Path("f.txt")), 1);
  EXPECT_EQ(FileSize(Path("none")), -1);
}

TEST_F(FilesTest, DeleteRenameAndReplace) {
  Write("a", "A");
  Write("b", "B");
  // RenameFile refuses a taken name and leaves b as "B", whereas ReplaceFile below overwrites it:
  // b then holds "A" and c is gone.
  EXPECT_FALSE(RenameFile(Path("a"), Path("b")));  // the target exists
  EXPECT_EQ(Read("b"), "B");
  EXPECT_TRUE(RenameFile(Path("a"), Path("c")));
  EXPECT_TRUE(ReplaceFile(Path("c"), Path("b")));
  EXPECT_EQ(Read("b"), "A");
  EXPECT_FALSE(FileExists(Path("c")));
  EXPECT_TRUE(DeleteFile(Path("b")));
  EXPECT_FALSE(DeleteFile(Path("b")));
  // DeleteFile is for files and answers false for a folder, as it does for a file already gone.
  EXPECT_FALSE(DeleteFile(Utf8ToString(dir.string())));
}

TEST_F(FilesTest, TemporaryNamesLieBesideTheFileAndPassOverTakenNames) {
  const String target = Path("Result.xls");
  const String first = TemporaryNameFor(target);
  const String prefix = target + u"." + Utf8ToString(std::to_string(::getpid())) + u"-";
  ASSERT_EQ(first.substr(0, prefix.size()), prefix);
  EXPECT_EQ(first.substr(first.size() - 4), u".tmp");
  EXPECT_FALSE(FileExists(first));

  // A name taken by a file is never handed out, and every call gives a new one.
  const String next = TemporaryNameFor(target);
  EXPECT_NE(next, first);
  // Cuts out the counter between the prefix and the four characters of ".tmp".
  const String counter = next.substr(prefix.size(), next.size() - prefix.size() - 4);
  const std::string following = std::to_string(std::stoi(StringToUtf8(counter)) + 1);
  // Occupies the name with the next higher counter. If the last call gave 2, this file takes 3,
  // and the following call has to pass over it.
  Write("Result.xls." + std::to_string(::getpid()) + "-" + following + ".tmp", "x");
  const String after = TemporaryNameFor(target);
  EXPECT_FALSE(FileExists(after));
  EXPECT_NE(after, next);
}

// Both places in the message are replaced, in mid-sentence and inside the brackets. A message that
// does not contain the temporary name stays unchanged.
TEST(TemporaryFileErrors, SpeakOfTheTargetEverywhereTheTemporaryNameStood) {
  Exception error(u"Datei /d/a.xls.7-1.tmp kann nicht geschrieben werden (/d/a.xls.7-1.tmp)");
  NameTargetInsteadOfTemporary(error, u"/d/a.xls.7-1.tmp", u"/d/a.xls");
  EXPECT_EQ(error.Message(), u"Datei /d/a.xls kann nicht geschrieben werden (/d/a.xls)");
  Exception other(u"Stream-Schreibfehler");
  NameTargetInsteadOfTemporary(other, u"/d/a.xls.7-1.tmp", u"/d/a.xls");
  EXPECT_EQ(other.Message(), u"Stream-Schreibfehler");
}

TEST_F(FilesTest, FoldersAndCurrentFolder) {
  EXPECT_TRUE(ForceDirectories(Path("x/y/z/")));
  EXPECT_TRUE(DirectoryExists(Path("x/y/z")));
  // A folder that is already there counts as success here, while CreateDir further down answers
  // false for one.
  EXPECT_TRUE(ForceDirectories(Path("x/y")));
  Write("file", "");
  // A plain file stands where a parent folder is needed, which gives false; an empty name raises
  // an error instead.
  EXPECT_FALSE(ForceDirectories(Path("file/sub")));
  EXPECT_THROW(ForceDirectories(u""), EInOutError);
  EXPECT_FALSE(CreateDir(Path("x")));
  EXPECT_TRUE(RemoveDir(Path("x/y/z")));

  // The current directory belongs to the whole process. It must be put back before TearDown
  // removes the folder, or later tests would resolve relative names against a directory that is
  // gone.
  const String before = GetCurrentDir();
  ASSERT_TRUE(SetCurrentDir(Path("x")));
  EXPECT_EQ(GetCurrentDir(), Path("x"));
  EXPECT_EQ(ExpandFileName(u"../file"), Path("file"));
  EXPECT_TRUE(SetCurrentDir(before));
  EXPECT_FALSE(SetCurrentDir(Path("none")));
}

TEST(Files, ProgramFileAndFolder) {
  const String program = ProgramFileName();
  EXPECT_TRUE(FileExists(program));
  // Ties the test to the name of the executable, so renaming the test program means changing this
  // line too.
  EXPECT_EQ(ExtractFileName(program), u"vlm_platform_tests");
  EXPECT_EQ(ProgramFolder(), ExtractFilePath(program));
  EXPECT_EQ(ProgramFolder().back(), PathDelim);
}

TEST(FileSearch, Masks) {
  // Case is ignored, "*.*" also takes names without a dot, and "?" stands for exactly one
  // character. For "abcabd" and "*ab?" the first "ab" leaves "cabd", too much for the "?", so the
  // star has to reach further and let the second "ab" match.
  struct Case {
    String name, mask;
    bool matches;
  } cases[] = {
      {u"pic.BMP", u"*.bmp", true}, {u"pic.bmpx", u"*.bmp", false}, {u"noext", u"*.*", true},
      {u"a1.txt", u"a?.txt", true}, {u"a.txt", u"a?.txt", false},   {u"abcabd", u"*ab?", true},
      {u"x", u"*", true},           {u"", u"?", false},              {u"aXbXc", u"a*b*c", true},
  };
  for (const auto& c : cases) EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches) << StringToUtf8(c.name + u" " + c.mask);
}

TEST_F(FilesTest, FindFirstListsMatchingEntries) {
  Write("b.bmp", "12");
  Write("a.BMP", "1");
  Write(".hidden.bmp", "");
  Write("c.txt", "");
  std::filesystem::create_directory(dir / "sub.bmp");
  auto list = [&](int32_t attributes) {
    std::vector<std::string> names;
    TSearchRec record;
    // A result of 0 means that the record holds an entry; another value ends the loop.
    for (int32_t found = FindFirst(Path("*.bmp"), attributes, record); found == 0; found = FindNext(record))
      names.push_back(StringToUtf8(record.Name));
    FindClose(record);
    return names;
  };
  // The attributes widen the result: 0 lists plain files, faDirectory adds folders, and faAnyFile
  // adds the name with a leading dot as well. The expected lists also fix the order, sorted by
  // name although b.bmp was written first.
  EXPECT_EQ(list(0), (std::vector<std::string>{"a.BMP", "b.bmp"}));
  EXPECT_EQ(list(faDirectory), (std::vector<std::string>{"a.BMP", "b.bmp", "sub.bmp"}));
  EXPECT_EQ(list(faAnyFile), (std::vector<std::string>{".hidden.bmp", "a.BMP", "b.bmp", "sub.bmp"}));

  TSearchRec record;
  ASSERT_EQ(FindFirst(Path("b.*"), faAnyFile, record), 0);
  EXPECT_EQ(record.Size, 2);
  EXPECT_EQ(record.Attr & faDirectory, 0);
  EXPECT_NE(FindNext(record), 0);
  EXPECT_NE(FindFirst(Path("none/*"), faAnyFile, record), 0);
}

TEST_F(FilesTest, TextFileReadsEveryLineEnding) {
  // CR LF, a lone CR and a lone LF each end a line. After the d line come CR, CR LF and LF: the
  // first ends it and the other two end empty lines. The last line, e, counts without an ending.
  Write("in.txt", "a\r\nb\rc\nd\xe4\x80\r\r\n\ne");
  TTextFile file;
  file.AssignFile(Path("in.txt"));
  file.Reset();
  std::vector<String> lines;
  while (!file.Eof()) lines.push_back(file.ReadLn());
  EXPECT_EQ(lines, (std::vector<String>{u"a", u"b", u"c", u"d\u00e4\u20ac", u"", u"", u"e"}));
  // Reading past the end gives an empty text and raises nothing.
  EXPECT_EQ(file.ReadLn(), u"");
  file.CloseFile();
}

TEST_F(FilesTest, TextFileWritesAnsiWithCrLf) {
  TTextFile file;
  file.AssignFile(Path("out.txt"));
  file.Rewrite();
  file.WriteLn(u"Fl\u00fcsse \u20ac");
  file.Write(u"x");
  file.CloseFile();
  file.Append();
  // Write left the line of "x" open and Append continues at the end of the file, so this call just
  // adds the CR LF that completes it.
  file.WriteLn();
  file.CloseFile();
  EXPECT_EQ(Read("out.txt"), "Fl\xfc" "sse \x80\r\nx\r\n");
}

TEST_F(FilesTest, TextFileErrors) {
  // Returns the message of the EInOutError raised by the action, so that a check can compare the
  // error number in it; an action that succeeds gives "no error".
  auto code = [](const std::function<void()>& action) -> String {
    try {
      action();
    } catch (const EInOutError& e) {
      return e.Message();
    }
    return u"no error";
  };
  TTextFile file;
  file.AssignFile(Path("missing.txt"));
  EXPECT_EQ(code([&] { file.Reset(); }), u"E/A-Fehler 2");
  EXPECT_EQ(code([&] { file.Append(); }), u"E/A-Fehler 2");
  EXPECT_EQ(code([&] { file.CloseFile(); }), u"E/A-Fehler 103");
  EXPECT_EQ(code([&] { file.ReadLn(); }), u"E/A-Fehler 103");
  file.AssignFile(Path("none/x.txt"));
  EXPECT_EQ(code([&] { file.Rewrite(); }), u"E/A-Fehler 2");
  file.AssignFile(Utf8ToString(dir.string()));
  EXPECT_EQ(code([&] { file.Reset(); }), u"E/A-Fehler 5");
  // A Reset that failed leaves the file closed, so another name can be assigned without CloseFile.
  EXPECT_FALSE(file.IsOpen());
  file.AssignFile(Path("w.txt"));
  file.Rewrite();
  // Rewrite opens for writing alone and Reset for reading alone; the wrong direction gives 104 or
  // 105, unlike the 103 of a file that is not open.
  EXPECT_EQ(code([&] { file.ReadLn(); }), u"E/A-Fehler 104");
  file.CloseFile();
  file.Reset();
  EXPECT_EQ(code([&] { file.WriteLn(u"x"); }), u"E/A-Fehler 105");
  EXPECT_TRUE(file.Eof());
}
