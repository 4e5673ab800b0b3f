// The find bar panel following the SearchFooter settings: colours, captions,
// hints, font, which buttons show, the buttons' look by the grid's control
// style, and the heights that hide what is not shown. Also the accelerators
// of the find bar's buttons.
#include "grid/companions/search_panel.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/control_look.h"
#include "grid/options/search_footer.h"
#include "platform/ui/components/accelerators.h"

namespace {

// These heights apply to what is shown; SearchFooterChanged gives a hidden bar, button or box a
// height of 0 instead.
constexpr int32_t kBarHeight = 32;
constexpr int32_t kButtonHeight = 23;
constexpr int32_t kCheckBoxHeight = 18;
// The match-case box stands further right when the highlight button is shown, and moves left into
// that button's place when it is not.
constexpr int32_t kCheckBoxLeftBesideHighlight = 425;
constexpr int32_t kCheckBoxLeftAlone = 330;

}  // namespace

// Copies the settings to the panel in a fixed order: old highlights go first, then captions and
// button looks, then visibility, and last the positions and heights that depend on visibility.
// Nothing is copied while the grid is loading or before the panel exists.
void TRevUvarorEvur::SearchFooterChanged(TObject* /*Sender*/) {
  if (ComponentState().Contains(csLoading) || !Priv->FSearchPanel) return;
  TSearchPanel& panel = *Priv->FSearchPanel;
  const TSearchFooter& footer = *Priv->FSearchFooter;
  // The panel still has its previous visibility here, so a visible panel with an invisible footer
  // means the bar is just being closed. This test must stay above the SetVisible call below. With
  // AlwaysHighLight on, the highlights are removed at every settings change.
  if ((panel.HighlightDown() && panel.Visible() && !footer.Visible()) || footer.AlwaysHighLight())
    UnHilightInGrid(false);

  panel.SetColor(footer.Color());
  panel.SetColorTo(footer.ColorTo());
  panel.SetVisible(footer.Visible());
  // Each caption is kept twice, in the panel's own field and on the button, so both have to be set
  // together.
  panel.FindNextCaption = footer.FindNextCaption();
  panel.ForwardButton()->SetCaption(footer.FindNextCaption());
  panel.FindPrevCaption = footer.FindPrevCaption();
  panel.BackwardButton()->SetCaption(footer.FindPrevCaption());
  panel.MatchCaseCaption = footer.MatchCaseCaption();
  panel.MatchCase()->SetCaption(footer.MatchCaseCaption());
  panel.HiliteButton()->SetCaption(footer.HighLightCaption());
  panel.HighLightCaption = footer.HighLightCaption();
  panel.HintClose = footer.HintClose();
  panel.HintFindNext = footer.HintFindNext();
  panel.HintFindPrev = footer.HintFindPrev();
  panel.HintHighlight = footer.HintHighlight();
  panel.Font()->Assign(footer.Font());

  const gridlook::TControlStyle style = Priv->FControlLook->ControlStyle();
  // The tests are independent, not an else chain, and a later one overrides an earlier one. With
  // csClassic and AutoThemeAdapt both on, the button is first made not flat and then flat.
  for (TDazGridButton* button : {panel.BackwardButton(), panel.ForwardButton(), panel.HiliteButton()}) {
    if (style == gridlook::csFlat) button->SetFlat(true);
    if ((style == gridlook::csWinXP || style == gridlook::csTheme) && !footer.AutoThemeAdapt()) {
      button->SetAutoXPStyle(true);
      button->SetFlat(false);
    }
    if (style == gridlook::csClassic) {
      button->SetAutoXPStyle(false);
      button->SetFlat(false);
    }
    if (footer.AutoThemeAdapt()) {
      button->SetAutoThemeAdapt(true);
      button->SetFlat(true);
    }
  }

  // Visibility is settled before the layout below, which reads it back from the controls to choose
  // the box position and the heights.
  panel.HiliteButton()->SetVisible(footer.ShowHighLight());
  panel.ExitButton()->SetVisible(footer.ShowClose());
  panel.MatchCase()->SetVisible(footer.ShowMatchCase());
  panel.MatchCase()->SetTransparent(true);
  panel.BackwardButton()->SetVisible(footer.ShowFindPrev());
  panel.ForwardButton()->SetVisible(footer.ShowFindNext());

  // The hints are read from the panel's fields, so this has to follow their assignment from the
  // footer above.
  SetSearchButtonHint(panel.ExitButton(), panel.HintClose);
  SetSearchButtonHint(panel.ForwardButton(), panel.HintFindNext);
  SetSearchButtonHint(panel.BackwardButton(), panel.HintFindPrev);
  SetSearchButtonHint(panel.HiliteButton(), panel.HintHighlight);

  // A panel laid out right to left keeps the box on its mirrored place.
  const int32_t boxLeft = panel.HiliteButton()->Visible() ? kCheckBoxLeftBesideHighlight : kCheckBoxLeftAlone;
  // Mirroring measures the same distance from the right edge: with a panel 600 wide, a box 100
  // wide and the highlight button shown, the left edge is 600 - 100 - 425 = 75.
  panel.MatchCase()->SetLeft(panel.UseRightToLeftAlignment() ? panel.Width() - panel.MatchCase()->Width() - boxLeft
                                                             : boxLeft);
  for (TDazGridButton* button : {panel.ForwardButton(), panel.BackwardButton(), panel.HiliteButton()})
    button->SetHeight(button->Visible() ? kButtonHeight : 0);
  panel.MatchCase()->SetHeight(panel.MatchCase()->Visible() ? kCheckBoxHeight : 0);
  // The height must be set before KeepSearchBarClear, which works out the free space from it: at
  // 32, the last row has to end at or above the client height minus 30.
  panel.SetHeight(footer.Visible() ? kBarHeight : 0);
  // A grid without a window has nothing to scroll.
  if (footer.Visible() && HandleAllocated()) KeepSearchBarClear();
}

// Returns true when the character was an accelerator of a shown and enabled button and its action
// has run; false leaves the character to the caller.
bool TRevUvarorEvur::SearchBarDialogChar(char16_t CharCode) {
  if (!Priv->FSearchFooter->Visible() || !Priv->FSearchPanel) return false;
  const struct {
    TDazGridButton* Button;
    void (TRevUvarorEvur::*Action)(TObject*);
  } buttons[] = {{Priv->FSearchPanel->ForwardButton(), &TRevUvarorEvur::SearchBarFindNext},
                 {Priv->FSearchPanel->BackwardButton(), &TRevUvarorEvur::SearchBarFindPrev},
                 {Priv->FSearchPanel->HiliteButton(), &TRevUvarorEvur::SearchBarHighlight}};
  // The table order decides when captions share an accelerator: find next wins over find previous,
  // and that over highlight.
  for (const auto& b : buttons)
    if (b.Button->Visible() && b.Button->Enabled() && IsAccel(CharCode, b.Button->Caption())) {
      (this->*b.Action)(this);
      return true;
    }
  return false;
}
