/*
 * Launches, moves and removes the missile salvos of missile_table. missile_launch fills a free
 * slot from a launch request and the kind table. missail_move then moves one salvo a hex per call
 * along a straight hex line toward its target: a hostile building or base under a low or mid salvo
 * may fire at it, and the salvo strikes once it stands on the target. unit_missail_shoot is how
 * the current troop fires a salvo. The resumable functions keep their state at file scope, and
 * each removal here goes through missile_remove so that the hex flags, the map and the target
 * references follow.
 */
#include "world/missile.h"

#include <cstring>

#include "engine/step.h"
#include "world/casualties.h"
#include "world/combat.h"
#include "world/flight.h"
#include "world/hex.h"
#include "world/search.h"
#include "world/slot_ends.h"
#include "world/target_pos.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

// Entry 0 is an empty placeholder so that kinds 1..MISSILE_KINDS index the table directly.
// missile_launch takes the name, icon, band, evasion, pic and ticks from it.
const missile_kind_rec missile_kinds[MISSILE_KINDS + 1] = {
    {"", 0, 0, 0, 0, 0},         {"AAM", 40, 100, 201, 4, 3}, {"SAM", 42, 100, 202, 4, 3},
    {"AGM", 42, 100, 203, 5, 3}, {"AGM", 41, 50, 208, 14, 2}, {"V1", 41, 0, 205, 24, 3},
    {"V2", 43, 100, 206, 4, 4},  {"SSM", 43, 100, 207, 4, 4},
};

// Set only when missile_launch succeeded. unit_missail_shoot returns 0 whether or not the launch
// succeeded, so this flag is what tells the two apart.
bool missile_launched = false;

namespace {

// Resume points of missail_move.
enum salvo_move_step : int16_t {
  SALVO_START = 0,      // the salvo takes its next hex, or is on its target
  SALVO_STRIKE = 1,     // it strikes its target
  SALVO_TOWN_FIRE = 2,  // a hostile building under it fires
  SALVO_BASE_FIRE = 3,  // a hostile base under it (fire_base) fires
  SALVO_FLIES_ON = 4,   // it flies on, seen by the alarms
};
// Resume points of unit_missail_shoot.
enum shoot_step : int16_t { SHOOT_START = 0, SHOOT_REPORT = 1 };

salvo_move_step move_state = SALVO_START;
int16_t move_index = -1;
// The base picked by ground_fire_choose, kept for the SALVO_BASE_FIRE state of a resumed call.
int16_t fire_base = -1;
shoot_step shoot_state = SHOOT_START;

}  // namespace

// Returns -1 before filling any slot when none is free, the target has no position, the kind is
// out of range or the launcher is unusable. A troop that is not in the air launches from the hex
// of its airport.
int missile_launch(int kind, const launch_rec& req) {
  int slot = -1;
  for (int i = 0; i < MISSILE_COUNT; ++i) {
    if (missile_table[i].side == 0) {
      slot = i;
      break;
    }
  }
  if (slot < 0) return -1;
  int ta = REF_INDEXED, tb = req.target;
  int band = target_pos_get(req.target_kind, &ta, &tb);
  if (band < 0) return -1;
  if (kind < 1 || kind > MISSILE_KINDS) return -1;
  int side = 0, x = 0, y = 0;
  if (req.from_kind == KIND_TROOP) {
    if (req.from >= TROOP_COUNT) return -1;
    const troop_rec& t = troop_table[req.from];
    if (t.side == 0 || t.planes == 0) return -1;
    side = t.side;
    if (t.alt > 0 && t.x >= 0) {
      x = t.x;
      y = t.y;
    } else if (t.airport >= 0 && t.airport < TOWN_COUNT) {
      x = town_table[t.airport].x;
      y = town_table[t.airport].y;
    } else {
      return -1;
    }
  } else if (req.from_kind == KIND_BASE) {
    if (req.from >= BASE_COUNT) return -1;
    const base_rec& b = base_table[req.from];
    if (b.side == 0 || b.count == 0 || b.x < 0) return -1;
    side = b.side;
    x = b.x;
    y = b.y;
  } else {
    return -1;
  }
  if (side < 1 || side > SIDE_COUNT || !hex_on_map(x, y)) return -1;
  const missile_kind_rec& k = missile_kinds[kind];
  missile_rec& m = missile_table[slot];
  // The slot is zeroed first, so fields the request does not set start at 0. Setting side marks
  // the slot as taken for the free-slot search above.
  std::memset(&m, 0, sizeof(m));
  m.side = static_cast<uint8_t>(side);
  slot_missile_taken(slot);
  // The strike's hit lists hold one entry per missile of at most 48.
  m.count = req.count > MISSILE_COUNT ? MISSILE_COUNT : req.count;
  m.hp = req.hp > MISSILE_COUNT ? MISSILE_COUNT : req.hp;
  m.icon = k.icon;
  m.alt = k.band;
  m.x = static_cast<int8_t>(x);
  m.y = static_cast<int8_t>(y);
  m.line_x = static_cast<uint8_t>(x);
  m.line_y = static_cast<uint8_t>(y);
  m.seen = side_bit_seen[side];
  m.target_kind = req.target_kind;
  m.target = req.target;
  m.from_kind = req.from_kind;
  m.from = req.from;
  m.evasion = k.evasion;
  m.power = req.power;
  m.hit = req.hit;
  m.pic = k.pic;
  m.steps = req.range;
  // Era 0 halves the kind's ticks, so 24 becomes 12. wait starts equal to ticks.
  int ticks = opt_block.era == 0 ? k.ticks / 2 : k.ticks;
  m.ticks = static_cast<uint8_t>(ticks);
  m.wait = static_cast<uint8_t>(ticks);
  // strncpy leaves the last byte of name at the zero from the memset, so the name stays
  // terminated.
  std::strncpy(m.name, k.name, sizeof(m.name) - 1);
  hex_flags[map_index(x, y)] |= HEX_MISSILE;
  map_hex_refresh(x, y, REFRESH_SALVO);
  return 0;
}

// Out-of-range indices are ignored. The old position is read before zeroing, so the hex's salvo
// bit is recomputed from a table where this record no longer counts. References to this salvo as a
// target are cleared.
void missile_remove(int index) {
  if (index < 0 || index >= MISSILE_COUNT) return;
  missile_rec& m = missile_table[index];
  int ox = m.x, oy = m.y;
  std::memset(&m, 0, sizeof(m));
  hex_flags_refresh(ox, oy, HEX_MISSILE);
  if (hex_on_map(ox, oy)) map_hex_refresh(ox, oy, REFRESH_SALVO);
  target_refs_clear(KIND_MISSILE, index);
}

// Returns the first live salvo launched from that source, or -1. unit_missail_shoot refuses a new
// launch while this finds one for the troop.
int missile_find(int from_kind, int from) {
  for (int i = 0; i < MISSILE_COUNT; ++i) {
    const missile_rec& m = missile_table[i];
    if (m.side != 0 && m.count != 0 && m.from_kind == from_kind && m.from == from) return i;
  }
  return -1;
}

namespace {

// The salvo takes the next hex of its line, drawn afresh from where it is when the old line is
// spent. False when it left the play area or has no line left (it is then removed).
bool salvo_step(missile_rec& m, int index, int tx, int ty) {
  int nx = m.x, ny = m.y;
  // Fails when the salvo's hex is not on its line before the line's end, for example after the
  // target moved. The line then restarts from the salvo's hex, and a second failure removes the
  // salvo.
  if (hex_line_next(m.line_x, m.line_y, tx, ty, &nx, &ny) != 0) {
    m.line_x = static_cast<uint8_t>(m.x);
    m.line_y = static_cast<uint8_t>(m.y);
    nx = m.x;
    ny = m.y;
    if (hex_line_next(m.line_x, m.line_y, tx, ty, &nx, &ny) != 0) {
      missile_remove(index);
      return false;
    }
  }
  if (!hex_in_play(nx, ny)) {
    missile_remove(index);
    return false;
  }
  int ox = m.x, oy = m.y;
  m.x = static_cast<int8_t>(nx);
  m.y = static_cast<int8_t>(ny);
  // The record is already at its new hex, so the scan clears the old hex's bit unless another
  // salvo is still there. The new hex's bit is set directly.
  hex_flags_refresh(ox, oy, HEX_MISSILE);
  hex_flags[map_index(nx, ny)] |= HEX_MISSILE;
  // seen combines the alarm bits of the new hex with both bits of the salvo's own side. The move
  // is drawn only when the player's side sees it or searching is off.
  m.seen = static_cast<uint8_t>(search_map[map_index(nx, ny)] | side_bit_both[m.side]);
  bool seen = (m.seen & player_mask_both) || (opt_block.map_options & MAP_SEARCH_OFF);
  map_move_refresh(ox, oy, nx, ny, REFRESH_SALVO, seen ? 1 : 0);
  return true;
}

// A salvo low enough to be hit and in clear sky draws the fire of a hostile building or base
// under it: the state that fires, or SALVO_FLIES_ON when none does.
salvo_move_step ground_fire_choose(const missile_rec& m) {
  // Only an ALT_LOW or ALT_MID salvo with missiles left can be fired on, and a cloud over the hex
  // hides it.
  if ((m.alt != ALT_LOW && m.alt != ALT_MID) || m.count == 0) return SALVO_FLIES_ON;
  int cell = map_index(m.x, m.y);
  if (hex_flags[cell] & HEX_CLOUD) return SALVO_FLIES_ON;
  // A hostile building comes before any base on the same hex. A base is looked for only when the
  // hex's base bit is set, and the first live hostile base found fires.
  int code = terrain_map[cell] & 0x3f;
  if (code >= TOWN_CODE_OWNED && side_hostile(town_code_owner(static_cast<uint8_t>(code)), m.side))
    return SALVO_TOWN_FIRE;
  if (!(hex_flags[cell] & HEX_BASE)) return SALVO_FLIES_ON;
  for (int i = 0; i < BASE_COUNT; ++i) {
    const base_rec& b = base_table[i];
    if (b.side == 0 || b.count == 0 || b.x != m.x || b.y != m.y) continue;
    if (!side_hostile(b.side, m.side)) continue;
    fire_base = static_cast<int16_t>(i);
    return SALVO_BASE_FIRE;
  }
  return SALVO_FLIES_ON;
}

}  // namespace

void missail_move(int16_t index) {
  step_begin();
  if (step_enter(ID_missail_move)) {
    move_state = SALVO_START;
    move_index = index;
  }
  if (move_index < 0 || move_index >= MISSILE_COUNT) {
    step_end();
    return;
  }
  missile_rec& m = missile_table[move_index];
  if (move_state == SALVO_START) {
    int tx = REF_INDEXED, ty = m.target;
    // A salvo whose slot is empty, or whose target has no position any more, is removed.
    if (m.side == 0 || target_pos_get(m.target_kind, &tx, &ty) < 0) {
      missile_remove(move_index);
      step_end();
      return;
    }
    if (m.x == tx && m.y == ty) {
      move_state = SALVO_STRIKE;
    } else {
      // steps counts the hexes the salvo may still fly. With 3 it takes three hexes, and a fourth
      // call removes it unless it then stands on its target.
      if (m.steps == 0) {
        missile_remove(move_index);
        step_end();
        return;
      }
      m.wait = m.ticks;
      --m.steps;
      if (!salvo_step(m, move_index, tx, ty)) {
        step_end();
        return;
      }
      move_state = SALVO_FLIES_ON;
      // A salvo with evasion 100 or more never draws ground fire and never raises alarms.
      if (m.evasion < 100) move_state = ground_fire_choose(m);
    }
  }
  if (move_state == SALVO_STRIKE) {
    step_push();
    missail_attack(move_index);
    if (!step_pop()) return;
    missile_remove(move_index);
    step_end();
    return;
  }
  if (move_state == SALVO_TOWN_FIRE || move_state == SALVO_BASE_FIRE) {
    step_push();
    if (move_state == SALVO_TOWN_FIRE)
      town_fire(move_index);
    else
      base_fire(fire_base, move_index);
    if (!step_pop()) return;
    // The fire can leave the slot emptied (side 0) or the count at 0; either way the salvo's
    // flight ends here.
    if (m.side == 0) {  // removed by the fire
      step_end();
      return;
    }
    if (m.count == 0) {
      // Shot down: its slot is freed for the next launch.
      int x = m.x, y = m.y;
      missile_remove(move_index);
      map_hex_refresh(x, y, REFRESH_SALVO);
      step_end();
      return;
    }
    move_state = SALVO_FLIES_ON;
  }
  // A salvo that flew on, or survived the fire, raises the alarms at its new hex.
  if (m.evasion < 100) flyer_alarms_raise(m.x, m.y, m.side, m.alt, KIND_MISSILE, move_index);
  step_end();
}

int unit_missail_shoot(int kind) {
  step_begin();
  troop_rec& t = cur_troop;
  if (step_enter(ID_unit_missail_shoot)) {
    shoot_state = SHOOT_START;
    missile_launched = false;
    int dx = t.dest_a, dy = t.dest_b;
    int band = target_pos_get(t.dest_kind, &dx, &dy);
    int ox, oy;
    troop_hex_of(t, &ox, &oy);
    int d = hex_dist(ox, oy, dx, dy);
    // The band must be positive, and the distance from the troop's hex must be within max_range.
    if (band <= 0 || d > t.max_range) {
      step_end();
      return -1;
    }
    int mount = -1;
    // The loop does not stop early, so the last qualifying mount is used: a missile weapon with
    // ammo that can fire at the target's band and whose range reaches d.
    for (int m = 0; m < TROOP_MOUNTS; ++m) {
      if (t.ammo[m] == 0 || t.wclass[m] != WCLASS_MISSILE || !(t.walt[m] & band_bit(band)))
        continue;
      if (t.wrange[m] == 0 || t.wrange[m] < d) continue;
      mount = m;
    }
    // The launch is also refused while the troop has a live salvo, or when plane_load gives
    // non-zero.
    if (mount < 0 || missile_find(KIND_TROOP, cur_troop_index) >= 0 || plane_load(0, t.type) != 0) {
      step_end();
      return -1;
    }
    const plane_weapon_rec& w = plane_slot[0].weapons[mount];
    // Shots per plane are the weapon's shots, limited by the mount's ammo, or 1 when shots is 0.
    // For example, 4 planes with shots 2 and ammo 5 fire 2 each, 8 missiles in all, and the ammo
    // falls to 3.
    int per = w.shots != 0 ? (w.shots < t.ammo[mount] ? w.shots : t.ammo[mount]) : 1;
    int count = t.planes * per;
    launch_rec req{};
    req.from_kind = KIND_TROOP;
    req.from = static_cast<uint8_t>(cur_troop_index);
    req.target_kind = t.dest_kind;
    req.target = t.dest_b;
    // Capped at 255 here; missile_launch caps it again at MISSILE_COUNT.
    req.count = static_cast<uint8_t>(count > UINT8_MAX ? UINT8_MAX : count);
    req.hp = req.count;
    req.power = w.power;
    req.range = w.range;
    // hit is indexed by band - 1; the check above keeps band at 1 or more.
    req.hit = w.hit[band - 1];
    // The launcher's own record is read from the table.
    cur_troop_store();
    // A failed launch still returns 0, with missile_launched left false and the ammo untouched.
    if (missile_launch(kind, req) != 0) {
      step_end();
      return 0;
    }
    missile_launched = true;
    t.ammo[mount] = static_cast<uint8_t>(t.ammo[mount] - per);
    if (t.ammo[mount] == 0) troop_weapon_sum(-1);
    // A resumed call skips the block above and goes straight to the report.
    shoot_state = SHOOT_REPORT;
  }
  step_push();
  report(t.x, t.y, t.dest_kind, t.dest_b, REPORT_LAUNCH);
  if (!step_pop()) return 0;
  step_end();
  return 0;
}

}  // namespace vk
