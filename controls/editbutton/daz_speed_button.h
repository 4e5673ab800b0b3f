#pragma once
// `TDazSpeedButton`: the push button inside an edit-with-button. Its face is
// coloured when the hosting `TZezEditButton` has a ButtonColor (which also
// switches the speed button's own flat look on for good), else the
// visual-styles push button when IsWinXP is on and a style is active, else a
// soft edge when Flat is on, else the classic push-button frame. The glyph is
// centred, the caption is drawn black, both one pixel down and right while
// the button is down.
#include "platform/ui/controls/buttons/speed_button.h"

class TDazSpeedButton : public TSpeedButton {
 public:
  explicit TDazSpeedButton(TComponent* AOwner);
  const TPropertyTable& PublishedProperties() const override;

  bool IsWinXP() const { return FIsWinXP; }
  void SetIsWinXP(bool value);
  // The soft-edge look; apart from the speed button's own flat look.
  bool Flat() const { return FFlat; }
  void SetFlat(bool value);
  // The mouse is over the button.
  bool Hot() const { return FHot; }
  void SetHot(bool value) { FHot = value; }

  void Dispatch(TMessage& Message) override;

 protected:
  void Paint() override;

 private:
  bool Pressed() const { return State() == bsDown || State() == bsExclusive; }
  // Fills the face in the host's button colours; false when it has none.
  bool PaintColouredFace(TRect& r);
  void PaintGlyph();
  void PaintCaption(TRect r);

  bool FIsWinXP = false;
  bool FFlat = false;
  bool FHot = false;
};
