#include "engine/game_calls.h"
#include "engine/shell.h"

namespace vk {

// The option file and the music stop come with the game flow; the end of the loop is asked now.
void game_quit() {
  quit_flag = 1;
}

}  // namespace vk
