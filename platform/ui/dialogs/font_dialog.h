#pragma once
// `TFontDialog` and `TColorDialog`: choosing a font (face, size, style and
// colour) or a colour. Execute starts from Font or Color and, when the user
// confirms, takes the choice into them.
#include <memory>

#include "platform/graphics/font.h"
#include "platform/ui/dialogs/common_dialog.h"

class TFontDialog : public TCommonDialog {
 public:
  explicit TFontDialog(TComponent* AOwner);
  ~TFontDialog() override;
  bool Execute() override;
  TFont* Font() const { return FFont.get(); }
  void SetFont(TFont* value) { FFont->Assign(value); }

 private:
  std::unique_ptr<TFont> FFont;
};

class TColorDialog : public TCommonDialog {
 public:
  using TCommonDialog::TCommonDialog;
  bool Execute() override;
  TColor Color() const { return FColor; }
  void SetColor(TColor value) { FColor = value; }

 private:
  TColor FColor = clBlack;
};
