#include "autoplay.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "drive.h"
#include "engine/input.h"
#include "engine/shell.h"
#include "engine/step.h"
#include "engine/tile_memo.h"
#include "engine/utility.h"
#include "flow/base_data.h"
#include "flow/game_files.h"
#include "flow/mains.h"
#include "flow/map_init.h"
#include "flow/mode_loop.h"
#include "flow/option_block.h"
#include "flow/option_file.h"
#include "flow/phases.h"
#include "flow/plane_list.h"
#include "flow/save_files.h"
#include "flow/startup_check.h"
#include "mapview/map_view.h"
#include "platform/headless.h"
#include "platform/sjis.h"
#include "world/cpu_plan.h"
#include "world/end_check.h"
#include "world/game_loop.h"
#include "world/search.h"
#include "world/upkeep.h"
#include "world/world.h"
#include "world/world_invariants.h"

namespace autoplay {

using namespace vk;

namespace {

// A half day is 4320 ticks, and the windows the game shows on the way wait a few dozen frames
// each; a phase that runs this many frames without ending has stalled.
constexpr long PHASE_FRAME_LIMIT = 400000;
constexpr int STEP_FRAME_LIMIT = 20000;
constexpr const char* STARTUP_FILES[] = {"UNITMARK.VKD", "WEAPON.VKD", "UNIT1.VKD", "HEXDATA1.VKD"};

std::unique_ptr<platform::HeadlessBackend> backend_own;

uint8_t town_start[TOWN_COUNT];
bool airborne_before[TROOP_COUNT];
int flown[SIDE_COUNT];
int planned[SIDE_COUNT];
// Why each side fell (FALL_..., or FELL_BEHIND), -1 while it stands; and the defeat condition
// each side in play met when the running end check last looked, -1 none.
int8_t fall_reason[SIDE_COUNT];
int8_t condition_met[SIDE_COUNT];
// A player who is put out at the period's end because another side leads the score: the end
// check removes that side without a condition of its own.
constexpr int8_t FELL_BEHIND = FALL_NO_AIRPORT + 1;
int strikes_before[SIDE_COUNT];
// The daily counters at the start of the real-time phase, and the sums over the run.
int kills_before[SIDE_COUNT], lost_before[SIDE_COUNT];
int kills_sum[SIDE_COUNT], lost_sum[SIDE_COUNT];
missile_rec missile_before[MISSILE_COUNT];
stock_rec stock_before[SIDE_COUNT][STOCK_COUNT];
town_rec town_before[TOWN_COUNT];

// The world and the game flow as at program start, so that each run of a process starts alike;
// the shell and its surfaces stay as the one start-up left them.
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
  std::memset(kills_sum, 0, sizeof(kills_sum));
  std::memset(lost_sum, 0, sizeof(lost_sum));
  std::memset(fall_reason, -1, sizeof(fall_reason));
  std::memset(condition_met, -1, sizeof(condition_met));
}

// Runs a step routine as a child, frame after frame, until it ends; false when it stalls.
template <typename F>
bool child(F&& routine) {
  for (int i = 0; i < STEP_FRAME_LIMIT; ++i) {
    step_push();
    routine();
    if (step_pop()) return true;
  }
  return false;
}

// One frame of a mode's main on its own level, as the mode loop runs it; true when it ended.
// A main that asks to run again at once simply gets the next frame.
bool mode_frame(void (*main)()) {
  run_again = 0;
  step_push();
  main();
  return step_pop() != 0;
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
  backend_own->config().set(drive::REGISTRY_KEY, "dstpath", d);
  platform::backend_set(backend_own.get());
  drive::game_state_clear();
  world_state_clear();
  if (shell_startup() == 0) {
    session_end();
    return false;
  }
  session_dir = d;
  return true;
}

// Why the start-up data check failed: the first of its files that is not there, or the last
// message the game showed.
std::string startup_failure(const std::string& install) {
  for (const char* name : STARTUP_FILES) {
    std::string rel = std::string("A:DATA2/") + name;
    const char* path = data_path_make(rel.c_str());
    if (!path[0] || access(path, R_OK) != 0)
      return std::string("DATA2/") + name + " is missing from " + install;
  }
  if (backend_own && !backend_own->boxes().empty())
    return platform::sjis_to_utf8(backend_own->boxes().back().text.c_str());
  return "a start-up data file of " + install + " is damaged";
}

// Every side in the computer's hands, re-forming its wiped-out troops in the upkeep as the
// computer does; the player's side of a loaded game, or else the first side in play, is the one
// whose eyes the outcome is seen with.
void computer_sides_take() {
  int seen = 0;
  for (int s = SIDE_COUNT; s >= 1; --s) {
    side_rec& r = side_table[s - 1];
    if (r.control == 1) {
      r.control = 0;
      seen = s;
    } else if (r.nation != 0 && seen == 0) {
      opt_block.player_side = static_cast<int8_t>(s);
    }
  }
  if (seen != 0) opt_block.player_side = static_cast<int8_t>(seen);
  player_masks_update();
  opt_block.order_flags |= ORDERS_AUTO | REFILL_AUTO;
  // The turn mode hands both halves of the day to the computer, so neither phase's bar waits
  // for GO, and no stop interval pauses the clock.
  opt_block.stop_mode = TURN_SKIP_DAY | TURN_SKIP_NIGHT;
  opt_block.game_speed = 0;
  for (int i = 0; i < TOWN_COUNT; ++i) town_start[i] = town_table[i].strength;
}

// The map's file as the installation names it (MAP_09.VKM).
std::string map_file_name(int map) {
  char path[32];
  file_name_make(0, map, FILE_MAP, path);
  const char* name = std::strrchr(path, '/');
  return name ? name + 1 : path;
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
    // A campaign map lies in the installation from the start but is offered as a single map
    // only once a campaign has unlocked it.
    if (file_listed(0, opt.map, FILE_MAP)) {
      const long at = single_map_byte_at(opt.map);
      message = map_file_name(opt.map) +
                " is locked: the map list offers it once its campaign has unlocked it; to play "
                "it here, set byte " +
                std::to_string(at) + " of MAP/CAMP09.VKT to " + std::to_string(opt.map) +
                " (as data/maps/balance.sh does)";
    } else {
      message = map_file_name(opt.map) + " is not in the installation";
    }
    return false;
  }
  if (scenario_file_take(0, position) != 0) {
    message = map_file_name(opt.map) + " failed to load";
    return false;
  }
  int16_t r = 0;
  if (!child([&] { r = map_data_init(); }) || r != 0) {
    message = map_file_name(opt.map) + " failed to set up";
    if (map_init_message) message += std::string(": ") + map_init_message;
    return false;
  }
  computer_sides_take();
  return true;
}

// What each defeat condition of the end check means, in the run's report.
const char* fall_text(int reason) {
  static const char* const TEXTS[] = {"its period ran out",
                                      "its buildings were damaged past its limit",
                                      "a kind of building it needed was lost",
                                      "no fuel was left to fly",
                                      "every troop was lost",
                                      "its troops were damaged past its limit",
                                      "a class of ground position it needed was lost",
                                      "its ally was defeated",
                                      "its airports were destroyed",
                                      "another side led when its period ran out"};
  static_assert(sizeof(TEXTS) / sizeof(TEXTS[0]) == FELL_BEHIND + 1);
  return reason >= 0 && reason <= FELL_BEHIND ? TEXTS[reason] : "an unknown condition";
}

// The sides that left play in the last frame, each with the reason the end check put it out
// for, in the order the check looks: a condition of its own, its ally's fall, the period's end,
// and else the player's removal for trailing at the period's end. The end check puts out one
// side after another over several frames (each fall shows its window), so a side's condition is
// the one seen while it was still in play.
void falls_note(const bool (&was_in_play)[SIDE_COUNT]) {
  for (int s = 1; s <= SIDE_COUNT; ++s) {
    if (!was_in_play[s - 1] || side_in_play(s)) continue;
    const side_rec& r = side_table[s - 1];
    const bool ally_fell = r.ally >= 1 && r.ally <= SIDE_COUNT && side_table[r.ally - 1].defeated;
    int8_t& why = fall_reason[s - 1];
    if (condition_met[s - 1] >= 0)
      why = condition_met[s - 1];
    else if (ally_fell && (r.defeat_flags & DEFEAT_ALLY))
      why = FALL_ALLY;
    else if ((r.defeat_flags & DEFEAT_PERIOD) && map_hdr.day_count >= map_hdr.period)
      why = FALL_PERIOD;
    else
      why = FELL_BEHIND;
  }
}

void planned_count() {
  std::memset(planned, 0, sizeof(planned));
  for (const troop_rec& t : troop_table)
    if (t.side > 0 && t.side <= SIDE_COUNT && t.planes > 0 && mission_of(t) != mission_kind::rest)
      ++planned[t.side - 1];
}

// What the half day's upkeep did: at 06:00 each factory hands what it made to the first reserve
// entry of its type that is not in development (the planning that follows may take aircraft
// out of the reserve again, so the reserve's own count would hide deliveries), and development
// counts its days down to completion.
void upkeep_note(Totals& totals, bool morning) {
  for (int i = 0; morning && i < TOWN_COUNT; ++i) {
    const town_rec& was = town_before[i];
    if (was.code == 0 || was.made == 0 || town_table[i].made != 0 || was.work_left == WORK_WAIT)
      continue;
    const int kind = town_kind(was.code);
    if ((kind != TOWN_BIG_FACTORY && kind != TOWN_FACTORY) || (was.code & 0x3f) < TOWN_CODE_OWNED)
      continue;
    const int side = town_code_owner(was.code);
    if (side < 1 || side > SIDE_COUNT) continue;
    for (const stock_rec& e : stock_before[side - 1])
      if (e.type == was.prod_type && (e.dev == 0 || e.dev == DEV_DONE)) {
        totals.aircraft_made += was.made;
        totals.side[side - 1].aircraft_made += was.made;
        break;
      }
  }
  for (int s = 0; s < SIDE_COUNT; ++s)
    for (int k = 0; k < STOCK_COUNT; ++k) {
      const stock_rec& was = stock_before[s][k];
      const stock_rec& now = side_table[s].stock[k];
      if (now.type == 0 || now.type != was.type) continue;
      const bool developing = was.dev != 0 && was.dev != DEV_DONE;
      if (developing && (now.dev < was.dev || now.dev == DEV_DONE)) {
        ++totals.dev_steps;
        ++totals.side[s].dev_steps;
      }
      if (developing && now.dev == DEV_DONE) ++totals.dev_done;
    }
}

void mode_tag_set(int mode) {
  std::memcpy(opt_block.mode_tag, mode == MODE_SETUP ? "su" : "ml", 2);
  shell_mode = static_cast<int16_t>(mode);
  next_mode = 0;
}

// The planning phase as the mode loop runs it: the weather, the upkeep and the computer's
// planning, the end check, and the turn mode's hand-over. The end check's verdict (0 go on),
// or -99 when the phase stalled.
int planning(Totals& totals) {
  for (int s = 0; s < SIDE_COUNT; ++s)
    std::memcpy(stock_before[s], side_table[s].stock, sizeof(stock_before[s]));
  std::memcpy(town_before, town_table, sizeof(town_before));
  // A phase resumed after its upkeep has nothing more to deliver.
  const bool morning = map_hdr.hour == 6 && !(map_hdr.turn_flags & 1);
  mode_tag_set(MODE_SETUP);
  bool ended = false;
  for (long f = 0; f < PHASE_FRAME_LIMIT && !ended; ++f) {
    bool was_in_play[SIDE_COUNT];
    for (int s = 1; s <= SIDE_COUNT; ++s) was_in_play[s - 1] = side_in_play(s);
    ended = mode_frame(setup_main);
    falls_note(was_in_play);
    // While the end check runs, the sides it is about to put out are still in play.
    if (!ended && setup_state == SU_END_CHECK)
      for (int s = 1; s <= SIDE_COUNT; ++s)
        if (side_in_play(s)) condition_met[s - 1] = static_cast<int8_t>(end_reason(s));
  }
  if (!ended) return -99;
  upkeep_note(totals, morning);
  planned_count();
  if (next_mode == MODE_MAIN) return END_GO_ON;
  const int p = opt_block.player_side;
  return p >= 1 && p <= SIDE_COUNT && side_table[p - 1].defeated != 0 ? END_LOST : END_WON;
}

void realtime_begin() {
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

// The day's losses and kills of every side count from the morning's entry of the real-time
// phase; the run sums each phase's.
void daily_counts_take() {
  for (int s = 0; s < SIDE_COUNT; ++s) {
    kills_before[s] = side_table[s].kills;
    lost_before[s] = side_table[s].lost;
  }
}

void daily_counts_add() {
  for (int s = 0; s < SIDE_COUNT; ++s) {
    kills_sum[s] += side_table[s].kills - kills_before[s];
    lost_sum[s] += side_table[s].lost - lost_before[s];
  }
}

// Frames of game_loop until the next tick is finished: 1 a tick, 0 the half day is over,
// -1 stalled.
int tick_run() {
  long start = clock_ticks();
  for (long f = 0; f < STEP_FRAME_LIMIT; ++f) {
    quiet_step = QUIET_UNSEEN;
    step_push();
    game_loop();
    int ended = step_pop();
    if (ended && next_mode == MODE_SETUP) return 0;
    if (ended) ui_flags = 0;  // GO again
    if (clock_ticks() != start) return 1;
  }
  return -1;
}

// One line a half day: per side its aircraft, the losses and kills so far, its standing
// buildings, materials and fuel, the missions planned and the take-offs of the half day, and the
// strikes its raids have landed so far (buildings bombed, positions attacked, missiles on target).
void line_print(FILE* out, const char* date, const Totals& tot) {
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
    std::fprintf(out,
                 " | side %d%s air %d lost %d kills %d bld %d mat %d fuel %d plan %d flown %d "
                 "strikes %d",
                 s, side_in_play(s) ? "" : " (out)", planes, lost_sum[s - 1], kills_sum[s - 1],
                 buildings, r.materials, r.fuel, planned[s - 1], flown[s - 1],
                 tot.side[s - 1].strikes);
  }
  std::fprintf(out, "\n");
}

void totals_update(Totals& t) {
  t.kills = t.losses = 0;
  for (int s = 0; s < SIDE_COUNT; ++s) {
    t.kills += kills_sum[s];
    t.losses += lost_sum[s];
    t.side[s].kills = kills_sum[s];
    t.side[s].losses = lost_sum[s];
  }
  int damaged = 0;
  for (int i = 0; i < TOWN_COUNT; ++i)
    if (town_table[i].code != 0 && town_table[i].strength < town_start[i]) ++damaged;
  if (damaged > t.buildings_damaged) t.buildings_damaged = damaged;
}

// The final state as a saved game the game's own loader takes: the side the outcome was seen
// with is the player's, as in every game a player saves. The installation's slots are left alone.
bool save_write(const std::string& file, std::string& message) {
  static game_file_image image;
  game_image_take(image);
  const int p = opt_block.player_side;
  if (p >= 1 && p <= SIDE_COUNT) image.hdr.sides[p - 1].control = 1;
  if (game_image_write(file.c_str(), image) != 0) {
    message = "the save could not be written to " + file + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

// The start-up of a run: the program's one start-up, the opening's data check, the map.
bool run_start(const Options& opt, std::string& message) {
  if (!backend_install(opt.install)) {
    message = "the installation " + opt.install + " could not be started";
    return false;
  }
  if (startup_data_check() != 0) {
    message = startup_failure(opt.install);
    return false;
  }
  return map_load(opt, message);
}

// The real-time phase as the mode loop runs it, with the invariants after every tick: 0 at the
// hand-over to the planning phase, 1 when an invariant failed, -1 when it stalled.
int realtime(const Options& opt, Totals& tot, Result& res) {
  mode_tag_set(MODE_MAIN);
  realtime_begin();
  bool first = true;
  for (long f = 0; f < PHASE_FRAME_LIMIT; ++f) {
    const long before = clock_ticks();
    const bool ended = mode_frame(vlk_main);
    if (first) daily_counts_take();  // the entry at 06:00 has cleared the day's counters
    first = false;
    if (clock_ticks() != before) {
      ++tot.ticks;
      tick_note(tot);
      if (opt.check) {
        std::vector<std::string> bad = world_invariants_check();
        if (!bad.empty()) {
          char at[64];
          std::snprintf(at, sizeof(at), "tick %ld (day %d %02d:%02d.%d): ", tot.ticks,
                        map_hdr.day_count, map_hdr.hour, map_hdr.minute, map_hdr.tick);
          res.message = std::string("invariant failed at ") + at + bad.front();
          daily_counts_add();
          return 1;
        }
      }
    }
    if (ended) {
      daily_counts_add();
      return next_mode == MODE_SETUP ? 0 : -1;
    }
  }
  return -1;
}

}  // namespace

uint32_t world_hash() {
  return drive::world_hash();
}

namespace {

// Half days of the world as it stands, from its planning phase on.
Result play(const Options& opt) {
  // With the invariants, every find of the picture memos and every build of a side's kept cover
  // is held against the plain result too, in every build type.
  if (opt.check) {
    memo_checks = memo_check::every_find;
    search_cover_check = cover_check::every_build;
  }
  Result res;
  res.era = opt_block.era;
  Totals& tot = res.totals;
  for (int s = 1; s <= SIDE_COUNT; ++s) tot.side[s - 1].in_play = side_in_play(s);
  // The report names the sides that fall in this run (a loaded game's fallen sides fell before).
  std::memset(fall_reason, -1, sizeof(fall_reason));
  std::memset(condition_met, -1, sizeof(condition_met));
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
    const int r = realtime(opt, tot, res);
    if (r == 1) {
      res.code = RUN_INVARIANT;
      break;
    }
    if (r != 0) {
      res.code = RUN_INVARIANT;
      res.message = std::string("the real-time phase from ") + date + " stalled";
      break;
    }
    ++tot.half_days;
    const int losses_before = tot.losses;
    totals_update(tot);
    if (tot.losses > losses_before) tot.last_loss = tot.half_days;
    for (int s = 0; s < SIDE_COUNT; ++s)
      if (flown[s] > 0) tot.side[s].last_take_off = tot.half_days;
    line_print(opt.out, date, tot);
  }
  totals_update(tot);
  for (int s = 1; s <= SIDE_COUNT; ++s) tot.side[s - 1].in_play_at_end = side_in_play(s);
  res.outcome = outcome > 0 ? outcome : 0;
  res.hash = world_hash();
  if (res.code == RUN_OK) {
    // The end check judges for the player's side, so the verdict names it.
    const std::string seen = "side " + std::to_string(opt_block.player_side);
    const std::string after = " after " + std::to_string(tot.half_days) + " half days";
    res.message = outcome == END_WON    ? seen + " (as the player) won" + after
                  : outcome == END_LOST ? seen + " (as the player) lost" + after
                                        : "still going on" + after;
    for (int k = 0; k < SIDE_COUNT; ++k)
      if (fall_reason[k] >= 0)
        res.message += "; side " + std::to_string(k + 1) + " fell: " + fall_text(fall_reason[k]);
    if (!opt.save.empty() && !save_write(opt.save, res.message)) res.code = RUN_BAD_INPUT;
  }
  if (opt.out)
    for (int k = 0; k < SIDE_COUNT; ++k) {
      const Totals::Side& d = tot.side[k];
      if (!d.in_play) continue;
      std::fprintf(opt.out,
                   "side %d: take-offs %d kills %d losses %d strikes %d missile salvos %d "
                   "aircraft made %d developments advanced %d\n",
                   k + 1, d.take_offs, d.kills, d.losses, d.strikes, d.salvos, d.aircraft_made,
                   d.dev_steps);
    }
  if (opt.out)
    std::fprintf(opt.out,
                 "%s: %s; missile salvos %d aircraft made %d developments advanced %d "
                 "completed %d; world hash %08x\n",
                 res.code == RUN_OK ? "outcome" : "stopped", res.message.c_str(), tot.salvos,
                 tot.aircraft_made, tot.dev_steps, tot.dev_done, res.hash);
  return res;
}

}  // namespace

Result run(const Options& opt) {
  Result res;
  if (!run_start(opt, res.message)) {
    res.code = RUN_BAD_INPUT;
    return res;
  }
  return play(opt);
}

Result play_on(const Options& opt) {
  if (!session_ours()) {
    Result res;
    res.code = RUN_BAD_INPUT;
    res.message = "no game is loaded";
    return res;
  }
  computer_sides_take();
  return play(opt);
}

bool prepare(const Options& opt, std::string& message) {
  if (!run_start(opt, message)) return false;
  Totals unused;
  if (planning(unused) == -99) {
    message = "the planning phase did not end";
    return false;
  }
  // The real-time phase's first frame sets up its screen; the ticks then run game_loop alone.
  mode_tag_set(MODE_MAIN);
  mode_frame(vlk_main);
  next_mode = 0;
  ui_flags = 0;
  realtime_begin();
  return true;
}

bool tick() {
  return tick_run() == 1;
}

void session_end() {
  if (session_ours()) {
    drive::game_state_clear();
    platform::backend_set(nullptr);
  }
  backend_own.reset();
  session_dir.clear();
}

}  // namespace autoplay
