/*
 * Keeps an integer, its range and its steps in fields that hold with or without a track bar, and
 * copies them to the bar once it exists. A move of the bar runs TrackChanged, which stores the
 * position and writes the edit's text. Text typed into the edit, arrow keys and sideways dragging
 * all go through SetPosition, which takes back the position the bar accepted. BeforeDropDown
 * passes every field to the bar again before the popup shows.
 */
#include "controls/dropdown/editors/track_bar_drop_down.h"

#include "controls/dropdown/popup/drop_down_form.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/number_parse.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

constexpr int32_t kTrackBarHeight = 40;

}  // namespace

TDazTrackBarDropDown::TDazTrackBarDropDown(TComponent* AOwner) : TDazCustomDropDown(AOwner) {
  // Called from this constructor's body, where virtual calls reach this class's overrides such as
  // CreateDropDownForm; from the base constructor they would not.
  CompleteCreation();
  SetEditorEnabled(false);
  SetDropDownEnabled(true);
  SetEditType(etNumeric);
  DropDownHeader()->SetVisible(false);
  DropDownFooter()->SetVisible(false);
  SetForceShadow(true);
}

void TDazTrackBarDropDown::CreateDropDownForm() {
  TDazCustomDropDown::CreateDropDownForm();
  CreateTrackBar();
}

void TDazTrackBarDropDown::CreateTrackBar() {
  if (!FTrackBar) {
    FTrackBar = new TTrackBar(this);
    FTrackBar->SetParent(DropDownForm());
    FTrackBar->SetBounds(0, 0, FTrackBar->Width(), kTrackBarHeight);
  }
  // Connected after the bar has its parent and size, so that setting it up cannot run
  // TrackChanged.
  FTrackBar->OnChange = [this](TObject*) { TrackChanged(); };
}

void TDazTrackBarDropDown::SetMin(int32_t value) {
  // Stored first because the bar may not exist yet; BeforeDropDown then passes the value on.
  FMin = value;
  if (!FTrackBar) return;
  FTrackBar->SetMin(value);
  ReadRangeBack();
}

void TDazTrackBarDropDown::SetMax(int32_t value) {
  FMax = value;
  if (!FTrackBar) return;
  FTrackBar->SetMax(value);
  ReadRangeBack();
}

// An end written past the other one moves the other one along in the track
// bar, so both are read back.
void TDazTrackBarDropDown::ReadRangeBack() {
  FMin = FTrackBar->Min();
  FMax = FTrackBar->Max();
}

void TDazTrackBarDropDown::SetPosition(int32_t value) {
  FPosition = value;
  if (!FTrackBar) return;
  FTrackBar->SetPosition(value);
  // The bar has the last word: with a range of 0 to 10, a write of 15 ends as 10. Before the bar
  // exists, the value is kept as given.
  FPosition = FTrackBar->Position();
}

void TDazTrackBarDropDown::SetFrequency(int32_t value) {
  FFrequency = value;
  if (FTrackBar) FTrackBar->SetFrequency(value);
}

void TDazTrackBarDropDown::SetPageSize(int32_t value) {
  FPageSize = value;
  if (FTrackBar) FTrackBar->SetPageSize(value);
}

void TDazTrackBarDropDown::BeforeDropDown() {
  TDazCustomDropDown::BeforeDropDown();
  if (!FTrackBar) return;
  // Losing activation need not cancel: each move of the bar has already been stored and shown.
  DropDownForm()->SetCancelOnDeActivate(false);
  // The range goes in before the position, which could otherwise be clamped to the bar's earlier
  // range.
  FTrackBar->SetMin(FMin);
  FTrackBar->SetMax(FMax);
  FTrackBar->SetPosition(FPosition);
  FTrackBar->SetPageSize(FPageSize);
  FTrackBar->SetFrequency(FFrequency);
  // Handed over anew so that the popup takes the edit's present width.
  SetDropDownControl(nullptr);
  // An aligned control would have its bounds set by its parent, so the alignment is cleared before
  // the width is given.
  FTrackBar->SetAlign(alNone);
  FTrackBar->SetBounds(0, 0, Width(), kTrackBarHeight);
  SetDropDownControl(FTrackBar);
}

void TDazTrackBarDropDown::TrackChanged() {
  // Stored before the text is assigned, and OnTrackChange comes last, so its handler finds
  // position and text in agreement.
  FPosition = FTrackBar->Position();
  AssignEditText(IntToStr(FPosition));
  if (OnTrackChange) OnTrackChange(this);
}

void TDazTrackBarDropDown::Change() {
  TDazCustomDropDown::Change();
  int32_t value = 0;
  // When TrackChanged's own text leads here, the number is the bar's present position and nothing
  // moves.
  if (TryStrToInt(Text(), value)) SetPosition(value);
}

void TDazTrackBarDropDown::Dispatch(TMessage& Message) {
  // Read before the inherited Dispatch, whose handlers may alter the message, for example by
  // clearing a key they have used.
  const auto key = static_cast<WORD>(Message.WParam);
  TDazCustomDropDown::Dispatch(Message);
  if (Message.Msg == WM_KEYDOWN) StepPosition(key);
}

void TDazTrackBarDropDown::StepPosition(WORD key) {
  if (EditorEnabled() || GetKeyState(VK_MENU) < 0) return;
  // A step past an end is dropped, not shortened: at 9 in 0 to 10 with a frequency of 3, Down
  // would give 12, so the position stays 9.
  if (key == VK_UP && FPosition - FFrequency >= FMin) SetPosition(FPosition - FFrequency);
  if (key == VK_DOWN && FPosition + FFrequency <= FMax) SetPosition(FPosition + FFrequency);
}

void TDazTrackBarDropDown::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TDazCustomDropDown::MouseDown(Button, Shift, X, Y);
  if (!DropDownEnabled() || EditorEnabled()) return;
  FMouseX = X;
  FMouseDraging = true;
}

void TDazTrackBarDropDown::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  TDazCustomDropDown::MouseMove(Shift, X, Y);
  // Without a page size there is no drag step.
  if (!FMouseDraging || FPageSize <= 0) return;
  // With a page size of 2, moving from X = 10 to 16 adds 3, and moving back takes 3 away. FMouseX
  // then follows the mouse, because FPosition already contains this move and counting from the
  // start of the drag would add it again.
  SetPosition(FPosition + (X - FMouseX) / FPageSize);
  FMouseX = X;
}

void TDazTrackBarDropDown::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TDazCustomDropDown::MouseUp(Button, Shift, X, Y);
  FMouseDraging = false;
}
