// The text blocks' settings: construction, lines and caption, copying and
// the stream properties.
#include "chart/control/chart_title.h"

#include "chart/panel/custom_zad_panel.h"
#include "chart/settings/zad_font.h"
#include "platform/rtl/streaming/property_table.h"

TChartTitle::TChartTitle(TCustomZadPanel* Parent) : TZadCustomShapePosition(Parent) {
  FText = std::make_unique<TStringList>();
  // Catches edits made directly on the list that Text() hands out, which do not pass through
  // SetText.
  FText->OnChange = [this](TObject* Sender) {
    if (FParent) FParent->CanvasChanged(Sender);
  };
  InitTransparent(true);
  Font()->InitColor(clBlue);
}

TChartTitle::~TChartTitle() = default;

// Writes and repaints only on a real change; the field is set first so that the repaint sees the
// new value.
template <typename T>
void TChartTitle::Store(T& field, T value) {
  if (field == value) return;
  field = value;
  Repaint();
}

// With a parent the change goes through ChangeFlagValue; a title without one has no chart to tell
// and writes the field itself.
void TChartTitle::SetAdjustFrame(bool Value) {
  if (FParent)
    FParent->ChangeFlagValue(FAdjustFrame, Value);
  else
    FAdjustFrame = Value;
}

void TChartTitle::SetAlignment(TAlignment Value) { Store(FAlignment, Value); }

void TChartTitle::SetVertMargin(int32_t Value) { Store(FVertMargin, Value); }

void TChartTitle::SetText(TStrings* Value) {
  // Copying into the existing list keeps its OnChange handler, which a replaced list object would
  // lose.
  FText->Assign(Value);
  Repaint();
}

String TChartTitle::Caption() const { return FText->Count() > 0 ? FText->Strings(0) : String(); }

// Clearing comes first even for an empty Value, so the result is zero lines and not one blank
// line; Clicked and DrawTitle test that count.
void TChartTitle::SetCaption(const String& Value) {
  FText->Clear();
  if (!Value.empty()) FText->Add(Value);
}

bool TChartTitle::Clicked(TPoint P) const {
  // A title without lines is not drawn: its bounds are those of an earlier
  // drawing.
  return Visible() && FText->Count() > 0 && P.x >= ShapeBounds.Left && P.x <= ShapeBounds.Right &&
         P.y >= ShapeBounds.Top && P.y <= ShapeBounds.Bottom;
}

void TChartTitle::Assign(TPersistent* Source) {
  if (auto* source = dynamic_cast<TChartTitle*>(Source)) {
    SetAdjustFrame(source->FAdjustFrame);
    SetAlignment(source->FAlignment);
    SetText(source->FText.get());
    SetVertMargin(source->FVertMargin);
  }
  TZadCustomShapePosition::Assign(Source);
}

namespace {

// Names pair with the enumeration values by position, so entries must not be reordered.
constexpr const char16_t* kTitleAlignmentNames[] = {u"taLeftJustify", u"taRightJustify", u"taCenter"};
constexpr const char16_t* kTitleTextFormatNames[] = {u"ttfNormal", u"ttfHtml"};

}  // namespace

const TPropertyTable& TChartTitle::PublishedProperties() const {
  using P = TPropertyOf<TChartTitle>;
  using S = TChartTitle;
  // Built once and shared by all titles. Each Default has to equal the field's initial value
  // (true, taCenter, 5), because a property at its default is left out of the stream and the
  // loaded title then relies on its constructor.
  static const TPropertyTable table(
      TZadCustomShapePosition::PublishedProperties(),
      {P::Boolean(u"AdjustFrame", &S::AdjustFrame, &S::SetAdjustFrame, {.Default = true}),
       P::Enumeration(u"Alignment", &S::Alignment, &S::SetAlignment, kTitleAlignmentNames, {.Default = taCenter}),
       P::Object(u"Text", &S::Text, &S::SetText),
       P::Enumeration(u"TextFormat", &S::TextFormat, &S::SetTextFormat, kTitleTextFormatNames, {.Default = ttfNormal}),
       P::Integer(u"VertMargin", &S::VertMargin, &S::SetVertMargin, {.Default = 5})});
  return table;
}

// The base constructor has already run, so red replaces its blue here. Clearing IOnTop makes
// DrawTitle anchor the box at the bottom of the chart rectangle.
TChartFootTitle::TChartFootTitle(TCustomZadPanel* Parent) : TChartTitle(Parent) {
  IOnTop = false;
  Font()->InitColor(clRed);
  Font()->InitStyle({fsItalic});
}
