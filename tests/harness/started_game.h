// The test bases that start the real program: once for a whole suite (suites whose tests each
// set their own world in the tables), or afresh for each test (tests that change the
// installation, the options or the program's way out). Either closes the window at the end, so
// the program leaves by its own way out, and removes the installation.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "harness/harness.h"

namespace harness {

class SuiteGameTest : public ::testing::Test {
 public:
  static void SetUpTestSuite();
  static void TearDownTestSuite();

 protected:
  static Game& game() { return *suite_game_; }

 private:
  static std::unique_ptr<Game> suite_game_;
};

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  Game& game() { return *game_; }
  const Game& game() const { return *game_; }

 private:
  std::unique_ptr<Game> game_;
};

}  // namespace harness
