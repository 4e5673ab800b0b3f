// The published settings of the calculator drop-down, its key look and its
// keys, with the defaults their constructors set.
#include "controls/dropdown/calculator/calculator_drop_down.h"
#include "controls/dropdown/calculator/key_items.h"
#include "controls/dropdown/calculator/key_look.h"
#include "platform/graphics/color_names.h"

const TPropertyTable& TButtonAppearance::PublishedProperties() const {
  using A = TButtonAppearance;
  using P = TPropertyOf<A>;
  // The colours the drop-down's style gives the keys have no default to leave
  // out: a colour equal to a plain key look's would come back as the style's.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {ColorProperty<A>(u"Color", &A::Color, &A::SetColor), ColorProperty<A>(u"ColorTo", &A::ColorTo, &A::SetColorTo),
       ColorProperty<A>(u"ColorHot", &A::ColorHot, &A::SetColorHot),
       ColorProperty<A>(u"ColorHotTo", &A::ColorHotTo, &A::SetColorHotTo),
       ColorProperty<A>(u"ColorDown", &A::ColorDown, &A::SetColorDown),
       ColorProperty<A>(u"ColorDownTo", &A::ColorDownTo, &A::SetColorDownTo),
       ColorProperty<A>(u"BorderColor", &A::BorderColor, &A::SetBorderColor),
       ColorProperty<A>(u"BorderColorHot", &A::BorderColorHot, &A::SetBorderColorHot),
       ColorProperty<A>(u"BorderColorDown", &A::BorderColorDown, &A::SetBorderColorDown),
       ColorProperty<A>(u"GlowColorHot", &A::GlowColorHot, &A::SetGlowColorHot),
       ColorProperty<A>(u"GlowColorDown", &A::GlowColorDown, &A::SetGlowColorDown),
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
