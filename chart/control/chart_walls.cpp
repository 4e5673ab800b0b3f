// The walls' settings: defaults, copying and the stream properties.
#include "chart/control/chart_walls.h"

#include "chart/panel/custom_axis_panel.h"
#include "chart/settings/zad_gradient.h"
#include "chart/settings/zad_shadow.h"
#include "platform/graphics/color_names.h"
#include "platform/rtl/streaming/property_table.h"

TCustomChartWall::TCustomChartWall(TCustomZadPanel* AOwner) : TZadCustomShape(AOwner) { InitWallColor(clSeriesAuto); }

// Moving DefaultColor along with the colour keeps an untouched wall's Color out of the stream, as
// the Stored test compares the two.
void TCustomChartWall::InitWallColor(TColor Value) {
  SetColor(Value);
  DefaultColor = Value;
}

// The setters share this path: a parent makes the change through ChangeIntValue, while a wall
// without a parent just writes the field. Field must be a member of this wall.
void TCustomChartWall::StoreInteger(int32_t& Field, int32_t Value) {
  if (FParent)
    FParent->ChangeIntValue(Field, Value);
  else
    Field = Value;
}

void TCustomChartWall::StoreFlag(bool& Field, bool Value) {
  if (FParent)
    FParent->ChangeFlagValue(Field, Value);
  else
    Field = Value;
}

void TCustomChartWall::SetAutoHide(bool Value) { StoreFlag(FAutoHide, Value); }
void TCustomChartWall::SetDark3D(bool Value) { StoreFlag(FDark3D, Value); }
void TCustomChartWall::SetStartPosition(int32_t Value) { StoreInteger(FStart, Value); }
void TCustomChartWall::SetEndPosition(int32_t Value) { StoreInteger(FEnd, Value); }
void TCustomChartWall::SetSize(int32_t Value) { StoreInteger(FSize, Value); }

// Copies the fields without the setters, so they cause no change call of their own. DefaultColor
// and DefaultVisible stay those of the receiving wall: a back wall filled from a left wall still
// compares with its own defaults when it is written.
void TCustomChartWall::Assign(TPersistent* Source) {
  if (auto* source = dynamic_cast<TCustomChartWall*>(Source)) {
    FAutoHide = source->FAutoHide;
    FDark3D = source->FDark3D;
    FEnd = source->FEnd;
    FSize = source->FSize;
    FStart = source->FStart;
  }
  TZadCustomShape::Assign(Source);
}

const TPropertyTable& TChartWall::PublishedProperties() const {
  using P = TPropertyOf<TChartWall>;
  using S = TChartWall;
  // Starts from TPersistent's table and not the shape's, so only the shape properties listed here
  // are published. Colour, transparency and visibility use Stored tests instead of a fixed
  // Default, because one table serves walls whose defaults differ: a right wall writes Visible
  // when shown, a left wall when hidden.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Boolean(u"AutoHide", &S::AutoHide, &S::SetAutoHide, {.Default = false}),
       P::Object(u"Brush", &S::Brush, &S::SetBrush),
       ColorProperty<S>(u"Color", &S::Color, &S::SetColor,
                        {.Stored = [](S& wall) { return wall.Color() != wall.DefaultColor; }}),
       P::Boolean(u"Dark3D", &S::Dark3D, &S::SetDark3D, {.Default = true}),
       P::Integer(u"EndPosition", &S::EndPosition, &S::SetEndPosition, {.Default = 100}),
       P::Object(u"Gradient", &S::Gradient, &S::SetGradient,
                 {.Stored = [](S& wall) { return wall.Brush()->HasGradient(); }}),
       P::Object(u"Pen", &S::Pen, &S::SetPen), P::Integer(u"Size", &S::Size, &S::SetSize, {.Default = 0}),
       P::Integer(u"StartPosition", &S::StartPosition, &S::SetStartPosition, {.Default = 0}),
       P::Integer(u"Transparency", &S::Transparency, &S::SetTransparency, {.Default = 0}),
       P::Boolean(u"Transparent", &S::Transparent, &S::SetTransparent,
                  {.Stored = [](S& wall) { return wall.Transparent() != wall.DefaultTransparent; }}),
       P::Boolean(u"Visible", &S::Visible, &S::SetVisible,
                  {.Stored = [](S& wall) { return wall.Visible() != wall.DefaultVisible; }})});
  return table;
}

TChartBackWall::TChartBackWall(TCustomZadPanel* AOwner) : TChartWall(AOwner) {
  InitWallColor(0xC0C0C0);
  InitTransparent(true);
  // A virtual call made inside a base constructor would not reach this class's override, so the
  // presets are applied here, once the bases are built.
  SetShadowDefaults(Shadow());
}

// The shadow's own size is passed back in, so only its visibility and colour are preset.
void TChartBackWall::SetShadowDefaults(TZadShadow* AShadow) { AShadow->PresetValues(false, 0x808080, AShadow->Size()); }

void TChartBackWall::SetEmbossDefaults(TZadEmboss* AEmboss) { AEmboss->PresetValues(false, 0x808080, AEmboss->Size()); }

const TPropertyTable& TChartBackWall::PublishedProperties() const {
  using P = TPropertyOf<TChartBackWall>;
  using S = TChartBackWall;
  // Adds to the common wall properties. Emboss and Picture are written only when the wall has one.
  static const TPropertyTable table(
      TChartWall::PublishedProperties(),
      {P::Object(u"Emboss", &S::Emboss, &S::SetEmboss, {.Stored = [](S& wall) { return wall.HasEmboss(); }}),
       P::Object(u"Picture", &S::Picture, &S::SetPicture, {.Stored = [](S& wall) { return wall.HasPicture(); }}),
       P::Object(u"Shadow", &S::Shadow, &S::SetShadow)});
  return table;
}

// Shared by the left, bottom and right walls, which add no table of their own.
const TPropertyTable& TChartPictureWall::PublishedProperties() const {
  using P = TPropertyOf<TChartPictureWall>;
  using S = TChartPictureWall;
  static const TPropertyTable table(
      TChartWall::PublishedProperties(),
      {P::Object(u"Picture", &S::Picture, &S::SetPicture, {.Stored = [](S& wall) { return wall.HasPicture(); }})});
  return table;
}

TChartLeftWall::TChartLeftWall(TCustomZadPanel* AOwner) : TChartPictureWall(AOwner) { InitWallColor(0x80FFFF); }

TChartBottomWall::TChartBottomWall(TCustomZadPanel* AOwner) : TChartPictureWall(AOwner) { InitWallColor(0xFFFFFF); }

TChartRightWall::TChartRightWall(TCustomZadPanel* AOwner) : TChartPictureWall(AOwner) {
  InitWallColor(0xC0C0C0);
  // The flag and its default must change together; with DefaultVisible left true, each untouched
  // right wall would write Visible to the stream.
  FVisible = false;
  DefaultVisible = false;
}

// Each wall gets the chart as its parent, so its setters report changes there. FChart is a plain
// reference back, not owned.
TChartWalls::TChartWalls(TCustomAxisPanel* Chart)
    : FBack(std::make_unique<TChartBackWall>(Chart)),
      FBottom(std::make_unique<TChartBottomWall>(Chart)),
      FLeft(std::make_unique<TChartLeftWall>(Chart)),
      FRight(std::make_unique<TChartRightWall>(Chart)),
      FChart(Chart) {}

// Fixes the release order as back, bottom, left, right; members left to themselves would go in the
// reverse of their declaration.
TChartWalls::~TChartWalls() {
  FBack.reset();
  FBottom.reset();
  FLeft.reset();
  FRight.reset();
}

// A null source or one of another type fails the cast, and the early return keeps the copies below
// from using a null pointer.
void TChartWalls::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TChartWalls*>(Source);
  if (!source) return TPersistent::Assign(Source);
  FBack->Assign(source->FBack.get());
  FBottom->Assign(source->FBottom.get());
  FLeft->Assign(source->FLeft.get());
  FRight->Assign(source->FRight.get());
}

// Each wall reports its own change to the parent, so one call here can cause four notifications.
void TChartWalls::SetSize(int32_t Value) {
  FLeft->SetSize(Value);
  FRight->SetSize(Value);
  FBack->SetSize(Value);
  FBottom->SetSize(Value);
}

// The on/off state lives in the chart. The walls' own Visible flags are not touched, so Hide
// followed by Show brings back the same set of walls.
bool TChartWalls::Visible() const { return FChart->View3DWalls(); }

void TChartWalls::SetVisible(bool Value) { FChart->SetView3DWalls(Value); }
