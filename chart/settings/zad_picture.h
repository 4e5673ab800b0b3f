#pragma once
// The chart picture: a picture that hands out a filtered copy of its graphic
// for drawing. Bitmap filters are not attached yet, so the filtered form is
// the graphic itself.
#include "platform/graphics/picture.h"

class TZadPicture : public TPicture {
 public:
  TGraphic* Filtered() { return Graphic(); }
};
