// playscript [--install DIR] [--shots DIR] SCRIPT: plays the game itself on the headless backend
// from its first frame (over DIR with a fresh registry file, or without --install as the
// installed game starts: the player's own registry file, else the installed folder), as a player
// would with the mouse, following a script of plain lines (frames, click, move, answer, until-mode,
// shot, state [NAME], pixel X Y COLOUR). Ends non-zero with the reason when a line is bad, the game
// stalls, a mode is not reached, or the program crashes.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "drive.h"
#include "engine/draw.h"
#include "engine/shell.h"
#include "flow/mode_loop.h"
#include "platform/config_ini.h"
#include "platform/install_dir.h"
#include "platform/sjis.h"
#include "script.h"
#include "world/world.h"

extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

using playscript::Command;
using playscript::Op;

enum Exit { EXIT_OK = 0, EXIT_FAILED = 1, EXIT_USAGE = 2, EXIT_CRASH = 3 };

// What a crash report names: the script line being played.
char crash_note[160] = "playscript: crashed before the script began\n";

void crash_note_set(const Command& c) {
  std::snprintf(crash_note, sizeof(crash_note), "playscript: crashed at script line %d\n", c.line);
}

void crash_signal(int sig) {
  ssize_t unused = write(2, crash_note, std::strlen(crash_note));
  (void)unused;
  signal(sig, SIG_DFL);
  raise(sig);
}

void crash_death() {
  ssize_t unused = write(2, crash_note, std::strlen(crash_note));
  (void)unused;
}

// A sanitizer keeps its own handlers and calls back before it ends the program; otherwise the
// crash signals name the line and end the program by the same signal.
void crash_handlers_install() {
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(crash_death);
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
    struct sigaction old {};
    if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) continue;
    struct sigaction sa {};
    sa.sa_handler = crash_signal;
    sigemptyset(&sa.sa_mask);
    sigaction(sig, &sa, nullptr);
  }
}

int usage(const char* why) {
  std::fprintf(stderr, "playscript: %s\nusage: playscript [--install DIR] [--shots DIR] SCRIPT\n",
               why);
  return EXIT_USAGE;
}

// A command line that cannot be played as given: one line, before anything is played.
int refuse(const std::string& why) {
  std::fprintf(stderr, "playscript: %s\n", why.c_str());
  return EXIT_USAGE;
}

class Player {
 public:
  Player(vk::platform::HeadlessBackend& backend, std::string shots)
      : backend_(backend), runner_(backend), shots_(std::move(shots)) {}

  bool start() {
    bool ok = runner_.start();
    // The window comes up with the focus, as a window a player opens does.
    if (ok) backend_.push_message(vk::platform::WM_ACTIVATEAPP, 1);
    boxes_report();
    if (!ok) why_ = "the program ended at start-up";
    return ok;
  }

  // Plays one command; false with the reason in why().
  bool play(const Command& c) {
    bool ok = command(c);
    boxes_report();
    if (!ok) why_ = "line " + std::to_string(c.line) + ": " + why_;
    return ok;
  }

  // A script that leaves the game running closes its window, as a player would, so the
  // program ends the way it does for them.
  void finish() {
    if (!runner_.started() || runner_.ended()) return;
    backend_.queue_dialog_answer(1);
    runner_.close_window();
    boxes_report();
  }

  const std::string& why() const { return why_; }

 private:
  bool frames(int n) {
    if (runner_.ended()) return fail("the program has ended");
    int ran = runner_.run_frames(n);
    if (ran < n && runner_.stalled())
      return fail("stalled: no frame ran after " + std::to_string(ran) + " of " +
                  std::to_string(n));
    // A program that ends within the frames asked for ends the way the script led it.
    return true;
  }

  bool command(const Command& c) {
    crash_note_set(c);
    switch (c.op) {
      case Op::FRAMES: return frames(c.a);
      case Op::CLICK:
        if (runner_.ended()) return fail("the program has ended");
        runner_.click(c.a, c.b, c.right ? drive::Runner::RIGHT : drive::Runner::LEFT, c.shift,
                      c.ctrl);
        if (runner_.stalled()) return fail("stalled after the click");
        return true;
      case Op::MOVE: runner_.move(c.a, c.b); return true;
      case Op::ANSWER: return answer(c.text);
      case Op::UNTIL_MODE:
        for (int i = 0; i < c.b; ++i) {
          if (vk::shell_mode == c.a) return true;
          if (!frames(1)) return false;
          if (runner_.ended()) return fail("the program ended before mode " + std::to_string(c.a));
        }
        if (vk::shell_mode == c.a) return true;
        return fail("mode " + std::to_string(c.a) + " not reached in " + std::to_string(c.b) +
                    " frames (mode " + std::to_string(vk::shell_mode) + ")");
      case Op::SHOT: {
        std::string path = shots_ + c.text + ".png";
        if (!backend_.dump_frame(path.c_str())) return fail("no frame to write to " + path);
        return true;
      }
      case Op::STATE: return state(c);
      case Op::PIXEL: return pixel(c);
    }
    return fail("unknown command");
  }

  bool answer(const std::string& text) {
    if (text == "yes" || text == "no") {
      backend_.queue_dialog_answer(text == "yes" ? 1 : 0);
      return true;
    }
    std::string sjis;
    if (!vk::platform::utf8_to_sjis(text.c_str(), sjis))
      return fail("the answer has characters the game cannot type");
    backend_.queue_dialog_answer(1, sjis);
    return true;
  }

  // The first state under a name keeps its world hash; a later one under that name must
  // match it (a saved game loaded again is the world that was saved).
  bool state(const Command& c) {
    state_print();
    const std::string& name = c.text;
    const uint32_t hash = drive::world_hash();
    if (c.has_hash && hash != c.hash) {
      char why[96];
      std::snprintf(why, sizeof(why), "the world hash %08x is not the %08x the script expects",
                    hash, c.hash);
      return fail(why);
    }
    if (name.empty()) return true;
    auto [it, fresh] = kept_.emplace(name, hash);
    if (fresh || it->second == hash) return true;
    char why[96];
    std::snprintf(why, sizeof(why), "the world hash %08x differs from %08x of state %s", hash,
                  it->second, name.c_str());
    return fail(why);
  }

  // The last frame shows colour c.colour of the 16 at (c.a, c.b): a window, a mark or a lit row
  // the script expects there.
  bool pixel(const Command& c) {
    const std::vector<uint32_t>& f = backend_.last_frame();
    const size_t at = static_cast<size_t>(c.b) * vk::platform::SCREEN_W + static_cast<size_t>(c.a);
    if (at >= f.size()) return fail("no frame to look at");
    const uint32_t got = f[at] & 0xFFFFFF, want = vk::BASE_COLOR_VALUES[c.colour] & 0xFFFFFF;
    if (got == want) return true;
    char why[96];
    std::snprintf(why, sizeof(why), "the pixel at %d,%d is %06x, not colour %d (%06x)", c.a, c.b,
                  got, c.colour, want);
    return fail(why);
  }

  void state_print() {
    const vk::map_header& h = vk::map_hdr;
    std::printf("mode %d date %04d-%02d-%02d %02d:%02d.%d side %d hash %08x\n", vk::shell_mode,
                1900 + h.year, h.month, h.day, h.hour, h.minute, h.tick, vk::opt_block.player_side,
                drive::world_hash());
    std::fflush(stdout);
  }

  // Every box and dialog the game showed, as a player would have read it.
  void boxes_report() {
    const auto& boxes = backend_.boxes();
    for (; boxes_seen_ < boxes.size(); ++boxes_seen_)
      std::fprintf(stderr, "box: %s\n",
                   vk::platform::sjis_to_utf8(boxes[boxes_seen_].text.c_str()).c_str());
    const auto& dialogs = backend_.dialogs();
    for (; dialogs_seen_ < dialogs.size(); ++dialogs_seen_)
      std::fprintf(stderr, "dialog (%s): %s -> %d\n", dialogs[dialogs_seen_].kind.c_str(),
                   vk::platform::sjis_to_utf8(dialogs[dialogs_seen_].text.c_str()).c_str(),
                   dialogs[dialogs_seen_].result);
  }

  bool fail(std::string why) {
    why_ = std::move(why);
    return false;
  }

  vk::platform::HeadlessBackend& backend_;
  drive::Runner runner_;
  std::string shots_;
  std::string why_;
  size_t boxes_seen_ = 0, dialogs_seen_ = 0;
  std::map<std::string, uint32_t> kept_;
};

// The registry file the game reads, fresh, in a configuration folder of its own.
struct ConfigHome {
  std::string dir;
  bool make(const std::string& install, vk::platform::ConfigIni& config) {
    // A run that was killed could not remove its folder; the next run does.
    drive::stale_temp_dirs_remove("config");
    dir = drive::temp_dir("config");
    if (dir.empty()) return false;
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    std::string path = vk::platform::ConfigIni::default_path();
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    vk::platform::ConfigIni fresh;
    fresh.set(drive::REGISTRY_KEY, "dstpath", install);
    return fresh.save(path) && config.load(path);
  }
  ~ConfigHome() { drive::remove_tree(dir); }
};

}  // namespace

int main(int argc, char** argv) {
  std::string install, shots = "./", script_path;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--install" || a == "--shots") {
      if (i + 1 >= argc || !argv[i + 1][0]) return usage(("missing value after " + a).c_str());
      (a == "--install" ? install : shots) = argv[++i];
    } else if (!a.empty() && a[0] == '-') {
      return usage(("unknown argument " + a).c_str());
    } else if (script_path.empty()) {
      script_path = a;
    } else {
      return usage("one script only");
    }
  }
  if (script_path.empty()) return usage("SCRIPT is required");
  if (!install.empty() && install.back() != '/') install += '/';
  if (shots.back() != '/') shots += '/';

  std::error_code ec;
  if (std::filesystem::is_directory(script_path, ec))
    return refuse("the script " + script_path + " is a folder, not a script");
  std::ifstream in(script_path);
  if (!in) return refuse("cannot read the script " + script_path);
  {
    // The shots folder is made as the screenshot of any path would need it, and must take them.
    std::string why;
    std::filesystem::create_directories(shots, ec);
    if (ec) return refuse("cannot make the shots folder " + shots + ": " + ec.message());
    if (!drive::folder_takes_files(shots, why))
      return refuse("cannot write into the shots folder " + shots + ": " + why);
  }
  std::stringstream source;
  source << in.rdbuf();
  std::vector<Command> script;
  std::string error;
  if (!playscript::script_parse(source.str(), script, error)) {
    std::fprintf(stderr, "playscript: %s: %s\n", script_path.c_str(), error.c_str());
    return EXIT_USAGE;
  }

  crash_handlers_install();
  vk::platform::HeadlessBackend backend;
  ConfigHome home;
  if (install.empty()) {
    backend.config().load(vk::platform::ConfigIni::default_path());
    vk::platform::install_value_default(backend.config());
  } else if (!home.make(install, backend.config())) {
    std::fprintf(stderr, "playscript: cannot write the registry file\n");
    return EXIT_FAILED;
  }
  drive::game_state_clear();
  vk::platform::backend_set(&backend);
  int code = EXIT_OK;
  {
    Player player(backend, shots);
    bool ok = player.start();
    for (size_t i = 0; ok && i < script.size(); ++i) ok = player.play(script[i]);
    if (!ok) {
      std::fprintf(stderr, "playscript: %s: %s\n", script_path.c_str(), player.why().c_str());
      code = EXIT_FAILED;
    }
    player.finish();
  }
  vk::platform::backend_set(nullptr);
  drive::game_state_clear();
  return code;
}
