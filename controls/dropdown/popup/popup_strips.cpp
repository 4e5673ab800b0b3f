/*
 * Builds, places and paints the two strips of a drop-down popup. AttachDropDown has to come first:
 * it stores the drop-down and copies its look, after which InitButtons creates the buttons from
 * the drop-down's own collection. The base class holds the shared flow and asks the header or
 * footer for the button area, the border lines and the click event. A click travels from the
 * button's Tag to ButtonClicked and on to the drop-down's handler. The footer also turns a press
 * on its grip into a system resize of the form.
 */
#include "controls/dropdown/popup/popup_strips.h"

#include <algorithm>

#include "controls/dropdown/appearance/color_mixing.h"
#include "controls/dropdown/appearance/gradient_drawing.h"
#include "controls/dropdown/edit/daz_custom_drop_down.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/windowing/input.h"
#include "rendering/html/draw_markup_text.h"

TDazPopupStrip::TDazPopupStrip(TComponent* AOwner) : TCustomControl(AOwner) {
  // This assigns the whole style set; TDazFooter later reads it back and adds to it, so these
  // flags survive there.
  SetControlStyle(TControlStyle{csAcceptsControls, csClickEvents, csDoubleClicks});
  SetBorderWidth(0);
  SetDoubleBuffered(true);
}

TDazPopupStrip::~TDazPopupStrip() = default;

void TDazPopupStrip::BindAppearance(TStripAppearance* appearance) {
  // The pointer is borrowed from the derived class, which owns the object. It cannot be bound in
  // the base constructor, as the derived member does not exist yet, and Paint and PositionButtons
  // use it without a null check.
  FStripAppearance = appearance;
  appearance->OnChange = [this](TObject*) { AppearanceChanged(); };
}

void TDazPopupStrip::AppearanceChanged() {
  // A strip read from a form description brings its own Visible and Height.
  if (ComponentState().Contains(csLoading)) return;
  SetVisible(FStripAppearance->Visible());
  SetHeight(FStripAppearance->Height());
}

void TDazPopupStrip::SetImages(TCustomImageList* value) {
  if (value == FImages) return;
  // The free notification moves along with the pointer, as Notification relies on it to clear
  // FImages when the list is destroyed.
  if (FImages) RemoveFreeNotification(FImages);
  FImages = value;
  if (FImages) FreeNotification(FImages);
  Invalidate();
}

void TDazPopupStrip::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FImages) FImages = nullptr;
}

void TDazPopupStrip::AttachDropDown(TDazCustomDropDown* ADropDown) {
  FDazDropDown = ADropDown;
  if (!ADropDown) {
    // Detaching leaves the buttons and the copied look in place; a click then does nothing,
    // because the click handler tests FDazDropDown.
    SetImages(nullptr);
    return;
  }
  SetImages(ADropDown->Images());
  // Needs FDazDropDown to be set already, since the derived versions read the look through it
  // unchecked.
  TakeAppearance();
  // A height written since the last opening counts too, not only one that
  // came with a change of the visibility.
  AppearanceChanged();
}

void TDazPopupStrip::InitButtons() {
  if (FDazDropDown) BuildButtons();
}

void TDazPopupStrip::BuildButtons() {
  TStripButtons* items = StripButtons();
  if (!FDazDropDown || !items) return;
  RemoveButtons();
  // A header 26 high has a button area from 2 to 23, so no button there gets higher than 21.
  const int32_t areaHeight = ButtonArea().Height();
  for (int32_t i = 0; i < items->Count(); ++i) {
    auto* item = static_cast<TStripButton*>(items->Items(i));
    auto* button = new TDazButton(this);
    button->SetParent(this);
    SetUpButton(button, item);
    button->SetAppearance(FDazDropDown->ButtonAppearance());
    button->SetCaption(item->Caption());
    button->SetImages(FImages);
    button->SetImageIndex(item->ImageIndex());
    button->SetEnabled(item->Enabled());
    // Measures the button, so appearance, caption and images have to be in place before it.
    button->SizeToContent();
    // Zero or a negative size in the item means "use the measured one": width 0 with a measured 46
    // gives 46, while a height of 40 in an area of 21 is cut to 21.
    const int32_t width = item->Width() > 0 ? item->Width() : button->Width();
    const int32_t height = std::min(item->Height() > 0 ? item->Height() : button->Height(), areaHeight);
    button->SetBounds(button->Left(), button->Top(), width, height);
    // The tag is the item's index and the sole link from a button back to its item; ButtonClicked
    // passes it on to the drop-down's event.
    button->SetTag(i);
    button->OnClick = [this](TObject* sender) {
      if (auto* clicked = dynamic_cast<TDazButton*>(sender); clicked && FDazDropDown)
        ButtonClicked(static_cast<int32_t>(clicked->Tag()));
    };
    FButtonList.Add(button);
  }
  PositionButtons();
}

void TDazPopupStrip::RemoveButtons() {
  // Buttons retired by an earlier removal are freed here once their message has ended; those still
  // inside it wait for another call.
  std::erase_if(FRetiredButtons, [](TDazButton* button) {
    if (button->HandlingMessage()) return false;
    delete button;
    return true;
  });
  for (int32_t i = FButtonList.Count() - 1; i >= 0; --i) {
    auto* button = static_cast<TDazButton*>(FButtonList.ItemsEx(i));
    // A click handler may rebuild the strip: its button goes on with the
    // click once the handler returns, so it is only hidden now.
    if (button->HandlingMessage()) {
      button->SetVisible(false);
      FRetiredButtons.push_back(button);
    } else {
      delete button;
    }
  }
  FButtonList.Clear();
}

void TDazPopupStrip::PositionButtons() {
  if (FButtonList.Count() == 0) return;
  const TRect area = ButtonArea();
  // Buttons are packed without gaps in collection order, starting at the chosen edge. With the
  // area's right edge at 198 and widths 40 and 30, right alignment gives lefts 158 and 128, so the
  // first item stands outermost.
  const bool fromRight = FStripAppearance->ButtonAlignment() == dropdown::baRight;
  int32_t x = fromRight ? area.Right : area.Left;
  for (int32_t i = 0; i < FButtonList.Count(); ++i) {
    auto* button = static_cast<TDazButton*>(FButtonList.ItemsEx(i));
    // Centres between 0 and the area's bottom, but not above its top: with top 2 and bottom 23, a
    // height of 15 lands at 4, while 21 would land at 1 and is lowered to 2.
    const int32_t top = std::max(area.Top, (area.Bottom - button->Height()) / 2);
    const int32_t left = fromRight ? x - button->Width() : x;
    button->SetBounds(left, top, button->Width(), button->Height());
    x = fromRight ? left : left + button->Width();
  }
}

// Updates the existing button objects in place, unlike BuildButtons. It neither adds nor removes
// buttons, so a changed item count needs a rebuild.
void TDazPopupStrip::RefreshButtons() {
  TStripButtons* items = StripButtons();
  if (!FDazDropDown || !items) return;
  for (int32_t i = 0; i < FButtonList.Count(); ++i) {
    auto* button = static_cast<TDazButton*>(FButtonList.ItemsEx(i));
    button->SetAppearance(FDazDropDown->ButtonAppearance());
    button->SetImages(FImages);
    // The collection may have shrunk since the buttons were built; a button past its end keeps its
    // old caption, image index and enabled state.
    if (i < items->Count()) {
      auto* item = static_cast<TStripButton*>(items->Items(i));
      button->SetCaption(item->Caption());
      button->SetImageIndex(item->ImageIndex());
      button->SetEnabled(item->Enabled());
    }
    button->SetAutoSize(true);
  }
  // Sizes may have changed above, and the position of a button depends on the widths of those
  // before it.
  PositionButtons();
}

void TDazPopupStrip::Paint() {
  TCanvas* canvas = Canvas();
  const TRect r = ClientRect();
  // A handler replaces the whole painting: border, image, caption and the footer's grip are
  // skipped too.
  if (OnDrawBackGround) {
    OnDrawBackGround(this, canvas, r);
    return;
  }
  const TStripAppearance& look = *FStripAppearance;
  if (look.ColorTo() == clNone) {
    if (look.Color() != clNone) {
      canvas->Brush()->SetStyle(bsSolid);
      canvas->Brush()->SetColor(look.Color());
      canvas->FillRect(r);
    }
  } else {
    DrawBandedGradient(canvas, look.Color(), look.ColorTo(), 80, r, look.GradientDirection() == dropdown::gdHorizontal);
  }
  const int32_t borderWidth = look.BorderWidth();
  if (look.BorderColor() != clNone && borderWidth > 0) {
    canvas->Pen()->SetStyle(psSolid);
    canvas->Pen()->SetWidth(borderWidth);
    canvas->Pen()->SetColor(look.BorderColor());
    // A popup with a border of its own gets only the line towards the control.
    const bool allSides =
        !FDazDropDown || FDazDropDown->DropDownBorderWidth() <= 0 || FDazDropDown->DropDownBorderColor() == clNone;
    PaintBorderLines(r, allSides);
    canvas->Pen()->SetWidth(1);
    canvas->Pen()->SetColor(BlendColor(look.BorderColor(), clWhite, 20));
    // A clear brush keeps this lighter inner frame from filling over the background painted above.
    canvas->Brush()->SetStyle(bsClear);
    canvas->Rectangle(InnerFrame(r, borderWidth));
  }
  TRect content = r;
  InflateRect(content, -borderWidth, -borderWidth);
  if (look.ImageIndex() >= 0 && FImages) {
    FImages->Draw(canvas, content.Left + 4, content.Top + (content.Height() - FImages->Height()) / 2, look.ImageIndex(),
                  true);
    // The image stands 4 pixels in with 4 more after it: a list 16 wide moves the caption 24 to
    // the right.
    content.Left += FImages->Width() + 8;
  }
  PaintCaption(content);
  PaintExtras();
}

void TDazPopupStrip::PaintCaption(TRect content) {
  String text = FStripAppearance->Caption();
  // The handler works on a local copy, so the caption stored in the appearance stays as it was.
  // Emptying the text suppresses the caption.
  if (OnGetText) OnGetText(this, text);
  if (text.empty()) return;
  if (FButtonList.Count() > 0)
    content.Right = static_cast<TDazButton*>(FButtonList.ItemsEx(FButtonList.Count() - 1))->Left() - 2;
  TCanvas* canvas = Canvas();
  canvas->SetFont(FStripAppearance->Font());
  TMarkupCall call;
  call.Canvas = canvas;
  call.Rect = content;
  call.Images = FImages;
  call.FocusLink = -1;
  call.ShadowOffset = 1;
  call.WordWrap = true;
  call.URLColor = clBlue;
  call.HoverBackColor = clNone;
  call.HoverFontColor = clNone;
  call.ShadowColor = clGray;
  // The text is laid out twice, first only to learn its wrapped height and then to draw it at the
  // adjusted top.
  call.MeasureOnly = true;
  TMarkupResults measured;
  DrawMarkupText(call, text, measured);
  if (measured.MeasuredHeight < content.Height()) {
    // A text 14 high in a content of 26 moves down by 6; one that is too high starts at the top.
    call.Rect.Top += (content.Height() - measured.MeasuredHeight) / 2;
  }
  call.MeasureOnly = false;
  TMarkupResults drawn;
  DrawMarkupText(call, text, drawn);
}

void TDazPopupStrip::Dispatch(TMessage& Message) {
  TCustomControl::Dispatch(Message);
  // Runs after the base has handled the new size, as right-aligned buttons hang on the right edge
  // and the vertical centring on the height.
  if (Message.Msg == WM_SIZE) PositionButtons();
}

// The header.

TDazHeader::TDazHeader(TComponent* AOwner)
    : TDazPopupStrip(AOwner), FAppearance(std::make_unique<THeaderAppearance>(AOwner)) {
  BindAppearance(FAppearance.get());
}

// The list is emptied while the derived part still exists. After that PositionButtons returns at
// the empty list, before reaching ButtonArea, which is pure virtual in the base.
TDazHeader::~TDazHeader() { RemoveButtons(); }

THeaderButtons* TDazHeader::Buttons() const {
  // This is the drop-down's live collection, not the one in the private copy FAppearance, so
  // building and refreshing see its current items.
  return FDazDropDown ? FDazDropDown->DropDownHeader()->Buttons() : nullptr;
}

TRect TDazHeader::ButtonArea() {
  const TRect r = ClientRect();
  return {r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 3};
}

void TDazHeader::TakeAppearance() { FAppearance->Assign(FDazDropDown->DropDownHeader()); }

void TDazHeader::PaintBorderLines(const TRect& r, bool allSides) {
  TCanvas* canvas = Canvas();
  canvas->MoveTo(r.Left, r.Bottom - 1);
  canvas->LineTo(r.Right, r.Bottom - 1);
  if (!allSides) return;
  canvas->MoveTo(r.Left, r.Bottom - 1);
  canvas->LineTo(r.Left, r.Top);
  canvas->LineTo(r.Right, r.Top);
  canvas->LineTo(r.Right, r.Bottom - 1);
}

TRect TDazHeader::InnerFrame(TRect r, int32_t borderWidth) {
  r.Bottom -= borderWidth;
  return r;
}

void TDazHeader::ButtonClicked(int32_t ButtonIndex) {
  // FDazDropDown is not tested here because the click lambda in BuildButtons has done so. The
  // event's sender is the drop-down, not the strip or the button.
  if (FDazDropDown->OnDropDownHeaderButtonClick) FDazDropDown->OnDropDownHeaderButtonClick(FDazDropDown, ButtonIndex);
}

// The footer.

TDazFooter::TDazFooter(TComponent* AOwner)
    : TDazPopupStrip(AOwner), FAppearance(std::make_unique<TFooterAppearance>(AOwner)) {
  BindAppearance(FAppearance.get());
  TControlStyle style = ControlStyle();
  style.Include(csCaptureMouse);
  SetControlStyle(style);
}

TDazFooter::~TDazFooter() { RemoveButtons(); }

TFooterButtons* TDazFooter::Buttons() const {
  return FDazDropDown ? FDazDropDown->DropDownFooter()->Buttons() : nullptr;
}

bool TDazFooter::GripShown() const {
  return FAppearance->SizeGrip() && FDazDropDown && FDazDropDown->DropDownSizeable();
}

TRect TDazFooter::ButtonArea() {
  const TRect r = ClientRect();
  // Leaves 12 pixels at the right for the grip, the same width InGripZone tests, so buttons do not
  // cover it.
  return {r.Left + 2, r.Top + 2, r.Right - 2 - (GripShown() ? 12 : 0), r.Bottom - 2};
}

void TDazFooter::TakeAppearance() { FAppearance->Assign(FDazDropDown->DropDownFooter()); }

void TDazFooter::PaintBorderLines(const TRect& r, bool allSides) {
  TCanvas* canvas = Canvas();
  canvas->MoveTo(r.Left, r.Top);
  canvas->LineTo(r.Right, r.Top);
  if (!allSides) return;
  canvas->MoveTo(r.Left, r.Top);
  canvas->LineTo(r.Left, r.Bottom);
  canvas->LineTo(r.Right, r.Bottom);
  canvas->LineTo(r.Right, r.Top);
}

TRect TDazFooter::InnerFrame(TRect r, int32_t borderWidth) {
  r.Top += borderWidth;
  return r;
}

void TDazFooter::SetUpButton(TDazButton* button, TCollectionItem* item) {
  button->SetDazDropDown(FDazDropDown);
  // The static cast relies on BuildButtons passing items of this footer's own Buttons collection.
  button->SetModalResult(static_cast<TFooterButton*>(item)->ModalResult());
}

void TDazFooter::ButtonClicked(int32_t ButtonIndex) {
  if (FDazDropDown->OnDropDownFooterButtonClick) FDazDropDown->OnDropDownFooterButtonClick(FDazDropDown, ButtonIndex);
}

void TDazFooter::PaintExtras() {
  if (!GripShown()) return;
  // Six dots in a triangle, the light ones first, each dark one up and left of its light one.
  const TRect r = ClientRect();
  // For a strip 200 by 26 with border 1, left is 183: the first light dot lies at 188, 22 and its
  // dark one at 187, 21. The topmost light dot is at 196, 14.
  const int32_t left = r.Right - FAppearance->BorderWidth() - 16, bottom = r.Bottom;
  static constexpr TPoint kDots[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 1}};
  TCanvas* canvas = Canvas();
  canvas->Pen()->SetStyle(psSolid);
  canvas->Pen()->SetWidth(1);
  canvas->Brush()->SetStyle(bsSolid);
  const TColor colors[] = {clWhite, FAppearance->BorderColor()};
  for (int32_t shift = 0; shift < 2; ++shift) {
    // Without a border colour there are no dark dots.
    if (colors[shift] == clNone) continue;
    canvas->Pen()->SetColor(colors[shift]);
    canvas->Brush()->SetColor(colors[shift]);
    for (const TPoint& dot : kDots) {
      const int32_t x = left + 5 - shift + 4 * dot.x, y = bottom - 4 - shift - 4 * dot.y;
      canvas->Rectangle(x, y, x + 2, y + 2);
    }
  }
}

bool TDazFooter::InGripZone(int32_t X, int32_t Y) {
  // In a strip 200 by 26 the zone starts at x 189 and y 12.
  return GripShown() && Parent() && X > Width() - 12 && Y > Height() - 15;
}

void TDazFooter::RestoreCursor() {
  if (Screen()->Cursor() != FOldCursor) Screen()->SetCursor(FOldCursor);
}

void TDazFooter::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TDazPopupStrip::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft || !InGripZone(X, Y)) return;
  TCustomForm* form = GetParentForm(this);
  if (!form) return;
  // The capture has to go first, or mouse messages would keep coming to the strip instead of the
  // form's resize.
  ReleaseCapture();
  // Pretends a press on the form's bottom-right corner, in screen coordinates as the message
  // requires. Windows then runs its sizing loop, and the call returns when that ends.
  SendMessage(form->Handle(), WM_NCLBUTTONDOWN, HTBOTTOMRIGHT, PointToLParam(ClientToScreen({X, Y})));
}

void TDazFooter::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  TDazPopupStrip::MouseMove(Shift, X, Y);
  if (!GripShown() || !Parent()) return;
  if (InGripZone(X, Y))
    Screen()->SetCursor(crSizeNWSE);
  else
    RestoreCursor();
}

void TDazFooter::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TDazPopupStrip::MouseUp(Button, Shift, X, Y);
  if (GripShown() && Parent()) RestoreCursor();
}

void TDazFooter::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CM_MOUSEENTER:
      TDazPopupStrip::Dispatch(Message);
      // The size cursor is not remembered, otherwise RestoreCursor would bring it back and it
      // would stick after the mouse leaves.
      if (GripShown() && Parent() && Screen()->Cursor() != crSizeNWSE) FOldCursor = Screen()->Cursor();
      return;
    case CM_MOUSELEAVE:
      TDazPopupStrip::Dispatch(Message);
      if (GripShown() && Parent()) RestoreCursor();
      return;
    default: TDazPopupStrip::Dispatch(Message);
  }
}
