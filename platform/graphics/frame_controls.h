#pragma once
// Classic-look edges, focus rectangles and frame controls (buttons, check boxes,
// radio buttons, scroll arrows) in the system colours of the platform profile.
#include "platform/graphics/device_context.h"

enum : uint32_t {
  BDR_RAISEDOUTER = 0x1, BDR_SUNKENOUTER = 0x2, BDR_RAISEDINNER = 0x4, BDR_SUNKENINNER = 0x8,
  BDR_OUTER = 0x3, BDR_INNER = 0xC,
  EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER, EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER,
  EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER, EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER
};
enum : uint32_t {
  BF_LEFT = 0x1, BF_TOP = 0x2, BF_RIGHT = 0x4, BF_BOTTOM = 0x8, BF_TOPLEFT = 0x3, BF_BOTTOMRIGHT = 0xC,
  BF_RECT = 0xF, BF_DIAGONAL = 0x10, BF_DIAGONAL_ENDTOPRIGHT = 0x16, BF_DIAGONAL_ENDTOPLEFT = 0x13,
  BF_DIAGONAL_ENDBOTTOMLEFT = 0x19, BF_DIAGONAL_ENDBOTTOMRIGHT = 0x1C, BF_MIDDLE = 0x800, BF_SOFT = 0x1000, BF_ADJUST = 0x2000, BF_FLAT = 0x4000, BF_MONO = 0x8000
};
enum : uint32_t { DFC_CAPTION = 1, DFC_MENU = 2, DFC_SCROLL = 3, DFC_BUTTON = 4 };
enum : uint32_t {
  DFCS_BUTTONCHECK = 0x0, DFCS_BUTTONRADIO = 0x4, DFCS_BUTTON3STATE = 0x8, DFCS_BUTTONPUSH = 0x10,
  DFCS_SCROLLUP = 0x0, DFCS_SCROLLDOWN = 0x1, DFCS_SCROLLLEFT = 0x2, DFCS_SCROLLRIGHT = 0x3,
  DFCS_SCROLLCOMBOBOX = 0x5, DFCS_SCROLLSIZEGRIP = 0x8,
  DFCS_CAPTIONCLOSE = 0x0, DFCS_CAPTIONMIN = 0x1, DFCS_CAPTIONMAX = 0x2, DFCS_CAPTIONRESTORE = 0x3,
  DFCS_CAPTIONHELP = 0x4,
  DFCS_MENUARROW = 0x0, DFCS_MENUCHECK = 0x1, DFCS_MENUBULLET = 0x2, DFCS_MENUARROWRIGHT = 0x4,
  DFCS_INACTIVE = 0x100, DFCS_PUSHED = 0x200, DFCS_CHECKED = 0x400, DFCS_TRANSPARENT = 0x800,
  DFCS_HOT = 0x1000, DFCS_ADJUSTRECT = 0x2000, DFCS_FLAT = 0x4000, DFCS_MONO = 0x8000
};

// Inverts every other pixel of the rectangle's one-pixel frame; drawing it
// twice restores the pixels.
BOOL DrawFocusRect(HDC dc, const TRect* rect);
// With BF_ADJUST the rectangle shrinks by the drawn edges. With BF_DIAGONAL
// the edge is one line (two for a double edge, the inner one pixel further
// in) across the rectangle, from the corner opposite to the end the flags
// name (BF_DIAGONAL_ENDTOPRIGHT: bottom left to top right); lines ending at
// the top take the edge's top-left colour, lines ending at the bottom its
// bottom-right colour.
BOOL DrawEdge(HDC dc, TRect* rect, uint32_t edge, uint32_t flags);
// With DFCS_ADJUSTRECT a push button's rectangle shrinks to its face.
// DFC_CAPTION draws a caption button (close, minimize, maximize, restore,
// help) on a raised face, sunken when pushed, its glyph greyed when inactive.
// DFC_MENU draws a menu glyph (arrow, check, bullet, left arrow) black on white.
BOOL DrawFrameControl(HDC dc, TRect* rect, uint32_t type, uint32_t state);
