// The option block: the player's settings and the view state every layer reads.
#include "world/options.h"

namespace vk {

opt_rec opt_block;

}  // namespace vk
