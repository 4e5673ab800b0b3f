/*
 * Stores how cell controls and fixed cells are drawn and keeps the grid informed through the
 * owner. Setters that change the drawing of controls end in Repaint, while gradient colours go
 * through SetGradient, which keeps one copy here and offers the colour to the owner. Construction
 * sets the colours first and makes the drop-down appearances afterwards. Assign bypasses both
 * routes, so a caller that wants to see the result has to repaint the grid itself.
 */
#include "grid/options/control_look.h"

#include <algorithm>
#include <iterator>

#include "grid/model/base_grid.h"
#include "platform/graphics/color_names.h"
#include "platform/rtl/streaming/property_table.h"

using namespace gridlook;

namespace {
// Kept in the order of TControlStyle, because names and values are matched by position: csTheme
// has the value 6 and its name stands at index 6. A style added to the enumeration needs its name
// at the same place here.
constexpr const char16_t* kControlStyleNames[] = {u"csClassic", u"csFlat",  u"csWinXP", u"csBorland",
                                                  u"csZUV",     u"csGlyph", u"csTheme"};

// Mirror colours reach the grid even when they are clNone (clearing its
// copy); the others only when they name a colour.
bool PassesNone(TFixedGradientColor which) {
  switch (which) {
    case fgcMirrorFrom:
    case fgcMirrorTo:
    case fgcHoverMirrorFrom:
    case fgcHoverMirrorTo:
    case fgcDownMirrorFrom:
    case fgcDownMirrorTo: return true;
    // The plain from and to colours and the two borders end here: a clNone for them stays in the
    // look and the owner is not told.
    default: return false;
  }
}

// Lets a look be made without an owner: the appearances then get nil instead of a grid.
TPersistent* AppearanceOwner(IGridOptionsOwner* owner) { return owner ? owner->OptionsGrid() : nullptr; }
}  // namespace

// The four bitmaps exist before the body runs and are never replaced, so the glyph getters return
// an object even when no picture was set. The owner is called back from here, through Init and
// AppearanceOwner, so it must be able to take SetFixedGradientColor and OptionsGrid while the look
// is still being made.
TControlLook::TControlLook(IGridOptionsOwner* Owner)
    : FOwner(Owner),
      FUnCheckedGlyph(std::make_unique<TBitmap>()),
      FCheckedGlyph(std::make_unique<TBitmap>()),
      FRadioOffGlyph(std::make_unique<TBitmap>()),
      FRadioOnGlyph(std::make_unique<TBitmap>()) {
  Init();
  FDropDownHeader = std::make_unique<THeaderAppearance>(AppearanceOwner(Owner));
  FDropDownFooter = std::make_unique<TFooterAppearance>(AppearanceOwner(Owner));
}

TControlLook::~TControlLook() = default;

// Touches colours only: sizes, margins, switches, glyphs and the drop-down appearances keep their
// values when it is called again. It can run before the appearances exist because it does not use
// them.
void TControlLook::Init() {
  FColor = clBlack;
  FCommentColor = clRed;
  FProgressBorderColor = clGray;
  FGradients[fgcFrom] = clNone;
  FGradients[fgcTo] = clNone;
  FGradients[fgcMirrorFrom] = clNone;
  FGradients[fgcMirrorTo] = clNone;
  // Written straight into the array, these colours do not reach the owner. Through SetGradient
  // they would, since clWhite, clGray and clSilver are not clNone.
  FGradients[fgcHoverFrom] = clWhite;
  FGradients[fgcHoverTo] = clGray;
  FGradients[fgcHoverBorder] = clSilver;
  FGradients[fgcDownFrom] = clSilver;
  FGradients[fgcDownTo] = clGray;
  FGradients[fgcDownBorder] = clGray;
  // PassesNone is true for these four, so clNone gets past the test in SetGradient and reaches the
  // owner, if there is one.
  SetFixedGradientHoverMirrorFrom(clNone);
  SetFixedGradientHoverMirrorTo(clNone);
  SetFixedGradientDownMirrorFrom(clNone);
  SetFixedGradientDownMirrorTo(clNone);
}

// Which is used as an index without a check, so it must be one of the enumeration's values up to
// fgcDownBorder.
void TControlLook::SetGradient(TFixedGradientColor Which, TColor Value) {
  FGradients[Which] = Value;
  // The two copies may differ on purpose. Set fgcFrom to clRed and then to clNone: the look holds
  // clNone, but the last colour the owner was given is clRed. With fgcMirrorFrom the same two
  // calls both reach the owner.
  if (FOwner && (Value != clNone || PassesNone(Which))) FOwner->SetFixedGradientColor(Which, Value);
}

// Changes the contents of the look's own bitmap and keeps the object, so pointers from the glyph
// getters stay valid and the caller remains the owner of value.
void TControlLook::CopyAndRepaint(TBitmap& glyph, TBitmap* value) {
  glyph.Assign(value);
  Repaint();
}

void TControlLook::Repaint() {
  // Without an owner the setters just store. With one, OptionsGrid must already return a grid when
  // a setter runs, because the result is used unchecked.
  if (FOwner) FOwner->OptionsGrid()->Invalidate();
}

void TControlLook::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TControlLook*>(Source);
  // A nil Source ends here too, since the cast of a null pointer gives null.
  if (!source) return;
  // The sizes and margins need no new clamping: the source's setters have already held them. A
  // CheckSize set to 5000 is stored there as 1024 and copied as 1024.
  FCheckSize = source->FCheckSize;
  FRadioSize = source->FRadioSize;
  FControlStyle = source->FControlStyle;
  // Contents are copied from bitmap to bitmap, so the two looks never share a glyph and either can
  // be destroyed first.
  FUnCheckedGlyph->Assign(source->FUnCheckedGlyph.get());
  FCheckedGlyph->Assign(source->FCheckedGlyph.get());
  FRadioOffGlyph->Assign(source->FRadioOffGlyph.get());
  FRadioOnGlyph->Assign(source->FRadioOnGlyph.get());
  FProgressMarginX = source->FProgressMarginX;
  FProgressMarginY = source->FProgressMarginY;
  FCommentColor = source->FCommentColor;
  FColor = source->FColor;
  FProgressBorderColor = source->FProgressBorderColor;
  FCheckAlwaysActive = source->FCheckAlwaysActive;
  FRadioAlwaysActive = source->FRadioAlwaysActive;
  // Copies the whole array, mirror colours included, so a gradient colour added before
  // fgcDownBorder needs no new line here.
  std::copy(std::begin(source->FGradients), std::end(source->FGradients), std::begin(FGradients));
  FDropDownAlwaysVisible = source->FDropDownAlwaysVisible;
  FSpinButtonsAlwaysVisible = source->FSpinButtonsAlwaysVisible;
  FDropDownCount = source->FDropDownCount;
  FDropDownFooter->Assign(source->FDropDownFooter.get());
  FDropDownHeader->Assign(source->FDropDownHeader.get());
}

const TPropertyTable& TControlLook::PublishedProperties() const {
  using P = TPropertyOf<TControlLook>;
  using L = TControlLook;
  // Built once and shared by all looks, so it can hold nothing that depends on one object. The
  // defaults repeat the starting values from the field initialisers and, for the gradients, from
  // Init: FixedGradientHoverBorder is clSilver in both places. Change them together. The glyphs
  // and the drop-down appearances are objects and state no default. Values set through the table
  // pass through the same setters as other calls, with their clamping, repainting and forwarding.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Integer(u"CheckSize", &L::CheckSize, &L::SetCheckSize, {.Default = 15}),
       P::Object(u"UnCheckedGlyph", &L::UnCheckedGlyph, &L::SetUnCheckedGlyph),
       P::Object(u"CheckedGlyph", &L::CheckedGlyph, &L::SetCheckedGlyph),
       P::Enumeration(u"ControlStyle", &L::ControlStyle, &L::SetControlStyle, kControlStyleNames, {.Default = csTheme}),
       ColorProperty<L>(u"Color", &L::Color, &L::SetColor, {.Default = clBlack}),
       P::Integer(u"RadioSize", &L::RadioSize, &L::SetRadioSize, {.Default = 10}),
       P::Object(u"RadioOffGlyph", &L::RadioOffGlyph, &L::SetRadioOffGlyph),
       P::Object(u"RadioOnGlyph", &L::RadioOnGlyph, &L::SetRadioOnGlyph),
       P::Boolean(u"FlatButton", &L::FlatButton, &L::SetFlatButton, {.Default = false}),
       P::Integer(u"ProgressMarginY", &L::ProgressMarginY, &L::SetProgressMarginY, {.Default = 2}),
       P::Integer(u"ProgressMarginX", &L::ProgressMarginX, &L::SetProgressMarginX, {.Default = 2}),
       P::Boolean(u"ProgressXP", &L::ProgressXP, &L::SetProgressXP, {.Default = false}),
       P::Boolean(u"DropDownAlwaysVisible", &L::DropDownAlwaysVisible, &L::SetDropDownAlwaysVisible,
                  {.Default = false}),
       P::Boolean(u"SpinButtonsAlwaysVisible", &L::SpinButtonsAlwaysVisible, &L::SetSpinButtonsAlwaysVisible,
                  {.Default = false}),
       P::Boolean(u"NoDisabledCheckRadioLook", &L::NoDisabledCheckRadioLook, &L::SetNoDisabledCheckRadioLook,
                  {.Default = false}),
       P::Boolean(u"NoDisabledButtonLook", &L::NoDisabledButtonLook, &L::SetNoDisabledButtonLook, {.Default = false}),
       ColorProperty<L>(u"CommentColor", &L::CommentColor, &L::SetCommentColor, {.Default = clRed}),
       ColorProperty<L>(u"ProgressBorderColor", &L::ProgressBorderColor, &L::SetProgressBorderColor,
                        {.Default = clGray}),
       ColorProperty<L>(u"FixedGradientFrom", &L::FixedGradientFrom, &L::SetFixedGradientFrom, {.Default = clNone}),
       ColorProperty<L>(u"FixedGradientTo", &L::FixedGradientTo, &L::SetFixedGradientTo, {.Default = clNone}),
       ColorProperty<L>(u"FixedGradientMirrorFrom", &L::FixedGradientMirrorFrom, &L::SetFixedGradientMirrorFrom,
                        {.Default = clNone}),
       ColorProperty<L>(u"FixedGradientMirrorTo", &L::FixedGradientMirrorTo, &L::SetFixedGradientMirrorTo,
                        {.Default = clNone}),
       ColorProperty<L>(u"FixedGradientHoverFrom", &L::FixedGradientHoverFrom, &L::SetFixedGradientHoverFrom,
                        {.Default = clWhite}),
       ColorProperty<L>(u"FixedGradientHoverTo", &L::FixedGradientHoverTo, &L::SetFixedGradientHoverTo,
                        {.Default = clGray}),
       ColorProperty<L>(u"FixedGradientHoverMirrorFrom", &L::FixedGradientHoverMirrorFrom,
                        &L::SetFixedGradientHoverMirrorFrom, {.Default = clNone}),
       ColorProperty<L>(u"FixedGradientHoverMirrorTo", &L::FixedGradientHoverMirrorTo,
                        &L::SetFixedGradientHoverMirrorTo, {.Default = clNone}),
       ColorProperty<L>(u"FixedGradientHoverBorder", &L::FixedGradientHoverBorder, &L::SetFixedGradientHoverBorder,
                        {.Default = clSilver}),
       ColorProperty<L>(u"FixedGradientDownFrom", &L::FixedGradientDownFrom, &L::SetFixedGradientDownFrom,
                        {.Default = clSilver}),
       ColorProperty<L>(u"FixedGradientDownTo", &L::FixedGradientDownTo, &L::SetFixedGradientDownTo,
                        {.Default = clGray}),
       ColorProperty<L>(u"FixedGradientDownMirrorFrom", &L::FixedGradientDownMirrorFrom,
                        &L::SetFixedGradientDownMirrorFrom, {.Default = clNone}),
       ColorProperty<L>(u"FixedGradientDownMirrorTo", &L::FixedGradientDownMirrorTo, &L::SetFixedGradientDownMirrorTo,
                        {.Default = clNone}),
       ColorProperty<L>(u"FixedGradientDownBorder", &L::FixedGradientDownBorder, &L::SetFixedGradientDownBorder,
                        {.Default = clGray}),
       P::Boolean(u"FixedDropDownButton", &L::FixedDropDownButton, &L::SetFixedDropDownButton, {.Default = false}),
       P::Boolean(u"CheckAlwaysActive", &L::CheckAlwaysActive, &L::SetCheckAlwaysActive, {.Default = false}),
       P::Boolean(u"RadioAlwaysActive", &L::RadioAlwaysActive, &L::SetRadioAlwaysActive, {.Default = false}),
       P::Integer(u"DropDownCount", &L::DropDownCount, &L::SetDropDownCount, {.Default = 8}),
       P::Object(u"DropDownHeader", &L::DropDownHeader, &L::SetDropDownHeader),
       P::Object(u"DropDownFooter", &L::DropDownFooter, &L::SetDropDownFooter)});
  return table;
}
