/*
 * Shared set-up and helpers for the war-screen tests. SetUp clears the world tables and step
 * state, zeroes side and era, and resets the text log before turning it on, so each text drawn in
 * a test lands in the label table that text_at and text_near search. kit_map loads one
 * installation map through the step machinery, and frame and run_clicking drive a routine with the
 * mouse at (320, 200).
 */
#include "war_screens_fixture.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/app_state.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/step.h"
#include "engine/video.h"
#include "flow/map_init.h"
#include "flow/save_files.h"
#include "toolkit/window_table.h"
#include "world/options.h"
#include "world/plane.h"
#include "world/world.h"

namespace wartest {

void WarTest::SetUp() {
  vk::world_tables_clear();
  vk::step_reset();
  vk::opt_block.player_side = 0;
  vk::opt_block.era = 0;
  vk::app_active = 1;
  vk::text_log_reset();
  vk::text_log_on = 1;
}

void WarTest::TearDown() {
  vk::text_log_reset();
}

bool WarTest::kit_map(int position) {
  // A position not below the value file_numbers_find gives for FILE_MAP fails before any file is
  // read.
  if (vk::file_numbers_find(vk::FILE_MAP) <= position) return false;
  std::ifstream in(game().install_dir() + "/DATA2/BASE.VKD", std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The type table is overwritten only when the file's size matches it exactly; otherwise it keeps
  // its contents.
  if (bytes.size() == sizeof(vk::base_type_table))
    std::memcpy(vk::base_type_table, bytes.data(), bytes.size());
  if (vk::scenario_file_take(0, position) != 0) return false;
  int16_t r = -1;
  // map_data_init is re-entered in a push/pop pair until step_pop reports it finished, and only
  // that result counts.
  for (int i = 0; i < 1000; ++i) {
    vk::step_push();
    r = vk::map_data_init();
    if (vk::step_pop()) return r == 0;
  }
  return false;
}

std::string WarTest::text_at(int col, int y) {
  for (int i = 0; i < vk::text_log_count; ++i) {
    const vk::item_label_rec& l = vk::item_label_table[i];
    if (l.col == col && l.y == y) return l.text;
  }
  return "";
}

std::string WarTest::text_near(int col, int y, int span) {
  // Columns are scanned from the left and inclusively: span 2 checks col, col + 1 and col + 2.
  for (int c = col; c <= col + span; ++c) {
    std::string t = text_at(c, y);
    if (!t.empty()) return t;
  }
  return "";
}

bool WarTest::frame(const std::function<void()>& routine, int buttons) {
  harness::mouse_latch(320, 200, buttons);
  return harness::step_frame(routine);
}

int WarTest::run_clicking(const std::function<void()>& routine, int max_frames) {
  for (int i = 1; i <= max_frames; ++i)
    if (frame(routine, (i % 4 == 2) ? 1 : 0)) return i;
  return -1;
}

int WarTest::count(int x1, int y1, int x2, int y2, int colour) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (vk::draw_target->row(y)[x] == vk::BASE_COLOR_VALUES[colour & 15]) ++n;
  return n;
}

}  // namespace wartest
