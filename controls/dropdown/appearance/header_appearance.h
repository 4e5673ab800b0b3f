#pragma once
// The look of a drop-down popup's header strip and the buttons it carries.
#include "controls/dropdown/appearance/strip_appearance.h"

class THeaderButton : public TStripButton {
 public:
  explicit THeaderButton(TCollection* collection) : TStripButton(collection) {}
  // From another header button: Caption, ImageIndex, Enabled, Width, Height.
  // Any other source raises the class library's assignment error.
  void Assign(TPersistent* source) override;
  const TPropertyTable& PublishedProperties() const override;
};

class THeaderButtons : public TCollectionOf<THeaderButton, TStripButtons> {
 public:
  explicit THeaderButtons(TPersistent* owner);
};

class THeaderAppearance : public TStripAppearance {
 public:
  explicit THeaderAppearance(TPersistent* owner);
  ~THeaderAppearance() override;

  THeaderButtons* Buttons() const { return FButtons.get(); }
  // Copies value's buttons into the owned collection.
  void SetButtons(THeaderButtons* value) { FButtons->Assign(value); }

  // Copies another header appearance: colours, caption, font, image, border,
  // direction and height, then Visible (firing OnChange when it changes), the
  // button alignment and last the buttons. Any other source (a footer
  // appearance, nil) is ignored.
  void Assign(TPersistent* source) override;
  const TPropertyTable& PublishedProperties() const override;

 private:
  std::unique_ptr<THeaderButtons> FButtons;
};
