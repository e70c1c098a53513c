#include "engine/game_calls.h"
#include "engine/shell.h"
#include "ui/flow_calls.h"

namespace vk {

// Called from the EXIT menus and again when the main window is destroyed, so every way out of
// the program keeps the player's settings.
void game_quit() {
  option_save();
  quit_flag = 1;
  if (!music_switched_off()) music_stop();
}

}  // namespace vk
