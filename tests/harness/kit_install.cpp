#include "harness/kit_install.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace harness {

bool kit_install(datakit::Kit& kit) {
  const char* shared = std::getenv("VK_TEST_KIT");
  if (!shared || !*shared) return datakit::write_all(kit);
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(kit.dir, ec);
  if (!ec)
    fs::copy(shared, kit.dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing,
             ec);
  if (ec) {
    kit.error =
        std::string("cannot copy the test run's installation ") + shared + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace harness
