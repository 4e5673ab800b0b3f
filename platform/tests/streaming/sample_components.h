/*
 * Gives the streaming tests components whose values go out and come back through property tables,
 * plus helpers that turn the results into plain byte strings. Each class overrides
 * PublishedProperties() with a table that extends its base class's table and pairs a property name
 * with a getter and, unless it is read only, a setter. TFullRecord also overrides
 * DefineProperties() for data that has no table entry, handing the filer one callback to read and
 * one to write. The tables are function-local statics, so all instances of a class share one,
 * while the values live in the instance. Tests fill a component, take its bytes with
 * WriteToBytes(), or load bytes into a stream with LoadBytes() before reading.
 */
#pragma once
// Small streamable classes that exercise every kind of property, shared by the
// writer and reader tests.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/color_names.h"
#include "platform/rtl/collection.h"
#include "platform/rtl/component.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/streaming/reader.h"
#include "platform/rtl/streaming/writer.h"
#include "platform/rtl/string_list.h"

// A record with one integer, one text or one colour property.
class TIntRecord : public TComponent {
 public:
  using TComponent::TComponent;
  int32_t Value() const { return FValue; }
  void SetValue(int32_t value) { FValue = value; }
  const TPropertyTable& PublishedProperties() const override {
    using P = TPropertyOf<TIntRecord>;
    // The table is built on the first call and then reused. It can serve every instance because it
    // holds member function pointers, not values, and starting from the base table keeps inherited
    // properties such as Tag streamable.
    static const TPropertyTable table(TComponent::PublishedProperties(),
                                      {P::Integer(u"Value", &TIntRecord::Value, &TIntRecord::SetValue)});
    return table;
  }

 private:
  int32_t FValue = 0;
};

class TTextRecord : public TComponent {
 public:
  using TComponent::TComponent;
  const String& Text() const { return FText; }
  void SetText(const String& text) { FText = text; }
  const TPropertyTable& PublishedProperties() const override {
    using P = TPropertyOf<TTextRecord>;
    static const TPropertyTable table(TComponent::PublishedProperties(),
                                      {P::Text(u"Text", &TTextRecord::Text, &TTextRecord::SetText)});
    return table;
  }

 private:
  String FText;
};

class TColorRecord : public TComponent {
 public:
  using TComponent::TComponent;
  TColor Color() const { return FColor; }
  void SetColor(TColor color) { FColor = color; }
  const TPropertyTable& PublishedProperties() const override {
    static const TPropertyTable table(
        TComponent::PublishedProperties(),
        {ColorProperty<TColorRecord>(u"Color", &TColorRecord::Color, &TColorRecord::SetColor)});
    return table;
  }

 private:
  TColor FColor = clBlack;
};

enum TSampleAlign { saLeft, saCenter, saRight };
// Entry i must name the enumerator with value i: saRight has value 2 and kSampleAlignNames[2] is
// u"saRight". A new enumerator needs its name at the same place.
inline constexpr const char16_t* kSampleAlignNames[] = {u"saLeft", u"saCenter", u"saRight"};
enum TSampleStyle { ssBold, ssItalic, ssUnderline, ssStrikeOut };
inline constexpr const char16_t* kSampleStyleNames[] = {u"ssBold", u"ssItalic", u"ssUnderline", u"ssStrikeOut"};
using TSampleStyles = TSet<TSampleStyle>;

// Settings owned by a record, streamed as "Font.<property>".
class TSampleFont : public TPersistent {
 public:
  int32_t Size() const { return FSize; }
  void SetSize(int32_t size) { FSize = size; }
  const String& Name() const { return FName; }
  void SetName(const String& name) { FName = name; }
  TSampleStyles Styles() const { return FStyles; }
  void SetStyles(TSampleStyles styles) { FStyles = styles; }
  const TPropertyTable& PublishedProperties() const override {
    using P = TPropertyOf<TSampleFont>;
    // The defaults given here repeat the initial state of the members, 8 for FSize and the empty
    // set for FStyles. Change both together, or a new font no longer holds the value the table
    // calls its default.
    static const TPropertyTable table(
        TPersistent::PublishedProperties(),
        {P::Integer(u"Size", &TSampleFont::Size, &TSampleFont::SetSize, {.Default = 8}),
         P::Text(u"Name", &TSampleFont::Name, &TSampleFont::SetName),
         P::Set(u"Styles", &TSampleFont::Styles, &TSampleFont::SetStyles, kSampleStyleNames, {.Default = 0})});
    return table;
  }

 private:
  int32_t FSize = 8;
  String FName;
  TSampleStyles FStyles;
};

// Items are made by the function that TFullRecord hands to its collection, so this class keeps the
// inherited constructors and sets up its own state with member initialisers only.
class TSampleItem : public TCollectionItem {
 public:
  using TCollectionItem::TCollectionItem;
  int32_t Weight() const { return FWeight; }
  void SetWeight(int32_t weight) { FWeight = weight; }
  const String& Label() const { return FLabel; }
  void SetLabel(const String& label) { FLabel = label; }
  TComponent* Partner() const { return FPartner; }
  void SetPartner(TComponent* partner) { FPartner = partner; }
  const TPropertyTable& PublishedProperties() const override {
    using P = TPropertyOf<TSampleItem>;
    static const TPropertyTable table(TCollectionItem::PublishedProperties(),
                                      {P::Integer(u"Weight", &TSampleItem::Weight, &TSampleItem::SetWeight),
                                       P::Text(u"Label", &TSampleItem::Label, &TSampleItem::SetLabel),
                                       P::Component(u"Partner", &TSampleItem::Partner, &TSampleItem::SetPartner)});
    return table;
  }

 private:
  int32_t FWeight = 0;
  String FLabel;
  // A plain reference, not ownership: SetPartner() stores the address and nothing else, so the
  // component has to outlive its use through this item.
  TComponent* FPartner = nullptr;
};

// A record with a property of every kind, owned objects, a collection, a
// component reference and defined properties (binary, list and integer).
class TFullRecord : public TComponent {
 public:
  // The collection receives the record as its owner and the function that makes its items. This is
  // why callers may static_cast the result of Items()->Add() to TSampleItem.
  explicit TFullRecord(TComponent* owner) : TComponent(owner), FItems(this, &CreateCollectionItem<TSampleItem>) {}

  TSampleAlign Align() const { return FAlign; }
  void SetAlign(TSampleAlign align) { FAlign = align; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool visible) { FVisible = visible; }
  TSampleStyles Styles() const { return FStyles; }
  void SetStyles(TSampleStyles styles) { FStyles = styles; }
  double Ratio() const { return FRatio; }
  void SetRatio(double ratio) { FRatio = ratio; }
  uint16_t Col() const { return FCol; }
  void SetCol(uint16_t col) { FCol = col; }
  TColor Color() const { return FColor; }
  void SetColor(TColor color) { FColor = color; }
  const String& Caption() const { return FCaption; }
  void SetCaption(const String& caption) { FCaption = caption; }
  int32_t Count() const { return 42; }  // read only: never written
  TSampleFont* Font() const { return FFont.get(); }
  void SetFont(TSampleFont* font) { FFont->SetSize(font->Size()); }
  TStringList* Lines() const { return FLines.get(); }
  // Copies the contents into the record's own list. The caller keeps its argument, and a pointer
  // obtained earlier from Lines() stays valid.
  void SetLines(TStringList* lines) { FLines->Assign(lines); }
  TOwnedCollection* Items() { return &FItems; }
  void SetItems(TOwnedCollection* items) { FItems.Assign(items); }
  TComponent* Link() const { return FLink; }
  void SetLink(TComponent* link) { FLink = link; }
  const String& DescriptionOfTheRecord() const { return FDescription; }  // a name longer than any value code
  void SetDescriptionOfTheRecord(const String& text) { FDescription = text; }

  std::vector<uint8_t> Data;    // the binary defined property "Data"
  std::vector<int32_t> Values;  // the list-valued defined property "Values"
  int32_t Extra = 0;            // the integer defined property "Extra", written when > 0
  std::vector<std::string>* Log = nullptr;

  const TPropertyTable& PublishedProperties() const override {
    using P = TPropertyOf<TFullRecord>;
    // The order of the entries matters to the text form test, which compares whole byte strings:
    // its description lists the values in this order, followed by Data, Values and Extra from
    // DefineProperties(). Moving an entry means moving its line there too.
    static const TPropertyTable table(
        TComponent::PublishedProperties(),
        {P::Enumeration(u"Align", &TFullRecord::Align, &TFullRecord::SetAlign, kSampleAlignNames),
         P::Boolean(u"Visible", &TFullRecord::Visible, &TFullRecord::SetVisible),
         P::Set(u"Styles", &TFullRecord::Styles, &TFullRecord::SetStyles, kSampleStyleNames),
         P::Float(u"Ratio", &TFullRecord::Ratio, &TFullRecord::SetRatio),
         P::Integer(u"Col", &TFullRecord::Col, &TFullRecord::SetCol),
         ColorProperty<TFullRecord>(u"Color", &TFullRecord::Color, &TFullRecord::SetColor),
         P::Text(u"Caption", &TFullRecord::Caption, &TFullRecord::SetCaption),
         P::Integer(u"Count", &TFullRecord::Count), P::Object(u"Font", &TFullRecord::Font, &TFullRecord::SetFont),
         P::Object(u"Lines", &TFullRecord::Lines, &TFullRecord::SetLines),
         P::Object(u"Items", &TFullRecord::Items, &TFullRecord::SetItems),
         P::Component(u"Link", &TFullRecord::Link, &TFullRecord::SetLink),
         P::Text(u"DescriptionOfTheRecord", &TFullRecord::DescriptionOfTheRecord,
                 &TFullRecord::SetDescriptionOfTheRecord)});
    return table;
  }

 protected:
  // Serves both directions: the same calls run for a reader and for a writer, and the filer picks
  // the callback it needs. The last argument says whether there is anything to write and is
  // computed when the call is made, not when the callback runs.
  void DefineProperties(TFiler& filer) override {
    TComponent::DefineProperties(filer);
    filer.DefineBinaryProperty(
        u"Data",
        [this](TStream& stream) {
          // Sizing the vector first gives ReadBuffer() room for the whole block and drops whatever
          // Data held before.
          Data.resize(static_cast<size_t>(stream.Size()));
          stream.ReadBuffer(Data.data(), stream.Size());
        },
        [this](TStream& stream) { stream.WriteBuffer(Data.data(), static_cast<int64_t>(Data.size())); }, !Data.empty());
    filer.DefineProperty(
        u"Values",
        [this](TReader& reader) {
          // Without this, reading into a record that already has values would append to them
          // instead of replacing them.
          Values.clear();
          // The list carries no count, so the loop runs until the end mark. ReadListEnd() then
          // consumes that mark, leaving the reader at whatever follows the property.
          reader.ReadListBegin();
          while (!reader.EndOfList()) Values.push_back(reader.ReadInteger());
          reader.ReadListEnd();
        },
        [this](TWriter& writer) {
          writer.WriteListBegin();
          for (int32_t value : Values) writer.WriteInteger(value);
          writer.WriteListEnd();
        },
        !Values.empty());
    // Zero and negative values are not written. Reading such a stream does not run the callback,
    // so Extra keeps the value it had before.
    filer.DefineProperty(
        u"Extra", [this](TReader& reader) { Extra = reader.ReadInteger(); },
        [this](TWriter& writer) { writer.WriteInteger(Extra); }, Extra > 0);
  }

 private:
  TSampleAlign FAlign = saLeft;
  bool FVisible = true;
  TSampleStyles FStyles;
  double FRatio = 0;
  uint16_t FCol = 0;
  TColor FColor = clNone;
  String FCaption;
  // Created with the record because SetFont() and SetLines() dereference the owned objects without
  // a null check.
  std::unique_ptr<TSampleFont> FFont = std::make_unique<TSampleFont>();
  std::unique_ptr<TStringList> FLines = std::make_unique<TStringList>();
  TOwnedCollection FItems;
  TComponent* FLink = nullptr;
  String FDescription;
};

// Bytes of form data, written as text with escapes.
inline std::string Short(std::string_view text) { return std::string(1, char(text.size())) + std::string(text); }

// "TPF0", the class name, an empty component name, the entries, the end of the
// property list and the empty child list.
inline std::string RootRecord(std::string_view className, const std::string& entries) {
  // The zero bytes are built with a count because a literal such as "\0" would convert to an empty
  // string. RootRecord("TX", "") gives ten bytes: four for the signature, 02 54 58 for the class
  // name, 00 for the component name and 00 00 for the two ends.
  return "TPF0" + Short(className) + std::string(1, '\0') + entries + std::string(2, '\0');
}

inline std::string BytesOf(TMemoryStream& stream) {
  // Passing the size keeps zero bytes inside the data. The copy starts at the beginning of the
  // memory, so the stream position does not matter and no rewind is needed after writing.
  return std::string(reinterpret_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size()));
}

inline std::string WriteToBytes(TComponent* component) {
  TMemoryStream stream;
  stream.WriteComponent(component);
  return BytesOf(stream);
}

inline void LoadBytes(TMemoryStream& stream, const std::string& bytes) {
  // Clearing first keeps the tail of longer earlier contents from staying behind the new bytes.
  stream.Clear();
  stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  // Writing leaves the position at the end, and a reader started there would find no data.
  stream.SetPosition(0);
}

// Bytes from hexadecimal pairs separated by blanks ("04 00 80 00 00").
inline std::string Hex(std::string_view pairs) {
  std::string bytes;
  // A pair takes two steps, one at the end of the body and one in the loop header. For "04 00", i
  // = 0 yields 04, i = 2 is the blank and i = 3 yields 00. Blanks may be left out between pairs
  // but must not split one.
  for (size_t i = 0; i < pairs.size(); ++i) {
    if (pairs[i] == ' ') continue;
    // std::stoi throws std::invalid_argument if the pair does not start with a number, so a typing
    // error in a test's bytes usually shows up as a failure of that test.
    bytes.push_back(static_cast<char>(std::stoi(std::string(pairs.substr(i, 2)), nullptr, 16)));
    ++i;
  }
  return bytes;
}
