#pragma once
// `TZezEditBtn`: a single-line edit with a push button inside its right edge.
// A click on the button, or F4 without Ctrl or Alt, raises OnClickBtn. The
// edit is made multi-line so that the text keeps out of the button's way
// (its formatting rectangle ends before the button and any unit space); it
// never gets lower than its font needs. With EditorEnabled off nothing can
// be typed, pasted or cut, while Delete and the button still work.
#include "controls/editbutton/edit_button.h"
#include "platform/ui/controls/edits/custom_edit.h"

class TZezEditBtn : public TCustomEdit {
 public:
  // The text a new edit shows.
  static constexpr char16_t kInitialText[] = u"0";
  // The width (and height) the button starts with.
  static constexpr int32_t kStartButtonWidth = 18;
  explicit TZezEditBtn(TComponent* AOwner);
  ~TZezEditBtn() override;

  const TPropertyTable& PublishedProperties() const override;
  TZezEditButton* Button() const { return FButton; }
  String ButtonCaption() { return FButton->ButtonCaption(); }
  void SetButtonCaption(const String& value) { FButton->SetButtonCaption(value); }
  TBitmap* Glyph() const { return FButton->Glyph(); }
  void SetGlyph(TBitmap* value) { FButton->SetGlyph(value); }
  // The last width given to the button (which starts 18 wide whatever this says).
  int32_t ButtonWidth() const { return FButtonWidth; }
  // A width was given: a new edit's button starts 18 wide with the width 0.
  void SetButtonWidth(int32_t value);
  bool IsWinXP() const { return FIsWinXP; }
  void SetIsWinXP(bool value);
  // Right-aligned text; a change re-creates the window.
  bool RightAlign() const { return FRightAlign; }
  void SetRightAlign(bool value);
  bool EditorEnabled() const { return FEditorEnabled; }
  void SetEditorEnabled(bool value) { FEditorEnabled = value; }
  // The height the font needs: its height plus a quarter of the smaller of
  // it and the system font's height.
  int32_t MinHeight();

  // Raises OnClickBtn with Sender passed on: the button, or the edit for F4.
  virtual void FireButtonClick(TObject* Sender);

  void Dispatch(TMessage& Message) override;

  TNotifyEvent OnClickBtn;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void DoEnter() override;
  // Lets the text end before the button and the unit space.
  void SetEditRect();
  // The minimum height, or the button placed at the right edge.
  void SizeChanged();

  // The width kept free for a unit between the text and the button.
  int32_t FUnitSize = 0;

 private:
  TZezEditButton* FButton = nullptr;
  bool FRightAlign = false;
  bool FEditorEnabled = true;
  int32_t FButtonWidth = 0;
  bool FIsWinXP = false;
};
