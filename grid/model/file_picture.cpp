/*
 * Loads the picture into a local object that is gone when the call ends, both to measure it and to
 * draw it.
 */
#include "grid/model/file_picture.h"

#include "platform/graphics/picture.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"

void TFilePicture::SetFilename(const String& Value) {
  TPicture picture;
  // Must come before the assignments, since an error here leaves the fields untouched.
  picture.LoadFromFile(Value);
  FFilename = Value;
  FWidth = picture.Width();
  FHeight = picture.Height();
}

void TFilePicture::DrawPicture(TCanvas* Canvas, const TRect& r) const {
  if (FFilename.empty()) return;
  TPicture picture;
  picture.LoadFromFile(FFilename);
  Canvas->StretchDraw(r, picture.Graphic());
}

void TFilePicture::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TFilePicture*>(Source);
  // A null source ends here too, as the cast yields null for it.
  if (!source) throw EInvalidCast(Messages::SInvalidCast);
  FFilename = source->FFilename;
  FWidth = source->FWidth;
  FHeight = source->FHeight;
}
