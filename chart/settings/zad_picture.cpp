/*
 * Adds a filter list to a picture, draws the graphic through it on request and carries the list in
 * form streams. The list is created on first use by Filters(), so code that only looks tests
 * FFilters itself. Filtered() works on a kept bitmap and leaves the original graphic unfiltered.
 * WriteFilters and ReadFilters mirror each other mark by mark and must change together.
 */
#include "chart/settings/zad_picture.h"

#include "platform/graphics/icon.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/rtl/streaming/reader.h"
#include "platform/rtl/streaming/writer.h"

TZadPicture::TZadPicture() = default;

TZadPicture::~TZadPicture() = default;

void TZadPicture::Assign(TPersistent* Source) {
  // A source of another class leaves our filters as they are.
  if (auto* source = dynamic_cast<TZadPicture*>(Source)) SetFilters(source->FFilters.get());
  TPicture::Assign(Source);
}

const TPropertyTable& TZadPicture::PublishedProperties() const {
  // Filters travel only in "FilterItems".
  return TPicture::PublishedProperties();
}

TFilterItems* TZadPicture::Filters() {
  if (!FFilters) FFilters = std::make_unique<TFilterItems>(this);
  return FFilters.get();
}

void TZadPicture::SetFilters(TFilterItems* Value) {
  if (!Value) {
    FFilters.reset();
    return;
  }
  Filters()->Assign(Value);
}

// The result stays owned by the picture, and the next call refills the same bitmap, so a caller
// neither frees it nor relies on its pixels for long.
TGraphic* TZadPicture::Filtered() {
  TGraphic* graphic = Graphic();
  if (!graphic || !FFilters || FFilters->Count() == 0) return graphic;
  if (!IBitmap) IBitmap = std::make_unique<TBitmap>();
  AssignGraphic(IBitmap.get(), graphic);
  FFilters->ApplyTo(IBitmap.get());
  return IBitmap.get();
}

void TZadPicture::Repaint() {
  if (OnChange) OnChange(this);
}

void TZadPicture::AssignGraphic(TBitmap* ABitmap, TGraphic* AGraphic) {
  if (auto* icon = dynamic_cast<TIcon*>(AGraphic)) {
    // Emptied first: the icon's see-through pixels show a fresh bitmap, not
    // what the last filtering left in a kept copy.
    ABitmap->Assign(nullptr);
    // The emptied bitmap has no area to draw on until it gets the icon's size.
    ABitmap->SetSize(icon->Width(), icon->Height());
    ABitmap->Canvas()->Draw(0, 0, icon);
    return;
  }
  ABitmap->Assign(AGraphic);
}

void TZadPicture::DefineProperties(TFiler& Filer) {
  TPicture::DefineProperties(Filer);
  // Reading creates the list if needed. An empty or absent list is not written, as HasFilters() is
  // then false.
  Filer.DefineProperty(
      u"FilterItems", [this](TReader& reader) { ReadFilters(reader, Filters()); },
      [this](TWriter& writer) { WriteFilters(writer, FFilters.get()); }, HasFilters());
}

void TZadPicture::WriteFilters(TWriter& Writer, TFilterItems* Filters) {
  Writer.WriteValue(vaCollection);
  for (int32_t i = 0; Filters && i < Filters->Count(); ++i) {
    TZadFilter* filter = Filters->Item(i);
    Writer.WriteListBegin();
    const String path = Writer.PropPath();
    // With the path cleared, names are written relative to the filter and "ItemClass" matches what
    // ReadFilters compares with; the path comes back after the filter's properties.
    Writer.SetPropPath(String());
    Writer.WritePropName(u"ItemClass");
    Writer.WriteString(filter->ClassName());
    Writer.WriteProperties(filter);
    Writer.SetPropPath(path);
    Writer.WriteListEnd();
  }
  Writer.WriteListEnd();
}

void TZadPicture::ReadFilters(TReader& Reader, TFilterItems* Filters) {
  Filters->BeginUpdate();
  const TScopeExit endUpdate([Filters] { Filters->EndUpdate(); });
  if (Reader.NextValue() != vaNull) Filters->Clear();
  Reader.CheckValue(vaCollection);
  while (!Reader.EndOfList()) {
    const TValueType next = Reader.NextValue();
    if (next == vaInt8 || next == vaInt16 || next == vaInt32) Reader.ReadInteger();  // an item index: ignored
    Reader.ReadListBegin();
    // The class name has to come first, because the filter must exist before its properties can be
    // read into it.
    if (Reader.ReadStr() != u"ItemClass") throw EReadError(u"Ungültiges Stream-Format");
    TZadFilter* filter = Filters->Add(FindClass(Reader.ReadString()));
    while (!Reader.EndOfList()) Reader.ReadProperty(filter);
    // Consumes the filter's end mark; left in place, it would end the outer loop after the first
    // filter.
    Reader.ReadListEnd();
  }
  Reader.ReadListEnd();
}
