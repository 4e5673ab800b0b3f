/*
 * Copies the progress-bar settings from one object to another, reports changes, and describes the
 * settings to the streaming code. Assign writes the fields directly and ends in a single call of
 * Changed, while the inline setters of the header reach Changed one value at a time. The property
 * table ties a name to a getter, a setter and a default, so values set through it take the same
 * notifying path as values set by code.
 */
#include "grid/options/progress_appearance.h"

#include "platform/graphics/color_names.h"
#include "platform/rtl/streaming/property_table.h"

// Passes this object as the sender; without a handler a change is stored silently.
void TGridProgressAppearance::Changed() {
  if (OnChange) OnChange(this);
}

void TGridProgressAppearance::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TGridProgressAppearance*>(Source);
  // The cast gives null both for a null Source and for an object of another class, so either one
  // leaves the settings and OnChange untouched.
  if (!source) return;
  // Going through the setters here would fire OnChange once for each differing value, with a
  // half-copied object visible to the handler. OnChange itself is not copied: the target keeps its
  // own handler.
  FUnCompleteFontColor = source->FUnCompleteFontColor;
  FCompleteColor = source->FCompleteColor;
  FUnCompleteColor = source->FUnCompleteColor;
  FCompleteFontColor = source->FCompleteFontColor;
  FStacked = source->FStacked;
  FShowPercentage = source->FShowPercentage;
  FShowBorder = source->FShowBorder;
  FCompletionSmooth = source->FCompletionSmooth;
  FShowGradient = source->FShowGradient;
  FLevel2Perc = source->FLevel2Perc;
  FLevel1Perc = source->FLevel1Perc;
  FSteps = source->FSteps;
  FLevel3Color = source->FLevel3Color;
  FLevel1Color = source->FLevel1Color;
  FLevel0Color = source->FLevel0Color;
  FLevel3ColorTo = source->FLevel3ColorTo;
  FLevel2ColorTo = source->FLevel2ColorTo;
  FLevel0ColorTo = source->FLevel0ColorTo;
  FLevel1ColorTo = source->FLevel1ColorTo;
  FBorderColor = source->FBorderColor;
  FLevel2Color = source->FLevel2Color;
  // Style has no entry in the property table, so this copy and SetStyle are its only ways in.
  FStyle = source->FStyle;
  Changed();
}

const TPropertyTable& TGridProgressAppearance::PublishedProperties() const {
  using P = TPropertyOf<TGridProgressAppearance>;
  using A = TGridProgressAppearance;
  // Built on the first call and then shared by all instances, so it must hold nothing that belongs
  // to one object. Each Default repeats the initialiser of its field in the header, such as 90 for
  // Level2Perc; change both together.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {ColorProperty<A>(u"UnCompleteFontColor", &A::UnCompleteFontColor, &A::SetUnCompleteFontColor,
                        {.Default = clWindowText}),
       ColorProperty<A>(u"CompleteColor", &A::CompleteColor, &A::SetCompleteColor, {.Default = clRed}),
       ColorProperty<A>(u"UnCompleteColor", &A::UnCompleteColor, &A::SetUnCompleteColor, {.Default = clNone}),
       ColorProperty<A>(u"CompleteFontColor", &A::CompleteFontColor, &A::SetCompleteFontColor, {.Default = clBlue}),
       P::Boolean(u"Stacked", &A::Stacked, &A::SetStacked, {.Default = false}),
       P::Boolean(u"ShowPercentage", &A::ShowPercentage, &A::SetShowPercentage, {.Default = true}),
       P::Boolean(u"ShowBorder", &A::ShowBorder, &A::SetShowBorder, {.Default = false}),
       P::Boolean(u"CompletionSmooth", &A::CompletionSmooth, &A::SetCompletionSmooth, {.Default = true}),
       P::Boolean(u"ShowGradient", &A::ShowGradient, &A::SetShowGradient, {.Default = true}),
       P::Integer(u"Level2Perc", &A::Level2Perc, &A::SetLevel2Perc, {.Default = 90}),
       P::Integer(u"Level1Perc", &A::Level1Perc, &A::SetLevel1Perc, {.Default = 70}),
       P::Integer(u"Steps", &A::Steps, &A::SetSteps, {.Default = 11}),
       ColorProperty<A>(u"Level3Color", &A::Level3Color, &A::SetLevel3Color, {.Default = clRed}),
       ColorProperty<A>(u"Level1Color", &A::Level1Color, &A::SetLevel1Color, {.Default = clYellow}),
       ColorProperty<A>(u"Level0Color", &A::Level0Color, &A::SetLevel0Color, {.Default = clLime}),
       ColorProperty<A>(u"Level3ColorTo", &A::Level3ColorTo, &A::SetLevel3ColorTo, {.Default = 0xCACAFF}),
       ColorProperty<A>(u"Level2ColorTo", &A::Level2ColorTo, &A::SetLevel2ColorTo, {.Default = 0xA8D3FF}),
       ColorProperty<A>(u"Level0ColorTo", &A::Level0ColorTo, &A::SetLevel0ColorTo, {.Default = 0xE1FFE1}),
       ColorProperty<A>(u"Level1ColorTo", &A::Level1ColorTo, &A::SetLevel1ColorTo, {.Default = 0xCAFFFF}),
       ColorProperty<A>(u"BorderColor", &A::BorderColor, &A::SetBorderColor, {.Default = clBlack}),
       ColorProperty<A>(u"Level2Color", &A::Level2Color, &A::SetLevel2Color, {.Default = 0x53A9FF})});
  return table;
}
