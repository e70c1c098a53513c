// Where an installed game finds its installation folder when the registry file names none: the
// folder `cmake --install` puts beside the program (found from where the program itself lies,
// so an installation moved to another prefix or staged with DESTDIR still finds it), or else the
// folder of the install prefix the program was built for.
#pragma once
#include <string>

#include "platform/config_ini.h"

namespace vk::platform {

// The registry key and value that name the installation folder.
extern const char* const INSTALL_KEY;
extern const char* const INSTALL_VALUE;

// The installed folder ending in '/', or empty when there is none.
std::string installed_folder();

// Gives the registry value the installed folder when the file sets none (or an empty one).
// Only the values in memory change: the file keeps what the player wrote. A value that is set
// is kept, so one naming a folder without the game still gets the game's message.
void install_value_default(ConfigIni& config);

}  // namespace vk::platform
