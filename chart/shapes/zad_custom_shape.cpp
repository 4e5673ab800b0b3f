// The framed shapes' settings: construction, the objects created on first
// read, copying and the stream properties.
#include "chart/shapes/zad_custom_shape.h"

#include "chart/panel/back_image.h"
#include "chart/panel/custom_zad_panel.h"
#include "chart/settings/zad_font.h"
#include "chart/settings/zad_gradient.h"
#include "chart/settings/zad_shadow.h"
#include "platform/graphics/color_names.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/streaming/filer.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/rtl/streaming/reader.h"

// Both settings objects are created here and report changes through RepaintHandler, whose lambda
// holds this shape's address. FParent is still null at this point, so changes made during
// construction repaint nothing.
TZadCustomShapeBrushPen::TZadCustomShapeBrushPen(
    std::function<std::unique_ptr<TChartBrush>(TNotifyEvent)> BrushFactory) {
  // An empty std::function tests false and gives the plain chart brush. A factory is handed the
  // repaint handler so that its brush can report changes too; it must return an object, because
  // FBrush is used without null checks from here on.
  FBrush = BrushFactory ? BrushFactory(RepaintHandler()) : std::make_unique<TChartBrush>(RepaintHandler());
  FPen = std::make_unique<TChartPen>(RepaintHandler());
}

TZadCustomShapeBrushPen::~TZadCustomShapeBrushPen() {
  FBrush.reset();
  FPen.reset();
}

void TZadCustomShapeBrushPen::Repaint() {
  if (FParent) FParent->Invalidate();
}

void TZadCustomShapeBrushPen::SetVisible(bool Value) {
  if (FParent)
    FParent->ChangeFlagValue(FVisible, Value);
  else
    FVisible = Value;
}

// A source of another type, or null, fails the cast and goes to TPersistent::Assign.
void TZadCustomShapeBrushPen::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TZadCustomShapeBrushPen*>(Source);
  if (!source) return TPersistent::Assign(Source);
  FBrush->Assign(source->FBrush.get());
  FPen->Assign(source->FPen.get());
  // The field is written directly, so this step does not ask the panel to repaint as SetVisible
  // would.
  FVisible = source->FVisible;
}

TZadCustomShape::TZadCustomShape(TCustomZadPanel* AOwner,
                                 std::function<std::unique_ptr<TChartBrush>(TNotifyEvent)> BrushFactory)
    : TZadCustomShapeBrushPen(std::move(BrushFactory)) {
  // Has to precede the creation of the settings objects, because their handlers reach the panel
  // through FParent. The base constructor has already run with FParent null.
  FParent = AOwner;
  FShadow = std::make_unique<TZadShadow>(RepaintHandler());
  // The qualified name fixes the call to this class's version; descendants' overrides cannot be
  // reached while this constructor runs.
  TZadCustomShape::SetShadowDefaults(FShadow.get());
  FFont = std::make_unique<TZadFont>(RepaintHandler());
}

// Defined here rather than in the header because the header only forward-declares the owned types,
// and unique_ptr needs the complete types to delete them.
TZadCustomShape::~TZadCustomShape() {
  FEmboss.reset();
  FShadow.reset();
  FFont.reset();
  FPicture.reset();
}

void TZadCustomShape::SetEmbossDefaults(TZadEmboss* AEmboss) { AEmboss->PresetValues(AEmboss->Visible(), clBlack, 3); }

void TZadCustomShape::SetShadowDefaults(TZadShadow* AShadow) { AShadow->PresetValues(AShadow->Visible(), clBlack, 3); }

void TZadCustomShape::SetColor(TColor Value) {
  if (FParent)
    FParent->ChangeColorValue(FColor, Value);
  else
    FColor = Value;
}

void TZadCustomShape::SetTransparent(bool Value) {
  if (FParent)
    FParent->ChangeFlagValue(FTransparent, Value);
  else
    FTransparent = Value;
}

// Two steps: the size is stored, then a positive value switches the style. Writing 20 to a
// rectangle makes it rounded, while writing 0 leaves the style as it was.
void TZadCustomShape::SetRoundSize(int32_t Value) {
  Store(FRoundSize, Value);
  if (Value > 0) SetShapeStyle(fosRoundRectangle);
}

void TZadCustomShape::SetFont(TZadFont* Value) { FFont->Assign(Value); }

// Merely reading creates the emboss, so code that only wants to know whether there is one should
// ask HasEmboss. SetEmbossDefaults is virtual, so a descendant's defaults apply here.
TZadEmboss* TZadCustomShape::Emboss() {
  if (!FEmboss) {
    FEmboss = std::make_unique<TZadEmboss>(RepaintHandler());
    SetEmbossDefaults(FEmboss.get());
  }
  return FEmboss.get();
}

// Null frees the object, which invalidates pointers obtained earlier from Emboss. Any other value
// is copied into the existing emboss, or into one created with the defaults first.
void TZadCustomShape::SetEmboss(TZadEmboss* Value) {
  if (!Value) {
    FEmboss.reset();
    return;
  }
  Emboss()->Assign(Value);
}

TBackImage* TZadCustomShape::Picture() {
  if (!FPicture) {
    FPicture = std::make_unique<TBackImage>();
    FPicture->OnChange = RepaintHandler();
  }
  return FPicture.get();
}

void TZadCustomShape::SetPicture(TBackImage* Value) {
  if (!Value) {
    FPicture.reset();
    // The freed picture can no longer report a change, so the repaint is asked for explicitly.
    Repaint();
    return;
  }
  Picture()->Assign(Value);
}

// Unlike Emboss and Picture, Shadow does not create anything on reading. Once null has been
// written it stays null until a shadow is assigned, and the new one then gets the virtual defaults
// before the copy.
void TZadCustomShape::SetShadow(TZadShadow* Value) {
  if (!Value) {
    FShadow.reset();
    return;
  }
  if (!FShadow) {
    FShadow = std::make_unique<TZadShadow>(RepaintHandler());
    SetShadowDefaults(FShadow.get());
  }
  FShadow->Assign(Value);
}

TColor TZadCustomShape::ShadowColor() const { return FShadow ? FShadow->Color() : clBlack; }

// Without a shadow the colour is dropped, not remembered; ShadowColor then reports black and
// ShadowSize 0.
void TZadCustomShape::SetShadowColor(TColor Value) {
  if (FShadow) FShadow->SetColor(Value);
}

int32_t TZadCustomShape::ShadowSize() const { return FShadow ? FShadow->Size() : 0; }

void TZadCustomShape::SetShadowSize(int32_t Value) {
  if (FShadow) FShadow->SetSize(Value);
}

// Fields are copied directly where a setter would have side effects: SetRoundSize with 16 would
// turn a copied rectangle into a rounded one. The source's emboss and picture are read as fields,
// so copying does not create them there, and null ones free those of this shape.
void TZadCustomShape::Assign(TPersistent* Source) {
  if (auto* source = dynamic_cast<TZadCustomShape*>(Source)) {
    FBevel = source->FBevel;
    FBevelWidth = source->FBevelWidth;
    FColor = source->FColor;
    SetFont(source->FFont.get());
    FShapeStyle = source->FShapeStyle;
    SetPicture(source->FPicture.get());
    FRoundSize = source->FRoundSize;
    SetEmboss(source->FEmboss.get());
    SetShadow(source->FShadow.get());
    FTextFormat = source->FTextFormat;
    FTransparent = source->FTransparent;
    FTransparency = source->FTransparency;
  }
  // Runs for other sources as well: a plain TZadCustomShapeBrushPen still hands over its brush,
  // pen and visibility.
  TZadCustomShapeBrushPen::Assign(Source);
}

void TZadCustomShape::DefineProperties(TFiler& Filer) {
  TZadCustomShapeBrushPen::DefineProperties(Filer);
  // Older forms kept the shadow's colour and size on the shape.
  Filer.DefineProperty(
      u"ShadowColor", [this](TReader& reader) { SetShadowColor(ReadColorValue(reader)); }, nullptr, false);
  // As with the colour, there is no write handler and the last argument is false: the value is
  // accepted when read but not written again.
  Filer.DefineProperty(
      u"ShadowSize", [this](TReader& reader) { SetShadowSize(reader.ReadInteger()); }, nullptr, false);
}

namespace {

constexpr const char16_t* kBevelNames[] = {u"bvNone", u"bvLowered", u"bvRaised", u"bvSpace"};
// In the order of TChartObjectShapeStyle; a new style needs its name at the same position.
constexpr const char16_t* kShapeStyleNames[] = {u"fosRectangle", u"fosRoundRectangle", u"fosEllipse"};

}  // namespace

const TPropertyTable& TZadShape::PublishedProperties() const {
  using P = TPropertyOf<TZadShape>;
  using S = TZadShape;
  // Built once, on the first call, on top of the inherited table. The defaults repeat the field
  // initialisers (bevel width 2, round size 16, white), so a value left out on writing is what a
  // new shape already has. Emboss and Picture are tested with HasEmboss and HasPicture because
  // reading them would create them. ShapeStyle must be read after RoundSize to undo its switch to
  // a rounded box.
  static const TPropertyTable table(
      TZadCustomShape::PublishedProperties(),
      {P::Enumeration(u"Bevel", &S::Bevel, &S::SetBevel, kBevelNames, {.Default = bvNone}),
       P::Integer(u"BevelWidth", &S::BevelWidth, &S::SetBevelWidth, {.Default = 2}),
       P::Object(u"Brush", &S::Brush, &S::SetBrush),
       ColorProperty<S>(u"Color", &S::Color, &S::SetColor, {.Default = clWhite}),
       P::Object(u"Emboss", &S::Emboss, &S::SetEmboss, {.Stored = [](S& shape) { return shape.HasEmboss(); }}),
       P::Object(u"Font", &S::Font, &S::SetFont), P::Object(u"Frame", &S::Frame, &S::SetFrame),
       P::Object(u"Gradient", &S::Gradient, &S::SetGradient,
                 {.Stored = [](S& shape) { return shape.Brush()->HasGradient(); }}),
       P::Object(u"Picture", &S::Picture, &S::SetPicture, {.Stored = [](S& shape) { return shape.HasPicture(); }}),
       P::Integer(u"RoundSize", &S::RoundSize, &S::SetRoundSize, {.Default = 16}),
       P::Object(u"Shadow", &S::Shadow, &S::SetShadow, {.Stored = [](S& shape) { return shape.Shadow() != nullptr; }}),
       // Reading a round size makes the shape rounded: a rectangle is written
       // too when its round size is, so that it reads back as one.
       P::Enumeration(
           u"ShapeStyle", &S::ShapeStyle, &S::SetShapeStyle, kShapeStyleNames,
           {.Stored = [](S& shape) { return shape.ShapeStyle() != fosRectangle || shape.RoundSize() != 16; }}),
       P::Integer(u"Transparency", &S::Transparency, &S::SetTransparency, {.Default = 0}),
       P::Boolean(u"Transparent", &S::Transparent, &S::SetTransparent,
                  {.Stored = [](S& shape) { return shape.Transparent() != shape.DefaultTransparent; }}),
       P::Boolean(u"Visible", &S::Visible, &S::SetVisible, {.Default = true})});
  return table;
}
