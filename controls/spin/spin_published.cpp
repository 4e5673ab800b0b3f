// The published settings of the spin button and the spin editor in streaming
// order, each with the default its constructor sets.
#include "controls/spin/spin_button.h"
#include "controls/spin/spin_edit.h"
#include "platform/graphics/color_names.h"
#include "platform/ui/components/control_properties.h"
#include "platform/ui/controls/edits/edit_properties.h"

namespace {
// Only names are given here, without values, so their order is what ties them to the enumerators.
// The button and the editor share this list for their Direction.
constexpr const char16_t* kSpinDirectionNames[] = {u"spVertical", u"spHorizontal"};
// The order matters here as well: a kind added in the middle of the enumeration needs its name at
// the same place, or the names after it would stand for the wrong kinds.
constexpr const char16_t* kSpinEditTypeNames[] = {u"sptNormal", u"sptFloat", u"sptDate", u"sptTime"};
// The centred alignment comes last, not between left and right, so the list must not be sorted by
// position on the screen.
constexpr const char16_t* kSpinEditAlignNames[] = {u"eaLeft", u"eaRight", u"eaCenter"};

// The four value properties of the editor use this as their Stored test. An edit has one kind at a
// time, so at most one of the four tests holds.
bool SpinEditHoldsKind(TZezSpinEdit& edit, TZezSpinType kind) { return edit.SpinType() == kind; }
}  // namespace

// The table is a function-local static: it is built on the first call, from the control that
// happens to make that call, and shared by every later one. Nothing that differs between two
// buttons may go into it; the entries therefore hold member pointers and take the object when they
// are used.
const TPropertyTable& TZezSpinButton::PublishedProperties() const {
  using S = TZezSpinButton;
  using P = TPropertyOf<S>;
  namespace cp = control_properties;
  // A value equal to its Default need not be stored, so each Default must stay equal to what the
  // constructor sets; otherwise a stored control would come back with another value. clNone in
  // ButtonColor is the value that makes PaintColored step aside, so the other looks apply until a
  // colour is set.
  static const TPropertyTable table(
      ControlProperties(*this),
      {P::Enumeration(u"Direction", &S::Direction, &S::SetDirection, kSpinDirectionNames, {.Default = spVertical}),
       P::Object(u"UpGlyph", &S::UpGlyph, &S::SetUpGlyph),
       P::Object(u"DownGlyph", &S::DownGlyph, &S::SetDownGlyph),
       P::Integer(u"UpNumGlyphs", &S::UpNumGlyphs, &S::SetUpNumGlyphs, {.Default = 1}),
       P::Integer(u"DownNumGlyphs", &S::DownNumGlyphs, &S::SetDownNumGlyphs, {.Default = 1}),
       P::Component(u"FocusControl", &S::FocusControl, &S::SetFocusControl),
       ColorProperty<S>(u"ButtonColor", &S::ButtonColor, &S::SetButtonColor, {.Default = clNone}),
       ColorProperty<S>(u"ButtonColorHot", &S::ButtonColorHot, &S::SetButtonColorHot, {.Default = clNone}),
       ColorProperty<S>(u"ButtonColorDown", &S::ButtonColorDown, &S::SetButtonColorDown, {.Default = clNone}),
       ColorProperty<S>(u"ButtonTextColor", &S::ButtonTextColor, &S::SetButtonTextColor, {.Default = clNone}),
       ColorProperty<S>(u"ButtonTextColorHot", &S::ButtonTextColorHot, &S::SetButtonTextColorHot, {.Default = clNone}),
       ColorProperty<S>(u"ButtonTextColorDown", &S::ButtonTextColorDown, &S::SetButtonTextColorDown,
                        {.Default = clNone}),
       ColorProperty<S>(u"ButtonBorderColor", &S::ButtonBorderColor, &S::SetButtonBorderColor, {.Default = 0}),
       cp::Align(),
       cp::Anchors(),
       cp::Constraints(),
       cp::Ctl3D(),
       cp::DragCursor(),
       cp::DragKind(),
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

// As with the button, one table serves all spin edits, which is why the Stored tests receive the
// edit as a parameter instead of capturing this.
const TPropertyTable& TZezSpinEdit::PublishedProperties() const {
  using E = TZezSpinEdit;
  using P = TPropertyOf<E>;
  namespace cp = control_properties;
  namespace ep = edit_properties;
  // The order of the entries matters. Precision comes before FloatValue because SetFloatValue
  // formats with the precision it finds: with 2 already read, 2.5 becomes "2.50" at once. SpinType
  // comes before the four values, and the limits come before both. For an edit of kind sptDate,
  // only DateValue is written; on reading, SetSpinType just notes the kind, SetDateValue keeps the
  // date in its field, and Loaded shows and clamps it. Moving an entry means checking what its
  // setter reads from the others. MaxValue 100 equals its default, while 250 has to be written.
  static const TPropertyTable table(
      ControlProperties(*this),
      {cp::Anchors(), ep::AutoSelect(), cp::AutoSize(true), ep::BorderStyle(), cp::Color(clWindow), cp::Constraints(),
       cp::Ctl3D(), cp::DragCursor(), cp::DragMode(), cp::Enabled(), cp::Font(), ep::MaxLength(),
       cp::ParentColor(false), cp::ParentCtl3D(), cp::ParentFont(), cp::ParentShowHint(), cp::PopupMenu(),
       ep::ReadOnly(), cp::ShowHint(), cp::TabOrder(), cp::TabStop(true), cp::Visible(),
       P::Integer(u"MinValue", &E::MinValue, &E::SetMinValue, {.Default = 0}),
       P::Integer(u"MaxValue", &E::MaxValue, &E::SetMaxValue, {.Default = 100}),
       P::Float(u"MinFloatValue", &E::MinFloatValue, &E::SetMinFloatValue),
       P::Float(u"MaxFloatValue", &E::MaxFloatValue, &E::SetMaxFloatValue),
       P::Float(u"MinDateValue", &E::MinDateValue, &E::SetMinDateValue),
       P::Float(u"MaxDateValue", &E::MaxDateValue, &E::SetMaxDateValue),
       P::Integer(u"Increment", &E::Increment, &E::SetIncrement, {.Default = 1}),
       P::Float(u"IncrementFloat", &E::IncrementFloat, &E::SetIncrementFloat),
       P::Float(u"IncrementFloatPage", &E::IncrementFloatPage, &E::SetIncrementFloatPage),
       P::Integer(u"IncrementHours", &E::IncrementHours, &E::SetIncrementHours, {.Default = 1}),
       P::Integer(u"IncrementMinutes", &E::IncrementMinutes, &E::SetIncrementMinutes, {.Default = 1}),
       P::Integer(u"IncrementSeconds", &E::IncrementSeconds, &E::SetIncrementSeconds, {.Default = 1}),
       P::Boolean(u"EditorEnabled", &E::EditorEnabled, &E::SetEditorEnabled, {.Default = true}),
       P::Enumeration(u"Direction", &E::Direction, &E::SetDirection, kSpinDirectionNames, {.Default = spVertical}),
       P::Integer(u"Precision", &E::Precision, &E::SetPrecision, {.Default = 0}),
       P::Boolean(u"ReturnIsTab", &E::ReturnIsTab, &E::SetReturnIsTab, {.Default = false}),
       P::Boolean(u"ExcelStyleDecimalSeparator", &E::ExcelStyleDecimalSeparator, &E::SetExcelStyleDecimalSeparator,
                  {.Default = false}),
       P::Boolean(u"ShowSeconds", &E::ShowSeconds, &E::SetShowSeconds, {.Default = true}),
       P::Enumeration(u"EditAlign", &E::EditAlign, &E::SetEditAlign, kSpinEditAlignNames, {.Default = eaLeft}),
       P::Boolean(u"SpinFlat", &E::SpinFlat, &E::SetSpinFlat, {.Default = false}),
       // The halves start transparent while the switch starts off: once they
       // are made opaque, the switch's False is written too.
       P::Boolean(
           u"SpinTransparent", &E::SpinTransparent, &E::SetSpinTransparent,
           {.Stored = [](E& edit) { return edit.SpinTransparent() || !edit.Button()->UpButton()->Transparent(); }}),
       P::Boolean(u"AllowEmptyValue", &E::AllowEmptyValue, &E::SetAllowEmptyValue, {.Default = false}),
       // The kind before the value it shows; only the value of that kind is written.
       P::Enumeration(u"SpinType", &E::SpinType, &E::SetSpinType, kSpinEditTypeNames, {.Default = sptNormal}),
       P::Integer(u"Value", &E::Value, &E::SetValue,
                  {.Stored = [](E& edit) { return SpinEditHoldsKind(edit, sptNormal); }}),
       P::Float(u"FloatValue", &E::FloatValue, &E::SetFloatValue,
                {.Stored = [](E& edit) { return SpinEditHoldsKind(edit, sptFloat); }}),
       P::Float(u"DateValue", &E::DateValue, &E::SetDateValue,
                {.Stored = [](E& edit) { return SpinEditHoldsKind(edit, sptDate); }}),
       P::Float(u"TimeValue", &E::TimeValue, &E::SetTimeValue,
                {.Stored = [](E& edit) { return SpinEditHoldsKind(edit, sptTime); }})});
  return table;
}
