// The storage of freed cell records made into new ones: a record made from
// spare storage is in every field the record a new one would be, whatever
// the record that lived there before held; storage is taken in the order it
// was given; a record of a derived class is freed, not kept; storage left at
// the end is freed (the sanitizer build reports any leak).
#include "grid/model/spare_records.h"

#include <gtest/gtest.h>

#include <memory>

#include "grid/model/base_grid.h"
#include "grid/tests/model/record_fields.h"

namespace {

class ObjectRecord : public TObject {};

// Every field a setter reaches away from what a new record holds; the owner
// grid is set by the constructor only.
void ChangeEveryField(TCellProperties& p, TObject& object) {
  p.SetOwnerCol(7);
  p.SetOwnerRow(9);
  p.SetCellObject(0x1234);
  p.SetStoredCheckBox({ctTriStateCheckBox, 2, vtaBottom});
  p.SetBrushStyle(bsClear);
  p.SetBrushColor(0x102030);
  p.SetBrushColorTo(0x405060);
  p.SetFontSize(21);
  p.SetFontColor(0x0000FF);
  p.SetFontStyle(TFontStyles{fsBold, fsStrikeOut});
  p.SetFontName(String(40, u'f'));  // beyond a short string's own room
  p.SetCellSpanX(3);
  p.SetCellSpanY(4);
  p.SetBorderWidth(2);
  p.SetBorderColor(0x00FF00);
  p.SetAlignment(taCenter);
  p.SetVAlignment(vtaCenter);
  p.SetPaintID(17);
  p.SetWordWrap(!p.WordWrap());
  p.SetIsBaseCell(false);
  p.SetCalcType(acSUM);
  p.SetCalcObject(&object);
  p.SetNodeLevel(5);
  p.SetEditor(edNumeric);
  p.SetReadOnly(true);
  p.SetGradientDirection(GradientHorizontal);
}

TEST(SpareRecords, ARecordMadeFromSpareStorageIsANewRecordInEveryField) {
  TBaseGrid grid(nullptr), other(nullptr);
  grid.SetWordWrap(false);
  ObjectRecord object;
  TSpareRecords spares;
  auto* used = new TCellProperties(&other, 1, 2);
  ChangeEveryField(*used, object);
  const TCellProperties fresh(&grid, 4, 6);
  ASSERT_NE(RecordFields(*used, &grid), RecordFields(fresh, &grid));

  spares.Give(used);
  const std::unique_ptr<TCellProperties> made = spares.Make(&grid, 4, 6);
  EXPECT_EQ(static_cast<void*>(made.get()), static_cast<void*>(used)) << "the spare storage was not taken";
  EXPECT_EQ(RecordFields(*made, &grid), RecordFields(fresh, &grid));
  EXPECT_FALSE(made->WordWrap()) << "a new record takes the owner's word wrap";
  EXPECT_EQ(made->GraphicObject(), nullptr);
}

TEST(SpareRecords, StorageIsTakenInTheOrderGivenThenRecordsAreAllocated) {
  TBaseGrid grid(nullptr);
  TSpareRecords spares;
  auto* first = new TCellProperties(&grid, 0, 0);
  auto* second = new TCellProperties(&grid, 1, 0);
  spares.Give(first);
  spares.Give(second);
  const std::unique_ptr<TCellProperties> a = spares.Make(&grid, 2, 2);
  const std::unique_ptr<TCellProperties> b = spares.Make(&grid, 3, 3);
  const std::unique_ptr<TCellProperties> c = spares.Make(&grid, 4, 4);
  EXPECT_EQ(static_cast<void*>(a.get()), static_cast<void*>(first));
  EXPECT_EQ(static_cast<void*>(b.get()), static_cast<void*>(second));
  EXPECT_NE(c.get(), nullptr);
  EXPECT_EQ(RecordFields(*c, &grid), RecordFields(TCellProperties(&grid, 4, 4), &grid));
}

class DerivedRecord : public TCellProperties {
 public:
  using TCellProperties::TCellProperties;
  String Extra = String(64, u'x');
};

TEST(SpareRecords, RecordsOfADerivedClassAreFreedAndStorageLeftIsFreedAtTheEnd) {
  TBaseGrid grid(nullptr);
  auto* plain = new TCellProperties(&grid, 0, 0);
  {
    TSpareRecords spares;
    spares.Give(new DerivedRecord(&grid, 0, 0));
    spares.Give(plain);
    const std::unique_ptr<TCellProperties> made = spares.Make(&grid, 1, 1);
    EXPECT_EQ(static_cast<void*>(made.get()), static_cast<void*>(plain)) << "only the plain record's storage is kept";
    spares.Give(new TCellProperties(&grid, 2, 2));  // left at the end
  }
}

}  // namespace
