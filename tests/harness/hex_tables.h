// The hex-neighbourhood tables built in memory, for tests that walk rings without a program.
#pragma once

namespace harness {

void hex_tables_build();

}  // namespace harness
