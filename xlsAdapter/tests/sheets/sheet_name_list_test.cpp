/*
 * Checks how a workbook's sheet names are cleaned, ordered, kept apart and changed. Names are
 * sorted with shorter ones first and equal lengths by code unit. Adding a given name compares
 * exactly, while a generated name or a rename must differ from the other names in more than case.
 * Refused calls throw and leave the list as it was.
 */
#include <gtest/gtest.h>

#include "platform/rtl/exceptions.h"
#include "xlsAdapter/sheets/sheet_name_list.h"
#include "platform/tests/support/message_of.h"

namespace {

std::vector<String> Names(const TSheetNameList& list) {
  std::vector<String> names;
  for (int32_t i = 0; i < list.Count(); ++i) names.push_back(list.Items(i).FullName());
  return names;
}

TEST(SheetNames, MakeValidSheetName) {
  EXPECT_EQ(TSheetNameList::MakeValidSheetName(String(40, u'x')), String(31, u'x'));
  EXPECT_EQ(TSheetNameList::MakeValidSheetName(u"a/b:c?"), u"a_b.c_");
  // Each forbidden character becomes one underscore, so the length stays at six.
  EXPECT_EQ(TSheetNameList::MakeValidSheetName(u"[x]*\\y"), u"_x___y");
  EXPECT_EQ(TSheetNameList::MakeValidSheetName(u""), u"");
}

TEST(SheetNames, ValidNamesNeverEndInHalfACharacter) {
  const String fish = u"\U0001F41F";  // two code units
  // Cutting at 31 units would keep half of the pair, so the whole character goes and 30 units
  // remain. With 29 before it, 29 + 2 = 31 just fits.
  EXPECT_EQ(TSheetNameList::MakeValidSheetName(String(30, u'x') + fish + u"y"), String(30, u'x'));
  EXPECT_EQ(TSheetNameList::MakeValidSheetName(String(29, u'x') + fish + u"y"), String(29, u'x') + fish);
}

TEST(SheetNames, DuplicatesAreRefusedAndCaseMatters) {
  TSheetNameList list;
  list.Add(u"Data");
  list.Add(u"data");
  list.Add(u"Sheet1");
  list.Add(u"Ab");
  EXPECT_EQ(MessageOf([&] { list.Add(u"Data"); }), u"Sheet name already exists: Data");
  EXPECT_EQ(Names(list), (std::vector<String>{u"Ab", u"Data", u"data", u"Sheet1"}));  // shorter first
}

TEST(SheetNames, UniqueNamesCountUpFromTheFirstItemOfTheRoot) {
  TSheetNameList list;
  EXPECT_EQ(list.AddUniqueName(u"Data"), u"Data");
  EXPECT_EQ(list.AddUniqueName(u"Data"), u"Data1");
  EXPECT_EQ(list.AddUniqueName(u"Data"), u"Data2");
  list.DeleteSheet(u"Data1");
  // The number freed by the deletion is taken again.
  EXPECT_EQ(list.AddUniqueName(u"Data"), u"Data1");

  TSheetNameList rootGone;
  for (int i = 0; i < 3; ++i) rootGone.AddUniqueName(u"Data");
  rootGone.DeleteSheet(u"Data");
  // The bare name is free, yet counting goes on from the numbered ones: Data1 and Data2 are there,
  // so Data3 follows.
  EXPECT_EQ(rootGone.AddUniqueName(u"Data"), u"Data3");

  TSheetNameList loaded;
  loaded.Add(u"Sheet1");
  // The number is appended, not increased: Sheet1 gives Sheet11.
  EXPECT_EQ(loaded.AddUniqueName(u"Sheet1"), u"Sheet11");
  EXPECT_EQ(loaded.AddUniqueName(u"Sheet"), u"Sheet");
  EXPECT_EQ(loaded.AddUniqueName(u"Sheet"), u"Sheet2");  // Sheet1 is taken
}

TEST(SheetNames, NamesMadeHereDifferFromOthersWhateverTheCase) {
  TSheetNameList list;
  list.Add(u"SHEET");
  list.Add(u"data");
  EXPECT_EQ(list.AddUniqueName(u"Sheet"), u"Sheet1");
  EXPECT_EQ(list.AddUniqueName(u"Data"), u"Data1");
  EXPECT_EQ(MessageOf([&] { list.Rename(u"Sheet1", u"DATA"); }), u"Sheet name already exists: DATA");
  // A name may change its own case, since it is compared only with the others.
  list.Rename(u"data", u"Data");
  EXPECT_EQ(Names(list), (std::vector<String>{u"Data", u"Data1", u"SHEET", u"Sheet1"}));
}

TEST(SheetNames, RenameAndDeleteKeepTheListConsistent) {
  TSheetNameList list;
  list.Add(u"One");
  list.Add(u"Two");
  list.Rename(u"One", u"One");
  list.Rename(u"One", u"Three");
  EXPECT_EQ(Names(list), (std::vector<String>{u"Two", u"Three"}));
  EXPECT_EQ(MessageOf([&] { list.Rename(u"Two", u"Three"); }), u"Sheet name already exists: Three");
  EXPECT_EQ(MessageOf([&] { list.Rename(u"Four", u"Five"); }),
            u"Sheet name \"Four\" is not in the sheet name list");
  EXPECT_EQ(MessageOf([&] { list.DeleteSheet(u"two"); }), u"Sheet name \"two\" is not in the sheet name list");
  EXPECT_EQ(Names(list), (std::vector<String>{u"Two", u"Three"}));
}

}  // namespace
