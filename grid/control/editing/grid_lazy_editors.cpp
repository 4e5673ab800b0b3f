// The editors the grid makes on first read (spin, date, date-and-time, rich
// text and drop-downs) and how an edit of their kinds shows them over a cell
// and writes their value back.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/core/grid_unit.h"
#include "grid/control/editing/grid_editor_kinds.h"
#include "grid/editors/buttons/grid_spin.h"
#include "grid/editors/dropdowns/grid_calculator_drop_down.h"
#include "grid/editors/dropdowns/grid_daz_grid_drop_down.h"
#include "grid/editors/dropdowns/grid_detail_drop_down.h"
#include "grid/editors/dropdowns/grid_drop_downs.h"
#include "grid/editors/dropdowns/grid_grid_drop_down.h"
#include "grid/editors/pickers/grid_color_drop_down.h"
#include "grid/editors/pickers/grid_date_pickers.h"
#include "grid/editors/pickers/grid_image_drop_down.h"
#include "grid/editors/pickers/grid_timepicker_drop_down.h"
#include "grid/editors/richtext/daz_rich_edit.h"
#include "grid/options/control_look.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/string_utils.h"
#include "platform/ui/controls/dates/month_calendar.h"
#include "platform/ui/controls/edits/edit_messages.h"
#include "platform/ui/richedit/rtf_reader.h"
#include "platform/ui/richedit/rtf_writer.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/window.h"
#include "rendering/text/number_kinds.h"

namespace {

// Hands back the control it was given, typed as its own class, so that an accessor can create,
// hide and store an editor in one expression.
template <class T>
T* MadeHidden(T* control, TWinControl* parent) {
  control->SetParent(parent);
  control->SetVisible(false);
  return control;
}

// Enabling and showing come before the focus test, because a disabled or hidden window cannot take
// the focus.
void ShowAndFocus(TWinControl* Editor, TColor Color) {
  Editor->SetEnabled(true);
  Editor->SetVisible(true);
  Editor->SetColor(Color);
  if (Editor->CanFocus()) Editor->SetFocus();
}

// The lines joined by line breaks, none after the last.
String JoinedLines(TStrings* Lines) {
  // An empty list gives an empty text, and blank lines are kept: "a", "", "b" become "a\r\n\r\nb".
  String text;
  for (int32_t i = 0; i < Lines->Count(); ++i) text += (i > 0 ? u"\r\n" : u"") + Lines->Strings(i);
  return text;
}

// The reverse of ShowAndFocus. A caller that needs to know whether the editor had the focus must
// ask before this call.
void DisableAndHide(TWinControl* Editor) {
  Editor->SetEnabled(false);
  Editor->SetVisible(false);
}

// Prepares a drop-down editor the grid has just made.
void PrepareDropDownEditor(TRevUvarorEvur& Grid, TRevUvarorEvurPrivate& P, TDazCustomDropDown* Editor) {
  MadeHidden(Editor, &Grid);
  // A new editor takes the grid's present style and tones here; later changes reach it through
  // StyleDropDownEditors and ToneDropDownEditors, which touch only editors already made.
  Editor->SetComponentStyle(P.FStyle);
  Editor->SetColorTones(P.FColorTones);
}

// The close-up, drop-down and change handlers of the date editors.
void DateEditorClosedUp(TRevUvarorEvur& Grid, TRevUvarorEvurPrivate& P, TObject* Sender) {
  // This event and OnDatePickerDropDown pass the row before the column, while OnEditChange passes
  // the column first.
  if (Grid.OnDatePickerCloseUp) Grid.OnDatePickerCloseUp(Sender, Grid.Row(), Grid.Col());
  // Runs after the handler, which therefore still finds the edit open. When the close-up comes
  // from an edit that is already ending, FEditMode is off and HideInplaceEdit returns at once.
  if (P.FMouseActions->DirectDateClose()) Grid.HideInplaceEdit();
}

void DateEditorDroppedDown(TRevUvarorEvur& Grid, TRevUvarorEvurPrivate& P, TObject* Sender) {
  TGridDatePicker* picker = P.FDateTimePicker;
  // The calendar window exists only while it is dropped down, so its style and size are set at
  // each drop-down; without a handle only the event below is raised.
  if (auto calendar = reinterpret_cast<HWND>(SendMessage(picker->Handle(), DTM_GETMONTHCAL, 0, 0))) {
    // The picker's options are added to the style bits the calendar already has; no bit is cleared
    // here.
    DWORD style = static_cast<DWORD>(GetWindowLong(calendar, GWL_STYLE));
    if (!picker->ShowToday) style |= MCS_NOTODAY;
    if (!picker->ShowTodayCircle) style |= MCS_NOTODAYCIRCLE;
    if (picker->Weeknumbers) style |= MCS_WEEKNUMBERS;
    SetWindowLong(calendar, GWL_STYLE, static_cast<LONG_PTR>(style));
    TRect required;
    // Measured after the style is set, since week numbers need more width. A required width of 225
    // makes a window 227 wide.
    SendMessage(calendar, MCM_GETMINREQRECT, 0, reinterpret_cast<LPARAM>(&required));
    // The calendar is a window of its own, placed on the screen below the
    // editor: it keeps that place, which moving it to (0, 0) would give up
    // for the screen's corner.
    SetWindowPos(calendar, nullptr, 0, 0, required.Right - required.Left + 2, required.Bottom - required.Top + 2,
                 SWP_NOZORDER | SWP_NOMOVE);
  }
  if (Grid.OnDatePickerDropDown) Grid.OnDatePickerDropDown(Sender, Grid.Row(), Grid.Col());
}

// Reports the picker's value as text while the edit goes on; nothing is written to the cell here.
// A time picker reports the time alone, the date kinds the date alone.
void DateEditorChanged(TRevUvarorEvur& Grid, TRevUvarorEvurPrivate& P, TObject* Sender) {
  if (!Grid.OnEditChange) return;
  const TDateTime value = P.FDateTimePicker->DateTime();
  Grid.OnEditChange(Sender, Grid.Col(), Grid.Row(),
                    P.FDateTimePicker->Kind() == dtkTime ? TimeToStr(value) : DateToStr(value));
}

// The image picker over an image-list or data-image cell: its images, items
// and pick from the cell; its pick written back (offered to OnImageSelected).
void StartImagePickerEdit(TRevUvarorEvur& Grid, TRevUvarorEvurPrivate& P, TGridImageDropDown* Picker,
                          int32_t RealColumn, int32_t ARow, const String& Text) {
  // Cells without an image graphic have no index to start from, so the picker opens on the cell's
  // text instead.
  TCellGraphic* graphic = Grid.GetCellGraphic(RealColumn, ARow);
  if (!graphic || (graphic->CellType() != ctImageList && graphic->CellType() != ctDataImage)) {
    Picker->SetText(Text);
    Picker->KeepStartPick();
    return;
  }
  // An image-list cell keeps its index in the graphic, a data-image cell as a number in its text:
  // " 4 " starts at image 4, while text that is no number starts at -1.
  int32_t index = -1;
  if (graphic->CellType() == ctImageList)
    index = graphic->CellIndex();
  else if (!TryStrToInt(Trim(Text), index))
    index = -1;
  Picker->StartEdit(P.FGridImages, index);
}

void StoreImagePick(TRevUvarorEvur& Grid, TGridImageDropDown* Picker, int32_t RealColumn, int32_t ARow) {
  int32_t index = Picker->ItemIndex();
  if (Grid.OnImageSelected) Grid.OnImageSelected(Picker, RealColumn, ARow, index);
  // The graphic is fetched after the event, so a change the handler made to the cell counts. Cells
  // of other kinds get no value here; for them the event alone reports the pick.
  TCellGraphic* graphic = Grid.GetCellGraphic(RealColumn, ARow);
  if (graphic && graphic->CellType() == ctImageList) {
    // The index lives in the graphic and not in the cell's text, so the cell has to be repainted
    // explicitly.
    graphic->SetCellIndex(index);
    Grid.InvalidateCell(Grid.RealToDisplCol(RealColumn), ARow);
  } else if (graphic && graphic->CellType() == ctDataImage) {
    Grid.SetEditValue(RealColumn, ARow, IntToStr(index));
  }
}

// The colour a colour picker edits: a shape cell's fill colour, else the
// cell's own background colour.
TColor EditedCellColor(TRevUvarorEvur& Grid, int32_t RealColumn, int32_t ARow) {
  // A shape cell keeps its colour in the graphic's CellIndex; StoreColorPick writes it back to the
  // same place.
  TCellGraphic* graphic = Grid.GetCellGraphic(RealColumn, ARow);
  if (graphic && graphic->CellType() == ctShape) return static_cast<TColor>(graphic->CellIndex());
  return Grid.Colors(RealColumn, ARow);
}

// Writes a colour pick (unless the edit was cancelled), offered to
// OnColorSelected first: its text into the cell, then its colour.
void StoreColorPick(TRevUvarorEvur& Grid, TGridColorDropDown* Picker, int32_t RealColumn, int32_t ARow) {
  // A cancelled pick raises no event and leaves both text and colour as they were.
  if (Picker->EditCancelled()) return;
  TColor color = Picker->SelectedColor();
  String text = Picker->SelectedColorText();
  if (Grid.OnColorSelected) Grid.OnColorSelected(Picker, RealColumn, ARow, color, text);
  Grid.SetEditValue(RealColumn, ARow, text);
  // Looked up again after the text is written, so the colour goes to the graphic the cell has by
  // then.
  TCellGraphic* graphic = Grid.GetCellGraphic(RealColumn, ARow);
  if (graphic && graphic->CellType() == ctShape) {
    graphic->SetCellIndex(static_cast<int32_t>(color));
    Grid.InvalidateCell(Grid.RealToDisplCol(RealColumn), ARow);
  } else {
    Grid.SetColors(RealColumn, ARow, color);
  }
}

}  // namespace

// Makes the spin editor on the first read and returns the same one afterwards. Code that must not
// create it tests Priv->FSpinEdit instead, as HideLazyEditor does; the other accessors below
// follow the same pattern.
TGridSpin* TRevUvarorEvur::SpinEdit() {
  if (!Priv->FSpinEdit) {
    Priv->FSpinEdit = MadeHidden(new TGridSpin(this), this);
    Priv->FSpinEdit->SetEnabled(false);
    Priv->FSpinEdit->SetBorderStyle(bsNone);
    Priv->FSpinEdit->IsWinXP(Priv->FIsWinXP);
    ToneCellEditors();
  }
  return Priv->FSpinEdit;
}

// One picker serves edDateEdit, edDateEditUpDown and edTimeEdit, and ShowDateEditor sets its kind
// for every edit. The handlers are attached once, at creation, so they look up the current cell
// when they run.
TGridDatePicker* TRevUvarorEvur::DateTimePicker() {
  if (!Priv->FDateTimePicker) {
    Priv->FDateTimePicker = MadeHidden(new TGridDatePicker(this), this);
    Priv->FDateTimePicker->SetEnabled(false);
    Priv->FDateTimePicker->OnCloseUp = [this](TObject* Sender) { DateEditorClosedUp(*this, *Priv, Sender); };
    Priv->FDateTimePicker->OnDropDown = [this](TObject* Sender) { DateEditorDroppedDown(*this, *Priv, Sender); };
    Priv->FDateTimePicker->OnChange = [this](TObject* Sender) { DateEditorChanged(*this, *Priv, Sender); };
    ToneCellEditors();
  }
  return Priv->FDateTimePicker;
}

// The control behind edDateTimeEdit, separate from DateTimePicker. It shares that picker's
// close-up handling but reports changes as a date-time value through OnDateTimeChange, not as
// text.
TGridDateTimePicker* TRevUvarorEvur::DateAndTimePicker() {
  if (!Priv->FDateTimeEdit) {
    Priv->FDateTimeEdit = MadeHidden(new TGridDateTimePicker(this), this);
    Priv->FDateTimeEdit->SetEnabled(false);
    Priv->FDateTimeEdit->SetAutoTab(true);
    Priv->FDateTimeEdit->OnCloseUp = [this](TObject* Sender) { DateEditorClosedUp(*this, *Priv, Sender); };
    Priv->FDateTimeEdit->OnTimeChange = [this](TObject* Sender) {
      if (OnDateTimeChange) OnDateTimeChange(Sender, Col(), Row(), Priv->FDateTimeEdit->DateTime());
    };
  }
  return Priv->FDateTimeEdit;
}

// The measuring editor, kept at zero size. Cells are edited in InplaceRichEdit, a second control,
// so loading text into one does not disturb the other.
TDazRichEdit* TRevUvarorEvur::RichEdit() {
  if (!Priv->FRichEdit) {
    Priv->FRichEdit = MadeHidden(new TDazRichEdit(this, TDazRichEdit::TRole::Measuring), this);
    Priv->FRichEdit->SetBounds(0, 0, 0, 0);
    Priv->FRichEdit->SetBorderStyle(bsNone);
  }
  return Priv->FRichEdit;
}

TDazRichEdit* TRevUvarorEvur::InplaceRichEdit() {
  if (!Priv->FInplaceRichEdit) {
    Priv->FInplaceRichEdit = MadeHidden(new TDazRichEdit(this, TDazRichEdit::TRole::InPlace), this);
    // ShowRichEditor locks the editor while it loads and selects the text, and the Locked test
    // keeps those selection changes from the grid's handler.
    Priv->FInplaceRichEdit->OnSelectionChange = [this](TObject* Sender) {
      if (OnRichEditSelectionChange && !Priv->FInplaceRichEdit->Locked()) OnRichEditSelectionChange(Sender);
    };
  }
  return Priv->FInplaceRichEdit;
}

// This cast and those in the accessors below are unchecked: each relies on DropDownEditor making
// exactly this class for the kind passed. Change the class in both places together.
TGridTrackbarDropDown* TRevUvarorEvur::TrackbarDropDown() {
  return static_cast<TGridTrackbarDropDown*>(DropDownEditor(edTrackbarDropDown));
}

TGridMemoDropDown* TRevUvarorEvur::MemoDropDown() {
  return static_cast<TGridMemoDropDown*>(DropDownEditor(edMemoDropDown));
}

TGridImageDropDown* TRevUvarorEvur::ImagePickerDropDown() {
  return static_cast<TGridImageDropDown*>(DropDownEditor(edImagePickerDropDown));
}

TGridColorDropDown* TRevUvarorEvur::ColorPickerDropDown() {
  return static_cast<TGridColorDropDown*>(DropDownEditor(edColorPickerDropDown));
}

TGridTimepickerDropDown* TRevUvarorEvur::TimePickerDropDown() {
  return static_cast<TGridTimepickerDropDown*>(DropDownEditor(edTimePickerDropDown));
}

TGridGridDropDown* TRevUvarorEvur::GridDropDown() {
  return static_cast<TGridGridDropDown*>(DropDownEditor(edGridDropDown));
}

TGridDazGridDropDown* TRevUvarorEvur::DazGridDropDown() {
  return static_cast<TGridDazGridDropDown*>(DropDownEditor(edDazGridDropDown));
}

TGridCalculatorDropDown* TRevUvarorEvur::CalculatorDropDown() {
  return static_cast<TGridCalculatorDropDown*>(DropDownEditor(edCalculatorDropDown));
}

TGridDetailPickerDropDown* TRevUvarorEvur::DetailPickerDropDown() {
  return static_cast<TGridDetailPickerDropDown*>(DropDownEditor(edDetailDropDown));
}

// Returns the editor for a drop-down kind, making it on first use, or null for any other kind. The
// grid's own accessors and ShowDropDownEditor both come through here, so each kind has one
// instance.
TDazCustomDropDown* TRevUvarorEvur::DropDownEditor(TEditorType Kind) {
  if (!IsDropDownEditorKind(Kind)) return nullptr;
  // A reference to the kind's slot, so assigning editor below also stores it. edTrackbarDropDown
  // has slot 0, and the array must reach as far as edDazGridDropDown.
  TDazCustomDropDown*& editor = Priv->FDropDownEditors[Kind - edTrackbarDropDown];
  if (editor) return editor;
  if (Kind == edTrackbarDropDown) {
    auto* trackBar = new TGridTrackbarDropDown(this);
    trackBar->SetEditorEnabled(true);
    editor = trackBar;
  } else if (Kind == edMemoDropDown) {
    editor = new TGridMemoDropDown(this);
  } else if (Kind == edDetailDropDown) {
    editor = new TGridDetailPickerDropDown(this);
  } else if (Kind == edTimePickerDropDown) {
    auto* timePicker = new TGridTimepickerDropDown(this);
    timePicker->SetEditorEnabled(true);
    editor = timePicker;
  } else if (Kind == edImagePickerDropDown) {
    auto* picker = new TGridImageDropDown(this);
    picker->OnSelect = [this](TObject* Sender) { DoImageSelect(Sender); };
    editor = picker;
  } else if (Kind == edColorPickerDropDown) {
    auto* picker = new TGridColorDropDown(this);
    // Added at creation only, so opening the picker again does not add the default colours twice.
    picker->AddDefaultColors();
    picker->OnSelect = [this](TObject* Sender) { DoColorSelect(Sender); };
    editor = picker;
  } else if (Kind == edGridDropDown) {
    editor = new TGridGridDropDown(this);
  } else if (Kind == edDazGridDropDown) {
    editor = new TGridDazGridDropDown(this);
  } else if (Kind == edCalculatorDropDown) {
    auto* calculator = new TGridCalculatorDropDown(this);
    calculator->SetEditorEnabled(true);
    editor = calculator;
  } else {
    // A kind inside the range but without a class here leaves its slot null, and callers have to
    // handle the null result.
    return nullptr;
  }
  PrepareDropDownEditor(*this, *Priv, editor);
  return editor;
}

// Skips slots that are still null: an editor made later takes its style in PrepareDropDownEditor.
void TRevUvarorEvur::StyleDropDownEditors(TZUVStyle AStyle) {
  // The track bar and grid-in-grid editors keep the style they were made with.
  for (TEditorType kind : {edColorPickerDropDown, edImagePickerDropDown, edGridDropDown, edDetailDropDown,
                           edTimePickerDropDown, edCalculatorDropDown, edMemoDropDown})
    if (TDazCustomDropDown* editor = Priv->FDropDownEditors[kind - edTrackbarDropDown])
      editor->SetComponentStyle(AStyle);
}

// Covers every slot, including the two kinds that StyleDropDownEditors leaves out.
void TRevUvarorEvur::ToneDropDownEditors(const TColorTones& ATones) {
  for (TDazCustomDropDown* editor : Priv->FDropDownEditors)
    if (editor) editor->SetColorTones(ATones);
}

// ---- Showing and hiding. ----

void TRevUvarorEvurSteps::ShowSpinEditor(int32_t ACol, int32_t ARow, const TRect& R, TColor Color) {
  TGridSpin* spin = G.SpinEdit();
  // ACol is a displayed column, which GetEditText expects; the property event takes the real one.
  const int32_t realCol = G.DisplToRealCol(ACol);
  const String text = G.GetEditText(ACol, ARow);
  spin->ReCreate();
  // One pixel less than the cell at the right and bottom: a cell from 100 to 180 gets an editor 79
  // wide.
  spin->SetBounds(R.Left, R.Top, R.Right - R.Left - 1, R.Bottom - R.Top - 1);
  spin->SetExcelStyleDecimalSeparator(Priv->FExcelStyleDecimalSeparator);
  // Raised before the type and value are set, so what a handler does to those two is overwritten
  // below, while its other settings stay.
  G.DoGetEditorProp(realCol, ARow, nullptr);
  switch (Priv->FEditControl) {
    case edFloatSpinEdit: {
      spin->SetSpinType(sptFloat);
      // The normalised text writes its decimal separator as ".", whatever
      // the user's notation: it is read as such, not in the locale's.
      long double value = 0;
      // Val leaves code at 0 only when the whole text is a number: "1.5" gives 1.5, "1.5x" gives
      // 0.
      int code = 0;
      Val(NormalizeDecimalText(text), value, code);
      spin->SetFloatValue(code == 0 ? static_cast<double>(value) : 0.0);
      break;
    }
    case edTimeSpinEdit:
      spin->SetSpinType(sptTime);
      spin->SetText(text);
      break;
    case edDateSpinEdit: {
      spin->SetSpinType(sptDate);
      TDateTime value = 0;
      // Text that is no date, an empty one included, starts the edit at the current date.
      spin->SetDateValue(TryStrToDate(text, value) ? value : Now());
      break;
    }
    default: {
      spin->SetSpinType(sptNormal);
      int32_t value = 0;
      // Spaces around the number are ignored, and text that is no whole number starts at 0: " 12 "
      // gives 12, "1.5" gives 0.
      spin->SetValue(TryStrToInt(Trim(text), value) ? value : 0);
      break;
    }
  }
  Priv->FEditMode = true;
  ShowAndFocus(spin, Color);
  // Posted, not sent, so the character arrives after this method has finished setting up the
  // editor. A value of 0 means that no character started the edit.
  if (Priv->FStartEditChar != 0) PostMessage(spin->Handle(), WM_CHAR, Priv->FStartEditChar, 0);
  // An edit started from a click on the always-visible spin buttons steps once.
  if (Priv->FGesture.SpinUpPressed) spin->StepUp(false);
  // Stepping comes after the value is loaded, so it counts from the cell's number. Both flags are
  // then cleared, or the next edit would step as well.
  if (Priv->FGesture.SpinDownPressed) spin->StepDown(false);
  Priv->FGesture.SpinUpPressed = Priv->FGesture.SpinDownPressed = false;
  Priv->EditCtrl = spin;
}

void TRevUvarorEvurSteps::ShowDateEditor(int32_t ACol, int32_t ARow, const TRect& R, TColor Color) {
  TGridDatePicker* picker = G.DateTimePicker();
  const int32_t realCol = G.DisplToRealCol(ACol);
  const String text = G.GetEditText(ACol, ARow);
  picker->SetParent(&G);
  picker->ReCreate();
  const bool timeKind = Priv->FEditControl == edTimeEdit;
  TDateTime value = 0;
  bool converts = false;
  if (timeKind) {
    converts = !text.empty() && TryStrToTime(text, value);
  } else if (!text.empty()) {
    // Set before the event, so a handler that leaves the value alone gets the current date. Its
    // result counts as converted and is still held to the picker's limits below.
    value = Now();
    if (G.OnCustomStrToDate) {
      G.OnCustomStrToDate(&G, text, value);
      converts = true;
    } else {
      // Text with date and time is tried first, then a date alone; if neither converts,
      // DateEditorStartValue falls back to the current date.
      converts = TryStrToDateTime(text, value) || TryStrToDate(text, value);
    }
  }
  picker->SetKind(timeKind ? dtkTime : dtkDate);
  if (!timeKind) picker->SetDateMode(Priv->FEditControl == edDateEditUpDown ? dmUpDown : dmComboBox);
  // Only the date kinds go through the picker's limits; a time that does not convert becomes the
  // current time.
  picker->SetDateTime(timeKind ? (converts ? value : Now())
                               : DateEditorStartValue(converts, value, Now(), picker->MinDate(), picker->MaxDate()));
  // Comes after the value is set, so a handler can still replace it, but before the bounds, which
  // always follow the cell.
  G.DoGetEditorProp(realCol, ARow, nullptr);
  picker->SetBounds(R.Left, R.Top, R.Right - R.Left - 1, R.Bottom - R.Top - 1);
  Priv->FEditMode = true;
  ShowAndFocus(picker, Color);
  // F4 is the date picker's own key for opening its calendar. It is sent, so it is handled before
  // the typed character, which is only posted.
  if (!timeKind && Priv->FMouseActions->DirectDateDrop()) SendMessage(picker->Handle(), WM_KEYDOWN, VK_F4, 0);
  if (!timeKind && Priv->FStartEditChar != 0) PostMessage(picker->Handle(), WM_CHAR, Priv->FStartEditChar, 0);
  Priv->EditCtrl = picker;
}

void TRevUvarorEvurSteps::ShowDateAndTimeEditor(int32_t ACol, int32_t ARow, const TRect& R, TColor Color) {
  TGridDateTimePicker* picker = G.DateAndTimePicker();
  const String text = G.GetEditText(ACol, ARow);
  picker->SetParent(&G);
  TDateTime value = 0;
  // Both parts are parsed from one text; an empty or unreadable one starts the edit at the current
  // moment.
  if (text.empty() || !TryStrToDateTime(text, value)) value = Now();
  // Holds the value the edit started with, before the property event can change the picker.
  Priv->FOriginalDateTime = value;
  picker->SetKind(dkDateTime);
  picker->SetDateTime(value);
  picker->SetBorderStyle(bsNone);
  const int32_t height = R.Bottom - R.Top - 1;
  // The picker is never squeezed below its own height: in a cell 20 high, with 19 available, a
  // picker 24 high stays at 24 and reaches over the cell below.
  picker->SetBounds(R.Left, R.Top, R.Right - R.Left - 1, std::max(picker->Height(), height));
  // Raised last before showing, so a handler may override the value, the border and the bounds set
  // above.
  G.DoGetEditorProp(G.DisplToRealCol(ACol), ARow, nullptr);
  Priv->FEditMode = true;
  ShowAndFocus(picker, Color);
}

void TRevUvarorEvurSteps::ShowDropDownEditor(int32_t ACol, int32_t ARow, const TRect& R, TColor Color) {
  TDazCustomDropDown* editor = G.DropDownEditor(Priv->FEditControl);
  // No editor for this kind: the method ends without raising the property event or showing
  // anything.
  if (!editor) return;
  const int32_t realCol = G.DisplToRealCol(ACol);
  const String text = G.GetEditText(ACol, ARow);
  // Copied at every edit, since the editor is kept from one edit to the next and the grid's header
  // and footer settings may have changed in between.
  editor->SetDropDownHeader(Priv->FControlLook->DropDownHeader());
  editor->SetDropDownFooter(Priv->FControlLook->DropDownFooter());
  // Captures the grid itself and not this steps object, which callers make as a temporary; the
  // handler stays on the editor long after it is gone.
  editor->OnDropDownHeaderButtonClick = [&G = G](TObject* Sender, int32_t ButtonIndex) {
    if (G.OnDropDownHeaderButtonClick) G.OnDropDownHeaderButtonClick(Sender, G.Col(), G.Row(), ButtonIndex);
  };
  editor->OnDropDownFooterButtonClick = [&G = G](TObject* Sender, int32_t ButtonIndex) {
    if (G.OnDropDownFooterButtonClick) G.OnDropDownFooterButtonClick(Sender, G.Col(), G.Row(), ButtonIndex);
  };
  const TEditorType kind = Priv->FEditControl;
  // The list drop-downs are editable and coloured before the property event,
  // so that its handler sees them as they will show.
  const bool listDropDown = kind == edGridDropDown || kind == edDazGridDropDown;
  if (listDropDown) {
    editor->SetColor(Color);
    editor->SetEditorEnabled(true);
  }
  // Comes before the value is loaded, so list entries a handler sets up are there when the cell's
  // text is looked up.
  G.DoGetEditorProp(realCol, ARow, nullptr);
  editor->SetBounds(R.Left, R.Top, R.Right - R.Left - 1, R.Bottom - R.Top - 1);
  // From here the editor's class decides how the cell's content is loaded. Each branch has its
  // counterpart in HideLazyEditor, so a new class with its own format needs both.
  if (auto* trackBar = dynamic_cast<TGridTrackbarDropDown*>(editor)) {
    int32_t position = 0;
    // Text that is no whole number puts the slider at 0, yet the edit field still shows the text
    // as it is.
    trackBar->SetPosition(TryStrToInt(Trim(text), position) ? position : 0);
    trackBar->SetText(text);
  } else if (auto* picker = dynamic_cast<TGridImageDropDown*>(editor)) {
    StartImagePickerEdit(G, *Priv, picker, realCol, ARow, text);
  } else if (auto* colorPicker = dynamic_cast<TGridColorDropDown*>(editor)) {
    colorPicker->StartEdit(EditedCellColor(G, realCol, ARow));
  } else if (auto* list = dynamic_cast<TGridGridDropDown*>(editor)) {
    list->LoadCellText(text);
  } else if (auto* gridList = dynamic_cast<TGridDazGridDropDown*>(editor)) {
    gridList->LoadCellText(text);
  } else if (auto* detail = dynamic_cast<TGridDetailPickerDropDown*>(editor)) {
    detail->StartEdit(text);
  } else {
    // The remaining editors take the cell's text unchanged.
    editor->SetText(text);
  }
  // Typing edits these whatever an earlier edit's property event made of them.
  if (listDropDown || kind == edTimePickerDropDown || kind == edDetailDropDown) editor->SetEditorEnabled(true);
  Priv->FEditMode = true;
  // A colour or image picker shows the cell's pick, not its background.
  const bool picker = kind == edColorPickerDropDown || kind == edImagePickerDropDown;
  ShowAndFocus(editor, picker ? editor->Color() : Color);
  if (Priv->FStartEditChar != 0) PostMessage(editor->Handle(), WM_CHAR, Priv->FStartEditChar, 0);
  // Opens only once the value is loaded and the editor has the focus. The posted character is
  // handled later, with the list already down.
  if (Priv->FMouseActions->DirectComboDrop()) editor->ShowDropDown();
  Priv->EditCtrl = editor;
}

void TRevUvarorEvurSteps::ShowRichEditor(int32_t ACol, int32_t ARow, const TRect& R, TColor Color) {
  TDazRichEdit* editor = G.InplaceRichEdit();
  editor->ReCreate();
  editor->SetParent(&G);
  editor->SetBorderStyle(bsNone);
  editor->SetHideSelection(false);
  editor->SetBounds(R.Left, R.Top, R.Right - R.Left - 1, R.Bottom - R.Top - 1);
  G.DoGetEditorProp(G.DisplToRealCol(ACol), ARow, nullptr);
  // Held until the end of the method, so loading, selecting and focusing stay silent; the posted
  // start character arrives after Unlock and is reported normally.
  editor->Lock();
  // Rich text is kept as its format's text (ASCII); any other text is
  // loaded as it stands, wide characters included.
  const String content = StoredTextOf(ACol, ARow);
  // Each character is cut to one byte, which loses nothing in ASCII rich text. For other text the
  // copy serves only the test below, and the full content is loaded.
  const std::string bytes(content.begin(), content.end());
  if (IsRichText(bytes))
    editor->LoadRichText(bytes);
  else
    editor->SetText(content);
  // With everything selected, a start character replaces the whole text instead of being inserted
  // into it.
  if (Priv->FNavigation->EditSelectAll()) editor->SelectAll();
  Priv->FEditMode = true;
  editor->SetEnabled(true);
  editor->SetVisible(true);
  // The text keeps two pixels off the cell's edges.
  const TRect format{2, 2, R.Right - R.Left - 2, R.Bottom - R.Top - 2};
  // The rectangle is relative to the editor, not the grid: a cell of 100 by 20 gives text from (2,
  // 2) to (98, 18).
  SendMessage(editor->Handle(), EM_SETRECT, 0, reinterpret_cast<LPARAM>(&format));
  ShowAndFocus(editor, Color);
  if (Priv->FStartEditChar != 0) PostMessage(editor->Handle(), WM_CHAR, Priv->FStartEditChar, 0);
  editor->Unlock();
  Priv->EditCtrl = editor;
}

// Writes the running editor's value to the cell, hides the editor and tells whether it had the
// focus. It takes a real column, unlike the Show methods. The branches test the stored pointers
// and not the accessors, so ending an edit never creates an editor.
bool TRevUvarorEvurSteps::HideLazyEditor(int32_t RealColumn, int32_t ARow) {
  TWinControl* editor = nullptr;
  if (IsSpinEditorKind(Priv->FEditControl) && Priv->FSpinEdit) {
    editor = Priv->FSpinEdit;
    // Cleared before the value is written, so a handler of the write that calls HideInplaceEdit
    // finds the edit over and does not end it a second time.
    Priv->FEditMode = false;
    // Blank text empties the cell only where the spin editor allows it; otherwise the value is
    // written in the type of the kind.
    if (Priv->FSpinEdit->AllowEmptyValue() && Trim(Priv->FSpinEdit->Text()).empty()) {
      G.SetEditValue(RealColumn, ARow, String());
    } else {
      switch (Priv->FEditControl) {
        case edFloatSpinEdit: G.SetFloats(RealColumn, ARow, Priv->FSpinEdit->FloatValue()); break;
        case edTimeSpinEdit: G.SetEditValue(RealColumn, ARow, Priv->FSpinEdit->Text()); break;
        case edDateSpinEdit: G.SetDates(RealColumn, ARow, Priv->FSpinEdit->DateValue()); break;
        default: G.SetInts(RealColumn, ARow, Priv->FSpinEdit->Value()); break;
      }
    }
  } else if (IsDatePickerKind(Priv->FEditControl) && Priv->FEditControl != edDateTimeEdit && Priv->FDateTimePicker) {
    if (!ComCtlDateEditorsAvailable) return false;
    editor = Priv->FDateTimePicker;
    // An unticked check box means no date and writes an empty text. The time kind ignores the box.
    const bool written = Priv->FEditControl == edTimeEdit || Priv->FDateTimePicker->Checked();
    G.SetEditValue(RealColumn, ARow, written ? Priv->FDateTimePicker->Text() : String());
    // Must be off before CloseUp: the close-up handler may call HideInplaceEdit, which would
    // otherwise start ending the same edit again.
    Priv->FEditMode = false;
    if (Priv->FDateTimePicker->DroppedDown()) Priv->FDateTimePicker->CloseUp();
  } else if (Priv->FEditControl == edDateTimeEdit && Priv->FDateTimeEdit) {
    if (!ComCtlDateEditorsAvailable) return false;
    editor = Priv->FDateTimeEdit;
    const TDateTime value = Priv->FDateTimeEdit->DateTime();
    // Date and time are joined by one space, the form ShowDateAndTimeEditor parses at the next
    // edit; an unticked picker empties the cell.
    G.SetEditValue(RealColumn, ARow,
                   Priv->FDateTimeEdit->Checked() ? DateToStr(value) + u" " + TimeToStr(value) : String());
    Priv->FEditMode = false;
  } else if (Priv->FEditControl == edRichEdit && Priv->FInplaceRichEdit) {
    editor = Priv->FInplaceRichEdit;
    // The result is always rich text, even if the cell held plain text when the edit began. Each
    // byte becomes one character, the reverse of the narrowing in ShowRichEditor.
    const AnsiString rtf = WriteRichText(Priv->FInplaceRichEdit->RichText());
    G.SetEditValue(RealColumn, ARow, String(rtf.begin(), rtf.end()));
    Priv->FEditMode = false;
  } else if (IsDropDownEditorKind(Priv->FEditControl) && Priv->FEditMode) {
    // Reads the slot directly, since DropDownEditor would make a missing editor. The FEditMode
    // test above keeps a second call for the same edit from writing again.
    TDazCustomDropDown* dropDown = Priv->FDropDownEditors[Priv->FEditControl - edTrackbarDropDown];
    if (!dropDown) return false;
    editor = dropDown;
    Priv->FEditMode = false;
    // Memo lines are joined into one text; image and colour picks may go to the cell's graphic
    // instead of its text; the other editors write what their edit field shows.
    if (auto* memo = dynamic_cast<TGridMemoDropDown*>(dropDown))
      G.SetEditValue(RealColumn, ARow, JoinedLines(memo->MemoText()));
    else if (auto* picker = dynamic_cast<TGridImageDropDown*>(dropDown))
      StoreImagePick(G, picker, RealColumn, ARow);
    else if (auto* colorPicker = dynamic_cast<TGridColorDropDown*>(dropDown))
      StoreColorPick(G, colorPicker, RealColumn, ARow);
    else
      G.SetEditValue(RealColumn, ARow, dropDown->Text());
  }
  // No editor of these kinds was in use, so there is no focus to report.
  if (!editor) return false;
  // Read before hiding, because a hidden control no longer has the focus.
  const bool hadFocus = editor->Focused();
  DisableAndHide(editor);
  return hadFocus;
}
