#pragma once
// `TTabLook`: how the workbook's tab set looks. Every writer stores the value
// and fires OnChange; a change inside Font fires it too.
#include <memory>

#include "platform/graphics/colors.h"
#include "platform/graphics/font.h"
#include "platform/rtl/persistent.h"

class TTabLook : public TPersistent {
 public:
  TTabLook();
  ~TTabLook() override;
  const TPropertyTable& PublishedProperties() const override;
  // From another tab look: every setting, through the setters.
  void Assign(TPersistent* Source) override;

  TColor BackgroundColor() const { return FBackgroundColor; }
  void SetBackgroundColor(TColor value);
  bool DitherBackground() const { return FDitherBackground; }
  void SetDitherBackground(bool value);
  TFont* Font() const { return FFont.get(); }
  // Copies the given font.
  void SetFont(TFont* value);
  TColor SelectColor() const { return FSelectColor; }
  void SetSelectColor(TColor value);
  TColor UnSelectColor() const { return FUnSelectColor; }
  void SetUnSelectColor(TColor value);

  TNotifyEvent OnChange;

 private:
  void Changed();

  TColor FBackgroundColor = clBtnFace;
  bool FDitherBackground = true;
  std::unique_ptr<TFont> FFont = std::make_unique<TFont>();
  TColor FSelectColor = clBtnFace;
  TColor FUnSelectColor = clWhite;
};
