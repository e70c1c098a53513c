// Helpers shared by the fuzz targets: the input as a file below a scratch installation.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// A scratch installation directory (created once per process), ending in '/'.
const std::string& scratch_dir();
// Writes the input to rel below the scratch directory; returns the full path.
std::string write_input(const char* rel, const uint8_t* data, size_t size);

}  // namespace fuzz
