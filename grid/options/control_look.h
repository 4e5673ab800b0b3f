#pragma once
// `TControlLook`: the look of the controls the grid draws in cells (check
// boxes, radio buttons, buttons, progress bars, combo and spin buttons), of
// comment marks, and the gradients of fixed cells in their normal, hovered
// and pressed states. It also carries the header and footer look that the
// grid copies into its drop-down editors.
#include <algorithm>
#include <cstdint>
#include <memory>

#include "controls/dropdown/appearance/footer_appearance.h"
#include "controls/dropdown/appearance/header_appearance.h"
#include "grid/options/options_owner.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/colors.h"
#include "platform/rtl/persistent.h"

// The class library has a TControlStyle of its own (a control's capability
// flags); the look's drawing style lives in this namespace.
namespace gridlook {
enum TControlStyle : uint8_t { csClassic, csFlat, csWinXP, csBorland, csZUV, csGlyph, csTheme };
}  // namespace gridlook

class TControlLook : public TPersistent {
 public:
  // Owner (may be nil) is told of repaints and of the fixed-cell gradient
  // colours; the drop-down appearances are made with its grid as owner.
  explicit TControlLook(IGridOptionsOwner* Owner);
  ~TControlLook() override;

  // The colours of the table's initial state, as plain stores, except that
  // the four mirror colours of the hovered and pressed states are cleared
  // through their setters, so that the grid's copies are cleared as well.
  void Init();

  // From another TControlLook by plain storage (no repaint, nothing passed
  // to the grid): everything but FlatButton, ProgressXP,
  // NoDisabledCheckRadioLook, NoDisabledButtonLook and FixedDropDownButton.
  // Other sources are ignored.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  // These repaint the grid on every call, changed or not. The sizes and
  // margins are held within -kMaxPixels..kMaxPixels, more than any cell
  // control needs: a value a damaged form gives must neither overflow the
  // arithmetic that lays out the cells nor make every paint draw a control
  // far larger than the screen.
  static constexpr int32_t kMaxPixels = 1024;
  int32_t CheckSize() const { return FCheckSize; }
  void SetCheckSize(int32_t value) { StoreAndRepaint(FCheckSize, HeldPixels(value)); }
  TBitmap* UnCheckedGlyph() const { return FUnCheckedGlyph.get(); }
  void SetUnCheckedGlyph(TBitmap* value) { CopyAndRepaint(*FUnCheckedGlyph, value); }
  TBitmap* CheckedGlyph() const { return FCheckedGlyph.get(); }
  void SetCheckedGlyph(TBitmap* value) { CopyAndRepaint(*FCheckedGlyph, value); }
  gridlook::TControlStyle ControlStyle() const { return FControlStyle; }
  void SetControlStyle(gridlook::TControlStyle value) { StoreAndRepaint(FControlStyle, value); }
  TColor Color() const { return FColor; }
  void SetColor(TColor value) { StoreAndRepaint(FColor, value); }
  int32_t RadioSize() const { return FRadioSize; }
  void SetRadioSize(int32_t value) { StoreAndRepaint(FRadioSize, HeldPixels(value)); }
  TBitmap* RadioOffGlyph() const { return FRadioOffGlyph.get(); }
  void SetRadioOffGlyph(TBitmap* value) { CopyAndRepaint(*FRadioOffGlyph, value); }
  TBitmap* RadioOnGlyph() const { return FRadioOnGlyph.get(); }
  void SetRadioOnGlyph(TBitmap* value) { CopyAndRepaint(*FRadioOnGlyph, value); }
  bool FlatButton() const { return FFlatButton; }
  void SetFlatButton(bool value) { StoreAndRepaint(FFlatButton, value); }
  int32_t ProgressMarginY() const { return FProgressMarginY; }
  void SetProgressMarginY(int32_t value) { StoreAndRepaint(FProgressMarginY, HeldPixels(value)); }
  int32_t ProgressMarginX() const { return FProgressMarginX; }
  void SetProgressMarginX(int32_t value) { StoreAndRepaint(FProgressMarginX, HeldPixels(value)); }
  bool ProgressXP() const { return FProgressXP; }
  void SetProgressXP(bool value) { StoreAndRepaint(FProgressXP, value); }
  bool DropDownAlwaysVisible() const { return FDropDownAlwaysVisible; }
  void SetDropDownAlwaysVisible(bool value) { StoreAndRepaint(FDropDownAlwaysVisible, value); }
  bool SpinButtonsAlwaysVisible() const { return FSpinButtonsAlwaysVisible; }
  void SetSpinButtonsAlwaysVisible(bool value) { StoreAndRepaint(FSpinButtonsAlwaysVisible, value); }
  bool NoDisabledCheckRadioLook() const { return FNoDisabledCheckRadioLook; }
  void SetNoDisabledCheckRadioLook(bool value) { StoreAndRepaint(FNoDisabledCheckRadioLook, value); }
  bool NoDisabledButtonLook() const { return FNoDisabledButtonLook; }
  void SetNoDisabledButtonLook(bool value) { StoreAndRepaint(FNoDisabledButtonLook, value); }
  TColor CommentColor() const { return FCommentColor; }
  void SetCommentColor(TColor value) { StoreAndRepaint(FCommentColor, value); }

  // Plain values.
  TColor ProgressBorderColor() const { return FProgressBorderColor; }
  void SetProgressBorderColor(TColor value) { FProgressBorderColor = value; }
  bool FixedDropDownButton() const { return FFixedDropDownButton; }
  void SetFixedDropDownButton(bool value) { FFixedDropDownButton = value; }
  bool CheckAlwaysActive() const { return FCheckAlwaysActive; }
  void SetCheckAlwaysActive(bool value) { FCheckAlwaysActive = value; }
  bool RadioAlwaysActive() const { return FRadioAlwaysActive; }
  void SetRadioAlwaysActive(bool value) { FRadioAlwaysActive = value; }
  int32_t DropDownCount() const { return FDropDownCount; }
  void SetDropDownCount(int32_t value) { FDropDownCount = value; }

  // The fixed-cell gradients. Each setter stores the colour and passes it
  // on to the grid's painting copy; the mirror colours pass always, the
  // others only when they are not clNone. None of them repaints by itself.
  TColor FixedGradientFrom() const { return Gradient(fgcFrom); }
  void SetFixedGradientFrom(TColor value) { SetGradient(fgcFrom, value); }
  TColor FixedGradientTo() const { return Gradient(fgcTo); }
  void SetFixedGradientTo(TColor value) { SetGradient(fgcTo, value); }
  TColor FixedGradientMirrorFrom() const { return Gradient(fgcMirrorFrom); }
  void SetFixedGradientMirrorFrom(TColor value) { SetGradient(fgcMirrorFrom, value); }
  TColor FixedGradientMirrorTo() const { return Gradient(fgcMirrorTo); }
  void SetFixedGradientMirrorTo(TColor value) { SetGradient(fgcMirrorTo, value); }
  TColor FixedGradientHoverFrom() const { return Gradient(fgcHoverFrom); }
  void SetFixedGradientHoverFrom(TColor value) { SetGradient(fgcHoverFrom, value); }
  TColor FixedGradientHoverTo() const { return Gradient(fgcHoverTo); }
  void SetFixedGradientHoverTo(TColor value) { SetGradient(fgcHoverTo, value); }
  TColor FixedGradientHoverMirrorFrom() const { return Gradient(fgcHoverMirrorFrom); }
  void SetFixedGradientHoverMirrorFrom(TColor value) { SetGradient(fgcHoverMirrorFrom, value); }
  TColor FixedGradientHoverMirrorTo() const { return Gradient(fgcHoverMirrorTo); }
  void SetFixedGradientHoverMirrorTo(TColor value) { SetGradient(fgcHoverMirrorTo, value); }
  TColor FixedGradientHoverBorder() const { return Gradient(fgcHoverBorder); }
  void SetFixedGradientHoverBorder(TColor value) { SetGradient(fgcHoverBorder, value); }
  TColor FixedGradientDownFrom() const { return Gradient(fgcDownFrom); }
  void SetFixedGradientDownFrom(TColor value) { SetGradient(fgcDownFrom, value); }
  TColor FixedGradientDownTo() const { return Gradient(fgcDownTo); }
  void SetFixedGradientDownTo(TColor value) { SetGradient(fgcDownTo, value); }
  TColor FixedGradientDownMirrorFrom() const { return Gradient(fgcDownMirrorFrom); }
  void SetFixedGradientDownMirrorFrom(TColor value) { SetGradient(fgcDownMirrorFrom, value); }
  TColor FixedGradientDownMirrorTo() const { return Gradient(fgcDownMirrorTo); }
  void SetFixedGradientDownMirrorTo(TColor value) { SetGradient(fgcDownMirrorTo, value); }
  TColor FixedGradientDownBorder() const { return Gradient(fgcDownBorder); }
  void SetFixedGradientDownBorder(TColor value) { SetGradient(fgcDownBorder, value); }
  TColor Gradient(TFixedGradientColor Which) const { return FGradients[Which]; }
  void SetGradient(TFixedGradientColor Which, TColor Value);

  // Copy the given appearance into the owned one; no repaint.
  THeaderAppearance* DropDownHeader() const { return FDropDownHeader.get(); }
  void SetDropDownHeader(THeaderAppearance* value) { FDropDownHeader->Assign(value); }
  TFooterAppearance* DropDownFooter() const { return FDropDownFooter.get(); }
  void SetDropDownFooter(TFooterAppearance* value) { FDropDownFooter->Assign(value); }

 private:
  static int32_t HeldPixels(int32_t value) { return std::clamp(value, -kMaxPixels, kMaxPixels); }
  template <typename T>
  void StoreAndRepaint(T& field, T value) {
    field = value;
    Repaint();
  }
  void CopyAndRepaint(TBitmap& glyph, TBitmap* value);
  void Repaint();

  IGridOptionsOwner* FOwner;
  int32_t FCheckSize = 15;
  std::unique_ptr<TBitmap> FUnCheckedGlyph;
  std::unique_ptr<TBitmap> FCheckedGlyph;
  gridlook::TControlStyle FControlStyle = gridlook::csTheme;
  TColor FColor = clBlack;
  int32_t FRadioSize = 10;
  std::unique_ptr<TBitmap> FRadioOffGlyph;
  std::unique_ptr<TBitmap> FRadioOnGlyph;
  bool FFlatButton = false;
  int32_t FProgressMarginY = 2;
  int32_t FProgressMarginX = 2;
  bool FProgressXP = false;
  bool FDropDownAlwaysVisible = false;
  bool FSpinButtonsAlwaysVisible = false;
  bool FNoDisabledCheckRadioLook = false;
  bool FNoDisabledButtonLook = false;
  TColor FCommentColor = clRed;
  TColor FProgressBorderColor = clGray;
  // Indexed by TFixedGradientColor.
  TColor FGradients[fgcDownBorder + 1] = {};
  bool FFixedDropDownButton = false;
  bool FCheckAlwaysActive = false;
  bool FRadioAlwaysActive = false;
  int32_t FDropDownCount = 8;
  std::unique_ptr<THeaderAppearance> FDropDownHeader;
  std::unique_ptr<TFooterAppearance> FDropDownFooter;
};
