/*
 * Holds the settings of mouse zooming and describes how they are stored in a form. The pen, the
 * brush and the axis history are created only when first asked for, and the Has methods tell
 * whether they exist without creating them. Assigning null to the pen or brush frees it, and the
 * next read makes a new one with the default look. The property tables and Assign both depend on
 * this difference between absent and default.
 */
#include "chart/panel/zad_zoom.h"

#include "platform/graphics/color_names.h"
#include "platform/rtl/streaming/property_table.h"

TZadZoomPen::TZadZoomPen(TNotifyEvent OnChangeEvent) : TChartPen() {
  SetColor(clWhite);
  // Attached last, so setting the initial colour does not call the handler.
  OnChange = std::move(OnChangeEvent);
}

const TPropertyTable& TZadZoomPen::PublishedProperties() const {
  static const TPropertyTable table(
      TChartPen::PublishedProperties(),
      {ColorProperty<TZadZoomPen>(u"Color", &TPen::Color, &TPen::SetColor,
                                  {.Stored = [](TZadZoomPen& pen) { return pen.Color() != pen.DefaultColor; }})});
  return table;
}

TZadZoomBrush::TZadZoomBrush(TNotifyEvent OnChangeEvent) : TChartBrush() {
  SetColor(clWhite);
  // The style must follow the colour, because giving a clear brush a colour makes it solid.
  SetStyle(bsClear);
  OnChange = std::move(OnChangeEvent);
}

const TPropertyTable& TZadZoomBrush::PublishedProperties() const {
  // The chart brush's own settings stay out of the form; a new zoom brush is
  // white and clear.
  using P = TPropertyOf<TZadZoomBrush>;
  static const TPropertyTable table(
      TBrush::PublishedProperties(),
      {ColorProperty<TZadZoomBrush>(u"Color", &TBrush::Color, &TBrush::SetColor, {.Default = clWhite}),
       // Giving a clear brush a colour makes it solid, so a coloured clear brush
       // writes its style too.
       P::Enumeration(
           u"Style", &TBrush::Style, &TBrush::SetStyle, TBrush::PublishedProperties().Find(u"Style")->Names,
           {.Stored = [](TZadZoomBrush& brush) { return brush.Style() != bsClear || brush.Color() != clWhite; }})});
  return table;
}

void TZoomSnapshots::SetItem(int32_t Index, std::unique_ptr<TZoomSnapshot> Value) {
  FItems.at(static_cast<size_t>(Index)) = std::move(Value);
}

int32_t TZoomSnapshots::Add(std::unique_ptr<TZoomSnapshot> Value) {
  FItems.push_back(std::move(Value));
  return Count() - 1;
}

void TZoomSnapshots::Delete(int32_t Index) {
  // Here at checks the index before the unchecked erase below, and the snapshot is freed while its
  // slot is still in the list.
  FItems.at(static_cast<size_t>(Index)).reset();
  FItems.erase(FItems.begin() + Index);
}

void TZoomSnapshots::Clear() {
  for (auto& item : FItems) item.reset();
  FItems.clear();
}

TZadZoom::TZadZoom() = default;

TZadZoom::~TZadZoom() {
  // Fixes the order of release: history, pen, brush. Left to the members' own destruction it would
  // be pen, brush, history.
  FAxesHistory.reset();
  FPen.reset();
  FBrush.reset();
}

TZoomSnapshots* TZadZoom::AxesHistory() {
  if (!FAxesHistory) FAxesHistory = std::make_unique<TZoomSnapshots>();
  return FAxesHistory.get();
}

TZadZoomBrush* TZadZoom::Brush() {
  if (!FBrush) FBrush = std::make_unique<TZadZoomBrush>();
  return FBrush.get();
}

void TZadZoom::SetBrush(TZadZoomBrush* Value) {
  if (!Value) {
    // Pointers got from Brush() earlier are invalid after this.
    FBrush.reset();
    return;
  }
  Brush()->Assign(Value);
}

TZadZoomPen* TZadZoom::Pen() {
  if (!FPen) FPen = std::make_unique<TZadZoomPen>();
  return FPen.get();
}

void TZadZoom::SetPen(TZadZoomPen* Value) {
  if (!Value) {
    FPen.reset();
    return;
  }
  Pen()->Assign(Value);
}

void TZadZoom::SetHistory(bool Value) {
  FHistory = Value;
  // Tests the field, since AxesHistory() would create a list only to empty it.
  if (!Value && FAxesHistory) FAxesHistory->Clear();
}

void TZadZoom::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TZadZoom*>(Source);
  if (!source) return;
  FAllow = source->FAllow;
  FAnimated = source->FAnimated;
  FAnimatedSteps = source->FAnimatedSteps;
  // Reads the source's field, not Brush(), so a source without a brush does not gain one; this
  // zoom then drops its own. The pen below is treated the same way.
  SetBrush(source->FBrush.get());
  FDirection = source->FDirection;
  // Goes through the setter so that copying a switched-off History also empties the snapshots kept
  // here.
  SetHistory(source->FHistory);
  FKeepAspect = source->FKeepAspect;
  FKeyShift = source->FKeyShift;
  FMouseButton = source->FMouseButton;
  SetPen(source->FPen.get());
}

namespace {

// The names stand in the order of TZadZoomDirection's values; a new direction needs its name at
// the same place.
constexpr const char16_t* kDirectionNames[] = {u"tzdHorizontal", u"tzdVertical", u"tzdBoth"};
constexpr const char16_t* kMouseButtonNames[] = {u"mbLeft", u"mbRight", u"mbMiddle"};
constexpr const char16_t* kShiftNames[] = {u"ssShift", u"ssAlt",    u"ssCtrl",  u"ssLeft",
                                           u"ssRight", u"ssMiddle", u"ssDouble"};

}  // namespace

const TPropertyTable& TZadZoom::PublishedProperties() const {
  using P = TPropertyOf<TZadZoom>;
  using S = TZadZoom;
  // The defaults repeat the initial values of the fields in the header, such as 8 steps and 16
  // pixels. Change both together, or a value left out of a form as default would read back as
  // another. Brush and Pen are stored only if they exist, so a zoom that never had them writes
  // neither.
  static const TPropertyTable table(
      TZoomPanning::PublishedProperties(),
      {P::Boolean(u"Allow", &S::Allow, &S::SetAllow, {.Default = true}),
       P::Boolean(u"Animated", &S::Animated, &S::SetAnimated, {.Default = false}),
       P::Integer(u"AnimatedSteps", &S::AnimatedSteps, &S::SetAnimatedSteps, {.Default = 8}),
       P::Object(u"Brush", &S::Brush, &S::SetBrush, {.Stored = [](S& zoom) { return zoom.HasBrush(); }}),
       P::Enumeration(u"Direction", &S::Direction, &S::SetDirection, kDirectionNames, {.Default = tzdBoth}),
       P::Boolean(u"History", &S::History, &S::SetHistory, {.Default = false}),
       P::Boolean(u"KeepAspectRatio", &S::KeepAspectRatio, &S::SetKeepAspectRatio, {.Default = false}),
       P::Set(u"KeyShift", &S::KeyShift, &S::SetKeyShift, kShiftNames,
              {.Stored = [](S& zoom) { return zoom.KeyShift() != TShiftState(); }}),
       P::Integer(u"MinimumPixels", &S::MinimumPixels, &S::SetMinimumPixels, {.Default = 16}),
       P::Enumeration(u"MouseButton", &S::MouseButton, &S::SetMouseButton, kMouseButtonNames, {.Default = mbLeft}),
       P::Object(u"Pen", &S::Pen, &S::SetPen, {.Stored = [](S& zoom) { return zoom.HasPen(); }}),
       P::Boolean(u"UpLeftZooms", &S::UpLeftZooms, &S::SetUpLeftZooms, {.Default = false})});
  return table;
}
