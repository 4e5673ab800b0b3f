// The text form of form data: a hand-written description converts to the
// bytes the writer gives for the same component, child records are read
// into their owner, and malformed text ends in a parser error naming the line.
#include <gtest/gtest.h>

#include "platform/rtl/class_registry.h"
#include "platform/rtl/streaming/text_form.h"
#include "platform/tests/streaming/sample_components.h"
#include "platform/tests/support/german_locale.h"
#include "platform/tests/support/needs_tool.h"

namespace {

// Converts a description without creating any component, so class names such as TX need not exist.
// An EParserError from the conversion passes through to the caller, which the error tests rely on.
std::string BinaryOf(const std::string& text) {
  TMemoryStream input, output;
  input.WriteBuffer(text.data(), static_cast<int64_t>(text.size()));
  // The conversion reads from the current position, which is at the end after the write.
  input.SetPosition(0);
  ObjectTextToBinary(input, output);
  return std::string(reinterpret_cast<const char*>(output.Memory()), static_cast<size_t>(output.Size()));
}

std::string Written(TComponent& component) {
  TMemoryStream stream;
  stream.WriteComponent(&component);
  return std::string(reinterpret_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size()));
}

// Goes through both stages, text to bytes and bytes to component, so a failure may come from
// either. The caller supplies the root instance and keeps it; only child components have to be
// created from their class names.
TComponent* ReadText(const std::string& text, TComponent* instance) {
  const std::string binary = BinaryOf(text);
  TMemoryStream stream;
  stream.WriteBuffer(binary.data(), static_cast<int64_t>(binary.size()));
  stream.SetPosition(0);
  return stream.ReadComponent(instance);
}

TEST(TextForm, EveryKindOfValueGivesTheWritersBytes) {
  TFullRecord record(nullptr);
  record.SetAlign(saRight);
  record.SetVisible(false);
  record.SetStyles({ssBold, ssUnderline});
  record.SetRatio(1.5);
  // The largest uint16_t, which would turn negative if it were handled as a signed 16-bit number.
  record.SetCol(65535);
  record.SetColor(0x123456);
  record.SetCaption(u"It's a Fisch\u00E9\r\nline 2");
  record.Font()->SetSize(10);
  record.Font()->SetName(u"Arial");
  record.Font()->SetStyles({ssItalic});
  record.Lines()->Add(u"a");
  record.Lines()->Add(u"b");
  auto* first = static_cast<TSampleItem*>(record.Items()->Add());
  first->SetWeight(-1);
  first->SetLabel(u"x");
  static_cast<TSampleItem*>(record.Items()->Add())->SetWeight(300);
  // The record owns the component and deletes it. The name has to be set because the link is
  // expressed by name, as in "Link = Buddy".
  auto* buddy = new TComponent(&record);
  buddy->SetName(u"Buddy");
  record.SetLink(buddy);
  record.Data = {1, 0xAB, 3};
  // One value that fits in a byte and one below the 16-bit minimum of -32768, so the list mixes
  // integers of different widths.
  record.Values = {5, -70000};
  record.Extra = 7;

  // The record has no name, so the first line holds the class alone, without "Name: ". Count is
  // absent because it has no setter. The line break inside the braces of Data separates nothing:
  // 01AB and 03 give the three bytes 01 AB 03.
  const std::string text = R"(object TFullRecord
  Align = saRight
  Visible = False
  Styles = [ssBold, ssUnderline]
  Ratio = 1.5
  Col = 65535
  Color = $00123456
  Caption = 'It''s a Fisch'#233#13#10 +
    'line 2'
  Font.Size = 10
  Font.Name = 'Arial'
  Font.Styles = [ssItalic]
  Lines.Strings = (
    'a'
    'b')
  Items = <
    item
      Weight = -1
      Label = 'x'
    end
    item
      Weight = 300
    end>
  Link = Buddy
  Data = {01AB
          03}
  Values = (
    5
    -70000)
  Extra = 7
end
)";
  EXPECT_EQ(BinaryOf(text), Written(record));
}

TEST(TextForm, ReadsIntoTheComponentWithItsChildren) {
  // The reader has to find the class of the child records by name. The root needs no registration
  // because the test passes in an existing instance.
  RegisterClass(ClassOf<TIntRecord>());
  TFullRecord root(nullptr);
  ReadText(R"(object Root: TFullRecord
  Caption = 'River'
  object First: TIntRecord
    Value = 3
  end
  object Second: TIntRecord
    Value = -2
    Tag = 5
  end
end)",
           &root);
  // Done before the checks because a failing ASSERT leaves the test function at once and would
  // leave the class registered for the tests that follow.
  UnRegisterClass(ClassOf<TIntRecord>());
  EXPECT_EQ(root.Name(), u"Root");
  EXPECT_EQ(root.Caption(), u"River");
  ASSERT_EQ(root.ComponentCount(), 2);
  auto* first = dynamic_cast<TIntRecord*>(root.FindComponent(u"First"));
  auto* second = dynamic_cast<TIntRecord*>(root.FindComponent(u"Second"));
  // The cast gives null both for a missing child and for one of another class, so this must stop
  // the test before the pointers are used.
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->Value(), 3);
  EXPECT_EQ(second->Value(), -2);
  // Tag is not in TIntRecord's own table, so this value arrives only if the inherited entries are
  // searched as well.
  EXPECT_EQ(second->Tag(), 5);
}

TEST(TextForm, NamesAndKeywordsIgnoreCaseAndTrueNilAndFloatsHaveTheirCodes) {
  // Both texts must give identical bytes: -2.5E1 is -2.5 times 10, the same number as -25.0.
  EXPECT_EQ(BinaryOf("OBJECT A: TX\n B = true\n C = NIL\n D = -2.5E1\nEND"),
            BinaryOf("object A: TX\n B = True\n C = nil\n D = -25.0\nend"));
  const std::string binary = BinaryOf("object A: TX\n B = True\n C = nil\n D = 1e2\nend");
  // The pattern is the name's length, the name and the value code. The literal is split after \x01
  // because B, C and D are hexadecimal digits and would otherwise become part of the escape.
  EXPECT_NE(binary.find("\x01"
                        "B\x09",
                        0, 3),
            std::string::npos);
  EXPECT_NE(binary.find("\x01"
                        "C\x0D",
                        0, 3),
            std::string::npos);
  // Checks only that 1e2 is stored with the floating-point code, although its value is whole; the
  // number itself is not compared.
  EXPECT_NE(binary.find("\x01"
                        "D\x05",
                        0, 3),
            std::string::npos);
}

// A description is written with a decimal point whatever the locale: under
// a locale with a decimal comma its numbers read as under any other.
TEST(TextForm, NumbersReadWithTheirPointUnderALocaleWithADecimalComma) {
  // Must stay a named object: a temporary would be destroyed at the end of this line, before the
  // conversions below run.
  const GermanCLocaleScope german;
  VLM_NEEDS_TOOL(german.Active(), "no German locale and no localedef");
  // All four results are exact in binary floating point, 0.125 being 1/8, so they can be compared
  // without a tolerance.
  for (const auto& [text, ratio] :
       {std::pair<const char*, double>{"50.0", 50.0}, {"-2.5E1", -25.0}, {"0.125", 0.125}, {"1e2", 100.0}}) {
    TFullRecord record(nullptr);
    ReadText(std::string("object R: TFullRecord\n Ratio = ") + text + "\nend", &record);
    EXPECT_EQ(record.Ratio(), ratio) << text;
  }
  EXPECT_THROW(BinaryOf("object A: TX\n B = 50,0\nend"), EParserError) << "a comma is no decimal mark here";
}

TEST(TextForm, InheritedAndInlineRecordsCarryTheirPrefix) {
  // The prefix byte, F1 for inherited and F4 for inline, stands before the child's class name. Two
  // zeros close each child's property and child lists, and the last zero closes the child list of
  // A. The length of 27 is given because the data contains zero bytes; adjust it with the literal.
  EXPECT_EQ(BinaryOf("object A: TX\n inherited B: TY\n end\n inline C: TZ\n end\nend"),
            std::string("TPF0\x02TX\x01"
                        "A\x00\xF1\x02TY\x01"
                        "B\x00\x00\xF4\x02TZ\x01"
                        "C\x00\x00\x00",
                        27));
}

struct TTextFormError {
  const char* Case;
  std::string Text;
  String Message;
};

class TextFormErrors : public testing::TestWithParam<TTextFormError> {};

TEST_P(TextFormErrors, NameTheLineAndWhatWasExpected) {
  // Stays empty if nothing is thrown, and then the comparison fails because every case expects a
  // message.
  String message;
  try {
    BinaryOf(GetParam().Text);
  } catch (const EParserError& e) {
    message = e.Message();
  }
  EXPECT_EQ(message, GetParam().Message) << GetParam().Case;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextFormErrors,
    testing::Values(TTextFormError{"empty", "", u"Zeile 1: object erwartet"},
                    TTextFormError{"no class", "object A: 5\nend", u"Zeile 1: Klassenname erwartet"},
                    TTextFormError{"no end", "object A: TX\n B = 1\n", u"Zeile 3: Eigenschaftsname erwartet"},
                    TTextFormError{"no equals", "object A: TX\n B 1\nend", u"Zeile 2: = erwartet"},
                    TTextFormError{"open text", "object A: TX\n B = 'abc\nend", u"Zeile 2: ' erwartet"},
                    TTextFormError{"bad hex", "object A: TX\n B = {0G}\nend", u"Zeile 2: } erwartet"},
                    TTextFormError{"odd hex", "object A: TX\n B = {012}\nend", u"Zeile 2: } erwartet"},
                    TTextFormError{"open set", "object A: TX\n B = [a b]\nend", u"Zeile 2: ] erwartet"},
                    TTextFormError{"char code", "object A: TX\n B = #\nend", u"Zeile 2: Zeichencode erwartet"},
                    TTextFormError{"big number", "object A: TX\n B = 123456789012345678901\nend",
                                   u"Zeile 2: Zahl erwartet"},
                    TTextFormError{"item without end", "object A: TX\n B = <\n item\n >\nend",
                                   u"Zeile 4: Eigenschaftsname erwartet"},
                    TTextFormError{"trailing text", "object A: TX\nend\nobject", u"Zeile 3: Dateiende erwartet"},
                    TTextFormError{"missing value", "object A: TX\n B =", u"Zeile 2: Wert erwartet"}),
    [](const auto& info) {
      // Test names must not contain blanks, so "no class" becomes "no_class". The cases must still
      // differ after this change, since GoogleTest rejects duplicate names.
      std::string name = info.param.Case;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

// A parser that recursed without limit could exhaust the stack here, which ends the process
// instead of throwing. Nested lists and nested objects are tried separately because a limit on one
// kind need not cover the other.
TEST(TextForm, DeepNestingEndsInAParserError) {
  std::string text = "object A: TX\n B = ";
  for (int i = 0; i < 10000; ++i) text += "(";
  EXPECT_THROW(BinaryOf(text), EParserError);
  std::string objects;
  for (int i = 0; i < 10000; ++i) objects += "object A: TX\n";
  EXPECT_THROW(BinaryOf(objects), EParserError);
}

}  // namespace
