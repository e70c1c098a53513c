// Stand-ins for the routines a folder calls upward through its seam headers, one file per folder
// that defines them (toolkit_fakes.cpp holds the toolkit's, and so on). A folder's tests and link
// check link the folder and the ones below it with the stand-ins of every folder above it; a call
// upward that no seam declares then has no definition and the link fails.
#pragma once
#include "engine/step.h"

namespace fakes {

// A step routine that ends on its first frame, as a window the player closes at once.
inline void step_routine_done(int routine_id) {
  vk::step_begin();
  vk::step_enter(routine_id);
  vk::step_end();
}

}  // namespace fakes
