#!/usr/bin/env bash
# Builds the game and installs it for the current user: the program and the
# engine for other chess GUIs (tavrenchi-engine) in ~/.local/bin, the game's
# menu entry and its icons under ~/.local/share.
# Usage: scripts/install-desktop.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-${BUILD_DIR:-build}}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target tavrenchi tavrenchi-engine -j"$(nproc)" >/dev/null

bin="$HOME/.local/bin"
share="${XDG_DATA_HOME:-$HOME/.local/share}"
install -D -m 755 "$build/app/tavrenchi" "$bin/tavrenchi"
install -D -m 755 "$build/tools/tavrenchi-engine" "$bin/tavrenchi-engine"
install -D -m 644 resources/icon/tavrenchi-32.png "$share/icons/hicolor/32x32/apps/tavrenchi.png"
install -D -m 644 resources/icon/tavrenchi-128.png "$share/icons/hicolor/128x128/apps/tavrenchi.png"
# The menu starts the program by its full path: ~/.local/bin need not be on
# the desktop session's PATH.
mkdir -p "$share/applications"
sed "s|^Exec=.*|Exec=$bin/tavrenchi|" resources/tavrenchi.desktop >"$share/applications/tavrenchi.desktop"

command -v update-desktop-database >/dev/null && update-desktop-database -q "$share/applications" || true
echo "Installed $bin/tavrenchi, the menu entry \"Tavrenchi Chess\" and the UCI engine $bin/tavrenchi-engine."
