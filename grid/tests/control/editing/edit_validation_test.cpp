// One validation of an edited value with a recording host: what is judged,
// stored and re-opened, what a refusal puts back, and that a validation
// never runs inside another or without an edit.
#include "grid/control/editing/edit_validation.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Writes the calls that matter for the order into one log, so a test can compare a whole
// validation at once. RealCol and AdvanceOnEnter only answer and leave no entry.
class TRecordingHost : public TEditValidation::THost {
 public:
  // Hands the edit over once: the flag is cleared as it is read, so a second call answers false.
  // The entry is logged even when there was no edit.
  bool TakeEditing() override {
    Log.push_back("take");
    const bool was = Editing;
    Editing = false;
    return was;
  }
  // The shift by ten tells the two kinds of column apart: displayed column 2 must reach the judge
  // as 12.
  int32_t RealCol(int32_t DisplCol) override { return DisplCol + 10; }
  bool AdvanceOnEnter() override { return Advance; }
  void SetAdvanceOnEnter(bool Value) override {
    Advance = Value;
    Log.push_back(Value ? "advance on" : "advance off");
  }
  void Judge(int32_t RealCol, int32_t Row, const String& OldText, String& Value, bool& Valid) override {
    Log.push_back("judge " + std::to_string(RealCol) + "," + std::to_string(Row));
    JudgedOld = OldText;
    // Without a handler the value and the verdict stay as they were passed in.
    if (OnJudge) OnJudge(Value, Valid);
  }
  void Changed(int32_t, int32_t) override { Log.push_back("changed"); }
  void Store(int32_t, int32_t, const String& Value) override {
    Log.push_back("store");
    Stored = Value;
  }
  void Reopen(const String& Value) override {
    Log.push_back("reopen");
    Reopened = Value;
  }
  void SetModified(bool Value) override { Log.push_back(Value ? "modified" : "unmodified"); }
  void AfterRefusal() override { Log.push_back("refusal shown"); }
  void RememberCurrentCell() override { Log.push_back("remember"); }
  void Accepted() override { Log.push_back("accepted"); }

  bool Editing = true;
  bool Advance = true;
  std::function<void(String& Value, bool& Valid)> OnJudge;
  std::vector<std::string> Log;
  String JudgedOld, Stored, Reopened;
};

class EditValidationTest : public ::testing::Test {
 protected:
  // Displayed column 2, row 5, the old text, and the modified state that a refusal puts back.
  void SetUp() override { validation.Remember(2, 5, u"old", false); }

  TEditValidation validation;
  TRecordingHost host;
};

using Log = std::vector<std::string>;

TEST_F(EditValidationTest, AnUnchangedValueIsStoredUnjudgedUnlessAlwaysValidated) {
  EXPECT_TRUE(validation.Run(host, u"old", false));
  EXPECT_EQ(host.Log, (Log{"take", "store", "remember", "accepted"}));
  EXPECT_EQ(host.Stored, u"old");

  host.Log.clear();
  // The first run took the edit; without setting it again the second would stop after "take".
  host.Editing = true;
  validation.SetAlwaysValidate(true);
  EXPECT_TRUE(validation.Run(host, u"old", false));
  // Judged although equal to the old text, but "changed" is missing because the value does not
  // differ.
  EXPECT_EQ(host.Log, (Log{"take", "advance off", "judge 12,5", "advance on", "store", "remember", "accepted"}));
}

TEST_F(EditValidationTest, AChangedValueIsJudgedReportedAndStoredAsCorrected) {
  // Corrects the value without refusing it, so the correction and not the typed "new" must be
  // stored.
  host.OnJudge = [](String& Value, bool&) { Value = u"corrected"; };
  EXPECT_TRUE(validation.Run(host, u"new", false));
  EXPECT_EQ(host.Log,
            (Log{"take", "advance off", "judge 12,5", "changed", "advance on", "store", "remember", "accepted"}));
  EXPECT_EQ(host.JudgedOld, u"old");
  EXPECT_EQ(host.Stored, u"corrected");
  EXPECT_EQ(validation.NewText(), u"corrected");
  EXPECT_TRUE(validation.LastValidation());
  EXPECT_FALSE(validation.Validating());
}

TEST_F(EditValidationTest, ARefusedValueReopensWithTheCorrectionOrElseTheOldText) {
  struct TCase {
    const char16_t* Correction;
    const char16_t* Reopened;
  } cases[] = {{nullptr, u"old"}, {u"fixed", u"fixed"}};
  for (const TCase& c : cases) {
    // These hide the fixture's members, giving each case a fresh validation and host, here with
    // the modified state true.
    TEditValidation validation;
    validation.Remember(2, 5, u"old", true);
    TRecordingHost host;
    host.OnJudge = [&c](String& Value, bool& Valid) {
      // With no correction the value stays "new" and the editor reopens with "old"; with "fixed"
      // it reopens with "fixed".
      if (c.Correction) Value = c.Correction;
      Valid = false;
    };
    EXPECT_FALSE(validation.Run(host, u"new", false));
    EXPECT_EQ(host.Reopened, c.Reopened);
    // A refusal leaves out "changed", "store" and "accepted", yet the current cell is still
    // remembered at the end.
    EXPECT_EQ(host.Log, (Log{"take", "advance off", "judge 12,5", "advance on", "reopen", "modified", "refusal shown",
                             "remember"}));
    EXPECT_FALSE(validation.LastValidation());
    EXPECT_FALSE(validation.Validating());
  }
}

TEST_F(EditValidationTest, TheWideValidationComparesWithItsOwnCopyOfTheOldText) {
  // Replaces only the text the ordinary validation compares with. The wide one, chosen by the last
  // argument of Run, still holds "old" from Remember, so "old" counts as unchanged and goes
  // unjudged.
  validation.SetOldText(u"changed by the editor");
  EXPECT_TRUE(validation.Run(host, u"old", true));
  EXPECT_EQ(host.Log, (Log{"take", "store", "remember", "accepted"}));
}

TEST_F(EditValidationTest, NoValidationWithoutAnEditOrInsideAnother) {
  host.Editing = false;
  // With no edit to take, the answer is true and nothing is judged or stored.
  EXPECT_TRUE(validation.Run(host, u"new", false));
  EXPECT_EQ(host.Log, (Log{"take"}));

  host.Log.clear();
  host.Editing = true;
  bool nestedAnswer = false;
  host.OnJudge = [&](String&, bool& Valid) {
    EXPECT_TRUE(validation.Validating());
    // The outer run has already taken the edit. Setting it again means that only the running
    // validation, not a missing edit, can turn the nested call away.
    host.Editing = true;
    nestedAnswer = validation.Run(host, u"nested", false);
    // Refusing makes the outer answer false, so it cannot be confused with the nested true.
    Valid = false;
  };
  EXPECT_FALSE(validation.Run(host, u"new", false));
  EXPECT_TRUE(nestedAnswer);
  EXPECT_TRUE(host.Editing);  // the nested call took nothing
  EXPECT_EQ(host.Log, (Log{"take", "advance off", "judge 12,5", "advance on", "reopen", "unmodified", "refusal shown",
                           "remember"}));
}

TEST_F(EditValidationTest, AThrowingJudgeStillEndsTheValidationAndRestoresTheAdvance) {
  host.OnJudge = [](String&, bool&) { throw std::runtime_error("judge failed"); };
  // The exception reaches the caller, but the closing steps still run: the advance is switched
  // back on and the validation ends, so a later Run is not taken for a nested one. Nothing is
  // stored or reopened.
  EXPECT_THROW(validation.Run(host, u"new", false), std::runtime_error);
  EXPECT_FALSE(validation.Validating());
  EXPECT_TRUE(host.Advance);
  EXPECT_EQ(host.Log, (Log{"take", "advance off", "judge 12,5", "advance on", "remember", "accepted"}));
}

}  // namespace
