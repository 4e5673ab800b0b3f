/*
 * Holds the look of the filter drop-down and passes changes of its two button pictures on to one
 * OnChange event. The font and both bitmaps are created with the object and keep their identity:
 * Assign copies into them.
 */
#include "grid/options/filter_dropdown.h"

#include "platform/graphics/color_names.h"
#include "platform/rtl/streaming/property_table.h"

TFilterDropDown::TFilterDropDown()
    : FFont(std::make_unique<TFont>()), FGlyph(std::make_unique<TBitmap>()), FGlyphActive(std::make_unique<TBitmap>()) {
  // The handlers capture this, which the bitmaps cannot outlive since the object owns them.
  FGlyph->OnChange = [this](TObject* Sender) { GlyphChanged(Sender); };
  FGlyphActive->OnChange = [this](TObject* Sender) { GlyphChanged(Sender); };
}

TFilterDropDown::~TFilterDropDown() = default;

void TFilterDropDown::GlyphChanged(TObject* /*Sender*/) {
  if (OnChange) OnChange(this);
}

void TFilterDropDown::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TFilterDropDown*>(Source);
  if (!source) return;
  FColor = source->FColor;
  FColumnWidth = source->FColumnWidth;
  FFont->Assign(source->FFont.get());
  FHeight = source->FHeight;
  FWidth = source->FWidth;
  // The pictures come last: a listener called by their change already finds the new colour, sizes
  // and font.
  FGlyph->Assign(source->FGlyph.get());
  FGlyphActive->Assign(source->FGlyphActive.get());
}

const TPropertyTable& TFilterDropDown::PublishedProperties() const {
  using P = TPropertyOf<TFilterDropDown>;
  using F = TFilterDropDown;
  // Built once, on the first call. The defaults repeat the field initialisers in the header, so
  // change both together.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Boolean(u"AutoSize", &F::AutoSize, &F::SetAutoSize, {.Default = false}),
       P::Integer(u"Height", &F::Height, &F::SetHeight, {.Default = 150}),
       P::Integer(u"Width", &F::Width, &F::SetWidth, {.Default = 150}),
       ColorProperty<F>(u"Color", &F::Color, &F::SetColor, {.Default = clWindow}),
       P::Object(u"Font", &F::Font, &F::SetFont), P::Object(u"Glyph", &F::Glyph, &F::SetGlyph),
       P::Object(u"GlyphActive", &F::GlyphActive, &F::SetGlyphActive),
       P::Boolean(u"ColumnWidth", &F::ColumnWidth, &F::SetColumnWidth, {.Default = false})});
  return table;
}
