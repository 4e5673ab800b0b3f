#pragma once
// The text blocks of a chart: Title and SubTitle above the plot, Foot and
// SubFoot below it. Each draws its lines in its own framed box and, unless it
// has a custom position, takes its height from the chart rectangle so that the
// axes and series are laid out in what remains.
#include <cstdint>
#include <memory>

#include "chart/shapes/zad_custom_shape_position.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/controls/alignment.h"

class TChartTitle : public TZadCustomShapePosition {
 public:
  // Transparent by default, blue text; the lines repaint Parent on change.
  explicit TChartTitle(TCustomZadPanel* Parent);
  ~TChartTitle() override;
  // From another title AdjustFrame, Alignment, the lines and VertMargin, then
  // the positioned shape's settings.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  // Visible with a line to show and P inside the box, edges included.
  bool Clicked(TPoint P) const;
  bool Clicked(int32_t X, int32_t Y) const { return Clicked(TPoint{X, Y}); }
  // Draws the block on the parent's canvas and, unless it has a custom
  // position, takes its room from the parent's chart rectangle. Nothing
  // when it is hidden or has no lines.
  void DrawTitle();

  // The first line, or empty; writing replaces the lines by Value (none
  // when it is empty).
  String Caption() const;
  void SetCaption(const String& Value);
  void Clear() { SetCaption(String()); }

  // The box width follows the longest line, else the chart's width.
  bool AdjustFrame() const { return FAdjustFrame; }
  void SetAdjustFrame(bool Value);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);
  TStrings* Text() const { return FText.get(); }
  void SetText(TStrings* Value);
  // The gap in pixels between the block and the chart rectangle.
  int32_t VertMargin() const { return FVertMargin; }
  void SetVertMargin(int32_t Value);
  // Drawn downwards from the top of the chart rectangle (else upwards from
  // its bottom).
  bool OnTop() const { return IOnTop; }
  const TRect& TitleRect() const { return ShapeBounds; }

 protected:
  bool IOnTop = true;

 private:
  template <typename T>
  void Store(T& field, T value);
  // The frame's width: the visible frame pen's (0 for the automatic colour),
  // or the bevel's.
  int32_t FrameWidth();
  // Where line text at offset P from the block's own edge starts.
  int32_t TitleLineY(int32_t P, int32_t LineHeight) const;
  void DrawLines(int32_t FrameWidth, int32_t LineHeight, int32_t CharWidth);
  // The chart rectangle loses the block's height and gap.
  void TakeRoom(int32_t FrameWidth, int32_t LineHeight);

  bool FAdjustFrame = true;
  TAlignment FAlignment = taCenter;
  std::unique_ptr<TStringList> FText;
  int32_t FVertMargin = 5;
};

// A block below the plot: red italic text, drawn upwards from the chart
// rectangle's bottom.
class TChartFootTitle : public TChartTitle {
 public:
  explicit TChartFootTitle(TCustomZadPanel* Parent);
};
