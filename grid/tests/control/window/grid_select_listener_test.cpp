// The selection listener is told of each move of the current cell and held
// as a counted reference; a followed grid that is freed is let go.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/options/sync_grid.h"

namespace {

class TRecordingListener : public TInterfacedObject<ITRevUvarorEvurSelect> {
 public:
  explicit TRecordingListener(bool& Freed) : FFreed(Freed) {}
  ~TRecordingListener() override { FFreed = true; }
  void SelectionChanged(int32_t ACol, int32_t ARow) override { Moves.emplace_back(ACol, ARow); }
  std::vector<std::pair<int32_t, int32_t>> Moves;

 private:
  bool& FFreed;
};

TEST(GridSelectListenerTest, TheListenerHearsEachMoveOfTheCurrentCell) {
  TRevUvarorEvur grid(nullptr);
  grid.SetColCount(5);
  grid.SetRowCount(5);
  bool freed = false;
  auto* listener = new TRecordingListener(freed);
  grid.RegisterSelListener(listener);
  EXPECT_EQ(listener->RefCount(), 1u);
  grid.SetRow(3);
  grid.SetCol(2);
  EXPECT_EQ(listener->Moves, (std::vector<std::pair<int32_t, int32_t>>{{1, 3}, {2, 3}}));
  grid.UnRegisterSelListener(listener);
  EXPECT_TRUE(freed);
  EXPECT_EQ(grid.SelListener(), nullptr);
  grid.SetRow(4);
}

TEST(GridSelectListenerTest, ARegisteredListenerReplacesThePreviousOne) {
  // Declared before the grid, which frees the second listener when it goes.
  bool firstFreed = false, secondFreed = false;
  TRevUvarorEvur grid(nullptr);
  grid.RegisterSelListener(new TRecordingListener(firstFreed));
  auto* second = new TRecordingListener(secondFreed);
  grid.RegisterSelListener(second);
  EXPECT_TRUE(firstFreed);
  EXPECT_EQ(grid.SelListener(), second);
  EXPECT_FALSE(secondFreed);
}

TEST(GridSyncGridTest, AFreedFollowedGridIsLetGo) {
  TRevUvarorEvur grid(nullptr);
  auto* followed = new TRevUvarorEvur(nullptr);
  grid.SyncGrid()->SetGrid(followed);
  EXPECT_EQ(grid.SyncGrid()->Grid(), followed);
  delete followed;
  EXPECT_EQ(grid.SyncGrid()->Grid(), nullptr);
}

}  // namespace
