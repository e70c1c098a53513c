// Anti-aircraft fire of a building or a base at a troop or a salvo passing over it. The damage
// is applied here whatever the view; the quick window only shows it.
#include <cstring>

#include "engine/step.h"
#include "engine/utility.h"
#include "world/casualties.h"
#include "world/combat.h"
#include "world/engagement.h"
#include "world/fight_rules.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

namespace {

// One ground fire: the shooter, the flyer (cur_troop for salvo -1) and the damage per element.
struct ground_fire_rec {
  engage_stage stage;
  int salvo;
  int shooter;  // building or base index
  fight_side ground, flyer, ground_view, flyer_view;
  uint8_t hits[FIGHT_ELEMENTS], hits_view[FIGHT_ELEMENTS];
};

ground_fire_rec town_work, base_work;

void work_clear(ground_fire_rec& w) {
  std::memset(&w.ground, 0, sizeof(w.ground));
  std::memset(&w.flyer, 0, sizeof(w.flyer));
  std::memset(w.hits, 0, sizeof(w.hits));
}

int flyer_make(int salvo, fight_side* rec) {
  return salvo == -1 ? cur_troop_side_make(rec) : missail_side_make(salvo, rec);
}

void flyer_hex(int salvo, int* x, int* y) {
  if (salvo == -1) {
    *x = cur_troop.x;
    *y = cur_troop.y;
  } else {
    *x = missile_table[salvo].x;
    *y = missile_table[salvo].y;
  }
}

// Keeps the copies for the view and applies the damage to the flyer's elements.
void fire_apply(ground_fire_rec& w) {
  w.ground_view = w.ground;
  w.flyer_view = w.flyer;
  std::memcpy(w.hits_view, w.hits, sizeof(w.hits));
  for (int i = 0; i < w.flyer.count && i < FIGHT_ELEMENTS; ++i)
    if (w.hits[i] != 0 && w.flyer.hp[i] != 0) w.flyer.hp[i] = hp_after(w.flyer.hp[i], w.hits[i]);
  w.flyer_view.survivors = static_cast<uint8_t>(alive_count(w.flyer));
}

// Writes the flyer back: a troop books its losses, credited to the shooter's side; a salvo
// keeps its missiles left and leaves the map without any.
void flyer_results(ground_fire_rec& w) {
  if (w.salvo == -1) {
    for (int i = 0; i < cur_troop.planes && i < FIGHT_ELEMENTS; ++i)
      cur_troop.hp[i] = w.flyer.hp[i];
    side_kills_add(w.ground.side, troop_loss_count(-1));
    return;
  }
  missile_rec& m = missile_table[w.salvo];
  m.hp = sat_u8(alive_sum(w.flyer));
  m.count = static_cast<uint8_t>(alive_count(w.flyer));
  if (m.count == 0) missail_destroy(w.salvo);
}

bool town_fire_decide(ground_fire_rec& w) {
  work_clear(w);
  if (flyer_make(w.salvo, &w.flyer) != 0) return false;
  if (w.flyer.alt > ALT_MID) return false;
  int x, y;
  flyer_hex(w.salvo, &x, &y);
  w.shooter = -1;
  for (int t = 0; t < TOWN_COUNT; ++t) {
    if (town_table[t].x == x && town_table[t].y == y) {
      w.shooter = t;
      break;
    }
  }
  if (w.shooter < 0) return false;
  if (town_side_make(w.shooter, &w.ground) != 0 || w.ground.side < 1) return false;
  if (w.salvo == -1) cur_troop_exp_add(1);
  bool any = false;
  for (int i = 0; i < w.flyer.count; ++i) {
    if (rand_range(100) < 5) {
      w.hits[i] = static_cast<uint8_t>(rand_range(20) + 1);
      any = true;
    }
  }
  if (!any) return false;
  fire_apply(w);
  return true;
}

bool base_fire_decide(ground_fire_rec& w) {
  work_clear(w);
  if (base_side_make(w.shooter, &w.ground) != 0 || flyer_make(w.salvo, &w.flyer) != 0) return false;
  int band = band_of(w.flyer.alt);
  base_mount_rec* gun = nullptr;
  for (base_mount_rec& m : base_table[w.shooter].mounts) {
    if (m.wkind != 0 && m.ammo != 0 && m.hit[band] != 0) {
      gun = &m;
      break;
    }
  }
  if (gun == nullptr) return false;
  gun->ammo = static_cast<uint8_t>(gun->ammo - 1);
  if (gun->wkind < WKIND_AA_FIRE || gun->wkind > WKIND_SAM) return false;
  uint8_t wclass = gun->wkind <= WKIND_AA_GUN ? 1 : 4;
  w.ground.slots[0] = {wclass, sat_i8(gun->hit[band]), gun->power, 1};
  if (w.salvo == -1) cur_troop_exp_add(1);
  int total = 0;
  for (int i = 0; i < w.ground.count; ++i) {
    if (rand_range(101) < w.ground.slots[0].hit) {
      w.hits[i] = gun->power;
      total += gun->power;
    }
  }
  if (total == 0) return false;
  fire_apply(w);
  return true;
}

bool town_fire_begin() {
  return town_fire_decide(town_work);
}

bool base_fire_begin() {
  return base_fire_decide(base_work);
}

void town_fire_view() {
  const ground_fire_rec& w = town_work;
  battle_view_run(battle_view::speed_town_fire, {.second = &w.flyer_view,
                                                 .first_hits = w.hits_view,
                                                 .index = static_cast<int16_t>(w.shooter)});
}

void base_fire_view() {
  const ground_fire_rec& w = base_work;
  battle_view_run(battle_view::speed_base_fire, {.first = &w.ground_view,
                                                 .second = &w.flyer_view,
                                                 .first_hits = w.hits_view,
                                                 .index = static_cast<int16_t>(w.shooter)});
}

// Ground fire has no report and only the quick window, shown when the player's side takes part.
engage_result ground_fire_run(ground_fire_rec& w, bool (*decide)(), void (*view)()) {
  return engagement_run(
      w.stage, {decide, nullptr, nullptr, nullptr, view, &w.flyer.side, &w.ground.side, &AA_VIEWS});
}

}  // namespace

void town_fire(int salvo) {
  ground_fire_rec& w = town_work;
  step_begin();
  if (step_enter(ID_town_fire)) {
    w.stage = engage_stage::decide;
    w.salvo = salvo;
  }
  const engage_result r = ground_fire_run(w, town_fire_begin, town_fire_view);
  if (r == engage_result::running) return;
  if (r == engage_result::results) flyer_results(w);
  step_end();
}

void base_fire(int base, int salvo) {
  ground_fire_rec& w = base_work;
  step_begin();
  if (step_enter(ID_base_fire)) {
    w.stage = engage_stage::decide;
    w.salvo = salvo;
    w.shooter = base;
  }
  const engage_result r = ground_fire_run(w, base_fire_begin, base_fire_view);
  if (r == engage_result::running) return;
  if (r == engage_result::results) flyer_results(w);
  step_end();
}

}  // namespace vk
