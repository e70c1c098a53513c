// A troop's attack on a missile salvo in flight: the salvo never fires back, so only the
// attacker's rolls are drawn; downed missiles give one experience point each.
#include "engine/step.h"
#include "world/casualties.h"
#include "world/combat.h"
#include "world/fight_rules.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

namespace {

// Resume points of fight_to_missail.
enum salvo_fight_step : int {
  SALVO_FIGHT_DECIDE = 0,      // the outcome is decided and stored, and the view chosen
  SALVO_FIGHT_REAL_VIEW = 1,   // the stored outcome replayed in the real-time view
  SALVO_FIGHT_QUICK_VIEW = 2,  // the same in the quick window
  SALVO_FIGHT_RESULTS = 3,     // the outcome is applied
};
salvo_fight_step state = SALVO_FIGHT_DECIDE;
int salvo = 0;
fight_set fs;

bool missile_fight_decide() {
  if (static_cast<int8_t>(cur_troop.dest_kind) < 1 || cur_troop.dest_b == 255) return false;
  salvo = cur_troop.dest_b;
  fight_alert = 0;
  fight_set_clear(fs);
  if (cur_troop_side_make(&fs.a) != 0 || missail_side_make(salvo, &fs.d) != 0) return false;
  // A troop never shoots down its own side's missiles.
  if (fs.d.side == fs.a.side) return false;
  fs.a_type = plane_slot[0];
  fs.d.slots[0].hit = 0;
  fs.d.slots[0].power = 0;
  fs.d.slots[0].shots = 0;
  troop_tired_add();
  // A salvo is never alert: weapons kept for surprise may be used, and no weapon at all still
  // flies the pass.
  attack_slots_take(fs.a, cur_troop, fs.a_type, band_of(fs.d.alt), 0);
  evasion_level_raise(fs.a, level_of(cur_troop));
  if (fight_dimmed(cur_troop.class_flags, fs.d.alt == ALT_HIGH)) fight_side_halve(fs.a);
  slot_hit_floor(fs.a);
  fight_targets_set(fs.a, fs.d, 0);
  volleys_roll(fs.a, fs.d.evasion, fs.a_hits);
  fight_set_apply(fs);
  return true;
}

void missile_fight_results() {
  missile_rec& m = missile_table[salvo];
  int before = fs.d.count;
  int after = alive_count(fs.d);
  m.hp = sat_u8(alive_sum(fs.d));
  m.count = static_cast<uint8_t>(after);
  if (after == 0) missail_destroy(salvo);
  cur_troop_exp_add(before - after);
}

}  // namespace

void fight_to_missail() {
  step_begin();
  if (step_enter(ID_fight_to_missail)) state = SALVO_FIGHT_DECIDE;
  if (state == SALVO_FIGHT_DECIDE) {
    if (!missile_fight_decide()) {
      step_end();
      return;
    }
    int view = view_choice(FIGHT_VIEW_ON, FIGHT_VIEW_AUTO, FIGHT_VIEW_REAL, fs.a.side, fs.d.side);
    state = view == 1   ? SALVO_FIGHT_REAL_VIEW
            : view == 2 ? SALVO_FIGHT_QUICK_VIEW
                        : SALVO_FIGHT_RESULTS;
  }
  if (state == SALVO_FIGHT_REAL_VIEW) {
    step_push();
    real_fight(static_cast<int16_t>(salvo), &fs.a_view, &fs.d_view, fs.a_hits_view, fs.d_hits_view,
               0);
    if (!step_pop()) return;
    state = SALVO_FIGHT_RESULTS;
  }
  if (state == SALVO_FIGHT_QUICK_VIEW) {
    step_push();
    speed_fight(&fs.a_view, &fs.d_view, fs.a_hits_view, fs.d_hits_view);
    if (!step_pop()) return;
    state = SALVO_FIGHT_RESULTS;
  }
  missile_fight_results();
  step_end();
}

}  // namespace vk
