// The chart's palette index, its back colour and the copy of another chart's
// settings.
#include "chart/control/custom_chart.h"
#include "chart/gallery/color_palettes.h"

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

void TCustomChart::SetColorPaletteIndex(int32_t Value) {
  if (Value != FColorPaletteIndex) TColorPalettes::ApplyPalette(this, Value);
}

TColor TCustomChart::BackColor() const { return BackWall()->Transparent() ? Color() : BackWall()->Color(); }

void TCustomChart::SetBackColor(TColor Value) {
  BackWall()->SetColor(Value);
  if (Parent() && !ComponentState().Contains(csLoading)) BackWall()->Brush()->SetStyle(bsSolid);
}

bool TCustomChart::IsFreeSeriesColor(TColor AColor, bool CheckBackground, const TCustomChartSeries* Series) const {
  return TCustomAxisPanel::IsFreeSeriesColor(AColor, CheckBackground, Series) &&
         (!CheckBackground || AColor != BackWall()->Color());
}
