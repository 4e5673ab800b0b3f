/*
 * Keeps the settings for node rows and repaints the owning grid when a setting that goes through
 * Change gets a new value. Assign writes the fields directly, so a whole set can be taken over
 * without a repaint for each field.
 */
#include "grid/settings/cell_node.h"

#include "grid/model/base_grid.h"

TCellNode::TCellNode(TBaseGrid* AOwner)
    : FExpandGlyph(std::make_unique<TBitmap>()), FContractGlyph(std::make_unique<TBitmap>()), FOwner(AOwner) {}

TCellNode::~TCellNode() = default;

void TCellNode::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TCellNode*>(Source);
  if (!source) return;
  FColor = source->FColor;
  FExpandOne = source->FExpandOne;
  FNodeType = source->FNodeType;
  FNodeColor = source->FNodeColor;
  FNodeIndent = source->FNodeIndent;
  // The images are copied into this object's own bitmaps, so pointers handed out earlier by
  // ExpandGlyph and ContractGlyph stay valid.
  FExpandGlyph->Assign(source->FExpandGlyph.get());
  FContractGlyph->Assign(source->FContractGlyph.get());
  FShowTree = source->FShowTree;
  FShowTreeFull = source->FShowTreeFull;
  FTreeColor = source->FTreeColor;
}

template <typename T>
void TCellNode::Change(T& field, T value) {
  if (field == value) return;
  field = value;
  // With a null owner the value is still stored, just without a repaint.
  if (FOwner) FOwner->Invalidate();
}

void TCellNode::SetNodeType(TNodeType value) { Change(FNodeType, value); }
void TCellNode::SetShowTree(bool value) { Change(FShowTree, value); }
void TCellNode::SetShowTreeFull(bool value) { Change(FShowTreeFull, value); }
void TCellNode::SetNodeIndent(int32_t value) { Change(FNodeIndent, value); }
void TCellNode::SetTreeColor(TColor value) { Change(FTreeColor, value); }
