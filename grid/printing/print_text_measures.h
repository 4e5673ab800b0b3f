#pragma once
// The text extents of one print run. The engine measures the same texts in
// the same print fonts again and again: every cell for its column's width
// and again for its row's height, and many cells hold equal texts. Each
// text is measured once per font and canvas mapping.
#include <array>
#include <utility>
#include <unordered_map>
#include <deque>

#include "platform/graphics/canvas.h"

class TPrintTextMeasures {
 public:
  class TFontExtents;
  // The extents in the canvas's font and mapping as they are now.
  TFontExtents& InCanvasFont(TCanvas* Canvas);

 private:
  // What a text's extent depends on besides the text: the canvas font's
  // settings and the canvas mapping.
  struct TMeasuredFont {
    std::array<int32_t, 12> Numbers{};
    String Name;
    bool operator==(const TMeasuredFont& Other) const { return Numbers == Other.Numbers && Name == Other.Name; }
  };

 public:
  class TFontExtents {
   public:
    TFontExtents(TPrintTextMeasures& Owner, TMeasuredFont Font) : FOwner(&Owner), FFont(std::move(Font)) {}
    // What Canvas->TextExtent(Text) answers, the canvas in this font.
    TSize Extent(TCanvas* Canvas, const String& Text);

   private:
    friend class TPrintTextMeasures;
    TPrintTextMeasures* FOwner;
    TMeasuredFont FFont;
    std::unordered_map<String, TSize> FExtents;
  };

 private:
  std::deque<TFontExtents> FFonts;  // references to an entry stay valid
  size_t FLastFont = 0;
  size_t FKept = 0;
};
