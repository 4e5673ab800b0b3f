#pragma once
// `TDazTrackBarDropDown`: an integer edited with a track bar in the popup.
// The edit shows the position; with the editor off (the default) Up and Down
// step it by Frequency (Up decreasing) and dragging sideways in the edit moves
// it by one per PageSize pixels.
#include "controls/dropdown/edit/daz_custom_drop_down.h"
#include "platform/ui/controls/ranges/track_bar.h"

class TDazTrackBarDropDown : public TDazCustomDropDown {
 public:
  explicit TDazTrackBarDropDown(TComponent* AOwner);
  const TPropertyTable& PublishedProperties() const override;

  // Each writer passes the value to the track bar, which may clamp it, and
  // reads it back; a range end written past the other one moves that along.
  int32_t Min() const { return FMin; }
  void SetMin(int32_t value);
  int32_t Max() const { return FMax; }
  void SetMax(int32_t value);
  int32_t Position() const { return FPosition; }
  void SetPosition(int32_t value);
  // The tick frequency and the key step.
  int32_t Frequency() const { return FFrequency; }
  void SetFrequency(int32_t value);
  // The track bar's page size and the pixels of a drag step.
  int32_t PageSize() const { return FPageSize; }
  void SetPageSize(int32_t value);
  TTrackBar* TrackBar() const { return FTrackBar; }

  // The track bar moved.
  TNotifyEvent OnTrackChange;

  void Dispatch(TMessage& Message) override;

 protected:
  void CreateDropDownForm() override;
  void BeforeDropDown() override;
  // A text that is an integer moves the position; any other text leaves it.
  void Change() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;

 private:
  void CreateTrackBar();
  void ReadRangeBack();
  void TrackChanged();
  void StepPosition(WORD key);

  TTrackBar* FTrackBar = nullptr;
  int32_t FMin = 0;
  int32_t FMax = 10;
  int32_t FPosition = 0;
  int32_t FFrequency = 1;
  int32_t FPageSize = 2;
  bool FMouseDraging = false;
  int32_t FMouseX = 0;
};
