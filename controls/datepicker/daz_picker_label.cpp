// The caption label of the date-and-time picker.
#include "controls/datepicker/daz_date_time_picker.h"

String TDazDateTimePicker::LabelCaption() const { return FLabel ? FLabel->Caption() : String(); }

// The first call makes the label, even when the caption is empty. The picker is its owner. If the
// picker has no parent yet, the label has none either until SetParent passes one on.
void TDazDateTimePicker::SetLabelCaption(const String& value) {
  if (!FLabel) {
    FLabel = new TLabel(this);
    FLabel->SetParent(Parent());
    FLabel->SetFocusControl(this);
    FLabel->SetFont(FLabelFont.get());
    // The event is looked up at the click, so a handler assigned after the label was made still
    // runs, with the picker as sender.
    FLabel->OnClick = [this](TObject*) {
      if (OnLabelClick) OnLabelClick(this);
    };
    FLabel->OnDblClick = [this](TObject*) {
      if (OnLabelDblClick) OnLabelDblClick(this);
    };
    FLabel->SetParentFont(ParentFont());
  }
  FLabel->SetCaption(value);
  PlaceLabel();
}

void TDazDateTimePicker::SetLabelFont(TFont* value) {
  // While ParentFont is on, the given font is dropped without notice.
  if (!ParentFont()) FLabelFont->Assign(value);
  PlaceLabel();
}

void TDazDateTimePicker::LabelFontChanged() {
  PlaceLabel();
  if (Designing()) SetParentFont(false);
}

void TDazDateTimePicker::SetLabelMargin(int32_t value) {
  FLabelMargin = value;
  PlaceLabel();
}

void TDazDateTimePicker::SetLabelPosition(datepicker::TLabelPosition value) {
  FLabelPosition = value;
  PlaceLabel();
}

void TDazDateTimePicker::SetLabelTransparent(bool value) {
  FLabelTransparent = value;
  PlaceLabel();
}

void TDazDateTimePicker::SetLabelAlwaysEnabled(bool value) {
  FLabelAlwaysEnabled = value;
  if (value && FLabel) FLabel->SetEnabled(true);
  Invalidate();
}

void TDazDateTimePicker::SetParent(TWinControl* AParent) {
  TCustomDateTimePicker::SetParent(AParent);
  // The label is a sibling of the picker, not a child, so it has to be moved to the new parent
  // separately.
  if (FLabel) FLabel->SetParent(AParent);
}

void TDazDateTimePicker::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  // Comes first because PlaceLabel reads BoundsRect, which must already hold the new position.
  TCustomDateTimePicker::SetBounds(ALeft, ATop, AWidth, AHeight);
  if (FLabel && FLabel->Parent()) PlaceLabel();
}

void TDazDateTimePicker::SetLabelBold(bool bold) {
  if (!FLabel) return;
  TFontStyles style = FLabel->Font()->Style();
  if (bold)
    style.Include(fsBold);
  else
    style.Exclude(fsBold);
  FLabel->Font()->SetStyle(style);
}

// Applies the label settings anew on each call, so the setters just store a value and call this.
void TDazDateTimePicker::PlaceLabel() {
  if (!FLabel) return;
  FLabel->SetTransparent(FLabelTransparent);
  FLabel->SetFont(FParentFnt ? Font() : FLabelFont.get());
  // The fresh copy of the font would drop the bold a focused picker gives its label.
  if (FFocusLabel && Focused()) SetLabelBold(true);
  TCanvas* canvas = FLabel->Canvas();
  // Measured with the label's final font, bold included; an earlier measurement could give too
  // small a width.
  canvas->SetFont(FLabel->Font());
  int32_t captionWidth = canvas->TextWidth(FLabel->Caption());
  TPoint at =
      combo::LabelOrigin(FLabelPosition, BoundsRect(), captionWidth, {FLabel->Width(), FLabel->Height()}, FLabelMargin);
  FLabel->SetBounds(at.x, at.y, FLabel->Width(), FLabel->Height());
  FLabel->SetVisible(Visible());
}
