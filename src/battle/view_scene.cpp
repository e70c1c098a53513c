// The ground scene of a battle view: the zoom from the battle hex into its 16 x 10 chips, the
// chips drawn each frame (cycling the three night sheets), and the map screen rebuilt after it.
#include <cstring>

#include "battle/view_scene.h"
#include "engine/gamelib.h"
#include "engine/hooks.h"
#include "engine/input.h"
#include "engine/pages.h"
#include "engine/screen_numbers.h"
#include "engine/sprite.h"
#include "engine/step.h"
#include "flow/phases.h"
#include "mapview/common_menus.h"
#include "mapview/map_nav.h"
#include "mapview/map_view.h"
#include "mapview/panel.h"
#include "world/game_loop.h"
#include "world/hex.h"
#include "world/plane.h"
#include "world/world.h"

namespace vk {

uint8_t ground_chips[SCENE_CHIPS];
int16_t night_bank = 0;

// Where the guns of a base stand on the scene (column, row), taken in order and then again.
const uint8_t gun_places[GUN_PLACES][2] = {
    {12, 4}, {10, 2}, {10, 6}, {8, 4}, {8, 1}, {8, 7}, {6, 3}, {6, 6}, {6, 0}, {6, 8},
    {4, 4},  {4, 2},  {4, 6},  {4, 0}, {4, 8}, {2, 5}, {2, 3}, {2, 7}, {2, 1}, {2, 8}};

namespace {

constexpr int CHIP_LAST = 130;
// Chip 0, no ground: the first chip of the night banks.
constexpr int CHIP_BLANK = SPRITE_CHIPS_NIGHT;
constexpr int ZOOM_STEPS = 20;

enum OpenState : int { OPEN_SETUP, OPEN_ZOOM };

// The scene read last: a missing file leaves it as it was.
uint8_t scene_buffer[SCENE_CHIPS];

struct open_rec {
  int state;
  int hx, hy, first, second, flags;
  int sx, sy, k;
} open;

const uint8_t fade_colours[16][3] = {{0, 0, 0},   {2, 1, 3},  {5, 4, 6},    {0, 6, 3},
                                     {4, 12, 8},  {5, 5, 5},  {12, 12, 12}, {0, 12, 0},
                                     {6, 5, 5},   {4, 0, 1},  {0, 0, 4},    {2, 8, 7},
                                     {7, 13, 11}, {7, 10, 9}, {0, 9, 3},    {15, 15, 15}};

void view_palette_fade(int a, int b) {
  palette_fade_start(fade_colours, b, a);
}

// The picture files of the views are opened and closed unread; a missing one is reported.
void picture_files_touch() {
  data_file_close(data_file_open(night_flag ? "LFCHR2.VKD" : "LFCHR1.VKD", 1));
  data_file_close(data_file_open("BOMBS.VKD", 2));
  if (map_hdr.start_year >= 50) data_file_close(data_file_open("BOMBFLG.VKD", 2));
}

void scene_load() {
  const int code = hex_on_map(open.hx, open.hy) ? terrain_map[map_index(open.hx, open.hy)] & 63 : 0;
  const int fd = data_file_open("TOWNTEBL.VKD", 1);
  if (fd >= 0) {
    uint8_t record[SCENE_CHIPS];
    if (data_file_read(fd, static_cast<long>(SCENE_CHIPS) * scene_of_code(code), record,
                       sizeof(record)))
      std::memcpy(scene_buffer, record, sizeof(record));
    data_file_close(fd);
  }
  if (open.flags & 2) {
    const int guns = open.second < 0 ? 0 : open.second;
    for (int k = 0; k < guns; ++k) {
      const uint8_t* p = gun_places[k % GUN_PLACES];
      scene_buffer[16 * p[1] + p[0]] = static_cast<uint8_t>(gun_chip_of_code(code));
    }
  }
  std::memcpy(ground_chips, scene_buffer, sizeof(ground_chips));
  draw_page_set(1);
  picture_files_touch();
  palette_effect_wait();
  view_palette_fade(1, 2);
  show_page_set(1);
  lfmap_draw();
}

}  // namespace

int scene_of_code(int code) {
  code &= 63;
  if (code >= TOWN_CODE_FIRST) return (code & 7) * 4 + ((code / 8) & 3);
  if (code >= 5 && code <= 7) return 33;
  if (code == 14 || code == 15) return 34;
  if (code >= 16 && code <= 23) return 35;
  return 32;
}

int gun_chip_of_code(int code) {
  code &= 63;
  if (code == 14 || code == 15) return 120;
  if (code >= 16 && code <= 23) return 126;
  return 89;
}

void lfmap_open(int hx, int hy, int first, int second, int flags) {
  step_begin();
  if (step_enter(ID_lfmap_open)) {
    open.state = OPEN_SETUP;
    open.hx = hx;
    open.hy = hy;
    open.first = first;
    open.second = second;
    open.flags = second == 255 ? flags | 2 : flags;
  }
  if (open.state == OPEN_SETUP) {
    view_sound_flags_reset();
    palette_effect_start(2, 5);
    const bool shown = hex_to_screen(hx, hy, &open.sx, &open.sy) == 0;
    if (!shown) {
      scene_load();
      step_end();
      return;
    }
    rect_draw(open.sx - 2, open.sy - 1, open.sx + 3, open.sy + 2, 15);
    open.k = 1;
    open.state = OPEN_ZOOM;
    return;
  }
  if (open.k < ZOOM_STEPS) {
    const int k = open.k++;
    const int left = open.sx - open.sx * k / ZOOM_STEPS;
    const int top = open.sy - open.sy * k / ZOOM_STEPS;
    const int right = open.sx + (639 - open.sx) * k / ZOOM_STEPS;
    const int bottom = open.sy + (399 - open.sy) * k / ZOOM_STEPS;
    rect_draw(left + 1, top + 1, right - 1, bottom - 1, 0);
    rect_draw(left, top, right, bottom, 15);
    return;
  }
  scene_load();
  step_end();
}

void lfmap_draw() {
  for (int row = 0; row < 10; ++row)
    for (int column = 0; column < 16; ++column) {
      int k = ground_chips[16 * row + column];
      if (k > CHIP_LAST) k = 0;
      int sprite = CHIP_BLANK;
      if (k != 0) {
        if (!night_flag)
          sprite = SPRITE_CHIPS_DAY + k - 1;
        else
          sprite = SPRITE_CHIPS_NIGHT + CHIP_LAST * (2 - night_bank) + k - 1;
      }
      sprite_draw(sprite, 40 * column, 40 * row);
    }
  night_bank = static_cast<int16_t>((night_bank + 1) % 3);
}

void real_view_close() {
  // The views never wrote into the search maps, so they need no rebuilding here: the map shows
  // what each side had seen before the battle.
  palette_effect_wait();
  view_palette_fade(2, 5);
  draw_page_set(0);
  page_clear();
  box_fill(0, 0, 80, 17, 8);
  toolbar_draw(0x1f);
  top_bar_draw(0);
  sprite_draw(SPRITE_COMMAND_TITLE, 552, 0);
  rect_draw(128, 18, 639, 399, 15);
  rect_draw(143, 33, 632, 394, 15);
  sprite_draw(SPRITE_COMPASS, 0, 18);
  rect_draw(143, 20, 632, 31, 15);
  rect_draw(130, 33, 141, 394, 15);
  rect_draw(130, 20, 141, 31, 15);
  map_pane_redraw();
  palette_effect_wait();
  show_page_set(0);
  palette_effect_start(1, 3);
  status_panel_draw();
  sub_map_draw();
  palette_effect_wait();
}

namespace {
// Where fight_wait stands: the first frame, which a click ends, or held while Shift is down.
enum WaitState : int { WAIT_FIRST = 0, WAIT_HOLD = 99 };
struct fight_wait_run {
  WaitState state = WAIT_FIRST;
};
fight_wait_run fw{};
}  // namespace

int fight_wait() {
  step_begin();
  if (step_enter(ID_fight_wait)) fw = fight_wait_run{};
  if (fw.state == WAIT_FIRST) {
    int16_t x = 0, y = 0;
    const int16_t buttons = mouse_read(x, y);
    if (buttons & 2) ui_flags |= UI_BREAK;
    if (buttons != 0) {
      step_end();
      return 0;
    }
    fw.state = WAIT_HOLD;
  }
  if (!(key_mod_get() & KEY_MOD_SHIFT)) {
    step_end();
    return -1;
  }
  return -1;
}

}  // namespace vk
