// How a check box enters its cell: whatever the cell held before (its
// properties, a text, a merged area, a display-text event, another graphic,
// the hidden last row), the cell ends with the same text, stored text and box,
// the display-text event sees the cell read as often as attaching an object
// reads it, and the footer of the hidden last row is told as often.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "grid/control/core/grid_control.h"
#include "grid/model/cell_graphic.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/image_list.h"
#include "platform/rtl/strings.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/grids/inplace_edit.h"

namespace {

constexpr int32_t kEntryCol = 1;

// Counts the footer updates of the hidden last row.
class EntryCountingGrid : public TRevUvarorEvur {
 public:
  EntryCountingGrid() : TRevUvarorEvur(nullptr) {
    SetColCount(4);
    SetRowCount(6);
  }
  void LastRowChanged() override {
    TRevUvarorEvur::LastRowChanged();
    ++LastRowChanges;
  }

  int32_t WatchedRow = 2;
  int LastRowChanges = 0;
};

using TShownText = std::function<void(String&)>;

struct CheckBoxEntryCase {
  const char* Name;
  std::function<void(EntryCountingGrid&)> Prepare;
  TShownText Shown;  // what the display-text event makes of the watched cell, if it changes it
  std::function<void(EntryCountingGrid&)> Add;
  const char16_t* Text;        // Cells after adding
  const char16_t* StoredText;  // GridCells after adding
  TCellType Kind;
  int Reads;  // of the watched cell while adding, as the display-text event sees them (a merged
              // cell is read at its base)
  int LastRowChanges;
};

void AddPlainBox(EntryCountingGrid& g) { g.AddCheckBox(kEntryCol, g.WatchedRow, true, false); }

void Colour(EntryCountingGrid& g) { g.SetColors(kEntryCol, g.WatchedRow, clYellow); }

void UseLastRow(EntryCountingGrid& g) {
  g.WatchedRow = g.RowCount() - 1;
  g.SetHideLastRow(true);
  Colour(g);
}

// Each case runs with a display-text event that counts the reads of the
// watched cell and without one (the event then only where the case shows
// a text of its own).
TEST(CheckBoxEntry, EveryCellTakesItsBoxWithTheEventsAndTextsOfAttaching) {
  const auto text = [](const char16_t* value) {
    return [value](EntryCountingGrid& g) { g.SetCells(kEntryCol, g.WatchedRow, value); };
  };
  const CheckBoxEntryCase cases[] = {
      {"properties, no text", Colour, nullptr, AddPlainBox, u"", u"", ctCheckBox, 0, 0},
      {"properties and a text",
       [&](EntryCountingGrid& g) {
         Colour(g);
         text(u"abc")(g);
       },
       nullptr, AddPlainBox, u"abc", u"abc", ctCheckBox, 0, 0},
      {"no properties, no text", [](EntryCountingGrid&) {}, nullptr, AddPlainBox, u"", u"", ctCheckBox, 0, 0},
      {"no properties, a text", text(u"abc"), nullptr, AddPlainBox, u"abc", u"abc", ctCheckBox, 0, 0},
      {"an event showing the stored text as empty",
       [&](EntryCountingGrid& g) {
         text(u"abc")(g);
         Colour(g);
       },
       [](String& value) { value.clear(); }, AddPlainBox, u"", u"abc", ctCheckBox, 0, 0},
      {"an event showing an empty cell with a text", Colour, [](String& value) { value = u"shown"; }, AddPlainBox,
       u"shown", u"", ctCheckBox, 0, 0},
      {"a member of a merged area whose base holds a text",
       [](EntryCountingGrid& g) {
         g.MergeCells(kEntryCol, 1, 1, 2);
         g.SetCells(kEntryCol, 1, u"abc");
       },
       nullptr, AddPlainBox, u"abc", u"", ctCheckBox, 0, 0},
      {"a member of an empty merged area", [](EntryCountingGrid& g) { g.MergeCells(kEntryCol, 1, 1, 2); }, nullptr,
       AddPlainBox, u"", u"", ctCheckBox, 0, 0},
      {"a cell holding a comment",
       [](EntryCountingGrid& g) {
         Colour(g);
         g.AddComment(kEntryCol, g.WatchedRow, u"note");
       },
       nullptr, AddPlainBox, u"", u"", ctCheckBox, 0, 0},
      {"the hidden last row with properties", UseLastRow, nullptr, AddPlainBox, u"", u"", ctCheckBox, 0, 2},
      {"the hidden last row with properties and a text",
       [&](EntryCountingGrid& g) {
         UseLastRow(g);
         text(u"abc")(g);
       },
       nullptr, AddPlainBox, u"abc", u"abc", ctCheckBox, 0, 0},
      {"a data box in a cell with properties and no text", Colour, nullptr,
       [](EntryCountingGrid& g) { g.AddCheckBox(kEntryCol, g.WatchedRow, true, true); }, u"Y", u"Y", ctDataCheckBox, 1,
       0},
      {"a tri-state box in a cell with properties and no text", Colour, nullptr,
       [](EntryCountingGrid& g) { g.AddCheckBox(kEntryCol, g.WatchedRow, cbChecked); }, u"", u"", ctTriStateCheckBox, 0,
       0},
      {"a column of boxes over cells with properties", Colour, nullptr,
       [](EntryCountingGrid& g) { g.AddCheckBoxColumn(kEntryCol, true, false); }, u"", u"", ctCheckBox, 0, 0},
  };
  for (const CheckBoxEntryCase& c : cases) {
    for (const bool counting : {true, false}) {
      SCOPED_TRACE(std::string(c.Name) + (counting ? ", reads counted" : ", no event"));
      EntryCountingGrid grid;
      c.Prepare(grid);
      int reads = 0;
      if (counting || c.Shown)
        grid.OnGetDisplText = [&](TObject*, int32_t col, int32_t row, String& value) {
          if (col != kEntryCol || row != grid.WatchedRow) return;
          ++reads;
          if (c.Shown) c.Shown(value);
        };
      grid.LastRowChanges = 0;
      c.Add(grid);
      if (counting) EXPECT_EQ(reads, c.Reads);
      EXPECT_EQ(grid.LastRowChanges, c.LastRowChanges);
      const int32_t row = grid.WatchedRow;
      EXPECT_EQ(StringToUtf8(grid.Cells(kEntryCol, row)), StringToUtf8(c.Text));
      EXPECT_EQ(StringToUtf8(grid.GridCells(kEntryCol, row)), StringToUtf8(c.StoredText));
      EXPECT_EQ(grid.GetCellType(kEntryCol, row), c.Kind);
      EXPECT_TRUE(grid.IsChecked(kEntryCol, row));
      const TCellGraphic* graphic = grid.GetCellGraphic(kEntryCol, row);
      ASSERT_NE(graphic, nullptr);
      EXPECT_EQ(graphic->CellType(), c.Kind);
      EXPECT_TRUE(graphic->CellTransparent());
      EXPECT_EQ(graphic->CellHAlign(), haBeforeText);
    }
  }
}

// A stored text that the display-text event shows as empty is a text all the
// same: no object, of any kind, entering its cell empties it, whether the
// cell had properties, had none, or is a member of a merged area whose base
// holds the text.
TEST(CellObjectEntry, AStoredTextShownAsEmptyStaysWhateverObjectEnters) {
  struct Entry {
    const char* Name;
    std::function<void(TRevUvarorEvur&, int32_t, int32_t)> Add;
  };
  TBitmap bitmap;
  TObject userObject;
  const Entry entries[] = {
      {"check box", [](TRevUvarorEvur& g, int32_t c, int32_t r) { g.AddCheckBox(c, r, true, false); }},
      {"tri-state check box", [](TRevUvarorEvur& g, int32_t c, int32_t r) { g.AddCheckBox(c, r, cbGrayed); }},
      {"radio button", [](TRevUvarorEvur& g, int32_t c, int32_t r) { g.AddRadioButton(c, r, true); }},
      {"bitmap",
       [&](TRevUvarorEvur& g, int32_t c, int32_t r) { g.AddBitmap(c, r, &bitmap, false, haBeforeText, vaTop); }},
      {"comment", [](TRevUvarorEvur& g, int32_t c, int32_t r) { g.AddComment(c, r, u"note"); }},
      {"button",
       [](TRevUvarorEvur& g, int32_t c, int32_t r) { g.AddButton(c, r, 20, 16, u"go", haBeforeText, vaTop); }},
      {"progress", [](TRevUvarorEvur& g, int32_t c, int32_t r) { g.AddProgress(c, r, clRed, clWhite); }},
      {"rating", [](TRevUvarorEvur& g, int32_t c, int32_t r) { g.AddRating(c, r, 5, clYellow, clGray); }},
      {"expand", [](TRevUvarorEvur& g, int32_t c, int32_t r) { g.AddExpand(c, r, 60); }},
      {"balloon", [](TRevUvarorEvur& g, int32_t c, int32_t r) { g.AddBalloon(c, r, u"t", u"x", biInfo); }},
      {"user object", [&](TRevUvarorEvur& g, int32_t c, int32_t r) { g.SetObjects(c, r, &userObject); }},
  };
  struct Place {
    const char* Name;
    std::function<void(TRevUvarorEvur&)> Prepare;
    int32_t Row;      // the row the object enters
    int32_t TextRow;  // the row that stores the text
  };
  const Place places[] = {
      {"no properties", [](TRevUvarorEvur&) {}, 2, 2},
      {"properties", [](TRevUvarorEvur& g) { g.SetColors(kEntryCol, 2, clYellow); }, 2, 2},
      {"member of a merged area", [](TRevUvarorEvur& g) { g.MergeCells(kEntryCol, 1, 1, 2); }, 2, 1},
  };
  for (const Place& place : places) {
    for (const Entry& entry : entries) {
      SCOPED_TRACE(std::string(entry.Name) + " in a cell with " + place.Name);
      TRevUvarorEvur grid(nullptr);
      grid.SetColCount(4);
      grid.SetRowCount(6);
      place.Prepare(grid);
      grid.SetCells(kEntryCol, place.TextRow, u"0");
      grid.OnGetDisplText = [](TObject*, int32_t, int32_t, String& value) {
        if (value == u"0") value.clear();
      };
      entry.Add(grid, kEntryCol, place.Row);
      EXPECT_EQ(StringToUtf8(grid.GridCells(kEntryCol, place.TextRow)), "0");
      EXPECT_EQ(StringToUtf8(grid.Cells(kEntryCol, place.Row)), "");
      grid.SetObjects(kEntryCol, place.Row, nullptr);
    }
  }
}

// A data image takes the cell's integer value only where no text is stored:
// a stored 0 shown as empty keeps its value.
TEST(CellObjectEntry, ADataImageKeepsAStoredValueShownAsEmpty) {
  TRevUvarorEvur grid(nullptr);
  grid.SetColCount(4);
  grid.SetRowCount(6);
  TCustomImageList images(16, 16);
  grid.SetGridImages(&images);
  grid.SetCells(kEntryCol, 2, u"0");
  grid.OnGetDisplText = [](TObject*, int32_t, int32_t, String& value) {
    if (value == u"0") value.clear();
  };
  grid.AddDataImage(kEntryCol, 2, 3, haLeft, vaTop);
  grid.AddDataImage(kEntryCol, 3, 3, haLeft, vaTop);
  EXPECT_EQ(StringToUtf8(grid.GridCells(kEntryCol, 2)), "0");
  EXPECT_EQ(StringToUtf8(grid.GridCells(kEntryCol, 3)), "3") << "an empty cell takes the image's value";
  grid.SetGridImages(nullptr);
}

// A grid whose in-place editor is open on (kEntryCol, 2) with "typed" in it;
// the cell itself is empty.
class CheckBoxEntryEditorTest : public ControlTest {
 protected:
  TRevUvarorEvur* GridTypingInTheEntryCell(const std::function<void(TRevUvarorEvur&)>& prepare) {
    auto* grid = Add<TRevUvarorEvur>({0, 0, 380, 260});
    grid->SetColCount(4);
    grid->SetRowCount(6);
    TGridOptions options = grid->Options();
    options.Include(goEditing);
    grid->SetOptions(options);
    prepare(*grid);
    ShowForm();
    grid->SetFocus();
    Driver.RunUntilIdle();
    grid->SetCol(kEntryCol);
    grid->SetRow(2);
    grid->ShowInplaceEdit();
    if (grid->InplaceEditor()) grid->InplaceEditor()->SetText(u"typed");
    return grid;
  }
};

// A box changes no text, so the open in-place editor of its cell keeps what
// was typed (no blank is written under it, which the editor would show and
// write back).
TEST_F(CheckBoxEntryEditorTest, ABoxAddedUnderTheOpenEditorLeavesWhatWasTyped) {
  auto* grid = GridTypingInTheEntryCell([](TRevUvarorEvur& grid) { grid.SetColors(kEntryCol, 2, clYellow); });
  ASSERT_NE(grid->InplaceEditor(), nullptr);
  grid->AddCheckBox(kEntryCol, 2, true, false);
  EXPECT_EQ(StringToUtf8(grid->InplaceEditor()->Text()), "typed");
  EXPECT_EQ(StringToUtf8(grid->Cells(kEntryCol, 2)), "");
  EXPECT_TRUE(grid->IsChecked(kEntryCol, 2));
}

// Attaching an object to an empty cell writes a blank and the empty text back
// around it: the open in-place editor of that cell keeps what was typed, and
// the cell keeps its empty text.
TEST_F(CheckBoxEntryEditorTest, AnObjectAttachedUnderTheOpenEditorLeavesWhatWasTyped) {
  const std::function<void(TRevUvarorEvur&, TObject*)> attaches[] = {
      [](TRevUvarorEvur& grid, TObject* object) { grid.SetObjects(kEntryCol, 2, object); },
      [](TRevUvarorEvur& grid, TObject* object) { grid.SetGraphicObjects(kEntryCol, 2, object); },
  };
  for (const auto& attach : attaches) {
    auto* grid = GridTypingInTheEntryCell([](TRevUvarorEvur&) {});
    ASSERT_NE(grid->InplaceEditor(), nullptr);
    TObject object;
    attach(*grid, &object);
    EXPECT_EQ(StringToUtf8(grid->InplaceEditor()->Text()), "typed");
    EXPECT_EQ(StringToUtf8(grid->Cells(kEntryCol, 2)), "");
    grid->SetObjects(kEntryCol, 2, nullptr);
    grid->SetGraphicObjects(kEntryCol, 2, nullptr);
  }
}

}  // namespace
