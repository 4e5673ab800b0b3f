/*
 * Defines the colour values and the constexpr conversions between the three layouts. A TColor is
 * either a plain 0xBBGGRR value, a system colour index under a 0xFF high byte, or one of two
 * special markers. A TColor goes through ColorToRGB first, which replaces an index by a real
 * colour, and then through ColorRefToPixel to reach a surface.
 */
#pragma once
// Colours of the class library (`TColor`, red in the low byte; values with the
// high byte 0xFF are system colours) and of the GDI (`COLORREF`, 0x00BBGGRR),
// and the conversion to the surface pixel layout (0xAARRGGBB, as Cairo has it).
#include <cstdint>

#include "platform/system/platform_profile.h"

using TColor = int32_t;

// RGB(0x12, 0x34, 0x56) gives 0x00563412: red ends up lowest, the reverse of the pixel layout.
constexpr COLORREF RGB(uint8_t r, uint8_t g, uint8_t b) {
  return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16);
}
// The narrowing cast drops the higher bytes, so no mask is needed here or in the next two.
constexpr uint8_t GetRValue(COLORREF c) { return uint8_t(c); }
constexpr uint8_t GetGValue(COLORREF c) { return uint8_t(c >> 8); }
constexpr uint8_t GetBValue(COLORREF c) { return uint8_t(c >> 16); }

// The result is negative as a TColor: index 5 gives 0xFF000005. ColorToRGB reads back only the low
// byte, so an index must stay within 0 to 255.
constexpr TColor SystemColor(int32_t index) { return TColor(0xFF000000u | uint32_t(index)); }

// Both markers must be tested for before conversion to a pixel: their low 24 bits would otherwise
// draw as white (clNone) and black (clDefault).
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

// The literals read blue, green, red: clSkyBlue 0xF0CAA6 has red 0xA6 and blue 0xF0.
inline constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000,
                        clOlive = 0x008080, clNavy = 0x800000, clPurple = 0x800080,
                        clTeal = 0x808000, clGray = 0x808080, clSilver = 0xC0C0C0,
                        clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                        clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00,
                        clWhite = 0xFFFFFF, clLtGray = 0xC0C0C0, clDkGray = 0x808080,
                        clMoneyGreen = 0xC0DCC0, clSkyBlue = 0xF0CAA6, clCream = 0xF0FBFF,
                        clMedGray = 0xA4A0A0;

// These hold an index, not a colour, so each ColorToRGB call looks the colour up afresh.
inline constexpr TColor clScrollBar = SystemColor(COLOR_SCROLLBAR),
                        clBackground = SystemColor(COLOR_BACKGROUND),
                        clActiveCaption = SystemColor(COLOR_ACTIVECAPTION),
                        clInactiveCaption = SystemColor(COLOR_INACTIVECAPTION),
                        clMenu = SystemColor(COLOR_MENU), clWindow = SystemColor(COLOR_WINDOW),
                        clWindowFrame = SystemColor(COLOR_WINDOWFRAME),
                        clMenuText = SystemColor(COLOR_MENUTEXT),
                        clWindowText = SystemColor(COLOR_WINDOWTEXT),
                        clCaptionText = SystemColor(COLOR_CAPTIONTEXT),
                        clActiveBorder = SystemColor(COLOR_ACTIVEBORDER),
                        clInactiveBorder = SystemColor(COLOR_INACTIVEBORDER),
                        clAppWorkSpace = SystemColor(COLOR_APPWORKSPACE),
                        clHighlight = SystemColor(COLOR_HIGHLIGHT),
                        clHighlightText = SystemColor(COLOR_HIGHLIGHTTEXT),
                        clBtnFace = SystemColor(COLOR_BTNFACE),
                        clBtnShadow = SystemColor(COLOR_BTNSHADOW),
                        clGrayText = SystemColor(COLOR_GRAYTEXT),
                        clBtnText = SystemColor(COLOR_BTNTEXT),
                        clInactiveCaptionText = SystemColor(COLOR_INACTIVECAPTIONTEXT),
                        clBtnHighlight = SystemColor(COLOR_BTNHIGHLIGHT),
                        cl3DDkShadow = SystemColor(COLOR_3DDKSHADOW),
                        cl3DLight = SystemColor(COLOR_3DLIGHT),
                        clInfoText = SystemColor(COLOR_INFOTEXT),
                        clInfoBk = SystemColor(COLOR_INFOBK),
                        clHotLight = SystemColor(COLOR_HOTLIGHT),
                        clGradientActiveCaption = SystemColor(COLOR_GRADIENTACTIVECAPTION),
                        clGradientInactiveCaption = SystemColor(COLOR_GRADIENTINACTIVECAPTION),
                        clMenuHighlight = SystemColor(COLOR_MENUHILIGHT),
                        clMenuBar = SystemColor(COLOR_MENUBAR);

// A system colour becomes its current RGB from the platform profile; any other
// value is returned unchanged.
TColor ColorToRGB(TColor color);

// Pixel layout of the surfaces: opaque 0xFFRRGGBB from a COLORREF and back.
constexpr uint32_t ColorRefToPixel(COLORREF c) {
  // Red and blue change places: clRed 0x0000FF becomes 0xFFFF0000. The high byte of the input is
  // ignored.
  return 0xFF000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}
// Alpha is dropped without rescaling the colour bytes, so 0x80400000 gives 0x00000040.
constexpr COLORREF PixelToColorRef(uint32_t pixel) {
  return RGB(uint8_t(pixel >> 16), uint8_t(pixel >> 8), uint8_t(pixel));
}
