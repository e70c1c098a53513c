// The combatant records of every engagement, built from a troop, a base, a salvo or a building.
#include <cstring>

#include "world/combat.h"
#include "world/fight_rules.h"
#include "world/world.h"

namespace vk {

int8_t fight_alert = 0;

int level_bonus(int level) {
  return level * (level + 1) / 2;
}

void troop_tired_add() {
  fatigue_add(cur_troop);
}

namespace {

int troop_make(const troop_rec& t, int index, int plane_slot_no, fight_side* rec) {
  if (t.side == 0 || t.alt == 0 || t.planes == 0) return -1;
  // Without its aircraft type the troop has neither evasion nor weapons to fight with; type 0
  // loads nothing and would leave another type's record in the slot.
  if (t.type == 0 || plane_load(plane_slot_no, t.type) != 0) return -1;
  const plane_rec& type = plane_slot[plane_slot_no];
  int count = t.planes > FIGHT_ELEMENTS ? FIGHT_ELEMENTS : t.planes;
  rec->kind = KIND_TROOP;
  rec->index = static_cast<uint8_t>(index);
  rec->count = static_cast<uint8_t>(count);
  rec->icon = t.icon;
  rec->side = t.side;
  int e = type.evasion[band_of(t.alt)] - (fatigue_of(t) / 10) * 5;
  rec->evasion = sat_i8(e < 0 ? 0 : e);
  rec->alt = static_cast<uint8_t>(t.alt);
  rec->hp_full = t.hp_max;
  rec->pic = type.pic;
  std::memcpy(rec->hp, t.hp, static_cast<size_t>(count));
  return 0;
}

// Elements of a base or salvo share its strength; the first ones take the remainder.
void hp_split(fight_side* rec, int total, int count) {
  for (int i = 0; i < count; ++i) rec->hp[i] = sat_u8(total / count + (i < total % count ? 1 : 0));
}

}  // namespace

int cur_troop_side_make(fight_side* rec) {
  return troop_make(cur_troop, cur_troop_index, 0, rec);
}

int troop_side_make(int troop, fight_side* rec) {
  if (troop < 0 || troop >= TROOP_COUNT) return -1;
  return troop_make(troop_table[troop], troop, 1, rec);
}

int base_side_make(int base, fight_side* rec) {
  if (base < 0 || base >= BASE_COUNT) return -1;
  const base_rec& b = base_table[base];
  if (b.side == 0 || b.count == 0) return -1;
  int count = b.count > FIGHT_ELEMENTS ? FIGHT_ELEMENTS : b.count;
  rec->kind = KIND_BASE;
  rec->index = static_cast<uint8_t>(base);
  rec->count = static_cast<uint8_t>(count);
  rec->icon = b.icon;
  rec->side = static_cast<int8_t>(b.side);
  rec->alt = b.alt;
  rec->pic = PIC_NONE;
  hp_split(rec, b.hp, count);
  return 0;
}

int missail_side_make(int salvo, fight_side* rec) {
  if (salvo < 0 || salvo >= MISSILE_COUNT) return -1;
  const missile_rec& m = missile_table[salvo];
  if (m.side == 0 || m.count == 0) return -1;
  int count = m.count > FIGHT_ELEMENTS ? FIGHT_ELEMENTS : m.count;
  rec->kind = KIND_MISSILE;
  rec->index = static_cast<uint8_t>(salvo);
  rec->count = static_cast<uint8_t>(count);
  rec->icon = m.icon;
  rec->side = static_cast<int8_t>(m.side);
  rec->evasion = sat_i8(m.evasion);
  rec->alt = m.alt;
  rec->pic = m.pic;
  rec->attack_use = 0;
  rec->defence_use = 0;
  rec->slots[0] = {0, sat_i8(m.hit), m.power, 1};
  hp_split(rec, m.hp, count);
  return 0;
}

int town_side_make(int town, fight_side* rec) {
  if (town < 0 || town >= TOWN_COUNT) return -1;
  const town_rec& t = town_table[town];
  if (t.code < TOWN_CODE_OWNED) return -1;
  rec->kind = KIND_TOWN;
  rec->index = static_cast<uint8_t>(town);
  rec->count = t.strength;
  rec->icon = t.code;
  rec->side = static_cast<int8_t>(t.owner & 7);
  rec->alt = 1;
  rec->pic = 0;
  return 0;
}

}  // namespace vk
