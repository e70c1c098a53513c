// Small pop-ups shared by many screens (the EXIT menu, the go-on menu and the Yes/No
// confirmation), the two ways out of a game behind the EXIT menu, and the palette routines the
// game calls around page changes and battle views.
#pragma once
#include <cstdint>

namespace vk {

// The EXIT menu (step routine): 0 start over (the game restarts at once), 1 quit (asked to
// confirm; also when the answer was No), -1 cancelled.
int16_t exit_menu();
// The one-row menu that goes on to the next setting (step routine): 0 clicked, -1 cancelled.
int16_t next_menu();
// The Yes/No confirmation at (col, y) (step routine): 0 Yes, 1 No, -1 cancelled.
int16_t yes_no_menu(int col, int y);

// game_quit (the option file written, the music stopped unless it is switched off, the program
// ended after this frame) is the engine's call: engine/engine_seam.h.
// Back to the title menu: the world emptied, the player's side and the overlays gone.
void game_restart();

// The base palette as three levels 0-15 per colour.
extern const uint8_t palette_base[16][3];
// Palette effects. The 16 colours never change in this version, so each ends in its platform
// hook and none of them changes the screen or takes time.
void palette_set_base();
void palette_black();
void palette_effect_start(int a, int b);
void palette_effect_wait();
void palette_fade_in(int delay);
void palette_fade_out(int delay);

}  // namespace vk
