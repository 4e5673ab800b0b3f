// The worksheet and range objects.
#include <algorithm>

#include "platform/rtl/number_format.h"
#include "xlsAdapter/formatting/date_text_conversion.h"
#include "xlsAdapter/formatting/number_formatting.h"
#include "xlsAdapter/automation/spreadsheet_objects.h"

namespace {

using TBook = std::shared_ptr<TSpreadsheetDocument>;
using TSheetRef = std::shared_ptr<TSheetHandle>;

// Stores one value as the cell's content; a text as what it reads as.
void WriteCell(TXLSFile& file, int32_t row, int32_t column, const Variant& value) {
  if (VarIsStr(value)) {
    const String text = value.AsString();
    if (text.empty()) file.SetCellValue(row, column, Variant());
    else file.SetCellString(row, column, text, String(), String());
    return;
  }
  const uint16_t type = VarType(value);
  if (VarIsArray(value) || type == varDispatch || type == varError || type == varUnknown || type == varDecimal ||
      type == varUInt64)
    throw Exception(u"Type mismatch: a cell cannot hold a value of type " + VarTypeAsText(type));
  if (type != varDate) return file.SetCellValue(row, column, value);
  // A date shows as a date: a cell already showing dates or times keeps its
  // format, any other gets the locale's date (and time) format.
  TRazFormat format = file.GetFormatList(file.GetCellFormat(row, column));
  bool hasDate = false, hasTime = false;
  if (!IsDateTimeFormat(format.Format, hasDate, hasTime)) format.Format = DateTimeValueFormat(value.AsDouble());
  TXlsCellValue cell;
  cell.Value = value;
  cell.XF = file.AddFormat(format);
  file.SetCellValueX(row, column, cell);
}

// Writes a value into every cell of the block, or an array into the block
// from its first cell (rows of a two-dimensional array along the block's
// rows; a one-dimensional array as one row). Elements beyond the block are
// left out, and cells beyond the array keep their content.
void WriteBlock(TXLSFile& file, const TCellBlock& block, const Variant& value) {
  if (!VarIsArray(value)) {
    for (int32_t row = block.Row1; row <= block.Row2; ++row)
      for (int32_t column = block.Col1; column <= block.Col2; ++column) WriteCell(file, row, column, value);
    return;
  }
  const bool table = VarArrayDimCount(value) == 2;
  const int32_t low1 = VarArrayLowBound(value, 1), high1 = VarArrayHighBound(value, 1);
  const int32_t rows = table ? std::min(high1 - low1 + 1, block.RowCount()) : 1;
  const int32_t low2 = table ? VarArrayLowBound(value, 2) : low1;
  const int32_t columns = std::min((table ? VarArrayHighBound(value, 2) : high1) - low2 + 1, block.ColCount());
  for (int32_t i = 0; i < rows; ++i)
    for (int32_t j = 0; j < columns; ++j)
      WriteCell(file, block.Row1 + i, block.Col1 + j,
                table ? VarArrayGet(value, {low1 + i, low2 + j}) : VarArrayGet(value, {low2 + j}));
}

// A cell's value; a number the cell shows as a date or a time is a date.
Variant ReadCell(TXLSFile& file, int32_t row, int32_t column) {
  const Variant value = file.GetCellValue(row, column);
  if (!VarIsNumeric(value) || VarType(value) == varBoolean) return value;
  bool hasDate = false, hasTime = false;
  if (!IsDateTimeFormat(file.GetFormatList(file.GetCellFormat(row, column)).Format, hasDate, hasTime)) return value;
  return Variant::FromDate(value.AsDouble() + (file.Options1904Dates() ? Dates1904Offset : 0));
}

// One cell's value, or a two-dimensional array from 1 for a block.
Variant ReadBlock(TXLSFile& file, const TCellBlock& block) {
  if (block.RowCount() == 1 && block.ColCount() == 1) return ReadCell(file, block.Row1, block.Col1);
  Variant values = VarArrayCreate({1, block.RowCount(), 1, block.ColCount()}, varVariant);
  for (int32_t i = 1; i <= block.RowCount(); ++i)
    for (int32_t j = 1; j <= block.ColCount(); ++j)
      VarArrayPut(values, ReadCell(file, block.Row1 + i - 1, block.Col1 + j - 1), {i, j});
  return values;
}

// The cell at (row, column) counted from 1 at the block's first cell.
TCellBlock CellOf(const TCellBlock& block, const Variant& row, const Variant& column) {
  const int64_t r = static_cast<int64_t>(block.Row1) + row.AsInteger() - 1;
  const int64_t c = static_cast<int64_t>(block.Col1) + column.AsInteger() - 1;
  if (r < 1 || r > kSheetRows || c < 1 || c > kSheetColumns)
    throw Exception(u"The cell (" + IntToStr(r) + u", " + IntToStr(c) + u") lies outside the sheet");
  return {static_cast<int32_t>(r), static_cast<int32_t>(c), static_cast<int32_t>(r), static_cast<int32_t>(c)};
}

class TRangeObject : public TAutomationObject {
 public:
  TRangeObject(const TBook& book, const TSheetRef& sheet, const TCellBlock& block)
      : TAutomationObject(kSpreadsheetSource), FBlock(block) {
    DefineMember(
        u"Value", {}, [book, sheet, block](const TOleArguments&) { return ReadBlock(book->On(*sheet), block); },
        [book, sheet, block](const TOleArguments&, const Variant& value) {
          WriteBlock(book->On(*sheet), block, value);
          book->Changed();
        });
    DefineDefaultMember(u"Value");
    DefineMember(u"Address", {},
                 [block](const TOleArguments&) { return Variant(AbsoluteAddress(block)); });
    DefineMember(u"Row", {}, [block](const TOleArguments&) { return Variant(block.Row1); });
    DefineMember(u"Column", {}, [block](const TOleArguments&) { return Variant(block.Col1); });
    DefineMember(u"Count", {}, [block](const TOleArguments&) {
      return Variant(static_cast<int64_t>(block.RowCount()) * block.ColCount());
    });
    DefineMember(u"Cells", {u"Row", u"Column"}, [book, sheet, block](const TOleArguments& args) {
      return RangeObject(book, sheet, CellOf(block, args.Required(0), args.Required(1)));
    });
    // Rows and Columns of a range are the range itself, counted by rows or
    // columns; with an index, that row or column of it.
    DefineMember(u"Rows", {u"Index"}, [book, sheet, block](const TOleArguments& args) {
      if (!args.Has(0)) return RowsObject(book, sheet, block, true);
      const TCellBlock first = CellOf(block, args[0], Variant(1));
      return RangeObject(book, sheet, {first.Row1, block.Col1, first.Row1, block.Col2});
    });
    DefineMember(u"Columns", {u"Index"}, [book, sheet, block](const TOleArguments& args) {
      if (!args.Has(0)) return RowsObject(book, sheet, block, false);
      const TCellBlock first = CellOf(block, Variant(1), args[0]);
      return RangeObject(book, sheet, {block.Row1, first.Col1, block.Row2, first.Col1});
    });
  }
  const TCellBlock& Block() const { return FBlock; }

 private:
  // The range counted by rows (or columns): Count gives their number.
  static Variant RowsObject(const TBook& book, const TSheetRef& sheet, const TCellBlock& block, bool rows);
  TCellBlock FBlock;
};

class TLinesObject : public TRangeObject {
 public:
  TLinesObject(const TBook& book, const TSheetRef& sheet, const TCellBlock& block, bool rows)
      : TRangeObject(book, sheet, block) {
    DefineMember(u"Count", {}, [block, rows](const TOleArguments&) {
      return Variant(rows ? block.RowCount() : block.ColCount());
    });
  }
};

Variant TRangeObject::RowsObject(const TBook& book, const TSheetRef& sheet, const TCellBlock& block, bool rows) {
  return Variant::FromDispatch(std::make_shared<TLinesObject>(book, sheet, block, rows));
}

// The block a Range argument names: an address or a range object.
TCellBlock BlockOf(const Variant& cell) {
  if (VarIsDispatch(cell))
    if (const auto* range = dynamic_cast<const TRangeObject*>(&DispatchOf(cell))) return range->Block();
  return ParseCellAddress(cell.AsString());
}

class TWorksheetObject : public TAutomationObject {
 public:
  TWorksheetObject(const TBook& book, const TSheetRef& sheet) : TAutomationObject(kSpreadsheetSource), FSheet(sheet) {
    const TCellBlock wholeSheet{1, 1, kSheetRows, kSheetColumns};
    DefineMember(
        u"Name", {}, [book, sheet](const TOleArguments&) { return Variant(book->SheetName(*sheet)); },
        [book, sheet](const TOleArguments&, const Variant& value) { book->RenameSheet(*sheet, value.AsString()); });
    DefineMember(u"Index", {}, [book, sheet](const TOleArguments&) { return Variant(book->IndexOf(*sheet)); });
    DefineMember(u"Activate", {}, [book, sheet](const TOleArguments&) {
      book->Activate(sheet);
      return Variant();
    });
    DefineMember(u"Range", {u"First", u"Last"}, [book, sheet](const TOleArguments& args) {
      const TCellBlock first = BlockOf(args.Required(0));
      return RangeObject(book, sheet, args.Has(1) ? Enclose(first, BlockOf(args[1])) : first);
    });
    DefineMember(u"UsedRange", {}, [book, sheet](const TOleArguments&) {
      return RangeObject(book, sheet, book->UsedBlock(*sheet));
    });
    for (const char16_t* member : {u"Cells", u"Rows", u"Columns"}) {
      DefineMember(member, {u"Row", u"Column"}, [book, sheet, wholeSheet, member](const TOleArguments& args) {
        const Variant range = RangeObject(book, sheet, wholeSheet);
        if (!args.Has(0) && String(member) == u"Cells") return range;
        std::vector<Variant> indexes;
        for (size_t i = 0; i < 2 && args.Has(i); ++i) indexes.push_back(args[i]);
        return DispatchOf(range).Invoke(member, TInvokeKind::Get, indexes, {});
      });
    }
  }
  const TSheetRef& Sheet() const { return FSheet; }

 private:
  TSheetRef FSheet;
};

}  // namespace

Variant WorksheetObject(const TBook& book, const TSheetRef& sheet) {
  book->IndexOf(*sheet);
  return Variant::FromDispatch(std::make_shared<TWorksheetObject>(book, sheet));
}

TSheetRef SheetHandleOf(const Variant& worksheet) {
  if (VarIsDispatch(worksheet))
    if (const auto* object = dynamic_cast<const TWorksheetObject*>(&DispatchOf(worksheet))) return object->Sheet();
  throw Exception(u"A worksheet object is expected");
}

Variant RangeObject(const TBook& book, const TSheetRef& sheet, const TCellBlock& block) {
  return Variant::FromDispatch(std::make_shared<TRangeObject>(book, sheet, block));
}
