// The whole program played by a seeded random player for thousands of
// events, its invariants checked after every one. QZ_SOAK_SEED and
// QZ_SOAK_EVENTS choose another run; `make soak` makes a long one.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "game/Kwado.h"
#include "main/main.h"
#include "main/program.h"
#include "platform/vcl/Timer.h"
#include "tests/program/Program.h"
#include "tests/soak/Player.h"

namespace {

// A whole number from the environment, `fallback` when unset, nothing when
// it is not a number.
std::optional<std::uint64_t> FromEnvironment(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text, &end, 10);
  if (*end != '\0' || text[0] == '-') return std::nullopt;
  return value;
}

TEST(Soak, ARandomPlayerKeepsTheProgramWhole) {
  const std::optional<std::uint64_t> seed = FromEnvironment("QZ_SOAK_SEED", 1);
  const std::optional<std::uint64_t> events = FromEnvironment("QZ_SOAK_EVENTS", 3000);
  ASSERT_TRUE(seed) << "QZ_SOAK_SEED must be a whole number, not \"" << std::getenv("QZ_SOAK_SEED") << "\"";
  ASSERT_TRUE(events && *events <= 100'000'000)
      << "QZ_SOAK_EVENTS must be a whole number up to 100000000, not \"" << std::getenv("QZ_SOAK_EVENTS") << "\"";
  std::printf("soak: seed %llu, %llu events (QZ_SOAK_SEED, QZ_SOAK_EVENTS)\n", static_cast<unsigned long long>(*seed),
              static_cast<unsigned long long>(*events));
  program::InOwnProcess([&] {
    program::Run run;
    // A long run waits for hours of virtual time in all.
    run.fake.SetHangLimit(*events * 1000 + 60'000);
    soak::Player player(run.fake, *seed, static_cast<int>(*events));
    player.Start(100);
    EXPECT_EQ(RunProgram(), 0);
    player.PrintSummary(stdout);
    if (player.Failed()) return;
    EXPECT_TRUE(player.CloseSent()) << "seed " << *seed << ": the program ended at event " << player.Sent()
                                    << ", before the close button";
    // A run of a few thousand events has done everything at least once.
    if (*events >= 3000) {
      std::string missing;
      for (const std::string& m : player.Missing()) missing += "\n  " + m;
      EXPECT_TRUE(missing.empty()) << "seed " << *seed << " never played:" << missing;
    }
  });
}

// Everything an idle tick reads or writes, and what it hands out.
struct TickState {
  const TKwado* flying;
  int hitsLeft;
  bool cubeMoved;
  std::uint64_t work, sample;  // the grids' counts of writes
  int level;
  bool arrowsShown;
  bool ticking;
  std::size_t sounds;
  bool operator==(const TickState&) const = default;
};

TickState StateNow(const host::FakeHost& fake) {
  return {FlyingCube, HitsLeft, CubeMoved, WorkGrid.Generation(), SampleGrid.Generation(), LevelNo,
          DirectionsShown(Form1->pnlWork), Form1->Timer1->Enabled(), fake.Sounds().size()};
}

// Every tick the game's test calls quiet is delivered all the same, and must
// leave the state as it found it; counts those checked and those that did not.
void CheckQuietTicks(const host::FakeHost& fake, int& checked, int& changed) {
  Form1->Timer1->OnTimer = [&fake, &checked, &changed, handler = Form1->Timer1->OnTimer](TObject* sender) {
    if (!Form1->Timer1Quiet()) {
      handler(sender);
      return;
    }
    const TickState before = StateNow(fake);
    handler(sender);
    ++checked;
    if (!(StateNow(fake) == before)) ++changed;
  };
}

// The journal of a played run: what the player saw and heard, in order.
// Played with every tick delivered, each quiet one is checked as well.
std::vector<std::string> Journal(std::uint64_t seed, int events, bool skipQuiet) {
  const std::string file = ::testing::TempDir() + "qz_journal_" + std::to_string(seed) + (skipQuiet ? "_on" : "_off");
  program::InOwnProcess([&] {
    program::Run run;
    run.fake.KeepJournal();
    int checked = 0, changed = 0;
    // At the loop's first look, once the application is there.
    run.fake.At(run.fake.Now(), [&, skipQuiet] {
      TTimer::SetSkipQuiet(skipQuiet);
      if (!skipQuiet) CheckQuietTicks(run.fake, checked, changed);
    });
    soak::Player player(run.fake, seed, events);
    player.Start(100);
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_FALSE(player.Failed());
    if (!skipQuiet) {
      EXPECT_GT(checked, 1000) << "quiet ticks checked";
      EXPECT_EQ(changed, 0) << "of " << checked << " ticks called quiet, these changed the game";
    }
    std::ofstream out(file);
    for (const std::string& line : run.fake.Journal()) out << line << "\n";
  });
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::remove(file.c_str());
  return lines;
}

// The loop leaves out the ticks that would change nothing. Played with every
// tick delivered instead, the same seeds give the same frames, sounds,
// windows and links at the same moments, event for event. QZ_SOAK_SEED and
// QZ_SOAK_EVENTS, when set, choose the one run compared.
TEST(Soak, LeavingOutQuietTicksChangesNothingThePlayerNotices) {
  std::vector<std::uint64_t> seeds = {1, 2, 3};
  std::optional<std::uint64_t> events = 400;
  if (std::getenv("QZ_SOAK_SEED")) {
    const std::optional<std::uint64_t> seed = FromEnvironment("QZ_SOAK_SEED", 1);
    events = FromEnvironment("QZ_SOAK_EVENTS", 3000);
    ASSERT_TRUE(seed && events && *events <= 100'000'000) << "QZ_SOAK_SEED and QZ_SOAK_EVENTS must be whole numbers";
    seeds = {*seed};
  }
  for (const std::uint64_t seed : seeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::vector<std::string> on = Journal(seed, static_cast<int>(*events), true);
    const std::vector<std::string> off = Journal(seed, static_cast<int>(*events), false);
    ASSERT_GT(off.size(), 100u);
    const std::size_t n = std::min(on.size(), off.size());
    std::size_t first = 0;
    while (first < n && on[first] == off[first]) ++first;
    EXPECT_EQ(first, std::max(on.size(), off.size()))
        << "first difference at line " << first << ": \"" << (first < on.size() ? on[first] : "(end)")
        << "\" with quiet ticks left out, \"" << (first < off.size() ? off[first] : "(end)") << "\" with every tick";
  }
}

}  // namespace
