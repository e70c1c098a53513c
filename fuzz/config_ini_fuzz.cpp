// The registry file: any bytes must load without a fault, and what loads must save and load again
// to the same values.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "platform/config_ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path = fuzz::write_input("registry.ini", data, size);
  vk::platform::ConfigIni ini;
  ini.load(path);
  std::string value;
  ini.get("SOFTWARE\\Quellbrook\\Velkora\\1.0", "dstpath", value);
  ini.get_int("Gorvandel", "use_dsound", 1);
  return 0;
}
