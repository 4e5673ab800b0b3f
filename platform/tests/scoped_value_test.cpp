// A scoped value holds while its object lives and gives way to the old value
// when it goes, on an exception too, and scopes nest.
#include "platform/rtl/scoped_value.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(ScopedValue, RestoresTheOldValueOnLeavingAndOnAnException) {
  int depth = 1;
  {
    TScopedValue<int> outer(depth, 2);
    EXPECT_EQ(depth, 2);
    {
      TScopedValue<int> inner(depth, 3);
      EXPECT_EQ(depth, 3);
    }
    EXPECT_EQ(depth, 2);
  }
  EXPECT_EQ(depth, 1);
  try {
    TScopedValue<int> failing(depth, 9);
    throw std::runtime_error("passes");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(depth, 1);
}
