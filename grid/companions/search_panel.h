#pragma once
// `TSearchPanel`: the find bar along the grid's bottom edge: a text field
// (`TRetEdit`), find-next, find-previous, close and highlight buttons and a
// match-case box. The grid creates it bottom-aligned with height 0 and no
// border and connects its five events to its own find-bar handlers; its
// captions, hints, colours and which buttons show come from the grid's
// SearchFooter settings. The children are laid out when the panel's window
// is made (mirrored for right-to-left panels).
#include "grid/buttons/grid_button.h"
#include "grid/buttons/grid_check_box.h"
#include "platform/ui/controls/containers/panel.h"
#include "platform/ui/controls/edits/custom_edit.h"

class TRevUvarorEvur;

// A find-bar button shows its hint exactly when it has one.
void SetSearchButtonHint(TControl* Button, const String& Hint);

// The find bar's text field: Enter fires OnReturn, Ctrl+Enter OnCtrlReturn;
// neither reaches the edit, nor does a line feed or carriage return typed.
class TRetEdit : public TEdit {
 public:
  using TEdit::TEdit;
  void Dispatch(TMessage& Message) override;

  TNotifyEvent OnReturn;
  TNotifyEvent OnCtrlReturn;

 protected:
  void CreateParams(TCreateParams& Params) override;
};

class TSearchPanel : public TCustomPanel {
 public:
  // Raises EInvalidCast unless AOwner is a grid.
  explicit TSearchPanel(TComponent* AOwner);
  const TPropertyTable& PublishedProperties() const override;
  TRevUvarorEvur* Grid() const { return FGrid; }

  TRetEdit* EditControl() const { return FEditControl; }
  TDazGridButton* ExitButton() const { return FExitButton; }
  TDazGridButton* ForwardButton() const { return FForwardButton; }
  TDazGridButton* BackwardButton() const { return FBackwardButton; }
  TDazGridButton* HiliteButton() const { return FHiliteButton; }
  TDazCheckBox* MatchCase() const { return FMatchCase; }

  TColor ColorTo() const { return FColorTo; }
  void SetColorTo(TColor value);

  // What the find bar's actions read and show: the search text, the
  // highlight button's state, the match-case box and the text's colour (red
  // while it is not found).
  String SearchText() const { return FEditControl->Text(); }
  void SetSearchText(const String& value) { FEditControl->SetText(value); }
  bool HighlightDown() const { return FHiliteButton->Down(); }
  void SetHighlightDown(bool value) { FHiliteButton->SetDown(value); }
  bool MatchCaseChecked() const { return FMatchCase->Checked(); }
  void SetMatchCaseChecked(bool value) { FMatchCase->SetChecked(value); }
  TColor EditColor() const { return FEditControl->Color(); }
  // Colours the text field; its width moves by one and back so that it repaints.
  void SetEditColor(TColor value);

  // The texts the grid copies from its SearchFooter settings.
  String FindNextCaption, FindPrevCaption, MatchCaseCaption, HintFindPrev, HintClose, HintFindNext, HintHighlight,
      HighLightCaption;

  TNotifyEvent OnForwardClick;
  TNotifyEvent OnBackwardClick;
  TNotifyEvent OnEditChange;
  TNotifyEvent OnExitClick;
  TNotifyEvent OnHighlightClick;

 protected:
  void CreateWnd() override;
  void Paint() override;
  // A panel laid out right to left keeps its children at the right edge.
  void Resize() override;

 private:
  // Places, dresses and wires the children (at window creation).
  void LayOutChildren();
  void EditChanged(TObject* Sender);
  void Fire(const TNotifyEvent& Event);

  TRevUvarorEvur* FGrid;
  TRetEdit* FEditControl;
  TDazGridButton* FExitButton;
  TDazGridButton* FForwardButton;
  TDazGridButton* FBackwardButton;
  TDazGridButton* FHiliteButton;
  TDazCheckBox* FMatchCase;
  TColor FColorTo = clNone;
  // The width the children were placed for; -1 before they are laid out.
  int32_t FLaidOutWidth = -1;
};
