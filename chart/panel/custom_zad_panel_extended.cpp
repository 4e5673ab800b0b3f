// The extended chart panel's life and settings: construction, copying, the
// objects created on first read and the stream properties of older forms.
#include "chart/panel/custom_zad_panel_extended.h"

#include "platform/rtl/streaming/filer.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/rtl/streaming/reader.h"
#include "platform/rtl/streaming/writer.h"

// Holds the extended panel's settings and brings them through copying and streaming. The back
// picture and the gradient stay null until their accessor is first called, and report changes
// through CanvasChanged; code that only wants to know whether they exist looks at the fields, so
// that asking does not create them. FZoom exists from construction on, so its forwarding methods
// need no null test. Setting a picture or gradient to null frees it, which copying and streaming
// rely on to tell an absent object from a default one.
TCustomZadPanelExtended::TCustomZadPanelExtended(TComponent* AOwner)
    : TCustomZadPanel(AOwner), FZoom(std::make_unique<TZadZoom>()) {}

TCustomZadPanelExtended::~TCustomZadPanelExtended() {
  FZoom.reset();
  FGradient.reset();
  FBackImage.reset();
}

TBackImage* TCustomZadPanelExtended::BackImage() {
  if (!FBackImage) {
    FBackImage = std::make_unique<TBackImage>();
    // The handler captures this; the picture is owned by the panel and freed in its destructor.
    FBackImage->OnChange = [this](TObject* sender) { CanvasChanged(sender); };
  }
  return FBackImage.get();
}

// Null repaints even if there was no picture, unlike SetGradient, which repaints only when it
// frees one. Any other value is copied, so the caller keeps its object.
void TCustomZadPanelExtended::SetBackImage(TBackImage* Value) {
  if (!Value) {
    FBackImage.reset();
    Invalidate();
    return;
  }
  BackImage()->Assign(Value);
}

// Reading BackImage creates an object without a graphic, so both are tested. The methods below
// rely on this test before they dereference either.
bool TCustomZadPanelExtended::HasBackImage() const { return FBackImage && FBackImage->Graphic(); }

bool TCustomZadPanelExtended::BackImageInside() const { return HasBackImage() && FBackImage->Inside(); }

bool TCustomZadPanelExtended::BackImageTransp() const { return HasBackImage() && FBackImage->Graphic()->Transparent(); }

void TCustomZadPanelExtended::SetBackImageTransp(bool Value) {
  // Without a graphic the value is dropped, not remembered for a picture loaded later.
  if (HasBackImage()) FBackImage->Graphic()->SetTransparent(Value);
}

std::vector<uint32_t> TCustomZadPanelExtended::GetPalette() const {
  if (!HasBackImage()) return {};
  if (auto* bitmap = dynamic_cast<TBitmap*>(FBackImage->Graphic())) return bitmap->Palette();
  return {};
}

TZadGradient* TCustomZadPanelExtended::Gradient() {
  if (!FGradient) FGradient = std::make_unique<TZadGradient>([this](TObject* sender) { CanvasChanged(sender); });
  return FGradient.get();
}

void TCustomZadPanelExtended::SetGradient(TZadGradient* Value) {
  if (!Value) {
    // The background loses its gradient: it is drawn anew.
    if (FGradient) {
      FGradient.reset();
      Invalidate();
    }
    return;
  }
  Gradient()->Assign(Value);
}

void TCustomZadPanelExtended::UndoZoom() {
  // The handler runs while Zoomed still returns true; the flag is cleared last.
  if (OnUndoZoom) OnUndoZoom(this);
  Invalidate();
  FZoomed = false;
}

void TCustomZadPanelExtended::Assign(TPersistent* Source) {
  if (auto* source = dynamic_cast<TCustomZadPanelExtended*>(Source)) {
    // The fields are passed, not the accessors: that creates nothing in the source, and a null
    // there frees the object here. FZoomed and the event handlers are not copied in this block.
    SetBackImage(source->FBackImage.get());
    SetGradient(source->FGradient.get());
    FAllowPanning = source->FAllowPanning;
    FScrollMouse = source->FScrollMouse;
    SetZoom(source->Zoom());
  }
  TCustomZadPanel::Assign(Source);
}

namespace {

// The names are listed in the order of the enumeration's values, so a new TPanningMode value needs
// its name at the same position.
constexpr const char16_t* kPanningNames[] = {u"pmNone", u"pmHorizontal", u"pmVertical", u"pmBoth"};
constexpr const char16_t* kMouseButtonNames[] = {u"mbLeft", u"mbRight", u"mbMiddle"};
constexpr const char16_t* kBackImageModeNames[] = {u"pbmStretch", u"pbmTile", u"pbmCenter", u"pbmCustom"};

}  // namespace

const TPropertyTable& TCustomZadPanelExtended::PublishedProperties() const {
  using P = TPropertyOf<TCustomZadPanelExtended>;
  using S = TCustomZadPanelExtended;
  // Built once, on the first call, and shared by all panels. The Stored tests look at the fields,
  // because the getters of BackImage and Gradient would create the very objects being asked about.
  static const TPropertyTable table(
      TCustomZadPanel::PublishedProperties(),
      {P::Enumeration(u"AllowPanning", &S::AllowPanning, &S::SetAllowPanning, kPanningNames,
                      {.Default = static_cast<int64_t>(TPanningMode::pmBoth)}),
       P::Object(u"BackImage", &S::BackImage, &S::SetBackImage,
                 {.Stored = [](S& panel) { return panel.FBackImage != nullptr; }}),
       // Views of the picture's settings, after it: the transparency needs its graphic.
       P::Boolean(u"BackImageInside", &S::BackImageInside, &S::SetBackImageInside, {.Default = false}),
       P::Enumeration(u"BackImageMode", &S::BackImageMode, &S::SetBackImageMode, kBackImageModeNames,
                      {.Default = pbmStretch}),
       P::Boolean(u"BackImageTransp", &S::BackImageTransp, &S::SetBackImageTransp, {.Default = false}),
       P::Object(u"Gradient", &S::Gradient, &S::SetGradient, {.Stored = [](S& panel) { return panel.HasGradient(); }}),
       P::Enumeration(u"ScrollMouseButton", &S::ScrollMouseButton, &S::SetScrollMouseButton, kMouseButtonNames,
                      {.Default = mbRight}),
       P::Object(u"Zoom", &S::Zoom, &S::SetZoom)});
  return table;
}

void TCustomZadPanelExtended::DefineProperties(TFiler& Filer) {
  TCustomZadPanel::DefineProperties(Filer);
  // Older forms kept three zoom settings on the panel itself.
  Filer.DefineProperty(
      u"AllowZoom", [this](TReader& reader) { FZoom->SetAllow(reader.ReadBoolean()); }, nullptr, false);
  // Like its two neighbours it has no writer and is marked as not stored: the old name is read
  // into FZoom and not written again.
  Filer.DefineProperty(
      u"AnimatedZoom", [this](TReader& reader) { FZoom->SetAnimated(reader.ReadBoolean()); }, nullptr, false);
  Filer.DefineProperty(
      u"AnimatedZoomSteps", [this](TReader& reader) { FZoom->SetAnimatedSteps(reader.ReadInteger()); }, nullptr, false);
  const TRect& m = PrintMargins;
  // 15 on all four sides counts as the default and is left out of the stream; 15, 32, 15, 32 is
  // written.
  const bool customMargins = m.Left != 15 || m.Top != 15 || m.Right != 15 || m.Bottom != 15;
  Filer.DefineProperty(
      u"PrintMargins",
      [this](TReader& reader) {
        reader.ReadListBegin();
        // Collected in a local and assigned after the list has ended, so a read that fails half
        // way leaves PrintMargins untouched.
        TRect margins;
        margins.Left = reader.ReadInteger();
        margins.Top = reader.ReadInteger();
        margins.Right = reader.ReadInteger();
        margins.Bottom = reader.ReadInteger();
        reader.ReadListEnd();
        PrintMargins = margins;
      },
      [this](TWriter& writer) {
        writer.WriteListBegin();
        // The order left, top, right, bottom must match the reader above, as the list carries no
        // names.
        writer.WriteInteger(PrintMargins.Left);
        writer.WriteInteger(PrintMargins.Top);
        writer.WriteInteger(PrintMargins.Right);
        writer.WriteInteger(PrintMargins.Bottom);
        writer.WriteListEnd();
      },
      customMargins);
}
