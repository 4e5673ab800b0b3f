/*
 * Saves each graphic as a numbered JPEG file and returns the picture tag for it. The folder is
 * made on the first call only, and the count lives in the writer, so one writer has to serve a
 * whole page: a second one would start again at img1.jpg.
 */
#include "grid/exchange/html/html_pictures.h"

#include <filesystem>
#include <system_error>

#include "grid/exchange/html/html_cell_text.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/jpeg_image.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_format.h"

String THtmlPictureWriter::Write(TGraphic& Graphic) {
  const String folder = FDir + u"images";
  if (!FFolderMade) {
    std::error_code error;
    const std::filesystem::path path{std::u16string(folder)};
    std::filesystem::create_directories(path, error);
    if (error || !std::filesystem::is_directory(path)) throw Exception(u"Cannot create " + folder);
    FFolderMade = true;
  }
  // The count goes up before the file is saved, so a save that raises still uses up its number.
  const String fileName = folder + u"/img" + IntToStr(++FCount) + u".jpg";
  if (auto* jpeg = dynamic_cast<TJPEGImage*>(&Graphic)) {
    jpeg->SaveToFile(fileName);
  } else {
    TBitmap bitmap;
    bitmap.SetSize(Graphic.Width(), Graphic.Height());
    bitmap.Canvas()->Draw(0, 0, &Graphic);
    TJPEGImage image;
    image.SetCompressionQuality(90);
    image.Assign(&bitmap);
    image.SaveToFile(fileName);
  }
  // The folder comes from the page's file name and may hold a quote or "&".
  return u"<img src= " + HtmlAttribute(u"file://" + fileName) + u">";
}
