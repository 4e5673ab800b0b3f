/*
 * Loads pictures of several formats from memory streams, then checks their properties, single
 * pixels, drawing, colour adjustments, turning and saving. Most tests encode the small Sample
 * picture as a PNG, load it through the fixture, act on it and compare pixels either in the image
 * or on the white test surface. Images, attributes and bitmap handles created on the way are
 * released by the test that made them. Metafiles have tests of their own because they are turned
 * into pixels only on demand.
 */
#include <cstdio>
#include <filesystem>

#include "platform/graphics/gdiplus/image_pixels.h"
#include "platform/graphics/ico_codec.h"
#include "platform/graphics/jpeg_codec.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/png_codec.h"
#include "platform/rtl/com_stream.h"
#include "platform/tests/graphics/gdiplus/gdiplus_test_support.h"
#include "platform/tests/graphics/image_fixtures.h"

namespace {

// A 4 x 3 picture: a red row, a row of greys 0x10, 0x20, 0x30, 0x40, a blue row.
ImageData Sample(bool alpha = false) {
  ImageData image;
  image.Width = 4, image.Height = 3;
  // Pixels run row by row from the top as 0xAARRGGBB. With alpha asked for, only the last one, (3,
  // 2), is half transparent.
  image.Pixels = {0xFFFF0000, 0xFFFF0000, 0xFFFF0000, 0xFFFF0000, 0xFF101010, 0xFF202020,
                  0xFF303030, 0xFF404040, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF, alpha ? 0x800000FFu : 0xFF0000FFu};
  // The encoders go by this flag: the PNG comes out as 32-bit ARGB with it and as 24-bit RGB
  // without it, as the format table below expects.
  image.HasAlpha = alpha;
  return image;
}

class GpImages : public GraphicsTest {
 protected:
  // Returns null when loading fails, and otherwise an image the caller must dispose. The stream
  // and its adapter end with this call, so the image has to keep working without them.
  GpImage* Load(const std::vector<uint8_t>& bytes, Status expected = Ok) {
    auto stream = StreamOf(bytes);
    TStreamAdapter adapter(stream.get());
    GpImage* image = nullptr;
    EXPECT_EQ(GdipLoadImageFromStream(&adapter, &image), expected);
    return image;
  }
  // Expects the read to succeed, so it suits only coordinates inside the picture; tests of bad
  // coordinates call the library directly.
  ARGB Pixel(GpImage* image, INT x, INT y) {
    ARGB color = 0;
    EXPECT_EQ(GdipBitmapGetPixel(static_cast<GpBitmap*>(image), x, y, &color), Ok);
    return color;
  }
};

struct FormatCase {
  const char* name;
  std::vector<uint8_t> bytes;
  UINT width, height;
  PixelFormat format;
  GUID raw;
};

TEST_F(GpImages, LoadedImagesKeepSizeRawFormatAndPixelFormat) {
  IconFile icon;
  icon.Images.push_back({Sample(true), {}});
  // The pixel format reported is that of the source data: palette and grey files stay 8-bit
  // indexed and 16 bits per channel stay 48-bit. Cursors and icons both report the icon format.
  const std::vector<FormatCase> cases = {
      {"gray png", Fixture("gray.png"), 2, 2, PixelFormat8bppIndexed, ImageFormatPNG},
      {"palette png", Fixture("palette.png"), 3, 1, PixelFormat8bppIndexed, ImageFormatPNG},
      {"16-bit png", Fixture("rgb16.png"), 1, 1, PixelFormat48bppRGB, ImageFormatPNG},
      {"alpha png", WritePng(Sample(true)), 4, 3, PixelFormat32bppARGB, ImageFormatPNG},
      {"rgb png", WritePng(Sample()), 4, 3, PixelFormat24bppRGB, ImageFormatPNG},
      {"jpeg", WriteJpeg(Sample(), 90), 4, 3, PixelFormat24bppRGB, ImageFormatJPEG},
      {"gif", Fixture("anim.gif"), 4, 2, PixelFormat8bppIndexed, ImageFormatGIF},
      {"bmp", Fixture("arrow_up.bmp"), 9, 6, PixelFormat24bppRGB, ImageFormatBMP},
      {"cursor", Fixture("pointer.cur"), 32, 32, PixelFormat32bppARGB, ImageFormatIcon},
      {"icon", WriteIcon(icon), 4, 3, PixelFormat32bppARGB, ImageFormatIcon},
  };
  for (const FormatCase& c : cases) {
    GpImage* image = Load(c.bytes);
    // Stops the test here, because the property calls below need an image.
    ASSERT_NE(image, nullptr) << c.name;
    UINT width = 0, height = 0;
    PixelFormat format = 0;
    GUID raw;
    GdipGetImageWidth(image, &width);
    GdipGetImageHeight(image, &height);
    GdipGetImagePixelFormat(image, &format);
    GdipGetImageRawFormat(image, &raw);
    EXPECT_EQ(width, c.width) << c.name;
    EXPECT_EQ(height, c.height) << c.name;
    EXPECT_EQ(format, c.format) << c.name;
    EXPECT_TRUE(raw == c.raw) << c.name;
    GdipDisposeImage(image);
  }
}

TEST_F(GpImages, EnhancedMetafilesArePlayedIntoAPictureOfTheirBounds) {
  TMetafile metafile;
  metafile.SetWidth(6);
  metafile.SetHeight(4);
  {
    // The canvas lives in its own block because the recording is completed when it is destroyed,
    // which must happen before the metafile is saved.
    TMetafileCanvas canvas(&metafile, nullptr);
    canvas.Brush()->SetColor(clRed);
    canvas.FillRect({0, 0, 6, 4});
  }
  TMemoryStream bytes;
  metafile.SaveToStream(bytes);
  GpImage* image = Load({bytes.Memory(), bytes.Memory() + bytes.Size()});
  ASSERT_NE(image, nullptr);
  GUID raw;
  GdipGetImageRawFormat(image, &raw);
  EXPECT_TRUE(raw == ImageFormatEMF);
  GpImageType type;
  GdipGetImageType(image, &type);
  EXPECT_EQ(type, ImageTypeMetafile);
  UINT width = 0, height = 0;
  GdipGetImageWidth(image, &width);
  GdipGetImageHeight(image, &height);
  EXPECT_EQ(width, 6u);
  EXPECT_EQ(height, 4u);
  // Asking for a pixel is what makes the metafile play; the size and type above describe the
  // metafile itself.
  EXPECT_EQ(Pixel(image, 2, 2), 0xFFFF0000u);
  GdipDisposeImage(image);
}

// A metafile is played when its pixels are first needed: a copy taken before,
// and a turn made before, show the played picture.
TEST_F(GpImages, AMetafileCopiedOrTurnedBeforeItsPixelsAreNeededShowsThePlayedPicture) {
  TMetafile metafile;
  metafile.SetWidth(6);
  metafile.SetHeight(4);
  {
    TMetafileCanvas canvas(&metafile, nullptr);
    canvas.Brush()->SetColor(clBlue);
    canvas.FillRect({0, 0, 6, 4});
    // Red covers the top-left 3 x 2 pixels of the blue 6 x 4 picture, so a turn can be recognised
    // from its corner.
    canvas.Brush()->SetColor(clRed);
    canvas.FillRect({0, 0, 3, 2});
  }
  TMemoryStream bytes;
  metafile.SaveToStream(bytes);
  GpImage* image = Load({bytes.Memory(), bytes.Memory() + bytes.Size()});
  ASSERT_NE(image, nullptr);
  GpImage* copy = nullptr;
  // Cloned and then turned while neither has been played. The copy must later play on its own and
  // stay unturned.
  ASSERT_EQ(GdipCloneImage(image, &copy), Ok);
  UINT width = 0;
  GdipGetImageWidth(copy, &width);
  EXPECT_EQ(width, 6u);
  ASSERT_EQ(GdipImageRotateFlip(image, Rotate90FlipNone), Ok);
  EXPECT_EQ(Pixel(copy, 2, 1), 0xFFFF0000u);
  EXPECT_EQ(Pixel(copy, 3, 1), 0xFF0000FFu);
  // A clockwise quarter turn moves (x, y) to (3 - y, x) in the new 4 x 6 picture. The red area
  // thus covers x 2 to 3 and y 0 to 2, and (0, 0) comes from the blue pixel (0, 3).
  EXPECT_EQ(Pixel(image, 3, 0), 0xFFFF0000u);  // turned clockwise: the red corner is top right
  EXPECT_EQ(Pixel(image, 0, 0), 0xFF0000FFu);
  GdipDisposeImage(copy);
  GdipDisposeImage(image);
}

TEST_F(GpImages, DataOfNoKnownFormatOrDamagedDataIsRefused) {
  EXPECT_EQ(Load({'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}, UnknownImageFormat), nullptr);
  std::vector<uint8_t> png = WritePng(Sample());
  // Half the file still begins with the PNG signature, so the format is recognised and the failure
  // is GenericError, not UnknownImageFormat.
  png.resize(png.size() / 2);
  EXPECT_EQ(Load(png, GenericError), nullptr);
  EXPECT_EQ(Load({}, UnknownImageFormat), nullptr);
  GpImage* image = nullptr;
  EXPECT_EQ(GdipLoadImageFromFile(u"/nonexistent/folder/picture.png", &image), FileNotFound);
}

TEST_F(GpImages, PixelsReadAndWriteWithStraightAlpha) {
  GpImage* image = Load(WritePng(Sample(true)));
  EXPECT_EQ(Pixel(image, 0, 0), 0xFFFF0000u);
  EXPECT_EQ(Pixel(image, 1, 1), 0xFF202020u);
  // Straight alpha keeps the full blue of 0xFF beside an alpha of 0x80; a premultiplied value
  // would read 0x80000080.
  EXPECT_EQ(Pixel(image, 3, 2), 0x800000FFu);
  auto* bitmap = static_cast<GpBitmap*>(image);
  ASSERT_EQ(GdipBitmapSetPixel(bitmap, 2, 0, 0x4000FF00), Ok);
  EXPECT_EQ(Pixel(image, 2, 0), 0x4000FF00u);
  ARGB color;
  // The picture is 4 wide, so x = 4 is the first column outside it.
  EXPECT_EQ(GdipBitmapGetPixel(bitmap, 4, 0, &color), InvalidParameter);
  EXPECT_EQ(GdipBitmapSetPixel(bitmap, -1, 0, 0), InvalidParameter);
  GdipDisposeImage(image);
}

TEST_F(GpImages, ColourKeyRangeMakesExactlyThosePixelsTransparent) {
  GpImage* image = Load(WritePng(Sample()));
  GpImageAttributes* attributes = nullptr;
  ASSERT_EQ(GdipCreateImageAttributes(&attributes), Ok);
  // Both ends of the range count as inside: 0x30 is keyed out, while 0x10 and 0x40 stay. Red and
  // blue stay too, having channels outside the range.
  ASSERT_EQ(GdipSetImageAttributesColorKeys(attributes, ColorAdjustTypeDefault, TRUE, 0xFF181818, 0xFF303030), Ok);
  // A green ground makes keyed-out pixels visible, as green does not occur in the picture.
  GdipGraphicsClear(Graphics, 0xFF00FF00);
  ASSERT_EQ(GdipDrawImageRectRectI(Graphics, image, 0, 0, 4, 3, 0, 0, 4, 3, UnitPixel, attributes, nullptr, nullptr),
            Ok);
  const COLORREF green = RGB(0, 255, 0);
  EXPECT_EQ(Surface.At(0, 0), kRed);
  EXPECT_EQ(Surface.At(0, 1), RGB(0x10, 0x10, 0x10));
  EXPECT_EQ(Surface.At(1, 1), green);  // 0x20 and 0x30 lie within the key range
  EXPECT_EQ(Surface.At(2, 1), green);
  EXPECT_EQ(Surface.At(3, 1), RGB(0x40, 0x40, 0x40));
  EXPECT_EQ(Surface.At(3, 2), kBlue);
  // The attributes for bitmaps alone leave brushes as they were.
  GpImageAttributes* clone = nullptr;
  GdipCloneImageAttributes(attributes, &clone);
  // The no-op is set on the clone only and cancels the colour keys for bitmaps, so the 0x20 pixel
  // is drawn this time.
  GdipSetImageAttributesNoOp(clone, ColorAdjustTypeBitmap, TRUE);
  GdipDrawImageRectRectI(Graphics, image, 0, 0, 4, 3, 0, 0, 4, 3, UnitPixel, clone, nullptr, nullptr);
  EXPECT_EQ(Surface.At(1, 1), RGB(0x20, 0x20, 0x20));
  GdipDisposeImageAttributes(clone);
  GdipDisposeImageAttributes(attributes);
  GdipDisposeImage(image);
}

TEST_F(GpImages, ColourMatrixGammaThresholdAndRemap) {
  ColorMatrix swap{};  // red and blue exchanged
  // Rows are input channels and columns output channels: m[0][2] sends red to blue and m[2][0]
  // blue to red. The ones on the diagonal keep green, alpha and the constant term.
  swap.m[0][2] = swap.m[2][0] = swap.m[1][1] = swap.m[3][3] = swap.m[4][4] = 1;
  const ColorMap remap{0xFF404040, 0xFF00FF00};
  struct Case {
    const char* name;
    std::function<void(GpImageAttributes*)> set;
    TPoint at;
    COLORREF expected;
  };
  const std::vector<Case> cases = {
      {"matrix", [&](GpImageAttributes* a) {
         GdipSetImageAttributesColorMatrix(a, ColorAdjustTypeDefault, TRUE, &swap, nullptr, ColorMatrixFlagsDefault);
       }, {0, 0}, kBlue},
      {"threshold", [](GpImageAttributes* a) {
         // The limit is 0.15 * 255, about 38: grey 0x20 is 32 and turns black, while 0x40 is 64
         // and turns white in the next case.
         GdipSetImageAttributesThreshold(a, ColorAdjustTypeBitmap, TRUE, 0.15f);
       }, {1, 1}, kBlack},
      {"threshold above", [](GpImageAttributes* a) {
         GdipSetImageAttributesThreshold(a, ColorAdjustTypeBitmap, TRUE, 0.15f);
       }, {3, 1}, kWhite},
      {"gamma", [](GpImageAttributes* a) {
         // Grey 0x40 is 64 / 255 = 0.251, and 0.251^0.5 is 0.501, which comes to 128.
         GdipSetImageAttributesGamma(a, ColorAdjustTypeDefault, TRUE, 0.5f);
       }, {3, 1}, RGB(128, 128, 128)},
      {"remap", [&](GpImageAttributes* a) {
         // Remapping replaces an exact colour, here the grey at (3, 1).
         GdipSetImageAttributesRemapTable(a, ColorAdjustTypeDefault, TRUE, 1, &remap);
       }, {3, 1}, RGB(0, 255, 0)},
  };
  GpImage* image = Load(WritePng(Sample()));
  for (const Case& c : cases) {
    // New attributes for each case keep one adjustment from leaking into the next. The sample is
    // opaque, so each drawing fully covers the previous one.
    GpImageAttributes* attributes = nullptr;
    GdipCreateImageAttributes(&attributes);
    c.set(attributes);
    GdipDrawImageRectRectI(Graphics, image, 0, 0, 4, 3, 0, 0, 4, 3, UnitPixel, attributes, nullptr, nullptr);
    EXPECT_TRUE(ColorNear(Surface.At(c.at.x, c.at.y), c.expected, 1)) << c.name;
    GdipDisposeImageAttributes(attributes);
  }
  GdipDisposeImage(image);
}

TEST_F(GpImages, DrawnImagesLandOnWholePixelsAndScale) {
  GpImage* image = Load(WritePng(Sample()));
  // The 4 x 3 picture covers x 10 to 13 and y 20 to 22; the pixels just outside it must stay
  // white, without any soft edge.
  ASSERT_EQ(GdipDrawImageI(Graphics, image, 10, 20), Ok);
  EXPECT_EQ(Surface.At(10, 20), kRed);
  EXPECT_EQ(Surface.At(13, 22), kBlue);
  EXPECT_EQ(Surface.At(14, 22), kWhite);
  EXPECT_EQ(Surface.At(9, 20), kWhite);
  // Twice the size: every source pixel covers two by two pixels.
  GdipSetInterpolationMode(Graphics, InterpolationModeNearestNeighbor);
  ASSERT_EQ(GdipDrawImageRectI(Graphics, image, 0, 0, 8, 6), Ok);
  // Row 5 comes from source row 2, the blue one, and row 1 from source row 0. Nearest neighbour
  // keeps the borders between them sharp.
  EXPECT_EQ(Surface.RowMask(5, kBlue, 0, 10), "########..");
  EXPECT_EQ(Surface.RowMask(1, kRed, 0, 10), "########..");
  // A part of the image.
  GdipGraphicsClear(Graphics, 0xFFFFFFFF);
  // The first four numbers are the target and the next four the source: two pixels of the blue
  // bottom row land at the top left.
  GdipDrawImageRectRectI(Graphics, image, 0, 0, 2, 1, 0, 2, 2, 1, UnitPixel, nullptr, nullptr, nullptr);
  EXPECT_EQ(Surface.RowMask(0, kBlue, 0, 4), "##..");
  EXPECT_EQ(Surface.Count(kBlue), 2);
  // A callback that returns TRUE ends the drawing, and the call reports Aborted.
  auto abort = [](void*) -> BOOL { return TRUE; };
  EXPECT_EQ(GdipDrawImageRectRectI(Graphics, image, 0, 0, 2, 1, 0, 2, 2, 1, UnitPixel, nullptr, abort, nullptr),
            Aborted);
  GdipDisposeImage(image);
}

TEST_F(GpImages, SavedImagesLoadBackThroughEveryEncoder) {
  GpImage* image = Load(WritePng(Sample(true)));
  struct Case {
    CLSID encoder;
    GUID raw;
    bool exact, keepsAlpha;
  };
  // PNG and BMP must return the grey pixel exactly, and only PNG has to keep the half transparent
  // one. For GIF and JPEG just the format is compared, as their colours may change.
  for (const Case& c :
       {Case{EncoderClsidPNG, ImageFormatPNG, true, true}, Case{EncoderClsidBMP, ImageFormatBMP, true, false},
        Case{EncoderClsidGIF, ImageFormatGIF, false, false}, Case{EncoderClsidJPEG, ImageFormatJPEG, false, false}}) {
    TMemoryStream memory;
    TStreamAdapter adapter(&memory);
    ASSERT_EQ(GdipSaveImageToStream(image, &adapter, &c.encoder, nullptr), Ok);
    // Saving leaves the position at the end of the data, and the same adapter is used for loading,
    // so the stream is rewound first.
    memory.SetPosition(0);
    GpImage* again = nullptr;
    ASSERT_EQ(GdipLoadImageFromStream(&adapter, &again), Ok);
    GUID raw;
    GdipGetImageRawFormat(again, &raw);
    EXPECT_TRUE(raw == c.raw);
    if (c.exact) {
      EXPECT_EQ(Pixel(again, 2, 1), 0xFF303030u);
    }
    if (c.keepsAlpha) {
      EXPECT_EQ(Pixel(again, 3, 2), 0x800000FFu);
    }
    GdipDisposeImage(again);
  }
  CLSID tiff = EncoderClsidTIFF;
  TMemoryStream memory;
  TStreamAdapter adapter(&memory);
  // There is an encoder id for TIFF, but saving with it is refused.
  EXPECT_EQ(GdipSaveImageToStream(image, &adapter, &tiff, nullptr), UnknownImageFormat);
  // Adding a frame needs a multi-frame save already under way, and none was started.
  EXPECT_EQ(GdipSaveAdd(image, nullptr), WrongState);
  GdipDisposeImage(image);
}

TEST_F(GpImages, JpegQualityParameterChangesTheFile) {
  ImageData noisy;
  noisy.Width = noisy.Height = 32;
  // The unsigned product wraps modulo 2^32, and the shift by 8 leaves 24 bits, so the colour looks
  // random while the alpha stays 0xFF. Such noise makes the file size depend clearly on the
  // quality.
  for (int i = 0; i < 32 * 32; ++i) noisy.Pixels.push_back(0xFF000000u | uint32_t(i * 2654435761u >> 8));
  GpImage* image = Load(WritePng(noisy));
  std::vector<int64_t> sizes;
  for (uint32_t quality : {10u, 95u}) {
    EncoderParameters parameters;
    parameters.Count = 1;
    // The parameter holds a pointer to the quality value, so that value must stay alive until the
    // save returns.
    parameters.Parameter[0] = {EncoderQuality, 1, EncoderParameterValueTypeLong, &quality};
    TMemoryStream memory;
    TStreamAdapter adapter(&memory);
    CLSID jpeg = EncoderClsidJPEG;
    ASSERT_EQ(GdipSaveImageToStream(image, &adapter, &jpeg, &parameters), Ok);
    sizes.push_back(memory.Size());
  }
  EXPECT_LT(sizes[0], sizes[1]);
  GdipDisposeImage(image);
}

TEST_F(GpImages, SaveToFileAndLoadFromFile) {
  // The narrow name is kept beside the converted path because std::remove needs it at the end.
  std::string name = (std::filesystem::temp_directory_path() / "vlm_gdiplus_save.png").string();
  String path = Utf8ToString(name);
  GpImage* image = Load(WritePng(Sample()));
  CLSID png = EncoderClsidPNG;
  ASSERT_EQ(GdipSaveImageToFile(image, path.c_str(), &png, nullptr), Ok);
  GpBitmap* again = nullptr;
  ASSERT_EQ(GdipCreateBitmapFromFile(path.c_str(), &again), Ok);
  EXPECT_EQ(Pixel(again, 1, 1), 0xFF202020u);
  GdipDisposeImage(again);
  GdipDisposeImage(image);
  std::remove(name.c_str());
}

TEST_F(GpImages, RotateFlipTurnsClockwiseThenMirrors) {
  struct Case {
    RotateFlipType type;
    UINT width;
    TPoint red;  // where the top-left red pixel goes
    TPoint blueCorner;  // where the bottom-right pixel goes
  };
  // Turning by 90 degrees moves (x, y) to (2 - y, x), so the corner (3, 2) goes to (0, 3).
  // Rotate90FlipX then mirrors the 3-wide result: red moves from (2, 0) to (0, 0) and the other
  // corner from (0, 3) to (2, 3).
  for (const Case& c : {Case{Rotate90FlipNone, 3, {2, 0}, {0, 3}}, Case{Rotate180FlipNone, 4, {3, 2}, {0, 0}},
                        Case{Rotate270FlipNone, 3, {0, 3}, {2, 0}}, Case{RotateNoneFlipX, 4, {3, 0}, {0, 2}},
                        Case{Rotate90FlipX, 3, {0, 0}, {2, 3}}}) {
    ImageData sample = Sample();
    // The bottom-right pixel is made green because the rest of its row is blue; this way it is the
    // only one of its colour and its new place is certain.
    sample.At(3, 2) = 0xFF00FF00;
    GpImage* image = Load(WritePng(sample));
    ASSERT_EQ(GdipImageRotateFlip(image, c.type), Ok);
    UINT width = 0;
    GdipGetImageWidth(image, &width);
    EXPECT_EQ(width, c.width) << c.type;
    EXPECT_EQ(Pixel(image, c.red.x, c.red.y), 0xFFFF0000u) << c.type;
    EXPECT_EQ(Pixel(image, c.blueCorner.x, c.blueCorner.y), 0xFF00FF00u) << c.type;
    GdipDisposeImage(image);
  }
}

TEST_F(GpImages, ThumbnailsAndBitmapsFromMemoryAndHandles) {
  GpImage* image = Load(WritePng(Sample()));
  GpImage* thumbnail = nullptr;
  // The two null arguments are the optional abort callback and its data.
  ASSERT_EQ(GdipGetImageThumbnail(image, 8, 6, &thumbnail, nullptr, nullptr), Ok);
  UINT width = 0;
  GdipGetImageWidth(thumbnail, &width);
  EXPECT_EQ(width, 8u);
  EXPECT_EQ(Pixel(thumbnail, 0, 0), 0xFFFF0000u);
  GdipDisposeImage(thumbnail);

  HBITMAP handle = nullptr;
  ASSERT_EQ(GdipCreateHBITMAPFromBitmap(static_cast<GpBitmap*>(image), &handle, 0xFFFFFFFF), Ok);
  GpBitmap* back = nullptr;
  ASSERT_EQ(GdipCreateBitmapFromHBITMAP(handle, nullptr, &back), Ok);
  EXPECT_EQ(Pixel(back, 0, 2), 0xFF0000FFu);
  PixelFormat format = 0;
  GdipGetImagePixelFormat(back, &format);
  // The picture made from a bitmap handle reports a format without alpha.
  EXPECT_EQ(format, PixelFormat32bppRGB);
  GdipDisposeImage(back);
  // The handle belongs to the caller and is released apart from the images on either side of it.
  DeleteObject(handle);

  GpBitmap* blank = nullptr;
  // With no pixel data and a stride of 0 the library provides the memory, and the picture starts
  // fully transparent.
  ASSERT_EQ(GdipCreateBitmapFromScan0(3, 2, 0, PixelFormat32bppARGB, nullptr, &blank), Ok);
  EXPECT_EQ(Pixel(blank, 2, 1), 0u);
  GUID raw;
  GdipGetImageRawFormat(blank, &raw);
  EXPECT_TRUE(raw == ImageFormatMemoryBMP);
  GdipDisposeImage(blank);
  // A picture without any width is refused.
  EXPECT_EQ(GdipCreateBitmapFromScan0(0, 2, 0, PixelFormat32bppARGB, nullptr, &blank), InvalidParameter);
  GdipDisposeImage(image);
}

}  // namespace
