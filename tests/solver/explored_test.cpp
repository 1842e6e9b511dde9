// The set of explored boards across its growths: what was entered before the
// table grew is known after it, with the budget it was entered with.

#include <gtest/gtest.h>

#include <cstdint>

#include "game/solver/Explored.h"

namespace {

TEST(SolverExplored, KnowsEveryBoardAndItsBudgetAcrossGrowths) {
  // Far more boards than the first table holds, so that it grows while
  // boards entered before are entered again with more to spend.
  constexpr std::uint64_t kBoards = 300'000;
  auto board = [](std::uint64_t i) { return i * 0x9E3779B97F4A7C15ull | 1; };
  Solver::Explored explored;
  for (std::uint64_t i = 0; i < kBoards; ++i) {
    ASSERT_TRUE(explored.Enter(board(i), 1)) << i;
    if (i % 2 == 0) {
      ASSERT_TRUE(explored.Enter(board(i / 2), 2)) << i;
    }
  }
  for (std::uint64_t i = 0; i < kBoards; ++i) {
    EXPECT_FALSE(explored.Enter(board(i), i < kBoards / 2 ? 2 : 1)) << i;
  }
  EXPECT_TRUE(explored.Enter(board(1), 3));
}

}  // namespace
