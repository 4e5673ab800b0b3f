/*
 * Checks calls by name on automation objects, using two small servers defined here. TTally defines
 * its members per object with lambdas that capture this, and the fixture registers it under a
 * ProgID around each of its tests; TGauge shares one static member table among its objects and is
 * wrapped in a Variant directly, without registration. Calls go through OleGet, OlePut and
 * OleCall, which match names, place arguments and run the lambda. Failures are told apart by
 * exception type and error code, so the tests compare codes and, where it matters, the message and
 * source.
 */
#include "platform/automation/late_binding.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/automation/ole_servers.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/support/message_of.h"

namespace {

// A small server: a caption, numbered slots, methods with named parameters.
class TTally : public TAutomationObject {
 public:
  TTally() : TAutomationObject(u"Tally server") {
    // The lambdas capture this, so they work on the state of this one object and must not outlive
    // it.
    DefineMember(
        u"Caption", {}, [this](const TOleArguments&) { return Variant(FCaption); },
        [this](const TOleArguments&, const Variant& value) { FCaption = value.AsString(); });
    // Defined without a setter, which makes it read-only; the failure table below relies on that.
    DefineMember(u"Total", {}, [this](const TOleArguments&) { return Variant(static_cast<int32_t>(FSlots.size())); });
    // The map's operator[] creates a slot on first use, so even reading a new index adds to Total.
    DefineMember(
        u"Slot", {u"Index"}, [this](const TOleArguments& args) { return FSlots[args.Required(0).AsInteger()]; },
        [this](const TOleArguments& args, const Variant& value) { FSlots[args.Required(0).AsInteger()] = value; });
    DefineDefaultMember(u"Slot");
    DefineMember(u"Describe", {u"Name", u"Count", u"Suffix"}, [](const TOleArguments& args) {
      // Count falls back to 1 and Suffix to nothing when not passed, so "trout" alone gives
      // "trout=1". Name has no fallback, and a call without it fails in Required.
      String text = args.Required(0).AsString() + u"=" + IntToStr(args.Has(1) ? args[1].AsInteger() : 1);
      if (args.Has(2)) text += args[2].AsString();
      return Variant(text);
    });
    // Throws the plain Exception type; the caller is expected to see it as an EOleException that
    // keeps the message and names the server.
    DefineMember(u"Refuse", {}, [](const TOleArguments&) -> Variant { throw Exception(u"The tally is closed"); });
  }

 private:
  String FCaption;
  std::map<int32_t, Variant> FSlots;
};

class LateBindingTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterOleServer(u"Velmora.Tally", [] { return std::make_shared<TTally>(); }); }
  // One test unregisters the server itself, so this may run for a name that is already gone.
  void TearDown() override { UnregisterOleServer(u"Velmora.Tally"); }
};

TEST_F(LateBindingTest, PropertiesIndexedPropertiesAndMethodsByName) {
  const Variant tally = CreateOleObject(u"velmora.TALLY");
  OlePut(tally, u"Caption", Variant(u"Weir 3"));
  EXPECT_EQ(OleGet(tally, u"caption").AsString(), u"Weir 3") << "names match without regard to case";
  // Slots 4 and 7 are filled, one by member name and one through the default member, which is why
  // Total is 2 below.
  OlePut(tally, u"Slot", Variant(2.5), {Variant(4)});
  OlePut(tally, u"", Variant(u"default"), {Variant(7)});
  EXPECT_EQ(OleGet(tally, u"Slot", {Variant(7)}).AsString(), u"default") << "the empty name is the default member";
  EXPECT_EQ(OleGet(tally, u"", {Variant(4)}).AsDouble(), 2.5);
  EXPECT_EQ(OleGet(tally, u"Total").AsInteger(), 2);
  EXPECT_EQ(OleCall(tally, u"Total").AsInteger(), 2) << "a property reads as a call too";
}

TEST_F(LateBindingTest, NamedArgumentsFillTheirParameters) {
  const Variant tally = CreateOleObject(u"Velmora.Tally");
  struct Call {
    std::vector<Variant> positional;
    std::vector<TNamedArg> named;
    const char16_t* result;
  };
  // Positional arguments fill parameters from the left and named ones find theirs in any order. In
  // the second call Count is skipped between Name and Suffix, so it stays absent and the text
  // shows 1; in the third everything is named, in reverse order.
  const Call calls[] = {
      {{Variant(u"trout"), Variant(3)}, {}, u"trout=3"},
      {{Variant(u"trout")}, {{u"Suffix", Variant(u"!")}}, u"trout=1!"},
      {{}, {{u"count", Variant(5)}, {u"NAME", Variant(u"eel")}}, u"eel=5"},
      {{Variant(u"pike")}, {{u"Suffix", Variant(u"?")}, {u"Count", Variant(2)}}, u"pike=2?"},
  };
  for (const Call& call : calls) EXPECT_EQ(OleCall(tally, u"Describe", call.positional, call.named).AsString(), call.result);
}

TEST_F(LateBindingTest, FailedCallsRaiseAutomationErrors) {
  const Variant tally = CreateOleObject(u"Velmora.Tally");
  struct Failure {
    std::function<void()> call;
    int32_t code;
  };
  // The causes are, in order: an unknown member, a write to a read-only one, a parameter name that
  // does not exist, a name already filled by position, four arguments for three parameters, a
  // required parameter left out, and two targets that are not objects.
  const Failure failures[] = {
      {[&] { OleGet(tally, u"Colour"); }, OLE_E_UNKNOWNNAME},
      {[&] { OlePut(tally, u"Total", Variant(3)); }, OLE_E_MEMBERNOTFOUND},
      {[&] { OleCall(tally, u"Describe", {Variant(u"a")}, {{u"Colour", Variant(1)}}); }, OLE_E_PARAMNOTFOUND},
      {[&] { OleCall(tally, u"Describe", {Variant(u"a")}, {{u"Name", Variant(u"b")}}); }, OLE_E_PARAMNOTFOUND},
      {[&] { OleCall(tally, u"Describe", {Variant(1), Variant(2), Variant(3), Variant(4)}); }, OLE_E_BADPARAMCOUNT},
      {[&] { OleCall(tally, u"Describe", {}, {{u"Count", Variant(2)}}); }, OLE_E_PARAMNOTOPTIONAL},
      {[&] { OleGet(Variant(5), u"Total"); }, OLE_E_NOTOBJECT},
      {[&] { OleGet(Variant::Null(), u"Total"); }, OLE_E_NOTOBJECT},
  };
  for (size_t i = 0; i < std::size(failures); ++i) {
    try {
      failures[i].call();
      ADD_FAILURE() << "call " << i << " succeeded";
    } catch (const EOleSysError& e) {
      EXPECT_EQ(e.ErrorCode(), failures[i].code) << "call " << i << ": " << e.what();
    }
  }
}

TEST_F(LateBindingTest, AServersOwnFailureCarriesItsMessage) {
  const Variant tally = CreateOleObject(u"Velmora.Tally");
  try {
    OleCall(tally, u"Refuse");
    FAIL() << "no exception";
  } catch (const EOleException& e) {
    EXPECT_EQ(e.Message(), u"The tally is closed");
    EXPECT_EQ(e.Source(), u"Tally server");
    EXPECT_EQ(e.ErrorCode(), OLE_E_EXCEPTION);
  }
}

// Members shared by every object of a class, each reading the object it is
// called on; names that differ only in length or in one letter.
class TGauge : public TAutomationObject {
 public:
  // The object passes on the shared table and holds only its level, so creating many gauges does
  // not define the members again.
  explicit TGauge(int32_t level) : TAutomationObject(Members()), FLevel(level) {}

 private:
  static const TSharedMembers& Members() {
    // A function-local static is built once, on the first call, and then serves every gauge. The
    // lambdas therefore cannot capture an object and get it as self instead.
    static const TSharedMembers members(
        u"Gauge server",
        {{u"Level", {}, [](TAutomationObject& self, const TOleArguments&) { return Variant(Of(self).FLevel); }},
         {u"Levels", {}, [](TAutomationObject& self, const TOleArguments&) { return Variant(Of(self).FLevel * 2); }},
         {u"Lever", {}, [](TAutomationObject& self, const TOleArguments&) { return Variant(-Of(self).FLevel); }},
         {u"At@",
          {u"Offset"},
          [](TAutomationObject& self, const TOleArguments& args) {
            return Variant(Of(self).FLevel + args.Required(0).AsInteger());
          }},
         {u"Fail", {}, [](TAutomationObject&, const TOleArguments&) -> Variant { throw Exception(u"dry"); }}},
        u"Level");
    return members;
  }
  // The cast is unchecked. It holds because Members is private and its table is passed only to the
  // TGauge constructor, so self is a TGauge.
  static TGauge& Of(TAutomationObject& self) { return static_cast<TGauge&>(self); }

  int32_t FLevel;
};

TEST(LateBindingSharedMembers, NamesMatchInAnyCaseAndOnlyWhole) {
  const Variant gauge = Variant::FromDispatch(std::make_shared<TGauge>(3));
  struct Lookup {
    const char16_t* name;
    int32_t value;  // 0: unknown name
  };
  // With level 3 the members give 3, 6 and -3, and none gives 0, which leaves 0 free to mark an
  // unknown name. The misses are a prefix, a name one letter too long, one with another last
  // letter, and one with a letter outside ASCII.
  const Lookup lookups[] = {
      {u"Level", 3},  {u"LEVEL", 3}, {u"level", 3},  {u"Levels", 6}, {u"lEVELs", 6}, {u"LEVER", -3},
      {u"", 3},       {u"Leve", 0},  {u"Levelss", 0}, {u"Levem", 0},  {u"Lev\u00ebl", 0},
  };
  for (const Lookup& lookup : lookups) {
    SCOPED_TRACE(StringToUtf8(lookup.name));
    if (lookup.value != 0) {
      EXPECT_EQ(OleGet(gauge, lookup.name).AsInteger(), lookup.value);
      // Leaves before the try block, which is only for names that must be unknown.
      continue;
    }
    try {
      OleGet(gauge, lookup.name);
      ADD_FAILURE() << "found";
    } catch (const EOleSysError& e) {
      EXPECT_EQ(e.ErrorCode(), OLE_E_UNKNOWNNAME);
    }
  }
  // The offset is passed by name, in another case than declared: 3 + 4 = 7.
  EXPECT_EQ(OleCall(gauge, u"at@", {}, {{u"OFFSET", Variant(4)}}).AsInteger(), 7);
  // Only letters have a case: "@" and "`" differ by the same bit as "A" and "a".
  EXPECT_THROW(OleCall(gauge, u"AT`", {Variant(1)}), EOleSysError);
}

TEST(LateBindingSharedMembers, FailuresNameTheSharedServerAndSharedMembersAreReadOnly) {
  const Variant gauge = Variant::FromDispatch(std::make_shared<TGauge>(1));
  try {
    OleGet(gauge, u"Fail");
    FAIL() << "no exception";
  } catch (const EOleException& e) {
    EXPECT_EQ(e.Message(), u"dry");
    EXPECT_EQ(e.Source(), u"Gauge server");
  }
  try {
    // The name is found, since case is ignored, but the entry has only a getter; hence the code
    // for a missing member and not the one for an unknown name.
    OlePut(gauge, u"level", Variant(2));
    FAIL() << "no exception";
  } catch (const EOleSysError& e) {
    EXPECT_EQ(e.ErrorCode(), OLE_E_MEMBERNOTFOUND);
  }
}

TEST_F(LateBindingTest, AProgIdNobodyServesIsNotFound) {
  for (const char16_t* progId : {u"word.application", u"Velmora.Nothing", u""}) {
    try {
      CreateOleObject(progId);
      ADD_FAILURE() << StringToUtf8(progId);
    } catch (const EOleServerNotFound& e) {
      EXPECT_EQ(e.ProgID(), progId);
      EXPECT_EQ(e.ErrorCode(), OLE_E_CLASSSTRING);
      EXPECT_EQ(e.Message(), u"Server not found: \"" + String(progId) + u"\" is not served on this system");
    }
  }
  // Attaching to a ProgID that is not served fails as creating does, unlike attaching to a served
  // one, which reports OLE_E_UNAVAILABLE.
  EXPECT_THROW(GetActiveOleObject(u"word.application"), EOleServerNotFound);
}

TEST_F(LateBindingTest, AttachingNeverFindsARunningInstance) {
  // Held in a variable so that an instance is alive while attaching is tried.
  const Variant running = CreateOleObject(u"Velmora.Tally");
  try {
    GetActiveOleObject(u"Velmora.Tally");
    FAIL() << "attached";
  } catch (const EOleSysError& e) {
    EXPECT_EQ(e.ErrorCode(), OLE_E_UNAVAILABLE);
  }
}

TEST_F(LateBindingTest, ThePlatformServesItsOwnObjects) {
  // The fixture registers none of these three, so they must be available without any setup by the
  // caller.
  for (const char16_t* progId : {u"Microsoft.XMLDOM", u"ADODB.Connection", u"ADODB.RecordSet"})
    EXPECT_TRUE(VarIsDispatch(CreateOleObject(progId))) << StringToUtf8(progId);
  UnregisterOleServer(u"Velmora.Tally");
  EXPECT_THROW(CreateOleObject(u"Velmora.Tally"), EOleServerNotFound);
}

}  // namespace
