#pragma once
// `TCustomLabel` / `TLabel`: text on its parent, without a window. With
// AutoSize (the default) the label takes the size of its text, keeping the
// edge its Alignment names (the right edge for taRightJustify, the middle for
// taCenter); with WordWrap the width stays and the height follows the lines.
// Layout places the text vertically. An "&" in the caption underlines the
// next letter (unless ShowAccelChar is off); that letter with Alt, or alone
// when the focused control takes no characters, focuses FocusControl.
#include "platform/ui/components/custom_control.h"
#include "platform/ui/controls/alignment.h"

class TCustomLabel : public TGraphicControl {
 public:
  explicit TCustomLabel(TComponent* AOwner);

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  TTextLayout Layout() const { return FLayout; }
  void SetLayout(TTextLayout value);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value);
  bool ShowAccelChar() const { return FShowAccelChar; }
  void SetShowAccelChar(bool value);
  bool Transparent() const { return !FControlStyle.Contains(csOpaque); }
  void SetTransparent(bool value);
  TWinControl* FocusControl() const { return FFocusControl; }
  void SetFocusControl(TWinControl* value);
  void SetAutoSize(bool value) override;
  void Dispatch(TMessage& Message) override;

 protected:
  void Paint() override;
  void AdjustSize() override;
  // A label read from a form stream takes the size of its caption.
  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  // The DrawText format of the caption.
  uint32_t TextFormat() const;

 private:
  // The text's size within the current width (word wrap) or unlimited.
  TSize MeasureText();

  TAlignment FAlignment = taLeftJustify;
  TTextLayout FLayout = tlTop;
  bool FWordWrap = false;
  bool FShowAccelChar = true;
  TWinControl* FFocusControl = nullptr;
};

class TLabel : public TCustomLabel {
 public:
  using TCustomLabel::TCustomLabel;

  const TPropertyTable& PublishedProperties() const override;
};
