// fuzz-deps: vlm_chart vlm_platform
// The "FilterItems" value of a chart picture: any bytes are read as the
// filter list. Damaged data ends in a streaming error; a list that reads
// must write and read back to the same classes and settings.
#include <cstdint>
#include <cstdlib>

#include "chart/settings/zad_picture.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/rtl/streaming/reader.h"
#include "platform/rtl/streaming/writer.h"

namespace {

// A filter with a setting of its own, registered for the stream to name.
class TFuzzLevelFilter : public TZadFilter {
 public:
  using TZadFilter::TZadFilter;
  const TPropertyTable& PublishedProperties() const override {
    using P = TPropertyOf<TFuzzLevelFilter>;
    static const TPropertyTable table(TZadFilter::PublishedProperties(),
                                      {P::Integer(u"Level", &TFuzzLevelFilter::Level, &TFuzzLevelFilter::SetLevel)});
    return table;
  }
  int32_t Level() const { return FLevel; }
  void SetLevel(int32_t Value) { FLevel = Value; }

 private:
  int32_t FLevel = 0;
};

bool Read(TMemoryStream& stream, TFilterItems& filters) {
  stream.SetPosition(0);
  TReader reader(stream);
  try {
    TZadPicture::ReadFilters(reader, &filters);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RegisterFilters({ClassOf<TZadFilter>(), ClassOf<TFuzzLevelFilter>()});
  TMemoryStream input;
  input.Write(data, static_cast<int64_t>(size));
  TFilterItems filters(nullptr);
  if (!Read(input, filters)) return 0;

  TMemoryStream written;
  {
    TWriter writer(written);
    TZadPicture::WriteFilters(writer, &filters);
  }
  TFilterItems again(nullptr);
  if (!Read(written, again) || again.Count() != filters.Count()) std::abort();
  for (int32_t i = 0; i < filters.Count(); ++i) {
    TZadFilter* a = filters.Item(i);
    TZadFilter* b = again.Item(i);
    if (a->ClassName() != b->ClassName() || a->Enabled() != b->Enabled() ||
        a->Region()->Rectangle() != b->Region()->Rectangle())
      std::abort();
    auto* levelA = dynamic_cast<TFuzzLevelFilter*>(a);
    auto* levelB = dynamic_cast<TFuzzLevelFilter*>(b);
    if ((levelA == nullptr) != (levelB == nullptr) || (levelA && levelA->Level() != levelB->Level())) std::abort();
  }
  return 0;
}
