/*
 * A picker for a date, a time, or both; for both, a second picker of time kind is laid inside the
 * date picker. CreateTimePicker makes that time part, and UpdateTimePicker copies colour, font,
 * format and value to it, then either lays it out or deletes it when the kind has no use for it.
 * While the time part exists it holds the time of day, and DateTime merges it into the base
 * control on each read. A setter that changes the time must therefore write it to both controls
 * before UpdateTimePicker runs. The time part's events are passed on as the picker's own.
 */
#include "controls/datepicker/daz_date_time_picker.h"

#include <cmath>

#include "controls/datepicker/time_part_layout.h"
#include "controls/version_text.h"
#include "controls/xp_style_parts.h"
#include "platform/graphics/draw_text.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/ui/windowing/painting.h"
#include "rendering/styles/office_theme.h"

namespace {

constexpr uint32_t kVersionNumber = 0x01020000;

// The time of day of a value in whole seconds.
TDateTime TimeOfDay(TDateTime value) {
  uint16_t h, m, s, ms;
  DecodeTime(value, h, m, s, ms);
  return EncodeTime(h, m, s, 0);
}

// The day of a value (its integer part) at a time of day. Before 30 December
// 1899 the fraction counts away from zero, so the time is subtracted there.
TDateTime DayAtTime(TDateTime value, TDateTime timeOfDay) {
  // Day 2 at noon gives 2.5, and day -1 at noon gives -1.5.
  TDateTime day = std::trunc(value);
  return day < 0 ? day - timeOfDay : day + timeOfDay;
}

// The value in whole seconds. The day is taken from the same decoding as the
// time of day: a value a hair before midnight rounds up to the next day's
// midnight, where its integer part would put that midnight a day early.
TDateTime WholeSeconds(TDateTime value) {
  uint16_t year, month, day, hour, minute, second, millisecond;
  DecodeDateTime(value, year, month, day, hour, minute, second, millisecond);
  return EncodeDateTime(year, month, day, hour, minute, second, 0);
}

bool IsDigit(char16_t key) { return key >= u'0' && key <= u'9'; }

}  // namespace

TDazDateTimePicker::TDazDateTimePicker(TComponent* AOwner)
    : TCustomDateTimePicker(AOwner), FLabelFont(std::make_unique<TFont>()) {
  FLabelFont->OnChange = [this](TObject*) { LabelFontChanged(); };
  FParentFnt = ParentFont();
  SetBorderStyle(bsSingle);
  // The base class starts with Ctl3D off. It is turned on here to agree with the default of true
  // in the property table below.
  SetCtl3D(true);
}

TDazDateTimePicker::~TDazDateTimePicker() {
  if (FLabel) {
    FLabel->SetParent(nullptr);
    delete FLabel;
    FLabel = nullptr;
  }
  FLabelFont.reset();
  delete FTimePicker;
  FTimePicker = nullptr;
}

String TDazDateTimePicker::Version() const { return VersionText(kVersionNumber); }

// Kind and values.

void TDazDateTimePicker::SetKind(TDazDateTimeKind value) {
  if (value == FKind) return;
  FKind = value;
  // The base control knows only date and time, so dkDateTime runs it as a date picker.
  TDateTimePicker::SetKind(value == dkTime ? dtkTime : dtkDate);
  if (value == dkDateTime) CreateTimePicker();
  UpdateTimePicker();
}

TDateTime TDazDateTimePicker::DateTime() {
  // Reading has a side effect: the time part's time is written into the base control first, so the
  // value returned holds the day of one and the time of the other.
  if (FTimePicker) TDateTimePicker::SetTime(FTimePicker->Time());
  return TDateTimePicker::DateTime();
}

TDateTime TDazDateTimePicker::WithinRange(TDateTime value) const {
  const TDateTime limited = Limited(value);
  // A value inside the limits comes back unchanged. Otherwise the limit's day is joined with the
  // value's own time, and limited again because that time may pass the limit. With a maximum of 10
  // March 12:00, 15 March 09:00 becomes 10 March 09:00, and 15 March 18:00 becomes 10 March 12:00.
  return limited == value ? value : Limited(DayAtTime(limited, TimeOfDay(value)));
}

void TDazDateTimePicker::SetDateTime(TDateTime value) {
  TDateTime whole = WithinRange(WholeSeconds(value));
  TDateTimePicker::SetDateTime(whole);
  if (FKind == dkDateTime) CreateTimePicker();
  // The time part must have the new time before UpdateTimePicker, which reads DateTime and would
  // otherwise bring the old time back.
  if (FTimePicker) FTimePicker->SetDateTime(whole);
  FollowCheckBox();
  // The time part is laid out for its new text.
  UpdateTimePicker();
}

// Only the day of the given value counts: 5.75 set while the picker shows noon gives 5.5.
void TDazDateTimePicker::SetDate(TDateTime value) { SetDateTime(DayAtTime(value, TimeOfDay(DateTime()))); }

TDateTime TDazDateTimePicker::Time() const {
  if (FKind == dkDateTime && FTimePicker) return FTimePicker->Time();
  return TDateTimePicker::Time();
}

void TDazDateTimePicker::SetTime(TDateTime value) {
  TDateTimePicker::SetTime(value);
  // The time part holds the time of day: it takes the new one too, or the
  // update below would bring its old one back.
  if (FTimePicker) FTimePicker->SetTime(value);
  UpdateTimePicker();
}

void TDazDateTimePicker::SetMinDate(TDateTime value) {
  // Read before the limit changes, as the base setter may move the value itself. The new value is
  // then worked out from this one, which keeps its time of day where the limits allow it.
  const TDateTime before = DateTime();
  TDateTimePicker::SetMinDate(value);
  TDateTimePicker::SetDateTime(WithinRange(before));
  UpdateTimePicker();
}

void TDazDateTimePicker::SetMaxDate(TDateTime value) {
  const TDateTime before = DateTime();
  TDateTimePicker::SetMaxDate(value);
  TDateTimePicker::SetDateTime(WithinRange(before));
  UpdateTimePicker();
}

void TDazDateTimePicker::SetTimeFormat(const String& value) {
  if (FTimePicker) FTimePicker->SetFormat(value);
  // In the other kinds the picker's own format belongs to the date, so only the time part takes
  // this one.
  if (FKind == dkTime) SetFormat(value);
  // Kept even without a time part: UpdateTimePicker hands it to one made later.
  FTimeFormat = value;
  UpdateTimePicker();
}

void TDazDateTimePicker::SetAutoTab(bool value) {
  TCustomDateTimePicker::SetAutoTab(value);
  if (FTimePicker) FTimePicker->SetAutoTab(value);
}

void TDazDateTimePicker::SetBorderStyle(TBorderStyle value) {
  TCustomDateTimePicker::SetBorderStyle(value);
  UpdateTimePicker();
}

void TDazDateTimePicker::SetMetroStyle(bool value) {
  TCustomDateTimePicker::SetMetroStyle(value);
  // The bounds of the time part depend on the metro look, so it is laid out again.
  UpdateTimePicker();
}

void TDazDateTimePicker::SetChecked(bool value) {
  TDateTimePicker::SetChecked(value);
  FollowCheckBox();
}

void TDazDateTimePicker::SetShowCheckbox(bool value) {
  TDateTimePicker::SetShowCheckbox(value);
  // FollowCheckBox would not do here: it does nothing without a check box, and hiding the box is
  // just when a time part disabled by an unchecked box has to be enabled again.
  if (FTimePicker && !Designing()) FTimePicker->SetEnabled(TimePartEnabled());
}

// The check mark counts only while the box is shown: an enabled picker without a check box has an
// enabled time part even if Checked is false.
bool TDazDateTimePicker::TimePartEnabled() const { return Enabled() && (Checked() || !ShowCheckbox()); }

void TDazDateTimePicker::FollowCheckBox() {
  if (FTimePicker && ShowCheckbox() && !Designing()) FTimePicker->SetEnabled(TimePartEnabled());
}

// The time part.

void TDazDateTimePicker::CreateTimePicker() {
  if (FTimePicker) return;
  FTimePicker = new TCustomDateTimePicker(this);
  // A form loading in the designer gets the time part without a parent at first; UpdateTimePicker
  // sets it later.
  if (!(Loading() && Designing())) FTimePicker->SetParent(this);
  // A provisional size for the hidden control; LayoutTimePicker sets the real one.
  FTimePicker->SetBounds(0, 0, 90, 17);
  FTimePicker->SetVisible(false);
  FTimePicker->SetEnabled(TimePartEnabled());
  FTimePicker->SetKind(dtkTime);
  // It starts from the picker's value: the time of day it then hands back is the picker's own.
  FTimePicker->SetDateTime(TDateTimePicker::DateTime());
  FTimePicker->SetAutoTab(AutoTab());
  // The handlers are attached last, so the settings made above cannot reach them. In this one the
  // DateTime call also puts the new time into the base control, so a listener of OnChange already
  // reads the new value.
  FTimePicker->OnChange = [this](TObject*) {
    // The time part has no range of its own: on a limit's day a time past
    // the limit is cut off by the date part, and the time part shows the
    // value that results, as the date part does with its own fields.
    FTimePicker->SetDateTime(DateTime());
    DoChange();
    if (OnTimeChange) OnTimeChange(this);
  };
  FTimePicker->OnClick = [this](TObject*) { DoClick(); };
  FTimePicker->OnKeyDown = [this](TObject*, WORD& Key, TShiftState Shift) { TimePickerKeyDown(Key, Shift); };
}

// Callers must expect FTimePicker to be null afterwards, since in kinds other than dkDateTime the
// time part is deleted at the end.
void TDazDateTimePicker::UpdateTimePicker() {
  if (!FTimePicker) return;
  FTimePicker->SetParent(this);
  FTimePicker->SetColor(Color());
  FTimePicker->SetEnabled(TimePartEnabled());
  FTimePicker->SetVisible(FKind == dkDateTime);
  // DateTime first stores the time part's time in the base control, so the time survives if the
  // time part is deleted below.
  FTimePicker->SetDateTime(DateTime());
  FTimePicker->SetFormat(FTimeFormat);
  FTimePicker->Font()->Assign(Font());
  // While a form loads at run time a hidden time part is kept, as the kind may still be to come.
  // Loaded calls this method again and settles it.
  if (FTimePicker->Visible() || (Loading() && !Designing())) {
    LayoutTimePicker();
    return;
  }
  delete FTimePicker;
  FTimePicker = nullptr;
}

void TDazDateTimePicker::LayoutTimePicker() {
  TRect text{0, 0, 1000, 200};
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, Font()->Handle());
  // Measures the time text, at most its first 255 characters, in the picker's font on a screen
  // device context. DT_CALCRECT only sets the rectangle. The old font must be selected back before
  // the context is released.
  DrawText(dc, FTimePicker->Text().substr(0, 255), &text, DT_CALCRECT | DT_SINGLELINE);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  TTimePartSurroundings on{.Vista = KernelHasLocaleInfoEx(),
                           .ComCtl6 = IsComCtlVersion6(),
                           .ThemeFunctions = XPStyleFunctionsBound(),
                           .StyleActive = XPStyleActive(),
                           .Metro = MetroLook()};
  FTimePicker->SetBoundsRect(TimePartBounds(on, text.Width(), {Width(), Height()}));
}

// Passes a key typed in the time part to KeyDown with a flag that marks its source. The local
// object's destructor clears the flag on every way out, even when a key handler throws.
void TDazDateTimePicker::TimePickerKeyDown(WORD& Key, TShiftState Shift) {
  struct TFlagReset {
    bool& Flag;
    ~TFlagReset() { Flag = false; }
  } reset{FKeyFromTimePart};
  FKeyFromTimePart = true;
  KeyDown(Key, Shift);
}

void TDazDateTimePicker::KeyDown(WORD& Key, TShiftState Shift) {
  if (FKeyFromTimePart) {
    // The time part deals with its own keys. Going straight to TWinControl raises the picker's key
    // event without the date picker's own key handling.
    TWinControl::KeyDown(Key, Shift);
  } else {
    TCustomDateTimePicker::KeyDown(Key, Shift);
  }
}

void TDazDateTimePicker::DoChange() {
  if (OnChange) OnChange(this);
}

void TDazDateTimePicker::DoClick() {
  if (OnClick) OnClick(this);
}

// Automatic field advance.

void TDazDateTimePicker::KeyPress(char16_t& Key) {
  // Saved before the key changes the value, for the comparison in ShiftPartFocus. The base
  // KeyPress then posts the message that leads there.
  if (IsDigit(Key) && AutoTab()) DecodeDate(DateTime(), Fy, Fm, Fd);
  TCustomDateTimePicker::KeyPress(Key);
}

void TDazDateTimePicker::ShiftPartFocus() {
  if (FKind == dkTime) {
    TCustomDateTimePicker::ShiftPartFocus();
    return;
  }
  uint16_t y, m, d;
  DecodeDate(DateTime(), y, m, d);
  const bool dayChanged = d != Fd, monthChanged = m != Fm, yearChanged = y != Fy;
  auto enterTimePart = [this] {
    // In kind dkDate there is no time part, so the caret stays in the last date field.
    if (FTimePicker && FTimePicker->CanFocus()) FTimePicker->SetFocus();
  };
  const String& format = Format();
  if (format.empty()) {
    // The locale's short date: the year is taken as its last field.
    if (dayChanged || monthChanged) {
      PostNextField();
    } else if (yearChanged) {
      enterTimePart();
    }
    return;
  }
  // The format's last letter tells which field ends the date. With dd/MM/yyyy a changed year moves
  // the focus into the time part, while a changed day or month moves the caret one field on.
  const char16_t last = format.back();
  const bool lastFieldDone = (dayChanged && (last == u'd' || last == u'D')) ||
                             (monthChanged && (last == u'm' || last == u'M')) ||
                             (yearChanged && (last == u'y' || last == u'Y'));
  if (lastFieldDone) {
    enterTimePart();
  } else if (dayChanged || monthChanged || yearChanged) {
    PostNextField();
  }
}

// Window.

void TDazDateTimePicker::CreateWnd() {
  TCustomDateTimePicker::CreateWnd();
  // The new window starts as a date picker: the kind is applied again.
  TDazDateTimeKind kind = FKind;
  // SetKind returns at once for an unchanged kind, so the field is set to the new window's kind
  // first. For dkDate nothing is left to do.
  FKind = dkDate;
  SetKind(kind);
}

void TDazDateTimePicker::Loaded() {
  TCustomDateTimePicker::Loaded();
  if (!Designing()) {
    if (FKind == dkDateTime) CreateTimePicker();
    UpdateTimePicker();
  }
  if (!Checked() && FTimePicker) FTimePicker->SetEnabled(false);
  if (FLabel && !FLabelAlwaysEnabled) FLabel->SetEnabled(Enabled());
  FParentFnt = ParentFont();
  PlaceLabel();
}

void TDazDateTimePicker::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomDateTimePicker::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  // Either control may be freed from elsewhere. Clearing the pointer keeps the destructor from
  // deleting it a second time and the update methods from using it.
  if (AComponent == FLabel) FLabel = nullptr;
  if (AComponent == FTimePicker) FTimePicker = nullptr;
}

void TDazDateTimePicker::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_PAINT:
      TCustomDateTimePicker::Dispatch(Message);
      // Done for the first paint only: the update changes the time part's colour and bounds, and
      // repeating it on each WM_PAINT could cause further paints.
      if (FFirstRun) {
        FFirstRun = false;
        UpdateTimePicker();
      }
      return;
    case WM_SETFOCUS:
      TCustomDateTimePicker::Dispatch(Message);
      if (!Loading() && FFocusLabel) SetLabelBold(true);
      return;
    case WM_KILLFOCUS:
      if (!Loading()) SetLabelBold(false);
      TCustomDateTimePicker::Dispatch(Message);
      return;
    case CM_ENABLEDCHANGED:
      TCustomDateTimePicker::Dispatch(Message);
      if (FTimePicker) FTimePicker->SetEnabled(TimePartEnabled());
      if (FLabel && !FLabelAlwaysEnabled) FLabel->SetEnabled(Enabled());
      return;
    case CM_VISIBLECHANGED:
    case CM_SHOWINGCHANGED:
      TCustomDateTimePicker::Dispatch(Message);
      if (FLabel) FLabel->SetVisible(Visible());
      return;
    case CM_COLORCHANGED:
    case WM_SIZE:
      TCustomDateTimePicker::Dispatch(Message);
      UpdateTimePicker();
      return;
    case CM_FONTCHANGED:
      if (FLabel && ParentFont() && (Designing() || Loading())) FLabel->SetFont(Font());
      TCustomDateTimePicker::Dispatch(Message);
      // The time part shows the picker's font, laid out for it.
      UpdateTimePicker();
      return;
    case CM_PARENTFONTCHANGED:
      TCustomDateTimePicker::Dispatch(Message);
      if (FLabel && ParentFont()) FLabel->SetFont(Font());
      if (!Loading()) {
        FParentFnt = ParentFont();
        PlaceLabel();
      }
      return;
    case DTM_SETSYSTEMTIME:
      // This message can clear or set the check mark without going through SetChecked, so the time
      // part's enabled state is matched here.
      TCustomDateTimePicker::Dispatch(Message);
      FollowCheckBox();
      return;
    case CN_NOTIFY: {
      TCustomDateTimePicker::Dispatch(Message);
      const NMHDR* header = TWMNotify(Message).NMHdr();
      // Only a change reported by the picker's own window counts. Clicking the check box arrives
      // this way too, which is why the time part follows it here.
      bool ownChange = header && header->hwndFrom == FHandle && header->code == DTN_DATETIMECHANGE;
      if (ownChange) FollowCheckBox();
      return;
    }
    default: TCustomDateTimePicker::Dispatch(Message);
  }
}

const TPropertyTable& TDazDateTimePicker::PublishedProperties() const {
  using P = TPropertyOf<TDazDateTimePicker>;
  static constexpr const char16_t* kKindNames[] = {u"dkDate", u"dkTime", u"dkDateTime"};
  static constexpr const char16_t* kBorderStyleNames[] = {u"bsNone", u"bsSingle"};
  // A name's place in the list has to match its enumerator's value. The names are what forms
  // store, so the spelling of the last one must stay as it is.
  static constexpr const char16_t* kLabelPositionNames[] = {
      u"lpLeftTop",     u"lpLeftCenter",     u"lpLeftBottom",     u"lpTopLeft",   u"lpBottomLeft",
      u"lpLeftTopLeft", u"lpLeftCenterLeft", u"lpLeftBottomLeft", u"lpTopCenter", u"lpBottomCenter",
      u"lpRightTop",    u"lpRightCenter",    u"lpRighBottom"};
  using D = TDazDateTimePicker;
  // A limit of 0 is not written to the form.
  static const TPropOptions<D> kMinDateStored{.Stored = [](D& p) { return p.MinDate() != 0; }};
  static const TPropOptions<D> kMaxDateStored{.Stored = [](D& p) { return p.MaxDate() != 0; }};
  // A new picker starts at the moment it is made, so its date and time are
  // written even at 0 (day 0 and midnight are values of their own).
  static const TPropOptions<D> kAlwaysStored{.Stored = [](D&) { return true; }};
  // Built once, on the first call, on top of the base class's table. Ctl3D is listed again because
  // its default here is true, not false.
  static const TPropertyTable table(
      TCustomDateTimePicker::PublishedProperties(),
      {P::Enumeration(u"Kind", &D::Kind, &D::SetKind, kKindNames, {.Default = dkDateTime}),
       P::Float(u"Date", &D::Date, &D::SetDate, kAlwaysStored), P::Float(u"Time", &D::Time, &D::SetTime, kAlwaysStored),
       P::Boolean(u"ShowCheckbox", &D::ShowCheckbox, &D::SetShowCheckbox, {.Default = false}),
       P::Boolean(u"Checked", &D::Checked, &D::SetChecked, {.Default = true}),
       P::Float(u"MinDate", &D::MinDate, &D::SetMinDate, kMinDateStored),
       P::Float(u"MaxDate", &D::MaxDate, &D::SetMaxDate, kMaxDateStored),
       P::Boolean(u"Ctl3D", &D::Ctl3D, &D::SetCtl3D, {.Default = true}),
       P::Float(u"DateTime", &D::DateTime, &D::SetDateTime), P::Text(u"TimeFormat", &D::TimeFormat, &D::SetTimeFormat),
       P::Enumeration(u"BorderStyle", &D::BorderStyle, &D::SetBorderStyle, kBorderStyleNames, {.Default = bsSingle}),
       P::Text(u"LabelCaption", &D::LabelCaption, &D::SetLabelCaption),
       P::Enumeration(u"LabelPosition", &D::LabelPosition, &D::SetLabelPosition, kLabelPositionNames,
                      {.Default = datepicker::lpLeftTop}),
       P::Integer(u"LabelMargin", &D::LabelMargin, &D::SetLabelMargin, {.Default = 4}),
       P::Boolean(u"LabelTransparent", &D::LabelTransparent, &D::SetLabelTransparent, {.Default = false}),
       P::Boolean(u"FocusLabel", &D::FocusLabel, &D::SetFocusLabel, {.Default = false}),
       P::Boolean(u"LabelAlwaysEnabled", &D::LabelAlwaysEnabled, &D::SetLabelAlwaysEnabled, {.Default = false}),
       P::Object(u"LabelFont", &D::LabelFont, &D::SetLabelFont), P::Text(u"Version", &D::Version, &D::SetVersion)});
  return table;
}
