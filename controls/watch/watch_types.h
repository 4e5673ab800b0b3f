/*
 * Plain enumerations for the clock: TWatchStyle picks a whole preset, which ApplyStylePreset
 * spells out as values of the other six together with colours, fonts and sizes.
 */
#pragma once
// The enumerations of the analogue clock's look and mode.

enum TWatchShape { wsCircle, wsRect, wsRoundRect };
enum TAMPMFrame { apRect, apRoundRect };
enum TPointerStyle { psLine, psShortLine, psPointer, psLineArrow };
enum TWatchGradient { wgRadial, wgVertical, wgDiagonalForward, wgDiagonalBackward };
enum TTickMarks { tmAll, tmHours, tmQuartHours, tmNone };
enum THourMarkStyle { hmsLine, hmsQuartDblLine };
enum TWatchStyle {
  wsClassic, wsTower, wsFluorescent, wsEmerald, wsBlueStar, wsFuchsia, wsBlack, wsBlackWhite, wsGray,
  wsSuperNova, wsSports, wsSmooth
};
