// The detection pass after a move: every troop's and base's mask follows the cover of its hex,
// and the player hears of enemy troops and bases newly found or newly identified.
#include "engine/step.h"
#include "world/search.h"
#include "world/slot_ends.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

int look_reports_made = 0;
int16_t look_report_args[5];

namespace {

// Resume points of unit_look.
enum look_step : int {
  LOOK_TROOPS = 0,        // the troops are looked at
  LOOK_TROOP_REPORT = 1,  // a troop was newly spotted
  LOOK_BASES = 2,         // the bases are looked at
  LOOK_BASE_REPORT = 3,   // a base was newly spotted
  LOOK_DONE = 4,
};
look_step look_state = LOOK_TROOPS;
int look_index = 0;  // next troop or base to look at
int16_t& rep_x = look_report_args[0];
int16_t& rep_y = look_report_args[1];
int16_t& rep_kind = look_report_args[2];
int16_t& rep_index = look_report_args[3];
int16_t& rep_type = look_report_args[4];

void report_ask(int x, int y, int kind, int index, int type) {
  rep_x = static_cast<int16_t>(x);
  rep_y = static_cast<int16_t>(y);
  rep_kind = static_cast<int16_t>(kind);
  rep_index = static_cast<int16_t>(index);
  rep_type = static_cast<int16_t>(type);
  ++look_reports_made;
}

bool search_off() {
  return (opt_block.map_options & MAP_SEARCH_OFF) != 0;
}

// Refreshes troop i, one that troop_next_flying gave; true when a report is to be shown for it.
bool troop_look(int i) {
  troop_rec& t = troop_table[i];
  if (!hex_on_map(t.x, t.y)) return false;
  const uint8_t c = search_map[map_index(t.x, t.y)];
  const uint8_t old = t.seen;
  const uint8_t old_p = old & player_mask_both, new_p = c & player_mask_both;
  // An identified troop stays identified while it remains a radar contact: a side's sight bit
  // (low nibble, as side_bit_seen) is kept while the hex has that side's sight or its radar bit
  // (high nibble, as side_bit_radar).
  const uint8_t covered = static_cast<uint8_t>((c | (c >> 4)) & 0x0F);
  t.seen = static_cast<uint8_t>(c | (old & covered));
  if (new_p == old_p || search_off()) return false;

  bool foe = t.side != opt_block.player_side && t.side != player_ally;
  if ((opt_block.report_mask & REP_FOUND) && foe) {
    bool now_visual = (new_p & player_mask_seen) != 0;
    if (old_p == 0 && now_visual) {
      t.seen |= player_mask_seen;
      report_ask(t.x, t.y, KIND_TROOP, i, REPORT_FOUND);
      return true;
    }
    if (old_p == 0) {
      report_ask(t.x, t.y, KIND_TROOP, -1, REPORT_FOUND);  // a contact not yet identified
      return true;
    }
    if ((old_p & player_mask_seen) == 0 && now_visual) {
      report_ask(t.x, t.y, KIND_TROOP, i, REPORT_IDENTIFIED);
      return true;
    }
  }
  map_hex_refresh(t.x, t.y, REFRESH_TROOP);
  return false;
}

// Refreshes base b; true when a report is to be shown for it. Radar alone never reveals a base.
bool base_look(int b) {
  base_rec& r = base_table[b];
  if (r.side == 0 || r.count == 0 || !hex_on_map(r.x, r.y)) return false;
  const uint8_t c = search_map[map_index(r.x, r.y)];
  const uint8_t old = r.seen;
  r.seen |= c;
  if ((old & player_mask_seen) || search_off() || !(c & player_mask_seen)) return false;
  map_hex_refresh(r.x, r.y, REFRESH_BASE);
  if (!(opt_block.report_mask & REP_FOUND)) return false;
  report_ask(r.x, r.y, KIND_BASE, b, REPORT_FOUND);
  return true;
}

// The first troop from i on that can be looked at, or the table's end: those off the table,
// out of planes or on the ground are passed over as troop_look passes over them.
int troop_next_flying(int i) {
  const int end = troops_end();
  while (i < end &&
         (troop_table[i].side == 0 || troop_table[i].alt == 0 || troop_table[i].planes == 0))
    ++i;
  return i < end ? i : TROOP_COUNT;
}
int base_next_held(int i) {
  const int end = bases_end();
  while (i < end && (base_table[i].side == 0 || base_table[i].count == 0)) ++i;
  return i < end ? i : BASE_COUNT;
}

}  // namespace

static_assert(ID_unit_look == 156);

void unit_look() {
  step_begin();
  if (step_enter(ID_unit_look)) {
    look_state = LOOK_TROOPS;
    look_index = 0;
  }
  for (;;) {
    switch (look_state) {
      case LOOK_TROOPS:
        while ((look_index = troop_next_flying(look_index)) < TROOP_COUNT) {
          int i = look_index++;
          if (troop_look(i)) {
            look_state = LOOK_TROOP_REPORT;
            break;
          }
        }
        if (look_state == LOOK_TROOPS) {
          look_state = LOOK_BASES;
          look_index = 0;
        }
        break;
      case LOOK_TROOP_REPORT:
        step_push();
        report(rep_x, rep_y, rep_kind, rep_index, rep_type);
        if (!step_pop()) return;
        map_hex_refresh(rep_x, rep_y, REFRESH_TROOP);
        look_state = LOOK_TROOPS;
        break;
      case LOOK_BASES:
        while ((look_index = base_next_held(look_index)) < BASE_COUNT) {
          int b = look_index++;
          if (base_look(b)) {
            look_state = LOOK_BASE_REPORT;
            break;
          }
        }
        if (look_state == LOOK_BASES) look_state = LOOK_DONE;
        break;
      case LOOK_BASE_REPORT:
        step_push();
        report(rep_x, rep_y, rep_kind, rep_index, rep_type);
        if (!step_pop()) return;
        look_state = LOOK_BASES;
        break;
      default: step_end(); return;
    }
  }
}

}  // namespace vk
