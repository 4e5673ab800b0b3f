/*
 * Builds the slider's parts, stores its settings and turns each new value into a repaint and a
 * notification. Simple setters compare, store and invalidate, while the range setters and button
 * steps change the value only through SetPosition. SetPosition takes the thumb's rectangle on both
 * sides of the write and passes the pair to InvalidateThumbMove, or in rating mode repaints cells
 * instead. Edits inside the parts come back through the OnChange handlers wired in the
 * constructor, so the parts must be created before that wiring.
 */
#include "controls/trackbar/custom_track_bar.h"

#include <algorithm>

#include "controls/trackbar/track_hint_window.h"
#include "controls/trackbar/track_label_format.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/rtl/number_format.h"
#include "platform/ui/components/timer_component.h"
#include "platform/ui/windowing/painting.h"

namespace {
constexpr uint32_t kVersionNumber = 0x01060303;
}  // namespace

TCustomTrackBar::TCustomTrackBar(TComponent* AOwner) : TCustomControl(AOwner) {
  FBackGround = std::make_unique<TGDIPPicture>();
  FBackGroundDisabled = std::make_unique<TGDIPPicture>();
  FThumb = std::make_unique<TTrackBarThumb>(this);
  FSlider.reset(CreateSlider());
  FTickMark = std::make_unique<TTrackBarTick>();
  FRateActive = std::make_unique<TGDIPPicture>();
  FRateInActive = std::make_unique<TGDIPPicture>();
  FButtons = std::make_unique<TTrackBarButtons>(this);
  FTrackLabel = std::make_unique<TTrackBarLabel>();
  FTrackHintWnd = new TTrackHintWindow(this);
  for (TGDIPPicture* picture : {FBackGround.get(), FBackGroundDisabled.get(), FRateActive.get(), FRateInActive.get()})
    picture->OnChange = [this](TObject* sender) { SettingsChanged(sender); };
  FThumb->OnChange = [this](TObject* sender) { SettingsChanged(sender); };
  FSlider->OnChange = [this](TObject* sender) { SettingsChanged(sender); };
  // Ticks get their own handler because a changed tick font also changes FTextHeight.
  FTickMark->OnChange = [this](TObject* sender) { TickMarkChanged(sender); };
  FButtons->OnChange = [this](TObject* sender) { SettingsChanged(sender); };
  FTrackLabel->OnChange = [this](TObject* sender) { SettingsChanged(sender); };

  FControlStyle.Exclude(csDoubleClicks);
  SetBounds(0, 0, 150, 26);
  SetTabStop(true);
  SetBorderWidth(0);
  SetDoubleBuffered(true);
  SetColor(clNone);
  FTrackHint = ShowHint();
}

TCustomTrackBar::~TCustomTrackBar() = default;

TTrackBarSlider* TCustomTrackBar::CreateSlider() { return new TTrackBarSlider(this); }

void TCustomTrackBar::SettingsChanged(TObject*) { Invalidate(); }

void TCustomTrackBar::TickMarkChanged(TObject*) {
  UpdateTickTextHeight();
  Invalidate();
}

void TCustomTrackBar::UpdateTickTextHeight() {
  // "gh" has both an ascender and a descender, so it spans the full height of a line. With
  // FTickTextOffset 2 on each side, a 13 pixel text gives 17.
  FTextHeight = TextSizeIn(FTickMark->Font(), u"gh").cy + 2 * FTickTextOffset;
  Invalidate();
}

TSize TCustomTrackBar::TextSizeIn(TFont* font, const String& text) {
  // A bar that is on no window yet measures on a bitmap: the fonts are the same.
  TBitmap scratch(1, 1);
  TCanvas* canvas = Parent() || HandleAllocated() ? Canvas() : scratch.Canvas();
  TFont saved;
  // The canvas is shared with painting, so its font is copied here and put back after measuring.
  saved.Assign(canvas->Font());
  canvas->SetFont(font);
  const TSize size = canvas->TextExtent(text);
  canvas->SetFont(&saved);
  return size;
}

void TCustomTrackBar::SetMin(int32_t value) {
  if (FMin == value) return;
  // Stored before the position is moved, because SetPosition clamps against FMin. Raising Min from
  // 0 to 5 at Position 3 moves Position to 5.
  FMin = value;
  if (FPosition < FMin) SetPosition(FMin);
  Invalidate();
}

void TCustomTrackBar::SetMax(int32_t value) {
  if (FMax == value) return;
  FMax = value;
  if (FMax < FPosition) SetPosition(FMax);
  Invalidate();
}

void TCustomTrackBar::SetOrientation(trackbar::TTrackBarOrientation value) {
  if (FOrientation == value) return;
  FOrientation = value;
  // Sizes taken from pictures run along or across the track: they turn with it.
  FThumb->TakeSizeFromPicture();
  FSlider->TakeSizeFromPicture();
  FButtons->TakeSizeFromPicture();
  // Bounds being loaded already suit the stored orientation, so swapping them would turn the bar
  // twice. Otherwise 150 by 26 becomes 26 by 150.
  if (!ComponentState().Contains(csLoading) && !ComponentState().Contains(csUpdating))
    SetBounds(Left(), Top(), Height(), Width());
  if (HandleAllocated()) RecreateWnd();
}

void TCustomTrackBar::SetDirection(trackbar::TGradientDirection value) {
  if (FDirection == value) return;
  FDirection = value;
  Invalidate();
}

void TCustomTrackBar::SetColorTo(TColor value) {
  if (FColorTo == value) return;
  FColorTo = value;
  Invalidate();
}

void TCustomTrackBar::SetBorderColor(TColor value) {
  if (FBorderColor == value) return;
  FBorderColor = value;
  Invalidate();
}

void TCustomTrackBar::SetBackGroundStretched(bool value) {
  if (FBackGroundStretched == value) return;
  FBackGroundStretched = value;
  Invalidate();
}

void TCustomTrackBar::SetTransparent(bool value) {
  if (FTransparent == value) return;
  FTransparent = value;
  Invalidate();
}

void TCustomTrackBar::SetTickImages(TCustomImageList* value) {
  if (FTickImages == value) return;
  if (FTickImages) FTickImages->RemoveFreeNotification(this);
  FTickImages = value;
  // Asks to be told when the list is freed, so that Notification can drop the pointer.
  if (FTickImages) FTickImages->FreeNotification(this);
  Invalidate();
}

String TCustomTrackBar::Version() const {
  String text;
  // Takes one byte per part from the top down: shifts 24, 16, 8 and 0 yield 1, 6, 3 and 3.
  for (int shift = 24; shift >= 0; shift -= 8) {
    if (!text.empty()) text += u'.';
    text += IntToStr((kVersionNumber >> shift) & 0xFF);
  }
  return text;
}

void TCustomTrackBar::SetPosition(int32_t Value) {
  if (Value == FPosition) return;
  if (Value < FMin)
    Value = FMin;
  else if (Value > FMax)
    Value = FMax;
  // The old rectangle has to be read before FPosition changes, since it follows from the current
  // position.
  TRect oldThumb, newThumb;
  GetThumbRect(false, oldThumb);
  // The label band is fitted to its text: the old value's text may reach
  // further than the new one's, so its band is repainted as well.
  if (!IsRatingMode() && !ComponentState().Contains(csDesigning)) InvalidateTrackLabel();
  const int32_t oldPosition = FPosition;
  FPosition = Value;
  GetThumbRect(false, newThumb);
  // In the designer the whole bar is repainted and OnChange is not called.
  if (ComponentState().Contains(csDesigning)) {
    Invalidate();
    return;
  }
  if (IsRatingMode())
    InvalidateRatingCells(oldPosition, FPosition);
  else
    InvalidateThumbMove(oldThumb, newThumb);
  // Comes last, so a handler already sees the new Position.
  NotifyChange();
}

void TCustomTrackBar::InvalidateRatingCells(int32_t from, int32_t to) {
  if (!HandleAllocated()) return;
  const TSize cell = GetRatingCellSize();
  const int64_t last = std::max(from, to);
  // Min itself has no cell, so the walk starts no lower than Min + 1. With Min 0, a move from 0 to
  // 3 covers 1 to 3, and one from 5 to 2 covers 2 to 5. The 64-bit counter can step past
  // INT32_MAX, which lets the loop end there.
  for (int64_t v = std::max<int64_t>(std::min(from, to), int64_t{FMin} + 1); v <= last; ++v) {
    const TRect r = RatingCellRect(static_cast<int32_t>(v), cell);
    // Cells are placed in value order, so the first one without room ends the walk, which also
    // keeps a huge range short.
    if (r == trackbar::kNoneRect) break;
    InvalidateRect(Handle(), &r, TRUE);
  }
}

TSize TCustomTrackBar::GetRatingCellSize() const {
  return {std::max(FRateActive->Width(), FRateInActive->Width()),
          std::max(FRateActive->Height(), FRateInActive->Height())};
}

void TCustomTrackBar::InvalidateThumbMove(TRect oldThumb, TRect newThumb) {
  if (!HandleAllocated()) return;
  InflateRect(oldThumb, 1, 1);
  InflateRect(newThumb, 1, 1);
  // A region joins the separate areas without the gap between them, which one bounding rectangle
  // would repaint too.
  HRGN region = CreateRectRgnIndirect(&oldThumb);
  auto add = [region](const TRect& r) {
    HRGN part = CreateRectRgnIndirect(&r);
    CombineRgn(region, region, part, RGN_OR);
    // CombineRgn has copied the shape into region, so the part can be deleted.
    DeleteObject(part);
  };
  add(newThumb);
  // The groove is repainted when the look now shown has a completed part: a
  // disabled bar may have one of its own.
  if (FSlider->HasCompletedPart(Enabled())) add(GetSliderRect());
  // Tick images shown only at the thumb come and go with it, so a strip across the whole track is
  // added at both places. A horizontal thumb spanning 39 to 51 repaints those columns over the
  // track's height.
  if (FTickMark->ShowImageAtThumbOnly()) {
    TRect track = GetTrackRect();
    for (const TRect& thumb : {newThumb, oldThumb}) {
      add(Vertical() ? TRect{track.Left, thumb.Top, track.Right, thumb.Bottom}
                     : TRect{thumb.Left, track.Top, thumb.Right, track.Bottom});
    }
  }
  InvalidateRgn(Handle(), region, TRUE);
  // InvalidateRgn does not take ownership of the region, so it is freed here.
  DeleteObject(region);
  InvalidateTrackLabel();
}

int32_t TCustomTrackBar::Offset(int64_t delta) const {
  // The sum is formed in 64 bits and clamped before narrowing: 2147483647 plus 1 stays 2147483647
  // instead of wrapping to a negative value.
  return static_cast<int32_t>(std::clamp<int64_t>(FPosition + delta, INT32_MIN, INT32_MAX));
}

void TCustomTrackBar::NotifyChange() {
  if (OnChange) OnChange(this);
}

void TCustomTrackBar::Loaded() {
  TCustomControl::Loaded();
  UpdateTickTextHeight();
  FButtons->PictureChanged(nullptr);
  FThumb->PictureChanged(nullptr);
}

void TCustomTrackBar::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  if (ComponentState().Contains(csDestroying)) return;
  // Without this the next paint would use a freed list.
  if (Operation == opRemove && AComponent == FTickImages) {
    FTickImages = nullptr;
    Invalidate();
  }
}

void TCustomTrackBar::GetTrackLabelText(String& Text) {
  Text = FormatTrackLabel(FTrackLabel->Format(), FPosition);
  // The handler runs after formatting, so it starts from the default text.
  if (OnGetTrackLabelText) OnGetTrackLabelText(this, FPosition, Text);
}

void TCustomTrackBar::MinButtonStep() {
  // At Min nothing is sent, because SetPosition would clamp the value and still announce it. A
  // step that overshoots is cut there: Position 3 less Step 5 gives -2, stored as 0 when Min is 0.
  // Widening before the minus sign keeps the negation from overflowing.
  if (FPosition > FMin) SetPosition(Offset(-int64_t{FButtons->Step()}));
}

void TCustomTrackBar::MaxButtonStep() {
  if (FPosition < FMax) SetPosition(Offset(FButtons->Step()));
}
