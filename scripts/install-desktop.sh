#!/usr/bin/env bash
# Installs the game for the current user, without root and without a package,
# by the same install rules as the Debian package: the programs in
# ~/.local/games, the menu entry, AppStream metadata, icons and manual pages
# under ~/.local/share. For the whole machine, install the package
# (scripts/package.sh).
# Usage: scripts/install-desktop.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-${BUILD_DIR:-build}}
prefix="$HOME/.local"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target tavrenchi tavrenchi-engine tavrenchi-tool -j"$(nproc)" >/dev/null
installed=$(cmake --install "$build" --prefix "$prefix")

# The menu starts the game by its full path: ~/.local/games is seldom on the
# desktop session's PATH.
desktop=$(sed -n 's/^-- \(Installing\|Up-to-date\): \(.*\.desktop\)$/\2/p' <<<"$installed")
sed -i "s|^Exec=tavrenchi$|Exec=$prefix/games/tavrenchi|" "$desktop"

# The desktop's caches, where their tools are installed.
if command -v update-desktop-database >/dev/null; then update-desktop-database -q "$prefix/share/applications"; fi
if command -v gtk-update-icon-cache >/dev/null; then gtk-update-icon-cache -q -t "$prefix/share/icons/hicolor"; fi
echo "Installed $prefix/games/tavrenchi, the menu entry \"Tavrenchi Chess\" and the UCI engine $prefix/games/tavrenchi-engine."
