/*
 * Checks what the clipboard object takes in and gives back: text, raw bytes under a registered
 * format, bitmaps and metafiles. Pictures go in through Clipboard()->Assign and come out by
 * assigning the clipboard to an empty picture. A write outside Open and Close replaces the whole
 * content, which several tests use by putting something else there first.
 */
#include <gtest/gtest.h>

#include "platform/backend/offscreen/test_driver.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/metafile.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/components/clipboard_object.h"

TEST(ClipboardObjectTest, TextGoesInAndComesOutAsBothTextFormats) {
  TTestDriver driver;
  Clipboard()->SetAsText(u"Fisch \u00e4");
  EXPECT_EQ(Clipboard()->AsText(), u"Fisch \u00e4");
  EXPECT_TRUE(Clipboard()->HasFormat(CF_UNICODETEXT));
  EXPECT_TRUE(Clipboard()->HasFormat(CF_TEXT));
  Clipboard()->Clear();
  EXPECT_FALSE(Clipboard()->HasFormat(CF_UNICODETEXT));
  EXPECT_EQ(Clipboard()->AsText(), u"");
}

TEST(ClipboardObjectTest, FormatsSetInsideOneOpenStayTogether) {
  TTestDriver driver;
  UINT biff = RegisterClipboardFormat(u"Biff8");
  const uint8_t bytes[] = {1, 2, 3};
  // Without this Open the text below would empty the clipboard and the bytes would be lost, as the
  // write of "y" after Close shows.
  Clipboard()->Open();
  Clipboard()->SetBuffer(biff, bytes, sizeof bytes);
  Clipboard()->SetAsText(u"x");
  Clipboard()->Close();
  EXPECT_TRUE(Clipboard()->HasFormat(biff)) << "the second format did not empty the clipboard";
  EXPECT_EQ(Clipboard()->FormatCount(), 2);
  EXPECT_EQ(Clipboard()->Formats(0), biff);
  EXPECT_THROW(Clipboard()->Formats(5), EListError);
  HANDLE data = Clipboard()->GetAsHandle(biff);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(GlobalSize(data), sizeof bytes);
  Clipboard()->SetAsText(u"y");
  EXPECT_FALSE(Clipboard()->HasFormat(biff)) << "a new Set outside Open replaces everything";
  Clipboard()->Clear();
}

TEST(ClipboardObjectTest, BitmapGoesInAsACopyAndComesBackPixelForPixel) {
  TTestDriver driver;
  // Gives the bitmap something to replace, so the missing text format further down proves that
  // Assign emptied the clipboard.
  Clipboard()->SetAsText(u"old");
  TBitmap source(7, 5);
  source.Canvas()->Brush()->SetColor(0x00336699);
  source.Canvas()->FillRect({0, 0, 7, 5});
  // (6, 4) is the last pixel of a 7 by 5 bitmap; a copy that is flipped or cut short would not
  // have this colour there.
  source.Canvas()->SetPixels(6, 4, 0x000000FF);
  Clipboard()->Assign(&source);
  EXPECT_TRUE(Clipboard()->HasFormat(CF_BITMAP));
  EXPECT_FALSE(Clipboard()->HasFormat(CF_UNICODETEXT)) << "a picture replaces what the clipboard held";
  source.Canvas()->SetPixels(0, 0, 0x00FFFFFF);  // the clipboard keeps its own copy

  TBitmap pasted;
  pasted.Assign(Clipboard());
  ASSERT_EQ(pasted.Width(), 7);
  ASSERT_EQ(pasted.Height(), 5);
  EXPECT_EQ(pasted.Canvas()->Pixels(0, 0), TColor(0x00336699));
  EXPECT_EQ(pasted.Canvas()->Pixels(6, 4), TColor(0x000000FF));
  Clipboard()->Clear();
}

TEST(ClipboardObjectTest, MetafileGoesInAsItsBytesAndOtherSourcesAreRefused) {
  TTestDriver driver;
  TMetafile metafile;
  metafile.SetWidth(20);
  metafile.SetHeight(10);
  {
    // The canvas has a scope of its own because the metafile receives the recorded drawing when
    // the canvas is destroyed.
    TMetafileCanvas canvas(&metafile, nullptr);
    canvas.Brush()->SetColor(clRed);
    canvas.FillRect({0, 0, 20, 10});
  }
  Clipboard()->Assign(&metafile);
  EXPECT_TRUE(Clipboard()->HasFormat(CF_ENHMETAFILE));
  TMetafile pasted;
  pasted.Assign(Clipboard());
  EXPECT_EQ(pasted.Data(), metafile.Data());
  EXPECT_EQ(pasted.Width(), 20);

  TStringList notAPicture;
  // The refusal has to come before the clipboard is emptied, or the metafile would be gone.
  EXPECT_THROW(Clipboard()->Assign(&notAPicture), EConvertError);
  EXPECT_TRUE(Clipboard()->HasFormat(CF_ENHMETAFILE)) << "a refused source leaves the clipboard alone";
  Clipboard()->Clear();
}
