#pragma once
// The line layout of an edit control's text: where lines start and end (at
// hard breaks, and with word wrap where a line is full) and the pixel offset
// of every character boundary, so that the control can map between character
// indexes and points. Hard breaks are CR LF, a lone CR or a lone LF; a tab
// advances to the next tab stop. Lines of plain text are all one height;
// styled text brings lines of its own heights (SetLines).
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/rtl/strings.h"

struct TEditLine {
  int32_t Start = 0;   // index of the first character
  int32_t Length = 0;  // characters shown, without the line break
  int32_t Next = 0;    // index where the next line starts
  // Offsets[i]: pixels from the line's left to the end of character Start + i.
  std::vector<int32_t> Offsets;
  int32_t Top = 0;  // pixels from the first line's top
  int32_t Height = 0;
  int32_t Width() const { return Offsets.empty() ? 0 : Offsets.back(); }
};

class TEditLayout {
 public:
  // Fills ends[i] with the width of the first i + 1 characters of text.
  using TMeasure = std::function<void(const char16_t* text, int32_t count, int32_t* ends)>;

  // Lays out text: one line unless multiLine; lines wider than wrapWidth are
  // broken after the last blank that fits (or inside a word longer than the
  // line) when wordWrap is set.
  void Build(const String& text, bool multiLine, bool wordWrap, int32_t wrapWidth, int32_t tabWidth, int32_t lineHeight,
             const TMeasure& measure);
  // Takes lines laid out elsewhere: at least one, in order, each below the last.
  void SetLines(std::vector<TEditLine> lines);

  int32_t LineCount() const { return static_cast<int32_t>(FLines.size()); }
  const TEditLine& Line(int32_t index) const { return FLines[static_cast<size_t>(index)]; }
  // The line holding a character index (indexes past the end are on the last line).
  int32_t LineFromChar(int32_t index) const;
  // The line at y pixels from the first line's top (the first above it, the
  // last below it).
  int32_t LineFromY(int32_t y) const;
  // The top of a line; lines past the last follow at the last one's height.
  int32_t TopOf(int32_t line) const;
  // Pixels from a line's left edge to the boundary before a character index.
  int32_t XOfChar(int32_t line, int32_t index) const;
  // The character boundary of a line nearest to x (pixels from the line's left edge).
  int32_t CharFromX(int32_t line, int32_t x) const;
  // The widest line.
  int32_t MaxWidth() const;
  // Measurements are kept between builds for lines whose text did not
  // change; a new font or tab width must forget them.
  void ForgetMeasures() { FMeasured.clear(); }

 private:
  const std::vector<int32_t>& Offsets(const String& text, int32_t start, int32_t end, int32_t tabWidth,
                                      const TMeasure& measure);
  void AddLogicalLine(const String& text, int32_t start, int32_t end, int32_t next, bool wordWrap, int32_t wrapWidth,
                      int32_t tabWidth, const TMeasure& measure);
  std::vector<TEditLine> FLines;
  std::unordered_map<String, std::vector<int32_t>> FMeasured, FStillUsed;
};
