// The properties record written and read in one step: the same bytes as the
// component writer and the same cell properties, end positions and errors
// as the component reader (over a copy of the target's properties, copied
// back), for records of the writer's form and for every other form.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/exchange/bin_stream_props_record.h"
#include "grid/exchange/bin_stream_records.h"
#include "grid/exchange/bin_stream_transfer.h"
#include "grid/tests/exchange/record_image.h"
#include "grid/model/int_list.h"
#include "platform/graphics/colors.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "platform/ui/components/control.h"

namespace {

// Set is run on the cell properties of a fresh grid, so a case names just what it changes from the
// defaults. HasGraphic stands apart because it belongs to the record and not to TCellProperties,
// so Set cannot reach it.
struct PropsCase {
  const char* Name;
  std::function<void(TCellProperties&)> Set;
  bool HasGraphic = false;
  // An enumeration value without a name is written as a number, which no
  // reader takes for an enumeration.
  bool ReadsBack = true;
};

// Order matters here: other tests take entries by position, [1] for the defaults with a graphic
// and [2] for the empty font name, and the stream test picks entries by row modulo the size. Add
// new cases at the end, or adjust those indexes. The list is built once, on the first call, and
// handed out by reference.
const std::vector<PropsCase>& PropsCases() {
  static const std::vector<PropsCase> cases = {
      {"defaults", [](TCellProperties&) {}},
      {"defaults with graphic", [](TCellProperties&) {}, true},
      {"no font name", [](TCellProperties& p) { p.SetFontName(String()); }},
      {"every property changed",
       [](TCellProperties& p) {
         p.SetIsBaseCell(false);
         p.SetCellSpanX(2);
         p.SetCellSpanY(2);
         p.SetAlignment(taCenter);
         p.SetBorderColor(clBlue);
         // 40000 is above 32767, so it does not fit a signed 16-bit integer and needs a wider form
         // than small values do.
         p.SetBorderWidth(40000);
         p.SetBrushColor(clYellow);
         p.SetBrushColorTo(clAqua);
         p.SetBrushStyle(bsDiagCross);
         p.SetCellObject(0xDEADBEEF);
         p.SetFontColor(clRed);
         p.SetFontName(u"Arial");
         p.SetFontSize(-13);
         p.SetFontStyle(TFontStyles{fsBold, fsItalic, fsUnderline, fsStrikeOut});
         p.SetEditor(edFloat);
         p.SetGradientDirection(GradientHorizontal);
         p.SetReadOnly(true);
         p.SetVAlignment(vtaBottom);
         p.SetWordWrap(false);
         p.SetNodeLevel(7);
       },
       true},
      {"colours without names",
       [](TCellProperties& p) {
         // The four values differ in shape as well as having no name: three full bytes, a single
         // byte, a negative number, and one with a bit set above the 24 colour bits.
         p.SetBorderColor(0x123456);
         p.SetBrushColor(0x7F);
         p.SetBrushColorTo(-2);
         p.SetFontColor(0x01000000);
       }},
      {"colours of the system and the special ones",
       [](TCellProperties& p) {
         p.SetBorderColor(clWindow);
         p.SetBrushColor(clDefault);
         p.SetBrushColorTo(clBtnFace);
         p.SetFontColor(clWindowText);
       }},
      {"one font style, a large font and wide integers",
       [](TCellProperties& p) {
         p.SetFontStyle(TFontStyles{fsUnderline});
         // The integers of this case sit in different ranges: 70000 is beyond 16 bits, 0 fits one
         // byte, INT32_MIN is the lowest value of the type, and 300 is beyond one byte but within
         // two.
         p.SetFontSize(70000);
         p.SetCellSpanX(0);
         p.SetCellSpanY(0);
         p.SetBorderWidth(INT32_MIN);
         p.SetNodeLevel(300);
       }},
      {"a font name beyond ASCII", [](TCellProperties& p) { p.SetFontName(u"\u00C4rial \u9C52"); }},
      {"a font name of one CJK character", [](TCellProperties& p) { p.SetFontName(u"\u9C52"); }},
      {"a long font name", [](TCellProperties& p) { p.SetFontName(String(300, u'f')); }},
      {"a font name with a lone surrogate", [](TCellProperties& p) { p.SetFontName(String(1, char16_t(0xDC00))); }},
      {"the last names of the enumerations",
       [](TCellProperties& p) {
         p.SetAlignment(taRightJustify);
         p.SetBrushStyle(bsClear);
         p.SetEditor(edNormal);
         p.SetVAlignment(vtaCenter);
       }},
      {"enumeration values without a name",
       [](TCellProperties& p) {
         // Neither 9 nor -1 has a name, so the writer puts numbers where a reader expects
         // identifiers. The writers must still agree on the bytes, while both readers must fail,
         // hence ReadsBack is false.
         p.SetAlignment(static_cast<TAlignment>(9));
         p.SetEditor(static_cast<TEditorType>(-1));
       },
       false, false},
  };
  return cases;
}

// The size is passed explicitly because the binary format holds zero bytes, at which a string
// built from the pointer alone would stop.
std::string PropsBytesOf(TMemoryStream& stream) {
  return std::string(reinterpret_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size()));
}

// A grid whose cell (1, 1) has the case's properties.
struct PropsGrid {
  explicit PropsGrid(const PropsCase& c) : grid(nullptr) {
    grid.SetColCount(3);
    grid.SetRowCount(3);
    c.Set(*grid.CellProperties(1, 1));
  }
  // Looks the cell up on each call and returns a reference into the grid, so it must not be used
  // after this object is gone.
  TCellProperties& Props() { return *grid.CellProperties(1, 1); }
  TRevUvarorEvur grid;
};

// The component writer's image of the record carrying props.
std::string ComponentWritten(TRevUvarorEvur& grid, TCellProperties& props, bool hasGraphic) {
  TGridCellPropIO record(nullptr, &grid);
  CopyStreamedCellProperties(&props, record.CellProperties());
  record.HasGraphic = hasGraphic;
  TMemoryStream stream;
  WriteBinRecord(stream, &record);
  return PropsBytesOf(stream);
}

// Writes the record twice with one writer and returns the first half. If the second write still
// held the first one's bytes, the stream would be three records long instead of two, its halves
// would be cut in mid-record, and the comparison would fail. The record's own CellProperties are
// left as they were built, so the values can come only from props.
std::string OneStepWritten(TRevUvarorEvur& grid, TCellProperties& props, bool hasGraphic) {
  TGridCellPropIO record(nullptr, &grid);
  record.HasGraphic = hasGraphic;
  TMemoryStream stream;
  TPropsRecordWriter writer;
  writer.Write(stream, record, props);
  writer.Write(stream, record, props);  // the buffer is reused, not appended to
  const std::string twice = PropsBytesOf(stream);
  EXPECT_EQ(twice.substr(0, twice.size() / 2), twice.substr(twice.size() / 2));
  return twice.substr(0, twice.size() / 2);
}

// Covers the cases that do not read back as well, since the writers have to agree even on bytes
// that a reader rejects.
TEST(PropsRecordOneStep, WritesTheComponentWritersBytes) {
  for (const PropsCase& c : PropsCases()) {
    PropsGrid source(c);
    EXPECT_EQ(OneStepWritten(source.grid, source.Props(), c.HasGraphic),
              ComponentWritten(source.grid, source.Props(), c.HasGraphic))
        << c.Name;
  }
}

// Two things take a record off the one-step form: a control in the cell and a name on the record
// itself. They are tried one after the other on the same grid, each against the component writer's
// output.
TEST(PropsRecordOneStep, AnInCellControlOrANamedRecordIsWrittenByTheComponentWriter) {
  PropsGrid source(PropsCases()[2]);
  TControl button(nullptr);
  button.SetName(u"Button1");
  source.Props().SetControl(&button);
  const std::string written = OneStepWritten(source.grid, source.Props(), false);
  EXPECT_EQ(written, ComponentWritten(source.grid, source.Props(), false));
  // Equal bytes alone would also result if both writers dropped the control, so its name is looked
  // for in the output.
  EXPECT_NE(written.find("Button1"), std::string::npos);

  // Clearing the control leaves the record's name as the sole reason for the second comparison. It
  // also takes the pointer out of the grid before button is destroyed, which happens ahead of
  // source because button was declared later.
  source.Props().SetControl(nullptr);
  TGridCellPropIO named(nullptr, &source.grid);
  named.SetName(u"Named");
  TMemoryStream stream;
  // Runs before the properties are copied into named, so the writer has to take them from its
  // argument and not from what the record holds.
  TPropsRecordWriter().Write(stream, named, source.Props());
  CopyStreamedCellProperties(&source.Props(), named.CellProperties());
  TMemoryStream generic;
  WriteBinRecord(generic, &named);
  EXPECT_EQ(PropsBytesOf(stream), PropsBytesOf(generic));
}

// Everything a reader leaves in the target cell, where it stopped, or its error.
struct PropsOutcome {
  bool IsBaseCell;
  int32_t CellSpanX, CellSpanY, OwnerCol, OwnerRow;
  TAlignment Alignment;
  TColor BorderColor, BrushColor, BrushColorTo, FontColor;
  int32_t BorderWidth;
  TBrushStyle BrushStyle;
  uintptr_t CellObject;
  String FontName;
  int32_t FontSize;
  TFontStyles FontStyle;
  TEditorType Editor;
  TCellGradientDirection GradientDirection;
  bool ReadOnly;
  TVAlignment VAlignment;
  bool WordWrap;
  int32_t NodeLevel;
  TControl* Control;
  bool HasGraphic;
  // Stays at -1 when the read throws, so the position after a failure is not part of the
  // comparison.
  int64_t End = -1;
  std::optional<String> Error;

  bool operator==(const PropsOutcome&) const = default;
};

// A target whose properties differ from every case's, so that entries a
// record leaves out show. Spans and node levels stay within what a reader
// keeps: spans inside the grid, seen from the target cell.
void SetKeptValues(TCellProperties& p) {
  p.SetIsBaseCell(false);
  p.SetCellSpanX(1);
  p.SetCellSpanY(3);
  p.SetAlignment(taRightJustify);
  p.SetBorderColor(clGreen);
  p.SetBorderWidth(2);
  p.SetBrushColor(0x445566);
  p.SetBrushColorTo(clMaroon);
  p.SetBrushStyle(bsHorizontal);
  p.SetCellObject(77);
  p.SetFontColor(clPurple);
  // ReadsTheWritersRecordsAsTheComponentReader expects this very text when a case has an empty
  // font name, because the writer then leaves the entry out and the target keeps its own.
  p.SetFontName(u"kept");
  p.SetFontSize(99);
  p.SetFontStyle(TFontStyles{fsStrikeOut});
  p.SetEditor(edSpinEdit);
  p.SetGradientDirection(GradientHorizontal);
  p.SetReadOnly(true);
  p.SetVAlignment(vtaCenter);
  p.SetWordWrap(true);
  p.SetNodeLevel(3);
}

using PropsRead = std::function<void(TStream&, TGridCellPropIO&, TRevUvarorEvur&, TPoint)>;

// Builds a new 4 by 4 grid for each call, gives cell (2, 3) the kept values, runs read over the
// bytes and collects the result. Nothing is carried from one call to the next except what read
// itself captures, which is how ARunOfRecordsReadsAsEachRecordAlone can share one reader over many
// calls.
PropsOutcome ReadPropsBytes(const std::string& bytes, const PropsRead& read) {
  TRevUvarorEvur grid(nullptr);
  grid.SetColCount(4);
  grid.SetRowCount(4);
  TControl kept(nullptr);
  TCellProperties& target = *grid.CellProperties(2, 3);
  SetKeptValues(target);
  target.SetControl(&kept);
  TGridCellPropIO record(nullptr, &grid);
  // Set before the read so that a record lacking the HasGraphic entry shows up: the value must
  // then still be true, whereas a reader that resets it would give false.
  record.HasGraphic = true;
  TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  stream.SetPosition(0);
  PropsOutcome outcome{};
  // Only the platform's Exception counts as an outcome; anything else escapes and fails the test.
  // The fields below are collected after a failure too, so a reader that had changed part of the
  // cell before throwing would be noticed.
  try {
    read(stream, record, grid, {2, 3});
    outcome.End = stream.Position();
  } catch (const Exception& e) {
    outcome.Error = e.Message();
  }
  const TCellProperties& p = *grid.CellProperties(2, 3);
  outcome.IsBaseCell = p.IsBaseCell();
  outcome.CellSpanX = p.CellSpanX();
  outcome.CellSpanY = p.CellSpanY();
  outcome.OwnerCol = p.OwnerCol();
  outcome.OwnerRow = p.OwnerRow();
  outcome.Alignment = p.Alignment();
  outcome.BorderColor = p.BorderColor();
  outcome.BrushColor = p.BrushColor();
  outcome.BrushColorTo = p.BrushColorTo();
  outcome.FontColor = p.FontColor();
  outcome.BorderWidth = p.BorderWidth();
  outcome.BrushStyle = p.BrushStyle();
  outcome.CellObject = p.CellObject();
  outcome.FontName = p.FontName();
  outcome.FontSize = p.FontSize();
  outcome.FontStyle = p.FontStyle();
  outcome.Editor = p.Editor();
  outcome.GradientDirection = p.GradientDirection();
  outcome.ReadOnly = p.ReadOnly();
  outcome.VAlignment = p.VAlignment();
  outcome.WordWrap = p.WordWrap();
  outcome.NodeLevel = p.NodeLevel();
  // Each call has its own kept control, whose address can differ between the two readers being
  // compared. Mapping it to null lets their outcomes be compared as plain values.
  outcome.Control = p.Control() == &kept ? nullptr : p.Control();
  outcome.HasGraphic = record.HasGraphic;
  return outcome;
}

// Creates a new reader for each record, so no names found in an earlier record can influence the
// result.
PropsOutcome OneStepPropsRead(const std::string& bytes) {
  return ReadPropsBytes(bytes, [](TStream& s, TGridCellPropIO& r, TRevUvarorEvur& g, TPoint target) {
    TPropsRecordReader().Read(s, r, g, target);
  });
}

// The component reader over a copy of the target's properties, copied back.
PropsOutcome ComponentPropsRead(const std::string& bytes) {
  // The order of steps defines the expected behaviour. Copying the target in first makes entries
  // absent from the record keep the target's values. Copying back comes after the read, so when
  // ReadBinRecord throws the cell is left as it was, and the one-step reader must match that as
  // well.
  return ReadPropsBytes(bytes, [](TStream& s, TGridCellPropIO& r, TRevUvarorEvur& g, TPoint target) {
    TStreamedCellProperties* props = r.CellProperties();
    CopyStreamedCellProperties(g.CellProperties(target.x, target.y), props);
    ReadBinRecord(s, &r);
    // The owner is set to the target's column and row before the copy back, since OwnerCol and
    // OwnerRow are among the compared fields.
    props->SetOwnerCol(target.x);
    props->SetOwnerRow(target.y);
    CopyStreamedCellProperties(props, g.CellProperties(target.x, target.y));
  });
}

// ReadCanonical yields a value only for a form it can take in one step. Asking it directly matters
// because Read gives the same outcome on either road, so the outcome alone could not tell which
// was used.
bool TakesTheOneStepRoad(const std::string& bytes) {
  TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  stream.SetPosition(0);
  return TPropsRecordReader().ReadCanonical(stream).has_value();
}

TEST(PropsRecordOneStep, ReadsTheWritersRecordsAsTheComponentReader) {
  for (const PropsCase& c : PropsCases()) {
    PropsGrid source(c);
    // The four bytes of "tail" stand for whatever follows in a stream. A reader that consumed past
    // its record would end beyond size - 4, the position checked below.
    const std::string bytes = ComponentWritten(source.grid, source.Props(), c.HasGraphic) + "tail";
    // The writer's own records must be taken in one step. The case with unnamed enumeration values
    // is the exception: its numbers are refused here, and both readers then report the same error.
    EXPECT_EQ(TakesTheOneStepRoad(bytes), c.ReadsBack) << c.Name;
    const PropsOutcome fast = OneStepPropsRead(bytes);
    EXPECT_EQ(fast, ComponentPropsRead(bytes)) << c.Name;
    EXPECT_EQ(fast.Error.has_value(), !c.ReadsBack) << c.Name;
    if (!c.ReadsBack) continue;
    EXPECT_EQ(fast.End, static_cast<int64_t>(bytes.size()) - 4) << c.Name;
    EXPECT_EQ(fast.HasGraphic, c.HasGraphic) << c.Name;
    EXPECT_EQ(fast.FontName, source.Props().FontName().empty() ? String(u"kept") : source.Props().FontName()) << c.Name;
  }
}

// The entries of the writer's form, each as a piece of bytes; a case
// replaces, drops, reorders or adds pieces.
std::vector<std::string> WritersEntries() {
  const std::string p = "CellProperties.";
  return {
      EntryBytes([&](RecordImage& i) { i.Bool(p + "IsBaseCell", true); }),
      EntryBytes([&](RecordImage& i) { i.Int(p + "CellSpanX", 0); }),
      EntryBytes([&](RecordImage& i) { i.Int(p + "CellSpanY", 0); }),
      EntryBytes([&](RecordImage& i) { i.Ident(p + "Alignment", "taCenter"); }),
      EntryBytes([&](RecordImage& i) { i.Ident(p + "BorderColor", "clBlack"); }),
      EntryBytes([&](RecordImage& i) { i.Int(p + "BorderWidth", 1); }),
      EntryBytes([&](RecordImage& i) { i.Ident(p + "BrushColor", "clRed"); }),
      EntryBytes([&](RecordImage& i) { i.Ident(p + "BrushColorTo", "clNone"); }),
      EntryBytes([&](RecordImage& i) { i.Ident(p + "BrushStyle", "bsSolid"); }),
      EntryBytes([&](RecordImage& i) { i.Int(p + "CellObject", 0); }),
      EntryBytes([&](RecordImage& i) { i.Ident(p + "FontColor", "clBlue"); }),
      EntryBytes([&](RecordImage& i) { i.Short(p + "FontName").Raw("\x06").Short("Sans"); }),
      EntryBytes([&](RecordImage& i) { i.Int(p + "FontSize", 12); }),
      EntryBytes(
          [&](RecordImage& i) { i.Short(p + "FontStyle").Raw("\x0B").Short("fsItalic").Raw(std::string(1, '\0')); }),
      EntryBytes([&](RecordImage& i) { i.Ident(p + "Editor", "edNumeric"); }),
      EntryBytes([&](RecordImage& i) { i.Ident(p + "GradientDirection", "GradientHorizontal"); }),
      EntryBytes([&](RecordImage& i) { i.Bool(p + "ReadOnly", true); }),
      EntryBytes([&](RecordImage& i) { i.Ident(p + "VAlignment", "vtaBottom"); }),
      EntryBytes([&](RecordImage& i) { i.Bool(p + "WordWrap", false); }),
      EntryBytes([&](RecordImage& i) { i.Int(p + "NodeLevel", 4); }),
      EntryBytes([&](RecordImage& i) { i.Bool("HasGraphic", false); }),
  };
}

// Wraps the entries as one record under the class name in head, which the callers change to test a
// foreign class.
std::string RecordOf(const std::vector<std::string>& entries, const std::string& head = "TGridCellPropIO") {
  return RecordOfEntries(head, entries);
}

TEST(PropsRecordOneStep, OtherFormsReadAsTheComponentReader) {
  // Indexes into WritersEntries, counted from 0. They have to be kept in step with its order, or a
  // case would alter a different entry from the one it names.
  enum {
    kAlignment = 3,
    kBorderColor = 4,
    kBrushColorTo = 7,
    kFontName = 11,
    kFontStyle = 13,
    kGradient = 15,
    kNodeLevel = 19,
    kHasGraphic = 20
  };
  const std::vector<std::string> canonical = WritersEntries();
  // Makes sure the unaltered entries are accepted. Without this, a mistake in WritersEntries would
  // make the refusals below pass for the wrong reason.
  ASSERT_TRUE(TakesTheOneStepRoad(RecordOf(canonical)));
  const RecordVariants variants("TGridCellPropIO", canonical);
  const std::string p = "CellProperties.";
  // The last field tells whether the form is still taken in one step. Byte literals holding zeros
  // carry an explicit length, such as 9 for the 64-bit integer: one marker and eight value bytes.
  // The component name case swaps the first 21 bytes (4 of signature, 1 of length, 15 of class
  // name, 1 for the empty name) for 22 with the name N. The child list case turns the closing zero
  // into 1, the length of a child's class name.
  const RecordForm forms[] = {
      {"without a font name", variants.With([](auto& e) { e.erase(e.begin() + kFontName); }), true},
      {"a colour as a number", variants.Replaced(kBorderColor, [&](RecordImage& i) { i.Int(p + "BorderColor", 5); }),
       true},
      {"the writer's form but for an empty set",
       variants.Replaced(kFontStyle,
                         [&](RecordImage& i) { i.Short(p + "FontStyle").Raw("\x0B").Raw(std::string(1, '\0')); }),
       true},
      {"two entries swapped", variants.With([](auto& e) { std::swap(e[1], e[2]); }), false},
      {"an older writer's record without end colour and direction", variants.With([](auto& e) {
         // The higher index goes first. Erasing entry 7 before entry 15 would move the direction
         // down to 14, and the second erase would then hit ReadOnly.
         e.erase(e.begin() + kGradient);
         e.erase(e.begin() + kBrushColorTo);
       }),
       false},
      {"without HasGraphic: the record keeps its own", variants.With([](auto& e) { e.pop_back(); }), false},
      {"an unknown entry",
       variants.With([&](auto& e) { e.insert(e.begin() + 5, RecordImage().Int(p + "Tag", 1).Bytes()); }), false},
      {"an in-cell control",
       variants.With([&](auto& e) { e.insert(e.end() - 1, RecordImage().Ident(p + "Control", "Button1").Bytes()); }),
       false},
      {"a nil control",
       variants.With([&](auto& e) { e.insert(e.end() - 1, RecordImage().Short(p + "Control").Raw("\x0D").Bytes()); }),
       false},
      {"an entry twice", variants.With([&](auto& e) { e.insert(e.begin() + kNodeLevel, e[kNodeLevel]); }), false},
      {"a name in another case",
       variants.Replaced(kAlignment, [&](RecordImage& i) { i.Ident(p + "alignment", "taCenter"); }), false},
      {"an enumeration value in another case",
       variants.Replaced(kAlignment, [&](RecordImage& i) { i.Ident(p + "Alignment", "TACENTER"); }), false},
      {"a colour name in another case",
       variants.Replaced(kBorderColor, [&](RecordImage& i) { i.Ident(p + "BorderColor", "CLBLACK"); }), false},
      {"an unknown colour name",
       variants.Replaced(kBorderColor, [&](RecordImage& i) { i.Ident(p + "BorderColor", "clMauve"); }), false},
      {"an unknown enumeration value",
       variants.Replaced(kAlignment, [&](RecordImage& i) { i.Ident(p + "Alignment", "taJustify"); }), false},
      {"an enumeration as a number", variants.Replaced(kAlignment, [&](RecordImage& i) { i.Int(p + "Alignment", 2); }),
       false},
      {"a Boolean as a number", variants.Replaced(kHasGraphic, [&](RecordImage& i) { i.Int("HasGraphic", 1); }), false},
      {"a 64-bit integer",
       variants.Replaced(
           kNodeLevel, [&](RecordImage& i) { i.Short(p + "NodeLevel").Raw(std::string("\x13\x04\0\0\0\0\0\0\0", 9)); }),
       false},
      {"a set member in another case",
       variants.Replaced(
           kFontStyle,
           [&](RecordImage& i) { i.Short(p + "FontStyle").Raw("\x0B").Short("FSBOLD").Raw(std::string(1, '\0')); }),
       false},
      {"an unknown set member",
       variants.Replaced(
           kFontStyle,
           [&](RecordImage& i) { i.Short(p + "FontStyle").Raw("\x0B").Short("fsShadow").Raw(std::string(1, '\0')); }),
       false},
      {"a font name of ANSI bytes beyond ASCII",
       variants.Replaced(kFontName, [&](RecordImage& i) { i.Short(p + "FontName").Raw("\x06\x01\xC4"); }), false},
      {"a float for an integer",
       variants.Replaced(
           kNodeLevel,
           [&](RecordImage& i) { i.Short(p + "NodeLevel").Raw(std::string("\x05\0\0\0\0\0\0\0\x80\xFF\x3F", 11)); }),
       false},
      {"another class name", RecordOf(canonical, "TOther"), false},
      {"a component name", std::string("TPF0\x0FTGridCellPropIO\x01N", 22) + RecordOf(canonical).substr(21), false},
      {"a child list", RecordOf(canonical).substr(0, RecordOf(canonical).size() - 1) + std::string("\x01", 1), false},
  };
  // The two checks are separate on purpose: the first pins which road a form takes, the second
  // demands the same outcome whichever it is, including forms that end in an error.
  for (const RecordForm& form : forms) {
    EXPECT_EQ(TakesTheOneStepRoad(form.Bytes), form.OneStep) << form.Name;
    EXPECT_EQ(OneStepPropsRead(form.Bytes), ComponentPropsRead(form.Bytes)) << form.Name;
  }
}

// One reader reads a run of records, comparing the names of each record's
// values first where the record before found its own: every record of the
// run reads as it does with a reader of its own, whether its names repeat
// the record before's, differ from them, are unknown or spelt in another case.
TEST(PropsRecordOneStep, ARunOfRecordsReadsAsEachRecordAlone) {
  std::vector<std::string> records;
  for (const PropsCase& c : PropsCases()) {
    PropsGrid source(c);
    records.push_back(ComponentWritten(source.grid, source.Props(), c.HasGraphic) + "tail");
  }
  const RecordVariants variants("TGridCellPropIO", WritersEntries());
  const std::string p = "CellProperties.";
  // Names that are unknown, spelt in another case, usual and different from the usual one, so that
  // the run contains both hits and misses on a name remembered from the record before. The
  // alignments below do the same for an enumeration.
  for (const char* colour : {"clMauve", "CLBLACK", "clBlack", "clWhite"})
    records.push_back(variants.Replaced(4, [&](RecordImage& i) { i.Ident(p + "BorderColor", colour); }));
  for (const char* alignment : {"taJustify", "TACENTER", "taCenter", "taLeftJustify"})
    records.push_back(variants.Replaced(3, [&](RecordImage& i) { i.Ident(p + "Alignment", alignment); }));
  std::vector<PropsOutcome> alone;
  // The expected outcomes come from a new reader per record, before the shared reader is created.
  for (const std::string& record : records) alone.push_back(OneStepPropsRead(record));
  // Each record after every other, and after itself.
  TPropsRecordReader reader;
  const PropsRead inRun = [&reader](TStream& s, TGridCellPropIO& r, TRevUvarorEvur& g, TPoint target) {
    reader.Read(s, r, g, target);
  };
  // Record i is read again before each j, so that j directly follows i for every pair; with three
  // records and i = 0 the reader sees 0 0 0 1 0 2. Records that fail are part of the run, so an
  // exception must not leave anything in the reader that alters the next record. The 13 cases and
  // 8 variants make 21 records and 882 reads.
  for (size_t i = 0; i < records.size(); ++i)
    for (size_t j = 0; j < records.size(); ++j) {
      // An assertion rather than an expectation, because the later reads use the same reader and
      // would repeat the failure many times over.
      ASSERT_EQ(ReadPropsBytes(records[i], inRun), alone[i]) << "record " << i;
      ASSERT_EQ(ReadPropsBytes(records[j], inRun), alone[j]) << "record " << j << " after " << i;
    }
}

TEST(PropsRecordOneStep, DamagedRecordsFailAsTheComponentReader) {
  PropsGrid source(PropsCases()[2]);
  const std::string bytes = ComponentWritten(source.grid, source.Props(), true);
  // Tries each proper prefix, from the empty string up to one byte short of the whole. All of them
  // must fail with the same error as the component reader and leave the same cell, so a record cut
  // even in its closing bytes is not accepted.
  for (size_t length = 0; length < bytes.size(); ++length) {
    const std::string cut = bytes.substr(0, length);
    const PropsOutcome fast = OneStepPropsRead(cut);
    EXPECT_EQ(fast, ComponentPropsRead(cut)) << "cut at " << length;
    EXPECT_TRUE(fast.Error) << "cut at " << length;
  }
}

// With no target cell the record still has to be consumed in full, since what follows it in the
// stream is read from there.
TEST(PropsRecordOneStep, ARecordWithoutTargetOnlyTellsWhetherAGraphicFollows) {
  PropsGrid source(PropsCases()[1]);
  const std::string bytes = ComponentWritten(source.grid, source.Props(), true) + "tail";
  // The second form exchanges the class name for TCell: the first 20 bytes are 4 of signature, 1
  // of length and 15 of name, and the rest is kept. A foreign class name is not taken in one step,
  // so both roads are tried without a target.
  for (const std::string& form : {bytes, "TPF0\x05TCell" + bytes.substr(20)}) {
    TRevUvarorEvur grid(nullptr);
    grid.SetColCount(2);
    grid.SetRowCount(2);
    TGridCellPropIO record(nullptr, &grid);
    TMemoryStream stream;
    stream.WriteBuffer(form.data(), static_cast<int64_t>(form.size()));
    stream.SetPosition(0);
    TPropsRecordReader().Read(stream, record, grid, std::nullopt);
    EXPECT_TRUE(record.HasGraphic);
    EXPECT_EQ(stream.Position(), static_cast<int64_t>(form.size()) - 4);
    // Reading must not create properties in the grid as a side effect.
    EXPECT_FALSE(grid.HasCellProps(0, 0) || grid.HasCellProps(1, 1));
  }
}

// The record that follows a graphic record of kind, else nil.
TComponent* ContentRecord(TBinStreamRecords& records, TCellType kind) {
  switch (kind) {
    case ctBitmap:
    case ctBitButton: return records.Bitmap;
    case ctIcon: return records.Icon;
    case ctRadio:
    case ctImages: return records.Strings;
    case ctPicture: return records.Picture;
    case ctFilePicture: return records.FilePicture;
    default: return nullptr;
  }
}

// A grid's stream with every properties record read by the component reader
// into fresh properties and written again by the component writer; every
// other record as it was.
std::string PropsRewrittenByTheComponentRoad(TRevUvarorEvur& grid, const std::string& bytes) {
  TMemoryStream in;
  in.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  in.SetPosition(0);
  TBinStreamRecords records(&grid);
  std::string out;
  // Reads the record to learn its length and fields, then appends exactly the bytes it covered, so
  // only the properties records can differ from the input.
  const auto copyRecord = [&](TComponent* record) {
    const int64_t start = in.Position();
    ReadBinRecord(in, record);
    out += bytes.substr(static_cast<size_t>(start), static_cast<size_t>(in.Position() - start));
  };
  copyRecord(records.Sizes);
  while (in.Position() < in.Size()) {
    copyRecord(records.Cell);
    if (!records.Cell->HasProp) continue;
    // One Props record serves all cells. Without the reset, an entry left out for this cell, such
    // as an empty font name, would keep the value of the cell before and be written into the
    // output.
    TCellProperties fresh(nullptr, 0, 0);
    CopyStreamedCellProperties(&fresh, records.Props->CellProperties());
    ReadBinRecord(in, records.Props);
    TMemoryStream rewritten;
    WriteBinRecord(rewritten, records.Props);
    out += PropsBytesOf(rewritten);
    if (!records.Props->HasGraphic) continue;
    copyRecord(records.Graphic);
    if (TComponent* content = ContentRecord(records, records.Graphic->CellGraphic()->CellType())) copyRecord(content);
  }
  return out;
}

TEST(PropsRecordOneStep, AStreamOfEveryGraphicKindHasTheComponentWritersPropertiesRecords) {
  TRevUvarorEvur grid(nullptr);
  // Counts on ctExpand being the last kind, as the loop casts each number below this to a
  // TCellType.
  constexpr int32_t kinds = ctExpand + 1;
  grid.SetColCount(4);
  grid.SetRowCount(kinds + 1);
  for (int32_t kind = 0; kind < kinds; ++kind) {
    // Each row serves one kind: text in column 0, a properties case in column 1, the graphic in
    // column 2 and a font name of growing length in column 3. The letter starts again after 26
    // rows.
    grid.SetCells(0, kind, u"cell " + String(1, char16_t(u'A' + kind % 26)));
    TCellProperties& props = *grid.CellProperties(1, kind);
    const PropsCase& c = PropsCases()[static_cast<size_t>(kind) % PropsCases().size()];
    // The case with unnamed enumeration values is skipped, because the saved stream is loaded
    // again below and its record would make that fail.
    if (c.ReadsBack) c.Set(props);
    TCellGraphic* graphic = grid.CreateCellGraphic(2, kind);
    graphic->SetCellType(static_cast<TCellType>(kind));
    graphic->SetCellCreated(kind % 2 == 0);
    graphic->SetCellText(u"\u00C4 text");
    if (kind == ctImages) {
      auto* indexes = new TIntList(2, kind);
      indexes->SetStrValue(u"2,7");
      graphic->SetCellBitmap(indexes);
    }
    // Kind 0 gets an empty name and kind 3 one of 30 characters, so record lengths vary from row
    // to row.
    grid.CellProperties(3, kind)->SetFontName(String(kind * 10, u'n'));
  }
  // Uses the extra last row, which the loop above does not touch.
  grid.MergeCells(0, kinds, 2, 1);
  TMemoryStream stream;
  grid.SaveToBinStream(&stream);
  const std::string bytes = PropsBytesOf(stream);
  EXPECT_EQ(bytes, PropsRewrittenByTheComponentRoad(grid, bytes));

  // Read in one step, the grid holds what the component reader leaves: the
  // same stream with the properties records under another class name (which
  // no reader checks) is read by the component reader alone.
  std::string renamed = bytes;
  // The length byte is part of the search text, so a hit is the class name as a record head spells
  // it. Changing its last letter keeps the length at 15 and moves no other byte.
  const std::string recordClass = "\x0FTGridCellPropIO";
  int32_t records = 0;
  for (size_t at = renamed.find(recordClass); at != std::string::npos; at = renamed.find(recordClass, at + 1)) {
    renamed[at + recordClass.size() - 1] = 'X';
    ++records;
  }
  // Guards against a search that finds too little, which would leave both streams on the same
  // road. Columns 1, 2 and 3 of each kind's row carry properties, so more than two per kind are
  // expected.
  EXPECT_GT(records, 2 * kinds);
  // Loads into a smaller grid that already has a font name in (1, 0), so resizing and the handling
  // of earlier properties are compared too. Saving the result again turns the whole grid into one
  // string to compare.
  const auto loadedAndWritten = [](const std::string& stream) {
    TRevUvarorEvur target(nullptr);
    target.SetColCount(2);
    target.SetRowCount(2);
    target.CellProperties(1, 0)->SetFontName(u"kept");
    TMemoryStream in;
    in.WriteBuffer(stream.data(), static_cast<int64_t>(stream.size()));
    in.SetPosition(0);
    target.LoadFromBinStream(&in);
    TMemoryStream out;
    target.SaveToBinStream(&out);
    return PropsBytesOf(out);
  };
  EXPECT_EQ(loadedAndWritten(bytes), loadedAndWritten(renamed));
}

}  // namespace
