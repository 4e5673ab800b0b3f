#pragma once
// Links, linked images and in-text controls inside the line loop of the
// mark-up renderer: link numbering and hover decoration, the focus rectangle
// of the focused link, and the hit tests that tell the caller what lies
// under a point (a link's target, title, number and rectangle, or a
// control's ID, value, type and rectangle).
#include "rendering/html/markup_render_state.h"

class TMarkupLinks : public TMarkupInteraction {
 public:
  void OpenLink(TMarkupLineRun& run, std::u16string_view tag) override;
  void CloseLink(TMarkupLineRun& run) override;
  void Control(TMarkupLineRun& run, std::u16string_view tag) override;
  void TextPieceMeasured(TMarkupLineRun& run, int32_t offsetBefore, int32_t offsetAfter) override;
  void TextPieceDrawn(TMarkupLineRun& run) override;
  void ImagePlaced(TMarkupLineRun& run, int32_t width, int32_t height) override;
  void RunEnded(TMarkupLineRun& run) override;

 private:
  bool InFocusedLink(const TMarkupLineRun& run) const;
  // Frames the focused link on this line, from its start to the pen, between top and bottom.
  void DrawFocusRectangle(TMarkupLineRun& run, int32_t top, int32_t bottom);

  // Where the open link began: its offset in its line and that line's top.
  int32_t FLinkStartOffset = 0, FLinkStartTop = 0;
  bool FLinkHitPending = false;
  // Where the focused link starts on its line (read right to left, its right
  // end), or at the line's start when it came on from the line before, and
  // the top of its rectangle there.
  int32_t FFocusStart = 0, FFocusTop = 0;
  bool FFocusFromLineStart = false;
  // The colours a hovered link replaced.
  TColor FSavedBrush = clNone, FSavedText = clNone;
  // Kept from one control to the next.
  int32_t FControlWidth = 0, FControlHeight = 0;
};

// The size an in-text control takes in its line.
struct TMarkupControlSize {
  int32_t Width = 0, Height = 0;
};
// The <CONTROL> tag at the pen: sized, drawn in the drawing run (themed or
// classic), hit-tested and fitted into the line. Size is kept from one
// control to the next (a WIDTH that is not a number keeps the last width).
void PlaceMarkupControl(TMarkupLineRun& run, std::u16string_view tag, TMarkupControlSize& size);
