// Empty stand-ins for routines that come with the message windows; each keeps the name and the
// contract its callers rely on.
#include "flow/flow_seams.h"
#include "engine/step.h"

namespace vk {

void beep(int) {}

}  // namespace vk
