// Loading a saved game or a campaign save from a file list, and the carry-over roster file.
#include <cstring>

#include "engine/step.h"
#include "flow/map_init.h"
#include "flow/plane_list.h"
#include "flow/save_files.h"
#include "mapview/map_view.h"
#include "world/world.h"
#include "world/world_invariants.h"
#include "world/world_seam.h"

namespace vk {

namespace {

enum LoadState : int16_t { LOAD_READ, LOAD_ROSTER, LOAD_REFUSED };

// The load's own state, set when it starts.
struct load_screen {
  int16_t state = LOAD_READ;
  int16_t result = -1;
  int16_t drive = 0;
};
load_screen load{};

// The loaded images; kept apart from the readers' staging so a preview cannot disturb them.
union {
  game_file_image game;
  camp_full_image full;
} loaded;
camp_next_image loaded_next;

// What the world held before a file was taken, for a file refused after it was put in place.
game_file_image previous_world;
int8_t previous_side = 0;
int16_t previous_troop = -1;

void world_restore() {
  game_image_put(previous_world);
  opt_block.player_side = previous_side;
  cur_troop_index = previous_troop;
  player_masks_update();
}

// The world takes a checked image whole.
void world_take(const game_file_image& g) {
  game_image_take(previous_world);
  previous_side = opt_block.player_side;
  previous_troop = static_cast<int16_t>(cur_troop_index);
  game_image_put(g);
  cur_troop_index = -1;
  opt_block.player_side = 0;
  for (int s = 1; s <= SIDE_COUNT; ++s)
    if (side_table[s - 1].control == 1) {
      opt_block.player_side = static_cast<int8_t>(s);
      break;
    }
  player_masks_update();
}

}  // namespace

const char load_refused_text[] = "読み込みに失敗しました";

int16_t game_data_load(int drive, int position, int kind, uint32_t* stamp) {
  step_begin();
  if (step_enter(ID_game_data_load)) load = load_screen{};
  if (load.state == LOAD_READ) {
    load.result = -1;
    load.drive = static_cast<int16_t>(drive);
    int number = file_number_at(position);  // 0 for an empty row: never a file
    int got = FILE_NOT_FOUND;
    if (kind == FILE_CAMP) {
      got = camp_file_read(number, loaded.full, loaded_next, stamp);
      if (got == CAMP_FORM_NEXT) {
        roster_temp = loaded_next.roster;
        step_end();
        return 1;
      }
      if (got == CAMP_FORM_FULL) {
        roster_temp = loaded.full.roster;
        world_take(loaded.full.game);
        load.state = LOAD_ROSTER;
      }
    } else if (kind == FILE_GAME) {
      got = game_file_read(number, loaded.game, stamp);
      if (got == FILE_READ_OK) world_take(loaded.game);
    }
    // A file whose tables contradict one another (a slot naming a troop of another airport, a
    // hex that shows a troop nobody has) would break the game from its first tick: it is refused
    // like a damaged file, and the world goes back to what it was.
    if (got >= 0 && !world_invariants_check().empty()) {
      world_restore();
      got = FILE_DAMAGED;
    }
    if (got < 0) {
      if (got != FILE_DAMAGED) {
        step_end();
        return -1;
      }
      load.state = LOAD_REFUSED;
    } else {
      load.result = 0;
    }
  }
  if (load.state == LOAD_REFUSED) {
    // A file that is there but damaged is refused with a word; the world is as it was.
    step_push();
    error_window(load_refused_text);
    if (!step_pop()) return 0;
    step_end();
    return -1;
  }
  if (load.state == LOAD_ROSTER) {
    step_push();
    int16_t r = camp_unit_save(load.drive, &roster_temp);
    if (!step_pop()) return 0;
    if (r == -1) load.result = -1;
  }
  if (load.result == 0 && plane_list_build() != 0) load.result = -1;
  step_end();
  return load.result;
}

int16_t camp_unit_save(int drive, const camp_roster* roster) {
  step_begin();
  if (step_enter(ID_camp_unit_save)) {
    if (roster_file_write(*roster) == 0) {
      opt_block.save_drive = static_cast<uint8_t>(drive);
      step_end();
      return 0;
    }
  }
  step_push();
  error_window("基本ファイルが作れません");
  if (!step_pop()) return 0;
  step_end();
  return -1;
}

}  // namespace vk
