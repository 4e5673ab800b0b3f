// The window states the layer asks the window manager for, told apart from
// the changes the window manager makes on its own.
#include <gtest/gtest.h>

#include "platform/backend/gtk/window_state_requests.h"

namespace {

struct TStep {
  char Kind;  // 'a': the layer asks; 'w': the window manager says; 'u': it left the requests unanswered
  bool Value;
  bool Expected;  // asked the window manager / its own change
};

struct TStateCase {
  const char* Name;
  std::vector<TStep> Steps;
};

class WindowStateRequests : public ::testing::TestWithParam<TStateCase> {};

TEST_P(WindowStateRequests, TellTheWindowManagersOwnChangesFromItsAnswers) {
  TWindowStateRequests state;
  int index = 0;
  for (const TStep& step : GetParam().Steps) {
    if (step.Kind == 'u') {
      state.Unanswered();
    } else {
      bool result = step.Kind == 'a' ? state.Ask(step.Value) : state.Answer(step.Value);
      EXPECT_EQ(result, step.Expected) << "step " << index;
    }
    ++index;
  }
}

const TStateCase kStateCases[] = {
    {"AnAnswerIsNoChangeOfItsOwn", {{'a', true, true}, {'w', true, false}}},
    {"AskingTwiceAsksOnce", {{'a', true, true}, {'a', true, false}, {'w', true, false}}},
    {"AskingForTheStateThereAsksNothing", {{'a', false, false}}},
    {"AChangeNobodyAskedForIsTheWindowManagers", {{'w', true, true}, {'w', false, true}}},
    // Maximized and restored again before the window manager answered: its
    // late answers to both are no change of its own.
    {"LateAnswersToQuickRequests", {{'a', true, true}, {'a', false, true}, {'w', true, false}, {'w', false, false}}},
    // The window manager answered only the last of several requests.
    {"OneAnswerForSeveral",
     {{'a', true, true}, {'a', false, true}, {'a', true, true}, {'w', true, false}, {'a', true, false}}},
    // After its own change the layer follows, and asks nothing back.
    {"TheLayerFollowsWithoutAsking", {{'w', true, true}, {'a', true, false}, {'a', false, true}, {'w', false, false}}},
    {"ASayingOfTheKnownStateIsNoChange", {{'a', true, true}, {'w', true, false}, {'w', true, false}}},
    // The window manager ignored the request: the state is what it said last,
    // so going back asks nothing, and a late answer is its own change.
    {"AnIgnoredRequestLeavesTheStateItSaidLast", {{'a', true, true}, {'u', false, false}, {'a', false, false}}},
    {"ALateAnswerToAnIgnoredRequestIsItsOwnChange",
     {{'a', true, true}, {'u', false, false}, {'w', true, true}, {'a', false, true}}},
};

std::string StateCaseName(const ::testing::TestParamInfo<TStateCase>& info) { return info.param.Name; }

INSTANTIATE_TEST_SUITE_P(Cases, WindowStateRequests, ::testing::ValuesIn(kStateCases), StateCaseName);

TEST(WindowStateRequestsLimit, AWindowManagerThatNeverAnswersKeepsTheListShort) {
  TWindowStateRequests state;
  for (int i = 0; i < 1000; ++i) EXPECT_TRUE(state.Ask(i % 2 == 0));
  EXPECT_FALSE(state.Wanted());
  // Only the latest few requests wait for an answer: once they are answered,
  // the window manager's own change is told apart again.
  for (int i = 0; i < 32; ++i) EXPECT_FALSE(state.Answer(i % 2 == 0)) << i;
  EXPECT_TRUE(state.Answer(true));
}

}  // namespace
