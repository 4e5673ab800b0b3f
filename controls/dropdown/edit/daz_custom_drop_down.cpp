/*
 * Builds the edit with its popup and button, copies, streams and loads its settings, and keeps the
 * attached label in place. Setters store the value first and pass it on to the button, label or
 * window where these exist, so settings can be written before the window is created. The image
 * list and focus control belong to others: their setters register for free notification, and
 * Notification drops the pointers when the components go. Label changes come together in
 * UpdateLabel, which applies the stored label settings in one pass.
 */
#include "controls/dropdown/edit/daz_custom_drop_down.h"

#include "controls/dropdown/popup/drop_down_edit_button.h"
#include "controls/dropdown/popup/drop_down_form.h"
#include "platform/graphics/draw_text.h"
#include "platform/rtl/streaming/reader.h"
#include "platform/rtl/streaming/writer.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/components/control_messages.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/window_styles.h"

namespace {

// A stored ordinal outside its enumeration reads as fallback.
template <class Enum>
Enum OrdinalOrDefault(int64_t ordinal, Enum last, Enum fallback) {
  // The range is checked on the 64-bit value before the cast, so a large number cannot be cut down
  // into a valid one. With a last ordinal of 3, 0 to 3 are kept, while -1 and 4 give the fallback.
  return ordinal >= 0 && ordinal <= static_cast<int64_t>(last) ? static_cast<Enum>(ordinal) : fallback;
}

}  // namespace

TDazCustomDropDown::TDazCustomDropDown(TComponent* AOwner)
    : TCustomMaskEdit(AOwner),
      FDropDownHeader(std::make_unique<THeaderAppearance>(this)),
      FDropDownFooter(std::make_unique<TFooterAppearance>(this)),
      FButtonAppearance(std::make_unique<TDazButtonAppearance>()),
      FIsThemed(PlatformProfile().CommonControlsMajor > 5) {
  SetBounds(Left(), Top(), 200, 21);
  if (!Designing()) CreateDropDownForm();
  // Virtual calls made in this constructor run this class's versions, because the descendant part
  // does not exist yet. An override of CreateDropDownButton or SetText in a descendant is
  // therefore not reached from here.
  CreateDropDownButton();
  TControlStyle style = ControlStyle();
  style.Exclude(csSetCaption);
  SetControlStyle(style);
  SetReadOnly(false);
  SetText(String());
  const TNotifyEvent reinitialise = [this](TObject* sender) { AppearanceChanged(sender); };
  FDropDownHeader->OnChange = reinitialise;
  FDropDownHeader->OnButtonsChanged = reinitialise;
  FDropDownFooter->OnChange = reinitialise;
  FDropDownFooter->OnButtonsChanged = reinitialise;
  SetSelectionColorStyle(scOffice2007);
  SetComponentStyle(tsOffice2007Luna);
  FLabelFont = std::make_unique<TFont>();
  FLabelFont->OnChange = [this](TObject*) { LabelFontChanged(); };
}

TDazCustomDropDown::~TDazCustomDropDown() {
  // The popup goes first: hiding it must not reach a drop-down half gone.
  if (FDropDownForm) FDropDownForm->SetDazDropDown(nullptr);
  delete FDropDownForm;
  // Cleared so that whatever still runs during the rest of the destruction finds no popup instead
  // of a dangling pointer.
  FDropDownForm = nullptr;
}

void TDazCustomDropDown::Assign(TPersistent* Source) {
  auto* other = dynamic_cast<TDazCustomDropDown*>(Source);
  if (!other) return;
  // The text is not copied; the value stays, and is shown again below
  // between the new prefix and suffix, so that the old ones do not become
  // part of it.
  const String value = Text();
  FFocusDraw = other->FFocusDraw;
  FForceShadow = other->FForceShadow;
  FDropDownEnabled = other->FDropDownEnabled;
  FDropDownColor = other->FDropDownColor;
  FDropDownColorTo = other->FDropDownColorTo;
  FDropDownGradient = other->FDropDownGradient;
  FDropDownBorderColor = other->FDropDownBorderColor;
  FDropDownBorderWidth = other->FDropDownBorderWidth;
  FDropDownShadow = other->FDropDownShadow;
  FDropDownWidth = other->FDropDownWidth;
  FDropDownHeight = other->FDropDownHeight;
  FDropDownSizeable = other->FDropDownSizeable;
  // Every edit-type setting but whether numbers may stay empty.
  const bool allowNull = FEditSettings.AllowNumericNullValue;
  FEditSettings = other->FEditSettings;
  // The settings are copied as a whole, so the one that must stay is saved before and put back
  // after.
  FEditSettings.AllowNumericNullValue = allowNull;
  // A password is never shown in clear.
  SetPasswordChar(FEditSettings.EditType == etPassword ? u'*' : 0);
  // The window still holds the old affixes here. With value 12 and the prefix changing from $ to
  // #, it shows $12 instead of #12 and is rewritten; if both sides already match, the text is left
  // untouched.
  if (WindowText() != ShownPrefix() + value + ShownSuffix()) ShowValue(value);
  FButtonAppearance->Assign(other->FButtonAppearance.get());
  FDropDownHeader->Assign(other->FDropDownHeader.get());
  FDropDownFooter->Assign(other->FDropDownFooter.get());
  FDropPosition = other->FDropPosition;
  FFlat = other->FFlat;
  // Goes through the setter, which hands the width to the button and lays the edit out again. Flat
  // is stored before it because the frame's inset and the button's place depend on Flat.
  SetDropDownButtonWidth(other->FDropDownButtonWidth);
  SetDropDownButtonHint(other->FDropDownButtonHint);
  // Through the setter: the double clicks follow the editor as they do when it is set.
  SetEditorEnabled(other->FEditorEnabled);
  if (FButton && other->FButton) {
    FButton->Glyph()->Assign(other->FButton->Glyph());
    FButton->SetButtonCaption(other->FButton->ButtonCaption());
  }
  SetImages(other->FImages);
  FSelectionColorStyle = other->FSelectionColorStyle;
  FSelectionColor = other->FSelectionColor;
  FSelectionColorTo = other->FSelectionColorTo;
}

// Both styles are stored as plain ordinals. The readers write the fields instead of calling the
// setters, so loading a style does not run the preset and override colours that were stored
// separately.
void TDazCustomDropDown::DefineProperties(TFiler& Filer) {
  TCustomMaskEdit::DefineProperties(Filer);
  Filer.DefineProperty(
      u"SelectionColorStyle",
      [this](TReader& reader) {
        FSelectionColorStyle = OrdinalOrDefault(reader.ReadInteger(), scWindows7, scOffice2007);
      },
      [this](TWriter& writer) { writer.WriteInteger(FSelectionColorStyle); }, true);
  Filer.DefineProperty(
      u"ZUVStyle",
      [this](TReader& reader) {
        FZUVStyle = OrdinalOrDefault(reader.ReadInteger(), tsOffice2010Black, tsOffice2007Luna);
      },
      [this](TWriter& writer) { writer.WriteInteger(FZUVStyle); }, true);
}

void TDazCustomDropDown::Loaded() {
  TCustomMaskEdit::Loaded();
  // Remembered before UpdateLabel runs below, since it decides there whether the label takes the
  // edit's font or its own.
  FParentFontAtLoad = ParentFont();
  if (HandleAllocated()) UpdateEditRect();
  AdjustEditSize();
  if (FButton) FButton->SetEnabled(Enabled());
  if (FLabel && !FLabelAlwaysEnabled) FLabel->SetEnabled(Enabled());
  UpdateLabel();
}

void TDazCustomDropDown::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomMaskEdit::Notification(AComponent, Operation);
  // While the edit itself is being destroyed its references no longer matter, so they are left
  // alone.
  if (Operation != opRemove || ComponentState().Contains(csDestroying)) return;
  if (AComponent == FImages) {
    FImages = nullptr;
    Invalidate();
  }
  // The checks are independent rather than chained, because one component may fill several roles,
  // for example the hosted control also being the focus control.
  if (AComponent == FControl) FControl = nullptr;
  // A popup deleted from outside is forgotten: the drop-down stays usable
  // as an edit and no longer opens.
  if (AComponent == FDropDownForm) {
    FDropDownForm = nullptr;
    FDroppedDown = false;
  }
  if (AComponent == FFocusControl) FFocusControl = nullptr;
  if (AComponent == FLabel) FLabel = nullptr;
}

void TDazCustomDropDown::CreateParams(TCreateParams& Params) {
  TCustomMaskEdit::CreateParams(Params);
  // Windows honours a custom text rectangle only in a multiline edit, and UpdateEditRect needs one
  // to keep the text clear of the button.
  Params.Style |= ES_MULTILINE;
  // Keeps the edit's own painting from drawing over its child windows.
  Params.Style |= WS_CLIPCHILDREN;
}

void TDazCustomDropDown::CreateWnd() {
  TCustomMaskEdit::CreateWnd();
  // The text rectangle belongs to the window, so it has to be set again each time a window is
  // created.
  UpdateEditRect();
}

void TDazCustomDropDown::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  TCustomMaskEdit::SetBounds(ALeft, ATop, AWidth, AHeight);
  // A label without a parent is not placed yet; SetParent does that once there is one.
  if (FLabel && FLabel->Parent()) UpdateLabel();
}

void TDazCustomDropDown::CompleteCreation() {
  // There is no popup while designing, so nothing is completed then.
  if (FDropDownForm) CreateDropDownForm();
}

void TDazCustomDropDown::SetParent(TWinControl* AParent) {
  TCustomMaskEdit::SetParent(AParent);
  if (!FLabel || ComponentState().Contains(csDestroying)) return;
  // A null parent is passed on as well, taking the label out together with the edit; it is placed
  // again when a new parent arrives.
  FLabel->SetParent(AParent);
  if (AParent) UpdateLabel();
}

// Settings.

void TDazCustomDropDown::SetDropDownWidth(int32_t value) {
  if (value == FDropDownWidth) return;
  FDropDownWidth = value;
  ForgetUserDropDownSize();
}

void TDazCustomDropDown::SetDropDownHeight(int32_t value) {
  if (value == FDropDownHeight) return;
  FDropDownHeight = value;
  ForgetUserDropDownSize();
}

void TDazCustomDropDown::SetBorderColor(TColor value) {
  if (value == FBorderColor) return;
  FBorderColor = value;
  RepaintWithFrame();
  if (FButton) FButton->Button()->Invalidate();
}

void TDazCustomDropDown::SetDisabledBorder(bool value) {
  if (value == FDisabledBorder) return;
  FDisabledBorder = value;
  RepaintWithFrame();
}

void TDazCustomDropDown::RepaintWithFrame() {
  // RDW_FRAME includes the non-client area, which a plain Invalidate would leave with the old
  // border.
  if (HandleAllocated()) RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}

void TDazCustomDropDown::SetEditorEnabled(bool value) {
  FEditorEnabled = value;
  TControlStyle style = ControlStyle();
  if (value)
    style.Include(csDoubleClicks);
  else
    style.Exclude(csDoubleClicks);
  SetControlStyle(style);
}

void TDazCustomDropDown::SetImages(TCustomImageList* value) {
  if (value == FImages) return;
  // The old list is unregistered before the new one is registered, so Notification hears about the
  // current list being freed and can clear FImages.
  if (FImages) RemoveFreeNotification(FImages);
  FImages = value;
  if (FImages) FreeNotification(FImages);
}

void TDazCustomDropDown::SetFocusControl(TWinControl* value) {
  if (value == FFocusControl) return;
  if (FFocusControl) RemoveFreeNotification(FFocusControl);
  FFocusControl = value;
  if (FFocusControl) FreeNotification(FFocusControl);
}

void TDazCustomDropDown::SetDropDownButtonWidth(int32_t value) {
  FDropDownButtonWidth = value;
  if (!FButton) return;
  FButton->SetButtonWidth(value);
  // The layout is the edit's: its window may come before its button's.
  if (HandleAllocated()) AdjustEditSize();
}

void TDazCustomDropDown::SetFlat(bool value) {
  if (value == FFlat) return;
  FFlat = value;
  // The frame's inset and the button's place follow.
  if (HandleAllocated()) AdjustEditSize();
}

void TDazCustomDropDown::SetDropDownButtonHint(const String& value) {
  if (value == FDropDownButtonHint) return;
  FDropDownButtonHint = value;
  if (!FButton) return;
  FButton->SetHint(value);
  // An empty hint also turns hint display off for the button.
  FButton->SetShowHint(!value.empty());
}

TBitmap* TDazCustomDropDown::DropDownButtonGlyph() const { return FButton ? FButton->Glyph() : nullptr; }

void TDazCustomDropDown::SetDropDownButtonGlyph(TBitmap* value) {
  if (FButton) FButton->Glyph()->Assign(value);
}

String TDazCustomDropDown::DropDownButtonCaption() { return FButton ? FButton->ButtonCaption() : String(); }

void TDazCustomDropDown::SetDropDownButtonCaption(const String& value) {
  if (FButton) FButton->SetButtonCaption(value);
}

// Label.

void TDazCustomDropDown::FireLabelClick() {
  if (OnLabelClick) OnLabelClick(this);
}

void TDazCustomDropDown::FireLabelDblClick() {
  if (OnLabelDblClick) OnLabelDblClick(this);
}

void TDazCustomDropDown::CreateLabel() {
  FLabel = new TLabel(this);
  // The label is owned by the edit but parented beside it, since as a child of the edit it could
  // not lie outside the edit's bounds.
  FLabel->SetParent(Parent());
  FLabel->SetFocusControl(this);
  FLabel->SetFont(FLabelFont.get());
  // Clicks go through the virtual Fire methods, so a descendant can override them, and the events
  // are looked up at click time, so they may be assigned after the label is made.
  FLabel->OnClick = [this](TObject*) { FireLabelClick(); };
  FLabel->OnDblClick = [this](TObject*) { FireLabelDblClick(); };
  FLabel->SetParentFont(ParentFont());
}

String TDazCustomDropDown::LabelCaption() const { return FLabel ? FLabel->Caption() : String(); }

void TDazCustomDropDown::SetLabelCaption(const String& value) {
  if (!FLabel) CreateLabel();
  FLabel->SetCaption(value);
  // Position, margin, transparency and font written before the label existed were only stored;
  // this applies them.
  UpdateLabel();
}

void TDazCustomDropDown::SetLabelPosition(dropdown::TLabelPosition value) {
  FLabelPosition = value;
  UpdateLabel();
}

void TDazCustomDropDown::SetLabelMargin(int32_t value) {
  FLabelMargin = value;
  UpdateLabel();
}

void TDazCustomDropDown::SetLabelTransparent(bool value) {
  FLabelTransparent = value;
  UpdateLabel();
}

void TDazCustomDropDown::SetLabelFont(TFont* value) {
  // While the edit follows its parent's font, the written font is dropped, though the label is
  // still refreshed.
  if (!ParentFont()) FLabelFont->Assign(value);
  UpdateLabel();
}

void TDazCustomDropDown::LabelFontChanged() {
  if (!FLabel) return;
  UpdateLabel();
  // Editing the label's font in the designer detaches the edit from its parent's font. Font
  // changes caused by loading are left out, so that they do not alter the ParentFont being read.
  if (Designing() && !ComponentState().Contains(csLoading)) SetParentFont(false);
}

void TDazCustomDropDown::UpdateLabel() {
  if (!FLabel) return;
  FLabel->SetTransparent(FLabelTransparent);
  // Goes by the ParentFont seen in Loaded, not the current one; an edit created in code and never
  // loaded therefore uses FLabelFont.
  FLabel->SetFont(FParentFontAtLoad ? Font() : FLabelFont.get());
  TCanvas* canvas = FLabel->Canvas();
  canvas->SetFont(FLabel->Font());
  // The starting size is only a placeholder: DT_CALCRECT draws nothing and replaces it with the
  // extent of the caption. DT_HIDEPREFIX leaves out the underline of an accelerator, whose
  // ampersand does not count towards the width.
  TRect measured{0, 0, 1000, 255};
  DrawText(canvas->RealizedHandle(), FLabel->Caption(), &measured, DT_CALCRECT | DT_HIDEPREFIX);
  const TPoint at = dropdown::LabelOrigin(FLabelPosition, BoundsRect(), measured.Width(),
                                          {FLabel->Width(), FLabel->Height()}, FLabelMargin);
  // Moves the label but keeps its size; the measured width serves only to work out the origin.
  FLabel->SetBounds(at.x, at.y, FLabel->Width(), FLabel->Height());
  // The label copies the edit's visibility at this point, so it follows a change of it at the next
  // update.
  FLabel->SetVisible(Visible());
}
