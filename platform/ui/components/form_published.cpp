// The published properties of forms and of the size limits of controls.
#include "platform/graphics/color_names.h"
#include "platform/ui/components/control_properties.h"
#include "platform/ui/components/form.h"

namespace {
// The position of a name is the bit of its element in the set, so BorderIcons' default 0b0111
// means biSystemMenu, biMinimize and biMaximize, with biHelp (bit 3) left out.
constexpr const char16_t* kFormBorderIconNames[] = {u"biSystemMenu", u"biMinimize", u"biMaximize", u"biHelp"};
// In this list and the ones below, a name stands for the enum value with the same ordinal. A name
// added, dropped or moved here without the same change in the enum would shift the meaning of
// those after it.
constexpr const char16_t* kFormBorderStyleNames[] = {u"bsNone",   u"bsSingle",     u"bsSizeable",
                                                     u"bsDialog", u"bsToolWindow", u"bsSizeToolWin"};
constexpr const char16_t* kFormStyleNames[] = {u"fsNormal", u"fsMDIChild", u"fsMDIForm", u"fsStayOnTop"};
constexpr const char16_t* kFormPositionNames[] = {u"poDesigned",        u"poDefault",        u"poDefaultPosOnly",
                                                  u"poDefaultSizeOnly", u"poScreenCenter",   u"poDesktopCenter",
                                                  u"poMainFormCenter",  u"poOwnerFormCenter"};
constexpr const char16_t* kFormWindowStateNames[] = {u"wsNormal", u"wsMinimized", u"wsMaximized"};
constexpr const char16_t* kFormPopupModeNames[] = {u"pmNone", u"pmAuto", u"pmExplicit"};

// A form's client size is set from a description; its outer size is what is written.
int32_t FormClientWidth(TForm& form) { return form.ClientWidth(); }
int32_t FormClientHeight(TForm& form) { return form.ClientHeight(); }
// The Stored test of ClientHeight and ClientWidth. It ignores the form, so the two are left out of
// a written description whatever their values are, while their setters still serve one that is
// read.
bool NeverStored(TForm&) { return false; }
// Passes the limits to the form's own constraints object through Assign. The pointer itself is not
// put in the form here, so the form does not take over the object it was given.
void SetFormConstraints(TForm& form, TSizeConstraints* limits) { form.Constraints()->Assign(limits); }
}  // namespace

// Extends the table of TPersistent with the four limits. Each has 0 as its default.
const TPropertyTable& TSizeConstraints::PublishedProperties() const {
  using S = TSizeConstraints;
  using P = TPropertyOf<S>;
  // A function static: built on the first call and shared by all later ones, so it may hold
  // nothing that depends on a single object.
  static const TPropertyTable table(TPersistent::PublishedProperties(),
                                    {P::Integer(u"MaxHeight", &S::MaxHeight, &S::SetMaxHeight, {.Default = 0}),
                                     P::Integer(u"MaxWidth", &S::MaxWidth, &S::SetMaxWidth, {.Default = 0}),
                                     P::Integer(u"MinHeight", &S::MinHeight, &S::SetMinHeight, {.Default = 0}),
                                     P::Integer(u"MinWidth", &S::MinWidth, &S::SetMinWidth, {.Default = 0})});
  return table;
}

// Builds on the table that ControlProperties gives for this form, then adds the form's own
// entries. That call runs only once, with the first form that asks, and later forms get the same
// result; a property or default that differs from form to form cannot be expressed here.
const TPropertyTable& TForm::PublishedProperties() const {
  using F = TForm;
  using P = TPropertyOf<F>;
  namespace cp = control_properties;
  // Visible is left out: a form is shown by the program, not while it is read.
  static const TPropertyTable table(
      ControlProperties(*this),
      {P::Boolean(u"AlphaBlend", &F::AlphaBlend, &F::SetAlphaBlend, {.Default = false}),
       P::Integer(u"AlphaBlendValue", &F::AlphaBlendValue, &F::SetAlphaBlendValue, {.Default = 255}),
       P::Set(u"BorderIcons", &F::BorderIcons, &F::SetBorderIcons, kFormBorderIconNames, {.Default = 0b0111}),
       P::Enumeration(u"BorderStyle", &F::BorderStyle, &F::SetBorderStyle, kFormBorderStyleNames,
                      {.Default = bsSizeable}),
       cp::Caption(),
       P::Integer(u"ClientHeight", &FormClientHeight, &F::SetClientHeight, {.Stored = &NeverStored}),
       P::Integer(u"ClientWidth", &FormClientWidth, &F::SetClientWidth, {.Stored = &NeverStored}),
       cp::Color(clBtnFace),
       P::Object(u"Constraints", &F::Constraints, &SetFormConstraints),
       cp::Enabled(),
       cp::Font(),
       P::Enumeration(u"FormStyle", &F::FormStyle, &F::SetFormStyle, kFormStyleNames, {.Default = fsNormal}),
       P::Boolean(u"KeyPreview", &F::KeyPreview, &F::SetKeyPreview, {.Default = false}),
       cp::ParentFont(),
       P::Enumeration(u"PopupMode", &F::PopupMode, &F::SetPopupMode, kFormPopupModeNames, {.Default = pmNone}),
       P::Enumeration(u"Position", &F::Position, &F::SetPosition, kFormPositionNames, {.Default = poDesigned}),
       cp::ShowHint(),
       P::Boolean(u"TransparentColor", &F::TransparentColor, &F::SetTransparentColor, {.Default = false}),
       ColorProperty<F>(u"TransparentColorValue", &F::TransparentColorValue, &F::SetTransparentColorValue,
                        {.Default = 0}),
       P::Enumeration(u"WindowState", &F::WindowState, &F::SetWindowState, kFormWindowStateNames,
                      {.Default = wsNormal})});
  // The reference stays good after the form is gone, because the table belongs to the function and
  // not to the object.
  return table;
}
