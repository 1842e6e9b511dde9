// The main window's background is held as the 8-bit indices it was stored
// in, through the start, a move and its flight; the form drawn over it, the
// panels copying it under the flying cube included, shows exactly what it
// shows over the same picture decoded by SDL to 32 bits.

#include <algorithm>
#include <vector>

#include "resources/embedded.h"
#include "tests/game/Harness.h"
#include "tests/gdi/read_pixels.h"

namespace {

using Frames = std::vector<std::vector<std::uint32_t>>;

// The stored background as SDL reads it, 32 bits a pixel.
std::unique_ptr<TBitmap> DecodedBySdl() {
  const resources::EmbeddedResource* stored = resources::Find("Form1_ImageBk");
  int width = 0, height = 0;
  const std::vector<std::uint32_t> pixels =
      testing_pixels::DecodedBySdl(stored->begin, stored->size(), &width, &height);
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetWidth(width);
  bitmap->SetHeight(height);
  std::copy(pixels.begin(), pixels.end(), bitmap->Handle()->MutablePixels());
  return bitmap;
}

// One game, started afresh, with the background as the program reads it or
// replaced by SDL's decoding before anything is played.
class Game : public harness::GameTest {
 public:
  explicit Game(bool sdlBackground) {
    if (sdlBackground) {
      decoded_ = DecodedBySdl();
      Form1->ImageBk->Picture()->Assign(decoded_.get());
      Application->ProcessMessages();
    }
  }
  void TestBody() override {}

  // Every frame of a flight across the field's fifth row, one per tick, then
  // the frame of the whole window painted afresh.
  Frames Fly() {
    Frames frames;
    fake.Click(harness::FieldCell(1, 5));
    for (std::uint64_t t = 0; t < harness::kMoveTime; t += harness::kTick) {
      Run(harness::kTick);
      frames.push_back(Window().frame);
    }
    stillIndexed = Form1->ImageBk->Picture()->Handle()->Indexed();
    Form1->Invalidate();
    Application->ProcessMessages();
    frames.push_back(Window().frame);
    return frames;
  }
  const host::FakeHost::Window& Window() { return *fake.FindWindow(Form1->Handle()); }

  bool stillIndexed = false;

 private:
  std::unique_ptr<TBitmap> decoded_;
};

int Mismatches(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  int count = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) count += a[i] != b[i];
  return count + static_cast<int>(a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
}

TEST(Background, StaysEightBitAndEveryFrameOfAFlightMatchesTheThirtyTwoBitPicture) {
  Frames eightBit, thirtyTwoBit;
  {
    Game game(false);
    ASSERT_TRUE(Form1->ImageBk->Picture()->Handle()->Indexed()) << "as stored, after the start";
    eightBit = game.Fly();
    EXPECT_TRUE(game.stillIndexed) << "the flight and its paints only read it";
    EXPECT_EQ(Mismatches(eightBit[eightBit.size() - 2], eightBit.back()), 0)
        << "what the flight left on the screen is what a whole new paint shows";
  }
  {
    Game game(true);
    ASSERT_FALSE(Form1->ImageBk->Picture()->Handle()->Indexed());
    thirtyTwoBit = game.Fly();
  }
  ASSERT_EQ(eightBit.size(), thirtyTwoBit.size());
  for (std::size_t i = 0; i < eightBit.size(); ++i)
    EXPECT_EQ(Mismatches(eightBit[i], thirtyTwoBit[i]), 0) << "frame " << i;
  EXPECT_NE(Mismatches(eightBit.front(), eightBit[eightBit.size() - 2]), 0) << "the cube did fly";
}

}  // namespace
