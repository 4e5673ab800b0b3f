#pragma once
// `TTrackBarFaceStates`: the face colours the thumb and the step buttons show
// per state (normal, hot, down): the upper face Color..ColorTo, the lower face
// ColorMirror..ColorMirrorTo, and the border.
#include "controls/trackbar/track_bar_settings.h"
#include "platform/graphics/colors.h"

// The colours of one state, or of one face of a style preset.
struct TTrackBarFaceColors {
  TColor Color, ColorTo, ColorMirror, ColorMirrorTo, BorderColor;
};

class TTrackBarFaceStates : public TTrackBarSettings {
 public:
  const TPropertyTable& PublishedProperties() const override;

  TColor Color() const { return FNormal.Color; }
  void SetColor(TColor value) { Store(FNormal.Color, value); }
  TColor ColorTo() const { return FNormal.ColorTo; }
  void SetColorTo(TColor value) { Store(FNormal.ColorTo, value); }
  TColor ColorMirror() const { return FNormal.ColorMirror; }
  void SetColorMirror(TColor value) { StoreNormalMirror(FNormal.ColorMirror, value); }
  TColor ColorMirrorTo() const { return FNormal.ColorMirrorTo; }
  void SetColorMirrorTo(TColor value) { StoreNormalMirror(FNormal.ColorMirrorTo, value); }
  TColor BorderColor() const { return FNormal.BorderColor; }
  void SetBorderColor(TColor value) { Store(FNormal.BorderColor, value); }
  TColor ColorHot() const { return FHot.Color; }
  void SetColorHot(TColor value) { Store(FHot.Color, value); }
  TColor ColorHotTo() const { return FHot.ColorTo; }
  void SetColorHotTo(TColor value) { Store(FHot.ColorTo, value); }
  // The hot and down mirror colours are plain fields: writing them announces nothing.
  TColor ColorMirrorHot() const { return FHot.ColorMirror; }
  void SetColorMirrorHot(TColor value) { FHot.ColorMirror = value; }
  TColor ColorMirrorHotTo() const { return FHot.ColorMirrorTo; }
  void SetColorMirrorHotTo(TColor value) { FHot.ColorMirrorTo = value; }
  TColor BorderColorHot() const { return FHot.BorderColor; }
  void SetBorderColorHot(TColor value) { Store(FHot.BorderColor, value); }
  TColor ColorDown() const { return FDown.Color; }
  void SetColorDown(TColor value) { Store(FDown.Color, value); }
  TColor ColorDownTo() const { return FDown.ColorTo; }
  void SetColorDownTo(TColor value) { Store(FDown.ColorTo, value); }
  TColor ColorMirrorDown() const { return FDown.ColorMirror; }
  void SetColorMirrorDown(TColor value) { FDown.ColorMirror = value; }
  TColor ColorMirrorDownTo() const { return FDown.ColorMirrorTo; }
  void SetColorMirrorDownTo(TColor value) { FDown.ColorMirrorTo = value; }
  TColor BorderColorDown() const { return FDown.BorderColor; }
  void SetBorderColorDown(TColor value) { Store(FDown.BorderColor, value); }

 protected:
  // Whether writing the normal state's mirror colours announces the change
  // (the thumb's do, the buttons' are plain fields).
  enum class TNormalMirror { Announced, Plain };
  TTrackBarFaceStates(TColor borderColor, TNormalMirror normalMirror)
      : FNormal{0xEEDBC8, 0xF6DDC9, 0xEDD4C0, 0xF7E1D0, borderColor}, FNormalMirror(normalMirror) {}

  TTrackBarFaceColors FNormal;
  TTrackBarFaceColors FHot{0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF, 0x99CEDB};
  TTrackBarFaceColors FDown{0x76AFF1, 0x4190F3, 0x0E72F1, 0x4C9FFD, 0x45667B};

 private:
  void StoreNormalMirror(TColor& field, TColor value) {
    if (FNormalMirror == TNormalMirror::Announced)
      Store(field, value);
    else
      field = value;
  }

  TNormalMirror FNormalMirror;
};
