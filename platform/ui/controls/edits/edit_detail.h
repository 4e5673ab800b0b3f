#pragma once
// Helpers shared by the parts of the edit control.
#include "platform/graphics/fonts.h"
#include "platform/ui/windowing/painting.h"

namespace edit_detail {

inline constexpr int32_t kNoLimit = 0x7FFFFFFE;

inline bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }
inline bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// A screen DC with a font selected, for measuring.
class TMeasureDC {
 public:
  explicit TMeasureDC(HFONT font) : FDC(GetDC(nullptr)), FOld(SelectObject(FDC, font)) {}
  ~TMeasureDC() {
    SelectObject(FDC, FOld);
    ReleaseDC(nullptr, FDC);
  }
  TMeasureDC(const TMeasureDC&) = delete;
  TMeasureDC& operator=(const TMeasureDC&) = delete;
  HDC Handle() const { return FDC; }

 private:
  HDC FDC;
  HGDIOBJ FOld;
};

}  // namespace edit_detail
