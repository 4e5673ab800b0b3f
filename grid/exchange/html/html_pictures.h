#pragma once
// Cell pictures of an HTML page, written as JPEG files "images/img<n>.jpg"
// in the page's folder and referred to by picture tags.
#include <cstdint>

#include "platform/rtl/strings.h"

class TGraphic;

class THtmlPictureWriter {
 public:
  // Dir is the page's folder with "/" separators and a trailing "/" (empty
  // for the current folder).
  explicit THtmlPictureWriter(const String& Dir) : FDir(Dir) {}

  // Writes the next picture file and answers its tag; a JPEG graphic is
  // saved as it is, any other is drawn onto a bitmap and compressed.
  // Raises "Cannot create <dir>images" when the folder cannot be made.
  String Write(TGraphic& Graphic);

 private:
  String FDir;
  int32_t FCount = 0;
  bool FFolderMade = false;
};
