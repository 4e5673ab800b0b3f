// The published settings of the calculator drop-down, its key look and its
// keys, with the defaults their constructors set.
#include "controls/dropdown/calculator/calculator_drop_down.h"
#include "controls/dropdown/calculator/key_items.h"
#include "controls/dropdown/calculator/key_look.h"
#include "platform/graphics/color_names.h"

const TPropertyTable& TButtonAppearance::PublishedProperties() const {
  using A = TButtonAppearance;
  using P = TPropertyOf<A>;
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {ColorProperty<A>(u"Color", &A::Color, &A::SetColor, {.Default = 0x9A915F}),
       ColorProperty<A>(u"ColorTo", &A::ColorTo, &A::SetColorTo, {.Default = 0xB0A170}),
       ColorProperty<A>(u"ColorHot", &A::ColorHot, &A::SetColorHot, {.Default = 0x9F6F1C}),
       ColorProperty<A>(u"ColorHotTo", &A::ColorHotTo, &A::SetColorHotTo, {.Default = 0xD5C244}),
       ColorProperty<A>(u"ColorDown", &A::ColorDown, &A::SetColorDown, {.Default = 0x4B2F08}),
       ColorProperty<A>(u"ColorDownTo", &A::ColorDownTo, &A::SetColorDownTo, {.Default = 0xADB514}),
       ColorProperty<A>(u"BorderColor", &A::BorderColor, &A::SetBorderColor, {.Default = 0}),
       ColorProperty<A>(u"BorderColorHot", &A::BorderColorHot, &A::SetBorderColorHot, {.Default = 0}),
       ColorProperty<A>(u"BorderColorDown", &A::BorderColorDown, &A::SetBorderColorDown, {.Default = 0}),
       ColorProperty<A>(u"GlowColorHot", &A::GlowColorHot, &A::SetGlowColorHot, {.Default = 0xD5C244}),
       ColorProperty<A>(u"GlowColorDown", &A::GlowColorDown, &A::SetGlowColorDown, {.Default = 0xD5C244}),
       ColorProperty<A>(u"ShineColor", &A::ShineColor, &A::SetShineColor, {.Default = 0xFFFFFF}),
       P::Object(u"Font", &A::Font, &A::SetFont),
       ColorProperty<A>(u"TextColor", &A::TextColor, &A::SetTextColor, {.Default = 0}),
       ColorProperty<A>(u"SpecialTextColor", &A::SpecialTextColor, &A::SetSpecialTextColor, {.Default = 0x000080})});
  return table;
}

// The place, name and special flag of a key are the key pad's to set.
const TPropertyTable& TButtonItem::PublishedProperties() const {
  using I = TButtonItem;
  using P = TPropertyOf<I>;
  static const TPropertyTable table(
      TCollectionItem::PublishedProperties(),
      {P::Text(u"Caption", &I::Caption, &I::SetCaption),
       ColorProperty<I>(u"CaptionColor", &I::CaptionColor, &I::SetCaptionColor, {.Default = clWhite}),
       P::Integer(u"ImageIndex", &I::ImageIndex, &I::SetImageIndex, {.Default = -1}),
       P::Object(u"Image", &I::Image, &I::SetImage), P::Integer(u"Tag", &I::Tag, &I::SetTag, {.Default = 0})});
  return table;
}

const TPropertyTable& TDazCalculatorDropdown::PublishedProperties() const {
  using C = TDazCalculatorDropdown;
  using P = TPropertyOf<C>;
  static const TPropertyTable table(
      TDazCustomDropDown::PublishedProperties(),
      {P::Integer(u"DropDownWidth", &C::DropDownWidth, &C::SetDropDownWidth, {.Default = 230}),
       P::Integer(u"Precision", &C::Precision, &C::SetPrecision, {.Default = 2}),
       P::Enumeration(u"EditType", &C::EditType, &C::SetEditType, kDropDownEditTypeNames, {.Default = etFloat}),
       P::Boolean(u"ShowThousandSeparator", &C::ShowThousandSeparator, &C::SetShowThousandSeparator,
                  {.Default = false}),
       P::Object(u"CalcButtonAppearance", &C::CalcButtonAppearance, &C::SetCalcButtonAppearance)});
  return table;
}
