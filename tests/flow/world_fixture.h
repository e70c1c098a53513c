// A started program over a data-kit installation, with helpers that build a small sound world
// in the tables, run a step routine to its end and read files of the installation.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "flow_fixture.h"
#include "world/world.h"

namespace flowtest {

class WorldTest : public FlowTest {
 protected:
  void SetUp() override;
  std::string path(const std::string& rel) const { return install() + rel; }
};

// True while the step routine `id` runs on some level of the step stack.
bool step_running(int id);
// Runs a step routine on its own level, frame after frame, until it ends; its result.
int16_t run_step(const std::function<int16_t()>& routine, int max_frames = 1000);
// The same with the windows it opens answered as a player reading them does: a left click near
// (x, y) every 50 frames, or on NEXT and its confirmation while a set-up screen is open.
int16_t run_step_clicking(const std::function<int16_t()>& routine, int x, int y,
                          int max_frames = 20000);

// The first scenario of the kit loaded and set up by the computer, as the map list leaves it
// before the side choice (a fatal failure when any step of it fails).
void kit_map_load();
// The first side in play; 0 when there is none.
int first_side_in_play();

// A world that every check accepts: two sides with stock, buildings on the terrain, a troop, a
// base and a salvo, a few history rows. Side 1 is the player's.
void sample_world_make();
// The eight blocks of a saved game as one image.
std::vector<uint8_t> world_bytes();

// An aircraft-type file of 240 records: type 1 named `name`, the rest blank.
void unit_file_write(const std::string& path, const char* name);
// Base types of every class for every nation from 1930 on.
void base_types_make();

}  // namespace flowtest
