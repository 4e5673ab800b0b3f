/*
 * Keeps the values that make up the clock's look and reports changes through Changed. Picture and
 * fonts are objects of its own: setters copy into them, and edits made directly on them are
 * reported through their OnChange. Assign passes each value through its setter, and Reset is an
 * Assign from a newly built object.
 */
#include "controls/watch/watch_appearance.h"

#include "platform/rtl/scoped_value.h"

TWatchAppearance::TWatchAppearance()
    : FPicture(std::make_unique<TPicture>()),
      FHourFont(std::make_unique<TFont>()),
      FAMPMFont(std::make_unique<TFont>()) {
  ResetFont(*FHourFont, 8);
  ResetFont(*FAMPMFont, 10);
  // Attached after the fonts have their first values, so setting those up reports no change.
  FPicture->OnChange = [this](TObject*) { Changed(); };
  FHourFont->OnChange = [this](TObject*) { Changed(); };
  FAMPMFont->OnChange = [this](TObject*) { Changed(); };
}

TWatchAppearance::~TWatchAppearance() = default;

void TWatchAppearance::ResetFont(TFont& font, int32_t size) {
  font.SetName(u"Tahoma");
  font.SetSize(size);
  font.SetColor(clWindowText);
  font.SetStyle({});
}

namespace {

// Copies value in without the target's own change notice, so that a setter
// announces the copy once.
template <class T>
void AssignQuietly(T& target, TPersistent* value) {
  const TScopedValue<TNotifyEvent> quiet(target.OnChange, nullptr);
  target.Assign(value);
}

}  // namespace

void TWatchAppearance::SetPicture(TPicture* value) {
  // The contents are copied, so the caller keeps its own picture. Changed follows once, after the
  // copy is complete.
  AssignQuietly(*FPicture, value);
  Changed();
}

void TWatchAppearance::SetHourFont(TFont* value) {
  AssignQuietly(*FHourFont, value);
  Changed();
}

void TWatchAppearance::SetAMPMFont(TFont* value) {
  AssignQuietly(*FAMPMFont, value);
  Changed();
}

void TWatchAppearance::Reset() {
  // The defaults come from construction alone, so there is no second list of them to keep in step.
  // The cast is needed because Assign takes a non-const pointer; it only reads the source.
  const TWatchAppearance defaults;
  Assign(const_cast<TWatchAppearance*>(&defaults));
}

void TWatchAppearance::Assign(TPersistent* source) {
  // A source of another type, or a null one, gives null here and is left to the base class.
  auto* other = dynamic_cast<TWatchAppearance*>(source);
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  // A new field has to be added to this list, or both Assign and Reset would leave its old value
  // in place.
  SetSize(other->FSize);
  SetShape(other->FShape);
  SetBackgroundColor(other->FBackgroundColor);
  SetBackgroundColorTo(other->FBackgroundColorTo);
  SetBackgroundGradient(other->FBackgroundGradient);
  SetPicture(other->FPicture.get());
  SetBorderColor(other->FBorderColor);
  SetBorderWidth(other->FBorderWidth);
  SetHourFont(other->FHourFont.get());
  SetHourColor(other->FHourColor);
  SetHourMarkLength(other->FHourMarkLength);
  SetHourMarkWidth(other->FHourMarkWidth);
  SetMinuteColor(other->FMinuteColor);
  SetMinuteMarkLength(other->FMinuteMarkLength);
  SetMinuteMarkWidth(other->FMinuteMarkWidth);
  SetPointerStyle(other->FPointerStyle);
  SetHourPointer(other->FHourPointer);
  SetHourPointerSize(other->FHourPointerSize);
  SetHourPointerShadow(other->FHourPointerShadow);
  SetMinutePointer(other->FMinutePointer);
  SetMinutePointerSize(other->FMinutePointerSize);
  SetMinutePointerShadow(other->FMinutePointerShadow);
  SetSecondPointer(other->FSecondPointer);
  SetSecondPointerSize(other->FSecondPointerSize);
  SetCenterPointSize(other->FCenterPointSize);
  SetCenterPointColor(other->FCenterPointColor);
  SetCenterPointBorderColor(other->FCenterPointBorderColor);
  // Copies the font's contents like the hour font above, so the two appearances do not share an
  // object.
  SetAMPMFont(other->FAMPMFont.get());
  SetAMPMColor(other->FAMPMColor);
  SetAMPMBorderColor(other->FAMPMBorderColor);
  SetAMPMFrame(other->FAMPMFrame);
  SetCenterPointOuterBorderColor(other->FCenterPointOuterBorderColor);
  SetTickMarks(other->FTickMarks);
  SetHourMarkStyle(other->FHourMarkStyle);
}
