// The history of a level's moves alone, over plain boards.

#include <gtest/gtest.h>

#include <string>

#include "game/History.h"

namespace {

// Board n has its n lowest inner cells occupied, so every n differs.
Rules::Board B(int n) { return Rules::Board{(std::uint64_t{1} << n) - 1}; }

struct HistoryCase {
  const char* name;
  // A digit records that board, u takes a move back, r makes one again, s
  // starts a new level on board 0.
  std::string steps;
  int present;
  bool canUndo;
  bool canRedo;
};

const HistoryCase kCases[] = {
    {"a level starts with nothing to take back", "", 0, false, false},
    {"the moves are taken back in reverse order", "123uu", 1, true, true},
    {"back to the level's start and no further", "12uuu", 0, false, true},
    {"made again up to the last move made and no further", "12uurrr", 2, true, false},
    {"a move after an undo drops the moves ahead", "123uu4", 4, true, false},
    {"which are then gone for good", "123uu4ur", 4, true, false},
    {"a move that leaves the field as it was is none", "12u1", 1, true, true},
    {"a new level forgets the last", "12us", 0, false, false},
};

class HistoryTest : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(HistoryTest, Steps) {
  const HistoryCase& c = GetParam();
  SCOPED_TRACE(c.name);
  TMoveHistory history;
  history.Start(B(0));
  for (const char step : c.steps) {
    if (step == 'u') {
      history.Undo();
    } else if (step == 'r') {
      history.Redo();
    } else if (step == 's') {
      history.Start(B(0));
    } else {
      history.Record(B(step - '0'));
    }
  }
  EXPECT_EQ(history.Present(), B(c.present));
  EXPECT_EQ(history.CanUndo(), c.canUndo);
  EXPECT_EQ(history.CanRedo(), c.canRedo);
}

INSTANTIATE_TEST_SUITE_P(Sequences, HistoryTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return "case" + std::to_string(param.index); });

// Undo and Redo answer the board they move to.
TEST(History, UndoAndRedoAnswerTheBoardTheyMoveTo) {
  TMoveHistory history;
  history.Start(B(0));
  history.Record(B(1));
  history.Record(B(2));
  EXPECT_EQ(history.Undo(), B(1));
  EXPECT_EQ(history.Undo(), B(0));
  EXPECT_EQ(history.Redo(), B(1));
}

}  // namespace
