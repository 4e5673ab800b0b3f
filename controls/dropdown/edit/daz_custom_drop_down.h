#pragma once
// `TDazCustomDropDown`: a single-line edit with a drop-down button at its
// right edge and a borderless popup (`TDropDownForm`) that shows a header
// strip, a hosted control supplied by a descendant and a footer strip.
//
// It creates, sizes, places (inside the monitor's work area), shows and hides
// the popup; opens and closes it by the button, Alt+Up/Down, F4, Enter and
// Escape, a click into a non-editable edit and code; passes the popup's keys
// and wheel to the edit; paints the edit's frame and the highlight of a
// non-editable edit; keeps an attached label beside it; and takes the style
// presets and colour tones. The character filter and number formatting of
// the edit types live in their own files; this class only stores their
// settings.
#include <memory>

#include "controls/dropdown/appearance/button_appearance.h"
#include "controls/version_text.h"
#include "controls/dropdown/edit/drop_down_edit_settings.h"
#include "controls/dropdown/popup/drop_down_events.h"
#include "controls/dropdown/edit/drop_down_label.h"
#include "controls/dropdown/appearance/footer_appearance.h"
#include "controls/dropdown/appearance/header_appearance.h"
#include "controls/dropdown/popup/popup_placement.h"
#include "controls/dropdown/styles/selection_drawing.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/controls/display/label.h"
#include "platform/ui/controls/edits/mask_edit.h"
#include "rendering/styles/style_interfaces.h"

class TDropDownForm;
class TDropDownEditButton;

class TDazCustomDropDown : public TCustomMaskEdit, public IZUVStyle, public IZUVTones {
 public:
  explicit TDazCustomDropDown(TComponent* AOwner);
  ~TDazCustomDropDown() override;
  const TPropertyTable& PublishedProperties() const override;

  // Copies the popup, button, edit-type and selection settings of another
  // drop-down; anything else is ignored. Text, label, frame colours and
  // events stay.
  void Assign(TPersistent* Source) override;

  // The popup's size; 0 or less computes it from the strips and the hosted
  // control. Writing a new value forgets the size the user left the popup at.
  int32_t DropDownWidth() const { return FDropDownWidth; }
  void SetDropDownWidth(int32_t value);
  int32_t DropDownHeight() const { return FDropDownHeight; }
  void SetDropDownHeight(int32_t value);
  // The popup's background: DropDownColor alone fills it, with DropDownColorTo
  // it is a gradient; clNone leaves the form's own colour.
  TColor DropDownColor() const { return FDropDownColor; }
  void SetDropDownColor(TColor value) { FDropDownColor = value; }
  TColor DropDownColorTo() const { return FDropDownColorTo; }
  void SetDropDownColorTo(TColor value) { FDropDownColorTo = value; }
  dropdown::TGradientDirection DropDownGradient() const { return FDropDownGradient; }
  void SetDropDownGradient(dropdown::TGradientDirection value) { FDropDownGradient = value; }
  TColor DropDownBorderColor() const { return FDropDownBorderColor; }
  void SetDropDownBorderColor(TColor value) { FDropDownBorderColor = value; }
  int32_t DropDownBorderWidth() const { return FDropDownBorderWidth; }
  void SetDropDownBorderWidth(int32_t value) { FDropDownBorderWidth = value; }
  bool DropDownShadow() const { return FDropDownShadow; }
  void SetDropDownShadow(bool value) { FDropDownShadow = value; }
  // The user may resize the popup by its bottom-right corner and the footer's grip.
  bool DropDownSizeable() const { return FDropDownSizeable; }
  void SetDropDownSizeable(bool value) { FDropDownSizeable = value; }
  dropdown::TDropPosition DropPosition() const { return FDropPosition; }
  void SetDropPosition(dropdown::TDropPosition value) { FDropPosition = value; }
  bool DropDownEnabled() const { return FDropDownEnabled; }
  void SetDropDownEnabled(bool value) { FDropDownEnabled = value; }
  // Opening shows the popup at 1 x 1 first, so that its shadow follows the final size.
  bool ForceShadow() const { return FForceShadow; }
  void SetForceShadow(bool value) { FForceShadow = value; }

  THeaderAppearance* DropDownHeader() const { return FDropDownHeader.get(); }
  void SetDropDownHeader(THeaderAppearance* value) { FDropDownHeader->Assign(value); }
  TFooterAppearance* DropDownFooter() const { return FDropDownFooter.get(); }
  void SetDropDownFooter(TFooterAppearance* value) { FDropDownFooter->Assign(value); }
  TDazButtonAppearance* ButtonAppearance() const { return FButtonAppearance.get(); }
  void SetButtonAppearance(TDazButtonAppearance* value) { FButtonAppearance->Assign(value); }
  // Header, footer and item images; not owned, cleared when the list goes.
  TCustomImageList* Images() const { return FImages; }
  void SetImages(TCustomImageList* value);

  // The drop-down button.
  int32_t DropDownButtonWidth() const { return FDropDownButtonWidth; }
  void SetDropDownButtonWidth(int32_t value);
  const String& DropDownButtonHint() const { return FDropDownButtonHint; }
  void SetDropDownButtonHint(const String& value);
  TBitmap* DropDownButtonGlyph() const;
  void SetDropDownButtonGlyph(TBitmap* value);
  String DropDownButtonCaption();
  void SetDropDownButtonCaption(const String& value);
  TDropDownEditButton* Button() const { return FButton; }
  TDropDownForm* DropDownForm() const { return FDropDownForm; }
  // The control shown in the popup between the strips; not owned.
  TControl* DropDownControl() const { return FControl; }
  void SetDropDownControl(TControl* value);
  bool DroppedDown() const { return FDroppedDown; }

  // Off: nothing can be typed; the value changes through the popup only, and
  // a click into the edit opens the popup.
  bool EditorEnabled() const { return FEditorEnabled; }
  void SetEditorEnabled(bool value);
  // Highlight the text of a focused edit whose editor is off.
  bool FocusDraw() const { return FFocusDraw; }
  void SetFocusDraw(bool value) { FFocusDraw = value; }
  // Receives the focus when the popup opens.
  TWinControl* FocusControl() const { return FFocusControl; }
  void SetFocusControl(TWinControl* value);

  // The edit's frame: BorderColor always (FocusBorderColor while focused when
  // set), a silver line when disabled under visual styles, a flat two-pixel
  // frame with Flat.
  TColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(TColor value);
  TColor FocusBorderColor() const { return FFocusBorderColor; }
  void SetFocusBorderColor(TColor value) { FFocusBorderColor = value; }
  bool DisabledBorder() const { return FDisabledBorder; }
  void SetDisabledBorder(bool value);
  bool Flat() const { return FFlat; }
  void SetFlat(bool value);

  const TDropDownEditSettings& EditSettings() const { return FEditSettings; }
  TDropDownEditSettings& EditSettings() { return FEditSettings; }

  // The label beside the edit, created by the first caption written.
  String LabelCaption() const;
  void SetLabelCaption(const String& value);
  dropdown::TLabelPosition LabelPosition() const { return FLabelPosition; }
  void SetLabelPosition(dropdown::TLabelPosition value);
  int32_t LabelMargin() const { return FLabelMargin; }
  void SetLabelMargin(int32_t value);
  bool LabelTransparent() const { return FLabelTransparent; }
  void SetLabelTransparent(bool value);
  bool LabelAlwaysEnabled() const { return FLabelAlwaysEnabled; }
  void SetLabelAlwaysEnabled(bool value) { FLabelAlwaysEnabled = value; }
  TFont* LabelFont() const { return FLabelFont.get(); }
  void SetLabelFont(TFont* value);
  TLabel* EditLabel() const { return FLabel; }

  // The selected items' look in list-like popups.
  TSelectionColorStyle SelectionColorStyle() const { return FSelectionColorStyle; }
  virtual void SetSelectionColorStyle(TSelectionColorStyle value);
  TColor SelectionColor() const { return FSelectionColor; }
  void SetSelectionColor(TColor value) { FSelectionColor = value; }
  TColor SelectionColorTo() const { return FSelectionColorTo; }
  void SetSelectionColorTo(TColor value) { FSelectionColorTo = value; }

  // The preset last applied; loading a form stores it without applying colours.
  TZUVStyle GetComponentStyle() const { return FZUVStyle; }
  void SetComponentStyle(TZUVStyle AStyle) override;
  // The drop-down button's colours and the frame from the background,
  // hover and selected tones.
  void SetColorTones(const TColorTones& ATones) override;
  virtual void DrawSelectionBackground(TCanvas* Canvas, const TRect& Rect, TColor CornerColor, uint8_t Kind);
  virtual void DrawGradientBox(TCanvas* Canvas, TColor FromColor, TColor ToColor, int32_t Steps, const TRect& Rect,
                               dropdown::TGradientDirection Direction);

  // "1.2.1.1"; writing changes nothing.
  String Version() { return VersionText(VersionNumber()); }
  void SetVersion(const String&) {}

  // The value: the window text without Prefix and Suffix (each removed only
  // where the window text really starts or ends with it).
  String Text();
  // Formats the value by the edit type and shows Prefix + value + Suffix; the
  // formatted value is also the text a cancelled popup puts back.
  virtual void SetText(const String& value);
  // Shows value as the whole window text, without prefix, suffix or formatting.
  void AssignEditText(const String& value);

  TDropDownEditType EditType() const { return FEditSettings.EditType; }
  // Switching the type converts a value the new type cannot hold to 0.
  void SetEditType(TDropDownEditType value);
  // The fixed texts around the value; writing one keeps the value.
  const String& Prefix() const { return FEditSettings.Prefix; }
  void SetPrefix(const String& value);
  const String& Suffix() const { return FEditSettings.Suffix; }
  void SetSuffix(const String& value);
  int16_t Precision() const { return FEditSettings.Precision; }
  // Stored (and the value reformatted) for etString, etFloat and etMoney only.
  void SetPrecision(int16_t value);

  // The value as a number by the edit type; a text that is no number is 0.
  double GetFloatValue();
  void SetFloatValue(double value);
  void SetIntValue(int32_t value);

  // Selects the value, leaving prefix and suffix out.
  void SelectAll();
  // The caret right before (after) the value's decimal separator, or at the
  // value's start when there is none.
  void SelectBeforeDecimal();
  void SelectAfterDecimal();
  // Nothing while loading, with the editor off or read-only.
  void SetModifiedState(bool value);
  bool IsModifiedState() const { return FIsModified; }

  // The typed-character filter and the focus handling the grid's editors call.
  void HandleCharMessage(TMessage& Message);
  void HandleSetFocusMessage(TMessage& Message);

  void ShowDropDown() { OpenDropDownForm(); }
  void HideDropDown(bool CancelChanges) { CloseDropDownForm(CancelChanges); }
  // Shows the popup; refused while it is shown, when the edit is disabled or
  // read-only, or when OnDropDown says no.
  virtual void OpenDropDownForm();
  // Hides the popup, keeping the size the user left it at for the next
  // opening; CancelChanges puts back the text last written through SetText.
  virtual void CloseDropDownForm(bool CancelChanges);

  // The key handling the grid's cell editors call for keys they pass on.
  void HandleKeyDown(WORD& Key, TShiftState Shift);
  void HandleKeyPress(char16_t& Key);
  void HandleWantSpecialKey(TMessage& Message);
  void HandleKeyDownMessage(TMessage& Message);
  void HandleWindowMessage(TMessage& Message);

  TNotifyEvent OnBeforeDropDown;
  TDropDown OnDropDown;
  TNotifyEvent OnBeforeDropUp;
  TDropUp OnDropUp;
  TDropDownButtonItemClick OnDropDownHeaderButtonClick;
  TDropDownButtonItemClick OnDropDownFooterButtonClick;
  TDrawBackGroundEvent OnDrawHeader;
  TDrawBackGroundEvent OnDrawFooter;
  TGetTextEvent OnGetHeaderText;
  TGetTextEvent OnGetFooterText;
  TNotifyEvent OnLabelClick;
  TNotifyEvent OnLabelDblClick;
  // The selected value text being cut or copied, the value a paste would give;
  // allow false refuses.
  TDropDownClipboardEvent OnClipboardCopy;
  TDropDownClipboardEvent OnClipboardCut;
  TDropDownClipboardEvent OnClipboardPaste;

  void Dispatch(TMessage& Message) override;
  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;
  // The label moves to the edit's new parent.
  void SetParent(TWinControl* AParent) override;

 protected:
  void DefineProperties(TFiler& Filer) override;
  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyPress(char16_t& Key) override;
  void DoEnter() override;
  // A change written by the money formatting, or by typing over the whole
  // value, is swallowed once.
  void Change() override;
  // Writes value through Text for a key-press step that takes the typed
  // character over (and sets it to 0): the edit then inserts nothing, so the
  // write's change is the only one and is reported, also where the character
  // replaced the whole selected value.
  void ReplaceTypedCharacter(const String& value);
  bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos) override;
  bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos) override;
  // The next opening takes the computed popup size, not the one the popup was last closed at.
  void ForgetUserDropDownSize() { FUserDropDownWidth = FUserDropDownHeight = -1; }

  // Whether the window text holds Prefix and Suffix around the value; a
  // descendant whose window text is a masked value of its own holds neither.
  virtual bool ShowsPrefixAndSuffix() const { return true; }
  virtual void FireLabelClick();
  virtual void FireLabelDblClick();
  virtual uint32_t VersionNumber() const { return 0x01020101; }
  // Makes the popup (once; never while designing); a descendant adds the
  // control it hosts.
  virtual void CreateDropDownForm();
  // The second step of the creation, for a descendant's constructor: the
  // constructor here made the popup before any descendant existed, so what a
  // descendant hosts in it is made now, through its CreateDropDownForm.
  void CompleteCreation();
  virtual void CreateDropDownButton();
  virtual void SizeDropDownButton();
  virtual void BeforeDropDown();
  virtual void MoveFocusToFocusControl();
  // Parents the hosted control into the popup below the header.
  virtual void PlaceDropDownControl();
  virtual void SizeDropDownForm();
  virtual void DropDownFormHidden();
  virtual void DropDownFormDestroyed() {}
  virtual void DropDownFormWheelDown() { WheelStepDown(); }
  virtual void DropDownFormWheelUp() { WheelStepUp(); }
  virtual void DropDownFormKeyPress(char16_t& Key);
  virtual void DropDownFormKeyDown(WORD& Key, TShiftState Shift);
  virtual void DropDownFormKeyUp(WORD& Key, TShiftState Shift);
  virtual void DropDownControlKeyDown(WORD& Key, TShiftState Shift);
  virtual void DropDownControlKeyUp(WORD& Key, TShiftState Shift);
  virtual void DropDownControlKeyPress(char16_t& Key);
  virtual void DropDownFormSizing() {}
  // List-like descendants move their selection here.
  virtual void WheelStepDown() {}
  virtual void WheelStepUp() {}
  // Highlights the text of a focused edit whose editor is off.
  virtual void DrawReadOnlyFocus();
  // Narrows the edit's text rectangle for the button.
  virtual void UpdateEditRect();
  // Grows the edit to its minimum height and places the button.
  virtual void AdjustEditSize();

  // The button's click and a click into a non-editable edit: opens the popup
  // unless it was closed by deactivation less than 250 ms ago (that click
  // closed it).
  void ClickDropDown();
  // The smallest height that shows the font's text.
  int32_t GetMinHeight();
  // Paints the frame into the window's whole rectangle.
  void DrawBorder(HDC DC);
  // Paints the frame over the native one whenever it differs from it:
  // disabled, flat or in a frame colour. Every frame and client repaint runs
  // it, so that the frame outlives the native frame's repainting.
  void RedrawBorder();
  // Repaints the client area and the frame around it.
  void RepaintWithFrame();
  // Rewrites the value of a money edit with its thousands separators,
  // keeping the caret at the same distance from the value's end.
  void FormatMoneyText();
  // The whole window text, prefix and suffix included.
  String WindowText() { return TCustomMaskEdit::Text(); }
  void SetWindowText(const String& value) { TCustomMaskEdit::SetText(value); }
  // Prefix + value + Suffix as the window text, unformatted.
  void ShowValue(const String& value);
  bool IsThemed() const { return FIsThemed; }
  bool Designing() const { return ComponentState().Contains(csDesigning); }

 private:
  // Toggles the popup: closes it keeping the text when shown, else opens it.
  void TogglePopup();
  void SendKeyToEdit(UINT Msg, WPARAM Key);
  // Parts of the character filter; each returns true when the character is dealt with.
  bool FilterTypedChar(char16_t& ch, LPARAM keyData, TMessage& Message);
  void PassChar(char16_t ch, TMessage& Message);
  // Puts a minus in front of the value or takes it away, moving the caret with it.
  void ToggleSign();
  bool ApplyDecimalRules(char16_t ch);
  bool KeyDownGuards(WORD key);
  void HandleMouseUp(TMessage& Message);
  bool HandleMouseDown(TMessage& Message);
  void HandleKillFocus(TMessage& Message);
  void HandleCut(TMessage& Message);
  void HandleCopy(TMessage& Message);
  void HandlePaste(TMessage& Message);
  String SelectedValueText();
  // Moves a selection reaching into the prefix or suffix (as after a text
  // written from code, which leaves the caret at the start) onto the value.
  void KeepSelectionInValue();
  int32_t IntegerPartLength(const String& value) const;
  int32_t DecimalCaretPos();
  bool IsSignedMinus(char16_t ch) const;
  bool IsNumericType() const;
  // Prefix and Suffix as the window text holds them.
  const String& ShownPrefix() const;
  const String& ShownSuffix() const;
  int32_t PrefixLength() const { return static_cast<int32_t>(ShownPrefix().size()); }
  // Re-initialises the strips of an open popup after an appearance changed.
  void AppearanceChanged(TObject* Sender);
  // The hosted control's size for computing the popup's: its own size, or
  // the size it had when handed over while the popup's client area aligns it.
  TSize HostedControlSize() const;
  bool ButtonFocused();
  void CreateLabel();
  void UpdateLabel();
  void LabelFontChanged();

  int32_t FDropDownWidth = 0;
  int32_t FDropDownHeight = 0;
  TColor FDropDownColor = clWhite;
  TColor FDropDownColorTo = clNone;
  dropdown::TGradientDirection FDropDownGradient = dropdown::gdHorizontal;
  TColor FDropDownBorderColor = clBlack;
  int32_t FDropDownBorderWidth = 1;
  bool FDropDownShadow = true;
  bool FDropDownSizeable = true;
  dropdown::TDropPosition FDropPosition = dropdown::dpAuto;
  bool FDropDownEnabled = false;
  bool FForceShadow = false;
  TColor FBorderColor = clNone;
  TColor FFocusBorderColor = clNone;
  bool FDisabledBorder = true;
  bool FFlat = false;
  bool FFocusDraw = true;
  bool FEditorEnabled = true;
  int32_t FDropDownButtonWidth = 17;
  String FDropDownButtonHint;
  TDropDownEditSettings FEditSettings;
  std::unique_ptr<THeaderAppearance> FDropDownHeader;
  std::unique_ptr<TFooterAppearance> FDropDownFooter;
  std::unique_ptr<TDazButtonAppearance> FButtonAppearance;
  TCustomImageList* FImages = nullptr;
  TWinControl* FFocusControl = nullptr;
  TDropDownForm* FDropDownForm = nullptr;
  TDropDownEditButton* FButton = nullptr;
  TControl* FControl = nullptr;
  TSize FControlSize;
  bool FDroppedDown = false;
  bool FMouseInControl = false;
  bool FIsThemed = false;
  bool FParentFontAtLoad = false;
  String FOldText;
  bool FIsModified = false;
  bool FBlockChange = false;
  bool FBlockCopy = false;
  bool FButtonDown = false;
  int32_t FUserDropDownWidth = -1;
  int32_t FUserDropDownHeight = -1;
  TSelectionColorStyle FSelectionColorStyle = scOffice2007;
  TColor FSelectionColor = clNone;
  TColor FSelectionColorTo = clNone;
  TZUVStyle FZUVStyle = tsOffice2007Luna;
  TLabel* FLabel = nullptr;
  dropdown::TLabelPosition FLabelPosition = dropdown::lpLeftTop;
  int32_t FLabelMargin = 0;
  bool FLabelTransparent = false;
  bool FLabelAlwaysEnabled = false;
  std::unique_ptr<TFont> FLabelFont;
};
