// The program: the game in an SDL2 window.
#include "engine/shell.h"
#include "platform/sdl_backend.h"

int main() {
  auto backend = vk::platform::make_sdl_backend();
  vk::platform::backend_set(backend.get());
  int code = vk::WinMain();
  vk::platform::backend_set(nullptr);
  return code;
}
