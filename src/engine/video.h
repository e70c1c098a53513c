// DirectDraw-style video: surfaces, palette, composition and present.
#pragma once

namespace vk {

int video_init();        // sound, surfaces, palette, step-stack reset, sprite sheets; 1 when ready
void video_release();    // composition surfaces, palette, all sound
void dd_devices_enum();  // lists the display devices
void dd_surfaces_release(int all);
void screen_images_create();
void screen_images_save();
void screen_images_delete();
int surfaces_lost();        // 1 when a surface has been lost
int surfaces_restore();     // 1 when every lost surface came back
void present();             // shows the composition surface in the window
int palette_primary_set();  // sets the palette on the primary surface; 1 on success
void pause_text_paint();    // the two pause lines drawn into the window

}  // namespace vk
