#include "engine/dialogs.h"

namespace vk {

// The in-window dialog arrives with the dialog layer; until then closing is confirmed.
int quit_dialog() {
  return 1;
}

}  // namespace vk
