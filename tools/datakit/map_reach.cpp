// What each side's bombers can reach. The computer sends a bomber only against an enemy building
// within two fifths of its range of the bomber's own airport, troops never move to another
// airport and a wrecked building is never rebuilt: a side that must win before the period ends
// and cannot reach what its enemy's defeat needs sits idle once it has wrecked what it reaches.
#include <algorithm>
#include <string>
#include <vector>

#include "map_source.h"
#include "world/cpu_plan.h"
#include "world/hex.h"
#include "world/town.h"
#include "world/troop.h"

namespace datakit {

namespace {

constexpr uint8_t BOMB_ROLES = vk::ROLE_BOMB | vk::ROLE_HIGH_BOMB;

using Types = vk::plane_rec[vk::PLANE_TYPES];

const vk::plane_rec* type_of(const Types& types, int type) {
  if (type < 1 || type > vk::PLANE_TYPES || types[type - 1].planes == 0) return nullptr;
  return &types[type - 1];
}

// The bombing radius of every airport of side s: the longest of the bomb-capable types of the
// troops deployed there (0 without one, -1 without a troop), which stay at their airport and
// refill from the reserve of their own type.
std::vector<int> airport_radii(const MapSource& m, const Types& types, int s) {
  std::vector<int> radius(m.buildings.size(), -1);
  for (const MapDeploy& d : m.sides[s - 1].deploy)
    for (size_t i = 0; i < m.buildings.size(); ++i) {
      const MapBuilding& b = m.buildings[i];
      if (b.x != d.x || b.y != d.y || b.owner != s || b.kind != KIND_AIRPORT) continue;
      const vk::plane_rec* p = type_of(types, d.type);
      radius[i] = std::max(radius[i], p ? map_bomb_radius(*p) : 0);
    }
  return radius;
}

// Marks the buildings of other sides within reach of side s's airports.
void reach_mark(const MapSource& m, const Types& types, int s, std::vector<bool>& within) {
  const std::vector<int> radius = airport_radii(m, types, s);
  for (size_t a = 0; a < m.buildings.size(); ++a) {
    if (radius[a] <= 0) continue;
    const MapBuilding& home = m.buildings[a];
    for (size_t i = 0; i < m.buildings.size(); ++i) {
      const MapBuilding& b = m.buildings[i];
      if (vk::hex_distance(static_cast<int16_t>(home.x), static_cast<int16_t>(home.y),
                           static_cast<int16_t>(b.x), static_cast<int16_t>(b.y)) <= radius[a])
        within[i] = true;
    }
  }
}

int value_of(const MapSource& m, int e, const std::vector<bool>* within) {
  int value = 0;
  for (size_t i = 0; i < m.buildings.size(); ++i) {
    const MapBuilding& b = m.buildings[i];
    if (b.owner == e && (!within || (*within)[i])) value += vk::town_weight[b.kind];
  }
  return value;
}

// Whether wrecking every building of `within` defeats side e: its building damage, the loss of
// every building of its defeat kinds or of every airport.
bool falls_by_buildings(const MapSource& m, int e, const std::vector<bool>& within) {
  const MapSide& side = m.sides[e - 1];
  const int start = value_of(m, e, nullptr);
  const int left = start - value_of(m, e, &within);
  if (side.town_damage_limit && start && left * 100 / start <= 100 - side.town_damage_limit)
    return true;
  bool kinds = side.town_kind_mask != 0, airports = true;
  for (size_t i = 0; i < m.buildings.size(); ++i) {
    const MapBuilding& b = m.buildings[i];
    if (b.owner != e || within[i]) continue;
    if (side.town_kind_mask & (1u << b.kind)) kinds = false;
    if (b.kind == KIND_AIRPORT) airports = false;
  }
  return kinds || airports;
}

bool side_in_play(const MapSource& m, int s) {
  return s >= 1 && s <= MAP_SIDES && m.sides[s - 1].nation != 0;
}

bool enemies(const MapSource& m, int s, int e) {
  return e != s && m.sides[s - 1].ally != e && side_in_play(m, e);
}

}  // namespace

int map_bomb_radius(const vk::plane_rec& p) {
  return (p.roles & BOMB_ROLES) ? vk::loadout_radius_of(p, BOMB_ROLES) : 0;
}

std::vector<MapReach> map_reach(const MapSource& m, const Types& types) {
  std::vector<MapReach> out;
  for (int s = 1; s <= MAP_SIDES; ++s) {
    if (!side_in_play(m, s)) continue;
    std::vector<bool> own(m.buildings.size(), false);
    reach_mark(m, types, s, own);
    std::vector<bool> joint = own;
    if (side_in_play(m, m.sides[s - 1].ally)) reach_mark(m, types, m.sides[s - 1].ally, joint);
    std::vector<bool> falls(MAP_SIDES + 1, false);
    for (int e = 1; e <= MAP_SIDES; ++e)
      falls[e] = enemies(m, s, e) && falls_by_buildings(m, e, joint);
    for (int e = 1; e <= MAP_SIDES; ++e) {
      if (!enemies(m, s, e)) continue;
      MapReach r;
      r.side = s;
      r.enemy = e;
      const int start = value_of(m, e, nullptr);
      r.percent = start ? value_of(m, e, &own) * 100 / start : 0;
      r.needed = m.sides[e - 1].town_damage_limit;
      const int ally = m.sides[e - 1].ally;
      r.falls =
          falls[e] || (m.sides[e - 1].defeat_ally && ally >= 1 && ally <= MAP_SIDES && falls[ally]);
      out.push_back(r);
    }
  }
  return out;
}

bool map_reach_check(const MapSource& m, const Types& types, std::string& error) {
  for (const MapReach& r : map_reach(m, types)) {
    if (!m.sides[r.side - 1].defeat_period || r.falls) continue;
    error = "side " + std::to_string(r.side) + " must win within the period, but its bombers " +
            "reach " + std::to_string(r.percent) + " % of side " + std::to_string(r.enemy) +
            "'s buildings, which fall at " + std::to_string(r.needed) + " %";
    return false;
  }
  return true;
}

}  // namespace datakit
