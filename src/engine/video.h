// DirectDraw-style video: the screen pages, the composition surfaces, the palette, the screen
// images kept across a pause and presenting each frame. Bringing it all up and down and
// repairing lost surfaces, which load the sprite sheets too, is engine/video_setup.h.
#pragma once
#include <cstdint>

#include "engine/surface.h"

namespace vk {

constexpr int PAGE_W = 640;
constexpr int PAGE_H = 400;
constexpr int SHEET_SLOTS = 80;
constexpr uint32_t key_rgb = rgb(119, 119, 119);  // key of the three composition surfaces

struct PALETTEENTRY {
  uint8_t peRed, peGreen, peBlue, peFlags;
};
static_assert(sizeof(PALETTEENTRY) == 4);
constexpr uint8_t PC_NOCOLLAPSE = 0x04;
struct Palette {
  PALETTEENTRY entries[256];
};

struct dd_device_rec {
  const void* guid_ptr;  // null: primary driver; DDCREATE_EMULATIONONLY: the emulation layer
  uint8_t guid[16];
  char description[128];
  char driver[128];
};
constexpr int DD_DEVICE_MAX = 15;
constexpr uintptr_t DDCREATE_EMULATIONONLY = 2;

extern int direct_draw;  // 1 once the display object exists
extern Surface* FrontBuffer;
extern Surface* lpBackBufferP0;
extern Surface* lpBackBufferP1;
extern Surface* lpBackBufferP;
extern Surface* composite_surface;
extern Surface* cache_surface;
extern Surface* work_surface;
extern Surface* lpSprite[SHEET_SLOTS];
extern Palette* dd_palette;
extern Surface* show_page;
extern dd_device_rec dd_devices[DD_DEVICE_MAX];
extern int dd_device_count;
extern int dd_device_no;
extern int dd_use_emulation;  // profile switch "use_emulation"
extern int dd_sysmem;         // profile switch "sysmem"

void dd_devices_enum();  // lists the display devices
int dd_create();
int dd_surfaces_create();
Surface* surface_create(int width, int height, int sysmem);
int composite_surfaces_create();
uint32_t color_match(Surface* s, uint32_t colour);  // the surface's pixel value of a colour
void screen_clear();
Palette* palette_load(const char* name);
void palette_release();
void screen_images_create();
void screen_images_save();
void screen_images_restore();
void screen_images_delete();
int surfaces_lost();        // 1 when a surface has been lost
void present();             // shows the composition surface in the window
int present_blit();         // 1 when the frame reached the window
int palette_primary_set();  // sets the palette on the primary surface; 1 on success
void pause_text_paint();    // the two pause lines drawn into the window

}  // namespace vk
