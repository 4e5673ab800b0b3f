#pragma once
// Enumerations of the drop-down editors' header and footer strips. They live in
// the drop-down editors' own name scope: other controls have gradient
// directions of the same names with other value lists.

namespace dropdown {

// How a strip's colour runs: left to right or top to bottom.
enum TGradientDirection { gdHorizontal, gdVertical };
inline constexpr const char16_t* kGradientDirectionNames[] = {u"gdHorizontal", u"gdVertical"};

// Where a strip's buttons stand.
enum TButtonAlignment { baLeft, baRight };
inline constexpr const char16_t* kButtonAlignmentNames[] = {u"baLeft", u"baRight"};

}  // namespace dropdown
