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

// The object the calling command bar opens next: kind 0 none, 1 troop, 2 base, 3 missile salvo,
// 4 building, 5 radar contact of a troop; and its table index (command screens).
extern int16_t picked_kind;
extern int16_t picked_index;

// Lists what lies on a hex for the objects of `mask` and lets the player choose (step routine,
// command screens): kind | index << 8, or -1.
int16_t point_menu(int hx, int hy, int mask);
// Information windows of a missile salvo, a building and an unidentified contact (step routines,
// command screens).
void missail_window(int index);
void town_window(int index);
void ufo_window(int index);

}  // namespace vk
