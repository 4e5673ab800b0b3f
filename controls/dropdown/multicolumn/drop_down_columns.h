#pragma once
// The columns and items of the multi-column drop-down's list: a column says
// how its cells look, an item holds one string per column and an image.
// These classes belong to the multi-column drop-down only; other columned
// drop-downs have their own.
#include <memory>

#include "platform/graphics/font.h"
#include "platform/rtl/collection.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/controls/alignment.h"

namespace multicolumn {

// ctImage draws the item's image in front of the cell text.
enum TColumnType { ctText, ctImage };

class TDropDownColumn : public TCollectionItem {
 public:
  explicit TDropDownColumn(TCollection* collection);
  const TPropertyTable& PublishedProperties() const override;
  // Copies all settings of another column; anything else is ignored.
  void Assign(TPersistent* Source) override;

  const String& Header() const { return FHeader; }
  void SetHeader(const String& value) { FHeader = value; }
  int32_t Width() const { return FWidth; }
  void SetWidth(int32_t value) { FWidth = value; }
  // The width follows the widest cell text before each drop-down.
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool value) { FAutoSize = value; }
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value) { FAlignment = value; }
  TColor Color() const { return FColor; }
  void SetColor(TColor value) { FColor = value; }
  TColumnType ColumnType() const { return FColumnType; }
  void SetColumnType(TColumnType value) { FColumnType = value; }
  TFont* Font() const { return FFont.get(); }
  void SetFont(TFont* value) { FFont->Assign(value); }
  bool Wordwrap() const { return FWordwrap; }
  void SetWordwrap(bool value) { FWordwrap = value; }
  bool Ellipsis() const { return FEllipsis; }
  void SetEllipsis(bool value) { FEllipsis = value; }

 private:
  String FHeader;
  int32_t FWidth = 80;
  bool FAutoSize = false;
  TAlignment FAlignment = taLeftJustify;
  TColor FColor = clWhite;
  TColumnType FColumnType = ctText;
  std::unique_ptr<TFont> FFont;
  bool FWordwrap = false;
  bool FEllipsis = false;
};

// A collection whose OnChange hears of every change its items report.
class TNotifyingCollection : public TOwnedCollection {
 public:
  using TOwnedCollection::TOwnedCollection;
  TNotifyEvent OnChange;

 protected:
  void Update(TCollectionItem* item) override;
};

class TDropDownColumns : public TCollectionOf<TDropDownColumn, TNotifyingCollection> {
 public:
  explicit TDropDownColumns(TPersistent* owner) : TCollectionOf(owner, &CreateCollectionItem<TDropDownColumn>) {}
};

class TDropDownItem : public TCollectionItem {
 public:
  explicit TDropDownItem(TCollection* collection);
  const TPropertyTable& PublishedProperties() const override;
  // Copies ImageIndex and Text of another item.
  void Assign(TPersistent* Source) override;

  int32_t ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int32_t value) { FImageIndex = value; }
  // One string per column.
  TStringList* Text() const { return FText.get(); }
  void SetText(TStrings* value) { FText->Assign(value); }
  // Whether the item has a string for the column.
  bool HasColumn(int32_t column) const { return column >= 0 && column < FText->Count(); }
  // The string of a column; empty for a column the item has no string for.
  String ColumnText(int32_t column) const { return HasColumn(column) ? FText->Strings(column) : String(); }

 private:
  int32_t FImageIndex = -1;
  std::unique_ptr<TStringList> FText;
};

class TDropDownItems : public TCollectionOf<TDropDownItem, TNotifyingCollection> {
 public:
  explicit TDropDownItems(TPersistent* owner) : TCollectionOf(owner, &CreateCollectionItem<TDropDownItem>) {}
  // The first item whose string at Column equals Value exactly (case
  // matters); items without that column are skipped; -1 when none.
  int32_t IndexInColumn(int32_t Column, const String& Value) const;
};

}  // namespace multicolumn
