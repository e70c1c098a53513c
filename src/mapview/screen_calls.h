// Routines of the command and information screens that the map clicks call: the pick list of a
// hex, the object windows it leads to and the pending-object request they leave for the command
// bars. Each is defined by the screens library.
#pragma once
#include <cstdint>

namespace vk {

// The object the calling command bar opens next: kind 0 none, 1 troop, 2 base, 3 missile salvo,
// 4 building, 5 radar contact of a troop; and its table index.
extern int16_t picked_kind;
extern int16_t picked_index;

// Lists what lies on a hex for the objects of `mask` and lets the player choose (step routine):
// kind | index << 8, or -1.
int16_t point_menu(int hx, int hy, int mask);
// Information windows of a missile salvo, a building and an unidentified contact (step routines).
void missail_window(int index);
void town_window(int index);
void ufo_window(int index);

}  // namespace vk
