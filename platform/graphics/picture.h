#pragma once
// `TPicture`: holds one graphic of any registered class. Files are read by
// their extension, streams by the signature of their first bytes.
#include <functional>
#include <memory>
#include <span>

#include "platform/graphics/bitmap.h"
#include "platform/rtl/class_registry.h"

using TGraphicClass = TPersistentClass;

struct TGraphicFormat {
  String Extension;    // without the dot, e.g. u"png"
  String Description;  // e.g. u"Portable Network Graphics"
  TGraphicClass GraphicClass;
  // True when the bytes start like a file of this format.
  std::function<bool(std::span<const uint8_t>)> Matches;
};

// The formats known: bmp, png, jpg/jpeg, gif, ico, cur, emf, wmf and any
// registered later (a later registration of an extension wins).
void RegisterGraphicFormat(const TGraphicFormat& format);
const TGraphicFormat* FindGraphicFormatByExtension(const String& extension);
const TGraphicFormat* FindGraphicFormatBySignature(std::span<const uint8_t> bytes);
// A registered graphic class by its name ("TBitmap"); nullptr when unknown.
TGraphicClass FindGraphicClass(const String& className);

class TPicture : public TPersistent {
 public:
  TPicture() = default;
  ~TPicture() override;
  void Assign(TPersistent* source) override;

  TGraphic* Graphic() const { return FGraphic.get(); }
  // Holds a copy of value (nullptr empties the picture).
  void SetGraphic(TGraphic* value);
  // The graphic as a bitmap: another graphic is converted (drawn) into a new one.
  TBitmap* Bitmap();
  int32_t Width() const { return FGraphic ? FGraphic->Width() : 0; }
  int32_t Height() const { return FGraphic ? FGraphic->Height() : 0; }
  bool Empty() const { return !FGraphic || FGraphic->Empty(); }

  // Unknown extensions raise EInvalidGraphic ("Unbekannte Bilddateierweiterung");
  // a failed load keeps the graphic held before.
  void LoadFromFile(const String& fileName);
  void SaveToFile(const String& fileName);
  void LoadFromStream(TStream& stream);
  void SaveToStream(TStream& stream);
  // The streamed form: the class name as a length-prefixed byte string, then
  // the graphic's own streamed form (TGraphic::WriteData).
  void ReadData(TStream& stream);
  void WriteData(TStream& stream);

  TNotifyEvent OnChange;

 protected:
  // Streams the picture as the binary property "Data" when it holds a graphic.
  void DefineProperties(TFiler& filer) override;

 private:
  void Take(std::unique_ptr<TGraphic> graphic);
  void Changed();
  std::unique_ptr<TGraphic> FGraphic;
};
