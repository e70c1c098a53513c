// The full-screen battle views: the ground scene of the battle hex, the moving objects, the
// particles, tracers and damage looks, the sounds, banners and boxes, and the frame cycle the
// four views share. A view replays an outcome already decided; it draws and plays sounds and
// changes no table of the world.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/screen_numbers.h"
#include "world/combat.h"

namespace vk {

constexpr int VIEW_OBJECTS = 48;
constexpr int VIEW_PARTICLES = 256;
constexpr int FLAK_PUFFS = 64;
constexpr int SCENE_CHIPS = 160;  // 16 columns x 10 rows of 40 x 40 pixels
constexpr int SCENE_COUNT = 36;
constexpr int GUN_PLACES = 20;
constexpr int INFO_SIZE = 300;
constexpr int BANNER_LEN = 80;

// States of a view object.
enum obj_state : uint8_t {
  OBJ_GONE = 0,
  OBJ_INTACT = 1,
  OBJ_LIGHT = 2,
  OBJ_MEDIUM = 5,
  OBJ_HEAVY = 7,
  OBJ_FALLING = 8,
};
enum obj_steer : uint8_t { OBJ_STEER = 0x01, OBJ_FIRING = 0x02 };

#pragma pack(push, 1)
struct view_obj_rec {
  uint8_t state;
  uint8_t flags;
  int8_t counter;  // frames since falling, or shots left
  uint8_t target;  // 1-based object of the other list; 0 none
  uint8_t hit;     // damage still to deliver
  uint8_t hp;
  int16_t x;  // 8-pixel columns; 0-79 on screen
  int16_t y;  // pixels
};
struct particle_rec {
  uint8_t kind;  // 0 free
  uint8_t timer;
  int16_t x;  // columns
  int16_t y;
};
#pragma pack(pop)
static_assert(sizeof(view_obj_rec) == 10);
static_assert(offsetof(view_obj_rec, counter) == 2 && offsetof(view_obj_rec, target) == 3);
static_assert(offsetof(view_obj_rec, hit) == 4 && offsetof(view_obj_rec, hp) == 5);
static_assert(offsetof(view_obj_rec, x) == 6 && offsetof(view_obj_rec, y) == 8);
static_assert(sizeof(particle_rec) == 6);
static_assert(offsetof(particle_rec, timer) == 1 && offsetof(particle_rec, x) == 2);
static_assert(offsetof(particle_rec, y) == 4);

// Particle requests of the views.
enum fx_kind : uint8_t {
  FX_HIT = SPRITE_FIGHT_HIT - SPRITE_FIGHT_EMBLEMS,    // a bomb or shot that hits
  FX_BLAST = FX_HIT + 1,                               // a missile on a gun or a building
  FX_SHOT = SPRITE_FIGHT_SHOT - SPRITE_FIGHT_EMBLEMS,  // a bomb that misses, or a shot fired
  FX_FLAK = SPRITE_FIGHT_FLAK - SPRITE_FIGHT_EMBLEMS,  // flak on an aircraft
  FX_DOWNED = SPRITE_FIGHT_FALLING + 2 - SPRITE_FIGHT_EMBLEMS,  // a downed aircraft
  FX_TRAIL = SPRITE_FIGHT_TRAIL - SPRITE_FIGHT_EMBLEMS,         // a missile's trail
  FX_FALLING = SPRITE_FIGHT_FALLING - SPRITE_FIGHT_EMBLEMS,     // + min(counter, 3): going down
  FX_SMOKE = SPRITE_FIGHT_SMOKE - SPRITE_FIGHT_EMBLEMS,  // + phase: a damaged aircraft's smoke
  FX_WRECK = FX_DOWNED + 1,                              // a missile that has struck
  FX_EMBLEMS = 0,                                        // + nation - 1
};
constexpr int TRACER_FIRST = SPRITE_FIGHT_TRACERS, TRACER_SECOND = SPRITE_FIGHT_TRACERS + 1,
              TRACER_HEAVY = SPRITE_FIGHT_TRACERS + 2;

// The sprites of the running view and its frame counters: one view runs at a time.
struct view_run_rec {
  view_obj_rec first[VIEW_OBJECTS];
  view_obj_rec second[VIEW_OBJECTS];
  particle_rec particles[VIEW_PARTICLES];
  particle_rec flak[FLAK_PUFFS];
  char info[INFO_SIZE];
  uint8_t shadow[2][SCENE_CHIPS];  // the views' own scratch: never a map of the world
  int16_t toggle;
  int16_t frame_count;
  int first_pic, second_pic;  // plane sprite offsets of the two parties
  bool first_mirrored;
};
extern view_run_rec view;

// Ground chips of the scene shown, and which night sheet the next frame draws.
extern uint8_t ground_chips[SCENE_CHIPS];
extern int16_t night_bank;
extern const uint8_t gun_places[GUN_PLACES][2];

// --- the ground scene
// The scene and the gun chip of a hex code (terrain_map & 63).
int scene_of_code(int code);
int gun_chip_of_code(int code);
// Step routine: the zoom from the hex into its scene. flags bit 0: the first party flies to the
// right (mirrored sprites); bit 1: `second` is a gun count.
void lfmap_open(int hx, int hy, int first, int second, int flags);
void lfmap_draw();
// The map screen as the real-time phase shows it.
void real_view_close();
// Step routine: 0 when a click ended the animation, -1 to go on; Shift holds it.
int fight_wait();

// --- objects, particles and looks
void view_plane_draw(int column, int y, int frame);
int particle_add(particle_rec* list, int size, int kind, int x, int y);
void particles_draw(particle_rec* list, int size);
uint8_t damage_look(int hp, int full);
void damage_effect_draw(int column, int y, int state, int counter, int mode);
void gunfire_draw(int x, int y, int bits, int mode);
void tracer_draw(int sprite, int column, int y, int dir);
void effect_sprite_draw(int column, int y, int k);
// A decided hit on an object: lowered strength and its look, or falling at 0.
void obj_hit(view_obj_rec& o, int damage, int full);

// --- sounds
void view_se_play(int slot);
void view_opening_sound(int troop);
void view_attack_sound(int troop);
void gunfire_sound(int side, int troop);
void missile_launch_sound();
void view_sound_flags_reset();
// The bomb's whistle, once a view; the downed sound of a side's aircraft (troop), once a view per
// side.
void bomb_sound_play();
void downed_sound(int side, int troop);
// One frame of a shot-down object: it falls for three frames, then goes in a burst with the
// downed sound of its party (0 first, 1 second) and troop.
void obj_fall_step(view_obj_rec& o, int party, int troop);

// --- banners
void count_text_append(char* buffer, int n, const char* suffix);
void banner_troop_text(char* buffer, int troop);
void banner_town_text(char* buffer, int code);
void banner_base_text(char* buffer, int base);
void banner_missile_text(char* buffer, int salvo);
int banner_text_set(uint8_t* scratch, const char* text);
void banner_set(const char* text, int cells);
void banner_draw(int column, int y);
extern char banner_texts[2][BANNER_LEN];
extern int16_t banner_cells[2];

// --- boxes
void info_text_fill(char* info, const fight_side& rec);
// The second party's first line: position, level and evasion of a troop.
void info_troop_line(char* info, int troop, int evasion);
// The slot lines of a party (0 first, 1 second).
void info_slots_fill(char* info, int party, const fight_side& rec);
void info_boxes_draw(const char* info, bool single);
void result_box_draw(const fight_side& first, const fight_side& second);
void result_line_draw(int column, int y, const fight_side& rec);
// Emblem of the side's nation at a column and row.
void side_emblem_draw(int side, int column, int y);
// The strength bar of a building under fire: full strength f, now s.
void strength_bar_draw(int f, int s);
// The row of guns still standing at a base.
void gun_row_draw(int guns_left, int icon);

// --- the frame cycle
// Each view's first frame sets up the cycle, then runs view_cycle every frame: the scene opens
// (lfmap_open with the given arguments), `place` sets up the objects and banners, `animate`
// moves and draws them and says whether anything is still active, and the result box closes.
struct view_kind {
  void (*place)();
  bool (*animate)();
  const fight_side* first;
  const fight_side* second;
  int hx, hy, open_first, open_second, open_flags;
  int frames_max;  // the animation ends after this many frames at the latest (0: no limit)
};
void view_begin(const view_kind& kind);
// One frame; ends the caller's step when the view is over.
void view_cycle();

}  // namespace vk
