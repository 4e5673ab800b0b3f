/*
 * Draws on a GDI device context with a pen, brush and font that are selected only when a call
 * needs them. The drawing methods raise Changing, let RequirePenAndBrush or RequireFont prepare
 * the context, call GDI and then raise Changed. The first selection of each kind saves the object
 * it displaced. DeselectHandles puts those objects back when a pen, brush or font changes, when
 * another handle is set and when the canvas is destroyed, so the context is not left holding an
 * object of the canvas.
 */
#include "platform/graphics/canvas.h"

#include "platform/graphics/bitmap.h"
#include "platform/graphics/frame_controls.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/text_out.h"

TCanvas::TCanvas()
    : FPen(std::make_unique<TPen>()), FBrush(std::make_unique<TBrush>()), FFont(std::make_unique<TFont>()) {
  FPen->OnChange = [this](TObject*) { ObjectChanged(); };
  FBrush->OnChange = [this](TObject*) { ObjectChanged(); };
  FFont->OnChange = [this](TObject*) { ObjectChanged(); };
}

// The body runs before the members are destroyed, so the pen, brush and font are out of the
// context before they go.
TCanvas::~TCanvas() { SetHandle(nullptr); }

void TCanvas::DeselectHandles() {
  if (!FHandle) return;
  if (FOldPen) SelectObject(FHandle, FOldPen);
  if (FOldBrush) SelectObject(FHandle, FOldBrush);
  if (FOldFont) SelectObject(FHandle, FOldFont);
  // Cleared slots make the next selection save the context's own objects afresh.
  FOldPen = FOldBrush = FOldFont = nullptr;
}

void TCanvas::SetHandle(HDC value) {
  // Setting the same handle again keeps the current selection.
  if (value == FHandle) return;
  // Must come before the assignment, because the saved objects belong to the old context. That
  // context is neither released nor deleted here.
  DeselectHandles();
  FHandle = value;
}

// A changed pen or brush gets a new handle; take the old one out of the DC so
// that it can be freed, the new one is selected at the next drawing call.
void TCanvas::ObjectChanged() { DeselectHandles(); }

// With pen and brush both false this only makes sure there is a handle, which is enough for
// reading from the context.
bool TCanvas::RequirePenAndBrush(bool pen, bool brush, bool applyBackground) {
  if (!Handle()) return false;
  if (pen) {
    HGDIOBJ old = SelectObject(FHandle, FPen->Handle());
    // Only the first displaced object is the context's own. Later calls get back the canvas's pen,
    // which must not overwrite it.
    if (!FOldPen) FOldPen = old;
    SetROP2(FHandle, PenModeToRop2(FPen->Mode()));
  }
  if (brush) {
    HGDIOBJ old = SelectObject(FHandle, FBrush->Handle());
    if (!FOldBrush) FOldBrush = old;
    // A clear brush draws hatches and styled lines over what is there.
    if (applyBackground && FBrush->Style() == bsClear) {
      SetBkMode(FHandle, TRANSPARENT);
    } else if (applyBackground) {
      // GDI paints the gaps of styled lines and hatches, and the box behind text, in the
      // background colour. The mask leaves just the three colour bytes that a COLORREF holds.
      SetBkColor(FHandle, COLORREF(ColorToRGB(FBrush->Color())) & 0xFFFFFF);
      SetBkMode(FHandle, OPAQUE);
    }
  }
  return true;
}

// The brush is needed too, as it sets the background mode and colour behind the text.
bool TCanvas::RequireFont() { return RequirePenAndBrush(false, true) && SelectFont(); }

bool TCanvas::SelectFont() {
  if (!Handle()) return false;
  HGDIOBJ old = SelectObject(FHandle, FFont->Handle());
  if (!FOldFont) FOldFont = old;
  SetTextColor(FHandle, COLORREF(ColorToRGB(FFont->Color())) & 0xFFFFFF);
  return true;
}

// Leaves the background mode and colour as they are, unlike the drawing methods here, which set
// them from the brush.
HDC TCanvas::PenAndBrushHandle() { return RequirePenAndBrush(true, true, false) ? FHandle : nullptr; }

// Prepares font, brush, background and pen together, for code that draws on the handle directly.
HDC TCanvas::RealizedHandle() {
  if (!RequireFont() || !RequirePenAndBrush(true, false)) return nullptr;
  return FHandle;
}

void TCanvas::Changing() {
  if (OnChanging) OnChanging(this);
}

void TCanvas::Changed() {
  if (OnChange) OnChange(this);
}

TPoint TCanvas::PenPos() {
  TPoint p;
  if (RequirePenAndBrush(false, false)) GetCurrentPositionEx(FHandle, &p);
  return p;
}

TColor TCanvas::Pixels(int32_t x, int32_t y) {
  if (!RequirePenAndBrush(false, false)) return clNone;
  COLORREF c = GetPixel(FHandle, x, y);
  // GetPixel reports a point outside the clipping region as CLR_INVALID, which becomes -1; clNone
  // stands for a missing handle.
  return c == CLR_INVALID ? TColor(-1) : TColor(c);
}

void TCanvas::SetPixels(int32_t x, int32_t y, TColor value) {
  Changing();
  if (!RequirePenAndBrush(true, false)) return;
  SetPixel(FHandle, x, y, COLORREF(ColorToRGB(value)) & 0xFFFFFF);
  Changed();
}

TRect TCanvas::ClipRect() {
  TRect r;
  if (RequirePenAndBrush(false, false)) GetClipBox(FHandle, &r);
  return r;
}

TCanvasOrientation TCanvas::CanvasOrientation() const {
  if (!FHandle) return coLeftToRight;
  TSize window, viewport;
  GetWindowExtEx(FHandle, &window);
  GetViewportExtEx(FHandle, &viewport);
  // The x axis is mirrored when just one extent is negative: window 100 with viewport -100 is
  // right-to-left, while two negative extents cancel out.
  return (window.cx < 0) != (viewport.cx < 0) ? coRightToLeft : coLeftToRight;
}

void TCanvas::MoveTo(int32_t x, int32_t y) {
  // Moving the position draws nothing, so no change events are raised.
  if (RequirePenAndBrush(true, false)) MoveToEx(FHandle, x, y, nullptr);
}

// Changed follows even when no handle could be had, so the two events stay paired. Commas in call
// must stand inside parentheses: braces do not stop the preprocessor from splitting the argument
// there.
#define VLM_CANVAS_DRAW(pen, brush, call) \
  Changing();                             \
  if (RequirePenAndBrush(pen, brush)) {   \
    call;                                 \
  }                                       \
  Changed();

// The leading :: selects the GDI function; the bare name would find the method of this class.
void TCanvas::LineTo(int32_t x, int32_t y) { VLM_CANVAS_DRAW(true, true, ::LineTo(FHandle, x, y)) }
void TCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  VLM_CANVAS_DRAW(true, true, ::Rectangle(FHandle, x1, y1, x2, y2))
}
void TCanvas::RoundRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3) {
  VLM_CANVAS_DRAW(true, true, ::RoundRect(FHandle, x1, y1, x2, y2, x3, y3))
}
void TCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  VLM_CANVAS_DRAW(true, true, ::Ellipse(FHandle, x1, y1, x2, y2))
}
void TCanvas::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4) {
  VLM_CANVAS_DRAW(true, true, ::Arc(FHandle, x1, y1, x2, y2, x3, y3, x4, y4))
}
void TCanvas::Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4) {
  VLM_CANVAS_DRAW(true, true, ::Pie(FHandle, x1, y1, x2, y2, x3, y3, x4, y4))
}
void TCanvas::Chord(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4) {
  VLM_CANVAS_DRAW(true, true, ::Chord(FHandle, x1, y1, x2, y2, x3, y3, x4, y4))
}
void TCanvas::Polygon(const std::vector<TPoint>& points) {
  VLM_CANVAS_DRAW(true, true, ::Polygon(FHandle, points.data(), int32_t(points.size())))
}
void TCanvas::Polyline(const std::vector<TPoint>& points) {
  VLM_CANVAS_DRAW(true, true, ::Polyline(FHandle, points.data(), int32_t(points.size())))
}
void TCanvas::PolyBezier(const std::vector<TPoint>& points) {
  VLM_CANVAS_DRAW(true, true, ::PolyBezier(FHandle, points.data(), int32_t(points.size())))
}
void TCanvas::FillRect(const TRect& r) { VLM_CANVAS_DRAW(false, true, ::FillRect(FHandle, &r, FBrush->Handle())) }
void TCanvas::FrameRect(const TRect& r) { VLM_CANVAS_DRAW(false, true, ::FrameRect(FHandle, &r, FBrush->Handle())) }
void TCanvas::DrawFocusRect(const TRect& r) { VLM_CANVAS_DRAW(false, true, ::DrawFocusRect(FHandle, &r)) }
// With fsSurface the fill spreads over the connected area of the given colour; otherwise it
// spreads until it meets that colour as a border.
void TCanvas::FloodFill(int32_t x, int32_t y, TColor color, TFillStyle style) {
  VLM_CANVAS_DRAW(false, true,
                  ::ExtFloodFill(FHandle, x, y, COLORREF(ColorToRGB(color)) & 0xFFFFFF,
                                 style == fsSurface ? FLOODFILLSURFACE : FLOODFILLBORDER))
}
void TCanvas::CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect) {
  // The source goes first so that its FHandle is set when StretchBlt reads it; without one nothing
  // is drawn and no event is raised.
  if (!source || !source->RequirePenAndBrush(false, false)) return;
  VLM_CANVAS_DRAW(false, true,
                  ::StretchBlt(FHandle, dest.Left, dest.Top, dest.Width(), dest.Height(), source->FHandle,
                               sourceRect.Left, sourceRect.Top, sourceRect.Width(), sourceRect.Height(), FCopyMode))
}

// The brush fills dest first; every pixel that is not the key colour is then
// copied over it.
void TCanvas::BrushCopy(const TRect& dest, TBitmap* bitmap, const TRect& source, TColor color) {
  if (!bitmap || bitmap->Empty()) return;
  HDC from = bitmap->Canvas()->Handle();
  const COLORREF key = COLORREF(ColorToRGB(color)) & 0xFFFFFF;
  // With a clear brush nothing is filled, so what dest already shows stays visible wherever the
  // bitmap has the key colour.
  VLM_CANVAS_DRAW(false, true, {
    if (FBrush->Style() != bsClear) ::FillRect(FHandle, &dest, FBrush->Handle());
    ::TransparentBlt(FHandle, dest.Left, dest.Top, dest.Width(), dest.Height(), from, source.Left, source.Top,
                     source.Width(), source.Height(), key);
  })
}

void TCanvas::Draw(int32_t x, int32_t y, TGraphic* graphic) {
  if (!graphic || graphic->Empty()) return;
  StretchDraw(Bounds(x, y, graphic->Width(), graphic->Height()), graphic);
}

void TCanvas::StretchDraw(const TRect& r, TGraphic* graphic) {
  if (!graphic || graphic->Empty()) return;
  Changing();
  // The graphic draws itself on this canvas, so only the handle is required here and no pen or
  // brush is selected for it.
  if (RequirePenAndBrush(false, false)) graphic->Draw(*this, r);
  Changed();
}

void TCanvas::TextOut(int32_t x, int32_t y, const String& text) {
  Changing();
  if (RequireFont()) {
    ::ExtTextOut(FHandle, x, y, FTextFlags, nullptr, text.data(), uint32_t(text.size()), nullptr);
    // The current position ends up behind the text: a text 30 wide drawn at x = 10 leaves it at
    // (40, y).
    MoveToEx(FHandle, x + TextWidth(text), y, nullptr);
  }
  Changed();
}

void TCanvas::TextRect(const TRect& r, int32_t x, int32_t y, const String& text) {
  Changing();
  if (RequireFont()) {
    // Text is cut off at r, and r is filled with the background colour unless the brush is clear.
    uint32_t options = ETO_CLIPPED | FTextFlags | (FBrush->Style() != bsClear ? uint32_t(ETO_OPAQUE) : 0u);
    ::ExtTextOut(FHandle, x, y, options, &r, text.data(), uint32_t(text.size()), nullptr);
  }
  Changed();
}

TSize TCanvas::TextExtent(const String& text) {
  TSize size;
  // Measuring needs the font only: the background mode and colour that a
  // caller set for text it draws on the handle itself stay as they are.
  if (SelectFont()) GetTextExtentPoint32(FHandle, text, &size);
  return size;
}
#undef VLM_CANVAS_DRAW
