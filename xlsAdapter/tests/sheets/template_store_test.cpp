/*
 * Checks the template store base class, whose file operations raise EAbstractError until a
 * subclass overrides them, and LoadStoredFile, which fetches a file from a store by name into a
 * stream. An in-memory store supplies either a real compound document or three bytes that are
 * none.
 */
#include <gtest/gtest.h>

#include "platform/rtl/exceptions.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/sheets/template_store.h"
#include "xlsAdapter/tests/records/record_test_support.h"

namespace {

class TTestStore : public TXlsBaseTemplateStore {
 public:
  using TXlsBaseTemplateStore::TXlsBaseTemplateStore;
  std::vector<uint8_t> GetStoredFile(const String& Name) override {
    Asked.push_back(Name);
    return Name == u"Empty.xls" ? Workbook : std::vector<uint8_t>{1, 2, 3};
  }
  std::vector<uint8_t> Workbook;
  std::vector<String> Asked;
};

}  // namespace

TEST(TemplateStore, BaseOperationsAreAbstract) {
  TXlsBaseTemplateStore store(nullptr);
  EXPECT_THROW(store.GetStoredFile(u"a.xls"), EAbstractError);
  EXPECT_THROW(store.IsUpToDate(), EAbstractError);
  EXPECT_THROW(store.Refresh(), EAbstractError);
  EXPECT_EQ(MessageOf([&] { store.Refresh(); }), u"Abstrakter Fehler");
}

TEST(TemplateStore, StoredFileIsReadAsADocument) {
  TComponent owner(nullptr);
  auto* store = new TTestStore(&owner);
  store->Workbook = BuildCompoundDocument({{u"Workbook", RecordBytes({{0x000A, {}}})}}).Bytes;
  TMemoryStream stream;
  // Leaves the stream non-empty and positioned at 3, so the position and size checks below show
  // that the load replaces the old content and rewinds.
  stream.Write("old", 3);
  LoadStoredFile(*store, u"Empty.xls", stream);
  EXPECT_EQ(store->Asked, std::vector<String>{u"Empty.xls"});  // the name as given
  EXPECT_EQ(stream.Position(), 0);
  EXPECT_EQ(stream.Size(), static_cast<int64_t>(store->Workbook.size()));
  TOle2File file(stream);
  file.SelectStream(u"Workbook");
  uint8_t header[4];
  file.ReadMem(header, 4);
  EXPECT_EQ(GetWord(header, 0), 0x000A);

  LoadStoredFile(*store, u"sub/Other.xls", stream);
  EXPECT_EQ(stream.Size(), 3);
  // The load passes the three bytes through as they are; the failure comes when they are opened as
  // a compound document.
  EXPECT_ANY_THROW(TOle2File{stream});
}
