#pragma once
// `TCellNode`: the look of node rows (glyph kind and colours, tree lines,
// indent per level) and whether expanding one node collapses the others.
#include <memory>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/colors.h"
#include "platform/rtl/persistent.h"

class TBaseGrid;

enum TNodeType { cnFlat, cn3D, cnGlyph, cnLeaf, cnXP };

class TCellNode : public TPersistent {
 public:
  explicit TCellNode(TBaseGrid* AOwner);
  ~TCellNode() override;

  // Copies from another TCellNode only (other sources are ignored); no repaint.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  TColor Color() const { return FColor; }
  void SetColor(TColor value) { FColor = value; }
  TNodeType NodeType() const { return FNodeType; }
  void SetNodeType(TNodeType value);
  TColor NodeColor() const { return FNodeColor; }
  void SetNodeColor(TColor value) { FNodeColor = value; }
  TBitmap* ExpandGlyph() const { return FExpandGlyph.get(); }
  void SetExpandGlyph(TBitmap* value) { FExpandGlyph->Assign(value); }
  bool ExpandOne() const { return FExpandOne; }
  void SetExpandOne(bool value) { FExpandOne = value; }
  TBitmap* ContractGlyph() const { return FContractGlyph.get(); }
  void SetContractGlyph(TBitmap* value) { FContractGlyph->Assign(value); }
  bool ShowTree() const { return FShowTree; }
  void SetShowTree(bool value);
  bool ShowTreeFull() const { return FShowTreeFull; }
  void SetShowTreeFull(bool value);
  int32_t NodeIndent() const { return FNodeIndent; }
  void SetNodeIndent(int32_t value);
  TColor TreeColor() const { return FTreeColor; }
  void SetTreeColor(TColor value);

 private:
  // Stores a changed value and repaints the grid; nothing for an unchanged one.
  template <typename T>
  void Change(T& field, T value);

  TColor FColor = 0xC0C0C0;
  TNodeType FNodeType = cnXP;
  TColor FNodeColor = 0;
  std::unique_ptr<TBitmap> FExpandGlyph;
  bool FExpandOne = false;
  std::unique_ptr<TBitmap> FContractGlyph;
  TBaseGrid* FOwner;
  bool FShowTree = true;
  bool FShowTreeFull = true;
  int32_t FNodeIndent = 12;
  TColor FTreeColor = 0x808080;
};
