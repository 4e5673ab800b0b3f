// Opening, creating and saving workbooks through TXLSFile and its adapter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "xlsAdapter/tests/storage/compound_document_builder.h"
#include "platform/tests/support/file_size_limit.h"
#include "platform/tests/support/needs_tool.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/file_stream.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/resource_stream.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/sheets/cells.h"
#include "xlsAdapter/interface/excel_adapter.h"
#include "xlsAdapter/formatting/format_records.h"
#include "xlsAdapter/tests/records/record_test_support.h"
#include "xlsAdapter/sheets/workbook.h"
#include "xlsAdapter/sheets/worksheet.h"
#include "xlsAdapter/interface/xls_file.h"
#include "xlsAdapter/tests/interface/xls_file_test_support.h"

namespace fs = std::filesystem;

namespace {

// This workbook was saved with sheet 1 active and kFormats with sheet 2, so the tests that load
// both show that the active sheet comes from the file and is no fixed default.
const std::string kTwoSheets = VLM_TEST_FIXTURES "/xlwt_two_sheets.xls";

// The tests keep paths as UTF-8 std::string for the filesystem calls and convert them at each call
// into the library, whose messages are compared as String.
String S(const std::string& path) { return Utf8ToString(path); }

// Gives the full content of one named stream of a compound document held in memory. The calls
// further down with a single TMemoryStream go to another overload, which gives the bytes of the
// whole document instead.
std::vector<uint8_t> StreamBytes(const std::vector<uint8_t>& document, const String& name) {
  TMemoryStream stream;
  LoadStream(stream, document);
  TOle2File file(stream);
  // Length and ReadMem work on the selected stream, so the selection comes before the buffer is
  // sized.
  file.SelectStream(name);
  std::vector<uint8_t> bytes(file.Length());
  file.ReadMem(bytes.data(), bytes.size());
  return bytes;
}

// A folder of its own for each test, removed with everything left in it.
class TempFolder {
 public:
  // create_directory makes only the last level of the path, so the parent that TempPath names must
  // exist. A folder of that name that is already there is no error and keeps its content.
  TempFolder() : FPath(TempPath("folder")) { fs::create_directory(FPath); }
  ~TempFolder() { fs::remove_all(FPath); }
  // Only joins the names and creates nothing. File("") gives the folder itself with a trailing
  // slash, which the search test needs for its base path.
  std::string File(const std::string& name) const { return FPath + "/" + name; }
  // Counts the direct entries, folders as well as files. The save tests use it to show that no
  // temporary file was left beside the target.
  size_t Count() const { return std::distance(fs::directory_iterator(FPath), fs::directory_iterator()); }

 private:
  std::string FPath;
};

// Answers each request with the kFormats workbook, whatever name is asked for, and notes the names
// in order so that a test can check what reached the store.
class TFormatsStore : public TXlsBaseTemplateStore {
 public:
  using TXlsBaseTemplateStore::TXlsBaseTemplateStore;
  std::vector<uint8_t> GetStoredFile(const String& Name) override {
    Asked.push_back(Name);
    return ReadFileBytes(kFormats);
  }
  std::vector<String> Asked;
};

// File has no adapter and may not overwrite: saving it onto an existing path fails. Tests that
// replace a file make their own Probe with the overwrite argument set to true.
class XlsFile : public ::testing::Test {
 protected:
  // Without Connect there is no model, and OpenFile, NewFile and SheetCount throw
  // EInvalidOperation.
  XlsFile() { File.Connect(); }
  ~XlsFile() override { File.Disconnect(); }
  Probe File;
  TempFolder Folder;
};

TEST_F(XlsFile, OpensAWorkbookWrittenByAnotherProgram) {
  File.OpenFile(S(kFormats));
  EXPECT_EQ(File.SheetCount(), 2);
  EXPECT_EQ(File.ActiveSheet(), 2);  // the sheet active when it was saved
  // Loading leaves this flag false, whereas it is true after NewFile.
  EXPECT_FALSE(File.InvalidateFormulas());
  EXPECT_FALSE(File.IsXltTemplate());
  File.CloseFile();  // the model lives on until Disconnect
  EXPECT_EQ(File.SheetCount(), 2);
}

// Sheets, cells and formats of the workbook another program wrote, read from
// the model the file loaded.
TEST_F(XlsFile, ReadsTheSheetsCellsAndFormatsWritten) {
  File.OpenFile(S(kFormats));
  // The reference points into the model behind File. Sheet indexes on this level start at 0, while
  // ActiveSheet on the file starts at 1.
  TWorkbook& workbook = File.GetTWorkbook();
  TWorkbookGlobals& globals = workbook.Globals();
  EXPECT_EQ(globals.SheetName(0), u"Counts");
  EXPECT_EQ(globals.SheetName(1), u"Weirs");
  ASSERT_NE(workbook.WorkSheets(0), nullptr);
  // Rows and columns of the cell list start at 0, so Value(1, 1) is cell B2. SetCellValue on the
  // file counts from 1 instead.
  TCellList& cells = workbook.WorkSheets(0)->Cells().CellList();
  // A cell carries only the index of its XF record. The font and the number format are found by
  // resolving that record against the tables in the workbook globals.
  auto format = [&](int32_t xf) { return globals.XF().Items(xf)->RazFormat(globals.Fonts(), globals.Formats()); };

  const TXlsCellValue title = cells.Value(0, 0);
  EXPECT_EQ(VarToStr(title.Value), u"Species");
  const TRazFormat titleFormat = format(title.XF);
  EXPECT_EQ(titleFormat.Font.Name, u"Liberation Serif");
  // Font heights are in twentieths of a point, so 240 is 12 points.
  EXPECT_EQ(titleFormat.Font.Size20, 240);
  EXPECT_TRUE(titleFormat.Font.Style.Contains(flsBold));

  const TXlsCellValue amount = cells.Value(1, 1);
  EXPECT_EQ(amount.Value.AsDouble(), 1234.5);
  EXPECT_EQ(format(amount.XF).Format, u"#,##0.00");
  EXPECT_EQ(cells.Value(2, 1).Value.AsDouble(), 42);
  const TXlsCellValue date = cells.Value(3, 1);
  EXPECT_EQ(date.Value.AsDouble(), 44377);  // 30 June 2021
  EXPECT_EQ(format(date.XF).Format, u"yyyy-mm-dd");
  EXPECT_EQ(VarType(cells.Value(4, 0).Value), varBoolean);
  EXPECT_TRUE(cells.Value(4, 0).Value.AsBoolean());
  // Nothing is stored at H8. The read still succeeds and answers with XF -1, which is no index and
  // must not be handed to the format lambda above.
  EXPECT_EQ(cells.Value(7, 7).XF, -1);
  EXPECT_FALSE(cells.Value(7, 7).IsFormula);

  ASSERT_NE(workbook.WorkSheets(1), nullptr);
  EXPECT_EQ(workbook.WorkSheets(1)->Cells().CellList().Value(1, 0).Value.AsDouble(), 2.5);
}

TEST_F(XlsFile, LoadsFromAStreamThatStaysTheCallers) {
  TMemoryStream stream;
  LoadStream(stream, ReadFileBytes(kTwoSheets));
  File.LoadFromStream(stream);
  EXPECT_EQ(File.SheetCount(), 2);
  EXPECT_EQ(File.ActiveSheet(), 1);
  // Asking for the size after the load shows that the stream is still open and was not shortened.
  EXPECT_EQ(stream.Size(), static_cast<int64_t>(ReadFileBytes(kTwoSheets).size()));
}

// Files that cannot be read fail with their message and leave the workbook
// that was open before, its kept streams and ActiveSheet as they were.
TEST_F(XlsFile, RefusedFilesKeepTheWorkbookHeldBefore) {
  // The two bodies differ in their first word, the BIFF version: 0x0600 for BIFF8, which is
  // accepted, and 0x0500 for BIFF5, which is refused.
  const std::vector<uint8_t> bof8 = Words({0x0600, 5, 4920, 1997, 0xC0C1, 0, 0x0306, 0});
  const std::vector<uint8_t> bof5 = Words({0x0500, 5, 4920, 1997, 0xC0C1, 0, 0x0306, 0});
  // An empty message means that the load must fail but the text of the error is left open.
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    String message;
  } cases[] = {
      {"password", BuildCompoundDocument({{u"Workbook", RecordBytes({{0x0809, bof8}, {0x002F, Words({0, 1, 2})}})}}).Bytes,
       u"File is password protected"},
      {"biff5", BuildCompoundDocument({{u"Workbook", RecordBytes({{0x0809, bof5}, {0x000A, {}}})}}).Bytes,
       u"Template file is saved with an invalid Excel version"},
      {"no workbook stream", BuildCompoundDocument({{u"Book", RecordBytes({{0x0809, bof8}})}}).Bytes, u""},
      {"not a document", std::vector<uint8_t>(2000, 'x'), u""},
      {"cut short", ReadFileBytes(kFormats), u""},
  };
  // The "cut short" case is found by its position, so a case inserted before it would have to
  // change this index as well.
  cases[4].bytes.resize(1500);
  File.OpenFile(S(kFormats));
  // The file itself names sheet 2 as active. Setting 1 here lets the loop tell a setting that was
  // kept from one read again.
  File.SetActiveSheet(1);
  const std::string saved = Folder.File("before.xls");
  // This copy is the yardstick for the save after the failures. Comparing the two relies on a save
  // giving the same bytes each time for an unchanged workbook.
  File.Save(false, S(saved), nullptr, nullptr, nullptr);
  for (const Case& c : cases) {
    const std::string path = Folder.File("bad.xls");
    WriteFile(path, c.bytes);
    // MessageOf answers "(no exception)" when the call succeeds, so a load that wrongly passes
    // fails both branches below.
    const String message = MessageOf([&] { File.OpenFile(S(path)); });
    if (!c.message.empty()) {
      EXPECT_EQ(message, c.message) << c.name;
    } else {
      EXPECT_NE(message, u"(no exception)") << c.name;
    }
    EXPECT_EQ(File.SheetCount(), 2) << c.name;
    EXPECT_EQ(File.ActiveSheet(), 1) << c.name;
  }
  const std::string again = Folder.File("after.xls");
  File.Save(false, S(again), nullptr, nullptr, nullptr);
  // Equal bytes cover what the sheet count and active sheet can't show, such as the other streams
  // kept from the first file.
  EXPECT_EQ(ReadFileBytes(again), ReadFileBytes(saved));
}

TEST_F(XlsFile, InvalidFilesAreNamedInTheError) {
  const std::string path = Folder.File("damaged.xls");
  WriteFile(path, std::vector<uint8_t>(2000, 'x'));
  const String named = u"The file \"" + S(path) + u"\" is invalid";
  EXPECT_EQ(MessageOf([&] { File.OpenFile(S(path)); }), named);
  // LoadFromStream gets no path, so the name in the message has to come from the file stream. A
  // memory stream has no name, which leaves the quotes empty.
  TFileStream file(S(path), fmOpenRead | fmShareDenyNone);
  EXPECT_EQ(MessageOf([&] { File.LoadFromStream(file); }), named);
  TMemoryStream memory;
  LoadStream(memory, std::vector<uint8_t>(2000, 'x'));
  EXPECT_EQ(MessageOf([&] { File.LoadFromStream(memory); }), u"The file \"\" is invalid");
}

// A number cell written here, then moved to column 300 in the file's bytes.
TEST_F(XlsFile, CellsPastTheLastColumnFailTheLoad) {
  File.NewFile(1);
  // The many digits fill all eight bytes of the double with a pattern unlikely to occur elsewhere,
  // so the search below finds this cell.
  File.SetCellValue(3, 2, Variant(4321.123456789));
  TMemoryStream saved;
  File.Save(false, u"", nullptr, nullptr, &saved);
  std::vector<uint8_t> bytes = StreamBytes(saved);
  double value = 4321.123456789;
  std::vector<uint8_t> number(8);
  // The bytes are taken in the memory order of the machine. They match the file only on a
  // little-endian one, since BIFF stores numbers low byte first.
  std::memcpy(number.data(), &value, 8);
  const auto at = std::search(bytes.begin(), bytes.end(), number.begin(), number.end());
  ASSERT_NE(at, bytes.end());
  // Column and format index take two bytes each, so the column starts 4 bytes before the value.
  const size_t column = (at - bytes.begin()) - 4;  // row, column, format index, value
  // Column 2 of SetCellValue is stored as 1, counted from 0. The check makes sure that the offset
  // is right before the bytes there are changed.
  ASSERT_EQ(bytes[column], 1);
  // 300 is 0x012C, stored low byte first as 0x2C, 0x01. The last column of a BIFF8 sheet is 255.
  bytes[column] = 300 & 0xFF;
  bytes[column + 1] = 300 >> 8;

  TMemoryStream damaged;
  LoadStream(damaged, bytes);
  Probe reader;
  reader.Connect();
  reader.NewFile(1);
  EXPECT_EQ(MessageOf([&] { reader.LoadFromStream(damaged); }), u"Invalid Column (300)");
  EXPECT_EQ(reader.SheetCount(), 1);  // the workbook held before stays
  reader.Disconnect();
}

TEST_F(XlsFile, MissingFilesFailWhenOpened) {
  EXPECT_THROW(File.OpenFile(S(Folder.File("missing.xls"))), EFOpenError);
  // Declared before the file that uses it, so that it is destroyed after that file.
  TXLSAdapter adapter(nullptr);
  // The trailing slash from File("") matters to the expected message below, in which the folder
  // and the name are joined by exactly one slash.
  adapter.SetBasePathToOpen(S(Folder.File("")));
  Probe searching(&adapter);
  searching.Connect();
  EXPECT_EQ(MessageOf([&] { searching.OpenFileAndSearch(u"missing.xls"); }),
            u"Can't find the file \"" + S(Folder.File("missing.xls")) + u"\"");
  // The copy is made only after the failed search, so the same connected file also shows that it
  // can search again after an error.
  fs::copy_file(kFormats, Folder.File("found.xls"));
  searching.OpenFileAndSearch(u"found.xls");
  EXPECT_EQ(searching.SheetCount(), 2);
  // Without an adapter the name is taken as it is.
  EXPECT_THROW(File.OpenFileAndSearch(u"found.xls"), EFOpenError);
  searching.Disconnect();
}

TEST_F(XlsFile, AdapterWithATemplateStoreOpensFromTheStore) {
  // The owner frees both the adapter and the store. It is declared before the file using them, so
  // they outlive that file.
  TComponent owner(nullptr);
  auto* adapter = new TXLSAdapter(&owner);
  auto* store = new TFormatsStore(&owner);
  adapter->SetTemplateStore(store);
  Probe stored(adapter);
  stored.Connect();
  // The folder does not exist, so the open can succeed only through the store, which receives the
  // path unchanged.
  stored.OpenFile(u"no/such/folder/Sections.xls");
  EXPECT_EQ(store->Asked, std::vector<String>{u"no/such/folder/Sections.xls"});
  EXPECT_EQ(stored.SheetCount(), 2);
  stored.Disconnect();
}

TEST_F(XlsFile, OperationsNeedAConnectedModel) {
  Probe unconnected;
  // ActiveSheet answers 0 without a model instead of throwing as SheetCount does. Sheets count
  // from 1, so 0 can't be mistaken for one of them.
  EXPECT_EQ(unconnected.ActiveSheet(), 0);
  EXPECT_THROW(unconnected.OpenFile(S(kFormats)), EInvalidOperation);
  EXPECT_THROW(unconnected.NewFile(1), EInvalidOperation);
  EXPECT_THROW(unconnected.SheetCount(), EInvalidOperation);
  File.Disconnect();
  EXPECT_THROW(File.SheetCount(), EInvalidOperation);
  // Connected again so that the fixture's destructor finds File in the same state as after the
  // other tests.
  File.Connect();
}

TEST_F(XlsFile, NewFileStartsFromTheEmbeddedWorkbook) {
  // Requests below 1 still give one sheet, as the cases 0 and -2 show.
  struct Case {
    int32_t asked;
    int32_t sheets;
  } cases[] = {{1, 1}, {3, 3}, {0, 1}, {-2, 1}};
  for (const Case& c : cases) {
    // The same file is used for each case. The count falls from 3 back to 1, so NewFile replaces
    // the workbook held before and doesn't add to it.
    File.NewFile(c.asked);
    EXPECT_EQ(File.SheetCount(), c.sheets) << c.asked;
    EXPECT_EQ(File.ActiveSheet(), 1) << c.asked;
    EXPECT_TRUE(File.InvalidateFormulas()) << c.asked;  // the sheet insertion counts as a change
  }
}

// A new workbook saved and read by an independent reader.
TEST_F(XlsFile, NewFileSavedIsReadByAnotherProgram) {
  File.NewFile(3);
  TCellList& cells = File.GetTWorkbook().WorkSheets(0)->Cells().CellList();
  // The two cells are A1 and B3, counted from 0 here. B3 makes the used range three rows high,
  // hence the row counts [3, 0, 0] in the output below. The fields are the value, the XF index and
  // the formula flag.
  cells.SetValueX2(0, 0, {Variant(u"Brown trout"), 15, false}, {}, false);
  cells.SetValueX2(2, 1, {Variant(12.5), 15, false}, {}, false);
  const std::string path = Folder.File("new.xls");
  File.Save(false, S(path), nullptr, nullptr, nullptr);
  // Only the workbook itself may be there: the temporary file written beside the target has become
  // the target.
  EXPECT_EQ(Folder.Count(), 1u);
  Probe reread;
  reread.Connect();
  reread.OpenFile(S(path));
  EXPECT_EQ(reread.SheetCount(), 3);
  reread.Disconnect();
  // The checks above need no outside program and come first, so they run even where xlrd is
  // missing.
  VLM_NEEDS_TOOL(PythonHas("xlrd"), "python3-xlrd is not installed");
  // The shell gets the script in single quotes, so the strings inside it must use double quotes.
  // Sending stderr to the output puts a Python error into the text compared, where it can be read.
  EXPECT_EQ(RunCommand("/usr/bin/python3 -c 'import xlrd, sys\n"
                       "b = xlrd.open_workbook(sys.argv[1])\n"
                       "s = b.sheet_by_index(0)\n"
                       "print(b.sheet_names(), b.user_name, [s.nrows for s in b.sheets()])\n"
                       "print(s.cell_value(0, 0), s.cell_value(2, 1))' " +
                       path + " 2>&1"),
            "['Sheet1', 'Sheet2', 'Sheet'] Velmora [3, 0, 0]\n"
            "Brown trout 12.5\n");  // free names from "Sheet", the first made last
}

TEST_F(XlsFile, SavingKeepsTheOtherStreamsOfTheFileRead) {
  // Compound documents usually keep streams under 4096 bytes in the mini stream and longer ones in
  // sectors of their own. With 300 and 5000 bytes, the two extra streams go through both.
  const std::vector<uint8_t> source =
      BuildCompoundDocument({{u"\x05SummaryInformation", Pattern(300, 1)},
                             {u"Workbook", StreamBytes(ReadFileBytes(kFormats), u"Workbook")},
                             {u"Notes", Pattern(5000, 3)}})
          .Bytes;
  TMemoryStream input;
  LoadStream(input, source);
  File.LoadFromStream(input);
  const std::string path = Folder.File("copy.xls");
  File.Save(false, S(path), nullptr, nullptr, nullptr);
  const std::vector<uint8_t> copy = ReadFileBytes(path);
  for (const String name : {u"\x05SummaryInformation", u"Notes"})
    EXPECT_EQ(StreamBytes(copy, name), StreamBytes(source, name)) << StringToUtf8(name);
  Probe reread;
  reread.Connect();
  reread.OpenFile(S(path));
  EXPECT_EQ(reread.SheetCount(), 2);
  // The workbook was saved without changing the active sheet, so sheet 2 of the original must come
  // back.
  EXPECT_EQ(reread.ActiveSheet(), 2);
  reread.Disconnect();

  // A new workbook carries the summary streams of the embedded one.
  File.NewFile(1);
  File.Save(false, S(Folder.File("new.xls")), nullptr, nullptr, nullptr);
  const std::vector<uint8_t> saved = ReadFileBytes(Folder.File("new.xls"));
  // The expected streams are read from the embedded workbook itself, so replacing that resource
  // needs no change here.
  TResourceStream embedded(u"ZUVEMPTYSHEET");
  const std::vector<uint8_t> original(embedded.Memory(), embedded.Memory() + embedded.Size());
  // The second name is split after \x05 because D is a hexadecimal digit and would be read as part
  // of the escape. The S of the first name is not, so that one stays whole.
  for (const String name : {u"\x05SummaryInformation", u"\x05" u"DocumentSummaryInformation"})
    EXPECT_EQ(StreamBytes(saved, name), StreamBytes(original, name)) << StringToUtf8(name);
}

// An embedded workbook is a storage with a "Workbook" stream of its own; the
// file's own workbook stream is the one below the root, wherever the
// embedded one stands in the directory.
TEST_F(XlsFile, AnEmbeddedWorkbookKeepsItsStreamThroughOpenAndSave) {
  // These bytes are no workbook. If the load took this stream, which stands first in the
  // directory, it would fail.
  const std::vector<uint8_t> embedded = Pattern(700, 7);
  // The third field is the entry type, 1 for a storage and 2 for a stream, and the fourth is the
  // index of the parent entry. The root is entry 0, so the storage is 1, its two streams are 2 and
  // 4, and the file's own workbook is 3.
  const std::vector<uint8_t> source =
      BuildCompoundDocument({{u"MBD0000A1B2", {}, 1},
                             {u"Workbook", embedded, 2, 1},
                             {u"Workbook", StreamBytes(ReadFileBytes(kFormats), u"Workbook")},
                             {u"Package", Pattern(5000, 3), 2, 1}})
          .Bytes;
  TMemoryStream input;
  LoadStream(input, source);
  File.LoadFromStream(input);
  EXPECT_EQ(File.SheetCount(), 2);
  TMemoryStream saved;
  File.Save(false, u"", nullptr, nullptr, &saved);
  const std::vector<DocumentEntry> entries = ReadDocumentEntries(StreamBytes(saved));
  ASSERT_EQ(entries.size(), ReadDocumentEntries(source).size());
  // The indexes of the source still hold here, because the save keeps the entries in their order.
  EXPECT_EQ(entries[2].Bytes, embedded);
  EXPECT_EQ(entries[4].Bytes, Pattern(5000, 3));
  // Rewound so that the load starts at the first byte of the document.
  saved.SetPosition(0);
  Probe reread;
  reread.Connect();
  reread.LoadFromStream(saved);
  EXPECT_EQ(reread.SheetCount(), 2);
  reread.Disconnect();
}

TEST_F(XlsFile, ExistingFilesAreReplacedOnlyWhenAllowed) {
  File.NewFile(1);
  const std::string path = Folder.File("existing.xls");
  // Three bytes are enough, since the refusal depends on the file being there and not on what it
  // holds.
  WriteFile(path, {1, 2, 3});
  EXPECT_EQ(MessageOf([&] { File.Save(false, S(path), nullptr, nullptr, nullptr); }),
            u"Can't write to file \"" + S(path) + u"\". Check it is not in use by another user");
  EXPECT_EQ(ReadFileBytes(path), (std::vector<uint8_t>{1, 2, 3}));

  Probe overwriting(nullptr, true);
  overwriting.Connect();
  overwriting.NewFile(2);
  overwriting.Save(false, S(path), nullptr, nullptr, nullptr);
  // The new content went through a temporary file beside the target, and one entry shows that it
  // took the old file's place.
  EXPECT_EQ(Folder.Count(), 1u);
  Probe reread;
  reread.Connect();
  reread.OpenFile(S(path));
  EXPECT_EQ(reread.SheetCount(), 2);
  reread.Disconnect();
  overwriting.Disconnect();
}

// A save onto a full disk says which file and why.
TEST_F(XlsFile, SaveOntoAFullDiskNamesTheFileAndTheReason) {
  File.NewFile(1);
  // The Linux device /dev/full accepts an open and fails each write with ENOSPC. The save gets no
  // file name here, so the one in the message must come from the stream.
  TFileStream full(u"/dev/full", fmOpenWrite);
  EXPECT_EQ(MessageOf([&] { File.Save(false, u"", nullptr, nullptr, &full); }),
            u"Cannot write file /dev/full: " + Utf8ToString(std::strerror(ENOSPC)));
}

// A save that fails leaves the file that was there untouched and no
// temporary file behind.
TEST_F(XlsFile, FailedSaveKeepsTheOldFile) {
  const std::string path = Folder.File("results.xls");
  fs::copy_file(kFormats, path);
  const std::vector<uint8_t> before = ReadFileBytes(path);

  Probe neverLoaded(nullptr, true);  // connected, but there is no document to write into
  neverLoaded.Connect();
  // Overwriting is allowed, so the overwrite check does not stop this save. The old file survives
  // because it is replaced only once a save has been written in full.
  EXPECT_ANY_THROW(neverLoaded.Save(false, S(path), nullptr, nullptr, nullptr));
  neverLoaded.Disconnect();
  EXPECT_EQ(ReadFileBytes(path), before);
  EXPECT_EQ(Folder.Count(), 1u);

  // A folder where the file should go: the rename fails.
  const std::string folderTarget = Folder.File("taken");
  // Renaming a file onto a folder fails with EISDIR, after the workbook has already been written.
  // The error must name the target and not the temporary file.
  fs::create_directory(folderTarget);
  Probe overwriting(nullptr, true);
  overwriting.Connect();
  overwriting.NewFile(1);
  EXPECT_EQ(MessageOf([&] { overwriting.Save(false, S(folderTarget), nullptr, nullptr, nullptr); }),
            u"Cannot write file " + S(folderTarget) + u": " + Utf8ToString(std::strerror(EISDIR)));
  // The two entries are results.xls and the folder, so the temporary file was removed after the
  // failed rename.
  EXPECT_EQ(Folder.Count(), 2u);
  // A folder that does not exist: nothing can be created there.
  const std::string nowhere = Folder.File("missing/new.xls");
  // The temporary file goes beside the target, so a missing folder already fails its creation.
  // That is why the message says "create" here and "write" above.
  EXPECT_EQ(MessageOf([&] { overwriting.Save(false, S(nowhere), nullptr, nullptr, nullptr); }),
            u"Cannot create file " + S(nowhere) + u": " + Utf8ToString(std::strerror(ENOENT)));
  overwriting.Disconnect();
  EXPECT_EQ(ReadFileBytes(path), before);
}

// A save runs out of room while it writes the temporary file beside the
// target: the error names the file the user saved to, with the system's
// reason, and the old file stays.
TEST_F(XlsFile, ASaveThatRunsOutOfRoomNamesTheTargetAndKeepsTheOldFile) {
  const std::string path = Folder.File("results.xls");
  fs::copy_file(kFormats, path);
  const std::vector<uint8_t> before = ReadFileBytes(path);
  Probe overwriting(nullptr, true);
  overwriting.Connect();
  // The workbook has to be larger than the limit set below, or the save would succeed.
  overwriting.OpenFile(S(kFormats));
  String message;
  {
    // The limit applies to this block alone, and only the save runs in it. The checks come after
    // it, so that reading files and reporting failures are not held to 1024 bytes.
    FileSizeLimit limit(1024);
    message = MessageOf([&] { overwriting.Save(false, S(path), nullptr, nullptr, nullptr); });
  }
  overwriting.Disconnect();
  EXPECT_EQ(message, u"Cannot write file " + S(path) + u": " + Utf8ToString(std::strerror(EFBIG)));
  EXPECT_EQ(ReadFileBytes(path), before);
  EXPECT_EQ(Folder.Count(), 1u);
}

TEST_F(XlsFile, TextFormatsAreRefusedBeforeAnythingIsWritten) {
  TXLSAdapter adapter(nullptr);
  // The set also holds snXLS, which could be saved. One unsupported format is enough to refuse the
  // whole save, so no .xls is left behind either.
  adapter.SetSaveFormat({snXLS, snCSVSemiColon});
  Probe file(&adapter);
  file.Connect();
  file.NewFile(1);
  const std::string path = Folder.File("book.xls");
  EXPECT_EQ(MessageOf([&] { file.Save(false, S(path), nullptr, nullptr, nullptr); }),
            u"Saving as semicolon-separated text is not supported");
  // The file was made before this change and still follows it, so the formats are read from the
  // adapter at the time of the save.
  adapter.SetSaveFormat({snTabDelimited});
  EXPECT_EQ(MessageOf([&] { file.Save(false, S(path), nullptr, nullptr, nullptr); }),
            u"Saving as tab-delimited text is not supported");
  EXPECT_EQ(Folder.Count(), 0u);

  // An adapter that asks for no format: nothing is written and nothing checked.
  adapter.SetSaveFormat({});
  // The file exists and overwriting is off, so a save that got as far as the overwrite check would
  // throw.
  WriteFile(path, {7});
  file.Save(false, S(path), nullptr, nullptr, nullptr);
  EXPECT_EQ(ReadFileBytes(path), std::vector<uint8_t>{7});
  file.Disconnect();
}

TEST_F(XlsFile, StreamsAndEventsChooseWhereTheWorkbookGoes) {
  File.NewFile(2);
  const std::string existing = Folder.File("existing.xls");
  WriteFile(existing, {1});

  // A data stream skips the overwrite check and both events.
  bool called = false;
  TMemoryStream data;
  File.Save(false, S(existing), [&](TObject*, int32_t, String&) { called = true; },
            [&](TObject*, int32_t, TStream*&) { called = true; }, &data);
  EXPECT_FALSE(called);
  EXPECT_GT(data.Size(), 0);
  // Rewound so that the load starts at the first byte of the workbook just saved.
  data.SetPosition(0);
  Probe reread;
  reread.Connect();
  reread.LoadFromStream(data);
  EXPECT_EQ(reread.SheetCount(), 2);

  // The stream event supplies the output, also for an existing name.
  TMemoryStream supplied;
  File.Save(false, S(existing), nullptr,
            [&](TObject* sender, int32_t format, TStream*& out) {
              // The event gets the file being saved as its sender and the format as a number, and
              // hands its stream back through the reference.
              EXPECT_EQ(sender, &File);
              EXPECT_EQ(format, snXLS);
              out = &supplied;
            },
            nullptr);
  // The same workbook goes out both ways, so both streams must have the same size.
  EXPECT_EQ(supplied.Size(), data.Size());

  // The name event renames before the overwrite check.
  const std::string renamed = Folder.File("renamed.xls");
  // The name is passed by reference. Had the check come before the event, the existing file would
  // have made this save fail.
  File.Save(false, S(existing), [&](TObject*, int32_t format, String& name) {
    EXPECT_EQ(format, snXLS);
    name = S(renamed);
  }, nullptr, nullptr);
  reread.OpenFile(S(renamed));
  EXPECT_EQ(reread.SheetCount(), 2);
  EXPECT_EQ(ReadFileBytes(existing), std::vector<uint8_t>{1});
  reread.Disconnect();
}

// A stream event that supplies no stream leaves the save to the file name,
// which then gets the same overwrite check as without the event: the event
// must not open a way around the protection of existing files.
TEST_F(XlsFile, AStreamEventSupplyingNoStreamStillProtectsExistingFiles) {
  File.NewFile(2);
  const std::string existing = Folder.File("existing.xls");
  WriteFile(existing, {1});
  bool asked = false;
  // The event leaves the stream reference as it was passed, which counts as supplying none.
  const auto declines = [&](TObject*, int32_t, TStream*&) { asked = true; };
  EXPECT_EQ(MessageOf([&] { File.Save(false, S(existing), nullptr, declines, nullptr); }),
            u"Can't write to file \"" + S(existing) + u"\". Check it is not in use by another user");
  EXPECT_TRUE(asked);
  EXPECT_EQ(ReadFileBytes(existing), std::vector<uint8_t>{1});
  // With a free name the same event lets the save go through, so declining is no error in itself.
  const std::string fresh = Folder.File("fresh.xls");
  File.Save(false, S(fresh), nullptr, declines, nullptr);
  Probe reread;
  reread.Connect();
  reread.OpenFile(S(fresh));
  EXPECT_EQ(reread.SheetCount(), 2);
}

TEST(XlsAdapter, HandsOutNewFilesWithItsSettings) {
  TXLSAdapter adapter(nullptr);
  EXPECT_TRUE(adapter.SaveFormat() == TSetOfExcelSaveFormatNative{snXLS});
  EXPECT_FALSE(adapter.AllowOverwritingFiles());
  // Each call makes a new file that the caller owns, so the two results must be different objects.
  std::unique_ptr<TExcelFile> first = adapter.GetWorkbook();
  std::unique_ptr<TExcelFile> second = adapter.GetWorkbook();
  EXPECT_NE(first.get(), second.get());
  ASSERT_NE(dynamic_cast<TXLSFile*>(first.get()), nullptr);

  // The adapter's overwriting flag reaches the files it makes.
  TempFolder folder;
  const std::string path = folder.File("book.xls");
  WriteFile(path, {1});
  // Set before GetWorkbook, so that the file it makes has overwriting allowed.
  adapter.SetAllowOverwritingFiles(true);
  std::unique_ptr<TExcelFile> file = adapter.GetWorkbook();
  file->Connect();
  file->NewFile(1);
  file->Save(false, S(path), nullptr, nullptr, nullptr);
  EXPECT_GT(ReadFileBytes(path).size(), 1u);
  file->Disconnect();

  // The base adapter knows no kind of workbook. GetWorkbook works only in a derived adapter such
  // as TXLSAdapter.
  TExcelAdapter base(nullptr);
  EXPECT_THROW(base.GetWorkbook(), EAbstractError);
}

TEST(XlsAdapter, ForgetsATemplateStoreThatIsFreed) {
  TXLSAdapter adapter(nullptr);
  {
    // The store dies at the end of this block while the adapter lives on. The adapter must clear
    // its pointer then, or TemplateStore would give out a dangling one.
    TFormatsStore store(nullptr);  // owned elsewhere
    adapter.SetTemplateStore(&store);
    EXPECT_EQ(adapter.TemplateStore(), &store);
  }
  EXPECT_EQ(adapter.TemplateStore(), nullptr);
  TComponent owner(nullptr);
  auto* store = new TFormatsStore(&owner);
  adapter.SetTemplateStore(store);
  // Deleting the store directly must also take it off its owner's list, or the owner would free it
  // a second time at the end of the test.
  delete store;
  EXPECT_EQ(adapter.TemplateStore(), nullptr);
}

}  // namespace
