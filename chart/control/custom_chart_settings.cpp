// The chart's palette index, its back colour and the copy of another chart's
// settings.
#include "chart/control/custom_chart.h"
#include "chart/gallery/color_palettes.h"
#include "platform/graphics/color_names.h"
#include "platform/rtl/streaming/filer.h"
#include "platform/rtl/streaming/reader.h"
#include "platform/rtl/streaming/writer.h"

// Only a source that is itself a TCustomChart supplies the palette, titles, legend and walls. The
// inherited Assign runs for every source, so other kinds are left to it.
void TCustomChart::Assign(TPersistent* Source) {
  if (auto* source = dynamic_cast<TCustomChart*>(Source)) {
    SetColorPaletteIndex(source->FColorPaletteIndex);
    FFoot->Assign(source->FFoot.get());
    FLegend->Assign(source->FLegend.get());
    FSubFoot->Assign(source->FSubFoot.get());
    FSubTitle->Assign(source->FSubTitle.get());
    FTitle->Assign(source->FTitle.get());
    FWalls->Assign(source->FWalls.get());
  }
  TCustomAxisPanel::Assign(Source);
}

// BackColor has a reader but no writer: a stream that holds it still sets the back wall, yet it is
// never written out again.
void TCustomChart::DefineProperties(TFiler& Filer) {
  TCustomAxisPanel::DefineProperties(Filer);
  Filer.DefineProperty(
      u"BackColor", [this](TReader& reader) { SetBackColor(ReadColorValue(reader)); }, nullptr, false);
  const auto* ancestor = dynamic_cast<const TCustomChart*>(Filer.Ancestor());
  // With an ancestor, any difference is written, so 0 against an inherited 3 is kept. Without one,
  // only an index above 0 is written.
  const bool stored = ancestor ? ancestor->FColorPaletteIndex != FColorPaletteIndex : FColorPaletteIndex > 0;
  Filer.DefineProperty(
      u"ColorPaletteIndex", [this](TReader& reader) { SetColorPaletteIndex(reader.ReadInteger()); },
      [this](TWriter& writer) { writer.WriteInteger(FColorPaletteIndex); }, stored);
}

void TCustomChart::SetColorPaletteIndex(int32_t Value) {
  if (Value != FColorPaletteIndex) TColorPalettes::ApplyPalette(this, Value);
}

TColor TCustomChart::BackColor() const { return BackWall()->Transparent() ? Color() : BackWall()->Color(); }

// The brush turns solid only for a chart that has a parent and is not loading, so streaming a
// colour does not force the style.
void TCustomChart::SetBackColor(TColor Value) {
  BackWall()->SetColor(Value);
  if (Parent() && !ComponentState().Contains(csLoading)) BackWall()->Brush()->SetStyle(bsSolid);
}

// The back wall's colour counts as taken even while that wall is transparent.
bool TCustomChart::IsFreeSeriesColor(TColor AColor, bool CheckBackground, const TCustomChartSeries* Series) const {
  return TCustomAxisPanel::IsFreeSeriesColor(AColor, CheckBackground, Series) &&
         (!CheckBackground || AColor != BackWall()->Color());
}
