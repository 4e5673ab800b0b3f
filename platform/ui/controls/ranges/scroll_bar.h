#pragma once
// `TScrollBar`: a scroll bar as a control of its own (the window is one bar,
// SB_CTL). Arrows, page areas and the thumb scroll it with the mouse; the
// arrow keys, Page Up/Down, Home and End with the keyboard. Every scroll
// fires OnScroll (which may change the position) and then moves Position,
// which fires OnChange. WM_HSCROLL/WM_VSCROLL forwarded to it by another
// window act as its own scrolling.
#include <functional>

#include "platform/ui/components/custom_control.h"

enum TScrollBarKind { sbHorizontal, sbVertical };
enum TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll };
using TScrollEvent = std::function<void(TObject* Sender, TScrollCode ScrollCode, int32_t& ScrollPos)>;

class TScrollBar : public TCustomControl {
 public:
  explicit TScrollBar(TComponent* AOwner);

  TScrollBarKind Kind() const { return FKind; }
  void SetKind(TScrollBarKind value);
  int32_t Min() const { return FMin; }
  void SetMin(int32_t value) { SetParams(FPosition, value, FMax); }
  int32_t Max() const { return FMax; }
  void SetMax(int32_t value) { SetParams(FPosition, FMin, value); }
  int32_t Position() const { return FPosition; }
  void SetPosition(int32_t value) { SetParams(value, FMin, FMax); }
  // The thumb's share of the range; 0 gives a thumb of fixed size.
  int32_t PageSize() const { return FPageSize; }
  void SetPageSize(int32_t value);
  int32_t SmallChange() const { return FSmallChange; }
  void SetSmallChange(int32_t value) { FSmallChange = value; }
  int32_t LargeChange() const { return FLargeChange; }
  void SetLargeChange(int32_t value) { FLargeChange = value; }
  // Position is kept within Min .. Max - PageSize + 1.
  void SetParams(int32_t APosition, int32_t AMin, int32_t AMax);
  void Dispatch(TMessage& Message) override;
  const TPropertyTable& PublishedProperties() const override;

  TNotifyEvent OnChange;
  TScrollEvent OnScroll;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void Paint() override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  virtual void Change();
  virtual void Scroll(TScrollCode ScrollCode, int32_t& ScrollPos);

 private:
  void UpdateBar();
  // Acts on a WM_HSCROLL/WM_VSCROLL code.
  void DoScroll(WORD code);

  TScrollBarKind FKind = sbHorizontal;
  int32_t FMin = 0, FMax = 100, FPosition = 0, FPageSize = 0;
  int32_t FSmallChange = 1, FLargeChange = 1;
};
