// The sprite sheets decoded on a thread of their own while the window opens: opening the
// window is mostly waiting for the display, and the sheets are the largest part of the rest of
// the start. The sheet loader takes each preloaded surface in its own order and reports any
// failure itself, as it always does; a sheet the preload could not decode is simply loaded again.
#pragma once

#include "engine/surface.h"

namespace vk {

// Resolves the path of every sheet of the catalogue in the installation and begins decoding
// them; a preload not taken yet is given up first.
void sheets_preload_begin();
// The surface preloaded from exactly this path, once; null when there is none (no preload, a
// different path, or a file that did not decode). Waits for the preload to finish.
Surface* sheet_preloaded_take(const char* path);
// Frees what was preloaded and not taken.
void sheets_preload_end();

}  // namespace vk
