#pragma once
// Chart events and their listeners: a panel hands each event object to every
// listener in list order and frees it afterwards.
#include <cstdint>
#include <vector>

#include "platform/rtl/object.h"
#include "platform/ui/components/control.h"

class TCustomChartSeries;
class TCustomZadPanel;

class TZadEvent : public TObject {
 public:
  // The panel that sends the event.
  TCustomZadPanel* Sender = nullptr;
};

enum TZadMouseEventKind { meDown, meUp, meMove };

class TZadMouseEvent : public TZadEvent {
 public:
  TZadMouseEventKind Event = meDown;
  TMouseButton Button = mbLeft;
  TShiftState Shift;
  // Client pixels.
  int32_t X = 0, Y = 0;
};

// The panel's 3-D switch changed.
class TZadView3DEvent : public TZadEvent {};
// The mouse left the panel.
class TMouseLeaveEvent : public TZadEvent {};
// The chart's current page or its page size changed.
class TChartChangePage : public TZadEvent {};

enum TChartSeriesEvent {
  seAdd,
  seRemove,
  seChangeTitle,
  seChangeColor,
  seSwap,
  seChangeActive,
  seDataChanged,
  seAfterRemove
};

// A series joined or left the chart, or changed its title, colour, activity
// or data; seSwap has no series.
class TZadSeriesEvent : public TZadEvent {
 public:
  TChartSeriesEvent Event = seAdd;
  TCustomChartSeries* Series = nullptr;
};

class IZadEventListener {
 public:
  virtual ~IZadEventListener() = default;
  virtual void ReceiveChartEvent(TZadEvent* AEvent) = 0;
};

// The listeners of one panel. The list does not own them: a listener removes
// itself before it goes.
class TZadEventListeners {
 public:
  // The listener's index; appended only when it is not in the list yet.
  int32_t Add(IZadEventListener* Listener);
  // The index the listener had, or -1.
  int32_t Remove(IZadEventListener* Listener);
  IZadEventListener* Get(int32_t Index) const { return FItems.at(static_cast<size_t>(Index)); }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  int32_t IndexOf(IZadEventListener* Listener) const;
  const std::vector<IZadEventListener*>& Items() const { return FItems; }

 private:
  std::vector<IZadEventListener*> FItems;
};
