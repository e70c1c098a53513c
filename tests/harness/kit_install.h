// The installation a test plays over. The data kit takes seconds to write one under the
// sanitizers and every test runs in a process of its own, so the test run writes it once
// (VK_TEST_KIT names that folder) and each test takes a copy of its own, which it may change.
// A test binary run by hand, without that folder, writes its installation itself.
#pragma once
#include "datakit.h"

namespace harness {

// The installation in kit.dir: copied from the run's, or written; false with kit.error set.
bool kit_install(datakit::Kit& kit);

}  // namespace harness
