// The published settings of the analogue clock, its look and its mode, with
// the defaults their constructors set.
#include "controls/watch/daz_watch.h"
#include "controls/watch/watch_appearance.h"
#include "controls/watch/watch_settings.h"
#include "platform/graphics/color_names.h"
#include "platform/ui/components/control_properties.h"

namespace {
// Nothing but its position ties a name to a value, so each of these lists has to keep the order of
// its enumeration, and a new value needs its name at the same place. The names are also the text
// form of the setting: renaming one changes what is written and read.
constexpr const char16_t* kWatchShapeNames[] = {u"wsCircle", u"wsRect", u"wsRoundRect"};
constexpr const char16_t* kWatchGradientNames[] = {u"wgRadial", u"wgVertical", u"wgDiagonalForward",
                                                   u"wgDiagonalBackward"};
constexpr const char16_t* kWatchHourMarkNames[] = {u"hmsLine", u"hmsQuartDblLine"};
constexpr const char16_t* kWatchTickMarkNames[] = {u"tmAll", u"tmHours", u"tmQuartHours", u"tmNone"};
constexpr const char16_t* kWatchPointerNames[] = {u"psLine", u"psShortLine", u"psPointer", u"psLineArrow"};
constexpr const char16_t* kWatchAMPMFrameNames[] = {u"apRect", u"apRoundRect"};
// These names share the ws prefix with the dial shapes but belong to a different enumeration, that
// of the clock's Style.
constexpr const char16_t* kWatchStyleNames[] = {u"wsClassic",  u"wsTower",     u"wsFluorescent", u"wsEmerald",
                                                u"wsBlueStar", u"wsFuchsia",   u"wsBlack",       u"wsBlackWhite",
                                                u"wsGray",     u"wsSuperNova", u"wsSports",      u"wsSmooth"};
}  // namespace

// The table is built on the first call and shared by every appearance from then on; the static
// keeps the returned reference valid. It extends the base class's table and reaches the values
// through the getters and setters, so a value set through it sends the same change notices as one
// set in code. Each default given here repeats the member's initial value in the class, such as 4
// for BorderWidth and 3 for MinutePointerSize. The two must change together: a value equal to the
// default is left out, and then stands for whatever the constructor sets.
const TPropertyTable& TWatchAppearance::PublishedProperties() const {
  using A = TWatchAppearance;
  using P = TPropertyOf<A>;
  // The colours a component style gives the clock have no default to leave
  // out: a colour equal to a plain clock look's would come back as the style's.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Integer(u"Size", &A::Size, &A::SetSize, {.Default = 0}),
       P::Enumeration(u"Shape", &A::Shape, &A::SetShape, kWatchShapeNames, {.Default = wsCircle}),
       ColorProperty<A>(u"BackgroundColor", &A::BackgroundColor, &A::SetBackgroundColor),
       ColorProperty<A>(u"BackgroundColorTo", &A::BackgroundColorTo, &A::SetBackgroundColorTo),
       P::Enumeration(u"BackgroundGradient", &A::BackgroundGradient, &A::SetBackgroundGradient, kWatchGradientNames,
                      {.Default = wgVertical}),
       P::Object(u"Picture", &A::Picture, &A::SetPicture),
       ColorProperty<A>(u"BorderColor", &A::BorderColor, &A::SetBorderColor),
       P::Integer(u"BorderWidth", &A::BorderWidth, &A::SetBorderWidth, {.Default = 4}),
       P::Object(u"HourFont", &A::HourFont, &A::SetHourFont),
       ColorProperty<A>(u"HourColor", &A::HourColor, &A::SetHourColor),
       P::Integer(u"HourMarkLength", &A::HourMarkLength, &A::SetHourMarkLength, {.Default = 0}),
       P::Integer(u"HourMarkWidth", &A::HourMarkWidth, &A::SetHourMarkWidth, {.Default = 1}),
       P::Enumeration(u"HourMarkStyle", &A::HourMarkStyle, &A::SetHourMarkStyle, kWatchHourMarkNames,
                      {.Default = hmsLine}),
       ColorProperty<A>(u"MinuteColor", &A::MinuteColor, &A::SetMinuteColor),
       P::Integer(u"MinuteMarkLength", &A::MinuteMarkLength, &A::SetMinuteMarkLength, {.Default = 0}),
       P::Integer(u"MinuteMarkWidth", &A::MinuteMarkWidth, &A::SetMinuteMarkWidth, {.Default = 1}),
       P::Enumeration(u"TickMarks", &A::TickMarks, &A::SetTickMarks, kWatchTickMarkNames, {.Default = tmAll}),
       P::Enumeration(u"PointerStyle", &A::PointerStyle, &A::SetPointerStyle, kWatchPointerNames, {.Default = psLine}),
       ColorProperty<A>(u"HourPointer", &A::HourPointer, &A::SetHourPointer),
       P::Integer(u"HourPointerSize", &A::HourPointerSize, &A::SetHourPointerSize, {.Default = 4}),
       ColorProperty<A>(u"HourPointerShadow", &A::HourPointerShadow, &A::SetHourPointerShadow),
       ColorProperty<A>(u"MinutePointer", &A::MinutePointer, &A::SetMinutePointer),
       P::Integer(u"MinutePointerSize", &A::MinutePointerSize, &A::SetMinutePointerSize, {.Default = 3}),
       ColorProperty<A>(u"MinutePointerShadow", &A::MinutePointerShadow, &A::SetMinutePointerShadow),
       ColorProperty<A>(u"SecondPointer", &A::SecondPointer, &A::SetSecondPointer),
       P::Integer(u"SecondPointerSize", &A::SecondPointerSize, &A::SetSecondPointerSize, {.Default = 1}),
       P::Integer(u"CenterPointSize", &A::CenterPointSize, &A::SetCenterPointSize, {.Default = 4}),
       ColorProperty<A>(u"CenterPointColor", &A::CenterPointColor, &A::SetCenterPointColor),
       ColorProperty<A>(u"CenterPointBorderColor", &A::CenterPointBorderColor, &A::SetCenterPointBorderColor),
       ColorProperty<A>(u"CenterPointOuterBorderColor", &A::CenterPointOuterBorderColor,
                        &A::SetCenterPointOuterBorderColor),
       P::Object(u"AMPMFont", &A::AMPMFont, &A::SetAMPMFont),
       ColorProperty<A>(u"AMPMColor", &A::AMPMColor, &A::SetAMPMColor),
       ColorProperty<A>(u"AMPMBorderColor", &A::AMPMBorderColor, &A::SetAMPMBorderColor),
       P::Enumeration(u"AMPMFrame", &A::AMPMFrame, &A::SetAMPMFrame, kWatchAMPMFrameNames, {.Default = apRect})});
  return table;
}

// Built once and shared like the appearance's table.
const TPropertyTable& TWatchSettings::PublishedProperties() const {
  using S = TWatchSettings;
  using P = TPropertyOf<S>;
  // The defaults match the initial values of the members: Auto off, Second on, no offset. Second
  // is thus on even while the clock stands still; DrawPointers shows the second hand only when
  // Auto is on as well.
  static const TPropertyTable table(TPersistent::PublishedProperties(),
                                    {P::Boolean(u"Auto", &S::Auto, &S::SetAuto, {.Default = false}),
                                     P::Boolean(u"Second", &S::Second, &S::SetSecond, {.Default = true}),
                                     P::Integer(u"TimeOffset", &S::TimeOffset, &S::SetTimeOffset, {.Default = 0})});
  return table;
}

// The standard control properties come first, then those of the clock. Although the base table is
// asked for with this clock, the result is kept in a static and returned to every later caller, so
// no entry may depend on the state of a single clock.
const TPropertyTable& TDazWatch::PublishedProperties() const {
  using W = TDazWatch;
  using P = TPropertyOf<W>;
  namespace cp = control_properties;
  // The order of the entries matters. ShowAMPM and ShowNumbers have to stay behind Style, as
  // Appearance does: set earlier, they would be overwritten by the preset. Appearance and Settings
  // are objects with tables of their own, so a new look or mode setting is added there and not
  // here. Time has no default.
  static const TPropertyTable table(
      ControlProperties(*this),
      {cp::Align(), cp::Anchors(), cp::Enabled(), cp::ParentShowHint(), cp::PopupMenu(), cp::ShowHint(), cp::TabOrder(),
       cp::TabStop(false), cp::Visible(),
       // The style first: it resets the look to its preset, which the look's
       // own entries then change.
       P::Enumeration(u"Style", &W::Style, &W::SetStyle, kWatchStyleNames, {.Default = wsClassic}),
       P::Object(u"Appearance", &W::Appearance, &W::SetAppearance),
       P::Object(u"Settings", &W::Settings, &W::SetSettings), P::Float(u"Time", &W::Time, &W::SetTime),
       // The style's preset sets them: always written.
       P::Boolean(u"ShowAMPM", &W::ShowAMPM, &W::SetShowAMPM),
       P::Boolean(u"ShowNumbers", &W::ShowNumbers, &W::SetShowNumbers),
       P::Boolean(u"Animation", &W::Animation, &W::SetAnimation, {.Default = true}),
       P::Integer(u"AnimationFactor", &W::AnimationFactor, &W::SetAnimationFactor, {.Default = 10})});
  return table;
}
