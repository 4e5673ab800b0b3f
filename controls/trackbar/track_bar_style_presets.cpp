/*
 * Holds a constant table of track bar colours and looks up one row per style. A row combines its
 * own normal faces and groove border with a reference to one of the shared hot and pressed sets,
 * so changing a set changes each style that names it. Rows are found by position alone: swapping
 * two compiles without complaint but exchanges the colours of two styles.
 */
#include "controls/trackbar/track_bar_style_presets.h"

#include <array>

namespace {

// The hot and pressed faces of the 2003 office looks and of the Whidbey look.
constexpr TTrackBarHotDownColors kOrangeHotDown{0xCCF4FF, 0xACECFF, 0x59DAFF, 0x91D0FF, 0x99CEDB,
                                                0x76AFF1, 0x4190F3, 0x0E72F1, 0x4C9FFD, 0x45667B};
// The same with a lighter hot face, for the classic and 2007 office looks.
constexpr TTrackBarHotDownColors kLightOrangeHotDown{0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF, 0x99CEDB,
                                                     0x76AFF1, 0x4190F3, 0x0E72F1, 0x4C9FFD, 0x45667B};
// Face and mirror colours are equal within each state, so both halves come out flat instead of
// shaded. Only the borders use clHighlight, a system colour that follows the user's Windows
// scheme.
constexpr TTrackBarHotDownColors kXPHotDown{0xEFD3C6, 0xEFD3C6, 0xEFD3C6, 0xEFD3C6, clHighlight,
                                            0xB59284, 0xB59284, 0xB59284, 0xB59284, clHighlight};
// The mirror pairs are clNone to match the row that uses this set, whose thumb has no mirror face.
// The buttons get the same set, although their normal face does have mirror colours.
constexpr TTrackBarHotDownColors kVistaHotDown{0xFFFDF9, 0xFFFAF0, clNone, clNone, 0xFEDF9A,
                                               0xFEF9F0, 0xFDF0D7, clNone, clNone, 0xFEDF9A};
constexpr TTrackBarHotDownColors kSevenHotDown{0xFDFBFA, 0xFDF3EB, clNone, clNone, 0xE3B28D,
                                               0xFCEBDC, 0xFCDBC1, clNone, clNone, 0xCEA27D};
// The pressed face is the system highlight colour, so it changes with the Windows scheme, while
// the grey hot face and the black borders are fixed.
constexpr TTrackBarHotDownColors kTerminalHotDown{0xC0C0C0,    0xC0C0C0,    clNone, clNone, 0x000000,
                                                  clHighlight, clHighlight, clNone, clNone, 0x000000};
// The mirror pair is the face pair reversed: hot runs from 0xDFF7FD to 0x79DFFB and then back to
// 0xDFF7FD, so the two halves meet in the same colour.
constexpr TTrackBarHotDownColors k2010HotDown{0xDFF7FD, 0x79DFFB, 0x79DFFB, 0xDFF7FD, 0x34C2F0,
                                              0x65C7F5, 0x8AE4FF, 0x8AE4FF, 0x65C7F5, 0x2C78C2};

// Thumb and buttons alike.
constexpr TTrackBarPreset Alike(TTrackBarFaceColors faces, const TTrackBarHotDownColors& hotDown, TColor slider) {
  // The faces are copied twice, but hotDown is only referred to. It must therefore be a constant
  // with static storage, like the sets above; a temporary would not outlive the call.
  return {faces, faces, hotDown, slider};
}

// By TZUVStyle ordinal; the tsCustom row is never handed out.
constexpr std::array<TTrackBarPreset, 16> kPresets{{
    {{0xEEDBC8, 0xF6DDC9, 0xEDD4C0, 0xF7E1D0, 0xE0B99B},
     {0xFEECDD, 0xF9DBC4, 0xFEECDD, 0xE2A981, 0x9C613B},
     kOrangeHotDown,
     0xC29674},
    Alike({0xEDD4C0, 0xE6D8D8, 0xEDD4C0, 0xC8B2B3, 0x927476}, kOrangeHotDown, 0x927476),
    Alike({0xCFF0EA, 0xCFF0EA, 0xCFF0EA, 0x8CC0B1, 0x8CC0B1}, kOrangeHotDown, 0x8CC0B1),
    Alike({0xFFFFFF, 0xC9D1D5, 0xFFFFFF, 0xC9D1D5, 0x000000}, kLightOrangeHotDown, 0x927476),
    Alike({0xEEDBC8, 0xF6DDC9, 0xEDD4C0, 0xF7E1D0, 0xE0B99B}, kLightOrangeHotDown, 0xC29674),
    Alike({0xDFDED6, 0xE4E2DB, 0xD7D5CE, 0xE7E5E0, 0xC0BCB2}, kLightOrangeHotDown, 0xC0BCB2),
    Alike({0xFFFFFF, 0xB9D8DC, 0xB9D8DC, 0xB9D8DC, 0xB9D8DC}, kXPHotDown, 0x927476),
    Alike({0xFFFFFF, 0xDFEDF0, 0xDFEDF0, 0xDFEDF0, 0x99A8AC}, kOrangeHotDown, 0x927476),
    Alike({clNone, clNone, clNone, clNone, clNone}, kOrangeHotDown, clNone),
    Alike({0xF3F3F1, 0xF5F5F3, 0xEEEAE7, 0xF8F7F6, 0xCCCAC9}, kLightOrangeHotDown, 0xCCCAC9),
    // From here on the thumb has no mirror face: it is drawn with one gradient.
    {{0xFFFDF9, 0xFDF0D7, clNone, clNone, 0xFEDF9A},
     {0xFFFDF9, 0xFDF0D7, 0xFFFDF9, 0xFDF0D7, 0xFEDF9A},
     kVistaHotDown,
     0xFEDF9A},
    {{0xFCEBDC, 0xFCDBC1, clNone, clNone, 0xCEA27D},
     {0xFCEBDC, 0xFCDBC1, 0xFCEBDC, 0xFCDBC1, 0xCEA27D},
     kSevenHotDown,
     0xCEA27D},
    {{clBtnFace, clBtnFace, clNone, clNone, 0x000000},
     {clBtnFace, clBtnFace, clBtnFace, clBtnFace, 0x000000},
     kTerminalHotDown,
     0x000000},
    {{0xFEFCF9, 0xEAD9CD, clNone, clNone, 0x998373},
     {0xFEFCF9, 0xEAD9CD, 0xEAD9CD, 0xEAD9CD, 0x998373},
     k2010HotDown,
     0x998373},
    {{0xFDFCFA, 0xFDFCFA, clNone, clNone, 0x94897F},
     {0xFDFCFA, 0xFDFCFA, 0xFDFCFA, 0xFDFCFA, 0x94897F},
     k2010HotDown,
     0x94897F},
    {{0xC9C9C9, 0x808080, clNone, clNone, 0x262626},
     {0xC9C9C9, 0x808080, 0x808080, 0x808080, 0x262626},
     k2010HotDown,
     0x262626},
}};

}  // namespace

const TTrackBarPreset* TrackBarPresetFor(TZUVStyle style) {
  // The range check comes before the index is used: with 16 rows, ordinal 15 is the last one
  // accepted, and 16 or a negative value gives nullptr. Callers must test for that before reading
  // colours. A returned row lives as long as the program and is not the caller's to free.
  if (style == tsCustom || style < 0 || static_cast<size_t>(style) >= kPresets.size()) return nullptr;
  return &kPresets[static_cast<size_t>(style)];
}
