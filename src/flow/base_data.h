// The ground-position type table, read once when the title menus start.
#pragma once

// menu_mouse_x, menu_mouse_y: where the title menus last saw the mouse; cleared when they start.
#include "toolkit/window_table.h"

namespace vk {

// Starts the menu music and reads the 32 ground-position types of BASE.VKD whole: 0, or -1
// when the music cannot start, or (with the data-file message) the file is missing, shorter than
// the table or holds no type that can be built; the table is then left as it was.
int base_data_load();

}  // namespace vk
