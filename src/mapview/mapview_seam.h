// The map view's seam: the routines above the map view that its common menus and map clicks
// call. The option file and the hex pick of the game flow, the music stop of the command
// screens, and the pick list of a hex with the object windows it leads to and the picked-object
// request they leave for the command bars. Each is defined by the library that owns it and
// declared only here; the defining file includes this header, so a changed signature fails to
// compile there.
#pragma once
#include <cstdint>

namespace vk {

void option_save();        // writes the option file (game flow)
int music_switched_off();  // non-zero when BGM is off or there is no MIDI device (game flow)
void music_stop();         // stops the playing track, keeping the request (command screens)
// Picks an object at a hex of the main pane and opens its window (step routine, game flow): the
// object's index, or -1 when nothing was picked.
int16_t units_sel(int hx, int hy);

// The object the calling command bar opens next: PICKED_NONE, or its kind KIND_TROOP, KIND_BASE,
// KIND_MISSILE (a salvo), KIND_TOWN (a building) or KIND_UFO (a radar contact of a troop) of
// world/troop.h; and its table index (command screens).
constexpr int16_t PICKED_NONE = 0;
extern int16_t picked_kind;
extern int16_t picked_index;

// The objects point_menu lists, as a mask.
enum pick_mask : int {
  PICK_TROOPS = 0x01,
  PICK_BASES = 0x02,
  PICK_MISSILES = 0x04,
  PICK_TOWN = 0x08,
  PICK_POINT = 0x10,
  PICK_STATIONED = 0x20,
  PICK_ALL = PICK_TROOPS | PICK_BASES | PICK_MISSILES | PICK_TOWN,  // what a map click picks
};
// What point_menu hands back: the kind (KIND_*) in the low byte and the table index in the high
// byte, or PICK_NOTHING. An index of 128 or more makes the packed value negative, so nothing is
// told by the sign, only by PICK_NOTHING.
constexpr int16_t PICK_NOTHING = -1;
constexpr int16_t pick_pack(int kind, int index) {
  return static_cast<int16_t>(kind | index << 8);
}
constexpr int pick_kind_of(int16_t picked) {
  return picked & 0xFF;
}
constexpr int pick_index_of(int16_t picked) {
  return (static_cast<uint16_t>(picked) >> 8) & 0xFF;
}
static_assert(pick_kind_of(pick_pack(4, 159)) == 4 && pick_index_of(pick_pack(4, 159)) == 159);

// Lists what lies on a hex for the objects of `mask` (PICK_*) and lets the player choose (step
// routine, command screens): pick_pack(kind, index), or PICK_NOTHING.
int16_t point_menu(int hx, int hy, int mask);
// Information windows of a missile salvo, a building and an unidentified contact (step routines,
// command screens).
void missail_window(int index);
void town_window(int index);
void ufo_window(int index);

}  // namespace vk
