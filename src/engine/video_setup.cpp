/*
 * Brings the video up and down and repairs lost surfaces. video_init frees any earlier set, then
 * starts sound, the display, pages and mouse device, the palette, the composition surfaces, and
 * last the step stack and sprite sheets. Each release clears the tile memo before any surface
 * goes. surfaces_restore returns 0 at the first surface that fails.
 */
#include "engine/video_setup.h"

#include "engine/app_state.h"
#include "engine/bitmap.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "engine/sprite.h"
#include "engine/step.h"
#include "engine/tile_memo.h"
#include "engine/video.h"
#include "platform/startup_trace.h"

namespace vk {

int dd_init() {
  if (!dd_create()) return 0;
  if (!dd_surfaces_create()) {
    // Pages made so far are freed; the display stays, since all is 0.
    dd_surfaces_release(1);
    return 0;
  }
  if (!di_init()) return 0;
  return 1;
}

void engine_reset() {
  step_reset();
  sprites_load_all();
}

void video_post_init() {
  screen_clear();
  engine_reset();
}

int video_init() {
  // Re-initialisation after a failed restore starts from a complete new set.
  if (FrontBuffer) {
    video_release();
    dd_surfaces_release(0);
  }
  sound_init();
  platform::startup_trace("sound effects");
  if (!dd_init()) return 0;
  dd_palette = palette_load("IDB_BACK_PIC");
  composite_surfaces_create();
  video_post_init();
  platform::startup_trace("sprite sheets");
  return 1;
}

void video_release() {
  // Layers waiting for their tile go on before the surfaces go.
  tile_memo_clear();
  surface_free(composite_surface);
  surface_free(cache_surface);
  surface_free(work_surface);
  palette_release();
  sound_close();
}

int dd_surfaces_release(int all) {
  tile_memo_clear();
  dc_release();
  surface_free(composite_surface);
  surface_free(cache_surface);
  surface_free(work_surface);
  surface_free(lpBackBufferP);
  surface_free(lpBackBufferP0);
  surface_free(lpBackBufferP1);
  surface_free(FrontBuffer);
  for (Surface*& s : lpSprite) surface_free(s);
  sprites_rebind();
  draw_target = show_page = nullptr;
  // Only a full release clears direct_draw, so the next dd_create makes the display again.
  if (all) {
    di_release();
    direct_draw = 0;
  }
  return 1;
}

int surfaces_restore() {
  if (surface_restore(FrontBuffer) != DD_OK) {
    restore_trace("***** cant restore FrontBuffer");
    return 0;
  }
  // Reloaded only when a palette existed.
  if (dd_palette) {
    palette_release();
    dd_palette = palette_load("IDB_BACK_PIC");
  }
  const struct {
    Surface* s;
    const char* text;
  } pages[3] = {{lpBackBufferP0, "***** cant restore lpBackBufferP0"},
                {lpBackBufferP1, "***** cant restore lpBackBufferP1"},
                {lpBackBufferP, "***** cant restore lpBackBufferP"}};
  for (const auto& p : pages) {
    if (surface_restore(p.s) != DD_OK) {
      restore_trace(p.text);
      return 0;
    }
  }
  for (int i = 0; i < SHEET_SLOTS; ++i) {
    Surface* s = lpSprite[i];
    // Sheets never loaded, or not lost, are left alone.
    if (!s || !s->lost) continue;
    if (surface_restore(s) != DD_OK) {
      restore_trace("***** cant restore lpSprite");
      return 0;
    }
    // A restored sheet is filled again from its file.
    bitmap_reload(s, sheet_files[i]);
  }
  sprites_rebind();
  Surface* comp[3] = {composite_surface, cache_surface, work_surface};
  for (Surface* s : comp) {
    // Composition surfaces, unlike the pages, are restored only when lost; a null one is skipped.
    if (s && s->lost && surface_restore(s) != DD_OK) {
      restore_trace("***** cant restore frame rate stuff");
      return 0;
    }
  }
  // Runs last, so the saved pause images land on pages already restored.
  screen_images_restore();
  return 1;
}

}  // namespace vk
