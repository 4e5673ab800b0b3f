// fuzz-deps: vlm_chart vlm_platform
// The "FilterItems" value of a chart picture: any bytes are read as the
// filter list (any registered filter, any settings and regions). Damaged
// data ends in a streaming error; a list that reads must write and read
// back to the same classes and settings, and its filters are applied to a
// small bitmap, never reaching outside its pixel rows.
#include <cstdint>
#include <cstdlib>

#include "chart/filters/bitmap_filters.h"
#include "chart/settings/zad_picture.h"
#include "platform/graphics/bitmap.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/rtl/streaming/reader.h"
#include "platform/rtl/streaming/writer.h"

namespace {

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

// Whether two filters of one class have the same settings.
bool SameSettings(TZadFilter& a, TZadFilter& b) {
  if (a.ClassName() != b.ClassName() || a.Region()->Rectangle() != b.Region()->Rectangle()) return false;
  for (const TPropInfo& property : a.PublishedProperties().Properties()) {
    if (property.GetOrd && property.GetOrd(a) != property.GetOrd(b)) return false;
    if (property.GetFloat) {
      // A real of 0 is never written to a form stream (it reads back as the
      // class's default); NaN reads back as NaN.
      const long double x = property.GetFloat(a), y = property.GetFloat(b);
      if (x != 0 && x != y && !(x != x && y != y)) return false;
    }
  }
  return true;
}

// Settings that would make the bitmap huge are out of this target's reach
// (the filters keep to the rows of whatever size they make).
bool Affordable(TZadFilter& filter, const TBitmap& bitmap) {
  constexpr int32_t kLargest = 64;
  if (bitmap.Width() > kLargest || bitmap.Height() > kLargest) return false;
  if (auto* resize = dynamic_cast<TResizeFilter*>(&filter))
    return resize->Width() <= kLargest && resize->Height() <= kLargest;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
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
  for (int32_t i = 0; i < filters.Count(); ++i)
    if (filters.Item(i)->Enabled() != again.Item(i)->Enabled() || !SameSettings(*filters.Item(i), *again.Item(i)))
      std::abort();

  TBitmap bitmap(7, 5);
  bitmap.SetPixelFormat(pf24bit);
  for (int32_t i = 0; i < filters.Count(); ++i) {
    TZadFilter* filter = filters.Item(i);
    if (filter->Enabled() && Affordable(*filter, bitmap)) filter->Apply(&bitmap);
  }
  return 0;
}
