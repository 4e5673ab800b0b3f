// The rich hint description and the base cell checker.
#include <gtest/gtest.h>

#include "grid/control/core/grid_control.h"
#include "grid/options/cell_checker.h"
#include "grid/options/hint_info.h"
#include "grid/options/sort_settings.h"

TEST(HintInfo, EmptyOnlyWithoutTitleAndNotes) {
  TDazHintInfo hint;
  EXPECT_TRUE(hint.IsEmpty());
  hint.SetTitle(u"Äsche");
  EXPECT_FALSE(hint.IsEmpty());
  // Clearing the title leaves the notes alone to decide the next check.
  hint.SetTitle(u"");
  hint.Notes()->Add(u"Thymallus thymallus");
  EXPECT_FALSE(hint.IsEmpty());
}

TEST(HintInfo, AssignCopiesEverythingIncludingTheWideTextsAndPicture) {
  TDazHintInfo source, target;
  source.SetTitle(u"Barbe");
  source.Notes()->Add(u"Rheophil");
  source.SetShowHelp(true);
  source.SetWideTitle(u"Barbe ✓");
  source.SetWideNotes(u"Strömung");
  TBitmap bitmap;
  bitmap.SetSize(3, 2);
  source.Picture()->Assign(&bitmap);
  // Without this the later check on the target's picture could fail for a reason that has nothing
  // to do with Assign.
  ASSERT_FALSE(source.Picture()->Empty());
  target.Assign(&source);
  EXPECT_EQ(target.Title(), u"Barbe");
  EXPECT_EQ(target.Notes()->Text(), source.Notes()->Text());
  // The texts match but the lists are separate objects, so each hint can change its notes without
  // touching the other.
  EXPECT_NE(target.Notes(), source.Notes());
  EXPECT_TRUE(target.ShowHelp());
  EXPECT_EQ(target.WideTitle(), u"Barbe ✓");
  EXPECT_EQ(target.WideNotes(), u"Strömung");
  EXPECT_FALSE(target.Picture()->Empty());
  // An object of another class is passed over without an exception, unlike in TFilterData and
  // TBackGround, which throw.
  TSortSettings other(nullptr);
  target.Assign(&other);  // ignored
  EXPECT_EQ(target.Title(), u"Barbe");
}

TEST(HintInfo, NotesAndPictureWritesCopyIntoTheOwnedObjects) {
  TDazHintInfo hint;
  TStringList notes;
  notes.Add(u"Laich im Mai");
  hint.SetNotes(&notes);
  // Emptying the original shows whether the hint kept a copy or a reference.
  notes.Clear();
  EXPECT_EQ(hint.Notes()->Count(), 1);
  TGDIPPicture picture;
  TBitmap bitmap;
  bitmap.SetSize(2, 2);
  picture.Assign(&bitmap);
  hint.SetPicture(&picture);
  picture.Assign(nullptr);
  EXPECT_TRUE(picture.Empty());
  EXPECT_FALSE(hint.Picture()->Empty());
}

// A copy that clears its destination before reading the source would lose everything when both are
// the same object. The three calls cover the grid's setter, Assign and the notes setter.
TEST(HintInfo, GivenItselfOrItsOwnNotesItKeepsThem) {
  TRevUvarorEvur grid(nullptr);
  TDazHintInfo& hint = *grid.OfficeHint();
  hint.SetTitle(u"Nase");
  hint.Notes()->Add(u"Chondrostoma nasus");
  hint.SetWideNotes(u"Kieselbänke");
  grid.SetOfficeHint(&hint);
  hint.Assign(&hint);
  hint.SetNotes(hint.Notes());
  EXPECT_EQ(hint.Title(), u"Nase");
  // This has to hold before the first line is read below, hence the assertion that ends the test.
  ASSERT_EQ(hint.Notes()->Count(), 1);
  EXPECT_EQ(hint.Notes()->Strings(0), u"Chondrostoma nasus");
  EXPECT_EQ(hint.WideNotes(), u"Kieselbänke");
}
