#pragma once
// Drawing aids of the mark-up renderer: stretched bitmaps, shell icons of
// files and folders, and rotated text.
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/rtl/strings.h"

// The bitmap's device-independent bits stretched into rect (source copy).
void StretchBitmapToRect(TCanvas* Canvas, const TRect& Rect, TBitmap* Bitmap);
// True when the path's attributes can be read and name a directory.
bool IsDirectoryPath(const String& Path);
// A shell icon of the system image list, small or Large, at (X, Y): Name is
// an index into the list when it reads wholly as an integer, else a path (an
// existing file or folder) or a file name (its extension decides). Size
// receives the list's icon size scaled by the canvas's pixels per inch / 96;
// with Draw it is drawn transparently, or with Scaled stretched by Factor
// (each product rounded). An index the list lacks draws nothing and sizes 0.
void DrawSystemFileIcon(TCanvas* Canvas, int32_t X, int32_t Y, TSize& Size, double Factor, bool Scaled, bool Draw,
                        bool Large, const String& Name);

// The orientation the canvas font had before a rotation.
struct TRotatedFontSelection {
  bool Active = false;
  int32_t PreviousOrientation = 0;
};
// Turns the canvas font by Degrees (escapement and orientation in tenths of a
// degree), remembering the font's turn before; a second rotation replaces the first.
void SelectRotatedFont(TCanvas* Canvas, int32_t Degrees, TRotatedFontSelection& Selection);
// The turn the font had before SelectRotatedFont; nothing when none is selected.
void RestoreRotatedFont(TCanvas* Canvas, TRotatedFontSelection& Selection);

// The canvas's pixels per inch, horizontally and vertically.
int32_t CanvasPixelsPerInchX(TCanvas* Canvas);
int32_t CanvasPixelsPerInchY(TCanvas* Canvas);
// value x factor rounded half to even.
int32_t ScaledRound(double value, double factor);
// A size in screen pixels (96 per inch) at ppi pixels per inch, halves to even.
int32_t AtPixelsPerInch(int32_t value, int32_t ppi);
