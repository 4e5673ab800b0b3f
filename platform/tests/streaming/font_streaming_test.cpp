// A font streams as its published properties under "Font.".
#include <gtest/gtest.h>

#include <memory>

#include "platform/graphics/font.h"
#include "platform/tests/streaming/sample_components.h"

namespace {

// A component whose one added published property is an owned font, so font entries are all the
// tests have to expect in its record.
class TFontRecord : public TComponent {
 public:
  using TComponent::TComponent;
  TFont* Font() const { return FFont.get(); }
  // Copies the settings into the owned font and does not keep the pointer passed in, so the object
  // Font() returns stays the same one.
  void SetFont(TFont* font) { FFont->Assign(font); }
  const TPropertyTable& PublishedProperties() const override {
    using P = TPropertyOf<TFontRecord>;
    // Built on the first call and shared by all records; it starts from the inherited table so
    // that the properties of TComponent stay published.
    static const TPropertyTable table(TComponent::PublishedProperties(),
                                      {P::Object(u"Font", &TFontRecord::Font, &TFontRecord::SetFont)});
    return table;
  }

 private:
  std::unique_ptr<TFont> FFont = std::make_unique<TFont>();
};

TEST(FontStreaming, ANewFontWritesCharsetColorHeightNameAndStyle) {
  TFontRecord record(nullptr);
  // Each entry is a name, a value code and the value: hex 07 precedes an identifier, 02 a signed
  // byte (F5 is -11), 06 a length byte with its text, and 0B a set whose member names end at an
  // empty one, so 0B 00 is the empty set.
  const std::string entries = Short("Font.Charset") + Hex("07") + Short("DEFAULT_CHARSET") +
                              Short("Font.Color") + Hex("07") + Short("clWindowText") +  //
                              Short("Font.Height") + Hex("02 F5") +                      //
                              Short("Font.Name") + Hex("06 06") + "Tahoma" +             //
                              Short("Font.Style") + Hex("0B 00");
  EXPECT_EQ(WriteToBytes(&record), RootRecord("TFontRecord", entries));
}

TEST(FontStreaming, EverySettingComesBack) {
  TFontRecord source(nullptr);
  TFont* font = source.Font();
  font->SetCharset(204);  // Cyrillic
  font->SetColor(clRed);
  font->SetSize(12);
  font->SetName(u"Liberation Serif");
  font->SetOrientation(900);
  font->SetPitch(fpFixed);
  font->SetStyle({fsBold, fsUnderline});
  font->SetQuality(fqClearType);
  const std::string bytes = WriteToBytes(&source);
  EXPECT_NE(bytes.find(Short("Font.Charset") + Hex("07") + Short("RUSSIAN_CHARSET")), std::string::npos);
  EXPECT_EQ(bytes.find("Font.Size"), std::string::npos);  // the height carries it

  TMemoryStream stream;
  LoadBytes(stream, bytes);
  TFontRecord target(nullptr);
  stream.ReadComponent(&target);
  EXPECT_EQ(target.Font()->Charset(), 204);
  EXPECT_EQ(target.Font()->Color(), clRed);
  // SetSize(12) became a negative height: at 96 dots per inch, 12 points are 12 * 96 / 72 = 16
  // pixels.
  EXPECT_EQ(target.Font()->Height(), -16);
  EXPECT_EQ(target.Font()->Name(), u"Liberation Serif");
  EXPECT_EQ(target.Font()->Orientation(), 900);
  EXPECT_EQ(target.Font()->Pitch(), fpFixed);
  EXPECT_TRUE(target.Font()->Style() == (TFontStyles{fsBold, fsUnderline}));
  EXPECT_EQ(target.Font()->Quality(), fqClearType);
}

// A font's name is written even when empty: left out, it would come back as
// the name a new font starts with.
TEST(FontStreaming, AnEmptyNameComesBackEmpty) {
  TFontRecord source(nullptr);
  source.Font()->SetName(u"");
  TMemoryStream stream;
  LoadBytes(stream, WriteToBytes(&source));
  TFontRecord target(nullptr);
  stream.ReadComponent(&target);
  EXPECT_EQ(target.Font()->Name(), u"");
}

}  // namespace
