// Elimination of a side: its buildings turn neutral, its troops and bases leave the map, and
// raids on its buildings are called off.
#include <cstring>

#include "engine/step.h"
#include "world/end_check.h"
#include "world/search.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

// Indexed by the reason handed to camp_end, in the order of fall_kind 0..8; FALL_SILENT (-1) has
// no entry, so camp_end shows no window for it.
const char* const camp_end_reasons[9] = {
    "作戦期間を超えたの", " 建物被害",     " 建物種類条件", " 飛行不能", " 部隊全滅",
    " 部隊被害",          " 陣地種類条件", " 同盟の敗北",   "空港壊滅",
};

namespace {

// Resume points of camp_end.
enum camp_end_step : int { CAMP_END_MESSAGE = 0, CAMP_END_REMOVE = 1 };
// Kept between steps: camp_end returns while the window is open and is called again, so the side,
// reason and name must outlive the call; they are set only on the routine's first entry.
camp_end_step camp_end_state = CAMP_END_MESSAGE;
int camp_end_side = 0;
int camp_end_reason = -1;
// Room for the 16 name bytes plus a terminator, since the side record's name may fill all 16
// without one.
char camp_end_name[17];

// s is the 1-based side number, 1..SIDE_COUNT.
void side_remove(int s) {
  side_rec& r = side_table[s - 1];
  // The defeat day is day_count + 1; a day count at the top of its byte keeps the side marked.
  r.defeated =
      static_cast<uint8_t>(map_hdr.day_count < UINT8_MAX ? map_hdr.day_count + 1 : UINT8_MAX);

  // Each building of the side is emptied and gets the TOWN_OUT bit; its map cell keeps its top two
  // bits, and the low bits become TOWN_CODE_FIRST plus the building's kind.
  for (town_rec& b : town_table) {
    if (b.owner != s) continue;
    std::memset(b.slots, 0, sizeof(b.slots));
    b.owner |= TOWN_OUT;
    if (hex_on_map(b.x, b.y)) {
      uint8_t& cell = terrain_map[map_index(b.x, b.y)];
      cell = static_cast<uint8_t>((cell & 0xc0) | (TOWN_CODE_FIRST + town_kind(b.code)));
    }
  }
  search_towns_changed();
  // The hex flag is cleared and the coordinates are saved before they become -1, so the refresh
  // redraws the old hex as empty. Every troop of the side is grounded and set to rest, whether it
  // is on the map or not.
  for (troop_rec& t : troop_table) {
    if (t.side != s) continue;
    if (hex_on_map(t.x, t.y)) {
      int x = t.x, y = t.y;
      hex_flags[map_index(x, y)] &= static_cast<uint8_t>(~HEX_TROOP);
      t.x = t.y = -1;
      map_hex_refresh(x, y, REFRESH_TROOP);
    }
    t.airport = -1;
    t.order = 0;
    mission_set(t, mission_kind::rest);
    t.alt = 0;
  }
  for (base_rec& b : base_table) {
    // Empty bases and bases already off the map are left alone.
    if (b.side != s || b.count == 0 || !hex_on_map(b.x, b.y)) continue;
    int x = b.x, y = b.y;
    hex_flags[map_index(x, y)] &= static_cast<uint8_t>(~HEX_BASE);
    b.x = b.y = -1;
    map_hex_refresh(x, y, REFRESH_BASE);
  }
  // Checks troops of every side. It tests the TOWN_OUT bit rather than the owner, so raids on
  // buildings emptied by earlier eliminations are called off as well.
  for (troop_rec& t : troop_table) {
    if ((mission_of(t) != mission_kind::high_bomb && mission_of(t) != mission_kind::bomb) ||
        t.target_kind != KIND_TOWN)
      continue;
    if (!(town_table[t.target_b].owner & TOWN_OUT)) continue;
    t.order = 0;
    mission_set(t, mission_kind::rest);
    t.target_kind = KIND_NONE;
    t.take_off_hour = TAKE_OFF_NONE;
    t.take_off_min = 0;
  }
}

}  // namespace

void camp_end(int16_t side_index, int16_t reason) {
  step_begin();
  if (step_enter(ID_camp_end)) {
    camp_end_state = CAMP_END_MESSAGE;
    camp_end_side = side_index + 1;
    camp_end_reason = reason;
    // A side index out of range ends the routine at once, and nothing is removed.
    if (camp_end_side < 1 || camp_end_side > SIDE_COUNT) {
      step_end();
      return;
    }
    std::memcpy(camp_end_name, side_table[side_index].name, 16);
    camp_end_name[16] = 0;
    // Any reason outside -1..8 becomes -1: no window, and no read past camp_end_reasons.
    if (camp_end_reason < -1 || camp_end_reason > 8) camp_end_reason = -1;
  }
  if (camp_end_state == CAMP_END_MESSAGE && camp_end_reason >= 0) {
    step_push();
    errors_window(camp_end_name, camp_end_reasons[camp_end_reason], "で敗退しました");
    // While the window is still open the routine returns, and on the next step it comes back here
    // because the state is still CAMP_END_MESSAGE. Removal happens in the call where the window
    // closes, or on the first call when there is no window.
    if (!step_pop()) return;
  }
  camp_end_state = CAMP_END_REMOVE;
  side_remove(camp_end_side);
  step_end();
}

}  // namespace vk
