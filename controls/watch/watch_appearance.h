#pragma once
// `TWatchAppearance`: the look of the analogue clock: dial, border, marks,
// numbers, hands, centre point and AM/PM box. Every setter that stores a
// different value fires OnChange; the fonts and the picture are copied in and
// always fire it (and so does a change of the picture itself). The AM/PM box
// colours are plain stores.
#include <memory>

#include "controls/watch/watch_types.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/font.h"
#include "platform/graphics/picture.h"
#include "platform/rtl/persistent.h"

class TWatchAppearance : public TPersistent {
 public:
  TWatchAppearance();
  ~TWatchAppearance() override;
  const TPropertyTable& PublishedProperties() const override;

  // From another appearance every value (the outer centre ring, the tick
  // marks and the hour mark style last, through their setters); anything
  // else goes to the class library's assignment.
  void Assign(TPersistent* source) override;
  // Every value back to its default, the fonts to their first settings and
  // the picture emptied; fires OnChange for what changed.
  void Reset();

  // The side of the dial square; 0 or less: the shorter client side minus 20.
  int32_t Size() const { return FSize; }
  void SetSize(int32_t value) { Store(FSize, value); }
  TWatchShape Shape() const { return FShape; }
  void SetShape(TWatchShape value) { Store(FShape, value); }
  TColor BackgroundColor() const { return FBackgroundColor; }
  void SetBackgroundColor(TColor value) { Store(FBackgroundColor, value); }
  // clNone: the dial is filled with BackgroundColor alone.
  TColor BackgroundColorTo() const { return FBackgroundColorTo; }
  void SetBackgroundColorTo(TColor value) { Store(FBackgroundColorTo, value); }
  TWatchGradient BackgroundGradient() const { return FBackgroundGradient; }
  void SetBackgroundGradient(TWatchGradient value) { Store(FBackgroundGradient, value); }
  // When it holds a graphic, it is drawn instead of the fill.
  TPicture* Picture() const { return FPicture.get(); }
  void SetPicture(TPicture* value);
  TColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(TColor value) { Store(FBorderColor, value); }
  // Below 1: no border.
  int32_t BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int32_t value) { Store(FBorderWidth, value); }
  TFont* HourFont() const { return FHourFont.get(); }
  void SetHourFont(TFont* value);
  TColor HourColor() const { return FHourColor; }
  void SetHourColor(TColor value) { Store(FHourColor, value); }
  // 0: a length following the dial's radius.
  uint8_t HourMarkLength() const { return FHourMarkLength; }
  void SetHourMarkLength(uint8_t value) { Store(FHourMarkLength, value); }
  uint8_t HourMarkWidth() const { return FHourMarkWidth; }
  void SetHourMarkWidth(uint8_t value) { Store(FHourMarkWidth, value); }
  THourMarkStyle HourMarkStyle() const { return FHourMarkStyle; }
  void SetHourMarkStyle(THourMarkStyle value) { Store(FHourMarkStyle, value); }
  TColor MinuteColor() const { return FMinuteColor; }
  void SetMinuteColor(TColor value) { Store(FMinuteColor, value); }
  uint8_t MinuteMarkLength() const { return FMinuteMarkLength; }
  void SetMinuteMarkLength(uint8_t value) { Store(FMinuteMarkLength, value); }
  uint8_t MinuteMarkWidth() const { return FMinuteMarkWidth; }
  void SetMinuteMarkWidth(uint8_t value) { Store(FMinuteMarkWidth, value); }
  TTickMarks TickMarks() const { return FTickMarks; }
  void SetTickMarks(TTickMarks value) { Store(FTickMarks, value); }
  TPointerStyle PointerStyle() const { return FPointerStyle; }
  void SetPointerStyle(TPointerStyle value) { Store(FPointerStyle, value); }
  TColor HourPointer() const { return FHourPointer; }
  void SetHourPointer(TColor value) { Store(FHourPointer, value); }
  uint8_t HourPointerSize() const { return FHourPointerSize; }
  void SetHourPointerSize(uint8_t value) { Store(FHourPointerSize, value); }
  // clNone: no shadow.
  TColor HourPointerShadow() const { return FHourPointerShadow; }
  void SetHourPointerShadow(TColor value) { Store(FHourPointerShadow, value); }
  TColor MinutePointer() const { return FMinutePointer; }
  void SetMinutePointer(TColor value) { Store(FMinutePointer, value); }
  uint8_t MinutePointerSize() const { return FMinutePointerSize; }
  void SetMinutePointerSize(uint8_t value) { Store(FMinutePointerSize, value); }
  TColor MinutePointerShadow() const { return FMinutePointerShadow; }
  void SetMinutePointerShadow(TColor value) { Store(FMinutePointerShadow, value); }
  TColor SecondPointer() const { return FSecondPointer; }
  void SetSecondPointer(TColor value) { Store(FSecondPointer, value); }
  uint8_t SecondPointerSize() const { return FSecondPointerSize; }
  void SetSecondPointerSize(uint8_t value) { Store(FSecondPointerSize, value); }
  // Diameter of the centre point; 0: none.
  uint8_t CenterPointSize() const { return FCenterPointSize; }
  void SetCenterPointSize(uint8_t value) { Store(FCenterPointSize, value); }
  TColor CenterPointColor() const { return FCenterPointColor; }
  void SetCenterPointColor(TColor value) { Store(FCenterPointColor, value); }
  TColor CenterPointBorderColor() const { return FCenterPointBorderColor; }
  void SetCenterPointBorderColor(TColor value) { Store(FCenterPointBorderColor, value); }
  TColor CenterPointOuterBorderColor() const { return FCenterPointOuterBorderColor; }
  void SetCenterPointOuterBorderColor(TColor value) { Store(FCenterPointOuterBorderColor, value); }
  TFont* AMPMFont() const { return FAMPMFont.get(); }
  void SetAMPMFont(TFont* value);
  // The AM/PM box colours are stored without a change notice.
  TColor AMPMColor() const { return FAMPMColor; }
  void SetAMPMColor(TColor value) { FAMPMColor = value; }
  TColor AMPMBorderColor() const { return FAMPMBorderColor; }
  void SetAMPMBorderColor(TColor value) { FAMPMBorderColor = value; }
  TAMPMFrame AMPMFrame() const { return FAMPMFrame; }
  void SetAMPMFrame(TAMPMFrame value) { Store(FAMPMFrame, value); }

  TNotifyEvent OnChange;

 private:
  template <class T>
  void Store(T& field, T value) {
    if (field == value) return;
    field = value;
    Changed();
  }
  void Changed() {
    if (OnChange) OnChange(this);
  }
  static void ResetFont(TFont& font, int32_t size);

  int32_t FSize = 0;
  TWatchShape FShape = wsCircle;
  TColor FBackgroundColor = TColor(0xFFFFFF);
  TColor FBackgroundColorTo = clNone;
  TWatchGradient FBackgroundGradient = wgVertical;
  std::unique_ptr<TPicture> FPicture;
  TColor FBorderColor = TColor(0x000000);
  int32_t FBorderWidth = 4;
  std::unique_ptr<TFont> FHourFont;
  TColor FHourColor = TColor(0x000000);
  uint8_t FHourMarkLength = 0;
  uint8_t FHourMarkWidth = 1;
  THourMarkStyle FHourMarkStyle = hmsLine;
  TColor FMinuteColor = TColor(0x808080);
  uint8_t FMinuteMarkLength = 0;
  uint8_t FMinuteMarkWidth = 1;
  TTickMarks FTickMarks = tmAll;
  TPointerStyle FPointerStyle = psLine;
  TColor FHourPointer = TColor(0x000000);
  uint8_t FHourPointerSize = 4;
  TColor FHourPointerShadow = clBtnShadow;
  TColor FMinutePointer = TColor(0x000000);
  uint8_t FMinutePointerSize = 3;
  TColor FMinutePointerShadow = clBtnShadow;
  TColor FSecondPointer = TColor(0x0000FF);
  uint8_t FSecondPointerSize = 1;
  uint8_t FCenterPointSize = 4;
  TColor FCenterPointColor = TColor(0x000000);
  TColor FCenterPointBorderColor = clNone;
  TColor FCenterPointOuterBorderColor = clNone;
  std::unique_ptr<TFont> FAMPMFont;
  TColor FAMPMColor = TColor(0xFFFFFF);
  TColor FAMPMBorderColor = TColor(0x000000);
  TAMPMFrame FAMPMFrame = apRect;
};
