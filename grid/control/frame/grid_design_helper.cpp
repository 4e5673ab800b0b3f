// The quick configuration panel in the grid's bottom-right corner at design
// time: switching editing and column numbers, choosing the look, closing.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/painting/graphics/cell_glyphs.h"
#include "grid/options/control_look.h"
#include "platform/graphics/graphics_objects.h"
#include "platform/ui/components/form.h"
#include "platform/ui/windowing/menus.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/window_messages.h"

namespace {

// DesignHelperHitTest writes this width out as 150, so the two have to change together.
constexpr int32_t kPanelWidth = 150;

// HandleDesignHitTest takes the values from diAllowEdit to diClose as one range, so a new item
// belongs between them and diNone outside.
enum TDesignItem : int32_t { diNone = -1, diAllowEdit = 1, diColumnNumbers = 2, diLook = 3, diClose = 4 };

const char16_t kAllowEdit[] = u"Allow edit";
const char16_t kColumnNumbers[] = u"Column numbers";
const char16_t kSetLook[] = u"Set look: ";

// The looks the pop-up menu offers, in its order, by command (look + 1).
constexpr struct {
  const char16_t* Caption;
  TGridLook Look;
} kLookItems[] = {{u"Standard", glStandard}, {u"Soft", glSoft},           {u"Classic", glClassic},
                  {u"ZUV", glZUV},           {u"ListView", glListView},   {u"Office 2007", glOffice2007},
                  {u"Windows XP", glXP},     {u"Windows Vista", glVista}, {u"Windows 7", glWin7}};

// Text is measured for the layout, so painting and hit testing both need this font first. The
// style is reset because painting leaves underlining behind on the same canvas.
void SetPanelFont(TCanvas& canvas) {
  canvas.Font()->SetName(u"Tahoma");
  canvas.Font()->SetSize(8);
  canvas.Font()->SetStyle({});
}

}  // namespace

// Four text rows and 18 pixels of spacing, anchored to the bottom-right of the client area: a text
// height of 13 gives 4 * 13 + 18 = 70 pixels. The call also leaves the panel font set on the
// grid's canvas.
TRect TRevUvarorEvur::DesignHelperRect() {
  SetPanelFont(*Canvas());
  const int32_t h = Canvas()->TextHeight(u"gh");
  const TRect client = ClientRect();
  return {client.Right - kPanelWidth, client.Bottom - 4 * h - 18, client.Right, client.Bottom};
}

void TRevUvarorEvur::PaintDesignHelper() {
  if (!IsDesigning() || !Priv->FShowDesignHelper) return;
  TCanvas& canvas = *Canvas();
  // Comes before the text height is taken, since DesignHelperRect selects the font being measured.
  const TRect panel = DesignHelperRect();
  const int32_t h = canvas.TextHeight(u"gh");
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(clInfoBk);
  canvas.Pen()->SetColor(0x808080);
  canvas.Rectangle(panel);
  canvas.Brush()->SetStyle(bsClear);
  canvas.Font()->SetColor(clNavy);
  canvas.Font()->SetStyle({fsUnderline});
  canvas.TextOut(panel.Left + 4, panel.Top + 4, u"Quick config [v" + Version() + u"]");
  DrawResourceGlyph(&canvas, u"DSGCLOSE", panel.Right - 16, panel.Top + 2);

  // The item under the mouse is the one the designer's last hit test found:
  // a paint has no mouse position of its own to test.
  const auto label = [&](int32_t item, int32_t x, int32_t y, const String& text) {
    canvas.Brush()->SetStyle(bsClear);
    canvas.Font()->SetColor(clNavy);
    canvas.Font()->SetStyle(Priv->FLastDesignChoice == item ? TFontStyles{fsUnderline} : TFontStyles{});
    canvas.TextOut(x, y, text);
  };
  DrawCheckBox(&canvas, {panel.Left + 4, panel.Top + h + 4, panel.Left + 20, panel.Top + h + 20},
               Options().Contains(goEditing), true, false, gridlook::csWinXP, false, 0);
  label(diAllowEdit, panel.Left + 22, panel.Top + h + 6, kAllowEdit);
  DrawCheckBox(&canvas, {panel.Left + 4, panel.Top + 2 * h + 6, panel.Left + 20, panel.Top + 2 * h + 22},
               Priv->FShowColNrs, true, false, gridlook::csWinXP, false, 0);
  label(diColumnNumbers, panel.Left + 22, panel.Top + 2 * h + 8, kColumnNumbers);
  String look;
  LookCaption(Priv->FLook, look);
  label(diLook, panel.Left + 4, panel.Top + 3 * h + 10, kSetLook + look);
}

int32_t TRevUvarorEvur::DesignHelperHitTest(int32_t X, int32_t Y) {
  TCanvas& canvas = *Canvas();
  SetPanelFont(canvas);
  const int32_t h = canvas.TextHeight(u"gh");
  const TRect r = ClientRect();
  // The row pitch and the panel height, which must agree with DesignHelperRect and the offsets
  // used in PaintDesignHelper.
  const int32_t l = h + 2, p = 4 * h + 18;
  // Row n as an open interval. With h = 13, l is 15 and p is 70, so row 1 runs between 19 and 34
  // pixels below the panel's top, and row 2 between 34 and 49; each starts where its label is
  // painted.
  const auto band = [&](int32_t n) { return r.Bottom + n * l - p + 4 < Y && Y < r.Bottom + (n + 1) * l - p + 4; };
  int32_t item = diNone;
  if (X > r.Right - 16 && r.Bottom - p < Y && Y < r.Bottom - p + 16) item = diClose;
  // The strip begins at the panel's left edge, so the check box reacts as well as its caption.
  if (r.Right - 150 < X && X < r.Right - 132 + canvas.TextWidth(kAllowEdit) && band(1)) item = diAllowEdit;
  if (r.Right - 150 < X && X < r.Right - 132 + canvas.TextWidth(kColumnNumbers) && band(2)) item = diColumnNumbers;
  // The caption of the current look is part of the label, so the width that reacts changes with
  // the look.
  String look;
  LookCaption(Priv->FLook, look);
  if (r.Right - 150 < X && X < r.Right - 150 + canvas.TextWidth(kSetLook + look) && band(3)) item = diLook;
  return item;
}

void TRevUvarorEvurSteps::HandleDesignHitTest(TMessage& Message) {
  G.TBaseGrid::Dispatch(Message);
  if (!G.IsDesigning() || !Priv->FShowDesignHelper) return;
  // Each coordinate is a signed 16-bit half of LParam; the cast keeps negative positions, so
  // 0xFFFF becomes -1 and not 65535.
  const TPoint at{static_cast<int16_t>(Message.LParam & 0xFFFF), static_cast<int16_t>((Message.LParam >> 16) & 0xFFFF)};
  const int32_t item = G.DesignHelperHitTest(at.x, at.y);
  // The corner is repainted only when the mouse reaches another item, which moves the underline;
  // movement within one item costs no painting.
  if (item != Priv->FLastDesignChoice && G.HandleAllocated()) {
    const TRect client = G.ClientRect();
    const TRect area{client.Right - kPanelWidth, client.Bottom - 70, client.Right, client.Bottom};
    ::InvalidateRect(G.Handle(), &area, TRUE);
  }
  Priv->FLastDesignChoice = item;
  // Over an item the answer becomes 1; elsewhere the inherited result stands.
  if (item >= diAllowEdit && item <= diClose) Message.Result = 1;
}

void TRevUvarorEvur::DesignHelperClick(int32_t X, int32_t Y) {
  const int32_t item = DesignHelperHitTest(X, Y);
  switch (item) {
    case diAllowEdit: {
      TGridOptions options = Options();
      options.Contains(goEditing) ? options.Exclude(goEditing) : options.Include(goEditing);
      SetOptions(options);
      break;
    }
    case diColumnNumbers:
      // The field is written directly, so the repaint has to be asked for here.
      Priv->FShowColNrs = !Priv->FShowColNrs;
      Invalidate();
      break;
    case diLook: {
      HMENU menu = CreatePopupMenu();
      for (const auto& entry : kLookItems)
        AppendMenu(menu, MF_STRING | (entry.Look == Priv->FLook ? MF_CHECKED : MF_UNCHECKED), entry.Look + 1,
                   entry.Caption);
      const TPoint screen = HandleAllocated() ? ClientToScreen({X, Y}) : TPoint{X, Y};
      const int32_t command =
          TrackPopupMenu(menu, TPM_RETURNCMD, screen.x, screen.y, 0, HandleAllocated() ? Handle() : nullptr, nullptr);
      DestroyMenu(menu);
      // With TPM_RETURNCMD a menu closed without a choice answers 0. Commands are therefore the
      // look's value plus one, which keeps a look of value 0 apart from no choice.
      if (command > 0) SetLook(static_cast<TGridLook>(command - 1));
      break;
    }
    // Closing and a click beside the items return here and skip the form's size change below.
    case diClose: SetShowDesignHelper(false); return;
    default: return;
  }
  // The form designer notices a change by the form's size.
  if (TCustomForm* form = FindOwnerForm(this)) {
    // The second call reads the width anew, so a form 400 wide goes to 399 and back to 400.
    form->SetWidth(form->Width() - 1);
    form->SetWidth(form->Width() + 1);
  }
}
