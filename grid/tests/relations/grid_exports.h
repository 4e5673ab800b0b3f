/*
 * Offers two lists, built on first use, whose entries pair a name with a lambda that runs one way
 * of getting cells out of a grid or into it. The export lambdas end in a text, because files,
 * sheets, grids and pages go through helpers that turn them into a String two runs can be compared
 * by. The import lambdas first make their own input, often from a small source grid, and then
 * change the grid they were given. Entries marked for a selection rely on the caller having
 * selected beforehand. Fixed file names in the caller's folder, the clipboard and the program's
 * printer are shared between entries, so what one leaves there may be overwritten by the next.
 */
#pragma once
// The grid's exchange and printing entry points as the relations run them.
// An export writes the grid out (into a file of the folder given, into a
// string or a stream, onto the clipboard, onto a previewed page or onto the
// printer's paper) and gives back what it wrote, as text: a page as its
// pixel rows. An import reads cells into the grid (from a file, a stream, a
// text or the clipboard, as a whole grid or at a cell) and gives back what
// it answers, if anything.
#include <sqlite3.h>

#include <cassert>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/excelio/grid_excel_io.h"
#include "grid/model/int_list.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/printing/printer.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/variant.h"
#include "platform/tests/support/pdf_pages.h"
#include "platform/ui/components/clipboard_object.h"
#include "xlsAdapter/interface/xls_file.h"

namespace grid_exports {

// The public methods ("Class::Method") an entry calls, which the catalogue
// check (scripts/check_grid_catalogue.py) counts as reached by the relations.
using TCovers = std::vector<const char*>;

// The list fills this by position, so the order of the members is part of its contract: moving one
// means changing the entries too. Covers comes last and has a default, which lets an entry stop
// after its lambda.
struct TExport {
  const char* Name;
  const char* Description;
  // Writes the selection only: the relation selects first.
  bool OfSelection;
  // The grid is not const because some entries change it: the cuts clear cells and turn editing
  // on, and the disjunct ones switch a selection mode on. None of them puts the grid back, so a
  // grid that has been through one entry is not a fresh one for the next.
  std::function<String(TRevUvarorEvur& grid, const std::filesystem::path& folder)> Read;
  TCovers Covers = {};
};

// The shown cells an import involves: A above and left of B.
struct TCells {
  // Both are handed to the grid as x, then y, where it takes a column, then a row.
  TPoint A, B;
};

// Filled by position like TExport. The rule stands before Covers, so an entry that has a cover
// list but no rule must write nullptr in between.
struct TImport {
  const char* Name;
  const char* Description;
  // Reads into the selection: the relation selects first.
  bool IntoSelection;
  // Entries that work at a given cell take it from cells; those that work on the selection mostly
  // ask the grid for it and leave the parameter unnamed. An empty String stands for a grid call
  // that answers nothing, and the effect then has to be looked for in the grid.
  std::function<String(TRevUvarorEvur& grid, const std::filesystem::path& folder, const TCells& cells)> Apply;
  // Where a rule of the grid makes a grid with hidden or filtered-out rows
  // differ from one that never had them: the rule.
  const char* RuleWhereRowsAreLeftOut = nullptr;
  TCovers Covers = {};
};

// The rule of the whole-grid reads.
inline constexpr const char* kWholeGridReadShowsHiddenRows =
    "a whole grid read from a cell stream replaces every stored row: the grid shows its hidden rows again and "
    "clears them with the rest before it takes the stream's rows, so the change rectangles name rows that a "
    "grid without them never had";

// Reads the bytes unchanged, so carriage returns stay in the compared text, and takes them as
// UTF-8. A file that cannot be opened gives the same empty text as an empty file.
inline String ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return Utf8ToString(bytes.str());
}

// An empty name gives the folder itself with a separator at its end: "out" and "t.csv" give
// out/t.csv, while "out" and "" give out/. The HTML string export uses the second form.
inline String PathOf(const std::filesystem::path& folder, const std::string& name) {
  return (folder / name).u16string();
}

// Every cell text of a grid, row by row, in the order its columns are shown.
inline String CellsText(TRevUvarorEvur& grid) {
  // A bar follows each cell, the last of a row included, so an empty cell still holds its place: a
  // row of "a" and an empty cell reads "a||". A grid without rows gives an empty text.
  String text;
  for (int32_t r = 0; r < grid.RowCount(); ++r) {
    // The loop counts shown positions, while Cells is asked by the column's real index, hence the
    // translation. The row goes in as counted.
    for (int32_t c = 0; c < grid.ColCount(); ++c) text += grid.Cells(grid.RealColIndex(c), r) + u"|";
    text += u"\n";
  }
  return text;
}

// A picture as text: its size, then each run of equal pixel rows as its
// first and last row and the rows' hash, so that two pictures compare as
// their texts do and a difference names the rows it lies in.
inline String PictureText(int32_t width, int32_t height, const std::function<uint32_t(int32_t x, int32_t y)>& pixel) {
  // Works in one pass from the top: each row is hashed, and a line is written when the hash
  // changes. With three rows hashing to 7, 7 and 9 the lines are "0-1 7" and "2-2 9". Rows count
  // as equal when their hashes are equal; the pixels themselves are not kept.
  std::string text = std::to_string(width) + " x " + std::to_string(height) + "\n";
  uint64_t previous = 0;
  int32_t runStart = 0;
  // Closes the run that ends just above row y and starts the next one at y. It writes the hash
  // held in previous, so it has to be called before previous takes the new row's value.
  auto endRun = [&](int32_t y) {
    // Keeps an empty run from being written, as happens with a picture of height 0, whose text is
    // then its size line alone.
    if (y > runStart)
      text += std::to_string(runStart) + "-" + std::to_string(y - 1) + " " + std::to_string(previous) + "\n";
    runStart = y;
  };
  for (int32_t y = 0; y < height; ++y) {
    // Starts afresh for each row, so a row's hash does not depend on the rows above it and equal
    // rows further down hash alike.
    uint64_t hash = 14695981039346656037ull;
    // The multiplication after each pixel makes the order of the pixels count, and the unsigned
    // product wraps by definition. The mask keeps the low 24 bits, so two pixels that differ in
    // the top byte alone are the same here.
    for (int32_t x = 0; x < width; ++x) hash = (hash ^ (pixel(x, y) & 0xFFFFFFu)) * 1099511628211ull;
    // Row 0 has no row above it to differ from; without the first test its hash would be compared
    // with the starting 0 of previous.
    if (y > 0 && hash != previous) endRun(y);
    previous = hash;
  }
  // The last run has no differing row after it to end it, so it is closed here, with height as the
  // row just below the picture.
  endRun(height);
  return Utf8ToString(text);
}

// A page drawn on a white bitmap, as its picture text.
inline String DrawnPage(const std::function<void(TCanvas* canvas, TRect page)>& draw) {
  // The size is fixed, so the pictures of two grids agree in their first line and differ in the
  // rows alone.
  constexpr int32_t kWidth = 420, kHeight = 594;
  TBitmap page;
  page.SetSize(kWidth, kHeight);
  TCanvas* canvas = page.Canvas();
  // The whole page is painted before draw runs, so pixels the drawing leaves alone have a known
  // colour and cannot make two equal pages differ. The brush is still solid white when draw
  // begins.
  canvas->Brush()->SetColor(clWhite);
  canvas->Brush()->SetStyle(bsSolid);
  canvas->FillRect({0, 0, kWidth, kHeight});
  draw(canvas, {0, 0, kWidth, kHeight});
  // Taken after draw has returned; the picture text is made from this image and not from the live
  // canvas.
  ImageData image = page.ToImageData();
  return PictureText(image.Width, image.Height, [&image](int32_t x, int32_t y) { return image.At(x, y); });
}

// The first page printed on the program's printer, which writes a PDF file,
// as its picture text at 40 dots per inch.
inline String PrintedPage(const std::filesystem::path& folder, const std::function<void()>& print) {
  const std::filesystem::path file = folder / "t.pdf";
  // Takes away the page of an earlier print into the same folder, so that it cannot be read as the
  // result of this one. Removing a file that does not exist is no error.
  std::filesystem::remove(file);
  // The printer belongs to the whole program, so the file name and the chooser are set before each
  // print instead of relying on what an earlier user left. Both settings stay in force afterwards.
  Printer()->SetFileName(file.u16string());
  Printer()->SetFileChooser(nullptr);
  print();
  // Reads the file back right after print returns, so the job must have ended and the file be
  // complete by then.
  const Rgb page = RenderedPage(file.string(), 1, 40);
  return PictureText(page.Width, page.Height, [&page](int32_t x, int32_t y) {
    const uint8_t* rgb = page.At(x, y);
    // Packs the three bytes with the first one lowest: 255, 128 and 0 become 0x0080FF. The result
    // fits in the 24 bits that the row hash looks at.
    return static_cast<uint32_t>(rgb[0]) | static_cast<uint32_t>(rgb[1]) << 8 | static_cast<uint32_t>(rgb[2]) << 16;
  });
}

// Editing on, the grid's clipboard keys and its private cell format allowed.
inline void AllowEditing(TRevUvarorEvur& grid) {
  // A copy of the option set is changed and set back whole, which keeps the grid's other options
  // as they were. Nothing here is undone later: the grid stays editable after the entry that
  // called this.
  TGridOptions options = grid.Options();
  options.Include(goEditing);
  grid.SetOptions(options);
  grid.Navigation()->SetAllowFmtClipboard(true);
}

// A disjunct row selection of the selection's first and last row.
inline void SelectCornerRows(TRevUvarorEvur& grid) {
  // The corners are copied before the selection mode changes, so the calls below cannot alter
  // which rows are meant. For a selection of rows 2 to 5, rows 2 and 5 are selected and rows 3 and
  // 4 are not touched here; for a selection one row high, the same row is set twice.
  const TGridRect s = grid.Selection();
  grid.MouseActions()->SetDisjunctRowSelect(true);
  grid.SetRowSelect(s.Top, true);
  grid.SetRowSelect(s.Bottom, true);
}

// A disjunct column selection of the selection's first and last column.
inline void SelectCornerColumns(TRevUvarorEvur& grid) {
  // The same steps as for rows, with the left and right columns: columns 1 to 3 give 1 and 3. The
  // selection made by the relation must still stand when this runs.
  const TGridRect s = grid.Selection();
  grid.MouseActions()->SetDisjunctColSelect(true);
  grid.SetColSelect(s.Left, true);
  grid.SetColSelect(s.Right, true);
}

// A database file of one table, "Catch", of two fields and three records.
inline void WriteDatabase(const std::filesystem::path& path) {
  // The file may be left from an earlier entry, and CREATE TABLE fails on a table that already
  // exists; starting without the file avoids that.
  std::filesystem::remove(path);
  sqlite3* db = nullptr;
  // Opening creates the database file when there is none, which is the case after the removal
  // above.
  const int opened = sqlite3_open(path.string().c_str(), &db);
  assert(opened == SQLITE_OK);
  // The statements run in order and stop at the first that fails, so one result code speaks for
  // the whole set. The second record has no Length, which gives the readers a NULL field to
  // handle.
  const int done = sqlite3_exec(db,
                                "CREATE TABLE Catch (Species TEXT, Length INTEGER);"
                                "INSERT INTO Catch VALUES ('Brown trout', 31);"
                                "INSERT INTO Catch VALUES ('Grayling', NULL);"
                                "INSERT INTO Catch VALUES ('Chub', 27);",
                                nullptr, nullptr, nullptr);
  assert(done == SQLITE_OK);
  // Closing lets go of the file before the grid opens it through its own reader.
  sqlite3_close(db);
  (void)opened, (void)done;
}

// A grid of its own, 3 x 3, with the texts s00 to s22 (column, then row),
// for the imports to read from.
inline std::unique_ptr<TRevUvarorEvur> SourceGrid() {
  // The grid is made without an owner, so the unique_ptr alone frees it. Where a caller writes
  // SourceGrid()->Save..., the grid lives until the end of that statement, long enough for the
  // save.
  auto source = std::make_unique<TRevUvarorEvur>(nullptr);
  source->SetColCount(3);
  source->SetRowCount(3);
  // All nine texts are different, so a cell that lands in the wrong place, or rows and columns
  // swapped, shows in the texts: column 2 of row 1 is s21, column 1 of row 2 is s12.
  for (int32_t r = 0; r < 3; ++r)
    for (int32_t c = 0; c < 3; ++c) source->SetCells(c, r, u"s" + IntToStr(c) + IntToStr(r));
  return source;
}

// Replaces the file if it exists. Binary mode keeps the line ends of the given bytes as they are,
// and the unnamed stream closes at the end of the statement, so the next call can read the file.
inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The first sheet of a spreadsheet file, cell by cell.
inline String SheetText(const std::filesystem::path& path) {
  // Reads the file with the spreadsheet class directly and not through the grid's importer, so the
  // text shows what the file holds whatever the importer would make of it.
  TXLSFile file;
  file.Connect();
  file.OpenFile(path.u16string());
  // Chosen before the loops, because the sizes and the cell values below are those of the active
  // sheet. Sheets count from 1 here.
  file.SetActiveSheet(1);
  String text;
  // Rows and columns count from 1 up to and including the last, unlike the grid's, which start at
  // 0 in CellsText.
  for (int32_t r = 1; r <= file.MaxRow(); ++r) {
    for (int32_t c = 1; c <= file.MaxCol(); ++c) text += VarToStr(file.GetCellValue(r, c)) + u"|";
    text += u"\n";
  }
  file.Disconnect();
  return text;
}

// The source grid as a spreadsheet file of one sheet, "weirs".
inline void WriteSheet(const std::filesystem::path& path) {
  // Declared before the exporter that is given a bare pointer to it, so it is destroyed after the
  // exporter.
  const std::unique_ptr<TRevUvarorEvur> source = SourceGrid();
  TDazGridExcelIO out(nullptr);
  out.SetRevUvarorEvur(source.get());
  out.XLSExport(path.u16string(), u"weirs");
}

// The list is built at the first call and lives until the program ends, so references to its
// entries stay good. The lambdas capture nothing; what they need comes in as arguments.
inline const std::vector<TExport>& Exports() {
  static const std::vector<TExport> list = {
      {"copy selection", "the selection onto the clipboard", true,
       [](TRevUvarorEvur& grid, const std::filesystem::path&) {
         grid.CopySelectionToClipboard();
         return Clipboard()->AsText();
       }},
      {"CSV file", "the cells as separated values", false,
       [](TRevUvarorEvur& grid, const std::filesystem::path& folder) {
         grid.SaveToCSV(PathOf(folder, "t.csv"), false);
         return ReadFile(folder / "t.csv");
       }},
      {"HTML", "the cells as an HTML table", false,
       [](TRevUvarorEvur& grid, const std::filesystem::path& folder) {
         // Gives the HTML back as a string, so no file is read here; the path passed is the folder
         // with its closing separator.
         return grid.SaveToHTMLString(PathOf(folder, ""));
       }, TCovers{"TRevUvarorEvur::GetCellSaveText"}},
      {"XML file", "the cells as XML records", false,
       [](TRevUvarorEvur& grid, const std::filesystem::path& folder) {
         grid.SaveToXML(PathOf(folder, "t.xml"), u"list", u"record", nullptr, true);
         return ReadFile(folder / "t.xml");
       }, TCovers{"TRevUvarorEvur::GetCellSaveText"}},
      {"fixed-width file", "the cells in columns of fixed width", false,
       [](TRevUvarorEvur& grid, const std::filesystem::path& folder) {
         // No width is added to this list, unlike the fixed-width import, which fills its list
         // before the call.
         TIntList widths(0, 0);
         grid.SaveToFixed(PathOf(folder, "t.txt"), &widths);
         return ReadFile(folder / "t.txt");
       }},
      {"column-aligned file", "the cells as aligned text", false,
       [](TRevUvarorEvur& grid, const std::filesystem::path& folder) {
         grid.SaveToASCII(PathOf(folder, "t.txt"), false);
         return ReadFile(folder / "t.txt");
       }},
      {"binary cell stream read back", "the grid's own cell stream, read into a new grid", false,
       [](TRevUvarorEvur& grid, const std::filesystem::path&) {
         TMemoryStream stream;
         grid.SaveToBinStream(&stream);
         TRevUvarorEvur copy(nullptr);
         // Saving leaves the stream's position behind the last byte, so it has to go back to the
         // start before the copy can read anything.
         stream.SetPosition(0);
         copy.LoadFromBinStream(&stream);
         // The text comes from the copy, so it shows what survived both the writing and the
         // reading. Only cell texts are compared, not formats or sizes of cells.
         return CellsText(copy);
       }},
      {"spreadsheet file read back", "a spreadsheet file, read back cell by cell", false,
       [](TRevUvarorEvur& grid, const std::filesystem::path& folder) {
         TDazGridExcelIO io(nullptr);
         io.SetRevUvarorEvur(&grid);
         io.XLSExport(PathOf(folder, "t.xls"));
         return SheetText(folder / "t.xls");
       }, TCovers{"TBorderCarry::Reset", "TBorderCarry::Apply", "TSheetFormats::OfCell"}},
      // The clipboard.
      {"copy the export range", "the export range onto the clipboard", false,
       [](TRevUvarorEvur& grid, const std::filesystem::path&) {
         grid.CopyToClipBoard();
         return Clipboard()->AsText();
       }},
      {"copy the rectangle A to B", "the rectangle of the selection onto the clipboard", true,
       [](TRevUvarorEvur& grid, const std::filesystem::path&) {
         // Right and Bottom of the selection are its last column and row, and they go into the
         // TRect unchanged: columns 1 to 2 give Right 2, not 3.
         const TGridRect s = grid.Selection();
         grid.CopyRectToClipboard(TRect{s.Left, s.Top, s.Right, s.Bottom}, false);
         return Clipboard()->AsText();
       }, TCovers{"TRevUvarorEvur::CopyRectToClipboard"}},
      {"cut the export range", "the export range onto the clipboard, its editable cells cleared", false,
       [](TRevUvarorEvur& grid, const std::filesystem::path&) {
         // Has to come before the cut, which clears editable cells. The text returned is the
         // clipboard's; whether the cells were cleared can be seen in the grid alone.
         AllowEditing(grid);
         grid.CutToClipboard();
         return Clipboard()->AsText();
       }},
      {"cut the selection", "the selection onto the clipboard, its cells cleared", true,
       [](TRevUvarorEvur& grid, const std::filesystem::path&) {
         AllowEditing(grid);
         grid.CutSelectionToClipboard();
         return Clipboard()->AsText();
       }},
      {"HTML onto the clipboard", "the cells as an HTML table onto the clipboard", false,
       [](TRevUvarorEvur& grid, const std::filesystem::path&) {
         grid.CopyToClipBoardAsHTML();
         return Clipboard()->AsText();
       }},
      {"copy the selected rows A and B", "the rows A and B of a disjunct row selection onto the clipboard", true,
       [](TRevUvarorEvur& grid, const std::filesystem::path&) {
         SelectCornerRows(grid);
         grid.CopySelectionToClipboard();
         return Clipboard()->AsText();
       }, TCovers{"TRevUvarorEvur::SetRowSelect"}},
      {"cut the selected rows A and B", "the rows A and B of a disjunct row selection onto the clipboard, cleared",
       true,
       [](TRevUvarorEvur& grid, const std::filesystem::path&) {
         // Editing is turned on before the rows are selected, so nothing comes between the
         // selecting and the cut.
         AllowEditing(grid);
         SelectCornerRows(grid);
         grid.CutSelectionToClipboard();
         return Clipboard()->AsText();
       }, TCovers{"TRevUvarorEvur::SetRowSelect"}},
      {"copy the selected columns A and B", "the columns A and B of a disjunct column selection onto the clipboard",
       true,
       [](TRevUvarorEvur& grid, const std::filesystem::path&) {
         SelectCornerColumns(grid);
         grid.CopySelectionToClipboard();
         return Clipboard()->AsText();
       }, TCovers{"TRevUvarorEvur::SetColSelect"}},
      // Files, strings and streams.
      {"CSV appended", "the cells as separated values behind a file's lines", false,
       [](TRevUvarorEvur& grid, const std::filesystem::path& folder) {
         // Replaces whatever t.csv an earlier entry left, so the file holds exactly one known
         // line. That line must still come first in the result, which tells appending from
         // overwriting.
         WriteFile(folder / "t.csv", "before\r\n");
         grid.AppendToCSV(PathOf(folder, "t.csv"), false);
         return ReadFile(folder / "t.csv");
       }},
      {"cell text file", "the sizes, widths and filled cells as text lines", false,
       [](TRevUvarorEvur& grid, const std::filesystem::path& folder) {
         grid.SaveToFile(PathOf(folder, "t.txt"), false);
         return ReadFile(folder / "t.txt");
       }},
      {"cell text stream", "the sizes, widths and filled cells as text lines in a stream", false,
       [](TRevUvarorEvur& grid, const std::filesystem::path&) {
         TMemoryStream stream;
         // No return to the start is needed here, as the bytes are taken straight from the
         // stream's memory. Its size counts bytes and a UTF-16 unit takes two, so 10 bytes make a
         // text of 5 units.
         grid.SaveToStream(&stream);
         // The stream form is UTF-16.
         return String(reinterpret_cast<const char16_t*>(stream.Memory()), static_cast<size_t>(stream.Size()) / 2);
       }},
      {"HTML file", "the cells as an HTML page", false,
       [](TRevUvarorEvur& grid, const std::filesystem::path& folder) {
         grid.SaveToHTML(PathOf(folder, "t.html"), false, false);
         return ReadFile(folder / "t.html");
       }},
      {"HTML appended", "the cells as an HTML page behind a file's lines", false,
       [](TRevUvarorEvur& grid, const std::filesystem::path& folder) {
         WriteFile(folder / "t.html", "before\r\n");
         grid.AppendToHTML(PathOf(folder, "t.html"), false, false);
         return ReadFile(folder / "t.html");
       }},
      {"column-aligned appended", "the cells as aligned text behind a file's lines", false,
       [](TRevUvarorEvur& grid, const std::filesystem::path& folder) {
         WriteFile(folder / "t.txt", "before\r\n");
         grid.AppendToASCII(PathOf(folder, "t.txt"), false);
         return ReadFile(folder / "t.txt");
       }},
      {"binary cell file read back", "the grid's own cell file, read into a new grid", false,
       [](TRevUvarorEvur& grid, const std::filesystem::path& folder) {
         grid.SaveToBinFile(PathOf(folder, "t.bin"));
         TRevUvarorEvur copy(nullptr);
         copy.LoadFromBinFile(PathOf(folder, "t.bin"));
         return CellsText(copy);
       }},
      {"binary cell rectangle read back", "the selection's cell stream, read into a new grid at its first cell", true,
       [](TRevUvarorEvur& grid, const std::filesystem::path&) {
         const TGridRect s = grid.Selection();
         TMemoryStream stream;
         grid.SaveRectToBinStream(TRect{s.Left, s.Top, s.Right, s.Bottom}, &stream);
         TRevUvarorEvur copy(nullptr);
         // Both ends belong to the selection, hence the added 1: columns 1 to 2 need 2 - 1 + 1 = 2
         // columns. The new grid is just as large as the rectangle, so no other cells enter the
         // text.
         copy.SetColCount(s.Right - s.Left + 1);
         copy.SetRowCount(s.Bottom - s.Top + 1);
         stream.SetPosition(0);
         copy.LoadAtPointFromBinStream({0, 0}, &stream);
         return CellsText(copy);
       }, TCovers{"TRevUvarorEvur::SaveRectToBinStream", "TRevUvarorEvur::LoadAtPointFromBinStream"}},
      {"spreadsheet sheet read back", "a named sheet of a spreadsheet file, read back cell by cell", false,
       [](TRevUvarorEvur& grid, const std::filesystem::path& folder) {
         TDazGridExcelIO io(nullptr);
         io.SetRevUvarorEvur(&grid);
         // The sheet gets a name here, but SheetText opens the first sheet by number, so the name
         // itself is not part of the result.
         io.XLSExport(PathOf(folder, "t.xls"), u"weirs");
         return SheetText(folder / "t.xls");
       }},
      // The spreadsheet application's server.
      {"spreadsheet server sheet", "a named sheet written through the spreadsheet application's server", false,
       [](TRevUvarorEvur& grid, const std::filesystem::path& folder) {
         grid.SaveToXLSSheet(PathOf(folder, "t.xls"), u"weirs");
         return SheetText(folder / "t.xls");
       }},
      {"spreadsheet server workbook", "a new workbook written through the spreadsheet application's server", false,
       [](TRevUvarorEvur& grid, const std::filesystem::path& folder) {
         grid.SaveToXLS(PathOf(folder, "t.xls"), true);
         return SheetText(folder / "t.xls");
       }},
      // Previewed pages.
      {"print preview", "the grid's first page previewed", false,
       [](TRevUvarorEvur& grid, const std::filesystem::path&) {
         // The lambda may hold the grid by reference because DrawnPage calls it before returning.
         return DrawnPage([&grid](TCanvas* canvas, TRect page) { grid.PrintPreview(canvas, page); });
       }},
      {"print preview of A to B", "the first page of the rectangle A to B previewed", true,
       [](TRevUvarorEvur& grid, const std::filesystem::path&) {
         return DrawnPage(
             [&grid](TCanvas* canvas, TRect page) { grid.PrintPreviewRect(canvas, page, grid.Selection()); });
       }, TCovers{"TRevUvarorEvur::PrintPreviewRect"}},
      {"print preview of the selection", "the first page of the selection previewed", true,
       [](TRevUvarorEvur& grid, const std::filesystem::path&) {
         return DrawnPage([&grid](TCanvas* canvas, TRect page) { grid.PrintPreviewSelection(canvas, page); });
       }},
      {"print preview of the selected rows", "the first page of the selected rows previewed", true,
       [](TRevUvarorEvur& grid, const std::filesystem::path&) {
         return DrawnPage([&grid](TCanvas* canvas, TRect page) { grid.PrintPreviewSelectedRows(canvas, page); });
       }},
      {"print preview of the selected columns", "the first page of the selected columns previewed", true,
       [](TRevUvarorEvur& grid, const std::filesystem::path&) {
         return DrawnPage([&grid](TCanvas* canvas, TRect page) { grid.PrintPreviewSelectedCols(canvas, page); });
       }},
      {"print preview of the disjunct rows A and B", "the first page of the rows A and B of a disjunct row selection",
       true,
       [](TRevUvarorEvur& grid, const std::filesystem::path&) {
         // The rows are selected before the page is made, so they are in place when the grid
         // draws.
         SelectCornerRows(grid);
         return DrawnPage([&grid](TCanvas* canvas, TRect page) { grid.PrintPreviewSelectedRows(canvas, page); });
       }, TCovers{"TRevUvarorEvur::SetRowSelect"}},
      {"print preview of the disjunct columns A and B",
       "the first page of the columns A and B of a disjunct column selection", true,
       [](TRevUvarorEvur& grid, const std::filesystem::path&) {
         SelectCornerColumns(grid);
         return DrawnPage([&grid](TCanvas* canvas, TRect page) { grid.PrintPreviewSelectedCols(canvas, page); });
       }, TCovers{"TRevUvarorEvur::SetColSelect"}},
      {"print drawing", "the grid's first page drawn as on paper", false,
       [](TRevUvarorEvur& grid, const std::filesystem::path&) {
         // Draws onto the canvas it is handed, as the previews do, so neither the printer nor a
         // file is involved.
         return DrawnPage([&grid](TCanvas* canvas, TRect page) { grid.PrintDraw(canvas, page); });
       }},
      {"print drawing of A to B", "the first page of the rectangle A to B drawn as on paper", true,
       [](TRevUvarorEvur& grid, const std::filesystem::path&) {
         return DrawnPage([&grid](TCanvas* canvas, TRect page) { grid.PrintDrawRect(canvas, page, grid.Selection()); });
       }, TCovers{"TRevUvarorEvur::PrintDrawRect"}},
      // Printed pages.
      {"print", "the grid's first page printed", false,
       [](TRevUvarorEvur& grid,
          const std::filesystem::path& folder) { return PrintedPage(folder, [&grid] { grid.Print(); }); }},
      {"print A to B", "the first page of the rectangle A to B printed", true,
       [](TRevUvarorEvur& grid, const std::filesystem::path& folder) {
         // The selection is read when the lambda runs, which is after PrintedPage has pointed the
         // printer at its file.
         return PrintedPage(folder, [&grid] { grid.PrintRect(grid.Selection()); });
       }, TCovers{"TRevUvarorEvur::PrintRect"}},
      {"print the selection", "the first page of the selection printed", true,
       [](TRevUvarorEvur& grid, const std::filesystem::path& folder) {
         return PrintedPage(folder, [&grid] { grid.PrintSelection(); });
       }},
      {"print the selected rows", "the first page of the selected rows printed", true,
       [](TRevUvarorEvur& grid, const std::filesystem::path& folder) {
         return PrintedPage(folder, [&grid] { grid.PrintSelectedRows(); });
       }},
      {"print the selected columns", "the first page of the selected columns printed", true,
       [](TRevUvarorEvur& grid, const std::filesystem::path& folder) {
         return PrintedPage(folder, [&grid] { grid.PrintSelectedCols(); });
       }}};
  return list;
}

// The block the clipboard imports paste.
inline const String kPastedBlock = u"p1\tp2\r\np3\tp4\r\n";

// Each entry writes the file, fills the stream or sets the clipboard it reads from, so none
// depends on another having run first.
inline const std::vector<TImport>& Imports() {
  static const std::vector<TImport> list =
      {
          // The clipboard.
          {"paste at the export range", "a text block pasted at the export range's first cell", false,
           [](TRevUvarorEvur& grid, const std::filesystem::path&, const TCells&) {
             AllowEditing(grid);
             Clipboard()->SetAsText(kPastedBlock);
             grid.PasteFromClipboard();
             return String();
           }},
          {"paste into the selection", "a text block pasted into the selection A to B", true,
           [](TRevUvarorEvur& grid, const std::filesystem::path&, const TCells&) {
             AllowEditing(grid);
             Clipboard()->SetAsText(kPastedBlock);
             grid.PasteSelectionFromClipboard();
             return String();
           }},
          {"paste a copied selection at B", "the cells of the selection A to B copied and pasted at B", true,
           [](TRevUvarorEvur& grid, const std::filesystem::path&, const TCells& cells) {
             AllowEditing(grid);
             // The copy has to come before the focus moves to B, since it takes the selection as
             // the relation left it. With A at 1,1 and B at 2,3 the block is two columns by three
             // rows, and from B it would span columns 2 to 3 and rows 3 to 5, overlapping the
             // source at B.
             grid.CopySelectionToClipboard();
             grid.FocusCell(cells.B.x, cells.B.y);
             grid.PasteSelectionFromClipboard();
             return String();
           },
           nullptr, TCovers{"TRevUvarorEvur::FocusCell"}},
          {"paste at A", "the clipboard's text block pasted at A", false,
           [](TRevUvarorEvur& grid, const std::filesystem::path&, const TCells& cells) {
             AllowEditing(grid);
             Clipboard()->SetAsText(kPastedBlock);
             // Start at 0 so that the answer is definite even if the call leaves them alone. The
             // text joins the call's result and the two counts: a result of 4 with 2 rows and 2
             // columns reads "4 2 2".
             int32_t rows = 0, cols = 0;
             const int32_t pasted = grid.PasteAtCell(cells.A.x, cells.A.y, rows, cols);
             return IntToStr(pasted) + u" " + IntToStr(rows) + u" " + IntToStr(cols);
           },
           nullptr, TCovers{"TRevUvarorEvur::PasteAtCell"}},
          {"text block at A", "a text block written from A", false,
           [](TRevUvarorEvur& grid, const std::filesystem::path&, const TCells& cells) {
             AllowEditing(grid);
             int32_t rows = 0, cols = 0;
             // The block is passed as an argument, so unlike the entry before it this one does not
             // touch the clipboard.
             const int32_t handled = grid.PasteTextAt(cells.A.x, cells.A.y, rows, cols, kPastedBlock);
             return IntToStr(handled) + u" " + IntToStr(rows) + u" " + IntToStr(cols);
           },
           nullptr, TCovers{"TRevUvarorEvur::PasteTextAt"}},
          // Files and streams.
          {"CSV file read", "separated values read at the export range's first cell", false,
           [](TRevUvarorEvur& grid, const std::filesystem::path& folder, const TCells&) {
             // More lines than a short grid shows: the grid grows.
             WriteFile(folder / "in.csv", "a,b,c\r\n1,2,3\r\nx,,\"y z\"\r\nd,e\r\n4\r\n5,6,7\r\n");
             // The six lines hold 3, 3, 3, 2, 1 and 3 fields, one of them empty and one in quotes,
             // so the reader also meets lines that end early.
             grid.LoadFromCSV(PathOf(folder, "in.csv"), -1);
             return String();
           }},
          {"CSV file inserted", "separated values appended below the last row", false,
           [](TRevUvarorEvur& grid, const std::filesystem::path& folder, const TCells&) {
             WriteFile(folder / "in.csv", "a,b,c\r\n1,2,3\r\n");
             grid.InsertFromCSV(PathOf(folder, "in.csv"), -1);
             return String();
           }},
          {"CSV stream read", "separated values read from a stream at the export range's first cell", false,
           [](TRevUvarorEvur& grid, const std::filesystem::path&, const TCells&) {
             const std::string bytes = "a,b\r\n1,2\r\n";
             TMemoryStream stream;
             stream.Write(bytes.data(), static_cast<int64_t>(bytes.size()));
             // Writing moved the position to the end of the bytes; the grid reads from wherever
             // the stream stands.
             stream.SetPosition(0);
             grid.LoadFromCSVStream(&stream, -1);
             return String();
           }},
          {"cell text file read", "a grid's cell text file read", false,
           [](TRevUvarorEvur& grid, const std::filesystem::path& folder, const TCells&) {
             // The source grid is gone once this statement ends, so the file is all that passes
             // from it to the grid under test.
             SourceGrid()->SaveToFile(PathOf(folder, "in.txt"), false);
             grid.LoadFromFile(PathOf(folder, "in.txt"));
             return String();
           },
           nullptr, TCovers{"TRevUvarorEvur::SetCellLoadText"}},
          {"cell text stream read", "a grid's cell text stream read", false,
           [](TRevUvarorEvur& grid, const std::filesystem::path&, const TCells&) {
             TMemoryStream stream;
             SourceGrid()->SaveToStream(&stream);
             stream.SetPosition(0);
             grid.LoadFromStream(&stream);
             return String();
           }},
          {"binary cell stream read", "a whole grid's cell stream read", false,
           [](TRevUvarorEvur& grid, const std::filesystem::path&, const TCells&) {
             TMemoryStream stream;
             SourceGrid()->SaveToBinStream(&stream);
             stream.SetPosition(0);
             grid.LoadFromBinStream(&stream);
             return String();
           },
           kWholeGridReadShowsHiddenRows},
          {"binary cell file read", "a whole grid's cell file read", false,
           [](TRevUvarorEvur& grid, const std::filesystem::path& folder, const TCells&) {
             SourceGrid()->SaveToBinFile(PathOf(folder, "in.bin"));
             grid.LoadFromBinFile(PathOf(folder, "in.bin"));
             return String();
           },
           kWholeGridReadShowsHiddenRows},
          {"binary cell rectangle read at A", "a rectangle's cell stream read at A", false,
           [](TRevUvarorEvur& grid, const std::filesystem::path&, const TCells& cells) {
             TMemoryStream stream;
             // The last column and row are included, so this takes the four cells s11, s21, s12
             // and s22 and leaves out the source's first row and column. Read at column 3, row 4,
             // s11 lands there and s22 at column 4, row 5.
             SourceGrid()->SaveRectToBinStream(TRect{1, 1, 2, 2}, &stream);
             stream.SetPosition(0);
             grid.LoadAtPointFromBinStream(cells.A, &stream);
             return String();
           },
           nullptr, TCovers{"TRevUvarorEvur::LoadAtPointFromBinStream", "TRevUvarorEvur::SaveRectToBinStream"}},
          {"XML file read", "an XML document's records read", false,
           [](TRevUvarorEvur& grid, const std::filesystem::path& folder, const TCells&) {
             WriteFile(folder / "in.xml",
                       "<list><record><a>1</a><b>2</b></record><record><a>3</a><b>4</b></record></list>");
             grid.LoadFromXML(PathOf(folder, "in.xml"), false, false);
             return String();
           },
           nullptr, TCovers{"TRevUvarorEvur::SetCellLoadText"}},
          {"fixed-width file read", "fixed-width lines read at the export range's first cell", false,
           [](TRevUvarorEvur& grid, const std::filesystem::path& folder, const TCells&) {
             WriteFile(folder / "in.txt", "ab  cd  ef\r\n12  34  56\r\ngh  ij\r\n78\r\nkl  mn  op\r\n");
             TIntList positions(0, 0);
             // Positions count characters from 1: in "ab  cd  ef" the fields start at 1, 5 and 9.
             // The lines "gh  ij" and "78" end before the later positions, which gives the reader
             // missing fields.
             for (const int32_t position : {1, 5, 9}) positions.Add(position);
             grid.LoadFromFixed(PathOf(folder, "in.txt"), &positions, true, -1);
             return String();
           }},
          {"spreadsheet file read", "a spreadsheet file's first sheet read", false,
           [](TRevUvarorEvur& grid, const std::filesystem::path& folder, const TCells&) {
             WriteSheet(folder / "in.xls");
             TDazGridExcelIO in(nullptr);
             in.SetRevUvarorEvur(&grid);
             in.XLSImport(PathOf(folder, "in.xls"));
             return String();
           },
           nullptr,
           TCovers{"TSheetPlacement::GridCol", "TSheetPlacement::CellCol", "TSheetPlacement::GridRow",
                   "TSheetFormats::OfCell"}},
          {"spreadsheet sheet read by name", "a spreadsheet file's sheet read by its name", false,
           [](TRevUvarorEvur& grid, const std::filesystem::path& folder, const TCells&) {
             WriteSheet(folder / "in.xls");
             TDazGridExcelIO in(nullptr);
             in.SetRevUvarorEvur(&grid);
             // The sheet was written as "weirs", so it is found only if the lookup disregards
             // letter case.
             in.XLSImport(PathOf(folder, "in.xls"), u"WEIRS");
             return String();
           }},
          {"spreadsheet sheet read by number", "a spreadsheet file's sheet read by its number", false,
           [](TRevUvarorEvur& grid, const std::filesystem::path& folder, const TCells&) {
             WriteSheet(folder / "in.xls");
             TDazGridExcelIO in(nullptr);
             in.SetRevUvarorEvur(&grid);
             // Passing a number instead of a text picks the sheet by its place; the file has a
             // single sheet, so 1 is the one WriteSheet wrote.
             in.XLSImport(PathOf(folder, "in.xls"), 1);
             return String();
           }},
          // Automation servers.
          {"spreadsheet server read", "a workbook's active sheet read through the spreadsheet application's server",
           false,
           [](TRevUvarorEvur& grid, const std::filesystem::path& folder, const TCells&) {
             WriteSheet(folder / "in.xls");
             grid.LoadFromXLS(PathOf(folder, "in.xls"));
             return String();
           }},
          {"spreadsheet server sheet read",
           "a workbook's named sheet read through the spreadsheet application's server", false,
           [](TRevUvarorEvur& grid, const std::filesystem::path& folder, const TCells&) {
             WriteSheet(folder / "in.xls");
             grid.LoadFromXLSSheet(PathOf(folder, "in.xls"), u"weirs");
             return String();
           }},
          {"database query read", "a query's records read through the database objects", false,
           [](TRevUvarorEvur& grid, const std::filesystem::path& folder, const TCells&) {
             // The file is an SQLite database in spite of its ending, since WriteDatabase makes it
             // with that library.
             WriteDatabase(folder / "in.mdb");
             // Without ORDER BY the order of the records is not promised. Here rowid follows the
             // order of insertion: Brown trout, Grayling, Chub, which is not alphabetical, so a
             // sorted result would show.
             grid.LoadFromMDBSQL(PathOf(folder, "in.mdb"), u"SELECT Species, Length FROM Catch ORDER BY rowid");
             return String();
           }},
          {"database table read", "a table's records read through the database objects", false,
           [](TRevUvarorEvur& grid, const std::filesystem::path& folder, const TCells&) {
             WriteDatabase(folder / "in.mdb");
             grid.LoadFromMDBTable(PathOf(folder, "in.mdb"), u"Catch");
             return String();
           }}};
  return list;
}

}  // namespace grid_exports
