// A bombing run on the whole screen: the bombers cross the building's scene in waves, drop the
// decided bombs from the end of the list, the building's bar shrinks, and after the last bomb
// the decided flak hits the aircraft.
#include <cstring>

#include "battle/view_scene.h"
#include "battle/view_table.h"
#include "engine/step.h"
#include "world/world.h"

namespace vk {

namespace {

// A run lasts at most this many frames even when its bombs are never all dropped (a troop
// without aircraft to show): 45 frames of approach and two frames for each of at most 127
// bombs an aircraft carries, with room to leave the screen.
constexpr int BOMB_VIEW_FRAMES = 400;
constexpr int WAVES = 13;

enum FlakState : int { FLAK_WAIT, FLAK_NEXT, FLAK_DONE };

struct bomb_view_rec {
  fight_side a, t;
  uint8_t bombs[BOMB_LIST_SIZE];
  uint8_t flak[FIGHT_ELEMENTS];
  int full, strength, bombs_left, objects, flak_state;
} bv;

void bomb_place() {
  info_text_fill(view.info, bv.a);
  int placed = 0;
  for (int w = 1; w <= WAVES && placed < bv.objects; ++w) {
    int n = w < 6 ? w : 6;
    if (n > bv.objects - placed) n = bv.objects - placed;
    for (int k = 1; k <= n; ++k) {
      view_obj_rec& o = view.first[placed];
      o.x = static_cast<int16_t>(-10 * (w - 1));
      o.y = static_cast<int16_t>(400 / (n + 1) * k);
      o.state = OBJ_INTACT;
      o.hp = bv.a.hp[placed];
      ++placed;
    }
  }
  bv.objects = placed;
  char text[BANNER_LEN];
  uint8_t scratch[SCENE_CHIPS];
  banner_troop_text(text, -1);
  banner_text_set(scratch, text);
  banner_town_text(text, bv.t.icon);
  banner_text_set(scratch, text);
  view_opening_sound(bv.a.index);
}

bool bombers_move() {
  bool active = false;
  for (int i = 0; i < bv.objects; ++i) {
    view_obj_rec& o = view.first[i];
    if (o.state == OBJ_GONE) continue;
    if (o.state == OBJ_FALLING) {
      obj_fall_step(o, 0, bv.a.index);
      continue;
    }
    o.x = static_cast<int16_t>(o.x + (bv.bombs_left == 0 && o.state == OBJ_INTACT ? 2 : 1));
    if (o.x < 80) active = true;
  }
  return active;
}

void bombs_drop() {
  if (view.frame_count <= 45 || view.frame_count % 2 != 0 || bv.flak_state != FLAK_WAIT) return;
  for (int i = 0; i < bv.objects && bv.bombs_left > 0; ++i) {
    const view_obj_rec& o = view.first[i];
    if (o.state == OBJ_GONE || o.state == OBJ_FALLING) continue;
    const uint8_t hit = bv.bombs[--bv.bombs_left];
    if (hit != 0) bv.strength = bv.strength > hit ? bv.strength - hit : 0;
    const int x = o.x - 4;
    if (x > -2 && x < 82 && o.y >= 0 && o.y <= 400)
      particle_add(view.particles, VIEW_PARTICLES, hit != 0 ? FX_HIT : FX_SHOT, x, o.y);
  }
  if (bv.bombs_left == 0) bv.flak_state = FLAK_NEXT;
}

void flak_fire() {
  for (int i = 0; i < bv.objects; ++i) {
    view_obj_rec& o = view.first[i];
    if (bv.flak[i] == 0 || o.state == OBJ_GONE || o.state == OBJ_FALLING) continue;
    obj_hit(o, bv.flak[i], bv.a.hp_full);
    particle_add(view.flak, FLAK_PUFFS, FX_FLAK, o.x + 4, o.y);
  }
  bv.flak_state = FLAK_DONE;
}

bool bomb_animate() {
  // The flak comes in the frame after the last bomb fell.
  const bool flak_now = bv.flak_state == FLAK_NEXT;
  bool active = bombers_move();
  if (flak_now)
    flak_fire();
  else
    bombs_drop();
  particles_draw(view.particles, VIEW_PARTICLES);
  for (int i = 0; i < bv.objects; ++i) {
    const view_obj_rec& o = view.first[i];
    if (o.state == OBJ_GONE) continue;
    view_plane_draw(o.x, o.y, 56);
    if (o.state > OBJ_INTACT) damage_effect_draw(o.x, o.y, o.state, o.counter, view.toggle | 2);
  }
  particles_draw(view.flak, FLAK_PUFFS);
  side_emblem_draw(bv.a.side, 11, 16);
  banner_draw(14, 8);
  side_emblem_draw(bv.t.side, 21, 378);
  banner_draw(24, 370);
  strength_bar_draw(bv.full, bv.strength);
  if (view.frame_count < 12) info_boxes_draw(view.info, true);
  return active || bv.bombs_left > 0 || bv.flak_state == FLAK_NEXT;
}

}  // namespace

void real_bomb(const battle_view_args& args) {
  step_begin();
  if (step_enter(ID_real_bomb)) {
    const fight_side *bomber = args.first, *building = args.second;
    const uint8_t *bombs = args.first_hits, *flak = args.second_hits;
    if (!bomber || !building || !bombs || !flak) {
      step_end();
      return;
    }
    bv.a = *bomber;
    bv.t = *building;
    std::memcpy(bv.bombs, bombs, sizeof(bv.bombs));
    std::memcpy(bv.flak, flak, sizeof(bv.flak));
    bv.full = town_strength_max[bv.t.icon & 7];
    bv.strength = bv.t.count;
    const int shots = bv.a.slots[0].shots > 0 ? bv.a.slots[0].shots : 0;
    bv.bombs_left = bv.a.count * shots;
    if (bv.bombs_left > BOMB_LIST_SIZE) bv.bombs_left = BOMB_LIST_SIZE;
    bv.objects = cur_troop.planes < VIEW_OBJECTS ? cur_troop.planes : VIEW_OBJECTS;
    bv.flak_state = FLAK_WAIT;
    view_begin({bomb_place, bomb_animate, &bv.a, &bv.t, cur_troop.x, cur_troop.y, bv.a.pic, 0, 1,
                BOMB_VIEW_FRAMES});
  }
  view_cycle();
}

}  // namespace vk
