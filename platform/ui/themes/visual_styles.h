#pragma once
// The visual-style library ("uxtheme"): theme handles for window classes,
// themed drawing of parts in states, and what the system reports of its
// visual style. Visual styles are active when the platform profile says so
// (off by default, so the classic drawing runs); while they are off no theme
// can be opened. The style draws the parts theme_parts.h lists; it defines
// no further theme properties (their queries answer E_PROP_ID_UNSUPPORTED).
#include "platform/graphics/fonts.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/rtl/com_object.h"
#include "platform/ui/windowing/win_types.h"
#include "platform/ui/windowing/window_messages.h"

struct TThemeData;
using HTHEME = TThemeData*;
class TCustomImageList;
using HIMAGELIST = TCustomImageList*;

inline constexpr HRESULT E_HANDLE = HRESULT(0x80070006u);
inline constexpr HRESULT E_THEME_INVALIDARG = HRESULT(0x80070057u);
inline constexpr HRESULT E_PROP_ID_UNSUPPORTED = HRESULT(0x80070490u);
inline constexpr HRESULT E_THEMES_OFF = HRESULT(0x8007047Fu);

// Parts and states.
enum : int32_t { BP_PUSHBUTTON = 1, BP_RADIOBUTTON = 2, BP_CHECKBOX = 3 };
enum : int32_t { PBS_NORMAL = 1, PBS_HOT, PBS_PRESSED, PBS_DISABLED, PBS_DEFAULTED };
enum : int32_t {
  RBS_UNCHECKEDNORMAL = 1, RBS_UNCHECKEDHOT, RBS_UNCHECKEDPRESSED, RBS_UNCHECKEDDISABLED, RBS_CHECKEDNORMAL,
  RBS_CHECKEDHOT, RBS_CHECKEDPRESSED, RBS_CHECKEDDISABLED
};
enum : int32_t {
  CBS_UNCHECKEDNORMAL = 1, CBS_UNCHECKEDHOT, CBS_UNCHECKEDPRESSED, CBS_UNCHECKEDDISABLED, CBS_CHECKEDNORMAL,
  CBS_CHECKEDHOT, CBS_CHECKEDPRESSED, CBS_CHECKEDDISABLED, CBS_MIXEDNORMAL, CBS_MIXEDHOT, CBS_MIXEDPRESSED,
  CBS_MIXEDDISABLED
};
enum : int32_t { CP_DROPDOWNBUTTON = 1 };
enum : int32_t { CBXS_NORMAL = 1, CBXS_HOT, CBXS_PRESSED, CBXS_DISABLED };
enum : int32_t { SPNP_UP = 1, SPNP_DOWN = 2, SPNP_UPHORZ = 3, SPNP_DOWNHORZ = 4 };
enum : int32_t { UPS_NORMAL = 1, UPS_HOT, UPS_PRESSED, UPS_DISABLED };
enum : int32_t { DNS_NORMAL = 1, DNS_HOT, DNS_PRESSED, DNS_DISABLED };
enum : int32_t { UPHZS_NORMAL = 1, UPHZS_HOT, UPHZS_PRESSED, UPHZS_DISABLED };
enum : int32_t { DNHZS_NORMAL = 1, DNHZS_HOT, DNHZS_PRESSED, DNHZS_DISABLED };
// "trackbar": channels and tick marks have one state; every thumb has the
// five TUS_ states.
enum : int32_t {
  TKP_TRACK = 1,
  TKP_TRACKVERT,
  TKP_THUMB,
  TKP_THUMBBOTTOM,
  TKP_THUMBTOP,
  TKP_THUMBVERT,
  TKP_THUMBLEFT,
  TKP_THUMBRIGHT,
  TKP_TICS,
  TKP_TICSVERT
};
enum : int32_t { TRS_NORMAL = 1, TSS_NORMAL = 1 };
enum : int32_t { TUS_NORMAL = 1, TUS_HOT, TUS_PRESSED, TUS_FOCUSED, TUS_DISABLED };
// "progress", "status", "treeview", "tooltip", "header". Parts of one
// state take 1 (or 0, which every part draws as its first state).
enum : int32_t { PP_BAR = 1, PP_BARVERT, PP_CHUNK, PP_CHUNKVERT };
enum : int32_t { PBBS_NORMAL = 1 };
enum : int32_t { SP_PANE = 1, SP_GRIPPERPANE, SP_GRIPPER };
enum : int32_t { TVP_GLYPH = 2 };
enum : int32_t { GLPS_CLOSED = 1, GLPS_OPENED };
enum : int32_t { TTP_STANDARD = 1, TTP_BALLOON = 3 };
enum : int32_t { TTSS_NORMAL = 1, TTBS_NORMAL = 1 };
enum : int32_t { HP_HEADERITEM = 1 };
enum : int32_t { HIS_NORMAL = 1, HIS_HOT, HIS_PRESSED };
// Colour properties of parts.
enum : int32_t { TMT_BORDERCOLOR = 3801, TMT_FILLCOLOR = 3802, TMT_TEXTCOLOR = 3803 };
// Application properties.
enum : DWORD { STAP_ALLOW_NONCLIENT = 1, STAP_ALLOW_CONTROLS = 2, STAP_ALLOW_WEBCONTENT = 4 };

struct MARGINS {
  int32_t cxLeftWidth = 0, cxRightWidth = 0, cyTopHeight = 0, cyBottomHeight = 0;
};
struct INTLIST {
  int32_t iValueCount = 0;
  int32_t iValues[402] = {};
};

// The first class of the ';'-separated list that the style draws; nullptr
// when visual styles are off or no class is known.
HTHEME OpenThemeData(HWND hwnd, const char16_t* pszClassList);
HRESULT CloseThemeData(HTHEME hTheme);
// Draws the part in the state into pRect, inside pClipRect when given.
HRESULT DrawThemeBackground(HTHEME hTheme, HDC hdc, int32_t iPartId, int32_t iStateId, const TRect* pRect,
                            const TRect* pClipRect);
HRESULT DrawThemeText(HTHEME hTheme, HDC hdc, int32_t iPartId, int32_t iStateId, const char16_t* pszText,
                      int32_t iCharCount, DWORD dwTextFlags, DWORD dwTextFlags2, const TRect* pRect);
// The area inside the part's one-pixel border (two for boxes' surroundings).
HRESULT GetThemeBackgroundContentRect(HTHEME hTheme, HDC hdc, int32_t iPartId, int32_t iStateId,
                                      const TRect* pBoundingRect, TRect* pContentRect);
HRESULT GetThemeBackgroundExtent(HTHEME hTheme, HDC hdc, int32_t iPartId, int32_t iStateId,
                                 const TRect* pContentRect, TRect* pExtentRect);
HRESULT GetThemeTextExtent(HTHEME hTheme, HDC hdc, int32_t iPartId, int32_t iStateId, const char16_t* pszText,
                           int32_t iCharCount, DWORD dwTextFlags, const TRect* pBoundingRect, TRect* pExtentRect);
HRESULT GetThemeTextMetrics(HTHEME hTheme, HDC hdc, int32_t iPartId, int32_t iStateId, TEXTMETRICW* ptm);
HRESULT GetThemeBackgroundRegion(HTHEME hTheme, HDC hdc, int32_t iPartId, int32_t iStateId, const TRect* pRect,
                                 HRGN* pRegion);
// HTCLIENT inside the rectangle (or region), HTNOWHERE outside.
HRESULT HitTestThemeBackground(HTHEME hTheme, HDC hdc, int32_t iPartId, int32_t iStateId, DWORD dwOptions,
                               const TRect* pRect, HRGN hrgn, TPoint ptTest, WORD* pwHitTestCode);
HRESULT DrawThemeEdge(HTHEME hTheme, HDC hdc, int32_t iPartId, int32_t iStateId, const TRect* pDestRect,
                      UINT uEdge, UINT uFlags, TRect* pContentRect);
HRESULT DrawThemeIcon(HTHEME hTheme, HDC hdc, int32_t iPartId, int32_t iStateId, const TRect* pRect,
                      HIMAGELIST himl, int32_t iImageIndex);
enum THEMESIZE { TS_MIN, TS_TRUE, TS_DRAW };
// A part of a fixed size (check and radio boxes, tree glyphs, the size grip)
// answers that size; one that fills its rectangle answers prc's size for
// TS_DRAW and otherwise the smallest it can be drawn at (its border).
HRESULT GetThemePartSize(HTHEME hTheme, HDC hdc, int32_t iPartId, int32_t iStateId, const TRect* prc, THEMESIZE eSize,
                         TSize* psz);
BOOL IsThemePartDefined(HTHEME hTheme, int32_t iPartId, int32_t iStateId);
BOOL IsThemeBackgroundPartiallyTransparent(HTHEME hTheme, int32_t iPartId, int32_t iStateId);
// Border, fill (the top of a gradient) and text colours of parts.
HRESULT GetThemeColor(HTHEME hTheme, int32_t iPartId, int32_t iStateId, int32_t iPropId, COLORREF* pColor);
HRESULT GetThemeMetric(HTHEME hTheme, HDC hdc, int32_t iPartId, int32_t iStateId, int32_t iPropId,
                       int32_t* piVal);
HRESULT GetThemeString(HTHEME hTheme, int32_t iPartId, int32_t iStateId, int32_t iPropId, char16_t* pszBuff,
                       int32_t cchMaxBuffChars);
HRESULT GetThemeBool(HTHEME hTheme, int32_t iPartId, int32_t iStateId, int32_t iPropId, BOOL* pfVal);
HRESULT GetThemeInt(HTHEME hTheme, int32_t iPartId, int32_t iStateId, int32_t iPropId, int32_t* piVal);
HRESULT GetThemeEnumValue(HTHEME hTheme, int32_t iPartId, int32_t iStateId, int32_t iPropId, int32_t* piVal);
HRESULT GetThemePosition(HTHEME hTheme, int32_t iPartId, int32_t iStateId, int32_t iPropId, TPoint* pPoint);
HRESULT GetThemeFont(HTHEME hTheme, HDC hdc, int32_t iPartId, int32_t iStateId, int32_t iPropId,
                     LOGFONTW* pFont);
HRESULT GetThemeRect(HTHEME hTheme, int32_t iPartId, int32_t iStateId, int32_t iPropId, TRect* pRect);
HRESULT GetThemeMargins(HTHEME hTheme, HDC hdc, int32_t iPartId, int32_t iStateId, int32_t iPropId,
                        const TRect* prc, MARGINS* pMargins);
HRESULT GetThemeIntList(HTHEME hTheme, int32_t iPartId, int32_t iStateId, int32_t iPropId, INTLIST* pIntList);
// Remembered per window; an empty application name turns the window's
// theming off (GetWindowTheme then answers nullptr, and OpenThemeData for
// the window too, so its controls draw their classic look).
HRESULT SetWindowTheme(HWND hwnd, const char16_t* pszSubAppName, const char16_t* pszSubIdList);
HRESULT GetThemeFilename(HTHEME hTheme, int32_t iPartId, int32_t iStateId, int32_t iPropId,
                         char16_t* pszThemeFileName, int32_t cchMaxBuffChars);
COLORREF GetThemeSysColor(HTHEME hTheme, int32_t iColorId);
HBRUSH GetThemeSysColorBrush(HTHEME hTheme, int32_t iColorId);
BOOL GetThemeSysBool(HTHEME hTheme, int32_t iBoolId);
int32_t GetThemeSysSize(HTHEME hTheme, int32_t iSizeId);
HRESULT GetThemeSysFont(HTHEME hTheme, int32_t iFontId, LOGFONTW* plf);
HRESULT GetThemeSysString(HTHEME hTheme, int32_t iStringId, char16_t* pszStringBuff, int32_t cchMaxStringChars);
HRESULT GetThemeSysInt(HTHEME hTheme, int32_t iIntId, int32_t* piValue);
BOOL IsThemeActive();
BOOL IsAppThemed();
// The theme last opened for the window.
HTHEME GetWindowTheme(HWND hwnd);
HRESULT EnableThemeDialogTexture(HWND hwnd, DWORD dwFlags);
BOOL IsThemeDialogTextureEnabled(HWND hwnd);
DWORD GetThemeAppProperties();
void SetThemeAppProperties(DWORD dwFlags);
// The theme's file, colour-scheme and size names from the profile, each cut
// to its buffer (buffers may be null); E_THEMES_OFF while styles are off.
HRESULT GetCurrentThemeName(char16_t* pszThemeFileName, int32_t cchMaxNameChars, char16_t* pszColorBuff,
                            int32_t cchMaxColorChars, char16_t* pszSizeBuff, int32_t cchMaxSizeChars);
// "DisplayName", "ColorSchemes" and "Sizes" of the current theme.
HRESULT GetThemeDocumentationProperty(const char16_t* pszThemeName, const char16_t* pszPropertyName,
                                      char16_t* pszValueBuff, int32_t cchMaxValChars);
// Fills the rectangle with the parent's background colour.
HRESULT DrawThemeParentBackground(HWND hwnd, HDC hdc, const TRect* prc);
// Turns visual styles on or off for the whole process (the profile's switch).
HRESULT EnableTheming(BOOL fEnable);

// For tests: forgets windows' settings and the application properties.
void ResetVisualStyleState();
