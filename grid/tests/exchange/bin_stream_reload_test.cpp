// Reading a whole grid over a grid that has content: the records the read's
// clearing frees become the records of the cells it reads. Every case reads
// the same stream into two grids with the same content. In one, the records
// are of a class derived from the cell record, whose storage is never kept,
// so that grid makes every record of the read anew. Both grids must end with
// the same texts and records and see the same events in the same order; a
// read that fails half way must fail alike and leave the same grid. So must
// reads whose progress handler writes, clears or reads the grid half way,
// reads one after the other and reads inside the grid's update bracket.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/exchange/bin_stream_transfer.h"
#include "grid/model/cell_graphic.h"
#include "grid/tests/model/record_fields.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/number_format.h"

namespace {

class DerivedRecord : public TCellProperties {
 public:
  using TCellProperties::TCellProperties;
};

// 12 x 30 cells with texts, records on a third of them, progress graphics,
// check boxes kept in the records, a merged area and a hidden column.
std::string SourceStream() {
  TRevUvarorEvur grid(nullptr);
  grid.SetColCount(12);
  grid.SetRowCount(30);
  for (int32_t r = 0; r < grid.RowCount(); ++r)
    for (int32_t c = 0; c < grid.ColCount(); ++c) {
      grid.SetCells(c, r, IntToStr(c) + u"," + IntToStr(r));
      if ((c + r) % 3 != 0) continue;
      TCellProperties* props = grid.CellProperties(c, r);
      props->SetBrushColor(0x010203 * (c + 1));
      props->SetFontSize(8 + r % 5);
      props->SetAlignment(static_cast<TAlignment>(c % 3));
      if (r % 4 == 0) props->SetFontName(u"Serif " + IntToStr(c));
    }
  for (int32_t r = 1; r < grid.RowCount(); r += 7) {
    TCellGraphic* graphic = grid.CreateCellGraphic(3, r);
    graphic->SetCellType(ctProgress);
    graphic->SetCellValue(r);
  }
  for (int32_t r = 2; r < grid.RowCount(); r += 5) grid.AddCheckBox(9, r, r % 2 == 0, false);
  grid.MergeCells(5, 10, 3, 2);
  grid.HideColumn(7);
  TMemoryStream stream;
  grid.SaveToBinStream(&stream);
  return std::string(reinterpret_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size()));
}

struct TargetGrid {
  // 8 x 40 cells whose records lie elsewhere than the stream's, so that
  // cells gain and lose records; with graphics, a check box kept in its
  // record, a merged area, a hidden row and a hidden column. With
  // derivedRecords every record is a DerivedRecord.
  TargetGrid(bool derivedRecords, bool saveHiddenCells) : grid(nullptr) {
    grid.SetColCount(8);
    grid.SetRowCount(40);
    grid.SaveHiddenCells = saveHiddenCells;
    const auto record = [&](int32_t c, int32_t r) {
      TCellProperties* props = grid.CellProperties(c, r);
      if (!derivedRecords || typeid(*props) == typeid(DerivedRecord)) return props;
      auto* derived = new DerivedRecord(&grid, c, r);
      CopyStreamedCellProperties(props, derived);
      grid.SetCellProperties(c, r, derived);
      return static_cast<TCellProperties*>(derived);
    };
    for (int32_t r = 0; r < grid.RowCount(); ++r)
      for (int32_t c = 0; c < grid.ColCount(); ++c) {
        grid.SetCells(c, r, u"old " + IntToStr(r * 8 + c));
        if ((c * r) % 4 == 1) record(c, r)->SetFontColor(0x0A0B0C + r);
      }
    for (int32_t r = 0; r < grid.RowCount(); r += 6) {
      record(2, r);
      grid.CreateCellGraphic(2, r)->SetCellType(ctProgress);
    }
    record(6, 3);
    grid.AddCheckBox(6, 3, true, false);
    for (int32_t c = 0; c < 2; ++c)
      for (int32_t r = 20; r < 23; ++r) record(c, r);
    grid.MergeCells(0, 20, 2, 3);
    grid.HideRow(12);
    grid.HideColumn(1);
    for (int32_t c = 0; c < grid.ColCount(); ++c)
      for (int32_t r = 0; r < grid.RowCount(); ++r)
        if (grid.HasCellProps(c, r)) before.insert(grid.CellProperties(c, r));

    grid.OnGetCellColor = [this](TObject*, int32_t r, int32_t c, TGridDrawState, TBrush*, TFont*) {
      Log("color", c, r);
    };
    grid.OnGetAlignment = [this](TObject*, int32_t r, int32_t c, TAlignment& h, TVAlignment&) {
      Log("align", c, r);
      if (c == 4) h = taCenter;
    };
    grid.OnGetWordWrap = [this](TObject*, int32_t c, int32_t r, bool& wrap) {
      Log("wrap", c, r);
      wrap = (c + r) % 2 == 0;
    };
    grid.OnIsFixedCell = [this](TObject*, int32_t r, int32_t c, bool&) { Log("fixed", c, r); };
    grid.OnGetDisplText = [this](TObject*, int32_t c, int32_t r, String&) { Log("text", c, r); };
    grid.OnCellsChanged = [this](TObject*, TRect rect) {
      events.push_back("changed " + StringToUtf8(IntToStr(rect.Left) + u"," + IntToStr(rect.Top) + u"," +
                                                 IntToStr(rect.Right) + u"," + IntToStr(rect.Bottom)));
    };
    grid.OnFileProgress = [this](TObject*, int16_t progress) { Log("progress", progress, 0); };
  }

  void Log(const char* what, int32_t a, int32_t b) {
    events.push_back(what + (" " + std::to_string(a) + "," + std::to_string(b)));
  }

  // The read's error, empty when it succeeded.
  std::string Load(const std::string& bytes) {
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
    stream.SetPosition(0);
    try {
      grid.LoadFromBinStream(&stream);
    } catch (const Exception& e) {
      return StringToUtf8(e.Message());
    }
    return std::string();
  }

  // Every stored cell's text and record, and the hidden rows and columns.
  std::vector<std::string> State() {
    std::vector<std::string> state{"size " + std::to_string(grid.TotalColCount()) + "x" +
                                   std::to_string(grid.RowCount()) + " hidden " +
                                   std::to_string(grid.NumHiddenColumns()) + "," +
                                   std::to_string(grid.NumHiddenRows()) + " nodes " + std::to_string(grid.HasNodes())};
    for (int32_t r = 0; r < grid.RowCount(); ++r)
      for (int32_t c = 0; c < grid.TotalColCount(); ++c) {
        std::string cell = std::to_string(c) + "," + std::to_string(r) + " " + StringToUtf8(grid.GridCells(c, r));
        if (grid.HasCellProps(c, r)) cell += " " + RecordFields(*grid.CellProperties(c, r), &grid);
        state.push_back(cell);
      }
    return state;
  }

  // How many of the records now in the grid live where a record of the
  // content before the read lived.
  int32_t RecordsInFormerPlaces() {
    int32_t count = 0;
    for (int32_t c = 0; c < grid.TotalColCount(); ++c)
      for (int32_t r = 0; r < grid.RowCount(); ++r)
        if (grid.HasCellProps(c, r)) count += before.count(grid.CellProperties(c, r)) > 0;
    return count;
  }

  TRevUvarorEvur grid;
  std::set<const TCellProperties*> before;
  std::vector<std::string> events;
};

// What a progress handler does half way through a read.
enum class TDuring { Nothing, Writes, Clears, Reads };

void ActHalfWay(TargetGrid& target, TDuring during) {
  TRevUvarorEvur& grid = target.grid;
  target.events.push_back("half way");
  switch (during) {
    case TDuring::Nothing: break;
    case TDuring::Writes:
      grid.SetCells(2, 2, u"during");
      grid.CellProperties(3, 3)->SetFontColor(0x123456);
      grid.CellProperties(7, 1)->SetReadOnly(true);
      break;
    case TDuring::Clears: grid.ClearRect(0, 0, 5, 5); break;
    case TDuring::Reads:
      for (const std::string& cell : target.State()) target.events.push_back("read " + cell);
      break;
  }
}

TEST(BinCellStreamReload, AGridReadOverItsContentEndsAsOneThatMadeEveryRecordAnew) {
  const std::string stream = SourceStream();
  struct Case {
    size_t Length;  // of the stream read
    bool SaveHiddenCells;
    TDuring During = TDuring::Nothing;
    int32_t Reads = 1;      // one read after the other
    bool InUpdate = false;  // inside the grid's own update bracket
  };
  const Case cases[] = {{stream.size(), false},
                        {stream.size(), true},
                        {stream.size() / 3, false},
                        {stream.size() / 2, true},
                        {stream.size() * 5 / 6, false},
                        {stream.size(), false, TDuring::Writes},
                        {stream.size(), true, TDuring::Clears},
                        {stream.size(), false, TDuring::Reads},
                        {stream.size() * 2 / 3, false, TDuring::Clears},
                        {stream.size(), false, TDuring::Nothing, 2},
                        {stream.size(), true, TDuring::Writes, 2, true},
                        {stream.size(), false, TDuring::Nothing, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("length " + std::to_string(c.Length) + " of " + std::to_string(stream.size()) +
                 (c.SaveHiddenCells ? ", hidden cells saved" : "") + ", half way " +
                 std::to_string(static_cast<int>(c.During)) + ", reads " + std::to_string(c.Reads) +
                 (c.InUpdate ? ", in an update" : ""));
    TargetGrid reusing(false, c.SaveHiddenCells), anew(true, c.SaveHiddenCells);
    ASSERT_EQ(reusing.State(), anew.State());
    for (TargetGrid* target : {&reusing, &anew}) {
      // The handler acts at the first progress of half or more, once a read.
      target->grid.OnFileProgress = [target, &c, acted = false](TObject*, int16_t progress) mutable {
        target->Log("progress", progress, 0);
        if (progress == 0) acted = false;
        if (acted || progress < 50) return;
        acted = true;
        ActHalfWay(*target, c.During);
      };
      if (c.InUpdate) target->grid.BeginUpdate();
    }
    const std::string bytes = stream.substr(0, c.Length);
    for (int32_t read = 0; read < c.Reads; ++read) {
      const std::string error = reusing.Load(bytes);
      EXPECT_EQ(error, anew.Load(bytes));
      EXPECT_EQ(error.empty(), c.Length == stream.size()) << error;
    }
    if (c.InUpdate) {
      reusing.grid.EndUpdate();
      anew.grid.EndUpdate();
    }
    EXPECT_EQ(reusing.State(), anew.State());
    EXPECT_EQ(reusing.events, anew.events);
    if (c.Length == stream.size())
      EXPECT_EQ(std::count(reusing.events.begin(), reusing.events.end(), "half way"), c.Reads)
          << "the handler acted once a read";
    EXPECT_GT(reusing.RecordsInFormerPlaces(), 0) << "the read made no record where a freed one lived";
  }
}

}  // namespace
