#pragma once
// The look of a drop-down popup's footer strip, its size grip and the buttons
// it carries.
#include "controls/dropdown/appearance/strip_appearance.h"
#include "platform/ui/components/form.h"

// A footer button; a ModalResult other than mrNone closes the popup when the
// button is clicked.
class TFooterButton : public TStripButton {
 public:
  explicit TFooterButton(TCollection* collection) : TStripButton(collection) {}
  // Stored silently.
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult value) { FModalResult = value; }
  // From another footer button: Caption, ImageIndex, ModalResult, Enabled,
  // Width, Height. Any other source raises the class library's assignment error.
  void Assign(TPersistent* source) override;
  const TPropertyTable& PublishedProperties() const override;

 private:
  TModalResult FModalResult = mrNone;
};

class TFooterButtons : public TCollectionOf<TFooterButton, TStripButtons> {
 public:
  explicit TFooterButtons(TPersistent* owner);
};

class TFooterAppearance : public TStripAppearance {
 public:
  explicit TFooterAppearance(TPersistent* owner);
  ~TFooterAppearance() override;

  // Asks for the resize grip in the bottom-right corner (shown only when the
  // drop-down is sizeable).
  bool SizeGrip() const { return FSizeGrip; }
  void SetSizeGrip(bool value) { FSizeGrip = value; }
  TFooterButtons* Buttons() const { return FButtons.get(); }
  // Copies value's buttons into the owned collection.
  void SetButtons(TFooterButtons* value) { FButtons->Assign(value); }

  // Copies another footer appearance: colours, direction, font, caption, size
  // grip, border, height and image, then Visible (firing OnChange when it
  // changes), the button alignment and last the buttons. Any other source (a
  // header appearance, nil) is ignored.
  void Assign(TPersistent* source) override;
  const TPropertyTable& PublishedProperties() const override;

 private:
  bool FSizeGrip = true;
  std::unique_ptr<TFooterButtons> FButtons;
};
