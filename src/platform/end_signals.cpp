#include "platform/end_signals.h"

#include <signal.h>

namespace vk::platform {

namespace {

volatile sig_atomic_t arrived = 0;
volatile sig_atomic_t taken = 0;
struct sigaction old_term, old_int;
bool installed = false;

void on_signal(int) {
  arrived = arrived + 1;
}

}  // namespace

void end_signals_install() {
  if (installed) return;
  // A signal that ended an earlier window of this process is not one for the new window.
  arrived = 0;
  taken = 0;
  struct sigaction sa {};
  sa.sa_handler = on_signal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &sa, &old_term);
  sigaction(SIGINT, &sa, &old_int);
  installed = true;
}

void end_signals_restore() {
  if (!installed) return;
  sigaction(SIGTERM, &old_term, nullptr);
  sigaction(SIGINT, &old_int, nullptr);
  installed = false;
}

bool end_signal_pending() {
  return arrived != 0;
}

bool end_signal_take() {
  if (taken == arrived) return false;
  taken = arrived;
  return true;
}

}  // namespace vk::platform
