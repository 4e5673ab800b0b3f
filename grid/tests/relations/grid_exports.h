#pragma once
// The grid's export entry points as the relations read them: each writes the
// grid out (into a file of the folder given, into a string or onto the
// clipboard) and gives back what it wrote, as text.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/excelio/grid_excel_io.h"
#include "grid/model/int_list.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/variant.h"
#include "platform/ui/components/clipboard_object.h"
#include "xlsAdapter/interface/xls_file.h"

namespace grid_exports {

struct TExport {
  const char* Name;
  const char* Description;
  // Writes the selection only: the relation selects first.
  bool OfSelection;
  std::function<String(TRevUvarorEvur& grid, const std::filesystem::path& folder)> Read;
};

inline String ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return Utf8ToString(bytes.str());
}

inline String PathOf(const std::filesystem::path& folder, const std::string& name) {
  return (folder / name).u16string();
}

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
         return grid.SaveToHTMLString(PathOf(folder, ""));
       }},
      {"XML file", "the cells as XML records", false,
       [](TRevUvarorEvur& grid, const std::filesystem::path& folder) {
         grid.SaveToXML(PathOf(folder, "t.xml"), u"list", u"record", nullptr, true);
         return ReadFile(folder / "t.xml");
       }},
      {"fixed-width file", "the cells in columns of fixed width", false,
       [](TRevUvarorEvur& grid, const std::filesystem::path& folder) {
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
         stream.SetPosition(0);
         copy.LoadFromBinStream(&stream);
         String text;
         for (int32_t r = 0; r < copy.RowCount(); ++r) {
           for (int32_t c = 0; c < copy.ColCount(); ++c) text += copy.Cells(copy.RealColIndex(c), r) + u"|";
           text += u"\n";
         }
         return text;
       }},
      {"spreadsheet file read back", "a spreadsheet file, read back cell by cell", false,
       [](TRevUvarorEvur& grid, const std::filesystem::path& folder) {
         TDazGridExcelIO io(nullptr);
         io.SetRevUvarorEvur(&grid);
         io.XLSExport(PathOf(folder, "t.xls"));
         TXLSFile file;
         file.Connect();
         file.OpenFile(PathOf(folder, "t.xls"));
         file.SetActiveSheet(1);
         String text;
         for (int32_t r = 1; r <= file.MaxRow(); ++r) {
           for (int32_t c = 1; c <= file.MaxCol(); ++c) text += VarToStr(file.GetCellValue(r, c)) + u"|";
           text += u"\n";
         }
         file.Disconnect();
         return text;
       }}};
  return list;
}

}  // namespace grid_exports
