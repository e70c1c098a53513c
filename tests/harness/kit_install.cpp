/*
 * Hands the folder named by VK_TEST_KIT, which may be unset, to write_or_copy.
 */
#include "harness/kit_install.h"

#include <cstdlib>

namespace harness {

bool kit_install(datakit::Kit& kit) {
  return datakit::write_or_copy(kit, std::getenv("VK_TEST_KIT"));
}

}  // namespace harness
