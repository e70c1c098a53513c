#include "world/game_loop.h"

#include <cstring>

#include "engine/hooks.h"
#include "engine/input.h"
#include "engine/step.h"
#include "engine/vector_clones.h"
#include "world/casualties.h"
#include "world/flight.h"
#include "world/missile.h"
#include "world/scramble.h"
#include "world/search.h"
#include "world/slot_ends.h"
#include "world/target_pos.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

uint16_t ui_flags = 0;
quiet_mark quiet_step = QUIET_SHOWN;
namespace {
// Where a game's loop begins: its first tick, with no side moved yet.
constexpr loop_resume_rec LOOP_RESUME_START = {LOOP_START, -1, 0, 0};
}  // namespace

loop_resume_rec loop_resume = LOOP_RESUME_START;
uint8_t moved_side = 0;
bool idle_runs_off = false;

namespace {

tick_phase phase_now() {
  return static_cast<tick_phase>(map_hdr.loop_phase);
}

// How a phase of the tick, or the whole tick, left off.
enum class phase_end : uint8_t {
  done,         // every object of it was worked on: what follows comes next in this call
  child_waits,  // a child it called waits; the next call goes on with that child
  stop,         // the step is over: a break, a stop of the clock or the right button
};

bool right_button_held() {
  int16_t x, y;
  return (mouse_read(x, y) & 2) != 0;
}

// A phase of the tick is over: the next starts at its first object. True when the right button
// is held, which stops the loop before that phase.
bool phase_over(tick_phase next) {
  map_hdr.loop_phase = static_cast<uint8_t>(next);
  map_hdr.loop_index = 0;
  return right_button_held();
}

// The first slot from i on that holds something to work on, or the table's end. Most slots of
// every table are empty or out of play, and a tick passes over them all; these scans pass over
// them without touching anything, as the loops below would, and stop where the used part of the
// table ends.
inline bool troop_out_of_play(const troop_rec& t) {
  return t.side == 0 || t.planes == 0;
}
inline bool base_out_of_play(const base_rec& b) {
  return b.side == 0 || b.count == 0 || b.x == -1;
}
int troop_next_in_play(int i) {
  const int end = troops_end();
  while (i < end && troop_out_of_play(troop_table[i])) ++i;
  return i < end ? i : TROOP_COUNT;
}
int base_next_in_play(int i) {
  const int end = bases_end();
  while (i < end && base_out_of_play(base_table[i])) ++i;
  return i < end ? i : BASE_COUNT;
}
// Salvos of no side are neither given back nor moved.
int salvo_next_held(int i) {
  const int end = missiles_end();
  while (i < end && missile_table[i].side == 0) ++i;
  return i < end ? i : MISSILE_COUNT;
}

// What a troop in play does this tick, from its record as the tick finds it. The one place
// where this is decided: the run of idle troops and the troop-by-troop road both take it.
enum class troop_work : uint8_t {
  wait,          // nothing but its one wait counted down (the move wait in the air, the
                 // service wait on the ground), or nothing at all
  move,          // its move wait runs out: a hex step
  take_off,      // its mission's take-off time has come
  service_done,  // its service wait runs out: rearmed and one point repaired
  scramble,      // an alerted interceptor searches for a target
};

inline troop_work troop_work_of(const troop_rec& t) {
  if (t.alt != 0) return t.move_wait == 1 ? troop_work::move : troop_work::wait;
  if (mission_of(t) != mission_kind::rest && t.target_kind != KIND_NONE &&
      t.take_off_hour == map_hdr.hour && t.take_off_min == map_hdr.minute)
    return troop_work::take_off;
  if (t.service_wait != 0) return t.service_wait == 1 ? troop_work::service_done : troop_work::wait;
  if (mission_of(t) == mission_kind::intercept && t.radius != 0 && t.mission_state == MSTATE_ALERT)
    return troop_work::scramble;
  return troop_work::wait;
}

// The one wait of troop t that counts down this tick.
inline void wait_count_down(troop_rec& t) {
  if (t.alt != 0) {
    if (t.move_wait != 0) --t.move_wait;
  } else if (t.service_wait != 0) {
    --t.service_wait;
  }
}

// Loads troop i into cur_troop and starts work w on it: the state of the child to run, or
// LOOP_RUNNING when its work is already over.
game_loop_step troop_work_start(int i, troop_work w) {
  moved_side = 0;
  promoted_troop = 0;
  cur_troop_index = static_cast<int16_t>(i);
  cur_troop = troop_table[i];
  troop_rec& t = cur_troop;
  loop_resume.report_x = t.x;
  loop_resume.report_y = t.y;
  switch (w) {
    case troop_work::move: t.move_wait = 0; return LOOP_TROOP_MOVE;
    case troop_work::take_off: t.service_wait = 0; return LOOP_TAKE_OFF;
    case troop_work::service_done:
      t.service_wait = 0;
      troop_service_done();
      return LOOP_RUNNING;
    case troop_work::scramble: return LOOP_SCRAMBLE;
    case troop_work::wait: wait_count_down(t); return LOOP_RUNNING;
  }
  return LOOP_RUNNING;
}

// A troop that only waits this tick is worked on in its table record, without the round trip
// through cur_troop that every other troop takes. What troop_work_start and troop_work_done
// would leave behind for it (the copy in cur_troop, the cleared move and promotion, the report
// hex) is only made for the last such troop (loop_resume.idle_copy_due), when something after it
// may read it: before the loop leaves the troops, or for the next troop that has work, which
// sets all of it itself.
void troop_wait_count(int i) {
  wait_count_down(troop_table[i]);
  loop_resume.idle_copy_due = static_cast<int16_t>(i);
}

// The troops from i on that are out of play or only wait, their waits counted down, up to the
// first that has work: its index, or TROOP_COUNT past the last. Only for a tick with no break
// asked for: counting waits changes neither the break, the clock, the ends nor which troops are
// in play, so a troop at a time (with the loop index written and the break looked at after
// each) would come to the same troop with the same tables, and this loop keeps its index in a
// register instead of in the map header.
int troops_idle_run(int i) {
  const int end = troops_end();
  int last_idle = -1;  // nothing reads the copy that is due before the run is over
  for (;; ++i) {
    while (i < end && troop_out_of_play(troop_table[i])) ++i;
    if (i >= end) {
      i = TROOP_COUNT;
      break;
    }
    troop_rec& t = troop_table[i];
    if (troop_work_of(t) != troop_work::wait) break;
    wait_count_down(t);
    last_idle = i;
  }
  if (last_idle >= 0) loop_resume.idle_copy_due = static_cast<int16_t>(last_idle);
  return i;
}

// The same of the bases: those from i on that are out of play or only count their reloads down,
// up to the first with an order to fire (its reloads not yet counted): its index, or BASE_COUNT
// past the last. Counting reloads asks for no break, and firing is left to the loop.
inline bool base_fires(const base_rec& b) {
  return b.order_state == FIRE_AUTO || b.order_state == FIRE_ORDERED;
}
inline void reloads_count_down(base_rec& b) {
  for (uint8_t& r : b.reload)
    if (r != 0) --r;
}
int bases_reload_run(int i) {
  const int end = bases_end();
  for (;; ++i) {
    while (i < end && base_out_of_play(base_table[i])) ++i;
    if (i >= end) return BASE_COUNT;
    base_rec& b = base_table[i];
    if (base_fires(b)) return i;
    reloads_count_down(b);
  }
}

void idle_copy_make() {
  if (loop_resume.idle_copy_due < 0) return;
  const troop_rec& t = troop_table[loop_resume.idle_copy_due];
  cur_troop = t;
  moved_side = 0;
  promoted_troop = 0;
  loop_resume.report_x = t.x;
  loop_resume.report_y = t.y;
  cur_troop_index = -1;
  loop_resume.idle_copy_due = -1;
}

// The troop's own work is over: store it and choose the follow-up state, the detection pass when
// the troop moved.
game_loop_step troop_work_done() {
  cur_troop_store();
  cur_troop_index = -1;
  if (moved_side != 0) {
    search_map_update(moved_side);
    return LOOP_DETECTION;
  }
  return LOOP_TROOP_DONE;
}

// After the detection pass: a promotion report, or nothing.
game_loop_step promotion_check() {
  if (promoted_troop == 0 || promoted_troop > TROOP_COUNT) return LOOP_RUNNING;
  cur_troop = troop_table[promoted_troop - 1];
  if (cur_troop.x >= 0) {
    loop_resume.report_x = cur_troop.x;
    loop_resume.report_y = cur_troop.y;
  }
  return LOOP_PROMOTION_REPORT;
}

// The rest of the current troop's work from the state it is in: its child, the detection pass,
// the promotion report. False when a child waits; the state is LOOP_RUNNING when it is over.
bool troop_children_run() {
  game_loop_step& s = loop_resume.step;
  switch (s) {
    case LOOP_TROOP_MOVE:
      step_push();
      troop_move();
      if (!step_pop()) return false;
      s = troop_work_done();
      break;
    case LOOP_TAKE_OFF:
      step_push();
      take_off();
      if (!step_pop()) return false;
      s = troop_work_done();
      break;
    case LOOP_SCRAMBLE:
      step_push();
      alart_serchi();
      if (!step_pop()) return false;
      if (cur_troop.alt == 0) cur_troop.mission_state = MSTATE_NONE;
      s = troop_work_done();
      break;
    default: break;
  }
  if (s == LOOP_DETECTION) {
    step_push();
    unit_look();
    if (!step_pop()) return false;
    s = LOOP_TROOP_DONE;
  }
  if (s == LOOP_TROOP_DONE) s = promotion_check();
  if (s == LOOP_PROMOTION_REPORT) {
    step_push();
    report(loop_resume.report_x, loop_resume.report_y, KIND_POINT, 0, REPORT_PROMOTION);
    if (!step_pop()) return false;
  }
  s = LOOP_RUNNING;
  return true;
}

// Every troop in play from the resume point on.
phase_end troops_phase() {
  map_header& h = map_hdr;
  game_loop_step& s = loop_resume.step;
  while (h.loop_index < TROOP_COUNT) {
    int i = h.loop_index;
    if (s == LOOP_RUNNING) {
      if (!(ui_flags & UI_BREAK) && !idle_runs_off) {
        i = troops_idle_run(i);
        h.loop_index = static_cast<uint8_t>(i);
        if (i >= TROOP_COUNT) break;
      }
      i = troop_next_in_play(i);
      h.loop_index = static_cast<uint8_t>(i);
      if (i >= TROOP_COUNT) break;
      const troop_work w = troop_work_of(troop_table[i]);
      if (w == troop_work::wait) {
        troop_wait_count(i);
        h.loop_index = static_cast<uint8_t>(i + 1);
        if (ui_flags & UI_BREAK) {
          idle_copy_make();
          return phase_end::stop;
        }
        continue;
      }
      loop_resume.idle_copy_due = -1;
      s = troop_work_start(i, w);
      if (s == LOOP_RUNNING) s = troop_work_done();
    }
    if (!troop_children_run()) return phase_end::child_waits;
    h.loop_index = static_cast<uint8_t>(i + 1);
    if (ui_flags & UI_BREAK) return phase_end::stop;
  }
  idle_copy_make();
  return phase_end::done;
}

// Every base in play from the resume point on: reloads counted down, fire orders carried out.
phase_end bases_phase() {
  map_header& h = map_hdr;
  while (h.loop_index < BASE_COUNT) {
    if (!(ui_flags & UI_BREAK) && !idle_runs_off) {
      h.loop_index = static_cast<uint8_t>(bases_reload_run(h.loop_index));
      if (h.loop_index >= BASE_COUNT) break;
    }
    int i = base_next_in_play(h.loop_index);
    h.loop_index = static_cast<uint8_t>(i < BASE_COUNT ? i + 1 : i);
    if (i >= BASE_COUNT) break;
    base_rec& b = base_table[i];
    reloads_count_down(b);
    if (base_fires(b)) base_order_fire(i, 1);
    if (ui_flags & UI_BREAK) return phase_end::stop;
  }
  return phase_end::done;
}

// Every salvo from the resume point on: emptied ones given back, the others' waits counted down
// and those due moved.
phase_end salvos_phase() {
  map_header& h = map_hdr;
  game_loop_step& s = loop_resume.step;
  while (h.loop_index < MISSILE_COUNT) {
    int i = h.loop_index;
    if (s != LOOP_SALVO_MOVE) {
      i = salvo_next_held(i);
      h.loop_index = static_cast<uint8_t>(i);
      if (i >= MISSILE_COUNT) break;
      missile_rec& m = missile_table[i];
      // A salvo shot down to its last missile gives its slot back for the next launch.
      if (m.side != 0 && m.count == 0) missile_remove(i);
      if (m.side == 0 || m.count == 0 || m.x == -1) {
        ++h.loop_index;
        continue;
      }
      // A wait of 0 (never set by a launch) is due at once, not after its byte wraps round.
      if (m.wait == 0 || --m.wait == 0) s = LOOP_SALVO_MOVE;
    }
    if (s == LOOP_SALVO_MOVE) {
      step_push();
      missail_move(static_cast<int16_t>(i));
      if (!step_pop()) return phase_end::child_waits;
      s = LOOP_RUNNING;
    }
    h.loop_index = static_cast<uint8_t>(i + 1);
    if (ui_flags & UI_BREAK) return phase_end::stop;
  }
  return phase_end::done;
}

// The clock after a finished tick: true when the step ends.
bool clock_advance() {
  map_header& h = map_hdr;
  if (++h.tick < 6) return false;
  h.tick = 0;
  // The clock is drawn with the old time and again with the new one. The second drawing lays
  // the whole face again before its hands, so the first needs only its hands (a face under them
  // would leave no pixel that the second face does not write again), and not even those where
  // that face is opaque all around them.
  panel_clock_old_hands_draw();
  bool new_hour = false;
  if (++h.minute >= 60) {
    h.minute = 0;
    new_hour = true;
    if (++h.hour >= 24) {
      h.hour = 0;
      ++h.day;
      ++h.day_count;
      int len = month_length(h.month);
      if (h.day > len) {
        h.day = 1;
        if (++h.month > 12) {
          h.month = 1;
          ++h.year;
        }
      }
    }
  }
  panel_clock_draw();
  if (new_hour && (h.hour == 0 || h.hour == 12)) panel_date_draw();
  if (new_hour) {
    if (h.hour & 1) grounded_repair();
    cloud_drift();
  }
  if (new_hour && (h.hour == 6 || h.hour == 18)) {
    if (opt_block.view_flags & VIEW_ALL_PLANS) blink_set(BLINK_OFF);
    if (!(opt_block.sound_flags & (SOUND_BGM_OFF | SOUND_BGM_NONE))) music_stop_hook();
    wait_delay(500);
    view_save_hook();
    view_origin_save();
    mode_request(MODE_SETUP);
    return true;
  }
  if (h.minute % 10 == 0) {
    const int s = opt_block.stop_mode & STOP_INTERVAL;
    if (s == STOP_10MIN || (s == STOP_30MIN && h.minute % 30 == 0) ||
        (s == STOP_HOUR && h.minute == 0))
      return true;
  }
  if (ui_flags & UI_BREAK) return true;
  if (opt_block.game_speed != 0) wait_delay(opt_block.game_speed * 20);
  return false;
}

// The start of a call: the slot ends measured when it goes on with the tick rather than with a
// waiting child (the tables may have been changed since the last call), and at a new step the
// detection cover rebuilt and the date drawn.
void call_start() {
  game_loop_step& s = loop_resume.step;
  if (s == LOOP_START || s == LOOP_TICK_DONE || s == LOOP_RUNNING) slot_ends_measure();
  if (s == LOOP_START) {
    search_cover_check_due();
    search_map_update(0);
    ui_flags = 0;
    panel_date_draw();
    s = LOOP_RUNNING;
  } else if (s == LOOP_TICK_DONE) {
    s = LOOP_RUNNING;
  }
}

// The tick from its resume point: the phases in turn, then the clock. Done when the tick is
// over and the step goes on with the next.
phase_end tick_run() {
  if (phase_now() == tick_phase::troops) {
    if (const phase_end e = troops_phase(); e != phase_end::done) return e;
    if (phase_over(tick_phase::bases)) return phase_end::stop;
  }
  if (phase_now() == tick_phase::bases) {
    if (const phase_end e = bases_phase(); e != phase_end::done) return e;
    if (phase_over(tick_phase::salvos)) return phase_end::stop;
  }
  if (phase_now() == tick_phase::salvos) {
    if (const phase_end e = salvos_phase(); e != phase_end::done) return e;
    // Only the clock is left of this tick. A stop here keeps the resume point at the end of the
    // salvo table, so the next run advances the clock before any troop acts again; pointing it
    // at the troops would let every object work twice against one tick of the clock.
    if (right_button_held()) return phase_end::stop;
    map_hdr.loop_phase = static_cast<uint8_t>(tick_phase::troops);
    map_hdr.loop_index = 0;
  }
  const bool step_over = clock_advance();
  loop_resume.step = LOOP_TICK_DONE;
  return step_over ? phase_end::stop : phase_end::done;
}

}  // namespace

void game_loop() {
  const slot_ends_scope ends_hold;
  step_begin();
  if (step_enter(ID_game_loop)) loop_resume.step = LOOP_START;
  call_start();
  if (tick_run() == phase_end::stop) step_end();
}

void game_loop_clear() {
  loop_resume = LOOP_RESUME_START;
  moved_side = 0;
}

void base_order_fire(int base, int m) {
  if (base < 0 || base >= BASE_COUNT || m < 0 || m > 1) return;
  base_rec& b = base_table[base];
  base_mount_rec& mount = b.mounts[m];
  auto order_clear = [&b] {
    b.order_kind = KIND_NONE;
    b.order_state = FIRE_NONE;
  };
  if (mount.ammo == 0 || b.reload[m] != 0) {
    order_clear();
    return;
  }
  base_type_load(b.type);
  launch_rec req{};
  req.from_kind = KIND_BASE;
  req.from = static_cast<uint8_t>(base);
  req.target_kind = b.order_kind;
  req.target = b.order_b;
  req.count = b.count;
  req.hp = b.count;
  req.power = mount.power;
  req.range = mount.range;
  int hit = 0;
  if (b.order_kind == KIND_TROOP || b.order_kind == KIND_UFO || b.order_kind == KIND_MISSILE) {
    int a = b.order_a, bb = b.order_b;
    int band = target_pos_get(b.order_kind, &a, &bb);
    if (band >= 1 && band <= 4) hit = mount.hit[band - 1];
  } else {
    hit = mount.hit[0];
  }
  if (hit == 0) {
    order_clear();
    return;
  }
  req.hit = static_cast<uint8_t>(hit);
  if (missile_launch(mount.wkind - 2, req) != 0) return;
  --mount.ammo;
  b.reload[m] = base_type_cur.mounts[m].reload;
  order_clear();
}

void troop_service_done() {
  troop_rearm();
  troop_rec& t = cur_troop;
  int n = t.planes_max > TROOP_PLANES_MAX ? TROOP_PLANES_MAX : t.planes_max;
  for (int i = 0; i < n; ++i)
    if (t.hp[i] != 0 && t.hp[i] < t.hp_max) ++t.hp[i];
}

void grounded_repair() {
  for (troop_rec& t : troop_table) {
    if (t.side == 0 || t.planes == 0 || t.alt > 0) continue;
    for (uint8_t& hp : t.hp)
      if (hp != 0 && hp < t.hp_max) ++hp;
  }
}

namespace {

// Each flag takes the cloud bit of from, its other bits kept. The two never overlap, so the
// loop runs over whole vector units.
VK_VECTOR_CLONES
void cloud_bits_take(uint8_t* __restrict flags, const uint8_t* __restrict from) {
  for (int i = 0; i < MAP_CELLS; ++i)
    flags[i] = static_cast<uint8_t>((flags[i] & ~HEX_CLOUD) | (from[i] & HEX_CLOUD));
}

}  // namespace

void cloud_drift() {
  if (map_hdr.weather == 0) return;
  // Every hex takes the cloud of the next one, the last that of the first: the flags as they
  // were before the drift, one hex on.
  static uint8_t next[MAP_CELLS];
  std::memcpy(next, hex_flags + 1, MAP_CELLS - 1);
  next[MAP_CELLS - 1] = hex_flags[0];
  cloud_bits_take(hex_flags, next);
  if (!(opt_block.map_options & MAP_CLOUDS_OFF)) map_clouds_refresh();
}

}  // namespace vk
