// The whole program played by a seeded random player for thousands of
// events, its invariants checked after every one. QZ_SOAK_SEED and
// QZ_SOAK_EVENTS choose another run; `make soak` makes a long one.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "main/program.h"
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

}  // namespace
