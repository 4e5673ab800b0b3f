/*
 * Makes a small popup window in the shape of an arrow. The direction given to the constructor
 * picks an outline, CreateWnd cuts the window to it, and Paint fills the whole client rectangle,
 * so the shape comes from the region alone.
 */
#include "grid/companions/arrow_window.h"

#include "platform/graphics/device_context.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/ui/components/control_properties.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_styles.h"

const std::array<TPoint, 7>& ArrowOutline(TArrowDirection Direction) {
  // Indexed by TArrowDirection, so the rows must keep the enum's order. The third, arrLeft, has
  // its tip at 8, 5 and so points right.
  static const std::array<std::array<TPoint, 7>, 4> outlines{{
      {{{5, 0}, {10, 5}, {7, 5}, {7, 9}, {3, 9}, {3, 5}, {0, 5}}},
      {{{3, 0}, {7, 0}, {7, 4}, {9, 4}, {5, 8}, {1, 4}, {3, 4}}},
      {{{0, 3}, {0, 7}, {4, 7}, {4, 10}, {8, 5}, {4, 0}, {4, 3}}},
      {{{0, 5}, {4, 10}, {4, 7}, {8, 7}, {8, 3}, {4, 3}, {4, 0}}},
  }};
  return outlines[Direction];
}

TArrowWindow::TArrowWindow(TComponent* AOwner, TArrowDirection Direction) : TPanel(AOwner), FDirection(Direction) {
  SetColor(clLime);
  // Hidden before it gets a parent, so that parenting does not show it.
  SetVisible(false);
  if (auto* parent = dynamic_cast<TWinControl*>(AOwner)) SetParent(parent);
}

const TPropertyTable& TArrowWindow::PublishedProperties() const {
  using P = TPropertyOf<TArrowWindow>;
  // The defaults repeat the colour and visibility set in the constructor; change them together.
  static const TPropertyTable table(
      TPanel::PublishedProperties(),
      {control_properties::Color(clLime), P::Boolean(u"Visible", &TArrowWindow::Visible, &TArrowWindow::SetVisible,
                                                     {.Default = false}),
       // Placed by the grid among its children: its place in the tab order is always written.
       P::Integer(u"TabOrder", &TArrowWindow::TabOrder, &TArrowWindow::SetTabOrder)});
  return table;
}

void TArrowWindow::CreateParams(TCreateParams& Params) {
  TPanel::CreateParams(Params);
  // Assigned, not combined, so the style bits the panel chose are dropped.
  Params.Style = WS_POPUP;
  Params.ExStyle = 0;
}

void TArrowWindow::CreateWnd() {
  TPanel::CreateWnd();
  const std::array<TPoint, 7>& outline = ArrowOutline(FDirection);
  // Windows owns the region once it is set, so it is not deleted here. Doing this in CreateWnd
  // shapes a recreated window again.
  SetWindowRgn(Handle(), CreatePolygonRgn(outline.data(), static_cast<int32_t>(outline.size()), WINDING), TRUE);
}

void TArrowWindow::Paint() {
  TCanvas& canvas = *Canvas();
  canvas.Pen()->SetColor(Color());
  canvas.Brush()->SetColor(Color());
  canvas.Rectangle(ClientRect());
}
