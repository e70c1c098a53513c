/*
 * Each base creates a Game and starts it, once per suite into a static or once per test, failing
 * setup when start returns false; teardown closes a still-running window before destroying it.
 */
#include "harness/started_game.h"

namespace harness {

namespace {

void game_close(std::unique_ptr<Game>& game) {
  if (game && !game->ended()) game->close_window();
  game.reset();
}

}  // namespace

std::unique_ptr<Game> SuiteGameTest::suite_game_;

void SuiteGameTest::SetUpTestSuite() {
  suite_game_ = std::make_unique<Game>();
  ASSERT_TRUE(suite_game_->start());
}

void SuiteGameTest::TearDownTestSuite() {
  game_close(suite_game_);
}

void GameTest::SetUp() {
  game_ = std::make_unique<Game>();
  ASSERT_TRUE(game_->start());
}

void GameTest::TearDown() {
  game_close(game_);
}

}  // namespace harness
