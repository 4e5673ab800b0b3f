/*
 * Keeps the pending repaint area of windows, hands out device contexts onto their surfaces and
 * scrolls their pixels. Each top-level window has one image surface, and its child windows draw
 * into the same surface at an offset and under a clip region. Invalidation collects in a window's
 * Update region through AddUpdate; NextWindowToPaint finds a window with work, WM_PAINT is sent,
 * BeginPaint takes the region as clip, and ReleaseDC reports the surface as changed. Update
 * regions are in client coordinates, while child rectangles are relative to the parent's client
 * area. Message handlers may destroy windows, so records are looked up again after sending.
 */
#include "platform/ui/windowing/painting.h"

#include <map>

#include "platform/backend/backend.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_events.h"

namespace {

std::map<HWND, cairo_surface_t*>& Surfaces() {
  // Never destroyed: windows that exit handlers destroy still reach it.
  static auto* const surfaces = new std::map<HWND, cairo_surface_t*>;
  return *surfaces;
}

// Holds the window device contexts that are still open. Besides mapping back to the window, the
// map shows by being empty that the caret may be drawn again.
std::map<HDC, HWND>& WindowDCs() {
  // Never destroyed: windows that exit handlers destroy still reach it.
  static auto* const dcs = new std::map<HDC, HWND>;
  return *dcs;
}

// A single shared pixel that stands behind device contexts requested without a window.
cairo_surface_t* ScreenSurface() {
  static cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  return screen;
}

TRect ClientBounds(const WindowRecord& w) { return {0, 0, w.ClientRect.Width(), w.ClientRect.Height()}; }

// Client origin of w in its top-level window's surface.
TPoint SurfaceOffset(const WindowRecord& w) {
  TPoint screen = ClientOriginOnScreen(w);
  const WindowRecord* root = RootOf(const_cast<WindowRecord*>(&w));
  // For a top-level window at (100, 50) and a child whose client area starts at (130, 90) on the
  // screen, the offset is (30, 40).
  return {screen.x - root->Rect.Left, screen.y - root->Rect.Top};
}

// The shape of a visible child window in its parent's client coordinates.
SpanRegion ShapeInParent(const WindowRecord& c) {
  // The window region and the fallback rectangle are both in window coordinates, so one shift by
  // the window's position serves for either.
  SpanRegion shape = c.Region ? *c.Region : SpanRegion(Bounds(0, 0, c.Rect.Width(), c.Rect.Height()));
  shape.Offset(c.Rect.Left, c.Rect.Top);
  return shape;
}

SpanRegion WithoutChildren(const WindowRecord& w, SpanRegion area) {
  // Without WS_CLIPCHILDREN a window draws over its children, which is why the invalidating
  // functions then mark the children as well.
  if (!(w.Style & WS_CLIPCHILDREN)) return area;
  for (const WindowRecord* c : w.Children)
    if (c->Style & WS_VISIBLE) area = SpanRegion::Combine(area, ShapeInParent(*c), RegionOp::Diff);
  return area;
}

// The area (at origin on the screen) cut to the client areas of w's
// ancestors and, where a window clips its siblings, without the siblings
// above it (those above w itself and above each of its ancestors).
SpanRegion InsideAncestors(const WindowRecord& w, SpanRegion area, TPoint origin) {
  for (const WindowRecord* a = &w; a->Parent; a = a->Parent) {
    const WindowRecord& parent = *a->Parent;
    TPoint po = ClientOriginOnScreen(parent);
    TRect parentClient = ClientBounds(parent);
    // The area is relative to origin, so the parent must be too. A parent client area at (100,
    // 100) on the screen with origin (120, 130) starts at (-20, -30).
    OffsetRect(parentClient, po.x - origin.x, po.y - origin.y);
    area = area.Intersected(SpanRegion(parentClient));
    // Only the cutting of siblings is skipped; the walk goes on, as every further ancestor still
    // limits the area.
    if (!(a->Style & WS_CLIPSIBLINGS)) continue;
    for (const WindowRecord* sibling : parent.Children) {
      if (sibling == a) break;  // the rest lie below
      if (!(sibling->Style & WS_VISIBLE)) continue;
      SpanRegion shape = ShapeInParent(*sibling);
      shape.Offset(po.x - origin.x, po.y - origin.y);
      area = SpanRegion::Combine(area, shape, RegionOp::Diff);
    }
  }
  return area;
}

// The part of w's client area not cut off by its ancestors or its window
// region, in w's client coordinates.
SpanRegion VisibleClient(const WindowRecord& w) {
  SpanRegion area = InsideAncestors(w, SpanRegion(ClientBounds(w)), ClientOriginOnScreen(w));
  // A window region (window coordinates) clips the window's own drawing.
  if (w.Region) {
    SpanRegion shape = *w.Region;
    // Moves the region from window to client coordinates by the negative of the client area's
    // inset.
    shape.Offset(w.Rect.Left - w.ClientRect.Left, w.Rect.Top - w.ClientRect.Top);
    area = area.Intersected(shape);
  }
  return WithoutChildren(w, area);
}

void AddUpdate(WindowRecord& w, const SpanRegion& region, bool erase, bool children) {
  // A hidden window or one with redrawing off also stops the recursion, so nothing below it is
  // marked.
  if (w.RedrawOff || !(w.Style & WS_VISIBLE)) return;
  SpanRegion clipped = region.Intersected(SpanRegion(ClientBounds(w)));
  if (!clipped.IsEmpty()) {
    w.Update = SpanRegion::Combine(w.Update, clipped, RegionOp::Or);
    if (erase) w.EraseBackground = true;
  }
  if (!children) return;
  for (WindowRecord* c : w.Children) {
    if (!(c->Style & WS_VISIBLE)) continue;
    // The unclipped region is passed down, since a child may need its frame redrawn even where its
    // client area is untouched. It is first shifted into the child's window coordinates.
    SpanRegion inChild = region;
    inChild.Offset(-c->Rect.Left, -c->Rect.Top);
    TRect whole = Bounds(0, 0, c->Rect.Width(), c->Rect.Height());
    if (!inChild.IntersectsRect(whole)) continue;
    TRect client = c->ClientRect;
    OffsetRect(client, -c->Rect.Left, -c->Rect.Top);
    // Whatever hits the child outside its client area belongs to the frame. For a child at (10,
    // 10) with a client inset of 2, a parent region ending at x = 11 reaches only column 0 of the
    // child: the frame becomes pending, but its client area gets no update.
    if (!(SpanRegion::Combine(inChild.Intersected(SpanRegion(whole)), SpanRegion(client), RegionOp::Diff).IsEmpty()))
      c->FramePending = true;
    // The second shift goes from the child's window coordinates to its client coordinates, which
    // the recursive call expects.
    inChild.Offset(-client.Left, -client.Top);
    AddUpdate(*c, inChild, erase, true);
  }
}

void RemoveUpdate(WindowRecord& w, const SpanRegion& region, bool children) {
  w.Update = SpanRegion::Combine(w.Update, region, RegionOp::Diff);
  // The erase request covers the whole update region, so it lapses only when nothing is left to
  // paint. A pending frame is not affected.
  if (w.Update.IsEmpty()) w.EraseBackground = false;
  if (!children) return;
  for (WindowRecord* c : w.Children) {
    SpanRegion inChild = region;
    inChild.Offset(-c->ClientRect.Left, -c->ClientRect.Top);
    RemoveUpdate(*c, inChild, true);
  }
}

SpanRegion RegionOrClient(const WindowRecord& w, const TRect* rect) {
  return SpanRegion(rect ? NormalizedRect(*rect) : ClientBounds(w));
}

// Builds a device context on the top-level window's surface and registers it. The caller must hand
// it to ReleaseDC; while one stays open the map is not empty and CaretPaintEnds is not called.
HDC MakeWindowDC(WindowRecord& w, bool wholeWindow, const SpanRegion* clip) {
  WindowRecord* root = RootOf(&w);
  cairo_surface_t* surface = WindowSurface(root->Handle);
  if (!surface) return nullptr;
  TPoint offset = SurfaceOffset(w);
  TRect area;
  SpanRegion visible;
  if (wholeWindow) {
    // Stepping back by the client area's inset gives the window's corner. With the client at (30,
    // 40) in the surface and an inset of (4, 23), the window starts at (26, 17).
    TPoint windowOrigin{offset.x - (w.ClientRect.Left - w.Rect.Left), offset.y - (w.ClientRect.Top - w.Rect.Top)};
    area = Bounds(windowOrigin.x, windowOrigin.y, w.Rect.Width(), w.Rect.Height());
    // A child window's frame shows only inside its parents' client areas.
    TPoint client = ClientOriginOnScreen(w);
    TPoint onScreen{client.x - (w.ClientRect.Left - w.Rect.Left), client.y - (w.ClientRect.Top - w.Rect.Top)};
    // The area is in window coordinates here, so the origin passed must be the window's corner on
    // the screen and not that of the client area.
    visible = InsideAncestors(w, SpanRegion(Bounds(0, 0, w.Rect.Width(), w.Rect.Height())), onScreen);
  } else {
    area = Bounds(offset.x, offset.y, w.ClientRect.Width(), w.ClientRect.Height());
    visible = VisibleClient(w);
    if (clip) visible = visible.Intersected(*clip);
  }
  HDC dc = CreateSurfaceDC(surface, area);
  if (!dc) return nullptr;
  // A whole-window context of a top-level window has no ancestors to cut it, so its clip is left
  // as created.
  if (!wholeWindow || clip || w.Parent) dc->State.clip = visible;
  WindowDCs()[dc] = w.Handle;
  CaretPaintBegins(root->Handle);
  return dc;
}

void CollectPaintable(WindowRecord* w, HWND& found) {
  if (found || !(w->Style & WS_VISIBLE) || w->RedrawOff) return;
  // A window comes before its children, because its own painting may cover them.
  if (!w->Update.IsEmpty() || w->FramePending) {
    found = w->Handle;
    return;
  }
  // Siblings bottom to top, so the topmost paints last.
  for (auto it = w->Children.rbegin(); it != w->Children.rend() && !found; ++it) CollectPaintable(*it, found);
}

void CopySurface(cairo_surface_t* from, cairo_surface_t* to) {
  cairo_t* cr = cairo_create(to);
  // The source operator replaces pixels including their alpha; the default one would blend with
  // what is already there.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, from, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
}

}  // namespace

BOOL InvalidateRect(HWND window, const TRect* rect, BOOL erase) {
  if (!window) {
    for (WindowRecord* t : TopLevelWindows()) InvalidateRect(t->Handle, nullptr, erase);
    return TRUE;
  }
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return FALSE;
  // Children are marked too unless the window clips them out: without WS_CLIPCHILDREN its repaint
  // overwrites their pixels, and they must follow.
  AddUpdate(*w, RegionOrClient(*w, rect), erase, !(w->Style & WS_CLIPCHILDREN));
  return TRUE;
}

BOOL InvalidateRgn(HWND window, HRGN region, BOOL erase) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return FALSE;
  if (!region) return InvalidateRect(window, nullptr, erase);
  if (!IsGdiObject(region)) return FALSE;
  AddUpdate(*w, region->Region, erase, !(w->Style & WS_CLIPCHILDREN));
  return TRUE;
}

BOOL ValidateRect(HWND window, const TRect* rect) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return FALSE;
  RemoveUpdate(*w, RegionOrClient(*w, rect), false);
  if (!rect) w->EraseBackground = false;
  return TRUE;
}

BOOL ValidateRgn(HWND window, HRGN region) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return FALSE;
  if (!region) return ValidateRect(window, nullptr);
  if (!IsGdiObject(region)) return FALSE;
  RemoveUpdate(*w, region->Region, false);
  return TRUE;
}

BOOL RedrawWindow(HWND window, const TRect* rect, HRGN region, UINT flags) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return FALSE;
  SpanRegion area = region && IsGdiObject(region) ? region->Region : RegionOrClient(*w, rect);
  // RDW_ALLCHILDREN wins over RDW_NOCHILDREN; with neither flag the window's own clipping style
  // decides.
  bool children = (flags & RDW_ALLCHILDREN) || (!(flags & RDW_NOCHILDREN) && !(w->Style & WS_CLIPCHILDREN));
  if (flags & RDW_INVALIDATE) AddUpdate(*w, area, (flags & RDW_ERASE) != 0, children);
  if (flags & RDW_FRAME) w->FramePending = (w->Style & WS_VISIBLE) && !w->RedrawOff;
  // Validation runs after invalidation, so when both flags are given the area ends up validated.
  if (flags & RDW_VALIDATE) RemoveUpdate(*w, area, children);
  if (flags & RDW_NOFRAME) w->FramePending = false;
  if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) {
    UpdateWindow(window);
    if (children)
      for (HWND paint = NextWindowToPaint(window); paint; paint = NextWindowToPaint(window)) {
        SendMessage(paint, WM_PAINT, 0, 0);
        // Clearing the update region and the frame flag here keeps the loop from finding the same
        // window forever when its handler does not call BeginPaint.
        ValidateRect(paint, nullptr);
        if (WindowRecord* p = FindWindowRecord(paint)) p->FramePending = false;
      }
  }
  return TRUE;
}

BOOL GetUpdateRect(HWND window, TRect* rect, BOOL) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return FALSE;
  if (rect) *rect = w->Update.Bounds();
  return w->Update.IsEmpty() ? FALSE : TRUE;
}

int32_t GetUpdateRgn(HWND window, HRGN region, BOOL) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w || !IsGdiObject(region)) return 0;
  region->Region = w->Update;
  // The results are the usual region codes: 1 for empty, 2 for a single rectangle, 3 for several;
  // 0 above reports an error.
  return w->Update.IsEmpty() ? 1 : (w->Update.RectCount() == 1 ? 2 : 3);
}

BOOL UpdateWindow(HWND window) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return FALSE;
  if ((w->Style & WS_VISIBLE) && !w->RedrawOff && (!w->Update.IsEmpty() || w->FramePending)) {
    SendMessage(window, WM_PAINT, 0, 0);
    // A handler that ignores WM_PAINT would leave the window pending, so the rest is validated
    // here. The frame flag goes the same way if the window still exists.
    ValidateRect(window, nullptr);
    if ((w = FindWindowRecord(window))) w->FramePending = false;
  }
  return TRUE;
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w || !paint) return nullptr;
  if (w->FramePending) {
    // Cleared before the message is sent, so a frame redraw requested by the handler is not lost.
    // The frame is drawn before the client area.
    w->FramePending = false;
    SendMessage(window, WM_NCPAINT, 1, 0);
    if (!(w = FindWindowRecord(window))) return nullptr;
  }
  // The pending state is taken and reset before the background is erased. Anything invalidated
  // from then on counts for the next WM_PAINT instead of being wiped by this one.
  SpanRegion update = w->Update;
  bool erase = w->EraseBackground;
  w->Update = SpanRegion();
  w->EraseBackground = false;
  paint->rcPaint = update.Bounds();
  paint->hdc = MakeWindowDC(*w, false, &update);
  paint->fErase = erase ? TRUE : FALSE;
  // A non-zero answer means that the background was erased, so fErase stays TRUE only if the
  // handler left the erasing to the painter.
  if (erase && paint->hdc)
    paint->fErase = SendMessage(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(paint->hdc), 0) ? FALSE : TRUE;
  return paint->hdc;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT* paint) {
  if (!paint || !paint->hdc) return FALSE;
  // Nothing is validated at this point, as BeginPaint has already emptied the update region.
  ReleaseDC(window, paint->hdc);
  return TRUE;
}

HDC GetDC(HWND window) {
  // This context is not entered in WindowDCs, so releasing it has no effect on the caret.
  if (!window) return CreateSurfaceDC(ScreenSurface(), {0, 0, 1, 1});
  WindowRecord* w = FindWindowRecord(window);
  return w ? MakeWindowDC(*w, false, nullptr) : nullptr;
}

HDC GetWindowDC(HWND window) {
  WindowRecord* w = FindWindowRecord(window);
  return w ? MakeWindowDC(*w, true, nullptr) : nullptr;
}

HDC GetDCEx(HWND window, HRGN clip, DWORD) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return nullptr;
  if (clip && IsGdiObject(clip)) return MakeWindowDC(*w, false, &clip->Region);
  return MakeWindowDC(*w, false, nullptr);
}

int32_t ReleaseDC(HWND, HDC dc) {
  if (!IsDC(dc)) return 0;
  // The window must be read before the entry is erased, because the map is the only link from the
  // context to it.
  HWND window = WindowFromDC(dc);
  bool windowDC = WindowDCs().erase(dc) != 0;
  DeleteDC(dc);
  // Several contexts can be open at once, for example when a handler calls GetDC between
  // BeginPaint and EndPaint; only the release of the last one ends the caret's pause.
  if (windowDC && WindowDCs().empty()) CaretPaintEnds();
  if (WindowRecord* w = FindWindowRecord(window)) Backend().SurfaceChanged(RootOf(w)->Handle);
  return 1;
}

HWND WindowFromDC(HDC dc) {
  auto it = WindowDCs().find(dc);
  return it == WindowDCs().end() ? nullptr : it->second;
}

int32_t ScrollWindowEx(HWND window, int32_t dx, int32_t dy, const TRect* scrollRect, const TRect* clipRect,
                       HRGN update, TRect* updateRect, UINT flags) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return 0;
  TRect area = scrollRect ? NormalizedRect(*scrollRect) : ClientBounds(*w);
  // Both rectangles are limited in turn, the area to the client area and the clip to the area, so
  // no pixels outside the client area are changed.
  IntersectRect(area, area, ClientBounds(*w));
  TRect clip = clipRect ? NormalizedRect(*clipRect) : area;
  IntersectRect(clip, clip, area);
  SpanRegion uncovered(clip);
  CaretWindowScrolled(window, dx, dy, area);
  if (cairo_surface_t* surface = WindowSurface(RootOf(w)->Handle); surface && (w->Style & WS_VISIBLE)) {
    // The pixels of the area land shifted by (dx, dy), limited to the clip rectangle.
    TPoint offset = SurfaceOffset(*w);
    CaretPaintBegins(RootOf(w)->Handle);
    // Source and target overlap in the same surface, so the pixels are read from a copy; otherwise
    // already moved pixels could be read again.
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(surface),
                                                       cairo_image_surface_get_height(surface));
    CopySurface(surface, copy);
    TRect target = area;
    OffsetRect(target, dx, dy);
    IntersectRect(target, target, clip);
    cairo_t* cr = cairo_create(surface);
    cairo_rectangle(cr, offset.x + target.Left, offset.y + target.Top, target.Width(), target.Height());
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // The whole copy is laid over the surface shifted by (dx, dy), and the clip lets through only
    // the target rectangle.
    cairo_set_source_surface(cr, copy, dx, dy);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(copy);
    if (WindowDCs().empty()) CaretPaintEnds();
    Backend().SurfaceChanged(RootOf(w)->Handle);
  }
  TRect shifted = area;
  OffsetRect(shifted, dx, dy);
  // What the moved area no longer covers must be painted anew. Scrolling a 100 by 100 area with dy
  // = -10 leaves the strip from y = 90 to 100.
  uncovered = SpanRegion::Combine(uncovered, SpanRegion(shifted), RegionOp::Diff);
  // Pending repaints inside the scrolled area move with the pixels.
  SpanRegion inside = w->Update.Intersected(SpanRegion(area));
  if (!inside.IsEmpty()) {
    w->Update = SpanRegion::Combine(w->Update, inside, RegionOp::Diff);
    inside.Offset(dx, dy);
    // Parts that were scrolled out of the clip rectangle are dropped; they no longer have a place
    // on the surface.
    w->Update = SpanRegion::Combine(w->Update, inside.Intersected(SpanRegion(clip)), RegionOp::Or);
  }
  if (flags & SW_SCROLLCHILDREN) {
    // Handles are collected first and looked up one by one, since moving a child can run handlers
    // that change the list or destroy a window. With a scroll rectangle, only children whose
    // top-left corner lies in the area move.
    std::vector<HWND> children;
    for (WindowRecord* c : w->Children) children.push_back(c->Handle);
    for (HWND c : children)
      if (WindowRecord* child = FindWindowRecord(c); child && (!scrollRect || PtInRect(area, {child->Rect.Left, child->Rect.Top})))
        SetWindowPos(c, nullptr, child->Rect.Left + dx, child->Rect.Top + dy, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
  }
  if (flags & SW_INVALIDATE) AddUpdate(*w, uncovered, (flags & SW_ERASE) != 0, true);
  if (update && IsGdiObject(update)) update->Region = uncovered;
  if (updateRect) *updateRect = uncovered.Bounds();
  return uncovered.IsEmpty() ? 1 : (uncovered.RectCount() == 1 ? 2 : 3);
}

BOOL ScrollWindow(HWND window, int32_t dx, int32_t dy, const TRect* scrollRect, const TRect* clipRect) {
  // Children move along only when the whole client area is scrolled, that is, when no scroll
  // rectangle is given.
  UINT flags = SW_INVALIDATE | SW_ERASE | (scrollRect ? 0u : UINT(SW_SCROLLCHILDREN));
  return ScrollWindowEx(window, dx, dy, scrollRect, clipRect, nullptr, nullptr, flags) != 0;
}

cairo_surface_t* WindowSurface(HWND topLevel) {
  auto it = Surfaces().find(topLevel);
  return it == Surfaces().end() ? nullptr : it->second;
}

HWND NextWindowToPaint(HWND filter) {
  HWND found = nullptr;
  if (filter) {
    if (WindowRecord* w = FindWindowRecord(filter)) CollectPaintable(w, found);
    return found;
  }
  // Goes from the rearmost top-level window to the front one and stops at the first with pending
  // work, so callers repeat the call until it returns null.
  for (auto it = TopLevelWindows().rbegin(); it != TopLevelWindows().rend() && !found; ++it) CollectPaintable(*it, found);
  return found;
}

void SurfaceWindowChanged(WindowRecord& w) {
  // An empty window still gets a surface of one pixel, so width and height are at least 1.
  int32_t width = std::max(w.Rect.Width(), 1), height = std::max(w.Rect.Height(), 1);
  // The reference points into the map and inserts a null entry for a new window; the assignment at
  // the end fills it.
  cairo_surface_t*& surface = Surfaces()[w.Handle];
  if (surface && cairo_image_surface_get_width(surface) == width && cairo_image_surface_get_height(surface) == height)
    return;
  cairo_surface_t* fresh = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (surface) {
    // The old picture is kept at the top-left corner. When the window grows, the new part stays
    // transparent until it is painted.
    CopySurface(surface, fresh);
    cairo_surface_destroy(surface);
  }
  surface = fresh;
}

cairo_surface_t* ClientSurfaceArea(const WindowRecord& w, TPoint& offset, SpanRegion& visible) {
  cairo_surface_t* surface = WindowSurface(RootOf(const_cast<WindowRecord*>(&w))->Handle);
  // On failure offset and visible are left unset. On success the surface still belongs to the map,
  // so the caller must not destroy it.
  if (!surface) return nullptr;
  offset = SurfaceOffset(w);
  visible = VisibleClient(w);
  return surface;
}

void SurfaceWindowDestroyed(HWND window) {
  auto it = Surfaces().find(window);
  if (it == Surfaces().end()) return;
  cairo_surface_destroy(it->second);
  Surfaces().erase(it);
}

void InvalidateUncovered(WindowRecord& w, const TRect& oldRect) {
  if (!w.Parent) return;  // top-level windows have surfaces of their own
  SpanRegion area = w.Region ? *w.Region : SpanRegion(Bounds(0, 0, oldRect.Width(), oldRect.Height()));
  // The shape is placed at the old position, in the parent's client coordinates, where the window
  // used to cover the parent and its siblings.
  area.Offset(oldRect.Left, oldRect.Top);
  WindowRecord& parent = *w.Parent;
  bool wasVisible = (w.Style & WS_VISIBLE) != 0;
  // AddUpdate skips hidden children, so clearing the bit for the duration of the call spares the
  // window itself; it is put back only if it was set before.
  w.Style &= ~WS_VISIBLE;  // the window itself is not part of what is uncovered
  AddUpdate(parent, area, true, true);
  if (wasVisible) w.Style |= WS_VISIBLE;
}

void InvalidateWhole(WindowRecord& w) {
  w.FramePending = !w.RedrawOff;
  AddUpdate(w, SpanRegion(ClientBounds(w)), true, true);
  // AddUpdate marks child frames only where the parent's client area reaches them. This recursion
  // marks each visible child in full, even where it extends beyond its parent.
  for (WindowRecord* c : w.Children)
    if (c->Style & WS_VISIBLE) InvalidateWhole(*c);
}
