/*
 * Keeps a block's position and size in two owned points that call back into it when edited.
 * Editing a point through its own setters runs its event and then Repaint; the block's setters
 * copy the coordinates directly and repaint once, and PlaceBlock does neither.
 */
#include "chart/settings/visual_block.h"

#include <cmath>

#include "platform/rtl/streaming/property_table.h"

// Size gets a handler and Location none; the lambda calls SizeNotify when it runs, so a
// descendant's override is reached.
TVisualBlock::TVisualBlock(TComponent* AOwner)
    : TComponent(AOwner),
      FLocation(std::make_unique<TPointXYZFloat>(this, 0)),
      FSize(std::make_unique<TPointXYZFloat>(this, 100, [this](TObject* Sender) { SizeNotify(Sender); })) {}

TVisualBlock::~TVisualBlock() {
  FSize.reset();
  FLocation.reset();
}

void TVisualBlock::Assign(TPersistent* Source) {
  auto* block = dynamic_cast<TVisualBlock*>(Source);
  if (!block) return TComponent::Assign(Source);
  SetLocation(block->Location());
  SetSize(block->Size());
  IsCloneable = block->IsCloneable;
}

void TVisualBlock::SetLocation(TPointXYZFloat* Value) {
  FLocation->Point = Value->Point;
  Repaint();
}

void TVisualBlock::SetSize(TPointXYZFloat* Value) {
  FSize->Point = Value->Point;
  Repaint();
}

void TVisualBlock::PlaceBlock(const TRect& R, int32_t, double A, double B) {
  // Left 10, Right 50, A 0 and B 20 give X 30 and Y 10, with sizes 40 and 20.
  FLocation->Point = {(R.Left + R.Right) * 0.5, (A + B) * 0.5, (R.Bottom - R.Top) - (R.Top + R.Bottom) * 0.5};
  // The sizes stay non-negative when the edges of R, or A and B, are swapped.
  FSize->Point = {std::fabs(double(R.Right - R.Left)), std::fabs(B - A), std::fabs(double(R.Bottom - R.Top))};
}

const TPropertyTable& TVisualBlock::PublishedProperties() const {
  using P = TPropertyOf<TVisualBlock>;
  static const TPropertyTable table(
      TComponent::PublishedProperties(),
      {P::Object(u"Location", &TVisualBlock::Location, &TVisualBlock::SetLocation),
       P::Object(u"Size", &TVisualBlock::Size, &TVisualBlock::SetSize)});
  return table;
}
