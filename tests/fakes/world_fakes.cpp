// The world's routines that the engine calls.
#include "engine/game_calls.h"

namespace vk {

int hr_dat_load() {
  return 1;
}

}  // namespace vk
