/*
 * Supports the mark-up renderer with stretched bitmap copies, shell icons, font rotation and size
 * conversion. Sizes are rounded in ScaledRound, so measured and drawn extents follow one rule. A
 * scaled icon is first drawn into a temporary bitmap and then goes through StretchBitmapToRect.
 * Rotation works as a pair of calls that share the caller's TRotatedFontSelection.
 */
#include "rendering/html/markup_drawing_aids.h"

#include <sys/stat.h>

#include <cmath>
#include <vector>

#include "platform/graphics/dib_functions.h"
#include "platform/rtl/math.h"
#include "platform/rtl/files.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/string_utils.h"
#include "platform/ui/shell/file_icons.h"

void StretchBitmapToRect(TCanvas* Canvas, const TRect& Rect, TBitmap* Bitmap) {
  if (!Canvas || !Bitmap || Bitmap->Empty()) return;
  BITMAPINFO info;
  info.bmiHeader.biWidth = Bitmap->Width();
  // A negative height means rows run from the top down, for reading and for drawing alike.
  info.bmiHeader.biHeight = -Bitmap->Height();
  info.bmiHeader.biBitCount = 32;
  // At 32 bits one entry is one pixel and rows need no padding.
  std::vector<uint32_t> bits(size_t(Bitmap->Width()) * size_t(Bitmap->Height()));
  HDC dc = Canvas->Handle();
  if (!dc || !GetDIBits(dc, Bitmap->Handle(), 0, uint32_t(Bitmap->Height()), bits.data(), &info, DIB_RGB_COLORS))
    return;
  StretchDIBits(dc, Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top, 0, 0, Bitmap->Width(),
                Bitmap->Height(), bits.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

bool IsDirectoryPath(const String& Path) {
  struct stat info {};
  return !Path.empty() && stat(StringToUtf8(Path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

int32_t CanvasPixelsPerInchX(TCanvas* Canvas) {
  HDC dc = Canvas ? Canvas->Handle() : nullptr;
  const int32_t ppi = dc ? GetDeviceCaps(dc, LOGPIXELSX) : 96;
  return ppi > 0 ? ppi : 96;
}

int32_t CanvasPixelsPerInchY(TCanvas* Canvas) {
  HDC dc = Canvas ? Canvas->Handle() : nullptr;
  const int32_t ppi = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 96;
  return ppi > 0 ? ppi : 96;
}

// A product that is not finite or exceeds 1e9 in size gives 0, which keeps the conversion to
// int32_t within range. Ties go to the even number: 5 x 0.5 gives 2, 7 x 0.5 gives 4.
int32_t ScaledRound(double value, double factor) {
  const double product = value * factor;
  if (!std::isfinite(product) || std::fabs(product) > 1e9) return 0;
  return int32_t(std::nearbyint(product));
}

int32_t AtPixelsPerInch(int32_t value, int32_t ppi) { return ScaledRound(double(value) * ppi / 96, 1); }

void DrawSystemFileIcon(TCanvas* Canvas, int32_t X, int32_t Y, TSize& Size, double Factor, bool Scaled, bool Draw,
                        bool Large, const String& Name) {
  Size = {0, 0};
  HIMAGELIST list = SystemImageList(!Large);
  int32_t index = 0;
  // "12" is taken as index 12, while "12.txt" is looked up as a file name.
  if (!TryStrToInt(Name, index)) {
    SHFILEINFO info;
    const bool exists = IsDirectoryPath(Name) || FileExists(Name);
    const UINT flags = SHGFI_SYSICONINDEX | (Large ? SHGFI_LARGEICON : SHGFI_SMALLICON) |
                       (exists ? 0u : UINT(SHGFI_USEFILEATTRIBUTES));
    if (!SHGetFileInfo(Name, 0, &info, flags)) return;
    index = info.iIcon;
  }
  if (index < 0 || index >= ImageList_GetImageCount(list)) return;
  int32_t cx = 0, cy = 0;
  ImageList_GetIconSize(list, &cx, &cy);
  // Filled in before the draw test, so a measuring call or one without a canvas still learns the
  // size; 32 pixels at 144 per inch become 48.
  Size = {AtPixelsPerInch(cx, CanvasPixelsPerInchX(Canvas)), AtPixelsPerInch(cy, CanvasPixelsPerInchY(Canvas))};
  if (!Draw || !Canvas) return;
  if (!Scaled) {
    ImageList_Draw(list, index, Canvas->Handle(), X, Y, ILD_TRANSPARENT);
    return;
  }
  TBitmap icon;
  icon.SetSize(cx, cy);
  ImageList_Draw(list, index, icon.Canvas()->Handle(), 0, 0, ILD_NORMAL);
  StretchBitmapToRect(Canvas, TRect{X, Y, X + ScaledRound(cx, Factor), Y + ScaledRound(cy, Factor)}, &icon);
}

void SelectRotatedFont(TCanvas* Canvas, int32_t Degrees, TRotatedFontSelection& Selection) {
  if (!Canvas) return;
  // Only the first of several selections saves the turn; otherwise restoring would bring back an
  // earlier rotation instead of the font's own.
  if (!Selection.Active) Selection.PreviousOrientation = Canvas->Font()->Orientation();
  Selection.Active = true;
  // Whole turns and beyond make no difference to the text's direction.
  Canvas->Font()->SetOrientation(int32_t((int64_t(Degrees) % 360) * 10));
}

void RestoreRotatedFont(TCanvas* Canvas, TRotatedFontSelection& Selection) {
  if (!Canvas || !Selection.Active) return;
  Canvas->Font()->SetOrientation(Selection.PreviousOrientation);
  Selection.Active = false;
}
