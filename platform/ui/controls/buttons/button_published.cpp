// The published properties of push buttons and speed buttons.
#include "platform/ui/components/control_properties.h"
#include "platform/ui/controls/buttons/button.h"
#include "platform/ui/controls/buttons/speed_button.h"

namespace {
// Each entry pairs a value with its name, so the order of these rows carries no meaning.
// ModalResult takes them as Idents beside a plain integer property.
constexpr TIdentMapEntry kButtonModalResultNames[] = {
    {mrNone, u"mrNone"},     {mrOk, u"mrOk"},   {mrCancel, u"mrCancel"}, {mrAbort, u"mrAbort"}, {mrRetry, u"mrRetry"},
    {mrIgnore, u"mrIgnore"}, {mrYes, u"mrYes"}, {mrNo, u"mrNo"},         {mrAll, u"mrAll"}};
// The names carry no values, so position is the link to TButtonLayout: blGlyphLeft is 0 and
// blGlyphBottom is 3. A change in the enum's order must be made here too.
constexpr const char16_t* kButtonLayoutNames[] = {u"blGlyphLeft", u"blGlyphRight", u"blGlyphTop", u"blGlyphBottom"};
}  // namespace

// The table is a function-local static: the first call builds it and later calls return the same
// object. ControlProperties(*this) therefore runs once, with whichever button asked first, and
// nothing particular to that button may go into the table.
const TPropertyTable& TButton::PublishedProperties() const {
  using C = TButton;
  using P = TPropertyOf<C>;
  namespace cp = control_properties;
  static const TPropertyTable table(
      ControlProperties(*this),
      {cp::Align(), cp::Anchors(), P::Boolean(u"Cancel", &C::Cancel, &C::SetCancel, {.Default = false}), cp::Caption(),
       P::Boolean(u"Default", &C::Default, &C::SetDefault, {.Default = false}), cp::DragCursor(), cp::DragMode(),
       cp::Enabled(), cp::Font(),
       P::Integer(u"ModalResult", &C::ModalResult, &C::SetModalResult,
                  {.Default = mrNone, .Idents = kButtonModalResultNames}),
       cp::ParentFont(), cp::ParentShowHint(), cp::PopupMenu(), cp::ShowHint(), cp::TabOrder(), cp::TabStop(true),
       cp::Visible()});
  return table;
}

// Reading order matters because the entries go through the ordinary setters. With GroupIndex still
// 0, SetDown(true) turns its argument into false and the button stays up. A 64x16 glyph makes
// SetGlyph choose 4 images, so a stored NumGlyphs of 2 has to come afterwards to win. The defaults
// repeat the initial values of the fields, such as 4 for Spacing, and the two must change
// together.
const TPropertyTable& TSpeedButton::PublishedProperties() const {
  using C = TSpeedButton;
  using P = TPropertyOf<C>;
  namespace cp = control_properties;
  // A button goes down only in a group, and comes up only where all may be
  // up: GroupIndex and AllowAllUp are read before Down. The glyph's width
  // gives a first NumGlyphs, so the number comes after the glyph.
  static const TPropertyTable table(
      ControlProperties(*this),
      {cp::Align(),
       P::Boolean(u"AllowAllUp", &C::AllowAllUp, &C::SetAllowAllUp, {.Default = false}),
       cp::Anchors(),
       cp::BiDiMode(),
       cp::Constraints(),
       P::Integer(u"GroupIndex", &C::GroupIndex, &C::SetGroupIndex, {.Default = 0}),
       P::Boolean(u"Down", &C::Down, &C::SetDown, {.Default = false}),
       cp::Caption(),
       cp::Enabled(),
       P::Boolean(u"Flat", &C::Flat, &C::SetFlat, {.Default = false}),
       cp::Font(),
       P::Object(u"Glyph", &C::Glyph, &C::SetGlyph),
       P::Enumeration(u"Layout", &C::Layout, &C::SetLayout, kButtonLayoutNames, {.Default = blGlyphLeft}),
       P::Integer(u"NumGlyphs", &C::NumGlyphs, &C::SetNumGlyphs, {.Default = 1}),
       cp::ParentFont(),
       cp::ParentShowHint(),
       cp::ParentBiDiMode(),
       cp::PopupMenu(),
       cp::ShowHint(),
       P::Integer(u"Spacing", &C::Spacing, &C::SetSpacing, {.Default = 4}),
       P::Boolean(u"Transparent", &C::Transparent, &C::SetTransparent, {.Default = true}),
       cp::Visible()});
  return table;
}
