#pragma once
// Styled text: a UTF-16 text with one character format per character, kept
// as an index into a table of the distinct formats. Paragraphs end with
// CR LF, as the edit controls hold them.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/graphics/colors.h"
#include "platform/rtl/strings.h"

struct TRichCharFormat {
  String FaceName = u"Arial";
  int32_t HalfPoints = 20;  // the size in half points
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  TColor Color = clDefault;  // clDefault: the automatic (window text) colour
  int32_t Offset = 0;        // baseline offset in twips, positive upwards

  bool operator==(const TRichCharFormat&) const = default;
};

// A maximal stretch of characters with one format.
struct TRichRun {
  int32_t Start = 0;
  int32_t Length = 0;
  const TRichCharFormat* Format = nullptr;
};

class TRichText {
 public:
  TRichText();

  const String& Text() const { return FText; }
  int32_t Length() const { return static_cast<int32_t>(FText.size()); }
  bool Empty() const { return FText.empty(); }
  // The format of a character; past the end the format of the last one (or
  // the default format of an empty text).
  const TRichCharFormat& FormatAt(int32_t index) const;
  std::vector<TRichRun> Runs() const;
  std::vector<TRichRun> Runs(int32_t start, int32_t end) const;

  void Clear(const TRichCharFormat& defaultFormat = TRichCharFormat());
  void Append(const String& text, const TRichCharFormat& format);
  // Replaces count characters at start with text in the given format.
  void Replace(int32_t start, int32_t count, const String& text, const TRichCharFormat& format);
  // Changes the format of the characters in [start, end).
  void ChangeFormat(int32_t start, int32_t end, const std::function<void(TRichCharFormat&)>& change);
  // Makes the text equal to text, keeping the formats of the unchanged head
  // and tail; new characters take the format given, or without one that of
  // the character before them (at the start: after them).
  void Reconcile(const String& text, const TRichCharFormat* format = nullptr);

 private:
  uint32_t Intern(const TRichCharFormat& format);

  String FText;
  std::vector<uint32_t> FFormatOf;
  std::vector<TRichCharFormat> FFormats;
  uint32_t FLastInterned = 0;
};
