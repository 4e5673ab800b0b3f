#pragma once
// `TScrollControl`: a thin scroll indicator inside the grid (the ssMetro
// scroll type). Its thumb shows which share of the scrollable columns (rows)
// is in view; a click before or after the thumb pages, dragging the thumb
// scrolls. It paints over its parent's picture and works only while its
// parent is a `TRevUvarorEvur`.
#include "platform/ui/components/custom_control.h"

class TRevUvarorEvur;

enum TScrollDirection : uint8_t { sdVertical, sdHorizontal };

class TScrollControl : public TCustomControl {
 public:
  explicit TScrollControl(TComponent* AOwner);

  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  // The thickness of the thumb.
  int32_t ScrollWidth() const { return FScrollWidth; }
  void SetScrollWidth(int32_t value) { FScrollWidth = value; }
  TScrollDirection Direction() const { return FDirection; }
  void SetDirection(TScrollDirection value) { FDirection = value; }

  // Whether the grid has more scrollable columns (rows) than it shows: only
  // then is there a thumb.
  bool ThumbShown();
  // The thumb's start and length along the control: proportional to the
  // first visible and the visible columns (rows) on the track between the
  // fixed ones, at least 20 pixels, never past the control's end.
  int32_t ThumbPosition();
  int32_t ThumbSize();

 protected:
  void PaintWindow(HDC DC) override;
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;

 private:
  TRevUvarorEvur* Grid() const;
  bool Vertical() const { return FDirection == sdVertical; }
  // The control's length along its direction.
  int32_t Length() const { return Vertical() ? Height() : Width(); }
  // The grid's first visible scrollable column (row) and the scrolling bounds.
  int32_t First() const;
  void SetFirst(int32_t value);
  int32_t FixedCount() const;
  int32_t Count() const;
  int32_t VisibleCount() const;
  // Start and length of the track between the fixed columns (rows).
  int32_t TrackStart() const;
  int32_t TrackLength() const;

  TColor FColor = TColor(0xC0C0C0);
  int32_t FScrollWidth = 4;
  bool FDragging = false;
  TPoint FDragStart;
  int32_t FDragFirst = 0;
  TScrollDirection FDirection = sdVertical;
};
