/*
 * Keeps text and formatting in step through every edit. FFormatOf has one entry for each character
 * of FText, an index into FFormats, and Append and Reconcile both end in Replace, which changes
 * the two together. The format table only grows until Clear, so stored indexes stay valid, but
 * pointers and references into it, such as those in runs, may not survive an edit.
 */
#include "platform/ui/richedit/rich_text.h"

#include <algorithm>

TRichText::TRichText() { Clear(); }

void TRichText::Clear(const TRichCharFormat& defaultFormat) {
  FText.clear();
  FFormatOf.clear();
  // The table is never empty: entry 0 is the default format, which FormatAt returns when there is
  // no text.
  FFormats.assign(1, defaultFormat);
  FLastInterned = 0;
}

uint32_t TRichText::Intern(const TRichCharFormat& format) {
  // Successive insertions often share a format, and this check spares them the search through the
  // table.
  if (FFormats[FLastInterned] == format) return FLastInterned;
  auto found = std::find(FFormats.begin(), FFormats.end(), format);
  if (found == FFormats.end()) found = FFormats.insert(FFormats.end(), format);
  FLastInterned = static_cast<uint32_t>(found - FFormats.begin());
  return FLastInterned;
}

const TRichCharFormat& TRichText::FormatAt(int32_t index) const {
  if (FFormatOf.empty()) return FFormats[0];
  size_t i = std::min(static_cast<size_t>(std::max(index, 0)), FFormatOf.size() - 1);
  return FFormats[FFormatOf[i]];
}

std::vector<TRichRun> TRichText::Runs() const { return Runs(0, Length()); }

std::vector<TRichRun> TRichText::Runs(int32_t start, int32_t end) const {
  std::vector<TRichRun> runs;
  start = std::clamp(start, 0, Length());
  end = std::clamp(end, start, Length());
  for (int32_t i = start; i < end;) {
    uint32_t f = FFormatOf[static_cast<size_t>(i)];
    int32_t j = i + 1;
    while (j < end && FFormatOf[static_cast<size_t>(j)] == f) ++j;
    runs.push_back({i, j - i, &FFormats[f]});
    i = j;
  }
  return runs;
}

void TRichText::Append(const String& text, const TRichCharFormat& format) {
  Replace(Length(), 0, text, format);
}

void TRichText::Replace(int32_t start, int32_t count, const String& text, const TRichCharFormat& format) {
  start = std::clamp(start, 0, Length());
  // Limited after start is, so that the count can't reach past the end.
  count = std::clamp(count, 0, Length() - start);
  uint32_t f = Intern(format);
  FText.replace(static_cast<size_t>(start), static_cast<size_t>(count), text);
  auto at = FFormatOf.begin() + start;
  at = FFormatOf.erase(at, at + count);
  FFormatOf.insert(at, text.size(), f);
}

void TRichText::ChangeFormat(int32_t start, int32_t end, const std::function<void(TRichCharFormat&)>& change) {
  start = std::clamp(start, 0, Length());
  end = std::clamp(end, start, Length());
  // Each distinct format changes once, however many characters use it.
  std::vector<int64_t> changed(FFormats.size(), -1);
  // Each character is visited once and changed maps old indexes to new ones, so a new format is
  // not changed a second time.
  for (int32_t i = start; i < end; ++i) {
    uint32_t& f = FFormatOf[static_cast<size_t>(i)];
    if (changed[f] < 0) {
      // Works on a copy, because Intern may move the table.
      TRichCharFormat format = FFormats[f];
      change(format);
      changed[f] = Intern(format);
      if (changed.size() < FFormats.size()) changed.resize(FFormats.size(), -1);
    }
    f = static_cast<uint32_t>(changed[f]);
  }
}

void TRichText::Reconcile(const String& text, const TRichCharFormat* format) {
  if (text == FText) return;
  size_t head = 0;
  size_t shorter = std::min(text.size(), FText.size());
  while (head < shorter && text[head] == FText[head]) ++head;
  size_t tail = 0;
  while (tail < shorter - head && text[text.size() - 1 - tail] == FText[FText.size() - 1 - tail]) ++tail;
  int32_t start = static_cast<int32_t>(head);
  TRichCharFormat inserted = format ? *format : FormatAt(start > 0 ? start - 1 : 0);
  Replace(start, static_cast<int32_t>(FText.size() - head - tail), text.substr(head, text.size() - head - tail),
          inserted);
}
