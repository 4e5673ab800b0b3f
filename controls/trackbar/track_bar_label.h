#pragma once
// `TTrackBarLabel`: the text that prints the track bar's value: shown or
// not, its format (every "%d" becomes the value), font, place and the gap to
// the track.
#include <memory>

#include "controls/trackbar/track_bar_settings.h"
#include "controls/trackbar/track_bar_types.h"
#include "platform/graphics/font.h"

class TTrackBarLabel : public TTrackBarSettings {
 public:
  // The format a new label shows.
  static constexpr char16_t kInitialFormat[] = u"Pos: %d";
  TTrackBarLabel();
  ~TTrackBarLabel() override;
  const TPropertyTable& PublishedProperties() const override;

  bool Visible() const { return FVisible; }
  void SetVisible(bool value) { Store(FVisible, value); }
  const String& Format() const { return FFormat; }
  void SetFormat(const String& value) { Store(FFormat, value); }
  TFont* Font() const { return FFont.get(); }
  // Copies value into the owned font, which announces the change.
  void SetFont(TFont* value) { FFont->Assign(value); }
  trackbar::TLabelPosition Position() const { return FPosition; }
  void SetPosition(trackbar::TLabelPosition value) { Store(FPosition, value); }
  int32_t Spacing() const { return FSpacing; }
  void SetSpacing(int32_t value) { Store(FSpacing, value); }

  // From another label: Visible and Format as they are, the font and
  // Position through their setters (Spacing stays). Other sources go to the
  // inherited Assign.
  void Assign(TPersistent* source) override;

 private:
  bool FVisible = false;
  String FFormat = kInitialFormat;
  std::unique_ptr<TFont> FFont;
  trackbar::TLabelPosition FPosition = trackbar::lpTopCenter;
  int32_t FSpacing = 4;
};
