/*
 * Keeps the sort state and passes its effects on to the grid through FOwner. Setters that show at
 * once ask the grid for a repaint, Remove empties the grid's sort index list, and LoadFromString
 * has the grid sort. The state comes in two forms: one column with a direction, or, while
 * IndexShow is on, a list of columns that the grid keeps, not this object. Without an owner the
 * values are still stored, but nothing is repainted, checked or sorted.
 */
#include "grid/options/sort_settings.h"

#include "grid/model/base_grid.h"
#include "grid/model/sort_index_list.h"
#include "platform/graphics/color_names.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/streaming/property_table.h"

namespace {
// These three lists follow the order of their enums, so position and enum value must stay equal.
constexpr const char16_t* kBlankPositionNames[] = {u"blFirst", u"blLast"};
constexpr const char16_t* kSortDirectionNames[] = {u"sdAscending", u"sdDescending"};
constexpr const char16_t* kIndexSortKeyNames[] = {u"ikShift", u"ikCtrl"};
}  // namespace

// All four bitmaps are made here and never replaced, so the glyph getters return no null and the
// glyph setters can copy into them.
TSortSettings::TSortSettings(IGridOptionsOwner* Owner)
    : FOwner(Owner),
      FUpGlyph(std::make_unique<TBitmap>()),
      FDownGlyph(std::make_unique<TBitmap>()),
      FIndexUpGlyph(std::make_unique<TBitmap>()),
      FIndexDownGlyph(std::make_unique<TBitmap>()) {}

TSortSettings::~TSortSettings() = default;

void TSortSettings::SetShow(bool value) {
  if (FShow == value) return;
  FShow = value;
  if (FOwner) FOwner->OptionsGrid()->Invalidate();
}

// field is one of the four header colours of this object; comparing first saves a repaint when the
// same colour is set again.
void TSortSettings::SetHeaderGradient(TColor& field, TColor value) {
  if (field == value) return;
  field = value;
  RepaintSortRow();
}

void TSortSettings::RepaintSortRow() {
  if (!FOwner) return;
  TBaseGrid* grid = FOwner->OptionsGrid();
  // Rows count from 0, so with 2 fixed rows this repaints row 1. Without the test a grid with no
  // fixed rows would be asked for row -1.
  if (grid->FixedRows() > 0) grid->InvalidateRow(grid->FixedRows() - 1);
}

void TSortSettings::SetRow(int32_t value) {
  // A grid being read from a form gets its sort settings before its number
  // of fixed rows: the row is checked only outside loading.
  TBaseGrid* grid = FOwner ? FOwner->OptionsGrid() : nullptr;
  // With 2 fixed rows, 0 and 1 pass and 2 raises. The throw comes before the store, which is what
  // keeps the old row. Without an owner there is nothing to check against.
  if (grid && !grid->ComponentState().Contains(csLoading) && value >= grid->FixedRows())
    throw Exception(u"Sort row should be smaller than number of fixed rows");
  FRow = value;
}

void TSortSettings::Remove() {
  // Done before the owner test, so an object without a grid is reset as well. Direction, Show and
  // IndexShow keep their values.
  FColumn = -1;
  if (!FOwner) return;
  FOwner->SortIndexList()->Clear();
  RepaintSortRow();
}

String TSortSettings::SaveToString() const {
  // Without an owner there is no list, and the text is just "i;".
  if (FIndexShow) return u"i;" + (FOwner ? FOwner->SortIndexList()->SaveToString() : String());
  // Column 3 descending gives "d3"; an unsorted object with the initial direction gives "u-1".
  return (FDirection == sdAscending ? u"u" : u"d") + IntToStr(FColumn);
}

void TSortSettings::LoadFromString(const String& Value) {
  if (Value.empty()) return;
  SetShow(true);
  // The shortest valid texts have two characters, such as "u3" or "i;".
  if (Value.size() < 2) throw Exception(u"Invalid sort settings specifier");
  if (Value.find(u"i;") != String::npos) {
    FIndexShow = true;
    // Drops the "i;" and leaves the list's own text, in the form its SaveToString wrote it.
    const String indexes = Value.substr(2);
    // A bare "i;" only turns IndexShow on: the grid's list keeps its content and no sort runs.
    if (indexes.empty() || !FOwner) return;
    // The list has to be filled before QSortIndexed, which takes no arguments.
    FOwner->SortIndexList()->LoadFromString(indexes);
    FOwner->QSortIndexed();
    return;
  }
  FIndexShow = false;
  // For "d3" no u is found, so the direction is descending, and the rest "3" becomes the column.
  FDirection = Value.find(u'u') != String::npos ? sdAscending : sdDescending;
  int32_t column = 0;
  // Parsed into a local, so a failed conversion cannot disturb FColumn.
  if (!TryStrToInt(Value.substr(1), column)) return;
  FColumn = column;
  // QSort takes no arguments, so column and direction must both be stored by now.
  if (FOwner) FOwner->QSort();
}

void TSortSettings::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TSortSettings*>(Source);
  if (!source) return;
  FAutoSortForGrouping = source->FAutoSortForGrouping;
  FAutoColumnMerge = source->FAutoColumnMerge;
  // Column and direction are taken over without sorting, and the grid's sort index list is not
  // touched; a caller that wants the rows in the new order has to start the sort itself.
  FColumn = source->FColumn;
  FShow = source->FShow;
  FIndexShow = source->FIndexShow;
  FIndexColor = source->FIndexColor;
  FFull = source->FFull;
  FSingleColumn = source->FSingleColumn;
  FIgnoreBlanks = source->FIgnoreBlanks;
  FBlankPos = source->FBlankPos;
  FAutoFormat = source->FAutoFormat;
  FDirection = source->FDirection;
  // The pictures are copied into this object's own bitmaps, so later changes to the source's
  // glyphs do not show here.
  FUpGlyph->Assign(source->FUpGlyph.get());
  FDownGlyph->Assign(source->FDownGlyph.get());
  FIndexUpGlyph->Assign(source->FIndexUpGlyph.get());
  FIndexDownGlyph->Assign(source->FIndexDownGlyph.get());
  FIndexSortKey = source->FIndexSortKey;
  FInitSortDirection = source->FInitSortDirection;
  FFixedCols = source->FFixedCols;
  FNormalCellsOnly = source->FNormalCellsOnly;
  FRow = source->FRow;
  FUndoSort = source->FUndoSort;
  FHeaderColor = source->FHeaderColor;
  FHeaderColorTo = source->FHeaderColorTo;
  FHeaderMirrorColor = source->FHeaderMirrorColor;
  FHeaderMirrorColorTo = source->FHeaderMirrorColorTo;
}

const TPropertyTable& TSortSettings::PublishedProperties() const {
  using P = TPropertyOf<TSortSettings>;
  using S = TSortSettings;
  // Shared by all instances, with defaults equal to the field initialisers. Show, Row and the
  // header colours come in through setters that may repaint or check, while Column is merely
  // stored, so setting it through the table starts no sort.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Boolean(u"Show", &S::Show, &S::SetShow, {.Default = false}),
       P::Boolean(u"IndexShow", &S::IndexShow, &S::SetIndexShow, {.Default = false}),
       P::Boolean(u"Full", &S::Full, &S::SetFull, {.Default = true}),
       P::Boolean(u"SingleColumn", &S::SingleColumn, &S::SetSingleColumn, {.Default = false}),
       P::Boolean(u"IgnoreBlanks", &S::IgnoreBlanks, &S::SetIgnoreBlanks, {.Default = false}),
       P::Enumeration(u"BlankPos", &S::BlankPos, &S::SetBlankPos, kBlankPositionNames, {.Default = blFirst}),
       P::Boolean(u"AutoFormat", &S::AutoFormat, &S::SetAutoFormat, {.Default = true}),
       P::Enumeration(u"Direction", &S::Direction, &S::SetDirection, kSortDirectionNames, {.Default = sdAscending}),
       P::Object(u"UpGlyph", &S::UpGlyph, &S::SetUpGlyph),
       P::Object(u"DownGlyph", &S::DownGlyph, &S::SetDownGlyph),
       P::Object(u"IndexUpGlyph", &S::IndexUpGlyph, &S::SetIndexUpGlyph),
       P::Object(u"IndexDownGlyph", &S::IndexDownGlyph, &S::SetIndexDownGlyph),
       P::Boolean(u"NormalCellsOnly", &S::NormalCellsOnly, &S::SetNormalCellsOnly, {.Default = false}),
       P::Boolean(u"FixedCols", &S::FixedCols, &S::SetFixedCols, {.Default = false}),
       P::Integer(u"Column", &S::Column, &S::SetColumn, {.Default = -1}),
       P::Integer(u"Row", &S::Row, &S::SetRow, {.Default = 0}),
       P::Boolean(u"AutoColumnMerge", &S::AutoColumnMerge, &S::SetAutoColumnMerge, {.Default = false}),
       ColorProperty<S>(u"IndexColor", &S::IndexColor, &S::SetIndexColor, {.Default = clYellow}),
       P::Enumeration(u"InitSortDirection", &S::InitSortDirection, &S::SetInitSortDirection, kSortDirectionNames,
                      {.Default = sdAscending}),
       P::Boolean(u"UndoSort", &S::UndoSort, &S::SetUndoSort, {.Default = false}),
       P::Boolean(u"AutoSortForGrouping", &S::AutoSortForGrouping, &S::SetAutoSortForGrouping, {.Default = true}),
       P::Boolean(u"SortOnVirtualCells", &S::SortOnVirtualCells, &S::SetSortOnVirtualCells, {.Default = true}),
       P::Boolean(u"IgnoreCase", &S::IgnoreCase, &S::SetIgnoreCase, {.Default = false}),
       ColorProperty<S>(u"HeaderColor", &S::HeaderColor, &S::SetHeaderColor, {.Default = clNone}),
       ColorProperty<S>(u"HeaderColorTo", &S::HeaderColorTo, &S::SetHeaderColorTo, {.Default = clNone}),
       ColorProperty<S>(u"HeaderMirrorColor", &S::HeaderMirrorColor, &S::SetHeaderMirrorColor, {.Default = clNone}),
       ColorProperty<S>(u"HeaderMirrorColorTo", &S::HeaderMirrorColorTo, &S::SetHeaderMirrorColorTo,
                        {.Default = clNone}),
       P::Enumeration(u"IndexSortKey", &S::IndexSortKey, &S::SetIndexSortKey, kIndexSortKeyNames,
                      {.Default = ikShift})});
  return table;
}
