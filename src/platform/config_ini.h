// The registry value and profile switches of the game, kept in a small INI file
// ($XDG_CONFIG_HOME/velkora/registry.ini, default ~/.config/velkora/registry.ini). Sections are
// named as the registry key ("SOFTWARE\Quellbrook\Velkora\1.0") and the profile section.
// Section and key names match without regard to case, as the registry's do.
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace vk::platform {

class ConfigIni {
 public:
  // Reads the file; false when it cannot be opened (the values are then all missing).
  bool load(const std::string& path);
  bool save(const std::string& path) const;
  void clear() { entries_.clear(); }

  bool get(const char* section, const char* key, std::string& out) const;
  int get_int(const char* section, const char* key, int fallback) const;
  void set(const char* section, const char* key, const std::string& value);

  // The file the game reads: $XDG_CONFIG_HOME/velkora/registry.ini or ~/.config/velkora/...
  static std::string default_path();

 private:
  bool write_to(std::ostream& out) const;
  struct Entry {
    std::string section, key, value;
  };
  std::vector<Entry> entries_;
};

}  // namespace vk::platform
