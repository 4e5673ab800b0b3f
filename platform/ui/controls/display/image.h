#pragma once
// `TImage`: shows a picture. Stretch fills the control with it; with
// Proportional the picture keeps its aspect ratio (a smaller one grows only
// when Stretch is set); Center places it in the middle; Transparent draws a
// bitmap without its transparent colour. AutoSize takes the picture's size.
#include <memory>

#include "platform/graphics/picture.h"
#include "platform/ui/components/custom_control.h"

class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* AOwner);
  ~TImage() override;

  const TPropertyTable& PublishedProperties() const override;

  TPicture* Picture() const { return FPicture.get(); }
  void SetPicture(TPicture* value) { FPicture->Assign(value); }
  bool Stretch() const { return FStretch; }
  void SetStretch(bool value);
  bool Proportional() const { return FProportional; }
  void SetProportional(bool value);
  bool Center() const { return FCenter; }
  void SetCenter(bool value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);
  // Where the picture is drawn, in client coordinates.
  TRect DestRect();

 protected:
  void Paint() override;
  bool CanAutoSize(int32_t& NewWidth, int32_t& NewHeight) override;

 private:
  void PictureChanged();

  std::unique_ptr<TPicture> FPicture;
  bool FStretch = false;
  bool FProportional = false;
  bool FCenter = false;
  bool FTransparent = false;
};
