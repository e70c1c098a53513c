// autoplay --install DIR --map N --days D [--save FILE] [--no-check]: plays a kit map headless with
// every side in the computer's hands, one line per half day, then the outcome and a hash of the
// world. --no-check leaves out the invariants after every tick, for runs that want the hash alone
// at the game's own speed.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "autoplay.h"
#include "drive.h"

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

// The file --save names can be written at the end of the run: it is known before the run, which
// may take an hour, rather than after it.
bool save_writable(const std::string& file, std::string& why) {
  if (file.empty()) {
    why = "--save wants a file name";
    return false;
  }
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) {
    why = "--save names the folder " + file + ", not a file";
    return false;
  }
  const std::string folder = std::filesystem::path(file).parent_path().string();
  std::string reason;
  if (!drive::folder_takes_files(folder, reason)) {
    why = "the save cannot be written into " + (folder.empty() ? std::string(".") : folder) + ": " +
          reason;
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  autoplay::Options opt;
  opt.out = stdout;
  bool have_map = false, have_days = false, have_save = false;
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
      have_save = true;
    } else {
      return usage(("unknown argument " + a).c_str());
    }
  }
  if (opt.install.empty() || !have_map || !have_days)
    return usage("--install, --map and --days are required");
  std::string why;
  if (have_save && !save_writable(opt.save, why)) {
    std::fprintf(stderr, "autoplay: %s\n", why.c_str());
    return autoplay::RUN_BAD_INPUT;
  }
  autoplay::Result r = autoplay::run(opt);
  if (r.code == autoplay::RUN_BAD_INPUT) std::fprintf(stderr, "autoplay: %s\n", r.message.c_str());
  return r.code;
}
