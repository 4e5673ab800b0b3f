/*
 * Hands out theme handles and answers drawing and property calls on them, leaving the look of each
 * part to the functions of theme_parts.h. One process-wide state holds the open handles, the
 * settings kept per window and the application properties. OpenThemeData picks a class and records
 * the handle; calls that work on a theme first look the handle up there and answer E_HANDLE or
 * FALSE if it is not open, until CloseThemeData destroys it. Whether styles are active is read
 * from the platform profile, not from this state.
 */
#include "platform/ui/themes/visual_styles.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "platform/graphics/canvas.h"
#include "platform/graphics/draw_text.h"
#include "platform/graphics/frame_controls.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/graphics/image_list.h"
#include "platform/rtl/string_utils.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/themes/theme_parts.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_messages.h"

// What an HTHEME points to. The name is stored as ThemeClassOf answered it, which is the form the
// part lookups expect.
struct TThemeData {
  String ClassName;
};

namespace {

struct WindowSettings {
  // Not owned: the last handle opened for the window, set back to null when that handle is closed.
  HTHEME Theme = nullptr;
  // Blocks OpenThemeData and GetWindowTheme for this window only.
  bool ThemingOff = false;
  DWORD DialogTexture = 0;
};

struct StyleState {
  // Owns the theme data. Every successful open adds an entry of its own, even for a class already
  // open, so each handle needs its own close.
  std::set<std::unique_ptr<TThemeData>> Open;
  // Entries appear on the first write for a window; the readers use find so that a mere query adds
  // none.
  std::map<HWND, WindowSettings> Windows;
  DWORD AppProperties = STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS;
};

StyleState& State() {
  // Built on the first call, so it is ready even if a theme function runs during static
  // initialisation.
  static StyleState state;
  return state;
}

bool IsOpen(HTHEME theme) {
  if (!theme) return false;
  // Compares addresses only and never reads through the handle, so a closed or foreign pointer can
  // be turned down without touching its memory.
  for (const auto& open : State().Open)
    if (open.get() == theme) return true;
  return false;
}

// Copies text with its terminator into a buffer of max characters, cut to fit.
void CopyCut(const String& text, char16_t* buffer, int32_t max) {
  // Must come before the subtraction below: with max 0, max - 1 would become a huge size_t. It
  // also lets callers pass null for a buffer they don't want.
  if (!buffer || max <= 0) return;
  // One place is kept for the terminator: "Tahoma" with max 4 copies three characters, giving
  // "Tah" and a zero.
  size_t count = std::min(text.size(), size_t(max - 1));
  std::copy_n(text.data(), count, buffer);
  buffer[count] = 0;
}

// The first and last font identifiers that GetThemeSysFont accepts.
constexpr int32_t TMT_CAPTIONFONT = 801, TMT_STATUSFONT = 806;
constexpr int32_t PRF_CLIENT = 4;

}  // namespace

HTHEME OpenThemeData(HWND hwnd, const char16_t* pszClassList) {
  if (!IsThemeActive() || !pszClassList) return nullptr;
  // A null window is allowed and skips this check; its theme is opened without being remembered
  // for any window.
  if (auto it = State().Windows.find(hwnd); hwnd && it != State().Windows.end() && it->second.ThemingOff)
    return nullptr;
  String list(pszClassList);
  size_t start = 0;
  while (start <= list.size()) {
    // After the last ';' find answers npos, which min turns into the list's length. With
    // "foo;button" the pieces are 0 to 3 and 4 to 10; start then becomes 11, past the length, and
    // the loop ends if nothing matched.
    size_t end = std::min(list.find(u';', start), list.size());
    String themeClass = ThemeClassOf(Trim(list.substr(start, end - start)));
    if (!themeClass.empty()) {
      auto data = std::make_unique<TThemeData>(TThemeData{themeClass});
      // The pointer is taken before the move, which leaves data empty.
      HTHEME theme = data.get();
      State().Open.insert(std::move(data));
      // Opening again for the same window replaces only this note; the earlier handle stays open.
      if (hwnd) State().Windows[hwnd].Theme = theme;
      return theme;
    }
    start = end + 1;
  }
  return nullptr;
}

HRESULT CloseThemeData(HTHEME hTheme) {
  auto& open = State().Open;
  for (auto it = open.begin(); it != open.end(); ++it)
    if (it->get() == hTheme) {
      // Windows that remember the handle are cleared before the erase frees it; otherwise
      // GetWindowTheme would return a dangling pointer.
      for (auto& [window, settings] : State().Windows)
        if (settings.Theme == hTheme) settings.Theme = nullptr;
      open.erase(it);
      return S_OK;
    }
  return E_HANDLE;
}

HRESULT DrawThemeBackground(HTHEME hTheme, HDC hdc, int32_t iPartId, int32_t iStateId, const TRect* pRect,
                            const TRect* pClipRect) {
  // The handle check comes first because the lines below read hTheme->ClassName.
  if (!IsOpen(hTheme)) return E_HANDLE;
  if (!hdc || !pRect) return E_POINTER;
  if (!ThemePartDefined(hTheme->ClassName, iPartId, iStateId)) return E_THEME_INVALIDARG;
  // Saving and restoring the DC keeps the clip rectangle from outlasting this call.
  int32_t saved = SaveDC(hdc);
  if (pClipRect) IntersectClipRect(hdc, pClipRect->Left, pClipRect->Top, pClipRect->Right, pClipRect->Bottom);
  DrawThemePart(hdc, hTheme->ClassName, iPartId, iStateId, *pRect);
  RestoreDC(hdc, saved);
  return S_OK;
}

HRESULT DrawThemeText(HTHEME hTheme, HDC hdc, int32_t iPartId, int32_t iStateId, const char16_t* pszText,
                      int32_t iCharCount, DWORD dwTextFlags, DWORD, const TRect* pRect) {
  if (!IsOpen(hTheme)) return E_HANDLE;
  if (!hdc || !pRect || !pszText) return E_POINTER;
  COLORREF color = GetSysColor(COLOR_BTNTEXT);
  // State 4 is the disabled state of push buttons and drop-down buttons, among others, and takes
  // the part's Glyph colour. All other states, and parts without colours, use the system's button
  // text colour, so text is drawn even for an undefined part.
  if (auto colors = ThemePartColors(hTheme->ClassName, iPartId, iStateId); colors && iStateId == 4)
    color = colors->Glyph;
  COLORREF oldColor = SetTextColor(hdc, color);
  int32_t oldMode = SetBkMode(hdc, TRANSPARENT);
  // A copy, because DrawText takes a rectangle it may change and the caller's is const.
  TRect rect = *pRect;
  DrawText(hdc, pszText, iCharCount, &rect, dwTextFlags);
  SetBkMode(hdc, oldMode);
  SetTextColor(hdc, oldColor);
  return S_OK;
}

HRESULT GetThemeBackgroundContentRect(HTHEME hTheme, HDC, int32_t, int32_t, const TRect* pBoundingRect,
                                      TRect* pContentRect) {
  if (!IsOpen(hTheme)) return E_HANDLE;
  if (!pBoundingRect || !pContentRect) return E_POINTER;
  *pContentRect = *pBoundingRect;
  // Two pixels come off each side whatever the part: {0, 0, 20, 10} becomes {2, 2, 18, 8}.
  // GetThemeBackgroundExtent adds the same two back, so change both together.
  InflateRect(*pContentRect, -2, -2);
  return S_OK;
}

HRESULT GetThemeBackgroundExtent(HTHEME hTheme, HDC, int32_t, int32_t, const TRect* pContentRect,
                                 TRect* pExtentRect) {
  if (!IsOpen(hTheme)) return E_HANDLE;
  if (!pContentRect || !pExtentRect) return E_POINTER;
  *pExtentRect = *pContentRect;
  InflateRect(*pExtentRect, 2, 2);
  return S_OK;
}

HRESULT GetThemeTextExtent(HTHEME hTheme, HDC hdc, int32_t, int32_t, const char16_t* pszText, int32_t iCharCount,
                           DWORD dwTextFlags, const TRect* pBoundingRect, TRect* pExtentRect) {
  if (!IsOpen(hTheme)) return E_HANDLE;
  if (!hdc || !pszText || !pExtentRect) return E_POINTER;
  *pExtentRect = pBoundingRect ? *pBoundingRect : TRect{0, 0, 0, 0};
  // DT_CALCRECT makes DrawText measure instead of draw, adjusting the rectangle it was given; that
  // is why the result starts out as the bounding rectangle.
  DrawText(hdc, pszText, iCharCount, pExtentRect, dwTextFlags | DT_CALCRECT);
  return S_OK;
}

HRESULT GetThemeTextMetrics(HTHEME hTheme, HDC hdc, int32_t, int32_t, TEXTMETRICW* ptm) {
  if (!IsOpen(hTheme)) return E_HANDLE;
  if (!hdc || !ptm) return E_POINTER;
  return GetTextMetrics(hdc, ptm) ? S_OK : E_FAIL;
}

// The region is the full rectangle, including corners the part leaves undrawn. It is a new GDI
// object that the caller must delete.
HRESULT GetThemeBackgroundRegion(HTHEME hTheme, HDC, int32_t, int32_t, const TRect* pRect, HRGN* pRegion) {
  if (!IsOpen(hTheme)) return E_HANDLE;
  if (!pRect || !pRegion) return E_POINTER;
  *pRegion = CreateRectRgnIndirect(pRect);
  return S_OK;
}

HRESULT HitTestThemeBackground(HTHEME hTheme, HDC, int32_t, int32_t, DWORD, const TRect* pRect, HRGN hrgn,
                               TPoint ptTest, WORD* pwHitTestCode) {
  if (!IsOpen(hTheme)) return E_HANDLE;
  if (!pRect || !pwHitTestCode) return E_POINTER;
  // A region, when given, decides alone, though pRect must still not be null.
  bool inside = hrgn ? PtInRegion(hrgn, ptTest.x, ptTest.y) != FALSE : PtInRect(*pRect, ptTest);
  *pwHitTestCode = inside ? HTCLIENT : HTNOWHERE;
  return S_OK;
}

HRESULT DrawThemeEdge(HTHEME hTheme, HDC hdc, int32_t, int32_t, const TRect* pDestRect, UINT uEdge, UINT uFlags,
                      TRect* pContentRect) {
  if (!IsOpen(hTheme)) return E_HANDLE;
  if (!hdc || !pDestRect) return E_POINTER;
  TRect rect = *pDestRect;
  // BF_ADJUST has DrawEdge shrink the rectangle to the area inside the edge, and is added only
  // when the caller wants that area back.
  DrawEdge(hdc, &rect, uEdge, uFlags | (pContentRect ? UINT(BF_ADJUST) : 0u));
  if (pContentRect) *pContentRect = rect;
  return S_OK;
}

HRESULT DrawThemeIcon(HTHEME hTheme, HDC hdc, int32_t, int32_t iStateId, const TRect* pRect, HIMAGELIST himl,
                      int32_t iImageIndex) {
  if (!IsOpen(hTheme)) return E_HANDLE;
  if (!hdc || !pRect || !himl) return E_POINTER;
  TCanvas canvas;
  canvas.SetHandle(hdc);
  // Centres the image: 16 pixels in a width of 32 start 8 from the left. The last argument is
  // false only for state 4.
  himl->Draw(&canvas, pRect->Left + (pRect->Right - pRect->Left - himl->Width()) / 2,
             pRect->Top + (pRect->Bottom - pRect->Top - himl->Height()) / 2, iImageIndex, iStateId != 4);
  // Detaches the caller's DC before the canvas is destroyed.
  canvas.SetHandle(nullptr);
  return S_OK;
}

HRESULT GetThemePartSize(HTHEME hTheme, HDC, int32_t iPartId, int32_t iStateId, const TRect* prc, THEMESIZE eSize,
                         TSize* psz) {
  if (!IsOpen(hTheme)) return E_HANDLE;
  if (!psz) return E_POINTER;
  if (!ThemePartDefined(hTheme->ClassName, iPartId, iStateId)) return E_THEME_INVALIDARG;
  // A natural size wins whatever eSize asks: the size grip is 12 x 12 even for TS_DRAW. TS_DRAW
  // without a rectangle falls through to the 2 x 2 minimum.
  if (auto natural = ThemePartNaturalSize(hTheme->ClassName, iPartId)) {
    *psz = *natural;
  } else if (eSize == TS_DRAW && prc) {
    *psz = TSize{prc->Right - prc->Left, prc->Bottom - prc->Top};
  } else {
    *psz = TSize{2, 2};  // the border on both sides
  }
  return S_OK;
}

BOOL IsThemePartDefined(HTHEME hTheme, int32_t iPartId, int32_t iStateId) {
  return IsOpen(hTheme) && ThemePartDefined(hTheme->ClassName, iPartId, iStateId);
}

BOOL IsThemeBackgroundPartiallyTransparent(HTHEME hTheme, int32_t iPartId, int32_t) {
  return IsOpen(hTheme) && ThemePartPartlyTransparent(hTheme->ClassName, iPartId);
}

HRESULT GetThemeColor(HTHEME hTheme, int32_t iPartId, int32_t iStateId, int32_t iPropId, COLORREF* pColor) {
  if (!IsOpen(hTheme)) return E_HANDLE;
  if (!pColor) return E_POINTER;
  auto colors = ThemePartColors(hTheme->ClassName, iPartId, iStateId);
  // An undefined part or state gets the same answer as an unknown property.
  if (!colors) return E_PROP_ID_UNSUPPORTED;
  switch (iPropId) {
    case TMT_BORDERCOLOR: *pColor = colors->Border; return S_OK;
    case TMT_FILLCOLOR: *pColor = colors->FillTop; return S_OK;
    case TMT_TEXTCOLOR: *pColor = colors->Glyph; return S_OK;
    default: return E_PROP_ID_UNSUPPORTED;
  }
}

// The style defines no other properties of parts.
HRESULT GetThemeMetric(HTHEME hTheme, HDC, int32_t, int32_t, int32_t, int32_t*) {
  return IsOpen(hTheme) ? E_PROP_ID_UNSUPPORTED : E_HANDLE;
}
// Like the queries that follow, this leaves the output untouched, so callers must look at the
// result before using it.
HRESULT GetThemeString(HTHEME hTheme, int32_t, int32_t, int32_t, char16_t*, int32_t) {
  return IsOpen(hTheme) ? E_PROP_ID_UNSUPPORTED : E_HANDLE;
}
HRESULT GetThemeBool(HTHEME hTheme, int32_t, int32_t, int32_t, BOOL*) {
  return IsOpen(hTheme) ? E_PROP_ID_UNSUPPORTED : E_HANDLE;
}
HRESULT GetThemeInt(HTHEME hTheme, int32_t, int32_t, int32_t, int32_t*) {
  return IsOpen(hTheme) ? E_PROP_ID_UNSUPPORTED : E_HANDLE;
}
HRESULT GetThemeEnumValue(HTHEME hTheme, int32_t, int32_t, int32_t, int32_t*) {
  return IsOpen(hTheme) ? E_PROP_ID_UNSUPPORTED : E_HANDLE;
}
HRESULT GetThemePosition(HTHEME hTheme, int32_t, int32_t, int32_t, TPoint*) {
  return IsOpen(hTheme) ? E_PROP_ID_UNSUPPORTED : E_HANDLE;
}
HRESULT GetThemeFont(HTHEME hTheme, HDC, int32_t, int32_t, int32_t, LOGFONTW*) {
  return IsOpen(hTheme) ? E_PROP_ID_UNSUPPORTED : E_HANDLE;
}
HRESULT GetThemeRect(HTHEME hTheme, int32_t, int32_t, int32_t, TRect*) {
  return IsOpen(hTheme) ? E_PROP_ID_UNSUPPORTED : E_HANDLE;
}
HRESULT GetThemeMargins(HTHEME hTheme, HDC, int32_t, int32_t, int32_t, const TRect*, MARGINS*) {
  return IsOpen(hTheme) ? E_PROP_ID_UNSUPPORTED : E_HANDLE;
}
HRESULT GetThemeIntList(HTHEME hTheme, int32_t, int32_t, int32_t, INTLIST*) {
  return IsOpen(hTheme) ? E_PROP_ID_UNSUPPORTED : E_HANDLE;
}
HRESULT GetThemeFilename(HTHEME hTheme, int32_t, int32_t, int32_t, char16_t*, int32_t) {
  return IsOpen(hTheme) ? E_PROP_ID_UNSUPPORTED : E_HANDLE;
}

HRESULT SetWindowTheme(HWND hwnd, const char16_t* pszSubAppName, const char16_t*) {
  if (!hwnd) return E_HANDLE;
  WindowSettings& settings = State().Windows[hwnd];
  // Null or a non-empty name turns theming back on. The remembered handle is not dropped, so
  // GetWindowTheme returns it again afterwards.
  settings.ThemingOff = pszSubAppName && !*pszSubAppName;
  return S_OK;
}

// The system queries ignore the handle, so they also work with null and while styles are off.
COLORREF GetThemeSysColor(HTHEME, int32_t iColorId) { return GetSysColor(iColorId); }
HBRUSH GetThemeSysColorBrush(HTHEME, int32_t iColorId) { return GetSysColorBrush(iColorId); }
BOOL GetThemeSysBool(HTHEME, int32_t) { return FALSE; }
int32_t GetThemeSysSize(HTHEME, int32_t iSizeId) { return GetSystemMetrics(iSizeId); }

HRESULT GetThemeSysFont(HTHEME, int32_t iFontId, LOGFONTW* plf) {
  if (!plf) return E_POINTER;
  // All six identifiers, 801 to 806, get the same font.
  if (iFontId < TMT_CAPTIONFONT || iFontId > TMT_STATUSFONT) return E_THEME_INVALIDARG;
  *plf = LOGFONTW{};
  // A negative height asks for character height rather than cell height; 11 pixels is 8 points at
  // 96 dpi (8 * 96 / 72 = 10.67, rounded).
  plf->lfHeight = -11;
  plf->lfWeight = 400;
  CopyCut(u"Tahoma", plf->lfFaceName, 32);
  return S_OK;
}

HRESULT GetThemeSysString(HTHEME, int32_t, char16_t*, int32_t) { return E_PROP_ID_UNSUPPORTED; }
HRESULT GetThemeSysInt(HTHEME, int32_t, int32_t*) { return E_PROP_ID_UNSUPPORTED; }

BOOL IsThemeActive() { return PlatformProfile().VisualStyles ? TRUE : FALSE; }
// Needs both the profile's switch and the application's flag; OpenThemeData looks only at the
// switch.
BOOL IsAppThemed() { return IsThemeActive() && (State().AppProperties & STAP_ALLOW_CONTROLS) ? TRUE : FALSE; }

HTHEME GetWindowTheme(HWND hwnd) {
  auto it = State().Windows.find(hwnd);
  if (it == State().Windows.end() || it->second.ThemingOff) return nullptr;
  return it->second.Theme;
}

HRESULT EnableThemeDialogTexture(HWND hwnd, DWORD dwFlags) {
  if (!hwnd) return E_HANDLE;
  State().Windows[hwnd].DialogTexture = dwFlags;
  return S_OK;
}

BOOL IsThemeDialogTextureEnabled(HWND hwnd) {
  auto it = State().Windows.find(hwnd);
  // ETDT_ENABLE is 2.
  return it != State().Windows.end() && (it->second.DialogTexture & 2) ? TRUE : FALSE;
}

DWORD GetThemeAppProperties() { return State().AppProperties; }
void SetThemeAppProperties(DWORD dwFlags) { State().AppProperties = dwFlags; }

HRESULT GetCurrentThemeName(char16_t* pszThemeFileName, int32_t cchMaxNameChars, char16_t* pszColorBuff,
                            int32_t cchMaxColorChars, char16_t* pszSizeBuff, int32_t cchMaxSizeChars) {
  if (!IsThemeActive()) return E_THEMES_OFF;
  const TPlatformProfile& profile = PlatformProfile();
  // A name too long for its buffer is cut and the call still answers S_OK.
  CopyCut(profile.ThemeFileName, pszThemeFileName, cchMaxNameChars);
  CopyCut(profile.ThemeColorName, pszColorBuff, cchMaxColorChars);
  CopyCut(profile.ThemeSizeName, pszSizeBuff, cchMaxSizeChars);
  return S_OK;
}

HRESULT GetThemeDocumentationProperty(const char16_t* pszThemeName, const char16_t* pszPropertyName,
                                      char16_t* pszValueBuff, int32_t cchMaxValChars) {
  if (!pszThemeName || !pszPropertyName || !pszValueBuff) return E_POINTER;
  const TPlatformProfile& profile = PlatformProfile();
  // Only the profile's own theme can be asked about, by its file name in any case. Unlike
  // GetCurrentThemeName, this also answers while styles are off.
  if (!SameText(pszThemeName, profile.ThemeFileName)) return E_PROP_ID_UNSUPPORTED;
  String property(pszPropertyName);
  String value;
  if (SameText(property, u"DisplayName")) value = u"Standard";
  else if (SameText(property, u"ColorSchemes")) value = profile.ThemeColorName;
  else if (SameText(property, u"Sizes")) value = profile.ThemeSizeName;
  else return E_PROP_ID_UNSUPPORTED;
  CopyCut(value, pszValueBuff, cchMaxValChars);
  return S_OK;
}

HRESULT DrawThemeParentBackground(HWND hwnd, HDC hdc, const TRect* prc) {
  HWND parent = GetParent(hwnd);
  if (!parent || !hdc) return E_HANDLE;
  // The parent paints into the DC moved so that its own coordinates land
  // where the child sits.
  TPoint origin{0, 0};
  // Gives the child's top-left corner in the parent's coordinates, say (30, 40).
  MapWindowPoints(hwnd, parent, &origin, 1);
  int32_t saved = SaveDC(hdc);
  // Clips before the origin moves, because prc is in the child's coordinates; the DC keeps its
  // clip in device units, so the shift below does not move it.
  if (prc) IntersectClipRect(hdc, prc->Left, prc->Top, prc->Right, prc->Bottom);
  // With the child at (30, 40) the origin moves by (-30, -40), so what the parent paints at (30,
  // 40) lands on the child's (0, 0).
  OffsetViewportOrgEx(hdc, -origin.x, -origin.y, nullptr);
  // The background has to come first, as the client content is painted over it. Both messages are
  // sent, so the parent has finished before the DC is restored.
  SendMessage(parent, WM_ERASEBKGND, WPARAM(hdc), 0);
  SendMessage(parent, WM_PRINTCLIENT, WPARAM(hdc), PRF_CLIENT);
  RestoreDC(hdc, saved);
  return S_OK;
}

HRESULT EnableTheming(BOOL fEnable) {
  // Takes effect at the next IsThemeActive call. Handles already open stay valid and can still
  // draw; only new opens are refused.
  PlatformProfile().VisualStyles = fEnable != FALSE;
  return S_OK;
}

void ResetVisualStyleState() {
  // Open handles and the profile's switch are left alone, so handles must still be closed by
  // whoever opened them.
  State().Windows.clear();
  State().AppProperties = STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS;
}
