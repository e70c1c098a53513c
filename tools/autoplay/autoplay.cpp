#include "autoplay.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "drive.h"
#include "engine/input.h"
#include "engine/shell.h"
#include "engine/step.h"
#include "engine/utility.h"
#include "flow/base_data.h"
#include "flow/flow_seams.h"
#include "flow/game_files.h"
#include "flow/map_init.h"
#include "flow/mode_loop.h"
#include "flow/option_block.h"
#include "flow/option_file.h"
#include "flow/plane_list.h"
#include "flow/save_files.h"
#include "platform/headless.h"
#include "world/cpu_plan.h"
#include "world/end_check.h"
#include "world/game_loop.h"
#include "world/upkeep.h"
#include "world/world.h"
#include "world/world_invariants.h"

namespace autoplay {

using namespace vk;

namespace {

constexpr const char* REGISTRY_KEY = "SOFTWARE\\Quellbrook\\Velkora\\1.0";
// A half day is 4320 ticks; a routine that runs this many frames without ending has stalled.
constexpr long FRAME_LIMIT = 400000;
constexpr int STEP_FRAME_LIMIT = 20000;

std::unique_ptr<platform::HeadlessBackend> backend_own;

uint8_t town_start[TOWN_COUNT];
bool airborne_before[TROOP_COUNT];
int flown[SIDE_COUNT];
int planned[SIDE_COUNT];
int8_t fall_reason[SIDE_COUNT];
int strikes_before[SIDE_COUNT];
missile_rec missile_before[MISSILE_COUNT];
stock_rec stock_before[SIDE_COUNT]
                      [STOCK_COUNT];  // the defeat condition each side met at the last end check

// The world and the game flow as at program start, so that each run of a process starts alike.
void world_state_clear() {
  step_reset();
  btn_left_press = btn_left_release = 0;
  btn_right_press = btn_right_release = 0;
  world_tables_clear();
  plane_cache_clear();
  pict_cache_clear();
  game_files_clear();
  plane_list_clear();
  option_block_init();
  option_file_taken = 0;
  next_mode = 0;
  rand_seed = 0;
}

// Every global of the game as at program start.
void game_state_clear() {
  shell_state_clear();
  mouse_pos = POINT{-1, -1};
  world_state_clear();
  shell_mode = MODE_QUIT;
  shell_state = 0;
}

// A window waiting for the player is answered with a left click, as a player reading the
// report would give.
void click() {
  btn_left_press = 1;
  btn_left_release = 1;
  mouse_poll();
}

// Runs a step routine as a child, frame after frame, until it ends; false when it stalls.
template <typename F>
bool child(F&& routine) {
  for (int i = 0; i < STEP_FRAME_LIMIT; ++i) {
    step_push();
    routine();
    if (step_pop()) return true;
    if (i > 0 && i % 200 == 0) click();
  }
  return false;
}

bool airborne(const troop_rec& t) {
  return t.side > 0 && t.planes > 0 && hex_on_map(t.x, t.y);
}

void airborne_note() {
  for (int i = 0; i < TROOP_COUNT; ++i) airborne_before[i] = airborne(troop_table[i]);
}

std::string session_dir;

bool session_ours() {
  return backend_own && platform::backend_present() && &platform::backend() == backend_own.get();
}

// The start-up of the program runs once per installation and process (it loads every sheet);
// later runs over the same installation only clear the world.
bool backend_install(const std::string& dir) {
  std::string d = dir;
  if (!d.empty() && d.back() != '/') d += '/';
  if (session_ours() && session_dir == d) {
    world_state_clear();
    return true;
  }
  session_end();
  backend_own = std::make_unique<platform::HeadlessBackend>();
  backend_own->config().set(REGISTRY_KEY, "dstpath", d);
  platform::backend_set(backend_own.get());
  game_state_clear();
  if (shell_startup() == 0) {
    session_end();
    return false;
  }
  session_dir = d;
  return true;
}

// The map loaded through the map list and set up, every side in the computer's hands.
bool map_load(const Options& opt, std::string& message) {
  // The title menus read the ground-position types before any map is chosen.
  if (base_data_load() != 0) {
    message = "the ground-position types of " + opt.install + " could not be read";
    return false;
  }
  if (file_numbers_find(FILE_MAP) <= 0) {
    message = "no maps in " + opt.install;
    return false;
  }
  int position = -1;
  for (int i = 0; i < file_numbers_count; ++i)
    if (file_numbers[i] == opt.map) position = i;
  if (position < 0) {
    message = "MAP_" + std::to_string(opt.map) + " is not in the installation";
    return false;
  }
  if (scenario_file_take(0, position) != 0) {
    message = "MAP_" + std::to_string(opt.map) + " failed to load";
    return false;
  }
  int16_t r = 0;
  if (!child([&] { r = map_data_init(); }) || r != 0) {
    message = "MAP_" + std::to_string(opt.map) + " failed to set up";
    if (map_init_message) message += std::string(": ") + map_init_message;
    return false;
  }
  // Every side stays in the computer's hands, re-forming its wiped-out troops in the upkeep as
  // the computer does; the first side in play is the one whose eyes the outcome is seen with.
  for (int s = 1; s <= SIDE_COUNT; ++s)
    if (side_table[s - 1].nation != 0) {
      opt_block.player_side = static_cast<int8_t>(s);
      break;
    }
  player_masks_update();
  opt_block.order_flags |= ORDERS_AUTO | REFILL_AUTO;
  opt_block.stop_mode = 0;
  opt_block.game_speed = 0;
  for (int i = 0; i < TOWN_COUNT; ++i) town_start[i] = town_table[i].strength;
  return true;
}

void clouds_roll() {
  map_header& h = map_hdr;
  h.weather = h.weather_next;
  int w = h.weather + rand_range(6) - 3;
  h.weather_next = static_cast<uint8_t>(w < 0 ? 0 : w > 7 ? 7 : w);
  h.turn_flags |= 2;
  if (h.weather < 2) {
    for (uint8_t& f : hex_flags) f &= static_cast<uint8_t>(~HEX_CLOUD);
    return;
  }
  int p = h.weather - 1;
  for (uint8_t& f : hex_flags)
    f = rand_range(10) < p ? (f | HEX_CLOUD) : (f & static_cast<uint8_t>(~HEX_CLOUD));
}

void planned_count() {
  std::memset(planned, 0, sizeof(planned));
  for (const troop_rec& t : troop_table)
    if (t.side > 0 && t.side <= SIDE_COUNT && t.planes > 0 && t.mission != MISSION_REST)
      ++planned[t.side - 1];
}

// What the half day's upkeep did to the stock: deliveries raise counts, development counts its
// days down to completion.
void stock_note(Totals& totals) {
  for (int s = 0; s < SIDE_COUNT; ++s)
    for (int k = 0; k < STOCK_COUNT; ++k) {
      const stock_rec& was = stock_before[s][k];
      const stock_rec& now = side_table[s].stock[k];
      if (now.type == 0 || now.type != was.type) continue;
      if (now.count > was.count) {
        totals.aircraft_made += now.count - was.count;
        totals.side[s].aircraft_made += now.count - was.count;
      }
      const bool developing = was.dev != 0 && was.dev != DEV_DONE;
      if (developing && (now.dev < was.dev || now.dev == DEV_DONE)) {
        ++totals.dev_steps;
        ++totals.side[s].dev_steps;
      }
      if (developing && now.dev == DEV_DONE) ++totals.dev_done;
    }
}

// The planning phase's world work in its order; the end check's result, or -99 when a routine
// stalled.
int planning(Totals& totals) {
  map_header& h = map_hdr;
  rand_range(6);
  if (h.hour == 6 && !(h.turn_flags & 2)) clouds_roll();
  if (!(h.turn_flags & 1)) {
    for (int s = 0; s < SIDE_COUNT; ++s)
      std::memcpy(stock_before[s], side_table[s].stock, sizeof(stock_before[s]));
    if (!child([] { collect(); })) return -99;
    stock_note(totals);
    turn_upkeep();
    standing_orders_renew();
    cpu_plan();
    h.turn_flags |= 1;
  }
  int16_t r = 0;
  for (int s = 1; s <= SIDE_COUNT; ++s)
    fall_reason[s - 1] = side_in_play(s) ? static_cast<int8_t>(end_reason(s)) : -1;
  if (!child([&] { r = end_check(); })) return -99;
  if (r == END_SIDES_FELL) cpu_plan();
  planned_count();
  return r;
}

void realtime_begin() {
  map_hdr.turn_flags = 0;
  next_mode = 0;
  ui_flags = 0;
  std::memset(flown, 0, sizeof(flown));
  airborne_note();
  std::memcpy(missile_before, missile_table, sizeof(missile_before));
  std::memset(strikes_before, 0, sizeof(strikes_before));
  for (const troop_rec& t : troop_table)
    if (t.side >= 1 && t.side <= SIDE_COUNT) strikes_before[t.side - 1] += t.strikes;
}

long clock_ticks() {
  const map_header& h = map_hdr;
  return ((static_cast<long>(h.day_count) * 24 + h.hour) * 60 + h.minute) * 6 + h.tick;
}

// The tick's take-offs.
void tick_note(Totals& totals) {
  for (int i = 0; i < TROOP_COUNT; ++i) {
    bool now = airborne(troop_table[i]);
    if (now && !airborne_before[i]) {
      ++totals.take_offs;
      ++totals.side[troop_table[i].side - 1].take_offs;
      ++flown[troop_table[i].side - 1];
    }
    airborne_before[i] = now;
  }
  // Upkeep and re-forming never run within a tick, so a rise of a side's strikes is its runs.
  int strikes[SIDE_COUNT] = {};
  for (const troop_rec& t : troop_table)
    if (t.side >= 1 && t.side <= SIDE_COUNT) strikes[t.side - 1] += t.strikes;
  for (int s = 0; s < SIDE_COUNT; ++s) {
    if (strikes[s] > strikes_before[s]) totals.side[s].strikes += strikes[s] - strikes_before[s];
    strikes_before[s] = strikes[s];
  }
  // A slot freed and taken again within one tick holds another salvo when its launcher or
  // target differs.
  for (int i = 0; i < MISSILE_COUNT; ++i) {
    const missile_rec& was = missile_before[i];
    const missile_rec& now = missile_table[i];
    if (now.side != 0 && (was.side == 0 || was.from_kind != now.from_kind || was.from != now.from ||
                          was.target_kind != now.target_kind || was.target != now.target)) {
      ++totals.salvos;
      if (now.side >= 1 && now.side <= SIDE_COUNT) ++totals.side[now.side - 1].salvos;
    }
    missile_before[i] = now;
  }
}

// Frames of game_loop until the next tick is finished: 1 a tick, 0 the half day is over,
// -1 stalled.
int tick_run() {
  long start = clock_ticks();
  for (long f = 0; f < 20000; ++f) {
    quiet_step = 1;
    step_push();
    game_loop();
    int ended = step_pop();
    if (ended && next_mode == MODE_SETUP) return 0;
    if (ended) ui_flags = 0;  // GO again
    if (clock_ticks() != start) return 1;
    if (f > 0 && f % 200 == 0) click();
  }
  return -1;
}

void line_print(FILE* out, const char* date) {
  if (!out) return;
  std::fprintf(out, "%s", date);
  for (int s = 1; s <= SIDE_COUNT; ++s) {
    const side_rec& r = side_table[s - 1];
    if (r.nation == 0) continue;
    int planes = 0, buildings = 0;
    for (const troop_rec& t : troop_table)
      if (t.side == s) planes += t.planes;
    for (const town_rec& t : town_table)
      if (t.code != 0 && (t.owner & ~TOWN_OUT) == s && t.strength > 0) ++buildings;
    std::fprintf(out, " | side %d%s air %d lost %d kills %d bld %d mat %d fuel %d plan %d flown %d",
                 s, side_in_play(s) ? "" : " (out)", planes, r.lost, r.kills, buildings,
                 r.materials, r.fuel, planned[s - 1], flown[s - 1]);
  }
  std::fprintf(out, "\n");
}

void totals_update(Totals& t) {
  t.kills = t.losses = 0;
  for (int s = 0; s < SIDE_COUNT; ++s) {
    t.kills += side_table[s].kills;
    t.losses += side_table[s].lost;
    t.side[s].kills = side_table[s].kills;
    t.side[s].losses = side_table[s].lost;
  }
  int damaged = 0;
  for (int i = 0; i < TOWN_COUNT; ++i)
    if (town_table[i].code != 0 && town_table[i].strength < town_start[i]) ++damaged;
  if (damaged > t.buildings_damaged) t.buildings_damaged = damaged;
}

bool save_write(const std::string& file, std::string& message) {
  namespace fs = std::filesystem;
  if (game_save_write(0, SAVE_SLOTS) != 0) {
    message = "the save could not be written";
    return false;
  }
  char name[32];
  std::snprintf(name, sizeof(name), "NEXT/GAME%02d.VKM", SAVE_SLOTS % 100);
  std::error_code ec;
  fs::copy_file(fs::path(data_dir) / name, file, fs::copy_options::overwrite_existing, ec);
  if (ec) {
    message = "the save could not be copied to " + file + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace

uint32_t world_hash() {
  return drive::world_hash();
}

Result run(const Options& opt) {
  Result res;
  if (!backend_install(opt.install)) {
    res.code = RUN_BAD_INPUT;
    res.message = "the installation " + opt.install + " could not be started";
    return res;
  }
  if (!map_load(opt, res.message)) {
    res.code = RUN_BAD_INPUT;
    return res;
  }
  res.era = opt_block.era;
  Totals& tot = res.totals;
  for (int s = 1; s <= SIDE_COUNT; ++s) tot.side[s - 1].in_play = side_in_play(s);
  int outcome = 0;
  while (tot.half_days < opt.days * 2) {
    char date[32];
    std::snprintf(date, sizeof(date), "%04d-%02d-%02d %02d:%02d", 1900 + map_hdr.year,
                  map_hdr.month, map_hdr.day, map_hdr.hour, map_hdr.minute);
    outcome = planning(tot);
    if (outcome == -99) {
      res.code = RUN_INVARIANT;
      res.message = std::string("the planning phase of ") + date + " did not end";
      break;
    }
    if (outcome > 0) break;
    for (int n : planned) tot.missions_planned += n;
    realtime_begin();
    int r = 1;
    long frames = 0;
    while (r == 1 && frames++ < FRAME_LIMIT) {
      r = tick_run();
      if (r != 1) break;
      ++tot.ticks;
      tick_note(tot);
      if (!opt.check) continue;
      std::vector<std::string> bad = world_invariants_check();
      if (!bad.empty()) {
        char at[64];
        std::snprintf(at, sizeof(at), "tick %ld (day %d %02d:%02d.%d): ", tot.ticks,
                      map_hdr.day_count, map_hdr.hour, map_hdr.minute, map_hdr.tick);
        res.code = RUN_INVARIANT;
        res.message = std::string("invariant failed at ") + at + bad.front();
        break;
      }
    }
    if (res.code != RUN_OK) break;
    if (r != 0) {
      res.code = RUN_INVARIANT;
      res.message = std::string("the real-time phase from ") + date + " stalled";
      break;
    }
    ++tot.half_days;
    const int losses_before = tot.losses;
    totals_update(tot);
    if (tot.losses > losses_before) tot.last_loss = tot.half_days;
    line_print(opt.out, date);
  }
  totals_update(tot);
  res.outcome = outcome > 0 ? outcome : 0;
  res.hash = world_hash();
  if (res.code == RUN_OK) {
    res.message = outcome == END_WON ? "won"
                  : outcome == END_LOST
                      ? "lost"
                      : "going on after " + std::to_string(tot.half_days) + " half days";
    for (int k = 0; k < SIDE_COUNT; ++k)
      if (fall_reason[k] >= 0)
        res.message += " (side " + std::to_string(k + 1) + " fell, condition " +
                       std::to_string(fall_reason[k]) + ")";
    if (!opt.save.empty() && !save_write(opt.save, res.message)) res.code = RUN_BAD_INPUT;
  }
  if (opt.out)
    for (int k = 0; k < SIDE_COUNT; ++k) {
      const Totals::Side& d = tot.side[k];
      if (!d.in_play) continue;
      std::fprintf(
          opt.out, "side %d: take-offs %d kills %d losses %d strikes %d salvos %d made %d dev %d\n",
          k + 1, d.take_offs, d.kills, d.losses, d.strikes, d.salvos, d.aircraft_made, d.dev_steps);
    }
  if (opt.out)
    std::fprintf(opt.out, "%s: %s salvos %d made %d dev %d/%d hash %08x\n",
                 res.code == RUN_OK ? "outcome" : "stopped", res.message.c_str(), tot.salvos,
                 tot.aircraft_made, tot.dev_steps, tot.dev_done, res.hash);
  return res;
}

bool prepare(const Options& opt, std::string& message) {
  if (!backend_install(opt.install)) {
    message = "the installation could not be started";
    return false;
  }
  if (!map_load(opt, message)) {
    return false;
  }
  Totals unused;
  if (planning(unused) == -99) {
    message = "the planning phase did not end";
    return false;
  }
  realtime_begin();
  return true;
}

bool tick() {
  return tick_run() == 1;
}

void session_end() {
  if (session_ours()) {
    game_state_clear();
    platform::backend_set(nullptr);
  }
  backend_own.reset();
  session_dir.clear();
}

}  // namespace autoplay
