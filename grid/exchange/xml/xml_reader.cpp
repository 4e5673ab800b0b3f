// Reading an XML document into the grid through the XML document object:
// leaf elements and attributes become cells, a record per row, or with
// LevelToRow the nested groups of a record on rows of their own, indented
// to their nesting level.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/window/grid_update_bracket.h"
#include "grid/exchange/xml/xml_text.h"
#include "platform/automation/late_binding.h"
#include "platform/automation/ole_servers.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "platform/rtl/number_format.h"

namespace {

// The member names the walk calls, made once (it calls them per node).
const String kAttributes = u"attributes";
const String kChildNodes = u"childNodes";
const String kItem = u"item";
const String kLength = u"length";
const String kNodeName = u"nodeName";
const String kText = u"text";

int32_t CountOf(const Variant& list) { return VarIsNull(list) ? 0 : OleGet(list, kLength).AsInteger(); }

// The walk over one document; the grid grows as cells arrive.
class TXmlGridWalk {
 public:
  TXmlGridWalk(TRevUvarorEvur& grid, bool levelToRow, bool loadFieldDescr, int32_t colOffset, int32_t rowOffset)
      : FGrid(grid),
        FLevelToRow(levelToRow),
        FLoadFieldDescr(loadFieldDescr),
        FNamesInRow0(grid.SaveFixedCells || grid.SaveFixedRows),
        FHidden(grid.SaveHiddenCells ? grid.NumHiddenColumns() : 0),
        FColOffset(colOffset),
        FRowOffset(rowOffset),
        FLastCol(colOffset),
        FLastRow(rowOffset) {}

  void Records(const Variant& documentElement) {
    const Variant records = OleGet(documentElement, kChildNodes);
    const int32_t count = CountOf(records);
    int32_t row = 0;
    for (int32_t i = 0; i < count; ++i) {
      const Variant record = OleGet(records, kItem, {Variant(i)});
      int32_t column = 0;
      int32_t level = 1;
      if (FLevelToRow && i == 0 && CountOf(OleGet(record, kAttributes)) == 0) row = -1;
      Walk(record, column, row, level, true);
      if (!FLevelToRow) ++row;
    }
  }

  // The shown columns that hold the largest column written: with the hidden
  // cells saved the columns are stored ones, the grid's hidden ones among them.
  int32_t ShownColCount() const { return std::max(FLastCol + 1 - FHidden, 1); }
  int32_t LastRow() const { return FLastRow; }

 private:
  void Walk(const Variant& node, int32_t& column, int32_t& row, int32_t& level, bool isRecord) {
    const Variant attributes = OleGet(node, kAttributes);
    const int32_t attributeCount = CountOf(attributes);
    for (int32_t a = 0; a < attributeCount; ++a) {
      const Variant attribute = OleGet(attributes, kItem, {Variant(a)});
      if (FNamesInRow0) StoreName(column, OleGet(attribute, kNodeName).AsString());
      Store(column, row, XmlCellText(OleGet(attribute, kText).AsString()));
      ++column;
    }
    const bool attributesMovedOn = FLevelToRow && attributeCount > 0;
    if (attributesMovedOn) {
      ++row;
      column = level;
    }
    const Variant children = OleGet(node, kChildNodes);
    const int32_t childCount = CountOf(children);
    if (childCount > 1) {
      if (FLevelToRow && !attributesMovedOn) ++row;
      ++level;
      for (int32_t i = 0; i < childCount; ++i) Walk(OleGet(children, kItem, {Variant(i)}), column, row, level, false);
      return;
    }
    // A field element, also an empty one (it holds an empty cell; skipping
    // it would move the fields after it into the wrong columns).
    const bool emptyField = childCount == 0 && !isRecord && attributeCount == 0 && !VarIsNull(attributes);
    if (childCount == 1 || emptyField) {
      if (FLoadFieldDescr && FNamesInRow0) StoreName(column, OleGet(node, kNodeName).AsString());
      String text = XmlCellText(OleGet(node, kText).AsString());
      if (FGrid.QuoteEmptyCells && text == u"\"\"") text.clear();
      Store(column, row, text);
      ++column;
    }
  }

  void Grow(int32_t col, int32_t row) {
    if (col >= FGrid.ColCount() + FHidden) FGrid.SetColCount(col + 1 - FHidden);
    // Rows grow in steps, the final count is set once the walk is done.
    if (row >= FGrid.RowCount()) FGrid.SetRowCount(std::max(row + 1, FGrid.RowCount() * 2));
  }

  // Fields follow the shown columns, as the writer wrote them, unless hidden
  // columns take part.
  int32_t CellColumn(int32_t col) const { return FGrid.SaveHiddenCells ? col : FGrid.RealColIndex(col); }

  void StoreName(int32_t column, const String& name) {
    const int32_t col = column + FColOffset;
    Grow(col, 0);
    if (FGrid.Cells(CellColumn(col), 0).empty()) FGrid.SetCellLoadText(CellColumn(col), 0, name);
  }

  void Store(int32_t column, int32_t row, const String& text) {
    const int32_t col = column + FColOffset;
    // The first record of a LevelToRow walk starts one row up; a record
    // without groups stays on the first row.
    const int32_t r = std::max(0, row + FRowOffset);
    Grow(col, r);
    FGrid.SetCellLoadText(CellColumn(col), r, text);
    FLastCol = std::max(FLastCol, col);
    FLastRow = std::max(FLastRow, r);
  }

  TRevUvarorEvur& FGrid;
  bool FLevelToRow, FLoadFieldDescr, FNamesInRow0;
  int32_t FHidden;
  int32_t FColOffset, FRowOffset;
  int32_t FLastCol, FLastRow;
};

}  // namespace

void TRevUvarorEvur::LoadFromXML(const String& FileName, bool LevelToRow, bool LoadFieldDescr) {
  if (!FileExists(FileName)) throw Exception(u"XML file not found");
  Variant document;
  try {
    document = CreateOleObject(u"Microsoft.XMLDOM");
  } catch (const Exception&) {
    throw Exception(u"XMLDOM server component not found");
  }
  OleCall(document, u"load", {Variant(FileName)});
  const Variant parseError = OleGet(document, u"parseError");
  const int32_t errorCode = OleGet(parseError, u"errorCode").AsInteger();
  if (errorCode != 0)
    throw Exception(u"XMLDOM Parsing error " + IntToStr(errorCode) + u" on line " +
                    IntToStr(OleGet(parseError, u"line").AsInteger()));
  const int32_t rowOffset = (!SaveFixedCells && !SaveFixedRows) || LoadFieldDescr ? FixedRows() : 0;
  TXmlGridWalk walk(*this, LevelToRow, LoadFieldDescr, SaveStartCol(), rowOffset);
  {
    // The cells arrive one by one: the grid repaints once, at the end.
    TUpdateBracket<TRevUvarorEvur> bracket(*this);
    walk.Records(OleGet(document, u"documentElement"));
  }
  SetColCount(walk.ShownColCount());
  SetRowCount(walk.LastRow() + 1);
  DoCellsModified();
}
