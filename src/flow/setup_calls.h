// Routines of the command screens that the set-up screens open, each under its own name and
// defined by the library that owns it.
#pragma once

namespace vk {

// The data sheet of an aircraft type (step routine); mode 0 from the set-up screens.
void unit_data_window(int type, int mode);
// The about box behind a command bar's caption (step routine).
void qb_logo();

}  // namespace vk
