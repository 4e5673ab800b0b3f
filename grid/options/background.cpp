/*
 * Holds the settings of the grid's background and asks the owner's grid to redraw after a change.
 * The single setters and the bitmap setter each end in Repaint, while Assign copies everything
 * first and repaints once. The property table publishes the same accessors, so a value set through
 * it is held in range and repainted too.
 */
#include "grid/options/background.h"

#include "grid/model/base_grid.h"
#include "platform/graphics/color_names.h"
#include "platform/rtl/streaming/property_table.h"

namespace {
constexpr const char16_t* kDisplayNames[] = {u"bdTile", u"bdFixed", u"bdGradientHorz", u"bdGradientVert"};
constexpr const char16_t* kCellsNames[] = {u"bcNormal", u"bcFixed", u"bcAll"};
}  // namespace

TBackGround::TBackGround(IGridOptionsOwner* Owner) : FOwner(Owner), FBitmap(std::make_unique<TBitmap>()) {}

TBackGround::~TBackGround() = default;

void TBackGround::SetBitmap(TBitmap* value) {
  // The contents are copied into the bitmap made in the constructor, which is never replaced, so a
  // pointer from Bitmap() holds as long as this object lives.
  FBitmap->Assign(value);
  Repaint();
}

void TBackGround::Repaint() {
  if (FOwner) FOwner->OptionsGrid()->Invalidate();
}

void TBackGround::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TBackGround*>(Source);
  // A null Source also ends up here, as the cast gives null for it.
  if (!source) return TPersistent::Assign(Source);
  // Written to the fields directly to avoid a repaint for each; the offsets were already clamped
  // by the source's setters.
  FTop = source->FTop;
  FLeft = source->FLeft;
  FDisplay = source->FDisplay;
  FCells = source->FCells;
  FColorTo = source->FColorTo;
  FColor = source->FColor;
  FBitmap->Assign(source->FBitmap.get());
  Repaint();
}

const TPropertyTable& TBackGround::PublishedProperties() const {
  using P = TPropertyOf<TBackGround>;
  using B = TBackGround;
  // Built on the first call and shared by all instances. Each default repeats the field's
  // initialiser in the class, so change the two together.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Integer(u"Top", &B::Top, &B::SetTop, {.Default = 0}),
       P::Integer(u"Left", &B::Left, &B::SetLeft, {.Default = 0}),
       P::Enumeration(u"Display", &B::Display, &B::SetDisplay, kDisplayNames, {.Default = bdTile}),
       P::Enumeration(u"Cells", &B::Cells, &B::SetCells, kCellsNames, {.Default = bcNormal}),
       ColorProperty<B>(u"ColorTo", &B::ColorTo, &B::SetColorTo, {.Default = clBtnFace}),
       ColorProperty<B>(u"Color", &B::Color, &B::SetColor, {.Default = clWindow}),
       P::Object(u"Bitmap", &B::Bitmap, &B::SetBitmap)});
  return table;
}
