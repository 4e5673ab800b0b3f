// The chart panel's life and settings: construction with every default,
// copying, streaming, the change helpers, the rounded window and the font
// zoom that follows the panel's size.
#include "chart/panel/custom_zad_panel.h"

#include <algorithm>

#include "chart/canvas/view3d_options.h"
#include "chart/canvas/zad_canvas3d.h"
#include "chart/settings/chart_pen.h"
#include "chart/settings/zad_shadow.h"
#include "chart/utils/debug_paint.h"
#include "platform/graphics/color_names.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/graphics/picture.h"
#include "platform/rtl/math.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/streaming/filer.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/rtl/streaming/reader.h"
#include "platform/ui/components/control_properties.h"

// Builds a chart panel from owned settings objects and a replaceable chart canvas, and turns
// changed settings into repaints. Changes go through Invalidate, which does nothing while
// FAutoRepaint is off; loading and canvas swaps use that flag to merge many changes into one
// repaint. The chart canvas measures on the window canvas or on a small bitmap, and CreateWnd and
// DestroyWnd switch between them. Work that needs the final size waits for Loaded; from then on
// Resize keeps the border region and the automatic font zoom in step.
bool ClipWhenPrinting = true;
bool ClipWhenMetafiling = true;
bool PanelEraseBackground = false;
bool DrawPanelWhenPrinting = true;

TCustomPanelNoCaption::TCustomPanelNoCaption(TComponent* AOwner) : TCustomPanel(AOwner) {
  FControlStyle.Exclude(csSetCaption);
}

TCustomZadPanel::TCustomZadPanel(TComponent* AOwner) : TCustomPanelNoCaption(AOwner) {
  // One handler serves the border, emboss and shadow. It calls the virtual CanvasChanged, so a
  // derived panel can do more than repaint.
  const TNotifyEvent changed = [this](TObject* sender) { CanvasChanged(sender); };
  FBorder = std::make_unique<TChartHiddenPen>(changed);
  FBorder->SetEndStyle(esFlat);
  FBorder->DefaultEnd = esFlat;
  FEmboss = std::make_unique<TZadEmboss>(changed);
  FOriginalCursor = Cursor();
  FPanning = std::make_unique<TZadPanning>();
  FShadow = std::make_unique<TZadShadow>(changed);
  FView3DOptions = std::make_unique<TView3DOptions>(this);
  auto* canvas = new TZadCanvas3D;
  // FMeasuringBitmap is initialised in the class, so it already exists here and texts can be
  // measured before the panel has a window.
  canvas->SetReferenceCanvas(RestingCanvas());
  InternalCanvas = canvas;
  SetTabStop(true);
  SetBounds(Left(), Top(), 400, 250);
  if (PanelEraseBackground && ComponentState().Contains(csDesigning)) PanelEraseBackground = false;
}

TCustomZadPanel::~TCustomZadPanel() {
  Destroying();
  TCanvas3D* canvas = InternalCanvas;
  // Cleared before the delete, so that an Invalidate or RestCanvas arriving during teardown finds
  // null and leaves the canvas alone.
  InternalCanvas = nullptr;
  if (!IsEmbedded) delete canvas;
  FBorder.reset();
  FEmboss.reset();
  FShadow.reset();
  FView3DOptions.reset();
  FPanning.reset();
  DebugPaint.reset();
}

TColor TCustomZadPanel::GetPanelBackColor() { return Color(); }

void TCustomZadPanel::CanvasChanged(TObject*) { Invalidate(); }

void TCustomZadPanel::Invalidate() {
  if (!FAutoRepaint) return;
  if (InternalCanvas) InternalCanvas->Invalidate();
  TCustomPanelNoCaption::Invalidate();
}

void TCustomZadPanel::SetInternalCanvas(TCanvas3D* NewCanvas) {
  // The current canvas must be turned away too: further down it would be deleted as the old one
  // and then kept as the new one.
  if (!NewCanvas || NewCanvas == InternalCanvas) return;
  NewCanvas->SetReferenceCanvas(RestingCanvas());
  if (TCanvas3D* old = InternalCanvas) {
    const bool autoRepaint = FAutoRepaint;
    // Repaint requests raised by the copying are dropped; the one at the end stands for them all.
    FAutoRepaint = false;
    NewCanvas->Assign(old);
    FAutoRepaint = autoRepaint;
    InternalCanvas = nullptr;
    if (!IsEmbedded) delete old;
  }
  InternalCanvas = NewCanvas;
  if (FAutoRepaint) Invalidate();
}

TCanvas* TCustomZadPanel::RestingCanvas() const {
  // Label sizes are asked for between drawings too (axes scale themselves):
  // they must not depend on a window, nor make one early.
  return HandleAllocated() ? WindowCanvas() : FMeasuringBitmap->Canvas();
}

void TCustomZadPanel::RestCanvas() {
  if (!InternalCanvas) return;
  TCanvas* current = InternalCanvas->ReferenceCanvas();
  if (current == WindowCanvas() || current == FMeasuringBitmap->Canvas())
    InternalCanvas->SetReferenceCanvas(RestingCanvas());
}

void TCustomZadPanel::CreateWnd() {
  TCustomPanelNoCaption::CreateWnd();
  // Has to follow the base call, since RestingCanvas picks the window canvas only once the handle
  // exists.
  RestCanvas();
}

void TCustomZadPanel::DestroyWnd() {
  TCustomPanelNoCaption::DestroyWnd();
  // By now the handle is gone, so RestingCanvas answers with the measuring bitmap; asked before
  // the base call, it would still name the window canvas.
  RestCanvas();
}

// These setters copy into the objects the panel already owns. Value stays the caller's, and
// pointers obtained earlier from Border(), Shadow() and the like remain good.
void TCustomZadPanel::SetBorder(TChartHiddenPen* Value) { FBorder->Assign(Value); }
void TCustomZadPanel::SetEmboss(TZadEmboss* Value) { FEmboss->Assign(Value); }
void TCustomZadPanel::SetShadow(TZadShadow* Value) { FShadow->Assign(Value); }
void TCustomZadPanel::SetView3DOptions(TView3DOptions* Value) { FView3DOptions->Assign(Value); }
void TCustomZadPanel::SetPanning(TZadPanning* Value) { FPanning->SetInsideBounds(Value->InsideBounds()); }

void TCustomZadPanel::SetBorderRound(int32_t Value) {
  if (FBorderRound == Value) return;
  FBorderRound = Value;
  // During loading the region is left to Loaded. Otherwise zero must get through as well, because
  // it removes an earlier rounding.
  if (!ComponentState().Contains(csLoading)) ApplyBorderRegion();
  // The background and the border line are drawn with the rounding.
  Invalidate();
}

// No style is stored: the visibility of the border pen is the only state, shared with
// SetBorderStyle and the old stream property in DefineProperties.
TBorderStyle TCustomZadPanel::BorderStyle() const { return FBorder->Visible() ? bsSingle : bsNone; }

void TCustomZadPanel::SetBorderStyle(TBorderStyle Value) { FBorder->SetVisible(Value == bsSingle); }

void TCustomZadPanel::SetMarginUnits(TZadUnits Value) {
  if (FMarginUnits == Value) return;
  FMarginUnits = Value;
  Invalidate();
}

void TCustomZadPanel::SetView3D(bool Value) {
  if (FView3D == Value) return;
  ChangeFlagValue(FView3D, Value);
  NotifyListenersOfKind<TZadView3DEvent>();
}

void TCustomZadPanel::ChangeTextValue(String& Value, const String& NewValue) {
  if (Value == NewValue) return;
  Value = NewValue;
  Invalidate();
}

void TCustomZadPanel::ChangeRealValue(double& Value, double NewValue) {
  // With NaN on either side neither comparison holds, so nothing is stored and nothing repaints.
  if (!(Value < NewValue || Value > NewValue)) return;
  Value = NewValue;
  Invalidate();
}

void TCustomZadPanel::ChangeColorValue(TColor& Value, TColor NewValue) {
  if (Value == NewValue) return;
  Value = NewValue;
  Invalidate();
}

void TCustomZadPanel::ChangeFlagValue(bool& Value, bool NewValue) {
  if (Value == NewValue) return;
  Value = NewValue;
  Invalidate();
}

void TCustomZadPanel::ChangeIntValue(int32_t& Value, int32_t NewValue) {
  if (Value == NewValue) return;
  Value = NewValue;
  Invalidate();
}

void TCustomZadPanel::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TCustomZadPanel*>(Source);
  if (!source) return TCustomPanelNoCaption::Assign(Source);
  SetBevelInner(source->BevelInner());
  SetBevelOuter(source->BevelOuter());
  SetBevelWidth(source->BevelWidth());
  SetBorder(source->Border());
  SetBorderRound(source->BorderRound());
  SetBufferedDisplay(source->BufferedDisplay());
  SetColor(source->Color());
  SetEmboss(source->Emboss());
  FMargins = source->FMargins;
  FMarginUnits = source->FMarginUnits;
  SetMonochrome(source->Monochrome());
  SetPanning(source->Panning());
  PrintMargins = source->PrintMargins;
  FPrintProportional = source->FPrintProportional;
  FPrintResolution = source->FPrintResolution;
  SetShadow(source->Shadow());
  FView3D = source->FView3D;
  SetView3DOptions(source->View3DOptions());
}

namespace {

constexpr const char16_t* kBevelNames[] = {u"bvNone", u"bvLowered", u"bvRaised", u"bvSpace"};
constexpr const char16_t* kUnitNames[] = {u"muPercent", u"muPixels"};

}  // namespace

// The defaults here must agree with the field initialisers, such as FMargins 3, 4, 3, 4 and
// FView3D true. Form streaming leaves out a value equal to its default, so on loading the initial
// value stands in for it.
const TPropertyTable& TCustomZadPanel::PublishedProperties() const {
  using P = TPropertyOf<TCustomZadPanel>;
  using S = TCustomZadPanel;
  namespace cp = control_properties;
  // The panel's bounds and the control settings it shows come first.
  static const TPropertyTable table(
      ControlProperties(*this),
      {cp::Align(), cp::Anchors(), cp::DragCursor(), cp::DragMode(), cp::Enabled(), cp::ParentShowHint(),
       cp::PopupMenu(), cp::ShowHint(), cp::TabOrder(), cp::TabStop(true), cp::Visible(),
       P::Enumeration(u"BevelInner", &S::BevelInner, &S::SetBevelInner, kBevelNames, {.Default = bvNone}),
       P::Enumeration(u"BevelOuter", &S::BevelOuter, &S::SetBevelOuter, kBevelNames, {.Default = bvRaised}),
       P::Integer(u"BevelWidth", &S::BevelWidth, &S::SetBevelWidth, {.Default = 1}),
       P::Object(u"Border", &S::Border, &S::SetBorder),
       P::Integer(u"BorderRound", &S::BorderRound, &S::SetBorderRound, {.Default = 0}),
       P::Integer(u"BorderWidth", &S::BorderWidth, &S::SetBorderWidth, {.Default = 0}),
       ColorProperty<S>(u"Color", &S::Color, &S::SetColor, {.Default = clBtnFace}),
       // After Color, which gives up the parent's colour.
       cp::ParentColor(false), P::Object(u"Emboss", &S::Emboss, &S::SetEmboss),
       P::Integer(u"MarginBottom", &S::MarginBottom, &S::SetMarginBottom, {.Default = 4}),
       P::Integer(u"MarginLeft", &S::MarginLeft, &S::SetMarginLeft, {.Default = 3}),
       P::Integer(u"MarginRight", &S::MarginRight, &S::SetMarginRight, {.Default = 3}),
       P::Integer(u"MarginTop", &S::MarginTop, &S::SetMarginTop, {.Default = 4}),
       P::Enumeration(u"MarginUnits", &S::MarginUnits, &S::SetMarginUnits, kUnitNames, {.Default = muPercent}),
       P::Boolean(u"Monochrome", &S::Monochrome, &S::SetMonochrome, {.Default = false}),
       P::Object(u"Panning", &S::Panning, &S::SetPanning),
       P::Boolean(u"PrintProportional", &S::PrintProportional, &S::SetPrintProportional, {.Default = true}),
       P::Object(u"Shadow", &S::Shadow, &S::SetShadow),
       P::Boolean(u"View3D", &S::View3D, &S::SetView3D, {.Default = true}),
       P::Object(u"View3DOptions", &S::View3DOptions, &S::SetView3DOptions),
       // The older name of the view options: read, never written.
       P::Object(u"Aspect", &S::View3DOptions, &S::SetView3DOptions, {.Stored = [](S&) { return false; }})});
  return table;
}

// The null writer and the closing false keep BorderStyle from being written. On reading, bsSingle
// shows the border line and any other identifier hides it.
void TCustomZadPanel::DefineProperties(TFiler& Filer) {
  TCustomPanelNoCaption::DefineProperties(Filer);
  // Older forms stored the border line as the panel's border style.
  Filer.DefineProperty(
      u"BorderStyle", [this](TReader& reader) { FBorder->SetVisible(reader.ReadIdent() == u"bsSingle"); }, nullptr,
      false);
}

// Lets a graphic or picture take the panel as its source: it is given a freshly made bitmap of the
// chart, which is freed on return.
void TCustomZadPanel::AssignTo(TPersistent* Dest) {
  if (dynamic_cast<TGraphic*>(Dest) || dynamic_cast<TPicture*>(Dest)) {
    std::unique_ptr<TBitmap> bitmap = ZadCreateBitmap();
    Dest->Assign(bitmap.get());
    return;
  }
  TCustomPanelNoCaption::AssignTo(Dest);
}

void TCustomZadPanel::ReadState(TReader& Reader) {
  FAutoRepaint = false;
  // When reading ends, repainting is switched on and one repaint covers all the properties read.
  const TScopeExit repaint([this] {
    FAutoRepaint = true;
    Invalidate();
  });
  TCustomPanelNoCaption::ReadState(Reader);
}

void TCustomZadPanel::Loaded() {
  TCustomPanelNoCaption::Loaded();
  FOriginalCursor = Cursor();
  if (FBorderRound > 0) ApplyBorderRegion();
  InitialSize = {Width(), Height()};
}

void TCustomZadPanel::ApplyBorderRegion() {
  // A panel without its window yet takes the region when the window is made
  // and given its size: the setting makes no windows early.
  if (IRounding || !Parent() || !HandleAllocated()) return;
  // SetWindowRgn sends window position messages before it returns, and these can lead through
  // Resize back here; the flag ends such a nested call at once.
  IRounding = true;
  // The window keeps just what the rounded background fills: a rounded
  // rectangle filled without a pen leaves its right column and bottom row,
  // and a region of the same rectangle would hold them, never painted.
  HRGN region =
      FBorderRound > 0 ? CreateRoundRectRgn(0, 0, Width() - 1, Height() - 1, FBorderRound, FBorderRound) : nullptr;
  // The system owns the region once it is set, so it is not deleted here. A null region gives the
  // window its full rectangle back.
  SetWindowRgn(Handle(), region, TRUE);
  IRounding = false;
}

void TCustomZadPanel::Resize() {
  // Sizes met while loading may not be final: Loaded applies the region afterwards and records
  // InitialSize, the base of the font zoom.
  if (!ComponentState().Contains(csLoading)) {
    if (FBorderRound > 0) ApplyBorderRegion();
    ApplyAutomaticFontZoom();
  }
  // The kept picture has the old size: the next paint draws the chart anew.
  Invalidate();
  TCustomPanelNoCaption::Resize();
}

void TCustomZadPanel::ApplyAutomaticFontZoom() {
  // A panel made at run time has no size from loading to compare with.
  if (!FView3DOptions || FView3DOptions->ZoomText() != ztAuto || InitialSize.x <= 0 || InitialSize.y <= 0) return;
  const int64_t wider = Round((Width() - InitialSize.x) * 100.0L / InitialSize.x);
  const int64_t taller = Round((Height() - InitialSize.y) * 100.0L / InitialSize.y);
  // The larger relative change wins. Loaded at 400 x 250 and now 600 x 300, the panel is 50
  // percent wider and 20 percent taller, so the zoom is 150; at 200 x 200 the changes are -50 and
  // -20, giving 80. Comparing with the loaded size, not the previous one, keeps repeated resizing
  // from adding up.
  FView3DOptions->SetFontZoom(static_cast<int32_t>(100 + std::max(wider, taller)));
}
