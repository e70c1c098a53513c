// Routines of the interface toolkit that the game library's pop-up entries stand for. Each is
// defined by the toolkit; this header is the engine's one view of them.
#pragma once

namespace vk {

// Saves the background under a pop-up window of width columns and height pixels at
// (column * 8, y): the push of the save-under stack.
void popup_save(int column, int y, int width, int height);
// Restores the background of the last saved pop-up: the pop of the save-under stack.
void popup_restore();

}  // namespace vk
