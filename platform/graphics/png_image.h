#pragma once
// `TPngImage`: a PNG picture (libpng); alpha is kept and blended when drawn.
#include "platform/graphics/raster_image.h"

class TPngImage : public TRasterImage {
 public:
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) override;
};
