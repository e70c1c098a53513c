#!/usr/bin/env bash
# Builds the game and its data kit, writes the installation directory, points the registry file
# at it and starts the game in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVK_TESTS=OFF >/dev/null
cmake --build build/release
install_dir="${VELKORA_INSTALL:-$PWD/build/install}"
build/release/datakit "$install_dir"
config="${XDG_CONFIG_HOME:-$HOME/.config}/velkora/registry.ini"
mkdir -p "$(dirname "$config")"
if [ ! -f "$config" ]; then
  printf '[SOFTWARE\\Quellbrook\\Velkora\\1.0]\ndstpath=%s\n\n[Gorvandel]\nuse_emulation=0\nsysmem=0\nuse_dsound=1\n' \
    "$install_dir" > "$config"
else
  # Keep the player's switches; only the installation directory is pointed at this build.
  tmp="$config.new"
  if grep -qiF '[SOFTWARE\Quellbrook\Velkora\1.0]' "$config"; then
    awk -v inst="$install_dir" 'BEGIN { done = 0 }
      !done && tolower($0) ~ /^dstpath=/ { print "dstpath=" inst; done = 1; next }
      { print }' "$config" > "$tmp"
  else
    { printf '[SOFTWARE\\Quellbrook\\Velkora\\1.0]\ndstpath=%s\n\n' "$install_dir"; cat "$config"; } > "$tmp"
  fi
  mv "$tmp" "$config"
fi
exec build/release/velkora
