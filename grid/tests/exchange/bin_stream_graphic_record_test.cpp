// The graphic record read in one step: the same cell graphic, end positions
// and errors as the component reader, for the writer's records, for records
// of every other form and for every cut of a record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/exchange/bin_stream_graphic_record.h"
#include "grid/exchange/bin_stream_records.h"
#include "grid/tests/exchange/record_image.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/streaming/extended.h"

namespace {

// What a read leaves: the graphic's every value (the float by its bits, so
// that a NaN equals itself), where the stream stands, or the error.
struct GraphicOutcome {
  // The members have no initial values, so an outcome must be created with empty braces. The
  // enumerations are kept as plain integers, which also holds values that have no name.
  int CellType, CellVAlign, CellHAlign;
  int32_t CellIndex;
  bool CellTransparent, CellCreated, CellBoolean;
  int CellCheckBoxState;
  int32_t CellAngle;
  uint64_t CellValueBits;
  int32_t CellErrFrom, CellErrLen;
  String CellText;
  int64_t End;
  std::optional<String> Error;
  bool operator==(const GraphicOutcome&) const = default;
};

// A graphic whose values differ from every case's, so that entries a record
// leaves out show.
void SetKeptGraphic(TCellGraphic& g) {
  g.SetCellType(ctRotated);
  g.SetCellVAlign(vaFull);
  g.SetCellHAlign(haFull);
  g.SetCellIndex(77);
  g.SetCellTransparent(true);
  g.SetCellCreated(true);
  g.SetCellBoolean(true);
  g.SetCellCheckBoxState(cbGrayed);
  g.SetCellAngle(33);
  g.SetCellValue(-7.25);
  g.SetCellErrFrom(44);
  g.SetCellErrLen(55);
  g.SetCellText(u"kept");
}

using GraphicRead = std::function<void(TStream&, TGridGraphicIO&)>;

// Runs one reader on a record whose graphic was seeded by SetKeptGraphic, then copies every value
// out. The reference g points into the record, so it sees what the reader stored, and it must not
// outlive the record.
GraphicOutcome ReadGraphicBytes(const std::string& bytes, const GraphicRead& read) {
  TGridGraphicIO record(nullptr);
  TCellGraphic& g = *record.CellGraphic();
  SetKeptGraphic(g);
  TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  stream.SetPosition(0);
  // The braces zero every member. End therefore stays 0 after a failed read, and Error is what
  // tells that from a real position.
  GraphicOutcome outcome{};
  try {
    read(stream, record);
    outcome.End = stream.Position();
  } catch (const Exception& e) {
    outcome.Error = e.Message();
  }
  // Read after the catch, like all the values below, so that a failed read is also compared by
  // what it had already changed. Comparing bits is stricter than comparing numbers: 0.0 and -0.0
  // count as different.
  const double value = g.CellValue();
  std::memcpy(&outcome.CellValueBits, &value, sizeof value);
  outcome.CellType = g.CellType();
  outcome.CellVAlign = g.CellVAlign();
  outcome.CellHAlign = g.CellHAlign();
  outcome.CellIndex = g.CellIndex();
  outcome.CellTransparent = g.CellTransparent();
  outcome.CellCreated = g.CellCreated();
  outcome.CellBoolean = g.CellBoolean();
  outcome.CellCheckBoxState = g.CellCheckBoxState();
  outcome.CellAngle = g.CellAngle();
  outcome.CellErrFrom = g.CellErrFrom();
  outcome.CellErrLen = g.CellErrLen();
  outcome.CellText = g.CellText();
  return outcome;
}

GraphicOutcome OneStepGraphicRead(const std::string& bytes) {
  return ReadGraphicBytes(bytes, [](TStream& s, TGridGraphicIO& r) { ReadGraphicRecord(s, r); });
}

GraphicOutcome ComponentGraphicRead(const std::string& bytes) {
  return ReadGraphicBytes(bytes, [](TStream& s, TGridGraphicIO& r) { ReadBinRecord(s, &r); });
}

// Tells whether ReadCanonicalGraphicRecord accepts the bytes. The tests need this next to the
// comparison of outcomes, because equal outcomes alone do not show which way a record was read.
bool TakesTheGraphicOneStepRoad(const std::string& bytes) {
  TGridGraphicIO record(nullptr);
  TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  stream.SetPosition(0);
  return ReadCanonicalGraphicRecord(stream, record);
}

std::string GraphicStreamBytes(TMemoryStream& stream) {
  return std::string(reinterpret_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size()));
}

// Set is applied to a fresh graphic, once to write the record and again to build the expected
// values, so it must give the same result each time.
struct GraphicCase {
  const char* Name;
  std::function<void(TCellGraphic&)> Set;
  // An enumeration value without a name is written as a number, which no
  // reader takes for an enumeration.
  bool ReadsBack = true;
};

// The list is built once and returned by reference. The order matters: the test of damaged records
// picks the case at index 2, so a case inserted before it would change what that test cuts.
const std::vector<GraphicCase>& GraphicCases() {
  static const std::vector<GraphicCase> cases = {
      {"defaults", [](TCellGraphic&) {}},
      {"a progress bar",
       [](TCellGraphic& g) {
         g.SetCellType(ctProgress);
         g.SetCellValue(42);
       }},
      {"every value changed",
       [](TCellGraphic& g) {
         g.SetCellType(ctExpand);
         g.SetCellVAlign(vaAboveText);
         g.SetCellHAlign(haAfterText);
         // The integers of this case need different widths: -129 is just too small for one signed
         // byte, -90 fits one, and 40000 is too large for two.
         g.SetCellIndex(-129);
         g.SetCellTransparent(true);
         g.SetCellCreated(true);
         g.SetCellBoolean(true);
         g.SetCellCheckBoxState(cbChecked);
         g.SetCellAngle(-90);
         // -0.1 has no exact binary form, so a reader that rounded differently on the way back to
         // a double would show in the compared bits.
         g.SetCellValue(-0.1);
         g.SetCellErrFrom(40000);
         g.SetCellErrLen(INT32_MAX);
         g.SetCellText(u"note");
       }},
      {"wide integers",
       [](TCellGraphic& g) {
         // INT32_MIN is the lowest value the field can hold, 32767 the highest that fits two
         // bytes, and -32769 the first below that range.
         g.SetCellIndex(INT32_MIN);
         g.SetCellAngle(32767);
         g.SetCellErrFrom(-32769);
       }},
      {"a value beyond a double's range of exact integers", [](TCellGraphic& g) { g.SetCellValue(1e300); }},
      {"the smallest positive value",
       [](TCellGraphic& g) { g.SetCellValue(std::numeric_limits<double>::denorm_min()); }},
      {"an infinite value", [](TCellGraphic& g) { g.SetCellValue(-std::numeric_limits<double>::infinity()); }},
      {"a value that is no number", [](TCellGraphic& g) { g.SetCellValue(std::numeric_limits<double>::quiet_NaN()); }},
      {"a text beyond ASCII", [](TCellGraphic& g) { g.SetCellText(u"\u00C4 \u9C52"); }},
      {"a long text", [](TCellGraphic& g) { g.SetCellText(String(300, u't')); }},
      {"a text with a lone surrogate", [](TCellGraphic& g) { g.SetCellText(String(1, char16_t(0xDC00))); }},
      {"a check box grayed",
       [](TCellGraphic& g) {
         g.SetCellType(ctTriStateCheckBox);
         g.SetCellCheckBoxState(cbGrayed);
       }},
      {"a cell type without a name", [](TCellGraphic& g) { g.SetCellType(static_cast<TCellType>(99)); }, false},
      {"an alignment without a name", [](TCellGraphic& g) { g.SetCellHAlign(static_cast<TCellHAlign>(6)); }, false},
  };
  return cases;
}

// The component writer's image of the record carrying the case's graphic.
std::string ComponentWrittenGraphic(const GraphicCase& c) {
  TGridGraphicIO record(nullptr);
  c.Set(*record.CellGraphic());
  TMemoryStream stream;
  WriteBinRecord(stream, &record);
  return GraphicStreamBytes(stream);
}

TEST(GraphicRecordOneStep, ReadsTheWritersRecordsAsTheComponentReader) {
  for (const GraphicCase& c : GraphicCases()) {
    const std::string bytes = ComponentWrittenGraphic(c) + "tail";
    // Every case that reads back must be accepted in one step. The two with an unnamed enumeration
    // value must be turned down there, and the check of Error below then expects the full read to
    // fail as well.
    EXPECT_EQ(TakesTheGraphicOneStepRoad(bytes), c.ReadsBack) << c.Name;
    const GraphicOutcome fast = OneStepGraphicRead(bytes);
    EXPECT_EQ(fast, ComponentGraphicRead(bytes)) << c.Name;
    EXPECT_EQ(fast.Error.has_value(), !c.ReadsBack) << c.Name;
    if (!c.ReadsBack) continue;
    // The appended "tail" is 4 bytes long and must stay unread.
    EXPECT_EQ(fast.End, static_cast<int64_t>(bytes.size()) - 4) << c.Name;
    // Checks some values against the setter itself. Comparing the two readers with each other
    // would miss a mistake that both of them share.
    TCellGraphic expected;
    c.Set(expected);
    EXPECT_EQ(fast.CellType, expected.CellType()) << c.Name;
    EXPECT_EQ(fast.CellErrLen, expected.CellErrLen()) << c.Name;
    // As the writer leaves out an empty text, the seeded "kept" is still there after the read.
    EXPECT_EQ(fast.CellText, expected.CellText().empty() ? String(u"kept") : expected.CellText()) << c.Name;
  }
}

// The entries of the writer's form, each as a piece of bytes; a case
// replaces, drops, reorders or adds pieces.

std::string ExtendedValueBytes(long double value) {
  // Puts the type byte for an extended float before the encoded bytes. The length is given
  // explicitly because an encoded number can contain zero bytes: those of 12.5 do.
  const TExtended80 bytes = EncodeExtended(value);
  return std::string(1, '\x05') + std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// One string for each entry, in the order of the canonical form. The positions are part of the
// contract, since the tests address entries by index; a new entry here shifts the enumeration
// constants used below.
std::vector<std::string> GraphicWritersEntries() {
  const std::string g = "CellGraphic.";
  return {
      EntryBytes([&](RecordImage& i) { i.Ident(g + "CellType", "ctProgress"); }),
      EntryBytes([&](RecordImage& i) { i.Ident(g + "CellVAlign", "vaCenter"); }),
      EntryBytes([&](RecordImage& i) { i.Ident(g + "CellHAlign", "haRight"); }),
      EntryBytes([&](RecordImage& i) { i.Int(g + "CellIndex", 3); }),
      EntryBytes([&](RecordImage& i) { i.Bool(g + "CellTransparent", true); }),
      EntryBytes([&](RecordImage& i) { i.Bool(g + "CellCreated", false); }),
      EntryBytes([&](RecordImage& i) { i.Bool(g + "CellBoolean", true); }),
      EntryBytes([&](RecordImage& i) { i.Ident(g + "CellCheckBoxState", "cbChecked"); }),
      EntryBytes([&](RecordImage& i) { i.Int(g + "CellAngle", 45); }),
      EntryBytes([&](RecordImage& i) { i.Short(g + "CellValue").Raw(ExtendedValueBytes(12.5L)); }),
      EntryBytes([&](RecordImage& i) { i.Int(g + "CellErrFrom", 1); }),
      EntryBytes([&](RecordImage& i) { i.Int(g + "CellErrLen", 2); }),
      EntryBytes([&](RecordImage& i) { i.Text(g + "CellText", "text"); }),
  };
}

// Joins entries into a whole record. The class name is a parameter so that a test can change it
// and leave the entries alone.
std::string GraphicRecordOf(const std::vector<std::string>& entries, const std::string& head = "TGridGraphicIO") {
  return RecordOfEntries(head, entries);
}

TEST(GraphicRecordOneStep, OtherFormsReadAsTheComponentReader) {
  // Positions in GraphicWritersEntries. Those not needed are skipped by giving the next one its
  // number: CellHAlign is 2, so kCellIndex is set to 3, and kCellText follows kCellErrLen as 12.
  enum { kCellType, kCellVAlign, kCellIndex = 3, kCellCreated = 5, kCellValue = 9, kCellErrLen = 11, kCellText };
  const std::vector<std::string> canonical = GraphicWritersEntries();
  // Stops the test if the unchanged record is not accepted in one step, as every variant marked
  // false would then be turned down for the wrong reason.
  ASSERT_TRUE(TakesTheGraphicOneStepRoad(GraphicRecordOf(canonical)));
  const RecordVariants variants("TGridGraphicIO", canonical);
  const std::string g = "CellGraphic.";
  // The last member says whether the one-step reader must accept the form. Value and text may be
  // missing; a missing index or a changed order is refused. The double form holds 12.5, the same
  // number as the canonical extended value, so only its type differs. The form with a component
  // name replaces the first 20 bytes (4 + 1 + 14 + 1) by 21, the added one being the letter N.
  const RecordForm forms[] = {
      {"without value and text", variants.With([](auto& e) {
         // Erases from the back to the front. With the value at 9 removed first, the text would
         // move from 12 to 11 and index 12 would be the end of the list, which must not be erased.
         e.erase(e.begin() + kCellText);
         e.erase(e.begin() + kCellValue);
       }),
       true},
      {"a negative zero value",
       variants.Replaced(kCellValue, [&](RecordImage& i) { i.Short(g + "CellValue").Raw(ExtendedValueBytes(-0.0L)); }),
       true},
      {"a value finer than a double",
       variants.Replaced(kCellValue,
                         [&](RecordImage& i) { i.Short(g + "CellValue").Raw(ExtendedValueBytes(1.0L / 3)); }),
       true},
      {"an empty text",
       variants.Replaced(kCellText, [&](RecordImage& i) { i.Short(g + "CellText").Raw(std::string("\x06\0", 2)); }),
       true},
      {"a text in UTF-16",
       variants.Replaced(kCellText,
                         [&](RecordImage& i) { i.Short(g + "CellText").Raw(std::string("\x12\x01\0\0\0\xC4\0", 7)); }),
       true},
      {"a text of ANSI bytes beyond ASCII",
       variants.Replaced(kCellText, [&](RecordImage& i) { i.Short(g + "CellText").Raw("\x06\x01\xC4"); }), false},
      {"two entries swapped", variants.With([](auto& e) { std::swap(e[1], e[2]); }), false},
      {"without the index", variants.With([](auto& e) { e.erase(e.begin() + kCellIndex); }), false},
      {"without the end of the list of errors", variants.With([](auto& e) { e.erase(e.begin() + kCellErrLen); }),
       false},
      {"an unknown entry", variants.With([&](auto& e) {
         // Goes in between CellIndex at 3 and CellTransparent at 4, so all the known entries are
         // still present and in order.
         e.insert(e.begin() + 4, EntryBytes([&](RecordImage& i) { i.Int(g + "Tag", 1); }));
       }),
       false},
      {"an entry twice", variants.With([&](auto& e) { e.insert(e.begin() + kCellCreated, e[kCellCreated]); }), false},
      {"a name in another case",
       variants.Replaced(kCellType, [&](RecordImage& i) { i.Ident(g + "celltype", "ctProgress"); }), false},
      {"an enumeration value in another case",
       variants.Replaced(kCellVAlign, [&](RecordImage& i) { i.Ident(g + "CellVAlign", "VACENTER"); }), false},
      {"an unknown enumeration value",
       variants.Replaced(kCellType, [&](RecordImage& i) { i.Ident(g + "CellType", "ctSpinner"); }), false},
      {"an enumeration as a number", variants.Replaced(kCellType, [&](RecordImage& i) { i.Int(g + "CellType", 15); }),
       false},
      {"a Boolean as a number", variants.Replaced(kCellCreated, [&](RecordImage& i) { i.Int(g + "CellCreated", 1); }),
       false},
      {"a 64-bit integer",
       variants.Replaced(
           kCellIndex, [&](RecordImage& i) { i.Short(g + "CellIndex").Raw(std::string("\x13\x04\0\0\0\0\0\0\0", 9)); }),
       false},
      {"a value as an integer", variants.Replaced(kCellValue, [&](RecordImage& i) { i.Int(g + "CellValue", 7); }),
       false},
      {"a value as a double",
       variants.Replaced(
           kCellValue,
           [&](RecordImage& i) { i.Short(g + "CellValue").Raw(std::string("\x15\0\0\0\0\0\0\x29\x40", 9)); }),
       false},
      {"a value as a text", variants.Replaced(kCellValue, [&](RecordImage& i) { i.Text(g + "CellValue", "7"); }),
       false},
      {"a float for an integer",
       variants.Replaced(kCellErrLen, [&](RecordImage& i) { i.Short(g + "CellErrLen").Raw(ExtendedValueBytes(1)); }),
       false},
      {"another class name", GraphicRecordOf(canonical, "TOther"), false},
      {"a component name", std::string("TPF0\x0ETGridGraphicIO\x01N", 21) + GraphicRecordOf(canonical).substr(20),
       false},
      {"a child list",
       GraphicRecordOf(canonical).substr(0, GraphicRecordOf(canonical).size() - 1) + std::string("\x01", 1), false},
  };
  for (const RecordForm& form : forms) {
    // Pins down the accepted set in both directions: a reader that became stricter would fail here
    // although the outcomes below still agree.
    EXPECT_EQ(TakesTheGraphicOneStepRoad(form.Bytes), form.OneStep) << form.Name;
    EXPECT_EQ(OneStepGraphicRead(form.Bytes), ComponentGraphicRead(form.Bytes)) << form.Name;
  }
}

TEST(GraphicRecordOneStep, DamagedRecordsFailAsTheComponentReader) {
  // Cuts two images: one from the component writer with every value changed, and one put together
  // from single entries.
  for (const std::string& bytes :
       {ComponentWrittenGraphic(GraphicCases()[2]), GraphicRecordOf(GraphicWritersEntries())}) {
    for (size_t length = 0; length < bytes.size(); ++length) {
      const std::string cut = bytes.substr(0, length);
      const GraphicOutcome fast = OneStepGraphicRead(cut);
      EXPECT_EQ(fast, ComponentGraphicRead(cut)) << "cut at " << length;
      // Every cut is shorter than the record, so success would mean that a reader did not notice
      // the missing end. The comparison above would not show this if both readers did so.
      EXPECT_TRUE(fast.Error) << "cut at " << length;
    }
  }
}

// A grid read in one step holds what the component reader leaves: the same
// stream with the graphic records under another class name (which no reader
// checks) is read by the component reader alone.
TEST(GraphicRecordOneStep, AGridReadsAsWithTheComponentReader) {
  TRevUvarorEvur source(nullptr);
  source.SetColCount(2);
  // One row for each case, with a text in column 0 and the graphic in column 1.
  const auto count = static_cast<int32_t>(GraphicCases().size());
  source.SetRowCount(count);
  int32_t graphics = 0;
  for (int32_t r = 0; r < count; ++r) {
    const GraphicCase& c = GraphicCases()[static_cast<size_t>(r)];
    // The graphics that no reader takes back are left out, since one of them would make loading
    // the whole grid fail.
    if (!c.ReadsBack) continue;
    source.SetCells(0, r, u"row");
    c.Set(*source.CreateCellGraphic(1, r));
    ++graphics;
  }
  TMemoryStream stream;
  source.SaveToBinStream(&stream);
  const std::string bytes = GraphicStreamBytes(stream);
  std::string renamed = bytes;
  // The name is searched together with its length byte, 14, which is how a record header holds it.
  const std::string recordClass = "\x0ETGridGraphicIO";
  int32_t records = 0;
  for (size_t at = renamed.find(recordClass); at != std::string::npos; at = renamed.find(recordClass, at + 1)) {
    // Changes the last letter only, giving TGridGraphicIX. The length stays 14, so the length byte
    // remains true and nothing behind it moves.
    renamed[at + recordClass.size() - 1] = 'X';
    ++records;
  }
  // With no record renamed, both images would be the same and the final comparison would prove
  // nothing.
  EXPECT_GT(records, 1);
  // An upper bound rather than an equality, so the grid may write fewer records than there are
  // graphics, but a match outside a graphic's record would push the count over it.
  EXPECT_LE(records, graphics);
  // Loads an image into a new grid and saves it again, so the grids are compared by everything the
  // save writes without asking for each cell.
  const auto loadedAndWritten = [](const std::string& image) {
    TRevUvarorEvur target(nullptr);
    target.SetColCount(2);
    target.SetRowCount(2);
    TMemoryStream in;
    in.WriteBuffer(image.data(), static_cast<int64_t>(image.size()));
    // Writing left the position at the end, and loading starts from where the stream stands.
    in.SetPosition(0);
    target.LoadFromBinStream(&in);
    TMemoryStream out;
    target.SaveToBinStream(&out);
    return GraphicStreamBytes(out);
  };
  EXPECT_EQ(loadedAndWritten(bytes), loadedAndWritten(renamed));
}

}  // namespace
