#pragma once
// `TScreen`: what the class library knows about the screen: its size and work
// area from the platform profile, the cursors by id and the cursor shown over
// everything, the forms, and the active form and control.
#include <map>
#include <memory>
#include <vector>

#include "platform/rtl/component.h"
#include "platform/ui/components/control.h"
#include "platform/ui/windowing/win_types.h"

class TCustomForm;

// One monitor of the profile, by its number (the primary one is 0).
class TMonitor : public TObject {
 public:
  explicit TMonitor(int32_t number) : FNumber(number) {}
  int32_t MonitorNum() const { return FNumber; }
  bool Primary() const { return FNumber == 0; }
  TRect BoundsRect() const;
  TRect WorkareaRect() const;
  int32_t Left() const { return BoundsRect().Left; }
  int32_t Top() const { return BoundsRect().Top; }
  int32_t Width() const { return BoundsRect().Width(); }
  int32_t Height() const { return BoundsRect().Height(); }

 private:
  int32_t FNumber;
};

enum TMonitorDefaultTo { mdNearest, mdNull, mdPrimary };

class TScreen : public TComponent {
 public:
  explicit TScreen(TComponent* AOwner);

  int32_t Width() const;
  int32_t Height() const;
  TRect WorkAreaRect() const;
  int32_t WorkAreaWidth() const { return WorkAreaRect().Width(); }
  int32_t WorkAreaHeight() const { return WorkAreaRect().Height(); }
  int32_t PixelsPerInch() const;
  // The monitors as the profile has them now.
  int32_t MonitorCount() const;
  TMonitor* Monitors(int32_t index);
  TMonitor* PrimaryMonitor() { return Monitors(0); }
  // The monitor holding the point; otherwise the nearest one, the primary one
  // or none, as defaultTo asks.
  TMonitor* MonitorFromPoint(TPoint point, TMonitorDefaultTo defaultTo = mdNearest);

  // The cursor over everything; crDefault lets each control show its own.
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor value);
  // The system cursor of an id; unknown ids give the arrow.
  HCURSOR Cursors(TCursor index) const;
  // A handle of 0 removes the id's cursor again.
  void SetCursors(TCursor index, HCURSOR cursor);

  int32_t FormCount() const { return static_cast<int32_t>(FForms.size()); }
  TCustomForm* Forms(int32_t index) const;
  TCustomForm* ActiveForm() const { return FActiveForm; }
  TCustomForm* ActiveCustomForm() const { return FActiveForm; }
  TWinControl* ActiveControl() const { return FActiveControl; }
  TNotifyEvent OnActiveFormChange;
  TNotifyEvent OnActiveControlChange;

  // Book-keeping of the forms.
  void AddForm(TCustomForm* form);
  void RemoveForm(TCustomForm* form);
  void SetFocused(TCustomForm* form, TWinControl* control);
  TCustomForm* FocusedForm() const { return FFocusedForm; }
  void SetFocusedForm(TCustomForm* form) { FFocusedForm = form; }
  void ControlDestroyed(TControl* control);

 private:
  TCursor FCursor = crDefault;
  std::map<TCursor, HCURSOR> FCursors;
  std::vector<TCustomForm*> FForms;
  TCustomForm* FActiveForm = nullptr;
  TCustomForm* FFocusedForm = nullptr;
  TWinControl* FActiveControl = nullptr;
  std::vector<std::unique_ptr<TMonitor>> FMonitors;
};

// The one screen object.
TScreen* Screen();
