#pragma once
// `TFilterDropDown`: the column filter drop-down list: its size, colour and
// font, and the filter button pictures of a column without and with an
// active filter.
#include <cstdint>
#include <memory>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/font.h"
#include "platform/rtl/persistent.h"

class TFilterDropDown : public TPersistent {
 public:
  // A change of either bitmap fires OnChange; the font has no such hook.
  TFilterDropDown();
  ~TFilterDropDown() override;

  // From another TFilterDropDown: Color, ColumnWidth, Font, Height, Width,
  // Glyph and GlyphActive; AutoSize stays. Other sources are ignored.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool value) { FAutoSize = value; }
  int32_t Height() const { return FHeight; }
  void SetHeight(int32_t value) { FHeight = value; }
  int32_t Width() const { return FWidth; }
  void SetWidth(int32_t value) { FWidth = value; }
  TColor Color() const { return FColor; }
  void SetColor(TColor value) { FColor = value; }
  // These copy the given object into the owned one.
  TFont* Font() const { return FFont.get(); }
  void SetFont(TFont* value) { FFont->Assign(value); }
  TBitmap* Glyph() const { return FGlyph.get(); }
  void SetGlyph(TBitmap* value) { FGlyph->Assign(value); }
  TBitmap* GlyphActive() const { return FGlyphActive.get(); }
  void SetGlyphActive(TBitmap* value) { FGlyphActive->Assign(value); }
  bool ColumnWidth() const { return FColumnWidth; }
  void SetColumnWidth(bool value) { FColumnWidth = value; }

  TNotifyEvent OnChange;

 private:
  void GlyphChanged(TObject* Sender);

  bool FAutoSize = false;
  int32_t FHeight = 150;
  int32_t FWidth = 150;
  TColor FColor = clWindow;
  std::unique_ptr<TFont> FFont;
  std::unique_ptr<TBitmap> FGlyph;
  std::unique_ptr<TBitmap> FGlyphActive;
  bool FColumnWidth = false;
};
