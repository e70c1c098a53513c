/*
 * Replays one quick battle window over many frames from the single global record quick. On its
 * first frame a speed_ routine fills it through quick_begin, quick_party, strike_add and
 * quick_town, then calls quick_run on that frame and every later one. quick_run goes from open
 * through the pause, the building's hits and the element strikes to close, returning whenever a
 * step needs another frame and resuming from quick.state. Each party keeps two strengths: sim_hp
 * is lowered as strikes are decided, and rec.hp only as each strike is shown.
 */
#include "battle/quick_replay.h"

#include <cstring>

#include "engine/gamelib.h"
#include "engine/step.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/fight_rules.h"
#include "world/game_loop.h"
#include "world/town.h"

namespace vk {

quick_run_rec quick;

namespace {

// 0 open, 1 pause, 2 building, 3 strikes, 4 close.
enum : int { RUN_OPEN, RUN_PAUSE, RUN_BUILDING, RUN_STRIKES, RUN_CLOSE };

// A strike on a grid cell takes two frames: the first lowers rec.hp and flashes the number in
// colour 10, the second redraws it in colour 1 and marks a dead icon. Cells sit as in
// icon_grid_draw, e.g. element 7 is one row down and 3 columns right of element 0.
bool strikes_replay() {
  while (quick.strike_next < quick.strike_count) {
    const strike_rec& s = quick.strikes[quick.strike_next];
    quick_party_rec& p = quick.parties[s.party];
    const int k = s.element;
    const int column = quick.column + p.offset + 3 * (k % 6);
    const int y = p.grid_top + 29 * (k / 6);
    if (!quick.flash_open) {
      p.rec.hp[k] = hp_after(p.rec.hp[k], s.damage);
      if (k < GRID_SHOWN) {
        hit_flash(column, y + 19, p.rec.hp[k], 10);
        quick.flash_open = true;
        return false;
      }
      // Elements past the grid have no cell: only the rest line changes, and no frame is used.
      if (p.rec.hp[k] == 0 && p.rest_line)
        rest_line_redraw(quick.column + p.offset, p.grid_top, p.rec);
      ++quick.strike_next;
      continue;
    }
    // The frame after the flash: the number back in the window's colour.
    hit_flash(column, y + 19, p.rec.hp[k], 1);
    if (p.rec.hp[k] == 0) icon_mark_lost(column, y, p.rec.icon);
    quick.flash_open = false;
    ++quick.strike_next;
  }
  return true;
}

}  // namespace

void quick_begin(quick_place& place, int width, int height, int hx, int hy, bool pause) {
  // Zeroing clears the strikes, the flash and both parties; town -1 marks no building.
  std::memset(&quick, 0, sizeof(quick));
  quick.state = RUN_OPEN;
  quick.place = &place;
  quick.width = width;
  quick.height = height;
  quick.hx = hx;
  quick.hy = hy;
  quick.pause = pause;
  quick.column = place.column;
  quick.top = place.top;
  quick.town = -1;
}

void quick_party(int party, const fight_side& rec, int offset, bool rest_line) {
  quick_party_rec& p = quick.parties[party];
  p.rec = rec;
  p.offset = offset;
  p.rest_line = rest_line;
  std::memcpy(p.sim_hp, rec.hp, sizeof(p.sim_hp));
}

bool quick_alive(int party, int element) {
  return element >= 0 && element < FIGHT_ELEMENTS && quick.parties[party].sim_hp[element] != 0;
}

void strike_add(int party, int element, int damage) {
  // Strikes beyond STRIKES_MAX are dropped without notice.
  if (quick.strike_count >= STRIKES_MAX || element < 0 || element >= FIGHT_ELEMENTS) return;
  uint8_t& hp = quick.parties[party].sim_hp[element];
  hp = hp_after(hp, damage);
  quick.strikes[quick.strike_count++] = {static_cast<uint8_t>(party), static_cast<uint8_t>(element),
                                         static_cast<uint8_t>(damage)};
}

void quick_town(int town, int strength, int offset, int bar_w) {
  quick.town = town;
  quick.strength = strength;
  quick.hits = 0;
  quick.next = 0;
  quick.parties[1].offset = offset;
  quick.bar_w = bar_w;
}

void quick_town_hit(int damage) {
  const int column = quick.column + quick.parties[1].offset;
  ++quick.hits;
  quick.strength = quick.strength > damage ? quick.strength - damage : 0;
  beep(2);
  num_draw_wide(column, quick.g + 60, static_cast<uint16_t>(quick.hits), 4, TEXT_FILL,
                15 | (1 << 8));
  const int kind = town_table[quick.town].code & 7;
  // Blacks rows from the bar's top down; e.g. a kind's maximum of 100 with strength 40 blacks 48
  // rows, leaving the 32 at the bottom that town_panel filled.
  const int drop = (town_strength_max[kind] - quick.strength) * 4 / 5;
  const int x = 8 * column + 82;
  if (drop > 0) box_fill_xy(x, quick.g + 12, x + quick.bar_w - 1, quick.g + 11 + drop, 0);
}

void quick_run(void (*panels)(), bool (*building)()) {
  quiet_step = QUIET_SHOWN;
  if (quick.state == RUN_OPEN) {
    // When step_pop returns false, its sub-step needs more frames; quick.state keeps the stage so
    // the next call resumes there.
    step_push();
    attack_window_open(&quick.column, &quick.top, quick.width, quick.height, quick.hx, quick.hy);
    if (!step_pop()) return;
    // The place keeps where the window ended up, so the next window of that kind opens there.
    quick.place->column = static_cast<int16_t>(quick.column);
    quick.place->top = static_cast<int16_t>(quick.top);
    panels();
    quick.state = quick.pause ? RUN_PAUSE : RUN_BUILDING;
  }
  if (quick.state == RUN_PAUSE) {
    step_push();
    def_time_mouse_key(1);
    if (!step_pop()) return;
    quick.state = RUN_BUILDING;
  }
  if (quick.state == RUN_BUILDING) {
    if (building != nullptr && !building()) return;
    quick.state = RUN_STRIKES;
  }
  if (quick.state == RUN_STRIKES) {
    if (!strikes_replay()) return;
    quick.state = RUN_CLOSE;
  }
  step_push();
  attack_window_close(quick.column, quick.top, quick.width, quick.height);
  if (!step_pop()) return;
  step_end();
}

}  // namespace vk
