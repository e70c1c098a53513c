// Routines of the game above the engine that the engine calls. Each is defined by the
// subsystem that owns it; this header is the engine's one view of them.
#pragma once

namespace vk {

void shell_main();  // the top routine of every game step (mode loop)
void game_quit();   // writes the option file, stops the music, asks the loop to end
int hr_dat_load();  // hex-neighbourhood tables, read at start-up; 1 when loaded

}  // namespace vk
