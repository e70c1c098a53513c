// The world's routines that the engine calls.
#include "engine/engine_seam.h"

namespace vk {

int hr_dat_load() {
  return 1;
}

}  // namespace vk
