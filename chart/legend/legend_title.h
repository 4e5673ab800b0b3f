#pragma once
// The optional title box at the top of a chart legend: bold lines in a
// transparent box, measured and placed by the legend's layout.
#include <cstdint>
#include <memory>

#include "chart/shapes/zad_custom_shape.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/controls/alignment.h"

class TLegendTitle : public TZadShape {
 public:
  explicit TLegendTitle(TCustomZadPanel* AOwner);
  ~TLegendTitle() override;
  // From another legend title the lines and TextAlignment, then the shape's
  // settings.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;
  // Light grey, size 2, visibility kept.
  void SetEmbossDefaults(TZadEmboss* AEmboss) override;
  void SetShadowDefaults(TZadShadow* AShadow) override;

  // The box's width: the widest line and one "W", and when the box shows,
  // the frame on both sides and the shadow's and emboss's widths.
  int32_t TitleWidth();
  // The lines' height, and when the box shows, 2 and the frame on both sides.
  int32_t CalcTitleHeight();
  // Places the box at the top of the legend box R, clear of the shadow and
  // emboss.
  void PlaceTitle(const TRect& R);
  // Draws the lines inside the placed box.
  void PaintTitleText();

  // The first line, or empty; writing replaces the lines by Value (none
  // when it is empty).
  String Caption() const;
  void SetCaption(const String& Value);
  TStrings* Text() const { return FText.get(); }
  void SetText(TStrings* Value);
  TAlignment TextAlignment() const { return FTextAlign; }
  void SetTextAlignment(TAlignment Value);

 private:
  // The title font on the parent's canvas.
  TCanvas3D* PrepareCanvas();
  int32_t FramePenWidth() const;

  std::unique_ptr<TStringList> FText;
  TAlignment FTextAlign = taLeftJustify;
};
