// The quick windows of the engagements with a building or a missile salvo: a bombing, a
// building's flak at a flyer, and a salvo's strike on its target.
#include <cstring>

#include "battle/quick_replay.h"
#include "battle/view_table.h"
#include "engine/step.h"
#include "toolkit/emblem.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "world/world.h"

namespace vk {

namespace {

// The bombs or missiles of the window being replayed on a building.
uint8_t drops[BOMB_LIST_SIZE];
// Set on the first frame and read on later ones: bombs are all shown in one frame, missiles one
// per frame from quick.next.
int drop_count = 0;

// The bomber sits at panel column 1 and the building at 21, matching the offsets speed_bomb hands
// to quick_party and quick_town; town_panel's return goes to quick.g, the row that quick_town_hit
// draws the hit count and bar against.
void bomb_panels() {
  quick_party_rec* p = quick.parties;
  p[0].grid_top = troop_panel(quick.column + 1, quick.top + 8, p[0].rec, 0);
  quick.g = town_panel(quick.column + 21, quick.top + 8, quick.town);
}

// Every bomb in the one frame.
bool bomb_building() {
  for (int i = 0; i < drop_count; ++i)
    if (drops[i] != 0) quick_town_hit(drops[i]);
  // True, so quick_run goes on to the strikes in the same frame.
  return true;
}

// The building's side of its flak window, without the strength bar.
void town_fire_panels() {
  const int c = quick.column + 2, top = quick.top;
  if (quick.town >= 0) {
    const town_rec& t = town_table[quick.town];
    const int side = t.owner & 7;
    if (side >= 1 && side <= SIDE_COUNT) {
      emblem_put(side_table[side - 1].nation, c, top + 8);
      text_field_put(c, top + 26, side_table[side - 1].name, 16, 0, 0, 15);
    }
    tile_icon_draw(c, top + 47, t.code & 63);
    text_field_put(quick.column + 4, top + 45, town_kind_names[t.code & 7], 16, 16, 0, 15);
    template_draw(c, top + 64, "Ｘ００,Ｙ００", 0, 15, t.x - 1, t.y - 1, 0, 0);
  }
  quick_party_rec& f = quick.parties[1];
  // grid_top places each number that strikes_replay flashes; quick.g is left unset because this
  // window runs no building routine.
  f.grid_top = f.rec.kind == KIND_MISSILE ? missile_panel(quick.column + 18, top + 8, f.rec)
                                          : troop_panel(quick.column + 18, top + 8, f.rec, 0);
}

void miss_fire_panels() {
  quick_party_rec* p = quick.parties;
  const int top = quick.top + 8, right = quick.column + 20;
  p[0].grid_top = missile_panel(quick.column + 1, top, p[0].rec);
  // Only the town case fills quick.g for miss_building's hits; every other kind draws a grid for
  // the strikes.
  switch (p[1].rec.kind) {
    case KIND_BASE: p[1].grid_top = base_panel(right, top, p[1].rec); break;
    case KIND_MISSILE: p[1].grid_top = missile_panel(right, top, p[1].rec); break;
    case KIND_TOWN: quick.g = town_panel(right, top, quick.town); break;
    default: p[1].grid_top = troop_panel(right, top, p[1].rec, 0); break;
  }
}

// One missile that hit a frame.
bool miss_building() {
  // With no building, done at once; otherwise empty entries are skipped and one landed missile is
  // shown per frame, false making quick_run call again next frame from quick.next.
  if (quick.town < 0) return true;
  while (quick.next < drop_count) {
    const uint8_t hit = drops[quick.next++];
    if (hit != 0) {
      quick_town_hit(hit);
      return false;
    }
  }
  return true;
}

}  // namespace

void speed_bomb(const battle_view_args& args) {
  step_begin();
  // Setup runs on the step's first frame only; with bad arguments the step ends and no window
  // opens.
  if (step_enter(ID_speed_bomb)) {
    const int16_t town = args.index;
    const fight_side *bomber = args.first, *building = args.second;
    const uint8_t *bombs = args.first_hits, *flak = args.second_hits;
    if (!bomber || !building || !bombs || !flak || town < 0 || town >= TOWN_COUNT) {
      step_end();
      return;
    }
    const town_rec& t = town_table[town];
    quick_begin(bomb_place, 36, 310, t.x, t.y, true);
    quick_party(0, *bomber, 1, true);
    quick_town(town, t.strength, 21, 21);
    // A negative shot count counts as none; e.g. 12 bombers with 4 shots each give 48 drops, cut
    // to BOMB_LIST_SIZE.
    const int shots = bomber->slots[0].shots > 0 ? bomber->slots[0].shots : 0;
    drop_count = bomber->count * shots;
    if (drop_count > BOMB_LIST_SIZE) drop_count = BOMB_LIST_SIZE;
    // Later frames skip this block, so the drops must be copied now.
    std::memcpy(drops, bombs, static_cast<size_t>(drop_count));
    for (int i = 0; i < party_elements(*bomber); ++i)
      if (flak[i] != 0 && quick_alive(0, i)) strike_add(0, i, flak[i]);
  }
  quick_run(bomb_panels, bomb_building);
}

void speed_town_fire(const battle_view_args& args) {
  step_begin();
  if (step_enter(ID_speed_town_fire)) {
    const int16_t town = args.index;
    const fight_side* flyer = args.second;
    const uint8_t* flak = args.first_hits;
    if (!flyer || !flak || town < 0 || town >= TOWN_COUNT) {
      step_end();
      return;
    }
    const town_rec& t = town_table[town];
    quick_begin(town_fire_place, 36, 310, t.x, t.y, true);
    // Set directly, not through quick_town: no building routine runs, so no hit count or bar is
    // kept.
    quick.town = town;
    quick_party(1, *flyer, 18, false);
    for (int i = 0; i < party_elements(*flyer); ++i)
      if (flak[i] != 0) strike_add(1, i, flak[i]);
  }
  quick_run(town_fire_panels, nullptr);
}

void speed_miss_fire(const battle_view_args& args) {
  step_begin();
  if (step_enter(ID_speed_miss_fire)) {
    const int16_t hx = args.x, hy = args.y;
    const fight_side *salvo = args.first, *target = args.second;
    const uint8_t* missile_hits = args.first_hits;
    if (!salvo || !target || !missile_hits) {
      step_end();
      return;
    }
    quick_begin(miss_fire_place, 38, 310, hx, hy, true);
    quick_party(0, *salvo, 1, true);
    quick_party(1, *target, 20, true);
    drop_count = salvo->count > MISSILE_HITS_SIZE ? MISSILE_HITS_SIZE : salvo->count;
    if (target->kind == KIND_TOWN) {
      // The target's count stands as the building's strength; offset 20 matches the right column
      // of miss_fire_panels.
      quick_town(target->index, target->count, 20, 20);
      std::memcpy(drops, missile_hits, static_cast<size_t>(drop_count));
    } else if (target->count != 0) {
      // Missiles beyond the record's target list go round the elements as the strike did.
      for (int i = 0; i < drop_count; ++i) {
        // targets holds 1-based element numbers, so a 0 gives -1, which quick_alive rejects; past
        // FIGHT_ELEMENTS, missile i takes element i modulo the target's count, which the test
        // above keeps nonzero. Only damage that lands on an element still alive in sim_hp becomes
        // a strike.
        const int k = i < FIGHT_ELEMENTS ? salvo->targets[i] - 1 : i % target->count;
        if (lands(missile_hits[i]) && quick_alive(1, k)) strike_add(1, k, missile_hits[i]);
      }
    }
  }
  quick_run(miss_fire_panels, miss_building);
}

}  // namespace vk
