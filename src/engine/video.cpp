#include "engine/video.h"

#include <cstring>

#include "engine/app_state.h"
#include "engine/bitmap.h"
#include "engine/draw.h"
#include "engine/text.h"
#include "platform/backend.h"

namespace vk {

int direct_draw = 0;
Surface* FrontBuffer = nullptr;
Surface* lpBackBufferP0 = nullptr;
Surface* lpBackBufferP1 = nullptr;
Surface* lpBackBufferP = nullptr;
Surface* composite_surface = nullptr;
Surface* cache_surface = nullptr;
Surface* work_surface = nullptr;
Surface* lpSprite[SHEET_SLOTS];
Palette* dd_palette = nullptr;
Surface* show_page = nullptr;
dd_device_rec dd_devices[DD_DEVICE_MAX];
int dd_device_count = 0;
int dd_device_no = 0;
int dd_use_emulation = 0;
int dd_sysmem = 0;

namespace {

constexpr const char* PROFILE_SECTION = "Gorvandel";

// The pages as they were at the last pause, put back after a restore.
struct ScreenImage {
  bool made = false;
  std::vector<uint32_t> pixels;
};
ScreenImage screen_images[3];

Surface** const image_pages[3] = {&lpBackBufferP, &lpBackBufferP0, &lpBackBufferP1};

// The window's own frame while paused: black with the two pause lines.
Surface pause_window;

void device_add(const void* guid_ptr, const char* description, const char* driver) {
  if (dd_device_count >= DD_DEVICE_MAX) return;
  dd_device_rec& d = dd_devices[dd_device_count++];
  std::memset(&d, 0, sizeof(d));
  d.guid_ptr = guid_ptr;
  std::strncpy(d.description, description, sizeof(d.description) - 1);
  std::strncpy(d.driver, driver, sizeof(d.driver) - 1);
}

}  // namespace

void dd_devices_enum() {
  dd_device_count = 0;
  // The one display of the machine, then the software emulation layer.
  device_add(nullptr, "Primary Display Driver", "display");
  device_add(reinterpret_cast<const void*>(DDCREATE_EMULATIONONLY), "Hardware Emulation Layer", "");
}

int dd_create() {
  platform::ConfigIni& cfg = platform::backend().config();
  dd_use_emulation = cfg.get_int(PROFILE_SECTION, "use_emulation", 0);
  dd_sysmem = cfg.get_int(PROFILE_SECTION, "sysmem", 0);
  if (!direct_draw) {
    if (dd_device_count == 0) dd_devices_enum();
    int dev = dd_use_emulation ? dd_device_count - 1 : dd_device_no;
    if (dev < 0 || dev >= dd_device_count) {
      debug_trace("DirectDrawCreate failed err=%d", DDERR_INVALIDPARAMS);
      return 0;
    }
    direct_draw = 1;
  }
  // The window always has a 640 x 400 client area; the backends size it so.
  client_rect = RECT{0, 0, PAGE_W, PAGE_H};
  return 1;
}

Surface* surface_create(int width, int height, int sysmem) {
  return surface_new(width, height, sysmem || dd_sysmem);
}

namespace {
// The primary surface is the window itself: it shows only what present hands the backend, so it
// keeps no pixels of its own (a page of memory nobody would read).
Surface* primary_surface_new() {
  Surface* s = new Surface;
  s->width = PAGE_W;
  s->height = PAGE_H;
  return s;
}
}  // namespace

int dd_surfaces_create() {
  FrontBuffer = primary_surface_new();
  lpBackBufferP = surface_create(PAGE_W, PAGE_H, 0);
  lpBackBufferP0 = surface_create(PAGE_W, PAGE_H, 0);
  lpBackBufferP1 = surface_create(PAGE_W, PAGE_H, 0);
  if (!lpBackBufferP || !lpBackBufferP0 || !lpBackBufferP1) {
    debug_trace("Cant create the lpBackBufferP0");
    return 0;
  }
  draw_target = lpBackBufferP0;
  show_page = lpBackBufferP0;
  for (Surface*& s : lpSprite) s = nullptr;
  return 1;
}

uint32_t color_match(Surface* s, uint32_t colour) {
  if (!s || s->lost) return 0xFFFFFFFFu;
  return colour & 0x00FFFFFFu;
}

int composite_surfaces_create() {
  Surface** three[3] = {&composite_surface, &cache_surface, &work_surface};
  for (Surface** p : three) {
    *p = surface_create(PAGE_W, PAGE_H, 0);
    if (!*p) return 0;
    (*p)->key = color_match(*p, key_rgb);
    (*p)->has_key = true;
  }
  return 1;
}

// The window is black until the first frame is presented: the backend clears it when it makes
// it, and the primary surface has no pixels to fill.
void screen_clear() {}

void palette_release() {
  delete dd_palette;
  dd_palette = nullptr;
}

Palette* palette_load(const char* name) {
  Palette* pal = new Palette;
  for (int i = 0; i < 256; ++i)
    pal->entries[i] = PALETTEENTRY{static_cast<uint8_t>(((i >> 5) & 7) * 255 / 7),
                                   static_cast<uint8_t>(((i >> 2) & 7) * 255 / 7),
                                   static_cast<uint8_t>((i & 3) * 255 / 3), 0};
  size_t size = 0;
  const uint8_t* d = bitmap_resource(name, size);
  if (!d || size < 14 + 40) return pal;
  auto rd32 = [&](size_t at) {
    return d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) | (static_cast<uint32_t>(d[at + 3]) << 24);
  };
  uint32_t hdr = rd32(14);
  uint32_t bpp = d[28] | (d[29] << 8);
  if (hdr < 40 || bpp > 8 || hdr > size) return pal;
  uint32_t n = rd32(46);
  if (n == 0) n = 1u << bpp;
  // A table that claims more than the palette holds, or more than the resource has, is refused.
  if (n > 256 || 14 + hdr + n * 4 > size) {
    debug_trace("palette: bad colour table\n");
    return pal;
  }
  for (uint32_t i = 0; i < n; ++i) {
    const uint8_t* q = d + 14 + hdr + i * 4;
    pal->entries[i] = PALETTEENTRY{q[2], q[1], q[0], PC_NOCOLLAPSE};
  }
  return pal;
}

// The desktop has 32 bits per pixel, so the palette is never set on the primary surface.
int palette_primary_set() {
  return 0;
}

// The images take their memory at the first save (a pause): most runs never pause, and three
// page copies are a good part of the program's memory. A restore without a save finds no image
// and leaves the restored page black, as an image of a never-saved page would.
void screen_images_create() {
  for (ScreenImage& im : screen_images) {
    im.made = true;
    im.pixels.clear();
  }
}

void screen_images_delete() {
  for (ScreenImage& im : screen_images) {
    im.made = false;
    im.pixels.clear();
    im.pixels.shrink_to_fit();
  }
}

void screen_images_save() {
  for (int i = 0; i < 3; ++i)
    if (!screen_images[i].made || !*image_pages[i]) return;
  if (surfaces_lost()) return;
  dc_release();
  for (int i = 0; i < 3; ++i) screen_images[i].pixels = (*image_pages[i])->pixels;
}

void screen_images_restore() {
  for (int i = 0; i < 3; ++i) {
    Surface* s = *image_pages[i];
    if (!screen_images[i].made || !s || surface_restore(s) != DD_OK) continue;
    if (screen_images[i].pixels.size() == s->pixels.size()) s->pixels = screen_images[i].pixels;
  }
}

int surfaces_lost() {
  Surface* fixed[7] = {FrontBuffer,   composite_surface, cache_surface, work_surface,
                       lpBackBufferP, lpBackBufferP0,    lpBackBufferP1};
  // A display change takes every surface away at once.
  if (platform::backend().surfaces_taken()) {
    for (Surface* s : fixed)
      if (s) s->lost = true;
    for (Surface* s : lpSprite)
      if (s) s->lost = true;
  }
  for (Surface* s : fixed)
    if (s && s->lost) return 1;
  for (Surface* s : lpSprite)
    if (s && s->lost) return 1;
  return 0;
}

int present_blit() {
  if (!composite_surface || composite_surface->lost) return 0;
  platform::backend().present(composite_surface->pixels.data(), PAGE_W);
  return 1;
}

void present() {
  present_blit();
}

void pause_text_paint() {
  if (pause_window.pixels.empty()) {
    pause_window.width = PAGE_W;
    pause_window.height = PAGE_H;
    pause_window.pixels.assign(static_cast<size_t>(PAGE_W) * PAGE_H, 0);
  }
  std::fill(pause_window.pixels.begin(), pause_window.pixels.end(), 0u);
  // The window's own context keeps its defaults: black text on an opaque white background,
  // over the window's black class brush.
  const struct {
    const char* text;
    int y;
  } lines[2] = {{"現在、中断状態です。", 0}, {"ウィンドウを選択すると元に戻ります。", 18}};
  for (const auto& l : lines) {
    int width = 0;
    for (const char* p = l.text; *p; ++p) {
      bool lead = sjis_lead_byte(static_cast<unsigned char>(*p)) && p[1];
      width += lead ? 16 : 8;
      if (lead) ++p;
    }
    surface_fill(&pause_window, RECT{0, l.y, width, l.y + 16}, rgb(255, 255, 255));
    text_out_on(&pause_window, l.text, 0, l.y, 0);
  }
  platform::backend().present(pause_window.pixels.data(), PAGE_W);
}

}  // namespace vk
