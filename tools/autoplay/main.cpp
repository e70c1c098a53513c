// autoplay --install DIR --map N --days D [--save FILE] [--no-check]: plays a kit map headless with
// every side in the computer's hands, one line per half day, then the outcome and a hash of the
// world. --no-check leaves out the invariants after every tick, for runs that want the hash alone
// at the game's own speed.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "autoplay.h"

namespace {

int usage(const char* why) {
  std::fprintf(
      stderr,
      "autoplay: %s\nusage: autoplay --install DIR --map N --days D [--save FILE] [--no-check]\n",
      why);
  return 2;
}

bool number(const char* s, int lo, int hi, int& out) {
  char* end = nullptr;
  long v = std::strtol(s, &end, 10);
  if (!*s || *end || v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  autoplay::Options opt;
  opt.out = stdout;
  bool have_map = false, have_days = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--no-check") {
      opt.check = false;
      continue;
    }
    if (i + 1 >= argc) return usage(("missing value after " + a).c_str());
    const char* v = argv[++i];
    if (a == "--install") {
      opt.install = v;
    } else if (a == "--map") {
      if (!number(v, 1, 99, opt.map)) return usage("--map wants a map number 1-99");
      have_map = true;
    } else if (a == "--days") {
      if (!number(v, 1, 180, opt.days)) return usage("--days wants 1-180");
      have_days = true;
    } else if (a == "--save") {
      opt.save = v;
    } else {
      return usage(("unknown argument " + a).c_str());
    }
  }
  if (opt.install.empty() || !have_map || !have_days)
    return usage("--install, --map and --days are required");
  autoplay::Result r = autoplay::run(opt);
  if (r.code == autoplay::RUN_BAD_INPUT) std::fprintf(stderr, "autoplay: %s\n", r.message.c_str());
  return r.code;
}
