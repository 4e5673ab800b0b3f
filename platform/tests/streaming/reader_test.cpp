// Reading binary form data: round trips, every value form a property
// accepts, owned objects, defined properties, Loaded, the errors, and the
// names of values in the bytes the stream carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/rtl/class_registry.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_format.h"
#include "platform/graphics/color_names.h"
#include "platform/rtl/streaming/name_bytes.h"
#include "platform/rtl/streaming/name_lookup.h"
#include "platform/rtl/streaming/value_bytes.h"
#include "platform/tests/streaming/sample_components.h"

namespace {

// Reads bytes into instance; returns the message of the exception raised, or "".
template <class Exception = EReadError>
String ReadError(const std::string& bytes, TComponent* instance) {
  TMemoryStream stream;
  LoadBytes(stream, bytes);
  try {
    // Only the exception type named by the template argument is turned into a message; another
    // type leaves the function and fails the test.
    stream.ReadComponent(instance);
  } catch (const Exception& e) {
    return e.Message();
  }
  return String();
}

// For bytes that must be readable: nothing is caught here, so an exception ends the calling test
// as a failure.
void ReadBytes(const std::string& bytes, TComponent* instance) {
  TMemoryStream stream;
  LoadBytes(stream, bytes);
  stream.ReadComponent(instance);
}

// A stream over bytes that is no memory stream: the reader takes it a read
// at a time, where it reads a memory stream in place.
class TPlainStream : public TStream {
 public:
  explicit TPlainStream(std::string bytes) : FBytes(std::move(bytes)) {}
  int64_t Read(void* buffer, int64_t count) override {
    const int64_t size = static_cast<int64_t>(FBytes.size());
    // A position before the start or at the end, and a count of zero or less, read nothing and
    // leave the position alone.
    if (FPosition < 0 || FPosition >= size || count <= 0) return 0;
    // A read across the end is cut short: with 10 bytes, position 8 and a count of 4, it copies 2
    // bytes and returns 2. The check above ensures that at least one byte is left here.
    count = std::min(count, size - FPosition);
    std::memcpy(buffer, FBytes.data() + FPosition, static_cast<size_t>(count));
    FPosition += count;
    return count;
  }
  // The stream is for reading only; a write stores nothing and reports 0 bytes written.
  int64_t Write(const void*, int64_t) override { return 0; }
  int64_t Seek(int64_t offset, TSeekOrigin origin) override {
    // An origin that is neither the beginning nor the current position counts from the end, so the
    // offset is then normally zero or negative.
    const int64_t base = origin == soBeginning ? 0 : origin == soCurrent ? FPosition : int64_t(FBytes.size());
    // The new position is not limited to the bytes held; Read returns 0 for a position outside
    // them.
    return FPosition = base + offset;
  }

 private:
  std::string FBytes;
  int64_t FPosition = 0;
};

// The counterpart of ReadError for a stream the reader cannot use in place; it catches EReadError
// alone and returns an empty string when nothing was raised.
String PlainReadError(const std::string& bytes, TComponent* instance) {
  TPlainStream stream(bytes);
  try {
    stream.ReadComponent(instance);
  } catch (const EReadError& e) {
    return e.Message();
  }
  return String();
}

TEST(Reader, RoundTripOfEveryKindOfProperty) {
  TFullRecord source(nullptr);
  source.SetAlign(saCenter);
  source.SetVisible(false);
  source.SetStyles({ssItalic, ssStrikeOut});
  source.SetRatio(0.1);
  // 40000 is above 32767, so a signed 16-bit value could not carry it.
  source.SetCol(40000);
  source.SetColor(clWindow);
  source.SetCaption(u"Äsche und Döbel");
  source.Font()->SetName(u"Liberation Sans");
  source.Font()->SetSize(12);
  // An empty first line checks that it is kept as a line of its own and not dropped.
  source.Lines()->Add(u"");
  source.Lines()->Add(u"zweite Zeile");
  static_cast<TSampleItem*>(source.Items()->Add())->SetLabel(u"first");
  static_cast<TSampleItem*>(source.Items()->Add())->SetWeight(-70000);
  // Owned by source, which frees it. It needs a name because references to a component are stored
  // as names.
  auto* buddy = new TComponent(&source);
  buddy->SetName(u"Buddy");
  source.SetLink(buddy);
  static_cast<TSampleItem*>(source.Items()->Items(1))->SetPartner(buddy);
  source.Data = {0, 255, 7};
  source.Values = {1, 100000};
  source.Extra = 3;
  // DescriptionOfTheRecord has 22 characters, so as an entry name its length byte is hex 16, just
  // past hex 15, the code of a double in the tests below.
  source.SetDescriptionOfTheRecord(u"long names start with bytes above the value codes");

  TMemoryStream stream;
  stream.WriteComponent(&source);
  stream.SetPosition(0);
  TFullRecord target(nullptr);
  // A different object with the same name: both references must end at this one, which shows that
  // they are looked up among the target's components and not carried over as pointers.
  auto* targetBuddy = new TComponent(&target);
  targetBuddy->SetName(u"Buddy");
  // This item must be gone after the read. If reading appended to the collection, the count below
  // would be 3 and the first label "replaced".
  static_cast<TSampleItem*>(target.Items()->Add())->SetLabel(u"replaced");
  EXPECT_EQ(stream.ReadComponent(&target), &target);

  // The reader must stop exactly behind the record, neither short of its end markers nor beyond
  // them.
  EXPECT_EQ(stream.Position(), stream.Size());
  EXPECT_EQ(target.Align(), saCenter);
  EXPECT_FALSE(target.Visible());
  EXPECT_TRUE(target.Styles() == (TSampleStyles{ssItalic, ssStrikeOut}));
  EXPECT_EQ(target.Ratio(), 0.1);
  EXPECT_EQ(target.Col(), 40000);
  EXPECT_EQ(target.Color(), clWindow);
  EXPECT_EQ(target.Caption(), u"Äsche und Döbel");
  EXPECT_EQ(target.Font()->Name(), u"Liberation Sans");
  EXPECT_EQ(target.Font()->Size(), 12);
  // The empty first line leaves only its line break, so the text starts with one.
  EXPECT_EQ(target.Lines()->Text(), u"\r\nzweite Zeile\r\n");
  ASSERT_EQ(target.Items()->Count(), 2);
  EXPECT_EQ(static_cast<TSampleItem*>(target.Items()->Items(0))->Label(), u"first");
  EXPECT_EQ(static_cast<TSampleItem*>(target.Items()->Items(1))->Weight(), -70000);
  EXPECT_EQ(static_cast<TSampleItem*>(target.Items()->Items(1))->Partner(), targetBuddy);
  EXPECT_EQ(target.Link(), targetBuddy);
  EXPECT_EQ(target.Data, (std::vector<uint8_t>{0, 255, 7}));
  EXPECT_EQ(target.Values, (std::vector<int32_t>{1, 100000}));
  EXPECT_EQ(target.Extra, 3);
  EXPECT_EQ(target.DescriptionOfTheRecord(), u"long names start with bytes above the value codes");
  // No loading or reading flag may stay set once ReadComponent has returned.
  EXPECT_TRUE(target.ComponentState().Empty());
}

// Reads the same bytes through both kinds of stream. Writing each copy again and comparing the
// bytes checks all stored properties at once, without a list of getters.
TEST(Reader, AStreamNotInMemoryReadsLikeAMemoryStream) {
  TFullRecord source(nullptr);
  source.SetAlign(saRight);
  source.SetStyles({ssBold, ssStrikeOut});
  source.SetRatio(-2.5);
  source.SetCol(-300);
  source.SetColor(clWindowText);
  source.SetCaption(u"Äsche und Döbel");
  source.Font()->SetName(u"Liberation Sans");
  source.Lines()->Add(u"eine Zeile");
  static_cast<TSampleItem*>(source.Items()->Add())->SetLabel(u"first");
  source.Data = {0, 255, 7};
  source.Values = {1, 100000};
  // 300 characters do not fit a text with a one-byte length, which ends at 255, so a longer text
  // form is read here too.
  source.SetDescriptionOfTheRecord(std::u16string(300, u'w'));
  const std::string bytes = WriteToBytes(&source);

  TFullRecord inMemory(nullptr), plain(nullptr);
  TMemoryStream memoryStream;
  // The bytes behind the record belong to somebody else. A reader that fetches ahead must still
  // leave the position at the end of the record, which the checks of Position() below test.
  LoadBytes(memoryStream, bytes + "after");
  memoryStream.ReadComponent(&inMemory);
  TPlainStream plainStream(bytes + "after");
  plainStream.ReadComponent(&plain);
  EXPECT_EQ(memoryStream.Position(), int64_t(bytes.size()));
  EXPECT_EQ(plainStream.Position(), int64_t(bytes.size()));
  EXPECT_EQ(WriteToBytes(&inMemory), bytes);
  EXPECT_EQ(WriteToBytes(&plain), bytes);
  EXPECT_EQ(plain.DescriptionOfTheRecord(), std::u16string(300, u'w'));
}

// Value holds the value code and its data in hex, without the property name, which the test puts
// in front.
struct IntegerReadCase {
  const char* Value;
  int32_t Expected;
};

class IntegerReads : public testing::TestWithParam<IntegerReadCase> {};

// Runs once for each case in the list below; the property must accept the number whatever its
// stored width.
TEST_P(IntegerReads, EveryIntegerFormFillsAnIntegerProperty) {
  TIntRecord record(nullptr);
  ReadBytes(RootRecord("TIntRecord", Short("Value") + Hex(GetParam().Value)), &record);
  EXPECT_EQ(record.Value(), GetParam().Expected);
}

// Code 02 is followed by one byte, 03 by two, 04 by four and 13 by eight, lowest byte first: 00 01
// is 256 and 00 00 01 00 is 65536. The narrow forms are signed and must be extended: FE gives -2
// and FF FF gives -1, not 254 and 65535.
INSTANTIATE_TEST_SUITE_P(Forms, IntegerReads,
                         testing::Values(IntegerReadCase{"02 FE", -2}, IntegerReadCase{"03 00 01", 256},
                                         IntegerReadCase{"03 FF FF", -1}, IntegerReadCase{"04 00 00 01 00", 65536},
                                         IntegerReadCase{"13 05 00 00 00 00 00 00 00", 5}));

// Value is a string of raw bytes here, since the cases join hex codes with plain characters.
struct TextReadCase {
  std::string Value;
  String Expected;
};

class TextReads : public testing::TestWithParam<TextReadCase> {};

TEST_P(TextReads, EveryTextFormFillsATextProperty) {
  TTextRecord record(nullptr);
  // Without an earlier text the empty case would pass even if its entry were ignored.
  record.SetText(u"old");
  ReadBytes(RootRecord("TTextRecord", Short("Text") + GetParam().Value), &record);
  EXPECT_EQ(record.Text(), GetParam().Expected);
}

// Code 06 has a one-byte length, the others a length of four bytes. Its unit depends on the code:
// 12 counts UTF-16 units, so 2 covers the four bytes C4 00 34 6C, while 14 counts UTF-8 bytes, so
// 2 covers the single character C3 9F.
INSTANTIATE_TEST_SUITE_P(
    Forms, TextReads,
    testing::Values(TextReadCase{Hex("06 02") + "ab", u"ab"},
                    TextReadCase{Hex("06 01 E4"), u"ä"},  // short texts of other writers: the ANSI code page
                    TextReadCase{Hex("0C 03 00 00 00") + "abc", u"abc"},
                    TextReadCase{Hex("12 02 00 00 00 C4 00 34 6C"), u"Ä\u6C34"},
                    TextReadCase{Hex("14 02 00 00 00 C3 9F"), u"ß"}, TextReadCase{Hex("06 00"), u""}));

TEST(Reader, OtherValueForms) {
  TColorRecord color(nullptr);
  // The name is in lower case on purpose: colour names are matched without regard to case.
  ReadBytes(RootRecord("TColorRecord", Short("Color") + Hex("07") + Short("clwindow")), &color);
  EXPECT_EQ(color.Color(), clWindow);
  // A colour may also come as a plain number; the bytes 00 00 00 20 are hex 20000000, the value of
  // clDefault.
  ReadBytes(RootRecord("TColorRecord", Short("Color") + Hex("04 00 00 00 20")), &color);
  EXPECT_EQ(color.Color(), clDefault);

  TFullRecord record(nullptr);
  ReadBytes(RootRecord("TFullRecord", Short("Ratio") + Hex("02 03") + Short("COL") + Hex("02 09")), &record);
  EXPECT_EQ(record.Ratio(), 3.0);  // an integer form into a float property
  EXPECT_EQ(record.Col(), 9);      // names ignore case
  // Code 15 is followed by the eight bytes of a double, lowest first; hex 3FF8000000000000 is 1.5.
  ReadBytes(RootRecord("TFullRecord", Short("Ratio") + Hex("15 00 00 00 00 00 00 F8 3F")), &record);
  EXPECT_EQ(record.Ratio(), 1.5);  // a double
  // The value given for Count is a whole list: 01 opens it, 02 01 is one integer and 00 closes it.
  // The reader has to pass over all of it, or the bytes left behind would be taken for the next
  // property name.
  ReadBytes(RootRecord("TFullRecord", Short("Visible") + Hex("08") + Short("Count") + Hex("01 02 01 00")), &record);
  EXPECT_FALSE(record.Visible());
  EXPECT_EQ(record.Count(), 42);  // a property without setter keeps its value
}

TEST(Reader, AbsentEntriesKeepWhatTheObjectHeld) {
  TFullRecord record(nullptr);
  record.SetCaption(u"kept");
  record.Font()->SetName(u"Kept Font");
  // Only the size is in the data. The dotted name must lead to the font the record already owns; a
  // new font in its place would lose the name set above.
  ReadBytes(RootRecord("TFullRecord", Short("Font.Size") + Hex("02 0B")), &record);
  EXPECT_EQ(record.Caption(), u"kept");
  EXPECT_EQ(record.Font()->Name(), u"Kept Font");
  EXPECT_EQ(record.Font()->Size(), 11);
}

// The three values need one, two and four bytes, so the records differ in length, and each read
// has to stop where the next signature begins. The end of the stream is the only thing that ends
// the sequence.
TEST(Reader, RecordsFollowEachOtherInOneStream) {
  TMemoryStream stream;
  TIntRecord record(nullptr);
  for (int32_t value : {1, 1000, 100000}) {
    // One record serves for writing and reading; its last written value, 100000, is overwritten by
    // the first read.
    record.SetValue(value);
    stream.WriteComponent(&record);
  }
  stream.SetPosition(0);
  std::vector<int32_t> read;
  while (stream.Position() < stream.Size()) {
    stream.ReadComponent(&record);
    read.push_back(record.Value());
  }
  EXPECT_EQ(read, (std::vector<int32_t>{1, 1000, 100000}));
}

TEST(Reader, ValueMethods) {
  TMemoryStream stream;
  // In order: 01 opens a list, 02 07 is the integer 7, 07 the identifier abc, 0B a set with the
  // one member ab, 00 the end of the list, 09 the value true, and 05 a ten-byte extended float of
  // 1.0. The calls below must follow this order, as each takes its value off the stream.
  LoadBytes(stream, Hex("01 02 07 07 03 61 62 63 0B 02 61 62 00 00 09 05 00 00 00 00 00 00 00 80 FF 3F"));
  TReader reader(stream);
  // NextValue only looks: the list code is still there for ReadListBegin to take.
  EXPECT_EQ(reader.NextValue(), vaList);
  reader.ReadListBegin();
  // EndOfList does not take the end marker either, so ReadListEnd is still needed after it has
  // returned true.
  EXPECT_FALSE(reader.EndOfList());
  EXPECT_EQ(reader.ReadInteger(), 7);
  EXPECT_EQ(reader.ReadIdent(), u"abc");
  const char16_t* names[] = {u"xy", u"ab"};
  // A member's place in names gives its bit: ab is at index 1, so the result is 1 << 1 = 2.
  EXPECT_EQ(reader.ReadSet(names), 2u);
  EXPECT_TRUE(reader.EndOfList());
  reader.ReadListEnd();
  // A boolean has a code of its own and no text, yet it can be read as an identifier.
  EXPECT_EQ(reader.ReadIdent(), u"True");
  EXPECT_EQ(reader.ReadFloat(), 1.0L);
  EXPECT_EQ(reader.Position(), stream.Size());
}

TEST(Reader, ShortStringsReadSevenBitAndUtf8Alike) {
  TMemoryStream stream;
  // The length counts bytes, not characters: 03 covers 6E and the pair C3 A9, which make two
  // characters. The second name is plain ASCII and the third is empty, so a change of path between
  // them must not lose bytes.
  LoadBytes(stream, Hex("07 03 6E C3 A9 07 02 61 62 07 00"));
  TReader reader(stream);
  EXPECT_EQ(reader.ReadIdent(), u"n\u00E9");
  EXPECT_EQ(reader.ReadIdent(), u"ab");
  EXPECT_EQ(reader.ReadIdent(), u"");
  EXPECT_EQ(reader.Position(), stream.Size());
}

// A registered component that writes its owned components as children and
// logs its reading.
class TTree : public TComponent {
 public:
  using TComponent::TComponent;
  // Shared by all trees, so a test has to clear it before it compares the lines.
  static inline std::vector<std::string> Log;
  // Every tree whose state was read, in reading order. The pointers are not owned and Loaded
  // follows them, so the list must be cleared before trees in it are gone and another Loaded runs.
  static inline std::vector<TComponent*> All;
  // The place in the tree, separate from ownership: the root owns all components, while this
  // points at the one they are written under. It does not own its target.
  TTree* ParentTree = nullptr;

  TComponent* GetParentComponent() const override { return ParentTree; }
  bool HasParent() const override { return ParentTree != nullptr; }

 protected:
  void GetChildren(const TGetChildProc& proc, TComponent* root) override {
    // Walks everything the root owns and hands over only the direct children of this component.
    // Their own children follow when they are written in turn, so each component appears once. The
    // cast requires that the root owns nothing but trees.
    for (int32_t i = 0; i < root->ComponentCount(); ++i)
      if (static_cast<TTree*>(root->Components(i))->ParentTree == this) proc(root->Components(i));
  }
  // A parent of another class, or none, leaves ParentTree null.
  void SetParentComponent(TComponent* parent) override { ParentTree = dynamic_cast<TTree*>(parent); }
  void ReadState(TReader& reader) override {
    // The entries are made before the inherited call, which reads the contents including the
    // children; that puts a parent ahead of its children in both lists.
    All.push_back(this);
    Log.push_back("read " + StringToUtf8(Name()) + State());
    TComponent::ReadState(reader);
  }
  void Loaded() override {
    // The inherited call comes first because it ends the loading state; the line written below
    // would otherwise still say " loading".
    TComponent::Loaded();
    std::string line = "loaded " + StringToUtf8(Name()) + State();
    // Names each component still being read at this moment. With Loaded run only after the whole
    // tree, nothing is added, so the expected lines below are plain "loaded A".
    for (TComponent* other : All)
      if (other->ComponentState().Contains(csReading)) line += " (" + StringToUtf8(other->Name()) + " reading)";
    Log.push_back(line);
  }

 private:
  // Gives the two flags in a fixed order, each with a leading space, or an empty string when
  // neither is set.
  std::string State() const {
    return std::string(ComponentState().Contains(csLoading) ? " loading" : "") +
           (ComponentState().Contains(csReading) ? " reading" : "");
  }
};

// The new tree is owned by root, which frees it, so callers do not delete the result. The parent
// may be null for a component not yet placed in the tree.
TTree* AddTree(TComponent* root, TTree* parent, const String& name) {
  auto* tree = new TTree(root);
  tree->SetName(name);
  tree->ParentTree = parent;
  return tree;
}

TEST(Reader, LoadedRunsAfterTheWholeTreeInReadingOrder) {
  // Reading creates components from the class names in the data, so the class has to be registered
  // before the stream is read.
  RegisterClass(ClassOf<TTree>());
  TTree source(nullptr);
  source.SetName(u"Root");
  TTree* a = AddTree(&source, &source, u"A");
  AddTree(&source, a, u"A1");
  AddTree(&source, &source, u"B");
  TMemoryStream stream;
  stream.WriteComponent(&source);
  stream.SetPosition(0);

  // Both lists are shared with other tests, so they start empty here.
  TTree::Log.clear();
  TTree::All.clear();
  // With no instance passed in, the caller owns the root returned; the unique_ptr frees it along
  // with the components it owns.
  std::unique_ptr<TComponent> root(stream.ReadComponent(nullptr));  // created from the registered class
  UnRegisterClass(ClassOf<TTree>());
  // The trees are freed at the end of the test, and a later Loaded must not follow their old
  // addresses.
  TTree::All.clear();

  EXPECT_EQ(root->Name(), u"Root");
  // A1 counts as well: it is a child of A, but the root owns it.
  ASSERT_EQ(root->ComponentCount(), 3);
  EXPECT_EQ(static_cast<TTree*>(root->FindComponent(u"A1"))->ParentTree, root->FindComponent(u"A"));
  EXPECT_EQ(static_cast<TTree*>(root->FindComponent(u"B"))->ParentTree, root.get());
  // All reads come before the first Loaded, and both run parent first: Root, A, A1, B. While
  // reading, a component has both flags; by the time its Loaded line is written it has neither.
  EXPECT_EQ(TTree::Log,
            (std::vector<std::string>{"read Root loading reading", "read A loading reading", "read A1 loading reading",
                                      "read B loading reading", "loaded Root", "loaded A", "loaded A1", "loaded B"}));
}

TEST(Reader, ExistingComponentsAreReadIntoByName) {
  RegisterClass(ClassOf<TTree>());
  // Loaded will walk this list, so entries left from an earlier test must go first.
  TTree::All.clear();
  TTree source(nullptr);
  // The tag marks the data, so that the test can tell whether the existing leaf received it.
  AddTree(&source, &source, u"Leaf")->SetTag(9);
  TMemoryStream stream;
  stream.WriteComponent(&source);
  stream.SetPosition(0);
  TTree target(nullptr);
  // Same name as the child in the data but no parent yet; reading has to find it by name, fill it
  // and put it under the target.
  TTree* leaf = AddTree(&target, nullptr, u"Leaf");
  stream.ReadComponent(&target);
  UnRegisterClass(ClassOf<TTree>());
  TTree::All.clear();
  // A count of 2 would mean that a second Leaf had been created beside the existing one.
  EXPECT_EQ(target.ComponentCount(), 1);
  EXPECT_EQ(leaf->Tag(), 9);
  EXPECT_EQ(leaf->ParentTree, &target);
}

// Case is a label for the failure output, since the bytes alone would not tell which damage was
// meant.
struct ErrorCase {
  const char* Case;
  std::string Bytes;
  String Message;
};

class ReadErrors : public testing::TestWithParam<ErrorCase> {};

// Each case starts from a new record, so a partly filled one cannot affect the next. Besides the
// message, the state must be empty: the loading and reading flags have to be taken back when an
// exception ends the read as well.
TEST_P(ReadErrors, EndInTheStreamingErrors) {
  TFullRecord record(nullptr);
  EXPECT_EQ(ReadError(GetParam().Bytes, &record), GetParam().Message) << GetParam().Case;
  EXPECT_TRUE(record.ComponentState().Empty()) << GetParam().Case;
}

// The limits of a stream read piece by piece are found in another way than those of memory, yet
// each damage must give the same message and leave no flags.
TEST_P(ReadErrors, EndInTheSameErrorsFromAStreamNotInMemory) {
  TFullRecord record(nullptr);
  EXPECT_EQ(PlainReadError(GetParam().Bytes, &record), GetParam().Message) << GetParam().Case;
  EXPECT_TRUE(record.ComponentState().Empty()) << GetParam().Case;
}

// The messages are compared word for word, so a change to these German texts in the library has to
// be made here too.
const String kInvalidFormat = u"Ungültiges Stream-Format";
const String kReadError = u"Stream-Lesefehler";
const String kInvalidValue = u"Ungültiger Eigenschaftswert";

// Several cases give a length the data cannot meet: FF FF FF 7F claims 2147483647 bytes with two
// present, FF FF FF FF is -1, and 00 00 00 40 claims 1073741824 UTF-16 units, whose byte count of
// 2147483648 no longer fits a signed 32-bit integer. The 5000 list codes check that nesting has a
// limit, as each opens one list inside another. The name with a NUL passes its length of 3
// explicitly, because a string made from the bare literal would end after A.
INSTANTIATE_TEST_SUITE_P(
    Damaged, ReadErrors,
    testing::Values(
        ErrorCase{"bad signature", "TPF1" + Short("TFullRecord") + Hex("00 00 00"), kInvalidFormat},
        ErrorCase{"short signature", "TP", kInvalidFormat}, ErrorCase{"empty stream", "", kInvalidFormat},
        ErrorCase{"unknown property", RootRecord("TFullRecord", Short("Bogus") + Hex("02 01")),
                  u"Eigenschaft Bogus existiert nicht"},
        ErrorCase{"unknown owned property", RootRecord("TFullRecord", Short("Font.Bogus") + Hex("02 01")),
                  u"Eigenschaft Font.Bogus existiert nicht"},
        ErrorCase{"dotted name through a scalar", RootRecord("TFullRecord", Short("Col.Size") + Hex("02 01")),
                  u"Eigenschaft Col.Size existiert nicht"},
        ErrorCase{"end inside a record", "TPF0" + Short("TFullRecord") + Hex("00") + Short("Col") + Hex("03 01"),
                  kReadError},
        ErrorCase{"end before the end markers", "TPF0" + Short("TFullRecord") + Hex("00"), kReadError},
        ErrorCase{"property name longer than the stream", "TPF0" + Short("TFullRecord") + Hex("00 05") + "Co",
                  kReadError},
        ErrorCase{"text into an integer", RootRecord("TFullRecord", Short("Col") + Hex("06 01") + "1"), kInvalidValue},
        ErrorCase{"unknown enumeration value", RootRecord("TFullRecord", Short("Align") + Hex("07") + Short("x")),
                  kInvalidValue},
        ErrorCase{"unknown set member", RootRecord("TFullRecord", Short("Styles") + Hex("0B") + Short("x") + Hex("00")),
                  kInvalidValue},
        ErrorCase{"unknown colour name", RootRecord("TFullRecord", Short("Color") + Hex("07") + Short("clFish")),
                  kInvalidValue},
        ErrorCase{"binary block longer than the stream",
                  RootRecord("TFullRecord", Short("Data") + Hex("0A FF FF FF 7F 01 02")), kReadError},
        ErrorCase{"negative length", RootRecord("TFullRecord", Short("Caption") + Hex("0C FF FF FF FF")), kReadError},
        ErrorCase{"UTF-16 text longer than the stream",
                  RootRecord("TFullRecord", Short("Caption") + Hex("12 00 00 00 40 41 00")), kReadError},
        ErrorCase{"unknown value code", RootRecord("TFullRecord", Short("Col") + Hex("FE")), kInvalidFormat},
        ErrorCase{"lists nested too deep", RootRecord("TFullRecord", Short("Count") + std::string(5000, '\x01')),
                  kInvalidFormat},
        ErrorCase{"collection without its code", RootRecord("TFullRecord", Short("Items") + Hex("01 00")),
                  kInvalidValue},
        // A reference to a component is its name, with '.' between owner and
        // component: names that are no identifiers could not be found again.
        ErrorCase{"root name with a dot", "TPF0" + Short("TFullRecord") + Short("Fish.Weir") + Hex("00 00"),
                  kInvalidFormat},
        ErrorCase{"root name with a control character",
                  "TPF0" + Short("TFullRecord") + Short(std::string("A\0B", 3)) + Hex("00 00"), kInvalidFormat},
        ErrorCase{"root name starting with a digit", "TPF0" + Short("TFullRecord") + Short("1Weir") + Hex("00 00"),
                  kInvalidFormat},
        ErrorCase{
            "child name with a space",
            "TPF0" + Short("TFullRecord") + Hex("00 00") + Short("TFullRecord") + Short("Upper Weir") + Hex("00 00 00"),
            kInvalidFormat}));

TEST(Reader, UnregisteredChildClassRaisesClassNotFound) {
  TFullRecord record(nullptr);
  // After the root's name and property list, both empty, comes a child named X. The three zero
  // bytes at the end close its property list, its child list and the child list of the root.
  const std::string bytes =
      "TPF0" + Short("TFullRecord") + Hex("00 00") + Short("TNoSuchThing") + Short("X") + Hex("00 00 00");
  EXPECT_EQ(ReadError<EClassNotFound>(bytes, &record), u"Klasse TNoSuchThing nicht gefunden");
  // The class is looked up before anything is created, so the failed child leaves no component
  // behind in the record.
  EXPECT_EQ(record.ComponentCount(), 0);
}

TEST(Reader, ResourceFormRoundTrip) {
  TIntRecord record(nullptr);
  record.SetValue(-5);
  TMemoryStream stream;
  stream.WriteComponentRes(u"Sample", &record);
  const std::string bytes = BytesOf(stream);
  const std::string form = RootRecord("TIntRecord", Short("Value") + Hex("02 FB"));
  // The resource header holds the name in capitals with a zero byte behind it, and four bytes of
  // data size just before the form. The form is short enough for its size to fit the lowest of
  // them, so the other three are zero.
  EXPECT_EQ(bytes,
            Hex("FF 0A 00") + "SAMPLE" + Hex("00 30 10") + std::string(1, char(form.size())) + Hex("00 00 00") + form);
  stream.SetPosition(0);
  TIntRecord target(nullptr);
  stream.ReadComponentRes(&target);
  EXPECT_EQ(target.Value(), -5);

  // This header has 0E where the one above has 0A in its second byte, and no data follows; it must
  // be refused rather than read as a form.
  LoadBytes(stream, Hex("FF 0E 00 41 00 30 10 00 00 00 00"));
  EXPECT_THROW(stream.ReadComponentRes(&target), EReadError);
}

}  // namespace

namespace {

// Names of values as form data carries them: a value has the name the
// component writer writes, a name spelt as in its table the value the
// component reader reads, aliases and names differing in case included.

constexpr const char16_t* kNameBytesSample[] = {u"alpha", u"Beta", u"ALPHA", u"gamma", u"\u00C4rger"};

TEST(NameBytes, AnEnumerationsValuesAndNames) {
  const TNameBytes names{TEnumNames(kNameBytesSample)};
  for (size_t i = 0; i < std::size(kNameBytesSample); ++i) {
    // An assertion, because the next line dereferences the pointer.
    ASSERT_NE(names.NameOf(static_cast<int64_t>(i)), nullptr);
    // Each value has its own spelling when written: value 2 gives ALPHA, although reading ALPHA
    // gives 0.
    EXPECT_EQ(*names.NameOf(static_cast<int64_t>(i)), ShortStringBytes(kNameBytesSample[i]));
  }
  // One below, one above, and 1 << 40, whose low 32 bits are zero: cut to 32 bits, it would
  // wrongly name the first value.
  for (const int64_t outside : {int64_t(-1), int64_t(std::size(kNameBytesSample)), int64_t(1) << 40})
    EXPECT_EQ(names.NameOf(outside), nullptr);
  EXPECT_EQ(names.ValueOf(ShortStringBytes(u"Beta")), 1);
  // The reader takes the first name equal but for case.
  EXPECT_EQ(names.ValueOf(ShortStringBytes(u"ALPHA")), 0);
  EXPECT_EQ(names.ValueOf(ShortStringBytes(u"\u00C4rger")), 4);
  // The match is by exact bytes, so beta is not found although Beta is in the table.
  for (const char16_t* other : {u"beta", u"Alpha", u"delta", u""})
    EXPECT_EQ(names.ValueOf(ShortStringBytes(other)), std::nullopt);
  EXPECT_EQ(names.ValueOf("Beta"), std::nullopt);  // no length byte
}

// Many names alike but for a character or two: each is found with its value,
// and a name one character longer or shorter than the table's is not.
TEST(NameBytes, ManyNamesAlikeAreEachFoundAndOnlyThey) {
  std::vector<String> names;
  // The running number at the end makes each name unique, while the part before it repeats every
  // seven names: 10 gives n3x10 and 17 gives n3x17.
  for (int32_t i = 0; i < 300; ++i) names.push_back(u"n" + IntToStr(i % 7) + u"x" + IntToStr(i));
  // The pointers are taken only once names is complete: a growing vector moves its strings, and
  // the characters of a short string move with it.
  std::vector<const char16_t*> pointers;
  for (const String& name : names) pointers.push_back(name.c_str());
  const TNameBytes table{TEnumNames(pointers)};
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(table.ValueOf(ShortStringBytes(names[i])), static_cast<int32_t>(i)) << StringToUtf8(names[i]);
    EXPECT_EQ(table.ValueOf(ShortStringBytes(names[i] + u"y")), std::nullopt) << StringToUtf8(names[i]);
    // Without its first letter n3x10 becomes 3x10, which has the same ending as a real name but
    // must not be found.
    EXPECT_EQ(table.ValueOf(ShortStringBytes(names[i].substr(1))), std::nullopt) << StringToUtf8(names[i]);
  }
  // The same pattern, but the table ends at 299 with n5x299.
  EXPECT_EQ(table.ValueOf(ShortStringBytes(u"n0x300")), std::nullopt);
  // An empty view has not even a length byte, unlike an empty name, which is a single zero byte.
  EXPECT_EQ(table.ValueOf(std::string_view()), std::nullopt);
}

// A look-up that starts at a place compares there first and otherwise
// searches: from any place, every name (aliases, names differing in case and
// unknown names included) has the value the plain look-up gives, a name found
// leaves the place where the next look-up of it is found again, and a name
// not found leaves the place as it was.
TEST(NameBytes, ALookUpFromAnyPlaceFindsWhatThePlainOneFinds) {
  const TNameBytes enumeration{TEnumNames(kNameBytesSample)};
  const TNameBytes colours{ColorIdentMap()};
  // These are spelt differently from the tables or are in neither; the loops below add all names
  // of both tables, so each table is also asked for names of the other.
  std::vector<String> names = {u"beta", u"Alpha", u"delta", u"", u"clred", u"clBlack", u"clNone", u"CLBLACK"};
  for (const char16_t* name : kNameBytesSample) names.push_back(name);
  for (const TIdentMapEntry& entry : ColorIdentMap()) names.push_back(entry.Name);
  for (const TNameBytes* table : {&enumeration, &colours})
    for (const String& name : names) {
      const std::string bytes = ShortStringBytes(name);
      const std::optional<int32_t> plain = table->ValueOf(bytes);
      // Every place from 0 to 8, then steps of 13 up to 190. The sample has five names, so most of
      // these places lie outside it and must be accepted as a start all the same.
      for (size_t start = 0; start < 200; start += start < 8 ? 1 : 13) {
        // The look-up changes its place argument, so it gets a copy and start stays available for
        // the comparison.
        size_t place = start;
        ASSERT_EQ(table->ValueOf(bytes, place), plain) << StringToUtf8(name) << " from " << start;
        if (!plain) {
          EXPECT_EQ(place, start) << StringToUtf8(name);
          continue;
        }
        const size_t found = place;
        // The second look-up starts where the first one ended and must stay there, so repeated
        // reads of one name settle on one place.
        EXPECT_EQ(table->ValueOf(bytes, place), plain) << StringToUtf8(name);
        EXPECT_EQ(place, found) << StringToUtf8(name);
      }
    }
}

// A name read may hold a NUL character; a table's name ends at its first.
TEST(IdentNames, ANameReadIsComparedNoFurtherThanTheTablesName) {
  using namespace std::string_view_literals;
  EXPECT_TRUE(SameIdent(u"ALPHA"sv, u"alpha"));
  // The literals need the sv suffix: it counts the NUL, which makes this name six characters long.
  // The table's name ends after five, so the two differ.
  EXPECT_FALSE(SameIdent(u"alpha\0"sv, u"alpha"));
  EXPECT_FALSE(SameIdent(u"alpha\0x"sv, u"alpha"));
  // A name that stops early is no match either, though all its characters agree.
  EXPECT_FALSE(SameIdent(u"alph"sv, u"alpha"));
}

TEST(NameBytes, TheColourTableAsTheComponentStreamingNamesIt) {
  const TNameBytes names{ColorIdentMap()};
  for (const TIdentMapEntry& entry : ColorIdentMap()) {
    const std::string* name = names.NameOf(entry.Value);
    ASSERT_NE(name, nullptr) << entry.Value;
    // The expected name comes from the look-up by value and not from entry.Name: when entries
    // share a value, only one of their names is the one written.
    EXPECT_EQ(*name, ShortStringBytes(FindValueIdent(entry.Value, ColorIdentMap())));
    int32_t value = 0;
    ASSERT_TRUE(FindIdentValue(entry.Name, ColorIdentMap(), value));
    // For reading, each name in the table counts, aliases included, and must give the value that
    // FindIdentValue finds.
    EXPECT_EQ(names.ValueOf(ShortStringBytes(entry.Name)), value);
  }
  // A colour without a name gives null, which leaves the caller to treat it as a number.
  EXPECT_EQ(names.NameOf(0x123456), nullptr);
  EXPECT_EQ(names.ValueOf(ShortStringBytes(u"clred")), std::nullopt);
}

}  // namespace
