// Tables written into word-processor documents: no word processor is served
// here, so the calls are checked against a recording server registered under
// its name for the test.
#include <functional>

#include "grid/control/core/grid_error.h"
#include "grid/model/cell_properties.h"
#include "grid/tests/exchange/automation_test_support.h"
#include "platform/automation/late_binding.h"
#include "platform/automation/ole_servers.h"

namespace {

using TLog = std::shared_ptr<std::vector<std::string>>;

// Log entries carry whatever spelling VarToStr gives a value, so a Boolean false appears as
// "False" and the number 2 as "2". The expected call lists below rely on these spellings.
std::string Text(const Variant& value) { return StringToUtf8(VarToStr(value)); }

// A word processor with `openDocuments` documents open, a bookmark named
// "Results", and a save that fails when asked to.
class RecordingWordProcessor {
 public:
  // The log is shared rather than owned: the fixture, this recorder and the scripted objects built
  // from it append to one vector, which keeps calls from different objects in a single order.
  explicit RecordingWordProcessor(TLog log, int32_t openDocuments = 0, bool saveFails = false)
      : FLog(std::move(log)), FOpen(openDocuments), FSaveFails(saveFails) {}

  // Builds the whole object tree in one go. The member lambdas hold copies of the log and of the
  // child objects, never a pointer to this recorder, because Serve() builds it as a temporary that
  // is gone before the first call arrives. Add, Open and ActiveDocument hand out the same document
  // object.
  Variant Application() {
    const TLog log = FLog;
    const Variant document = Document();
    const Variant documents = Object([&](ScriptedObject& o) {
      // Reading the count leaves no log entry, so the expected lists do not depend on whether or
      // how often the exporter asks for it.
      o.Method(u"Count", {}, [open = FOpen](const TOleArguments&) { return Variant(open); });
      o.Method(u"Add", {}, [log, document](const TOleArguments&) {
        log->push_back("Documents.Add");
        return document;
      });
      o.Method(u"Open", {u"FileName"}, [log, document](const TOleArguments& a) {
        log->push_back("Documents.Open " + Text(a.Required(0)));
        return document;
      });
    });
    const Variant selection = Object([&](ScriptedObject& o) {
      o.Method(u"TypeText", {u"Text"}, [log](const TOleArguments& a) {
        log->push_back("Selection.TypeText '" + Text(a.Required(0)) + "'");
        return Variant();
      });
      o.Method(u"TypeParagraph", {}, [log](const TOleArguments&) {
        log->push_back("Selection.TypeParagraph");
        return Variant();
      });
      // The log keeps the first two arguments here, while the document's own Goto logs the first
      // and the fourth. The indexed access a[n] is used instead of Required because callers may
      // leave some of the four parameters out.
      o.Method(u"Goto", {u"What", u"Which", u"Count", u"Name"}, [log](const TOleArguments& a) {
        log->push_back("Selection.Goto what=" + Text(a[0]) + " which=" + Text(a[1]));
        return Variant();
      });
      // A fixed position that the exporter has to carry into its next call: the append test
      // expects "Range(57,57)", which can come about only if this value was read and used for both
      // ends.
      o.Method(u"End", {}, [](const TOleArguments&) { return Variant(57); });
    });
    return Object([&](ScriptedObject& o) {
      o.Method(u"Documents", {}, [documents](const TOleArguments&) { return documents; });
      // Logged on access, unlike Documents and Selection, so that a test can tell an export into
      // the open document from one that starts with "Documents.Add".
      o.Method(u"ActiveDocument", {}, [log, document](const TOleArguments&) {
        log->push_back("ActiveDocument");
        return document;
      });
      o.Method(u"Selection", {}, [selection](const TOleArguments&) { return selection; });
      o.Method(u"Quit", {}, [log](const TOleArguments&) {
        log->push_back("Quit");
        return Variant();
      });
    });
  }

 private:
  // A range object tagged with where it came from.
  static Variant RangeTagged(const std::string& tag) {
    // The Tag member exists for the recorder alone. Tables.Add reads it back from the range it is
    // given, which ties the place of the table to the call that produced the range.
    return Object([tag](ScriptedObject& o) {
      o.Method(u"Tag", {}, [tag](const TOleArguments&) { return Variant(Utf8ToString(tag)); });
    });
  }

  Variant Table() {
    const TLog log = FLog;
    return Object([log](ScriptedObject& o) {
      // Fetching a cell is not logged; the entries come from what is then done to it. The name
      // such as "Cell(2,1)" is row first, and the inner lambdas copy it because the returned
      // objects are used after this call has ended.
      o.Method(u"Cell", {u"Row", u"Column"}, [log](const TOleArguments& a) {
        const std::string cell = "Cell(" + Text(a.Required(0)) + "," + Text(a.Required(1)) + ")";
        const Variant format = Object([&](ScriptedObject& f) {
          // A property with a getter and a setter. Only the assignment is logged, so a cell whose
          // alignment is left alone adds no Alignment entry.
          f.Method(
              u"Alignment", {}, [](const TOleArguments&) { return Variant(0); },
              [log, cell](const TOleArguments&, const Variant& value) {
                log->push_back(cell + " Alignment=" + Text(value));
              });
        });
        const Variant range = Object([&](ScriptedObject& r) {
          r.Method(u"InsertAfter", {u"Text"}, [log, cell](const TOleArguments& t) {
            log->push_back(cell + " InsertAfter '" + Text(t.Required(0)) + "'");
            return Variant();
          });
          r.Method(u"ParagraphFormat", {}, [format](const TOleArguments&) { return format; });
        });
        return Object(
            [range](ScriptedObject& c) { c.Method(u"Range", {}, [range](const TOleArguments&) { return range; }); });
      });
    });
  }

  Variant Document() {
    const TLog log = FLog;
    // One table object serves every Tables.Add on this document. It holds no cell contents, so
    // sharing it cannot mix up results.
    const Variant table = Table();
    return Object([&](ScriptedObject& o) {
      o.Method(
          u"ShowSpellingErrors", {}, [](const TOleArguments&) { return Variant(true); },
          [log](const TOleArguments&, const Variant& value) { log->push_back("ShowSpellingErrors=" + Text(value)); });
      o.Method(u"Paragraphs", {}, [log](const TOleArguments&) {
        return Object([log](ScriptedObject& p) {
          p.Method(u"Add", {u"Range"}, [log](const TOleArguments&) {
            log->push_back("Paragraphs.Add");
            return Variant();
          });
        });
      });
      o.Method(u"Bookmarks", {}, [log](const TOleArguments&) {
        return Object([log](ScriptedObject& b) {
          b.Method(u"Exists", {u"Name"}, [log](const TOleArguments& a) {
            log->push_back("Bookmarks.Exists " + Text(a.Required(0)));
            // An exact comparison: "Results" is found, while "Missing" is logged and then answered
            // with false, which sends the append to the end of the document.
            return Variant(VarToStr(a.Required(0)) == u"Results");
          });
        });
      });
      o.Method(u"Goto", {u"What", u"Which", u"Count", u"Name"}, [log](const TOleArguments& a) {
        log->push_back("Goto what=" + Text(a[0]) + " name=" + Text(a[3]));
        return RangeTagged("bookmark");
      });
      // The tag doubles as log entry and as the identity of the returned range, so "Range(0,0)"
      // shows up once for this call and again inside the Tables.Add entry.
      o.Method(u"Range", {u"Start", u"End"}, [log](const TOleArguments& a) {
        const std::string tag = "Range(" + Text(a.Required(0)) + "," + Text(a.Required(1)) + ")";
        log->push_back(tag);
        return RangeTagged(tag);
      });
      o.Method(u"Tables", {}, [log, table](const TOleArguments&) {
        return Object([log, table](ScriptedObject& t) {
          t.Method(u"Add", {u"Range", u"NumRows", u"NumColumns"}, [log, table](const TOleArguments& a) {
            // The Tag is read through late binding from the argument itself, so the entry proves
            // which range was passed and not merely that a range was made earlier.
            log->push_back("Tables.Add at " + Text(OleGet(a.Required(0), u"Tag")) + " rows=" + Text(a.Required(1)) +
                           " columns=" + Text(a.Required(2)));
            return table;
          });
        });
      });
      o.Method(u"SaveAs", {u"FileName"}, [log, fails = FSaveFails](const TOleArguments& a) {
        // The cursor is sampled while the save is running. The "(hourglass)" suffix is the proof
        // that the wait cursor is still shown at that moment, which a check after the call could
        // not give.
        log->push_back("SaveAs " + Text(a.Required(0)) + (Screen()->Cursor() == crHourGlass ? " (hourglass)" : ""));
        // The entry above is already written when this throws, so a failed save still appears in
        // the log. The caller receives the error as an EOleException with the same message.
        if (fails) throw Exception(u"The disk is full");
        return Variant();
      });
    });
  }

  TLog FLog;
  int32_t FOpen;
  bool FSaveFails;
};

// A grid that logs its export notifications into the same log.
class LoggingGrid : public TRevUvarorEvur {
 public:
  // Sharing the recorder's log is what lets a test see between which automation calls each
  // notification falls.
  explicit LoggingGrid(TLog log) : TRevUvarorEvur(nullptr), FLog(std::move(log)) {}
  // The state is written as its integer value, the same form that S() in the fixture produces for
  // the expected lists.
  void ExportNotification(TGridExportState state, int32_t row) override {
    FLog->push_back("export " + std::to_string(static_cast<int>(state)) + " " + std::to_string(row));
  }

 private:
  TLog FLog;
};

class DocAutomationTest : public AutomationExchangeTest {
 protected:
  // The server registration is global, so it must not outlive the test. This also runs after the
  // test that never registered a server.
  void TearDown() override {
    UnregisterOleServer(u"word.application");
    AutomationExchangeTest::TearDown();
  }
  // The factory takes its settings and the log pointer by value. Tests may therefore clear the log
  // between two exports, but must not replace Log itself, or the server would go on writing to the
  // old vector.
  void Serve(int32_t openDocuments = 0, bool saveFails = false) {
    RegisterOleServer(u"word.application", [log = Log, openDocuments, saveFails] {
      return RecordingWordProcessor(log, openDocuments, saveFails).Application().AsDispatch();
    });
  }
  // A grid of 2 rows and 2 columns: the fixed column right-aligned in row 1,
  // the data cell of row 1 centred.
  void FillGrid(TRevUvarorEvur& grid) {
    Fill(grid, {{u"", u"Adults"}, {u"2024", u"120"}});
    // Cell properties are addressed column first, so (0, 1) is the cell holding "2024". In the
    // one-based, row-first notation of the log it becomes Cell(2,1).
    grid.CellProperties(0, 1)->SetAlignment(taRightJustify);
    grid.CellProperties(1, 1)->SetAlignment(taCenter);
  }
  std::string S(int state, int row) { return "export " + std::to_string(state) + " " + std::to_string(row); }

  TLog Log = std::make_shared<std::vector<std::string>>();
};

// The calls that FillGrid's cells lead to, row by row, with the text ahead of the alignment. The
// exporter writes 2 for taRightJustify and 1 for taCenter; the header cells have no alignment set
// and get no such call. The first two entries belong to row 1, a split the test with notifications
// uses.
const std::vector<std::string> kTableCalls = {
    "Cell(1,1) InsertAfter ''", "Cell(1,2) InsertAfter 'Adults'", "Cell(2,1) InsertAfter '2024'",
    "Cell(2,1) Alignment=2",    "Cell(2,2) InsertAfter '120'",    "Cell(2,2) Alignment=1",
};

TEST_F(DocAutomationTest, WithoutAWordProcessorBothCallsReportIt) {
  TRevUvarorEvur grid(nullptr);
  // No Serve() here, so the name is unregistered. Both entry points go through the same checks.
  for (const auto& call : std::vector<std::function<void()>>{[&] { grid.SaveToDOC(FileOf("t.doc"), true); },
                                                             [&] { grid.AppendToDoc(FileOf("t.doc"), u""); }}) {
    try {
      call();
      // A non-fatal failure, so that the second call is still tried when the first one does not
      // throw.
      ADD_FAILURE() << "the missing word processor must be reported";
    } catch (const EDazGridError& error) {
      EXPECT_EQ(error.Message(), u"Word OLE server not found");
    }
    EXPECT_EQ(Screen()->Cursor(), kUserCursor);
  }
}

// This test fixes the complete order of one export: caption, placing of the table, rows framed by
// their notifications, save, quit. Changing the order of any of these steps in the exporter shows
// up here.
TEST_F(DocAutomationTest, SaveToDocPutsTheWholeGridAtTheStartOfANewDocument) {
  Serve();
  LoggingGrid grid(Log);
  FillGrid(grid);
  grid.SetCaption(u"River run");
  // The flag is false, yet a new document is expected because the recorder reports no open
  // documents.
  grid.SaveToDOC(u"/tmp/out.doc", false);
  // The table is created before the start notification, which carries row 0. Each row's
  // notification then comes before that row's cells, counted from 1.
  std::vector<std::string> expected = {"Documents.Add",
                                       "ShowSpellingErrors=False",
                                       "Selection.TypeText 'River run'",
                                       "Selection.TypeParagraph",
                                       "Range(0,0)",
                                       "Tables.Add at Range(0,0) rows=2 columns=2",
                                       S(esExportStart, 0),
                                       S(esExportNextRow, 1),
                                       kTableCalls[0],
                                       kTableCalls[1],
                                       S(esExportNextRow, 2)};
  // The calls from index 2 on are those of the second row, so they follow its notification.
  expected.insert(expected.end(), kTableCalls.begin() + 2, kTableCalls.end());
  // The done notification, with row -1, precedes the save; the save runs under the hourglass, and
  // Quit comes last.
  expected.insert(expected.end(), {S(esExportDone, -1), "SaveAs /tmp/out.doc (hourglass)", "Quit"});
  EXPECT_EQ(*Log, expected);
  EXPECT_EQ(Screen()->Cursor(), kUserCursor);
}

TEST_F(DocAutomationTest, BehindAHiddenColumnATableCellTakesItsOwnCellsAlignment) {
  Serve();
  TRevUvarorEvur grid(nullptr);
  Fill(grid, {{u"", u"hidden", u"Adults"}, {u"2024", u"hidden", u"120"}});
  // The right alignment sits on the hidden column. If the exporter looked up properties by table
  // column instead of grid column, Cell(2,2) would take this one and log Alignment=2; the expected
  // 1 comes from grid column 2.
  grid.CellProperties(1, 1)->SetAlignment(taRightJustify);
  grid.CellProperties(2, 1)->SetAlignment(taCenter);
  grid.HideColumn(1);
  grid.SaveToDOC(u"/tmp/out.doc", false);
  std::vector<std::string> tableCalls;
  // Document and save calls are left out, as they are covered by the test above.
  for (const std::string& call : *Log)
    if (call.starts_with("Cell(")) tableCalls.push_back(call);
  EXPECT_EQ(tableCalls, (std::vector<std::string>{"Cell(1,1) InsertAfter ''", "Cell(1,2) InsertAfter 'Adults'",
                                                  "Cell(2,1) InsertAfter '2024'", "Cell(2,2) InsertAfter '120'",
                                                  "Cell(2,2) Alignment=1"}));
}

// With one document open the flag decides: false exports into the active document, true starts a
// new one all the same. The first log entry is enough to tell them apart.
TEST_F(DocAutomationTest, SaveToDocUsesTheActiveDocumentWhenOneIsOpen) {
  Serve(1);
  TRevUvarorEvur grid(nullptr);
  FillGrid(grid);
  grid.SaveToDOC(u"a.doc", false);
  EXPECT_EQ(Log->front(), "ActiveDocument");
  Log->clear();
  grid.SaveToDOC(u"b.doc", true);
  EXPECT_EQ(Log->front(), "Documents.Add");
}

TEST_F(DocAutomationTest, AppendToDocGoesToAnExistingBookmarkOrElseToTheEnd) {
  Serve();
  TRevUvarorEvur grid(nullptr);
  FillGrid(grid);
  // Each case pairs a bookmark name with the calls that place the table. An existing bookmark
  // gives the range directly; a missing one falls back to a new paragraph at the end; an empty
  // name takes that same way without asking Bookmarks.Exists at all.
  const std::vector<std::pair<String, std::vector<std::string>>> cases = {
      {u"Results",
       {"Bookmarks.Exists Results", "Goto what=-1 name=Results", "Tables.Add at bookmark rows=2 columns=2"}},
      {u"Missing",
       {"Bookmarks.Exists Missing", "Paragraphs.Add", "Selection.Goto what=3 which=-1", "Range(57,57)",
        "Tables.Add at Range(57,57) rows=2 columns=2"}},
      {u"",
       {"Paragraphs.Add", "Selection.Goto what=3 which=-1", "Range(57,57)",
        "Tables.Add at Range(57,57) rows=2 columns=2"}},
  };
  for (const auto& [bookmark, placing] : cases) {
    Log->clear();
    grid.AppendToDoc(u"report.doc", bookmark);
    // The empty TypeText comes from a grid without a caption: the text and its paragraph are sent
    // even so. This grid is not a LoggingGrid, so no export entries appear between the cells.
    std::vector<std::string> expected = {"Documents.Open report.doc", "ShowSpellingErrors=False",
                                         "Selection.TypeText ''", "Selection.TypeParagraph"};
    expected.insert(expected.end(), placing.begin(), placing.end());
    expected.insert(expected.end(), kTableCalls.begin(), kTableCalls.end());
    // The document is saved under the name it was opened from.
    expected.insert(expected.end(), {"SaveAs report.doc (hourglass)", "Quit"});
    EXPECT_EQ(*Log, expected) << StringToUtf8(bookmark);
  }
}

TEST_F(DocAutomationTest, AFailingSaveReachesTheCallerAfterTheWordProcessorQuit) {
  Serve(0, true);
  TRevUvarorEvur grid(nullptr);
  FillGrid(grid);
  try {
    grid.SaveToDOC(u"full.doc", true);
    FAIL() << "the failing save must be reported";
  } catch (const EOleException& error) {
    EXPECT_EQ(error.Message(), u"The disk is full");
  }
  // Quit as the last entry shows that the server is shut down after the failed SaveAs and before
  // the exception gets to the caller.
  EXPECT_EQ(Log->back(), "Quit");
  EXPECT_EQ(Screen()->Cursor(), kUserCursor);
}

}  // namespace
