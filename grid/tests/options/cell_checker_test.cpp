// The base of cell checkers and the component a grid finds it as.
#include <gtest/gtest.h>

#include <memory>

#include "grid/options/cell_checker.h"
#include "platform/rtl/string_utils.h"
#include "platform/tests/streaming/sample_components.h"

namespace {
// Overrides Correct only, so MarkError keeps the base behaviour of returning the text as given.
class TUpperCaseChecker : public TRevUvarorEvurCheck {
 public:
  using TRevUvarorEvurCheck::TRevUvarorEvurCheck;
  String Correct(int32_t, int32_t, const String& s) override { return UpperCase(s); }
};
}  // namespace

TEST(CellChecker, BaseLeavesEveryTextAsItIs) {
  TRevUvarorEvurCheck checker(nullptr);
  TRevUvarorEvurCheck& base = checker;
  base.StartCheck();
  // Empty, plain, markup and formula texts: the base must interpret none of them.
  for (const char16_t* text : {u"", u"Bachforelle", u"<b>fett</b>", u"=A1+1"}) {
    EXPECT_EQ(base.Correct(1, 2, text), text);
    EXPECT_EQ(base.MarkError(1, 2, text), text);
  }
  base.StopCheck();
  for (bool flag : {checker.GotoCell(), checker.AutoCorrect(), checker.AutoMarkError(), checker.UseCorrect(),
                    checker.UseMarkError()})
    EXPECT_FALSE(flag);
}

TEST(CellChecker, DerivedCheckersAnswerThroughTheBase) {
  // Held by a base pointer, as a grid would hold it, so the calls reach the override only through
  // virtual dispatch.
  std::unique_ptr<TRevUvarorEvurCheck> checker = std::make_unique<TUpperCaseChecker>(nullptr);
  EXPECT_EQ(checker->Correct(0, 0, u"aal"), u"AAL");
  EXPECT_EQ(checker->MarkError(0, 0, u"aal"), u"aal");
}

TEST(CellChecker, SwitchesTravelWithTheForm) {
  TRevUvarorEvurCheck source(nullptr);
  source.SetUseCorrect(true);
  source.SetAutoMarkError(true);
  TMemoryStream stream;
  // Writes the component out and reads it back into a fresh one. The two switches set on the
  // source must arrive, and GotoCell, which was not set, must still be off.
  LoadBytes(stream, WriteToBytes(&source));
  TRevUvarorEvurCheck target(nullptr);
  stream.ReadComponent(&target);
  EXPECT_TRUE(target.UseCorrect());
  EXPECT_TRUE(target.AutoMarkError());
  EXPECT_FALSE(target.GotoCell());
}
