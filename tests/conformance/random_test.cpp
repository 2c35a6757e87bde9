#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "child.h"
#include "module.h"
#include "random_cases.h"

namespace {

TEST(Srand, DrawsFollowTheMultiplier17ModuloTwoTo16) {
  const unsigned seeds[] = {1, 65537, 2, 0, 0x10000, 0xFFFF, 12345, 0xFFFFFFFF};
  for (unsigned seed : seeds) {
    SCOPED_TRACE(seed);
    velkshim().srand(seed);
    unsigned expected = seed & 0xFFFF;
    for (int k = 0; k < 5000; ++k) {
      expected = expected * 17 & 0xFFFF;
      ASSERT_EQ(static_cast<int>(expected), velkshim().rand()) << "draw " << k;
    }
  }
}

TEST(Srand, FirstDraws) {
  for (const velk_srand_case& c : velk_srand_cases) {
    SCOPED_TRACE(c.seed);
    velkshim().srand(c.seed);
    for (int expected : c.draws) EXPECT_EQ(expected, velkshim().rand());
  }
}

// The generator from its start state 0x3FD41B2F769CF255 in exact integer
// arithmetic: the state is numerator / 2^shift, and 17 * state is rounded to
// 53 significant bits, to nearest with ties to even, as one double product.
class ExactGenerator {
 public:
  explicit ExactGenerator(std::uint64_t state_bits)
      : numerator_((state_bits & 0xFFFFFFFFFFFFF) | std::uint64_t{1} << 52),
        shift_(1075 - static_cast<int>(state_bits >> 52)) {}

  int next() {
    std::uint64_t product = 17 * numerator_;
    int excess = static_cast<int>(std::bit_width(product)) - 53;
    if (excess > 0) {
      std::uint64_t rest = product & ((std::uint64_t{1} << excess) - 1);
      std::uint64_t half = std::uint64_t{1} << (excess - 1);
      product >>= excess;
      if (rest > half || (rest == half && (product & 1) != 0)) ++product;
      shift_ -= excess;
    }
    numerator_ = product & ((std::uint64_t{1} << shift_) - 1);
    return static_cast<int>(numerator_ >> (shift_ - 16));
  }

 private:
  std::uint64_t numerator_;
  int shift_;
};

VELK_CHILD_SCENARIO(draws_from_the_start_state) {
  ExactGenerator exact(0x3FD41B2F769CF255);
  for (int pinned : velk_rand_start_draws) {
    int draw = velkshim().rand();
    if (draw != pinned) return 1;
    if (draw != exact.next()) return 2;
  }
  for (int k = 0; k < 10000; ++k)
    if (velkshim().rand() != exact.next()) return 3;
  return 0;
}

// 1: a pinned draw differs; 2 or 3: a draw differs from the exact calculation.
TEST(Rand, DrawsFromTheStartStateAreTheSameOnEveryBuild) {
  EXPECT_EQ(0, velk_test::run_child("draws_from_the_start_state").status);
}

}  // namespace
