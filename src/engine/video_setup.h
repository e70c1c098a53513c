// Bringing the video up and down: the display and the mouse device, the pages and composition
// surfaces with the palette, the sound and the sprite sheets; and the repair of lost surfaces,
// which loads the sheets again.
#pragma once

namespace vk {

int video_init();      // sound, surfaces, palette, step-stack reset, sprite sheets; 1 when ready
void video_release();  // composition surfaces, palette, all sound
int dd_init();         // the display, its pages and the mouse device; 1 when ready
int dd_surfaces_release(int all);  // every surface; all: the mouse device and the display too
void video_post_init();            // the front page cleared, then engine_reset
void engine_reset();               // the step stack emptied and the sprite sheets loaded
int surfaces_restore();            // 1 when every lost surface came back

}  // namespace vk
