#pragma once
// A chart background picture: stretched, tiled, centred or placed at an
// offset, behind the whole panel or inside the chart's back wall.
#include <cstdint>

#include "chart/settings/zad_picture.h"

class TCustomZadPanel;

enum TZadBackImageMode { pbmStretch, pbmTile, pbmCenter, pbmCustom };

class TBackImage : public TZadPicture {
 public:
  // From another back picture: Inside, Left, Mode and Top, then the picture.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  // Draws the filtered picture into Rect at depth Z on Panel's canvas. The
  // centred and placed modes fill Rect with an extended panel's background
  // first.
  void Draw(TCustomZadPanel* Panel, TRect Rect, int32_t Z);

  // Drawn inside the chart's back wall instead of behind the whole panel.
  bool Inside() const { return FInside; }
  void SetInside(bool Value) { Store(FInside, Value); }
  // The picture's offset in pbmCustom.
  int32_t Left() const { return FLeft; }
  void SetLeft(int32_t Value) { Store(FLeft, Value); }
  TZadBackImageMode Mode() const { return FMode; }
  void SetMode(TZadBackImageMode Value) { Store(FMode, Value); }
  int32_t Top() const { return FTop; }
  void SetTop(int32_t Value) { Store(FTop, Value); }

 private:
  template <typename T>
  void Store(T& field, T value) {
    if (field == value) return;
    field = value;
    Repaint();
  }
  // Copies of the picture from Rect's top-left corner across and down Rect.
  void DrawTiles(TCustomZadPanel* Panel, const TRect& Rect, TGraphic* Graphic, int32_t Z, bool Orthogonal);

  bool FInside = false;
  int32_t FLeft = 0;
  TZadBackImageMode FMode = pbmStretch;
  int32_t FTop = 0;
};
