#include "game/solver/Difficulty.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "game/solver/BoardLines.h"

namespace Solver {

namespace {

// splitmix64: small, fast and the same everywhere, unlike the distributions
// of the standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // An even draw from 0 .. count - 1 (the bias of a 64-bit product is far
  // below anything a thousand tries can show).
  int Below(int count) {
    return static_cast<int>((static_cast<unsigned __int128>(Next()) * static_cast<unsigned>(count)) >> 64);
  }

 private:
  std::uint64_t state_;
};

bool StackerWins(const Rules::Board& target, Random& random) {
  Rules::Board field;
  std::vector<Rules::Board> choices;
  for (int click = 0; click < kStackingClicks; ++click) {
    if (Rules::Solved(field, target)) return true;
    choices.clear();
    for (const Rules::Cell& cell : Rules::ActiveClicks(field)) {
      const Rules::Board next = Rules::Click(field, cell.X, cell.Y);
      if ((next.Inner & ~target.Inner) == 0) choices.push_back(next);
    }
    if (choices.empty()) return false;
    field = choices[random.Below(static_cast<int>(choices.size()))];
  }
  return Rules::Solved(field, target);
}

// Mirroring left to right reverses the order of the bytes.
std::uint64_t FlipColumns(std::uint64_t bits) { return __builtin_bswap64(bits); }

}  // namespace

int StackingWins(const Rules::Board& target, std::uint64_t seed) {
  Random random(seed);
  int wins = 0;
  for (int i = 0; i < kStackingTries; ++i) wins += StackerWins(target, random) ? 1 : 0;
  return wins;
}

Rules::Board Transformed(const Rules::Board& board, int symmetry) {
  std::uint64_t bits = board.Inner;
  // Symmetries 4..7 are the reflection on the diagonal followed by 0..3.
  if (symmetry >= 4) bits = Transpose(bits);
  // A quarter turn is a reflection on the diagonal and one left to right.
  for (int turn = 0; turn < symmetry % 4; ++turn) bits = FlipColumns(Transpose(bits));
  return {bits};
}

bool FullySymmetric(const Rules::Board& board) {
  for (int s = 1; s < kSymmetries; ++s) {
    if (Transformed(board, s) != board) return false;
  }
  return true;
}

int Distance(const Rules::Board& a, const Rules::Board& b) {
  int least = 64;
  for (int s = 0; s < kSymmetries; ++s) least = std::min(least, std::popcount(a.Inner ^ Transformed(b, s).Inner));
  return least;
}

Nearest NearestOf(const Rules::Board& board, const std::vector<Rules::Board>& boards, int skip) {
  Nearest nearest;
  for (int number = 1; number <= static_cast<int>(boards.size()); ++number) {
    if (number == skip) continue;
    const int distance = Distance(board, boards[number - 1]);
    if (distance < nearest.Distance) nearest = {number, distance};
  }
  return nearest;
}

}  // namespace Solver
