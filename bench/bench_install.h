// The data kit written once per benchmark process into a temporary folder, with the busiest of
// its maps (the most aircraft in the air an hour after the first planning), and the clock the
// benchmarks time their calls with.
#pragma once
#include <string>

namespace bench {

constexpr double FRAME_SECONDS = 0.040;

struct Install {
  std::string dir;
  int map = 0;
  bool ok = false;
  std::string error;
  Install();
  ~Install();
};

Install& install();
double now_seconds();

}  // namespace bench
