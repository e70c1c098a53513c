#include "engine/video.h"

#include <cstdint>

#include "engine/step.h"
#include "platform/backend.h"

namespace vk {

// Surfaces, palette and sheets come with the drawing layer; until then video set-up only
// clears the step stack and the window shows black.
namespace {
uint32_t black_frame[640 * 400];
}

int video_init() {
  step_reset();
  return 1;
}
void video_release() {}
void dd_devices_enum() {}
void dd_surfaces_release(int) {}
void screen_images_create() {}
void screen_images_save() {}
void screen_images_delete() {}
int surfaces_lost() {
  return 0;
}
int surfaces_restore() {
  return 1;
}
void present() {
  platform::backend().present(black_frame, 640);
}
int palette_primary_set() {
  return 0;
}
void pause_text_paint() {}

}  // namespace vk
