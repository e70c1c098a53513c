// The soak run of the whole simulation: a kit map loaded through the game's own map loading,
// every side in the computer's hands, whole half days run in the game's own order until the map
// ends or the given number of days has passed, with the tick loop's invariants checked after
// every tick.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

namespace autoplay {

struct Options {
  std::string install;  // installation directory (the data kit's output)
  int map = 0;          // MAP_nn
  int days = 1;
  std::string save;     // when set, the final state is written there as a saved game
  FILE* out = nullptr;  // one line per half day and the final line; null prints nothing
  bool check = true;    // the invariants after every tick, and every find of the picture memos
};

// What the run saw, summed over every half day.
struct Totals {
  long ticks = 0;
  int half_days = 0;
  int take_offs = 0;         // a grounded troop that was in the air after a tick
  int missions_planned = 0;  // troops holding a mission after a planning phase
  int kills = 0;             // aircraft shot down, over every side
  int losses = 0;
  int buildings_damaged = 0;  // buildings below their strength at the start
  int salvos = 0;             // missile salvos seen newly in flight after a tick
  int aircraft_made = 0;      // aircraft the factories delivered into the sides' stock
  int dev_steps = 0;          // stock entries whose development days went down or completed
  int dev_done = 0;           // developments completed
  int last_loss = 0;          // the last half day (1, 2, ...) in which an aircraft was lost
  // The same per side (index side - 1), and the bombing and attack runs each side flew.
  struct Side {
    bool in_play = false;  // at the start of the map
    bool in_play_at_end = false;
    int take_offs = 0, kills = 0, losses = 0, strikes = 0, salvos = 0, aircraft_made = 0,
        dev_steps = 0;
    int last_take_off = 0;  // the last half day (1, 2, ...) in which the side took off
  } side[4];
};

enum : int { RUN_OK = 0, RUN_INVARIANT = 1, RUN_BAD_INPUT = 2 };

struct Result {
  int code = RUN_OK;
  std::string message;  // why the run stopped early, or the outcome
  int outcome = 0;      // end_check's last result: 0 go on, 1 won, 2 lost
  uint32_t hash = 0;
  int era = 0;  // the aircraft era of the map: 0 propeller, 1 jet
  Totals totals;
};

// Installs a headless backend over the installation and starts the program there, once per
// installation and process: later runs over the same one only clear the world. The backend
// stays installed until session_end.
Result run(const Options& opt);
// Plays on from the world as it stands (a saved game loaded into the running session), every
// side in the computer's hands; the installation of opt is not started again.
Result play_on(const Options& opt);
void session_end();

// FNV-1a over the troop, town, base and missile tables, the map header, the grids, the history
// and the random seed (the shared driver's).
uint32_t world_hash();

// The prepared world for the benchmark: the map loaded and its first planning phase run.
// False with a message when the map fails to load.
bool prepare(const Options& opt, std::string& message);
// One tick of the real-time phase as the shell runs it; false when the half day is over.
bool tick();

}  // namespace autoplay
