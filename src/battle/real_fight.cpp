// The aerial fight on the whole screen: the attackers fly in over the battle hex, close on their
// targets and deliver the damage decided for them; the defenders answer with their decided
// return fire. Only the view's own objects change.
#include <cstdlib>
#include <cstring>

#include "battle/view_scene.h"
#include "battle/view_table.h"
#include "engine/dash_line.h"
#include "engine/draw.h"
#include "engine/gamelib.h"
#include "engine/hooks.h"
#include "engine/pages.h"
#include "engine/sprite.h"
#include "engine/step.h"
#include "world/world.h"

namespace vk {

namespace {

// State of the running fight, copied in once by real_fight and shared by the place, move and draw
// routines; a_count and d_count are clamped to VIEW_OBJECTS, and alert decides from which side the
// attackers come in and which way they move.
struct fight_view_rec {
  int16_t defender;
  int16_t alert;
  fight_side a, d;
  uint8_t a_hits[FIGHT_ELEMENTS], d_hits[FIGHT_ELEMENTS];
  int a_count, d_count;
} fv;

// Neither 0 nor HIT_EVADED delivers damage, though both still end an object's run at its target.
bool lands(uint8_t hit) {
  return hit != 0 && hit != HIT_EVADED;
}

int elements(const fight_side& rec) {
  return rec.count > VIEW_OBJECTS ? VIEW_OBJECTS : rec.count;
}

// A target byte of a record, kept only when it names an object of the other list.
uint8_t target_of(uint8_t t, int other_count) {
  return t >= 1 && t <= other_count ? t : 0;
}

// Moves from by step toward to and may pass it; callers use it only when the two differ.
int toward(int from, int to, int step) {
  return from < to ? from + step : from - step;
}

// With alert 1 the attackers enter from the left, each 3 columns further back and 16 pixels higher
// (i = 2: x = -10, y = -32); otherwise from the right at 80 + 2i, just above the top; defenders
// stand from column 60 in six rows.
void fight_place() {
  const fight_side& a = fv.a;
  const fight_side& d = fv.d;
  info_text_fill(view.info, a);
  if (d.kind == KIND_TROOP) info_troop_line(view.info, fv.defender, d.evasion);
  info_slots_fill(view.info, 1, d);
  for (int i = 0; i < fv.a_count; ++i) {
    view_obj_rec& o = view.first[i];
    o.x = static_cast<int16_t>(fv.alert == 1 ? -4 - 3 * i : 80 + 2 * i);
    o.y = static_cast<int16_t>(fv.alert == 1 ? -16 * i : -4 - 4 * i);
    o.state = OBJ_INTACT;
    o.target = target_of(a.targets[i], fv.d_count);
    o.hit = fv.a_hits[i];
    o.hp = a.hp[i];
    // Outnumbered defenders: whoever has nothing to deliver flies through.
    if (fv.d_count * 3 <= fv.a_count && !lands(o.hit)) o.target = 0;
  }
  for (int j = 0; j < fv.d_count; ++j) {
    view_obj_rec& o = view.second[j];
    o.x = static_cast<int16_t>(60 + 2 * j);
    o.y = static_cast<int16_t>(64 * (j % 6) + ((j / 6) % 2 == 0 ? 30 : 62));
    o.state = OBJ_INTACT;
    o.target = target_of(d.targets[j], fv.a_count);
    o.hit = fv.d_hits[j];
    o.hp = d.hp[j];
    // The same rule in reverse: against three times their number, defenders with nothing to
    // deliver fly through.
    if (fv.a_count * 3 <= fv.d_count && !lands(o.hit)) o.target = 0;
    view_plane_draw(o.x, o.y, 60);
  }
  draw_page_set(0);
  page_clear();
  char text[BANNER_LEN];
  uint8_t scratch[SCENE_CHIPS];
  banner_troop_text(text, -1);
  banner_text_set(scratch, text);
  if (d.kind == KIND_MISSILE)
    banner_missile_text(text, fv.defender);
  else
    banner_troop_text(text, fv.defender);
  banner_text_set(scratch, text);
  page_clear();
  view_opening_sound(d.index);
  // The frame count restarts at 0 here, so the frame-5 sound and the 12-frame info boxes count
  // from placement.
  view.toggle = 0;
  view.frame_count = 0;
}

// Defenders drift left one column a frame and steer toward their target by half the vertical gap,
// at most 16 pixels, banking above 10; between 4 and 13 columns they fire unless they are
// missiles, and within 3 columns they deliver their hit once.
void defenders_move() {
  const fight_side& d = fv.d;
  for (int j = 0; j < fv.d_count; ++j) {
    view_obj_rec& o = view.second[j];
    if (o.state == OBJ_GONE) continue;
    if (o.state == OBJ_FALLING) {
      obj_fall_step(o, 1, d.index);
      continue;
    }
    --o.x;
    o.flags = 0;
    if (o.target == 0) continue;
    view_obj_rec& a = view.first[o.target - 1];
    // A target already falling or gone is dropped, so no hit lands on a downed attacker.
    if (a.state == OBJ_GONE || a.state == OBJ_FALLING) {
      o.target = 0;
      continue;
    }
    const int gap = std::abs(o.x - a.x);
    if (gap != 0 && a.y != o.y) {
      int step = std::abs(a.y - o.y) / 2;
      if (step > 10) o.flags |= OBJ_STEER;
      if (step > 16) step = 16;
      o.y = static_cast<int16_t>(toward(o.y, a.y, step));
    }
    if (gap >= 4 && gap <= 13 && d.kind != KIND_MISSILE) {
      o.flags |= OBJ_FIRING;
      gunfire_sound(1, d.index);
    }
    if (gap < 3) {
      if (lands(o.hit)) obj_hit(a, o.hit, fv.a.hp_full);
      o.hit = 0;
      o.target = 0;
    }
  }
}

bool attackers_move() {
  const fight_side& a = fv.a;
  // Attackers move 2 columns a frame, rightward with alert 1 and leftward otherwise.
  const int dir = fv.alert == 1 ? 1 : -1;
  bool active = false;
  for (int i = 0; i < fv.a_count; ++i) {
    view_obj_rec& o = view.first[i];
    if (o.state == OBJ_GONE) continue;
    if (o.state == OBJ_FALLING) {
      obj_fall_step(o, 0, a.index);
      continue;
    }
    o.x = static_cast<int16_t>(o.x + 2 * dir);
    o.flags = 0;
    if (o.target == 0) {
      // Attackers without a target sink 10 - i % 5 pixels a frame (10, 9, 8, 7, 6); only the 10
      // and 9 steps exceed 8 and show the banking frame.
      const int step = 10 - i % 5;
      o.y = static_cast<int16_t>(o.y + step);
      if (step > 8) o.flags |= OBJ_STEER;
    } else if (view_obj_rec& t = view.second[o.target - 1];
               t.state == OBJ_GONE || t.state == OBJ_FALLING) {
      o.target = 0;
    } else {
      const int gap = std::abs(o.x - t.x);
      const int r = std::abs(t.y - o.y) / 2;
      if (gap != 0 && t.y != o.y) {
        int step = r;
        if (step > 8) o.flags |= OBJ_STEER;
        if (step > 16) step = 16;
        o.y = static_cast<int16_t>(toward(o.y, t.y, step));
        // While the vertical gap exceeds 100 pixels (r > 50) the attacker gives back one column,
        // so it closes horizontally at one column a frame.
        if (r > 50) o.x = static_cast<int16_t>(o.x - dir);
      }
      // Within 3 columns both sides' hits are exchanged at once and both cleared, so a defender
      // that reaches this attacker later delivers nothing.
      if (gap < 3) {
        if (lands(o.hit)) obj_hit(t, o.hit, fv.d.hp_full);
        if (lands(t.hit)) obj_hit(o, t.hit, a.hp_full);
        o.hit = 0;
        t.hit = 0;
        o.target = 0;
      } else if (gap <= 13 && r <= 15) {
        o.flags |= OBJ_FIRING;
        gunfire_sound(0, a.index);
        if (fv.d.attack_use | fv.d.defence_use) t.flags |= OBJ_FIRING;
      }
    }
    // Only attackers still inside the screen in their direction of travel keep the view running;
    // falling ones do not.
    if (fv.alert == 1 ? o.x < 80 : o.x > 0) active = true;
  }
  return active;
}

// Positions are in columns of 8 pixels, hence 8 * x for gunfire and dashed lines; palette entry 8
// is reset before the defenders, before the attackers and after them when night_flag is set.
void fight_draw() {
  const fight_side& a = fv.a;
  const fight_side& d = fv.d;
  particles_draw(view.particles, VIEW_PARTICLES);
  if (night_flag) palette_entry_hook(8, 15, 15, 0);
  const int d_mode = fv.alert == 1 ? 8 : 0;
  for (int j = 0; j < fv.d_count; ++j) {
    const view_obj_rec& o = view.second[j];
    if (o.state == OBJ_GONE) continue;
    const int frame = (o.flags & OBJ_STEER) ? 61 : 60;
    const bool firing = o.flags & OBJ_FIRING;
    if (firing) gunfire_draw(8 * o.x, o.y, d.attack_use, d_mode);
    view_plane_draw(o.x, o.y, frame);
    if (firing) {
      gunfire_draw(8 * o.x, o.y, d.defence_use, d_mode | 1);
      if (fv.alert != 1 && o.target != 0) {
        const view_obj_rec& t = view.first[o.target - 1];
        // The dashed line from a firing defender to its target is drawn only when alert is not 1.
        dash_line(8 * o.x, o.y, 8 * t.x, t.y, 0xF0F0, 15);
      }
    }
    if (o.state > OBJ_INTACT) damage_effect_draw(o.x, o.y, o.state, o.counter, view.toggle);
  }
  if (night_flag) palette_entry_hook(8, 15, 15, 15);
  const int a_mode = (fv.alert == 1 ? 0 : 8) | 16;
  for (int i = 0; i < fv.a_count; ++i) {
    const view_obj_rec& o = view.first[i];
    if (o.state == OBJ_GONE) continue;
    const bool firing = o.flags & OBJ_FIRING;
    if (firing) gunfire_draw(8 * o.x, o.y, a.attack_use, a_mode);
    view_plane_draw(o.x, o.y, (o.flags & OBJ_STEER) ? 57 : 56);
    if (firing) gunfire_draw(8 * o.x, o.y, a.defence_use, a_mode | 1);
    if (o.state > OBJ_INTACT)
      damage_effect_draw(o.x, o.y, o.state, o.counter,
                         fv.alert == 1 ? view.toggle | 2 : view.toggle);
  }
  if (night_flag) palette_entry_hook(8, 0, 15, 0);
  side_emblem_draw(a.side, 11, 16);
  banner_draw(14, 8);
  side_emblem_draw(d.side, 11, 378);
  banner_draw(14, 370);
  if (view.frame_count < 12) info_boxes_draw(view.info, false);
}

// Defenders move before attackers, so a defender closing within 3 columns delivers its hit before
// that attacker's exchange in the same frame; only the attackers' activity decides whether the
// view goes on.
bool fight_animate() {
  if (view.frame_count == 5) view_attack_sound(fv.a.index);
  defenders_move();
  const bool active = attackers_move();
  fight_draw();
  return active;
}

}  // namespace

// On first entry both records and both hit lists are copied into fv; a missing pointer ends the
// step at once, and every call runs view_cycle.
void real_fight(const battle_view_args& args) {
  step_begin();
  if (step_enter(ID_real_fight)) {
    const int16_t defender = args.index, alert = args.alert;
    const fight_side *attacker = args.first, *defender_rec = args.second;
    const uint8_t *attack_hits = args.first_hits, *defence_hits = args.second_hits;
    if (!attacker || !defender_rec || !attack_hits || !defence_hits) {
      step_end();
      return;
    }
    fv.defender = defender;
    fv.alert = alert;
    fv.a = *attacker;
    fv.d = *defender_rec;
    std::memcpy(fv.a_hits, attack_hits, sizeof(fv.a_hits));
    std::memcpy(fv.d_hits, defence_hits, sizeof(fv.d_hits));
    fv.a_count = elements(fv.a);
    fv.d_count = elements(fv.d);
    view_begin({fight_place, fight_animate, &fv.a, &fv.d, cur_troop.x, cur_troop.y, fv.a.pic,
                fv.d.pic, alert == 1 ? 1 : 0, 2000});
  }
  view_cycle();
}

}  // namespace vk
