// The whole program played by a seeded random player for thousands of
// events, its invariants checked after every one. QZ_SOAK_SEED and
// QZ_SOAK_EVENTS choose another run; `make soak` makes a long one.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/Kwado.h"
#include "game/solver/Solutions.h"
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

// A run this long has done everything at least once: every kind of event,
// every cell, every level, the final window and level 1 after it.
constexpr std::uint64_t kWholeGame = 8000;

void Soak(std::uint64_t seed, std::uint64_t events) {
  std::printf("soak: seed %llu, %llu events (QZ_SOAK_SEED, QZ_SOAK_EVENTS)\n", static_cast<unsigned long long>(seed),
              static_cast<unsigned long long>(events));
  program::InOwnProcess([&] {
    program::Run run;
    // A long run waits for hours of virtual time in all.
    run.fake.SetHangLimit(events * 1000 + 60'000);
    soak::Player player(run.fake, run.audio, seed, static_cast<int>(events), Solver::StoredSolutions());
    player.Start(100);
    EXPECT_EQ(RunProgram(), 0);
    player.PrintSummary(stdout);
    if (player.Failed()) return;
    EXPECT_TRUE(player.CloseSent()) << "seed " << seed << ": the program ended at event " << player.Sent()
                                    << ", before the close button";
    if (events >= kWholeGame) {
      std::string missing;
      for (const std::string& m : player.Missing()) missing += "\n  " + m;
      EXPECT_TRUE(missing.empty()) << "seed " << seed << " never played:" << missing;
    }
  });
}

// Seeds 1 to 3 unless QZ_SOAK_SEED names one.
TEST(Soak, ARandomPlayerKeepsTheProgramWhole) {
  const std::optional<std::uint64_t> seed = FromEnvironment("QZ_SOAK_SEED", 1);
  const std::optional<std::uint64_t> events = FromEnvironment("QZ_SOAK_EVENTS", kWholeGame);
  ASSERT_TRUE(seed) << "QZ_SOAK_SEED must be a whole number, not \"" << std::getenv("QZ_SOAK_SEED") << "\"";
  ASSERT_TRUE(events && *events <= 100'000'000)
      << "QZ_SOAK_EVENTS must be a whole number up to 100000000, not \"" << std::getenv("QZ_SOAK_EVENTS") << "\"";
  ASSERT_FALSE(Solver::StoredSolutions().empty());
  const std::vector<std::uint64_t> seeds =
      std::getenv("QZ_SOAK_SEED") ? std::vector<std::uint64_t>{*seed} : std::vector<std::uint64_t>{1, 2, 3};
  for (const std::uint64_t s : seeds) Soak(s, *events);
}

// Everything an idle tick reads or writes, and what it hands out.
struct TickState {
  TProgramState program;
  bool arrowsShown;
  bool ticking;
  std::uint64_t sounds;
  bool operator==(const TickState&) const = default;
};

TickState StateNow(const host::FakeAudio& audio) {
  return {SnapshotProgramState(), DirectionsShown(Form1->pnlWork), Form1->Timer1->Enabled(), audio.Played()};
}

// Every tick the game's test calls quiet is delivered all the same, and must
// leave the state as it found it; counts those checked and those that did not.
void CheckQuietTicks(const host::FakeAudio& audio, int& checked, int& changed) {
  Form1->Timer1->OnTimer = [&audio, &checked, &changed, handler = Form1->Timer1->OnTimer](TObject* sender) {
    if (!Form1->Timer1Quiet()) {
      handler(sender);
      return;
    }
    const TickState before = StateNow(audio);
    handler(sender);
    ++checked;
    if (!(StateNow(audio) == before)) ++changed;
  };
}

// How a run is played and what its journal keeps.
struct Way {
  bool skipQuiet = true;
  bool lentStores = false;  // the host lends its windows' stores
  bool shownOnly = false;   // the journal keeps what the windows show, not the areas presented
};

// A journal is compared by the digests of its blocks of lines, written to a
// file as it goes, so that a run of any length holds none of it; where two
// differ, both runs are played again to keep that block's lines.
constexpr std::uint64_t kBlock = 4096;

struct Journal {
  std::vector<std::uint64_t> digests;  // one per block of kBlock lines, the last perhaps shorter
  std::uint64_t lines = 0;
  std::vector<std::string> kept;  // the lines of the block asked for
};

// The journal of a played run: what the player saw and heard, in order, with
// the lines of block `keep` when it is given.
// Played with every tick delivered, each quiet one is checked as well.
Journal PlayJournal(std::uint64_t seed, int events, Way way, std::optional<std::uint64_t> keep = std::nullopt) {
  const bool skipQuiet = way.skipQuiet;
  const std::string file = ::testing::TempDir() + "qz_journal_" + std::to_string(seed) + (skipQuiet ? "_on" : "_off") +
                           (way.lentStores ? "_lent" : "") + (way.shownOnly ? "_shown" : "");
  program::InOwnProcess([&] {
    program::Run run;
    std::ofstream out(file);
    std::uint64_t lines = 0, digest = 0;
    run.fake.KeepJournal(way.shownOnly, [&](const std::string& line) {
      if (keep && lines / kBlock == *keep) out << "line " << line << "\n";
      digest = std::hash<std::string>{}(line) ^ (digest * 1099511628211ull);
      if (++lines % kBlock == 0) out << std::exchange(digest, 0) << "\n";
    });
    run.fake.SetLendsStores(way.lentStores);
    int checked = 0, changed = 0;
    // At the loop's first look, once the application is there.
    run.fake.At(run.fake.Now(), [&, skipQuiet] {
      TTimer::SetSkipQuiet(skipQuiet);
      if (!skipQuiet) CheckQuietTicks(run.audio, checked, changed);
    });
    bool lentAsAsked = false;
    run.fake.At(run.fake.Now() + 50, [&] { lentAsAsked = Form1->PaintsInHostStore() == way.lentStores; });
    soak::Player player(run.fake, run.audio, seed, events, Solver::StoredSolutions());
    player.Start(100);
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_FALSE(player.Failed());
    EXPECT_TRUE(lentAsAsked) << "the main form paints in a lent store: " << !way.lentStores;
    if (!skipQuiet) {
      EXPECT_GT(checked, 1000) << "quiet ticks checked";
      EXPECT_EQ(changed, 0) << "of " << checked << " ticks called quiet, these changed the game";
    }
    if (lines % kBlock != 0) out << digest << "\n";
    out << "lines " << lines << "\n";
  });
  Journal journal;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("line ", 0) == 0)
      journal.kept.push_back(line.substr(5));
    else if (line.rfind("lines ", 0) == 0)
      journal.lines = std::stoull(line.substr(6));
    else
      journal.digests.push_back(std::stoull(line));
  }
  std::remove(file.c_str());
  return journal;
}

void ExpectSameJournals(std::uint64_t seed, int events, Way oneWay, const char* oneName, Way otherWay,
                        const char* otherName) {
  const Journal one = PlayJournal(seed, events, oneWay), other = PlayJournal(seed, events, otherWay);
  ASSERT_GT(other.lines, 100u);
  const std::size_t n = std::min(one.digests.size(), other.digests.size());
  std::size_t block = 0;
  while (block < n && one.digests[block] == other.digests[block]) ++block;
  if (block == n && one.lines == other.lines) return;
  const std::vector<std::string> a = PlayJournal(seed, events, oneWay, block).kept,
                                 b = PlayJournal(seed, events, otherWay, block).kept;
  std::size_t first = 0;
  while (first < std::min(a.size(), b.size()) && a[first] == b[first]) ++first;
  ADD_FAILURE() << "the journals differ (" << one.lines << " lines " << oneName << ", " << other.lines << " "
                << otherName << "), first at line " << block * kBlock + first << ": \""
                << (first < a.size() ? a[first] : "(end)") << "\" " << oneName << ", \""
                << (first < b.size() ? b[first] : "(end)") << "\" " << otherName;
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
    ExpectSameJournals(seed, static_cast<int>(*events), {.skipQuiet = true}, "with quiet ticks left out",
                       {.skipQuiet = false}, "with every tick");
  }
}

// Painted straight into the stores the host lends, the windows show the same
// pictures at the same moments as painted in buffers of the forms' own, with
// the same sounds, windows and links (only the areas presented differ).
TEST(Soak, PaintingInLentStoresShowsWhatPaintingInOwnBuffersShows) {
  for (const std::uint64_t seed : {1, 2}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    ExpectSameJournals(seed, 400, {.lentStores = true, .shownOnly = true}, "in lent stores",
                       {.lentStores = false, .shownOnly = true}, "in own buffers");
  }
}

}  // namespace
