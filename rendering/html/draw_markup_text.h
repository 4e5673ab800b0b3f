#pragma once
// DrawMarkupText: draws a text in the mini-HTML mark-up into a rectangle of a
// canvas, measures it, and tests a point against it, in one call. Grid
// cells, hints, headers, footers and drop-downs draw their texts through it.
//
// The mark-up: <B> <I> <U> <S> bold, italic, underline, strike-out; <BR> a
// line break (so is a carriage return; line feeds are dropped); <FONT FACE=
// COLOR= BGCOLOR= SIZE=> and </FONT>; <P ALIGN= INDENT= BGCOLOR=> and </P>;
// <HI> highlighted text; <HR> a rule; <UL> <LI> lists with bullets; <SUB>
// <SUP>; <SH> shadow; <E> an error squiggle; <Z> hidden text; <BLINK>; <IND
// x="n"> the pen at n pixels; <R a="deg"> rotated text; <IMG SRC= ALT= WIDTH=
// HEIGHT= ALIGN=> pictures; <BODY BACKGROUND= BGCOLOR=>; <A HREF= TITLE=>
// links and <CONTROL ...> in-text controls. Entities: &amp; &quot; &lt; &gt;
// &nbsp; &sect; &permil; &reg; &copy; &para; &trade; &euro;. Tags are known
// by their first letters, attribute values are double-quoted, colours are
// "#RRGGBB" or names such as "clRed"; unknown tags are skipped.
#include "rendering/html/markup_render_state.h"

// The call with its arguments gathered: answers true when the point lies on
// a link or an in-text control (never with MeasureOnly).
bool DrawMarkupText(const TMarkupCall& Call, const String& Text, TMarkupResults& Results);

// The call with every argument in its place: painting (the point is the
// mouse, or -1), measuring (MeasureOnly), hit-testing (HitTestOnly) and
// printing (ScaledImages with ScaleFactor). Anchor is left as it is when the
// point lies on nothing; LinkRect is written only when a link is found;
// ControlID is an input with HitTestOnly and cleared otherwise.
bool DrawMarkupText(TCanvas* Canvas, const String& Text, const TRect& Rect, TCustomImageList* Images, int32_t HitX,
                    int32_t HitY, int32_t FocusLink, int32_t HoverLink, int32_t ShadowOffset, bool HitTestOnly,
                    bool MeasureOnly, bool ScaledImages, bool KeepColors, bool BlinkVisible, bool HoverOnly,
                    bool WordWrap, bool MouseDown, double ScaleFactor, TColor URLColor, TColor HoverBackColor,
                    TColor HoverFontColor, TColor ShadowColor, String& Anchor, String& PlainText, String& FocusAnchor,
                    String& AnchorTitle, int32_t& MeasuredWidth, int32_t& MeasuredHeight, int32_t& LinkCount,
                    int32_t& LinkIndex, TRect& LinkRect, TRect& ControlRect, String& ControlID, String& ControlValue,
                    String& ControlType, THTMLPictureCache* PictureCache, TPictureContainer* PictureContainer,
                    HWND ThemeWindow, TBiDiMode BiDiMode);

// The background and text colours of <HI> for every later call; they start
// as the system's highlight colours.
void SetMarkupHighlightColors(TColor Background, TColor Text);
TColor MarkupHighlightBackground();
TColor MarkupHighlightText();
