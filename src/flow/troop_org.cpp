// The changes of the organisation screen to one army-record troop entry: a new troop, a change
// of type, disbanding and a new name. Aircraft only move between the stock and the troops.
#include <algorithm>
#include <cstring>

#include "engine/dialogs.h"
#include "engine/input.h"
#include "engine/step.h"
#include "flow/auto_deploy.h"
#include "flow/setup_menus.h"
#include "world/options.h"
#include "world/plane_summary.h"
#include "world/world.h"

namespace vk {

namespace {

// Applies the organisation screen's changes to one roster entry while keeping the aircraft counts
// balanced. roster_stock_take takes a troop's planes from the matching stock slot, and
// stock_return gives them back when the troop changes type or is disbanded. troop_init_menu and
// troop_plane_cheng run unit_spare_menu as a nested step and change the entry only after it
// returns a type. troop_disband and troop_rename act at once. Each returns 0 when it made a change
// and -1 when nothing changed.
constexpr int NAME_LEN = 16;

bool entry_ok(int entry) {
  return entry >= 0 && entry < ROSTER_UNITS;
}

void default_name(roster_unit_rec& u, int entry) {
  troop_name_make(u.name, entry + 1);
}

// The type's pieces of a troop: icon, class and establishment.
void type_take(roster_unit_rec& u, int type) {
  const plane_list_rec* p = plane_list_get(type);
  u.type = static_cast<uint8_t>(type);
  u.icon = p ? p->icon : 0;
  u.class_flags = p ? p->class_flags : 0;
  // The troop gets what the stock holds, up to the type's establishment. An unknown type gets no
  // planes, icon or class.
  u.planes = static_cast<uint8_t>(roster_stock_take(type, p ? p->planes : 0));
}

void stock_return(int type, int planes) {
  const int k = roster_stock_find(type);
  // Type 0 finds no slot. The sum is capped at 0x7fff, so a count of 0x7ffe plus 5 gives 0x7fff.
  if (k < 0 || planes <= 0) return;
  roster_stock_rec& s = roster_ptr->stock[k];
  s.count = static_cast<int16_t>(std::min(s.count + planes, 0x7fff));
}

}  // namespace

int roster_stock_find(int type) {
  // Type 0 marks an empty slot and never matches.
  if (type == 0) return -1;
  for (int k = 0; k < ROSTER_STOCKS; ++k)
    if (roster_ptr->stock[k].type == type) return k;
  return -1;
}

int roster_stock_take(int type, int planes) {
  const int k = roster_stock_find(type);
  if (k < 0) return 0;
  roster_stock_rec& s = roster_ptr->stock[k];
  // A short stock gives all it has and drops to 0: a count of 3 asked for 5 gives 3, and a
  // negative count gives 0 and is set to 0. A count of 10 asked for 4 gives 4 and leaves 6.
  if (s.count < planes) {
    const int got = std::max<int>(s.count, 0);
    s.count = 0;
    return got;
  }
  s.count = static_cast<int16_t>(s.count - planes);
  return planes;
}

int16_t troop_init_menu(int entry) {
  step_begin();
  step_enter(ID_troop_init_menu);
  int k = 0;
  step_push();
  const int16_t type = unit_spare_menu(opt_block.player_side - 1, &k);
  if (!step_pop()) return -1;
  step_end();
  // The entry is checked only after the choice, and the whole record is reset, so an old name,
  // level and history do not carry over.
  if (type < 0 || !entry_ok(entry)) return -1;
  roster_unit_rec& u = roster_ptr->units[entry];
  u = roster_unit_rec{};
  default_name(u, entry);
  type_take(u, type);
  return 0;
}

int16_t troop_plane_cheng(int entry) {
  step_begin();
  step_enter(ID_troop_plane_cheng);
  if (!entry_ok(entry) || roster_ptr->units[entry].type == 0) {
    step_end();
    return -1;
  }
  int k = 0;
  step_push();
  const int16_t type = unit_spare_menu(opt_block.player_side - 1, &k);
  if (!step_pop()) return -1;
  step_end();
  roster_unit_rec& u = roster_ptr->units[entry];
  const int old_type = u.type;
  const int old_planes = u.planes;
  // Choosing no type, or the same type, leaves both the troop and the stock untouched.
  if (type < 0 || type == old_type) return -1;
  // The old planes go back to their stock before the new type's planes are taken.
  stock_return(old_type, old_planes);
  type_take(u, type);
  // A new type costs training.
  if (u.level > 0)
    --u.level;
  else
    u.exp = 0;
  return 0;
}

int16_t troop_disband(int entry) {
  if (!entry_ok(entry)) return -1;
  roster_unit_rec& u = roster_ptr->units[entry];
  if (u.type == 0 && u.planes == 0) return -1;
  // Type and planes are saved first because the reset zeroes them. The entry then gets the default
  // name made from its number.
  const int type = u.type, planes = u.planes;
  u = roster_unit_rec{};
  default_name(u, entry);
  stock_return(type, planes);
  return 0;
}

int16_t troop_rename(int entry) {
  if (!entry_ok(entry) || roster_ptr->units[entry].type == 0) return -1;
  roster_unit_rec& u = roster_ptr->units[entry];
  // The dialog stores exactly the field's 16 bytes, the terminator only when there is room.
  char field[NAME_LEN];
  std::memcpy(field, u.name, NAME_LEN);
  // The edit works on a copy, which is written back only when text_input returns nonzero.
  const int ok = text_input(NAME_LEN, field, u.name);
  // Pending buttons are cleared whether or not the name was accepted.
  mouse_buttons_clear();
  if (!ok) return -1;
  std::memcpy(u.name, field, NAME_LEN);
  return 0;
}

}  // namespace vk
