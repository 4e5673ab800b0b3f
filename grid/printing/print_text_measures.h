#pragma once
// The text extents of one print run. The engine measures the same texts in
// the same print fonts again and again: every cell for its column's width
// and again for its row's height, and many cells hold equal texts. Each
// text is measured once per font and canvas mapping.
#include <array>
#include <deque>
#include <unordered_map>
#include <utility>

#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"

class TPrintTextMeasures {
 public:
  class TFontExtents;
  // The extents in Font on Canvas with the canvas mapping as it is now. The
  // canvas's own font is left as it is.
  TFontExtents& InFont(TCanvas* Canvas, TFont* Font);

 private:
  // What a text's extent depends on besides the text: the font's settings
  // and the canvas mapping.
  struct TMeasuredFont {
    std::array<int32_t, 12> Numbers{};
    String Name;
    bool operator==(const TMeasuredFont& Other) const { return Numbers == Other.Numbers && Name == Other.Name; }
  };

 public:
  class TFontExtents {
   public:
    TFontExtents(TPrintTextMeasures& Owner, TMeasuredFont Measured, TFont* Font);
    // What Canvas->TextExtent(Text) answers with the canvas in this font.
    TSize Extent(TCanvas* Canvas, const String& Text);
    // The height of a line: the extent of "gh".
    int32_t LineHeight(TCanvas* Canvas);

   private:
    friend class TPrintTextMeasures;
    TPrintTextMeasures* FOwner;
    TMeasuredFont FMeasured;
    TFont FFont;
    std::unordered_map<String, TSize> FExtents;
    int32_t FLineHeight = -1;  // until measured
  };

 private:
  std::deque<TFontExtents> FFonts;  // references to an entry stay valid
  size_t FLastFont = 0;
  size_t FKept = 0;
};
