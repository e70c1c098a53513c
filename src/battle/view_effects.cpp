// What moves over the ground scene besides the aircraft themselves: explosions, smoke and trails
// as particles that run through their frames, the damage looks of a hit aircraft, and tracers.
#include "battle/view_scene.h"
#include "engine/hooks.h"
#include "engine/sprite.h"
#include "flow/phases.h"
#include "world/options.h"

namespace vk {

// The state of the one running view, shared by every file of the views; view_begin zeroes all of
// it before each view.
view_run_rec view;

namespace {

constexpr int PARTICLE_KINDS = 40;
// Indexed by kind: the kind a particle becomes when its current kind runs out. A 0 frees the slot.
const uint8_t particle_next[PARTICLE_KINDS] = {
    0, 0,  0,  0,  0,  0, 0,  8,  9,  10, 11, 12, 11, 14, 15, 16, 17, 0, 19, 20,
    0, 22, 23, 24, 25, 0, 27, 28, 29, 30, 0,  32, 0,  34, 35, 36, 0,  0, 0,  0};
// Frame counts per index. particle_add reads the entry at the requested kind, and particles_draw
// reads the entry after the kind that just ran out.
const uint8_t particle_frames[PARTICLE_KINDS] = {0, 0, 0, 0, 0, 0,  0,  1, 1, 2, 2, 1, 1, 1,
                                                 1, 2, 2, 4, 1, 10, 20, 1, 1, 2, 2, 4, 1, 1,
                                                 2, 2, 5, 1, 1, 1,  2,  3, 4, 0, 0, 0};
// Pixels added to a particle's y on each frame it is drawn as that kind.
const uint8_t particle_drift[PARTICLE_KINDS] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                0, 0, 0, 0, 0, 1, 2, 0, 0, 1, 1, 2, 0, 0,
                                                1, 1, 2, 0, 0, 0, 0, 0, 1, 0, 0, 0};

bool sounds_on() {
  // When this is false, gunfire_draw skips the beep hooks.
  return !(opt_block.sound_flags & SOUND_SE_OFF);
}

}  // namespace

void effect_sprite_draw(int column, int y, int k) {
  sprite_draw_centred(SPRITE_FIGHT_EMBLEMS + k, 8 * column, y);
}

void view_plane_draw(int column, int y, int frame) {
  // Frames below 60 draw the first party's picture, taken from the mirrored sheet when
  // first_mirrored is set. Frames of 60 and above draw the second party's picture from the normal
  // sheet.
  const int sprite =
      frame < 60 ? (view.first_mirrored ? SPRITE_PLANES_MIRRORED : SPRITE_PLANES) + view.first_pic
                 : SPRITE_PLANES + view.second_pic;
  sprite_draw_centred(sprite, 8 * column, y);
}

// Takes the first free slot, where kind is 0, and starts it at particle_next[kind] rather than
// kind itself. It returns -1 when x or y is past the screen, kind is out of range, or the list is
// full.
int particle_add(particle_rec* list, int size, int kind, int x, int y) {
  if (x >= 80 || y >= 400 || kind < 0 || kind >= PARTICLE_KINDS) return -1;
  for (int i = 0; i < size; ++i) {
    particle_rec& p = list[i];
    if (p.kind != 0) continue;
    p.kind = particle_next[kind];
    p.timer = particle_frames[kind];
    p.x = static_cast<int16_t>(x);
    p.y = static_cast<int16_t>(y);
    // The sounds play only when a slot was found.
    if (kind == FX_HIT || kind == FX_BLAST) explosion_sound_play();
    if (kind == FX_SHOT) bomb_sound_play();
    return 0;
  }
  return -1;
}

void particles_draw(particle_rec* list, int size) {
  for (int i = 0; i < size; ++i) {
    particle_rec& p = list[i];
    // Kinds of 0 or out of range are freed without drawing, so a bad entry cannot index the
    // tables.
    if (p.kind == 0 || p.kind >= PARTICLE_KINDS) {
      p.kind = 0;
      continue;
    }
    const int old = p.kind;
    effect_sprite_draw(p.x, p.y, old);
    if (p.timer > 0) --p.timer;
    if (p.timer == 0) {
      p.kind = particle_next[old];
      p.timer = old + 1 < PARTICLE_KINDS ? particle_frames[old + 1] : 0;
      // A next kind whose frame count is 0 still gets one frame, so no live particle is left with
      // a stuck timer of 0.
      if (p.kind != 0 && p.timer == 0) p.timer = 1;
    }
    // The drift is that of the kind just drawn, even when the particle has just changed kind.
    p.y = static_cast<int16_t>(p.y + particle_drift[old]);
  }
}

// Full strength is intact, a third or less is heavy, below two thirds is medium, and anything else
// is light. For example, with full 30, hp 10 is heavy, 19 is medium and 20 is light.
uint8_t damage_look(int hp, int full) {
  if (hp == full) return OBJ_INTACT;
  if (3 * hp <= full) return OBJ_HEAVY;
  if (3 * hp < 2 * full) return OBJ_MEDIUM;
  return OBJ_LIGHT;
}

void obj_hit(view_obj_rec& o, int damage, int full) {
  // Damage equal to or above hp leaves the object falling with counter 0, which obj_fall_step and
  // damage_effect_draw then advance and read.
  if (damage < o.hp) {
    o.hp = static_cast<uint8_t>(o.hp - damage);
    o.state = damage_look(o.hp, full);
  } else {
    o.hp = 0;
    o.state = OBJ_FALLING;
    o.counter = 0;
  }
}

// The smoke puffs follow the state's bits: light (2) draws one beside the object, medium (5) draws
// above and below, and heavy (7) draws all three. Mode bit 1 puts them on the left, and bit 0
// picks the second smoke sprite.
void damage_effect_draw(int column, int y, int state, int counter, int mode) {
  if (state == OBJ_FALLING) {
    beep_on_hook();
    effect_sprite_draw(column, y, FX_FALLING + (counter < 3 ? counter : 3));
    beep_off_hook();
    return;
  }
  if (state < OBJ_LIGHT || state > OBJ_HEAVY) return;
  const int sign = (mode & 2) ? -1 : 1;
  const int smoke = FX_SMOKE + (mode & 1);
  if (state & 1) effect_sprite_draw(column + 3 * sign, y - 10, smoke);
  if (state & 2) effect_sprite_draw(column + 4 * sign, y, smoke);
  if (state & 4) effect_sprite_draw(column + 3 * sign, y + 10, smoke);
}

void tracer_draw(int sprite, int column, int y, int dir) {
  // The tracer is drawn five columns, or 40 pixels, ahead of column in the direction dir.
  sprite_draw_centred(sprite, 8 * (column + 5 * dir), y);
}

// Here x is in pixels and is turned into 8-pixel columns. Mode bit 4 picks the first tracer
// sprite, bit 3 fires to the left, and bit 0 selects the second pattern.
void gunfire_draw(int x, int y, int bits, int mode) {
  if (bits == 0) return;
  const int sprite = (mode & 16) ? TRACER_FIRST : TRACER_SECOND;
  const bool left = mode & 8;
  const int dir = left ? -1 : 1;
  const int c1 = left ? (x - 8) / 8 : (x + 8) / 8;
  const int c2 = left ? (x - 16) / 8 : (x + 16) / 8;
  const int c0 = x / 8;
  const bool beeps = sounds_on();
  if (beeps) beep_on_hook();
  auto pair = [&](int column, int dy) {
    tracer_draw(sprite, column, y + dy, dir);
    tracer_draw(sprite, column, y - dy, dir);
  };
  // In the first pattern each bit adds tracers with a wider vertical spread, and bit value 32 adds
  // four heavy tracers. In the second pattern, bit values 4 and 32 draw nothing.
  if (!(mode & 1)) {
    if (bits & 1) tracer_draw(sprite, c1, y, dir);
    if (bits & 2) pair(c1, 2);
    if (bits & 4) pair(c1, 4);
    if (bits & 8) pair(c1, 10);
    if (bits & 16) pair(c1, 12);
    if (bits & 32)
      for (int dy : {15, 12, -12, -15}) tracer_draw(TRACER_HEAVY, c1, y + dy, dir);
  } else {
    if (bits & 1) tracer_draw(sprite, c0, y, dir);
    if (bits & 2) tracer_draw(sprite, c2, y, dir);
    if (bits & 8) pair(c0, 12);
    if (bits & 16) pair(c0, 2);
  }
  if (beeps) beep_off_hook();
}

void obj_fall_step(view_obj_rec& o, int party, int troop) {
  // The object falls while counter is 1..3 and is gone on the fourth call. The downed sound plays
  // only when a particle slot was free.
  if (++o.counter <= 3) return;
  o.state = OBJ_GONE;
  if (particle_add(view.particles, VIEW_PARTICLES, FX_DOWNED, o.x, o.y) == 0)
    downed_sound(party, troop);
}

}  // namespace vk
