// The published settings of the edit with button, its button, the button's
// speed button and the unit edit in streaming order, each with the default
// its constructor sets.
#include "controls/editbutton/daz_speed_button.h"
#include "controls/editbutton/edit_btn.h"
#include "controls/editbutton/edit_button.h"
#include "controls/editbutton/unit_edit_btn.h"
#include "platform/graphics/color_names.h"
#include "platform/ui/components/control_properties.h"
#include "platform/ui/controls/edits/edit_properties.h"

namespace {

// The text, written whenever it is not the initial one (an empty one too).
TPropInfo TextBesideTheInitialOne() {
  // Only the Stored test of the shared Text entry is replaced. A new edit already shows "0", so
  // that text can be left out, but an empty text has to be written or it would load back as "0".
  TPropInfo text = control_properties::Text();
  // The cast is unchecked, so this entry may stand only in the table of TZezEditBtn or of a class
  // derived from it.
  text.Stored = [](TPersistent& edit) { return static_cast<TZezEditBtn&>(edit).Text() != TZezEditBtn::kInitialText; };
  return text;
}

// The button's width, written when it is not 0 or when the button no longer
// has its starting width (which the default 0 does not describe).
TPropInfo ButtonWidthGivenToTheButton() {
  using E = TZezEditBtn;
  // A new edit has the width 0 and an 18 pixel button, so nothing is written. After
  // SetButtonWidth(0) the width is still 0 but so is the button's, and the second test gets it
  // written; after SetButtonWidth(18) the first one does. Loading goes through the setter, which
  // gives the button the same width again.
  return TPropertyOf<E>::Integer(u"ButtonWidth", &E::ButtonWidth, &E::SetButtonWidth, {.Stored = [](E& edit) {
                                   return edit.ButtonWidth() != 0 || edit.Button()->Width() != E::kStartButtonWidth;
                                 }});
}

}  // namespace

// The base table is fetched by a qualified call, since a plain one would be virtual and come
// straight back here. The table is built on the first call and then shared by all these buttons,
// so its entries must not depend on one particular object.
const TPropertyTable& TDazSpeedButton::PublishedProperties() const {
  using B = TDazSpeedButton;
  using P = TPropertyOf<B>;
  // Flat is the button's own soft edge, in place of the speed button's flat look.
  static const TPropertyTable table(TSpeedButton::PublishedProperties(),
                                    {P::Boolean(u"IsWinXP", &B::IsWinXP, &B::SetIsWinXP, {.Default = false}),
                                     P::Boolean(u"Flat", &B::Flat, &B::SetFlat, {.Default = false})});
  return table;
}

const TPropertyTable& TZezEditButton::PublishedProperties() const {
  using B = TZezEditButton;
  using P = TPropertyOf<B>;
  namespace cp = control_properties;
  // Glyph, NumGlyphs and ButtonCaption go through to the speed button inside, while the colours
  // are kept in this control. The default clNone of ButtonColor leaves the coloured face off.
  static const TPropertyTable table(
      ControlProperties(*this),
      {P::Component(u"FocusControl", &B::FocusControl, &B::SetFocusControl),
       P::Boolean(u"Flat", &B::Flat, &B::SetFlat, {.Default = false}),
       ColorProperty<B>(u"ButtonColor", &B::ButtonColor, &B::SetButtonColor, {.Default = clNone}),
       ColorProperty<B>(u"ButtonColorHot", &B::ButtonColorHot, &B::SetButtonColorHot, {.Default = clNone}),
       ColorProperty<B>(u"ButtonColorDown", &B::ButtonColorDown, &B::SetButtonColorDown, {.Default = clNone}),
       ColorProperty<B>(u"ButtonTextColor", &B::ButtonTextColor, &B::SetButtonTextColor, {.Default = clNone}),
       ColorProperty<B>(u"ButtonTextColorHot", &B::ButtonTextColorHot, &B::SetButtonTextColorHot, {.Default = clNone}),
       ColorProperty<B>(u"ButtonTextColorDown", &B::ButtonTextColorDown, &B::SetButtonTextColorDown,
                        {.Default = clNone}),
       ColorProperty<B>(u"ButtonBorderColor", &B::ButtonBorderColor, &B::SetButtonBorderColor, {.Default = clNone}),
       P::Object(u"Glyph", &B::Glyph, &B::SetGlyph),
       P::Integer(u"NumGlyphs", &B::NumGlyphs, &B::SetNumGlyphs, {.Default = 1}),
       P::Text(u"ButtonCaption", &B::ButtonCaption, &B::SetButtonCaption),
       cp::Align(),
       cp::Ctl3D(),
       cp::DragCursor(),
       cp::DragMode(),
       cp::Enabled(),
       cp::ParentCtl3D(),
       cp::ParentShowHint(),
       cp::PopupMenu(),
       cp::ShowHint(),
       cp::TabOrder(),
       cp::TabStop(false),
       cp::Visible()});
  return table;
}

const TPropertyTable& TZezEditBtn::PublishedProperties() const {
  using E = TZezEditBtn;
  using P = TPropertyOf<E>;
  namespace cp = control_properties;
  namespace ep = edit_properties;
  // The static is initialised once, so ControlProperties sees only the first object that asks,
  // which can be a TZezUnitEditBtn. Each default has to match what a new edit has, because a value
  // equal to it is not written: with the default false for EditorEnabled, an edit that has it off
  // would load back with it on.
  static const TPropertyTable table(
      ControlProperties(*this),
      {P::Boolean(u"RightAlign", &E::RightAlign, &E::SetRightAlign, {.Default = false}),
       P::Boolean(u"EditorEnabled", &E::EditorEnabled, &E::SetEditorEnabled, {.Default = true}),
       ButtonWidthGivenToTheButton(),
       P::Boolean(u"IsWinXP", &E::IsWinXP, &E::SetIsWinXP, {.Default = false}),
       P::Object(u"Glyph", &E::Glyph, &E::SetGlyph),
       P::Text(u"ButtonCaption", &E::ButtonCaption, &E::SetButtonCaption),
       ep::AutoSelect(),
       cp::AutoSize(true),
       ep::BorderStyle(),
       cp::Color(clWindow),
       cp::Ctl3D(),
       cp::DragCursor(),
       cp::DragMode(),
       cp::Enabled(),
       cp::Font(),
       ep::MaxLength(),
       cp::ParentColor(false),
       cp::ParentCtl3D(),
       cp::ParentFont(),
       cp::ParentShowHint(),
       cp::PopupMenu(),
       ep::ReadOnly(),
       cp::ShowHint(),
       cp::TabOrder(),
       cp::TabStop(true),
       TextBesideTheInitialOne(),
       cp::Visible()});
  return table;
}

const TPropertyTable& TZezUnitEditBtn::PublishedProperties() const {
  using U = TZezUnitEditBtn;
  using P = TPropertyOf<U>;
  // RightAlign is listed again after the inherited entries because its default differs, true here
  // and false in TZezEditBtn; for a unit edit it is left alignment that has to be written.
  static const TPropertyTable table(
      TZezEditBtn::PublishedProperties(),
      {P::Boolean(u"RightAlign", &U::RightAlign, &U::SetRightAlign, {.Default = true}),
       P::Text(u"UnitID", &U::UnitID, &U::SetUnitID), P::Object(u"Units", &U::Units, &U::SetUnits),
       P::Integer(u"UnitSpace", &U::UnitSpace, &U::SetUnitSpace, {.Default = 20})});
  return table;
}
