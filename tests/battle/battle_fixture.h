// A started program on the headless backend for the battle presentation's tests: the world
// cleared, the map in whole-map scale, the text log on, and helpers that run a step routine frame
// by frame, read the drawing page and find a logged text.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "harness/started_game.h"

namespace battletest {

// One text that text_put drew: where and in which colour word.
struct drawn_text {
  int col = -1, y = -1, colour = -1, flags = -1;
  std::string text;
};

class BattleTest : public harness::SuiteGameTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// Both parties of a battle on the hex (20, 20): troop 0 of side 1 (the working troop), troop 1
// of side 2, the flak site base 4 and the factory building 5 of side 2.
void battle_hex_make();

void mouse_set(int x, int y, int buttons);
// One frame of a routine on its own level: true when it ended.
bool step_frame(const std::function<void()>& routine);
// Frames until the routine ended (-1 when it did not within max_frames).
int step_run(const std::function<void()>& routine, int max_frames = 2000);
// A pixel of the drawing page as a colour index (-1 when it is none of the 16).
int pixel(int x, int y);
// The texts drawn since the log was last cleared, the leading spaces of a centred text taken
// into its column; and the last one that reads `text`.
std::vector<drawn_text> texts();
drawn_text text_find(const std::string& text);
void texts_clear();

// The shown page as a frame of the game, written as <name>.png into the folder that
// VK_BATTLE_DUMPS names (nothing when it is not set).
void page_dump(harness::Game& game, const std::string& name);

// Every table a presentation could touch, and the random state.
std::vector<uint8_t> world_bytes();

}  // namespace battletest
