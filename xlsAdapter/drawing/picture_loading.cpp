/*
 * Turns stored picture bytes into a graphic of the matching class and hands it to the picture.
 * Bitmaps, JPEG and PNG are read straight from the stream, while metafiles go through a rebuilt
 * file in memory.
 */
#include "xlsAdapter/drawing/picture_loading.h"

#include "platform/graphics/bitmap.h"
#include "platform/graphics/jpeg_image.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/png_image.h"
#include "platform/rtl/memory_stream.h"
#include "xlsAdapter/drawing/escher_pictures.h"

namespace {
template <class TGraphicClass>
void LoadGraphic(TGraphicClass& graphic, TStream& stream, TPicture& picture) {
  // Loading comes first, so when it throws the picture keeps what it had.
  graphic.LoadFromStream(stream);
  picture.SetGraphic(&graphic);
}
}  // namespace

void LoadPictureFromStream(TStream& stream, TXlsImgTypes type, TPicture& picture, bool& handled) {
  // Set before loading, so handled stays true when a loader throws.
  handled = true;
  switch (type) {
    case xli_Emf:
    case xli_Wmf: {
      TMemoryStream file;
      RebuildMetafile(file, stream, type);
      // Rebuilding leaves the position behind the written bytes; the metafile has to be read from
      // the start.
      file.SetPosition(0);
      TMetafile metafile;
      LoadGraphic(metafile, file, picture);
      return;
    }
    case xli_Jpeg: {
      TJPEGImage jpeg;
      jpeg.SetPerformance(jpBestQuality);
      LoadGraphic(jpeg, stream, picture);
      return;
    }
    case xli_Png: {
      TPngImage png;
      LoadGraphic(png, stream, picture);
      return;
    }
    case xli_Bmp: {
      TBitmap bitmap;
      LoadGraphic(bitmap, stream, picture);
      return;
    }
    case xli_Unknown:
      break;
  }
  handled = false;
}
