// A missile salvo's strike on the whole screen: the missiles fly in with their trails at
// aircraft, missiles, guns or aim points on a building, and each delivers its decided hit.
#include <cstdlib>
#include <cstring>

#include "battle/view_scene.h"
#include "battle/view_table.h"
#include "engine/step.h"
#include "flow/phases.h"
#include "world/world.h"

namespace vk {

namespace {

// State of the running salvo, shared by all routines below: kind is the normalised target kind,
// t_count stays 0 for a building until miss_place sets it to m_count, targets_left starts at the
// target's count, and full and strength drive a building's bar.
struct missile_view_rec {
  int16_t salvo, target, kind;
  fight_side m, t;
  uint8_t hits[MISSILE_HITS_SIZE];
  int m_count, t_count, targets_left, full, strength;
} mv;

int elements(const fight_side& rec) {
  return rec.count > VIEW_OBJECTS ? VIEW_OBJECTS : rec.count;
}

// Five rows 64 pixels apart, alternate groups of five shifted between even and odd offsets; e.g. i
// = 6, 60, 92 gives 64 + 92 = 156.
int row_y(int i, int even, int odd) {
  return 64 * (i % 5) + ((i / 5) % 2 == 0 ? even : odd);
}

// Only aircraft and missile targets move and are drawn as aircraft; guns and building aim points
// stand still.
bool flyers() {
  return mv.kind == KIND_TROOP || mv.kind == KIND_MISSILE;
}

void miss_place() {
  for (int i = 0; i < mv.m_count; ++i) {
    view_obj_rec& o = view.first[i];
    o.x = static_cast<int16_t>(-3 * i);
    o.y = static_cast<int16_t>(row_y(i, 60, 92));
    o.state = OBJ_INTACT;
    o.target = mv.m.targets[i];
    o.hit = mv.hits[i];
    o.hp = mv.m.hp[i];
  }
  // On a building each missile gets its own aim point, columns stepping 8 left every five; with at
  // most three missiles, missile and point share fixed rows (one: 200; two: 150, 250; three: 200,
  // 100, 300), and strength 1 lets one landing hit take a point down.
  if (mv.kind == KIND_TOWN) {
    static const int16_t level[3][3] = {{200}, {150, 250}, {200, 100, 300}};
    for (int i = 0; i < mv.m_count; ++i) {
      view_obj_rec& p = view.second[i];
      p.x = static_cast<int16_t>(64 - 8 * (i / 5));
      p.y = static_cast<int16_t>(64 * (i % 5) + ((i / 5) % 2 == 0 ? 74 : 42));
      if (mv.m_count <= 3) p.y = view.first[i].y = level[mv.m_count - 1][i];
      p.state = OBJ_INTACT;
      p.hp = 1;
      view.first[i].target = static_cast<uint8_t>(i + 1);
    }
    mv.t_count = mv.m_count;
  } else if (mv.kind == KIND_BASE) {
    for (int j = 0; j < mv.t_count; ++j) {
      view_obj_rec& g = view.second[j];
      const uint8_t* p = gun_places[j % GUN_PLACES];
      g.x = static_cast<int16_t>(5 * p[0] + 3);
      g.y = static_cast<int16_t>(40 * p[1] + 20);
      g.state = OBJ_INTACT;
      g.hp = mv.t.hp[j];
    }
  } else {
    for (int j = 0; j < mv.t_count; ++j) {
      view_obj_rec& o = view.second[j];
      o.x = static_cast<int16_t>(65 + 2 * j);
      o.y = static_cast<int16_t>(row_y(j, 60, 92));
      o.state = OBJ_INTACT;
      o.target = mv.t.targets[j];
      o.hp = mv.t.hp[j];
      view_plane_draw(o.x, o.y, 60);
    }
  }
  // Record targets beyond the placed targets are cleared, so missiles_move never indexes an
  // unplaced object.
  for (int i = 0; i < mv.m_count; ++i)
    if (view.first[i].target > mv.t_count) view.first[i].target = 0;
  char text[BANNER_LEN];
  uint8_t scratch[SCENE_CHIPS];
  banner_missile_text(text, mv.salvo);
  banner_text_set(scratch, text);
  switch (mv.kind) {
    case KIND_TROOP: banner_troop_text(text, mv.target); break;
    case KIND_BASE: banner_base_text(text, mv.target); break;
    case KIND_MISSILE: banner_missile_text(text, mv.target); break;
    default: banner_town_text(text, mv.t.icon); break;
  }
  banner_text_set(scratch, text);
  if (mv.kind == KIND_TROOP) view_opening_sound(mv.t.index);
  if (mv.kind == KIND_MISSILE) missile_launch_sound();
}

// Flying targets drift left one column a frame and keep the view running while right of column 10;
// a falling one is removed once its counter passes 6.
bool targets_move() {
  bool active = false;
  if (!flyers()) return false;
  for (int j = 0; j < mv.t_count; ++j) {
    view_obj_rec& o = view.second[j];
    if (o.state == OBJ_GONE) continue;
    if (o.state == OBJ_FALLING) {
      if (++o.counter > 6) o.state = OBJ_GONE;
      continue;
    }
    --o.x;
    if (o.x > 10) active = true;
  }
  return active;
}

// An evaded missile flies on; any other bursts and falls, and a hit of 0 ends there. Damage clamps
// at 0 (strength 4, hit 6: 0), lowering targets_left once when a standing target reaches 0; a
// building also loses the hit from its bar with a blast on every hit.
void missile_strike(view_obj_rec& o, view_obj_rec& t) {
  if (o.hit == HIT_EVADED) return;
  missile_hit_sound_play();
  o.state = OBJ_FALLING;
  o.counter = 0;
  if (o.hit == 0) return;
  const bool standing = t.hp != 0;
  t.hp = static_cast<uint8_t>(o.hit < t.hp ? t.hp - o.hit : 0);
  if (mv.kind == KIND_TOWN) {
    mv.strength = mv.strength > o.hit ? mv.strength - o.hit : 0;
    particle_add(view.particles, VIEW_PARTICLES, FX_BLAST, o.x + 2, o.y);
  } else if (t.hp != 0) {
    t.state = damage_look(t.hp, mv.t.hp_full);
  }
  if (standing && t.hp == 0) {
    --mv.targets_left;
    if (mv.kind != KIND_TOWN) {
      t.state = mv.kind == KIND_BASE ? OBJ_GONE : OBJ_FALLING;
      t.counter = 0;
    }
    if (mv.kind == KIND_BASE) particle_add(view.particles, VIEW_PARTICLES, FX_BLAST, o.x + 2, o.y);
  }
}

// Missiles move 2 columns a frame, vanish at column 83, leave a trail, and home by an eighth of
// the vertical gap, at most 10 pixels; within 3 columns they strike and drop the target.
bool missiles_move() {
  bool active = false;
  for (int i = 0; i < mv.m_count; ++i) {
    view_obj_rec& o = view.first[i];
    if (o.state == OBJ_GONE) continue;
    if (o.state == OBJ_FALLING) {
      if (++o.counter > 6) o.state = OBJ_GONE;
      active = true;
      continue;
    }
    o.x = static_cast<int16_t>(o.x + 2);
    if (o.x >= 83) {
      o.state = OBJ_GONE;
      continue;
    }
    particle_add(view.particles, VIEW_PARTICLES, FX_TRAIL, o.x - 2, o.y);
    if (o.target != 0) {
      view_obj_rec& t = view.second[o.target - 1];
      if (t.state == OBJ_GONE || t.state == OBJ_FALLING || t.hp == 0) {
        o.target = 0;
      } else {
        int step = std::abs(t.y - o.y) / 8;
        if (step > 10) step = 10;
        o.y = static_cast<int16_t>(o.y < t.y ? o.y + step : o.y - step);
        if (std::abs(o.x - t.x) < 3) {
          missile_strike(o, t);
          o.target = 0;
        }
      }
    }
    if (o.x < 80) active = true;
  }
  return active;
}

bool miss_animate() {
  if (view.frame_count == 5) missile_launch_sound();
  const bool moving = targets_move();
  const bool active = missiles_move();
  particles_draw(view.particles, VIEW_PARTICLES);
  if (flyers())
    for (int j = 0; j < mv.t_count; ++j) {
      const view_obj_rec& o = view.second[j];
      if (o.state == OBJ_GONE) continue;
      view_plane_draw(o.x, o.y, (o.flags & OBJ_STEER) ? 61 : 60);
      if (o.state > OBJ_INTACT) damage_effect_draw(o.x, o.y, o.state, o.counter, view.toggle);
    }
  for (int i = 0; i < mv.m_count; ++i) {
    const view_obj_rec& o = view.first[i];
    if (o.state == OBJ_GONE) continue;
    // A missile's counter rises only once it has struck and fallen; from the third frame after
    // that the wreck sprite replaces it.
    if (o.counter < 3)
      view_plane_draw(o.x, o.y, 56);
    else
      effect_sprite_draw(o.x, o.y, FX_WRECK);
  }
  side_emblem_draw(mv.m.side, 11, 16);
  banner_draw(14, 8);
  // A building shows its strength bar, guns show how many still stand, and aircraft or missile
  // targets show neither.
  if (mv.kind == KIND_TOWN) {
    side_emblem_draw(mv.t.side, 21, 378);
    banner_draw(24, 370);
    strength_bar_draw(mv.full, mv.strength);
  } else {
    side_emblem_draw(mv.t.side, 11, 378);
    banner_draw(14, 370);
    if (mv.kind == KIND_BASE) gun_row_draw(mv.targets_left, mv.t.icon);
  }
  return active || moving;
}

}  // namespace

// The salvo index is checked because it selects the missile_table entry whose map point the view
// starts from; only the first hit list is used.
void real_miss_fire(const battle_view_args& args) {
  step_begin();
  if (step_enter(ID_real_miss_fire)) {
    const int16_t salvo = args.index, target = args.target, target_kind = args.target_kind;
    const fight_side *salvo_rec = args.first, *target_rec = args.second;
    const uint8_t* missile_hits = args.first_hits;
    if (!salvo_rec || !target_rec || !missile_hits || salvo < 0 || salvo >= MISSILE_COUNT) {
      step_end();
      return;
    }
    mv.salvo = salvo;
    mv.target = target;
    // A radar contact is struck like a troop.
    mv.kind = target_kind == KIND_UFO ? KIND_TROOP : target_kind;
    mv.m = *salvo_rec;
    mv.t = *target_rec;
    std::memcpy(mv.hits, missile_hits, sizeof(mv.hits));
    mv.m_count = elements(mv.m);
    // A building's count is its strength, not a number of elements, so it places no objects here.
    mv.t_count = mv.kind == KIND_TOWN ? 0 : elements(mv.t);
    mv.targets_left = mv.t.count;
    mv.full = town_strength_max[mv.t.icon & 7];
    mv.strength = mv.t.count;
    const missile_rec& m = missile_table[salvo];
    const bool guns = mv.kind == KIND_BASE;
    view_begin({miss_place, miss_animate, &mv.m, &mv.t, m.x, m.y, mv.m.pic,
                guns                   ? mv.t.count
                : mv.kind == KIND_TOWN ? 0
                                       : mv.t.pic,
                guns ? 3 : 1, 2000});
  }
  view_cycle();
}

}  // namespace vk
