#pragma once
// `TFilePicture`: a picture shown from a file by name. Only the name and the
// picture's size are held; the file is loaded again for every drawing.
#include "platform/graphics/canvas.h"
#include "platform/rtl/persistent.h"

class TFilePicture : public TPersistent {
 public:
  String Filename() const { return FFilename; }
  // Loads the file to learn its size; a file that cannot be loaded raises the
  // picture's error and leaves name and size as they were.
  void SetFilename(const String& Value);
  int32_t Width() const { return FWidth; }
  int32_t Height() const { return FHeight; }

  // Draws the file stretched into r; nothing without a name.
  void DrawPicture(TCanvas* Canvas, const TRect& r) const;
  // Copies name and size from another TFilePicture; any other source raises
  // the invalid type-cast error.
  void Assign(TPersistent* Source) override;

 private:
  String FFilename;
  int32_t FWidth = 0, FHeight = 0;
};
