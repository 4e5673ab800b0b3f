#pragma once
// Stored picture bytes (as a picture store entry gives them back) into a
// picture object of the graphics layer.
#include "platform/graphics/picture.h"
#include "platform/rtl/stream.h"
#include "xlsAdapter/interface/xls_image_types.h"

// Fills picture with a graphic of the stored type read from stream: metafiles
// are rebuilt into metafile files first. handled is false, and the picture
// left alone, for a type this cannot show. Errors of the picture classes (a
// damaged JPEG or PNG) pass through.
void LoadPictureFromStream(TStream& stream, TXlsImgTypes type, TPicture& picture, bool& handled);
