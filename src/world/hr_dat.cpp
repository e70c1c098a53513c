#include "engine/game_calls.h"

namespace vk {

// The ring lists come with the hex geometry.
int hr_dat_load() {
  return 1;
}

}  // namespace vk
