/*
 * Checks three small helpers of the grid: a string list written and read like a text file, a list
 * tying controls to cells, and a picture that is known by its file name. Each test runs one helper
 * through normal use and then through the call that must raise.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "grid/model/control_list.h"
#include "grid/model/file_picture.h"
#include "grid/model/file_string_list.h"
#include "platform/graphics/bitmap.h"
#include "platform/rtl/exceptions.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/edits/custom_edit.h"

TEST(FileStringList, WritesPiecesIntoOneLineAndReadsLinesInOrder) {
  TFileStringList list;
  list.Write(u"a");
  list.Write(u"b");
  list.WriteLn(u"c");
  list.WriteLn(u"d");
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Strings(0), u"abc");
  String line;
  EXPECT_FALSE(list.Eof());
  list.ReadLn(line);
  EXPECT_EQ(line, u"abc");
  list.ReadLn(line);
  EXPECT_EQ(line, u"d");
  EXPECT_TRUE(list.Eof());
  EXPECT_THROW(list.ReadLn(line), EStringListError);
  // The failed read past the end does no lasting harm: Reset goes back to the first line.
  list.Reset();
  list.ReadLn(line);
  EXPECT_EQ(line, u"abc");
}

class ControlListTest : public ControlTest {};

TEST_F(ControlListTest, FindsControlsByCellAndHandleAndFreesOnlyItems) {
  TEdit& edit = *Add<TEdit>(TRect{0, 0, 50, 20});
  TControlList list;
  list.AddControl(1, 2, &edit);
  // An item may have no control; asking for a null handle must still not find it.
  list.AddControl(3, 4, nullptr);
  EXPECT_EQ(list.ControlIndex(3, 4), 1);
  EXPECT_EQ(list.ControlIndex(2, 1), -1);
  EXPECT_TRUE(list.HasHandle(edit.Handle()));
  EXPECT_FALSE(list.HasHandle(nullptr));
  // The item for cell (3, 4) moves down to index 0, so index 1 is now out of range.
  list.RemoveControl(0);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Control(0)->X(), 3);
  EXPECT_THROW(list.Control(1), EListError);
  EXPECT_EQ(edit.Handle() != nullptr, true);  // the control itself lives on
}

TEST(FilePicture, TakesItsSizeFromTheFileAndCopiesOnlyFromItsOwnKind) {
  auto path = std::filesystem::temp_directory_path() / "velmora_file_picture.bmp";
  TBitmap bitmap;
  bitmap.SetSize(7, 3);
  bitmap.SaveToFile(Utf8ToString(path.string()));
  TFilePicture picture;
  picture.SetFilename(Utf8ToString(path.string()));
  EXPECT_EQ(picture.Width(), 7);
  EXPECT_EQ(picture.Height(), 3);
  EXPECT_ANY_THROW(picture.SetFilename(u"/nonexistent/velmora.bmp"));
  EXPECT_EQ(picture.Filename(), Utf8ToString(path.string())) << "a file that cannot be loaded is not taken";
  EXPECT_EQ(picture.Width(), 7);
  TFilePicture copy;
  copy.Assign(&picture);
  EXPECT_EQ(copy.Filename(), picture.Filename());
  EXPECT_EQ(copy.Height(), 3);
  TBitmap other;
  EXPECT_THROW(copy.Assign(&other), EInvalidCast);

  TBitmap target;
  target.SetSize(20, 20);
  target.Canvas()->Brush()->SetColor(clWhite);
  target.Canvas()->FillRect(TRect{0, 0, 20, 20});
  bitmap.Canvas()->Brush()->SetColor(clRed);
  bitmap.Canvas()->FillRect(TRect{0, 0, 7, 3});
  // The file turns red after the picture took its name, so red in the target shows that drawing
  // reads the file again.
  bitmap.SaveToFile(Utf8ToString(path.string()));
  picture.DrawPicture(target.Canvas(), TRect{2, 2, 16, 8});
  // Unstretched, the 7 by 3 picture would end at x 9 and y 5; red at (10, 5) means that it fills
  // the given rectangle.
  EXPECT_EQ(target.Canvas()->Pixels(10, 5), clRed);
  EXPECT_EQ(target.Canvas()->Pixels(17, 10), clWhite);
  std::filesystem::remove(path);
}
