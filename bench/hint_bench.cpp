// The hint's budget: a hint within 1 s for levels 1 to 25 and 3 s for 26 to
// 30, single-threaded, from each level's start, from every field along its
// stored solution and from fields a few seeded random clicks off it (clicks
// that keep every cube on a cell of the sample, or any clicks at all). One
// row per level and kind of field with the worst and the mean time of a
// hint, the worst slice (the work the game does in one idle pass), the
// memory of the boards kept, and how the hints ended; then the worst of
// each band over every kind. Each hint has its band's limits
// (Solver::HintLimitsForLevel) and the level's stored solution as its known
// way, as the game gives it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "game/rules/LevelTable.h"
#include "game/rules/Rules.h"
#include "game/solver/Hint.h"
#include "game/solver/Solutions.h"
#include "tests/solver/Detour.h"

namespace {

using Rules::Board;
using Solver::Hint;

// Fields per level and kind of detour, each from a random point of the stored solution.
constexpr int kDetours = 3;
constexpr int kDetourClicks = 4;

enum class Kind { Start, Along, WithinSample, AnyDetour };
constexpr Kind kKinds[] = {Kind::Start, Kind::Along, Kind::WithinSample, Kind::AnyDetour};
const char* const kKindNames[] = {"start", "along_solution", "detour_within_sample", "any_detour"};

const std::vector<Rules::Cell>& Stored(int level) { return Solver::StoredSolution(level); }

Board Sample(int level) { return Rules::FromLayout(LevelLayout(level)); }

Board Along(int level, std::size_t clicks) {
  Board field;
  const std::vector<Rules::Cell>& stored = Stored(level);
  for (std::size_t i = 0; i < clicks && i < stored.size(); ++i) field = Rules::Click(field, stored[i].X, stored[i].Y);
  return field;
}

Board Detour(int level, std::mt19937& random, bool withinSample) {
  const int clicks = 1 + static_cast<int>(random() % kDetourClicks);
  return hint_checks::Detour(Stored(level), Sample(level), random, clicks, withinSample);
}

std::vector<Board> Fields(int level, Kind kind) {
  std::vector<Board> fields;
  std::mt19937 random(static_cast<std::uint32_t>(level) * 4 + static_cast<std::uint32_t>(kind));
  switch (kind) {
    case Kind::Start: fields.push_back(Board{}); break;
    case Kind::Along:
      for (std::size_t i = 0; i < Stored(level).size(); ++i) fields.push_back(Along(level, i));
      break;
    case Kind::WithinSample:
    case Kind::AnyDetour:
      for (int i = 0; i < kDetours; ++i) fields.push_back(Detour(level, random, kind == Kind::WithinSample));
      break;
  }
  return fields;
}

// What the hints of a set of fields did.
struct Figures {
  double WorstMs = 0;
  double TotalMs = 0;
  double WorstSliceMs = 0;
  double WorstExploredMb = 0;
  int Fields = 0;
  int Answers[5] = {};
  int WorstLevel = 0;

  void Add(const Figures& other, int level) {
    if (other.WorstMs > WorstMs) WorstLevel = level;
    WorstMs = std::max(WorstMs, other.WorstMs);
    TotalMs += other.TotalMs;
    WorstSliceMs = std::max(WorstSliceMs, other.WorstSliceMs);
    WorstExploredMb = std::max(WorstExploredMb, other.WorstExploredMb);
    Fields += other.Fields;
    for (int i = 0; i < 5; ++i) Answers[i] += other.Answers[i];
  }

  void Report(benchmark::State& state) const {
    state.counters["worst_ms"] = WorstMs;
    state.counters["mean_ms"] = Fields ? TotalMs / Fields : 0;
    state.counters["worst_slice_ms"] = WorstSliceMs;
    state.counters["explored_mb"] = WorstExploredMb;
    state.counters["fields"] = Fields;
    state.counters["shortest"] = Answers[static_cast<int>(Hint::Answer::Shortest)];
    state.counters["any_way"] = Answers[static_cast<int>(Hint::Answer::AnyWay)];
    state.counters["dead_end"] = Answers[static_cast<int>(Hint::Answer::DeadEnd)];
    state.counters["undecided"] = Answers[static_cast<int>(Hint::Answer::Undecided)];
    state.counters["worst_level"] = WorstLevel;
  }
};

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

Figures HintsFrom(int level, Kind kind) {
  Figures figures;
  const Board sample = Sample(level);
  for (const Board& field : Fields(level, kind)) {
    const Clock::time_point start = Clock::now();
    Hint hint(field, sample, Solver::HintLimitsForLevel(level), Stored(level));
    for (bool more = true; more;) {
      const Clock::time_point slice = Clock::now();
      more = hint.Advance(Solver::kHintSliceBoards);
      figures.WorstSliceMs = std::max(figures.WorstSliceMs, Ms(Clock::now() - slice));
    }
    const double ms = Ms(Clock::now() - start);
    benchmark::DoNotOptimize(hint.Way().data());
    figures.WorstMs = std::max(figures.WorstMs, ms);
    figures.TotalMs += ms;
    figures.WorstExploredMb = std::max(figures.WorstExploredMb, static_cast<double>(hint.ExploredBytes()) / 1e6);
    ++figures.Fields;
    ++figures.Answers[static_cast<int>(hint.What())];
  }
  return figures;
}

// The worst of each band over every level and kind, filled by the rows per level.
Figures Bands[2];

void BM_Hint(benchmark::State& state, int level, Kind kind) {
  Figures figures;
  for (auto _ : state) figures = HintsFrom(level, kind);
  figures.Report(state);
  Bands[level > Solver::kLastLevelOfOneSecond].Add(figures, level);
}

void BM_HintWorst(benchmark::State& state, int band) {
  for (auto _ : state) benchmark::DoNotOptimize(Bands[band].WorstMs);
  Bands[band].Report(state);
}

}  // namespace

int main(int argc, char** argv) {
  for (int level = 1; level <= LevelCount; ++level) {
    for (Kind kind : kKinds) {
      const std::string name =
          std::string("BM_Hint/") + kKindNames[static_cast<int>(kind)] + "/" + std::to_string(level);
      benchmark::RegisterBenchmark(name.c_str(), BM_Hint, level, kind)->Iterations(1)->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::RegisterBenchmark("BM_HintWorst/levels_1_to_25", BM_HintWorst, 0)->Iterations(1);
  benchmark::RegisterBenchmark("BM_HintWorst/levels_26_to_30", BM_HintWorst, 1)->Iterations(1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
