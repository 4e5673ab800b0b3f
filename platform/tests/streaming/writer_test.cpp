// The binary form data the writer produces, byte for byte.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <utility>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/streaming/extended.h"
#include "platform/tests/streaming/sample_components.h"

namespace {

// One integer and the hex text expected for it, without the property name, which the test puts in
// front.
struct IntegerCase {
  int32_t Value;
  const char* Bytes;  // value code and payload
};

class IntegerForms : public testing::TestWithParam<IntegerCase> {};

// The writer picks the narrowest signed form that holds the value: code 02 with one byte, 03 with
// two, 04 with four, low byte first. 127 fits one byte as 7F, but 128 would read back as -128
// there, so it moves up to 03 80 00.
TEST_P(IntegerForms, TakeTheSmallestForm) {
  TIntRecord record(nullptr);
  record.SetValue(GetParam().Value);
  EXPECT_EQ(WriteToBytes(&record), RootRecord("TIntRecord", Short("Value") + Hex(GetParam().Bytes)));
}

// The values sit in pairs on both sides of a width limit, such as 127 and 128 or -32768 and
// -32769. 0 must give an entry too, where a zero float or an empty text gives none.
INSTANTIATE_TEST_SUITE_P(Boundaries, IntegerForms,
                         testing::Values(IntegerCase{0, "02 00"}, IntegerCase{-128, "02 80"},
                                         IntegerCase{127, "02 7F"}, IntegerCase{128, "03 80 00"},
                                         IntegerCase{-129, "03 7F FF"}, IntegerCase{-32768, "03 00 80"},
                                         IntegerCase{32767, "03 FF 7F"}, IntegerCase{32768, "04 00 80 00 00"},
                                         IntegerCase{-32769, "04 FF 7F FF FF"},
                                         IntegerCase{INT32_MAX, "04 FF FF FF 7F"},
                                         IntegerCase{INT32_MIN, "04 00 00 00 80"}));

struct TextCase {
  String Text;
  std::string Entry;  // the whole entry, empty when the property is not written
};

class TextForms : public testing::TestWithParam<TextCase> {};

// Code 06 has a one-byte length and 0C a four-byte one, both for plain ASCII here. Other text
// takes 14 with a count of UTF-8 bytes or 12 with a count of UTF-16 units, whichever payload is
// shorter, and a tie goes to 12.
TEST_P(TextForms, TakeTheShortestForm) {
  TTextRecord record(nullptr);
  record.SetText(GetParam().Text);
  EXPECT_EQ(WriteToBytes(&record), RootRecord("TTextRecord", GetParam().Entry));
}

// 255 is the largest length one byte can hold, so one more letter changes the head from 06 FF to
// 0C 00 01 00 00, which is 256 with the low byte first.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextForms,
    testing::Values(
        TextCase{u"", ""},  // an empty text is not written
        TextCase{u"abc", Short("Text") + Hex("06 03") + "abc"},
        TextCase{String(255, u'a'), Short("Text") + Hex("06 FF") + std::string(255, 'a')},
        TextCase{String(256, u'a'), Short("Text") + Hex("0C 00 01 00 00") + std::string(256, 'a')},
        // UTF-8 (7 bytes) is shorter than UTF-16 (10 bytes)
        TextCase{u"Größe", Short("Text") + Hex("14 07 00 00 00 47 72 C3 B6 C3 9F 65")},
        // UTF-8 is not shorter: two bytes each way, three against two
        TextCase{u"Ä", Short("Text") + Hex("12 01 00 00 00 C4 00")},
        TextCase{u"\u6C34", Short("Text") + Hex("12 01 00 00 00 34 6C")},
        // a lone surrogate has no UTF-8 form and keeps its unit
        TextCase{String(1, char16_t(0xD800)) + u"ab", Short("Text") + Hex("12 03 00 00 00 00 D8 61 00 62 00")}));

// Value is what follows the property name: 07 and an identifier, or one of the integer forms.
struct ColorCase {
  TColor Color;
  std::string Value;
};

class ColorForms : public testing::TestWithParam<ColorCase> {};

TEST_P(ColorForms, NamedColoursAreIdentifiers) {
  TColorRecord record(nullptr);
  record.SetColor(GetParam().Color);
  EXPECT_EQ(WriteToBytes(&record), RootRecord("TColorRecord", Short("Color") + GetParam().Value));
}

// The name is looked up from the colour's number, so clLtGray comes out as clSilver, which has the
// same value. Numbers without a name fall back to the smallest integer form: 1 becomes 02 01.
INSTANTIATE_TEST_SUITE_P(Colours, ColorForms,
                         testing::Values(ColorCase{clNone, Hex("07") + Short("clNone")},
                                         ColorCase{clWindow, Hex("07") + Short("clWindow")},
                                         ColorCase{clRed, Hex("07") + Short("clRed")},
                                         ColorCase{clLtGray, Hex("07") + Short("clSilver")},
                                         ColorCase{0x123456, Hex("04 56 34 12 00")},
                                         ColorCase{1, Hex("02 01")}));

// Pins down which properties of an untouched record still give an entry. Enumerations, booleans,
// sets, integers and colours do, even when zero or empty, and so does the collection. The float,
// the texts, the font, the lines, the link and the binary data stay out.
TEST(Writer, NewRecordWritesOrdinalsAndTheEmptyCollectionOnly) {
  TFullRecord record(nullptr);
  const std::string entries = Short("Align") + Hex("07") + Short("saLeft") +  //
                              Short("Visible") + Hex("09") +                  //
                              Short("Styles") + Hex("0B 00") +                // the empty set
                              Short("Col") + Hex("02 00") +                   //
                              Short("Color") + Hex("07") + Short("clNone") +  //
                              Short("Items") + Hex("0E 00");                  // an empty collection
  EXPECT_EQ(WriteToBytes(&record), RootRecord("TFullRecord", entries));
}

// Sets a value for each entry in the expected list, so this also fixes the order of the entries,
// which follows the property table and not the order of the setter calls.
TEST(Writer, EveryKindOfProperty) {
  TFullRecord record(nullptr);
  record.SetAlign(saRight);
  record.SetVisible(false);
  record.SetStyles({ssBold, ssUnderline});
  record.SetRatio(1.5);
  // The two-byte form is signed and ends at 32767, so the largest 16-bit unsigned value needs the
  // four-byte form.
  record.SetCol(65535);
  record.SetColor(0x123456);
  record.SetCaption(u"Fish");
  record.Font()->SetSize(10);
  record.Font()->SetName(u"Arial");
  record.Font()->SetStyles({ssItalic});
  record.Lines()->Add(u"a");
  record.Lines()->Add(u"b");
  auto* first = static_cast<TSampleItem*>(record.Items()->Add());
  first->SetWeight(1);
  first->SetLabel(u"x");
  // 300 is 0x012C, hence 03 2C 01. This item gets no label, so its entry list holds the weight
  // alone.
  static_cast<TSampleItem*>(record.Items()->Add())->SetWeight(300);
  // The link is written as an identifier made from the component's name, so the name has to be set
  // before writing.
  auto* buddy = new TComponent(&record);
  buddy->SetName(u"Buddy");
  record.SetLink(buddy);
  record.Data = {1, 2, 3};
  record.Values = {5, -1};
  record.Extra = 7;

  // Sub-objects have no block of their own: their properties appear in the same list under dotted
  // names such as Font.Size. Lists do nest: 01 opens one and 00 closes it, and inside the
  // collection each item is such a list, with one more 00 ending the collection. The ratio 1.5 has
  // the mantissa C0 00 and so on with exponent 3FFF, stored low byte first.
  const std::string entries =
      Short("Align") + Hex("07") + Short("saRight") +                                //
      Short("Visible") + Hex("08") +                                                 //
      Short("Styles") + Hex("0B") + Short("ssBold") + Short("ssUnderline") + Hex("00") +
      Short("Ratio") + Hex("05 00 00 00 00 00 00 00 C0 FF 3F") +                     //
      Short("Col") + Hex("04 FF FF 00 00") +                                         // 16-bit unsigned
      Short("Color") + Hex("04 56 34 12 00") +                                       //
      Short("Caption") + Hex("06 04") + "Fish" +                                     //
      Short("Font.Size") + Hex("02 0A") +                                            //
      Short("Font.Name") + Hex("06 05") + "Arial" +                                  //
      Short("Font.Styles") + Hex("0B") + Short("ssItalic") + Hex("00") +             //
      Short("Lines.Strings") + Hex("01 06 01") + "a" + Hex("06 01") + "b" + Hex("00") +
      Short("Items") + Hex("0E") +                                                   // collection
      Hex("01") + Short("Weight") + Hex("02 01") + Short("Label") + Hex("06 01") + "x" + Hex("00") +
      Hex("01") + Short("Weight") + Hex("03 2C 01") + Hex("00") +                    //
      Hex("00") +                                                                    //
      Short("Link") + Hex("07") + Short("Buddy") +                                   //
      Short("Data") + Hex("0A 03 00 00 00 01 02 03") +                               //
      Short("Values") + Hex("01 02 05 02 FF 00") +                                   //
      Short("Extra") + Hex("02 07");
  EXPECT_EQ(WriteToBytes(&record), RootRecord("TFullRecord", entries));
}

// A property equal to its declared default gives no entry, and a sub-object whose properties are
// all at their defaults disappears entirely.
TEST(Writer, DeclaredDefaultsAndStoredRulesLeaveEntriesOut) {
  TFullRecord record(nullptr);
  record.SetTag(5);  // Tag's default is 0
  record.SetName(u"Record");
  record.Font()->SetSize(8);  // the font size's declared default
  const std::string bytes = WriteToBytes(&record);
  // The name heads the record and is no entry; Tag comes first among the entries.
  EXPECT_EQ(bytes.substr(0, 4 + 12 + 7), "TPF0" + Short("TFullRecord") + Short("Record"));
  // The head takes 23 bytes: 4 for the signature, 12 for the class name with its length byte and 7
  // for the record's name. The Tag entry is 4 bytes of name and 2 of value.
  EXPECT_EQ(bytes.substr(23, 6), Short("Tag") + Hex("02 05"));
  EXPECT_EQ(bytes.find("Font."), std::string::npos);
  EXPECT_EQ(bytes.find("Count"), std::string::npos);  // no setter
}

TEST(Writer, FloatsAreWrittenUnlessZero) {
  TFullRecord record(nullptr);
  // Negative zero compares equal to 0, so its sign bit must not bring the entry back.
  record.SetRatio(-0.0);
  EXPECT_EQ(WriteToBytes(&record).find("Ratio"), std::string::npos);
  record.SetRatio(-2);
  const std::string bytes = WriteToBytes(&record);
  const size_t entry = bytes.find(Short("Ratio"));
  ASSERT_NE(entry, std::string::npos);
  // The offset 6 skips the length byte and the five letters of the name, and 11 covers the code
  // and ten bytes of value. For -2 the exponent is 0x4000, and the sign bit makes it 0xC000,
  // stored as 00 C0.
  EXPECT_EQ(bytes.substr(entry + 6, 11), Hex("05 00 00 00 00 00 00 00 80 00 C0"));
}

// A float with a stored rule of its own has another default than 0: what the
// rule stores is written, 0 as well.
TEST(Writer, AZeroFloatThatItsStoredRuleKeepsIsWritten) {
  class TLevelRecord : public TComponent {
   public:
    using TComponent::TComponent;
    double Level() const { return FLevel; }
    void SetLevel(double level) { FLevel = level; }
    const TPropertyTable& PublishedProperties() const override {
      using P = TPropertyOf<TLevelRecord>;
      // The table is static, built at the first call and shared by every instance, so it may hold
      // nothing that belongs to one object. That is why the stored rule gets the record as its
      // argument.
      static const TPropertyTable table(
          TComponent::PublishedProperties(),
          {P::Float(u"Level", &TLevelRecord::Level, &TLevelRecord::SetLevel,
                    {.Stored = [](TLevelRecord& record) { return record.Level() != 100; }})});
      return table;
    }

   private:
    double FLevel = 100;
  };
  TLevelRecord record(nullptr);
  // A new record has the level 100, for which the rule answers false.
  EXPECT_EQ(WriteToBytes(&record).find(Short("Level")), std::string::npos);
  record.SetLevel(0);
  const std::string bytes = WriteToBytes(&record);
  const size_t entry = bytes.find(Short("Level"));
  ASSERT_NE(entry, std::string::npos);
  // Code 05 is followed by ten zero bytes: the rule overrides the usual omission of a zero float.
  EXPECT_EQ(bytes.substr(entry + 6, 11), Hex("05 00 00 00 00 00 00 00 00 00 00"));
}

// A switch that turns another one on: the other is written when it differs
// from what reading the switch leaves, its declared default too.
TEST(Writer, AValueEarlierEntriesDecideIsWrittenWhenItDiffersFromIt) {
  class TSwitches : public TComponent {
   public:
    using TComponent::TComponent;
    bool Auto() const { return FAuto; }
    // Turning Auto on switches OnEnter on as a side effect, while turning it off leaves OnEnter
    // alone. A reader that applies the entries in order therefore meets OnEnter already changed.
    void SetAuto(bool value) {
      FAuto = value;
      if (value) FOnEnter = true;
    }
    bool OnEnter() const { return FOnEnter; }
    void SetOnEnter(bool value) { FOnEnter = value; }
    const TPropertyTable& PublishedProperties() const override {
      using P = TPropertyOf<TSwitches>;
      // Auto must stand before OnEnter, because the second default is what the earlier entry
      // leaves behind: true after Auto, otherwise false.
      static const TPropertyTable table(
          TComponent::PublishedProperties(),
          {P::Boolean(u"Auto", &TSwitches::Auto, &TSwitches::SetAuto, {.Default = false}),
           P::Boolean(u"OnEnter", &TSwitches::OnEnter, &TSwitches::SetOnEnter,
                      {.Default = false, .DefaultAfterEarlierEntries = [](TSwitches& s) { return s.Auto(); }})});
      return table;
    }

   private:
    bool FAuto = false, FOnEnter = false;
  };
  TSwitches switches(nullptr);
  switches.SetAuto(true);
  // OnEnter is true here and differs from its declared default, yet no entry is needed, since
  // setting Auto already brings it about.
  EXPECT_EQ(WriteToBytes(&switches).find(Short("OnEnter")), std::string::npos);
  // Now OnEnter equals its declared default but not what Auto leaves, so without the entry 08 it
  // would read back as true.
  switches.SetOnEnter(false);
  EXPECT_NE(WriteToBytes(&switches).find(Short("OnEnter") + Hex("08")), std::string::npos);
  // With Auto off the expected value is false again, which OnEnter still has from the call before.
  switches.SetAuto(false);
  EXPECT_EQ(WriteToBytes(&switches).find(Short("OnEnter")), std::string::npos);
}

// A component is written as class name, name, entries, 00, children, 00. The child's 02 01 is
// followed by two zeros, one for its entries and one for its empty list of children, and the last
// 00 closes the root's list.
TEST(Writer, ChildrenFollowTheirParentsProperties) {
  class TNode : public TComponent {
   public:
    using TComponent::TComponent;
    bool SawWriting = false;

   protected:
    // Notes whether the writing state is set at the moment the writer asks for children. The
    // components are handed over by the root alone, so they are not offered a second time by a
    // node further down.
    void GetChildren(const TGetChildProc& proc, TComponent* root) override {
      SawWriting = ComponentState().Contains(csWriting);
      if (this != root) return;
      for (int32_t i = 0; i < ComponentCount(); ++i) proc(Components(i));
    }
  };
  TNode root(nullptr);
  root.SetName(u"Root");
  auto* child = new TIntRecord(&root);
  child->SetName(u"Child");
  child->SetValue(1);
  const std::string expected = "TPF0" + Short("TNode") + Short("Root") + Hex("00") +  //
                               Short("TIntRecord") + Short("Child") + Short("Value") + Hex("02 01 00 00") +
                               Hex("00");
  EXPECT_EQ(WriteToBytes(&root), expected);
  EXPECT_TRUE(root.SawWriting);
  // The writing state must be gone once the call returns.
  EXPECT_TRUE(root.ComponentState().Empty());
}

// Calls the value methods directly, without a component. The first three values take 9, 1 and 10
// bytes, so the string starts at offset 20 with its code and the count 300, 0x012C, and its 600
// bytes bring the position to 625.
TEST(Writer, ValueMethods) {
  TMemoryStream stream;
  TWriter writer(stream);
  writer.WriteInteger(int64_t(1) << 40);
  writer.WriteBoolean(false);
  writer.WriteIdent(u"taCenter");
  writer.WriteString(String(300, u'\u00E9'));  // UTF-8 600 bytes is not shorter than 600
  EXPECT_EQ(BytesOf(stream).substr(0, 14), Hex("13 00 00 00 00 00 01 00 00 08 07 08") + "ta");
  EXPECT_EQ(BytesOf(stream).substr(20, 5), Hex("12 2C 01 00 00"));
  EXPECT_EQ(writer.Position(), 20 + 5 + 600);
}

// A memory stream that refuses its first write.
class TRefusingOnceStream : public TMemoryStream {
 public:
  // Returning 0 means that no byte was taken, which the writer has to report as an error. The flag
  // is cleared in the same step, so later writes go through.
  int64_t Write(const void* buffer, int64_t count) override {
    if (std::exchange(FRefuse, false)) return 0;
    return TMemoryStream::Write(buffer, count);
  }

 private:
  bool FRefuse = true;
};

// After the exception the writer must stay usable and keep nothing of the refused identifier
// pending, or 07 08 and its letters would come out before the integer.
TEST(Writer, AValueTheStreamRefusedIsNotWrittenWithTheNext) {
  TRefusingOnceStream stream;
  TWriter writer(stream);
  EXPECT_THROW(writer.WriteIdent(u"taCenter"), EWriteError);
  writer.WriteInteger(7);
  writer.WriteStr(u"Col");
  EXPECT_EQ(BytesOf(stream), Hex("02 07") + Short("Col"));
}

// A short string is a length byte and at most 255 bytes of UTF-8, cut at a character boundary so
// that the kept part still decodes.
TEST(Writer, ShortStringsKeepAtMost255BytesOfUtf8) {
  struct Case {
    String Text;
    std::string Bytes;
  };
  // 200 times e-acute: 400 bytes of UTF-8 cut before the 128th character,
  // which would not fit whole; a cut inside it would read back as U+FFFD.
  std::string cutUtf8 = Hex("FE");
  // 127 characters of two bytes make 254, the FE in front, and one more would reach 256.
  for (int i = 0; i < 127; ++i) cutUtf8 += "\xC3\xA9";
  // 253 letters and a euro sign (3 bytes): the sign goes whole.
  const std::string cutEuro = Hex("FD") + std::string(253, 'a');
  // The euro sign is tried on both sides of the limit: after 252 letters it ends exactly at byte
  // 255 and stays, after 253 it would end at 256 and is dropped.
  const Case cases[] = {
      {u"", Hex("00")},
      {u"Col", Short("Col")},
      {String(255, u'a'), Hex("FF") + std::string(255, 'a')},
      {String(300, u'a'), Hex("FF") + std::string(255, 'a')},
      {u"\u00C4", Hex("02 C3 84")},
      {u"n\u00E9", Hex("03") + "n\xC3\xA9"},
      {String(256, u'a'), Hex("FF") + std::string(255, 'a')},
      {String(200, u'\u00E9'), cutUtf8},
      {String(253, u'a') + u"\u20AC", cutEuro},
      {String(252, u'a') + u"\u20AC", Hex("FF") + std::string(252, 'a') + "\xE2\x82\xAC"},
  };
  for (const Case& c : cases) {
    TMemoryStream stream;
    TWriter writer(stream);
    writer.WriteStr(c.Text);
    EXPECT_EQ(BytesOf(stream), c.Bytes) << c.Text.size();
  }
}

// The limit of 255 bytes applies to path and name together, not to each. With 250 letters and a
// dot in the path, four letters of the name still fit, so Names loses its last one.
TEST(Writer, EntryNamesJoinThePathAndTheNameAsOneShortString) {
  struct Case {
    String Path;
    String Name;
    std::string Bytes;
  };
  const Case cases[] = {
      {u"", u"Caption", Short("Caption")},
      {u"Font.", u"Color", Short("Font.Color")},
      {u"CellProperties.", u"GradientDirection", Short("CellProperties.GradientDirection")},
      {u"Font.", u"", Short("Font.")},
      // 255 bytes together, then one more: cut to 255 like any short string.
      {String(250, u'p') + u".", u"Name", Hex("FF") + std::string(250, 'p') + ".Name"},
      {String(250, u'p') + u".", u"Names", Hex("FF") + std::string(250, 'p') + ".Name"},
      // A character above 127 in either piece: UTF-8.
      {u"\u00C4.", u"x", Hex("04 C3 84") + ".x"},
      {u"Font.", u"n\u00E9", Hex("08") + "Font.n\xC3\xA9"},
      {String(252, u'p'), u"\u20AC", Hex("FF") + std::string(252, 'p') + "\xE2\x82\xAC"},
      {String(253, u'p'), u"\u20AC", Hex("FD") + std::string(253, 'p')},
  };
  for (const Case& c : cases) {
    TMemoryStream stream;
    TWriter writer(stream);
    // The path brings its own dot and nothing is put between the pieces, as the cases with a path
    // of bare letters show.
    writer.SetPropPath(c.Path);
    writer.WritePropName(c.Name);
    EXPECT_EQ(BytesOf(stream), c.Bytes) << c.Path.size() << " + " << c.Name.size();
  }
}

// The four-byte form ends at INT32_MIN, so one less takes code 13 and eight bytes. The cast widens
// the number before the subtraction, which would overflow in 32 bits.
TEST(Writer, NegativeWideIntegersTakeTheSixtyFourBitForm) {
  TMemoryStream stream;
  TWriter writer(stream);
  writer.WriteInteger(INT64_MIN);
  writer.WriteInteger(int64_t(INT32_MIN) - 1);
  EXPECT_EQ(BytesOf(stream), Hex("13 00 00 00 00 00 00 00 80 13 FF FF FF 7F FF FF FF FF"));
}

TEST(Extended, EncodesEightyBitValues) {
  // The format stores the leading one bit of the mantissa, hence 0x80 in byte 7. Bytes 8 and 9
  // hold the exponent with a bias of 16383, 0x3FFF, and the sign in the top bit.
  EXPECT_EQ(EncodeExtended(1.0L), (TExtended80{0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}));
  EXPECT_EQ(EncodeExtended(0.0L), TExtended80{});
  // 0.1 lies between 2^-4 and 2^-3, so its exponent is 0x3FFB. The sign bit turns the high byte 3F
  // into BF.
  EXPECT_EQ(EncodeExtended(-0.1L)[9], 0xBF);
  // Each double fits the wider mantissa and exponent exactly, so equality is required even for
  // 5e-324, the smallest one above zero.
  for (double value : {0.1, -123456.789, 1e-300, 1e300, 5e-324, 3.0}) {
    EXPECT_EQ(static_cast<double>(DecodeExtended(EncodeExtended(value))), value);
  }
  EXPECT_TRUE(std::isinf(DecodeExtended(EncodeExtended(HUGE_VALL))));
  // NaN is unequal to itself, so a comparison for equality could not be used here.
  EXPECT_TRUE(std::isnan(DecodeExtended(EncodeExtended(NAN))));
}

}  // namespace
