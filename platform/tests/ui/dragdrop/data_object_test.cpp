/*
 * Checks the COM side of data transfer: the format enumerator, the data object that keeps its
 * contents in global memory blocks, and the CF_HDROP blocks that carry file names. Most of the
 * checks are about ownership and limits: who frees a block or a reference, what an enumerator
 * reports at its end, and what happens to requests or blocks that do not fit. No window or message
 * loop takes part.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/ui/dragdrop/data_object.h"
#include "platform/ui/dragdrop/drop_files.h"

namespace {

std::vector<CLIPFORMAT> Formats(IEnumFORMATETC* e, ULONG step) {
  std::vector<CLIPFORMAT> out;
  std::vector<FORMATETC> buffer(step);
  ULONG fetched = 0;
  for (;;) {
    HRESULT hr = e->Next(step, buffer.data(), &fetched);
    // The entries are taken before the result is checked, because the last batch may be short:
    // three entries read two at a time give 2 with S_OK, then 1 with another result. The
    // enumerator is left at its end, so reading it again needs a Reset.
    for (ULONG i = 0; i < fetched; ++i) out.push_back(buffer[i].cfFormat);
    if (hr != S_OK) break;
  }
  return out;
}

TComPtr<IEnumFORMATETC> Enumerate(IDataObject* data) {
  IEnumFORMATETC* e = nullptr;
  EXPECT_EQ(data->EnumFormatEtc(DATADIR_GET, &e), S_OK);
  // Adopt takes over the reference that EnumFormatEtc handed out; adding another would leak the
  // enumerator.
  return TComPtr<IEnumFORMATETC>::Adopt(e);
}

}  // namespace

TEST(DataObject, EnumeratorHandsOutEntriesInOrderAndReportsTheEnd) {
  TComPtr<TFormatEtcList> list(new TFormatEtcList({GlobalFormat(1), GlobalFormat(13), GlobalFormat(0xC001)}));
  EXPECT_EQ(Formats(list.Get(), 2), (std::vector<CLIPFORMAT>{1, 13, 0xC001}));
  list->Reset();
  EXPECT_EQ(list->Skip(2), S_OK);
  EXPECT_EQ(list->Skip(2), S_FALSE) << "only one was left";
  list->Reset();
  FORMATETC one;
  // The count may be null here because just one entry is asked for.
  ASSERT_EQ(list->Next(1, &one, nullptr), S_OK);
  IEnumFORMATETC* copy = nullptr;
  ASSERT_EQ(list->Clone(&copy), S_OK);
  auto clone = TComPtr<IEnumFORMATETC>::Adopt(copy);
  EXPECT_EQ(Formats(clone.Get(), 1), (std::vector<CLIPFORMAT>{13, 0xC001})) << "the clone starts where the original is";
  EXPECT_EQ(Formats(list.Get(), 5), (std::vector<CLIPFORMAT>{13, 0xC001})) << "and moves on its own";
  // These three values are the defaults GlobalFormat fills in, which the other tests rely on.
  EXPECT_EQ(one.dwAspect, DWORD(DVASPECT_CONTENT));
  EXPECT_EQ(one.lindex, -1);
  EXPECT_EQ(one.tymed, DWORD(TYMED_HGLOBAL));
}

TEST(DataObject, GivesEachCallerItsOwnBlock) {
  TComPtr<TGlobalDataObject> data(new TGlobalDataObject());
  data->SetUnicodeText(u"Äsche");
  data->SetAnsiText(CF_TEXT, u"Äsche");
  // Formats are listed in the order they were set.
  EXPECT_EQ(Formats(Enumerate(data.Get()).Get(), 4), (std::vector<CLIPFORMAT>{CF_UNICODETEXT, CF_TEXT}));

  STGMEDIUM a, b;
  ASSERT_EQ(data->GetData(GlobalFormat(CF_TEXT), &a), S_OK);
  ASSERT_EQ(data->GetData(GlobalFormat(CF_TEXT), &b), S_OK);
  EXPECT_NE(a.hGlobal, b.hGlobal);
  EXPECT_EQ(a.pUnkForRelease, nullptr) << "the receiver owns the block";
  // Five ANSI characters and the terminator make 6 bytes; the first letter is the single byte C4.
  EXPECT_EQ(GlobalSize(a.hGlobal), 6u);
  EXPECT_EQ(std::memcmp(GlobalLock(a.hGlobal), "\xC4sche", 6), 0);
  ReleaseStgMedium(&a);
  ReleaseStgMedium(&b);
  EXPECT_EQ(a.hGlobal, nullptr);
}

TEST(DataObject, RefusesWhatItDoesNotHold) {
  TComPtr<TGlobalDataObject> data(new TGlobalDataObject());
  data->SetUnicodeText(u"x");
  FORMATETC icon = GlobalFormat(CF_UNICODETEXT);
  icon.dwAspect = DVASPECT_ICON;
  FORMATETC stream = GlobalFormat(CF_UNICODETEXT);
  stream.tymed = TYMED_ISTREAM;
  struct Case {
    FORMATETC Format;
    HRESULT Expected;
  };
  // Each refused case differs from the held format in one respect, the format, the aspect or the
  // medium, and each has its own error. QueryGetData and GetData must agree on it.
  for (const Case& c : {Case{GlobalFormat(CF_UNICODETEXT), S_OK}, Case{GlobalFormat(CF_HDROP), DV_E_FORMATETC},
                        Case{icon, DV_E_DVASPECT}, Case{stream, DV_E_TYMED}}) {
    EXPECT_EQ(data->QueryGetData(c.Format), c.Expected);
    STGMEDIUM m;
    EXPECT_EQ(data->GetData(c.Format, &m), c.Expected);
    ReleaseStgMedium(&m);
  }
  // Starts as a non-null value so the check below proves that a refused call clears the pointer.
  IEnumFORMATETC* e = reinterpret_cast<IEnumFORMATETC*>(1);
  EXPECT_EQ(data->EnumFormatEtc(DATADIR_SET, &e), E_NOTIMPL);
  EXPECT_EQ(e, nullptr);
  DWORD connection = 0;
  EXPECT_EQ(data->DAdvise(GlobalFormat(CF_TEXT), 0, nullptr, &connection), OLE_E_ADVISENOTSUPPORTED);
}

TEST(DataObject, SetDataTakesTheMediumWhenToldTo) {
  TComPtr<TGlobalDataObject> data(new TGlobalDataObject());
  STGMEDIUM m;
  m.tymed = TYMED_HGLOBAL;
  // Four bytes take in the terminator, which the string comparison below needs.
  m.hGlobal = GlobalBlockOf("abc", 4);
  // TRUE hands the block to the data object. The handle in m is cleared, so the test must not free
  // it.
  ASSERT_EQ(data->SetData(GlobalFormat(CF_TEXT), &m, TRUE), S_OK);
  EXPECT_EQ(m.hGlobal, nullptr);
  STGMEDIUM out;
  ASSERT_EQ(data->GetData(GlobalFormat(CF_TEXT), &out), S_OK);
  EXPECT_STREQ(static_cast<const char*>(GlobalLock(out.hGlobal)), "abc");
  ReleaseStgMedium(&out);
}

TEST(DropFiles, BlocksRoundTripInBothForms) {
  std::vector<String> files{u"/data/Sections.xls", u"/tmp/Äsche.csv"};
  for (bool wide : {true, false}) {
    HGLOBAL block = CreateDropFilesBlock(files, wide);
    EXPECT_EQ(DropFileNames(block), files);
    // This index asks for the number of files instead of a name.
    EXPECT_EQ(DragQueryFile(block, 0xFFFFFFFFu, nullptr), 2u);
    String name;
    // The result is the length in characters without the terminator: 5 for "/tmp/", 5 for the name
    // and 4 for ".csv".
    EXPECT_EQ(DragQueryFile(block, 1, &name), 14u);
    EXPECT_EQ(name, u"/tmp/Äsche.csv");
    // Two files have the indexes 0 and 1, so 2 is past the end and gives 0.
    EXPECT_EQ(DragQueryFile(block, 2, &name), 0u);
    GlobalFree(block);
  }
}

TEST(DropFiles, DamagedBlocksGiveOnlyWholeNames) {
  // Names are stored here as two-byte characters: "a.xls" with its terminator takes 12 bytes, so
  // the 4 bytes added in the cut below hold only the first two characters of "b.csv".
  HGLOBAL good = CreateDropFilesBlock({u"a.xls", u"b.csv"});
  std::vector<uint8_t> bytes = GlobalBytes(good);
  GlobalFree(good);
  // Cut inside the second name: only the first remains.
  EXPECT_EQ(DropFileNames(bytes.data(), sizeof(DROPFILES) + 12 + 4), (std::vector<String>{u"a.xls"}));
  // A header cut short, and an offset beyond the block.
  EXPECT_TRUE(DropFileNames(bytes.data(), 10).empty());
  std::vector<uint8_t> far = bytes;
  uint32_t offset = 5000;
  // The first four bytes of DROPFILES are the offset of the names; 5000 points far past this small
  // block.
  std::memcpy(far.data(), &offset, 4);
  EXPECT_TRUE(DropFileNames(far.data(), far.size()).empty());
  EXPECT_TRUE(DropFileNames(nullptr).empty());
}
