// The published settings of the track bar and its settings objects, in
// streaming order, each with the default its constructor sets.
#include "controls/trackbar/custom_track_bar.h"
#include "platform/graphics/color_names.h"
#include "platform/ui/components/control_properties.h"

namespace {

// The name arrays carry no values beside the names, so a name's place in its array is all that
// ties it to an enumerator. Reordering or inserting names would change what a saved name means.
constexpr const char16_t* kTrackBarOrientationNames[] = {u"trHorizontal", u"trVertical"};
// Used twice: for the slider's Direction and for the track bar's own.
constexpr const char16_t* kTrackBarDirectionNames[] = {u"gdHorizontal", u"gdVertical", u"gdHorizontalInOut",
                                                       u"gdVerticalInOut"};
// Shared by Gradient and GradientMirror of both the thumb and the buttons, so a change here
// reaches four properties.
constexpr const char16_t* kTrackBarGradientNames[] = {u"ggRadial", u"ggVertical", u"ggDiagonalForward",
                                                      u"ggDiagonalBackward"};
// These names share the ts prefix with the tick styles below, though they belong to another
// property; a mix-up of the two arrays would not show in the prefix.
constexpr const char16_t* kTrackBarThumbShapeNames[] = {
    u"tsPointer",       u"tsRectangle",      u"tsRoundRect", u"tsRound",        u"tsLine",
    u"tsPointerLeftUp", u"tsPointerRightUp", u"tsTriangle",  u"tsTriangleLeft", u"tsTriangleRight"};
// The choice made here decides GetTickInset: none, half or all of the thumb's width.
constexpr const char16_t* kTrackBarThumbPointerNames[] = {u"tpLeft", u"tpCenter", u"tpRight"};
constexpr const char16_t* kTrackBarTickStyleNames[] = {u"tsNone", u"tsAuto", u"tsManual"};
// tmBoth is the one value that satisfies both TopTicks and BottomTicks.
constexpr const char16_t* kTrackBarTickMarkNames[] = {u"tmBottomRight", u"tmTopLeft", u"tmBoth"};
constexpr const char16_t* kTrackBarButtonShapeNames[] = {u"bsRound", u"bsRectangle"};
// The layout tests these positions through IsTopLabel, IsLeftLabel and IsRightLabel; a centered
// one matches neither of the last two and takes their final branch.
constexpr const char16_t* kTrackBarLabelPositionNames[] = {u"lpTopCenter",    u"lpTopLeft",    u"lpTopRight",
                                                           u"lpBottomCenter", u"lpBottomLeft", u"lpBottomRight"};
constexpr const char16_t* kTrackBarMoveOnClickNames[] = {u"mcStep", u"mcMove", u"mcMoveSlide"};
}  // namespace

// Colors in three groups of five, for the normal, hot and down states. The thumb and the buttons
// build their own tables on this one, so an entry added here is published by both.
const TPropertyTable& TTrackBarFaceStates::PublishedProperties() const {
  using F = TTrackBarFaceStates;
  // A function-local static is built once, on the first call, and shared by all objects of the
  // class. It may therefore hold accessors and fixed defaults, but nothing read from one object.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {ColorProperty<F>(u"Color", &F::Color, &F::SetColor, {.Default = 0xEEDBC8}),
       ColorProperty<F>(u"ColorTo", &F::ColorTo, &F::SetColorTo, {.Default = 0xF6DDC9}),
       ColorProperty<F>(u"ColorMirror", &F::ColorMirror, &F::SetColorMirror, {.Default = 0xEDD4C0}),
       ColorProperty<F>(u"ColorMirrorTo", &F::ColorMirrorTo, &F::SetColorMirrorTo, {.Default = 0xF7E1D0}),
       ColorProperty<F>(u"BorderColor", &F::BorderColor, &F::SetBorderColor, {.Default = 0x9D6F40}),
       ColorProperty<F>(u"ColorHot", &F::ColorHot, &F::SetColorHot, {.Default = 0xEBFDFF}),
       ColorProperty<F>(u"ColorHotTo", &F::ColorHotTo, &F::SetColorHotTo, {.Default = 0xACECFF}),
       ColorProperty<F>(u"ColorMirrorHot", &F::ColorMirrorHot, &F::SetColorMirrorHot, {.Default = 0x59DAFF}),
       ColorProperty<F>(u"ColorMirrorHotTo", &F::ColorMirrorHotTo, &F::SetColorMirrorHotTo, {.Default = 0xA4E9FF}),
       ColorProperty<F>(u"BorderColorHot", &F::BorderColorHot, &F::SetBorderColorHot, {.Default = 0x99CEDB}),
       ColorProperty<F>(u"ColorDown", &F::ColorDown, &F::SetColorDown, {.Default = 0x76AFF1}),
       ColorProperty<F>(u"ColorDownTo", &F::ColorDownTo, &F::SetColorDownTo, {.Default = 0x4190F3}),
       ColorProperty<F>(u"ColorMirrorDown", &F::ColorMirrorDown, &F::SetColorMirrorDown, {.Default = 0x0E72F1}),
       ColorProperty<F>(u"ColorMirrorDownTo", &F::ColorMirrorDownTo, &F::SetColorMirrorDownTo, {.Default = 0x4C9FFD}),
       ColorProperty<F>(u"BorderColorDown", &F::BorderColorDown, &F::SetBorderColorDown, {.Default = 0x45667B})});
  // The reference stays valid until the program ends, which lets derived tables be built from it
  // at any time before then.
  return table;
}

// Adds to the inherited states a fourth group of five colors for the disabled state, along with
// the pictures and the geometry. GradientMirror starts as ggRadial, unlike Gradient here and both
// gradients of the buttons.
const TPropertyTable& TTrackBarThumb::PublishedProperties() const {
  using T = TTrackBarThumb;
  using P = TPropertyOf<T>;
  // The base call is qualified on purpose: an unqualified one would dispatch back to this function
  // and enter the static's initialization a second time.
  static const TPropertyTable table(
      TTrackBarFaceStates::PublishedProperties(),
      {ColorProperty<T>(u"ColorDisabled", &T::ColorDisabled, &T::SetColorDisabled, {.Default = 0}),
       ColorProperty<T>(u"ColorDisabledTo", &T::ColorDisabledTo, &T::SetColorDisabledTo, {.Default = 0}),
       ColorProperty<T>(u"ColorMirrorDisabled", &T::ColorMirrorDisabled, &T::SetColorMirrorDisabled, {.Default = 0}),
       ColorProperty<T>(u"ColorMirrorDisabledTo", &T::ColorMirrorDisabledTo, &T::SetColorMirrorDisabledTo,
                        {.Default = 0}),
       ColorProperty<T>(u"BorderColorDisabled", &T::BorderColorDisabled, &T::SetBorderColorDisabled, {.Default = 0}),
       P::Enumeration(u"Gradient", &T::Gradient, &T::SetGradient, kTrackBarGradientNames,
                      {.Default = trackbar::ggVertical}),
       P::Enumeration(u"GradientMirror", &T::GradientMirror, &T::SetGradientMirror, kTrackBarGradientNames,
                      {.Default = trackbar::ggRadial}),
       P::Object(u"Picture", &T::Picture, &T::SetPicture), P::Object(u"PictureHot", &T::PictureHot, &T::SetPictureHot),
       P::Object(u"PictureDown", &T::PictureDown, &T::SetPictureDown),
       P::Object(u"PictureDisabled", &T::PictureDisabled, &T::SetPictureDisabled),
       P::Enumeration(u"Shape", &T::Shape, &T::SetShape, kTrackBarThumbShapeNames, {.Default = trackbar::tsPointer}),
       P::Integer(u"Size", &T::Size, &T::SetSize, {.Default = 15}),
       P::Integer(u"Width", &T::Width, &T::SetWidth, {.Default = 10}),
       P::Enumeration(u"ThumbPointer", &T::ThumbPointer, &T::SetThumbPointer, kTrackBarThumbPointerNames,
                      {.Default = trackbar::tpCenter}),
       P::Boolean(u"ShowAtMinMax", &T::ShowAtMinMax, &T::SetShowAtMinMax, {.Default = true})});
  // Size is the thumb's extent across the bar and Width the one along it, in either orientation.
  // The defaults of 15 and 10 with tpCenter put the marking point 10 / 2 = 5 pixels from the
  // thumb's starting edge.
  return table;
}

// Built on TPersistent's table, not on the face states, since the slider has no hot or down
// colors. It has completed colors instead, which start as clNone while the plain ones start as
// real color values.
const TPropertyTable& TTrackBarSlider::PublishedProperties() const {
  using S = TTrackBarSlider;
  using P = TPropertyOf<S>;
  // Each Default has to equal what the constructor sets. Component streaming leaves out a value
  // equal to its default, so if the two differed, such a value would come back after loading as
  // the constructor's.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {ColorProperty<S>(u"Color", &S::Color, &S::SetColor, {.Default = 0xFFFFFF}),
       ColorProperty<S>(u"ColorTo", &S::ColorTo, &S::SetColorTo, {.Default = 0}),
       ColorProperty<S>(u"ColorDisabled", &S::ColorDisabled, &S::SetColorDisabled, {.Default = 0}),
       ColorProperty<S>(u"ColorDisabledTo", &S::ColorDisabledTo, &S::SetColorDisabledTo, {.Default = 0}),
       ColorProperty<S>(u"ColorCompleted", &S::ColorCompleted, &S::SetColorCompleted, {.Default = clNone}),
       ColorProperty<S>(u"ColorCompletedTo", &S::ColorCompletedTo, &S::SetColorCompletedTo, {.Default = clNone}),
       ColorProperty<S>(u"ColorCompletedDisabled", &S::ColorCompletedDisabled, &S::SetColorCompletedDisabled,
                        {.Default = clNone}),
       ColorProperty<S>(u"ColorCompletedDisabledTo", &S::ColorCompletedDisabledTo, &S::SetColorCompletedDisabledTo,
                        {.Default = clNone}),
       ColorProperty<S>(u"BorderColor", &S::BorderColor, &S::SetBorderColor, {.Default = 0xC29674}),
       ColorProperty<S>(u"BorderColorDisabled", &S::BorderColorDisabled, &S::SetBorderColorDisabled, {.Default = 0}),
       P::Boolean(u"Border3D", &S::Border3D, &S::SetBorder3D, {.Default = true}),
       P::Boolean(u"Rounded", &S::Rounded, &S::SetRounded, {.Default = false}),
       P::Enumeration(u"Direction", &S::Direction, &S::SetDirection, kTrackBarDirectionNames,
                      {.Default = trackbar::gdHorizontal}),
       P::Object(u"Picture", &S::Picture, &S::SetPicture),
       P::Object(u"PictureDisabled", &S::PictureDisabled, &S::SetPictureDisabled),
       P::Object(u"PictureCompleted", &S::PictureCompleted, &S::SetPictureCompleted),
       P::Object(u"PictureCompletedDisabled", &S::PictureCompletedDisabled, &S::SetPictureCompletedDisabled),
       P::Boolean(u"PictureStretched", &S::PictureStretched, &S::SetPictureStretched, {.Default = false}),
       P::Integer(u"Size", &S::Size, &S::SetSize, {.Default = 2}),
       P::Integer(u"Offset", &S::Offset, &S::SetOffset, {.Default = 10}),
       P::Boolean(u"Visible", &S::Visible, &S::SetVisible, {.Default = true})});
  // Offset keeps its effect on the layout when Visible is false: GetTrackRect adds it without
  // asking whether the slider shows. A Size of 0 or less hides the slider from the layout just as
  // Visible does.
  return table;
}

// With the defaults tsAuto and tmBottomRight, BottomTicks holds and TopTicks does not, so a new
// bar has marks on one side only.
const TPropertyTable& TTrackBarTick::PublishedProperties() const {
  using T = TTrackBarTick;
  using P = TPropertyOf<T>;
  // Position here is the side the marks lie on and takes its names from the tick mark array; the
  // track bar's property of the same name is an integer value.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {ColorProperty<T>(u"Color", &T::Color, &T::SetColor, {.Default = 0}),
       ColorProperty<T>(u"ColorDisabled", &T::ColorDisabled, &T::SetColorDisabled, {.Default = 0}),
       P::Enumeration(u"Style", &T::Style, &T::SetStyle, kTrackBarTickStyleNames, {.Default = trackbar::tsAuto}),
       P::Enumeration(u"Position", &T::Position, &T::SetPosition, kTrackBarTickMarkNames,
                      {.Default = trackbar::tmBottomRight}),
       P::Integer(u"Size", &T::Size, &T::SetSize, {.Default = 4}),
       P::Integer(u"Spacing", &T::Spacing, &T::SetSpacing, {.Default = 8}),
       P::Boolean(u"ShowText", &T::ShowText, &T::SetShowText, {.Default = false}),
       P::Object(u"Font", &T::Font, &T::SetFont),
       P::Boolean(u"RotateFontVert", &T::RotateFontVert, &T::SetRotateFontVert, {.Default = true}),
       P::Boolean(u"Line3D", &T::Line3D, &T::SetLine3D, {.Default = false}),
       P::Object(u"Picture", &T::Picture, &T::SetPicture),
       P::Object(u"PictureDisabled", &T::PictureDisabled, &T::SetPictureDisabled),
       P::Boolean(u"ShowImageAtThumbOnly", &T::ShowImageAtThumbOnly, &T::SetShowImageAtThumbOnly, {.Default = false}),
       P::Integer(u"ShowImageAtSteps", &T::ShowImageAtSteps, &T::SetShowImageAtSteps, {.Default = 1})});
  // Size 4 with ShowText off makes the tick rectangles 4 pixels deep; turning ShowText on adds the
  // text height. Spacing is the gap between marks and slider, and GetBottomRightTickRect counts it
  // twice when top ticks show without a slider.
  return table;
}

// BorderColor is named again although the face states already list it, because the buttons have
// another default: 0x8D572F in place of 0x9D6F40. A change to the inherited default therefore does
// not carry over to this entry.
const TPropertyTable& TTrackBarButtons::PublishedProperties() const {
  using B = TTrackBarButtons;
  using P = TPropertyOf<B>;
  // The buttons take the normal, hot and down colors from the face states and add no disabled
  // ones. Their pictures come in two sets of three, one for the Min button and one for the Max
  // button.
  static const TPropertyTable table(
      TTrackBarFaceStates::PublishedProperties(),
      {P::Boolean(u"Visible", &B::Visible, &B::SetVisible, {.Default = false}),
       ColorProperty<B>(u"BorderColor", &B::BorderColor, &B::SetBorderColor, {.Default = 0x8D572F}),
       P::Enumeration(u"Gradient", &B::Gradient, &B::SetGradient, kTrackBarGradientNames,
                      {.Default = trackbar::ggVertical}),
       P::Enumeration(u"GradientMirror", &B::GradientMirror, &B::SetGradientMirror, kTrackBarGradientNames,
                      {.Default = trackbar::ggVertical}),
       P::Object(u"MinPicture", &B::MinPicture, &B::SetMinPicture),
       P::Object(u"MinPictureHot", &B::MinPictureHot, &B::SetMinPictureHot),
       P::Object(u"MinPictureDown", &B::MinPictureDown, &B::SetMinPictureDown),
       P::Object(u"MaxPicture", &B::MaxPicture, &B::SetMaxPicture),
       P::Object(u"MaxPictureHot", &B::MaxPictureHot, &B::SetMaxPictureHot),
       P::Object(u"MaxPictureDown", &B::MaxPictureDown, &B::SetMaxPictureDown),
       P::Enumeration(u"Shape", &B::Shape, &B::SetShape, kTrackBarButtonShapeNames, {.Default = trackbar::bsRound}),
       P::Integer(u"Size", &B::Size, &B::SetSize, {.Default = 20}),
       P::Integer(u"Spacing", &B::Spacing, &B::SetSpacing, {.Default = 2}),
       P::Integer(u"Step", &B::Step, &B::SetStep, {.Default = 1}),
       P::Boolean(u"RepeatClick", &B::RepeatClick, &B::SetRepeatClick, {.Default = true}),
       P::Integer(u"InitRepeatPause", &B::InitRepeatPause, &B::SetInitRepeatPause, {.Default = 400}),
       P::Integer(u"RepeatPause", &B::RepeatPause, &B::SetRepeatPause, {.Default = 100}),
       P::Boolean(u"RotateText", &B::RotateText, &B::SetRotateText, {.Default = true})});
  // Visible starts as false, so Size 20 and Spacing 2 take nothing from the track until the
  // buttons are shown; then they take 22 pixels at each end.
  return table;
}

// The defaults repeat the initializers in the class: hidden, lpTopCenter and a spacing of 4.
// Change both places together. The format cannot drift apart in this way, as the member and the
// test below use the same kInitialFormat.
const TPropertyTable& TTrackBarLabel::PublishedProperties() const {
  using L = TTrackBarLabel;
  using P = TPropertyOf<L>;
  // Format uses a Stored test where its neighbors give a Default. The comparison is by content, so
  // a label set back to the initial text counts as unchanged.
  static const TPropertyTable table(TPersistent::PublishedProperties(),
                                    {P::Boolean(u"Visible", &L::Visible, &L::SetVisible, {.Default = false}),
                                     // Written whenever it is not the initial format, an emptied one too.
                                     P::Text(u"Format", &L::Format, &L::SetFormat,
                                             {.Stored = [](L& label) { return label.Format() != L::kInitialFormat; }}),
                                     P::Object(u"Font", &L::Font, &L::SetFont),
                                     P::Enumeration(u"Position", &L::Position, &L::SetPosition,
                                                    kTrackBarLabelPositionNames, {.Default = trackbar::lpTopCenter}),
                                     P::Integer(u"Spacing", &L::Spacing, &L::SetSpacing, {.Default = 4})});
  // Font is read as the label's own object and SetFont copies into it, so assigning through this
  // entry never replaces the font whose OnChange the constructor hooked up.
  return table;
}

// Min and Max stand before Position, so that loading in this order sets a saved position against
// the saved range. With Max 100 and Position 50, the reverse order would offer 50 while the range
// was still 0 to 10.
const TPropertyTable& TDazTrackBar::PublishedProperties() const {
  using T = TDazTrackBar;
  using P = TPropertyOf<T>;
  namespace cp = control_properties;
  // The base list is made from whichever track bar calls first, and later bars reuse the result.
  // Slider, Thumb, TickMark, Buttons and TrackLabel are published as objects, each with its own
  // table above; only the entries for the bar itself belong here.
  static const TPropertyTable table(
      ControlProperties(*this),
      {cp::Align(),
       cp::Anchors(),
       cp::Constraints(),
       cp::Ctl3D(),
       cp::ParentCtl3D(),
       cp::DragCursor(),
       cp::DragKind(),
       cp::DragMode(),
       cp::Enabled(),
       cp::ParentShowHint(),
       cp::ShowHint(),
       cp::PopupMenu(),
       cp::TabOrder(),
       cp::TabStop(true),
       cp::Visible(),
       P::Integer(u"Min", &T::Min, &T::SetMin, {.Default = 0}),
       P::Integer(u"Max", &T::Max, &T::SetMax, {.Default = 10}),
       P::Integer(u"Position", &T::Position, &T::SetPosition, {.Default = 0}),
       P::Integer(u"PageSize", &T::PageSize, &T::SetPageSize, {.Default = 1}),
       P::Enumeration(u"Orientation", &T::Orientation, &T::SetOrientation, kTrackBarOrientationNames,
                      {.Default = trackbar::trHorizontal}),
       P::Enumeration(u"Direction", &T::Direction, &T::SetDirection, kTrackBarDirectionNames,
                      {.Default = trackbar::gdHorizontal}),
       cp::Color(clNone),
       ColorProperty<T>(u"ColorTo", &T::ColorTo, &T::SetColorTo, {.Default = clNone}),
       ColorProperty<T>(u"BorderColor", &T::BorderColor, &T::SetBorderColor, {.Default = clNone}),
       ColorProperty<T>(u"ColorDisabled", &T::ColorDisabled, &T::SetColorDisabled, {.Default = clNone}),
       ColorProperty<T>(u"ColorDisabledTo", &T::ColorDisabledTo, &T::SetColorDisabledTo, {.Default = clNone}),
       ColorProperty<T>(u"BorderColorDisabled", &T::BorderColorDisabled, &T::SetBorderColorDisabled,
                        {.Default = clNone}),
       P::Object(u"BackGround", &T::BackGround, &T::SetBackGround),
       P::Object(u"BackGroundDisabled", &T::BackGroundDisabled, &T::SetBackGroundDisabled),
       P::Boolean(u"BackGroundStretched", &T::BackGroundStretched, &T::SetBackGroundStretched, {.Default = false}),
       P::Boolean(u"Transparent", &T::Transparent, &T::SetTransparent, {.Default = true}),
       P::Object(u"Slider", &T::Slider, &T::SetSlider),
       P::Object(u"Thumb", &T::Thumb, &T::SetThumb),
       P::Object(u"TickMark", &T::TickMark, &T::SetTickMark),
       P::Object(u"Buttons", &T::Buttons, &T::SetButtons),
       P::Object(u"TrackLabel", &T::TrackLabel, &T::SetTrackLabel),
       P::Component(u"TickImages", &T::TickImages, &T::SetTickImages),
       P::Object(u"RateActive", &T::RateActive, &T::SetRateActive),
       P::Object(u"RateInActive", &T::RateInActive, &T::SetRateInActive),
       P::Boolean(u"TrackHint", &T::TrackHint, &T::SetTrackHint, {.Default = false}),
       P::Boolean(u"ShowFocus", &T::ShowFocus, &T::SetShowFocus, {.Default = false}),
       P::Enumeration(u"MoveOnClick", &T::MoveOnClick, &T::SetMoveOnClick, kTrackBarMoveOnClickNames,
                      {.Default = trackbar::mcStep}),
       P::Text(u"Version", &T::Version, &T::SetVersion)});
  // The bar's own colors start as clNone and Transparent as true. A new default needs the same
  // change in the constructor, as for the settings objects.
  return table;
}
