#pragma once
// The chart font: the class library's font with chart defaults, a rendering
// quality, an inter-character spacing, a depth and five optional text effects
// (shadow, emboss, gradient, outline, picture), each created on first read.
#include <cstdint>
#include <memory>

#include "platform/graphics/font.h"

class TChartHiddenPen;
class TZadCanvas;
class TZadEmboss;
class TZadFontGradient;
class TZadPicture;
class TZadShadow;

// How the canvas renders the glyphs: antialiased, not, or the system's choice.
enum class TZadFontQuality { fqBest, fqNormal, fqDefault };

// The chart's default font name and size, set at start-up by
// InitChartFontDefaults.
String& ChartFontDefaultName();
int32_t& ChartFontDefaultSize();
// Takes the defaults from the message table: "8" and "Arial", or size 9 and
// the Japanese UI face under a Japanese thread locale.
void InitChartFontDefaults();

class TZadFont : public TFont {
 public:
  explicit TZadFont(TNotifyEvent ChangedEvent = nullptr);
  ~TZadFont() override;
  // From another chart font the effects (or their absence), spacing and
  // quality; then the base font's attributes with notification.
  void Assign(TPersistent* Source) override;
  // The font's attributes, each stored when it differs from the chart's
  // defaults, and the effect objects.
  const TPropertyTable& PublishedProperties() const override;

  double Depth() const { return FDepth; }
  void SetDepth(double Value);
  int32_t InterCharSize() const { return FInterCharSize; }
  void SetInterCharSize(int32_t Value);
  TZadFontQuality Quality() const { return FQuality; }
  void SetQuality(TZadFontQuality Value);

  // The effects, each made on first read. A setter copies the value into
  // the font's own object (nullptr frees it) and notifies, so that the
  // owner repaints what it drew with the old effect.
  TZadShadow* Shadow();
  void SetShadow(TZadShadow* Value);
  TZadEmboss* Emboss();
  void SetEmboss(TZadEmboss* Value);
  TZadFontGradient* Gradient();
  void SetGradient(TZadFontGradient* Value);
  TChartHiddenPen* OutLine();
  void SetOutLine(TChartHiddenPen* Value);
  TZadPicture* Picture();
  void SetPicture(TZadPicture* Value);
  // Whether an effect object exists (without creating it).
  bool HasShadow() const { return FShadow != nullptr; }
  bool HasEmboss() const { return FEmboss != nullptr; }
  bool HasGradient() const { return FGradient != nullptr; }
  bool HasOutLine() const { return FOutLine != nullptr; }
  bool HasPicture() const { return FPicture != nullptr; }

  // Set the colour or the style and what counts as its default together,
  // without notifying.
  void InitColor(TColor Value);
  void InitStyle(TFontStyles Value);

  // The canvas that took this font last (not owned).
  TZadCanvas* ICanvas = nullptr;

 protected:
  // The colour and style that count as default in a form stream.
  TColor IDefColor = 0;
  TFontStyles IDefStyle;

 private:
  void FontChanged();
  double FDepth = 0;
  std::unique_ptr<TZadEmboss> FEmboss;
  std::unique_ptr<TZadFontGradient> FGradient;
  int32_t FInterCharSize = 0;
  std::unique_ptr<TChartHiddenPen> FOutLine;
  TZadFontQuality FQuality = TZadFontQuality::fqBest;
  std::unique_ptr<TZadShadow> FShadow;
  std::unique_ptr<TZadPicture> FPicture;
};
