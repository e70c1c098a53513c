// The engine's seam: the routines of the game above the engine that the engine calls. Each is
// defined by the subsystem that owns it and declared only here; the defining file includes this
// header, so a changed signature fails to compile there.
#pragma once

namespace vk {

void shell_main();  // the top routine of every game step (mode loop; game flow)
void game_quit();   // writes the option file, stops the music, asks the loop to end (toolkit)
int hr_dat_load();  // hex-neighbourhood tables, read at start-up; 1 when loaded (world)

// The pop-up entries of the game library stand for the toolkit's save-under stack.
// Saves the background under a pop-up window of width columns and height pixels at
// (column * 8, y): the push of the save-under stack.
void popup_save(int column, int y, int width, int height);
// Restores the background of the last saved pop-up: the pop of the save-under stack.
void popup_restore();

}  // namespace vk
