/*
 * Turns typing, Enter and button clicks in a find bar into five events, fired with the panel as
 * sender; the searching is left to their handlers. The constructor makes and wires the children,
 * but they get their parent, place, texts and glyphs only when CreateWnd calls LayOutChildren, so
 * captions and hints must be set before then to show. From there on FLaidOutWidth holds the width
 * the children stand for, and Resize uses it to shift a right-to-left bar.
 */
#include "grid/companions/search_panel.h"

#include <initializer_list>

#include "controls/dropdown/appearance/gradient_drawing.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_owner.h"
#include "platform/ui/components/control_messages.h"
#include "platform/ui/controls/edits/edit_messages.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/window_messages.h"
#include "platform/ui/components/control_properties.h"

namespace {

constexpr int32_t kGradientBands = 32;

void LoadGlyph(TBitmap* Glyph, const char16_t* Resource) { Glyph->LoadFromResourceName(Resource); }

}  // namespace

void SetSearchButtonHint(TControl* Button, const String& Hint) {
  Button->SetHint(Hint);
  Button->SetShowHint(!Hint.empty());
}

// ---- text field -------------------------------------------------------------

void TRetEdit::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_KEYDOWN && TWMKey(Message).CharCode() == VK_RETURN) {
    // GetKeyState is negative while the key is held, so Ctrl+Enter picks OnCtrlReturn and plain
    // Enter OnReturn.
    const TNotifyEvent& event = GetKeyState(VK_CONTROL) < 0 ? OnCtrlReturn : OnReturn;
    if (event) event(this);
    return;
  }
  // Swallowing WM_KEYDOWN does not stop the character message that Enter also yields: 13 for
  // Enter, 10 for Ctrl+Enter. Both have to be caught here too, or the multiline edit would insert
  // a line break into the search text.
  if (Message.Msg == WM_CHAR && (TWMKey(Message).CharCode() == 10 || TWMKey(Message).CharCode() == 13)) {
    // The handler hears of the key; what it makes of it is not used.
    char16_t key = static_cast<char16_t>(TWMKey(Message).CharCode());
    if (OnKeyPress) OnKeyPress(this, key);
    Message.Result = 0;
    return;
  }
  TEdit::Dispatch(Message);
}

void TRetEdit::CreateParams(TCreateParams& Params) {
  TEdit::CreateParams(Params);
  Params.Style |= ES_MULTILINE;
}

// ---- panel ------------------------------------------------------------------

TSearchPanel::TSearchPanel(TComponent* AOwner)
    : TCustomPanel(AOwner),
      FGrid(GridOfOwner(AOwner)),
      FEditControl(new TRetEdit(this)),
      FExitButton(new TDazGridButton(this)),
      FForwardButton(new TDazGridButton(this)),
      FBackwardButton(new TDazGridButton(this)),
      FHiliteButton(new TDazGridButton(this)),
      FMatchCase(new TDazCheckBox(this)) {
  FEditControl->OnChange = [this](TObject* Sender) { EditChanged(Sender); };
  // The lambdas read the panel's event when they run, not now, so the handlers may be assigned
  // after construction.
  FEditControl->OnReturn = [this](TObject*) { Fire(OnForwardClick); };
  FEditControl->OnCtrlReturn = [this](TObject*) { Fire(OnBackwardClick); };
  FEditControl->OnKeyDown = [](TObject*, WORD&, TShiftState) {};
  FForwardButton->OnClick = [this](TObject*) { Fire(OnForwardClick); };
  FBackwardButton->OnClick = [this](TObject*) { Fire(OnBackwardClick); };
  FExitButton->OnClick = [this](TObject*) { Fire(OnExitClick); };
  FHiliteButton->OnClick = [this](TObject*) { Fire(OnHighlightClick); };
  FHiliteButton->SetStyle(tasCheck);
  // The field starts empty, so there is nothing to find yet; EditChanged enables the three once
  // there is text.
  for (TDazGridButton* button : {FForwardButton, FBackwardButton, FHiliteButton}) button->SetEnabled(false);
}

void TSearchPanel::Fire(const TNotifyEvent& Event) {
  if (Event) Event(this);
}

void TSearchPanel::EditChanged(TObject* /*Sender*/) {
  const bool hasText = !FEditControl->Text().empty();
  for (TDazGridButton* button : {FForwardButton, FBackwardButton, FHiliteButton}) button->SetEnabled(hasText);
  // Fired after the buttons are updated, so a handler sees their new state and may still change
  // it.
  Fire(OnEditChange);
}

void TSearchPanel::SetColorTo(TColor value) {
  FColorTo = value;
  Invalidate();
}

void TSearchPanel::SetEditColor(TColor value) {
  FEditControl->SetColor(value);
  FEditControl->SetWidth(FEditControl->Width() + 1);
  FEditControl->SetWidth(FEditControl->Width() - 1);
}

void TSearchPanel::CreateWnd() {
  TCustomPanel::CreateWnd();
  LayOutChildren();
  // Fired last, when the children already have their places and glyphs, so a handler can adjust
  // them.
  if (FGrid->OnCreatedSearchFooter) FGrid->OnCreatedSearchFooter(FGrid);
}

void TSearchPanel::LayOutChildren() {
  const bool mirrored = UseRightToLeftAlignment();
  auto place = [&](TControl* child, int32_t left, int32_t top, int32_t width, int32_t height) {
    child->SetParent(this);
    // Mirroring keeps a child's distance from the edge: in a panel 400 wide the field (left 25,
    // width 110) goes to 400 - 110 - 25 = 265 and ends 25 short of the right edge.
    if (mirrored) left = Width() - width - left;
    child->SetBounds(left, top, width, height);
  };
  // Its own height, once it fits the panel's font.
  FEditControl->SetParent(this);
  place(FEditControl, 25, 6, 110, FEditControl->Height());

  struct TButtonPlace {
    TDazGridButton* Button;
    int32_t Left, Top, Width, Height;
    const String& Caption;
    const String& Hint;
    const char16_t *Normal, *Hot, *Down, *Disabled;
  };
  // The table's rows refer to their strings instead of copying them, so the empty caption needs a
  // named string that lives as long as the table.
  const String none;
  const TButtonPlace buttons[] = {
      {FForwardButton, 140, 5, 90, 23, FindNextCaption, HintFindNext, u"DSGARDOWN", nullptr, nullptr, u"DSGARDOWND"},
      {FBackwardButton, 235, 5, 90, 23, FindPrevCaption, HintFindPrev, u"DSGARUP", nullptr, nullptr, u"DSGARUPD"},
      {FExitButton, 5, 7, 14, 14, none, HintClose, u"DSGCLOSE", u"DSGCLOSEH", u"DSGCLOSED", nullptr},
      {FHiliteButton, 330, 5, 90, 23, HighLightCaption, HintHighlight, u"DSGHI", nullptr, nullptr, u"DSGHID"},
  };
  for (const TButtonPlace& b : buttons) {
    place(b.Button, b.Left, b.Top, b.Width, b.Height);
    b.Button->SetCaption(b.Caption);
    SetSearchButtonHint(b.Button, b.Hint);
    b.Button->SetParentFont(true);
    // The disabled glyph first, so that the normal one does not derive it.
    if (b.Disabled) LoadGlyph(b.Button->GlyphDisabled(), b.Disabled);
    if (b.Hot) LoadGlyph(b.Button->GlyphHot(), b.Hot);
    if (b.Down) LoadGlyph(b.Button->GlyphDown(), b.Down);
    TBitmap glyph;
    LoadGlyph(&glyph, b.Normal);
    b.Button->SetGlyph(&glyph);
  }
  // Has to follow the loop, where SetParentFont(true) takes over the panel's font, styles
  // included.
  FHiliteButton->Font()->SetStyle({});
  // The box stands 5 pixels after the highlight button (330 + 90 + 5 = 425), or takes its place
  // when that button is hidden.
  place(FMatchCase, FHiliteButton->Visible() ? 425 : 330, 8, FMatchCase->Width(), FMatchCase->Height());
  FMatchCase->SetCaption(MatchCaseCaption);
  FLaidOutWidth = Width();
}

// The children are mirrored once, for the width the panel has when its
// window is made; the panel follows the grid's width, so without this a
// right-to-left find bar would drift away from its right edge as the grid is
// sized.
void TSearchPanel::Resize() {
  TCustomPanel::Resize();
  const int32_t width = Width();
  // At -1 nothing is placed yet and there is nothing to shift. Otherwise each child moves by the
  // change in width: from 400 to 450 the mirrored field goes from 265 to 315, again 25 from the
  // right edge.
  if (FLaidOutWidth >= 0 && width != FLaidOutWidth && UseRightToLeftAlignment())
    for (TControl* child : std::initializer_list<TControl*>{FEditControl, FExitButton, FForwardButton, FBackwardButton,
                                                            FHiliteButton, FMatchCase})
      child->SetLeft(child->Left() + width - FLaidOutWidth);
  // Updated for left-to-right panels as well, so the next difference is always taken from the
  // latest width.
  if (FLaidOutWidth >= 0) FLaidOutWidth = width;
}

void TSearchPanel::Paint() {
  TCanvas* canvas = Canvas();
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(Color());
  canvas->Pen()->SetColor(Color());
  const TRect client = ClientRect();
  if (FColorTo == clNone)
    canvas->FillRect(client);
  else
    DrawBandedGradient(canvas, Color(), FColorTo, kGradientBands, client, false);
  // Drawn after the background, which would otherwise cover it. LineTo leaves out its end point,
  // so the last pixel drawn is Width() - 1.
  canvas->Pen()->SetColor(FGrid->GridLineColor());
  canvas->MoveTo(0, 0);
  canvas->LineTo(Width(), 0);
}

// A custom panel publishes nothing beyond its bounds.
const TPropertyTable& TSearchPanel::PublishedProperties() const { return ControlProperties(*this); }
