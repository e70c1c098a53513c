// The sdl backend: the game in an SDL2 window of 640 x 400 logical pixels, integer-scaled with
// nearest filtering.
#pragma once
#include <memory>

#include "platform/backend.h"

namespace vk::platform {

std::unique_ptr<Backend> make_sdl_backend();

}  // namespace vk::platform
