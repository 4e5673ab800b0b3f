#pragma once
// Messages, notifications and records of the rich edit control with their
// standard values.
#include "platform/graphics/gdi_objects.h"
#include "platform/ui/windowing/window_messages.h"

enum : UINT {
  EM_EXGETSEL = WM_USER + 52, EM_EXSETSEL = WM_USER + 55, EM_FORMATRANGE = WM_USER + 57,
  EM_GETCHARFORMAT = WM_USER + 58, EM_GETEVENTMASK = WM_USER + 59, EM_REQUESTRESIZE = WM_USER + 65,
  EM_SETCHARFORMAT = WM_USER + 68, EM_SETEVENTMASK = WM_USER + 69
};

// Notification codes in NMHDR.code of WM_NOTIFY.
enum : UINT { EN_REQUESTRESIZE = 0x0701, EN_SELCHANGE = 0x0702 };

// Event mask bits: which notifications the control sends.
enum : DWORD { ENM_NONE = 0, ENM_CHANGE = 0x1, ENM_REQUESTRESIZE = 0x40000, ENM_SELCHANGE = 0x80000 };

// EM_SETCHARFORMAT / EM_GETCHARFORMAT targets.
enum : WPARAM { SCF_DEFAULT = 0, SCF_SELECTION = 1, SCF_ALL = 4 };

enum : DWORD {
  CFM_BOLD = 0x1, CFM_ITALIC = 0x2, CFM_UNDERLINE = 0x4, CFM_STRIKEOUT = 0x8, CFM_OFFSET = 0x10000000,
  CFM_FACE = 0x20000000, CFM_COLOR = 0x40000000, CFM_SIZE = 0x80000000
};
enum : DWORD {
  CFE_BOLD = 0x1, CFE_ITALIC = 0x2, CFE_UNDERLINE = 0x4, CFE_STRIKEOUT = 0x8, CFE_AUTOCOLOR = 0x40000000
};

// A character format: the members named by dwMask count. Heights and
// offsets in twips; cbSize is not checked.
struct CHARFORMAT2W {
  UINT cbSize = sizeof(CHARFORMAT2W);
  DWORD dwMask = 0;
  DWORD dwEffects = 0;
  int32_t yHeight = 0;
  int32_t yOffset = 0;
  COLORREF crTextColor = 0;
  uint8_t bCharSet = 0;
  uint8_t bPitchAndFamily = 0;
  char16_t szFaceName[32] = {};
};
using CHARFORMAT2 = CHARFORMAT2W;

// A character range; cpMax -1 runs to the end of the text.
struct CHARRANGE {
  int32_t cpMin = 0;
  int32_t cpMax = 0;
};

// EM_FORMATRANGE: rc and rcPage in twips of the device.
struct FORMATRANGE {
  HDC hdc = nullptr;
  HDC hdcTarget = nullptr;
  TRect rc;
  TRect rcPage;
  CHARRANGE chrg;
};

// EN_REQUESTRESIZE: the size the content needs.
struct REQRESIZE {
  NMHDR nmhdr;
  TRect rc;
};
