// An attack on a base on the whole screen: the base's guns stand on its scene, the attackers
// dive at their guns, fire their shots, and on the last one deliver the decided damage and take
// the decided anti-aircraft fire.
#include <cstdlib>
#include <cstring>

#include "battle/view_scene.h"
#include "battle/view_table.h"
#include "engine/step.h"
#include "world/world.h"

namespace vk {

namespace {

// State of the running attack view, filled once by real_attack from copies of the caller's records
// and hit lists and then shared by attack_place, attackers_move, gun_strike and attack_animate;
// a_count and guns are clamped to VIEW_OBJECTS, and guns_left falls by one per destroyed gun for
// gun_row_draw.
struct attack_view_rec {
  int16_t base;
  fight_side a, b;
  uint8_t hits[FIGHT_ELEMENTS], aa[FIGHT_ELEMENTS];
  int a_count, guns, guns_left;
} av;

// A party larger than VIEW_OBJECTS shows only its first VIEW_OBJECTS elements; the rest take no
// part in the view.
int elements(const fight_side& rec) {
  return rec.count > VIEW_OBJECTS ? VIEW_OBJECTS : rec.count;
}

// Each attacker starts 2 columns further left than the one before, in five lanes 64 pixels apart,
// with alternate groups of five shifted between offsets 60 and 92; e.g. i = 7 gives x = -14, y =
// 128 + 92 = 220.
void attack_place() {
  for (int i = 0; i < av.a_count; ++i) {
    view_obj_rec& o = view.first[i];
    o.x = static_cast<int16_t>(-2 * i);
    o.y = static_cast<int16_t>(64 * (i % 5) + ((i / 5) % 2 == 0 ? 60 : 92));
    o.state = OBJ_INTACT;
    const uint8_t t = av.a.targets[i];
    // A target byte outside 1..guns becomes 0, so attackers_move never indexes a gun that was not
    // placed.
    o.target = t >= 1 && t <= av.guns ? t : 0;
    o.hit = av.hits[i];
    o.hp = av.a.hp[i];
    // Every attacker gets the rounds of the first slot; gun_strike spends one per frame in range
    // and delivers the decided hit on the last.
    o.counter = av.a.slots[0].shots;
  }
  for (int j = 0; j < av.guns; ++j) {
    view_obj_rec& g = view.second[j];
    const uint8_t* p = gun_places[j % GUN_PLACES];
    g.x = static_cast<int16_t>(5 * p[0] + 5);
    g.y = static_cast<int16_t>(40 * p[1] + 20);
    g.state = OBJ_INTACT;
    g.hp = av.b.hp[j];
  }
  info_text_fill(view.info, av.a);
  info_slots_fill(view.info, 1, av.b);
  char text[BANNER_LEN];
  uint8_t scratch[SCENE_CHIPS];
  banner_troop_text(text, -1);
  banner_text_set(scratch, text);
  banner_base_text(text, av.base);
  banner_text_set(scratch, text);
  view_opening_sound(av.a.index);
}

// The attacker's own decided anti-aircraft damage, with a puff where it is hit.
void aa_take(view_obj_rec& o, int i) {
  // A zero anti-aircraft entry leaves the attacker untouched and shows no puff.
  if (av.aa[i] == 0) return;
  obj_hit(o, av.aa[i], av.a.hp_full);
  particle_add(view.flak, FLAK_PUFFS, FX_FLAK, o.x + 4, o.y);
}

void gun_strike(view_obj_rec& o, int i, view_obj_rec& g) {
  particle_add(view.particles, VIEW_PARTICLES, FX_SHOT, o.x - 2, o.y);
  // Each call shows one shot, but only the call that brings counter to zero applies the hit, so
  // all the decided damage lands on the final round.
  if (--o.counter != 0) return;
  const uint8_t hit = o.hit;
  // A hit of 0 changes nothing but still bursts on the gun; an evaded salvo does not.
  if (hit != HIT_EVADED) {
    // A hit below the gun's strength subtracts (5 - 3 = 2); a hit at or above it on a gun still
    // standing destroys it and lowers guns_left once, while a gun already at 0 is not counted
    // again.
    if (hit != 0 && hit < g.hp) {
      g.hp = static_cast<uint8_t>(g.hp - hit);
    } else if (hit != 0 && g.hp != 0) {
      g.hp = 0;
      g.state = OBJ_GONE;
      --av.guns_left;
    }
    particle_add(view.particles, VIEW_PARTICLES, FX_HIT, o.x - 2, o.y);
  }
  // Clearing hit and target ends the run on this gun, so the salvo lands once and the attacker
  // takes its anti-aircraft damage once.
  o.hit = 0;
  aa_take(o, i);
  o.target = 0;
}

bool attackers_move() {
  bool active = false;
  for (int i = 0; i < av.a_count; ++i) {
    view_obj_rec& o = view.first[i];
    // Attackers at column 91 or beyond are no longer moved.
    if (o.state == OBJ_GONE || o.x >= 91) continue;
    if (o.state == OBJ_FALLING) {
      obj_fall_step(o, 0, av.a.index);
      active = true;
      continue;
    }
    o.flags = 0;
    if (o.target == 0) {
      // Intact attackers without a target move 2 columns a frame and damaged ones 1; even indices
      // climb and odd ones dive by 2 pixels.
      o.x = static_cast<int16_t>(o.x + (o.state == OBJ_INTACT ? 2 : 1));
      o.y = static_cast<int16_t>(o.y + (i % 2 == 0 ? -2 : 2));
    } else {
      const int k = o.target - 1;
      view_obj_rec& g = view.second[k];
      ++o.x;
      if (g.hp == 0) {
        o.target = 0;
      } else {
        // The aim point depends on the gun's index: k % 3 = 0 aims one column right and 8 pixels
        // below the gun, 1 at the gun itself, 2 one column left and 8 pixels above.
        const int aim_x = g.x - (k % 3 - 1);
        const int aim_y = g.y - (8 * (k % 3) - 8);
        const int gap = std::abs(o.x - aim_x);
        if (gap != 0 && aim_y != o.y) {
          // Half the vertical gap is closed each frame, at most 8 pixels; a capped step sets
          // OBJ_STEER, drawn as frame 57 (gap 30: step 15, capped to 8).
          int step = std::abs(aim_y - o.y) / 2;
          if (step > 8) {
            o.flags |= OBJ_STEER;
            step = 8;
          }
          o.y = static_cast<int16_t>(o.y < aim_y ? o.y + step : o.y - step);
        }
        // Firing starts once the gap is within the remaining rounds: with 4 rounds and the gun 4
        // columns ahead, one shot per frame while both fall by one, the hit landing with the
        // fourth.
        if (o.counter > 0 && gap <= o.counter) {
          gun_strike(o, i, g);
        } else if (o.counter <= 0 && gap < 3) {
          // Without rounds it flies over its gun, still under the decided fire.
          aa_take(o, i);
          o.target = 0;
        }
      }
    }
    // Falling attackers and those left of column 80 keep the view running.
    if (o.x < 80) active = true;
  }
  return active;
}

// Per frame: move first so the drawing shows the new positions, then shots, aircraft, flak,
// emblems, banners and remaining guns; the info boxes show only in the first 12 frames.
bool attack_animate() {
  const bool active = attackers_move();
  particles_draw(view.particles, VIEW_PARTICLES);
  for (int i = 0; i < av.a_count; ++i) {
    const view_obj_rec& o = view.first[i];
    if (o.state == OBJ_GONE) continue;
    view_plane_draw(o.x, o.y, (o.flags & OBJ_STEER) ? 57 : 56);
    if (o.state > OBJ_INTACT) damage_effect_draw(o.x, o.y, o.state, o.counter, view.toggle | 2);
  }
  particles_draw(view.flak, FLAK_PUFFS);
  side_emblem_draw(av.a.side, 11, 16);
  banner_draw(14, 8);
  side_emblem_draw(av.b.side, 11, 378);
  banner_draw(14, 370);
  gun_row_draw(av.guns_left, av.b.icon);
  if (view.frame_count < 12) info_boxes_draw(view.info, false);
  return active;
}

}  // namespace

// On first entry the records and hit lists are copied into av and the view begun; a missing
// pointer ends the step at once, and every later call only runs view_cycle.
void real_attack(const battle_view_args& args) {
  step_begin();
  if (step_enter(ID_real_attack)) {
    const int16_t base = args.index;
    const fight_side *attacker = args.first, *guns = args.second;
    const uint8_t *attack_hits = args.first_hits, *aa_hits = args.second_hits;
    if (!attacker || !guns || !attack_hits || !aa_hits) {
      step_end();
      return;
    }
    av.base = base;
    av.a = *attacker;
    av.b = *guns;
    // Each list is copied as a full FIGHT_ELEMENTS bytes, so the caller's arrays must hold that
    // many.
    std::memcpy(av.hits, attack_hits, sizeof(av.hits));
    std::memcpy(av.aa, aa_hits, sizeof(av.aa));
    av.a_count = elements(av.a);
    av.guns = elements(av.b);
    av.guns_left = av.guns;
    view_begin({attack_place, attack_animate, &av.a, &av.b, cur_troop.x, cur_troop.y, av.a.pic,
                av.b.count, 3, 2000});
  }
  view_cycle();
}

}  // namespace vk
