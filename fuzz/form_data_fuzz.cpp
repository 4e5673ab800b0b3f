// fuzz-deps: vlm_platform
// Binary form data: reads records one after another into a component with a
// property of every kind (owned objects, a collection, defined properties,
// children of a registered class), as the grid reads its cell streams.
// Damaged data must end in a streaming error; whatever was read must write
// and read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/color_names.h"
#include "platform/rtl/class_registry.h"
#include "platform/rtl/collection.h"
#include "platform/rtl/component.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/streaming/reader.h"
#include "platform/rtl/streaming/writer.h"
#include "platform/rtl/string_list.h"

namespace {
// Feeds the input to one record as a run of component streams, and after each good read checks
// that the record's written form survives a second trip. The property tables drive both
// directions: their getters supply what is written and their setters take what is read, while the
// record's own hooks add the two defined properties and the child components. The record lives
// through the whole loop, so values a later stream leaves out carry over from earlier ones. The
// class has to be registered before the first read, because children are created from the class
// name in the data.
enum TFuzzKind { fkNone, fkSome, fkAll };
// Indexed by the enum's ordinal, so the order must follow TFuzzKind. Both the enumeration and the
// set property take their names from here.
constexpr const char16_t* kKindNames[] = {u"fkNone", u"fkSome", u"fkAll"};
using TFuzzKinds = TSet<TFuzzKind>;

class TFuzzSettings : public TPersistent {
 public:
  // Must equal the Default given in the table below: a value left out of the stream as default is
  // recovered only from this initial value.
  int32_t Size = 8;
  String Face;
  TStringList Lines;
  const TPropertyTable& PublishedProperties() const override {
    using P = TPropertyOf<TFuzzSettings>;
    static const TPropertyTable table(
        TPersistent::PublishedProperties(),
        {P::Integer(
             u"Size", [](TFuzzSettings& s) { return s.Size; }, [](TFuzzSettings& s, int32_t v) { s.Size = v; },
             {.Default = 8}),
         P::Text(
             u"Face", [](TFuzzSettings& s) { return s.Face; }, [](TFuzzSettings& s, const String& v) { s.Face = v; }),
         P::Object(
             u"Lines", [](TFuzzSettings& s) { return &s.Lines; },
             [](TFuzzSettings& s, TStringList* v) { s.Lines.Assign(v); })});
    return table;
  }
};

class TFuzzItem : public TCollectionItem {
 public:
  using TCollectionItem::TCollectionItem;
  double Value = 0;
  // A reference to another component, not owned: nothing here deletes it.
  TComponent* Partner = nullptr;
  const TPropertyTable& PublishedProperties() const override {
    using P = TPropertyOf<TFuzzItem>;
    static const TPropertyTable table(
        TCollectionItem::PublishedProperties(),
        {P::Float(
             u"Value", [](TFuzzItem& i) { return i.Value; }, [](TFuzzItem& i, double v) { i.Value = v; }),
         P::Component(
             u"Partner", [](TFuzzItem& i) { return i.Partner; }, [](TFuzzItem& i, TComponent* v) { i.Partner = v; })});
    return table;
  }
};

class TFuzzRecord : public TComponent {
 public:
  explicit TFuzzRecord(TComponent* owner) : TComponent(owner), Items(this, &CreateCollectionItem<TFuzzItem>) {}
  int32_t Number = 0;
  // Narrower than Number, so the integer kind is also tried on a 16-bit field.
  uint16_t Col = 0;
  TColor Color = clNone;
  TFuzzKind Kind = fkNone;
  TFuzzKinds Kinds;
  bool Flag = false;
  long double Ratio = 0;
  String Text;
  TFuzzSettings Settings;
  TOwnedCollection Items;
  std::vector<uint8_t> Data;
  std::vector<String> Names;

  const TPropertyTable& PublishedProperties() const override {
    using P = TPropertyOf<TFuzzRecord>;
    static const TPropertyTable table(
        TComponent::PublishedProperties(),
        {P::Integer(
             u"Number", [](TFuzzRecord& r) { return r.Number; }, [](TFuzzRecord& r, int32_t v) { r.Number = v; }),
         P::Integer(
             u"Col", [](TFuzzRecord& r) { return r.Col; }, [](TFuzzRecord& r, uint16_t v) { r.Col = v; }),
         ColorProperty<TFuzzRecord>(
             u"Color", [](TFuzzRecord& r) { return r.Color; }, [](TFuzzRecord& r, TColor v) { r.Color = v; }),
         P::Enumeration(
             u"Kind", [](TFuzzRecord& r) { return r.Kind; }, [](TFuzzRecord& r, TFuzzKind v) { r.Kind = v; },
             kKindNames),
         P::Set(
             u"Kinds", [](TFuzzRecord& r) { return r.Kinds; }, [](TFuzzRecord& r, TFuzzKinds v) { r.Kinds = v; },
             kKindNames),
         P::Boolean(
             u"Flag", [](TFuzzRecord& r) { return r.Flag; }, [](TFuzzRecord& r, bool v) { r.Flag = v; }),
         P::Float(
             u"Ratio", [](TFuzzRecord& r) { return r.Ratio; }, [](TFuzzRecord& r, long double v) { r.Ratio = v; }),
         P::Text(
             u"Text", [](TFuzzRecord& r) { return r.Text; }, [](TFuzzRecord& r, const String& v) { r.Text = v; }),
         P::Object(
             u"Settings", [](TFuzzRecord& r) { return &r.Settings; },
             [](TFuzzRecord& r, TFuzzSettings* v) { r.Settings.Size = v->Size; }),
         P::Object(
             u"Items", [](TFuzzRecord& r) { return &r.Items; },
             [](TFuzzRecord& r, TOwnedCollection* v) { r.Items.Assign(v); })});
    return table;
  }

 protected:
  // One declaration serves reading and writing. The last argument of each call tells whether there
  // is anything to write, so empty Data or Names leave no entry.
  void DefineProperties(TFiler& filer) override {
    filer.DefineBinaryProperty(
        u"Data",
        [this](TStream& s) {
          // The stream's whole size is taken as the length of the block, and the old content is
          // replaced.
          Data.assign(static_cast<size_t>(s.Size()), 0);
          s.ReadBuffer(Data.data(), s.Size());
        },
        [this](TStream& s) { s.WriteBuffer(Data.data(), static_cast<int64_t>(Data.size())); }, !Data.empty());
    filer.DefineProperty(
        u"Names",
        [this](TReader& r) {
          // The record is reused: without this, names a, b followed by a record with c would give
          // a, b, c.
          Names.clear();
          r.ReadListBegin();
          while (!r.EndOfList()) Names.push_back(r.ReadString());
          // Consumes the end marker that EndOfList only looks at; otherwise the next property
          // would be read from the wrong place.
          r.ReadListEnd();
        },
        [this](TWriter& w) {
          w.WriteListBegin();
          for (const String& name : Names) w.WriteString(name);
          w.WriteListEnd();
        },
        !Names.empty());
  }
  // Every owned component is written as a child of the root.
  void GetChildren(const TGetChildProc& proc, TComponent* root) override {
    // A record nested as a child gets the outer record as root and reports nothing.
    if (root != this) return;
    for (int32_t i = 0; i < ComponentCount(); ++i) proc(Components(i));
  }
};

// The length is passed explicitly because the bytes may contain zeros; a string makes two results
// easy to compare.
std::string Write(TComponent* component) {
  TMemoryStream stream;
  stream.WriteComponent(component);
  return std::string(reinterpret_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size()));
}

// On false the component may be partly filled. Other exception kinds pass through and end the run.
bool ReadInto(TMemoryStream& stream, TComponent* component) {
  try {
    stream.ReadComponent(component);
    return true;
  } catch (const EStreamError&) {
    return false;
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The comma expression makes the registration run once, on the first call.
  static const bool registered = (RegisterClass(ClassOf<TFuzzRecord>()), true);
  (void)registered;
  TMemoryStream stream;
  stream.WriteBuffer(data, static_cast<int64_t>(size));
  stream.SetPosition(0);
  TFuzzRecord record(nullptr);
  // One leftover byte starts no record: with 10 bytes and position 9, 9 < 9 ends the loop.
  while (stream.Position() < stream.Size() - 1) {
    if (!ReadInto(stream, &record)) break;
    const std::string written = Write(&record);
    TMemoryStream again;
    again.WriteBuffer(written.data(), static_cast<int64_t>(written.size()));
    again.SetPosition(0);
    // Fresh for each record, so nothing left over from earlier reads can hide a value missing from
    // the written bytes.
    TFuzzRecord copy(nullptr);
    // Compared with the first writing, not with the input, which may encode the same values
    // differently.
    if (!ReadInto(again, &copy) || Write(&copy) != written) std::abort();
  }
  return 0;
}
