// The spreadsheet-file adapter keeps its settings through a form stream: the
// folder to search, the save formats, overwriting and its template store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/class_registry.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/streaming/text_form.h"
#include "platform/tests/streaming/published_round_trip.h"
#include "xlsAdapter/interface/excel_adapter.h"

namespace {

using namespace published_round_trip;

// A root that writes the components it owns, as a data module does.
class TAdapterHolder : public TComponent {
 public:
  using TComponent::TComponent;
  // Hands over the owned components only when this holder is itself the root being written; for
  // another root it reports none.
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override {
    if (Root != this) return;
    for (int32_t i = 0; i < ComponentCount(); ++i) Proc(Components(i));
  }
};

// Adds nothing but a class name of its own, which is registered below and named in the
// hand-written description.
class TTemplatesForAdapter : public TXlsBaseTemplateStore {
 public:
  using TXlsBaseTemplateStore::TXlsBaseTemplateStore;
};

TEST(ExcelAdapterStreaming, AFreshAdapterHoldsEveryDeclaredDefault) {
  TXLSAdapter adapter(nullptr);
  // The helper answers with a list, and comparing it with an empty one makes a failure print its
  // entries.
  EXPECT_EQ(DefaultsNotHeld(adapter), std::vector<std::string>());
}

TEST(ExcelAdapterStreaming, EverySettingComesBackThroughAFormStream) {
  TXLSAdapter source(nullptr), target(nullptr);
  // The source must really differ from a fresh adapter, or the comparison after the copy would
  // pass even if nothing had been carried over. The two checks that follow confirm it for single
  // settings.
  EXPECT_EQ(ChangeEveryProperty(source), std::vector<std::string>());
  EXPECT_NE(source.BasePathToOpen(), u"");
  EXPECT_TRUE(source.AllowOverwritingFiles());
  CopyThroughStream(source, target);
  EXPECT_EQ(PropertyDifferences(source, target), std::vector<std::string>());
  EXPECT_EQ(StoredBytes(source), StoredBytes(target));
}

// Overwriting declares no default: a fresh adapter writes that it may not.
TEST(ExcelAdapterStreaming, AFreshAdapterWritesOnlyThatItMayNotOverwrite) {
  TXLSAdapter adapter(nullptr);
  // Property names stand in the stream as plain text, so searching the bytes shows which ones were
  // written.
  const std::string bytes = StoredBytes(adapter);
  EXPECT_NE(bytes.find("AllowOverwritingFiles"), std::string::npos);
  EXPECT_EQ(bytes.find("SaveFormat"), std::string::npos);
  EXPECT_EQ(bytes.find("BasePathToOpen"), std::string::npos);
  EXPECT_EQ(bytes.find("TemplateStore"), std::string::npos);
}

class ExcelAdapterOnAForm : public testing::Test {
 protected:
  // The reader creates components from the class names it meets, so both classes must be
  // registered before anything is read.
  void SetUp() override { RegisterClasses({ClassOf<TXLSAdapter>(), ClassOf<TTemplatesForAdapter>()}); }
};

TEST_F(ExcelAdapterOnAForm, TheTemplateStoreIsFoundAgainByName) {
  TAdapterHolder source(nullptr), target(nullptr);
  // The holder owns the store and the adapter and deletes them, so the test does not.
  auto* store = new TTemplatesForAdapter(&source);
  // The link to the store travels as a component name, so the store needs one before the copy.
  store->SetName(u"Templates");
  auto* adapter = new TXLSAdapter(&source);
  adapter->SetName(u"Adapter");
  adapter->SetTemplateStore(store);
  CopyThroughStream(source, target);
  auto* readAdapter = dynamic_cast<TXLSAdapter*>(target.FindComponent(u"Adapter"));
  ASSERT_NE(readAdapter, nullptr);
  ASSERT_NE(readAdapter->TemplateStore(), nullptr);
  // The link must lead to the store created in target, not back to the one in source.
  EXPECT_EQ(readAdapter->TemplateStore(), target.FindComponent(u"Templates"));
}

// The names after the colons must match the registered classes, and TemplateStore refers to the
// sibling object by its name.
constexpr char kAdapterDescription[] = R"(object Holder: TAdapterHolder
  object Templates: TTemplatesForAdapter
  end
  object Adapter: TXLSAdapter
    BasePathToOpen = 'Data'
    TemplateStore = Templates
    SaveFormat = [snXLS, snCSVSemiColon]
    AllowOverwritingFiles = True
  end
end
)";

TEST_F(ExcelAdapterOnAForm, AHandWrittenDescriptionSetsEverySetting) {
  TAdapterHolder holder(nullptr);
  // The holder already exists and serves as the root; the nested objects are created within it and
  // can then be found by name.
  ReadComponentFromText(kAdapterDescription, holder);
  auto* adapter = dynamic_cast<TXLSAdapter*>(holder.FindComponent(u"Adapter"));
  ASSERT_NE(adapter, nullptr);
  EXPECT_EQ(adapter->BasePathToOpen(), u"Data");
  EXPECT_EQ(adapter->TemplateStore(), holder.FindComponent(u"Templates"));
  EXPECT_TRUE(adapter->SaveFormat() == (TSetOfExcelSaveFormatNative{snXLS, snCSVSemiColon}));
  EXPECT_TRUE(adapter->AllowOverwritingFiles());
  // The store is the adapter's until it goes.
  delete holder.FindComponent(u"Templates");
  // Deleting the store must clear the adapter's link, which would otherwise point at freed memory.
  EXPECT_EQ(adapter->TemplateStore(), nullptr);
}

}  // namespace
