// Change notification: the event, the registered notifiers in order, and
// notifiers that go away.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "grid/control/core/grid_change_notifier.h"
#include "grid/tests/control/cells/grid_rows_fixture.h"

namespace {

// Records each reported rectangle as a line of text, so the tests can compare one log with the
// calls they expect. The event handler writes to the same vector, which shows the order between
// the event and the notifiers. Recorders hold the log by reference, so each test declares it
// before them.
class TRecordingNotifier : public TGridChangeNotifier {
 public:
  TRecordingNotifier(std::vector<std::string>& log, std::string name)
      : TGridChangeNotifier(nullptr), FLog(log), FName(std::move(name)) {}
  void CellsChanged(TRect R) override {
    FLog.push_back(FName + " " + std::to_string(R.Left) + "," + std::to_string(R.Top) + "," + std::to_string(R.Right) +
                   "," + std::to_string(R.Bottom));
  }

 private:
  std::vector<std::string>& FLog;
  std::string FName;
};

using ChangeNotifierTest = GridRowsTest;

TEST_F(ChangeNotifierTest, ChangedRangesReachTheEventThenEachNotifierInOrder) {
  Build(4, 6);
  std::vector<std::string> log;
  grid.OnCellsChanged = [&](TObject*, TRect R) { log.push_back("event " + std::to_string(R.Top)); };
  TRecordingNotifier first(log, "first"), second(log, "second");
  grid.RegisterNotifier(&second);
  grid.RegisterNotifier(&first);
  grid.RegisterNotifier(&second);  // once is enough
  // The bottom reported is the row index plus the count: 2 + 1 = 3 here, and 1 + 2 = 3 for the
  // insertion further down.
  grid.RemoveRows(2, 1);
  grid.ClearRect(1, 1, 2, 3);
  EXPECT_EQ(log, (std::vector<std::string>{"event 2", "second 0,2,3,3", "first 0,2,3,3", "event 1", "second 1,1,2,3",
                                           "first 1,1,2,3"}));
  log.clear();
  grid.UnRegisterNotifier(&second);
  grid.InsertRows(1, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"event 1", "first 0,1,3,3"}));
}

TEST_F(ChangeNotifierTest, AFreedNotifierIsForgottenAndBlockedChangesAreNotReported) {
  Build(3, 4);
  std::vector<std::string> log;
  auto notifier = std::make_unique<TRecordingNotifier>(log, "gone");
  grid.RegisterNotifier(notifier.get());
  // Destruction has to take the registration with it, or the row removal would call a dead object.
  notifier.reset();
  grid.RemoveRows(1, 1);
  EXPECT_TRUE(log.empty());

  TRecordingNotifier kept(log, "kept");
  grid.RegisterNotifier(&kept);
  // The notifier is registered by now, so only the block can keep the log empty.
  grid.SetBlockCellChange(true);
  grid.ClearRows(1, 1);
  EXPECT_TRUE(log.empty());
}

}  // namespace
