// The engine's random sequence: the same from every start, and rand_range's refusals.
#include <gtest/gtest.h>

#include "engine/utility.h"

namespace {

using namespace vk;

// rand_range reduces each draw modulo n. For example, the second draw 7719 gives 7719 % 100 = 19,
// and 2437 is already below 32767, so it comes back unchanged.
TEST(RandTest, SequenceFromStartUp) {
  rand_seed = 0;
  const int expect[] = {38, 7719, 21238, 2437, 8855, 11797, 8365, 32285, 10450, 30612};
  for (int v : expect) EXPECT_EQ(rand_next(), v);
}

TEST(RandTest, RangeRolls) {
  rand_seed = 0;
  EXPECT_EQ(rand_range(100), 38);
  EXPECT_EQ(rand_range(100), 19);
  EXPECT_EQ(rand_range(6), 21238 % 6);
  EXPECT_EQ(rand_range(32767), 2437);
}

TEST(RandTest, NonPositiveRangeDoesNotDraw) {
  struct Case {
    int16_t n;
    int16_t expect;
    bool draws;
  };
  // Zero and negative n return 0 and leave the seed untouched. An n of 1 still draws, though any
  // draw modulo 1 is 0.
  const Case cases[] = {{0, 0, false}, {-3, 0, false}, {-32768, 0, false}, {1, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    rand_seed = 12345;
    EXPECT_EQ(rand_range(c.n), c.expect);
    EXPECT_EQ(rand_seed != 12345, c.draws);
  }
}

}  // namespace
