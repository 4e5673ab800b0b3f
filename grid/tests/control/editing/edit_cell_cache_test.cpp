// The cell cache: empty until a text is taken; a later take replaces it.
#include "grid/control/editing/edit_cell_cache.h"

#include <gtest/gtest.h>

namespace {

TEST(EditCellCache, EmptyUntilATextIsTakenThenTheLastTakenText) {
  TEditCellCache cache;
  EXPECT_EQ(cache.Text(), u"");
  cache.Take(u"first");
  EXPECT_EQ(cache.Text(), u"first");
  cache.Take(u"second");
  EXPECT_EQ(cache.Text(), u"second");
  cache.Take(u"");
  EXPECT_EQ(cache.Text(), u"");
}

}  // namespace
