#pragma once
// `TTrackBarButtons`: the min and max step buttons at both ends of the track:
// face colours per state (normal, hot, down; the normal mirror colours are
// plain fields), gradients, shape, extent along
// the track (Size), gap to the track (Spacing), the step they make and how
// holding them repeats it.
#include <memory>

#include "controls/trackbar/track_bar_face_states.h"
#include "controls/trackbar/track_bar_types.h"
#include "platform/graphics/colors.h"
#include "rendering/pictures/gdip_picture.h"

class TTrackBarButtons : public TTrackBarFaceStates {
 public:
  // TrackBar (may be nil) is the bar the buttons belong to.
  explicit TTrackBarButtons(TCustomTrackBar* TrackBar);
  ~TTrackBarButtons() override;
  const TPropertyTable& PublishedProperties() const override;

  bool Visible() const { return FVisible; }
  void SetVisible(bool value) { Store(FVisible, value); }
  trackbar::TGDIPGradient Gradient() const { return FGradient; }
  void SetGradient(trackbar::TGDIPGradient value) { Store(FGradient, value); }
  trackbar::TGDIPGradient GradientMirror() const { return FGradientMirror; }
  void SetGradientMirror(trackbar::TGDIPGradient value) { Store(FGradientMirror, value); }
  trackbar::TTrackButtonShape Shape() const { return FShape; }
  void SetShape(trackbar::TTrackButtonShape value) { Store(FShape, value); }
  // Pictures drawn instead of the faces, per button and state. MinPicture
  // (else MaxPicture) gives the buttons their size.
  TGDIPPicture* MinPicture() const { return FMinPicture.get(); }
  void SetMinPicture(TGDIPPicture* value) { FMinPicture->Assign(value); }
  TGDIPPicture* MinPictureHot() const { return FMinPictureHot.get(); }
  void SetMinPictureHot(TGDIPPicture* value) { FMinPictureHot->Assign(value); }
  TGDIPPicture* MinPictureDown() const { return FMinPictureDown.get(); }
  void SetMinPictureDown(TGDIPPicture* value) { FMinPictureDown->Assign(value); }
  TGDIPPicture* MaxPicture() const { return FMaxPicture.get(); }
  void SetMaxPicture(TGDIPPicture* value) { FMaxPicture->Assign(value); }
  TGDIPPicture* MaxPictureHot() const { return FMaxPictureHot.get(); }
  void SetMaxPictureHot(TGDIPPicture* value) { FMaxPictureHot->Assign(value); }
  TGDIPPicture* MaxPictureDown() const { return FMaxPictureDown.get(); }
  void SetMaxPictureDown(TGDIPPicture* value) { FMaxPictureDown->Assign(value); }
  // Extent of a button along the track; fixed by the pictures while MinPicture
  // or MaxPicture holds one.
  int32_t Size() const { return FSize; }
  void SetSize(int32_t value);
  // Gap between a button and the track.
  int32_t Spacing() const { return FSpacing; }
  void SetSpacing(int32_t value) { Store(FSpacing, value); }
  // The step, the repeat switch and the pauses are plain fields.
  int32_t Step() const { return FStep; }
  void SetStep(int32_t value) { FStep = value; }
  bool RepeatClick() const { return FRepeatClick; }
  void SetRepeatClick(bool value) { FRepeatClick = value; }
  // Milliseconds from the press to the first repeated step.
  int32_t InitRepeatPause() const { return FInitRepeatPause; }
  void SetInitRepeatPause(int32_t value) { FInitRepeatPause = value; }
  // Milliseconds between the following steps.
  int32_t RepeatPause() const { return FRepeatPause; }
  void SetRepeatPause(int32_t value) { FRepeatPause = value; }
  bool RotateText() const { return FRotateText; }
  void SetRotateText(bool value) { Store(FRotateText, value); }

  // After MinPicture or MaxPicture changed (the other pictures announce
  // nothing): buttons of a track bar take their size from MinPicture, else
  // from MaxPicture (its width when horizontal, its height when upright); then
  // the change is announced.
  void PictureChanged(TObject* Sender);
  // Buttons of a track bar with a MinPicture or MaxPicture take their size
  // from it for the bar's present orientation.
  void TakeSizeFromPicture();

  // From other buttons: every colour (the non-mirror ones through their
  // setters), the six pictures, Visible, Size, Shape, RepeatClick, RepeatPause, RotateText,
  // InitRepeatPause, Spacing and Step. Other sources go to the inherited Assign.
  void Assign(TPersistent* source) override;

 private:
  TCustomTrackBar* FDazTrackBar;
  std::unique_ptr<TGDIPPicture> FMinPicture, FMinPictureHot, FMinPictureDown;
  std::unique_ptr<TGDIPPicture> FMaxPicture, FMaxPictureHot, FMaxPictureDown;
  bool FVisible = false;
  trackbar::TGDIPGradient FGradient = trackbar::ggVertical;
  trackbar::TGDIPGradient FGradientMirror = trackbar::ggVertical;
  trackbar::TTrackButtonShape FShape = trackbar::bsRound;
  int32_t FSize = 20;
  int32_t FSpacing = 2;
  int32_t FStep = 1;
  bool FRepeatClick = true;
  int32_t FInitRepeatPause = 400;
  int32_t FRepeatPause = 100;
  bool FRotateText = true;
};
